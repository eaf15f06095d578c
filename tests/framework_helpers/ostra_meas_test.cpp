// The Ostra measurement-type catalogue against a stub configuration record.
#include "qxm/framework/unit.h"
#include "qxm/framework/utf8.h"
#include "qxm/measurement/meastype.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace qxm::ostra;
using namespace qxm::measurement;

namespace {

// Checks the measurement-type catalogue with plain MeasConfig records and no device. A test builds
// a record with config(), changes the fields it is about and asks the catalogue for validity,
// nominal value, unit, prefix or name of a code. Many codes stand for a quantity of another group,
// some by way of the configurable mean list, so most answers depend on that mapping first. Names
// also come from the global language hooks and page titles from the global language, which the
// tests restore when they finish.
constexpr float kSqrt3 = 1.7320508f;

// Default record: network form 4 (4LU), 400 V / 5 A ranges, transformer 400 V and 5 A
// secondary, 480 V and 7.5 A primary.
MeasConfig config(int netzform = 4) {
  MeasConfig c;
  c.meas.netzform = static_cast<std::uint8_t>(netzform);
  return c;
}

// A code carries the group in the high byte and the index in the low byte, so code(14, 2) is
// 0x0E02.
int code(int group, int index) { return meastypeGetMeasType(group, index); }

// Returns the word number in brackets, which lets the name tests check which words are used and in
// what order without depending on a language. It writes up to 100 bytes, so the buffer passed in
// must hold that many.
char *fakeWord(int word, char *text, int, int) {
  std::snprintf(text, 100, "[%d]", word);
  return text;
}

// Installs the word hook for one scope. The destructor removes it on every way out of the test,
// including an ASSERT that returns early, so later tests do not get bracketed numbers.
struct WordSource {
  WordSource() { qxm::framework::unitSetLanguageHooks({fakeWord}); }
  ~WordSource() { qxm::framework::unitSetLanguageHooks({}); }
};

} // namespace

TEST(OstraCmeas, FrequencyLimits) {
  // The row number is the range code. Code 7 has the same limits as code 0, and a code outside the
  // table, such as -3 below, falls back to them as well.
  const float want[][2] = {{45, 65}, {10, 70}, {10, 140}, {15, 18.3f}, {360, 440}, {720, 880}, {360, 880}, {45, 65}};
  for (int code = 0; code <= 7; ++code) {
    float lo = -1, hi = -1;
    cmeasGetFreqLimits(code, &lo, &hi);
    EXPECT_EQ(lo, want[code][0]) << code;
    EXPECT_EQ(hi, want[code][1]) << code;
  }
  float lo, hi;
  cmeasGetFreqLimits(-3, &lo, &hi);
  EXPECT_EQ(lo, 45);
}

TEST(OstraCmeas, UnitAndPowerIndexes) {
  struct Case {
    float value;
    // A step changes above 999, not at 1000: 999 stays at 0, 999.5 gives 1 and 999001 gives 2.
    // Downwards 0.999 gives -1 and 0.000999 gives -2, ending at -4, which zero, negative values
    // and NaN also get. Flag 1 holds the index at 0 or above, so 0.5 gives 0 instead of -1.
    int flag, want;
  } cases[] = {
      {999000, 0, 1},    {999001, 0, 2},     {999, 0, 0},        {999.5f, 0, 1},
      {0.999f, 0, -1},   {1, 0, 0},          {0.000999f, 0, -2}, {0.001f, 0, -1},
      {9.99e-7f, 0, -3}, {9.99e-10f, 0, -4}, {0, 0, -4},         {-5, 0, -4},
      {0.5f, 1, 0},      {1e-12f, 1, 0},     {5e6f, 1, 2},       {std::numeric_limits<float>::quiet_NaN(), 0, -4}};
  for (const auto &c : cases)
    EXPECT_EQ(cmeasCalcUnitIndex(c.value, c.flag), c.want) << c.value << " flag " << c.flag;
  // Here a product of exactly 1000 still has index 0 (100 x 10), and 1001 has 1. Near the top the
  // product alone does not decide: 1e6 x 1e6 gives 4, but 2e6 x 5e5 gives 3 although both make
  // 1e12.
  struct Power {
    float u, i;
    int want;
  } powers[] = {{400, 5, 1},      {100, 5, 0},     {20000, 5, 1},   {999, 999, 1},   {230000, 1000, 2}, {100, 10, 0},
                {100, 10.01f, 1}, {1e6f, 1e6f, 4}, {2e6f, 1e6f, 4}, {2e6f, 5e5f, 3}, {2e6f, 5.1e5f, 4}};
  for (const auto &p : powers)
    EXPECT_EQ(cmeasCalcPowerIndex(p.u, p.i), p.want) << p.u << " x " << p.i;
}

TEST(OstraMeasType, MappingToBasicQuantities) {
  const MeasConfig c = config();
  // Some groups map by an offset: 4.32 to 1.0 and 4.38 to 1.6 take off 32, while 5.0 to 2.6 and
  // 5.14 to 2.20 add 6. A code without a mapping comes back unchanged, as 4.44, 5.15 and 11.12 do,
  // so callers can tell it by its group.
  struct Case {
    int code, want;
  } cases[] = {
      {code(4, 0), code(1, 0)},
      {code(4, 29), code(1, 29)},
      {code(4, 30), code(1, 47)},
      {code(4, 31), code(1, 48)},
      {code(4, 32), code(1, 0)},
      {code(4, 38), code(1, 6)},
      {code(4, 40), code(1, 30)},
      {code(4, 43), code(1, 29)},
      {code(4, 44), code(4, 44)},
      {code(5, 0), code(2, 6)},
      {code(5, 14), code(2, 20)},
      {code(5, 15), code(5, 15)},
      {code(7, 7), code(1, 17)},
      {code(7, 9), code(1, 21)},
      {code(7, 13), code(1, 19)},
      {code(7, 20), code(1, 20)},
      {code(7, 21), code(1, 22)},
      {code(7, 24), code(7, 24)},
      {code(11, 7), code(3, 7)},
      {code(11, 10), code(3, 8)},
      {code(11, 12), code(11, 12)},
      {code(12, 10), code(1, 19)},
      {code(12, 31), code(1, 24)},
      {code(12, 16), code(1, 21)},
      {code(13, 36), code(1, 17)},
      {code(13, 41), code(1, 25)},
      {code(13, 11), code(1, 21)},
      {code(13, 56), code(13, 56)},
      {code(60, 7), code(1, 29)},
      {code(60, 13), code(1, 21)},
      {code(60, 14), code(1, 25)},
      {code(60, 27), code(60, 27)},
      {code(1, 200), code(1, 200)},
      {code(14, 48), code(14, 48)},
      {0, 0},
  };
  for (const auto &k : cases)
    EXPECT_EQ(meastypeGetBasicMeasType(c.mean.meanTypes, k.code), k.want) << std::hex << k.code;
}

TEST(OstraMeasType, MeanListIsFollowedAndCyclesEnd) {
  MeasConfig c = config();
  c.mean.meanTypes[2] = 0x0C00; // PIN
  // All three codes reach entry 2 of the mean list: 14.2 directly, 14.14 because the list has
  // twelve entries and 14 - 12 = 2, and 60.17 because the entries start at index 15 there. The
  // entry holds 12.0, which maps on to 1.17, and unit and nominal value must follow it.
  for (int k : {0x0E02, 0x0E0E, 0x3C11}) {
    EXPECT_EQ(meastypeGetBasicMeasType(c.mean.meanTypes, k), code(1, 17)) << std::hex << k;
    EXPECT_EQ(meastypeIsValid(c, k), 1);
    EXPECT_EQ(meastypeGetUnitCode(c, k), 62);
    EXPECT_DOUBLE_EQ(meastypeGetNennVal(c, k, 0), meastypeGetBaseNennVal(c, 17, 0));
  }
  // Entry 0 of 0: valid with nominal value 0.
  EXPECT_EQ(meastypeIsValid(c, 0x0E00), 1);
  EXPECT_EQ(meastypeGetNennVal(c, 0x0E00, 1), 0);
  // Cycles: an entry naming itself, two entries naming each other, and a cycle through
  // group 60; each resolves as no quantity.
  c.mean.meanTypes[0] = 0x0E00;
  c.mean.meanTypes[5] = 0x0E06;
  c.mean.meanTypes[6] = 0x3C14; // group 60 index 20 -> entry 5
  c.mean.meanTypes[7] = 0x0E05;
  // Besides the entries inside the cycles, the list has codes that merely lead into one: 14.7 goes
  // to entry 5, and 14.12 and 60.15 both name entry 0. The lookup has to end for these too.
  for (int k : {0x0E00, 0x0E0C, 0x0E05, 0x0E06, 0x0E07, 0x3C14, 0x3C0F}) {
    EXPECT_EQ(meastypeGetBasicMeasType(c.mean.meanTypes, k), 0) << std::hex << k;
    EXPECT_EQ(meastypeGetNennVal(c, k, 0), 0);
    // The limits start at 1 so that the zeros below prove they were written.
    float lo = 1, hi = 1;
    meastypeGetNennRange(c, k, &lo, &hi, 0);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
    std::string sym = "x", name = "x";
    EXPECT_TRUE(meastypeGetTypeStr(c, k, sym));
    EXPECT_TRUE(meastypeGetMeasTypeName(c.mean.meanTypes, k, name));
  }
  // This function takes an entry number, not a code. Entries run from 0 to 11, so 12 answers 0
  // instead of reading past the list.
  EXPECT_EQ(measGetMeanBaseType(c.mean.meanTypes, 2), code(1, 17));
  EXPECT_EQ(measGetMeanBaseType(c.mean.meanTypes, 12), 0);
}

TEST(OstraMeasType, ValidityPerNetworkForm) {
  struct Case {
    // Form 0 has the single quantity 1.0 and not 1.1, while form 4 is the other way round; form 5
    // has 1.2 but not 1.3. A mapped code follows its basic quantity, so 4.0 is invalid and 4.1
    // valid in form 4. Groups 6 and 61 are refused.
    int netzform, code, want;
  } cases[] = {
      {4, code(1, 0), 0},    {4, code(1, 1), 1},   {4, code(1, 7), 1},   {20, code(1, 7), 0},  {0, code(1, 0), 1},
      {0, code(1, 1), 0},    {2, code(1, 38), 1},  {1, code(1, 44), 1},  {1, code(1, 43), 0},  {17, code(1, 53), 1},
      {3, code(1, 9), 1},    {19, code(1, 55), 1}, {5, code(1, 2), 1},   {5, code(1, 3), 0},   {5, code(1, 43), 1},
      {5, code(1, 44), 0},   {7, code(1, 0), 0},   {4, code(1, 56), 0},  {0, code(2, 10), 1},  {0, code(2, 0), 0},
      {3, code(2, 3), 0},    {19, code(2, 3), 1},  {4, code(2, 10), 0},  {20, code(2, 0), 0},  {20, code(2, 3), 1},
      {5, code(2, 19), 1},   {4, code(3, 15), 1},  {3, code(3, 1), 0},   {5, code(3, 3), 0},   {5, code(3, 14), 1},
      {9, code(3, 0), 0},    {4, code(5, 15), 1},  {20, code(5, 15), 1}, {3, code(5, 15), 0},  {4, code(5, 3), 1},
      {0, code(15, 200), 1}, {0, code(16, 1), 0},  {2, code(35, 1), 0},  {5, code(17, 1), 0},  {1, code(17, 1), 1},
      {5, code(19, 0), 1},   {1, code(44, 0), 0},  {5, code(20, 0), 0},  {19, code(45, 0), 1}, {0, code(22, 9), 1},
      {0, code(53, 0), 1},   {0, code(250, 3), 1}, {4, code(6, 0), 0},   {4, code(61, 0), 0},  {4, code(4, 0), 0},
      {4, code(4, 1), 1},
  };
  for (const auto &k : cases)
    EXPECT_EQ(meastypeIsValid(config(k.netzform), k.code), k.want)
        << "form " << k.netzform << " code " << std::hex << k.code;
}

TEST(OstraMeasType, NominalValuesPerNetworkForm) {
  // These repeat the values config() leaves in the record, so the expected numbers below can be
  // written as formulas.
  const float u = 400, i = 5, up = 480, ip = 7.5f;
  struct Case {
    int netzform, index, primary;
    // In form 4, index 1 is 400 / 1.732 = 230.9 secondary and 480 / 1.732 = 277.1 primary, and
    // index 17 is 1.732 * 2000 = 3464. Form 5 divides by 2 instead: index 1 gives 200, and index
    // 18 primary gives 480 * 7.5 / 2 = 1800. Form 9 has no voltage, yet index 29 still gives 50,
    // since the frequency does not depend on the form.
    double want;
  } cases[] = {
      {4, 0, 0, 0},
      {4, 1, 0, u / kSqrt3},
      {4, 1, 1, up / kSqrt3},
      {4, 4, 0, u},
      {4, 9, 1, ip},
      {4, 17, 0, kSqrt3 * (u * i)},
      {4, 18, 0, (u * i) / kSqrt3},
      {4, 33, 0, 1},
      {4, 44, 0, 120},
      {4, 44, 1, 180},
      {0, 0, 0, u / kSqrt3},
      {0, 17, 0, (u * i) / kSqrt3},
      {2, 17, 0, kSqrt3 * (u * i)},
      {1, 52, 0, i},
      {1, 44, 0, 0},
      {17, 47, 0, u},
      {3, 42, 0, u},
      {5, 0, 0, u},
      {5, 1, 0, u / 2},
      {5, 18, 1, (up * ip) / 2},
      {5, 44, 0, 180},
      {5, 25, 0, u * i},
      {9, 1, 0, 0},
      {4, 56, 0, 0},
      {4, 29, 0, 50},
      {4, 29, 1, 65},
      {9, 29, 0, 50},
  };
  // Both sides are narrowed to float because the expected values were calculated in float;
  // compared as doubles they could differ in the last digits.
  for (const auto &k : cases)
    EXPECT_FLOAT_EQ(static_cast<float>(meastypeGetBaseNennVal(config(k.netzform), k.index, k.primary)),
                    static_cast<float>(k.want))
        << "form " << k.netzform << " index " << k.index << " primary " << k.primary;
}

TEST(OstraMeasType, FrequencyTable) {
  const struct {
    int range;
    float secondary, primary;
  } rows[] = {{0, 50, 65},   {1, 50, 70},   {2, 75, 140},  {3, 16.666667f, 18},
              {4, 400, 440}, {5, 800, 880}, {6, 800, 880}, {7, 60, 60}};
  for (const auto &r : rows) {
    MeasConfig c = config();
    c.meas.freqRange = static_cast<std::uint8_t>(r.range);
    // The rated frequency is set for every row but shows up in range 7 alone, which proves that
    // the other ranges use their fixed values.
    c.meas.ratedFreq = 60;
    EXPECT_FLOAT_EQ(static_cast<float>(meastypeGetNennVal(c, code(1, 29), 0)), r.secondary);
    EXPECT_FLOAT_EQ(static_cast<float>(meastypeGetNennVal(c, code(1, 29), 1)), r.primary);
  }
  MeasConfig c = config();
  c.meas.freqRange = 3;
  float lo, hi;
  // The range comes from the frequency limits and not from the nominal values: range 3 ends at
  // 18.3 although its primary nominal value is 18.
  meastypeGetNennRange(c, code(1, 29), &lo, &hi, 0);
  EXPECT_EQ(lo, 15);
  EXPECT_EQ(hi, 18.3f);
}

TEST(OstraMeasType, NominalValuesOfOtherGroupsAndRanges) {
  MeasConfig c = config(4);
  // Group 2 works with the primary ratings even though the last argument asks for secondary
  // values: 480 and 7.5 appear here, not 400 and 5.
  EXPECT_FLOAT_EQ(static_cast<float>(meastypeGetNennVal(c, code(2, 0), 0)), 480 / kSqrt3);
  EXPECT_FLOAT_EQ(static_cast<float>(meastypeGetNennVal(c, code(2, 4), 0)), 7.5f);
  EXPECT_EQ(meastypeGetNennVal(c, code(2, 6), 0), 100);
  EXPECT_EQ(meastypeGetNennVal(c, code(2, 21), 0), 0);
  EXPECT_DOUBLE_EQ(meastypeGetNennVal(c, code(3, 0), 0), meastypeGetBaseNennVal(c, 21, 0));
  EXPECT_DOUBLE_EQ(meastypeGetNennVal(c, code(11, 5), 1), meastypeGetBaseNennVal(c, 22, 1));
  EXPECT_EQ(meastypeGetNennVal(c, code(11, 9), 0), 1);   // -> 3.8
  EXPECT_EQ(meastypeGetNennVal(c, code(11, 12), 0), 10); // unmapped: group 11 index 12
  EXPECT_EQ(meastypeGetNennVal(c, code(3, 13), 0), 10);
  EXPECT_EQ(meastypeGetNennVal(c, code(5, 15), 0), 0);
  EXPECT_EQ(meastypeGetNennVal(c, code(40, 3), 0), 100);
  EXPECT_EQ(meastypeGetNennVal(c, code(22, 1), 0), 0);
  EXPECT_DOUBLE_EQ(meastypeGetNennVal(c, code(60, 30), 0), meastypeGetBaseNennVal(c, 30, 0));
  EXPECT_DOUBLE_EQ(meastypeGetNennVal(c, code(4, 17), 1), meastypeGetBaseNennVal(c, 17, 1));
  float lo, hi;
  // A quantity that can change sign gets a range symmetric about zero, here -3464 to 3464. A
  // current starts at 0, and an unknown group such as 99 gives 0 for both ends.
  meastypeGetNennRange(c, code(1, 17), &lo, &hi, 0);
  EXPECT_FLOAT_EQ(hi, kSqrt3 * 2000);
  EXPECT_EQ(lo, -hi);
  meastypeGetNennRange(c, code(1, 9), &lo, &hi, 0);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 5);
  meastypeGetNennRange(c, code(11, 0), &lo, &hi, 0);
  EXPECT_EQ(lo, -hi);
  EXPECT_GT(hi, 0);
  meastypeGetNennRange(c, code(2, 7), &lo, &hi, 0);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 100);
  meastypeGetNennRange(c, code(99, 1), &lo, &hi, 0);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
}

TEST(OstraMeasType, ZeroDenominatorsAndBadFieldsGiveZero) {
  MeasConfig c = config(4);
  c.meas.uSec = 0;
  c.meas.iSec = 0;
  // The primary value needs the transformer ratio, and a secondary rating of zero must give 0
  // instead of a division by zero. The secondary value does without the ratio, so index 1 still
  // gives 400 / 1.732 further down.
  EXPECT_EQ(meastypeGetBaseNennVal(c, 1, 1), 0);
  EXPECT_EQ(meastypeGetBaseNennVal(c, 9, 1), 0);
  EXPECT_EQ(meastypeGetNennVal(c, code(2, 0), 0), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(meastypeGetBaseNennVal(c, 1, 0)), 400 / kSqrt3);
  c = config(4);
  c.meas.uPrim = std::numeric_limits<float>::infinity();
  // An infinite or NaN rating gives 0 even when the secondary value is asked for, and the range
  // below collapses to 0 and 0 in the same way. No infinity or NaN reaches the caller.
  EXPECT_EQ(meastypeGetBaseNennVal(c, 1, 0), 0);
  c.meas.uPrim = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(meastypeGetBaseNennVal(c, 17, 0), 0);
  float lo = 1, hi = 1;
  meastypeGetNennRange(c, code(1, 17), &lo, &hi, 0);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
  // Range 9 lies outside the eight known ranges, and the rated frequency is infinite as well; the
  // answer must still be a finite 0.
  c.meas.freqRange = 9;
  c.meas.ratedFreq = std::numeric_limits<float>::infinity();
  EXPECT_EQ(meastypeGetNennVal(c, code(1, 29), 0), 0);
}

TEST(OstraMeasType, ExternalMeters) {
  MeasConfig c = config(4);
  // Index 2 of groups 8/9 names position 6.
  EXPECT_EQ(meastypeGetIoModuleIndex(2), 6);
  c.moduleType[6] = kModuleDigitalIn;
  // The unit word is a sum: 72 + 7 * 128 = 968 is the unit, and 0x1800 on top of it is the prefix,
  // which the two calls below read back as index 1 and as the bits themselves. The 4 is
  // pulseLength, the divisor in the expected 1000 * 50 * 1000 * 3600 / 4 = 4.5e10.
  c.digital[6] = {static_cast<std::uint16_t>(72 + 7 * 128 + 0x1800), 0, 0, 50, 4, 0}; // kWh
  EXPECT_EQ(meastypeIsValid(c, code(9, 2)), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(meastypeGetNennVal(c, code(9, 2), 0)), 1000.0f * 50 * 1000 * 3600 / 4);
  EXPECT_EQ(meastypeGetUnitCode(c, code(8, 2)), 72 + 7 * 128 + 0x1800);
  EXPECT_EQ(meastypeGetUnitIndex(c, code(8, 2)), 1);
  EXPECT_EQ(meastypeGetUnitVorsatz(c, code(8, 2)), 0x1800);
  c.digital[6].pulseLength = 0; // the divisor is not configured
  EXPECT_EQ(meastypeGetNennVal(c, code(9, 2), 0), 0);
  c.digital[6].flags = 1; // a status input is no meter
  EXPECT_EQ(meastypeIsValid(c, code(9, 2)), 0);
  // The flag is cleared again so that the next refusal can come from the input function alone.
  c.digital[6].flags = 0;
  c.inputFunction[3] = 7; // position 6 + 1: the input has another function
  EXPECT_EQ(meastypeIsValid(c, code(9, 2)), 0);
  // With an analogue module in the same place the digital record no longer counts: the unit falls
  // back to 1 and the nominal value to 0.
  c.moduleType[6] = kModuleAnalogIn;
  EXPECT_EQ(meastypeGetUnitCode(c, code(9, 2)), 1);
  EXPECT_EQ(meastypeGetNennVal(c, code(9, 2), 0), 0);
  // Indexes 0 to 6 and 7 to 13 run through the same seven positions. Indexes 14 and 15 give 0, as
  // the negative index below does.
  const int positions[] = {1, 5, 6, 7, 8, 9, 10, 1, 5, 6, 7, 8, 9, 10, 0, 0};
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(meastypeGetIoModuleIndex(k), positions[k]) << k;
  EXPECT_EQ(meastypeGetIoModuleIndex(-1), 0);
  EXPECT_EQ(cdevinfoGetModuleType(c, 11), 0);
  EXPECT_EQ(cdevinfoGetModuleType(c, -1), 0);
}

TEST(OstraMeasType, UnitsAndPrefixes) {
  const MeasConfig c = config(4);
  struct Case {
    // In group 1 the prefix index goes with the size of the value: 5 A at 1.9 has 0, about 3464 W
    // at 1.17 has 1. Mapped codes take both answers from their target, so 4.17 matches 1.17.
    int code, unit, prefixIndex;
  } cases[] = {
      {code(1, 1), 29, 0},   {code(1, 9), 5, 0},
      {code(1, 17), 62, 1},  {code(1, 21), 63, 1},
      {code(1, 25), 61, 1},  {code(1, 29), 33, 0},
      {code(1, 30), 65, 0},  {code(1, 44), 137, 0},
      {code(1, 56), 1, 1},   {code(2, 0), 29, 1},
      {code(2, 5), 5, 1},    {code(2, 6), 257, 0},
      {code(2, 21), 1, 1},   {code(3, 4), 63, 0},
      {code(3, 8), 1, 0},    {code(7, 0), 968, 1},
      {code(7, 2), 969, 1},  {code(7, 24), 1, 1},
      {code(15, 3), 257, 0}, {code(45, 0), 257, 0},
      {code(22, 0), 1, 0},   {0, 1, 0},
      {code(4, 17), 62, 1},  {code(12, 20), 63, 1},
  };
  for (const auto &k : cases) {
    EXPECT_EQ(meastypeGetUnitCode(c, k.code), k.unit) << std::hex << k.code;
    EXPECT_EQ(meastypeGetUnitIndex(c, k.code), k.prefixIndex) << std::hex << k.code;
  }
  // Higher primary ratings move the prefix: 20000 V gives 1, 1000 A is already above 999 and gives
  // 1, and 1.732 * 20000 * 1000 = 3.46e7 W gives 2.
  MeasConfig big = config(4);
  big.meas.uPrim = 20000;
  big.meas.iPrim = 1000;
  EXPECT_EQ(meastypeGetUnitIndex(big, code(1, 4)), 1);
  EXPECT_EQ(meastypeGetUnitIndex(big, code(1, 9)), 1);
  EXPECT_EQ(meastypeGetUnitIndex(big, code(1, 17)), 2);
  EXPECT_EQ(meastypeGetUnitVorsatz(big, code(1, 17)), 0x2000);
}

TEST(OstraMeasType, PrefixIndexRoundTrip) {
  // The prefix is a signed five-bit number in bits 11 to 15, and index 1 stands for the power of
  // ten 3. Index 8 is therefore stored as 10, index -1 as -3 (0xE800) and index -8 as -10
  // (0xB000). Index 9 would need 11, which is out of range in both directions and gives 0. Powers
  // of ten that are no full step, such as deca and centi, read as 0.
  for (int idx = -8; idx <= 8; ++idx)
    EXPECT_EQ(meastypeGetVorsatzIndex(meastypeGetUnitIndexVorsatz(idx)), idx) << idx;
  EXPECT_EQ(meastypeGetUnitIndexVorsatz(-1), 0xE800);
  EXPECT_EQ(meastypeGetUnitIndexVorsatz(-8), 0xB000);
  EXPECT_EQ(meastypeGetUnitIndexVorsatz(9), 0);
  EXPECT_EQ(meastypeGetVorsatzIndex(29 + 0x0800), 0); // deca
  EXPECT_EQ(meastypeGetVorsatzIndex(29 + 0xF000), 0); // centi
  EXPECT_EQ(meastypeGetVorsatzIndex(29 + 0x1800), 1);
  EXPECT_EQ(meastypeGetVorsatzIndex(0x5800), 0); // step 11
}

TEST(OstraMeasType, PhaseBitsBipolarLocalTime) {
  const MeasConfig c = config(4);
  struct Case {
    // A code can need several bits: 38 is 2 + 4 + 32 and 82 is 2 + 16 + 64. 4.1 gives 0 although
    // its basic quantity 1.1 has bit 2, so this lookup does not follow the mapping.
    int code, bits;
  } cases[] = {
      {code(1, 1), 2},  {code(1, 5), 4},  {code(1, 54), 8}, {code(1, 17), 1}, {code(1, 0), 0}, // not valid for 4LU
      {code(2, 2), 16}, {code(2, 6), 38}, {code(2, 9), 82}, {code(2, 11), 1}, {code(2, 18), 0},
      {code(3, 7), 8},  {code(3, 12), 1}, {code(4, 1), 0},  {code(15, 0), 0}};
  for (const auto &k : cases)
    EXPECT_EQ(meastypeGetValidBit(c, k.code), k.bits) << std::hex << k.code;
  EXPECT_EQ(meastypeIsBipolar(code(1, 17)), 1);
  EXPECT_EQ(meastypeIsBipolar(code(1, 25)), 0);
  EXPECT_EQ(meastypeIsBipolar(code(1, 55)), 1);
  EXPECT_EQ(meastypeIsBipolar(code(11, 99)), 1);
  EXPECT_EQ(meastypeIsBipolar(code(4, 17)), 0); // own group only
  // Group 22 index 6 is the code that counts as local time; its neighbour 22.5 does not.
  EXPECT_EQ(meastypeIsLocalTime(0x1606), 1);
  EXPECT_EQ(meastypeIsLocalTime(0x1605), 0);
  int g, n;
  // Takes a code apart again: 0x3C is group 60 and 0x0F index 15.
  meastypeGetBaseOffsAddr(0x3C0F, &g, &n);
  EXPECT_EQ(g, 60);
  EXPECT_EQ(n, 15);
}

TEST(OstraMeasNames, Symbols) {
  MeasConfig c = config(4);
  c.mean.meanTypes[1] = 0x0C08; // PIN_OUT
  struct Case {
    int code;
    // Harmonic names add 2 to the index, so 15.0 is H2 and 20.255 is H257. Meter names add 1 to
    // the module position: 8.7 has position 1 and reads IO2, 8.1 has position 5 and reads IO6.
    // 60.16 names mean entry 1, whose PIN_OUT is reduced to its basic quantity P.
    const char *want;
  } cases[] = {
      {0, "---"},
      {code(0, 9), "---"},
      {code(1, 55), "IMS"},
      {code(2, 6), "UNB_UR2_UR1"},
      {code(3, 15), "TG3"},
      {code(4, 39), "PFmin in  ind"},
      {code(5, 14), "TDD_I3_MAX"},
      {code(7, 23), "Q3IN_LT"},
      {code(8, 7), "CNTR_IO2 LT"},
      {code(8, 14), "CNTR_IO1 LT"},
      {code(8, 1), "CNTR_IO6 HT"},
      {code(9, 13), "CNTR_IO11"},
      {code(11, 1), "D1_MAX"},
      {code(12, 31), "Q3IN_OUT"},
      {code(13, 25), "M1_QOUT"},
      {code(15, 0), "H2_U1X"},
      {code(20, 255), "H257_I3X"},
      {code(39, 1), "H3_I3X"},
      {code(43, 5), "H7_I1X_MAX"},
      {code(22, 6), "LOCAL"},
      {code(53, 3), "NLB"},
      {code(60, 11), "MM(QCAP)"},
      {code(60, 16), "MM(M(P))"},
      {code(60, 15), "MM(M(---))"},
  };
  for (const auto &k : cases) {
    std::string s = "unchanged";
    EXPECT_TRUE(meastypeGetTypeStr(c, k.code, s)) << std::hex << k.code;
    EXPECT_EQ(s, k.want) << std::hex << k.code;
  }
  std::string s;
  EXPECT_TRUE(meastypeGetTypeStr(c, code(14, 13), s));
  EXPECT_EQ(s, "P"); // the basic quantity of entry 1
  for (int k :
       {code(11, 0), code(13, 1), code(1, 56), code(6, 0), code(60, 27), code(14, 48), code(22, 7), code(46, 0)}) {
    // The string is filled first because a code without a symbol must return false and leave the
    // caller's text alone.
    std::string t = "unchanged";
    EXPECT_FALSE(meastypeGetTypeStr(c, k, t)) << std::hex << k;
    EXPECT_EQ(t, "unchanged");
  }
  c.mean.meanTypes[3] = 0x0E30; // group 14 index 48: stays in group 14
  std::string t = "unchanged";
  EXPECT_FALSE(meastypeGetTypeStr(c, code(60, 18), t));
  EXPECT_EQ(t, "unchanged");
}

TEST(OstraMeasNames, DisplayNames) {
  WordSource words;
  // Entry 3 holds 13.0 and entry 4 holds 14.3, which in turn names entry 3. This gives the names
  // below a chain of two levels to follow.
  MeanList list = {};
  list[3] = 0x0D00;
  list[4] = 0x0E03;
  struct Case {
    int code;
    // Group 14 uses its index in blocks of twelve: 14.4 is entry 4, 14.12 is entry 0 in the second
    // block with word 577, and 14.27 is entry 3 in the third block with 795 added. 14.4 wraps the
    // name of 14.3, which wraps the name of 13.0, hence the nested brackets.
    const char *want;
  } cases[] = {
      {0, "---"},
      {code(1, 0), "[199] U  "},
      {code(1, 1), "[199] U1N"},
      {code(1, 55), "[968]"},
      {code(1, 44), "[478] UF12"},
      {code(2, 1), "[885] UR2"},
      {code(2, 7), "[856] I: [941] / [940]"},
      {code(2, 12), "[610] THD_U2N"},
      {code(3, 6), "[852] L2"},
      {code(4, 39), "[205] PFmin in  ind"},
      {code(5, 2), "[856] U(Max): [942] / [940]"},
      {code(7, 3), "[907] Q  [370] [606]"},
      {code(7, 19), "[907] P2 [367] [607]"},
      {code(8, 7), "[907] IO2 [607]"},
      {code(9, 0), "[791] IO2 "},
      {code(11, 0), "[851], [796]"},
      {code(11, 10), "[853] (Output L), [795]"},
      {code(12, 5), "[459] P1   [368]"},
      {code(12, 9), "[459] P1   [367]-[368]"},
      {code(12, 17), "[477] Q1   [370]"},
      {code(12, 30), "[477] Q2   [367]-[368]"},
      {code(13, 7), "[842] P(-2):  [368]"},
      {code(13, 33), "[842] S(-3)"},
      {code(13, 39), "[577]   Q:    [368]"},
      {code(13, 48), "[842] S: [796]"},
      {code(13, 52), "[842] Q:  [370], [795]"},
      {code(14, 4), "[357] ([357] ([842] P( 0):  [367]))"},
      {code(14, 27), "[357] ([842] P( 0):  [367]), [795]"},
      {code(14, 12), "[577] (---)"},
      {code(15, 255), "[850] H257_U1X"},
      {code(40, 0), "[850] H2_U1X_MAX"},
      {code(22, 4), "[833] 2"},
      {code(53, 1), "TARIFF"},
      {code(60, 3), "[992] ([199] U3N)"},
      {code(60, 11), "[992] ([477] Q [370])"},
      {code(250, 1), "[698] (dd.mo)"},
  };
  for (const auto &k : cases) {
    std::string s = "unchanged";
    EXPECT_TRUE(meastypeGetMeasTypeName(list, k.code, s)) << std::hex << k.code;
    EXPECT_EQ(s, k.want) << std::hex << k.code;
  }
  // Group 60 names the basic quantity of the entry (13.0 -> 1.17).
  std::string s;
  meastypeGetMeasTypeName(list, code(60, 18), s);
  EXPECT_EQ(s, "[992] ([357] ([476] P))");
  for (int k : {code(1, 56), code(6, 0), code(13, 56), code(250, 4), code(14, 48)}) {
    std::string t = "unchanged";
    EXPECT_FALSE(meastypeGetMeasTypeName(list, k, t)) << std::hex << k;
    EXPECT_EQ(t, "unchanged");
  }
  // A self-referring entry is named as no quantity.
  list[0] = 0x0E00;
  // The entry is followed once and then ends as "---", so the name has two levels and does not
  // grow without end.
  meastypeGetMeasTypeName(list, code(14, 0), s);
  EXPECT_EQ(s, "[357] ([357] (---))");
}

TEST(OstraMeasNames, InputNames) {
  const struct {
    int netzform;
    const char *names[6];
  } rows[] = {{0, {"U", "", "", "I", "", ""}},
              {1, {"U12", "U23", "U31", "I", "", ""}},
              {33, {"U12", "U23", "U31", "I2", "", ""}},
              {19, {"U12", "U23", "U31", "I1", "I2", "I3"}},
              {20, {"U1N", "U2N", "U3N", "I1", "I2", "I3"}},
              {5, {"U1N", "U2N", "", "I1", "I2", ""}},
              {8, {"", "", "", "", "", ""}}};
  for (const auto &r : rows) {
    // The names start as "x" because inputs the form lacks have to be emptied, not skipped. The
    // unknown form 8 must clear all six.
    std::string names[6] = {"x", "x", "x", "x", "x", "x"};
    meastypeGet_U_I_Names(r.netzform, names);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(names[i], r.names[i]) << r.netzform << " " << i;
  }
}

TEST(OstraMeasNames, PageTitles) {
  setLang(0);
  EXPECT_STREQ(getText(0), "Voltage");
  EXPECT_STREQ(getText(44), "\xC3\x98 active power inc.");
  setLang(6);
  EXPECT_STREQ(getText(0), "Nap\xC4\x9Bt\xC3\xAD ");
  EXPECT_STREQ(getText(86), "Stav pam\xC4\x9Bti ");
  // The titles stand as the display shows them, abbreviations and trailing blanks included.
  setLang(1);
  EXPECT_STREQ(getText(5), "Spannungsunsym.");
  EXPECT_STREQ(getText(48), "\xC3\x98  Blindleistung Bezug");
  EXPECT_STREQ(getText(78), "Z\xC3\xA4hler LT Energie");
  setLang(2);
  EXPECT_STREQ(getText(79), "Compt. d'\xC3\xA9nergie BT ");
  setLang(5);
  EXPECT_STREQ(getText(27), "Actuele waarde's");
  // A language outside the columns falls back to column 1, on the high side as well as for -2
  // below, and getLang() reports the column in use, not the number asked for.
  setLang(9);
  EXPECT_STREQ(getText(21), "cos(\xCF\x86) Grundschw.");
  EXPECT_EQ(getLang(), 1);
  setLang(-2);
  EXPECT_STREQ(getText(7), "Strom");
  // Row 86 above is the last one with text. Numbers past either end give an empty string and not a
  // null pointer, so callers can use the result directly.
  EXPECT_STREQ(getText(87), "");
  EXPECT_STREQ(getText(-1), "");
  // Goes through the whole table, so a title forgotten in one language is found with its column
  // and row.
  for (int col = 0; col < kTextListColumns; ++col) {
    setLang(col);
    for (int id = 0; id < kTextListRows; ++id)
      EXPECT_GT(std::strlen(getText(id)), 0u) << col << " " << id;
  }
  // The language is global, so it goes back to column 0 for the tests that follow.
  setLang(0);
}

// The titles go to the display in UTF-8 and come back to the PC through the conversion
// table when a page is edited: every letter they use must survive that round trip (the
// Czech column in the Central European section, the others in the Western one). Rows 21 and
// 23 carry the Greek phi, which only the Western section has.
TEST(OstraMeasNames, PageTitlesSurviveTheConversionTable) {
  using qxm::framework::utf8ConvertFromUtf8;
  using qxm::framework::utf8ConvertToUtf8;
  for (int col = 0; col < kTextListColumns; ++col) {
    setLang(col);
    const int section = col == 6 ? 2 : 1;
    for (int id = 0; id < kTextListRows; ++id) {
      if ((id == 21 || id == 23) && col == 6)
        continue;
      const std::string t = getText(id);
      // The inner call turns the title into the single-byte text of the section and the outer one
      // turns it back. Both need the same section, since a byte can stand for different letters in
      // two of them; a letter the section lacks would not come back as it was.
      EXPECT_EQ(utf8ConvertToUtf8(section, utf8ConvertFromUtf8(section, t)), t)
          << "column " << col << " row " << id << ": " << t;
    }
  }
  setLang(0);
}

TEST(OstraMeasType, FillKeepsEveryTextWhole) {
  EXPECT_EQ(meastypeFill("%s I/O %d C%d", {"Analog"}, {2, 3}), "Analog I/O 2 C3");
  // A placeholder with no argument left is replaced by nothing, so "%s(%s)%d" with one text gives
  // "a()". A lone percent sign at the end stays as it is.
  EXPECT_EQ(meastypeFill("%s(%s)%d", {"a"}), "a()");
  EXPECT_EQ(meastypeFill("100%", {}), "100%");
  // 500 characters plus the three of " t1" must arrive as 503, which shows that no fixed buffer
  // cuts long words.
  const std::string big(500, 'w');
  EXPECT_EQ(meastypeFill("%s t1", {big}).size(), 503u);
}
