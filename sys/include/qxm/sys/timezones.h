#pragma once
// The time-zone catalogue the device clock pages offer: for a zone's Windows key name its
// display name, UTC offsets and the two annual switching dates in the form the devices and the
// Windows zone database use. Built from the system's tz database through ICU; no network.
#include <optional>
#include <string>

namespace qxm::sys {

// One annual switch: month 1-12 (0: the zone does not switch), week of the month 1-4 or 5 for
// the last, day of week 0 Sunday .. 6 Saturday, and the local hour and minute.
struct ZoneSwitch {
  int month = 0;
  int week = 0;
  int dayOfWeek = 0;
  int hour = 0;
  int minute = 0;
};

// A zone's current rules with the Windows signs: biases are UTC minus local time in minutes
// (-60 for Central European time); the daylight bias is added to the base bias in summer
// (-60 for one hour). daylightDate is given in local standard time, standardDate in local
// daylight time.
struct ZoneRecord {
  std::string displayName; // "(UTC+01:00) " and the zone's name, Windows-1252
  int bias = 0;
  int standardBias = 0;
  int daylightBias = 0;
  ZoneSwitch standardDate;
  ZoneSwitch daylightDate;
};

// The zone of a Windows key name ("W. Europe Standard Time"); the name part of displayName in
// German when german is true, else English. Empty for a key name the database does not know.
// Answers are kept for the process, so a second lookup costs no database work.
std::optional<ZoneRecord> timeZoneLookup(const char *windowsKey, bool german);

// The PC's bias: UTC minus local standard time in minutes (from TZ or the system zone; -60 for
// Central European time).
int localStandardBias();

} // namespace qxm::sys
