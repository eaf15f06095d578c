// A limit bar dressed sample after sample looks as a bar dressed once for the last sample: a
// change of its validity, scale, direction, state or thresholds shows at once.
#include "fixture.h"

#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/limit.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace ostratest {
namespace {

std::string dressOf(int panel, int control) {
  std::ostringstream o;
  int visible = -1, bar = -1, fill = -1, option = -1;
  double low = 0, high = 0, value = 0;
  GetCtrlAttribute(panel, control, ATTR_VISIBLE, &visible);
  GetCtrlAttribute(panel, control, ATTR_BAR_FILL_COLOR, &bar);
  GetCtrlAttribute(panel, control, ATTR_FILL_COLOR, &fill);
  GetCtrlAttribute(panel, control, ATTR_FILL_OPTION, &option);
  GetCtrlAttribute(panel, control, ATTR_MIN_VALUE, &low);
  GetCtrlAttribute(panel, control, ATTR_MAX_VALUE, &high);
  GetCtrlVal(panel, control, &value);
  o << visible << " " << bar << " " << fill << " " << option << " " << low << ".." << high << " = " << value;
  if (const qxui::Control *c = qxui::findControl(panel, control, nullptr))
    if (const auto *ramp = c->as<qxui::RampData>()) {
      o << " ramp";
      for (const auto &[at, colour] : ramp->entries)
        o << " " << at << ":" << colour;
      o << " >" << ramp->highColor;
    }
  return o.str();
}

// One bar's inputs, shown as a sample of one bar.
struct Bar {
  bool valid, bipolar, upper, active;
  std::int16_t on, off, shown;
};
void show(int panel, int control, const Bar &b) {
  int *const ids[1] = {&control};
  qxm::visu::vlimitShowBars(panel, ids, {b.valid, b.bipolar, b.upper, b.active, &b.on, &b.off, &b.shown});
}

using LimitBars = Core;

TEST_F(LimitBars, EveryChangeOfTheDressingShows) {
  const int panel = NewPanel(0, "", 0, 0, 300, 300);
  const int kept = NewCtrl(panel, CTRL_NUMERIC, "", 10, 10);
  struct Step {
    const char *change;
    Bar bar;
  } const steps[] = {
      {"an upper limit, off", {true, false, true, false, 8000, 7000, 5000}},
      {"the level moved", {true, false, true, false, 8000, 7000, 6000}},
      {"switched on", {true, false, true, true, 8000, 7000, 8500}},
      {"other thresholds", {true, false, true, true, 9000, 8500, 8500}},
      {"a lower limit", {true, false, false, true, 2000, 2500, 1500}},
      {"bipolar", {true, true, false, true, 2000, 2500, 1500}},
      {"an upper limit on the same thresholds", {true, true, true, true, 2000, 2500, 1500}},
      {"switched off, nothing else", {true, true, true, false, 2000, 2500, 1500}},
      {"only the off threshold moved", {true, true, true, false, 2000, 2400, 1500}},
      {"unipolar again", {true, false, true, false, 2000, 2400, 1500}},
      {"no longer valid", {false, true, false, true, 2000, 2500, 1500}},
      {"valid again, the same otherwise", {true, true, false, true, 2000, 2500, 1500}},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    show(panel, kept, s.bar);
    // Dressed once on a panel of its own (the bars of one panel are kept by place).
    const int other = NewPanel(0, "", 0, 0, 300, 300);
    const int fresh = NewCtrl(other, CTRL_NUMERIC, "", 10, 10);
    show(other, fresh, s.bar);
    EXPECT_EQ(dressOf(panel, kept), dressOf(other, fresh));
    DiscardPanel(other);
  }
  DiscardPanel(panel);
}

} // namespace
} // namespace ostratest
