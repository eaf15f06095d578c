// What the 16-bit map gives every sample (the rows' codes, units and effective factors) follows
// the map and the measurement configuration: after every change of either the sample holds what
// they give worked out afresh.
#include "page.h"

#include <qxm/framework/unit.h>
#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/visu/vmeas.h>

#include <cstring>
#include <functional>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;

os::Reg16Sample expected(const os::DeviceConfig &r, const os::Reg16Sample &read) {
  os::Reg16Sample s = read;
  for (int n = 0; n < os::kReg16Rows; ++n) {
    const int unit = os::vreg16GetUnitCode(r, r.p.map16.quantity[n]);
    s.codes[n] = r.p.map16.quantity[n];
    s.units[n] = static_cast<std::uint16_t>(unit);
    s.factors[n] = r.p.map16.factor[n] * qxm::framework::unitGetFactor(unit);
  }
  std::memcpy(s.means, r.p.mean.meanTypes, sizeof s.means);
  return s;
}

TEST_F(Core, Reg16RowsFollowTheMapAndTheMeasurementConfiguration) {
  device().fullOptions(5);
  device().fourWire400V();
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  ASSERT_GE(os::configReadParsFromDevice(r), 0);
  const std::uint16_t codes[] = {0x0101, 0x0109, 0x0111, 0x0E00, 0x0119};
  for (std::size_t n = 0; n < std::size(codes); ++n) {
    r.p.map16.quantity[n] = codes[n];
    r.p.map16.factor[n] = 10.0f;
  }
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"the first sample", [] {}},
      {"the same again", [] {}},
      {"another quantity", [&] { r.p.map16.quantity[1] = 0x010A; }},
      {"another factor", [&] { r.p.map16.factor[2] = 100.0f; }},
      {"a row left without quantity", [&] { r.p.map16.quantity[0] = 0; }},
      {"a 20 kV primary", [&] { r.p.meas.uPrim = 20000.0f; }},
      {"a 1000 A primary", [&] { r.p.meas.iPrim = 1000.0f; }},
      {"a single-phase form", [&] { r.p.meas.netzform = os::kNetz1L; }},
      {"another module fitted", [&] { r.p.hw.modules[0] = 0x03; }},
      {"another mean list", [&] { r.p.mean.meanTypes[0] = 0x0112; }},
  };
  os::Reg16Sample read{};
  for (int n = 0; n < os::kReg16Rows; ++n)
    read.values[n] = static_cast<std::int16_t>(100 * n - 7);
  read.stamp = 1700000000;
  for (const Step &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    os::Reg16Sample got = read;
    os::vreg16CopyConfigData(r, got);
    const os::Reg16Sample want = expected(r, read);
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
  }
}

} // namespace
} // namespace ostratest
