// A number as a numeric field shows it: its places, ties away from zero, no sign on a zero.
#include "qxm/core/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Case {
  double value;
  int decimals;
  const char *shown;
};

TEST(ShownNumberText, ReadsAsTheFieldShowsIt) {
  const Case cases[] = {
      {static_cast<double>(397.2525f), 4, "397.2525"}, // a float typed with four places keeps them
      {static_cast<double>(397.2525f), 2, "397.25"},
      {0.125, 2, "0.13"}, // half-way: away from zero, as the field rounds ("%.2f" gives 0.12)
      {-0.125, 2, "-0.13"},
      {2.5, 0, "3"},
      {9.995, 2, "9.99"},   // 9.99499999... in binary: below half-way
      {9.9999, 2, "10.00"}, // the carry reaches a new place
      {999.5, 0, "1000"},
      {-0.00001, 4, "0.0000"}, // shows as zero: no sign
      {-0.0, 2, "0.00"},
      {-0.4, 0, "0"},
      {-0.5, 0, "-1"},
      {-1234.56789, 3, "-1234.568"},
      {7.0, 0, "7"},
      {1.5, -3, "2"},                     // fewer than no places: none
      {1.0 / 3, 20, "0.333333333333333"}, // at most fifteen
  };
  for (const Case &c : cases)
    EXPECT_EQ(qxm::core::shownNumberText(c.value, c.decimals), c.shown) << c.value << " / " << c.decimals;
}

TEST(ShownNumberText, LargeAndNotANumber) {
  EXPECT_EQ(qxm::core::shownNumberText(static_cast<double>(std::numeric_limits<float>::max()), 0),
            "340282346638528859811704183484516925440");
  EXPECT_EQ(qxm::core::shownNumberText(std::numeric_limits<double>::infinity(), 2), "inf");
}

// A value beside its unit: the unit word's prefix place dropped, no blank where no unit stands.
TEST(ShownValueText, PutsTheUnitAfterOneBlank) {
  EXPECT_EQ(qxm::core::shownValueText(19.7531, 3, " kV"), "19.753 kV");
  EXPECT_EQ(qxm::core::shownValueText(-3.14, 2, "  MW"), "-3.14 MW");
  EXPECT_EQ(qxm::core::shownValueText(0.125, 2, "%"), "0.13 %");
  EXPECT_EQ(qxm::core::shownValueText(5.0, 1, ""), "5.0");
  EXPECT_EQ(qxm::core::shownValueText(5.0, 1, "   "), "5.0");
  EXPECT_EQ(qxm::core::shownUnitText("   "), "");
}

} // namespace
