#pragma once
// Device time stamps: unsigned counts of seconds since 1970-01-01 00:00:00, in the calendar
// the devices use (every year divisible by 4 is a leap year, 2100 included), valid up to
// 2106. The host and every plug-in carry these routines; the conversion between UTC and
// local time follows the program's time-zone setting.
#include <cstdint>
#include <ctime>

namespace qxm::core {

using TimeStamp = std::uint32_t;

// timeTimeStamp's answer for a date-time it cannot express (month outside 1..12, a year
// before 1970, or a moment past the last stamp).
inline constexpr std::int64_t kTimeStampInvalid = -1;

// Values of the time-zone setting.
inline constexpr int kTimeZoneUtc = 0;
inline constexpr int kTimeZoneLocal = 1;

// The program's time-zone setting: kTimeZoneLocal at start, changed by the settings and the
// time-zone menu. Any other value leaves stamps unchanged.
extern int timeZone;

// Date-time {year, month, day, hour, minute, second} -> stamp, or kTimeStampInvalid.
std::int64_t timeTimeStamp(const int dateTime[6]);
// Stamp -> date-time {year, month 1..12, day, hour, minute, second}; every stamp has one.
void timeGetDateTime(TimeStamp stamp, int dateTime[6]);
// The current system time (UTC) as a stamp.
TimeStamp timeGetTimeStamp();
// A system time (seconds since 1970 UTC) as a stamp: the calendar fields it names.
TimeStamp timeStampOfSystemTime(std::time_t systemTime);

// Devices mark a time that was never set with 0 or 0xFFFFFFFF; both conversions below hand
// these back unchanged, so that no zone turns them into a real date.
inline constexpr TimeStamp kStampNotSet = 0;
inline constexpr TimeStamp kStampNotSetAll = 0xFFFFFFFFu;
// A UTC stamp moved to local time when timeZone is kTimeZoneLocal, else unchanged.
TimeStamp timeGetLocalTimeStamp(TimeStamp stamp);
// A local-time stamp moved back to UTC when timeZone is kTimeZoneLocal, else unchanged.
TimeStamp timeGetUtcTimeStamp(TimeStamp stamp);

// The two shifts without looking at the setting, by the zone's real offset at that instant
// (daylight saving included). Results beyond the stamp range saturate at 0 and 0xFFFFFFFF,
// so the "not set" values 0 and 0xFFFFFFFF stay what they are.
TimeStamp timeUtcToLocal(TimeStamp utc);
TimeStamp timeLocalToUtc(TimeStamp local);

// The check marks of the UTC and local-time menu items for a time-zone setting; false for
// any other value, whose marks stay as they are.
bool timeMenuMarks(int zone, int *utcChecked, int *localChecked);

// The Windows file time: 100-nanosecond intervals since 1601-01-01, low half first.
struct FileTime {
  std::uint32_t low;
  std::uint32_t high;
};
inline constexpr std::uint64_t kFileTimeOf1970 = 116444736000000000ULL;

void timeStampToFileTime(TimeStamp stamp, FileTime *ft);
// (ft - 1970) / 10,000,000, low 32 bits.
TimeStamp timeFileTimeToStamp(const FileTime *ft);

} // namespace qxm::core
