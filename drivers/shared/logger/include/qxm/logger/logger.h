#pragma once
// The logger and recorder blocks' rules without UI. Partition n (0-6) is bit n of the
// endless word and of the command masks, and byte n of the memory split.
#include <qxm/ostra_blocks/disturb.h>
#include <qxm/ostra_blocks/logger.h>

#include <cstdint>
#include <functional>

namespace qxm::ostra {}
namespace qxm::logger {
// The Ostra block layouts (qxm/ostra_blocks) are what these routines read and fill.
using namespace qxm::ostra;

inline constexpr int kLoggerPartitions = 7;
inline constexpr int kPowerMeanCount = 7;
inline constexpr int kLoggerMeanCount = 12;
inline constexpr int kLoggerMinMaxCount = 12;
inline constexpr int kLoggerMeterCount = 16;
// The power-mean codes in the order of their check boxes.
inline constexpr std::uint16_t kPowerMeanCodes[kPowerMeanCount] = {0x0D00, 0x0D05, 0x0D0A, 0x0D0F,
                                                                   0x0D14, 0x0D19, 0x0D1E};
// Alarms/events and the operator list always run endless.
inline constexpr std::uint16_t kAlwaysEndless = 0x30;
inline constexpr std::uint8_t kDefaultTrigger = 26;

// ---- lists ----
// Removes element index; the rest moves down and the last element becomes 0.
void cloggerShiftArray(int index, std::uint16_t *values, int count);
void cloggerShiftArray(int index, std::uint8_t *values, int count);
// Moves the zero entries to the end; the others keep their order.
void cloggerShiftZeroes(std::uint16_t *values, int count);
int cloggerGetNumValues(const std::uint16_t *values, int count);
// Index 0-6 of a power-mean code, -1 when it is none.
int cloggerGetPowerMeanIndex(std::uint16_t code);

// ---- memory split ----
int cloggerGetTotalMemory(const LoggerPars &b);
// Byte 7 becomes 0; in partition order each share is cut so the running total stays <= 100.
void cloggerLimitSplit(LoggerPars &b);
// Byte 7 becomes 0 and partition n takes value; when the total then exceeds 100 the new share
// gives way: 100 - min(sum of the six others, 100).
void cloggerGiveWay(LoggerPars &b, int partition, int value);

// ---- checks ----
struct LoggerCheckContext {
  bool hasLogger = false;
  std::function<bool(int code)> valid;              // the device can measure the code
  std::function<bool(int position)> digitalInputAt; // the I/O position holds a digital input
};
// Spare 0; lists cleared without a logger, invalid codes removed and compacted; endless bits
// 4 and 5 set; the split limited to 100; a synchronisation source naming no digital input 0.
void cloggerCheckBlock(LoggerPars &b, const LoggerCheckContext &c);

// Trigger of the recorder: a limit (0-15) while that limit is used, a digital input (16-22)
// while its position holds a digital input, every code from 23 on.
bool cdisturbTriggerValid(int code, const std::function<bool(int limit)> &limitValid,
                          const std::function<bool(int position)> &digitalInputAt);
// An invalid trigger becomes 26, invalid quantity codes 0; the result is 12.
int cdisturbCheckBlock(DisturbPars &b, bool triggerValid, const std::function<bool(int code)> &valid);

// ---- durations ----
struct DurationInputs {
  std::uint64_t memory = 0; // bytes of logger memory; 0 when the device does not tell
  LoggerPars logger{};
  DisturbPars disturb{};
  double powerMeanInterval = 0; // s
  double meanInterval = 0;      // s
};
// Seconds for masks 1-8, entries for 16 and 32, recordings for 64; 0 for other masks, for a
// share too small for its header and for a recorder without samples.
double cloggerCalcDuration(const DurationInputs &in, int mask);
// Seconds between meter read-outs for read modes 1-8, else 0.
double cloggerGetMeterInterval(int readMode);

// ---- time display and units ----
// The CLOGSET display of x seconds: value x / divisor in the unit (word 0 with a literal unit).
struct IntervalDisplay {
  double value;
  int word;            // language word, 0 for a literal unit
  const char *literal; // "ms" or "s" when word is 0
};
IntervalDisplay cloggerIntervalDisplay(double seconds);
// The largest unit a time fits (0 s ... 5 years; months never), and the time as a whole
// number of it.
int cloggerTimeUnitOf(double seconds);
void cloggerTimeToUnit(double seconds, double &value, int &unit);
// Units 0-5: the language words 672-667 and the factors 1 ... 31536000.
int cloggerTimeUnitWord(int unit);
double cloggerTimeUnitFactor(int unit);
// The unit's language text; the text becomes empty for other units.
void cloggerGetTimeUnitString(int unit, char *text);
// Value into the value control, the unit's text into the unit control.
void cloggetSetTimeAndUnitToControl(int panel, int valueControl, int unitControl, double value, int unit);
void cloggerTimeToControls(int panel, int valueControl, int unitControl, double seconds);
// The seconds the controls show: the unit text compared with words 672-667 (no match: factor
// 1); 0 without a language.
double cloggerTimeFromControl(int panel, int valueControl, int unitControl);
// Meter read modes 1-8: the language words 770, 771, 705-710; other modes an empty text.
int cloggerMeterReadWord(int mode);
void cloggerGetMeterReadString(int mode, char *text);

} // namespace qxm::logger
