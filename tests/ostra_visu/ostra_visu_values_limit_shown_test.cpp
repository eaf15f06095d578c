// The limit-values page dresses a bar only where its control no longer holds what the same
// inputs gave it: after every step of a run (states switching, measured values on and off and
// moving, other thresholds, a limit dropped, a bar changed by other code, an older sample) the
// panel looks exactly as that of a page built afresh and shown the same sample once.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/pages/climit.h>
#include <qxm/ostra/panels/vlimit.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vlimit.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <functional>
#include <sstream>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 10;
constexpr int kU12 = 0x0104, kP = 0x0111; // registers 108 and 134
constexpr int kU12Reg = 108, kPReg = 134;

// Every bar's dressing: visibility, colours, fill, scale, value and ramp.
std::string barsLook(int panel) {
  std::ostringstream o;
  for (int n = 0; n < 16; ++n) {
    const int control = *os::vlimitBar(n);
    int visible = -1, bar = -1, fill = -1, option = -1;
    double low = 0, high = 0, value = 0;
    GetCtrlAttribute(panel, control, ATTR_VISIBLE, &visible);
    GetCtrlAttribute(panel, control, ATTR_BAR_FILL_COLOR, &bar);
    GetCtrlAttribute(panel, control, ATTR_FILL_COLOR, &fill);
    GetCtrlAttribute(panel, control, ATTR_FILL_OPTION, &option);
    GetCtrlAttribute(panel, control, ATTR_MIN_VALUE, &low);
    GetCtrlAttribute(panel, control, ATTR_MAX_VALUE, &high);
    GetCtrlVal(panel, control, &value);
    o << n << ": " << visible << " " << bar << " " << fill << " " << option << " " << low << ".." << high << " = "
      << value;
    if (const qxui::Control *c = qxui::findControl(panel, control, nullptr))
      if (const auto *ramp = c->as<qxui::RampData>()) {
        o << " ramp";
        for (const auto &[at, colour] : ramp->entries)
          o << " " << at << ":" << colour;
        o << " >" << ramp->highColor;
      }
    o << "\n";
  }
  return o.str();
}

class LimitShown : public Core {
protected:
  os::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    device().fullOptions(5);
    device().fourWire400V();
    r = &addDevice(kAddr);
    deviceSetDevice(kAddr);
    ASSERT_GE(os::configReadParsFromDevice(*r), 0);
    r->p.limits = {};
    const struct {
      int n, code;
      double on, off;
    } limits[] = {{0, kU12, 1.0, 0.75}, {1, kU12, 0.5, 0.625}, {2, kU12, 0.5, 0.5}, {5, kP, -0.5, 0.25}};
    for (const auto &l : limits) {
      float lo = 0, hi = 0;
      os::meastypeGetNennRange(os::ostraMeasConfig(*r), l.code, &lo, &hi, 1);
      r->p.limits.quantity[l.n] = static_cast<std::uint16_t>(l.code);
      r->p.limits.onValue[l.n] = static_cast<float>(l.on * hi);
      r->p.limits.offValue[l.n] = static_cast<float>(l.off * hi);
    }
    ASSERT_GE(os::climitWriteData(*r), 0);
    setFloat(kU12Reg, 300.0);
    setFloat(kPReg, -2000.0);
  }
  void setFloat(int reg, double v) {
    const float f = static_cast<float>(v);
    device().set(reg, &f, 4);
  }
  int panel() const { return r->panels[os::PNL_VLIMIT]; }
  std::string look() const { return panelLook(panel()) + barsLook(panel()); }
};

TEST_F(LimitShown, EveryStepLooksAsThePageShownOnceAfresh) {
  const auto measured = [&](int on) { SetCtrlVal(panel(), VLIMIT_MEASVALS, on); };
  const auto bar = [&](int n) { return *os::vlimitBar(n); };
  struct Step {
    const char *change;
    std::function<void()> record; // the device or the configuration, before the tick
    std::function<void()> other;  // what other code does to the panel before the show
    bool tick;                    // a tick (a new sample shown), else index shown
    int index;
  } const steps[] = {
      {"a first sample", [&] { device().regs[1529] = 0x0001; }, [] {}, true, -1},
      {"the same again", [] {}, [] {}, true, -1},
      {"a limit switched on", [&] { device().regs[1529] = 0x0003; }, [] {}, true, -1},
      {"a limit switched off", [&] { device().regs[1529] = 0x0002; }, [] {}, true, -1},
      {"measured values", [] {}, [&] { measured(1); }, true, -1},
      {"the same measured values", [] {}, [&] { measured(1); }, true, -1},
      {"another voltage", [&] { setFloat(kU12Reg, 380.0); }, [&] { measured(1); }, true, -1},
      {"another power", [&] { setFloat(kPReg, 1500.0); }, [&] { measured(1); }, true, -1},
      {"no measured values", [] {}, [&] { measured(0); }, true, -1},
      {"another ON threshold", [&] { r->p.limits.onValue[0] *= 0.9f; }, [] {}, true, -1},
      {"ON and OFF swapped", [&] { std::swap(r->p.limits.onValue[1], r->p.limits.offValue[1]); }, [] {}, true, -1},
      {"a limit dropped", [&] { r->p.limits.quantity[2] = 0; }, [] {}, true, -1},
      {"a 20 kV primary", [&] { r->p.meas.uPrim = 20000.0f; }, [] {}, true, -1},
      {"a bar's value overwritten", [] {}, [&] { SetCtrlVal(panel(), bar(0), 1234.0); }, false, -1},
      {"a bar's value overwritten, a new tick", [] {}, [&] { SetCtrlVal(panel(), bar(5), -77.0); }, true, -1},
      {"a dropped limit's bar shown by other code", [] {}, [&] { SetCtrlAttribute(panel(), bar(2), ATTR_VISIBLE, 1); },
       true, -1},
      {"a bar's colours and scale changed by other code", [] {},
       [&] {
         SetCtrlAttribute(panel(), bar(1), ATTR_BAR_FILL_COLOR, 0x123456);
         SetCtrlAttribute(panel(), bar(1), ATTR_MIN_VALUE, -500);
       },
       false, -1},
      {"a bar's ramp, scale, visibility and colours changed by other code, a new tick", [] {},
       [&] {
         ColorMapEntry map[1] = {};
         map[0].dataValue.valInt = 100;
         map[0].color = 0x654321;
         SetNumericColorRamp(panel(), bar(0), map, 0x111111, 1, 0);
         SetCtrlAttribute(panel(), bar(0), ATTR_MIN_VALUE, -20000);
         SetCtrlAttribute(panel(), bar(0), ATTR_MAX_VALUE, 20000);
         SetCtrlAttribute(panel(), bar(0), ATTR_VISIBLE, 0);
         SetCtrlAttribute(panel(), bar(0), ATTR_BAR_FILL_COLOR, 0x123456);
         SetCtrlAttribute(panel(), bar(0), ATTR_FILL_COLOR, 0x234567);
         SetCtrlAttribute(panel(), bar(5), ATTR_FILL_OPTION, 1);
       },
       true, -1},
      {"the first sample shown", [] {}, [] {}, false, 0},
      {"the newest shown", [] {}, [] {}, false, -1},
  };
  deviceDispParPanel(0xA01);
  ASSERT_GT(panel(), 0);
  ui.commit(panel(), VLIMIT_START);
  // The page stopped, its history kept: the page built afresh after every step is stopped too.
  os::visuDiscardPage(*r, kType, 0);
  os::visuDisplayPanel(*r, kType);
  ASSERT_GT(panel(), 0);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.record();
    s.other();
    if (s.tick)
      ASSERT_GE(os::vlimitGetValues(*r), 0);
    else
      os::vlimitVisuToPanel(*r, s.index);
    const std::string late = look();
    // The page built again on a panel that saw nothing before, shown the same sample once
    // (MEASVALS as it was; other code touched nothing else but the bars, which are the page's).
    const int measuredOn = [&] {
      int on = 0;
      GetCtrlVal(panel(), VLIMIT_MEASVALS, &on);
      return on;
    }();
    os::visuDiscardPage(*r, kType, 0);
    os::visuDisplayPanel(*r, kType);
    ASSERT_GT(panel(), 0);
    measured(measuredOn);
    os::vlimitVisuToPanel(*r, s.index);
    EXPECT_EQ(late, look());
  }
}

} // namespace
} // namespace ostratest
