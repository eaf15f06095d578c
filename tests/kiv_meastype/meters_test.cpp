// The I/O-module meters of a Kiv device without a device: counts from values, units by slot
// kind, and the tariff mask with its printout text.
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cmeas.h>

#include <qxm/framework/unit.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

namespace kv = qxm::kiv;

TEST(KivMeters, CountsFromValues) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double value;
    int exponent;
    std::uint32_t count;
  } cases[] = {
      {2.9, 0, 2},           {5999.9, 3, 5},
      {5000, 3, 5},          {-1, 0, 0},
      {3e9, 0, 3000000000u}, {4294967295.0, 0, 4294967295u},
      {1, 309, 65535},       {1e300, 65535, 65535},
      {nan, 0, 0},           {4294967296.0, 0, 4294967295u},
      {inf, 0, 4294967295u}, {7e12, 2, 4294967295u},
      {2.01 * 1000, 1, 201}, {3e150, 150, 3},
  };
  for (const auto &c : cases) {
    std::uint32_t count = 123;
    kv::cmetersDoubleToValue(c.value, &count, c.exponent);
    EXPECT_EQ(count, c.count) << c.value << " e" << c.exponent;
  }
  EXPECT_EQ(kv::cmetersValueToDouble(1234, 3), 1234000.0);
}

TEST(KivMeters, UnitsBySlotKind) {
  auto r = std::make_unique<kv::DeviceConfig>();
  r->p.ident.moduleType[0] = kv::KIV_MOD_DIN;
  r->p.ident.moduleType[1] = kv::KIV_MOD_ANIN;
  r->p.ident.moduleType[2] = kv::KIV_MOD_DOUT;
  const std::uint16_t kWh = 0x1800 | 5, amperes = 5;
  std::memcpy(r->p.io[0].channels + 16 * 1, &kWh, 2);
  std::memcpy(r->p.io[1].channels, &amperes, 2);
  EXPECT_EQ(kv::cMetersGetUnit(r.get(), 1), kWh);
  EXPECT_EQ(kv::cMetersGetUnit(r.get(), 3), qxm::framework::unitMeterUnitCode(amperes, 7));
  EXPECT_EQ(kv::cMetersGetUnit(r.get(), 5), 1); // an analog input's third channel
  for (int meter : {6, 9, 12, -1})
    EXPECT_EQ(kv::cMetersGetUnit(r.get(), meter), 1) << meter;
  // Only a digital input's channel takes a unit.
  kv::cMetersSetUnit(r.get(), 2, 0x2005);
  EXPECT_EQ(kv::cMetersGetUnit(r.get(), 2), 0x2005);
  kv::cMetersSetUnit(r.get(), 3, 0x2005);
  EXPECT_EQ(kv::cMetersGetUnit(r.get(), 3), qxm::framework::unitMeterUnitCode(amperes, 7));
}

TEST(KivMeters, TariffBitsAndTheirText) {
  auto r = std::make_unique<kv::DeviceConfig>();
  char text[16];
  const auto mask = [&](int index, std::size_t capacity = sizeof text) {
    std::memset(text, 'x', sizeof text);
    kv::cmetersGetTariffBitMask(r.get(), index, text, capacity);
    return std::string(text);
  };
  EXPECT_EQ(mask(-1), "------------");
  kv::cmetersSetTariff(r.get(), 0, 0, 1);
  kv::cmetersSetTariff(r.get(), 1, 1, 7);
  EXPECT_EQ(mask(-1), "X---X-------");
  EXPECT_EQ(mask(4), "X");
  EXPECT_EQ(mask(3), "-");
  EXPECT_EQ(mask(12), "");
  // A text of five bytes gets four characters and its end.
  EXPECT_EQ(mask(-1, 5), "X---");
  EXPECT_EQ(mask(-1, 1), "");
  // Bits 12-31 from a device or a file stay, untouched and unshown.
  r->p.meters.tariffMask |= 0xABC00000u;
  kv::cmetersSetTariff(r.get(), 3, 2, 5);
  kv::cmetersSetTariff(r.get(), 0, 0, 0);
  EXPECT_EQ(r->p.meters.tariffMask, 0xABC00810u);
  EXPECT_EQ(kv::cmetersGetTariff(r.get(), 3, 2), 1);
  EXPECT_EQ(mask(-1), "----X------X");
  char block[4];
  kv::cmetersSetParsToBuffer(r.get(), block);
  auto other = std::make_unique<kv::DeviceConfig>();
  kv::cmetersGetParsFromBuffer(other.get(), block);
  EXPECT_EQ(other->p.meters.tariffMask, 0xABC00810u);
  // The printout: parameter 1 is the mask, every other one is empty.
  char param[3000];
  kv::cmetersGetParamValue(r.get(), 1, -1, param);
  EXPECT_STREQ(param, "----X------X");
  for (int entry : {0, 2}) {
    kv::cmetersGetParamValue(r.get(), entry, -1, param);
    EXPECT_STREQ(param, "") << entry;
  }
  // The meters have no page: its functions change nothing.
  kv::cmetersGetConfigFromPanel(r.get(), -1);
  kv::cmetersSetConfigToPanel(r.get());
  kv::cmetersUpdateLanguage(r.get());
  EXPECT_EQ(r->p.meters.tariffMask, 0xABC00810u);
}

} // namespace
