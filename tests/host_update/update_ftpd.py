#!/usr/bin/python3
"""The update server of the update module's tests, on 127.0.0.1 only.

Serves ROOT to one account, over TLS (control and data) with a certificate made here for this
run alone, or plain with --plain. It can be made hostile: --cert-name gives the certificate
another name than the address the client connects to, --slow NAME:RATE sends that file at
RATE bytes a second. Every command line received goes to COMMANDS (so that a test can see what
the client sent, and what it never sent), and the port it listens on to stderr as
"listening on 127.0.0.1:PORT".
"""
import argparse
import os
import sys
import threading
import time

from OpenSSL import crypto
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import ThreadedFTPServer


def make_certificate(folder, name):
    """A self-signed certificate for `name` (a subjectAltName, e.g. IP:127.0.0.1): ca.pem is
    what the client is told to trust, server.pem the certificate with its key."""
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.set_version(2)
    cert.set_serial_number(int.from_bytes(os.urandom(8), 'big'))
    cert.get_subject().CN = 'qxm update test server'
    cert.set_issuer(cert.get_subject())
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(3600)
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b'basicConstraints', True, b'CA:TRUE'),
        crypto.X509Extension(b'subjectAltName', False, name.encode()),
    ])
    cert.sign(key, 'sha256')
    pem = crypto.dump_certificate(crypto.FILETYPE_PEM, cert)
    with open(os.path.join(folder, 'ca.pem'), 'wb') as f:
        f.write(pem)
    server = os.path.join(folder, 'server.pem')
    with open(server, 'wb') as f:
        f.write(pem + crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    return server


class SlowFile:
    """A file that gives at most `rate` bytes a second."""

    def __init__(self, f, rate):
        self._f = f
        self._chunk = max(1, rate // 10)

    def read(self, size=-1):
        time.sleep(0.1)
        return self._f.read(self._chunk)

    def __getattr__(self, name):
        return getattr(self._f, name)


class EarlyTLSDTPHandler(TLS_DTPHandler):
    """Accepts the TLS handshake on a data connection before the transfer command, as clients
    that secure the connection at once do (the library's handler closes it instead)."""

    def readable(self):
        return True if self._ssl_accepting else super().readable()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', required=True)
    ap.add_argument('--user', required=True)
    ap.add_argument('--password', required=True)
    ap.add_argument('--certs', help='folder for ca.pem and server.pem (TLS)')
    ap.add_argument('--cert-name', default='IP:127.0.0.1')
    ap.add_argument('--plain', action='store_true')
    ap.add_argument('--slow', action='append', default=[], help='NAME:RATE')
    ap.add_argument('--commands', required=True)
    args = ap.parse_args()

    slow = {}
    for item in args.slow:
        name, rate = item.rsplit(':', 1)
        slow[name] = int(rate)

    class SlowFS(AbstractedFS):
        def open(self, filename, mode):
            f = super().open(filename, mode)
            rate = slow.get(os.path.basename(filename))
            return SlowFile(f, rate) if rate else f

    commands = open(args.commands, 'a', buffering=1)

    def logged(base):
        class Handler(base):
            abstracted_fs = SlowFS
            use_sendfile = False  # every byte goes through the file's read()

            def pre_process_command(self, line, cmd, arg):
                commands.write(line + '\n')
                return super().pre_process_command(line, cmd, arg)
        return Handler

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm='elr')
    if args.plain:
        handler = logged(FTPHandler)
    else:
        handler = logged(TLS_FTPHandler)
        handler.certfile = make_certificate(args.certs, args.cert_name)
        handler.tls_control_required = True
        handler.tls_data_required = True
        handler.dtp_handler = EarlyTLSDTPHandler
    handler.authorizer = authorizer
    handler.timeout = 60

    server = ThreadedFTPServer(('127.0.0.1', 0), handler)
    sys.stderr.write('listening on 127.0.0.1:%d\n' % server.socket.getsockname()[1])
    sys.stderr.flush()
    # Ends by itself after five minutes should the test die without stopping it.
    stop = threading.Timer(300, lambda: os._exit(0))
    stop.daemon = True
    stop.start()
    server.serve_forever()


if __name__ == '__main__':
    main()
