// A Modbus RTU unit on one end of a serial line (a pty), in a thread of the test, that talks as
// a device or a repeater on a two-wire line does: one sender at a time. A frame it sends goes
// out only once the one before has left (its characters at the baud rate) and the line has
// been quiet for three and a half characters, never while a request is coming in; a copy of an
// answer that is due goes out before the answer to a request that came meanwhile. It answers
// function 3 from registers that hold `base + address` (or, counting, the number of the answer),
// any other function with exception 1, and only its own unit. It may stand in for a loaded
// machine too: answers slow for a while, or late after a copy.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bustest {

struct UnitPlan {
  int unit = 2;
  int base = 2000;
  int baud = 19200;
  int answerMs = 0;   // from the end of a request to its answer
  int slowFor = 0;    // only the first `slowFor` answers take `answerMs`, the rest go out at once
  int copyEvery = -1; // every answer is sent once more this many ms after it went out
  // One answer sent once more: the `copyOf`-th (from 1), `copyAfter` ms after it went out, or
  // (copyBeforeNext) `copyAfter` ms before the answer after it, or (copyBeforeEvery) before every
  // answer after it.
  int copyOf = 0;
  int copyAfter = 0;
  bool copyBeforeNext = false;
  bool copyBeforeEvery = false;
  bool counting = false; // every register holds the number of the answer (from 1)
  // The frame after a copy sent this many ms later than the line allows (the unit's thread held
  // up).
  int lagAfterCopy = 0;
};

class RtuUnit {
public:
  using Clock = std::chrono::steady_clock;

  RtuUnit(const std::string &path, const UnitPlan &plan) : plan_(plan) {
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
      throw std::runtime_error("cannot open " + path);
    termios t{};
    if (::tcgetattr(fd_, &t) == 0) {
      ::cfmakeraw(&t);
      ::tcsetattr(fd_, TCSANOW, &t);
    }
    thread_ = std::thread([this] { run(); });
  }
  ~RtuUnit() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  RtuUnit(const RtuUnit &) = delete;
  RtuUnit &operator=(const RtuUnit &) = delete;

  int copiesSent() const { return copies_; }

  static uint16_t crc16(const uint8_t *d, size_t n) {
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < n; ++i) {
      crc ^= d[i];
      for (int b = 0; b < 8; ++b)
        crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
  }

private:
  struct Out {
    Clock::time_point due;
    std::vector<uint8_t> frame;
    bool copy;
    int answer; // an answer: its number (from 1); a copy: 0
  };

  Clock::duration chars(size_t n) const { return std::chrono::nanoseconds(11'000'000'000LL / plan_.baud) * n; }

  std::vector<uint8_t> answerTo(const uint8_t *req, size_t n, int number) const {
    std::vector<uint8_t> a{req[0]};
    if (req[1] == 3 && n == 8) {
      const int addr = req[2] << 8 | req[3], count = req[4] << 8 | req[5];
      a.push_back(3);
      a.push_back(static_cast<uint8_t>(2 * count));
      for (int i = 0; i < count; ++i) {
        const int v = plan_.counting ? number : plan_.base + addr + i;
        a.push_back(static_cast<uint8_t>(v >> 8));
        a.push_back(static_cast<uint8_t>(v));
      }
    } else {
      a.push_back(static_cast<uint8_t>(req[1] | 0x80));
      a.push_back(1);
    }
    const uint16_t c = crc16(a.data(), a.size());
    a.push_back(static_cast<uint8_t>(c));
    a.push_back(static_cast<uint8_t>(c >> 8));
    return a;
  }

  void run() {
    std::vector<uint8_t> in;
    Clock::time_point inAt{};
    std::vector<Out> out;
    Clock::time_point free{};               // when the line may carry our next frame
    std::vector<std::vector<uint8_t>> sent; // the answers sent, in order
    int requests = 0;
    while (!stop_) {
      const auto now = Clock::now();
      // A request half in, still coming, holds every frame back. One whose rest has not come for
      // 50 ms is dropped (the paced line's relay, held up by a loaded machine, may pause in the
      // middle of a frame, as the simulator allows for).
      if (!in.empty() && now - inAt > std::chrono::milliseconds(50))
        in.clear();
      if (in.empty() && !out.empty()) {
        auto next = std::min_element(out.begin(), out.end(), [](const Out &a, const Out &b) { return a.due < b.due; });
        if (next->due <= now && free <= now) {
          ssize_t w = ::write(fd_, next->frame.data(), next->frame.size());
          (void)w;
          free = now + chars(next->frame.size()) + chars(7) / 2;
          if (next->copy) {
            ++copies_;
            free += std::chrono::milliseconds(plan_.lagAfterCopy);
          } else
            sent.push_back(next->frame);
          const int number = next->answer;
          const std::vector<uint8_t> frame = next->frame;
          out.erase(next);
          if (number > 0 && (plan_.copyEvery >= 0 || (plan_.copyOf == number && !plan_.copyBeforeNext))) {
            const int after = plan_.copyEvery >= 0 ? plan_.copyEvery : plan_.copyAfter;
            out.push_back({now + std::chrono::milliseconds(after), frame, true, 0});
          }
          continue;
        }
      }
      auto wake = now + std::chrono::milliseconds(5);
      for (const Out &o : out)
        wake = std::min(wake, std::max(o.due, free));
      pollfd p{fd_, POLLIN, 0};
      const auto waitNs = std::clamp<long long>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(wake - Clock::now()).count(), 0, 5'000'000);
      const timespec ts{0, static_cast<long>(waitNs)};
      ::ppoll(&p, 1, &ts, nullptr);
      uint8_t b[512];
      const ssize_t r = ::read(fd_, b, sizeof b);
      if (r <= 0)
        continue;
      in.insert(in.end(), b, b + r);
      inAt = Clock::now();
      while (in.size() >= 8) {
        const size_t n = in[1] == 16 || in[1] == 15 ? (in.size() >= 7 ? 9u + in[6] : 0u) : 8u;
        if (n == 0 || in.size() < n)
          break;
        std::vector<uint8_t> req(in.begin(), in.begin() + static_cast<long>(n));
        in.erase(in.begin(), in.begin() + static_cast<long>(n));
        const uint16_t c = crc16(req.data(), n - 2);
        if (req[n - 2] != (c & 0xFF) || req[n - 1] != (c >> 8)) {
          in.clear();
          break;
        }
        if (req[0] != plan_.unit)
          continue;
        // The answer goes out the unit's time after the request, and after every copy that was
        // due before it: one sender at a time.
        const int number = ++requests;
        auto due = inAt + std::chrono::milliseconds(plan_.slowFor == 0 || number <= plan_.slowFor ? plan_.answerMs : 0);
        for (const Out &o : out)
          if (o.copy)
            due = std::max(due, o.due + chars(o.frame.size()) + chars(7) / 2);
        if (plan_.copyBeforeNext && (number == plan_.copyOf + 1 || (plan_.copyBeforeEvery && number > plan_.copyOf)) &&
            sent.size() >= static_cast<size_t>(plan_.copyOf))
          out.push_back({due - std::chrono::milliseconds(plan_.copyAfter), sent[plan_.copyOf - 1], true, 0});
        out.push_back({due, answerTo(req.data(), n, number), false, number});
      }
    }
  }

  UnitPlan plan_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<int> copies_{0};
  std::thread thread_;
};

} // namespace bustest
