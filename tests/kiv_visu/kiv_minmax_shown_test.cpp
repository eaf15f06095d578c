// The Kiv min/max page after a run of readings and shows looks as the page built afresh and
// shown once for the same sample: every extreme, its date and time, the units, the decimals,
// the reset boxes and the sample's date and time, whatever changed between (a value, a stamp,
// a control set by other code, the time zone, the date format, the sample on show, the form).
#include "meas_device.h"
#include "shown_run.h"

#include <qxm/framework/exports.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vminmax.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vminmax.h>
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
constexpr int kPage = 2;

// Every live control but the reading lamp (the frame's, lit on a fresh panel): visibility,
// label, text, number (bit for bit), decimals.
std::string look(int panel) { return liveControlsLook(panel, {.skip = kv::VMINMAX_LED, .decimals = true}); }

class KivMinMaxShown : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    measDevice(device(), 400.0f, healthy());
    for (int k = 0; k < kv::kMinMaxSlots; ++k) {
      setStamp(k, 1765000000u + 3600u * static_cast<unsigned>(k));
      setValue(k, 100.0f + static_cast<float>(k));
    }
    r = &addDevice(kAddr);
    clock.keep();
  }
  void TearDown() override {
    clock.putBack();
    Core::TearDown();
  }
  void setStamp(int k, std::uint32_t stamp) { device().set(500 + 2 * k, &stamp, 4); }
  void setValue(int k, float value) { device().set(584 + 2 * k, &value, 4); }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  void tick() { kv::cmVMINMAX(panel(), kv::VMINMAX_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  kv::KivMinMaxSample *sample(int n) {
    return reinterpret_cast<kv::KivMinMaxSample *>(kv::visuHistory(r, kPage)->record(n));
  }
  // The look of a panel built afresh for the record and given the sample at index once; the
  // page's own panel stays as it was.
  std::string freshLook(int index) {
    return lookAfresh(
        r, kPage, [&](int) { kv::vminmaxVisuToPanel(r, index); }, look);
  }

  kv::DeviceConfig *r = nullptr;
  KeptClock clock;
};

TEST_F(KivMinMaxShown, EveryChangeBetweenShowsIsShown) {
  ASSERT_NO_FATAL_FAILURE(showWithOneSample(ui, r, kPage, kv::VMINMAX_ID_START, kv::VMINMAX_ID_STOP));
  const ShownStep steps[] = {
      {"a reading of the same extremes", [&] { tick(); }, -1},
      {"a maximum moved", [&] { setValue(4, 412.5f), tick(); }, -1},
      {"a minimum's stamp moved", [&] { setStamp(31, 1766000000u), tick(); }, -1},
      {"a stamp the device has not set", [&] { setStamp(12, 0), tick(); }, -1},
      {"a date, a time and a value set by other code",
       [&] {
         SetCtrlVal(panel(), kv::VMINMAX_U12MAXD, "01.01.99");
         SetCtrlVal(panel(), kv::VMINMAX_FMINT, "12:00:00");
         SetCtrlVal(panel(), kv::VMINMAX_PMAX, 7.0);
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
      {"a reset box ticked", [&] { SetCtrlVal(panel(), kv::VMINMAX_FRES, 1), tick(); }, -1},
      {"the first sample on show", [&] { kv::vminmaxVisuToPanel(r, 0); }, 0},
      {"the newest again", [&] { kv::vminmaxVisuToPanel(r, -1); }, -1},
      {"a sample of a form sharing the current row",
       [&] {
         sample(1)->system = 1 | 0x800;
         kv::vminmaxVisuToPanel(r, 1);
       },
       1},
      {"another nominal voltage", [&] { sample(1)->uNenn = 20000.0f, kv::vminmaxVisuToPanel(r, 1); }, 1},
      {"a reading after", [&] { tick(); }, -1},
  };
  expectEveryStepLooksAsAfresh(
      steps, [&] { return look(panel()); }, [&](int index) { return freshLook(index); });
}

} // namespace
} // namespace kivtest
