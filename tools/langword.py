#!/usr/bin/python3
"""Sets or shows language words in data/Language.

Line n of LangGERMAN.txt, LangENGLISH.txt and LangID.txt is word n of each (Windows-1252
bytes, CR LF line ends). The files are padded with empty lines, so words can be set at any
number without moving others.

  tools/langword.py set N "German text" "English text" IDLA_NAME
  tools/langword.py get N
  tools/langword.py import FILE     # lines of N<TAB>German<TAB>English<TAB>IDLA_NAME (UTF-8)
"""
import fcntl
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LANG = os.path.join(HERE, '..', 'data', 'Language')
FILES = {'de': 'LangGERMAN.txt', 'en': 'LangENGLISH.txt', 'id': 'LangID.txt'}
MAX_WORDS = 5000
MAX_BYTES = 99


def load(name):
    path = os.path.join(LANG, name)
    if not os.path.exists(path):
        return []
    data = open(path, 'rb').read()
    lines = data.split(b'\r\n')
    if lines and lines[-1] == b'':
        lines.pop()
    return lines


def save(name, lines):
    path = os.path.join(LANG, name)
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(b''.join(l + b'\r\n' for l in lines))
    os.replace(tmp, path)


def encode(text, what):
    b = text.encode('cp1252')
    if len(b) > MAX_BYTES:
        sys.exit(f'{what}: {len(b)} bytes, at most {MAX_BYTES}: {text!r}')
    if b'\r' in b or b'\n' in b:
        sys.exit(f'{what}: no line breaks in a word: {text!r}')
    return b


def set_words(entries):
    os.makedirs(LANG, exist_ok=True)
    with open(os.path.join(LANG, '.lock'), 'w') as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        files = {k: load(v) for k, v in FILES.items()}
        for n, de, en, ident in entries:
            if not 1 <= n <= MAX_WORDS:
                sys.exit(f'word number {n} outside 1..{MAX_WORDS}')
            vals = {'de': encode(de, f'{n} German'), 'en': encode(en, f'{n} English'),
                    'id': encode(ident, f'{n} name')}
            if ident and not ident.startswith('IDLA_'):
                sys.exit(f'{n}: the name must start with IDLA_: {ident!r}')
            for k, lines in files.items():
                while len(lines) < n:
                    lines.append(b'')
                old = lines[n - 1]
                if old and old != vals[k] and k == 'id':
                    print(f'note: word {n} renamed {old.decode("cp1252")} -> {ident}', file=sys.stderr)
                lines[n - 1] = vals[k]
        width = max(len(l) for l in files.values())
        for k, lines in files.items():
            lines.extend([b''] * (width - len(lines)))
            save(FILES[k], lines)


def main(argv):
    if len(argv) >= 2 and argv[1] == 'set' and len(argv) == 6:
        set_words([(int(argv[2]), argv[3], argv[4], argv[5])])
    elif len(argv) == 3 and argv[1] == 'get':
        n = int(argv[2])
        for k, v in FILES.items():
            lines = load(v)
            print(k, lines[n - 1].decode('cp1252') if n <= len(lines) else '')
    elif len(argv) == 3 and argv[1] == 'import':
        entries = []
        for line in open(argv[2], encoding='utf-8'):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            parts = line.split('\t')
            if len(parts) != 4:
                sys.exit(f'bad line: {line!r}')
            entries.append((int(parts[0]), parts[1], parts[2], parts[3]))
        set_words(entries)
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
