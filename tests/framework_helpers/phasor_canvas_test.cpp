// The phasor diagram replayed on a canvas control of the headless UI model.
#include "qxm/framework/phasor.h"

#include "qxm/ui/kinddata.h"
#include "qxm/ui/model.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <gtest/gtest.h>

using namespace qxm::framework;

namespace {

const std::vector<qxui::CanvasOp> &canvasOps(int panel, int canvas) {
  int error = 0;
  const qxui::Control *c = qxui::findControl(panel, canvas, &error);
  static const std::vector<qxui::CanvasOp> none;
  if (!c || !c->as<qxui::CanvasData>())
    return none;
  return c->as<qxui::CanvasData>()->ops;
}

// A headless UI with a panel holding one canvas.
class PhasorCanvas : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  const int panel = NewPanel(0, "Phasor", 0, 0, 300, 300);
  const int canvas = NewCtrl(panel, CTRL_CANVAS, "", 10, 10);
};

} // namespace

TEST_F(PhasorCanvas, DrawsTheDiagramOnTheCanvas) {
  SetCtrlAttribute(panel, canvas, ATTR_WIDTH, 240);
  SetCtrlAttribute(panel, canvas, ATTR_HEIGHT, 200);
  PhaseState s;
  phaseSetDefault(4, s); // mirrored
  ASSERT_EQ(phaseDrawVectors(panel, canvas, s), 0);
  EXPECT_EQ(s.centre, (PointI{120, 100}));
  int count = 0;
  ASSERT_GE(GetCtrlAttribute(panel, canvas, ATTR_NUM_CANVAS_OPS, &count), 0);
  // The clear, 2 circles, 9 arrows (line and head), 9 labels; the star point is the centre.
  EXPECT_EQ(count, 1 + 2 + 2 * 9 + 9);
  const auto &ops = canvasOps(panel, canvas);
  ASSERT_EQ(ops.size(), static_cast<size_t>(count));
  using K = qxui::CanvasOp::Kind;
  EXPECT_EQ(ops[0].kind, K::Clear);
  EXPECT_EQ(ops[1].kind, K::Oval);
  EXPECT_EQ(ops[1].penColor, 0xC0C0FF);
  // U1 along +x from the centre, the head filled in the arrow's colour.
  EXPECT_EQ(ops[3].kind, K::Line);
  EXPECT_EQ(ops[3].penColor, 0x0000FF);
  EXPECT_EQ(ops[3].points[0].x, 120);
  EXPECT_EQ(ops[3].points[1].x, 120 + 55); // 230 V at (200 - 10) / (2 x 400 V) per volt
  EXPECT_EQ(ops[4].kind, K::Poly);
  EXPECT_EQ(ops[4].fillColor, 0x0000FF);
  EXPECT_EQ(ops[4].drawMode, VAL_DRAW_FRAME_AND_INTERIOR);
  const auto &label = ops.back();
  EXPECT_EQ(label.kind, K::Text);
  EXPECT_EQ(label.text, "I3");
  EXPECT_EQ(label.font, kPhasorFont);
  EXPECT_EQ(label.alignment, VAL_CENTER);
  EXPECT_EQ(label.fillColor, 0xFFFFFF);
  // Drawing again replaces the picture instead of adding to it.
  ASSERT_EQ(phaseDrawVectors(panel, canvas, s), 0);
  EXPECT_EQ(canvasOps(panel, canvas).size(), static_cast<size_t>(count));
  EXPECT_LT(phaseDrawVectors(panel, 999, s), 0);
  EXPECT_TRUE(ui.failures().empty());
}

// A drawing may set the canvas background, end on the default pen and place each text by its
// own alignment code (the Kiv diagram's "U12", "U23", "U31" at codes 4, 3 and 9).
TEST_F(PhasorCanvas, BackgroundDefaultPenAndTextAlignment) {
  using K = CanvasOp::Kind;
  PhasorDrawing d;
  d.push_back({K::StartBatch});
  d.push_back({K::Background, 0xECE9D8});
  d.push_back({K::PenColor, 0x008000});
  for (auto [label, alignment] :
       {std::pair{"U12", VAL_CENTER}, std::pair{"U23", VAL_CENTER_LEFT}, std::pair{"U31", VAL_BASELINE_LEFT}}) {
    CanvasOp t{K::Text, 0, {{50, 60}}, label, "NIAppMetaFont"};
    t.alignment = alignment;
    d.push_back(t);
  }
  d.push_back({K::DefaultPen});
  d.push_back({K::EndBatch});
  ASSERT_EQ(phaseReplay(panel, canvas, d), 0);
  int background = 0;
  GetCtrlAttribute(panel, canvas, ATTR_PICT_BGCOLOR, &background);
  EXPECT_EQ(background, 0xECE9D8);
  int pen = -1;
  GetCtrlAttribute(panel, canvas, ATTR_PEN_COLOR, &pen);
  EXPECT_EQ(pen, 0); // back to the default black
  const auto &ops = canvasOps(panel, canvas);
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].alignment, VAL_CENTER);
  EXPECT_EQ(ops[1].alignment, VAL_CENTER_LEFT);
  EXPECT_EQ(ops[2].alignment, VAL_BASELINE_LEFT);
  EXPECT_EQ(ops[2].penColor, 0x008000);
  EXPECT_EQ(ops[2].font, "NIAppMetaFont");
}

// Every primitive of a drawing brings its whole pen, and a setting equal to the one just made
// is left out: each line must still be drawn with the pen its drawing gave it, also after the
// default pen has reset the canvas within the drawing, and a new replay must not count on a
// pen someone else has set on the canvas since.
TEST_F(PhasorCanvas, EveryPrimitiveIsDrawnWithThePenItsDrawingGives) {
  using K = CanvasOp::Kind;
  PhasorDrawing d;
  auto line = [&d](int width, int color, int fill) {
    d.push_back({K::PenWidth, width});
    d.push_back({K::PenColor, color});
    d.push_back({K::FillColor, fill});
    d.push_back({K::Line, 0, {{0, 0}, {10, 10}}});
  };
  line(3, 0xFF0000, 0xFFFFFF);
  line(3, 0xFF0000, 0xFFFFFF); // the same pen again
  line(3, 0x00FF00, 0xFFFFFF); // the colour alone differs
  d.push_back({K::DefaultPen});
  line(3, 0x00FF00, 0xFFFFFF); // as before the reset
  struct Pen {
    int width, color, fill;
  };
  const Pen want[] = {
      {3, 0xFF0000, 0xFFFFFF}, {3, 0xFF0000, 0xFFFFFF}, {3, 0x00FF00, 0xFFFFFF}, {3, 0x00FF00, 0xFFFFFF}};
  for (int replay = 0; replay < 2; ++replay) {
    SetCtrlAttribute(panel, canvas, ATTR_PEN_WIDTH, 7); // someone else's pen
    SetCtrlAttribute(panel, canvas, ATTR_PEN_COLOR, 0x0000FF);
    CanvasClear(panel, canvas, MakeRect(0, 0, -1, -1));
    ASSERT_EQ(phaseReplay(panel, canvas, d), 0);
    const auto &ops = canvasOps(panel, canvas); // the clear, then the lines
    ASSERT_EQ(ops.size(), 1 + std::size(want));
    for (std::size_t k = 0; k < std::size(want); ++k) {
      const qxui::CanvasOp &op = ops[1 + k];
      EXPECT_EQ(op.penWidth, want[k].width) << "replay " << replay << ", line " << k;
      EXPECT_EQ(op.penColor, want[k].color) << "replay " << replay << ", line " << k;
      EXPECT_EQ(op.fillColor, want[k].fill) << "replay " << replay << ", line " << k;
    }
  }
  EXPECT_TRUE(ui.failures().empty());
}

// A drawing with an operation the canvas would refuse leaves the canvas as it was.
TEST_F(PhasorCanvas, AMalformedDrawingIsNotDrawnAtAll) {
  using K = CanvasOp::Kind;
  ASSERT_EQ(CanvasDrawLine(panel, canvas, MakePoint(1, 1), MakePoint(5, 5)), 0);
  CanvasOp line{K::Line, 0, {{0, 0}, {9, 9}}};
  CanvasOp shortLine{K::Line, 0, {{0, 0}}};
  CanvasOp unaligned{K::Text, 0, {{50, 60}}, "U1", "QxArrow"};
  unaligned.alignment = 99;
  for (const CanvasOp &bad : {shortLine, unaligned, CanvasOp{K::Polygon, 0, {{1, 1}, {2, 2}}}}) {
    SCOPED_TRACE(static_cast<int>(bad.kind));
    unsigned long long before = 0, after = 0;
    GetCanvasDrawing(panel, canvas, &before);
    EXPECT_LT(phaseReplay(panel, canvas, {{K::StartBatch}, {K::Clear}, line, bad, line, {K::EndBatch}}), 0);
    GetCanvasDrawing(panel, canvas, &after);
    EXPECT_EQ(after, before);
    ASSERT_EQ(canvasOps(panel, canvas).size(), 1u);
    EXPECT_EQ(canvasOps(panel, canvas)[0].points[1].x, 5);
  }
}
