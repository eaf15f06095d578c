// The Kiv meters page's I/O lines after a run of shows show and hide as on the page built
// afresh for the same sample and fitting: a change of a slot's module, of a digital input's
// mark or of the tariff mask leaves no line as the show before had it.
#include "meas_device.h"

#include <qxm/panel_look.h>
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vmeters.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vmeters.h>
#include <qxm/ui/model.h>

#include <cstring>
#include <functional>
#include <string>

namespace kivtest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kPage = 5;

using KivMetersLook = Core;

TEST_F(KivMetersLook, EveryChangeOfTheLinesShownIsShown) {
  device().fullProfile(5);
  kv::DeviceConfig *r = &addDevice(kAddr);
  const auto panel = [&] { return kv::visuPanelOf(r, kPage); };
  kv::visuDisplayPanel(r, kPage);
  ASSERT_GT(panel(), 0);
  ui.commit(panel(), kv::VMETERS_ID_START);
  ui.commit(panel(), kv::VMETERS_ID_STOP);
  const std::uint8_t fitted[4] = {r->p.ident.moduleType[0], r->p.ident.moduleType[1], r->p.ident.moduleType[2],
                                  r->p.ident.moduleType[3]};
  struct Step {
    const char *change;
    int slot0, slot2; // module kinds (-1: as fitted)
    int notCounting;  // an I/O meter marked as no meter input in the sample (-1: none)
    std::uint32_t tariff;
  } const steps[] = {
      {"as fitted", -1, -1, -1, 0x005},
      {"the same once more", -1, -1, -1, 0x005},
      {"another tariff mask", -1, -1, -1, 0x008},
      {"a digital input not counting", -1, -1, 7, 0x008},
      {"slot 1 an analog input", kv::KIV_MOD_ANIN, -1, 7, 0x008},
      {"slot 3 a digital output", kv::KIV_MOD_ANIN, kv::KIV_MOD_DOUT, -1, 0x008},
      {"slot 3 a digital input again", kv::KIV_MOD_ANIN, kv::KIV_MOD_DIN, -1, 0x008},
      {"every tariff", -1, -1, -1, 0xFFF},
  };
  // The fitting and the sample on show given the step, then shown.
  const auto apply = [&](const Step &st) {
    r->p.ident.moduleType[0] = st.slot0 < 0 ? fitted[0] : static_cast<std::uint8_t>(st.slot0);
    r->p.ident.moduleType[2] = st.slot2 < 0 ? fitted[2] : static_cast<std::uint8_t>(st.slot2);
    auto *s = reinterpret_cast<kv::KivMetersSample *>(kv::visuHistory(r, kPage)->record(0));
    s->tariffMask = st.tariff;
    for (int i = 0; i < kv::kMetersIo; ++i)
      if (s->unit[i] == kv::kMeterUnitNotCounting || i == st.notCounting)
        s->unit[i] = i == st.notCounting ? kv::kMeterUnitNotCounting : 0;
    kv::vmetersVisuToPanel(r, 0);
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    apply(st);
    const std::string late = qxmtest::shownControls(panel());
    kv::visuDiscardPage(r, kPage, 0);
    kv::visuDisplayPanel(r, kPage);
    ASSERT_GT(panel(), 0);
    ASSERT_GT(kv::visuHistory(r, kPage)->count(), 0);
    apply(st);
    EXPECT_EQ(late, qxmtest::shownControls(panel()));
  }
}

// Every reading's value and unit after a run of samples looks as on the page built afresh and
// shown the last of them: a count, an exponent or an I/O meter's unit that changed, a value
// typed by the user or set by other code, a meter held while typed into and let go.
TEST_F(KivMetersLook, EveryReadingShownIsItsSamples) {
  device().fullProfile(5);
  kv::DeviceConfig *r = &addDevice(kAddr);
  const auto panel = [&] { return kv::visuPanelOf(r, kPage); };
  kv::visuDisplayPanel(r, kPage);
  ASSERT_GT(panel(), 0);
  ui.commit(panel(), kv::VMETERS_ID_START);
  ui.commit(panel(), kv::VMETERS_ID_STOP);
  struct Step {
    const char *change;
    std::function<void(kv::KivMetersSample &)> sample;
    std::function<void()> user; // on the running page, before the show
  };
  const std::function<void()> none = [] {};
  const Step steps[] = {
      {"the sample", [](kv::KivMetersSample &) {}, none},
      {"the same once more", [](kv::KivMetersSample &) {}, none},
      {"a device meter counted on", [](kv::KivMetersSample &s) { kv::vmetersSetCount(s, 0, 123456); }, none},
      {"an I/O meter counted on", [](kv::KivMetersSample &s) { kv::vmetersSetCount(s, 12, 98765); }, none},
      {"the exponents changed",
       [](kv::KivMetersSample &s) {
         s.device[24] = 3;
         s.io[59] = 2;
       },
       none},
      {"an I/O meter's unit changed", [](kv::KivMetersSample &s) { s.unit[0] = s.unit[0] == 1 ? 2 : 1; }, none},
      {"a value set by other code", [](kv::KivMetersSample &) {},
       [&] {
         SetCtrlVal(panel(), kv::VMETERS_PINHT, 5.0);
         SetCtrlVal(panel(), kv::VMETERS_UE11HT, "x");
       }},
      {"a value typed by the user", [](kv::KivMetersSample &) {},
       [&] { ui.setValue(panel(), kv::VMETERS_E11HT, 7.0); }},
  };
  const auto look = [&] {
    std::string o;
    const qxui::Panel *p = qxui::findPanel(panel());
    for (const qxui::Control &c : p->controls)
      if (c.live())
        o += std::to_string(c.id) + "=" + std::to_string(c.number) + "'" + c.text + "' ";
    return o;
  };
  kv::KivMetersSample now = *reinterpret_cast<kv::KivMetersSample *>(kv::visuHistory(r, kPage)->record(0));
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    st.sample(now);
    std::memcpy(kv::visuHistory(r, kPage)->record(0), &now, sizeof now);
    st.user();
    kv::vmetersVisuToPanel(r, 0);
    const std::string late = look();
    kv::visuDiscardPage(r, kPage, 0);
    kv::visuDisplayPanel(r, kPage);
    ASSERT_GT(panel(), 0);
    kv::vmetersVisuToPanel(r, 0);
    EXPECT_EQ(late, look());
  }
}

} // namespace
} // namespace kivtest
