// The identity half of the Sorn device core: variants and options, module queries, the tag
// repair, the hardware comparisons.
#include "fixture.h"

#include <cstring>

namespace sorntest {
namespace {

using Identity = Core;

TEST_F(Identity, OptionsFollowTheVariant) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  const struct {
    int type;
    int meters, means, digital, limits, analog;
  } cases[] = {
      {8, 1, 0, 0, 0, 1}, {264, 0, 0, 0, 0, 1}, {520, 1, 1, 1, 0, 0}, {776, 0, 0, 1, 1, 0}, {65288, 1, 1, 1, 1, 1},
  };
  for (const auto &c : cases) {
    r.deviceId = c.type;
    r.p.meas.measFlags = 0;
    EXPECT_EQ(sn::cdevinfoHasMeters(r), c.meters) << c.type;
    EXPECT_EQ(sn::cdevinfoHasMeanValues(r), c.means) << c.type;
    EXPECT_EQ(sn::cdevinfoHasDigital(r), c.digital) << c.type;
    EXPECT_EQ(sn::cdevinfoHasLimits(r), c.limits) << c.type;
    EXPECT_EQ(sn::cdevinfoHasLogic(r), c.limits) << c.type;
    EXPECT_EQ(sn::cdevinfoHasAnalog(r), c.analog) << c.type;
  }
  // A SornF working as a SornS has the meters.
  r.deviceId = 264;
  r.p.meas.measFlags = 0x8000;
  EXPECT_EQ(sn::cdevinfoHasMeters(r), 1);
  EXPECT_EQ(sn::cdevinfoIsSornS(r), 1);
  for (int v : {0, 1, 2, 3, 15, 7, -1})
    EXPECT_EQ(sn::cdevinfoGetSornSIDFromDeviceID(sn::cdevinfoGetDeviceIDFromSornSID(v)), v == 7 || v == -1 ? 0 : v);
}

TEST_F(Identity, ModuleQueriesAndFrequencyRanges) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  const std::uint8_t modules[8] = {0x49, 0x51, 0x93, 0x0C, 0x54, 0xFF, 0x0B, 0x03};
  std::memcpy(r.p.hw.modules, modules, 8);
  EXPECT_EQ(sn::cdevinfoGetUnitCode(r, 0), 59397);
  EXPECT_EQ(sn::cdevinfoGetUnitCode(r, 1), 29);
  EXPECT_EQ(sn::cdevinfoGetUnitCode(r, 2), 1);
  EXPECT_EQ(sn::cdevinfoGetUnitCode(r, 9), 1);
  EXPECT_EQ(sn::cdevinfoGetModuleType(r, 5), 7);
  EXPECT_EQ(sn::cdevinfoGetModuleType(r, 8), 0);
  EXPECT_EQ(sn::cdevinfoIsModuleOutput(r, 4), 1);
  EXPECT_EQ(sn::cdevinfoIsModuleOutput(r, 6), 0);
  float lo = 0, hi = 0;
  sn::cdevinfoGetFreqLimits(3, &lo, &hi);
  EXPECT_EQ(lo, 15.0f);
  EXPECT_EQ(hi, 18.3f);
  sn::cdevinfoGetFreqLimits(7, &lo, &hi);
  EXPECT_EQ(lo, 45.0f);
  EXPECT_EQ(hi, 65.0f);
}

// The check keeps every character the device's tag field holds (a tag set on the device or by
// another program is written back as it came); only a control character ends the tag, and a
// tag with nothing printable becomes "_".
TEST_F(Identity, TheTagIsRepaired) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  const struct {
    const char *in, *out;
  } cases[] = {{"1abc", "1abc"},
               {"ab-cd", "ab-cd"},
               {"Feeder_2", "Feeder_2"},
               {"ab\x01"
                "cd",
                "ab"},
               {"", "_"},
               {"\t", "_"}};
  for (const auto &c : cases) {
    std::memset(r.p.texts.tag, 0, sizeof r.p.texts.tag);
    std::strcpy(r.p.texts.tag, c.in);
    sn::cdevinfoCheckLimits(r);
    EXPECT_STREQ(r.p.texts.tag, c.out) << c.in;
  }
  std::memset(r.p.texts.tag, 'x', sizeof r.p.texts.tag); // no terminator
  r.p.texts.description[3] = 127;
  sn::cdevinfoCheckLimits(r);
  EXPECT_EQ(std::strlen(r.p.texts.tag), 31u);
  EXPECT_EQ(r.p.texts.description[3], 10);
}

TEST_F(Identity, HardwareComparisons) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  const std::uint8_t mine[8] = {0x0B, 0x0B, 0x0B, 0x0B, 0x54, 0x54, 0xFF, 0xFF};
  std::memcpy(r.p.hw.modules, mine, 8);
  sn::SornHardwareInfo device = r.p.hw;
  device.modules[1] = 0x0C; // the same hardware, another direction
  EXPECT_EQ(sn::cdevinfoIsSameDevice(r, device), 1);
  EXPECT_EQ(sn::cdevinfoHasHardwareChanged(r, device), 1);
  device = r.p.hw;
  device.inputs = 0x000F;
  EXPECT_EQ(sn::cdevinfoIsSameDevice(r, device), 0);
  EXPECT_EQ(sn::cdevinfoHasHardwareChanged(r, device), 0);
}

} // namespace
} // namespace sorntest
