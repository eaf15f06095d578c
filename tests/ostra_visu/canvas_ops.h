#pragma once
// What a canvas shows as lines, one per operation recorded, to compare a canvas drawn tick by
// tick with one drawn afresh.
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <sstream>
#include <string>

namespace ostratest {

inline std::string canvasOps(int panel, int canvas) {
  std::ostringstream o;
  const qxui::Control *c = qxui::findControl(panel, canvas, nullptr);
  const auto *d = c ? c->as<qxui::CanvasData>() : nullptr;
  if (!d)
    return "no canvas";
  for (const qxui::CanvasOp &op : d->ops) {
    // A clear paints the background, whatever pen was left in force before it.
    if (op.kind != qxui::CanvasOp::Kind::Clear)
      o << op.penWidth << " " << op.penColor << " " << op.fillColor << " ";
    o << static_cast<int>(op.kind) << " " << op.drawMode << " " << op.wrap << " " << op.rect.top << "," << op.rect.left
      << "," << op.rect.height << "," << op.rect.width << " '" << op.text << "' " << op.font << " " << op.alignment;
    for (const Point &p : op.points)
      o << " " << p.x << ":" << p.y;
    o << "\n";
  }
  return o.str();
}

} // namespace ostratest
