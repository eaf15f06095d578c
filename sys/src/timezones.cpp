#include "qxm/sys/timezones.h"

#include "qxm/sys/encoding.h"

#include <unicode/basictz.h>
#include <unicode/calendar.h>
#include <unicode/dtrule.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tzrule.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace qxm::sys {
namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string utf8(const icu::UnicodeString &s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

// The week of the month (1-4, 5 the last) of a weekday rule.
int weekOf(const icu::DateTimeRule &rule) {
  const int month = rule.getRuleMonth();
  const int length = month >= 0 && month < 12 ? kDaysInMonth[month] : 31;
  const int dom = rule.getRuleDayOfMonth();
  switch (rule.getDateRuleType()) {
  case icu::DateTimeRule::DOW: {
    const int week = rule.getRuleWeekInMonth();
    return week < 0 || week > 4 ? 5 : week;
  }
  case icu::DateTimeRule::DOW_GEQ_DOM: // the first weekday on or after dom
    return dom + 6 >= length ? 5 : (dom - 1) / 7 + 1;
  case icu::DateTimeRule::DOW_LEQ_DOM: // the last weekday on or before dom
    return dom >= length ? 5 : dom < 7 ? 1 : (dom - 7) / 7 + 1;
  default: // a fixed day of the month: its week
    return dom > 28 ? 5 : (dom - 1) / 7 + 1;
  }
}

// A switch at `minutes` local time (minutes may leave the day; the weekday carries).
ZoneSwitch switchOf(const icu::DateTimeRule &rule, int minutes) {
  ZoneSwitch s;
  s.month = rule.getRuleMonth() + 1;
  s.week = weekOf(rule);
  s.dayOfWeek = rule.getDateRuleType() == icu::DateTimeRule::DOM ? 0 : rule.getRuleDayOfWeek() - UCAL_SUNDAY;
  while (minutes < 0) {
    minutes += kMinutesPerDay;
    s.dayOfWeek = (s.dayOfWeek + 6) % 7;
  }
  while (minutes >= kMinutesPerDay) {
    minutes -= kMinutesPerDay;
    s.dayOfWeek = (s.dayOfWeek + 1) % 7;
  }
  s.hour = minutes / 60;
  s.minute = minutes % 60;
  return s;
}

// The rule's moment in the local time that holds before the switch (standard time before
// daylight saving starts, daylight time before it ends).
int localMinutes(const icu::DateTimeRule &rule, int rawMinutes, int savingMinutes, bool endsDaylight) {
  const int minutes = rule.getRuleMillisInDay() / 60000;
  switch (rule.getTimeRuleType()) {
  case icu::DateTimeRule::UTC_TIME: return minutes + rawMinutes + (endsDaylight ? savingMinutes : 0);
  case icu::DateTimeRule::STANDARD_TIME: return minutes + (endsDaylight ? savingMinutes : 0);
  default: return minutes; // wall time
  }
}

std::string displayName(const icu::TimeZone &zone, int baseMinutes, bool german) {
  const icu::Locale &locale = german ? icu::Locale::getGerman() : icu::Locale::getEnglish();
  icu::UnicodeString generic, location;
  zone.getDisplayName(false, icu::TimeZone::LONG_GENERIC, locale, generic);
  zone.getDisplayName(false, icu::TimeZone::GENERIC_LOCATION, locale, location);
  std::string name = utf8(generic);
  const std::string place = utf8(location);
  if (!place.empty() && place != name)
    name += name.empty() ? place : " - " + place;
  const int magnitude = baseMinutes < 0 ? -baseMinutes : baseMinutes;
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "(UTC%c%02d:%02d) ", baseMinutes < 0 ? '-' : '+', magnitude / 60,
                magnitude % 60);
  return prefix + fromUtf8(name, CodePage::Windows1252);
}

std::optional<ZoneRecord> resolve(const char *windowsKey, bool german) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString id;
  icu::TimeZone::getIDForWindowsID(icu::UnicodeString::fromUTF8(windowsKey), nullptr, id, status);
  if (U_FAILURE(status) || id.isEmpty())
    return std::nullopt;
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
  auto *basic = dynamic_cast<icu::BasicTimeZone *>(zone.get());
  if (!basic)
    return std::nullopt;
  icu::InitialTimeZoneRule *initial = nullptr;
  icu::AnnualTimeZoneRule *standard = nullptr;
  icu::AnnualTimeZoneRule *daylight = nullptr;
  basic->getSimpleRulesNear(icu::Calendar::getNow(), initial, standard, daylight, status);
  std::unique_ptr<icu::InitialTimeZoneRule> ownInitial(initial);
  std::unique_ptr<icu::AnnualTimeZoneRule> ownStandard(standard), ownDaylight(daylight);
  if (U_FAILURE(status) || !initial)
    return std::nullopt;
  const int raw = initial->getRawOffset() / 60000;
  ZoneRecord z;
  z.bias = -raw;
  if (standard && daylight) {
    const int saving = daylight->getDSTSavings() / 60000;
    z.daylightBias = -saving;
    z.daylightDate = switchOf(*daylight->getRule(), localMinutes(*daylight->getRule(), raw, saving, false));
    z.standardDate = switchOf(*standard->getRule(), localMinutes(*standard->getRule(), raw, saving, true));
  }
  z.displayName = displayName(*zone, raw, german);
  return z;
}

} // namespace

std::optional<ZoneRecord> timeZoneLookup(const char *windowsKey, bool german) {
  if (!windowsKey)
    return std::nullopt;
  static std::mutex lock;
  static std::map<std::pair<std::string, bool>, std::optional<ZoneRecord>> cache;
  std::lock_guard<std::mutex> hold(lock);
  auto key = std::make_pair(std::string(windowsKey), german);
  auto found = cache.find(key);
  if (found == cache.end())
    found = cache.emplace(std::move(key), resolve(windowsKey, german)).first;
  return found->second;
}

int localStandardBias() {
  tzset();
  return static_cast<int>(timezone / 60);
}

} // namespace qxm::sys
