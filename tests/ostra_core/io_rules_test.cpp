// Display exponents and pulse limits of the digital position controls.
#include <qxm/io/digital.h>

#include <gtest/gtest.h>

namespace {

using namespace qxm::io;

TEST(IoRules, ExponentBothWays) {
  // e:             0  1  2  3  4  5  6  7  8  9
  const int prefix[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
  const int decimals[] = {0, 2, 1, 0, 2, 1, 0, 2, 1, 0};
  for (int e = 0; e <= 9; ++e) {
    const ExponentView v = exponentToPanel(e);
    EXPECT_EQ(v.prefixIndex, prefix[e]) << e;
    EXPECT_EQ(v.decimals, decimals[e]) << e;
    EXPECT_EQ(panelToExponent(v.prefixIndex, v.decimals), e) << e;
    EXPECT_EQ(exponentToPrefixStep(e), kPrefixStep[prefix[e]]) << e;
  }
  EXPECT_EQ(panelToExponent(0, 2), 0) << "no prefix: decimals count as 0";
  EXPECT_EQ(exponentToPanel(12).prefixIndex, 3);
  EXPECT_EQ(exponentToPrefixStep(12), 0);
}

TEST(IoRules, Clamps) {
  EXPECT_EQ(clampPulseCount(0), 1);
  EXPECT_EQ(clampPulseCount(20000), 10000);
  EXPECT_EQ(clampPulseLength(10), 30);
  EXPECT_EQ(clampPulseLength(255), 250);
}

TEST(IoRules, ScaledPulseCountKeepsEveryCountWithinTheLimit) {
  for (float factor : {1.0f, 1e3f, 1e6f, 1e9f}) {
    const auto scale = [factor](float v) { return v / factor; };
    const auto unscale = [factor](float v) { return v * factor; };
    for (int count = 1; count <= 10000; ++count)
      ASSERT_EQ(limitScaledPulseCount(count, scale, unscale), count) << factor << " " << count;
  }
  // A meter shown at a hundredth of its count allows at most 100 pulses.
  const auto scale = [](float v) { return v * 100.0f; };
  const auto unscale = [](float v) { return v / 100.0f; };
  EXPECT_EQ(limitScaledPulseCount(251, scale, unscale), 100);
  // Over the limit the count taken back is truncated, never rounded up past the limit:
  // 6666 shown as 9999 is the most, 6667 would show 10000.5.
  const auto scale15 = [](float v) { return v * 1.5f; };
  const auto unscale15 = [](float v) { return v / 1.5f; };
  EXPECT_EQ(limitScaledPulseCount(9000, scale15, unscale15), 6666);
  EXPECT_EQ(limitScaledPulseCount(6666, scale15, unscale15), 6666);
  EXPECT_EQ(limitScaledPulseCount(0, nullptr, nullptr), 1);
}

} // namespace
