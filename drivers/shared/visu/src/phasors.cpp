// The phasor diagram, drawn again only when it would differ.
#include "qxm/visu/phasors.h"

#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <map>
#include <utility>

namespace qxm::visu {

namespace {

// A canvas's last drawing: the state handed in, the state as drawing left it, the canvas's
// size and its drawing number read after drawing.
struct Drawn {
  framework::PhaseState input, output;
  int width = 0, height = 0;
  unsigned long long drawing = 0;
};

std::map<std::pair<int, int>, Drawn> &drawnCanvases() {
  static std::map<std::pair<int, int>, Drawn> drawn;
  return drawn;
}

// The state's fields are all four-byte numbers without padding; comparing the bytes also
// takes a value that is not a number as equal to itself.
bool sameState(const framework::PhaseState &a, const framework::PhaseState &b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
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
  auto &drawn = drawnCanvases();
  const auto key = std::pair{panel, canvas};
  if (const auto it = drawn.find(key); it != drawn.end()) {
    const Drawn &d = it->second;
    if (d.drawing == now && d.width == width && d.height == height && sameState(d.input, state)) {
      state = d.output;
      return 0;
    }
    drawn.erase(it);
  }
  Drawn d;
  d.input = state;
  rc = framework::phaseReplay(panel, canvas, framework::phaseComputeDrawing(width, height, state));
  if (rc < 0 || GetCanvasDrawing(panel, canvas, &d.drawing) < 0)
    return rc;
  d.output = state;
  d.width = width;
  d.height = height;
  drawn[key] = d;
  return 0;
}

} // namespace qxm::visu
