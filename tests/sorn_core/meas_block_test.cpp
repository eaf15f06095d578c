// The measurement block: the delivery values, the check by variant and frequency range, the
// range ends from the overrange percentages, the derived values, scaling, printout texts and
// the register block.
#include "fixture.h"

#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cmeas.h>
#include <qxm/sorn/panels/cmeas.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace sorntest {
namespace {

using MeasBlock = Core;
constexpr int kAddr = (1 << 16) | 9;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The bytes of a float as an integer, for checks that must hold to the last bit; EXPECT_FLOAT_EQ
// lets four units in the last place pass.
std::uint32_t bitsOf(float f) {
  std::uint32_t b = 0;
  std::memcpy(&b, &f, 4);
  return b;
}

TEST_F(MeasBlock, TheDefaultsPassTheCheckOnEveryVariantButAPlainSornF) {
  // As single-precision numbers these are about 398.37 and 478.05: 230 V and 276 V line to
  // neutral, times the square root of three. The block holds line-to-line voltages here.
  EXPECT_EQ(bitsOf(sn::cmeasDefaultValues.uPrim), 0x43C72F94u);
  EXPECT_EQ(bitsOf(sn::cmeasDefaultValues.uSecMax), 0x43EF05E3u);
  const struct {
    int type;
    bool emulation;
    int range;
    // The check takes 0x0100 away from a plain SornF, which leaves 0x000A; with the emulation bit
    // 0x8000 set it stays, which gives 0x810A.
    std::uint16_t flags;
    float ratedFreq;
  } cases[] = {{sn::kTypeSornS, false, 0, 0x010A, 50},  {sn::kTypeSornX, false, 0, 0x010A, 50},
               {sn::kTypeSornE, false, 0, 0x010A, 50},  {sn::kTypeSornC, false, 0, 0x010A, 50},
               {sn::kTypeSornF, true, 0, 0x810A, 50},   {sn::kTypeSornF, false, 0, 0x000A, 50},
               {sn::kTypeSornX, false, 4, 0x010A, 360}, {sn::kTypeSornX, false, 3, 0x010A, 18.3f}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.emulation << " " << c.range);
    sn::DeviceConfig &r = addDevice(kAddr, "A", c.type);
    // The frequency range stands above the inputs, from bit 8 up: range 4 gives 0x043F. It has to
    // be set before the check, which bounds the rated frequency by it, hence 360 and 18.3 in the
    // last two rows instead of 50.
    r.p.hw.inputs = static_cast<std::uint16_t>(0x3F | c.range << 8);
    sn::cmeasSetDefaultValue(r);
    if (c.emulation)
      r.p.meas.measFlags |= sn::kMeasSornSEmulation;
    sn::cmeasCheckLimits(r);
    EXPECT_EQ(r.p.meas.measFlags, c.flags);
    EXPECT_FLOAT_EQ(r.p.meas.ratedFreq, c.ratedFreq);
    EXPECT_EQ(r.p.meas.effPeriods, 8);
    EXPECT_EQ(bitsOf(r.p.meas.uPrim), 0x43C72F94u);
    EXPECT_EQ(r.p.meas.ibMinutes, 15);
    // The next row adds its device at the same address, so this one has to go; r dangles from here
    // on.
    deviceRemoveDevice(kAddr);
  }
}

// Rows that break two fields at once show the order: a range end is bounded before the rating that
// must not exceed it.
TEST_F(MeasBlock, TheCheckClampsEachFieldInItsOrder) {
  sn::DeviceConfig &s = addDevice(kAddr, "S", sn::kTypeSornS);
  sn::DeviceConfig &f = addDevice(kAddr + 1, "F", sn::kTypeSornF);
  const struct {
    const char *what;
    sn::DeviceConfig *r;
    void (*set)(sn::SornMeasPars &);
    bool (*holds)(const sn::SornMeasPars &);
  } cases[] = {
      {"1/2 on a SornS", &s, [](sn::SornMeasPars &m) { m.effPeriods = -1; },
       [](const sn::SornMeasPars &m) { return m.effPeriods == 4; }},
      {"1/2 on a plain SornF", &f, [](sn::SornMeasPars &m) { m.effPeriods = -1; },
       [](const sn::SornMeasPars &m) { return m.effPeriods == -1; }},
      {"16 periods on a plain SornF", &f, [](sn::SornMeasPars &m) { m.effPeriods = 16; },
       [](const sn::SornMeasPars &m) { return m.effPeriods == 8; }},
      {"no upper bound elsewhere", &s, [](sn::SornMeasPars &m) { m.effPeriods = 3000; },
       [](const sn::SornMeasPars &m) { return m.effPeriods == 3000; }},
      {"U23 on a plain SornF", &f, [](sn::SornMeasPars &m) { m.netzform = 33; },
       [](const sn::SornMeasPars &m) { return m.netzform == 1; }},
      {"U23 on a SornS", &s, [](sn::SornMeasPars &m) { m.netzform = 33; },
       [](const sn::SornMeasPars &m) { return m.netzform == 33; }},
      {"an unknown form stays", &s, [](sn::SornMeasPars &m) { m.netzform = 6; },
       [](const sn::SornMeasPars &m) { return m.netzform == 6; }},
      {"uSec above uSecMax", &s,
       [](sn::SornMeasPars &m) {
         m.uSec = 600;
         m.uSecMax = 500;
       },
       [](const sn::SornMeasPars &m) { return m.uSec == 500 && m.uSecMax == 500; }},
      {"ranges and ratings", &s,
       [](sn::SornMeasPars &m) {
         // The ends come first: uSecMax 900 becomes 832 and iSecMax 0.01 becomes 0.1. Then uSec 10
         // rises to its floor of 50, and iSec 9 falls to the new iSecMax, 0.1, not to the 0.01
         // written here.
         m.uSecMax = 900, m.uSec = 10, m.iSecMax = 0.01f, m.iSec = 9, m.uPrim = 2e9f, m.iPrim = 0.01f;
       },
       [](const sn::SornMeasPars &m) {
         return m.uSecMax == 832 && m.uSec == 50 && m.iSecMax == 0.1f && m.iSec == 0.1f && m.uPrim == 1e9f &&
                m.iPrim == 0.1f;
       }},
      {"ibMinutes 0", &s, [](sn::SornMeasPars &m) { m.ibMinutes = 0; },
       [](const sn::SornMeasPars &m) { return m.ibMinutes == 1; }},
      {"ibMinutes 61", &s, [](sn::SornMeasPars &m) { m.ibMinutes = 61; },
       [](const sn::SornMeasPars &m) { return m.ibMinutes == 60; }},
      {"ibMinutes 65535", &s, [](sn::SornMeasPars &m) { m.ibMinutes = 65535; },
       [](const sn::SornMeasPars &m) { return m.ibMinutes == 60; }},
      {"400 Hz in the 45-65 Hz range", &s, [](sn::SornMeasPars &m) { m.ratedFreq = 400; },
       [](const sn::SornMeasPars &m) { return m.ratedFreq == 65; }},
      {"a NaN is out of range: it takes the bound, and so do the values bound by it", &s,
       [](sn::SornMeasPars &m) {
         // A NaN compares false with every number, so a plain less-than test would let it through.
         // Here uSecMax takes its lower bound, 50, and uSec 900 then follows it down.
         m.uSecMax = kNaN;
         m.uSec = 900;
       },
       [](const sn::SornMeasPars &m) { return m.uSecMax == 50 && m.uSec == 50; }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share two devices, so each starts from the defaults; form 6 or 3000 periods of an
    // earlier row would otherwise still be in the block.
    sn::cmeasSetDefaultValue(*c.r);
    c.set(c.r->p.meas);
    sn::cmeasCheckLimits(*c.r);
    EXPECT_TRUE(c.holds(c.r->p.meas));
  }
}

TEST_F(MeasBlock, DerivedValues) {
  sn::DeviceConfig &r = addDevice(kAddr);
  float u = 0, i = 0;
  sn::cmeasGetUInenn(r, &u, &i);
  EXPECT_FLOAT_EQ(u, 478.046f);
  EXPECT_FLOAT_EQ(i, 7.5f);
  EXPECT_DOUBLE_EQ(sn::cmeasGetInterval(r), 8 / 50.0);
  // 0 and -1 stand for averaging over less than the listed whole periods and count as one period,
  // 0.02 s, so that the interval does not become zero or negative.
  for (short periods : {0, -1}) {
    r.p.meas.effPeriods = periods;
    EXPECT_DOUBLE_EQ(sn::cmeasGetInterval(r), 1 / 50.0) << periods;
  }
  // The product decides, and the first two rows lie on either side of a million: 998 × 1002 =
  // 999,996 gives 1, 998 × 1003 = 1,000,994 gives 2. 400000 × 5000 = 2e9 gives 3.
  EXPECT_EQ(sn::cmeasCalcPowerIndex(998, 1002), 1);
  EXPECT_EQ(sn::cmeasCalcPowerIndex(998, 1003), 2);
  EXPECT_EQ(sn::cmeasCalcPowerIndex(400000, 5000), 3);
  // 20 kV primary: the voltages show in kV.
  r.p.meas.uPrim = 20000;
  int unit = 0;
  EXPECT_FLOAT_EQ(sn::cmeasSetScaledVal(r, 15000, 0x101, &unit), 15.0f);
  EXPECT_EQ(unit & 0xF800, 0x1800);
  EXPECT_FLOAT_EQ(sn::cmeasGetScaledVal(r, 15.0f, 0x101), 15000.0f);
}

TEST_F(MeasBlock, PrintoutTexts) {
  sn::DeviceConfig &r = addDevice(kAddr);
  hostWords()[347] = "Einphasennetz";
  r.p.meas.measReserved = 77;
  r.p.meas.effPeriods = -1;
  const struct {
    int entry;
    const char *text;
  } cases[] = {{0, ""},
               {1, "Einphasennetz"},
               {2, "---"},
               {3, "266"},
               {4, "50.00 Hz"},
               // As the page shows them: three decimals, line to neutral in a form with a
               // neutral (398.37 V line to line), the RMS ring's half-period item.
               {5, "230.000 V"},
               {6, "230.000 V"},
               {7, "5.000 A"},
               {8, "5.000 A"},
               {9, "276.000 V"},
               {10, "7.500 A"},
               {11, "1/2"},
               {12, "15"},
               {13, ""}};
  for (const auto &c : cases) {
    // The junk shows whether an entry without a text, such as 0 or 13, writes an empty string or
    // leaves the buffer alone.
    char text[256] = "junk";
    sn::cmeasGetParamValue(r, c.entry, -1, text);
    EXPECT_STREQ(text, c.text) << c.entry;
  }
  r.p.meas.netzform = 6; // no such form: no text
  char text[256] = "junk";
  sn::cmeasGetParamValue(r, 1, -1, text);
  EXPECT_STREQ(text, "");
}

TEST_F(MeasBlock, RegistersAndBufferRow) {
  sn::DeviceConfig &r = addDevice(kAddr);
  sn::cmeasSetDefaultValue(r);
  r.p.meas.netzform = 4;
  r.p.meas.uPrim = 20000;
  // Empties the log, so that it then holds just the one write: 18 registers from 4000, two bytes
  // each, for the 36-byte image.
  device().takeLog();
  ASSERT_GE(sn::cmeasWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 4000 18"});
  std::uint8_t image[36];
  sn::cmeasSetParsToBuffer(r, image);
  EXPECT_EQ(device().get(4000, 36), std::vector<std::uint8_t>(image, image + 36));
  EXPECT_EQ(device().regs[4000 - 1], 4); // register 4000 carries the form in its low byte

  // An image with ibMinutes 0 is read and checked.
  const std::uint16_t zero = 0;
  // Register 4017 is the last of the 18 and carries ibMinutes; the check after the read lifts 0 to
  // 1.
  device().set(4017, &zero, 2);
  ASSERT_GE(sn::cmeasReadData(r), 0);
  EXPECT_EQ(r.p.meas.ibMinutes, 1);
  EXPECT_FLOAT_EQ(r.p.meas.uPrim, 20000);

  // A failed read leaves the block.
  const sn::SornMeasPars before = r.p.meas;
  // The fault lies inside the block, and register 4000 gets form 5 in place of 4, so a read that
  // stored part of the image before failing would show in the comparison.
  device().faultRegister = 4010;
  const std::uint16_t five = 5;
  device().set(4000, &five, 2);
  EXPECT_LT(sn::cmeasReadData(r), 0);
  EXPECT_EQ(std::memcmp(&r.p.meas, &before, sizeof before), 0);
}

// The range ends follow the overrange percentages the page shows; a range end beyond the
// inputs lowers the rating, and only the committed rating is clamped.
TEST_F(MeasBlock, RangeEndsFromThePercentages) {
  sn::DeviceConfig &r = addDevice(kAddr);
  // The percentages come from the page's fields and the ratings from the record, so the notebook
  // has to be open first.
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  const int p = r.panel(sn::SLOT_CMEAS);
  const struct {
    const char *what;
    // A range end is the rating × (1 + pu / 100). First row: 400 × 2.2 = 880 is above 832, so uSec
    // becomes 832 / 2.2 = 378.18. Second: 9e8 × 1.2 passes 1e9, so uPrim becomes 1e9 / 1.2. A
    // committed uSec of 20 rises to 50 and its end to 60; when another field is committed it stays
    // 20, with the end at 24.
    float uSec, uPrim, pu;
    int control;
    float wantUSec, wantUSecMax, wantUPrim;
  } cases[] = {
      {"400 V at 120 %", 400, 400, 120, 0, 378.1818f, 832, 400},
      {"a primary above 1e9 V", 100, 9e8f, 20, 0, 100, 120, 100 * 1e9f / 120},
      {"the committed rating is clamped", 20, 400, 20, sn::CMEAS_URSEC, 50, 60, 400},
      {"another is not", 20, 400, 20, sn::CMEAS_URPRIM, 20, 24, 400},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    r.p.meas.uSec = c.uSec;
    r.p.meas.uPrim = c.uPrim;
    SetCtrlVal(p, sn::CMEAS_UMAX, c.pu);
    SetCtrlVal(p, sn::CMEAS_IMAX, 50.0f);
    sn::cmeasCalcTransformerValues(r, c.control);
    EXPECT_NEAR(r.p.meas.uSec, c.wantUSec, 0.01);
    EXPECT_NEAR(r.p.meas.uSecMax, c.wantUSecMax, 0.01);
    // The tolerance is relative, as neighbouring floats near 8.3e8 are 64 apart and a fixed 0.01
    // would demand the exact one.
    EXPECT_NEAR(r.p.meas.uPrim, c.wantUPrim, c.wantUPrim * 1e-6);
  }
}

} // namespace
} // namespace sorntest
