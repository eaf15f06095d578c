// The phasor diagram, replayed on its canvas only when it would differ.
#include "qxm/visu/phasors.h"

#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace qxm::visu {

namespace {

// A canvas's last drawing, what it was computed from (where the page gives that), and the
// canvas's drawing number read after replaying it.
struct Drawn {
  std::optional<framework::PhasorDrawingKey> key;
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

// What the canvas was last given, when nothing touched it since; else nullptr (and forgotten).
Drawn *shownOn(int panel, int canvas, unsigned long long now) {
  auto &drawn = drawnCanvases();
  const auto it = drawn.find(std::pair{panel, canvas});
  if (it == drawn.end())
    return nullptr;
  if (it->second.canvas != now) {
    drawn.erase(it);
    return nullptr;
  }
  return &it->second;
}

// Replays the drawing unless the canvas shows it already. The drawing the canvas is left with
// is kept, and `drawing` is left holding the one kept before (its room is used again).
int replayUnlessShown(int panel, int canvas, unsigned long long now, framework::PhasorDrawing &drawing,
                      const std::optional<framework::PhasorDrawingKey> &key) {
  Drawn *shown = shownOn(panel, canvas, now);
  if (shown && std::ranges::equal(shown->drawing, drawing, sameOp)) {
    shown->key = key;
    return 0;
  }
  const int rc = framework::phaseReplay(panel, canvas, drawing);
  unsigned long long after = 0;
  if (rc < 0 || GetCanvasDrawing(panel, canvas, &after) < 0) {
    if (shown)
      drawnCanvases().erase(std::pair{panel, canvas});
    return rc;
  }
  Drawn &kept = shown ? *shown : drawnCanvases()[std::pair{panel, canvas}];
  kept.key = key;
  kept.canvas = after;
  std::swap(kept.drawing, drawing);
  return 0;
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
  // Readings that differ only below a pixel give the same drawing: a reading that moves no
  // pixel needs no drawing computed, and one whose drawing comes out the same is not replayed.
  const framework::PhasorDrawingKey key = framework::phaseDrawingKey(width, height, state);
  if (const Drawn *shown = shownOn(panel, canvas, now); shown && shown->key == key)
    return 0;
  // The diagram is computed into the room of the drawing replayed before last.
  static framework::PhasorDrawing scratch;
  framework::phaseComputeDrawing(width, height, state, scratch);
  return replayUnlessShown(panel, canvas, now, scratch, key);
}

int replayPhasorDrawing(int panel, int canvas, framework::PhasorDrawing drawing) {
  unsigned long long now = 0;
  const int rc = GetCanvasDrawing(panel, canvas, &now);
  if (rc < 0)
    return rc;
  return replayUnlessShown(panel, canvas, now, drawing, std::nullopt);
}

} // namespace qxm::visu
