#pragma once
// A drawing's operations built for a canvas control and given to it whole
// (CanvasDrawOperations): one look-up and one change instead of a call per line. The
// operations are built in the room of the ones the canvas gave up the last time, which for a
// diagram drawn on every tick are mostly the same labels in the same places.
#include "qxm/framework/phasor.h"

#include <qxm/ui/kinddata.h>
#include <qxm/ui/ui.h>

#include <cstddef>
#include <vector>

namespace qxm::framework {

class CanvasOpsBuilder {
public:
  // The pen of the operations that follow (width 1, black, white fill until set).
  void pen(int width, int color, int fill) {
    width_ = width;
    color_ = color;
    fill_ = fill;
  }
  void clear() { next(qxui::CanvasOp::Kind::Clear, 0).rect = Rect{0, 0, -1, -1}; } // the whole canvas
  void line(PointI from, PointI to);
  void polygon(PointI a, PointI b, PointI c);                               // framed and filled
  void oval(PointI topLeft, PointI size);                                   // framed
  void text(const char *label, const char *font, PointI at, int alignment); // label: not null
  // Gives what was built to the canvas and starts afresh; 0 or a negative UI error.
  int drawOn(int panel, int canvas);

private:
  static Point point(PointI p) { return Point{p.x, p.y}; }
  qxui::CanvasOp &next(qxui::CanvasOp::Kind kind, int count, const Point *points = nullptr);
  std::vector<qxui::CanvasOp> ops_;
  std::size_t used_ = 0;
  int width_ = 1, color_ = 0x000000, fill_ = 0xFFFFFF;
};

// Inline: a diagram builds some thirty operations a tick.
inline qxui::CanvasOp &CanvasOpsBuilder::next(qxui::CanvasOp::Kind kind, int count, const Point *points) {
  if (used_ == ops_.size())
    ops_.emplace_back();
  qxui::CanvasOp &op = ops_[used_++];
  // Every field as the single call leaves it: the room may hold any operation before.
  op.kind = kind;
  op.penWidth = width_;
  op.penColor = color_;
  op.fillColor = fill_;
  op.drawMode = VAL_DRAW_FRAME;
  op.wrap = false;
  op.rect = op.source = Rect{0, 0, 0, 0};
  if (kind != qxui::CanvasOp::Kind::Text) {
    op.text.clear();
    op.font.clear();
    op.alignment = 0;
  }
  if (count > 0 || !op.points.empty())
    op.points.assign(points, points + count);
  if (op.image)
    op.image.reset();
  return op;
}

inline void CanvasOpsBuilder::line(PointI from, PointI to) {
  const Point points[2] = {point(from), point(to)};
  next(qxui::CanvasOp::Kind::Line, 2, points);
}

inline void CanvasOpsBuilder::polygon(PointI a, PointI b, PointI c) {
  const Point points[3] = {point(a), point(b), point(c)};
  qxui::CanvasOp &op = next(qxui::CanvasOp::Kind::Poly, 3, points);
  op.wrap = true;
  op.drawMode = VAL_DRAW_FRAME_AND_INTERIOR;
}

inline void CanvasOpsBuilder::oval(PointI topLeft, PointI size) {
  next(qxui::CanvasOp::Kind::Oval, 0).rect = Rect{topLeft.y, topLeft.x, size.y, size.x};
}

inline void CanvasOpsBuilder::text(const char *label, const char *font, PointI at, int alignment) {
  const Point points[1] = {point(at)};
  qxui::CanvasOp &op = next(qxui::CanvasOp::Kind::Text, 1, points);
  if (op.text != label)
    op.text = label;
  if (!font)
    font = ""; // as CanvasDrawTextAtPoint takes no font
  if (op.font != font)
    op.font = font;
  op.alignment = alignment;
}

} // namespace qxm::framework
