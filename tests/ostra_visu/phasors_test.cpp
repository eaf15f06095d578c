// The phasor diagram drawn only when it would differ: a tick whose sample gives the same drawing
// leaves the canvas alone, and whatever else touched the canvas (cleared, drawn on, pen or size set) or a
// sample that differs has the diagram drawn again, so that the canvas always shows what drawing
// the sample afresh shows.
#include "canvas_ops.h"
#include "page.h"

#include <qxm/framework/phasor.h>
#include <qxm/visu/phasors.h>

#include <cstring>
#include <functional>
#include <string>

namespace ostratest {
namespace {

namespace fw = qxm::framework;

// A four-wire sample: U1N u1 (U2N, U3N a volt and two below), I3 i3, flags (bit 3 mirrors).
fw::PhaseState sampleState(float u1, float i3 = 5.1f, std::uint16_t flags = 0) {
  fw::VisuSampleRecord s{};
  s.connectionType = 4;
  s.flags = flags;
  s.nominalVoltage = 400.0f;
  s.nominalCurrent = 5.0f;
  for (int k = 1; k <= 3; ++k)
    s.values[k] = u1 - static_cast<float>(k);
  for (int k = 4; k <= 6; ++k)
    s.values[k] = 400.0f;
  for (int k = 9; k <= 11; ++k)
    s.values[k] = 4.0f + static_cast<float>(k) / 10.0f;
  s.values[11] = i3;
  s.values[44] = s.values[45] = s.values[46] = 120.0f;
  fw::PhaseState state;
  fw::phaseCopyMeasData(s, state);
  return state;
}

TEST_F(Core, PhasorsAreDrawnAgainOnlyWhenTheCanvasOrTheSampleChanged) {
  const int p = NewPanel(0, "", 0, 0, 400, 400), canvas = NewCtrl(p, CTRL_CANVAS, "", 10, 10);
  const int q = NewPanel(0, "", 0, 0, 400, 400), fresh = NewCtrl(q, CTRL_CANVAS, "", 10, 10);
  SetCtrlAttribute(p, canvas, ATTR_WIDTH, 200);
  SetCtrlAttribute(p, canvas, ATTR_HEIGHT, 150);
  float u1 = 230.0f, i3 = 5.1f;
  std::uint16_t flags = 0;
  fw::PhaseState first = sampleState(u1);
  ASSERT_EQ(qxm::visu::drawPhasors(p, canvas, first), 0);
  struct Case {
    const char *change;
    std::function<void()> apply;
    bool drawn; // the diagram drawn again
  } const cases[] = {
      {"nothing", [] {}, false},
      {"the canvas cleared", [&] { CanvasClear(p, canvas, MakeRect(0, 0, -1, -1)); }, true},
      {"a line drawn on it", [&] { CanvasDrawLine(p, canvas, MakePoint(0, 0), MakePoint(5, 5)); }, true},
      {"the pen colour set", [&] { SetCtrlAttribute(p, canvas, ATTR_PEN_COLOR, 0x123456); }, true},
      {"the canvas made wider", [&] { SetCtrlAttribute(p, canvas, ATTR_WIDTH, 260); }, true},
      {"the panel scaled",
       [&] {
         SetPanelAttribute(p, ATTR_SCALE_CONTENTS_ON_RESIZE, 1);
         SetPanelAttribute(p, ATTR_HEIGHT, 500);
       },
       true},
      {"another sample", [&] { u1 += 60.0f; }, true},
      {"a sample that differs below a pixel", [&] { u1 += 0.01f; }, false},
      {"the same sample again", [] {}, false},
      {"the diagram mirrored", [&] { flags = 8; }, true},
      {"the same mirrored sample again", [] {}, false},
      {"no current in phase 3", [&] { i3 = 0.0f; }, true},
      {"and again", [] {}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    unsigned long long before = 0, after = 0;
    ASSERT_EQ(GetCanvasDrawing(p, canvas, &before), 0);
    fw::PhaseState state = sampleState(u1, i3, flags), expected = sampleState(u1, i3, flags);
    ASSERT_EQ(qxm::visu::drawPhasors(p, canvas, state), 0);
    ASSERT_EQ(GetCanvasDrawing(p, canvas, &after), 0);
    EXPECT_EQ(after != before, c.drawn);
    int width = 0, height = 0;
    GetCtrlAttribute(p, canvas, ATTR_WIDTH, &width);
    GetCtrlAttribute(p, canvas, ATTR_HEIGHT, &height);
    SetCtrlAttribute(q, fresh, ATTR_WIDTH, width);
    SetCtrlAttribute(q, fresh, ATTR_HEIGHT, height);
    ASSERT_EQ(fw::phaseDrawVectors(q, fresh, expected), 0);
    EXPECT_EQ(canvasOps(p, canvas), canvasOps(q, fresh));
    EXPECT_EQ(std::memcmp(&state, &expected, sizeof state), 0) << "the state as drawing leaves it";
  }
  EXPECT_EQ(GetCanvasDrawing(p, canvas, nullptr), UIENullPointer);
  DiscardPanel(p);
  DiscardPanel(q);
}

} // namespace
} // namespace ostratest
