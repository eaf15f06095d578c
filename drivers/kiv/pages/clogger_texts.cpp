// The logger page's words: its context help, its language table, and the printout texts of
// the logger block's 18 parameters.
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/clogger.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/kiv/pages/param_text.h"

#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/logger/logger.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "shown_from.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
using core::LanguageEntry;

// Captions older words do not read as the page shows them.
constexpr int kWordMinMaxValues = LW(1913);
constexpr int kWordMemoryUsage = LW(1914);
constexpr int kWordDuration = LW(1103);

constexpr int kMean = LW(358), kMeters = LW(362), kAlarmList = LW(692), kEventList = LW(693), kOperatorList = LW(724),
              kTotal = LW(700);

LanguageEntry gWords[] = {
    {core::kLangLabel, kMean, &CLOGGER_MOD1, -1, 0},
    {core::kLangLabel, kMean, &CLOGGER_MOD2, -1, 0},
    {core::kLangLabel, kWordMinMaxValues, &CLOGGER_MOD3, -1, 0},
    {core::kLangLabel, kMeters, &CLOGGER_MOD4, -1, 0},
    {core::kLangLabel, kAlarmList, &CLOGGER_MOD5, -1, 0},
    {core::kLangLabel, kEventList, &CLOGGER_MOD6, -1, 0},
    {core::kLangLabel, kOperatorList, &CLOGGER_MOD7, -1, 0},
    {core::kLangLabel, kTotal, &CLOGGER_MEMT, -1, 0},
    {core::kLangValue, kTotal, &CLOGGER_TOTALSTR, -1, 0},
    {core::kLangLabel, kMean, &CLOGGER_MEM1, -1, 0},
    {core::kLangLabel, kMean, &CLOGGER_MEM2, -1, 0},
    {core::kLangLabel, kWordMinMaxValues, &CLOGGER_MEM3, -1, 0},
    {core::kLangLabel, kMeters, &CLOGGER_MEM4, -1, 0},
    {core::kLangLabel, kAlarmList, &CLOGGER_MEM5, -1, 0},
    {core::kLangLabel, kEventList, &CLOGGER_MEM6, -1, 0},
    {core::kLangLabel, kOperatorList, &CLOGGER_MEM7, -1, 0},
    {core::kLangValue, LW(658), &CLOGGER_MEMSTR, -1, 0},
    {core::kLangValue, LW(69), &CLOGGER_INTERVAL, -1, 0},
    {core::kLangValue, kWordDuration, &CLOGGER_DAUER, -1, 0},
    {core::kLangValue, LW(704), &CLOGGER_SOUCE1STR, -1, 0},
    {core::kLangValue, LW(704), &CLOGGER_SOUCE2STR, -1, 0},
    {core::kLangValue, LW(699), &CLOGGER_MINMAXSTR, -1, 0},
    {core::kLangValue, LW(69), &CLOGGER_INTERVALSTR, -1, 0},
    {core::kLangValue, LW(703), &CLOGGER_ENDLOSSTR, -1, 0},
    {core::kLangValue, kWordMemoryUsage, &CLOGGER_MEMORYSTR, -1, 0},
    {core::kLangValue, LW(120), &CLOGGER_UNIT5, -1, 0},
    {core::kLangValue, LW(787), &CLOGGER_UNIT6, -1, 0},
    {core::kLangValue, LW(787), &CLOGGER_UNIT7, -1, 0},
};
static_assert(std::size(gWords) == 28);

// The help topics of the page's controls.
bool among(int control, int *const *controls, int count) {
  for (int i = 0; i < count; ++i)
    if (*controls[i] == control)
      return true;
  return false;
}
template <std::size_t N> bool among(int control, int *const (&controls)[N]) {
  return among(control, controls, static_cast<int>(N));
}

int helpTopic(int control) {
  for (const KivLoggerRow &row : kCloggerRows) {
    if (*row.endless == control)
      return 1600;
    if (*row.memory == control || *row.duration == control || (row.interval && *row.interval == control))
      return 1601;
  }
  int *const endless[] = {&CLOGGER_ENDLOSSTR};
  int *const memory[] = {&CLOGGER_MEMORYSTR, &CLOGGER_MEMT, &CLOGGER_MEMSTR, &CLOGGER_DAUER, &CLOGGER_INTERVAL};
  int *const means[] = {&CLOGGER_SOUCE1STR, &CLOGGER_SOUCE2STR, &CLOGGER_DEVICETEXT_8, &CLOGGER_DEVICETEXT_9};
  int *const minMax[] = {&CLOGGER_MINMAXSTR};
  if (among(control, endless))
    return 1600;
  if (among(control, memory))
    return 1601;
  if (among(control, means) || among(control, kCloggerMeanBoxes))
    return 1602;
  if (control == CLOGGER_INTERVALT3)
    return 1603;
  if (among(control, minMax) || among(control, kCloggerMinMaxRings))
    return 1604;
  return 0;
}

// Names appended to a text of a given capacity: a name that does not fit whole ends it.
class Names {
public:
  Names(char *text, std::size_t capacity, bool empty) : text_(text), capacity_(capacity) {
    if (empty && capacity_ > 0)
      text_[0] = '\0';
    length_ = capacity_ > 0 ? strnlen(text_, capacity_ - 1) : 0;
  }
  void add(const std::string &name, bool separated) {
    if (full_ || capacity_ == 0)
      return;
    const std::string piece = (separated && named_ ? ", " : "") + name;
    if (length_ + piece.size() + 1 > capacity_) {
      full_ = true;
      return;
    }
    std::memcpy(text_ + length_, piece.c_str(), piece.size() + 1);
    length_ += piece.size();
    named_ = true;
  }

private:
  char *text_;
  std::size_t capacity_;
  std::size_t length_ = 0;
  bool named_ = false, full_ = false;
};

// The shared walk of the list texts: positions 0 to count - 1, one (subIndex >= 0) or all.
template <class Name>
void listText(const std::uint8_t *list, int count, int subIndex, char *text, std::size_t capacity, Name name) {
  Names out(text, capacity, true);
  for (int i = 0; i < count; ++i) {
    if ((subIndex >= 0 && i != subIndex) || list[i] == 0)
      continue;
    const std::string s = name(list[i]);
    if (!s.empty())
      out.add(s, subIndex < 0);
  }
}

} // namespace

int cloggerHelp(int event, int eventData1, int eventData2, int control) {
  const int topic = control > 0 ? helpTopic(control) : 0;
  return topic ? fw::HelpEvent(event, eventData1, eventData2, topic) : 0;
}

void cloggerUpdateLanguage(DeviceConfig *record) {
  const int panel = record->notebook.clogger;
  if (panel < 0)
    return;
  fw::languageUpdatePanel(panel, gWords, static_cast<int>(std::size(gWords)));
  kivRingForgetFills(panel); // the min/max quantities are named in the language
  cloggerForgetShown(panel);
  cloggerSetConfigToPanel(record);
}

void cloggerGetLoggerModeString(int mask, int subIndex, char *text, std::size_t capacity) {
  static const char *const kNames[kLoggerPartitions] = {"T1 ",    "T2 ",    "Min/Max ", "Meters ",
                                                        "Alarm ", "Event ", "Operator "};
  const bool one = subIndex >= 0 && subIndex < kLoggerPartitions;
  Names out(text, capacity, !one);
  for (int p = 0; p < kLoggerPartitions; ++p)
    if ((!one || p == subIndex) && (mask >> p & 1))
      out.add(kNames[p], false);
}

void cloggerGetMeanString(const DeviceConfig *record, const std::uint8_t *list, int group, int subIndex, char *text,
                          std::size_t capacity) {
  const KivMeanGroup &g = record->p.mean.group[group == 0 ? 0 : 1];
  const KivMeasTypeView view = meastypeView(*record);
  // An entry above 12 (a parameter file may carry one) names nothing.
  listText(list, kLoggerListEntries, subIndex, text, capacity, [&](int n) {
    return n <= kLoggerListEntries ? cmeasGetTypeStr(view, g.type[n - 1], g.offset[n - 1]) : std::string();
  });
}

void cloggerGetMinMaxString(const DeviceConfig *record, const std::uint8_t *list, int subIndex, char *text,
                            std::size_t capacity) {
  const KivMeasTypeView view = meastypeView(*record);
  listText(list, 6, subIndex >= 6 ? subIndex - 6 : subIndex, text, capacity, [&](int code) {
    int base = 0, offset = -1;
    cloggerGetMinMaxBaseOffs(record, code & 0x7F, &base, &offset);
    return offset >= 0 ? cmeasGetTypeStr(view, base, offset) : std::string();
  });
}

void cloggerGetMeterString(const std::uint8_t *list, int subIndex, char *text, std::size_t capacity) {
  listText(list, kLoggerMeterEntries, subIndex, text, capacity, [](int n) {
    char name[16] = "";
    clogmeterGetMeterString(n, name);
    return std::string(name);
  });
}

void cloggerGetWeekDayString(int day, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  if (day >= 0 && day <= 6)
    fw::cviGetLanguageString(LW(711) + day, text, -1, 0);
}

int cloggerGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text) {
  if (!paramTextEmptied(text) || !record)
    return 0;
  const KivLoggerBlock &b = record->p.logger.block;
  const std::size_t cap = kLoggerTextCapacity;
  switch (entry) {
  case 1: cloggerGetLoggerModeString(b.endlessMask, subIndex, text); break;
  case 2:
  case 3:
  case 4:
  case 5:
  case 6:
  case 7:
  case 8: std::snprintf(text, cap, "%7.1f %%", cloggerGetPagePercent(record, entry - 2)); break;
  case 9: cloggerGetMeanString(record, b.meanListT1, 0, subIndex, text); break;
  case 10: cloggerGetMeanString(record, b.meanListT2, 1, subIndex, text); break;
  case 11: cloggerGetMinMaxString(record, b.minMaxList, subIndex, text); break;
  case 12: cloggerGetMeterString(b.meterList, subIndex, text); break;
  case 13: std::snprintf(text, cap, "%u", static_cast<unsigned>(b.minMaxInterval)); break;
  case 14: logger::cloggerGetMeterReadString(b.meterReadMode, text); break;
  // The hour, the weekday and the day of the read-out as the record holds them, whatever the
  // rhythm.
  case 15: std::snprintf(text, cap, "%d", b.meterReadHour); break;
  case 16: cloggerGetWeekDayString(b.meterReadWeekday, text); break;
  case 17: std::snprintf(text, cap, "%d", b.meterReadDay); break;
  default: break;
  }
  return 0;
}

} // namespace qxm::kiv
