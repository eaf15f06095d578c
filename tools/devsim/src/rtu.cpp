#include "rtu.h"

#include <chrono>

#include <fcntl.h>
#include <sys/socket.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "sim.h"

namespace devsim {

uint16_t crc16(const uint8_t *data, size_t len) {
  uint16_t crc = 0xFFFF;
  for (size_t i = 0; i < len; ++i) {
    crc ^= data[i];
    for (int b = 0; b < 8; ++b)
      crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

int rtuRequestLength(const uint8_t *buf, size_t have) {
  if (have < 2)
    return 0;
  switch (buf[1]) {
  case 1:
  case 2:
  case 3:
  case 4:
  case 5:
  case 6: return 8;
  case 15:
  case 16: return have < 7 ? 0 : 9 + buf[6];
  case 17: return 4;
  default: return -1;
  }
}

namespace {

speed_t speedOf(int baud) {
  switch (baud) {
  case 1200: return B1200;
  case 2400: return B2400;
  case 4800: return B4800;
  case 9600: return B9600;
  case 19200: return B19200;
  case 38400: return B38400;
  case 57600: return B57600;
  case 115200: return B115200;
  default: return 0;
  }
}

} // namespace

int openRtuLine(const std::string &path, const RtuLine &cfg, std::string &error) {
  speed_t sp = speedOf(cfg.baud);
  if (!sp) {
    error = "unsupported baud rate " + std::to_string(cfg.baud);
    return -1;
  }
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return -1;
  }
  termios t{};
  if (::tcgetattr(fd, &t) == 0) {
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, sp);
    ::cfsetospeed(&t, sp);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CSTOPB);
    if (cfg.parity != 'N')
      t.c_cflag |= PARENB | (cfg.parity == 'O' ? PARODD : 0);
    if (cfg.stopBits == 2)
      t.c_cflag |= CSTOPB;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &t);
  }
  return fd;
}

bool writeAnswer(int fd, bool socket, const std::vector<uint8_t> &frame, const Outcome &o,
                 const std::atomic<bool> &stop) {
  auto put = [&](const uint8_t *p, size_t n) {
    for (size_t off = 0; off < n;) {
      const ssize_t w = socket ? ::send(fd, p + off, n - off, MSG_NOSIGNAL) : ::write(fd, p + off, n - off);
      if (w < 0 && errno != EINTR && errno != EAGAIN)
        return false;
      if (w > 0)
        off += static_cast<size_t>(w);
      else if (w < 0 && errno == EAGAIN)
        ::usleep(200);
    }
    return true;
  };
  for (int copy = 0; copy < (o.repeat && o.repeatMs <= 0 ? 2 : 1); ++copy) {
    if (o.trickleMs <= 0) {
      if (!put(frame.data(), frame.size()))
        return false;
      continue;
    }
    for (size_t i = 0; i < frame.size(); ++i) {
      if (stop || !put(&frame[i], 1))
        return false;
      if (i + 1 < frame.size())
        for (int left = o.trickleMs; left > 0 && !stop; left -= 20)
          ::usleep(static_cast<useconds_t>(std::min(left, 20)) * 1000);
    }
  }
  return true;
}

void serveRtuLine(Simulator &sim, int fd, const RtuLine &cfg, const std::atomic<bool> &stop) {
  // A frame ends after 3.5 characters of silence (at least a few ms on a pty).
  int charUs = 11 * 1000000 / cfg.baud;
  int gapMs = cfg.frameGapMs > 0 ? cfg.frameGapMs : std::max(5, (charUs * 35 / 10 + 999) / 1000);
  // With the timing left to the reader, a frame torn by the machine's load (the pty pair's
  // relay sent it in two parts) is waited for; only one never completed is dropped.
  const bool timed = cfg.timingFd >= 0;
  if (timed)
    gapMs = 1000;
  const auto timing = [&cfg](size_t bytes, int delayMs) {
    if (cfg.timingFd < 0)
      return;
    const std::string line = std::to_string(bytes) + " " + std::to_string(delayMs) + "\n";
    for (size_t off = 0; off < line.size();) {
      const ssize_t w = ::write(cfg.timingFd, line.data() + off, line.size() - off);
      if (w < 0 && errno != EINTR)
        return;
      if (w > 0)
        off += static_cast<size_t>(w);
    }
  };
  std::vector<uint8_t> buf;
  // Late copies of answers (repeat=MS): each goes out whole at its time, between frames.
  struct Copy {
    std::chrono::steady_clock::time_point due;
    std::vector<uint8_t> frame;
  };
  std::vector<Copy> copies;
  for (;;) {
    if (stop)
      return;
    const auto now = std::chrono::steady_clock::now();
    while (!copies.empty() && copies.front().due <= now) {
      if (!writeAnswer(fd, false, copies.front().frame, Outcome{}, stop))
        return;
      copies.erase(copies.begin());
    }
    // A whole frame already held (two came in one read) is served without waiting.
    int waitMs = buf.empty() ? 200 : gapMs;
    if (const int held = buf.empty() ? 0 : rtuRequestLength(buf.data(), buf.size());
        held > 0 && buf.size() >= static_cast<size_t>(held))
      waitMs = 0;
    if (!copies.empty() && buf.empty())
      waitMs = std::min<int>(
          waitMs, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(copies.front().due - now).count()));
    pollfd p{fd, POLLIN, 0};
    int pr = ::poll(&p, 1, std::max(0, waitMs));
    if (pr == 0 && buf.empty())
      continue; // a copy may be due
    if (pr < 0 && errno != EINTR)
      return;
    if (pr > 0) {
      uint8_t tmp[512];
      ssize_t n = ::read(fd, tmp, sizeof tmp);
      if (n > 0)
        buf.insert(buf.end(), tmp, tmp + n);
      else if (n < 0 && errno != EAGAIN && errno != EINTR)
        return;
      else
        ::usleep(10000); // other side of the pty not open yet
    }
    if (buf.empty())
      continue;
    int need = rtuRequestLength(buf.data(), buf.size());
    bool silence = pr == 0;
    size_t len = 0;
    if (need < 0) {
      if (!silence)
        continue; // unknown layout: the frame ends with the silence
      len = buf.size();
    } else if (need == 0 || buf.size() < static_cast<size_t>(need)) {
      if (silence) {
        buf.clear(); // a torn frame: drop it
        timing(0, 0);
      }
      continue;
    } else {
      len = static_cast<size_t>(need);
    }
    std::vector<uint8_t> frame(buf.begin(), buf.begin() + static_cast<long>(len));
    buf.erase(buf.begin(), buf.begin() + static_cast<long>(len));
    if (len < 4) {
      timing(0, 0);
      continue;
    }
    uint16_t crc = crc16(frame.data(), len - 2);
    if (frame[len - 2] != (crc & 0xFF) || frame[len - 1] != (crc >> 8)) {
      timing(0, 0); // line noise: no answer
      continue;
    }
    int unit = frame[0];
    if (unit == 0) {
      timing(0, 0); // broadcasts are not answered
      continue;
    }
    Outcome o = sim.handle(unit, frame.data() + 1, len - 3);
    if (o.kind != Outcome::Reply) {
      timing(0, 0);
      continue;
    }
    if (o.delayMs > 0 && !timed)
      ::usleep(static_cast<useconds_t>(o.delayMs) * 1000);
    std::vector<uint8_t> out(1 + o.pdu.size());
    out[0] = static_cast<uint8_t>(o.replyUnit);
    if (!o.pdu.empty())
      std::memcpy(out.data() + 1, o.pdu.data(), o.pdu.size());
    uint16_t c = crc16(out.data(), out.size());
    if (o.badCrc)
      c ^= 0x5555;
    out.push_back(static_cast<uint8_t>(c & 0xFF));
    out.push_back(static_cast<uint8_t>(c >> 8));
    lineFaults(o, out);
    timing(out.size(), o.delayMs);
    if (!writeAnswer(fd, false, out, o, stop))
      return;
    if (o.repeat && o.repeatMs > 0)
      copies.push_back({std::chrono::steady_clock::now() + std::chrono::milliseconds(o.repeatMs), out});
  }
}

} // namespace devsim
