// The Sorn strategy of the phasor detector: its edge cases, the 47 four-wire current patterns
// as the Sorn wiring check lists them against the table built from their rule, the voltage step
// it does not share with the Ostra strategy, and angles across the seam.
#include "qxm/wiring/codes.h"
#include "qxm/wiring/detector.h"

#include "detector_states.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qxm::wiring;
using namespace qxm::wiring::test;

namespace {

ConnectionErrorBitMask sornMask(const DetectorInput &in) { return connGetErrorBitMask(in, sornMaskStrategy()); }

struct Case {
  const char *what;
  DetectorInput in;
  ConnectionErrorBitMask want;
};

TEST(WiringSornMasks, EdgeCases) {
  std::vector<Case> cases;
  // U1 at 230 V lies below 0.6 x 398 V, but the neutral test put the neutral on its terminal.
  cases.push_back({"4LU: a low phase with its neutral bit is not missing", neutralOnU1(), kMaskU1N});
  {
    DetectorInput in = present(kForm4LU);
    in.nominalPhaseVoltage = 100;
    in.u[0] = in.u[2] = 100;
    in.u[1] = 60; // exactly 0.6 x 100 V
    cases.push_back({"a phase exactly at the limit is present", in, 0});
    in.u[1] = 59.99f;
    cases.push_back({"a phase just below the limit is missing", in, kMaskU2Missing});
    in.u[1] = kNaN;
    cases.push_back({"a phase that is not a number is present", in, 0});
  }
  {
    DetectorInput in = present(kForm4LU);
    in.u[0] = 23; // 0.1 x the nominal 230 V; 0.6 x 23 V lies below it
    in.u[1] = in.u[2] = 0;
    cases.push_back({"all phases low: the limit is 0.1 x nominal", in, kMaskU2Missing | kMaskU3Missing});
    in.u[0] = 22.9f;
    cases.push_back({"all phases below 0.1 x nominal", in, kMaskU1Missing | kMaskU2Missing | kMaskU3Missing});
    in = present(kForm4LU);
    in.u[1] = 100; // far below 0.6 x the 230 V of the other phases
    cases.push_back({"one phase at nominal: a much lower one is missing", in, kMaskU2Missing});
  }
  cases.push_back({"3LG judges current angle 1 only", withCurrents(kForm3LG, 0, 180, 180), 0});
  cases.push_back({"3LG at 60 degrees", withCurrents(kForm3LG, 60, 180, 180), kMaskI1I2 | kMaskI1Rev});
  cases.push_back({"1L reversed", withCurrents(kForm1L, 180, 0, 0), kMaskI1Rev});
  cases.push_back({"4LU (180, 0, 0)", withCurrents(kForm4LU, 180, 0, 0), kMaskI1Rev});
  cases.push_back({"4LU (180, 180, 180): all three together, no single reversal", withCurrents(kForm4LU, 180, 180, 180),
                   kMaskI1Rev | kMaskI2Rev | kMaskI3Rev});
  // A voltage pattern ends the tests: I1 reversed is not reported beside it.
  cases.push_back({"4LU voltages (120, -120, -120)",
                   withVoltageAngles(withCurrents(kForm4LU, 180, 0, 0), 120, -120, -120), kMaskU2U3 | kMaskU23Wrong});
  cases.push_back({"4LU voltages (-120, 120, -120)", withVoltageAngles(present(kForm4LU), -120, 120, -120),
                   kMaskU3U1 | kMaskU31Wrong});
  cases.push_back({"4LUOPENY voltages (-120, -120, 120)", withVoltageAngles(present(kForm4LUOPENY), -120, -120, 120),
                   kMaskU1U2 | kMaskU12Wrong});
  cases.push_back({"3LU voltages (-120, -120, 120)",
                   withVoltageAngles(withCurrents(kForm3LU, 180, 0, 0), -120, -120, 120), kMaskU12Wrong});
  cases.push_back(
      {"3LUARON voltages (120, -120, -120)", withVoltageAngles(present(kForm3LUARON), 120, -120, -120), kMaskU23Wrong});
  cases.push_back(
      {"3LU without a voltage pattern: the I1 tests", withCurrents(kForm3LU, -60, 0, 0), kMaskI3I1 | kMaskI1Rev});
  for (std::int32_t form : {kForm4LG, kForm3LG12, kForm3LG23, kForm3LG31}) {
    const DetectorInput in = withVoltageAngles(withCurrents(form, 180, 180, 180), 120, -120, -120);
    cases.push_back({"4LG and the 3LG variants on a line voltage: no angle test", in, 0});
    EXPECT_EQ(sorn::connGetAngleMask(in), 0) << form;
  }
  for (float third : {0.0f, 180.0f, -90.0f, kNaN}) {
    cases.push_back({"2L I1 reversed, whatever the third angle", withCurrents(kForm2L, 180, 0, third), kMaskI1Rev});
    cases.push_back({"2L both near 180: swapped", withCurrents(kForm2L, 175, -170, third), kMaskI1I2});
    cases.push_back({"2L I2 reversed", withCurrents(kForm2L, 0, 180, third), kMaskI2Rev});
  }
  for (const Case &c : cases)
    EXPECT_EQ(sornMask(c.in), c.want) << c.what << std::hex << " got 0x" << sornMask(c.in);
}

// The 47 current patterns of 4LU and 4LUOPENY as the Sorn wiring check lists them, one by one,
// in its test order (the left column of its table top to bottom, then the right column).
constexpr CurrentPattern kListed[47] = {
    {{-120, 120, 0}, 0x40000},
    {{0, -120, 120}, 0x80000},
    {{120, 0, -120}, 0x100000},
    {{180, 0, 0}, 0x200000},
    {{0, 180, 0}, 0x400000},
    {{0, 0, 180}, 0x800000},
    {{180, 180, 0}, 0x600000},
    {{0, 180, 180}, 0xC00000},
    {{180, 0, 180}, 0xA00000},
    {{180, 180, 180}, 0xE00000},
    {{60, 120, 0}, 0x240000},
    {{-120, -60, 0}, 0x440000},
    {{-120, 120, 180}, 0x840000},
    {{60, -60, 0}, 0x640000},
    {{-120, -60, 180}, 0xC40000},
    {{60, 120, 180}, 0xA40000},
    {{60, -60, 180}, 0xE40000},
    {{180, -120, 120}, 0x280000},
    {{0, 60, 120}, 0x480000},
    {{0, -120, -60}, 0x880000},
    {{180, 60, 120}, 0x680000},
    {{0, 60, -60}, 0xC80000},
    {{180, -120, -60}, 0xA80000},
    {{180, 60, -60}, 0xE80000},
    {{-60, 0, -120}, 0x300000},
    {{120, 180, -120}, 0x500000},
    {{120, 0, 60}, 0x900000},
    // right column
    {{-60, 180, -120}, 0x700000},
    {{120, 180, 60}, 0xD00000},
    {{-60, 0, 60}, 0xB00000},
    {{-60, 180, 60}, 0xF00000},
    {{120, 120, 120}, 0x1000000},
    {{-60, 120, 120}, 0x1200000},
    {{-120, -60, 120}, 0x1400000},
    {{120, 120, -60}, 0x1800000},
    {{-60, -60, 120}, 0x1600000},
    {{-120, -60, -60}, 0x1C00000},
    {{-60, 120, -60}, 0x1A00000},
    {{-60, -60, -60}, 0x1E00000},
    {{-120, -120, -120}, 0x2000000},
    {{60, -120, -120}, 0x2200000},
    {{-120, 60, -120}, 0x2400000},
    {{-120, -120, 60}, 0x2800000},
    {{60, 60, -120}, 0x2600000},
    {{-120, 60, 60}, 0x2C00000},
    {{60, -120, 60}, 0x2A00000},
    {{60, 60, 60}, 0x2E00000},
};

TEST(WiringSornMasks, TheListedPatternsAreTheRuleBuiltOnesButForTwoMisprints) {
  const auto built = connCurrentPatterns();
  std::vector<int> differ;
  for (int k = 0; k < 47; ++k) {
    EXPECT_EQ(built[k].bits, kListed[k].bits) << "row " << k;
    if (built[k].ref[0] != kListed[k].ref[0] || built[k].ref[1] != kListed[k].ref[1] ||
        built[k].ref[2] != kListed[k].ref[2])
      differ.push_back(k);
  }
  // All three currents turned by +120 degrees with I2 reversed (and with I2 and I3 reversed)
  // put I1 at +120; the list has -120 there, which is no wiring at all (the 48 wirings of three
  // current transformers on three channels are the 47 patterns and the plain one). The detector
  // keeps the rule's table.
  ASSERT_EQ(differ, (std::vector<int>{33, 36}));
  for (int k : differ) {
    EXPECT_EQ(kListed[k].ref[0], -120);
    EXPECT_EQ(built[k].ref[0], 120);
    EXPECT_EQ(kListed[k].ref[1], built[k].ref[1]);
    EXPECT_EQ(kListed[k].ref[2], built[k].ref[2]);
  }
  const std::vector<Case> cases = {
      {"turned +120, I2 reversed", withCurrents(kForm4LU, 120, -60, 120), kMaskTurnPlus | kMaskI2Rev},
      {"turned +120, I2 and I3 reversed", withCurrents(kForm4LU, 120, -60, -60),
       kMaskTurnPlus | kMaskI2Rev | kMaskI3Rev},
      {"the first misprint is no wiring", withCurrents(kForm4LU, -120, -60, 120), 0},
      {"the second misprint is no wiring", withCurrents(kForm4LU, -120, -60, -60), 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(sornMask(c.in), c.want) << c.what;
}

TEST(WiringSornMasks, EachPatternGivesExactlyItsBits) {
  for (const CurrentPattern &p : connCurrentPatterns())
    for (std::int32_t form : {kForm4LU, kForm4LUOPENY})
      for (float off : {0.0f, 24.0f, -24.0f}) {
        const DetectorInput in = withCurrents(form, p.ref[0] + off, p.ref[1] - off, p.ref[2] + off);
        EXPECT_EQ(sornMask(in), p.bits) << std::hex << p.bits << " off " << off << " form " << form;
      }
}

// The one step Sorn does not share with Ostra (the neutral, presence and current steps are one
// piece of code for both): the voltage step of the angle test on the three-phase forms, one
// voltage-angle pattern per interchanged pair, each angle within 10 degrees, a finding that
// stands alone (the current tests do not run). Ostra's step reads the same angles otherwise.
TEST(WiringSornMasks, TheVoltageStepIsSornsOwn) {
  struct Pattern {
    float u[3];
    ConnectionErrorBitMask threeWire, fourWire;
  };
  const Pattern patterns[] = {
      {{120, -120, -120}, kMaskU23Wrong, kMaskU2U3 | kMaskU23Wrong},
      {{-120, 120, -120}, kMaskU31Wrong, kMaskU3U1 | kMaskU31Wrong},
      {{-120, -120, 120}, kMaskU12Wrong, kMaskU1U2 | kMaskU12Wrong},
  };
  for (std::int32_t form : {kForm3LU, kForm3LUARON, kForm4LU, kForm4LUOPENY})
    for (const Pattern &p : patterns) {
      const bool four = form == kForm4LU || form == kForm4LUOPENY;
      const ConnectionErrorBitMask want = four ? p.fourWire : p.threeWire;
      // I1 reversed as well: the voltage finding stands alone.
      const DetectorInput reversed = withCurrents(form, 180, 0, 0);
      for (float off : {0.0f, 9.5f, -9.5f}) {
        const DetectorInput in = withVoltageAngles(reversed, p.u[0] + off, p.u[1] - off, p.u[2] + off);
        SCOPED_TRACE(testing::Message() << "form " << form << " pattern " << p.u[0] << ", " << p.u[1] << ", " << p.u[2]
                                        << " off " << off);
        EXPECT_EQ(sornMask(in), want);
        EXPECT_NE(connGetErrorBitMask(in), want);
      }
      // 10.5 degrees off is no pattern: the current tests run and find I1 reversed.
      const DetectorInput off = withVoltageAngles(reversed, p.u[0] + 10.5f, p.u[1], p.u[2]);
      EXPECT_EQ(sornMask(off), kMaskI1Rev) << form;
    }
  // The other forms have no voltage step: the patterns change nothing there.
  for (std::int32_t form : {kForm1L, kForm3LG, kForm4LG, kForm2L, kForm3LG12, kForm3LG23, kForm3LG31})
    for (const Pattern &p : patterns) {
      const DetectorInput plain = withCurrents(form, 180, 0, 0);
      EXPECT_EQ(sornMask(withVoltageAngles(plain, p.u[0], p.u[1], p.u[2])), sornMask(plain)) << form;
    }

  // The voltage steps differ: Ostra reads a swapped pair from the reversed rotation and the
  // currents, Sorn from one pattern per pair. Ostra's reading is no Sorn pattern: the Sorn
  // step goes on to the currents as with untouched voltage angles.
  const DetectorInput swapped = withVoltageAngles(withCurrents(kForm4LU, 120, -120, 0), -120, -120, -120);
  EXPECT_EQ(connGetErrorBitMask(swapped), kMaskU1U2 | kMaskU12Wrong);
  EXPECT_EQ(sornMask(swapped), sornMask(withCurrents(kForm4LU, 120, -120, 0)));
}

// The voltage angles of a Sorn sample are magnitudes, 0 to 180 degrees: no voltage pattern
// can hold for a sample, on any three-phase form.
TEST(WiringSornMasks, NoVoltagePatternFromAngleMagnitudes) {
  const ConnectionErrorBitMask voltageBits =
      kMaskU1U2 | kMaskU2U3 | kMaskU3U1 | kMaskU12Wrong | kMaskU23Wrong | kMaskU31Wrong;
  for (std::int32_t form : {kForm3LU, kForm3LUARON, kForm4LU, kForm4LUOPENY})
    for (int a = 0; a <= 180; a += 5)
      for (int b = 0; b <= 180; b += 5)
        for (int c = 0; c <= 180; c += 5) {
          const DetectorInput in =
              withVoltageAngles(present(form), static_cast<float>(a), static_cast<float>(b), static_cast<float>(c));
          ASSERT_EQ(sorn::connGetAngleMask(in) & voltageBits, 0) << form << ": " << a << ", " << b << ", " << c;
        }
}

TEST(WiringSornMasks, AnglesAcrossTheSeam) {
  const std::vector<Case> cases = {
      {"voltage angle 240 is -120", withVoltageAngles(present(kForm4LU), 120, 240, -120), kMaskU2U3 | kMaskU23Wrong},
      {"voltage angle -240 is 120", withVoltageAngles(present(kForm3LU), -240, -120, -120), kMaskU23Wrong},
      {"a current at -10 matches 0", withCurrents(kForm4LU, -10, -120, 120), kMaskI2I3},
      {"-170 lies 10 from 180", withCurrents(kForm4LU, -170, 10, -10), kMaskI1Rev},
      {"3LG 300 is -60", withCurrents(kForm3LG, 300, 0, 0), kMaskI3I1 | kMaskI1Rev},
      {"2L -185 is 175", withCurrents(kForm2L, -185, 0, 0), kMaskI1Rev},
  };
  for (const Case &c : cases)
    EXPECT_EQ(sornMask(c.in), c.want) << c.what;
  // Angles that are not numbers and magnitudes that are not numbers: detector_test.cpp runs
  // those cases for both strategies.
}

} // namespace
