// The phasor diagram, replayed on its canvas only when it would differ.
#include "qxm/visu/phasors.h"

#include <qxm/framework/canvas_ops.h>

#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace qxm::visu {

namespace {

// What a canvas was last given: the key of the diagram drawn on it, or the drawing a page
// replayed; and the canvas's drawing number read after it.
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

// After drawing on the canvas (`rc` the drawing's result): what it was given is kept with the
// drawing number the canvas now has and returned, or forgotten when the drawing failed.
Drawn *remember(int panel, int canvas, Drawn *shown, int rc, const std::optional<framework::PhasorDrawingKey> &key) {
  unsigned long long after = 0;
  if (rc < 0 || GetCanvasDrawing(panel, canvas, &after) < 0) {
    if (shown)
      drawnCanvases().erase(std::pair{panel, canvas});
    return nullptr;
  }
  Drawn &kept = shown ? *shown : drawnCanvases()[std::pair{panel, canvas}];
  kept.key = key;
  kept.canvas = after;
  return &kept;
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
  if (Drawn *kept = remember(panel, canvas, shown, rc, key))
    std::swap(kept->drawing, drawing);
  return rc;
}

// The diagram's calls made straight into canvas operations, each primitive with its pen, and
// given to the canvas whole.
class CanvasSink final : public framework::PhasorSink {
public:
  explicit CanvasSink(framework::CanvasOpsBuilder &ops) : ops_(ops) {}
  void begin() override {
    font_ = CreateMetaFont(framework::kPhasorFont, framework::kPhasorTypeface, framework::kPhasorFontSize, 0, 0, 0, 0);
    ops_.clear(); // before any pen of the diagram's: a clear paints the background, whatever its pen
  }
  void pen(int width, int color, int fill) override { ops_.pen(width, color, fill); }
  void line(framework::PointI from, framework::PointI to) override { ops_.line(from, to); }
  void polygon(framework::PointI a, framework::PointI b, framework::PointI c) override { ops_.polygon(a, b, c); }
  void oval(framework::PointI topLeft, framework::PointI size) override { ops_.oval(topLeft, size); }
  void text(const char *label, framework::PointI at) override {
    ops_.text(label, framework::kPhasorFont, at, VAL_CENTER);
  }
  void end() override {}
  // 0 or the first negative UI error.
  int drawOn(int panel, int canvas) {
    const int rc = ops_.drawOn(panel, canvas);
    return font_ < 0 ? font_ : rc;
  }

private:
  framework::CanvasOpsBuilder &ops_;
  int font_ = 0;
};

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
  // pixel has nothing drawn.
  const framework::PhasorDrawingKey key = framework::phaseDrawingKey(width, height, state);
  Drawn *shown = shownOn(panel, canvas, now);
  if (shown && shown->key == key)
    return 0;
  static framework::CanvasOpsBuilder ops;
  CanvasSink sink(ops);
  framework::phaseComputeDrawing(key, state, sink);
  rc = sink.drawOn(panel, canvas);
  if (Drawn *kept = remember(panel, canvas, shown, rc, key))
    kept->drawing.clear();
  return rc;
}

int replayPhasorDrawing(int panel, int canvas, framework::PhasorDrawing drawing) {
  unsigned long long now = 0;
  const int rc = GetCanvasDrawing(panel, canvas, &now);
  if (rc < 0)
    return rc;
  return replayUnlessShown(panel, canvas, now, drawing, std::nullopt);
}

} // namespace qxm::visu
