// The phasor diagram on a canvas control of the UI layer.
#include "qxm/framework/phasor.h"

#if __has_include("qxm/ui/kinds.h")
#include "qxm/ui/attributes.h"
#include "qxm/ui/kinddata.h"
#include "qxm/ui/ui.h"

#include <optional>
#include <vector>

namespace qxm::framework {

int phaseReplay(int panel, int canvas, const PhasorDrawing &drawing) {
  int first = 0;
  auto note = [&first](int rc) {
    if (rc < 0 && first == 0)
      first = rc;
  };
  // The primitives go to the canvas in one call, each with the pen the drawing set before it;
  // fonts and the background are set as the drawing reaches them. The list's room is kept
  // from one replay to the next.
  for (const CanvasOp &op : drawing) {
    const std::size_t needs = op.kind == CanvasOp::Kind::Line || op.kind == CanvasOp::Kind::Oval ? 2
                              : op.kind == CanvasOp::Kind::Polygon                               ? 3
                              : op.kind == CanvasOp::Kind::Text                                  ? 1
                                                                                                 : 0;
    if (op.points.size() < needs)
      return UIEValueOutOfRange; // the canvas would refuse it: nothing is drawn
  }
  static std::vector<qxui::CanvasOp> ops;
  ops.clear();
  std::optional<int> pen[3]; // width, colour, fill: as the drawing set them
  bool canvasPenRead = false;
  auto next = [&](qxui::CanvasOp::Kind kind) -> qxui::CanvasOp & {
    qxui::CanvasOp &op = ops.emplace_back();
    op.kind = kind;
    if (!(pen[0] && pen[1] && pen[2]) && !canvasPenRead) {
      // Not set by the drawing yet: the canvas's own, as it stands before the replay.
      static constexpr int kAttributes[3] = {ATTR_PEN_WIDTH, ATTR_PEN_COLOR, ATTR_PEN_FILL_COLOR};
      for (int k = 0; k < 3; ++k) {
        int value = 0;
        if (!pen[k] && GetCtrlAttribute(panel, canvas, kAttributes[k], &value) >= 0)
          pen[k] = value;
      }
      canvasPenRead = true;
    }
    op.penWidth = pen[0].value_or(1);
    op.penColor = pen[1].value_or(0x000000);
    op.fillColor = pen[2].value_or(0xFFFFFF);
    return op;
  };
  auto pt = [](const PointI &p) { return MakePoint(p.x, p.y); };
  // Pen settings after the last operation recorded leave the canvas's pen as they leave it.
  std::size_t lastDrawn = 0;
  for (std::size_t k = 0; k < drawing.size(); ++k) {
    const CanvasOp &op = drawing[k];
    switch (op.kind) {
    case CanvasOp::Kind::StartBatch:
    case CanvasOp::Kind::EndBatch: break; // the operations are one change anyway
    case CanvasOp::Kind::Clear: next(qxui::CanvasOp::Kind::Clear).rect = MakeRect(0, 0, -1, -1); break;
    case CanvasOp::Kind::CreateFont:
      note(CreateMetaFont(op.text.c_str(), op.typeface.c_str(), op.value, 0, 0, 0, 0));
      break;
    case CanvasOp::Kind::PenWidth: pen[0] = op.value; break;
    case CanvasOp::Kind::PenColor: pen[1] = op.value; break;
    case CanvasOp::Kind::FillColor: pen[2] = op.value; break;
    case CanvasOp::Kind::DefaultPen:
      pen[0] = 1;
      pen[1] = 0x000000;
      pen[2] = 0xFFFFFF;
      break;
    case CanvasOp::Kind::Background: note(SetCtrlAttribute(panel, canvas, ATTR_PICT_BGCOLOR, op.value)); break;
    case CanvasOp::Kind::Line: {
      qxui::CanvasOp &line = next(qxui::CanvasOp::Kind::Line);
      line.points = {pt(op.points[0]), pt(op.points[1])};
      break;
    }
    case CanvasOp::Kind::Polygon: {
      qxui::CanvasOp &poly = next(qxui::CanvasOp::Kind::Poly);
      poly.points = {pt(op.points[0]), pt(op.points[1]), pt(op.points[2])};
      poly.wrap = true;
      poly.drawMode = VAL_DRAW_FRAME_AND_INTERIOR;
      break;
    }
    case CanvasOp::Kind::Oval: {
      qxui::CanvasOp &oval = next(qxui::CanvasOp::Kind::Oval);
      oval.rect = MakeRect(op.points[0].y, op.points[0].x, op.points[1].y, op.points[1].x);
      oval.drawMode = VAL_DRAW_FRAME;
      break;
    }
    case CanvasOp::Kind::Text: {
      qxui::CanvasOp &text = next(qxui::CanvasOp::Kind::Text);
      text.text = op.text;
      text.font = op.typeface;
      text.points = {pt(op.points[0])};
      text.alignment = op.alignment;
      break;
    }
    }
    if (op.kind == CanvasOp::Kind::Clear || (op.kind >= CanvasOp::Kind::Line && op.kind <= CanvasOp::Kind::Text))
      lastDrawn = k + 1;
  }
  note(CanvasDrawOperations(panel, canvas, ops));
  if (ops.capacity() > 1024)
    std::vector<qxui::CanvasOp>().swap(ops); // what a canvas drawn on at length gave up
  for (std::size_t k = lastDrawn; k < drawing.size(); ++k) {
    const CanvasOp &op = drawing[k];
    switch (op.kind) {
    case CanvasOp::Kind::PenWidth: note(SetCtrlAttribute(panel, canvas, ATTR_PEN_WIDTH, op.value)); break;
    case CanvasOp::Kind::PenColor: note(SetCtrlAttribute(panel, canvas, ATTR_PEN_COLOR, op.value)); break;
    case CanvasOp::Kind::FillColor: note(SetCtrlAttribute(panel, canvas, ATTR_PEN_FILL_COLOR, op.value)); break;
    case CanvasOp::Kind::DefaultPen: note(CanvasDefaultPen(panel, canvas)); break;
    default: break;
    }
  }
  return first;
}

int phaseDrawVectors(int panel, int canvas, PhaseState &state) {
  int width = 0, height = 0;
  int rc = GetCtrlAttribute(panel, canvas, ATTR_WIDTH, &width);
  if (rc >= 0)
    rc = GetCtrlAttribute(panel, canvas, ATTR_HEIGHT, &height);
  if (rc < 0)
    return rc;
  return phaseReplay(panel, canvas, phaseComputeDrawing(width, height, state));
}

} // namespace qxm::framework
#endif
