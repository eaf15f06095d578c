// The phasor connection detector: thresholds, the order of the evaluation, the angle
// patterns of every network form, and what non-numbers give.
#include "qxm/wiring/codes.h"
#include "qxm/wiring/detector.h"
#include "qxm/wiring/detector_phase.h"

#include "detector_states.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

using namespace qxm::wiring;

namespace {

using namespace qxm::wiring::test;

TEST(WiringDetector, Thresholds) {
  DetectorInput in = present(kForm4LU);
  in.u[2] = 100;
  EXPECT_FLOAT_EQ(connGetLimitVoltage(in), 138);
  EXPECT_FLOAT_EQ(connGetLimitCurrent(in), 0.1f);
  in.u[0] = in.u[1] = in.u[2] = 0;
  EXPECT_FLOAT_EQ(connGetLimitVoltage(in), 23); // 0.1 of the nominal phase voltage
  in.u[1] = kNaN;
  EXPECT_FLOAT_EQ(connGetLimitVoltage(in), 23);
  // A phase at exactly 60 % of the largest is present: with a float factor the limit of
  // 100 V would be 60.0000038 V and 60 V would read as missing.
  in = present(kForm4LU);
  in.u[0] = in.u[2] = 100;
  in.u[1] = 60;
  EXPECT_EQ(connGetLimitVoltage(in), 60.0f);
  EXPECT_EQ(connGetErrorBitMask(in), 0);
  in.u[1] = 59.99f;
  EXPECT_EQ(connGetErrorBitMask(in), kMaskU2Missing);
}

TEST(WiringDetector, EvaluationOrderAndMissingValues) {
  struct Case {
    const char *what;
    DetectorInput in;
    ConnectionErrorBitMask want;
  };
  std::vector<Case> cases;
  cases.push_back({"4LU all present, angles near 0", withCurrents(kForm4LU, 5, 20, -24), 0});
  {
    DetectorInput in = withCurrents(kForm4LU, 180, 0, 0); // I1 reversed, but U3 missing first
    in.u[2] = 100;
    cases.push_back({"U3 of 230 at 100 is missing; angles not tested", in, kMaskU3Missing});
  }
  {
    DetectorInput in = withCurrents(kForm4LU, 180, 0, 0);
    in.i[1] = 0.05f;
    cases.push_back({"a missing current stops before the angles", in, kMaskI2Missing});
  }
  {
    DetectorInput in = neutralOnU1();
    cases.push_back({"neutral finding", in, kMaskU1N});
    in.phiI[0] = 180;
    cases.push_back({"a neutral finding does not stop the angle tests", in, kMaskU1N | kMaskI1Rev});
    in.phiI[0] = 0;
    in.u[0] = 230;
    in.u[1] = in.u[2] = 398; // LU = 0.6 * 398 = 238.8 > 230: U1 is below it
    cases.push_back({"bit 15 suppresses U1 missing", in, kMaskU1N});
  }
  {
    DetectorInput in = present(kForm3LG);
    in.ull[1] = 200; // below sqrt(3) * 0.6 * 230
    cases.push_back({"3LG line voltage missing", in, kMaskU23Missing});
    in = present(kForm3LU);
    in.i[2] = 0;
    cases.push_back({"3LU I3 missing", in, kMaskI3Missing});
    in = present(kForm2L);
    in.u[1] = 0;
    in.i[2] = 0; // not measured in 2L
    cases.push_back({"2L U2 missing", in, kMaskU2Missing});
    in = present(kForm1L);
    in.u[1] = in.u[2] = in.i[1] = in.i[2] = 0;
    cases.push_back({"1L reads U1 and I1 only", in, 0});
    in = present(kForm3LG12);
    in.u[0] = in.i[0] = 0;
    cases.push_back({"3LG12 has no tests", in, 0});
    in.netzform = -1;
    cases.push_back({"a negative form gives 0", in, 0});
  }
  for (const Case &c : cases)
    EXPECT_EQ(connGetErrorBitMask(c.in), c.want) << c.what;
}

TEST(WiringDetector, AngleTestsPerForm) {
  struct Case {
    const char *what;
    DetectorInput in;
    ConnectionErrorBitMask want;
  };
  constexpr auto voltages = withVoltageAngles;
  const Case cases[] = {
      {"1L reversed", withCurrents(kForm1L, -178, 0, 0), kMaskI1Rev},
      {"1L normal", withCurrents(kForm1L, 20, 0, 0), 0},
      {"3LG -120", withCurrents(kForm3LG, -120, 0, 0), kMaskI1I2},
      {"3LG 120", withCurrents(kForm3LG, 120, 0, 0), kMaskI3I1},
      {"3LG 180", withCurrents(kForm3LG, 180, 0, 0), kMaskI1Rev},
      {"3LG 60", withCurrents(kForm3LG, 60, 0, 0), kMaskI1I2 | kMaskI1Rev},
      {"3LG -60", withCurrents(kForm3LG, -60, 0, 0), kMaskI3I1 | kMaskI1Rev},
      // The voltages turning the wrong way end the tests, whatever I1 says; currents that name
      // no pair leave every pair reported.
      {"3LU reversed rotation alone", voltages(withCurrents(kForm3LU, 180, 0, 0), -120, -120, -120),
       kMaskU12Wrong | kMaskU23Wrong | kMaskU31Wrong},
      {"3LUARON U2/U3", voltages(withCurrents(kForm3LUARON, 0, 120, -120), -120, -120, -120), kMaskU23Wrong},
      {"3LU without pattern: I1 tests", withCurrents(kForm3LU, 180, 0, 0), kMaskI1Rev},
      {"4LU U3/U1", voltages(withCurrents(kForm4LU, -120, 0, 120), 240, 240, 240), kMaskU3U1 | kMaskU31Wrong},
      {"4LUOPENY U1/U2", voltages(withCurrents(kForm4LUOPENY, 120, -120, 0), -120, -120, -120),
       kMaskU1U2 | kMaskU12Wrong},
      // Sums of -120 degrees can never be measured: no longer taken as a swap.
      {"4LU (120,-120,-120) is no pattern", voltages(present(kForm4LU), 120, -120, -120), 0},
      {"4LU (-60,120,120)", withCurrents(kForm4LU, -60, 120, 120), kMaskI1Rev | kMaskTurnPlus},
      {"4LU (60,-60,180)", withCurrents(kForm4LU, 60, -60, 180), kMaskI1I2 | kMaskI1Rev | kMaskI2Rev | kMaskI3Rev},
      {"4LU (120,-60,120)", withCurrents(kForm4LU, 120, -60, 120), kMaskTurnPlus | kMaskI2Rev},
      {"4LU (-10,10,10)", withCurrents(kForm4LU, -10, 10, 10), 0},
      // A slightly leading current at a reference of 0 degrees matches (across the seam).
      {"4LU (-10,-120,120)", withCurrents(kForm4LU, -10, -120, 120), kMaskI2I3},
      {"4LU (350,-120,120)", withCurrents(kForm4LU, 350, -120, 120), kMaskI2I3},
      {"2L both at 180", withCurrents(kForm2L, 180, -175, 99), kMaskI1I2},
      {"2L I1 at 180", withCurrents(kForm2L, 180, 0, 99), kMaskI1Rev},
      {"2L I2 at 180", withCurrents(kForm2L, 0, 180, 99), kMaskI2Rev},
      {"4LG never", withCurrents(kForm4LG, 180, 180, 180), 0},
      {"3LG31 never", withCurrents(kForm3LG31, 180, 180, 180), 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(connGetErrorBitMask(c.in), c.want) << c.what;
}

// Exact phasors of a four-wire net (L1 at 0, L2 at -120, L3 at +120 degrees, currents in
// phase with their conductor's voltage), with the inputs put on other conductors, turned into
// the framework's angles: voltage angles U1-U2, U2-U3, U3-U1 (angle of the first less the
// second's) and each current against the voltage on its own channel.
DetectorInput wired(std::int32_t form, const int (&voltageOn)[3], const int (&currentOf)[3]) {
  constexpr float kPhase[3] = {0, -120, 120};
  auto wrap = [](float a) {
    while (a > 180)
      a -= 360;
    while (a <= -180)
      a += 360;
    return a;
  };
  DetectorInput in = present(form);
  for (int k = 0; k < 3; ++k) {
    in.phiU[k] = wrap(kPhase[voltageOn[k]] - kPhase[voltageOn[(k + 1) % 3]]);
    in.phiI[k] = wrap(kPhase[currentOf[k]] - kPhase[voltageOn[k]]);
  }
  return in;
}

TEST(WiringDetector, SwapsFromExactPhasors) {
  struct Case {
    const char *what;
    int voltageOn[3];
    int currentOf[3];
    ConnectionErrorBitMask want4LU;
    ConnectionErrorBitMask want3LU;
  };
  const Case cases[] = {
      {"normal", {0, 1, 2}, {0, 1, 2}, 0, 0},
      {"U1/U2", {1, 0, 2}, {0, 1, 2}, kMaskU1U2 | kMaskU12Wrong, kMaskU12Wrong},
      {"U2/U3", {0, 2, 1}, {0, 1, 2}, kMaskU2U3 | kMaskU23Wrong, kMaskU23Wrong},
      {"U3/U1", {2, 1, 0}, {0, 1, 2}, kMaskU3U1 | kMaskU31Wrong, kMaskU31Wrong},
      {"I1/I2", {0, 1, 2}, {1, 0, 2}, kMaskI1I2, kMaskI1I2},
      {"I2/I3", {0, 1, 2}, {0, 2, 1}, kMaskI2I3, 0},
      {"I3/I1", {0, 1, 2}, {2, 1, 0}, kMaskI3I1, kMaskI3I1},
  };
  for (const Case &c : cases) {
    const DetectorInput in = wired(kForm4LU, c.voltageOn, c.currentOf);
    EXPECT_FLOAT_EQ(in.phiU[0] + in.phiU[1] + in.phiU[2], c.voltageOn[0] == 0 && c.voltageOn[1] == 1 ? 360 : -360)
        << c.what;
    EXPECT_EQ(connGetErrorBitMask(in), c.want4LU) << c.what;
    EXPECT_EQ(connGetErrorBitMask(wired(kForm3LU, c.voltageOn, c.currentOf)), c.want3LU) << c.what;
  }
}

TEST(WiringDetector, TheFortySevenCurrentPatterns) {
  const auto patterns = connCurrentPatterns();
  std::set<ConnectionErrorBitMask> seen;
  for (const CurrentPattern &p : patterns) {
    EXPECT_NE(p.bits, 0);
    seen.insert(p.bits);
    for (float r : p.ref)
      EXPECT_TRUE(r > -180 && r <= 180) << r;
    for (float off : {0.0f, 24.0f, -24.0f}) {
      const DetectorInput in = withCurrents(kForm4LU, p.ref[0] + off, p.ref[1] - off, p.ref[2] + off);
      EXPECT_EQ(connGetErrorBitMask(in), p.bits) << std::hex << p.bits << " off " << off;
    }
  }
  EXPECT_EQ(seen.size(), 47u);
  // Currents around the patterns' angles, on and off the tolerance's edge: the finding is every
  // pattern whose three currents match, as each pattern tested alone gives it.
  std::vector<float> around;
  for (float r : {0.0f, 120.0f, -120.0f, 180.0f, -60.0f, 60.0f})
    for (float off : {0.0f, 24.9f, -24.9f, 25.0f, -25.0f, 40.0f})
      around.push_back(r + off);
  for (float a : around)
    for (float b : around)
      for (float c : around) {
        ConnectionErrorBitMask want = 0;
        for (const CurrentPattern &p : patterns)
          if (connGetCurrentMatching(a, b, c, p.ref[0], p.ref[1], p.ref[2]))
            want |= p.bits;
        ASSERT_EQ(connGetAngleMask(withCurrents(kForm4LU, a, b, c)), want) << a << " " << b << " " << c;
      }
  // One current swept over whole turns either way up to the angle limit (the others at a
  // pattern's angles, whole turns away), through the halfway points between pattern angles and
  // the tolerance's edges, and beyond the limit: each pattern tested alone gives the finding.
  std::vector<float> sweep = {3600.0f, -3600.0f, std::nextafter(3600.0f, 4000.0f), 1e7f, std::nanf(""), INFINITY};
  for (float a = -3600.0f; a <= 3600.0f; a += 2.5f)
    sweep.push_back(a);
  for (float turn : {-3240.0f, -360.0f, 0.0f, 360.0f, 3240.0f})
    for (float off : {-30.0f, 30.0f, -25.0f, 25.0f, std::nextafter(25.0f, 0.0f), -std::nextafter(25.0f, 0.0f)})
      for (float r : {0.0f, 60.0f, 120.0f, 180.0f})
        sweep.push_back(turn + r + off);
  for (float a : sweep)
    for (const auto &[b, c] :
         {std::pair{-120.0f + 360.0f, 120.0f - 720.0f}, std::pair{60.0f, -60.0f}, std::pair{0.0f, 180.0f}})
      for (int at = 0; at < 3; ++at) {
        float x[3] = {b, c, b};
        x[at] = a;
        ConnectionErrorBitMask want = 0;
        for (const CurrentPattern &p : patterns)
          if (connGetCurrentMatching(x[0], x[1], x[2], p.ref[0], p.ref[1], p.ref[2]))
            want |= p.bits;
        ASSERT_EQ(connGetAngleMask(withCurrents(kForm4LU, x[0], x[1], x[2])), want)
            << x[0] << " " << x[1] << " " << x[2];
      }
  // The order: three swaps alone, then the reversals without base, ... ending with -120
  // and all three currents reversed.
  EXPECT_EQ(patterns[0].bits, kMaskI1I2);
  EXPECT_EQ(patterns[3].bits, kMaskI1Rev);
  EXPECT_EQ(patterns[9].bits, kMaskI1Rev | kMaskI2Rev | kMaskI3Rev);
  EXPECT_EQ(patterns[46].bits, kMaskTurnMinus | kMaskI1Rev | kMaskI2Rev | kMaskI3Rev);
  EXPECT_FLOAT_EQ(patterns[46].ref[0], 60);
}

// The distance on the circle, against the remainder fmod gives, over whole and part turns, the
// tolerance edges and the angle limit.
// The neutral findings of a four-wire sample are the three single neutral tests' over a grid of
// voltages (zero of either sign, the tenth of the nominal phase voltage and below it, a phase, a
// line, one a little above, not a number) in every place, with the angles of each neutral shape
// and of none.
TEST(WiringDetector, NeutralFindingsAreTheSingleTests) {
  const float volts[] = {0.0f, -0.0f, 20, 23, 230, 398, 440, kNaN};
  // U1, U2, U3 on the neutral: -30, -30 and 60 degrees where each test looks for them.
  const float shapes[][3] = {{-30, 60, -30}, {-30, -30, 60}, {60, -30, -30}, {120, 120, 120}};
  int found = 0;
  for (const auto &angles : shapes)
    for (const float a : volts)
      for (const float b : volts)
        for (const float c : volts) {
          DetectorInput in = withVoltageAngles(present(kForm4LU), angles[0], angles[1], angles[2]);
          in.u[0] = a;
          in.u[1] = b;
          in.u[2] = c;
          const float r = in.nominalPhaseVoltage, *u = in.u, *p = in.phiU;
          ConnectionErrorBitMask want = 0;
          if (connIsNullPhaseMatching(r, u[0], u[2], u[1], p[0], p[2], p[1]))
            want |= kMaskU1N;
          if (connIsNullPhaseMatching(r, u[1], u[0], u[2], p[1], p[0], p[2]))
            want |= kMaskU2N;
          if (connIsNullPhaseMatching(r, u[2], u[1], u[0], p[2], p[1], p[0]))
            want |= kMaskU3N;
          found += want != 0;
          EXPECT_EQ(connGetNullChangedMask(in), want)
              << a << " " << b << " " << c << " at " << angles[0] << " " << angles[1] << " " << angles[2];
        }
  // The grid holds findings of each neutral, not only their absence.
  EXPECT_GT(found, 3);
}

TEST(WiringDetector, AngleDistanceAsTheRemainderOfWholeTurns) {
  auto reference = [](float a, float b, float tolerance) {
    double d = std::fmod(static_cast<double>(a) - static_cast<double>(b), 360.0);
    if (d < 0)
      d += 360;
    if (d > 180)
      d = 360 - d;
    return d < tolerance ? 1 : 0;
  };
  std::vector<float> angles = {0.0f, -0.0f, 1e-30f, -1e-30f, 3600, -3600, 3599.999f, -3599.999f};
  for (float base : {0.0f, 10.0f, 25.0f, 60.0f, 120.0f, 180.0f, 335.0f, 350.0f, 360.0f, 720.0f, 1800.0f, 3240.0f})
    for (float off : {0.0f, 1e-4f, 0.01f, 0.5f})
      for (float sign : {1.0f, -1.0f}) {
        angles.push_back(sign * (base + off));
        angles.push_back(sign * (base - off));
      }
  int matched = 0;
  for (float a : angles)
    for (float b : angles)
      for (float tolerance : {10.0f, 25.0f}) {
        const int want = reference(a, b, tolerance);
        EXPECT_EQ(connIsPhiMatched(a, b, tolerance), want) << a << " " << b << " " << tolerance;
        matched += want;
      }
  EXPECT_GT(matched, 0);
  EXPECT_EQ(connIsPhiMatched(-10, 350, 0.001f), 1);
  EXPECT_EQ(connIsPhiMatched(3600, -3600, 0.001f), 1);
  EXPECT_EQ(connIsPhiMatched(3600, -3590, 10), 0); // exactly the tolerance apart
}

// Both strategies.
TEST(WiringDetector, NonNumbersGiveNoFindingAndEnd) {
  const MaskStrategy *strategies[] = {&ostraMaskStrategy(), &sornMaskStrategy()};
  for (float bad : {kInf, -kInf, kNaN, 1e30f, -1e30f}) {
    EXPECT_EQ(connIsPhiMatched(bad, 0, 25), 0) << bad;
    EXPECT_EQ(connIsPhiMatched(0, bad, 25), 0) << bad;
    for (const MaskStrategy *s : strategies)
      for (std::int32_t form : kAllForms) {
        DetectorInput in = present(form);
        for (int k = 0; k < 3; ++k)
          in.phiI[k] = in.phiU[k] = bad;
        EXPECT_EQ(connGetErrorBitMask(in, *s), 0) << bad << " form " << form;
      }
  }
  // Magnitudes that are not numbers: never missing; with none of the three a number, no voltage
  // is there for a neutral finding.
  for (const MaskStrategy *s : strategies) {
    DetectorInput in = neutralOnU1();
    for (int k = 0; k < 3; ++k)
      in.u[k] = in.ull[k] = in.i[k] = kNaN;
    EXPECT_EQ(connGetErrorBitMask(in, *s), 0);
    in.nominalPhaseVoltage = in.nominalCurrent = kNaN;
    EXPECT_EQ(connGetErrorBitMask(in, *s), 0);
  }
  // One of them not a number counts as matching in the neutral test: U1 on the neutral is found
  // from U1 and U2 alone, and U3 is not reported missing.
  DetectorInput one = neutralOnU1();
  one.u[2] = kNaN;
  EXPECT_EQ(connGetNullChangedMask(one), kMaskU1N);
  EXPECT_EQ(connGetErrorBitMask(one) & (kMaskU1N | kMaskU3Missing), kMaskU1N);
  EXPECT_EQ(connIsVoltageMatched(kNaN, 1, 10), 1);
  EXPECT_EQ(connIsVoltageMatched(1, kNaN, 10), 1);
  EXPECT_EQ(connIsVoltageMatched(1, 1, 10), 1);
  EXPECT_EQ(connIsVoltageMatched(1, 11, 10), 0); // strictly below the tolerance
}

TEST(WiringDetector, StrategyReplacesItsSteps) {
  MaskStrategy s;
  s.angle = [](const DetectorInput &) { return ConnectionErrorBitMask{kMaskTurnMinus}; };
  EXPECT_EQ(connGetErrorBitMask(present(kForm4LU), s), kMaskTurnMinus);
  s.available = [](const DetectorInput &, ConnectionErrorBitMask m) { return m | kMaskI1Missing; };
  EXPECT_EQ(connGetErrorBitMask(present(kForm4LU), s), kMaskI1Missing); // the common early return

  // A strategy that replaces only the voltage threshold gets it in the presence test.
  DetectorInput low = present(kForm4LU);
  low.u[2] = 100; // below 0.6 x 230 V: missing with the common threshold
  EXPECT_EQ(connGetErrorBitMask(low), kMaskU3Missing);
  MaskStrategy lenient;
  lenient.limitVoltage = [](const DetectorInput &) { return 50.0f; };
  EXPECT_EQ(connGetErrorBitMask(low, lenient), 0);
  lenient.limitVoltage = [](const DetectorInput &) { return 240.0f; };
  EXPECT_EQ(connGetErrorBitMask(low, lenient), kMaskU1Missing | kMaskU2Missing | kMaskU3Missing);
}

TEST(WiringDetector, FromThePhaseStateOfASample) {
  // A 4LU sample with I1 reversed: PF1 of -1 and no reactive power.
  qxm::framework::VisuSampleRecord r;
  std::memset(&r, 0, sizeof r);
  float *v = r.values;
  v[0] = 400;
  v[8] = 5;
  v[30] = 1;
  for (int k = 0; k < 3; ++k) {
    v[1 + k] = 230;
    v[4 + k] = 398.37f;
    v[9 + k] = 4;
    v[31 + k] = 1;
    v[44 + k] = 120;
  }
  v[31] = -1;
  r.connectionType = 4;
  r.nominalVoltage = 400;
  r.nominalCurrent = 5;
  qxm::framework::PhaseState s;
  qxm::framework::phaseCopyMeasData(r, s);
  const DetectorInput in = detectorInput(s);
  EXPECT_EQ(in.netzform, kForm4LU);
  EXPECT_NEAR(in.nominalPhaseVoltage, 230.94f, 0.01f);
  EXPECT_FLOAT_EQ(in.nominalCurrent, 5);
  EXPECT_FLOAT_EQ(in.u[1], 230);
  EXPECT_NEAR(in.ull[2], 398.37f, 0.01f);
  EXPECT_FLOAT_EQ(in.phiU[0], 120);
  EXPECT_FLOAT_EQ(in.i[2], 4);
  EXPECT_NEAR(std::fabs(in.phiI[0]), 180, 0.01f);
  EXPECT_NEAR(in.phiI[1], 0, 0.01f);
  EXPECT_EQ(connGetErrorBitMask(s), kMaskI1Rev);
}

} // namespace
