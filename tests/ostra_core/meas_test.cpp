// The measurement, mean-value and meter blocks: checks, services, texts and transfers.
#include "fixture.h"

#include <qxm/ostra/pages/cmean.h>
#include <qxm/ostra/pages/cmeas.h>
#include <qxm/ostra/pages/cmeters.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace ostratest {
namespace {

using namespace qxm::ostra;

// Each case starts from a fresh copy of the defaults, edits it, runs cmeasCheckBlock once and
// inspects the result. The check repairs values in place, so a bad field comes back bounded
// instead of being refused. The table holds plain function pointers, which works because these
// lambdas capture nothing; a capture would no longer compile.
TEST(MeasCheck, RepairsTheBlockInOrder) {
  struct Case {
    const char *name;
    void (*edit)(MeasPars &);
    bool rogowski;
    void (*expect)(const MeasPars &);
  } cases[] = {
      {"defaults stay", [](MeasPars &) {}, false,
       [](const MeasPars &m) { EXPECT_EQ(0, std::memcmp(&m, &cmeasDefaultValues, sizeof m)); }},
      {"rogowski", [](MeasPars &) {}, true,
       [](const MeasPars &m) {
         // With the Rogowski argument set, the check puts in these ratings itself, and iSecMax may
         // stand at 10, beyond the 7.5 at which the "secondaries" case is cut off.
         EXPECT_EQ(m.iPrim, 3000.0f);
         EXPECT_EQ(m.iSec, 10.0f);
         EXPECT_EQ(m.iSecMax, 10.0f);
         EXPECT_TRUE(m.measFlags & 0x100);
       }},
      {"bit 5 forces bit 2", [](MeasPars &m) { m.measFlags = 0x20; }, false,
       [](const MeasPars &m) { EXPECT_EQ(m.measFlags, 0x24); }},
      {"range 3 clamps 50 Hz", [](MeasPars &m) { m.freqRange = 3; }, false,
       [](const MeasPars &m) { EXPECT_EQ(m.ratedFreq, 18.3f); }},
      {"unknown range 7 is 45-65", [](MeasPars &m) { m.freqRange = 7, m.ratedFreq = 80, m.effPeriods = 0; }, false,
       [](const MeasPars &m) {
         // Range code 7 is bounded like 45 to 65 Hz, so 80 comes down to 65. Zero periods rise to
         // 1.
         EXPECT_EQ(m.ratedFreq, 65.0f);
         EXPECT_EQ(m.effPeriods, 1);
       }},
      {"secondaries", [](MeasPars &m) { m.uSec = 900, m.uSecMax = 700, m.iSec = 0, m.iSecMax = 9; }, false,
       [](const MeasPars &m) {
         // The maximum of 700 is acceptable and stays, and uSec may not exceed it, so 900 falls to
         // 700. On the current side 0 rises to the floor of 0.1 and the maximum of 9 falls to 7.5.
         EXPECT_EQ(m.uSecMax, 700.0f);
         EXPECT_EQ(m.uSec, 700.0f);
         EXPECT_EQ(m.iSec, 0.1f);
         EXPECT_EQ(m.iSecMax, 7.5f);
       }},
      {"periods and ib", [](MeasPars &m) { m.effPeriods = 1050, m.ibTime = 0; }, false,
       [](const MeasPars &m) {
         EXPECT_EQ(m.effPeriods, 1024);
         EXPECT_EQ(m.ibTime, 1);
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    MeasPars m = cmeasDefaultValues;
    c.edit(m);
    cmeasCheckBlock(m, c.rogowski);
    c.expect(m);
  }
}

// NaN compares false with every bound, so a plain clamp would let it through. The test plants it
// in one float per pass, at byte offsets 4, 8 and so on up to 28, and expects that field back at
// its default.
TEST(MeasCheck, ANonFiniteFloatFromABufferTakesItsDefault) {
  os::DeviceConfig r;
  for (std::size_t at = 4; at < 32; at += 4) {
    SCOPED_TRACE(at);
    std::uint8_t row[36];
    // The record is reset in every pass, so a NaN left by the pass before cannot spoil the row
    // built from it.
    cmeasSetDefaultValue(r);
    cmeasSetParsToBuffer(r, row);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The row is a byte array without float alignment, hence the copy by bytes instead of a write
    // through a float pointer.
    std::memcpy(row + at, &nan, 4);
    cmeasGetParsFromBuffer(r, row);
    cmeasCheckLimits(r);
    // Comparing the whole block also shows that the fields next to the damaged one kept their
    // values.
    EXPECT_EQ(0, std::memcmp(&r.p.meas, &cmeasDefaultValues, sizeof r.p.meas));
    EXPECT_TRUE(std::isfinite(cmeasGetInterval(r)));
  }
  cmeasGetParsFromBuffer(r, nullptr); // nothing
  // A rated frequency of zero, set here past the limit check, must give an interval of 0 and not
  // an infinite one.
  r.p.meas.ratedFreq = 0;
  EXPECT_EQ(cmeasGetInterval(r), 0.0);
}

TEST(MeasServices, Table) {
  // The prefix sits in the top five bits as a signed number two further from zero than the index:
  // 1 gives 3 << 11 = 0x1800, 8 gives 10 << 11 = 0x5000, and -1 gives -3 << 11, which is 0xE800 in
  // 16 bits. Indexes outside -8 to 8 give 0, like index 0.
  EXPECT_EQ(cmeasGetUnitIndexVorsatz(1), 0x1800);
  EXPECT_EQ(cmeasGetUnitIndexVorsatz(8), 0x5000);
  EXPECT_EQ(cmeasGetUnitIndexVorsatz(-1), 0xE800);
  EXPECT_EQ(cmeasGetUnitIndexVorsatz(-8), 0xB000);
  EXPECT_EQ(cmeasGetUnitIndexVorsatz(0), 0);
  EXPECT_EQ(cmeasGetUnitIndexVorsatz(9), 0);
  // The factor is 1000 to the power of the index, so 2 gives 1e6. An index out of range gives the
  // neutral 1.0, which leaves a value unscaled.
  EXPECT_EQ(cmeasGetUnitIndexFactor(2), 1e6);
  EXPECT_EQ(cmeasGetUnitIndexFactor(-1), 1e-3);
  EXPECT_EQ(cmeasGetUnitIndexFactor(-9), 1.0);
  // 480 lies 80 above 400, and 80 / 400 is 20 percent. A base of zero gives 0 instead of a
  // division by zero.
  EXPECT_EQ(cmeasGetPercentAbove(400, 480), 20.0);
  EXPECT_EQ(cmeasGetPercentAbove(0, 480), 0.0);
  // Pairs of connection code and expected bit mask, where 63 means that all six bits are set. The
  // codes 6 and 18 are not known and must give an empty mask.
  const std::pair<int, int> masks[] = {{0, 9},   {1, 15},  {2, 9},   {5, 27},  {3, 63}, {4, 63}, {17, 63},
                                       {19, 63}, {20, 63}, {33, 63}, {49, 63}, {6, 0},  {18, 0}};
  for (auto [code, mask] : masks)
    EXPECT_EQ(cmeasLineMask(code), mask) << code;
  char text[64];
  cmeasGetFreqRangeString(3, text);
  // The numbers are padded to a fixed width, which explains the double blank. The upper bound of
  // 18.3 is the value to which the block check cuts 50 Hz in range 3.
  EXPECT_STREQ(text, " 15.0 ...  18.3 Hz");
  EXPECT_EQ(cmeasGetPeriodStep(5), 32);
  EXPECT_EQ(cmeasGetPeriodStep(9), 1);
}

TEST(MeasServices, IntervalRatiosAndParameterTexts) {
  os::DeviceConfig r;
  cmeasSetDefaultValue(r);
  // At the default 50 Hz, 0.16 s is the length of 8 periods.
  EXPECT_NEAR(cmeasGetInterval(r), 0.16, 1e-12);
  float u = 0, i = 0;
  cmeasGetUInenn(r, &u, &i);
  EXPECT_FLOAT_EQ(u, 480.0f);
  EXPECT_FLOAT_EQ(i, 7.5f);
  r.p.meas.uSec = 0;
  cmeasGetUInenn(r, &u, &i);
  // The variable still holds 480 from the call before, so a zero here proves that the function
  // writes its result for a zero secondary and neither divides by it nor skips the output.
  EXPECT_EQ(u, 0.0f);
  char text[os::kParamTextCapacity] = "stale";
  // Entries 0 and 13 lie outside the list and must empty the buffer. Entry 0 comes first, while
  // the buffer still reads "stale".
  const std::pair<int, const char *> texts[] = {{0, ""},   {4, "50.00 Hz"}, {5, "400.000 V"}, {8, "5.000 A"},
                                                {11, "8"}, {12, "15"},      {13, ""}};
  for (auto [n, want] : texts) {
    cmeasGetParamValue(r, n, 0, text);
    EXPECT_STREQ(text, want) << n;
  }
  // A kV voltage and an mA current: shown with their prefix and back.
  r.p.meas.uPrim = 20000;
  r.p.meas.uSec = 100;
  int unit = 0;
  // The value comes back divided by 1000 and the prefix is reported in the top five bits of the
  // unit, 0x1800 being the code for index 1. The reverse call must undo exactly this division.
  const float kv = cmeasSetScaledVal(r, 20000.0f, 0x0100, &unit);
  EXPECT_FLOAT_EQ(kv, 20.0f);
  EXPECT_EQ(unit & 0xF800, 0x1800);
  EXPECT_FLOAT_EQ(cmeasGetScaledVal(r, kv, 0x0100), 20000.0f);
  // The ratings as their fields show them: three places, the primary side in its ring's
  // prefix, the voltages line to neutral on the connections whose page shows them so.
  r.p.meas.uPrim = 19753.13f;
  // Line to neutral means divided by the root of three: 19753.13 V becomes 11404 V, shown as
  // 11.404 kV, and 99.75313 V becomes 57.592 V. The kNetz4LU rows show the same ratings undivided.
  r.p.meas.uSec = 99.75313f;
  r.p.meas.iPrim = 197.5313f;
  const struct {
    int netzform, entry;
    const char *printed;
  } ratings[] = {{kNetz4LG, 5, "11.404 kV"}, {kNetz4LG, 6, "57.592 V"},  {kNetz4LG, 7, "197.531 A"},
                 {kNetz1L, 5, "11.404 kV"},  {kNetz4LU, 5, "19.753 kV"}, {kNetz4LU, 6, "99.753 V"}};
  for (const auto &c : ratings) {
    r.p.meas.netzform = static_cast<std::uint8_t>(c.netzform);
    cmeasGetParamValue(r, c.entry, 0, text);
    EXPECT_STREQ(text, c.printed) << c.netzform << " / " << c.entry;
  }
  std::strcpy(text, "previous");
  cmeasGetNetzformString(77, text); // an unknown code must not show the previous text
  EXPECT_STREQ(text, "");
}

TEST(MeanCheck, IntervalsAndSynchronisationSources) {
  // An interval drops to the nearest permitted one below it and is not rounded to the closer
  // neighbour: 899 becomes 720 although 900 is permitted and only one away. Zero rises to 1, and
  // whatever lies above an hour becomes 3600.
  const std::pair<int, int> rounding[] = {{0, 1},     {3601, 3600}, {7, 6},     {59, 30},
                                          {899, 720}, {3599, 1800}, {900, 900}, {65535, 3600}};
  for (auto [in, out] : rounding) {
    MeanPars m = cmeanDefaultValues;
    m.interval1 = static_cast<std::uint16_t>(in);
    m.interval2 = static_cast<std::uint16_t>(in);
    // A predicate that accepts every quantity keeps this loop to the intervals alone.
    cmeanCheckBlock(m, [](int) { return true; });
    EXPECT_EQ(m.interval1, out) << in;
    EXPECT_EQ(m.interval2, out) << in;
  }
  // Refused quantities become 0; the synchronisation sources are not checked, not even an
  // I/O number that cannot synchronise.
  MeanPars m = cmeanDefaultValues;
  m.meanTypes[0] = 0x0100;
  m.meanTypes[1] = 0x7777;
  m.sync1 = 7;
  m.sync2 = 3;
  cmeanCheckBlock(m, [](int code) { return code == 0x0100; });
  EXPECT_EQ(m.meanTypes[0], 0x0100);
  EXPECT_EQ(m.meanTypes[1], 0);
  EXPECT_EQ(m.sync1, 7);
  EXPECT_EQ(m.sync2, 3);
}

using MeasSettingsWord = Core;

// The default 266 is 0x10A, whose two lowest bits hold 2 and select the automatic source. The
// words come from the host's table by number, so they have to be entered before the texts are
// asked for.
TEST_F(MeasSettingsWord, PrintsPartByPartInThePagesWords) {
  os::DeviceConfig r;
  cmeasSetDefaultValue(r);
  char text[os::kParamTextCapacity] = "stale";
  // The settings word (266: automatic source, clockwise, auto scaling of I) part by part in
  // the page's words; without a part, as the number.
  hostWords()[648] = "automatisch";
  hostWords()[87] = "Ein";
  hostWords()[88] = "Aus";
  const std::pair<int, const char *> parts[] = {{0, "automatisch"}, {1, "Aus"}, {2, "Ein"}, {3, "L-C-L-C"}, {4, "Aus"},
                                                {5, "Aus"},         {6, "Aus"}, {7, "Ein"}, {-2, "266"}};
  for (auto [part, want] : parts) {
    cmeasGetParamValue(r, 3, part, text);
    EXPECT_STREQ(text, want) << part;
  }
  // This is 0xF5, the complement of 0x10A over nine bits, so each of the eight parts must now show
  // its other text.
  r.p.meas.measFlags = 0x10 | 0x20 | 0x40 | 0x80 | 0x04 | 1;
  const std::pair<int, const char *> others[] = {{0, "Strom"}, {1, "Ein"}, {2, "Aus"}, {3, "L-L-C-C"},
                                                 {4, "Ein"},   {5, "Ein"}, {6, "Ein"}, {7, "Aus"}};
  hostWords()[904] = "Strom";
  for (auto [part, want] : others) {
    cmeasGetParamValue(r, 3, part, text);
    EXPECT_STREQ(text, want) << part;
  }
}

using MeanTexts = Core;

TEST_F(MeanTexts, ParameterTexts) {
  os::DeviceConfig r;
  cmeanSetDefaultValue(r);
  r.p.mean.sync2 = 7;
  r.p.mean.interval2 = 600;
  char text[os::kParamTextCapacity];
  // The clock as "-", an input by its I/O number, the intervals as their rings name them.
  const std::pair<int, const char *> texts[] = {{2, "-"}, {3, "15 Min"}, {4, "7"}, {5, "10 Min"}, {0, ""}, {6, ""}};
  for (auto [n, want] : texts) {
    cmeanGetParamValue(r, n, 0, text);
    EXPECT_STREQ(text, want) << n;
  }
  // Seconds, the hour, the ring's item with its trailing blank, one the ring lacks.
  for (const auto &[seconds, shown] : {std::pair{12, "12 s"}, {3600, "1h"}, {45, "45 s"}, {7, "7 s"}}) {
    // Writing the field directly bypasses the block check, which would turn 7 into 6; the text
    // function therefore has to cope with intervals that are not permitted.
    r.p.mean.interval1 = static_cast<std::uint16_t>(seconds);
    cmeanGetParamValue(r, 3, 0, text);
    EXPECT_STREQ(text, shown) << seconds;
  }
}

TEST(Meters, PositionsAndConversions) {
  // Meters exist at position 1 and at positions 5 to 10, numbered 0 to 6 without gaps. Other
  // positions, including those off either end, give -1.
  const std::pair<int, int> map[] = {{0, -1}, {1, 0}, {2, -1}, {3, -1},  {4, -1},
                                     {5, 1},  {6, 2}, {10, 6}, {11, -1}, {-1, -1}};
  for (auto [position, index] : map) {
    EXPECT_EQ(cmetersGetMeterTypeFromModuleIndex(position), index) << position;
    if (index >= 0) {
      EXPECT_EQ(cmetersGetModuleIndexFromMeterType(index), position);
    }
  }
  EXPECT_EQ(cmetersGetModuleIndexFromMeterType(7), -1);
  EXPECT_EQ(cmetersValueToDouble(1234, 3), 1234000.0);
  // The count is unsigned over its full 32 bits; read as signed, this one would come out as -1.
  EXPECT_EQ(cmetersValueToDouble(0xFFFFFFFFu, 0), 4294967295.0);
  EXPECT_EQ(cmetersValueToDouble(1, 150), cmetersValueToDouble(1, 100));
  // Every exponent as pow gives it at run time (not folded by the compiler), the high word of
  // the exponent ignored.
  for (std::uint32_t e = 0; e <= 100; ++e) {
    volatile double exponent = e;
    EXPECT_EQ(cmetersValueToDouble(7, e), 7.0 * std::pow(10.0, exponent)) << e;
    EXPECT_EQ(cmetersValueToDouble(7, 0x20000u | e), cmetersValueToDouble(7, e)) << e;
  }
  const struct {
    double value;
    int exponent;
    std::uint32_t count;
  } back[] = {{5000, 3, 5},          {-7, 0, 0},
              {1, 400, 65535},       {5e9, 0, 4294967295u},
              {3e9, 0, 3000000000u}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}};
  for (const auto &b : back) {
    // The odd start value shows up if a conversion returns without writing its result.
    std::uint32_t count = 123;
    cmetersDoubleToValue(b.value, &count, b.exponent);
    EXPECT_EQ(count, b.count) << b.value;
  }
}

TEST_F(Core, MeterExponentsAndTariffMask) {
  os::DeviceConfig &r = addDevice(0x10005);
  r.p.meterConfig = {};
  // Only the low word of the exponent is stored, so 0x10003 becomes 3, in slot 1 because position
  // 5 holds meter 1. Position 3 has no meter, so the next call must change nothing.
  os::cmetersSetExponent(r, 5, 0x10003);
  os::cmetersSetExponent(r, 3, 9);
  EXPECT_EQ(r.p.meterConfig.exponent[1], 3);
  EXPECT_EQ(os::cmetersGetExponent(r, 3), 0);
  EXPECT_EQ(os::cmetersGetExponent(r, 5), 3);
  const std::uint8_t modules[12] = {0, 3, 0, 0, 0, 0, 3};
  for (int p = 0; p < 11; ++p)
    r.p.hw.modules[p] = modules[p];
  r.p.io[1].digital.flags = 0x08;
  // The mask has one bit per position. Positions 1 and 6 are both inputs, but just position 1
  // carries flag 0x08, which leaves 1 << 1 = 2.
  EXPECT_EQ(os::cmetersGetTariffMask(r), 2);
}

TEST_F(Core, AFailedMeanReadLeavesTheBlockAndReadsNothingAfter) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(0x10005);
  // A first read without a fault gives the block contents that the failed read must leave alone.
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  const MeanPars before = r.p.mean;
  device().takeLog();
  device().faultRegister = 2600;
  EXPECT_EQ(deviceGetParsData(0x10005), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(device().takeLog().back(), "R 2600 16");
  EXPECT_EQ(0, std::memcmp(&r.p.mean, &before, sizeof before));
}

TEST_F(Core, AProfibusMasterWritesOnlyTheMeanSynchronisation) {
  device().fullOptions(5);
  device().setOptions(0x02u << 8);
  const std::uint16_t master = 1;
  device().set(4951, &master, 2); // flags word of the Profibus block
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  ASSERT_EQ(os::cdevinfoHasProfibusMaster(r), 1);
  r.p.mean.interval2 = 600;
  device().takeLog();
  EXPECT_EQ(os::configWriteParsToDevice(r), 0);
  const auto log = device().takeLog();
  // The mean block is 16 registers from 2600, and the allowed write covers its last four, 2612 to
  // 2615. The second interval is the last of them, hence the 600 checked in register 2615, at
  // array index 2614.
  EXPECT_THAT(log, ::testing::Contains("W 2612 4"));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("W 2200 18")));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("W 2600 16")));
  EXPECT_EQ(device().regs[2615 - 1], 600);
}

} // namespace
} // namespace ostratest
