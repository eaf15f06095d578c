#pragma once
// The UI-free model of the measurement, mean-value and meter blocks: defaults, checks and the
// scaling and conversion services the Ostra family's drivers share. Every routine works on the
// blocks and predicates it is given, never on a driver's globals.
#include "qxm/measurement/meas_config.h"

#include <cstdint>
#include <functional>

#include <qxm/core/range.h>

namespace qxm::measurement {

// ---- measurement block ----

// Period step of a frequency-range code: the unit and the least value of effPeriods.
int cmeasGetPeriodStep(int freqRange);
// The ratings of a measurement block (fields uPrim, uSec, uSecMax, iPrim, iSec, iSecMax) into
// what the inputs take: 50 ... 832 V and 0.1 ... 7.5 A secondary, 50 V ... 1e9 V and
// 0.1 A ... 200 kA primary; a rating that is no number takes the lower end. A secondary
// rating then stays at or below its range end.
template <class Block> void cmeasClampRatings(Block &m) {
  m.uSecMax = core::clampToRange(m.uSecMax, 50.0f, 832.0f);
  m.uSec = core::clampToRange(m.uSec, 50.0f, 832.0f);
  m.iSecMax = core::clampToRange(m.iSecMax, 0.1f, 7.5f);
  m.iSec = core::clampToRange(m.iSec, 0.1f, 7.5f);
  m.uPrim = core::clampToRange(m.uPrim, 50.0f, 1e9f);
  m.iPrim = core::clampToRange(m.iPrim, 0.1f, 200000.0f);
  m.uSec = core::atMost(m.uSec, m.uSecMax);
  m.iSec = core::atMost(m.iSec, m.iSecMax);
}
// Repairs the block in the page's order; non-finite floats first take their defaults.
// rogowski: the device has Rogowski current inputs.
void cmeasCheckBlock(MeasPars &m, bool rogowski);
// 100 * b / a - 100; 0 when a is 0.
double cmeasGetPercentAbove(float a, float b);
// SiCode prefix bits (bits 11-15 of a UnitCode) of a power-of-1000 index; 0 outside -8..8.
int cmeasGetUnitIndexVorsatz(int index);
// 10^(3 index) for -8..8, 1 otherwise.
double cmeasGetUnitIndexFactor(int index);
// Lines present of a connection type: bits 0-2 voltages, 3-5 currents; 0 for unknown codes.
int cmeasLineMask(int netzform);
// Measuring interval in seconds: effPeriods periods of ratedFreq; 0 when not finite.
double cmeasIntervalOf(const MeasPars &m);
// Primary values at the range ends; each ratio is rounded to f32 first and is 0 when not finite.
void cmeasUInennOf(const MeasPars &m, float *voltage, float *current);
// Bytes a connection-type text may take, terminator included.
inline constexpr int kNetzformTextSize = 100;
// Language word of a connection type's low byte; 0 for a code not in the table.
int cmeasNetzformWord(int code);
// The connection type's text (kNetzformTextSize bytes at most); the empty text for a code not
// in the table, so that a reused buffer never shows another device's type.
void cmeasGetNetzformString(int code, char *text);
// "%5.1f ... %5.1f Hz" with the limits of a range code (text of at least 32 bytes).
void cmeasGetFreqRangeString(int code, char *text);

// The rating the user just typed on the measurement page: only that one is clamped to its
// range before the range ends are worked out.
enum class TransformerRating { None, UPrim, USec, IPrim, ISec };
// The range ends of a measurement block (fields uPrim, uSec, uSecMax, iPrim, iSec, iSecMax)
// from the overrange percentages pu and pi, in double precision with single-precision
// results. A range end above what the inputs take (832 V, 7.5 A secondary; 1e9 V, 200 kA
// primary) lowers the rating instead: the percentage the user entered stays.
template <class Block> void cmeasTransformerValues(Block &m, double pu, double pi, TransformerRating typed) {
  double uSecMax = m.uSec * (pu + 100) / 100;
  double iSecMax = m.iSec * (pi + 100) / 100;
  const double uPrimMax = m.uPrim * (pu + 100) / 100;
  const double iPrimMax = m.iPrim * (pi + 100) / 100;
  const auto clamp = [](float &v, float lo, float hi) {
    if (v < lo)
      v = lo;
    if (v > hi)
      v = hi;
  };
  switch (typed) {
  case TransformerRating::UPrim: clamp(m.uPrim, 50, 1e9f); break;
  case TransformerRating::USec: clamp(m.uSec, 50, 832); break;
  case TransformerRating::IPrim: clamp(m.iPrim, 0.1f, 200000); break;
  case TransformerRating::ISec: clamp(m.iSec, 0.1f, 7.5f); break;
  case TransformerRating::None: break;
  }
  if (pu < 0)
    pu = 0;
  if (pi < 0)
    pi = 0;
  if (uSecMax > 832) {
    uSecMax = 832;
    m.uSec = static_cast<float>(100 * 832 / (pu + 100));
  }
  if (uPrimMax > 1e9)
    m.uPrim = static_cast<float>(100 * 1e9 / (pu + 100));
  if (iSecMax > 7.5) {
    iSecMax = 7.5;
    m.iSec = static_cast<float>(100 * 7.5 / (pi + 100));
  }
  if (iPrimMax > 200000)
    m.iPrim = static_cast<float>(100 * 200000 / (pi + 100));
  m.uSecMax = static_cast<float>(m.uSec * (pu + 100) / 100);
  m.iSecMax = static_cast<float>(m.iSec * (pi + 100) / 100);
}

// ---- mean-value block ----
inline constexpr int kMeanIntervalCount = 23;
extern const std::uint16_t kMeanIntervals[kMeanIntervalCount]; // seconds, ascending
// An interval as the device takes it: 0 -> 1, above 3600 -> 3600, else down to an offered one.
std::uint16_t cmeanRoundInterval(std::uint16_t seconds);
// Repairs the block: refused quantity codes become 0 (valid: the catalogue's verdict) and
// both intervals are rounded; the synchronisation sources stay as they are.
void cmeanCheckBlock(MeanPars &m, const std::function<bool(int code)> &valid);

// Index 0-11 of a mean value whose float lies at a register offset of a table of mean values
// (the second twelve from offset 24 repeat the first).
int cmeanGetIndexFromOffset(int offset);
// Appends "<word 385> n" with the value n to a synchronisation ring when I/O number n holds a
// digital input; the insert's result, 0 when nothing was appended.
int cmeanInsertDigitalInput(int panel, int ring, int ioNumber, bool digitalInput);

// ---- meters ----
inline constexpr int kMeterCount = 7;
// Meter index of an I/O position; -1 for positions without a meter and outside 0..10.
int cmetersGetMeterTypeFromModuleIndex(int position);
// I/O position of a meter index 0-6 (1, 5, 6, ..., 10); -1 otherwise.
int cmetersGetModuleIndexFromMeterType(int index);
// count x 10^exponent, the count unsigned 32 bits, the exponent unsigned 16 bits up to 100.
double cmetersValueToDouble(std::uint32_t count, std::uint32_t exponent);
// value / 10^exponent as an unsigned 32-bit count (exponent as its low 16 bits): an exponent
// above 308 gives 65535, a negative or NaN result 0, a result of 2^32 or more 4294967295.
void cmetersDoubleToValue(double value, std::uint32_t *count, int exponent);

} // namespace qxm::measurement
