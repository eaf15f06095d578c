#pragma once
// The steady clock and the blocking delay of the program; tests install a fake.
#include <chrono>

namespace qxm::sys {

using Duration = std::chrono::steady_clock::duration;
using TimePoint = std::chrono::steady_clock::time_point;

class Clock {
public:
  virtual ~Clock() = default;
  virtual TimePoint now() = 0;
  // Blocks the calling thread for `d` (a fake clock only advances).
  virtual void sleepFor(Duration d) = 0;
};

// The clock in use: the installed one, else the system's steady clock.
Clock &activeClock();
// Installs `c` (not owned) as the clock; nullptr restores the system's.
void setClock(Clock *c);

// Shorthands for activeClock().now() and activeClock().sleepFor().
inline TimePoint steadyNow() { return activeClock().now(); }
inline void delay(Duration d) { activeClock().sleepFor(d); }

// A clock that moves only when told to, or when someone sleeps on it.
class FakeClock : public Clock {
public:
  TimePoint now() override { return now_; }
  void sleepFor(Duration d) override { now_ += d; }
  void advance(Duration d) { now_ += d; }

private:
  TimePoint now_{};
};

// Installs a clock for the lifetime of this object and restores the previous one.
class ScopedClock {
public:
  explicit ScopedClock(Clock &c);
  ~ScopedClock();
  ScopedClock(const ScopedClock &) = delete;
  ScopedClock &operator=(const ScopedClock &) = delete;

private:
  Clock *previous_;
};

} // namespace qxm::sys
