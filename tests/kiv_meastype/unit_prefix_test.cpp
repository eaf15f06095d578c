// Decimal prefixes of Kiv quantities: the index each reference gets from the device's rated
// values, mean entries and digital-input units, and the prefix bits that go with it.
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cmeas.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

namespace kv = qxm::kiv;

std::unique_ptr<kv::DeviceConfig> device(float voltage, float current) {
  auto r = std::make_unique<kv::DeviceConfig>();
  r->p.meas.vtPrimary = voltage;
  r->p.meas.ctPrimary = current;
  return r;
}

TEST(KivUnitPrefix, RatedValuesChooseVoltageCurrentAndPower) {
  struct Case {
    float u, i;
    int voltage, current, power;
  } cases[] = {
      {400, 5, 0, 0, 1},    {400, 2.5f, 0, 0, 0},    {20000, 1000, 1, 1, 2}, {999, 5, 0, 0, 1},
      {999.5f, 5, 1, 0, 1}, {500000, 5000, 1, 1, 3}, {1000000, 5, 2, 0, 2},  {0, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.u) + " V " + std::to_string(c.i) + " A");
    auto r = device(c.u, c.i);
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 1, 8), c.voltage);  // U12
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 1, 84), c.voltage); // Um
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 1, 18), c.current); // I1
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 1, 34), c.power);   // P
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 7, 5), c.power);    // energy meters
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 33, 64), c.power);  // directional powers
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 33, 66), 0);        // THD
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 1, 58), 0);         // F
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 1, 1), 0);          // odd offset
    EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 2, 0), 0);
  }
  auto r = device(20000, 5);
  EXPECT_EQ(kv::cmeasGetUnitVorsatz(r.get(), 1, 8), 0x1800); // kilo
  EXPECT_EQ(kv::cmeasGetUnitVorsatz(r.get(), 1, 18), 0);
  EXPECT_EQ(kv::cmeasGetUnitVorsatz(device(20000, 1000).get(), 1, 34), 0x2000); // mega
}

TEST(KivUnitPrefix, MeanEntriesAndDigitalInputs) {
  auto r = device(20000, 5);
  kv::KivMeanGroup &g1 = r->p.mean.group[0], &g2 = r->p.mean.group[1];
  g1.type[0] = 1, g1.offset[0] = 8;  // U12: kV
  g1.type[1] = 14, g1.offset[1] = 4; // group 2 entry 2
  g2.type[2] = 1, g2.offset[2] = 34; // P: kW
  g2.type[3] = 13, g2.offset[3] = 0; // a group-2 entry naming a mean group
  g1.type[4] = 13, g1.offset[4] = 8; // a group-1 entry naming group 1
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 13, 0), 1);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 13, 24), 1); // second value set of the same entry
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 13, 2), 1);  // followed into group 2
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 14, 6), 0);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 13, 8), 0);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 13, 48), 0);
  // A digital input in slot 2 whose meter unit is kWh: its channel and its meters are kilo; a
  // hecto prefix has no index.
  r->p.ident.moduleType[2] = kv::KIV_MOD_DIN;
  const std::uint16_t kWh = 0x1800 | 5, hWh = 0x1000 | 5;
  std::memcpy(r->p.io[2].channels, &kWh, 2);
  std::memcpy(r->p.io[2].channels + 16, &hWh, 2);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 19, 6), 1);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 19, 18), 1);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 19, 7), 0);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 8, 12), 1);      // meter of slot 2 channel 0
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 8, 12 + 24), 1); // its low tariff
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 8, 0), 0);       // slot 0 holds no input
}

TEST(KivUnitPrefix, AnalogChannelsAndTheirFollowers) {
  auto r = device(400, 5);
  // Analog inputs in slots 0 and 1: the end of each channel's scale picks its prefix.
  r->p.ident.moduleType[0] = r->p.ident.moduleType[1] = kv::KIV_MOD_ANIN;
  const auto end = [&](int slot, int channel, float value) {
    std::memcpy(r->p.io[slot].channels + 24 * channel + 16, &value, 4);
  };
  end(0, 0, 0.02f);
  end(0, 1, 10000.0f);
  end(1, 0, 0.0f);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 16, 0), -1);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 16, 2), 1);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 16, 4), -4);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 8, 2), 1); // the meter of slot 0 channel 1
  // An analog output in slot 2 following P: the power index; with an input there instead, 0.
  r->p.ident.moduleType[2] = kv::KIV_MOD_ANOUT;
  const std::uint16_t p[3] = {0, 1, 34};
  std::memcpy(r->p.io[2].channels, p, sizeof p);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 17, 4), 1);
  r->p.ident.moduleType[2] = kv::KIV_MOD_ANIN;
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 17, 4), 0);
}

// References from a device or a file may name each other: a chain that comes back ends at 0.
TEST(KivUnitPrefix, ChainsThatLoopEndAtZero) {
  auto r = device(20000, 1000);
  r->p.ident.moduleType[0] = r->p.ident.moduleType[1] = kv::KIV_MOD_ANOUT;
  const auto follows = [&](int slot, int channel, int type, int offset) {
    const std::uint16_t w[2] = {static_cast<std::uint16_t>(type), static_cast<std::uint16_t>(offset)};
    std::memcpy(r->p.io[slot].channels + 20 * channel + 2, w, sizeof w);
  };
  follows(0, 0, 17, 2); // output 1 follows output 3, which follows output 1
  follows(1, 0, 17, 0);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 17, 0), 0);
  // A mean entry that averages an output that follows that very mean entry.
  r->p.mean.group[0].type[0] = 17, r->p.mean.group[0].offset[0] = 1;
  follows(0, 1, 13, 0);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 13, 0), 0);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 17, 1), 0);
  // The same chain ending in a quantity resolves fully.
  follows(0, 1, 1, 8);
  EXPECT_EQ(kv::cmeasGetUnitIndex(r.get(), 13, 0), 1);
}

TEST(KivUnitPrefix, ScaledValuesBothWays) {
  auto r = device(20000, 5);
  int unit = 0;
  EXPECT_FLOAT_EQ(kv::cmeasSetScaledVal(r.get(), 20000.0f, 1, 8, &unit), 20.0f);
  EXPECT_EQ(unit, 29 | 0x1800); // V with the kilo bits
  EXPECT_FLOAT_EQ(kv::cmeasGetScaledVal(r.get(), 20.0f, 1, 8), 20000.0f);
  EXPECT_FLOAT_EQ(kv::cmeasSetScaledVal(r.get(), 0.85f, 1, 60, &unit), 0.85f); // a factor: no prefix
  EXPECT_EQ(unit, 65);
  EXPECT_FLOAT_EQ(kv::cmeasSetScaledVal(r.get(), 3.0f, 1, 34, nullptr), 0.003f); // kW at 20 kV and 5 A
}

} // namespace
