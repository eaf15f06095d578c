// The logger and recorder blocks' rules without UI.
#include "qxm/logger/logger.h"

#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>

#include "qxm/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qxm::logger {
namespace fw = qxm::framework;

namespace {
template <class T> void shiftArray(int index, T *values, int count) {
  if (!values || index < 0 || index >= count)
    return;
  for (int i = index; i < count - 1; ++i)
    values[i] = values[i + 1];
  values[count - 1] = 0;
}
} // namespace

void cloggerShiftArray(int index, std::uint16_t *values, int count) { shiftArray(index, values, count); }
void cloggerShiftArray(int index, std::uint8_t *values, int count) { shiftArray(index, values, count); }

void cloggerShiftZeroes(std::uint16_t *values, int count) {
  // The entries kept close up in their order and the zeros go to the end, in one pass: shifting
  // the rest of the list down at each zero took the square of the list for every gap, on every
  // read of a device whose lists are mostly empty.
  if (!values || count <= 1)
    return;
  std::fill(std::remove(values, values + count, std::uint16_t{0}), values + count, std::uint16_t{0});
}

int cloggerGetNumValues(const std::uint16_t *values, int count) {
  int n = 0;
  for (int i = 0; values && i < count; ++i)
    n += values[i] != 0;
  return n;
}

int cloggerGetPowerMeanIndex(std::uint16_t code) {
  for (int i = 0; i < kPowerMeanCount; ++i)
    if (kPowerMeanCodes[i] == code)
      return i;
  return -1;
}

int cloggerGetTotalMemory(const LoggerPars &b) {
  int sum = 0;
  for (int n = 0; n < kLoggerPartitions; ++n)
    sum += b.memorySplit[n];
  return sum;
}

void cloggerLimitSplit(LoggerPars &b) {
  b.memorySplit[7] = 0;
  int total = 0;
  for (int n = 0; n < kLoggerPartitions; ++n) {
    b.memorySplit[n] = static_cast<std::uint8_t>(std::min<int>(b.memorySplit[n], 100 - total));
    total += b.memorySplit[n];
  }
}

void cloggerGiveWay(LoggerPars &b, int partition, int value) {
  b.memorySplit[7] = 0;
  if (partition < 0 || partition >= kLoggerPartitions)
    return;
  b.memorySplit[partition] = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  if (cloggerGetTotalMemory(b) > 100) {
    const int others = cloggerGetTotalMemory(b) - b.memorySplit[partition];
    b.memorySplit[partition] = static_cast<std::uint8_t>(100 - std::min(others, 100));
  }
}

namespace {
// The sync source names an I/O number: position + 1 of positions 1 and 5-10.
bool syncNumberAllowed(int number) { return number == 2 || (number >= 6 && number <= 11); }

void checkList(std::uint16_t *list, int count, const LoggerCheckContext &c) {
  for (int i = 0; i < count; ++i)
    if (!c.hasLogger || (list[i] && !(c.valid && c.valid(list[i]))))
      list[i] = 0;
  cloggerShiftZeroes(list, count);
}
} // namespace

void cloggerCheckBlock(LoggerPars &b, const LoggerCheckContext &c) {
  b.spare = 0;
  checkList(b.powerMeans, kPowerMeanCount, c);
  checkList(b.means, kLoggerMeanCount, c);
  checkList(b.minMax, kLoggerMinMaxCount, c);
  checkList(b.meters, kLoggerMeterCount, c);
  b.endless = static_cast<std::uint16_t>(b.endless | kAlwaysEndless);
  cloggerLimitSplit(b);
  if (b.sync && !(syncNumberAllowed(b.sync) && c.digitalInputAt && c.digitalInputAt(b.sync - 1)))
    b.sync = 0;
}

bool cdisturbTriggerValid(int code, const std::function<bool(int limit)> &limitValid,
                          const std::function<bool(int position)> &digitalInputAt) {
  if (code < 0 || code > 255)
    return false;
  if (code <= 15)
    return limitValid && limitValid(code);
  if (code <= 22) {
    const int position = code == 16 ? 1 : code - 12;
    return digitalInputAt && digitalInputAt(position);
  }
  return true;
}

int cdisturbCheckBlock(DisturbPars &b, bool triggerValid, const std::function<bool(int code)> &valid) {
  if (!triggerValid)
    b.trigger = kDefaultTrigger;
  for (std::uint16_t &q : b.quantity)
    if (q && !(valid && valid(q)))
      q = 0;
  return 12;
}

// ---- durations ----

double cloggerGetMeterInterval(int readMode) {
  static constexpr double kSeconds[8] = {60, 3600, 86400, 604800, 2678400, 7862400, 15724800, 31449600};
  return readMode >= 1 && readMode <= 8 ? kSeconds[readMode - 1] : 0;
}

double cloggerCalcDuration(const DurationInputs &in, int mask) {
  const LoggerPars &l = in.logger;
  struct Row {
    int mask;
    double header, perValue, perRecord;
  };
  static constexpr Row kRows[7] = {{1, 44, 4, 4},    {2, 44, 4, 4},   {4, 44, 16, 4}, {8, 48, 4, 8},
                                   {16, 116, 0, 12}, {32, 36, 0, 16}, {64, 44, 4, 12}};
  int partition = -1;
  for (int n = 0; n < kLoggerPartitions; ++n)
    if (kRows[n].mask == mask)
      partition = n;
  if (partition < 0)
    return 0;
  double count = 0, span = 1;
  switch (partition) {
  case 0:
    count = cloggerGetNumValues(l.powerMeans, kPowerMeanCount);
    span = in.powerMeanInterval;
    break;
  case 1:
    count = cloggerGetNumValues(l.means, kLoggerMeanCount);
    span = in.meanInterval;
    break;
  case 2:
    count = cloggerGetNumValues(l.minMax, kLoggerMinMaxCount);
    span = l.minMaxInterval;
    break;
  case 3:
    count = cloggerGetNumValues(l.meters, kLoggerMeterCount);
    span = cloggerGetMeterInterval(l.readMode);
    break;
  case 6:
    count = cloggerGetNumValues(in.disturb.quantity, 12);
    // A recording of no samples would divide by zero: such a recorder holds nothing.
    span = in.disturb.samples ? 1.0 / in.disturb.samples : 0.0;
    break;
  default: break;
  }
  const Row &row = kRows[partition];
  const double usable = static_cast<double>(in.memory) * l.memorySplit[partition] / 100.0;
  double records = 0.9 * (usable - row.header - count * row.perValue) / (count * row.perValue + row.perRecord);
  if (!(records > 0))
    records = 0;
  return records * span;
}

// ---- time units ----

// The unit "hours" has a word of its own: 670 is the meter read-out hour.
constexpr int kWordHours = LW(1101);

IntervalDisplay cloggerIntervalDisplay(double x) {
  if (x < 1)
    return {x / 0.001, 0, "ms"};
  if (x < 60)
    return {x, 0, "s"};
  if (x < 3600)
    return {x / 60, 671, nullptr};
  if (x < 86400)
    return {x / 3600, kWordHours, nullptr};
  if (x < 2678400)
    return {x / 86400, 669, nullptr};
  if (x < 31536000)
    return {x / 2678400, 668, nullptr};
  return {x / 31536000, 667, nullptr};
}

int cloggerTimeUnitOf(double seconds) {
  if (seconds < 60)
    return 0;
  if (seconds < 3600)
    return 1;
  if (seconds < 86400)
    return 2;
  if (seconds < 31536000)
    return 3;
  return 5;
}

void cloggerTimeToUnit(double seconds, double &value, int &unit) {
  unit = cloggerTimeUnitOf(seconds);
  value = std::trunc(seconds / cloggerTimeUnitFactor(unit));
}

int cloggerTimeUnitWord(int unit) {
  static constexpr int kWords[6] = {LW(672), LW(671), kWordHours, LW(669), LW(668), LW(667)};
  return unit >= 0 && unit <= 5 ? kWords[unit] : 0;
}

double cloggerTimeUnitFactor(int unit) {
  static constexpr double kFactor[6] = {1, 60, 3600, 86400, 2628000, 31536000};
  return unit >= 0 && unit <= 5 ? kFactor[unit] : 1;
}

void cloggerGetTimeUnitString(int unit, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  if (const int word = cloggerTimeUnitWord(unit))
    fw::cviGetLanguageString(word, text, -1, 0);
}

void cloggetSetTimeAndUnitToControl(int panel, int valueControl, int unitControl, double value, int unit) {
  SetCtrlVal(panel, valueControl, value);
  char text[fw::kLanguageTextSize] = "";
  cloggerGetTimeUnitString(unit, text);
  fw::cviSetCtrlValue(panel, unitControl, text);
}

void cloggerTimeToControls(int panel, int valueControl, int unitControl, double seconds) {
  double value = 0;
  int unit = 0;
  cloggerTimeToUnit(seconds, value, unit);
  cloggetSetTimeAndUnitToControl(panel, valueControl, unitControl, value, unit);
}

double cloggerTimeFromControl(int panel, int valueControl, int unitControl) {
  char shown[256] = "";
  GetCtrlVal(panel, unitControl, shown);
  char word[fw::kLanguageTextSize] = "";
  if (!fw::cviGetLanguageString(cloggerTimeUnitWord(0), word, -1, 0))
    return 0;
  double factor = 1;
  for (int unit = 0; unit <= 5; ++unit) {
    if (unit > 0 && !fw::cviGetLanguageString(cloggerTimeUnitWord(unit), word, -1, 0))
      continue;
    if (std::strcmp(shown, word) == 0) {
      factor = cloggerTimeUnitFactor(unit);
      break;
    }
  }
  double value = 0;
  GetCtrlVal(panel, valueControl, &value);
  return value * factor;
}

int cloggerMeterReadWord(int mode) {
  static constexpr int kWords[8] = {770, 771, 705, 706, 707, 708, 709, 710};
  return mode >= 1 && mode <= 8 ? kWords[mode - 1] : 0;
}

void cloggerGetMeterReadString(int mode, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  if (const int word = cloggerMeterReadWord(mode))
    fw::cviGetLanguageString(word, text, -1, 0);
}

} // namespace qxm::logger
