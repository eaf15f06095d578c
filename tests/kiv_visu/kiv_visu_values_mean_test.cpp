// The Kiv mean-values page after a run of readings and shows looks as the page built afresh and
// shown once for the same sample and group: every mean, extreme and time, every unit and name,
// the reset boxes and the sample's date and time, whatever changed between (a value, a stamp,
// a quantity, a control set by other code, a box ticked, the time zone, the date format, the
// group, the sample on show). And a reading takes the boxes as they stand.
#include "meas_device.h"
#include "shown_run.h"

#include <qxm/framework/exports.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vmean.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vmean.h>
#include <qxm/ui/events.h>
#include <qxm/ui/model.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

namespace kivtest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kPage = 6;

// Every live control but the reading lamp: visibility, label, text, number (bit for bit).
std::string look(int panel) { return liveControlsLook(panel, {.skip = kv::VMEAN_LED}); }

class KivMeanShown : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    // Group 1: P1 in, P1 out, U1N; group 2: P.
    meanDevice(device(), meanGroups());
    for (int n = 0; n < kv::kMeanRows; ++n) {
      g1.trend[n] = 100.0f + static_cast<float>(n);
      g1.last[n] = 200.0f + static_cast<float>(n);
      g1.max[n] = 300.0f + static_cast<float>(n);
      g1.min[n] = -50.0f - static_cast<float>(n);
      g1.maxTime[n] = 1765000000u + 3600u * static_cast<unsigned>(n);
      g1.minTime[n] = 1765100000u + 60u * static_cast<unsigned>(n);
    }
    g2 = g1;
    g2.last[0] = 40000.0f;
    load();
    r = &addDevice(kAddr);
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    clock.keep();
  }
  void TearDown() override {
    clock.putBack();
    Core::TearDown();
  }
  void load() {
    device().set(1030, &g1, sizeof g1);
    device().set(1180, &g2, sizeof g2);
  }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  void tick() { kv::cmVMEAN(panel(), kv::VMEAN_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  kv::KivMeanSample *sample(int n) {
    return reinterpret_cast<kv::KivMeanSample *>(kv::visuHistory(r, kPage)->record(n));
  }
  // The look of a panel built afresh for the record, its group as the page's, and given the
  // sample at index once; the page's own panel stays as it was.
  std::string freshLook(int index) {
    int source = 0;
    GetCtrlVal(panel(), kv::VMEAN_SOURCE, &source);
    return lookAfresh(
        r, kPage,
        [&](int fresh) {
          SetCtrlVal(fresh, kv::VMEAN_SOURCE, source);
          kv::vmeanVisuToPanel(r, index);
        },
        look);
  }

  kv::DeviceConfig *r = nullptr;
  kv::KivMeanGroupImage g1{}, g2{};
  KeptClock clock;
};

TEST_F(KivMeanShown, EveryChangeBetweenShowsIsShown) {
  ASSERT_NO_FATAL_FAILURE(showWithOneSample(ui, r, kPage, kv::VMEAN_ID_START, kv::VMEAN_ID_STOP));
  const ShownStep steps[] = {
      {"a reading of the same means", [&] { tick(); }, -1},
      {"a trend and a minimum moved", [&] { g1.trend[3] = 7.5f, g1.min[11] = -1.0f, load(), tick(); }, -1},
      {"a maximum's stamp moved", [&] { g1.maxTime[5] = 1766000000u, load(), tick(); }, -1},
      {"a minimum's stamp the device has not set", [&] { g1.minTime[0] = 0, load(), tick(); }, -1},
      {"values, a date, a unit and a name set by other code",
       [&] {
         SetCtrlVal(panel(), kv::VMEAN_LAST4, 1.0);
         SetCtrlVal(panel(), kv::VMEAN_MAX1, 2.0);
         SetCtrlVal(panel(), kv::VMEAN_MAXD2, "01.01.99");
         SetCtrlVal(panel(), kv::VMEAN_MINT7, "12:00:00");
         SetCtrlVal(panel(), kv::VMEAN_U1, "xx");
         SetCtrlVal(panel(), kv::VMEAN_M3, "yy");
         tick();
       },
       -1},
      {"the time zone moved by an hour",
       [&] {
         qxm::framework::DeviceImportsTable.GetLocalTimeStamp = [](int stamp) { return stamp + 3600; };
         tick();
       },
       -1},
      {"another date format", [&] { qxm::framework::DateFormatCode = clock.dateFormat == 1 ? 2 : 1, tick(); }, -1},
      {"a reset box ticked", [&] { SetCtrlVal(panel(), kv::VMEAN_RESMAX2, 1), tick(); }, -1},
      {"the box cleared by other code", [&] { SetCtrlVal(panel(), kv::VMEAN_RESMAX2, 0), tick(); }, -1},
      {"another quantity in a row of the sample",
       [&] {
         kv::KivMeanSample *s = sample(kv::visuGetNumSamples(r, kPage) - 1);
         s->words[0].type[4] = 16;
         s->words[0].offset[4] = 0;
         kv::vmeanVisuToPanel(r, -1);
       },
       -1},
      {"another quantity of the same unit in a row",
       [&] {
         kv::KivMeanSample *s = sample(kv::visuGetNumSamples(r, kPage) - 1);
         s->words[0].offset[2] = 4;
         kv::vmeanVisuToPanel(r, -1);
       },
       -1},
      {"the first sample on show", [&] { kv::vmeanVisuToPanel(r, 0); }, 0},
      {"the newest again", [&] { kv::vmeanVisuToPanel(r, -1); }, -1},
      {"group 2",
       [&] {
         SetCtrlVal(panel(), kv::VMEAN_SOURCE, 1);
         ui.commit(panel(), kv::VMEAN_ID_SOURCE);
       },
       -1},
      {"a reading of group 2", [&] { g2.max[0] = 5.0f, load(), tick(); }, -1},
      {"group 1 again and a reading",
       [&] {
         SetCtrlVal(panel(), kv::VMEAN_SOURCE, 0);
         ui.commit(panel(), kv::VMEAN_ID_SOURCE);
         tick();
       },
       -1},
  };
  expectEveryStepLooksAsAfresh(
      steps, [&] { return look(panel()); }, [&](int index) { return freshLook(index); });
}

// The boxes go into each reading as they stand, whoever ticked or cleared them and however
// many readings they stood through.
TEST_F(KivMeanShown, AReadingTakesTheBoxesAsTheyStand) {
  kv::visuDisplayPanel(r, kPage);
  ui.commit(panel(), kv::VMEAN_ID_START);
  ui.commit(panel(), kv::VMEAN_ID_STOP);
  const auto newestBits = [&] {
    const kv::KivMeanSample *s = sample(kv::visuGetNumSamples(r, kPage) - 1);
    std::uint64_t bits = 0;
    for (int k = 0; k < 6; ++k)
      bits |= std::uint64_t{s->resetBits[k]} << (8 * k);
    return bits;
  };
  tick();
  EXPECT_EQ(newestBits(), 0u);
  SetCtrlVal(panel(), kv::VMEAN_RESMAX3, 1);
  SetCtrlVal(panel(), kv::VMEAN_RESMIN12, 1);
  tick();
  const std::uint64_t ticked = std::uint64_t{1} << 2 | std::uint64_t{1} << (24 + 11);
  EXPECT_EQ(newestBits(), ticked);
  tick();
  EXPECT_EQ(newestBits(), ticked);
  SetCtrlVal(panel(), kv::VMEAN_RESMAX3, 0);
  tick();
  EXPECT_EQ(newestBits(), std::uint64_t{1} << (24 + 11));
  // An older sample on show sets the boxes to its bits (none): the next reading takes those.
  kv::vmeanVisuToPanel(r, 0);
  tick();
  EXPECT_EQ(newestBits(), 0u);
  SetCtrlVal(panel(), kv::VMEAN_RESMIN12, 1);
  tick();
  EXPECT_EQ(newestBits(), std::uint64_t{1} << (24 + 11));
  // Group 2's boxes: the same boxes stand for its bits.
  SetCtrlVal(panel(), kv::VMEAN_SOURCE, 1);
  tick();
  EXPECT_EQ(newestBits(), std::uint64_t{1} << (36 + 11));
}

// A reading takes the quantities, units and factors of the parameters at its time: after the
// ratings or a group's entry changed, the next reading shows the new ones, and the old ones
// again when they come back.
TEST_F(KivMeanShown, AReadingTakesTheUnitsOfTheParametersOfItsTime) {
  kv::visuDisplayPanel(r, kPage);
  ui.commit(panel(), kv::VMEAN_ID_START);
  ui.commit(panel(), kv::VMEAN_ID_STOP);
  const auto row3 = [&] {
    char unit[32] = {}, name[32] = {};
    double last = 0;
    GetCtrlVal(panel(), kv::VMEAN_U3, unit);
    GetCtrlVal(panel(), kv::VMEAN_M3, name);
    GetCtrlVal(panel(), kv::VMEAN_LAST3, &last);
    return std::string(name) + " " + std::to_string(last) + " " + unit;
  };
  tick();
  EXPECT_EQ(row3(), "U1N 0.202000 kV");
  r->p.meas.vtPrimary = 400.0f;
  tick();
  EXPECT_EQ(row3(), "U1N 202.000000 V");
  r->p.mean.group[0].offset[2] = 4;
  tick();
  EXPECT_EQ(row3(), "U2N 202.000000 V");
  r->p.meas.vtPrimary = 20000.0f;
  r->p.mean.group[0].offset[2] = 2;
  tick();
  EXPECT_EQ(row3(), "U1N 0.202000 kV");
}

} // namespace
} // namespace kivtest
