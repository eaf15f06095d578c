// The range checks every float rule uses: a value that is no number, or infinite, lies outside
// every finite range and is clamped like any value outside it.
#include <qxm/core/range.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using qxm::core::atLeast;
using qxm::core::atMost;
using qxm::core::clampToRange;
using qxm::core::inRange;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Range, NonFiniteValuesAreOutOfRangeAndTakeABound) {
  struct Case {
    float value;
    bool in;
    float clamped, raised, lowered;
  };
  // The range 0..100; raised: at least 0; lowered: at most 100.
  for (const Case &c : {Case{50, true, 50, 50, 50}, Case{0, true, 0, 0, 0}, Case{100, true, 100, 100, 100},
                        Case{-5, false, 0, 0, -5}, Case{120, false, 100, 120, 100}, Case{kNaN, false, 0, 0, 100},
                        Case{kInf, false, 100, kInf, 100}, Case{-kInf, false, 0, 0, -kInf}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(inRange(c.value, 0.0f, 100.0f), c.in);
    EXPECT_EQ(clampToRange(c.value, 0.0f, 100.0f), c.clamped);
    EXPECT_EQ(atLeast(c.value, 0.0f), c.raised);
    EXPECT_EQ(atMost(c.value, 100.0f), c.lowered);
  }
  // Doubles the same way; a range the wrong way round sends what lies below its first end
  // there and the rest to the other.
  EXPECT_EQ(clampToRange(std::nan(""), 0.5, 3600.0), 0.5);
  EXPECT_EQ(clampToRange(500.0f, 1000.0f, 0.0f), 1000.0f);
  EXPECT_EQ(clampToRange(1500.0f, 1000.0f, 0.0f), 0.0f);
}

} // namespace
