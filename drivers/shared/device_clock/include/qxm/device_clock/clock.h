#pragma once
// Device time stamps as the drivers show and set them: conversions, validity, the PC's time
// and time-zone bias, and a stamp shown in two text controls.
#include <cstdint>

namespace qxm::device_clock {

// Seconds since 1970-01-01 00:00:00 (UTC), as the devices keep them.
using TimeStamp = std::uint32_t;
// Six ints: year, month 1-12, day 1-31, hour, minute, second.
using ClockDateTime = int[6];

// Stamps the device keeps as "not set": at most one day after 1970, or beyond 2037-12-15.
inline constexpr std::uint32_t kStampFirstValid = 86401;
inline constexpr std::uint32_t kStampLastValid = 2144448000;

// The stamp of a date-time in the devices' calendar (every year divisible by 4 a leap year),
// computed without overflow; a date-time no stamp expresses (a month outside 1-12, before
// 1970, after 2106) gives 0xFFFFFFFF, which is not valid.
TimeStamp cclockTimeStamp(const ClockDateTime dateTime);
// The date-time of a stamp (the inverse).
void cclockDateTime(TimeStamp stamp, ClockDateTime dateTime);
// 1 when the stamp is at most 86400 or above 2144448000, else 0.
int cclockTimeStampInvalid(TimeStamp stamp);
// The PC's current UTC time.
TimeStamp cclockGetCurrentTimeStamp();
// The PC's time-zone bias: UTC minus local standard time in minutes (-60 for Central Europe).
int cclockTimeZoneBias();

// The stamp (UTC seconds since 1970) moved to local time through the host, its date in the
// program's date format (format 0: two-digit year, else four digits) into dateControl and its
// time as "%2d:%02d:%02d" into timeControl; "---" in both when the stamp or the converted one is
// not valid.
void cclockTimeStampToControl(int panel, int dateControl, int timeControl, std::uint32_t stamp, int format);

} // namespace qxm::device_clock
