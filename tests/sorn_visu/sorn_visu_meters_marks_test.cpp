// The meters page's samples completed from the record and the tab pages: the set and reset
// marks are those the boxes hold now, whoever ticked them, and each meter's unit is the one
// the record gives its quantity now, whatever was completed before for this record or another.
#include "fixture.h"

#include <qxm/sorn/pages/cmeters.h>
#include <qxm/sorn/panels/vmeters.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vmeters.h>

#include <cstdint>
#include <functional>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kB = (1 << 16) | 4;
constexpr int kMetersPage = 0x501;

// The marks as the boxes of both tab pages hold them: "set A/B reset A/B" in hex.
std::string boxes(const sn::DeviceConfig &r) {
  std::uint32_t masks[4] = {};
  for (int g = 0; g < 2; ++g) {
    const int page = r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1 + g));
    const sn::MeterPageIds &ids = g ? sn::VMETERB : sn::VMETERA;
    for (int k = 0; k < sn::kMeterLines; ++k) {
      int set = 0, reset = 0;
      GetCtrlVal(page, ids.s[k], &set);
      GetCtrlVal(page, ids.r[k], &reset);
      masks[g] |= set ? 1u << k : 0u;
      masks[2 + g] |= reset ? 1u << k : 0u;
    }
  }
  char t[64];
  std::snprintf(t, sizeof t, "%x %x %x %x", masks[0], masks[1], masks[2], masks[3]);
  return t;
}

std::string marks(sn::DeviceConfig &r) {
  std::uint32_t set[2] = {}, reset[2] = {};
  sn::vmetersGetSet(r, set[0], set[1]);
  sn::vmetersGetReset(r, reset[0], reset[1]);
  char t[64];
  std::snprintf(t, sizeof t, "%x %x %x %x", set[0], set[1], reset[0], reset[1]);
  return t;
}

TEST_F(Core, MetersSamplesTakeTheMarksTheBoxesHoldNow) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  deviceDispParPanel(kMetersPage);
  const int panel = r.panel(sn::SLOT_VMETERS_0);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VMETERS_START), 0);
  const int pageA = r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1));
  const int pageB = r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 2));
  const auto reading = [&] { ASSERT_GE(sn::vmetersGetValues(&r), 0); };
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"a reading", [&] { reading(); }},
      {"meter 2 ticked by the user", [&] { ui.setValue(pageA, sn::VMETERA.s[1], 1); }},
      {"a reading", [&] { reading(); }},
      {"meter 20 marked for reset by other code", [&] { SetCtrlVal(pageB, sn::VMETERB.r[3], 1); }},
      {"a reading", [&] { reading(); }},
      {"the first sample shown", [&] { sn::vmetersVisuToPanel(&r, 0); }},
      {"the newest shown", [&] { sn::vmetersVisuToPanel(&r, -1); }},
      {"meter 2 unticked, meter 17 ticked",
       [&] { ui.setValue(pageA, sn::VMETERA.s[1], 0), ui.setValue(pageB, sn::VMETERB.s[0], 1); }},
      {"a reading", [&] { reading(); }},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    EXPECT_EQ(marks(r), boxes(r));
  }
}

TEST_F(Core, MetersSamplesTakeTheRecordsUnitsNow) {
  sn::DeviceConfig &a = addDevice(kA);
  sn::DeviceConfig &b = addDevice(kB);
  // Energy meters, and a meter of a mean value, whose unit follows the mean list's entry.
  for (sn::DeviceConfig *r : {&a, &b}) {
    r->p.meters.meterType[0] = 0x0C00;
    r->p.meters.meterType[1] = 0x0C04;
    r->p.meters.meterType[2] = 0x0E00;
    r->p.mean.meanType[0] = 0x100;
  }
  b.p.mean.meanType[0] = 0x108;
  struct Step {
    const char *change;
    sn::DeviceConfig *record;
    std::function<void()> apply;
  } const steps[] = {
      {"record A as set", &a, [] {}},
      {"the same again", &a, [] {}},
      {"meter 1 of another quantity, meter 4 in use", &a,
       [&] { a.p.meters.meterType[0] = 0x0C0C, a.p.meters.meterType[3] = 0x0C10; }},
      {"the mean list's entry a current", &a, [&] { a.p.mean.meanType[0] = 0x108; }},
      {"the mean list's entry a power", &a, [&] { a.p.mean.meanType[0] = 0x10D; }},
      {"record B", &b, [] {}},
      {"record A again", &a, [] {}},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    sn::SornMeterSample s{};
    sn::vmetersGetConfigData(*step.record, s);
    for (int i = 0; i < sn::kSornMeters; ++i)
      EXPECT_EQ(s.meterUnitCodes[i], sn::cmeterGetUnitCode(*step.record, i)) << i;
  }
}

} // namespace
} // namespace sorntest
