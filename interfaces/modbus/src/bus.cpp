#include "bus.h"

#include <arpa/inet.h>
#include <modbus/modbus.h>
#include <netinet/in.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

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

} // namespace

// One request on the line: builds its PDU, hands it to the line with what its answer must
// look like, and checks the answer's function, length and (writes) the echoed address and
// count. Each call returns what the libmodbus call of the same name would, or -1 with errno
// as libmodbus sets it (EMBBADSLAVE for another unit's answer, EMBBADDATA for a garbled one,
// the exception's own code for an exception, ETIMEDOUT when no answer came in time).
class Request {
public:
  // `anyUnit`: the gateway itself is asked; its answer may carry any unit identifier.
  Request(Bus &bus, int unit, bool anyUnit) : bus_(bus), unit_(unit), anyUnit_(anyUnit) {}

  int readRegisters(int addr, int n, uint16_t *dest) {
    const uint8_t pdu[] = {MODBUS_FC_READ_HOLDING_REGISTERS, hi(addr), lo(addr), hi(n), lo(n)};
    if (exchange(pdu, sizeof pdu, 2 + 2 * n) < 0)
      return -1;
    swapWordBytes(answer_ + 2, dest, n);
    return n;
  }

  // Bits one per byte.
  int readBits(int fc, int addr, int n, uint8_t *dest) {
    const int bytes = (n + 7) / 8;
    const uint8_t pdu[] = {static_cast<uint8_t>(fc), hi(addr), lo(addr), hi(n), lo(n)};
    if (exchange(pdu, sizeof pdu, 2 + bytes) < 0)
      return -1;
    for (int i = 0; i < n; ++i)
      dest[i] = (answer_[2 + i / 8] >> (i % 8)) & 1;
    return n;
  }

  int writeRegisters(int addr, int n, const uint16_t *src) {
    uint8_t pdu[6 + 2 * kMaxWriteRegs] = {MODBUS_FC_WRITE_MULTIPLE_REGISTERS, hi(addr), lo(addr), hi(n), lo(n),
                                          static_cast<uint8_t>(2 * n)};
    swapWordBytes(src, pdu + 6, n);
    return exchange(pdu, 6 + 2 * n, 5, pdu + 1) < 0 ? -1 : n;
  }

  int writeBits(int addr, int n, const uint8_t *src) {
    const int bytes = (n + 7) / 8;
    uint8_t pdu[6 + (kMaxWriteBits + 7) / 8] = {MODBUS_FC_WRITE_MULTIPLE_COILS, hi(addr), lo(addr), hi(n), lo(n),
                                                static_cast<uint8_t>(bytes)};
    std::memset(pdu + 6, 0, static_cast<size_t>(bytes));
    for (int i = 0; i < n; ++i)
      if (src[i])
        pdu[6 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    return exchange(pdu, 6 + bytes, 5, pdu + 1) < 0 ? -1 : n;
  }

  // The answer's byte count, its data (at most `max` bytes) in dest.
  int reportSlaveId(int max, uint8_t *dest) {
    const uint8_t pdu[] = {MODBUS_FC_REPORT_SLAVE_ID};
    int len = exchange(pdu, sizeof pdu, -1);
    if (len < 0)
      return -1;
    std::memcpy(dest, answer_ + 2, static_cast<size_t>(std::clamp(len - 2, 0, max)));
    return len - 2;
  }

private:
  static uint8_t hi(int v) { return static_cast<uint8_t>(v >> 8); }
  static uint8_t lo(int v) { return static_cast<uint8_t>(v); }
  static int garbled() {
    errno = EMBBADDATA;
    return -1;
  }

  // The answer's PDU (function code first) lands in answer_. `length`, when >= 0, is the length
  // a normal answer must have; `echo` the four bytes a write's answer repeats.
  int exchange(const uint8_t *pdu, int len, int length, const uint8_t *echo = nullptr) {
    const Expect e{pdu[0], length, echo};
    const int got = bus_.exchange(unit_, anyUnit_, pdu, len, e, answer_);
    if (got < 0)
      return -1;
    if (got >= 1 && answer_[0] == (pdu[0] | 0x80)) {
      // An exception: libmodbus's code for it, numbers it has no name for as a bad exception.
      if (got != 2)
        return garbled();
      errno = answer_[1] >= 1 && answer_[1] < MODBUS_EXCEPTION_MAX ? MODBUS_ENOBASE + answer_[1] : EMBBADEXC;
      return -1;
    }
    if (got < 2 || answer_[0] != pdu[0] || (length >= 0 && got != length) || (length < 0 && answer_[1] != got - 2) ||
        (echo && std::memcmp(answer_ + 1, echo, 4) != 0))
      return garbled();
    return got;
  }

  Bus &bus_;
  int unit_;
  bool anyUnit_;
  uint8_t answer_[MODBUS_MAX_PDU_LENGTH] = {};
};

namespace {

using Clock = std::chrono::steady_clock;

// How much longer than asked poll may sleep: the kernel lets a timed poll end late by a
// thousandth of its time-out (five of them in a process with a lowered priority), and never by
// less than the thread's timer slack (50 us unless changed).
Clock::duration pollSlack(Clock::duration left) {
  constexpr auto kTimerSlack = std::chrono::microseconds(100);
  if (left < std::chrono::milliseconds(50))
    return kTimerSlack;
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, 0);
  return left / (nice > 0 && errno == 0 ? 200 : 1000) + kTimerSlack;
}

// Waits for `fd` to be ready for `events` until `deadline`: 1 ready, 0 the deadline passed,
// -1 an error (errno set). The wait keeps to the deadline, never rounded up to whole
// milliseconds (an RTU gap of three and a half characters is 2 ms at 19,200 baud and 0.33 ms
// at 115,200) nor run past it by poll's own lateness: poll waits the whole milliseconds up to
// the deadline less that lateness, the rest is slept (never past the deadline) and the
// descriptor asked once more. poll's own verdict is taken: a line that keeps a clock of its own
// (a test's stand-in for poll) answers the same calls.
int waitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const auto left =
        std::clamp<Clock::duration>(deadline - Clock::now(), Clock::duration::zero(), std::chrono::seconds(60));
    const auto whole =
        std::chrono::floor<std::chrono::milliseconds>(std::max(left - pollSlack(left), Clock::duration::zero()));
    int r = ::poll(&p, 1, static_cast<int>(whole.count()));
    if (r < 0 && errno == EINTR)
      continue;
    if (r == 0 && left > whole) {
      const auto rest = std::min<Clock::duration>(left - whole, deadline - Clock::now());
      if (rest > Clock::duration::zero())
        std::this_thread::sleep_for(rest);
      p.revents = 0;
      r = ::poll(&p, 1, 0);
      if (r < 0 && errno == EINTR)
        r = 0;
    }
    if (r > 0 && (p.revents & (POLLERR | POLLNVAL)) && !(p.revents & events)) {
      errno = EIO;
      return -1;
    }
    return r < 0 ? -1 : r > 0;
  }
}

// Reads exactly `n` bytes of a stream until `deadline`: 0, or -1 with errno (ETIMEDOUT, or
// ECONNRESET when the peer closed as libmodbus reports it). `got` counts what came.
int recvAll(int fd, uint8_t *p, size_t n, Clock::time_point deadline, int &got) {
  while (n > 0) {
    const int w = waitFor(fd, POLLIN, deadline);
    if (w <= 0) {
      if (w == 0)
        errno = ETIMEDOUT;
      return -1;
    }
    const ssize_t r = ::recv(fd, p, n, MSG_DONTWAIT);
    if (r == 0) {
      errno = ECONNRESET;
      return -1;
    }
    if (r < 0) {
      if (errno == EAGAIN || errno == EINTR)
        continue;
      return -1;
    }
    got += static_cast<int>(r);
    p += r, n -= static_cast<size_t>(r);
  }
  return 0;
}

// Writes all of a frame until `deadline` (a socket or a serial line): 0 or -1 with errno.
int sendAll(int fd, bool socket, const uint8_t *p, size_t n, Clock::time_point deadline, int &sent) {
  while (n > 0) {
    const ssize_t r = socket ? ::send(fd, p, n, MSG_NOSIGNAL | MSG_DONTWAIT) : ::write(fd, p, n);
    if (r > 0) {
      sent += static_cast<int>(r);
      p += r, n -= static_cast<size_t>(r);
      continue;
    }
    if (r < 0 && errno != EAGAIN && errno != EINTR)
      return -1;
    const int w = waitFor(fd, POLLOUT, deadline);
    if (w <= 0) {
      if (w == 0)
        errno = ETIMEDOUT;
      return -1;
    }
  }
  return 0;
}

// Length of the RTU answer frame at `b` (unit first, CRC included) from its head: 0 when more
// bytes are needed to tell, -1 when no answer has this function code.
int rtuAnswerLength(const uint8_t *b, size_t have) {
  if (have < 2)
    return 0;
  const uint8_t fc = b[1];
  if (fc & 0x80)
    return 5;
  switch (fc) {
  case MODBUS_FC_READ_COILS:
  case MODBUS_FC_READ_DISCRETE_INPUTS:
  case MODBUS_FC_READ_HOLDING_REGISTERS:
  case MODBUS_FC_READ_INPUT_REGISTERS:
  case MODBUS_FC_REPORT_SLAVE_ID: return have < 3 ? 0 : 5 + b[2];
  case MODBUS_FC_WRITE_SINGLE_COIL:
  case MODBUS_FC_WRITE_SINGLE_REGISTER:
  case MODBUS_FC_WRITE_MULTIPLE_COILS:
  case MODBUS_FC_WRITE_MULTIPLE_REGISTERS: return 8;
  default: return -1;
  }
}

uint16_t crc16(const uint8_t *data, size_t len) {
  uint16_t crc = 0xFFFF;
  for (size_t i = 0; i < len; ++i) {
    crc ^= data[i];
    for (int b = 0; b < 8; ++b)
      crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
  }
  return crc;
}

// Whether an RTU answer PDU (function code first) is the one `e` waits for: a normal answer
// of its function with its length and echo, or an exception to its function.
bool answers(const uint8_t *pdu, int n, const Expect &e) {
  if (pdu[0] == (e.fc | 0x80))
    return n == 2;
  if (pdu[0] != e.fc)
    return false;
  if (e.length >= 0 && n != e.length)
    return false;
  return !e.echo || (n >= 5 && std::memcmp(pdu + 1, e.echo, 4) == 0);
}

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
}

void Bus::applyTimeout(int ms) { wantedTimeout_ = ms; }

int Bus::open() { return ensureOpen(); }

int Bus::ensureOpen() {
  fresh_ = false;
  if (ctx_ && transport_ == Transport::Tcp &&
      (!inStep_ || std::chrono::steady_clock::now() - lastAnswer_ >= kIdleCheckAfter)) {
    // A kept connection may have been closed or reset by the server while idle: start clean
    // instead of failing the next request. Bytes nobody asked for (a repeated or late answer)
    // stay: they carry another transaction number, and the next request drops them whole.
    fresh_ = true;
    int fd = modbus_get_socket(ctx_);
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0) {
      uint8_t b;
      if (::recv(fd, &b, 1, MSG_PEEK | MSG_DONTWAIT) <= 0)
        close();
    }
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
    if (modbus_connect(ctx_) < 0) {
      const int err = errno;
      close();
      const int code = hostCode(err, Phase::Connect, transport_);
      std::fprintf(stderr, "WexoTreiber: cannot open %s: %s (%d)\n", path.c_str(), modbus_strerror(err), code);
      return code;
    }
    // Nothing owed from a line that was closed: a new port, or the same one opened anew, whose
    // pacing is told again.
    owed_.clear();
    paced_ = spread_ = false;
    pacedRun_ = unpacedRun_ = 0;
    return QXM_OK;
  }
  return connectTcp();
}

int Bus::connectTcp() {
  // The context only holds the socket: the connection is made here, so that a host that does
  // not answer costs one time-out however many addresses its name has.
  ctx_ = modbus_new_tcp_pi(tcpHost_.c_str(), std::to_string(tcp_.Port).c_str());
  if (!ctx_)
    return QXM_ERR_SOCK_NO_RESOURCES;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs());
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  // A numeric IPv4 address needs no name resolution, which cost more than the request on
  // every connection a search opens anew. Which of the two the host is, is known since the
  // settings came.
  hints.ai_flags = tcpNumeric_ ? AI_NUMERICHOST : AI_ADDRCONFIG;
  addrinfo *list = nullptr;
  int err = 0;
  int fd = -1;
  if (::getaddrinfo(tcpHost_.c_str(), std::to_string(tcp_.Port).c_str(), &hints, &list) != 0 || !list) {
    err = ECONNREFUSED; // a name that does not resolve: nobody to connect to
  } else {
    err = ETIMEDOUT;
    for (addrinfo *ai = list; ai && Clock::now() < deadline; ai = ai->ai_next) {
      fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol);
      if (fd < 0) {
        err = errno;
        continue;
      }
      int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
      if (rc < 0 && errno == EINPROGRESS) {
        rc = waitFor(fd, POLLOUT, deadline);
        if (rc > 0) {
          int soErr = 0;
          socklen_t len = sizeof soErr;
          ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soErr, &len);
          rc = soErr ? (errno = soErr, -1) : 0;
        } else if (rc == 0) {
          errno = ETIMEDOUT;
          rc = -1;
        }
      }
      if (rc == 0)
        break;
      err = errno;
      ::close(fd);
      fd = -1;
    }
  }
  if (list)
    ::freeaddrinfo(list);
  if (fd < 0) {
    close();
    const int code = hostCode(err, Phase::Connect, transport_);
    std::fprintf(stderr, "PlimoTreiber: cannot connect to %s: %s (%d)\n", hostOf(tcp_).c_str(), modbus_strerror(err),
                 code);
    return code;
  }
  modbus_set_socket(ctx_, fd);
  fresh_ = inStep_ = true;
  lastAnswer_ = std::chrono::steady_clock::now();
  sentBytes_ = receivedBytes_ = 0;
  base_ = TcpCounts{};
  tcpCounts(fd, base_);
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
    // state, e.g. the rest of a garbled answer or an answer still on its way after the
    // time-out: reconnect for the next request. libmodbus's own codes beside the exceptions'
    // (a garbled answer, another unit's) are no exception answer.
    bool exception = (err > MODBUS_ENOBASE && err <= EMBXGTAR) || err == EMBBADEXC;
    if (!exception)
      close();
  } else if (err == ETIMEDOUT || err == EMBBADCRC || err == EMBBADDATA || err == EMBBADSLAVE) {
    // The answer may still come, or the rest of it: owed until the line has been quiet long
    // enough, and only a request it could be taken for waits for that (settleBefore).
    owed_.push_back({flightUnit_, flightFc_, Clock::now()});
  } else if (isLinkError(code)) {
    close();
  }
  return code;
}

Clock::duration Bus::charTime() const {
  return std::chrono::nanoseconds(11'000'000'000LL / std::max<int32_t>(rtu_.BaudRate, 1));
}

void Bus::settleBefore(int unit, uint8_t fc) {
  // An RTU answer carries no request number. Every request drops frames of another unit,
  // another function, another byte count or another echoed address, so an answer owed to a
  // failed request can only be taken for a request to the same unit and function: before such
  // a request the line must have been quiet for one read time-out since that failure (and
  // since the last bytes that made no frame). What arrives meanwhile is dropped.
  const auto window = std::chrono::milliseconds(kRtuTimeoutMs);
  const int fd = modbus_get_socket(ctx_);
  Clock::time_point quietUntil{};
  for (const auto &o : owed_)
    if (o.unit == unit && o.fc == fc)
      quietUntil = std::max(quietUntil, std::max(o.at, junkAt_) + window);
  const auto giveUp = Clock::now() + 10 * window; // a line that babbles on does not hold us
  while (fd >= 0 && Clock::now() < std::min(quietUntil, giveUp)) {
    if (waitFor(fd, POLLIN, std::min(quietUntil, giveUp)) <= 0)
      break;
    uint8_t junk[256];
    if (::read(fd, junk, sizeof junk) > 0) {
      junkAt_ = Clock::now();
      quietUntil = std::max(quietUntil, junkAt_ + window);
    }
  }
  const auto now = Clock::now();
  std::erase_if(
      owed_, [&](const Owed &o) { return (o.unit == unit && o.fc == fc) || std::max(o.at, junkAt_) + window <= now; });
}

int Bus::exchange(int unit, bool anyUnit, const uint8_t *pdu, int len, const Expect &e, uint8_t *answer) {
  flightUnit_ = unit;
  flightFc_ = pdu[0];
  return transport_ == Transport::Tcp ? tcpExchange(unit, anyUnit, pdu, len, answer)
                                      : rtuExchange(unit, pdu, len, e, answer);
}

int Bus::tcpExchange(int unit, bool anyUnit, const uint8_t *pdu, int len, uint8_t *answer) {
  const int fd = modbus_get_socket(ctx_);
  // The whole answer within the time-out, however its bytes come.
  const auto deadline = Clock::now() + std::chrono::milliseconds(wantedTimeout_ > 0 ? wantedTimeout_ : timeoutMs());
  const uint16_t tid = ++tid_;
  uint8_t adu[MODBUS_TCP_MAX_ADU_LENGTH];
  adu[0] = static_cast<uint8_t>(tid >> 8), adu[1] = static_cast<uint8_t>(tid);
  adu[2] = adu[3] = 0;
  adu[4] = static_cast<uint8_t>((len + 1) >> 8), adu[5] = static_cast<uint8_t>(len + 1);
  adu[6] = static_cast<uint8_t>(unit);
  std::memcpy(adu + 7, pdu, static_cast<size_t>(len));
  int sent = 0, received = 0;
  const int rc = sendAll(fd, true, adu, static_cast<size_t>(len + 7), deadline, sent);
  sentBytes_ += static_cast<std::uint64_t>(sent);
  lastSent_ = sent;
  if (rc < 0)
    return -1;
  for (;;) {
    uint8_t head[7] = {};
    const int r = recvAll(fd, head, sizeof head, deadline, received);
    const int bodyLen = (head[4] << 8 | head[5]) - 1;
    int body = r < 0 ? -1 : 0;
    if (body == 0 && (head[2] || head[3] || bodyLen < 1 || bodyLen > MODBUS_MAX_PDU_LENGTH)) {
      errno = EMBBADDATA; // no Modbus TCP frame: the stream is out of step
      body = -1;
    }
    if (body == 0)
      body = recvAll(fd, answer, static_cast<size_t>(bodyLen), deadline, received);
    receivedBytes_ += static_cast<std::uint64_t>(received);
    received = 0;
    if (body < 0)
      return -1;
    // Another request's answer (repeated, or one the gateway sent late) is dropped whole.
    if ((head[0] << 8 | head[1]) != tid)
      continue;
    if (!anyUnit && head[6] != unit) {
      errno = EMBBADSLAVE;
      return -1;
    }
    return bodyLen;
  }
}

namespace {
// How long a unit that sent a frame no request asked for stays guarded after the last one.
constexpr auto kRepeaterQuiet = std::chrono::seconds(30);
// Answers in a row that tell whether the line carries bytes at its baud rate.
constexpr int kPacingRun = 3;
// How often a request is asked when a second answer comes behind the one held for it.
constexpr int kAsks = 3;
constexpr size_t kSeenSlots = 1024;
// How long a pty pair or a loaded machine may keep bytes back before it hands them on: the peer
// on a line without pacing answers when its thread runs.
constexpr auto kHandOn = std::chrono::milliseconds(20);

uint16_t frameCrc(const uint8_t *f, size_t n) { return static_cast<uint16_t>(f[n - 2] | f[n - 1] << 8); }
double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
} // namespace

void Bus::Arrivals::add(const uint8_t *b, size_t n, Clock::time_point at) {
  bytes.insert(bytes.end(), b, b + n);
  reads.emplace_back(bytes.size(), at);
}

Bus::Seen &Bus::seenSlot(int unit, size_t length, uint16_t crc) {
  if (seen_.empty())
    seen_.resize(kSeenSlots);
  return seen_[(crc ^ static_cast<size_t>(unit) << 4 ^ length << 9) % kSeenSlots];
}

const Bus::Seen *Bus::seenBefore(const uint8_t *f, size_t n, Clock::time_point before) {
  const uint16_t crc = frameCrc(f, n);
  const Seen &s = seenSlot(f[0], n, crc);
  // A unit known to repeat may send a frame again for as long as it is guarded.
  const Clock::duration within =
      repeater(f[0]) ? Clock::duration(kRepeaterQuiet) : Clock::duration(std::chrono::milliseconds(kRtuTimeoutMs));
  if (s.unit != f[0] || s.length != n || s.crc != crc || s.first >= before || before - s.last > within)
    return nullptr;
  return &s;
}

void Bus::noteAnswer(const uint8_t *f, size_t n, uint16_t request, Clock::time_point at) {
  const uint16_t crc = frameCrc(f, n);
  seenSlot(f[0], n, crc) = Seen{f[0], n, crc, true, request, at, at};
}

Bus::Repeater *Bus::repeater(int unit) {
  const auto now = Clock::now();
  for (auto it = repeaters_.begin(); it != repeaters_.end(); ++it) {
    if (it->unit != unit)
      continue;
    if (now - it->seen < kRepeaterQuiet)
      return &*it;
    std::fprintf(stderr,
                 "WexoTreiber: unit %d has sent no frame unasked for %lld s: its exchanges are no longer guarded\n",
                 unit, static_cast<long long>(kRepeaterQuiet.count()));
    repeaters_.erase(it);
    return nullptr;
  }
  return nullptr;
}

void Bus::noteStray(int unit, Clock::time_point at, const char *how, const uint8_t *frame, size_t n) {
  // How late after the frame it repeats this one came: the first frame seen lately with the same
  // bytes (an answer, or a frame dropped before), else the unit's last answer (unknown when it
  // never answered). A copy keeps what its first frame answered.
  auto since = answeredAt_[unit & 0xFF];
  if (frame && n >= 4) {
    const uint16_t crc = frameCrc(frame, n);
    Seen &s = seenSlot(unit, n, crc);
    if (s.unit == unit && s.length == n && s.crc == crc && s.first <= at &&
        at - s.last <= std::chrono::milliseconds(kRtuTimeoutMs)) {
      since = s.first;
      s.last = at;
    } else {
      s = Seen{unit, n, crc, false, 0, at, at};
    }
  }
  const auto late = since == Clock::time_point{} || at < since ? Clock::duration::zero() : at - since;
  if (Repeater *r = repeater(unit)) {
    r->lateBy = std::max(r->lateBy, late);
    r->seen = at;
    return;
  }
  repeaters_.push_back({unit, late, at});
  std::fprintf(stderr,
               "WexoTreiber: unit %d sent a frame no request asked for (%s, %.1f ms after the frame it repeats or "
               "its last answer): it repeats its answers; each of its answers is now followed by a quiet wait\n",
               unit, how, millis(late));
}

void Bus::dropFrames(const Arrivals &a, const char *how) {
  const uint8_t *b = a.bytes.data();
  const size_t n = a.bytes.size();
  size_t read = 0;
  for (size_t off = 0; off + 4 <= n;) {
    const int need = rtuAnswerLength(b + off, n - off);
    if (need <= 0 || off + static_cast<size_t>(need) > n) {
      ++off;
      continue;
    }
    const size_t m = static_cast<size_t>(need);
    const uint16_t c = crc16(b + off, m - 2);
    if (b[off + m - 2] == (c & 0xFF) && b[off + m - 1] == (c >> 8)) {
      while (a.reads[read].first < off + m)
        ++read;
      // A late answer owed to a failed request is no repeat.
      if (!std::any_of(owed_.begin(), owed_.end(), [&](const Owed &o) { return o.unit == b[off]; }))
        noteStray(b[off], a.reads[read].second, how, b + off, m);
      off += m;
    } else {
      ++off;
    }
  }
}

// After an answer of a unit that repeats: the line must stay quiet for as long as its late
// copies came after the answers they repeat (half as long again, and two frame gaps), timed from
// the answer, so that no copy meets the next request. A copy caught meanwhile is dated at its
// arrival: the wait follows the copies' lateness, and does not grow with its own length.
void Bus::guardAfterAnswer(int unit, int fd, Clock::time_point at) {
  const Repeater *r = repeater(unit);
  if (!r)
    return;
  const auto gap = charTime() * 7 / 2;
  const auto window = std::min<Clock::duration>(r->lateBy * 3 / 2 + 2 * gap, std::chrono::milliseconds(kRtuTimeoutMs));
  auto until = at + window;
  Arrivals junk;
  while (waitFor(fd, POLLIN, until) > 0) {
    uint8_t b[256];
    const ssize_t n = ::read(fd, b, sizeof b);
    if (n <= 0)
      break;
    lineFree_ = junkAt_ = Clock::now();
    junk.add(b, static_cast<size_t>(n), lineFree_);
    until = std::max(until, lineFree_ + gap); // a frame under way passes whole
  }
  if (!junk.bytes.empty())
    dropFrames(junk, "during the wait after its answer");
}

int Bus::rtuExchange(int unit, const uint8_t *pdu, int len, const Expect &e, uint8_t *answer) {
  const int fd = modbus_get_socket(ctx_);
  if (!owed_.empty())
    settleBefore(unit, pdu[0]);
  // A request goes out only after three and a half characters of silence on the line. What
  // comes meanwhile (noise, the tail of an oversized answer, an answer sent twice, still on the
  // wire) is no part of this request's answer and is dropped; a whole frame among it names a
  // unit that repeats. A line that does not fall quiet within the time-out fails the request
  // as if it had not been answered.
  const auto ct = charTime();
  const auto gap = ct * 7 / 2;
  const auto timeout = std::chrono::milliseconds(wantedTimeout_ > 0 ? wantedTimeout_ : timeoutMs());
  const auto talkBy = Clock::now() + timeout;
  Arrivals drained;
  for (uint8_t junk[256];;) {
    const auto quiet = std::min(lineFree_ + gap, talkBy);
    const ssize_t n = waitFor(fd, POLLIN, std::max(quiet, Clock::now())) <= 0 ? 0 : ::read(fd, junk, sizeof junk);
    if (n <= 0)
      break;
    junkAt_ = lineFree_ = Clock::now();
    drained.add(junk, static_cast<size_t>(n), lineFree_);
    if (lineFree_ >= talkBy) {
      errno = ETIMEDOUT;
      return -1;
    }
  }
  if (!drained.bytes.empty())
    dropFrames(drained, "before a request");
  uint8_t frame[MODBUS_RTU_MAX_ADU_LENGTH];
  frame[0] = static_cast<uint8_t>(unit);
  std::memcpy(frame + 1, pdu, static_cast<size_t>(len));
  const uint16_t crc = crc16(frame, static_cast<size_t>(len + 1));
  frame[len + 1] = static_cast<uint8_t>(crc & 0xFF), frame[len + 2] = static_cast<uint8_t>(crc >> 8);
  const int frameLen = len + 3;
  const int answerChars = e.length >= 0 ? e.length + 3 : MODBUS_RTU_MAX_ADU_LENGTH;
  // How soon after the request its answer came, less the time both take on a paced line: what
  // the unit itself took.
  auto took = [&](Clock::time_point asked, Clock::time_point at, size_t n) {
    return at - asked - (paced_ ? (frameLen + static_cast<int>(n)) * ct : Clock::duration::zero());
  };
  for (int ask = 0;; ++ask) {
    int sent = 0;
    const auto asked = Clock::now();
    if (sendAll(fd, false, frame, static_cast<size_t>(frameLen), asked + timeout, sent) < 0)
      return -1;
    // The answer must begin within the time-out after the request has left the line, and end
    // within the time it takes on the line after that (the longest frame when its length is
    // not known beforehand), with one gap to spare.
    const auto requestEnd = Clock::now() + frameLen * ct;
    lineFree_ = requestEnd;
    const auto firstBy = requestEnd + timeout, wholeBy = firstBy + answerChars * ct + gap;
    uint8_t buf[2 * MODBUS_RTU_MAX_ADU_LENGTH];
    size_t have = 0;
    auto lastByte = asked;   // when the last bytes came
    auto frameFirst = asked; // when the first byte of the frame at the head of `buf` came
    // A frame that looks like the answer but may belong to an earlier request, held until the
    // line shows whether another answer follows it.
    uint8_t held[MODBUS_RTU_MAX_ADU_LENGTH];
    size_t heldN = 0;
    Clock::time_point heldAt{}, heldUntil{};
    bool heldTooSoon = false; // held as whole before its request could have been answered
    char why[128] = "";
    bool again = false;
    auto take = [&](const uint8_t *f, size_t n, Clock::time_point at) {
      std::memcpy(answer, f + 1, n - 3);
      answeredAt_[unit & 0xFF] = at;
      noteAnswer(f, n, crc, at);
      // The lower envelope of how long the unit takes: down at once, up slowly.
      const auto us = std::clamp<int64_t>(
          std::chrono::duration_cast<std::chrono::microseconds>(took(asked, at, n)).count(), 0, 10'000'000);
      int32_t &q = quickUs_[unit & 0xFF], &slow = slowUs_[unit & 0xFF];
      uint16_t &k = quickN_[unit & 0xFF];
      q = k == 0 || us < q ? static_cast<int32_t>(us) : static_cast<int32_t>(q + (us - q) / 16);
      slow = k == 0 || us > slow ? static_cast<int32_t>(us) : static_cast<int32_t>(slow - (slow - us) / 4);
      k = static_cast<uint16_t>(std::min(k + 1, 1000));
      guardAfterAnswer(unit, fd, at);
      return static_cast<int>(n) - 3;
    };
    for (;;) {
      int broken = 0;
      while (have >= 2) {
        const int need = rtuAnswerLength(buf, have);
        if (need < 0) {
          broken = EMBBADDATA; // no answer has this shape
          break;
        }
        if (need == 0 || have < static_cast<size_t>(need))
          break;
        const size_t n = static_cast<size_t>(need);
        const uint16_t c = crc16(buf, n - 2);
        if (buf[n - 2] != (c & 0xFF) || buf[n - 1] != (c >> 8)) {
          broken = EMBBADCRC;
          break;
        }
        if (buf[0] == unit && answers(buf + 1, need - 3, e)) {
          // On a line that carries bytes at its baud rate, no answer is whole before the
          // request and the answer have had their time on the wire (ten bits a character at
          // the least): a frame that is, is an earlier one sent again.
          const auto onWire = (frameLen + need) * ct * 10 / 11 * 9 / 10;
          const bool early = lastByte - asked < onWire;
          const Seen *copyOf = seenBefore(buf, n, asked);
          if (early && paced_ && (copyOf || heldN > 0)) {
            noteStray(unit, lastByte, "whole before its request could have been answered", buf, n);
          } else if (heldN > 0) {
            if (n == heldN && std::memcmp(buf, held, n) == 0) {
              // The same bytes once more: a copy of the frame held, which is the answer.
              noteStray(unit, lastByte, "right behind its answer", buf, n);
              return take(held, heldN, heldAt);
            }
            // Two answers to one request: one of them belongs to an earlier request. This one
            // is what the unit answered last; the request is asked again to be sure of it.
            noteAnswer(buf, n, crc, lastByte);
            again = true;
            break;
          } else {
            // The line's pacing: answers that took their time on the wire, one of them with its
            // bytes spread over it (half of it at the least), or answers that came too soon.
            pacedRun_ = early ? 0 : pacedRun_ + 1;
            unpacedRun_ = early ? unpacedRun_ + 1 : 0;
            spread_ = !early && (spread_ || lastByte - frameFirst >= (need - 1) * ct * 10 / 11 / 2);
            if (pacedRun_ >= kPacingRun && spread_)
              paced_ = true;
            if (unpacedRun_ >= kPacingRun)
              paced_ = false;
            // A frame is held back when it may be an earlier request's: one with the bytes of an
            // answer to another request lately (a copy of it), or of the answer to this same
            // request when it does not come when the unit answers (a copy sent when it was due:
            // the same request answered again with the same bytes comes on time), one that comes
            // much sooner than the unit answers (an answer to the request before), or one with
            // bytes right behind it.
            const auto quick = std::chrono::microseconds(quickUs_[unit & 0xFF]);
            const auto soon = took(asked, lastByte, n);
            const auto slack = std::max<Clock::duration>(std::chrono::milliseconds(1), 2 * ct);
            const bool onTime = quickN_[unit & 0xFF] > 0 && soon >= quick - slack && soon <= quick + slack;
            const bool copy = copyOf && (!copyOf->answered || copyOf->request != crc || !onTime);
            const bool sooner =
                quickN_[unit & 0xFF] >= kPacingRun &&
                quick - soon > std::max<Clock::duration>(quick / 4, 2 * gap + std::chrono::milliseconds(1));
            // A frame with new bytes that is whole too soon for a paced line: an earlier frame
            // sent again, or the line is not paced after all (a slow peer on a pty pair took as
            // long as a wire for a while). Held until the unit would have answered; if nothing
            // follows, it was the answer.
            heldTooSoon = early && paced_;
            if (!copy && !sooner && !heldTooSoon && have == n)
              return take(buf, n, lastByte);
            std::memcpy(held, buf, n);
            heldN = n;
            heldAt = lastByte;
            if (heldTooSoon)
              std::snprintf(why, sizeof why, "the first whole %.1f ms after its request, before an answer could be",
                            millis(lastByte - asked));
            else if (copy)
              std::snprintf(why, sizeof why, "the first with the bytes of a frame %.1f ms before it",
                            millis(heldAt - copyOf->last));
            else if (sooner)
              std::snprintf(why, sizeof why, "the first %.1f ms after its request, where the unit takes %.1f ms",
                            millis(soon), millis(quick));
            else
              std::snprintf(why, sizeof why, "one right behind the other");
            // The answer a copy displaced comes once its unit has sent the copy (on a line
            // without pacing, as long as the copy takes on a wire), kept its silence and taken its
            // time, which on a paced line make the unit's time to answer: the wait ends an eighth
            // of that and 0.15 ms later (what it holds up beyond the silence the next request
            // waits for anyway is the unit's own time, a character and that room), or, when the
            // unit has come later lately (a loaded machine holds a relay or the unit up) or this
            // frame came late, as long as that. The answer to this request, for a frame that came
            // much sooner or too soon, comes when the unit answers after the request: half as long
            // again (or as late as lately) and half a millisecond. A line without pacing (a pty
            // pair) hands bytes on as its peer's thread gets to them, which a loaded machine holds
            // up, and tells nothing by its time: a fixed allowance. Never past the request's own
            // time-out.
            heldUntil = heldAt;
            using std::chrono::microseconds;
            const auto slow = microseconds(slowUs_[unit & 0xFF]);
            const auto answered =
                asked +
                (paced_ ? (frameLen + need) * ct + std::max<Clock::duration>(quick * 3 / 2, slow) + microseconds(500)
                        : quick * 3 / 2 + kHandOn);
            if (copy || sooner) {
              const auto turned = heldAt + (paced_ ? Clock::duration::zero() : need * ct + gap) + ct;
              heldUntil = turned + (paced_ ? std::max<Clock::duration>({quick * 9 / 8, slow, soon}) + microseconds(150)
                                           : quick * 9 / 8 + kHandOn);
            }
            if (sooner || heldTooSoon)
              heldUntil = std::max(heldUntil, answered);
            heldUntil = std::min(heldUntil, wholeBy);
          }
        } else if (!std::any_of(owed_.begin(), owed_.end(), [&](const Owed &o) { return o.unit == buf[0]; })) {
          // A whole frame of another request (another unit's late answer, one of an earlier
          // request of this unit) that no failed request still waits for: its unit repeats.
          noteStray(buf[0], lastByte, "while another request was answered", buf, n);
        }
        // Dropped (or held), and the wait goes on.
        std::memmove(buf, buf + n, have - n);
        have -= n;
        frameFirst = lastByte; // at the latest
      }
      if (again)
        break;
      if (have == sizeof buf)
        broken = EMBBADDATA;
      if (broken && heldN > 0) {
        // What follows the frame held is no frame: it may be the answer, damaged.
        std::snprintf(why, sizeof why, "bytes that make no frame right behind the first");
        again = true;
        break;
      }
      if (broken) {
        // What follows the broken frame is no answer either: let it pass until the line is
        // quiet for a gap (at most until the answer was due), so that it does not meet the next
        // request.
        const auto quiet = std::max<Clock::duration>(gap, std::chrono::milliseconds(20));
        for (uint8_t junk[256]; waitFor(fd, POLLIN, std::min(Clock::now() + quiet, wholeBy)) > 0;)
          if (::read(fd, junk, sizeof junk) <= 0)
            break;
        junkAt_ = lineFree_ = Clock::now();
        errno = broken;
        return -1;
      }
      // While a frame is held, bytes under way pass whole before it is taken, also when the line
      // stops in the middle of them (a relay or the unit held up by a loaded machine): their
      // frame's characters still to come and what a loaded machine may keep back.
      auto underWay = gap;
      if (heldN > 0 && have > 0) {
        const int need = rtuAnswerLength(buf, have);
        const size_t whole = need > 0 ? static_cast<size_t>(need) : 5; // the shortest answer
        if (need >= 0 && whole > have)
          underWay = std::max(gap, static_cast<int>(whole - have) * ct + kHandOn);
      }
      const auto by = heldN == 0 ? (have > 0 ? wholeBy : firstBy)
                                 : (have > 0 ? std::min(std::max(heldUntil, lastByte + underWay), wholeBy) : heldUntil);
      const int w = waitFor(fd, POLLIN, by);
      if (w == 0 && heldN > 0) {
        if (have == 0) {
          if (heldTooSoon) // the answer, whole before a paced line could have carried it
            paced_ = spread_ = false, pacedRun_ = 0;
          return take(held, heldN, heldAt);
        }
        std::snprintf(why, sizeof why, "part of a frame right behind the first");
        again = true;
        break;
      }
      if (w <= 0) {
        if (w == 0)
          errno = ETIMEDOUT;
        if (have > 0)
          junkAt_ = Clock::now();
        return -1;
      }
      const ssize_t r = ::read(fd, buf + have, sizeof buf - have);
      if (r < 0 && (errno == EAGAIN || errno == EINTR))
        continue;
      if (r <= 0) {
        errno = r == 0 ? EIO : errno;
        return -1;
      }
      if (have == 0)
        frameFirst = Clock::now();
      have += static_cast<size_t>(r);
      lastByte = lineFree_ = Clock::now();
    }
    // The frame held and another answer: the polls were out of step. The unit is guarded from
    // now on, the line left to fall quiet for as long as its copies come, and the request asked
    // once more.
    noteStray(unit, heldAt, "held for a request that another answer followed", held, heldN);
    answeredAt_[unit & 0xFF] = lastByte;
    const bool last = ask + 1 >= kAsks;
    std::fprintf(stderr,
                 "WexoTreiber: unit %d sent two answers to one request (%s): one belongs to an earlier "
                 "request; %s\n",
                 unit, why, last ? "the request fails" : "the request is asked again");
    if (last) {
      junkAt_ = lineFree_ = Clock::now();
      errno = EMBBADDATA;
      return -1;
    }
    guardAfterAnswer(unit, fd, lastByte);
  }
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
    if (unit < 0 || unit > (tcp ? 255 : 247))
      return QXM_ERR_BAD_PARAMETER;
    ++transactions_;
    errno = 0;
    lastSent_ = 0;
    Request request(*this, unit, gatewayItself(unit));
    const int r = call(request);
    const int err = errno;
    if (r >= 0) {
      if (tcp) {
        lastAnswer_ = std::chrono::steady_clock::now();
        inStep_ = true;
      }
      return QXM_OK;
    }
    if (again && closedBeforeRequest(err, lastSent_ > 0)) {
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
