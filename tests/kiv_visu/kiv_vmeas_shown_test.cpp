// The Kiv measured-values page sets a control only when what decides it changed: after any
// sequence of readings, and of other code drawing on or writing to its controls, the page looks
// as a page built afresh and given the last reading once.
#include "meas_device.h"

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

} // namespace
} // namespace kivtest
