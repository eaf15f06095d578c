// The plug-in's calls on the serial line, answered on the line's own clock (see virtual_line.h).
// The executable exports these names (virtual_time.list), so the plug-in and the Modbus library
// it uses reach them in place of the C library's; every other descriptor goes on to the C
// library's own call.
#include "virtual_line.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace {

// The C library's own call of that name: the next definition after this executable's.
#define REAL(fn)                                                                      \
  ([] {                                                                               \
    static const auto f = reinterpret_cast<decltype(&::fn)>(::dlsym(RTLD_NEXT, #fn)); \
    return f;                                                                         \
  }())

// The system's monotonic clock, nanoseconds (the line's own patience; the steady clock below
// is the plug-in's).
long long realNs() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

// How long the line waits in real time for what the simulator has already decided to send: a
// loaded machine is slow, never this slow.
constexpr long long kRealPatienceNs = 30'000'000'000LL;

struct Line {
  std::mutex m;
  bool on = false;
  dev_t device = 0;
  int timing = -1;
  std::string partial;           // timing text not yet a whole line
  long long now = 0;             // the line's clock, microseconds
  long long last = 0;            // when the last answer came: answers come in the order sent
  std::deque<long long> waiting; // the send times of requests without their timing line
  struct Answer {
    long long at;
    std::size_t bytes;
  };
  std::deque<Answer> pending; // answers' bytes not read yet, in the order they come

  // Takes the timing lines of every request sent, waiting in real time for those not written.
  void sync() {
    const long long giveUp = realNs() + kRealPatienceNs;
    while (!waiting.empty()) {
      char buf[512];
      const ssize_t n = timing >= 0 ? REAL(read)(timing, buf, sizeof buf) : -1;
      if (n > 0) {
        partial.append(buf, static_cast<std::size_t>(n));
        for (std::size_t nl; !waiting.empty() && (nl = partial.find('\n')) != std::string::npos;) {
          unsigned long bytes = 0;
          long delayMs = 0;
          std::sscanf(partial.c_str(), "%lu %ld", &bytes, &delayMs);
          partial.erase(0, nl + 1);
          const long long sent = waiting.front();
          waiting.pop_front();
          if (bytes == 0)
            continue;
          last = std::max(last, sent + delayMs * 1000LL);
          pending.push_back({last, bytes});
        }
        continue;
      }
      if (timing < 0 || realNs() > giveUp) {
        std::fprintf(stderr, "sweep line: %zu request(s) without their timing: taken as unanswered\n", waiting.size());
        waiting.clear();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::size_t arrived() const {
    std::size_t n = 0;
    for (const Answer &a : pending)
      if (a.at <= now)
        n += a.bytes;
    return n;
  }

  // The bytes the line's clock says have come are in the descriptor (the pty pair's relay may
  // still carry them).
  void physical(int fd, std::size_t want) {
    const long long giveUp = realNs() + kRealPatienceNs;
    for (int have = 0; ::ioctl(fd, FIONREAD, &have) == 0 && static_cast<std::size_t>(have) < want;) {
      if (realNs() > giveUp)
        return;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  void consume(std::size_t n) {
    while (n > 0 && !pending.empty()) {
      const std::size_t take = std::min(n, pending.front().bytes);
      pending.front().bytes -= take;
      n -= take;
      if (pending.front().bytes == 0)
        pending.pop_front();
    }
  }

  // A wait for bytes of at most `timeoutUs` (negative: no limit) on the line's clock.
  bool readable(int fd, long long timeoutUs, long long *waited) {
    sync();
    const long long from = now;
    if (arrived() == 0) {
      if (!pending.empty() && (timeoutUs < 0 || pending.front().at <= now + timeoutUs)) {
        now = std::max(now, pending.front().at);
      } else {
        now += std::max(0LL, timeoutUs);
        *waited = now - from;
        return false;
      }
    }
    *waited = now - from;
    physical(fd, arrived());
    return true;
  }
};

Line &theLine() {
  static Line l;
  return l;
}
std::atomic<int> lineFd{-1};

bool isLine(int fd) { return fd >= 0 && fd == lineFd.load(std::memory_order_relaxed); }

// The serial plug-in's own clock. It times the line too (how soon a unit answers, how long a
// frame is held, how long the line has been quiet): while the line is on, its steady clock and
// its sleeps are the line's, so that what it measures is what the seed's delays made of the
// line, not how long the machine took to run it. It never runs backwards: off the line it is
// the system's clock plus what the line's clock ran ahead.
struct PluginClock {
  std::mutex m;
  long long base = 0;                             // the plug-in's time when the line's clock was 0, nanoseconds
  long long ahead = 0;                            // how far the plug-in's time runs ahead of the system's off the line
  std::unordered_map<const void *, bool> callers; // call sites: in the serial plug-in or not

  // Whether the code at `at` belongs to the serial plug-in (WexoTreiber.so, linked in the
  // test's folder under its own name).
  bool plugin(const void *at) {
    std::lock_guard<std::mutex> lock(m);
    const auto it = callers.find(at);
    if (it != callers.end())
      return it->second;
    Dl_info info{};
    const std::string_view name = ::dladdr(at, &info) && info.dli_fname ? info.dli_fname : "";
    constexpr std::string_view kPlugin = "/WexoTreiber.so";
    const bool mine = name.size() >= kPlugin.size() && name.substr(name.size() - kPlugin.size()) == kPlugin;
    return callers[at] = mine;
  }
};

PluginClock &pluginClock() {
  static PluginClock c;
  return c;
}

} // namespace

namespace sweep::line {

void start(const std::string &hostEnd, const std::string &timingFile) {
  Line &l = theLine();
  std::lock_guard<std::mutex> lock(l.m);
  struct stat st {};
  if (::stat(hostEnd.c_str(), &st) != 0)
    return;
  if (l.timing >= 0)
    REAL(close)(l.timing);
  l.timing = REAL(open)(timingFile.c_str(), O_RDONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  l.device = st.st_rdev;
  l.partial.clear();
  if (!l.on) {
    PluginClock &c = pluginClock();
    std::lock_guard<std::mutex> clock(c.m);
    c.base = realNs() + c.ahead;
    c.callers.clear(); // a plug-in loaded anew may sit where other code was
  } else {             // the plug-in's time goes on from where the line's was
    PluginClock &c = pluginClock();
    std::lock_guard<std::mutex> clock(c.m);
    c.base += l.now * 1000;
  }
  l.now = l.last = 0;
  l.waiting.clear();
  l.pending.clear();
  l.on = l.timing >= 0;
}

void stop() {
  Line &l = theLine();
  std::lock_guard<std::mutex> lock(l.m);
  lineFd = -1;
  if (l.on) {
    PluginClock &c = pluginClock();
    std::lock_guard<std::mutex> clock(c.m);
    c.ahead = std::max(c.ahead, c.base + l.now * 1000 - realNs());
    c.callers.clear();
  }
  l.on = false;
  if (l.timing >= 0)
    REAL(close)(l.timing);
  l.timing = -1;
  l.waiting.clear();
  l.pending.clear();
}

void settle() {
  Line &l = theLine();
  std::lock_guard<std::mutex> lock(l.m);
  if (l.on)
    l.sync();
}

} // namespace sweep::line

extern "C" {

int open(const char *path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = static_cast<mode_t>(va_arg(ap, int));
    va_end(ap);
  }
  const int fd = REAL(open)(path, flags, mode);
  Line &l = theLine();
  if (fd >= 0 && l.on) {
    struct stat st {};
    std::lock_guard<std::mutex> lock(l.m);
    if (l.on && ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == l.device)
      lineFd = fd;
  }
  return fd;
}

int close(int fd) {
  if (isLine(fd))
    lineFd = -1;
  return REAL(close)(fd);
}

ssize_t write(int fd, const void *buf, size_t count) {
  if (isLine(fd) && count > 0) {
    Line &l = theLine();
    std::lock_guard<std::mutex> lock(l.m);
    l.waiting.push_back(l.now); // one write, one request frame
  }
  return REAL(write)(fd, buf, count);
}

ssize_t read(int fd, void *buf, size_t count) {
  if (!isLine(fd))
    return REAL(read)(fd, buf, count);
  Line &l = theLine();
  std::lock_guard<std::mutex> lock(l.m);
  l.sync();
  const std::size_t n = std::min(count, l.arrived());
  if (n == 0) {
    errno = EAGAIN;
    return -1;
  }
  l.physical(fd, n);
  const ssize_t got = REAL(read)(fd, buf, n);
  if (got > 0)
    l.consume(static_cast<std::size_t>(got));
  return got;
}

// The C library declares poll's array written only; it is read first (the descriptors asked).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
int poll(pollfd *fds, nfds_t nfds, int timeout) {
  if (nfds != 1 || !isLine(fds[0].fd) || !(fds[0].events & POLLIN))
    return REAL(poll)(fds, nfds, timeout);
  Line &l = theLine();
  std::lock_guard<std::mutex> lock(l.m);
  long long waited = 0;
  const bool ready = l.readable(fds[0].fd, timeout < 0 ? -1 : timeout * 1000LL, &waited);
  fds[0].revents = ready ? POLLIN : 0;
  return ready ? 1 : 0;
}
#pragma GCC diagnostic pop

int select(int nfds, fd_set *readfds, fd_set *writefds, fd_set *exceptfds, timeval *timeout) {
  const int fd = lineFd.load(std::memory_order_relaxed);
  bool only = fd >= 0 && nfds == fd + 1 && readfds && !writefds && !exceptfds && FD_ISSET(fd, readfds);
  for (int i = 0; only && i < fd; ++i)
    only = !FD_ISSET(i, readfds);
  if (!only)
    return REAL(select)(nfds, readfds, writefds, exceptfds, timeout);
  Line &l = theLine();
  std::lock_guard<std::mutex> lock(l.m);
  const long long limit = timeout ? timeout->tv_sec * 1000000LL + timeout->tv_usec : -1;
  long long waited = 0;
  const bool ready = l.readable(fd, limit, &waited);
  if (timeout) { // what is left of it, as the system's select leaves it
    const long long left = std::max(0LL, limit - waited);
    timeout->tv_sec = static_cast<time_t>(left / 1000000);
    timeout->tv_usec = static_cast<suseconds_t>(left % 1000000);
  }
  if (!ready)
    FD_ZERO(readfds);
  return ready ? 1 : 0;
}

// Bytes that came are discarded; those still on their way on the line's clock come after.
int tcflush(int fd, int queue) {
  if (!isLine(fd) || queue == TCOFLUSH)
    return REAL(tcflush)(fd, queue);
  Line &l = theLine();
  std::lock_guard<std::mutex> lock(l.m);
  l.sync();
  std::size_t n = l.arrived();
  l.physical(fd, n);
  while (n > 0) {
    char junk[256];
    const ssize_t got = REAL(read)(fd, junk, std::min(n, sizeof junk));
    if (got <= 0)
      break;
    l.consume(static_cast<std::size_t>(got));
    n -= static_cast<std::size_t>(got);
  }
  return 0;
}

// The serial plug-in's sleeps (the rest of a wait below a millisecond) pass on the line's
// clock; everyone else's on the system's.
int nanosleep(const timespec *req, timespec *rem) {
  if (req && pluginClock().plugin(__builtin_return_address(0))) {
    Line &l = theLine();
    std::lock_guard<std::mutex> lock(l.m);
    if (l.on) {
      l.now += (req->tv_sec * 1'000'000'000LL + req->tv_nsec + 999) / 1000;
      return 0;
    }
  }
  return REAL(nanosleep)(req, rem);
}

} // extern "C"

// The serial plug-in's steady clock (see PluginClock); everyone else's is the system's. Never
// inlined: the caller's address tells whose it is.
__attribute__((noinline)) std::chrono::steady_clock::time_point std::chrono::steady_clock::now() noexcept {
  long long ns = realNs();
  PluginClock &c = pluginClock();
  if (c.plugin(__builtin_return_address(0))) {
    Line &l = theLine();
    std::lock_guard<std::mutex> lock(l.m);
    std::lock_guard<std::mutex> clock(c.m);
    ns = l.on ? c.base + l.now * 1000 : ns + c.ahead;
  }
  return time_point(duration(ns));
}
