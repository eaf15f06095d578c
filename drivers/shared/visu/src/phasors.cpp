// The phasor diagram, replayed on its canvas only when it would differ.
#include "qxm/visu/phasors.h"

#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <map>
#include <utility>

namespace qxm::visu {

namespace {

// A canvas's last drawing and the canvas's drawing number read after replaying it.
struct Drawn {
  framework::PhasorDrawing drawing;
  unsigned long long canvas = 0;
};

std::map<std::pair<int, int>, Drawn> &drawnCanvases() {
  static std::map<std::pair<int, int>, Drawn> drawn;
  return drawn;
}

bool sameOp(const framework::CanvasOp &a, const framework::CanvasOp &b) {
  return a.kind == b.kind && a.value == b.value && a.points == b.points && a.text == b.text &&
         a.typeface == b.typeface && a.alignment == b.alignment;
}

} // namespace

int drawPhasors(int panel, int canvas, framework::PhaseState &state) {
  int width = 0, height = 0;
  unsigned long long now = 0;
  int rc = GetCtrlAttribute(panel, canvas, ATTR_WIDTH, &width);
  if (rc >= 0)
    rc = GetCtrlAttribute(panel, canvas, ATTR_HEIGHT, &height);
  if (rc >= 0)
    rc = GetCanvasDrawing(panel, canvas, &now);
  if (rc < 0)
    return rc;
  // Readings that differ only below a pixel give the same drawing: computing it costs a
  // fraction of replaying it on the canvas.
  framework::PhasorDrawing drawing = framework::phaseComputeDrawing(width, height, state);
  auto &drawn = drawnCanvases();
  const auto key = std::pair{panel, canvas};
  if (const auto it = drawn.find(key); it != drawn.end()) {
    if (it->second.canvas == now && std::ranges::equal(it->second.drawing, drawing, sameOp))
      return 0;
    drawn.erase(it);
  }
  rc = framework::phaseReplay(panel, canvas, drawing);
  Drawn d;
  if (rc < 0 || GetCanvasDrawing(panel, canvas, &d.canvas) < 0)
    return rc;
  d.drawing = std::move(drawing);
  drawn[key] = std::move(d);
  return 0;
}

} // namespace qxm::visu
