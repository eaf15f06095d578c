#include "qxm/core/timestamp.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <string>

using namespace qxm::core;

namespace {

using DateTime = std::array<int, 6>;

DateTime dateOf(TimeStamp stamp) {
  DateTime dt{};
  timeGetDateTime(stamp, dt.data());
  return dt;
}

struct KnownStamp {
  DateTime date;
  std::int64_t stamp;
};

const KnownStamp kKnown[] = {
    {{1970, 1, 1, 0, 0, 0}, 0},
    {{2000, 3, 1, 0, 0, 0}, 951868800},
    {{1972, 2, 29, 0, 0, 0}, 68169600},
    {{1971, 1, 1, 0, 0, 0}, 31536000},
    {{1973, 1, 1, 0, 0, 0}, 94694400},
    {{2000, 2, 29, 23, 59, 59}, 951868799},
    {{2038, 1, 19, 3, 14, 7}, 2147483647},
    // Past 2038: stamps are unsigned.
    {{2038, 1, 19, 3, 14, 8}, 2147483648LL},
    {{2106, 2, 6, 6, 28, 15}, 4294967295LL}, // 2100 counts as a leap year
};

TEST(TimeStamp, KnownValuesBothWays) {
  for (const auto &k : kKnown) {
    EXPECT_EQ(timeTimeStamp(k.date.data()), k.stamp) << k.stamp;
    EXPECT_EQ(dateOf(static_cast<TimeStamp>(k.stamp)), k.date) << k.stamp;
  }
}

TEST(TimeStamp, RejectsDatesItCannotExpress) {
  const DateTime bad[] = {
      {2017, 0, 1, 0, 0, 0},   {2017, 13, 1, 0, 0, 0}, {2017, -1, 1, 0, 0, 0}, {1969, 12, 31, 0, 0, 0},
      {2106, 2, 6, 6, 28, 16}, {2107, 1, 1, 0, 0, 0},  {1970, 1, 0, 0, 0, 0}, // one day before the first stamp
  };
  for (const auto &dt : bad)
    EXPECT_EQ(timeTimeStamp(dt.data()), kTimeStampInvalid) << dt[0] << "-" << dt[1] << "-" << dt[2];
}

TEST(TimeStamp, InverseOverTheWholeRange) {
  // Every day from 1970 to 2106 at a time that moves through the day, plus the last second
  // of each day (month and year boundaries).
  int checked = 0;
  for (std::int64_t day = 0; day * 86400 <= 4294967295LL; ++day) {
    for (std::int64_t second : {day * 86400 + (day * 7919) % 86400, day * 86400 + 86399}) {
      if (second > 4294967295LL)
        continue;
      const auto stamp = static_cast<TimeStamp>(second);
      const DateTime dt = dateOf(stamp);
      ASSERT_GE(dt[1], 1);
      ASSERT_LE(dt[1], 12);
      ASSERT_EQ(timeTimeStamp(dt.data()), second) << dt[0] << "-" << dt[1] << "-" << dt[2];
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(TimeStamp, CurrentTimeMatchesTheSystemClock) {
  const auto before = static_cast<std::int64_t>(std::time(nullptr));
  const auto stamp = static_cast<std::int64_t>(timeGetTimeStamp());
  const auto after = static_cast<std::int64_t>(std::time(nullptr));
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, after);
}

// A system time is the stamp of the calendar fields it names, also where the devices' calendar
// leaves the system's (29 February 2100); a time no stamp holds gives 0.
TEST(TimeStamp, SystemTimesAreTheStampsOfTheirFields) {
  const std::time_t times[] = {-86400,     -1,         0,          1,          951868799,  951868800,
                               2147483647, 2147483648, 4107455999, 4107542399, 4107542400, 4107628800,
                               4294880895, 4294967295, 4294967296, 9999999999};
  for (std::time_t t : times) {
    std::tm utc{};
    ASSERT_NE(gmtime_r(&t, &utc), nullptr);
    const int fields[6] = {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
    const std::int64_t stamp = timeTimeStamp(fields);
    const TimeStamp expected = stamp < 0 ? 0 : static_cast<TimeStamp>(stamp);
    EXPECT_EQ(timeStampOfSystemTime(t), expected) << t;
  }
}

TEST(TimeStamp, FileTimeBothWays) {
  FileTime ft{};
  timeStampToFileTime(0, &ft);
  EXPECT_EQ((static_cast<std::uint64_t>(ft.high) << 32) | ft.low, kFileTimeOf1970);
  EXPECT_EQ(timeFileTimeToStamp(&ft), 0u);

  for (TimeStamp stamp : {1u, 951868800u, 2147483648u, 4294967295u}) {
    timeStampToFileTime(stamp, &ft);
    EXPECT_EQ((static_cast<std::uint64_t>(ft.high) << 32) | ft.low,
              static_cast<std::uint64_t>(stamp) * 10000000ULL + kFileTimeOf1970);
    EXPECT_EQ(timeFileTimeToStamp(&ft), stamp);
  }
  // One second before 1970 gives the low 32 bits of -1.
  const std::uint64_t early = kFileTimeOf1970 - 10000000ULL;
  ft = {static_cast<std::uint32_t>(early), static_cast<std::uint32_t>(early >> 32)};
  EXPECT_EQ(timeFileTimeToStamp(&ft), 0xFFFFFFFFu);
}

TEST(TimeStamp, MenuMarks) {
  int utc = -1, local = -1;
  EXPECT_TRUE(timeMenuMarks(kTimeZoneUtc, &utc, &local));
  EXPECT_EQ(utc, 1);
  EXPECT_EQ(local, 0);
  EXPECT_TRUE(timeMenuMarks(kTimeZoneLocal, &utc, &local));
  EXPECT_EQ(utc, 0);
  EXPECT_EQ(local, 1);
  utc = local = 7;
  EXPECT_FALSE(timeMenuMarks(2, &utc, &local));
  EXPECT_EQ(utc, 7);
  EXPECT_EQ(local, 7);
}

// Pins the process's time zone for one test and restores the old one after it.
class PinnedZone : public ::testing::Test {
protected:
  void pin(const char *zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  void SetUp() override {
    if (const char *old = std::getenv("TZ")) {
      hadZone_ = true;
      oldZone_ = old;
    }
    oldSetting_ = timeZone;
  }
  void TearDown() override {
    if (hadZone_)
      setenv("TZ", oldZone_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    timeZone = oldSetting_;
  }

private:
  bool hadZone_ = false;
  std::string oldZone_;
  int oldSetting_ = kTimeZoneLocal;
};

TEST_F(PinnedZone, UtcSettingLeavesStampsUnchanged) {
  pin("Europe/Berlin");
  timeZone = kTimeZoneUtc;
  for (TimeStamp stamp : {0u, 1500000000u, 1483228800u, 4294967295u}) {
    EXPECT_EQ(timeGetLocalTimeStamp(stamp), stamp);
    EXPECT_EQ(timeGetUtcTimeStamp(stamp), stamp);
  }
}

TEST_F(PinnedZone, BerlinWinterAndSummerRoundTrip) {
  struct Case {
    const char *zone;
    TimeStamp utc;
    int offset;
  };
  // 2017-01-15 12:00 UTC (CET) and 2017-07-15 12:00 UTC (CEST); the POSIX rule string pins
  // the same zone without the time-zone database.
  const Case cases[] = {
      {"Europe/Berlin", 1484481600u, 3600},
      {"Europe/Berlin", 1500120000u, 7200},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1484481600u, 3600},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1500120000u, 7200},
      // Stamps past 2038 use the same rules.
      {"Europe/Berlin", 2508710400u, 7200}, // 2049-07-01 00:00 UTC
  };
  timeZone = kTimeZoneLocal;
  for (const auto &c : cases) {
    pin(c.zone);
    const TimeStamp local = timeGetLocalTimeStamp(c.utc);
    std::tm tm{};
    const std::time_t t = c.utc;
    localtime_r(&t, &tm);
    EXPECT_EQ(static_cast<std::int64_t>(local) - c.utc, tm.tm_gmtoff) << c.zone << " " << c.utc;
    EXPECT_EQ(static_cast<std::int64_t>(local) - c.utc, c.offset) << c.zone << " " << c.utc;
    EXPECT_EQ(timeGetUtcTimeStamp(local), c.utc) << c.zone << " " << c.utc;
  }
}

TEST_F(PinnedZone, SummerStampShowsTheLocalWallClock) {
  pin("Europe/Berlin");
  timeZone = kTimeZoneLocal;
  const DateTime utc = {2017, 7, 15, 12, 0, 0};
  const DateTime local = dateOf(timeGetLocalTimeStamp(static_cast<TimeStamp>(timeTimeStamp(utc.data()))));
  EXPECT_EQ(local, (DateTime{2017, 7, 15, 14, 0, 0}));
}

TEST_F(PinnedZone, ShiftsSaturateAtTheEndsOfTheRange) {
  timeZone = kTimeZoneLocal;
  pin("Europe/Berlin");
  EXPECT_EQ(timeGetLocalTimeStamp(4294967295u), 4294967295u);
  pin("America/New_York");
  EXPECT_EQ(timeGetLocalTimeStamp(0u), 0u);
}

} // namespace
