#include "qxm/sys/timezones.h"

#include <gtest/gtest.h>

#include "test_support.h"

using namespace qxm::sys;

namespace {
void expectSwitch(const ZoneSwitch &s, int month, int week, int dayOfWeek, int hour, int minute) {
  EXPECT_EQ(s.month, month);
  EXPECT_EQ(s.week, week);
  EXPECT_EQ(s.dayOfWeek, dayOfWeek);
  EXPECT_EQ(s.hour, hour);
  EXPECT_EQ(s.minute, minute);
}
} // namespace

TEST(TimeZones, CentralEuropeSwitchesOnTheLastSundaysInLocalTime) {
  const auto z = timeZoneLookup("W. Europe Standard Time", true);
  ASSERT_TRUE(z);
  EXPECT_EQ(z->bias, -60);
  EXPECT_EQ(z->standardBias, 0);
  EXPECT_EQ(z->daylightBias, -60);
  expectSwitch(z->daylightDate, 3, 5, 0, 2, 0);  // local standard time
  expectSwitch(z->standardDate, 10, 5, 0, 3, 0); // local daylight time
  EXPECT_EQ(z->displayName.rfind("(UTC+01:00) ", 0), 0u) << z->displayName;
  EXPECT_NE(z->displayName.find("Mitteleurop\xE4ische"), std::string::npos) << "German, Windows-1252";
  EXPECT_NE(timeZoneLookup("W. Europe Standard Time", false)->displayName.find("Central European"), std::string::npos);
}

TEST(TimeZones, WeekRulesAndZonesWithoutSaving) {
  const auto pacific = timeZoneLookup("Pacific Standard Time", false);
  ASSERT_TRUE(pacific);
  EXPECT_EQ(pacific->bias, 480);
  expectSwitch(pacific->daylightDate, 3, 2, 0, 2, 0); // second Sunday of March
  expectSwitch(pacific->standardDate, 11, 1, 0, 2, 0);
  EXPECT_EQ(pacific->displayName.rfind("(UTC-08:00) ", 0), 0u);

  const auto india = timeZoneLookup("India Standard Time", false);
  ASSERT_TRUE(india);
  EXPECT_EQ(india->bias, -330);
  EXPECT_EQ(india->daylightBias, 0);
  EXPECT_EQ(india->daylightDate.month, 0);
  EXPECT_EQ(india->standardDate.month, 0);
  EXPECT_EQ(india->displayName.rfind("(UTC+05:30) ", 0), 0u);
}

TEST(TimeZones, UnknownKeyNamesAreNotInTheCatalogue) {
  for (const char *name : {"Mexico Standard Time 2", "U.S. Mountain Standard Time", "Nowhere Standard Time", ""})
    EXPECT_FALSE(timeZoneLookup(name, true)) << name;
  EXPECT_FALSE(timeZoneLookup(nullptr, true));
}

TEST(TimeZones, LocalStandardBiasFollowsTz) {
  {
    test::ScopedEnv tz("TZ", "Europe/Berlin");
    EXPECT_EQ(localStandardBias(), -60);
  }
  {
    test::ScopedEnv tz("TZ", "America/New_York");
    EXPECT_EQ(localStandardBias(), 300);
  }
  test::ScopedEnv tz("TZ", "UTC");
  EXPECT_EQ(localStandardBias(), 0);
}
