// The meters page after a run of samples, edits and other writes of its lines looks as the
// page built afresh for the same step: a line whose count, exponent, unit, name, attribute or
// typed state changed, or that something other than a sample wrote, is shown again.
#include "fixture.h"

#include <qxm/sorn/panels/vmeters.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vmeters.h>

#include <functional>
#include <sstream>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kMetersPage = 0x501;

using MetersLook = Core;

void putCount(int meter, std::uint32_t count) { device().set(282 + 2 * (meter - 1), &count, 4); }

// The record's and the device's meter configuration alike.
void putConfig(sn::DeviceConfig &r) {
  device().set(5000, &r.p.meters, 96);
  device().set(250, r.p.meters.meterExp, 64);
}

void configure(sn::DeviceConfig &r) {
  sn::SornMetersPars &m = r.p.meters;
  m = {};
  const std::uint16_t types[5] = {0x0C00, 0x0C04, 0x0C0C, 0x0C10, 0x0C00};
  const std::uint8_t attrs[5] = {0x10, 0x21, 0x42, 0x8E, 0xFF};
  const std::int16_t exps[5] = {-3, 0, 2, 4, 1};
  for (int i = 0; i < 5; ++i) {
    m.meterType[i] = types[i];
    m.meterAttr[i] = attrs[i];
    m.meterExp[i] = exps[i];
  }
  putConfig(r);
  for (int n = 1; n <= 32; ++n)
    putCount(n, 1000u * static_cast<std::uint32_t>(n));
  const std::uint16_t tariff = 2;
  device().set(346, &tariff, 2);
}

std::string text(int panel, int control) {
  char t[256] = "";
  GetCtrlVal(panel, control, t);
  return t;
}

// Every line of both tab pages: value with its decimals and unit, background, name, attribute, tariff
// and the two boxes. A ticked line's value and unit are what the user left there (a page built afresh
// has none to compare): only that it is marked as typed counts.
std::string look(const sn::DeviceConfig &r) {
  std::ostringstream o;
  for (int g = 0; g < 2; ++g) {
    const int page = r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1 + g));
    const sn::MeterPageIds &ids = g ? sn::VMETERB : sn::VMETERA;
    for (int k = 0; k < sn::kMeterLines; ++k) {
      double value = 0;
      int decimals = -1, bg = -1, set = -1, reset = -1;
      GetCtrlVal(page, ids.e[k], &value);
      GetCtrlAttribute(page, ids.e[k], ATTR_PRECISION, &decimals);
      GetCtrlAttribute(page, ids.e[k], ATTR_TEXT_BGCOLOR, &bg);
      GetCtrlVal(page, ids.s[k], &set);
      GetCtrlVal(page, ids.r[k], &reset);
      o << g * 16 + k + 1 << ": ";
      if (set == 1)
        o << "typed";
      else
        o << value << "." << decimals << " [" << text(page, ids.u[k]) << "]";
      o << " bg " << bg << " [" << text(page, ids.strz[k]) << "] [" << text(page, ids.att[k]) << "] ["
        << text(page, ids.tar[k]) << "] " << set << reset << "\n";
    }
  }
  return o.str();
}

TEST_F(MetersLook, EveryChangeOfALineIsShown) {
  sn::DeviceConfig &r = addDevice(kA);
  configure(r);
  const auto pageA = [&] { return r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1)); };
  const auto panel = [&] { return r.panel(sn::SLOT_VMETERS_0); };
  const auto open = [&] {
    deviceSetDevice(kA);
    deviceDispParPanel(kMetersPage);
    ASSERT_GT(panel(), 0);
  };
  const auto start = [&] { ASSERT_EQ(ui.commit(panel(), sn::VMETERS_START), 0); };
  const auto tickAll = [&](int on) {
    SetCtrlVal(panel(), sn::VMETERS_SETALL, on);
    ui.commit(panel(), sn::VMETERS_SETALL);
  };
  struct Step {
    const char *change;
    std::function<void()> device; // once, before both pages see the step
    std::function<void()> user;   // on the page, before its sample
    bool kept;                    // what the user did stays: the fresh page is given it first
  };
  const std::function<void()> none = [] {};
  const Step steps[] = {
      {"a sample", none, none, false},
      {"the same once more", none, none, false},
      {"meter 1 counted on", [] { putCount(1, 1234567); }, none, false},
      {"meter 2 at another exponent",
       [&] {
         r.p.meters.meterExp[1] = 3;
         putConfig(r);
       },
       none, false},
      {"meter 3 of another quantity",
       [&] {
         r.p.meters.meterType[2] = 0x0C00;
         putConfig(r);
       },
       none, false},
      {"meter 4 with another attribute",
       [&] {
         r.p.meters.meterAttr[3] = 0x21;
         putConfig(r);
       },
       none, false},
      {"a value typed into meter 5 as it counted on", [] { putCount(5, 99); },
       [&] { ui.setValue(pageA(), sn::VMETERA.e[4], 77.0); }, true},
      {"meter 5 unticked", none, [&] { ui.setValue(pageA(), sn::VMETERA.s[4], 0); }, false},
      {"meter 6 ticked without typing", none, [&] { ui.setValue(pageA(), sn::VMETERA.s[5], 1); }, true},
      {"meter 6 unticked", none, [&] { ui.setValue(pageA(), sn::VMETERA.s[5], 0); }, false},
      {"every meter ticked", none, [&] { tickAll(1); }, true},
      {"every meter unticked", none, [&] { tickAll(0); }, false},
      {"a value typed into meter 7 and unticked before the next sample", none,
       [&] {
         ui.setValue(pageA(), sn::VMETERA.e[6], 5.0);
         ui.setValue(pageA(), sn::VMETERA.s[6], 0);
       },
       false},
      {"meter 1 counted on, then the first sample's counts shown again", none,
       [&] {
         putCount(1, 7);
         ASSERT_EQ(sn::vmetersGetMeterValues(&r), 0);
         sn::vmetersSetMeterValuesToControls(r, 0, 1);
       },
       false},
  };
  open();
  start();
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.device();
    s.user();
    ASSERT_EQ(sn::vmetersGetMeterValues(&r), 0);
    const std::string late = look(r);
    // The page built again, given what stays of the user's doing, and its first sample.
    sn::visuDiscardPage(r, 5, 0);
    open();
    if (s.kept)
      s.user();
    start();
    EXPECT_EQ(late, look(r));
  }
}

// The set and reset boxes a sample is shown with are the marks it recorded, also when
// something changed them while the sample was taken (here the host, as it hears of the new
// sample): they go back to the sample's marks, as on a page built afresh from it.
int gTabPage = 0;
int tickWhileTaken(int action, int, int, int error) {
  if (action == 8 && gTabPage > 0) {
    SetCtrlVal(gTabPage, sn::VMETERA.s[2], 1);
    SetCtrlVal(gTabPage, sn::VMETERA.r[3], 1);
    SetCtrlVal(gTabPage, sn::VMETERA.s[0], 0);
  }
  return error;
}

TEST_F(MetersLook, BoxesChangedWhileASampleIsTakenShowTheSample) {
  sn::DeviceConfig &r = addDevice(kA);
  configure(r);
  deviceSetDevice(kA);
  deviceDispParPanel(kMetersPage);
  const int panel = r.panel(sn::SLOT_VMETERS_0);
  const int pageA = r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1));
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VMETERS_START), 0);
  ui.setValue(pageA, sn::VMETERA.s[0], 1);
  ASSERT_EQ(sn::vmetersGetMeterValues(&r), 0);
  const std::string before = look(r);
  const auto saved = qxm::framework::DeviceImportsTable.ErrorMessage;
  qxm::framework::DeviceImportsTable.ErrorMessage = tickWhileTaken;
  gTabPage = pageA;
  ASSERT_EQ(sn::vmetersGetMeterValues(&r), 0);
  gTabPage = 0;
  qxm::framework::DeviceImportsTable.ErrorMessage = saved;
  // Shown as the sample was taken: meter 1 ticked, meters 3 and 4 not.
  EXPECT_EQ(before, look(r));
  std::uint32_t a = 0, b = 0;
  sn::vmetersGetSet(r, a, b);
  EXPECT_EQ(a, 0x1u);
  sn::vmetersGetReset(r, a, b);
  EXPECT_EQ(a, 0x0u);
}

} // namespace
} // namespace sorntest
