// A write by a login without the limits right reads the device's limits in place of writing
// them. The record, the set a take gives, the next write and the limit page then all hold the
// device's limits, not a mixture of the device's quantities and the page's thresholds.
#include "fixture.h"

#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/climit.h>
#include <qxm/sorn/pages/cmeas.h>
#include <qxm/sorn/pages/csecure.h>
#include <qxm/sorn/panels/cconf.h>

#include <cstring>
#include <vector>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kP = 0x10D, kIms = 0x128;

using LimitWrite = Core;

std::vector<std::uint8_t> taken(sn::DeviceConfig &r) {
  std::vector<std::uint8_t> b(sn::kBufferBytes, 0);
  sn::configGetParsFromPanel(r, b.data(), 1.23f);
  return b;
}

std::vector<std::uint8_t> limitsOf(const std::vector<std::uint8_t> &set) {
  const auto rows = sn::configBufferRows();
  std::size_t at = 0;
  for (const auto &row : rows) {
    if (row.info == sn::climitParamInfo)
      break;
    at += static_cast<std::size_t>(row.byteSize);
  }
  return {set.begin() + static_cast<long>(at), set.begin() + static_cast<long>(at + sizeof(sn::SornLimitPars))};
}

TEST_F(LimitWrite, WithoutTheLimitsRightTheDevicesLimitsAreShownTakenAndWrittenWhole) {
  sn::DeviceConfig &r = addDevice(kA);
  protectDevice(sn::kRightConfiguration);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  const int page = r.panel(sn::SLOT_CLIMIT);
  ASSERT_GT(page, 0);
  // Meanwhile the device got limits on P and on Ims (limit 8), inside their ranges.
  const auto highOf = [&r](int code) {
    float low = 0.0f, high = 0.0f;
    sn::meastypeGetNennRange(sn::meastypeView(r), code, &low, &high, 1);
    return high;
  };
  ASSERT_GT(highOf(kIms), 0.0f);
  sn::SornLimitPars onDevice{};
  onDevice.measType[0] = kP;
  onDevice.onValue[0] = highOf(kP) / 2;
  onDevice.offValue[0] = highOf(kP) / 4;
  onDevice.measType[7] = kIms;
  onDevice.onValue[7] = highOf(kIms) / 2;
  onDevice.offValue[7] = highOf(kIms) / 4;
  device().set(sn::kLimitRegister, &onDevice, sizeof onDevice);
  // The user puts limit 1 on P at its range end and limit 2 on Ims (as the quantity menu does).
  r.p.limits.measType[0] = kP;
  r.p.limits.measType[1] = kIms;
  sn::climitSetConfigToPanel(r);
  SetTableCellVal(page, sn::CLIMIT_TABLE, MakePoint(2, 1), 1e9);
  ui.commit(page, sn::CLIMIT_TABLE);

  // A login with the configuration right alone: the limits are read, not written.
  answerLogin("wibo", "wibo");
  device().takeLog();
  ASSERT_EQ(sn::configWriteParsToDevice(r), 0);
  const auto log = device().takeLog();
  EXPECT_THAT(log, ::testing::Contains("R 4200 40"));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("W 4200 40")));
  const std::vector<std::uint8_t> held = device().get(sn::kLimitRegister, sizeof(sn::SornLimitPars));
  EXPECT_EQ(std::memcmp(&r.p.limits, held.data(), held.size()), 0) << "the record holds the device's limits";
  // The page shows them at once, before anything takes the pages.
  const auto cell = [&](int column, int row) {
    float v = -1;
    GetTableCellVal(page, sn::CLIMIT_TABLE, MakePoint(column, row), &v);
    return v;
  };
  const auto scaled = [&r](float value, int code) { return sn::cmeasSetScaledVal(r, value, code, nullptr); };
  EXPECT_EQ(cell(2, 1), scaled(onDevice.onValue[0], kP));
  EXPECT_EQ(cell(2, 8), scaled(onDevice.onValue[7], kIms));
  char shown[64] = "";
  GetTableCellVal(page, sn::CLIMIT_TABLE, MakePoint(1, 2), shown);
  std::string unused;
  sn::meastypeGetMeasTypeName(r.p.mean.meanType, 0, unused);
  EXPECT_EQ(std::string(shown), unused) << "limit 2 is not in use on the device";
  const auto before = taken(r);
  EXPECT_EQ(limitsOf(before), held) << "the page gives the device's limits";

  // Then a login with both rights: the write sends what the page gives, the read-back gives it.
  protectDevice(sn::kRightConfiguration | sn::kRightLimits);
  answerLogin("wibo", "wibo");
  ASSERT_EQ(sn::configWriteParsToDevice(r), 0);
  EXPECT_EQ(device().get(sn::kLimitRegister, sizeof(sn::SornLimitPars)), held);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  EXPECT_EQ(limitsOf(taken(r)), limitsOf(before));
}

} // namespace
} // namespace sorntest
