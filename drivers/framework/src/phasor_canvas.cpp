// The phasor diagram on a canvas control of the UI layer.
#include "qxm/framework/phasor.h"

#if __has_include("qxm/ui/kinds.h")
#include "qxm/ui/attributes.h"
#include "qxm/ui/ui.h"

#include <optional>

namespace qxm::framework {

int phaseReplay(int panel, int canvas, const PhasorDrawing &drawing) {
  int first = 0;
  auto note = [&first](int rc) {
    if (rc < 0 && first == 0)
      first = rc;
  };
  // The pen as this replay last set it. A drawing gives every primitive its whole pen, and
  // most share a width and many a fill: a setting equal to the one just made is left out.
  std::optional<int> penWidth, penColor, fillColor;
  auto pen = [&](std::optional<int> &held, int attribute, int value) {
    if (held == value)
      return;
    const int rc = SetCtrlAttribute(panel, canvas, attribute, value);
    note(rc);
    held = rc < 0 ? std::nullopt : std::optional<int>(value);
  };
  int depth = 0;
  for (const CanvasOp &op : drawing) {
    const auto pt = [&op](size_t k) { return MakePoint(op.points[k].x, op.points[k].y); };
    switch (op.kind) {
    case CanvasOp::Kind::StartBatch:
      note(CanvasStartBatchDraw(panel, canvas));
      ++depth;
      break;
    case CanvasOp::Kind::EndBatch:
      note(CanvasEndBatchDraw(panel, canvas));
      --depth;
      break;
    case CanvasOp::Kind::Clear: note(CanvasClear(panel, canvas, MakeRect(0, 0, -1, -1))); break;
    case CanvasOp::Kind::CreateFont:
      note(CreateMetaFont(op.text.c_str(), op.typeface.c_str(), op.value, 0, 0, 0, 0));
      break;
    case CanvasOp::Kind::PenWidth: pen(penWidth, ATTR_PEN_WIDTH, op.value); break;
    case CanvasOp::Kind::PenColor: pen(penColor, ATTR_PEN_COLOR, op.value); break;
    case CanvasOp::Kind::FillColor: pen(fillColor, ATTR_PEN_FILL_COLOR, op.value); break;
    case CanvasOp::Kind::Line: note(CanvasDrawLine(panel, canvas, pt(0), pt(1))); break;
    case CanvasOp::Kind::Polygon: {
      Point p[3] = {pt(0), pt(1), pt(2)};
      note(CanvasDrawPoly(panel, canvas, 3, p, 1, VAL_DRAW_FRAME_AND_INTERIOR));
      break;
    }
    case CanvasOp::Kind::Oval:
      note(CanvasDrawOval(panel, canvas, MakeRect(op.points[0].y, op.points[0].x, op.points[1].y, op.points[1].x),
                          VAL_DRAW_FRAME));
      break;
    case CanvasOp::Kind::Text:
      note(CanvasDrawTextAtPoint(panel, canvas, op.text.c_str(), op.typeface.c_str(), pt(0), op.alignment));
      break;
    case CanvasOp::Kind::Background: note(SetCtrlAttribute(panel, canvas, ATTR_PICT_BGCOLOR, op.value)); break;
    case CanvasOp::Kind::DefaultPen:
      note(CanvasDefaultPen(panel, canvas));
      penWidth = penColor = fillColor = std::nullopt;
      break;
    }
  }
  for (; depth > 0; --depth)
    CanvasEndBatchDraw(panel, canvas);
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
