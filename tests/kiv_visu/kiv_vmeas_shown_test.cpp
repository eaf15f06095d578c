// The Kiv measured-values page sets a control only when what decides it changed: after any
// sequence of readings, and of other code drawing on or writing to its controls, the page looks
// as a page built afresh and given the last reading once.
#include "meas_device.h"
#include "vmeas_look.h"

#include <qxm/framework/exports.h>
#include <qxm/framework/phasor.h>
#include <qxm/kiv/panels/vmeas.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vmeas.h>
#include <qxm/kiv/visu/zeiger.h>
#include <qxm/ui/events.h>

#include "qxm/panel_readers.h"
#include "../ostra_visu/canvas_ops.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace kivtest {
namespace {

kv::PhasorSystemRecord fourWire() {
  kv::PhasorSystemRecord r;
  r.netzform = 4;
  r.uNenn = 400;
  r.iNenn = 5;
  r.u1N = r.u2N = r.u3N = 230.94;
  r.u12 = r.u23 = r.u31 = 400;
  r.i1 = r.i2 = r.i3 = 5;
  r.phi1 = r.phi2 = r.phi3 = -0.45;
  return r;
}

// Every input of the diagram moved on its own (each by more than a pixel), the form and the
// reference changed, the canvas resized, cleared and drawn on by other code: after each step
// the canvas shows what the record drawn afresh on a clean canvas shows.
TEST_F(Core, KivVmeasDiagramLooksAsDrawnAfreshAfterEveryStep) {
  const int p = NewPanel(0, "", 0, 0, 400, 400), canvas = NewCtrl(p, CTRL_CANVAS, "", 10, 10);
  SetCtrlAttribute(p, canvas, ATTR_WIDTH, 174);
  SetCtrlAttribute(p, canvas, ATTR_HEIGHT, 174);
  kv::PhasorSystemRecord shown = fourWire();
  const auto size = [&](int width, int height) {
    SetCtrlAttribute(p, canvas, ATTR_WIDTH, width);
    SetCtrlAttribute(p, canvas, ATTR_HEIGHT, height);
  };
  const struct {
    const char *change;
    std::function<void()> apply;
  } steps[] = {
      {"the first reading", [] {}},
      {"the same again", [] {}},
      {"below a pixel", [&] { shown.u12 += 0.001; }},
      {"U12", [&] { shown.u12 = 380; }},
      {"U23", [&] { shown.u23 = 420; }},
      {"U31", [&] { shown.u31 = 390; }},
      {"I1", [&] { shown.i1 = 4; }},
      {"I2", [&] { shown.i2 = 2.5; }},
      {"I3", [&] { shown.i3 = 1; }},
      {"phi1", [&] { shown.phi1 = 0.3; }},
      {"phi2", [&] { shown.phi2 = 1.2; }},
      {"phi3", [&] { shown.phi3 = -1.0; }},
      {"the rotating field", [&] { shown.linksdrehend = 1; }},
      {"the current's reference", [&] { shown.iNenn = 10; }},
      {"the voltage's reference", [&] { shown.uNenn = 230; }},
      {"no reference", [&] { shown.uNenn = 0; }},
      {"no reference, other values", [&] { shown.u12 = 300; }},
      {"the reference back", [&] { shown.uNenn = 400; }},
      {"a wider canvas", [&] { size(200, 174); }},
      {"a higher canvas", [&] { size(200, 220); }},
      {"the canvas cleared", [&] { CanvasClear(p, canvas, MakeRect(0, 0, -1, -1)); }},
      {"a line drawn on the canvas", [&] { CanvasDrawLine(p, canvas, MakePoint(0, 0), MakePoint(50, 50)); }},
      {"the star form", [&] { shown.netzform = 0; }},
      {"the star form, U1N", [&] { shown.u1N = 200; }},
      {"the three-wire form", [&] { shown.netzform = 5; }},
      {"the three-wire form, U2N", [&] { shown.u2N = 250; }},
      {"a balanced form", [&] { shown.netzform = 2; }},
      {"the four-wire star form", [&] { shown.netzform = 20; }},
      {"the four-wire star form, U3N", [&] { shown.u3N = 180; }},
      {"the same again at the end", [] {}},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    int width = 0, height = 0;
    GetCtrlAttribute(p, canvas, ATTR_WIDTH, &width);
    GetCtrlAttribute(p, canvas, ATTR_HEIGHT, &height);
    kv::PhasorSystemRecord r = shown, expected = shown;
    kv::DrawSystem(p, canvas, &r);
    const int q = NewPanel(0, "", 0, 0, 400, 400), fresh = NewCtrl(q, CTRL_CANVAS, "", 10, 10);
    SetCtrlAttribute(q, fresh, ATTR_WIDTH, width);
    SetCtrlAttribute(q, fresh, ATTR_HEIGHT, height);
    ASSERT_EQ(qxm::framework::phaseReplay(q, fresh, kv::DrawSystemOps(width, height, expected)), 0);
    EXPECT_EQ(ostratest::canvasOps(p, canvas), ostratest::canvasOps(q, fresh));
    DiscardPanel(q);
  }
  DiscardPanel(p);
}

// The frequency as printf's "%7.3f" gives it, on values printf rounds at a tie, below and at
// zero, past the field's width and that printf alone can write.
TEST(KivVmeasFrequency, TheTextIsPrintfs) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double f : {50.0,
                   49.9995,
                   50.0005,
                   0.0005,
                   0.0015,
                   0.0625,
                   2.5e-4,
                   0.0,
                   -0.0,
                   -1.25,
                   -50.0,
                   59.99949999,
                   1234.5678,
                   99999.9999,
                   1.0e12,
                   3.4e38,
                   static_cast<double>(50.02f),
                   static_cast<double>(49.98f),
                   nan,
                   -nan,
                   inf,
                   -inf}) {
    char text[32], expected[32];
    std::memset(text, 'x', sizeof text);
    std::snprintf(expected, sizeof expected, "%7.3f", f);
    kv::vmeasFrequencyText(text, f);
    EXPECT_STREQ(text, expected) << f;
  }
}

class KivVmeasPage : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    measDevice(device(), 400.0f, healthy());
    r = &addDevice(0x10005);
    kv::visuDisplayPanel(r, 1);
    ui.commit(panel(), kv::VMEAS_ID_START);
  }
  int panel() const { return kv::visuPanelOf(r, 1); }
  kv::KivMeasSample &sample() { return *reinterpret_cast<kv::KivMeasSample *>(kv::visuHistory(r, 1)->record(0)); }
  // What the reading set: the units, the values with their decimals, the frequency, the stamp.
  // The single-phase form writes no system current (its rows hidden): those keep what the form
  // before gave them.
  std::string look(int p) {
    const bool single = (sample().system & 0xFF) == 0;
    std::string o;
    std::vector<int> texts = vmeasUnitTexts();
    texts.insert(texts.end(), {kv::VMEAS_F, kv::VMEAS_DATE, kv::VMEAS_TIME});
    for (int c : texts)
      o += qxm::test::text(p, c) + "|";
    for (int c : vmeasValues()) {
      if (single && (c == kv::VMEAS_I || c == kv::VMEAS_IB))
        continue;
      o += valueBits(p, c);
    }
    return o;
  }
  // A panel built afresh and given the recorded sample once, in the page's place for the call.
  std::string lookAfresh() {
    return vmeasLookAfresh(
        r, 1, [](int) {}, [&](int p) { return look(p); });
  }
  kv::DeviceConfig *r = nullptr;
};

// The nominal values moving the prefixes up and down and back, the stamp, values (also 0 then
// -0, and not a number), the form, the frequency, and other code writing the date and the time:
// after each step the page looks as set afresh.
TEST_F(KivVmeasPage, KivVmeasUnitsValuesStampAndFrequencyLookAsSetAfresh) {
  const struct {
    const char *change;
    std::function<void()> apply;
  } steps[] = {
      {"the same again", [] {}},
      {"kilovolts", [&] { sample().uNenn = 20000; }},
      {"kiloamperes", [&] { sample().iNenn = 2000; }},
      {"megavolts", [&] { sample().uNenn = 1.5e6f; }},
      {"amperes again", [&] { sample().iNenn = 5; }},
      {"volts again", [&] { sample().uNenn = 400; }},
      {"the same units, other nominal values", [&] { sample().uNenn = 230; }},
      {"watts, with volts and amperes as before", [&] { sample().uNenn = 100; }},
      {"kilowatts again", [&] { sample().uNenn = 400; }},
      {"another stamp", [&] { sample().stamp += 86400 + 61; }},
      {"the date written by other code", [&] { SetCtrlVal(panel(), kv::VMEAS_DATE, "01.01.1999"); }},
      {"the time written by other code", [&] { SetCtrlVal(panel(), kv::VMEAS_TIME, "00:00:00"); }},
      {"a voltage", [&] { sample().v[kv::kmU2N] = 231.5f; }},
      {"a current", [&] { sample().v[kv::kmI3] = 4.75f; }},
      {"a power", [&] { sample().v[kv::kmQ2] = 120.0f; }},
      {"a power factor", [&] { sample().v[kv::kmLF1] = 0.8f; }},
      {"a value of 0", [&] { sample().v[kv::kmP1] = 0.0f; }},
      {"a value of -0", [&] { sample().v[kv::kmP1] = -0.0f; }},
      {"a factor of -0", [&] { sample().v[kv::kmPF3] = -0.0f; }},
      {"a value not a number", [&] { sample().v[kv::kmUNE] = std::numeric_limits<float>::quiet_NaN(); }},
      {"the single-phase form", [&] { sample().system = (sample().system & ~0xFFu) | 0; }},
      {"the single-phase form, U", [&] { sample().v[kv::kmU] = 225.0f; }},
      {"the four-wire form again", [&] { sample().system = (sample().system & ~0xFFu) | 4; }},
      {"another frequency", [&] { sample().v[kv::kmF] = 49.9876f; }},
      {"a frequency below the range", [&] { sample().v[kv::kmF] = 20.0f; }},
      {"the same again at the end", [] {}},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    kv::vmeasVisuToPanel(r, -1);
    EXPECT_EQ(look(panel()), lookAfresh());
  }
}

// Help is asked by a right click or F1 alone: no other event or key on a control with a help
// page asks it.
TEST_F(KivVmeasPage, KivVmeasHelpOnlyForARightClickOrF1) {
  static int asked = 0;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    asked = id;
    return 0;
  };
  const struct {
    int event, key, id;
  } cases[] = {{EVENT_RIGHT_CLICK, 0, 1670}, {EVENT_KEYPRESS, VAL_F1_VKEY, 1670},
               {EVENT_KEYPRESS, 'a', 0},     {EVENT_COMMIT, 0, 0},
               {EVENT_LEFT_CLICK, 0, 0},     {EVENT_GOT_FOCUS, 0, 0}};
  for (const auto &c : cases) {
    asked = 0;
    kv::cmVMEAS(panel(), kv::VMEAS_F, c.event, nullptr, c.key, 0);
    ui.pass();
    EXPECT_EQ(asked, c.id) << c.event << " " << c.key;
  }
  qxm::framework::DeviceImportsTable.DisplayContextHelp = nullptr;
}

} // namespace
} // namespace kivtest
