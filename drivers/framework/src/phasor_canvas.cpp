// The phasor diagram on a canvas control of the UI layer.
#include "qxm/framework/phasor.h"

#if __has_include("qxm/ui/kinds.h")
#include "qxm/framework/canvas_ops.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/ui.h"

#include <optional>
#include <vector>

namespace qxm::framework {

int CanvasOpsBuilder::drawOn(int panel, int canvas) {
  ops_.resize(used_);
  const int rc = CanvasDrawOperations(panel, canvas, ops_);
  used_ = 0;
  pen(1, 0x000000, 0xFFFFFF);
  if (ops_.capacity() > 1024)
    std::vector<qxui::CanvasOp>().swap(ops_); // what a canvas drawn on at length gave up
  return rc;
}

int phaseReplay(int panel, int canvas, const PhasorDrawing &drawing) {
  for (const CanvasOp &op : drawing) {
    const std::size_t needs = op.kind == CanvasOp::Kind::Line || op.kind == CanvasOp::Kind::Oval ? 2
                              : op.kind == CanvasOp::Kind::Polygon                               ? 3
                              : op.kind == CanvasOp::Kind::Text                                  ? 1
                                                                                                 : 0;
    if (op.points.size() < needs)
      return UIEValueOutOfRange; // the canvas would refuse it: nothing is drawn
  }
  int first = 0;
  auto note = [&first](int rc) {
    if (rc < 0 && first == 0)
      first = rc;
  };
  // The operations go to the canvas in one call, each with the pen the drawing set before it;
  // fonts and the background are set as the drawing reaches them.
  static CanvasOpsBuilder ops;
  std::optional<int> pen[3]; // width, colour, fill: as the drawing set them
  bool canvasPenRead = false;
  auto withPen = [&]() -> CanvasOpsBuilder & {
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
    ops.pen(pen[0].value_or(1), pen[1].value_or(0x000000), pen[2].value_or(0xFFFFFF));
    return ops;
  };
  // Pen settings after the last operation recorded leave the canvas's pen as they leave it.
  std::size_t lastDrawn = 0;
  for (std::size_t k = 0; k < drawing.size(); ++k) {
    const CanvasOp &op = drawing[k];
    switch (op.kind) {
    case CanvasOp::Kind::StartBatch:
    case CanvasOp::Kind::EndBatch: break; // the operations are one change anyway
    case CanvasOp::Kind::Clear: withPen().clear(); break;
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
    case CanvasOp::Kind::Line: withPen().line(op.points[0], op.points[1]); break;
    case CanvasOp::Kind::Polygon: withPen().polygon(op.points[0], op.points[1], op.points[2]); break;
    case CanvasOp::Kind::Oval: withPen().oval(op.points[0], op.points[1]); break;
    case CanvasOp::Kind::Text: withPen().text(op.text.c_str(), op.typeface.c_str(), op.points[0], op.alignment); break;
    }
    if (op.kind == CanvasOp::Kind::Clear || (op.kind >= CanvasOp::Kind::Line && op.kind <= CanvasOp::Kind::Text))
      lastDrawn = k + 1;
  }
  note(ops.drawOn(panel, canvas));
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
