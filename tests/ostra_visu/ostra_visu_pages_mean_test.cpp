// The mean-values page works out its units, factors and quantity names again only when the
// record's measurement configuration changed, and sets a row's values one by one where they
// moved: after every change of primaries, quantities and
// means that name other means, a sample holds the units and scaled values worked out afresh, and
// the pages look exactly as those of a page built afresh and shown the same sample once.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/framework/unit.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/panels/vmean.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmean.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 6;
int *const kNames[12] = {&VMEANVALS_M1, &VMEANVALS_M2, &VMEANVALS_M3, &VMEANVALS_M4,  &VMEANVALS_M5,  &VMEANVALS_M6,
                         &VMEANVALS_M7, &VMEANVALS_M8, &VMEANVALS_M9, &VMEANVALS_M10, &VMEANVALS_M11, &VMEANVALS_M12};

// Raw values of a sample: column (0 trend, 1 last or interval, 2 maximum, 3 minimum) holds
// base, the others their constants, so that each step moves one value of every row.
os::MeanSample rawSample(float base, int column) {
  os::MeanSample s{};
  const auto pick = [&](int c, float constant) { return c == column ? base : constant; };
  for (int j = 0; j < os::kPowerMeans; ++j) {
    for (int i = 0; i < os::kPowerIntervals; ++i)
      s.powerInterval[j][i] = pick(1, 1.5e6f + static_cast<float>(i));
    s.powerTrend[j] = pick(0, 1.2e6f);
    s.powerMax[j] = pick(2, 2.5e6f);
    s.powerMin[j] = pick(3, 1.0e3f);
  }
  for (int n = 0; n < os::kMeanListSize; ++n) {
    s.meanTrend[n] = pick(0, 22000.0f);
    s.meanLast[n] = pick(1, 23000.0f + static_cast<float>(n));
    s.meanMax[n] = pick(2, 24000.0f);
    s.meanMin[n] = pick(3, 900.0f);
  }
  return s;
}

TEST_F(Core, MeanUnitsAndNamesFollowTheConfigurationAsWorkedOutAfresh) {
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  r.p.meas.uPrim = 400.0f;
  r.p.meas.iPrim = 5.0f;
  for (int n = 0; n < os::kMeanListSize; ++n)
    r.p.mean.meanTypes[n] = 0;
  r.p.mean.meanTypes[0] = 0x0111; // P
  r.p.mean.meanTypes[1] = 0x0101; // U1N
  r.p.mean.meanTypes[2] = 0x0E00; // the mean of entry 0
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"a first sample", [] {}},
      {"the same configuration again", [] {}},
      {"a voltage primary in kV", [&] { r.p.meas.uPrim = 20000.0f; }},
      {"a current primary of 2 kA", [&] { r.p.meas.iPrim = 2000.0f; }},
      {"another quantity", [&] { r.p.mean.meanTypes[1] = 0x0109; }},
      {"the entry another mean names changed", [&] { r.p.mean.meanTypes[0] = 0x0101; }},
      {"the primaries back",
       [&] {
         r.p.meas.uPrim = 400.0f;
         r.p.meas.iPrim = 5.0f;
       }},
  };
  const std::uint16_t powerQuantity[os::kPowerMeans] = {0x0111, 0x0111, 0x0115, 0x0115, 0x0115, 0x0115, 0x0119};
  const auto scaled = [](float raw, std::uint16_t unit) {
    const float f = qxm::framework::unitGetFactor(unit);
    return f > 0.0f ? raw / f : raw;
  };
  const auto look = [&] {
    return panelLook(r.panels[os::PNL_VMEANVALS]) + "--\n" + panelLook(r.panels[os::PNL_VMEANINT]);
  };
  os::visuDisplayPanel(r, kType);
  float base = 1.0e5f;
  int column = 0;
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.apply();
    base += 1.0f;
    const os::MeanSample raw = rawSample(base, column++ % 4);
    const int index = os::visuAppendSample(r, kType, reinterpret_cast<const char *>(&raw) + 4, os::kMeanImageBytes);
    ASSERT_GE(index, 0);
    os::MeanSample got{};
    std::memcpy(&got, os::visuSample(r, kType, index), sizeof got);
    for (int j = 0; j < os::kPowerMeans; ++j) {
      const std::uint16_t unit = os::vmeanGetUnitCode(r, powerQuantity[j]);
      EXPECT_EQ(got.powerUnit[j], unit) << "power mean " << j;
      EXPECT_EQ(got.powerTrend[j], scaled(raw.powerTrend[j], unit)) << "power mean " << j;
      EXPECT_EQ(got.powerInterval[j][2], scaled(raw.powerInterval[j][2], unit)) << "power mean " << j;
    }
    for (int n = 0; n < os::kMeanListSize; ++n) {
      const std::uint16_t unit = os::vmeanGetUnitCode(r, r.p.mean.meanTypes[n]);
      EXPECT_EQ(got.meanQuantity[n], r.p.mean.meanTypes[n]) << "mean " << n;
      EXPECT_EQ(got.meanUnit[n], unit) << "mean " << n;
      EXPECT_EQ(got.meanLast[n], scaled(raw.meanLast[n], unit)) << "mean " << n;
      EXPECT_EQ(got.meanMax[n], scaled(raw.meanMax[n], unit)) << "mean " << n;
      EXPECT_EQ(got.meanMin[n], scaled(raw.meanMin[n], unit)) << "mean " << n;
      std::string name;
      if (!qxm::measurement::meastypeGetTypeStr(os::ostraMeasConfig(r), got.meanQuantity[n], name))
        name.clear();
      EXPECT_EQ(text(r.panels[os::PNL_VMEANVALS], *kNames[n]), name) << "mean " << n;
    }
    const std::string late = look();
    // The page built again on panels that saw nothing before, shown the same sample once.
    os::visuClosePage(r, *os::visuPageOf(kType), 0);
    os::visuDisplayPanel(r, kType);
    ASSERT_GT(r.panels[os::PNL_VMEANVALS], 0);
    os::vmeanVisuToPanel(r, -1);
    EXPECT_EQ(late, look());
  }
}

} // namespace
} // namespace ostratest
