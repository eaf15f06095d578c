// The phasor connection detector.
#include "qxm/wiring/detector.h"
#include "qxm/wiring/codes.h"

#include <array>
#include <cmath>

namespace qxm::wiring {
namespace {

constexpr float kSqrt3 = 1.7320508f;

// Whether angle a lies within tolerance of b on the circle (connIsPhiMatched), in reach of the
// detector's own tests without a call each: a sample takes ten of them and more.
inline bool phiMatched(float a, float b, float tolerance) {
  // Not a number, infinite or beyond the limit: never matched (the limit is finite, so a value
  // within it is finite).
  if (!(std::fabs(a) <= kDetectorAngleLimit) || !(std::fabs(b) <= kDetectorAngleLimit))
    return false;
  // The distance on the circle: -10 and 350 degrees lie 10 degrees from 0. The remainder by
  // whole turns, as fmod gives it: within the angle limit the difference is below 2^13 and a
  // multiple of 2^-40 or finer, so each turn taken off is exact, and at most 20 are.
  double d = static_cast<double>(a) - static_cast<double>(b);
  while (d >= 360)
    d -= 360;
  while (d <= -360)
    d += 360;
  if (d < 0)
    d += 360;
  if (d > 180)
    d = 360 - d;
  return d < tolerance;
}
inline bool phiVoltage(float phi, float ref) { return phiMatched(phi, ref, kVoltageAngleTolerance); }
inline bool phiCurrent(float phi, float ref) { return phiMatched(phi, ref, kCurrentAngleTolerance); }

bool isFourWire(std::int32_t form) { return form == kForm4LU || form == kForm4LUOPENY; }

// Largest of start and factor x each value; a value replaces the largest only when strictly
// greater, so one that is not a number never does. In double precision: with a float factor
// 0.6f x 100 V is 60.0000038 V, and a phase at exactly 60 % would read as missing.
double largest(double start, const float *v, int n, double factor) {
  double m = start;
  for (int k = 0; k < n; ++k)
    if (factor * v[k] > m)
      m = factor * v[k];
  return m;
}

// A value that is not a number is never below its threshold.
bool below(float value, float limit) { return value < limit; }

// connIsNullPhaseMatching with the largest of the three voltages given (-infinity when none is
// a number: then no voltage is there to find on the neutral).
bool nullPhaseMatching(float largestU, float uRef, float ua, float ub, float uc, float phiA, float phiB, float phiC) {
  if (largestU == -INFINITY || 0.1f * uRef > largestU)
    return false;
  if (!phiVoltage(phiA, -30) || !phiVoltage(phiB, -30) || !phiVoltage(phiC, 60))
    return false;
  const float t = largestU / 10;
  return connIsVoltageMatched(ua * kSqrt3, ub, t) && connIsVoltageMatched(ua * kSqrt3, uc, t);
}

constexpr float reversed(float r) { return r + 180 <= 180 ? r + 180 : r - 180; }

struct Base {
  float ref[3];
  ConnectionErrorBitMask bits;
};

// The patterns follow one rule: a base (swap, turn or none) with every set of reversed
// currents, less the plain wiring.
std::array<CurrentPattern, 47> makePatterns() {
  constexpr Base kSwap12{{-120, 120, 0}, kMaskI1I2};
  constexpr Base kSwap23{{0, -120, 120}, kMaskI2I3};
  constexpr Base kSwap31{{120, 0, -120}, kMaskI3I1};
  constexpr Base kNone{{0, 0, 0}, 0};
  constexpr Base kPlus{{120, 120, 120}, kMaskTurnPlus};
  constexpr Base kMinus{{-120, -120, -120}, kMaskTurnMinus};
  // Reversed currents: I1, I2, I3, I1+I2, I2+I3, I1+I3, all three (bit k: current k).
  constexpr int kSets[7] = {1, 2, 4, 3, 6, 5, 7};
  std::array<CurrentPattern, 47> out{};
  std::size_t n = 0;
  auto add = [&](const Base &b, int set) {
    CurrentPattern p{{b.ref[0], b.ref[1], b.ref[2]}, b.bits};
    for (int k = 0; k < 3; ++k)
      if (set & (1 << k)) {
        p.ref[k] = reversed(p.ref[k]);
        p.bits |= kMaskI1Rev << k;
      }
    out[n++] = p;
  };
  for (const Base &b : {kSwap12, kSwap23, kSwap31})
    add(b, 0);
  for (int s : kSets)
    add(kNone, s);
  for (const Base &b : {kSwap12, kSwap23, kSwap31})
    for (int s : kSets)
      add(b, s);
  for (const Base &b : {kPlus, kMinus}) {
    add(b, 0);
    for (int s : kSets)
      add(b, s);
  }
  return out;
}

ConnectionErrorBitMask i1References(const DetectorInput &in) {
  ConnectionErrorBitMask m = 0;
  const float phi = in.phiI[0];
  if (phiCurrent(phi, -120))
    m |= kMaskI1I2;
  if (phiCurrent(phi, 120))
    m |= kMaskI3I1;
  if (phiCurrent(phi, 180))
    m |= kMaskI1Rev;
  if (phiCurrent(phi, 60))
    m |= kMaskI1I2 | kMaskI1Rev;
  if (phiCurrent(phi, -60))
    m |= kMaskI3I1 | kMaskI1Rev;
  return m;
}

// A swap of any two voltage inputs turns the rotation round. The angles U1-U2, U2-U3, U3-U1
// between successive phasors always add up to whole turns, so every single swap reads
// -120 degrees three times and the voltage angles cannot tell which pair it is. The currents
// stay on their conductors and each is measured against the voltage that now lies on its
// input: they name the pair. `bits` for the pairs U1/U2, U2/U3, U3/U1; when the currents
// name none (no load, currents swapped as well), every pair is reported, since each
// explains the sample.
ConnectionErrorBitMask voltageSwaps(const DetectorInput &in, const ConnectionErrorBitMask (&bits)[3]) {
  if (!connGetVoltageMatching(in.phiU[0], in.phiU[1], in.phiU[2], -120, -120, -120))
    return 0;
  constexpr float kCurrentRefs[3][3] = {{120, -120, 0}, {0, 120, -120}, {-120, 0, 120}};
  const float *i = in.phiI;
  ConnectionErrorBitMask m = 0;
  for (int p = 0; p < 3; ++p)
    if (connGetCurrentMatching(i[0], i[1], i[2], kCurrentRefs[p][0], kCurrentRefs[p][1], kCurrentRefs[p][2]))
      m |= bits[p];
  return m ? m : bits[0] | bits[1] | bits[2];
}

ConnectionErrorBitMask availableMask(const DetectorInput &in, ConnectionErrorBitMask mask, float lu) {
  const float li = connGetLimitCurrent(in);
  auto test = [&](float v, float limit, ConnectionErrorBitMask bit) {
    if (below(v, limit))
      mask |= bit;
  };
  auto lineVoltages = [&] {
    for (int k = 0; k < 3; ++k)
      test(in.ull[k], kSqrt3 * lu, kMaskU12Missing << k);
  };
  auto currents = [&](int n) {
    for (int k = 0; k < n; ++k)
      test(in.i[k], li, kMaskI1Missing << k);
  };
  switch (in.netzform) {
  case kForm1L:
  case kForm4LG:
    test(in.u[0], lu, kMaskU1Missing);
    currents(1);
    break;
  case kForm3LG:
    lineVoltages();
    currents(1);
    break;
  case kForm3LUARON:
  case kForm3LU:
    lineVoltages();
    currents(3);
    break;
  case kForm4LU:
  case kForm4LUOPENY: {
    const ConnectionErrorBitMask neutral = mask;
    for (int k = 0; k < 3; ++k)
      if (!(neutral & (kMaskU1N << k)))
        test(in.u[k], lu, kMaskU1Missing << k);
    currents(3);
    break;
  }
  case kForm2L:
    test(in.u[0], lu, kMaskU1Missing);
    test(in.u[1], lu, kMaskU2Missing);
    currents(2);
    break;
  default: break;
  }
  return mask;
}

// Sorn: each pair has a pattern of its own in the voltage angles, tested in the order
// (120, -120, -120) U2/U3, (-120, 120, -120) U3/U1, (-120, -120, 120) U1/U2; every pattern that
// holds adds its pair. `bits` for the pairs U1/U2, U2/U3, U3/U1. A Sorn sample's voltage angles
// are magnitudes (0 to 180 degrees), so a sample never holds one of these patterns; they are
// kept as the device's wiring check defines them.
ConnectionErrorBitMask voltagePatterns(const DetectorInput &in, const ConnectionErrorBitMask (&bits)[3]) {
  const float *phi = in.phiU;
  // The last two patterns open alike: the first angle is tested against -120 once for both.
  const bool firstMinus = phiVoltage(phi[0], -120);
  ConnectionErrorBitMask m = 0;
  if (phiVoltage(phi[0], 120) && phiVoltage(phi[1], -120) && phiVoltage(phi[2], -120))
    m |= bits[1];
  if (firstMinus && phiVoltage(phi[1], 120) && phiVoltage(phi[2], -120))
    m |= bits[2];
  if (firstMinus && phiVoltage(phi[1], -120) && phiVoltage(phi[2], 120))
    m |= bits[0];
  return m;
}

// The angles of the current patterns: the bases 0, 120 and -120 degrees and their reversals.
constexpr int kPatternAngleCount = 6;
constexpr float kPatternAngles[kPatternAngleCount] = {0, 120, -120, 180, -60, 60};
using PatternAngles = std::array<std::array<unsigned char, 3>, 47>;

// For each pattern, the place of each of its three angles in kPatternAngles.
PatternAngles patternAngles() {
  PatternAngles t{};
  const auto patterns = connCurrentPatterns();
  for (std::size_t n = 0; n < patterns.size(); ++n)
    for (int k = 0; k < 3; ++k) {
      int a = 0;
      while (a < kPatternAngleCount - 1 && kPatternAngles[a] != patterns[n].ref[k])
        ++a;
      t[n][static_cast<std::size_t>(k)] = static_cast<unsigned char>(a);
    }
  return t;
}

constexpr std::size_t placesIndex(int a1, int a2, int a3) {
  return static_cast<std::size_t>((a1 * kPatternAngleCount + a2) * kPatternAngleCount + a3);
}

// The findings of the three currents lying at the pattern angles of the given places: every
// pattern with those three angles.
using PatternFindings =
    std::array<ConnectionErrorBitMask, kPatternAngleCount * kPatternAngleCount * kPatternAngleCount>;
const PatternFindings &patternFindings() {
  static const PatternFindings table = [] {
    PatternFindings t{};
    const auto patterns = connCurrentPatterns();
    const PatternAngles angles = patternAngles();
    for (std::size_t n = 0; n < angles.size(); ++n)
      t[placesIndex(angles[n][0], angles[n][1], angles[n][2])] |= patterns[n].bits;
    return t;
  }();
  return table;
}

// The place in kPatternAngles of the pattern angle a current matches, or -1. The angles lie
// 60 degrees apart and a match is nearer than 25, so a current matches one of them at most:
// the multiple of 60 nearest to it, the only one tested. (Halfway between two, where the
// nearest is a matter of rounding, it matches neither.)
int patternPlace(float phi) {
  if (!(std::fabs(phi) <= kDetectorAngleLimit)) // not a number, or beyond the limit: no match
    return -1;
  // The sixths of a turn 0, 60, ..., 300 degrees as places in kPatternAngles.
  static constexpr int kPlaceOfSixth[6] = {0, 5, 1, 3, 2, 4};
  long sixth = std::lround(static_cast<double>(phi) / 60.0) % 6;
  if (sixth < 0)
    sixth += 6;
  const int place = kPlaceOfSixth[sixth];
  return phiCurrent(phi, kPatternAngles[place]) ? place : -1;
}

using VoltageStep = ConnectionErrorBitMask (*)(const DetectorInput &, const ConnectionErrorBitMask (&)[3]);

// The angle tests of every form; `voltages` is the voltage step of the three-phase forms, whose
// finding ends the tests.
ConnectionErrorBitMask angleMask(const DetectorInput &in, VoltageStep voltages) {
  const float *i = in.phiI;
  switch (in.netzform) {
  case kForm1L: return phiCurrent(i[0], 180) ? kMaskI1Rev : 0;
  case kForm3LG: return i1References(in);
  case kForm3LUARON:
  case kForm3LU: {
    const ConnectionErrorBitMask v = voltages(in, {kMaskU12Wrong, kMaskU23Wrong, kMaskU31Wrong});
    return v ? v : i1References(in);
  }
  case kForm4LU:
  case kForm4LUOPENY: {
    const ConnectionErrorBitMask v =
        voltages(in, {kMaskU1U2 | kMaskU12Wrong, kMaskU2U3 | kMaskU23Wrong, kMaskU3U1 | kMaskU31Wrong});
    if (v)
      return v;
    // The patterns hold six angles only: a pattern matches where all three of its currents
    // lie at its angles, so the places the three currents lie at name the findings.
    const int a1 = patternPlace(i[0]), a2 = patternPlace(i[1]), a3 = patternPlace(i[2]);
    if (a1 < 0 || a2 < 0 || a3 < 0)
      return 0;
    return patternFindings()[placesIndex(a1, a2, a3)];
  }
  case kForm2L: {
    ConnectionErrorBitMask m = 0;
    if (connGetCurrentMatching(i[0], i[1], 0, 180, 180, 0))
      m |= kMaskI1I2;
    if (connGetCurrentMatching(i[0], i[1], 0, 180, 0, 0))
      m |= kMaskI1Rev;
    if (connGetCurrentMatching(i[0], i[1], 0, 0, 180, 0))
      m |= kMaskI2Rev;
    return m;
  }
  default: return 0;
  }
}

} // namespace

std::span<const CurrentPattern, 47> connCurrentPatterns() {
  static const auto table = makePatterns();
  return table;
}

const MaskStrategy &ostraMaskStrategy() {
  static const MaskStrategy s{&connGetNullChangedMask, &connGetAvailableMask, &connGetAngleMask, &connGetLimitVoltage};
  return s;
}

const MaskStrategy &sornMaskStrategy() {
  static const MaskStrategy s{nullptr, nullptr, &sorn::connGetAngleMask, nullptr};
  return s;
}

ConnectionErrorBitMask sorn::connGetAngleMask(const DetectorInput &in) { return angleMask(in, &voltagePatterns); }

ConnectionErrorBitMask connGetErrorBitMask(const DetectorInput &in, const MaskStrategy &strategy) {
  const MaskStrategy &d = ostraMaskStrategy();
  auto nullChanged = strategy.nullChanged ? strategy.nullChanged : d.nullChanged;
  auto available = strategy.available ? strategy.available : d.available;
  auto angle = strategy.angle ? strategy.angle : d.angle;
  auto limitVoltage = strategy.limitVoltage ? strategy.limitVoltage : d.limitVoltage;
  ConnectionErrorBitMask mask = nullChanged(in);
  // The common presence test takes the strategy's voltage threshold, so that a device which
  // replaces only that threshold gets it.
  mask = available == d.available ? availableMask(in, mask, limitVoltage(in)) : available(in, mask);
  if (mask & kMaskVoltageGroup)
    return mask;
  if (mask & kMaskCurrentGroup)
    return mask;
  return mask | angle(in);
}

ConnectionErrorBitMask connGetErrorBitMask(const DetectorInput &in) {
  return connGetErrorBitMask(in, ostraMaskStrategy());
}

float connGetLimitVoltage(const DetectorInput &in) {
  return static_cast<float>(largest(0.1 * in.nominalPhaseVoltage, in.u, 3, 0.6));
}

float connGetLimitCurrent(const DetectorInput &in) { return static_cast<float>(0.02 * in.nominalCurrent); }

ConnectionErrorBitMask connGetNullChangedMask(const DetectorInput &in) {
  if (!isFourWire(in.netzform))
    return 0;
  const float r = in.nominalPhaseVoltage;
  const float *u = in.u;
  const float *p = in.phiU;
  // The three tests take the same three voltages in another order: their largest is one (a
  // zero's sign, which the order may decide, decides no comparison).
  const float largestU = static_cast<float>(largest(-INFINITY, u, 3, 1.0));
  ConnectionErrorBitMask m = 0;
  if (nullPhaseMatching(largestU, r, u[0], u[2], u[1], p[0], p[2], p[1]))
    m |= kMaskU1N;
  if (nullPhaseMatching(largestU, r, u[1], u[0], u[2], p[1], p[0], p[2]))
    m |= kMaskU2N;
  if (nullPhaseMatching(largestU, r, u[2], u[1], u[0], p[2], p[1], p[0]))
    m |= kMaskU3N;
  return m;
}

ConnectionErrorBitMask connGetAvailableMask(const DetectorInput &in, ConnectionErrorBitMask mask) {
  return availableMask(in, mask, connGetLimitVoltage(in));
}

ConnectionErrorBitMask connGetAngleMask(const DetectorInput &in) { return angleMask(in, &voltageSwaps); }

int connIsNullPhaseMatching(float uRef, float ua, float ub, float uc, float phiA, float phiB, float phiC) {
  const float v[3] = {ua, ub, uc};
  return nullPhaseMatching(static_cast<float>(largest(-INFINITY, v, 3, 1.0)), uRef, ua, ub, uc, phiA, phiB, phiC) ? 1
                                                                                                                  : 0;
}

int connGetVoltageMatching(float phi1, float phi2, float phi3, float ref1, float ref2, float ref3) {
  return phiVoltage(phi1, ref1) && phiVoltage(phi2, ref2) && phiVoltage(phi3, ref3) ? 1 : 0;
}

int connGetCurrentMatching(float phi1, float phi2, float phi3, float ref1, float ref2, float ref3) {
  return phiCurrent(phi1, ref1) && phiCurrent(phi2, ref2) && phiCurrent(phi3, ref3) ? 1 : 0;
}

int connIsPhiVoltageMatched(float phi, float ref) { return phiVoltage(phi, ref) ? 1 : 0; }

int connIsPhiCurrentMatched(float phi, float ref) { return phiCurrent(phi, ref) ? 1 : 0; }

int connIsPhiMatched(float a, float b, float tolerance) { return phiMatched(a, b, tolerance) ? 1 : 0; }

int connIsVoltageMatched(float a, float b, float tolerance) {
  // A difference that is not a number matches: a magnitude the sample does not give a number
  // for takes no neutral finding away.
  const float d = std::fabs(a - b);
  return d >= tolerance ? 0 : 1;
}

} // namespace qxm::wiring
