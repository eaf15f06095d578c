// The Kiv meters page after a run of readings looks as the page built afresh and shown the
// newest sample once: the lines' names, the tariff lamps, the sample's date and time, whatever
// changed between (a name in the record, the tariff, a control set by other code). A reading
// takes the boxes as they stand and the I/O meters' units of the parameters at its time.
#include "meas_device.h"
#include "shown_run.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cmeters.h>
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/panels/vmeters.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vmeters.h>
#include <qxm/ui/events.h>
#include <qxm/ui/model.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

namespace kivtest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kPage = 5;

// Every live control but the reading lamp: visibility, dimming, label, text, number (bit for
// bit).
std::string look(int panel) { return liveControlsLook(panel, {.skip = kv::VMETERS_LED, .dimming = true}); }

class KivMetersReading : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    device().fullProfile(5);
    r = &addDevice(kAddr);
    ASSERT_NO_FATAL_FAILURE(showWithOneSample(ui, r, kPage, kv::VMETERS_ID_START, kv::VMETERS_ID_STOP));
  }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  void tick() { kv::cmVMETERS(panel(), kv::VMETERS_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  kv::KivMetersSample newest() {
    return *reinterpret_cast<kv::KivMetersSample *>(
        kv::visuHistory(r, kPage)->record(kv::visuGetNumSamples(r, kPage) - 1));
  }
  // The look of a panel built afresh for the record and shown the newest sample once; the
  // page's own panel stays as it was.
  std::string freshLook() {
    return lookAfresh(
        r, kPage, [&](int) { kv::vmetersVisuToPanel(r, -1); }, look);
  }

  kv::DeviceConfig *r = nullptr;
};

TEST_F(KivMetersReading, EveryChangeBetweenReadingsIsShown) {
  const std::uint8_t bus = r->p.ident.busType;
  ASSERT_NE(bus, 3);
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"a reading of the same counts", [&] { tick(); }},
      {"a line's name in the record", [&] { std::memcpy(r->p.io[1].descr[2], "Pump 7", 7), tick(); }},
      {"the low tariff",
       [&] {
         device().coils[1025] = 1, tick();
         ASSERT_NE(newest().tariff, 0);
       }},
      {"the high tariff again", [&] { device().coils[1025] = 0, tick(); }},
      {"names, lamps, a date and a time set by other code",
       [&] {
         SetCtrlVal(panel(), kv::VMETERS_IO11, "x");
         SetCtrlVal(panel(), kv::VMETERS_IO43, "y");
         SetCtrlVal(panel(), kv::VMETERS_LEDHT, 0);
         SetCtrlVal(panel(), kv::VMETERS_LEDLT, 1);
         SetCtrlVal(panel(), kv::VMETERS_DATE, "01.01.99");
         SetCtrlVal(panel(), kv::VMETERS_TIME, "12:00:00");
         tick();
       }},
      {"the tariff toggle dimmed by other code",
       [&] { SetCtrlAttribute(panel(), kv::VMETERS_TOGGLETARIFF, ATTR_DIMMED, 1), tick(); }},
      {"a device on another bus", [&] { r->p.ident.busType = 3, tick(); }},
      {"the toggle undimmed by other code",
       [&] { SetCtrlAttribute(panel(), kv::VMETERS_TOGGLETARIFF, ATTR_DIMMED, 0), tick(); }},
      {"the bus as it was", [&] { r->p.ident.busType = bus, tick(); }},
      {"the name back", [&] { std::memset(r->p.io[1].descr[2], 0, sizeof r->p.io[1].descr[2]), tick(); }},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    st.apply();
    const std::string late = look(panel());
    EXPECT_EQ(late, freshLook());
  }
}

// The set and reset boxes go into each reading as they stand, whoever ticked or cleared them
// and however many readings they stood through.
TEST_F(KivMetersReading, TakesTheBoxesAsTheyStand) {
  tick();
  EXPECT_EQ(newest().setMask, 0u);
  EXPECT_EQ(newest().resetMask, 0u);
  SetCtrlVal(panel(), kv::VMETERS_SPIN, 1);
  SetCtrlVal(panel(), kv::VMETERS_RE43, 1);
  tick();
  EXPECT_EQ(newest().setMask, 1u);
  EXPECT_EQ(newest().resetMask, 1u << 17);
  tick();
  EXPECT_EQ(newest().setMask, 1u);
  EXPECT_EQ(newest().resetMask, 1u << 17);
  SetCtrlVal(panel(), kv::VMETERS_SPIN, 0);
  kv::vmetersSetReset(r, 1u << 6);
  tick();
  EXPECT_EQ(newest().setMask, 0u);
  EXPECT_EQ(newest().resetMask, 1u << 6);
  // The first sample on show sets the boxes to its marks (none): the next reading takes those.
  kv::vmetersVisuToPanel(r, 0);
  tick();
  EXPECT_EQ(newest().resetMask, 0u);
}

// An I/O meter's unit follows the parameters at the time of the reading: another unit of a
// digital input's channel shows at the next reading, and the old one when it comes back.
TEST_F(KivMetersReading, TakesTheUnitsOfTheParametersOfItsTime) {
  int meter = -1;
  for (int k = 0; k < kv::kMetersIo && meter < 0; ++k)
    if (r->p.ident.moduleType[k / 3] % 8 == kv::KIV_MOD_DIN && newest().unit[k] != kv::kMeterUnitNotCounting)
      meter = k;
  ASSERT_GE(meter, 0) << "no counting digital input fitted";
  tick();
  const std::uint16_t before = newest().unit[meter];
  const std::uint16_t other = before == 0x0101 ? 0x0102 : 0x0101;
  kv::cMetersSetUnit(r, meter, other);
  tick();
  EXPECT_EQ(newest().unit[meter], other);
  kv::cMetersSetUnit(r, meter, before);
  tick();
  EXPECT_EQ(newest().unit[meter], before);
}

} // namespace
} // namespace kivtest
