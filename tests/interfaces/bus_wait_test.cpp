// How long the serial line waits for an answer that never comes, on a clock of the test's own:
// this program's poll, nanosleep and clock_gettime (which the line and the C++ library reach in
// place of the C library's) keep a virtual clock while a test runs, on which a timed poll that
// sees nothing ends a thousandth of its time-out late, as the kernel lets it, and a sleep 50 us
// late, as the thread's timer slack does. The wait must end at the user's time-out, not a
// millisecond after it.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "bus.h"
#include "qxm/abi/errors.h"
#include "qxm/abi/params.h"

namespace {

std::atomic<bool> g_virtual{false};
std::atomic<int64_t> g_nowNs{0};

int64_t toNs(const timespec &t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

int realPoll(pollfd *fds, nfds_t n, int timeout) {
  static const auto real = reinterpret_cast<int (*)(pollfd *, nfds_t, int)>(::dlsym(RTLD_NEXT, "poll"));
  return real(fds, n, timeout);
}

} // namespace

extern "C" {

int clock_gettime(clockid_t clock, timespec *ts) {
  if (g_virtual && clock == CLOCK_MONOTONIC) {
    const int64_t now = g_nowNs;
    ts->tv_sec = static_cast<time_t>(now / 1'000'000'000);
    ts->tv_nsec = static_cast<long>(now % 1'000'000'000);
    return 0;
  }
  return static_cast<int>(::syscall(SYS_clock_gettime, clock, ts));
}

int poll(pollfd *fds, nfds_t n, int timeout) {
  const int ready = realPoll(fds, n, 0);
  if (!g_virtual || ready != 0 || timeout <= 0)
    return g_virtual || timeout == 0 ? ready : realPoll(fds, n, timeout);
  g_nowNs += static_cast<int64_t>(timeout) * 1'001'000; // a thousandth late
  return 0;
}

int nanosleep(const timespec *req, timespec *rem) {
  if (!g_virtual)
    return static_cast<int>(::syscall(SYS_nanosleep, req, rem));
  g_nowNs += toNs(*req) + 50'000;
  return 0;
}

} // extern "C"

namespace {

using namespace std::chrono;

struct Pty {
  int master = -1;
  std::string slave;
  Pty() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
      slave = ::ptsname(master);
  }
  ~Pty() {
    if (master >= 0)
      ::close(master);
  }
};

struct Wait {
  const char *name;
  bool search; // the search's identity request (150 ms) or a read (1 s)
};

constexpr Wait kWaits[] = {{"Read", false}, {"SearchIdentity", true}};

void PrintTo(const Wait &w, std::ostream *os) { *os << w.name; }

class AnAbsentUnit : public ::testing::TestWithParam<Wait> {};

} // namespace

// Nobody answers unit 7: the request (8 characters, 4.58 ms at 19,200 baud) and then the time-out
// after it has left the line. The read ends at that deadline (the last sleep's 50 us aside), not
// the poll's lateness after it.
TEST_P(AnAbsentUnit, WaitsToTheTimeOutAndNoLonger) {
  Pty pty;
  ASSERT_FALSE(pty.slave.empty());
  ::setenv("QXM_SERIAL_PORT", pty.slave.c_str(), 1);
  qxmbus::Bus bus(qxmbus::Transport::Rtu);
  Rs232Settings s = qxmbus::defaultRtu();
  s.BaudRate = 19200;
  bus.setRtu(s);
  ASSERT_EQ(bus.open(), 0);
  const auto timeout = milliseconds(GetParam().search ? bus.searchTimeoutMs() : bus.timeoutMs());
  const auto request = nanoseconds(GetParam().search ? 4 : 8) * 11'000'000'000LL / 19200;
  // The identity answer's length is not known: the longest frame's time on the line is waited
  // for only once bytes have come, so nothing of it here.
  g_virtual = true;
  g_nowNs = 1'000'000'000'000;
  const auto t0 = steady_clock::now();
  int rc;
  if (GetParam().search) {
    qxmbus::Found f;
    rc = bus.identify(7, f, true);
  } else {
    uint16_t regs[2] = {0xBEEF, 0xBEEF};
    rc = bus.read(7, QXM_COM_HOLDING, 10, 2, regs);
  }
  const auto took = steady_clock::now() - t0;
  g_virtual = false;
  ::unsetenv("QXM_SERIAL_PORT");
  EXPECT_EQ(rc, GetParam().search ? 0 : QXM_ERR_TIMEOUT);
  EXPECT_GE(took, timeout + request);
  EXPECT_LE(took, timeout + request + microseconds(100))
      << duration<double, std::milli>(took - timeout - request).count() << " ms late";
}

INSTANTIATE_TEST_SUITE_P(Waits, AnAbsentUnit, ::testing::ValuesIn(kWaits),
                         [](const auto &info) { return std::string(info.param.name); });
