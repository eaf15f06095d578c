// The time-zone page: the block and its image, the PC's zones (the system catalogue, sorted by
// offset) converted to the device's UTC rules, and the page CZONE with its switching rules.
#include "qxm/ostra/pages/czone.h"

#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>
#include <qxm/sys/timezones.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/panels/czone.h"

namespace qxm::ostra {
namespace fw = framework;
namespace {

constexpr int kMaxZoneKeys = 200;
constexpr int kOffsetLimit = 840;
constexpr int kLanguageGerman = 7;

// The zone keys with their information, shared by every device's page.
struct ZoneKey {
  std::string name;
  ZoneInfo info;
};
std::vector<ZoneKey> &zoneKeys() {
  static std::vector<ZoneKey> keys;
  return keys;
}

int page(const DeviceConfig &r) { return r.panels[PNL_CZONE]; }

void toImage(const ZoneBlock &z, std::uint8_t *b) {
  ZoneBlock i = z;
  i.dstMonth = static_cast<std::uint8_t>(z.dstMonth - 1);
  i.stdMonth = static_cast<std::uint8_t>(z.stdMonth - 1);
  std::memcpy(b, &i, sizeof i);
}
void fromImage(ZoneBlock &z, const std::uint8_t *b) {
  std::memcpy(&z, b, sizeof z);
  z.dstMonth = static_cast<std::uint8_t>(z.dstMonth + 1);
  z.stdMonth = static_cast<std::uint8_t>(z.stdMonth + 1);
}

ZoneDate dateOf(const sys::ZoneSwitch &s) {
  return {0,
          static_cast<std::int16_t>(s.month),
          static_cast<std::int16_t>(s.dayOfWeek),
          static_cast<std::int16_t>(s.week),
          static_cast<std::int16_t>(s.hour),
          static_cast<std::int16_t>(s.minute)};
}

// An offset split into whole hours and the minutes left, both truncated toward zero.
void shift(ZoneDate &d, int offset) {
  d.hour = static_cast<std::int16_t>(d.hour - offset / 60);
  d.minute = static_cast<std::int16_t>(d.minute - offset % 60);
}

// The controls of one rule (start: daylight saving; end: standard time).
struct RuleControls {
  int *delta, *dow, *month, *hour, *minute, *rule;
};
const RuleControls kStart{&CZONE_DELTADLT, &CZONE_DOWDLT, &CZONE_MONTHDLT,
                          &CZONE_HOURDLT,  &CZONE_MINDLT, &CZONE_RULEDLT};
const RuleControls kEnd{&CZONE_DELTASTD, &CZONE_DOWSTD, &CZONE_MONTHSTD, &CZONE_HOURSTD, &CZONE_MINSTD, &CZONE_RULESTD};

bool isRuleControl(int control) {
  if (control <= 0)
    return false;
  for (const RuleControls *c : {&kStart, &kEnd})
    for (int *id : {c->delta, c->dow, c->month, c->hour, c->minute, c->rule})
      if (*id == control)
        return true;
  return false;
}

template <class T> T readValue(int p, int control, T fallback) {
  T v = fallback;
  GetCtrlVal(p, control, &v);
  return v;
}

void rulesFromPanel(int p, ZoneBlock &z) {
  z.dstOffset = readValue<short>(p, CZONE_DELTADLT, z.dstOffset);
  z.dstDayOfWeek = readValue<unsigned char>(p, CZONE_DOWDLT, z.dstDayOfWeek);
  z.dstMonth = readValue<unsigned char>(p, CZONE_MONTHDLT, z.dstMonth);
  z.dstHour = readValue<unsigned char>(p, CZONE_HOURDLT, z.dstHour);
  z.dstMinute = readValue<unsigned char>(p, CZONE_MINDLT, z.dstMinute);
  z.stdOffset = readValue<short>(p, CZONE_DELTASTD, z.stdOffset);
  z.stdDayOfWeek = readValue<unsigned char>(p, CZONE_DOWSTD, z.stdDayOfWeek);
  z.stdMonth = readValue<unsigned char>(p, CZONE_MONTHSTD, z.stdMonth);
  z.stdHour = readValue<unsigned char>(p, CZONE_HOURSTD, z.stdHour);
  z.stdMinute = readValue<unsigned char>(p, CZONE_MINSTD, z.stdMinute);
}

void ruleToPanel(int p, const RuleControls &c, std::uint16_t week, std::uint8_t month, std::uint8_t dow,
                 std::uint8_t hour, std::uint8_t minute, std::int16_t offset) {
  SetCtrlVal(p, *c.delta, static_cast<short>(offset));
  SetCtrlVal(p, *c.dow, static_cast<unsigned char>(dow));
  SetCtrlVal(p, *c.month, static_cast<unsigned char>(month));
  SetCtrlVal(p, *c.hour, static_cast<unsigned char>(hour));
  SetCtrlVal(p, *c.minute, static_cast<unsigned char>(minute));
  // A rule of 0 (no switching) is no item: the ring keeps what it shows.
  if (week != 0)
    SetCtrlVal(p, *c.rule, static_cast<unsigned short>(week));
}

// A zone's rules into a block: a zone that does not switch has no rule (week 0, and January so
// the image stays a month).
void copyZone(ZoneBlock &z, const ZoneInfo &info, int dstEnabled) {
  const ZoneDate &start = info.daylightDate;
  const ZoneDate &end = info.standardDate;
  z.dstWeek = static_cast<std::uint16_t>(start.month ? start.week : 0);
  z.dstMonth = static_cast<std::uint8_t>(start.month ? start.month : 1);
  z.dstDayOfWeek = static_cast<std::uint8_t>(start.dayOfWeek);
  z.dstHour = static_cast<std::uint8_t>(start.hour);
  z.dstMinute = static_cast<std::uint8_t>(start.minute);
  z.dstOffset = static_cast<std::int16_t>(info.base + info.daylightExtra);
  z.stdWeek = static_cast<std::uint16_t>(end.month ? end.week : 0);
  z.stdMonth = static_cast<std::uint8_t>(end.month ? end.month : 1);
  z.stdDayOfWeek = static_cast<std::uint8_t>(end.dayOfWeek);
  z.stdHour = static_cast<std::uint8_t>(end.hour);
  z.stdMinute = static_cast<std::uint8_t>(end.minute);
  z.stdOffset = static_cast<std::int16_t>(info.base + info.standardExtra);
  z.zoneId = info.zoneId;
  if (!dstEnabled)
    z.dstWeek = z.stdWeek = 0;
}

// The table's zones the PC knows, named in the language in force, in ascending base offset by
// the exchange loop: for each position, every earlier entry with a larger offset changes places
// with it.
std::vector<ZoneKey> sortedZoneKeys() {
  std::vector<ZoneKey> keys;
  for (const ZoneTableEntry &e : ZoneTable) {
    if (static_cast<int>(keys.size()) >= kMaxZoneKeys)
      break;
    ZoneKey k{e.name, {}};
    if (czoneGetZoneInformation(e.name, k.info))
      keys.push_back(std::move(k));
  }
  for (std::size_t p = 0; p < keys.size(); ++p)
    for (std::size_t a = 0; a < p; ++a)
      if (keys[p].info.base < keys[a].info.base)
        std::swap(keys[p], keys[a]);
  return keys;
}

std::string word(int number, const std::string &without) {
  char text[fw::kLanguageTextSize] = "";
  return fw::cviGetLanguageString(number, text, -1, 0) ? std::string(text) : without;
}

// The texts of the page's rings for a stored value (the value itself for one no item has).
std::string weekdayText(int day) {
  if (day < 0 || day > 6)
    return std::to_string(day);
  return word(day == 0 ? 717 : 710 + day, std::to_string(day));
}
std::string monthText(int month) {
  return month >= 1 && month <= 12 ? word(916 + month, std::to_string(month)) : std::to_string(month);
}
// The rule ring's item of a week (1-4, 5 the last) with the weekday for DOW, as
// czoneSetLastDowOfMonth names the items.
std::string ruleText(int week, int day) {
  if (week == 0)
    return "---";
  const std::string pattern = word(929, "");
  const auto dow = pattern.find("DOW");
  if (week < 1 || week > 5 || dow == std::string::npos)
    return std::to_string(week);
  const std::string rest = weekdayText(day) + pattern.substr(dow + 3);
  return week == 5 ? pattern.substr(0, dow) + rest : std::to_string(week) + ". " + rest;
}

// The block as the page shows it, and the zone ring's text: a zone the PC knows brings its
// rules (the page takes them when it is filled), any other shows as user-defined.
struct ShownZone {
  ZoneBlock block;
  std::string name;
};
ShownZone zoneAsShown(const DeviceConfig &r) {
  ShownZone shown{r.p.zone, word(763, "benutzerdefiniert")};
  if (r.p.zone.zoneId == -1)
    return shown;
  for (const ZoneKey &k : sortedZoneKeys())
    if (k.info.zoneId == r.p.zone.zoneId) {
      copyZone(shown.block, k.info, czoneIsEnabled(r));
      shown.name = k.info.displayName;
      break;
    }
  return shown;
}

} // namespace

void czoneSetDefaultValue(DeviceConfig &r) {
  // Central European rules: last Sunday of March and of October, 01:00 UTC each.
  r.p.zone = ZoneBlock{5, 3, 0, 1, 0, 120, 5, 10, 0, 1, 0, 60, 110};
}

int czoneIsEnabled(const DeviceConfig &r) { return r.p.zone.dstWeek != 0 || r.p.zone.stdWeek != 0 ? 1 : 0; }

int czoneCheckLimits(DeviceConfig &r) {
  ZoneBlock &z = r.p.zone;
  for (std::uint8_t *dow : {&z.dstDayOfWeek, &z.stdDayOfWeek})
    *dow = std::min<std::uint8_t>(*dow, 6);
  for (std::uint8_t *hour : {&z.dstHour, &z.stdHour})
    *hour = std::min<std::uint8_t>(*hour, 23);
  for (std::uint8_t *minute : {&z.dstMinute, &z.stdMinute})
    if (*minute > 59)
      *minute = 0;
  for (std::uint8_t *month : {&z.dstMonth, &z.stdMonth})
    *month = std::clamp<std::uint8_t>(*month, 1, 12);
  for (std::int16_t *offset : {&z.dstOffset, &z.stdOffset})
    *offset = static_cast<std::int16_t>(std::clamp<int>(*offset, -kOffsetLimit, kOffsetLimit));
  if (z.stdWeek == 0)
    z.dstWeek = 0;
  return czoneIsEnabled(r);
}

void czoneVisibleControls(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  const int dimmed = czoneIsEnabled(r) ? 0 : 1;
  for (int *id : {&CZONE_DELTADLT, &CZONE_DOWDLT, &CZONE_MONTHDLT, &CZONE_HOURDLT, &CZONE_MINDLT, &CZONE_RULEDLT,
                  &CZONE_DOWSTD, &CZONE_MONTHSTD, &CZONE_HOURSTD, &CZONE_MINSTD, &CZONE_RULESTD})
    SetCtrlAttribute(p, *id, ATTR_DIMMED, dimmed);
}

void czoneSetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) { pageBlockToBuffer(r.p.zone, b, toImage); }
void czoneGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) { pageBlockFromBuffer(r.p.zone, b, fromImage); }

int czoneReadData(DeviceConfig &r) {
  if (!cdevinfoHasTimeZone(r))
    return 0;
  return configReadPage(r, 4200, 10, sizeof(ZoneBlock), czoneGetParsFromBuffer);
}

int czoneWriteData(DeviceConfig &r) {
  if (!cdevinfoHasTimeZone(r))
    return 0;
  return configWritePage(r, 4200, 10, sizeof(ZoneBlock), czoneSetParsToBuffer);
}

// The printout's texts of the block's entries, as the page shows them, whether or not the
// page was ever built: the rules a known zone brings on this PC (the page takes them when it
// is filled), the items the rings show (rule, month, weekday, zone) and the numbers as they
// stand. A rule of 0 (no switching) names none.
int czoneGetParamValue(const DeviceConfig &r, int index, int, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  // The block's heading has no text.
  if (index <= 0 || index > 13)
    return 0;
  const ShownZone shown = zoneAsShown(r);
  const ZoneBlock &z = shown.block;
  const bool start = index <= 6;
  std::string s;
  switch (index < 7 ? index : index == 13 ? 13 : index - 6) {
  case 1: s = ruleText(start ? z.dstWeek : z.stdWeek, start ? z.dstDayOfWeek : z.stdDayOfWeek); break;
  case 2: s = monthText(start ? z.dstMonth : z.stdMonth); break;
  case 3: s = weekdayText(start ? z.dstDayOfWeek : z.stdDayOfWeek); break;
  case 4: s = std::to_string(start ? z.dstHour : z.stdHour); break;
  case 5: s = std::to_string(start ? z.dstMinute : z.stdMinute); break;
  case 6: s = std::to_string(start ? z.dstOffset : z.stdOffset) + " Min"; break; // the page's unit
  case 13: s = shown.name; break;
  default: break;
  }
  std::snprintf(text, kParamTextCapacity, "%s", s.c_str());
  return 0;
}

void CorrectDateTime(ZoneDate &d) {
  auto add = [](std::int16_t &field, int delta) { field = static_cast<std::int16_t>(field + delta); };
  if (d.minute < 0) {
    add(d.minute, 60);
    add(d.hour, -1);
  }
  if (d.hour < 0) {
    add(d.hour, 24);
    add(d.dayOfWeek, -1);
  }
  if (d.dayOfWeek < 0) {
    add(d.dayOfWeek, 7);
    add(d.week, -1);
  }
  if (d.week <= 0) {
    d.week = 5;
    add(d.month, -1);
  }
  if (d.month <= 0) {
    d.month = 12;
    add(d.year, -1);
  }
  if (d.minute >= 60) {
    add(d.minute, -60);
    add(d.hour, 1);
  }
  if (d.hour > 23) {
    add(d.hour, -24);
    add(d.dayOfWeek, 1);
  }
  if (d.dayOfWeek > 6) {
    add(d.dayOfWeek, -7);
    add(d.week, 1);
  }
  if (d.week > 5) {
    d.week = 1;
    add(d.month, 1);
  }
  if (d.month >= 13) {
    d.month = 1;
    add(d.year, 1);
  }
}

bool czoneGetZoneInformation(const char *keyName, ZoneInfo &info) {
  const auto zone = sys::timeZoneLookup(keyName, fw::LanguageID == kLanguageGerman);
  if (!zone)
    return false;
  info.zoneId = GetZoneID(keyName);
  info.displayName = zone->displayName;
  info.base = -zone->bias;
  info.standardExtra = -zone->standardBias;
  info.daylightExtra = -zone->daylightBias;
  info.daylightDate = dateOf(zone->daylightDate);
  info.standardDate = dateOf(zone->standardDate);
  const int daylight = info.daylightDate.month ? info.base + info.daylightExtra : 0;
  const int standard = info.standardDate.month ? info.base + info.standardExtra : 0;
  // A date with month 0 means "no switch"; carrying it would invent one in December.
  if (info.daylightDate.month) {
    shift(info.daylightDate, standard);
    CorrectDateTime(info.daylightDate);
  }
  if (info.standardDate.month) {
    shift(info.standardDate, daylight);
    CorrectDateTime(info.standardDate);
  }
  return true;
}

void czoneCopyFromTimeZoneInfo(DeviceConfig &r, const ZoneInfo &info, int dstEnabled) {
  copyZone(r.p.zone, info, dstEnabled);
}

int czoneGetZoneKeys() {
  zoneKeys() = sortedZoneKeys();
  return static_cast<int>(zoneKeys().size());
}

int czoneNumTimeZoneKeys() { return static_cast<int>(zoneKeys().size()); }
const char *czoneTimeZoneKey(int index) {
  return index >= 0 && index < czoneNumTimeZoneKeys() ? zoneKeys()[static_cast<std::size_t>(index)].name.c_str()
                                                      : nullptr;
}

void czoneCreateListCtrl(int panel) {
  ClearListCtrl(panel, CZONE_TZLIST);
  char text[fw::kLanguageTextSize] = "benutzerdefiniert";
  fw::cviGetLanguageString(763, text, -1, 0);
  InsertListItem(panel, CZONE_TZLIST, -1, text, 0);
  const std::vector<ZoneKey> &keys = zoneKeys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].info.zoneId != -1)
      InsertListItem(panel, CZONE_TZLIST, -1, keys[i].info.displayName.c_str(), static_cast<int>(i + 1));
}

void czoneInit(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  czoneGetZoneKeys();
  czoneCreateListCtrl(p);
}

int czoneFindZoneInformation(DeviceConfig &r, int dstEnabled) {
  const int p = page(r);
  if (p <= 0)
    return 0;
  const std::vector<ZoneKey> &keys = zoneKeys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].info.zoneId == r.p.zone.zoneId) {
      czoneCopyFromTimeZoneInfo(r, keys[i].info, dstEnabled);
      SetCtrlVal(p, CZONE_TZLIST, static_cast<int>(i + 1));
      return static_cast<int>(i + 1);
    }
  SetCtrlVal(p, CZONE_TZLIST, 0);
  return 0;
}

int czoneSetConfigToPanel(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return 0;
  // The zone first: a known zone brings its rules (and whether it switches at all).
  if (r.p.zone.zoneId == -1)
    SetCtrlVal(p, CZONE_TZLIST, 0);
  else
    czoneFindZoneInformation(r, czoneIsEnabled(r));
  czoneVisibleControls(r);
  const ZoneBlock &z = r.p.zone;
  SetCtrlVal(p, CZONE_ENABLED, czoneIsEnabled(r));
  ruleToPanel(p, kStart, z.dstWeek, z.dstMonth, z.dstDayOfWeek, z.dstHour, z.dstMinute, z.dstOffset);
  ruleToPanel(p, kEnd, z.stdWeek, z.stdMonth, z.stdDayOfWeek, z.stdHour, z.stdMinute, z.stdOffset);
  czoneSetLastDowOfMonth(r, CZONE_DOWDLT, CZONE_RULEDLT);
  czoneSetLastDowOfMonth(r, CZONE_DOWSTD, CZONE_RULESTD);
  return 0;
}

void czoneGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p <= 0)
    return;
  ZoneBlock &z = r.p.zone;
  const int enabled = readValue<int>(p, CZONE_ENABLED, 0);
  const int listed = readValue<int>(p, CZONE_TZLIST, 0);
  if (control == CZONE_ENABLED && control > 0) {
    z.dstWeek = z.stdWeek = enabled ? 5 : 0;
  } else if (enabled) {
    z.dstWeek = readValue<unsigned short>(p, CZONE_RULEDLT, z.dstWeek);
    z.stdWeek = readValue<unsigned short>(p, CZONE_RULESTD, z.stdWeek);
  }
  if (control == CZONE_TZLIST && control > 0) {
    if (listed > 0 && listed <= czoneNumTimeZoneKeys())
      czoneCopyFromTimeZoneInfo(r, zoneKeys()[static_cast<std::size_t>(listed - 1)].info, enabled);
    else
      z.zoneId = -1;
    return;
  }
  if (isRuleControl(control)) {
    SetCtrlVal(p, CZONE_TZLIST, 0);
    z.zoneId = -1;
    rulesFromPanel(p, z);
    czoneCheckLimits(r);
  }
}

void czoneSetLastDowOfMonth(DeviceConfig &r, int weekdayRing, int ruleRing) {
  const int p = page(r);
  char pattern[fw::kLanguageTextSize];
  if (p <= 0 || !fw::cviGetLanguageString(929, pattern, -1, 0))
    return;
  const char *dow = std::strstr(pattern, "DOW");
  if (!dow)
    return;
  int index = 0;
  GetCtrlIndex(p, weekdayRing, &index);
  char weekday[fw::kLanguageTextSize] = "";
  GetLabelFromIndex(p, weekdayRing, index, weekday);
  const std::string before(static_cast<const char *>(pattern), dow);
  const std::string after(dow + 3);
  const std::string rest = std::string(weekday) + after;
  for (int item = 0; item < 5; ++item) {
    const std::string label = item == 4 ? before + rest : std::to_string(item + 1) + ". " + rest;
    ReplaceListItem(p, ruleRing, item, label.c_str(), static_cast<unsigned short>(item + 1));
  }
}

void czoneUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  char word[fw::kLanguageTextSize];
  if (fw::cviGetLanguageString(698, word, -1, 0)) {
    const std::string delta = std::string(word) + " - UTC";
    for (int id : {CZONE_DELTADLT, CZONE_DELTASTD})
      fw::cviSetLabelValue(p, id, delta.c_str());
  }
  for (int ring : {CZONE_DOWDLT, CZONE_DOWSTD}) {
    fw::cviSetLangIdListItemText(p, ring, 0, 717, 0);
    for (int day = 1; day <= 6; ++day)
      fw::cviSetLangIdListItemText(p, ring, day, 710 + day, 0);
  }
  for (int ring : {CZONE_MONTHDLT, CZONE_MONTHSTD})
    for (int month = 0; month < 12; ++month)
      fw::cviSetLangIdListItemText(p, ring, month, 917 + month, 0);
  for (const auto &[control, w] :
       {std::pair{CZONE_STRDLT, 913}, {CZONE_STRSTD, 914}, {CZONE_UMSCHALTDLT, 915}, {CZONE_UMSCHALTSTD, 915}})
    fw::cviSetLangIdCtrlValue(p, control, w, -1, 0);
  // The zones' names are the system's in the language in force: the list, filled in the language
  // of the notebook's build, is named anew (the same zones in the same order, the chosen one
  // kept), or the page and its printout went on naming the zones in the old language.
  czoneGetZoneKeys();
  int chosen = 0;
  GetCtrlVal(p, CZONE_TZLIST, &chosen);
  czoneCreateListCtrl(p);
  SetCtrlVal(p, CZONE_TZLIST, chosen);
  for (const auto &[control, w] : {std::pair{CZONE_DOWDLT, 720},
                                   {CZONE_DOWSTD, 720},
                                   {CZONE_MONTHDLT, 662},
                                   {CZONE_MONTHSTD, 662},
                                   {CZONE_HOURDLT, 664},
                                   {CZONE_HOURSTD, 664},
                                   {CZONE_MINDLT, 665},
                                   {CZONE_MINSTD, 665},
                                   {CZONE_RULEDLT, 916},
                                   {CZONE_RULESTD, 916}})
    fw::cviSetLangIdCtrlLabelText(p, control, w, -1, 0);
  czoneSetLastDowOfMonth(r, CZONE_DOWDLT, CZONE_RULEDLT);
  czoneSetLastDowOfMonth(r, CZONE_DOWSTD, CZONE_RULESTD);
}

int czoneHelp(int event, int eventData1, int eventData2, int control) {
  if (control > 0 && (control == CZONE_TZLIST || isRuleControl(control)))
    return fw::HelpEvent(event, eventData1, eventData2, 1871);
  return 0;
}

} // namespace qxm::ostra
