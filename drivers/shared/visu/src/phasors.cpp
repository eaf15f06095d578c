// The phasor diagram, replayed on its canvas only when it would differ.
#include "qxm/visu/phasors.h"

#include <qxm/ui/attributes.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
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

// The diagram's calls made straight into the canvas's operations, each primitive with its pen,
// and given to the canvas whole. The operations are filled in the room of the ones the canvas
// gave up last time, mostly the same labels in the same places.
class CanvasSink final : public framework::PhasorSink {
public:
  explicit CanvasSink(std::vector<qxui::CanvasOp> &ops) : ops_(ops) {}
  void begin() override {
    font_ = CreateMetaFont(framework::kPhasorFont, framework::kPhasorTypeface, framework::kPhasorFontSize, 0, 0, 0, 0);
    // Before any pen of the diagram's: a clear paints the background, whatever its pen.
    qxui::CanvasOp &op = next(qxui::CanvasOp::Kind::Clear, 0);
    op.rect = Rect{0, 0, -1, -1};
  }
  void pen(int width, int color, int fill) override {
    width_ = width;
    color_ = color;
    fill_ = fill;
  }
  void line(framework::PointI from, framework::PointI to) override {
    const Point points[2] = {point(from), point(to)};
    next(qxui::CanvasOp::Kind::Line, 2, points);
  }
  void polygon(framework::PointI a, framework::PointI b, framework::PointI c) override {
    const Point points[3] = {point(a), point(b), point(c)};
    qxui::CanvasOp &op = next(qxui::CanvasOp::Kind::Poly, 3, points);
    op.wrap = true;
    op.drawMode = VAL_DRAW_FRAME_AND_INTERIOR;
  }
  void oval(framework::PointI topLeft, framework::PointI size) override {
    next(qxui::CanvasOp::Kind::Oval, 0).rect = Rect{topLeft.y, topLeft.x, size.y, size.x};
  }
  void text(const char *label, framework::PointI at) override {
    const Point points[1] = {point(at)};
    qxui::CanvasOp &op = next(qxui::CanvasOp::Kind::Text, 1, points);
    if (op.text != label)
      op.text = label;
    static constexpr std::string_view kFont = framework::kPhasorFont;
    if (op.font != kFont)
      op.font = kFont;
    op.alignment = VAL_CENTER;
  }
  void end() override {}
  // 0 or the first negative UI error.
  int drawOn(int panel, int canvas) {
    ops_.resize(used_);
    const int rc = CanvasDrawOperations(panel, canvas, ops_);
    if (ops_.capacity() > 1024)
      std::vector<qxui::CanvasOp>().swap(ops_); // what a canvas drawn on at length gave up
    return font_ < 0 ? font_ : rc;
  }

private:
  static Point point(framework::PointI p) { return Point{p.x, p.y}; }
  // The next operation, with the pen and points given and every other field as a single call
  // leaves it.
  qxui::CanvasOp &next(qxui::CanvasOp::Kind kind, int count, const Point *points = nullptr) {
    if (used_ == ops_.size())
      ops_.emplace_back();
    qxui::CanvasOp &op = ops_[used_++];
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
  std::vector<qxui::CanvasOp> &ops_;
  std::size_t used_ = 0;
  int width_ = 1, color_ = 0x000000, fill_ = 0xFFFFFF;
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
  static std::vector<qxui::CanvasOp> ops;
  CanvasSink sink(ops);
  framework::phaseComputeDrawing(width, height, state, sink);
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
