#include "qxm/sys/clock.h"

#include <gtest/gtest.h>

using namespace qxm::sys;
using namespace std::chrono_literals;

TEST(Clock, FakeClockReplacesNowAndDelayForItsScope) {
  FakeClock fake;
  {
    ScopedClock use(fake);
    const TimePoint start = steadyNow();
    delay(1h); // returns at once
    EXPECT_EQ(steadyNow() - start, Duration(1h));
    fake.advance(250ms);
    EXPECT_EQ(steadyNow() - start, Duration(1h + 250ms));
  }
  EXPECT_EQ(&activeClock(), &activeClock());
  EXPECT_NE(&activeClock(), static_cast<Clock *>(&fake)) << "the system clock is back";
  const TimePoint before = steadyNow();
  delay(2ms);
  EXPECT_GE(steadyNow() - before, Duration(2ms));
}
