/*
 * Maps measurement-type codes, a group in the high bits and an index in the low byte, to validity,
 * nominal value, range, unit and prefix for a given configuration. Most queries first reduce the
 * code through resolve(), which turns maxima, energies, means and min/max types into the basic
 * quantity they derive from, and then switch on the resulting group. Basic quantities then go
 * through per-network index sets held as 64-bit masks. The functions keep no state of their own:
 * everything comes from the MeasConfig or MeanList passed in, so there is no required call order.
 */
#include "qxm/measurement/meastype.h"

#include "qxm/framework/unit.h"

#include <cmath>

namespace qxm::measurement {

namespace fw = qxm::framework;

namespace {

// Index sets of up to 64 indexes as bit masks.
constexpr std::uint64_t R(int a, int b) {
  // Both ends are inclusive, and a > b yields the empty set. Bounds must stay within 0 to 63,
  // since shifting a 64-bit value by 64 or more is undefined. R(4, 6) sets bits 4, 5 and 6, which
  // is 0x70.
  std::uint64_t m = 0;
  for (int i = a; i <= b; ++i)
    m |= std::uint64_t{1} << i;
  return m;
}
constexpr std::uint64_t B(int a) { return R(a, a); }
// The range test has to come before the shift. Indexes are taken from a full byte, so values up to
// 255 arrive here and must simply count as not in the set.
constexpr bool has(std::uint64_t set, int i) { return i >= 0 && i < 64 && ((set >> i) & 1); }

// Kept as float so that the nominal-value arithmetic stays in single precision until the result is
// returned as double.
constexpr float kSqrt3 = 1.7320508f;

// A code is group * 256 + index: 0x0421 splits into group 4 and index 33.
int groupOf(int code) { return code >> 8; }
int indexOf(int code) { return code & 0xFF; }

// Follows a mean-value list entry. `visited` marks the entries on the way; meeting one
// again is a cycle, which resolves as code 0.
int resolve(const MeanList &list, int code, unsigned visited);

// Does no bounds check on entry: callers must pass 0 to kMeanListSize - 1. Each step adds one bit
// to visited, so the recursion ends after at most one visit per entry. If entry 0 holds 14:1 and
// entry 1 holds 14:0, resolving 14:0 visits 0, then 1, then meets 0 again and gives 0.
int resolveEntry(const MeanList &list, int entry, unsigned visited) {
  if (visited & (1u << entry))
    return 0;
  return resolve(list, list[entry], visited | (1u << entry));
}

// Reduces a code to its basic quantity. The fixed mappings land in groups 1, 2 or 3, which come
// back unchanged, so one step is enough; only groups 14 and 60 can recurse, through the mean list.
// An index outside a group's range returns the code as it came, and callers then see the original
// group.
int resolve(const MeanList &list, int code, unsigned visited) {
  const int g = groupOf(code);
  const int n = indexOf(code);
  auto to = [](int group, int index) { return group * 256 + index; };
  switch (g) {
  case 4:
    // Indexes 0 to 31 are maxima and 32 to 43 minima, so both 0 and 32 lead to basic index 0.
    // Index 33 becomes 33 - 32 = 1, the same quantity as maximum 1.
    if (n == 0 || n == 32)
      return to(1, 0);
    if (n <= 29)
      return to(1, n);
    if (n == 30)
      return to(1, 47);
    if (n == 31)
      return to(1, 48);
    if (n <= 38)
      return to(1, n - 32);
    if (n <= 42)
      return to(1, 30);
    if (n == 43)
      return to(1, 29);
    return code;
  // Ratio maxima 0 to 14 line up with group 2 indexes 6 to 20.
  case 5: return n <= 14 ? to(2, n + 6) : code;
  case 7:
    if (n > 23)
      return code;
    // The first twelve energies are totals and map to total active (17) or reactive (21) power.
    // The later ones are per phase, in blocks of three.
    if (n == 0 || n == 1 || n == 6 || n == 7)
      return to(1, 17);
    if (n <= 11)
      return to(1, 21);
    return to(1, (n % 6 < 3 ? 18 : 19) + n % 6); // 12-14, 18-20 -> 18-20; 15-17, 21-23 -> 22-24
  case 11:
    if (n > 11)
      return code;
    // Indexes 8 to 11 are four variants of one quantity, so they share basic index 8.
    return to(3, n <= 7 ? n : 8);
  case 12:
    if (n > 31)
      return code;
    // Four indexes per block, the total followed by three phases. Index 5 gives 17 + 1 = 18, index
    // 30 gives 21 + 2 = 23.
    return to(1, (n <= 11 ? 17 : 21) + n % 4);
  case 13:
    if (n > 55)
      return code;
    // The index sets here must match the layout that the display names for group 13 use: active
    // power in this set, apparent power in the next, and what remains is reactive.
    if (has(R(0, 9) | B(35) | B(36) | B(42) | B(43) | B(49) | B(50), n))
      return to(1, 17);
    if (has(R(30, 34) | B(41) | B(48) | B(55), n))
      return to(1, 25);
    return to(1, 21);
  // The 48 indexes repeat the list entries, so the remainder selects the entry whatever statistic
  // the index stands for.
  case 14: return n < 48 ? resolveEntry(list, n % kMeanListSize, visited) : code;
  case 60:
    if (n <= 6)
      return to(1, n);
    if (n == 7)
      return to(1, 29);
    if (n <= 9)
      return to(1, 17);
    if (n <= 13)
      return to(1, 21);
    if (n == 14)
      return to(1, 25);
    // Indexes 15 to 26 refer to mean-list entries 0 to 11.
    if (n <= 26)
      return resolveEntry(list, n - 15, visited);
    return code;
  default: return code;
  }
}

// Turns NaN and infinity from unusual configuration values into 0.
double finite(double v) { return std::isfinite(v) ? v : 0.0; }

// U and I of the nominal values: secondary (ranges) or primary (scaled by the transformer).
struct Nominal {
  // p is the plain product u * i. The factors for three-phase totals or single phases are applied
  // later, in basicNominal().
  float u, i, p;
};

// With primary 0 the values are uPrim and iPrim as configured. Otherwise the measuring-range ends
// are scaled by the transformer ratio: uPrim 10000, uSec 100 and uSecMax 120 give 120 * 100 =
// 12000. A zero uSec or iSec makes that ratio 0 instead of dividing, so the value and the power
// become 0.
Nominal nominalOf(const MeasConfig &c, int primary) {
  const MeasBlock &m = c.meas;
  // The catalogue's "voltage/current range" is the primary rating; its "primary voltage/current"
  // is the secondary end of the measuring range.
  Nominal n{m.uPrim, m.iPrim, 0};
  if (primary) {
    const float ru = m.uSec != 0 ? m.uPrim / m.uSec : 0.0f;
    const float ri = m.iSec != 0 ? m.iPrim / m.iSec : 0.0f;
    n.u = m.uSecMax * ru;
    n.i = m.iSecMax * ri;
  }
  n.p = n.u * n.i;
  return n;
}

float frequencyNominal(const MeasConfig &c, int primary) {
  static constexpr float kFreq[7][2] = {{50, 65},   {50, 70},   {75, 140}, {16.666667f, 18},
                                        {400, 440}, {800, 880}, {800, 880}};
  // Codes up to 6 select a table row, with the first column for secondary and the second for
  // primary; code 3 gives 16.666667 or 18. Higher codes use the configured rated frequency for
  // both.
  const int code = c.meas.freqRange;
  return code <= 6 ? kFreq[code][primary ? 1 : 0] : c.meas.ratedFreq;
}

// One row of the basic nominal-value table: the index sets of each kind of value.
struct NominalRow {
  // uThird and pThird mean division by the square root of 3, not by 3. The sets within a row do
  // not overlap, so the order in which basicNominal() tests them does not affect the result.
  std::uint64_t u, uThird, uHalf, i, pSqrt3, pThird, p, pHalf, one, angle;
};

// The rows are static constants, so the returned pointer stays valid. Networks that share a row
// share their nominal values; an unknown network gives nullptr, which the caller must test.
const NominalRow *nominalRowOf(int netzform) {
  static constexpr std::uint64_t kOne3 = B(30) | B(34) | B(38);
  static constexpr std::uint64_t kPow = B(17) | B(21) | B(25);
  static constexpr std::uint64_t kAngle = R(44, 46);
  static constexpr NominalRow k1L = {0, B(0), 0, B(8) | B(13) | B(55), 0, kPow, 0, 0, kOne3, 0};
  static constexpr NominalRow k4LG = {0, B(0), 0, B(8) | B(13) | B(55), kPow, 0, 0, 0, kOne3, 0};
  static constexpr NominalRow k3LG = {R(4, 6), 0, 0, B(8) | B(13) | B(48) | R(52, 55), kPow, 0, 0, 0, kOne3, 0};
  static constexpr NominalRow k3LGx = {
      R(4, 6) | B(47) | R(49, 51), 0, 0, B(8) | B(13) | B(48) | R(52, 55), kPow, 0, 0, 0, kOne3, kAngle};
  static constexpr NominalRow k3LU = {R(4, 6) | B(42) | B(47) | R(49, 51),
                                      0,
                                      0,
                                      R(9, 11) | R(14, 16) | B(43) | B(48) | R(52, 54),
                                      kPow,
                                      0,
                                      0,
                                      0,
                                      kOne3,
                                      kAngle};
  static constexpr NominalRow k4LU = {R(4, 6),   R(1, 3) | B(7) | B(42) | B(47) | R(49, 51),
                                      0,         R(9, 12) | R(14, 16) | B(43) | B(48) | R(52, 55),
                                      kPow,      R(18, 20) | R(22, 24) | R(26, 28),
                                      0,         0,
                                      R(30, 41), kAngle};
  static constexpr NominalRow k2L = {B(0),
                                     0,
                                     B(1) | B(2) | B(42),
                                     B(9) | B(10) | B(12) | B(14) | B(15) | B(43),
                                     0,
                                     0,
                                     kPow,
                                     B(18) | B(19) | B(22) | B(23) | B(26) | B(27),
                                     R(30, 32) | R(34, 36) | R(38, 40),
                                     kAngle};
  switch (netzform) {
  case kNetz1L: return &k1L;
  case kNetz4LG: return &k4LG;
  case kNetz3LG: return &k3LG;
  case kNetz3LG12:
  case kNetz3LG23:
  case kNetz3LG31: return &k3LGx;
  case kNetz3LUARON:
  case kNetz3LU: return &k3LU;
  case kNetz4LU:
  case kNetz4LUOPENY: return &k4LU;
  case kNetz2L: return &k2L;
  default: return nullptr;
  }
}

// With uPrim 400, iPrim 5 and primary 0, a kNetz4LU network gives 400 for index 4, 400 / 1.732 =
// 230.9 for index 1, 1.732 * 2000 = 3464 for index 17 and 2000 / 1.732 = 1154.7 for index 18, so
// three phases add up to the total.
double basicNominal(const MeasConfig &c, int n, int primary) {
  const int nf = c.meas.netzform;
  // Frequency does not depend on the network, so it is answered before the row lookup can fail.
  if (n == 29)
    return frequencyNominal(c, primary);
  const NominalRow *row = nominalRowOf(nf);
  if (!row)
    return 0;
  const Nominal v = nominalOf(c, primary);
  if (has(row->u, n))
    return v.u;
  if (has(row->uThird, n))
    return v.u / kSqrt3;
  if (has(row->uHalf, n))
    return v.u / 2.0f;
  if (has(row->i, n))
    return v.i;
  if (has(row->pSqrt3, n))
    return kSqrt3 * v.p;
  if (has(row->pThird, n))
    return v.p / kSqrt3;
  if (has(row->p, n))
    return v.p;
  if (has(row->pHalf, n))
    return v.p / 2.0f;
  if (has(row->one, n))
    return 1;
  if (has(row->angle, n)) {
    // The limit is 120 degrees just for secondary values on the listed networks and 180 in the
    // other cases. Rows without an angle set never get here and end in the 0 below.
    const bool threePhase =
        nf == 1 || nf == 2 || nf == 3 || nf == 4 || nf == 17 || nf == 19 || nf == 20 || nf == 33 || nf == 49;
    return !primary && threePhase ? 120 : 180;
  }
  return 0;
}

// The module type decides whether the unit field may be used: a position that is not a digital
// input yields the caller's fallback.
int digitalUnitOf(const MeasConfig &c, int index, int fallback) {
  const int pos = meastypeGetIoModuleIndex(index);
  return cdevinfoGetModuleType(c, pos) == kModuleDigitalIn ? c.digital[pos].unitOrMeasType : fallback;
}

} // namespace

void meastypeGetBaseOffsAddr(int code, int *group, int *index) {
  *group = groupOf(code);
  *index = indexOf(code);
}

// Inverse of meastypeGetBaseOffsAddr() for indexes 0 to 255; a larger index would carry into the
// group.
int meastypeGetMeasType(int group, int index) { return group * 256 + index; }

int meastypeGetBasicMeasType(const MeanList &meanList, int code) { return resolve(meanList, code, 0); }

int measGetMeanBaseType(const MeanList &meanList, int entry) {
  // resolveEntry() shifts and indexes by entry without checking, so the bounds are enforced here.
  // Out of range reads as code 0.
  if (entry < 0 || entry >= kMeanListSize)
    return 0;
  return resolveEntry(meanList, entry, 0);
}

// An unknown network leaves the set empty, so every index is invalid. These sets are independent
// of the nominal-value rows above: a new index or network needs an entry in both.
int meastypeBaseValueIsValid(int netzform, int index) {
  std::uint64_t set = 0;
  switch (netzform) {
  case kNetz1L:
  case kNetz4LG: set = B(0) | B(8) | B(13) | B(17) | B(21) | B(25) | B(29) | B(30) | B(34) | B(38); break;
  case kNetz3LG:
  case kNetz3LG12:
  case kNetz3LG23:
  case kNetz3LG31:
    set =
        R(4, 6) | B(8) | B(13) | B(17) | B(21) | B(25) | B(29) | B(30) | B(34) | B(38) | B(42) | R(44, 47) | R(52, 54);
    break;
  case kNetz3LUARON:
  case kNetz3LU:
    set = R(4, 6) | R(9, 11) | R(14, 17) | B(21) | B(25) | B(29) | B(30) | B(34) | B(38) | R(42, 55);
    break;
  case kNetz4LU: set = R(1, 7) | R(9, 12) | R(14, 55); break;
  // Differs from kNetz4LU by leaving out index 7.
  case kNetz4LUOPENY: set = R(1, 6) | R(9, 12) | R(14, 55); break;
  case kNetz2L:
    set = R(0, 2) | B(7) | B(9) | B(10) | B(12) | B(14) | B(15) | R(17, 19) | R(21, 23) | R(25, 27) | R(29, 32) |
          R(34, 36) | R(38, 40) | B(42) | B(43);
    break;
  default: break;
  }
  return has(set, index) ? 1 : 0;
}

namespace {

bool validGroup2(int nf, int n) {
  std::uint64_t set = 0;
  switch (nf) {
  case kNetz1L:
  case kNetz4LG: set = B(10) | B(17); break;
  case kNetz3LG:
  case kNetz3LG12:
  case kNetz3LG23:
  case kNetz3LG31: set = B(0) | B(1) | B(6) | R(14, 17); break;
  // Compared with kNetz3LU, this network lacks indexes 3, 4 and 7.
  case kNetz3LUARON: set = B(0) | B(1) | B(6) | R(14, 16) | R(18, 20); break;
  case kNetz3LU: set = B(0) | B(1) | B(3) | B(4) | B(6) | B(7) | R(14, 16) | R(18, 20); break;
  case kNetz4LU: set = R(0, 9) | R(11, 13) | R(18, 20); break;
  case kNetz4LUOPENY: set = R(3, 5) | B(7) | B(9) | R(11, 13) | R(18, 20); break;
  case kNetz2L: set = B(11) | B(12) | B(18) | B(19); break;
  default: break;
  }
  return has(set, n);
}

// The sixteen indexes are four quantities of four, the total first and then three phases. Most
// networks offer the totals 0, 4, 8 and 12, while kNetz2L adds the first two phases of each
// quantity.
bool validGroup3(int nf, int n) {
  std::uint64_t set = 0;
  switch (nf) {
  case kNetz1L:
  case kNetz4LG:
  case kNetz3LG:
  case kNetz3LG12:
  case kNetz3LG23:
  case kNetz3LG31:
  case kNetz3LUARON:
  case kNetz3LU: set = B(0) | B(4) | B(8) | B(12); break;
  case kNetz4LU:
  case kNetz4LUOPENY: set = R(0, 15); break;
  case kNetz2L: set = R(0, 2) | R(4, 6) | R(8, 10) | R(12, 14); break;
  default: break;
  }
  return has(set, n);
}

} // namespace

// Validity is decided on the resolved code, so a maximum or mean is valid exactly when its basic
// quantity is. Code 0 counts as valid, which also covers a cyclic mean entry.
int meastypeIsValid(const MeasConfig &config, int code) {
  const int basic = meastypeGetBasicMeasType(config.mean.meanTypes, code);
  const int g = groupOf(basic);
  const int n = indexOf(basic);
  const int nf = config.meas.netzform;
  switch (g) {
  case 0:
  case 15:
  case 18:
  case 22:
  case 34:
  case 37:
  case 40:
  case 43:
  case 53:
  case 250: return 1;
  case 1: return meastypeBaseValueIsValid(nf, n);
  case 2: return validGroup2(nf, n);
  case 3: return validGroup3(nf, n);
  case 5: return nf == 4 || nf == 20;
  case 8:
  case 9: return cdevinfoIsValidInputMeter(config, meastypeGetIoModuleIndex(n));
  // Harmonic groups come in three runs, 15-20, 34-39 and 40-45, with the phase given by the
  // position in the run. Groups 16, 35 and 41 are the second position of each and must keep the
  // same rule.
  case 16:
  case 35:
  case 41: return nf != 0 && nf != 2;
  case 17:
  case 36:
  case 42: return nf != 0 && nf != 2 && nf != 5;
  case 19:
  case 38:
  case 44: return nf == 3 || nf == 4 || nf == 5 || nf == 19 || nf == 20;
  case 20:
  case 39:
  case 45: return nf == 3 || nf == 4 || nf == 19 || nf == 20;
  default: return 0;
  }
}

// The two tariff halves share modules: indexes 1-6 and 8-13 both map to positions 5-10, and 0 and
// 7 to position 1. Index 3 and index 10 thus both give 7. Other indexes give 0.
int meastypeGetIoModuleIndex(int index) {
  if (index == 0 || index == 7)
    return 1;
  if (index >= 1 && index <= 6)
    return index + 4;
  if (index >= 8 && index <= 13)
    return index - 3;
  return 0;
}

double meastypeGetBaseNennVal(const MeasConfig &config, int index, int primary) {
  return finite(basicNominal(config, index, primary));
}

double meastypeGetSymmetrieNennVal(const MeasConfig &config, int index) {
  const Nominal v = nominalOf(config, 1); // always primary
  const int nf = config.meas.netzform;
  // Networks 4 and 20 refer these voltages to phase-to-neutral: 12000 becomes 6928.
  if (index >= 0 && index <= 2)
    return finite(nf == 4 || nf == 20 ? v.u / kSqrt3 : v.u);
  if (index >= 3 && index <= 5)
    return finite(v.i);
  return index >= 6 && index <= 20 ? 100 : 0;
}

double meastypeGetSymmetrieMaxNennVal(const MeasConfig &, int index) { return index >= 0 && index <= 14 ? 100 : 0; }

double meastypeGetGrundwelleNennVal(const MeasConfig &config, int index, int primary) {
  if (index == 0 || index == 4)
    return meastypeGetBaseNennVal(config, 21, primary);
  // The three phases share one nominal value, so basic index 22 serves for all of them. It is 0 on
  // networks whose row lacks index 22.
  if ((index >= 1 && index <= 3) || (index >= 5 && index <= 7))
    return meastypeGetBaseNennVal(config, 22, primary);
  if (index >= 8 && index <= 11)
    return 1;
  return index >= 12 && index <= 15 ? 10 : 0;
}

double meastypeGetExtMetersNennVal(const MeasConfig &config, int index) {
  const int pos = meastypeGetIoModuleIndex(index);
  if (cdevinfoGetModuleType(config, pos) != kModuleDigitalIn)
    return 0;
  const DigitalIoPars &d = config.digital[pos];
  // The external meter's nominal numerator is pulseCount and its divisor pulseLength.
  if (d.pulseLength == 0)
    return 0; // no divisor configured: no nominal value
  // With both unit factors at 1, pulseCount 10 and pulseLength 4 give 1000 * 10 / 4 = 2500.
  const float v = 1000.0f * static_cast<float>(d.pulseCount) * fw::unitGetFactor(d.unitOrMeasType) *
                  fw::unitGetEnergyFactor(d.unitOrMeasType) / static_cast<float>(d.pulseLength);
  return finite(v);
}

double meastypeGetMinMaxNennVal(const MeasConfig &config, int index, int primary) {
  // Index 8 is rebuilt as code 60 * 256 + 8 = 15368, which resolves to basic index 17.
  const int basic = meastypeGetBasicMeasType(config.mean.meanTypes, meastypeGetMeasType(60, index));
  const int n = groupOf(basic) == 1 ? indexOf(basic) : index;
  return meastypeGetBaseNennVal(config, n, primary);
}

// The primary flag has no effect on group 2, whose nominal values are calculated from the primary
// side, nor on external meters and the percentage-like groups that return 100.
double meastypeGetNennVal(const MeasConfig &config, int code, int primary) {
  const int basic = meastypeGetBasicMeasType(config.mean.meanTypes, code);
  const int g = groupOf(basic);
  const int n = indexOf(basic);
  switch (g) {
  case 1: return meastypeGetBaseNennVal(config, n, primary);
  case 2: return meastypeGetSymmetrieNennVal(config, n);
  case 3:
  case 11: return meastypeGetGrundwelleNennVal(config, n, primary);
  case 5: return meastypeGetSymmetrieMaxNennVal(config, n);
  case 8:
  case 9: return meastypeGetExtMetersNennVal(config, n);
  case 60: return meastypeGetMinMaxNennVal(config, n, primary);
  default:
    if ((g >= 15 && g <= 20) || (g >= 34 && g <= 45))
      return 100;
    return 0;
  }
}

// Signed quantities get a range symmetric about zero, the others start at 0. The signed set must
// stay equal to the one in meastypeIsBipolar(). For frequency, both ends come from
// cmeasGetFreqLimits(), replacing the values written first.
void meastypeGetBasicNennRange(const MeasConfig &config, int index, float *min, float *max, int primary) {
  *max = static_cast<float>(meastypeGetBaseNennVal(config, index, primary));
  *min = 0;
  if (index == 29)
    cmeasGetFreqLimits(config.meas.freqRange, min, max);
  else if (has(R(17, 24) | R(30, 41) | R(44, 46) | B(55), index))
    *min = -*max;
}

void meastypeGetNennRange(const MeasConfig &config, int code, float *min, float *max, int primary) {
  const int basic = meastypeGetBasicMeasType(config.mean.meanTypes, code);
  const int g = groupOf(basic);
  if (g == 1) {
    meastypeGetBasicNennRange(config, indexOf(basic), min, max, primary);
    return;
  }
  *max = static_cast<float>(meastypeGetNennVal(config, code, primary));
  *min = g == 3 || g == 11 ? -*max : 0.0f;
}

// The results are unit codes, not indexes: the 29 returned for voltages is unrelated to index 29.
// The sets cover 0 to 55 completely, so 1 is the answer for indexes beyond that.
int meastypeGetBasicUnitCode(const MeasConfig &, int n) {
  if (has(R(0, 7) | B(42) | B(47) | R(49, 51), n))
    return 29;
  if (has(R(8, 16) | B(43) | B(48) | R(52, 55), n))
    return 5;
  if (n >= 17 && n <= 20)
    return 62;
  if (n >= 21 && n <= 24)
    return 63;
  if (n >= 25 && n <= 28)
    return 61;
  if (n == 29)
    return 33;
  if (n >= 30 && n <= 41)
    return 65;
  if (n >= 44 && n <= 46)
    return 137;
  return 1;
}

int meastypeGetEnergyUnit(int n) {
  if (has(B(0) | B(1) | B(6) | B(7) | R(12, 14) | R(18, 20), n))
    return 968; // Wh
  if (has(R(2, 5) | R(8, 11) | R(15, 17) | R(21, 23), n))
    return 969; // varh
  return 1;
}

int meastypeGetUnitCode(const MeasConfig &config, int code) {
  // Energies must be caught before resolving, because 7:0 resolves to active power 1:17 and would
  // report power unit 62 instead of 968.
  if (groupOf(code) == 7)
    return meastypeGetEnergyUnit(indexOf(code));
  const int basic = meastypeGetBasicMeasType(config.mean.meanTypes, code);
  const int g = groupOf(basic);
  const int n = indexOf(basic);
  switch (g) {
  case 1: return meastypeGetBasicUnitCode(config, n);
  case 2: return n <= 2 ? 29 : n <= 5 ? 5 : n <= 20 ? 257 : 1;
  case 3: return n <= 7 ? 63 : 1;
  case 8:
  case 9: return digitalUnitOf(config, n, 1);
  default:
    if ((g >= 15 && g <= 20) || (g >= 34 && g <= 45))
      return 257;
    return 1;
  }
}

int meastypeGetVorsatzIndex(int unitCode) {
  // Steps 3 to 10 become 1 to 8 and their negatives -1 to -8; the small steps -2 to 2 give 0.
  // meastypeGetUnitIndexVorsatz() undoes this by adding the 2 back: step 5 gives index 3, which
  // leads to step 5 again.
  const int s = fw::unitStepOf(unitCode & 0xFFFF);
  if (s >= 3 && s <= 10)
    return s - 2;
  if (s <= -3 && s >= -10)
    return s + 2;
  return 0;
}

int meastypeGetUnitIndexVorsatz(int prefixIndex) {
  if (prefixIndex >= 1 && prefixIndex <= 8)
    return fw::unitSiCodeOfStep(prefixIndex + 2);
  if (prefixIndex <= -1 && prefixIndex >= -8)
    return fw::unitSiCodeOfStep(prefixIndex - 2);
  return 0;
}

// The prefix follows the size of the configured ratings, not the present reading. Energies need no
// early exit as in meastypeGetUnitCode(), because their resolved power index takes the same
// cmeasCalcPowerIndex() call.
int meastypeGetUnitIndex(const MeasConfig &config, int code) {
  const MeasBlock &m = config.meas;
  const int basic = meastypeGetBasicMeasType(config.mean.meanTypes, code);
  const int g = groupOf(basic);
  const int n = indexOf(basic);
  switch (g) {
  case 1:
    if (has(R(8, 16) | B(43) | B(48) | R(52, 55), n))
      return cmeasCalcUnitIndex(m.iPrim, 1);
    if (n >= 17 && n <= 28)
      return cmeasCalcPowerIndex(m.uPrim, m.iPrim);
    if ((n >= 29 && n <= 41) || (n >= 44 && n <= 46))
      return 0;
    if (has(R(0, 7) | B(42) | B(47) | R(49, 51), n))
      return cmeasCalcUnitIndex(m.uPrim, 1);
    return 1;
  case 2: return n >= 6 && n <= 20 ? 0 : 1;
  case 7: return cmeasCalcPowerIndex(m.uPrim, m.iPrim);
  case 8:
  case 9: return meastypeGetVorsatzIndex(digitalUnitOf(config, n, 0));
  default: return 0;
  }
}

int meastypeGetUnitVorsatz(const MeasConfig &config, int code) {
  return meastypeGetUnitIndexVorsatz(meastypeGetUnitIndex(config, code));
}

int meastypeGetValidBit(const MeasConfig &config, int code) {
  if (!meastypeIsValid(config, code))
    return 0;
  // Validity used the resolved code, but the bit is chosen from the original one, so a valid
  // maximum or mean still gets 0.
  const int g = groupOf(code);
  const int n = indexOf(code);
  if (g == 1) {
    // Lists the first-phase member of each consecutive triple, so shifting the set by one or two
    // gives the second and third phase. Index 18 returns 2, 19 returns 4 and 20 returns 8; totals
    // and the rest up to 55 return 1.
    static constexpr std::uint64_t kL1 =
        B(1) | B(4) | B(9) | B(14) | B(18) | B(22) | B(26) | B(31) | B(35) | B(39) | B(44) | B(49) | B(52);
    if (has(kL1, n))
      return 2;
    if (has(kL1 << 1, n))
      return 4;
    if (has(kL1 << 2, n))
      return 8;
    return n <= 55 ? 1 : 0;
  }
  if (g == 2) {
    static constexpr int kBits[21] = {2, 4, 16, 2, 4, 16, 38, 70, 50, 82, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    return n <= 20 ? kBits[n] : 0;
  }
  if (g == 3)
    return n <= 15 ? 1 << (n % 4) : 0;
  return 0;
}

// Looks at the code as given, without resolving it, so a maximum of a signed quantity reports 0.
int meastypeIsBipolar(int code) {
  const int g = groupOf(code);
  if (g == 3 || g == 11)
    return 1;
  return g == 1 && has(R(17, 24) | R(30, 41) | R(44, 46) | B(55), indexOf(code)) ? 1 : 0;
}

// 0x1606 is group 22, index 6.
int meastypeIsLocalTime(int code) { return code == 0x1606 ? 1 : 0; }

} // namespace qxm::measurement
