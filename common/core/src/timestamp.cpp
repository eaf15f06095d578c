#include "qxm/core/timestamp.h"

#include <ctime>
#include <limits>

namespace qxm::core {

int timeZone = kTimeZoneLocal;

namespace {

static_assert(sizeof(std::time_t) >= 8, "stamps past 2038 need a 64-bit time_t");

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kSecondsPerYear[2] = {365 * kDay, 366 * kDay};
// Seconds from 1 January of a common year to the first of each month.
constexpr std::int64_t kMonthSeconds[12] = {0 * kDay,   31 * kDay,  59 * kDay,  90 * kDay,  120 * kDay, 151 * kDay,
                                            181 * kDay, 212 * kDay, 243 * kDay, 273 * kDay, 304 * kDay, 334 * kDay};
constexpr int kFirstYear = 1970;
// The last year that holds a stamp (2106-02-06 06:28:15 is the last one, 2100 being a
// leap year in this calendar).
constexpr int kLastYear = 2106;
constexpr std::int64_t kMaxStamp = std::numeric_limits<TimeStamp>::max();

bool isLeap(int year) { return year % 4 == 0; }

TimeStamp saturate(std::int64_t value) {
  if (value < 0)
    return 0;
  if (value > kMaxStamp)
    return static_cast<TimeStamp>(kMaxStamp);
  return static_cast<TimeStamp>(value);
}

} // namespace

std::int64_t timeTimeStamp(const int dateTime[6]) {
  const int year = dateTime[0];
  const int month = dateTime[1];
  if (month < 1 || month > 12 || year < kFirstYear || year > kLastYear)
    return kTimeStampInvalid;
  std::int64_t stamp = 0;
  for (int y = kFirstYear; y < year; ++y)
    stamp += kSecondsPerYear[isLeap(y) ? 1 : 0];
  stamp += kMonthSeconds[month - 1];
  if (isLeap(year) && month >= 3)
    stamp += kDay;
  stamp += (static_cast<std::int64_t>(dateTime[2]) - 1) * kDay + static_cast<std::int64_t>(dateTime[3]) * 3600 +
           static_cast<std::int64_t>(dateTime[4]) * 60 + dateTime[5];
  if (stamp < 0 || stamp > kMaxStamp)
    return kTimeStampInvalid;
  return stamp;
}

void timeGetDateTime(TimeStamp stamp, int dateTime[6]) {
  std::int64_t rest = stamp;
  int year = kFirstYear;
  while (rest >= kSecondsPerYear[isLeap(year) ? 1 : 0]) {
    rest -= kSecondsPerYear[isLeap(year) ? 1 : 0];
    ++year;
  }
  int month = 0;
  for (int m = 11; m >= 0; --m) {
    const std::int64_t start = kMonthSeconds[m] + ((isLeap(year) && m >= 2) ? kDay : 0);
    if (start <= rest) {
      month = m;
      rest -= start;
      break;
    }
  }
  dateTime[0] = year;
  dateTime[1] = month + 1;
  dateTime[2] = 1 + static_cast<int>(rest / kDay);
  rest %= kDay;
  dateTime[3] = static_cast<int>(rest / 3600);
  rest %= 3600;
  dateTime[4] = static_cast<int>(rest / 60);
  dateTime[5] = static_cast<int>(rest % 60);
}

TimeStamp timeStampOfSystemTime(std::time_t now) {
  // Until the end of February 2100 the devices' calendar and the system's agree day for day,
  // so the system's count of seconds is the stamp itself; only later do the fields decide.
  constexpr std::time_t kFirstMarch2100 = 4107542400;
  if (now >= 0 && now < kFirstMarch2100)
    return static_cast<TimeStamp>(now);
  std::tm utc{};
  gmtime_r(&now, &utc);
  const int dateTime[6] = {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
  return saturate(timeTimeStamp(dateTime));
}

TimeStamp timeGetTimeStamp() { return timeStampOfSystemTime(std::time(nullptr)); }

TimeStamp timeUtcToLocal(TimeStamp utc) {
  const std::time_t t = utc;
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr)
    return utc;
  // tm_gmtoff is the zone's offset at this very instant, daylight saving included.
  return saturate(static_cast<std::int64_t>(utc) + local.tm_gmtoff);
}

TimeStamp timeLocalToUtc(TimeStamp local) {
  // Read the stamp's calendar fields as a local time and let the C library decide whether
  // daylight saving was in force then.
  const std::time_t t = local;
  std::tm fields{};
  if (gmtime_r(&t, &fields) == nullptr)
    return local;
  fields.tm_isdst = -1;
  const std::time_t utc = std::mktime(&fields);
  if (utc == static_cast<std::time_t>(-1))
    return local;
  return saturate(static_cast<std::int64_t>(utc));
}

namespace {
bool notSet(TimeStamp stamp) { return stamp == kStampNotSet || stamp == kStampNotSetAll; }
} // namespace

TimeStamp timeGetLocalTimeStamp(TimeStamp stamp) {
  return timeZone == kTimeZoneLocal && !notSet(stamp) ? timeUtcToLocal(stamp) : stamp;
}

TimeStamp timeGetUtcTimeStamp(TimeStamp stamp) {
  return timeZone == kTimeZoneLocal && !notSet(stamp) ? timeLocalToUtc(stamp) : stamp;
}

bool timeMenuMarks(int zone, int *utcChecked, int *localChecked) {
  if (zone != kTimeZoneUtc && zone != kTimeZoneLocal)
    return false;
  *utcChecked = zone == kTimeZoneUtc ? 1 : 0;
  *localChecked = zone == kTimeZoneLocal ? 1 : 0;
  return true;
}

void timeStampToFileTime(TimeStamp stamp, FileTime *ft) {
  const std::uint64_t value = static_cast<std::uint64_t>(stamp) * 10000000ULL + kFileTimeOf1970;
  ft->low = static_cast<std::uint32_t>(value & 0xFFFFFFFFULL);
  ft->high = static_cast<std::uint32_t>(value >> 32);
}

TimeStamp timeFileTimeToStamp(const FileTime *ft) {
  const std::uint64_t value = (static_cast<std::uint64_t>(ft->high) << 32) | ft->low;
  // Times before 1970 give the low 32 bits of the negative difference, as a truncating
  // signed division would.
  const std::uint64_t seconds =
      value >= kFileTimeOf1970 ? (value - kFileTimeOf1970) / 10000000ULL : 0 - (kFileTimeOf1970 - value) / 10000000ULL;
  return static_cast<TimeStamp>(seconds & 0xFFFFFFFFULL);
}

} // namespace qxm::core
