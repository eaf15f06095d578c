#include "qxm/sys/clock.h"

#include <atomic>
#include <thread>

namespace qxm::sys {
namespace {

class SteadyClock final : public Clock {
public:
  TimePoint now() override { return std::chrono::steady_clock::now(); }
  void sleepFor(Duration d) override { std::this_thread::sleep_for(d); }
};

SteadyClock steady;
std::atomic<Clock *> installed{nullptr};

} // namespace

Clock &activeClock() {
  Clock *c = installed.load(std::memory_order_acquire);
  return c ? *c : steady;
}

void setClock(Clock *c) { installed.store(c, std::memory_order_release); }

ScopedClock::ScopedClock(Clock &c) : previous_(installed.exchange(&c, std::memory_order_acq_rel)) {}

ScopedClock::~ScopedClock() { installed.store(previous_, std::memory_order_release); }

} // namespace qxm::sys
