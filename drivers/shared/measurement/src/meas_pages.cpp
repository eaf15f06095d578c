/*
 * Repairs measurement and mean-value settings and converts their codes and values into limits,
 * texts, factors and meter counts. The block checks change the caller's block in place, field
 * after field, and later steps rely on earlier ones having removed bad values. Lookups by code
 * return a fallback for a code they do not know instead of failing. Apart from constant tables and
 * one table of powers built on first use, nothing is kept between calls.
 */
#include "qxm/measurement/meas_pages.h"

#include "qxm/measurement/meastype.h"

#include "qxm/framework/wrap.h"
#include "qxm/ui/ui.h"

#include <qxm/core/range.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::measurement {

// A code outside 0-6 gives 1, not the 2 of code 0.
int cmeasGetPeriodStep(int freqRange) {
  static constexpr int kSteps[7] = {2, 2, 4, 1, 16, 32, 32};
  return freqRange >= 0 && freqRange <= 6 ? kSteps[freqRange] : 1;
}

namespace {

// A NaN passes every comparison below and would reach divisions and the device.
void finiteOrDefault(float &field, float fallback) {
  if (!std::isfinite(field))
    field = fallback;
}

void clampBelow(float &v, float lo) { v = core::atLeast(v, lo); }
void clampAbove(float &v, float hi) { v = core::atMost(v, hi); }

} // namespace

void cmeasCheckBlock(MeasPars &m, bool rogowski) {
  const MeasPars &d = cmeasDefaultValues;
  // These come before the clamping, which would turn a NaN into the lower end of its range, such
  // as 50 V, rather than the default.
  finiteOrDefault(m.ratedFreq, d.ratedFreq);
  finiteOrDefault(m.uPrim, d.uPrim);
  finiteOrDefault(m.uSec, d.uSec);
  finiteOrDefault(m.iPrim, d.iPrim);
  finiteOrDefault(m.iSec, d.iSec);
  finiteOrDefault(m.uSecMax, d.uSecMax);
  finiteOrDefault(m.iSecMax, d.iSecMax);

  cmeasClampRatings(m);

  float lo = 0, hi = 0;
  // The rated frequency depends on the range code: with code 3 the limits are 15 and 18.3 Hz, so a
  // stored 50 Hz becomes 18.3 Hz.
  cmeasGetFreqLimits(m.freqRange, &lo, &hi);
  clampBelow(m.ratedFreq, lo);
  clampAbove(m.ratedFreq, hi);

  const int step = cmeasGetPeriodStep(m.freqRange);
  // The largest step is 32, so raising the value to the step can never conflict with the cap of
  // 1024. The value is only raised to the step, not rounded to a multiple of it.
  if (m.effPeriods < step)
    m.effPeriods = static_cast<std::uint16_t>(step);
  if (m.effPeriods > 1024)
    m.effPeriods = 1024;
  if (m.ibTime == 0)
    m.ibTime = 1;
  if (m.ibTime > 60)
    m.ibTime = 60;
  // Bit 5 implies bit 2, which is added here; bit 2 alone leaves bit 5 as it is.
  if (m.measFlags & 0x20)
    m.measFlags |= 0x04;
  if (rogowski) {
    // Rogowski inputs have fixed ratings that override the current clamps.
    m.iPrim = 3000;
    // 10 lies above the 7.5 A that cmeasClampRatings allows, so these lines must stay after that
    // call.
    m.iSec = 10;
    m.iSecMax = 10;
    m.measFlags |= 0x100;
  }
}

double cmeasGetPercentAbove(float a, float b) {
  if (a == 0)
    return 0;
  // For a = 400 and b = 480 this gives 20, the overrange percentage of a 400 V rating with a 480 V
  // range end.
  return 100.0 * static_cast<double>(b) / static_cast<double>(a) - 100.0;
}

int cmeasGetUnitIndexVorsatz(int index) { return meastypeGetUnitIndexVorsatz(index); }

double cmeasGetUnitIndexFactor(int index) {
  if (index < -8 || index > 8)
    return 1.0;
  static constexpr double kPow[17] = {1e-24, 1e-21, 1e-18, 1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1.0,
                                      1e3,   1e6,   1e9,   1e12,  1e15,  1e18, 1e21, 1e24};
  // The range check above keeps index + 8 within 0 to 16; index 0 lands on the 1.0 in the middle.
  return kPow[index + 8];
}

int cmeasLineMask(int netzform) {
  switch (netzform) {
  case kNetz1L:
  // 9 is bits 0 and 3: one voltage and one current.
  case kNetz4LG: return 9;
  // 15 is three voltages (7) plus the first current (8).
  case kNetz3LG: return 15;
  // 27 is the first two voltages (3) plus the first two currents (24).
  case kNetz2L: return 27;
  case kNetz3LUARON:
  case kNetz4LU:
  case kNetz3LG12:
  case kNetz3LU:
  case kNetz4LUOPENY:
  case kNetz3LG23:
  case kNetz3LG31: return 63;
  default: return 0;
  }
}

double cmeasIntervalOf(const MeasPars &m) {
  // 10 periods at 50 Hz give 0.2 s. A ratedFreq of 0 makes the quotient infinite, which the next
  // line turns into 0.
  const double t = m.effPeriods * (1.0 / static_cast<double>(m.ratedFreq));
  return std::isfinite(t) ? t : 0.0;
}

void cmeasUInennOf(const MeasPars &m, float *voltage, float *current) {
  auto ratio = [](float num, float den) {
    // Rounding the ratio to float before the multiplication affects the last digits of the result.
    // With uPrim 20000, uSec 100 and uSecMax 120 the ratio is about 1.2 and the voltage about
    // 24000.
    const float r = static_cast<float>(static_cast<double>(num) / static_cast<double>(den));
    return std::isfinite(r) ? r : 0.0f;
  };
  *voltage = static_cast<float>(static_cast<double>(m.uPrim) * ratio(m.uSecMax, m.uSec));
  *current = static_cast<float>(static_cast<double>(m.iPrim) * ratio(m.iSecMax, m.iSec));
}

int cmeasNetzformWord(int code) {
  static constexpr struct {
    int code, word;
  } kWords[] = {{0, 347},  {1, 352},  {2, 542},  {3, 353},  {4, 354}, {5, 537},
                {17, 538}, {19, 541}, {20, 543}, {33, 539}, {49, 540}};
  for (const auto &w : kWords)
    if (w.code == (code & 0xFF))
      return w.word;
  return 0;
}

void cmeasGetNetzformString(int code, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  // The buffer is already empty here, so an unknown code needs no branch; a failed lookup empties
  // it again in case something was written.
  if (const int word = cmeasNetzformWord(code))
    if (!qxm::framework::cviGetLanguageString(word, text, kNetzformTextSize, -1, 0))
      text[0] = '\0';
}

void cmeasGetFreqRangeString(int code, char *text) {
  float lo = 0, hi = 0;
  cmeasGetFreqLimits(code, &lo, &hi);
  std::snprintf(text, 32, "%5.1f ... %5.1f Hz", static_cast<double>(lo), static_cast<double>(hi));
}

// ---- mean values ----

const std::uint16_t kMeanIntervals[kMeanIntervalCount] = {1,   2,   3,   4,   5,   6,   10,  12,  15,   20,   30,  60,
                                                          120, 180, 240, 300, 360, 600, 720, 900, 1200, 1800, 3600};

std::uint16_t cmeanRoundInterval(std::uint16_t seconds) {
  if (seconds == 0)
    return 1;
  if (seconds >= 3600)
    return 3600;
  // This relies on kMeanIntervals being ascending: the last entry not above the value wins, so 100
  // s becomes 60 s.
  std::uint16_t best = kMeanIntervals[0];
  for (std::uint16_t v : kMeanIntervals)
    if (v <= seconds)
      best = v;
  return best;
}

void cmeanCheckBlock(MeanPars &m, const std::function<bool(int)> &valid) {
  // Code 0 means no quantity and is kept without asking the predicate.
  for (std::uint16_t &code : m.meanTypes)
    if (code != 0 && !valid(code))
      code = 0;
  m.interval1 = cmeanRoundInterval(m.interval1);
  m.interval2 = cmeanRoundInterval(m.interval2);
}

// Each float takes two registers: offset 22 gives 11, and offset 26 gives 1 just as offset 2 does.
int cmeanGetIndexFromOffset(int offset) { return (offset >= 24 ? offset - 24 : offset) / 2; }

int cmeanInsertDigitalInput(int panel, int ring, int ioNumber, bool digitalInput) {
  if (!digitalInput)
    return 0;
  char word[qxm::framework::kLanguageTextSize] = "";
  qxm::framework::cviGetLanguageString(385, word, -1, 0);
  char text[qxm::framework::kLanguageTextSize + 16];
  std::snprintf(text, sizeof text, "%s %d", word, ioNumber);
  // The I/O number is also the item's value, so a selection can be read back without parsing the
  // text.
  return InsertListItem(panel, ring, -1, text, ioNumber);
}

// ---- meters ----

int cmetersGetMeterTypeFromModuleIndex(int position) {
  if (position == 1)
    return 0;
  // Positions 5 to 10 become meters 1 to 6; cmetersGetModuleIndexFromMeterType is the inverse.
  return position >= 5 && position <= 10 ? position - 4 : -1;
}

int cmetersGetModuleIndexFromMeterType(int index) {
  if (index == 0)
    return 1;
  return index >= 1 && index <= 6 ? index + 4 : -1;
}

double cmetersValueToDouble(std::uint32_t count, std::uint32_t exponent) {
  // The cap at 100 keeps e within the 101 entries of the table below.
  unsigned e = exponent & 0xFFFFu;
  if (e > 100)
    e = 100;
  // pow of an integral exponent is exact where 10^e is representable, unlike exp(e ln 10); the
  // 101 powers are worked out once, by pow itself, as every meter of every tick asks for one.
  static const std::array<double, 101> powers = [] {
    // Being the initialiser of a static, this runs on the first call only; later calls just read
    // the table.
    std::array<double, 101> p{};
    // By the library's pow at run time, as before: the compiler, folding pow itself, rounds
    // some powers otherwise (10^23 one bit lower), so the call goes through a pointer it cannot
    // see through.
    double (*volatile libraryPow)(double, double) = &::pow;
    for (std::size_t k = 0; k < p.size(); ++k)
      p[k] = libraryPow(10.0, static_cast<double>(k));
    return p;
  }();
  // A count of 1234 with exponent 2 gives 123400.
  return static_cast<double>(count) * powers[e];
}

void cmetersDoubleToValue(double value, std::uint32_t *count, int exponent) {
  const unsigned e = static_cast<unsigned>(exponent) & 0xFFFFu;
  // Beyond 308 the power of ten would overflow a double, so the division is skipped and a fixed
  // result used. A negative exponent ends up here too: the low 16 bits of -1 are 65535.
  const double x = e > 308 ? 65535.0 : value / std::pow(10.0, static_cast<double>(e));
  // Written as a negated comparison so that NaN lands here as well. Both limits must be tested
  // before the cast, since converting a double outside the 32-bit range is undefined; within it
  // the fraction is cut, so 12.9 becomes 12.
  if (!(x > 0))
    *count = 0; // negative or NaN
  else if (x >= 4294967296.0)
    *count = 4294967295u;
  else
    *count = static_cast<std::uint32_t>(x);
}

} // namespace qxm::measurement
