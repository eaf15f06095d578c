#include "bus.h"

#include <arpa/inet.h>
#include <modbus/modbus.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "qxm/abi/errors.h"

namespace qxmbus {

namespace {

// Time-out of one address during the bus search, so that a range of absent addresses
// does not take minutes; the normal time-out applies again afterwards.
constexpr int kSearchTimeoutTcpMs = 250;
constexpr int kSearchTimeoutRtuMs = 150;
constexpr int kRtuTimeoutMs = 1000;
// A kept TCP connection idle for longer than this, or whose last request had an exception
// answer, is looked at before a request goes out (one poll); one that carried a normal answer
// just now is taken as it is, and a request that then meets a connection the server had closed
// goes out once more on a new one.
constexpr auto kIdleCheckAfter = std::chrono::milliseconds(100);

// Identification registers of the families, asked in this order when a unit does not
// answer function 0x11 with our payload. Each yields a type code or 0.
struct Probe {
  int reg;
  int count;
  int (*typeOf)(const uint16_t *r, int unit);
};

int versionMajor(uint16_t word) { return word >> 8; }
bool plausibleMajor(int major) { return major >= 1 && major <= 9; }

// Master: firmware word at 4096, its own bus address at 4097.
int masterType(const uint16_t *r, int unit) { return r[0] != 0 && r[1] == unit ? 2 : 0; }

// Type word at 1075 (variant in bits 8-15), firmware build/major.minor at 1076-1077.
int typeWordType(const uint16_t *r, int) {
  if (!plausibleMajor(versionMajor(r[2])))
    return 0;
  int variant = r[0] >> 8;
  if (variant == 0xFF)
    return 65285;
  return variant <= 3 ? variant * 256 + 5 : 0;
}

// Hardware block from register 0: flags at 4 (variant in bits 0-3, bit 5 the RS-485
// interface), input-unit firmware at 25-26.
int hardwareBlockType(const uint16_t *r, int) {
  static constexpr int kCodes[16] = {8, 264, 520, 776, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 65288};
  if (!(r[4] & 0x20) || !plausibleMajor(versionMajor(r[26])))
    return 0;
  return kCodes[r[4] & 0x0F];
}

// Firmware version at 11-12 (build, major.minor).
int versionAt11Type(const uint16_t *r, int) { return plausibleMajor(versionMajor(r[1])) ? 4 : 0; }

// Firmware word at 6 (major.minor).
int firmwareWordType(const uint16_t *r, int) { return plausibleMajor(versionMajor(r[0])) ? 3 : 0; }

constexpr Probe kProbes[] = {
    {4096, 2, masterType},    {1075, 3, typeWordType},  {0, 33, hardwareBlockType},
    {11, 2, versionAt11Type}, {6, 1, firmwareWordType},
};

// Registers between the wire's order (high byte first) and the host's, eight at a time: the
// same bytes a byte-by-byte loop would give, for a fraction of its instructions.
void swapWordBytes(const void *from, void *to, int words) {
  const auto *in = static_cast<const uint8_t *>(from);
  auto *out = static_cast<uint8_t *>(to);
  const size_t bytes = 2 * static_cast<size_t>(words);
  if constexpr (std::endian::native == std::endian::big) {
    std::memcpy(out, in, bytes);
    return;
  }
  constexpr uint64_t kLow = 0x00FF00FF00FF00FFull;
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    uint64_t x, y;
    std::memcpy(&x, in + i, 8);
    std::memcpy(&y, in + i + 8, 8);
    x = (x & kLow) << 8 | (x >> 8 & kLow);
    y = (y & kLow) << 8 | (y >> 8 & kLow);
    std::memcpy(out + i, &x, 8);
    std::memcpy(out + i + 8, &y, 8);
  }
  for (; i + 8 <= bytes; i += 8) {
    uint64_t x;
    std::memcpy(&x, in + i, 8);
    x = (x & kLow) << 8 | (x >> 8 & kLow);
    std::memcpy(out + i, &x, 8);
  }
  for (; i < bytes; i += 2) {
    const uint8_t hi = in[i];
    out[i] = in[i + 1];
    out[i + 1] = hi;
  }
}

bool numericIpv4(const std::string &host) {
  in_addr numeric{};
  return ::inet_pton(AF_INET, host.c_str(), &numeric) == 1;
}

bool isLinkError(int code) {
  return code == QXM_ERR_CONNECTION_CLOSED || code == QXM_ERR_DEVICE_OFF || code == QXM_ERR_INTERFACE_INIT ||
         code == QXM_ERR_COMMUNICATION || (code <= QXM_ERR_SOCK_NETWORK_DOWN && code >= QXM_ERR_SOCK_UNKNOWN);
}

// One request on the line. RTU goes through libmodbus's calls, which refuse an answer from
// another slave themselves. TCP goes through libmodbus's raw request and confirmation
// calls: libmodbus checks the transaction number of a TCP answer but not its unit
// identifier, so an answer from another unit (a gateway answering for the wrong unit, a
// second device on the connection) would pass as the asked unit's. Each call returns what
// the libmodbus call of the same name returns, or -1 with errno as libmodbus sets it
// (EMBBADSLAVE for another unit's answer, EMBBADDATA for a garbled one, the exception's
// own code for an exception).
class Request {
public:
  // `anyUnit`: the gateway itself is asked; its answer may carry any unit identifier.
  Request(modbus_t *ctx, bool tcp, int unit, bool anyUnit) : ctx_(ctx), tcp_(tcp), unit_(unit), anyUnit_(anyUnit) {}

  int readRegisters(int addr, int n, uint16_t *dest) {
    if (!tcp_)
      return modbus_read_registers(ctx_, addr, n, dest);
    const uint8_t pdu[] = {MODBUS_FC_READ_HOLDING_REGISTERS, hi(addr), lo(addr), hi(n), lo(n)};
    if (exchange(pdu, sizeof pdu, 2 + 2 * n) < 0 || !expect(answer_[1] == 2 * n))
      return -1;
    swapWordBytes(answer_ + 2, dest, n);
    return n;
  }

  // Bits one per byte, as libmodbus hands them.
  int readBits(int fc, int addr, int n, uint8_t *dest) {
    if (!tcp_)
      return fc == MODBUS_FC_READ_COILS ? modbus_read_bits(ctx_, addr, n, dest)
                                        : modbus_read_input_bits(ctx_, addr, n, dest);
    const int bytes = (n + 7) / 8;
    const uint8_t pdu[] = {static_cast<uint8_t>(fc), hi(addr), lo(addr), hi(n), lo(n)};
    if (exchange(pdu, sizeof pdu, 2 + bytes) < 0 || !expect(answer_[1] == bytes))
      return -1;
    for (int i = 0; i < n; ++i)
      dest[i] = (answer_[2 + i / 8] >> (i % 8)) & 1;
    return n;
  }

  int writeRegisters(int addr, int n, const uint16_t *src) {
    if (!tcp_)
      return modbus_write_registers(ctx_, addr, n, src);
    uint8_t pdu[6 + 2 * kMaxWriteRegs] = {MODBUS_FC_WRITE_MULTIPLE_REGISTERS, hi(addr), lo(addr), hi(n), lo(n),
                                          static_cast<uint8_t>(2 * n)};
    swapWordBytes(src, pdu + 6, n);
    return echoed(pdu, 6 + 2 * n) ? n : -1;
  }

  int writeBits(int addr, int n, const uint8_t *src) {
    if (!tcp_)
      return modbus_write_bits(ctx_, addr, n, src);
    const int bytes = (n + 7) / 8;
    uint8_t pdu[6 + (kMaxWriteBits + 7) / 8] = {MODBUS_FC_WRITE_MULTIPLE_COILS, hi(addr), lo(addr), hi(n), lo(n),
                                                static_cast<uint8_t>(bytes)};
    std::memset(pdu + 6, 0, static_cast<size_t>(bytes));
    for (int i = 0; i < n; ++i)
      if (src[i])
        pdu[6 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    return echoed(pdu, 6 + bytes) ? n : -1;
  }

  // The answer's byte count, its data (at most `max` bytes) in dest.
  int reportSlaveId(int max, uint8_t *dest) {
    if (!tcp_)
      return modbus_report_slave_id(ctx_, max, dest);
    const uint8_t pdu[] = {MODBUS_FC_REPORT_SLAVE_ID};
    int len = exchange(pdu, sizeof pdu, -1);
    if (len < 0 || !expect(len >= 2 && answer_[1] == len - 2))
      return -1;
    std::memcpy(dest, answer_ + 2, static_cast<size_t>(std::clamp(len - 2, 0, max)));
    return len - 2;
  }

  // TCP: the bytes of the request that left, and of the answer that came.
  int sent() const { return sent_; }
  int received() const { return received_; }

private:
  static uint8_t hi(int v) { return static_cast<uint8_t>(v >> 8); }
  static uint8_t lo(int v) { return static_cast<uint8_t>(v); }
  static bool expect(bool ok) {
    if (!ok)
      errno = EMBBADDATA;
    return ok;
  }
  static int garbled() {
    errno = EMBBADDATA;
    return -1;
  }

  // Sends the request PDU; the answer's PDU (function code first) lands in answer_.
  // `length`, when >= 0, is the length a normal answer must have.
  int exchange(const uint8_t *pdu, int len, int length) {
    uint8_t req[1 + MODBUS_MAX_PDU_LENGTH];
    req[0] = static_cast<uint8_t>(unit_);
    std::memcpy(req + 1, pdu, static_cast<size_t>(len));
    const int out = modbus_send_raw_request(ctx_, req, len + 1);
    if (out < 0)
      return -1;
    sent_ = out;
    uint8_t adu[MODBUS_TCP_MAX_ADU_LENGTH];
    int n = modbus_receive_confirmation(ctx_, adu);
    if (n < 0)
      return -1;
    received_ = n;
    // The header: transaction number (raw requests go out with 0), protocol 0, the length of
    // what follows, and the unit identifier as its last byte.
    const int h = modbus_get_header_length(ctx_);
    if (h != 7 || n < h + 2 || adu[0] || adu[1] || adu[2] || adu[3] || (adu[4] << 8 | adu[5]) != n - 6)
      return garbled();
    if (!anyUnit_ && adu[h - 1] != unit_) {
      errno = EMBBADSLAVE;
      return -1;
    }
    const int got = n - h;
    std::memcpy(answer_, adu + h, static_cast<size_t>(got));
    if (answer_[0] == (pdu[0] | 0x80)) {
      // An exception: libmodbus's code for it, numbers it has no name for as a bad exception.
      if (got != 2)
        return garbled();
      errno = answer_[1] >= 1 && answer_[1] < MODBUS_EXCEPTION_MAX ? MODBUS_ENOBASE + answer_[1] : EMBBADEXC;
      return -1;
    }
    if (!expect(answer_[0] == pdu[0] && (length < 0 || got == length)))
      return -1;
    return got;
  }

  // A write's answer repeats the request's address and count.
  bool echoed(const uint8_t *pdu, int len) {
    return exchange(pdu, len, 5) >= 0 && expect(std::memcmp(answer_ + 1, pdu + 1, 4) == 0);
  }

  modbus_t *ctx_;
  bool tcp_;
  int unit_;
  bool anyUnit_;
  int sent_ = 0, received_ = 0;
  uint8_t answer_[MODBUS_MAX_PDU_LENGTH];
};

} // namespace

bool parseIdentity(const uint8_t *p, int len, int &type, std::string &text) {
  if (!p || len < 4 || p[1] != 0xFF)
    return false;
  int t = p[2] | p[3] << 8;
  if (t == 0 || p[0] != (t & 0xFF))
    return false;
  type = t;
  // Printable text only; a peer may add a run-status byte or padding after it.
  text.clear();
  for (int i = 4; i < len && p[i] >= 0x20 && p[i] != 0xFF; ++i)
    text += static_cast<char>(p[i]);
  return true;
}

Bus::Bus(Transport t) : transport_(t) { noteHost(); }

void Bus::noteHost() {
  tcpHost_ = hostOf(tcp_);
  tcpNumeric_ = numericIpv4(tcpHost_);
}

Bus::~Bus() { close(); }

void Bus::setRtu(const Rs232Settings &s) {
  close();
  rtu_ = sanitized(s);
}

void Bus::setTcp(const TcpSettings &s) {
  close();
  tcp_ = sanitized(s);
  noteHost();
}

int Bus::timeoutMs() const { return transport_ == Transport::Rtu ? kRtuTimeoutMs : tcp_.TimeoutMs; }

int Bus::searchTimeoutMs() const {
  return std::min(timeoutMs(), transport_ == Transport::Rtu ? kSearchTimeoutRtuMs : kSearchTimeoutTcpMs);
}

void Bus::close() {
  if (!ctx_)
    return;
  modbus_close(ctx_);
  modbus_free(ctx_);
  ctx_ = nullptr;
  appliedTimeout_ = -1;
}

void Bus::applyTimeout(int ms) {
  wantedTimeout_ = ms;
  if (!ctx_ || ms == appliedTimeout_)
    return;
  modbus_set_response_timeout(ctx_, static_cast<uint32_t>(ms / 1000), static_cast<uint32_t>(ms % 1000) * 1000);
  appliedTimeout_ = ms;
}

int Bus::open() { return ensureOpen(); }

int Bus::ensureOpen() {
  fresh_ = false;
  if (ctx_ && transport_ == Transport::Tcp &&
      (!inStep_ || std::chrono::steady_clock::now() - lastAnswer_ >= kIdleCheckAfter)) {
    // A kept connection may have been closed or reset by the server while idle, or hold
    // bytes nobody asked for: start clean instead of failing the next request.
    fresh_ = true;
    int fd = modbus_get_socket(ctx_);
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0) {
      uint8_t b;
      ssize_t r = ::recv(fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
      if (r > 0) {
        // Counted with what the connection carried, so that a FIN is not seen in them.
        const int flushed = modbus_flush(ctx_);
        if (flushed > 0)
          receivedBytes_ += static_cast<std::uint64_t>(flushed);
      } else {
        close();
      }
    }
  } else if (ctx_ && transport_ == Transport::Rtu) {
    // Bytes on the serial line between requests (noise, the tail of an oversized answer)
    // would be read as the start of the next answer.
    pollfd p{modbus_get_socket(ctx_), POLLIN, 0};
    if (::poll(&p, 1, 0) > 0)
      modbus_flush(ctx_);
  }
  if (ctx_)
    return QXM_OK;
  if (transport_ == Transport::Rtu) {
    std::string path = serialPortPath(rtu_.Port);
    if (path.empty()) {
      std::fprintf(stderr, "WexoTreiber: no serial port for port word %d\n", static_cast<int>(rtu_.Port));
      return QXM_ERR_INTERFACE_INIT;
    }
    static constexpr char kParity[] = {'N', 'O', 'E'};
    ctx_ = modbus_new_rtu(path.c_str(), rtu_.BaudRate, kParity[rtu_.Parity], rtu_.DataBits, rtu_.StopBits);
    if (!ctx_)
      return QXM_ERR_INTERFACE_INIT;
  } else {
    // A numeric IPv4 address needs no name resolution, which cost more than the request on
    // every connection a search opens anew; names and IPv6 go through the resolver. Which of
    // the two the host is, is known since the settings came.
    if (tcpNumeric_)
      ctx_ = modbus_new_tcp(tcpHost_.c_str(), static_cast<int>(tcp_.Port));
    else
      ctx_ = modbus_new_tcp_pi(tcpHost_.c_str(), std::to_string(tcp_.Port).c_str());
    if (!ctx_)
      return QXM_ERR_SOCK_NO_RESOURCES;
  }
  // Connect with the normal time-out; then the one the request asked for (a search asks
  // with its short one also when a silent address made the link connect again).
  const int wanted = wantedTimeout_ > 0 ? wantedTimeout_ : timeoutMs();
  appliedTimeout_ = -1;
  applyTimeout(timeoutMs());
  if (modbus_connect(ctx_) < 0) {
    int err = errno;
    close();
    int code = hostCode(err, Phase::Connect, transport_);
    std::fprintf(stderr, "%s: cannot connect to %s: %s (%d)\n",
                 transport_ == Transport::Rtu ? "WexoTreiber" : "PlimoTreiber",
                 transport_ == Transport::Rtu ? serialPortPath(rtu_.Port).c_str() : hostOf(tcp_).c_str(),
                 modbus_strerror(err), code);
    return code;
  }
  applyTimeout(wanted);
  if (transport_ == Transport::Tcp) {
    fresh_ = inStep_ = true;
    lastAnswer_ = std::chrono::steady_clock::now();
    sentBytes_ = receivedBytes_ = 0;
    base_ = TcpCounts{};
    tcpCounts(modbus_get_socket(ctx_), base_);
  }
  return QXM_OK;
}

bool Bus::peerClosed() const {
  if (!ctx_)
    return false;
  tcp_info info{};
  socklen_t len = sizeof info;
  if (::getsockopt(modbus_get_socket(ctx_), IPPROTO_TCP, TCP_INFO, &info, &len) < 0)
    return true;
  // The server sent its FIN: an orderly close. After a reset the socket is simply closed.
  return info.tcpi_state == TCP_CLOSE_WAIT;
}

bool Bus::closedBeforeRequest(int err, bool sent) const {
  if (transport_ != Transport::Tcp || fresh_ || !ctx_ || (err != ECONNRESET && err != EPIPE && err != ENOTCONN))
    return false;
  // The send itself failed: the server's reset had come, and nothing left.
  if (!sent)
    return true;
  // The server's FIN had come (the kernel received one byte more than the answers held) and it
  // acknowledged no byte of this request: a FIN sent after the request arrived would have
  // acknowledged it, so the server closed before it could see the request. A reset without a
  // FIN (a device that restarted) or a close after the request leaves the failure as it is.
  TcpCounts now;
  if (!tcpCounts(modbus_get_socket(ctx_), now))
    return false;
  return now.received - base_.received > receivedBytes_ && now.acked - base_.acked < sentBytes_;
}

int Bus::failure(int err) {
  bool closed = transport_ == Transport::Tcp && err == ECONNRESET && peerClosed();
  int code = hostCode(err, Phase::Transfer, transport_, closed);
  if (transport_ == Transport::Tcp) {
    // Anything but a whole answer, normal or an exception, leaves the stream in an unknown
    // state, e.g. the rest of a garbled answer or a late one still on its way: reconnect for
    // the next request. libmodbus's own codes beside the exceptions' (a garbled answer,
    // another unit's) are no exception answer.
    bool exception = (err > MODBUS_ENOBASE && err <= EMBXGTAR) || err == EMBBADEXC;
    if (!exception)
      close();
  } else if (err == ETIMEDOUT || err == EMBBADCRC || err == EMBBADDATA || err == EMBBADSLAVE) {
    drainLine();
  } else if (isLinkError(code)) {
    close();
  }
  return code;
}

void Bus::drainLine() {
  // An RTU answer carries no request number: one that comes after its time-out (or the
  // rest of a garbled one, or another unit's late answer) would be taken for the answer
  // to the next request of the same unit, function and count. Wait until the line has
  // been quiet for one response time-out, discarding what arrives, then flush.
  const int quietMs = appliedTimeout_ > 0 ? appliedTimeout_ : kRtuTimeoutMs;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(10 * quietMs);
  const int fd = modbus_get_socket(ctx_);
  while (fd >= 0 && std::chrono::steady_clock::now() < giveUp) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, quietMs) <= 0)
      break;
    uint8_t junk[256];
    if (::read(fd, junk, sizeof junk) <= 0)
      break;
  }
  modbus_flush(ctx_);
}

bool Bus::gatewayItself(int unit) const {
  return transport_ == Transport::Tcp && (unit == 0 || unit == 255 || unit == tcp_.GatewayUnit);
}

template <typename F> int Bus::transact(int unit, F &&call) {
  const bool tcp = transport_ == Transport::Tcp;
  for (bool again = true;; again = false) {
    int rc = ensureOpen();
    if (rc < 0)
      return rc;
    if (modbus_set_slave(ctx_, unit) < 0)
      return QXM_ERR_BAD_PARAMETER;
    ++transactions_;
    errno = 0;
    Request request(ctx_, tcp, unit, gatewayItself(unit));
    const int r = call(request);
    const int err = errno;
    if (tcp) {
      sentBytes_ += static_cast<std::uint64_t>(request.sent());
      receivedBytes_ += static_cast<std::uint64_t>(request.received());
    }
    if (r >= 0) {
      if (tcp) {
        lastAnswer_ = std::chrono::steady_clock::now();
        inStep_ = true;
      }
      return QXM_OK;
    }
    if (again && closedBeforeRequest(err, request.sent() > 0)) {
      close();
      continue;
    }
    inStep_ = false; // an exception keeps the connection; the next request looks at it first
    return failure(err);
  }
}

int Bus::read(int unit, int comType, int addr, int count, void *buf) {
  if (comType != QXM_COM_HOLDING && comType != QXM_COM_COILS && comType != QXM_COM_DISCRETE_INPUTS)
    return QXM_ERR_SOFTWARE;
  if (count == 0)
    return QXM_OK;
  if (!buf || count < 0 || addr < 0 || addr + static_cast<long>(count) > 65536)
    return QXM_ERR_BAD_PARAMETER;
  applyTimeout(timeoutMs());
  // The caller's buffer is filled only once every chunk has come in: a failed request leaves
  // it as it was, with no part of it from a garbled or foreign answer.
  if (comType == QXM_COM_HOLDING) {
    // A read of one request's size, nearly every read, is gathered on the stack.
    uint16_t one[kMaxReadRegs];
    std::vector<uint16_t> more;
    uint16_t *regs = one;
    if (count > kMaxReadRegs) {
      more.resize(static_cast<size_t>(count));
      regs = more.data();
    }
    for (int done = 0; done < count;) {
      int n = std::min(kMaxReadRegs, count - done);
      int rc = transact(unit, [&](Request &r) { return r.readRegisters(addr + done, n, regs + done); });
      if (rc < 0)
        return rc;
      done += n;
    }
    std::memcpy(buf, regs, 2 * static_cast<size_t>(count));
    return QXM_OK;
  }
  // Bits: libmodbus keeps one per byte; the host wants them packed, first in bit 0,
  // with the unused high bits of the last byte cleared.
  std::vector<uint8_t> packed(static_cast<size_t>(count + 7) / 8, 0);
  uint8_t bits[kMaxReadBits];
  const int fc = comType == QXM_COM_COILS ? MODBUS_FC_READ_COILS : MODBUS_FC_READ_DISCRETE_INPUTS;
  for (int done = 0; done < count;) {
    int n = std::min(kMaxReadBits, count - done);
    int rc = transact(unit, [&](Request &r) { return r.readBits(fc, addr + done, n, bits); });
    if (rc < 0)
      return rc;
    for (int i = 0; i < n; ++i)
      if (bits[i])
        packed[static_cast<size_t>(done + i) / 8] |= static_cast<uint8_t>(1u << ((done + i) % 8));
    done += n;
  }
  std::memcpy(buf, packed.data(), packed.size());
  return QXM_OK;
}

int Bus::write(int unit, int comType, int addr, int count, const void *buf) {
  if (comType != QXM_COM_HOLDING && comType != QXM_COM_COILS)
    return QXM_ERR_SOFTWARE;
  if (count == 0)
    return QXM_OK;
  if (!buf || count < 0 || addr < 0 || addr + static_cast<long>(count) > 65536)
    return QXM_ERR_BAD_PARAMETER;
  applyTimeout(timeoutMs());
  const auto *in = static_cast<const uint8_t *>(buf);
  // Chunks go out in ascending order; a failure leaves the chunks before it written.
  if (comType == QXM_COM_HOLDING) {
    uint16_t regs[kMaxWriteRegs];
    for (int done = 0; done < count;) {
      int n = std::min(kMaxWriteRegs, count - done);
      std::memcpy(regs, in + 2 * done, 2 * static_cast<size_t>(n));
      int rc = transact(unit, [&](Request &r) { return r.writeRegisters(addr + done, n, regs); });
      if (rc < 0)
        return rc;
      done += n;
    }
    return QXM_OK;
  }
  uint8_t bits[kMaxWriteBits];
  for (int done = 0; done < count;) {
    int n = std::min(kMaxWriteBits, count - done);
    for (int i = 0; i < n; ++i)
      bits[i] = (in[(done + i) / 8] >> ((done + i) % 8)) & 1;
    int rc = transact(unit, [&](Request &r) { return r.writeBits(addr + done, n, bits); });
    if (rc < 0)
      return rc;
    done += n;
  }
  return QXM_OK;
}

int Bus::identify(int unit, Found &out, bool searching) {
  applyTimeout(searching ? searchTimeoutMs() : timeoutMs());
  uint8_t id[MODBUS_MAX_PDU_LENGTH];
  int len = 0;
  int rc = transact(unit, [&](Request &r) { return len = r.reportSlaveId(sizeof id, id); });
  int result = 0;
  if (rc == QXM_OK && parseIdentity(id, std::min<int>(len, sizeof id), out.type, out.text)) {
    out.addr = unit;
    result = 1;
  } else if (rc == QXM_OK || rc == QXM_ERR_MB_ILLEGAL_FUNCTION || rc == QXM_ERR_MB_ILLEGAL_ADDRESS ||
             rc == QXM_ERR_BAD_PARAMETER || rc == QXM_ERR_MB_DEVICE_FAILURE || rc == QXM_ERR_UNKNOWN_CODE) {
    // Someone answered, but not with our identity: ask the families' registers.
    for (const auto &p : kProbes) {
      uint16_t regs[40];
      int r = transact(unit, [&](Request &q) { return q.readRegisters(p.reg, p.count, regs); });
      if (r < 0 && isLinkError(r)) {
        result = r;
        break;
      }
      if (r == QXM_OK) {
        if (int t = p.typeOf(regs, unit)) {
          out = Found{unit, t, {}};
          result = 1;
          break;
        }
      }
    }
  } else if (isLinkError(rc)) {
    result = rc; // the link itself failed: the search cannot go on
  }
  // A time-out, a gateway exception or a garbled answer: nobody at this address.
  applyTimeout(timeoutMs());
  return result;
}

int Bus::search(std::vector<Found> &out) {
  out.clear();
  int rc = ensureOpen();
  if (rc < 0)
    return rc;
  for (int unit = firstAddress(); unit <= lastAddress(); ++unit) {
    Found f;
    rc = identify(unit, f, true);
    if (rc < 0) {
      out.clear();
      return rc;
    }
    if (rc == 1)
      out.push_back(f);
  }
  return QXM_OK;
}

void Listing::set(std::vector<Found> found, Clock::time_point now) {
  std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.addr < b.addr; });
  found_ = std::move(found);
  at_ = now;
  valid_ = true;
}

const Found *Listing::find(int addr) const {
  for (const auto &f : found_)
    if (f.addr == addr)
      return &f;
  return nullptr;
}

void Listing::add(const Found &f) {
  found_.erase(std::remove_if(found_.begin(), found_.end(), [&](const Found &x) { return x.addr == f.addr; }),
               found_.end());
  found_.push_back(f);
  std::sort(found_.begin(), found_.end(), [](const Found &a, const Found &b) { return a.addr < b.addr; });
}

void Listing::rekey(int oldAddr, int newAddr) {
  auto it = std::find_if(found_.begin(), found_.end(), [&](const Found &x) { return x.addr == oldAddr; });
  if (it == found_.end())
    return;
  Found f = *it;
  found_.erase(it);
  f.addr = newAddr;
  add(f);
}

void Listing::clear() {
  found_.clear();
  valid_ = false;
}

void fillSlaveRecord(SlaveIDRecord *r, const std::vector<Found> &found) {
  size_t n = std::min<size_t>(found.size(), QXM_SLAVE_ID_MAX);
  std::memset(r->BusAddr, 0, sizeof r->BusAddr);
  std::memset(r->DeviceType, 0, sizeof r->DeviceType);
  r->Count = static_cast<int32_t>(n);
  for (size_t i = 0; i < n; ++i) {
    r->BusAddr[i] = found[i].addr;
    r->DeviceType[i] = found[i].type;
  }
}

} // namespace qxmbus
