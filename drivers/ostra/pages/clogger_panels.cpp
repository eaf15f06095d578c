// The logger page's three panels: CLOGSET (endless modes, memory split, intervals and
// durations), CLOGGER (quantity lists, min/max interval, synchronisation) and CLOGMETER
// (meters and their read-out). Every operation leaves the panels alone until they are built.
#include "qxm/ostra/pages/clogger.h"

#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cdisturb.h"
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/ring.h"
#include "qxm/ostra/panels/clogger.h"
#include "qxm/ostra/panels/clogmeter.h"
#include "qxm/ostra/panels/clogset.h"

#include <qxm/drivercore/stored_item.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meastype.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::ostra {
using namespace qxm::measurement;
namespace fw = qxm::framework;

namespace {

int setPanel(const DeviceConfig &r) { return r.panels[PNL_CLOGSET]; }
int loggerPanel(const DeviceConfig &r) { return r.panels[PNL_CLOGGER]; }
int meterPanel(const DeviceConfig &r) { return r.panels[PNL_CLOGMETER]; }
// The three pages are built together; until then their control ids are 0.
bool built(const DeviceConfig &r) { return loggerPanel(r) > 0 && CLOGGER_MEAN9 > 0; }

int *const kEndless[kLoggerPartitions] = {&CLOGSET_EMEAN1,  &CLOGSET_EMEAN2,    &CLOGSET_EMINMAX, &CLOGSET_EMETERS,
                                          &CLOGSET_EEVENTS, &CLOGSET_EOPERATOR, &CLOGSET_EDISTURB};
int *const kShares[kLoggerPartitions] = {&CLOGSET_MMEAN1,  &CLOGSET_MMEAN2,    &CLOGSET_MMINMAX, &CLOGSET_MMETERS,
                                         &CLOGSET_MEVENTS, &CLOGSET_MOPERATOR, &CLOGSET_MDISTURB};
int *const kPowerRings[kPowerMeanCount] = {&CLOGGER_MEAN1, &CLOGGER_MEAN2, &CLOGGER_MEAN3, &CLOGGER_MEAN4,
                                           &CLOGGER_MEAN5, &CLOGGER_MEAN6, &CLOGGER_MEAN7};
int *const kPowerBoxes[kPowerMeanCount] = {&CLOGGER_EN1, &CLOGGER_EN2, &CLOGGER_EN3, &CLOGGER_EN4,
                                           &CLOGGER_EN5, &CLOGGER_EN6, &CLOGGER_EN7};
int *const kMeanRings[kLoggerMeanCount] = {&CLOGGER_MEAN9,  &CLOGGER_MEAN10, &CLOGGER_MEAN11, &CLOGGER_MEAN12,
                                           &CLOGGER_MEAN13, &CLOGGER_MEAN14, &CLOGGER_MEAN15, &CLOGGER_MEAN16,
                                           &CLOGGER_MEAN17, &CLOGGER_MEAN18, &CLOGGER_MEAN19, &CLOGGER_MEAN20};
int *const kMinMaxRings[kLoggerMinMaxCount] = {
    &CLOGGER_MINMAX1, &CLOGGER_MINMAX2, &CLOGGER_MINMAX3, &CLOGGER_MINMAX4,  &CLOGGER_MINMAX5,  &CLOGGER_MINMAX6,
    &CLOGGER_MINMAX7, &CLOGGER_MINMAX8, &CLOGGER_MINMAX9, &CLOGGER_MINMAX10, &CLOGGER_MINMAX11, &CLOGGER_MINMAX12};
int *const kMeterRings[kLoggerMeterCount] = {
    &CLOGMETER_METER1,  &CLOGMETER_METER2,  &CLOGMETER_METER3,  &CLOGMETER_METER4,
    &CLOGMETER_METER5,  &CLOGMETER_METER6,  &CLOGMETER_METER7,  &CLOGMETER_METER8,
    &CLOGMETER_METER9,  &CLOGMETER_METER10, &CLOGMETER_METER11, &CLOGMETER_METER12,
    &CLOGMETER_METER13, &CLOGMETER_METER14, &CLOGMETER_METER15, &CLOGMETER_METER16};

// Candidate codes of a list in the rings' order, before the device's test.
std::vector<int> codes(std::initializer_list<std::pair<int, int>> groups) {
  std::vector<int> v;
  for (auto [group, last] : groups)
    for (int i = 0; i <= last; ++i)
      v.push_back(group * 256 + i);
  return v;
}

void fillList(DeviceConfig &r, const MeasConfig &config, int panel, int ring, const std::vector<int> &candidates) {
  ClearListCtrl(panel, ring);
  SetCtrlAttribute(panel, ring, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  InsertListItem(panel, ring, -1, "---", 0);
  for (int code : candidates)
    meastypeAddToListControl(config, panel, ring, code);
  (void)r;
}

void cloggerCreateMeasTypeControls(DeviceConfig &r) {
  const MeasConfig config = ostraMeasConfig(r);
  static const std::vector<int> power = {0x0D00, 0x0D05, 0x0D14, 0x0D0F, 0x0D0A, 0x0D19, 0x0D1E};
  static const std::vector<int> means = codes({{0x0E, 11}});
  static const std::vector<int> minMax = codes({{1, 46}, {2, 20}, {3, 15}, {12, 31}});
  static const std::vector<int> meters = codes({{7, 23}, {8, 13}});
  fillList(r, config, loggerPanel(r), CLOGGER_MEAN7, power);
  for (int *ring : kMeanRings)
    fillList(r, config, loggerPanel(r), *ring, means);
  for (int *ring : kMinMaxRings)
    fillList(r, config, loggerPanel(r), *ring, minMax);
  for (int *ring : kMeterRings)
    fillList(r, config, meterPanel(r), *ring, meters);
}

// The used rings and the first free one are open, the others dimmed.
void cloggerSetMeasTypesDimmed(int panel, int *const *controls, const std::uint16_t *values, int count) {
  int last = -1;
  for (int i = 0; i < count; ++i) {
    if (*controls[i] > 0)
      SetCtrlAttribute(panel, *controls[i], ATTR_DIMMED, values[i] ? 0 : 1);
    if (values[i])
      last = i;
  }
  if (last + 1 < count && *controls[last + 1] > 0)
    SetCtrlAttribute(panel, *controls[last + 1], ATTR_DIMMED, 0);
}

void cloggerVisibleControls(const DeviceConfig &r) {
  const int p = meterPanel(r);
  const int mode = r.p.logger.readMode;
  const int hour = cloggerShowsReadHour(mode) ? 1 : 0;
  const int weekDay = cloggerShowsReadWeekDay(mode) ? 1 : 0;
  const int day = cloggerShowsReadDay(mode) ? 1 : 0;
  SetCtrlAttribute(p, CLOGMETER_HOURS, ATTR_VISIBLE, hour);
  SetCtrlAttribute(p, CLOGMETER_HOURSTR, ATTR_VISIBLE, hour);
  SetCtrlAttribute(p, CLOGMETER_DOW, ATTR_VISIBLE, weekDay);
  SetCtrlAttribute(p, CLOGMETER_WOCHENTAGSTR, ATTR_VISIBLE, weekDay);
  SetCtrlAttribute(p, CLOGMETER_DOM, ATTR_VISIBLE, day);
  SetCtrlAttribute(p, CLOGMETER_MONATTAGSTR, ATTR_VISIBLE, day);
}

int boxValue(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v ? 1 : 0;
}

template <class T> void setBits(T &word, int bit, int on) {
  word = static_cast<T>(on ? (word | (1u << bit)) : (word & ~(1u << bit)));
}

} // namespace

void cloggerGetConfigFromPanel(DeviceConfig &r, int control) {
  if (!built(r))
    return;
  LoggerPars &b = r.p.logger;
  const int sp = setPanel(r), lp = loggerPanel(r), mp = meterPanel(r);
  // 1. Endless modes; the recorder's box is also the recorder's endless bit, and the
  // recorder page's hidden box follows at once so a later commit there cannot undo it. The
  // box shows the recorder's bit: while it still does, both bits stay as the device holds
  // them (a device whose logger bit 6 differs from its recorder's bit kept neither through a
  // take with nothing edited).
  for (int n = 0; n < kLoggerPartitions - 1; ++n)
    setBits(b.endless, n, boxValue(sp, *kEndless[n]));
  const int recorder = boxValue(sp, *kEndless[kLoggerPartitions - 1]);
  if (recorder != (r.p.disturb.mode & 1)) {
    setBits(b.endless, kLoggerPartitions - 1, recorder);
    setBits(r.p.disturb.mode, 0, recorder);
  }
  cdisturbSyncEndlessBox(r);
  // 2. Only the committed share; it gives way so the total stays within 100.
  b.memorySplit[7] = 0;
  for (int n = 0; n < kLoggerPartitions; ++n)
    if (control == *kShares[n]) {
      unsigned char v = b.memorySplit[n];
      GetCtrlVal(sp, control, &v);
      cloggerGiveWay(b, n, v);
    }
  // 3. Power means in box order.
  int used = 0;
  for (std::uint16_t &c : b.powerMeans)
    c = 0;
  for (int i = 0; i < kPowerMeanCount; ++i)
    if (boxValue(lp, *kPowerBoxes[i]))
      b.powerMeans[used++] = kPowerMeanCodes[i];
  // 4. CLOGGER rings.
  for (int i = 0; i < kLoggerMeanCount; ++i)
    b.means[i] = ringReadBack<unsigned short>(lp, *kMeanRings[i], control, b.means[i]);
  for (int i = 0; i < kLoggerMinMaxCount; ++i)
    b.minMax[i] = ringReadBack<unsigned short>(lp, *kMinMaxRings[i], control, b.minMax[i]);
  b.minMaxInterval = ringReadBack<unsigned int>(lp, CLOGGER_INTERVALT3, control, b.minMaxInterval);
  b.sync = ringReadBack<unsigned short>(lp, CLOGGER_SYNC, control, b.sync);
  // 5. CLOGMETER.
  for (int i = 0; i < kLoggerMeterCount; ++i)
    b.meters[i] = ringReadBack<unsigned short>(mp, *kMeterRings[i], control, b.meters[i]);
  b.readMode = ringReadBack<unsigned char>(mp, CLOGMETER_RDMODE, control, b.readMode);
  b.readWeekDay = ringReadBack<unsigned char>(mp, CLOGMETER_DOW, control, b.readWeekDay);
  b.readDay = ringReadBack<unsigned char>(mp, CLOGMETER_DOM, control, b.readDay);
  b.readHour = ringReadBack<unsigned char>(mp, CLOGMETER_HOURS, control, b.readHour);
  // 6., 7.
  cloggerCheckLimits(r);
  if (control == CLOGGER_SYNC) {
    pageTrace("cmoduleSetConfigToPanel");
    cmoduleSetConfigToPanel(r);
  }
}

int cloggerSetConfigToPanel(DeviceConfig &r) {
  if (!built(r))
    return 0;
  const LoggerPars &b = r.p.logger;
  const int sp = setPanel(r), lp = loggerPanel(r), mp = meterPanel(r);
  cloggerCreateMeasTypeControls(r);
  cloggerVisibleControls(r);
  cloggerSetMeasTypesDimmed(lp, kMeanRings, b.means, kLoggerMeanCount);
  cloggerSetMeasTypesDimmed(lp, kMinMaxRings, b.minMax, kLoggerMinMaxCount);
  cloggerSetMeasTypesDimmed(mp, kMeterRings, b.meters, kLoggerMeterCount);
  for (int n = 0; n < kLoggerPartitions; ++n)
    SetCtrlVal(sp, *kEndless[n], (b.endless >> n) & 1);
  SetCtrlVal(sp, CLOGSET_EDISTURB, r.p.disturb.mode & 1);
  for (int n = 0; n < kLoggerPartitions; ++n)
    SetCtrlVal(sp, *kShares[n], static_cast<unsigned char>(b.memorySplit[n]));
  SetCtrlVal(sp, CLOGSET_MTOTAL, static_cast<unsigned char>(std::min(cloggerGetTotalMemory(b), 255)));
  cloggerSetIntervalToPanel(r, r.p.mean.interval2, CLOGSET_IMEAN1, CLOGSET_SIMEAN1);
  cloggerSetIntervalToPanel(r, r.p.mean.interval1, CLOGSET_IMEAN2, CLOGSET_SIMEAN2);
  cloggerSetIntervalToPanel(r, b.minMaxInterval, CLOGSET_IMINMAX, CLOGSET_SIMINMAX);
  cloggerSetIntervalToPanel(r, cloggerGetMeterInterval(r), CLOGSET_IMETERS, CLOGSET_SIMETERS);
  cloggerSetIntervalToPanel(r, cmeasGetInterval(r), CLOGSET_IDISTURB, CLOGSET_SIDISTURB);
  const DurationInputs in = cloggerDurationInputs(r);
  cloggerSetIntervalToPanel(r, cloggerCalcDuration(in, 1), CLOGSET_DMEAN1, CLOGSET_SDMEAN1);
  cloggerSetIntervalToPanel(r, cloggerCalcDuration(in, 2), CLOGSET_DMEAN2, CLOGSET_SDMEAN2);
  cloggerSetIntervalToPanel(r, cloggerCalcDuration(in, 4), CLOGSET_DMINMAX, CLOGSET_SDMINMAX);
  cloggerSetIntervalToPanel(r, cloggerCalcDuration(in, 8), CLOGSET_DMETERS, CLOGSET_SDMETERS);
  SetCtrlVal(sp, CLOGSET_DEVENTS, cloggerCalcDuration(in, 16));
  SetCtrlVal(sp, CLOGSET_DOPERATOR, cloggerCalcDuration(in, 32));
  SetCtrlVal(sp, CLOGSET_DDISTURB, cloggerCalcDuration(in, 64));
  cmeanCreateSyncList(r, lp, CLOGGER_SYNC);
  for (int i = 0; i < kPowerMeanCount; ++i)
    cmeanPowerMeanTypeToContrl(r, lp, *kPowerRings[i], kPowerMeanCodes[i]);
  for (int i = 0; i < kPowerMeanCount; ++i)
    SetCtrlVal(lp, *kPowerBoxes[i], 0);
  for (std::uint16_t code : b.powerMeans)
    if (const int i = cloggerGetPowerMeanIndex(code); i >= 0)
      SetCtrlVal(lp, *kPowerBoxes[i], 1);
  // A quantity, read mode or day of month the rings do not list is shown as the printout
  // names it (by its number where the printout has no name), which reading back keeps.
  const auto printed = [&r](int index, int sub, long value) {
    char text[kParamTextCapacity] = "";
    cloggerGetParamValue(r, index, sub, text);
    return text[0] ? std::string(text) : std::to_string(value);
  };
  for (int i = 0; i < kLoggerMeanCount; ++i)
    drivercore::showHeld(lp, *kMeanRings[i], static_cast<unsigned short>(b.means[i]), printed(3, i, b.means[i]));
  for (int i = 0; i < kLoggerMinMaxCount; ++i)
    drivercore::showHeld(lp, *kMinMaxRings[i], static_cast<unsigned short>(b.minMax[i]), printed(4, i, b.minMax[i]));
  // An interval, synchronisation input, weekday or hour the rings do not list (from a device or
  // a file) is shown as stored, an item of its own named by its number, which reading back
  // keeps; the rings showed the item of the last showing or their first.
  drivercore::showStored(
      lp, CLOGGER_INTERVALT3, static_cast<unsigned int>(b.minMaxInterval),
      {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60, 120, 180, 240, 300, 360, 600, 720, 900, 1200, 1800, 3600, 7200, 10800},
      std::to_string(b.minMaxInterval) + " s");
  drivercore::showHeld(lp, CLOGGER_SYNC, static_cast<unsigned short>(b.sync), std::to_string(b.sync));
  for (int i = 0; i < kLoggerMeterCount; ++i)
    drivercore::showHeld(mp, *kMeterRings[i], static_cast<unsigned short>(b.meters[i]), printed(5, i, b.meters[i]));
  drivercore::showStored(mp, CLOGMETER_RDMODE, static_cast<unsigned char>(b.readMode), {1, 2, 3, 4, 5, 6, 7, 8},
                         printed(7, 0, b.readMode));
  drivercore::showStored(mp, CLOGMETER_DOW, static_cast<unsigned char>(b.readWeekDay), {0, 1, 2, 3, 4, 5, 6},
                         std::to_string(b.readWeekDay));
  drivercore::showStored(
      mp, CLOGMETER_DOM, static_cast<unsigned char>(b.readDay),
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 32},
      std::to_string(b.readDay));
  drivercore::showStored(mp, CLOGMETER_HOURS, static_cast<unsigned char>(b.readHour),
                         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
                         std::to_string(b.readHour) + ":00");
  return 0;
}

void cloggerUpdateLanguage(DeviceConfig &r) {
  if (!built(r))
    return;
  const int sp = setPanel(r), lp = loggerPanel(r), mp = meterPanel(r);
  struct Row {
    int panel;
    int *control;
    int word, lineLen;
  };
  const Row rows[] = {{sp, &CLOGSET_STRMEM, 1158, -1},        {sp, &CLOGSET_ENDLOSSTR, 703, -1},
                      {sp, &CLOGSET_STRINTERVAL, 69, -1},     {sp, &CLOGSET_STRDAUER, 1103, -1},
                      {sp, &CLOGSET_SMEAN1, 843, 20},         {sp, &CLOGSET_SMEAN2, 358, 20},
                      {sp, &CLOGSET_SMINMAX, 699, 20},        {sp, &CLOGSET_SMETERS, 362, 20},
                      {sp, &CLOGSET_SOPERATOR, 724, 20},      {sp, &CLOGSET_SDISTURB, 515, 20},
                      {sp, &CLOGSET_SDEVENTS, 787, -1},       {sp, &CLOGSET_SDOPERATOR, 787, -1},
                      {sp, &CLOGSET_SDDISTURB, 787, -1},      {lp, &CLOGGER_STRPMEAN, 843, -1},
                      {lp, &CLOGGER_STRMEANLOG, 704, -1},     {lp, &CLOGGER_MINMAXSTR, 699, -1},
                      {lp, &CLOGGER_INTERVALSTR, 69, -1},     {lp, &CLOGGER_STRSYNC2, 560, -1},
                      {mp, &CLOGMETER_STRMEAS, 545, -1},      {mp, &CLOGMETER_ABLESUNGSTR, 719, -1},
                      {mp, &CLOGMETER_WOCHENTAGSTR, 720, -1}, {mp, &CLOGMETER_MONATTAGSTR, 721, -1},
                      {mp, &CLOGMETER_HOURSTR, 1101, -1}};
  for (const Row &row : rows)
    fw::cviSetLangIdCtrlValue(row.panel, *row.control, row.word, row.lineLen, 0);
  char alarms[fw::kLanguageTextSize] = "", events[fw::kLanguageTextSize] = "";
  if (fw::cviGetLanguageString(120, alarms, -1, 0) && fw::cviGetLanguageString(787, events, -1, 0)) {
    char text[2 * fw::kLanguageTextSize + 4];
    std::snprintf(text, sizeof text, "%s, \r\n%s", alarms, events);
    fw::cviSetCtrlValue(sp, CLOGSET_SEVENTS, text);
  }
  fw::cviSetLangIdListItemText(mp, CLOGMETER_DOM, 28, 722, 0);
  for (int mode = 1; mode <= 8; ++mode)
    fw::cviSetLangIdListItemText(mp, CLOGMETER_RDMODE, mode - 1, cloggerMeterReadWord(mode), 0);
  static constexpr int kDays[7] = {717, 711, 712, 713, 714, 715, 716};
  for (int day = 0; day < 7; ++day)
    fw::cviSetLangIdListItemText(mp, CLOGMETER_DOW, day, kDays[day], 0);
  cloggerSetConfigToPanel(r);
}

// ---- help ----

namespace {
bool among(int control, std::initializer_list<int *const *> groups, std::initializer_list<int> counts) {
  auto count = counts.begin();
  for (int *const *group : groups) {
    for (int i = 0; i < *count; ++i)
      if (*group[i] == control)
        return true;
    ++count;
  }
  return false;
}

int help(int event, int d1, int d2, int id) { return id ? fw::HelpEvent(event, d1, d2, id) : 0; }
} // namespace

int clogsetHelp(int event, int d1, int d2, int control) {
  if (control <= 0)
    return 0;
  int *const numerics[] = {&CLOGSET_MTOTAL,   &CLOGSET_IMEAN1,    &CLOGSET_IMEAN2,  &CLOGSET_IMINMAX, &CLOGSET_IMETERS,
                           &CLOGSET_IDISTURB, &CLOGSET_DMEAN1,    &CLOGSET_DMEAN2,  &CLOGSET_DMINMAX, &CLOGSET_DMETERS,
                           &CLOGSET_DEVENTS,  &CLOGSET_DOPERATOR, &CLOGSET_DDISTURB};
  if (control == CLOGSET_ENDLOSSTR || among(control, {kEndless}, {kLoggerPartitions}))
    return help(event, d1, d2, 1888);
  if (among(control, {kShares, numerics}, {kLoggerPartitions, 13}))
    return help(event, d1, d2, 1887);
  return 0;
}

int cloggerHelp(int event, int d1, int d2, int control) {
  if (control <= 0)
    return 0;
  if (control == CLOGGER_STRMEANLOG || among(control, {kPowerRings, kMeanRings, kPowerBoxes}, {7, 12, 7}))
    return help(event, d1, d2, 1890);
  if (control == CLOGGER_MINMAXSTR || among(control, {kMinMaxRings}, {12}))
    return help(event, d1, d2, 1893);
  if (control == CLOGGER_INTERVALT3)
    return help(event, d1, d2, 1892);
  if (control == CLOGGER_SYNC)
    return help(event, d1, d2, 1894);
  return 0;
}

int clogmeterHelp(int event, int d1, int d2, int control) {
  if (control <= 0)
    return 0;
  if (control == CLOGMETER_STRMEAS || among(control, {kMeterRings}, {16}))
    return help(event, d1, d2, 1896);
  if (control == CLOGMETER_ABLESUNGSTR || control == CLOGMETER_RDMODE || control == CLOGMETER_DOW ||
      control == CLOGMETER_DOM || control == CLOGMETER_HOURS)
    return help(event, d1, d2, 1897);
  return 0;
}

void clogmeterGetConfigFromPanel(DeviceConfig &r, int control) { cloggerGetConfigFromPanel(r, control); }
int clogmeterSetConfigToPanel(DeviceConfig &) { return 0; }
void clogmeterUpdateLanguage(DeviceConfig &) {}

} // namespace qxm::ostra
