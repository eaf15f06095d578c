// time() of the whole process (the host, the plug-ins it loads, the test itself) answers the
// sweep's wall clock while a test driver runs: a fixed start plus the driver's virtual seconds.
// Without a driver it is the system's. Exported to the plug-ins by the executable's dynamic list.
#include "virtual_time.h"

#include <qxm/ui/testdriver.h>

#include <cmath>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" std::time_t time(std::time_t *out) {
  std::time_t now;
  if (const qxui::test::Driver *d = qxui::test::Driver::current()) {
    now = static_cast<std::time_t>(sweep::kVirtualEpoch + static_cast<long long>(std::floor(d->now())));
  } else {
    timespec ts{};
    ::syscall(SYS_clock_gettime, CLOCK_REALTIME, &ts);
    now = ts.tv_sec;
  }
  if (out)
    *out = now;
  return now;
}
