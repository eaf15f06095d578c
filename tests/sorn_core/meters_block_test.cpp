// The meter block: counting the meters in use, the check, count conversions, rollover times,
// printout texts, the buffer rows and the two register blocks.
#include "fixture.h"

#include <qxm/sorn/pages/cmeters.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace sorntest {
namespace {

using MetersBlock = Core;
constexpr int kAddr = (1 << 16) | 12;

TEST_F(MetersBlock, MetersInUseAndTheCheck) {
  sn::DeviceConfig &r = addDevice(kAddr);
  EXPECT_EQ(sn::cmetersGetNumValues(r), 0);
  for (int i : {0, 1, 2, 4})
    r.p.meters.meterType[i] = 0x10D;
  EXPECT_EQ(sn::cmetersGetNumValues(r), 3);
  std::fill(std::begin(r.p.meters.meterType), std::end(r.p.meters.meterType), 0x108);
  EXPECT_EQ(sn::cmetersGetNumValues(r), 32);

  // An I/O counter code is never valid: meter 7 loses type and attribute, keeps its exponent;
  // a meter without type loses a stray attribute byte.
  r.p.meters.meterType[6] = 0x900;
  r.p.meters.meterAttr[6] = 0x13;
  r.p.meters.meterExp[6] = 2;
  r.p.meters.meterType[8] = 0;
  r.p.meters.meterAttr[8] = 0x22;
  r.p.meters.meterAttr[9] = 0xF4;
  sn::cmetersCheckLimits(r);
  EXPECT_EQ(r.p.meters.meterType[6], 0);
  EXPECT_EQ(r.p.meters.meterAttr[6], 0);
  EXPECT_EQ(r.p.meters.meterExp[6], 2);
  EXPECT_EQ(r.p.meters.meterAttr[8], 0);
  EXPECT_EQ(r.p.meters.meterType[9], 0x108);
  EXPECT_EQ(r.p.meters.meterAttr[9], 0xF4);
}

TEST_F(MetersBlock, CountsAndReadings) {
  EXPECT_EQ(sn::cmetersValueToDouble(4294967295u, 0), 4294967295.0);
  EXPECT_EQ(sn::cmetersValueToDouble(1, 150), sn::cmetersValueToDouble(1, 100));
  EXPECT_NEAR(sn::cmetersValueToDouble(123456789, -3), 123456.789, 1e-6);
  const struct {
    double value;
    std::int16_t exponent;
    std::uint32_t count;
  } cases[] = {{-5.0, 0, 0},      {2e12, 0, 999999999}, {12.34, -2, 1234},
               {1.0, 309, 65535}, {1.0, -309, 0},       {std::numeric_limits<double>::quiet_NaN(), 0, 0}};
  for (const auto &c : cases) {
    std::uint32_t count = 7;
    sn::cmetersDoubleToValue(c.value, &count, c.exponent);
    EXPECT_EQ(count, c.count) << c.value << " " << c.exponent;
  }
  // A reading typed back gives the count it came from, whatever the exponent.
  for (std::int16_t e = -3; e <= 9; ++e)
    for (std::uint32_t k : {1u, 123456789u, 999999999u}) {
      std::uint32_t back = 0;
      sn::cmetersDoubleToValue(sn::cmetersValueToDouble(k, e), &back, e);
      EXPECT_EQ(back, k) << e;
    }
}

TEST_F(MetersBlock, RolloverTimes) {
  sn::DeviceConfig &r = addDevice(kAddr);
  hostWords() = {{672, "Sekunden"}, {671, "Minuten"}, {1101, "Stunden"}, {669, "Tage"}, {667, "Jahre"}};
  const struct {
    double seconds;
    const char *text;
  } cases[] = {{60, "     60  Sekunden"},
               {61, "      1  Minuten"},
               {86400, "     24  Stunden"},
               {31536001, "      1  Jahre"},
               {std::numeric_limits<double>::infinity(), "---"},
               {0, "---"}};
  for (const auto &c : cases) {
    char text[64] = "";
    sn::cmeterGetRolloverString(c.seconds, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.seconds;
  }
  // The duration at the nominal value: ten times longer per exponent step; a quantity with
  // no nominal value never rolls over.
  r.p.meters.meterType[0] = 0x10D;
  r.p.meters.meterExp[0] = 0;
  const double d0 = sn::cmetersCalcDuration(r, 0);
  EXPECT_GT(d0, 0);
  r.p.meters.meterExp[0] = 2;
  EXPECT_NEAR(sn::cmetersCalcDuration(r, 0), d0 * 100, d0 * 1e-9);
  r.p.meters.meterExp[0] = -3;
  EXPECT_NEAR(sn::cmetersCalcDuration(r, 0), d0 / 1000, d0 * 1e-12);
  r.p.meters.meterType[1] = 0;
  EXPECT_TRUE(std::isinf(sn::cmetersCalcDuration(r, 1)));
}

TEST_F(MetersBlock, PrintoutTexts) {
  sn::DeviceConfig &r = addDevice(kAddr);
  hostWords()[370] = "kapazitiv";
  hostWords()[367] = "bezug";
  std::uint8_t attrs[3] = {0x35, 0xF0, 0x81};
  const char *expected[3] = {"kept", "-", "Kapazitiv"};
  for (int i = 0; i < 3; ++i) {
    char text[64] = "kept";
    sn::cmetersGetAttributeString(attrs, i, text, sizeof text);
    EXPECT_STREQ(text, expected[i]) << i;
  }
  r.p.meters.meterType[0] = 0x10D;
  r.p.meters.meterType[1] = 0x108;
  r.p.meters.meterAttr[0] = 0x12;
  r.p.meters.meterAttr[1] = 0xF0;
  r.p.meters.meterAttr[31] = 0x81;
  const auto param = [&r](int index, int sub) {
    char text[1024] = "junk";
    sn::cmetersGetParamValue(r, index, sub, text);
    return std::string(text);
  };
  EXPECT_EQ(param(0, -1), "");
  EXPECT_EQ(param(1, 0), "P");
  EXPECT_EQ(param(1, -1).substr(0, 12), "P, I, ---, -");
  EXPECT_EQ(param(2, 0), "Bezug");
  EXPECT_EQ(param(2, 1), "-");
  // Every meter's attribute for a negative index, nothing past the last meter.
  std::string all = "Bezug, -";
  for (int i = 2; i < 31; ++i)
    all += ", ";
  EXPECT_EQ(param(2, -1), all + ", Kapazitiv");
  EXPECT_EQ(param(2, 32), "");
  EXPECT_EQ(param(2, 1000), "");
}

TEST_F(MetersBlock, BufferRowsAndTheOlderExponents) {
  sn::DeviceConfig &r = addDevice(kAddr);
  r.p.meters.meterExp[0] = -3;
  std::uint8_t row[64] = {};
  sn::cmetersSetExponentsToBuffer(r, row);
  EXPECT_EQ(row[0] | row[1] << 8, 65533);
  sn::cmetersSetExponentOld(r, 5, 2);
  EXPECT_EQ(r.p.meters.meterExp[2], 2);
  for (int module : {3, 4, 0, 11})
    EXPECT_EQ(sn::cmetersGetExponentOld(r, module), 0) << module;
  EXPECT_EQ(sn::cmetersGetExponentOld(r, 1), -3);
  EXPECT_EQ(sn::cmetersGetModuleIndexFromMeterType(7), 10);
  EXPECT_EQ(sn::cmetersGetModuleIndexFromMeterType(8), -1);
}

TEST_F(MetersBlock, RegisterBlocks) {
  sn::DeviceConfig &r = addDevice(kAddr);
  r.p.meters.meterType[4] = 0x10D;
  r.p.meters.meterAttr[4] = 0x22;
  r.p.meters.meterAttr[5] = 0x81;
  r.p.meters.meterExp[4] = -3;
  device().takeLog();
  ASSERT_GE(sn::cmetersWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"W 5000 48", "W 250 32"}));
  EXPECT_EQ(device().regs[5004 - 1], 0x10D);
  EXPECT_EQ(device().regs[5034 - 1], 0x8122); // meters 5 and 6 share register 5034
  EXPECT_EQ(device().regs[254 - 1], 65533);

  // The exponent block refused: the record keeps types, attributes and exponents alike.
  const std::uint16_t other = 0x111;
  device().set(5004, &other, 2);
  device().faultRegister = 260;
  const sn::SornMetersPars before = r.p.meters;
  EXPECT_LT(sn::cmetersReadData(r), 0);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 5000 48", "R 250 32"}));
  EXPECT_EQ(std::memcmp(&r.p.meters, &before, sizeof before), 0);
  device().faultRegister = -1;
  ASSERT_GE(sn::cmetersReadData(r), 0);
  EXPECT_EQ(r.p.meters.meterType[4], 0x111);
  device().takeLog();

  // A failed first block stops the write before the exponents.
  device().faultRegister = 5010;
  EXPECT_LT(sn::cmetersWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 5000 48"});

  // A SornF without the SornS emulation has no meters: nothing is asked, nothing changes.
  sn::DeviceConfig &f = addDevice(kAddr + 1, "F", sn::kTypeSornF);
  f.p.meters.meterType[0] = 0x10D;
  device().faultRegister = -1;
  EXPECT_EQ(sn::cmetersReadData(f), 0);
  EXPECT_EQ(sn::cmetersWriteData(f), 0);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_EQ(f.p.meters.meterType[0], 0x10D);
}

TEST_F(MetersBlock, TariffInputs) {
  sn::DeviceConfig &r = addDevice(kAddr);
  std::memset(r.p.hw.modules, 0xFF, sizeof r.p.hw.modules);
  r.p.hw.modules[2] = 0x0B; // a digital input
  r.p.hw.modules[3] = 0x0B;
  r.p.hw.modules[4] = 0x0C; // a digital output
  r.p.io[2].digital.flags = 0x08;
  r.p.io[3].digital.flags = 0x80;
  r.p.io[4].digital.flags = 0x08;
  EXPECT_EQ(sn::cmetersGetTariffMask(r), 1 << 2);
}

} // namespace
} // namespace sorntest
