// Canvases: drawing operations recorded with the pen in force, batch brackets, and the
// named (meta) fonts texts are drawn in.
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

#include "kinds_internal.h"

namespace qxui {

using namespace detail;
using namespace kinds;

namespace {

std::map<std::string, MetaFont, std::less<>> &metaFonts() {
  static std::map<std::string, MetaFont, std::less<>> fonts;
  return fonts;
}

// Operations beyond this many are dropped from the front: a canvas that is drawn on
// without ever being cleared must not grow without bound.
constexpr std::size_t kMaxOps = 100000;

class CanvasOps final : public KindOps {
public:
  void create(Panel &, Control &c) override { c.data = std::make_unique<CanvasData>(); }
  int setAttribute(Panel &, Control &, int attribute, const AttrValue &) override {
    return attribute == ATTR_NUM_CANVAS_OPS ? UIEInvalidAttribute : kNotHandled;
  }
  // Pen, background, size: any of them may change what the next drawing looks like; one set
  // as the canvas holds it changes nothing (pages set their pens on every tick).
  void attributeChanged(Panel &, Control &c, int) override {
    if (auto *d = c.as<CanvasData>())
      d->drawing = freshCanvasDrawing();
  }
  void scaled(Panel &, Control &c, int oldWidth, int oldHeight) override {
    if (auto *d = c.as<CanvasData>(); d && (c.width != oldWidth || c.height != oldHeight))
      d->drawing = freshCanvasDrawing();
  }
  int getAttribute(const Panel &, const Control &c, int attribute, const OutValue &out) override {
    auto *d = c.as<CanvasData>();
    if (!d)
      return kNotHandled;
    switch (attribute) {
    case ATTR_NUM_CANVAS_OPS: return writeNumber(out, static_cast<double>(d->ops.size()));
    case ATTR_PEN_WIDTH: return writeNumber(out, c.attrs.getInt(ATTR_PEN_WIDTH, 1));
    case ATTR_PEN_FILL_COLOR: return writeNumber(out, c.attrs.getInt(ATTR_PEN_FILL_COLOR, 0xFFFFFF));
    case ATTR_PICT_BGCOLOR: return writeNumber(out, c.attrs.getInt(ATTR_PICT_BGCOLOR, 0xFFFFFF));
    default: return kNotHandled;
    }
  }
  int setValue(Panel &, Control &, const AttrValue &) override { return UIEOperationNotApplicable; }
  int getValue(const Panel &, const Control &, const OutValue &) override { return UIEOperationNotApplicable; }
  int defaultCtrl(Panel &, Control &) override { return 0; }
};

CanvasOps gOps;
[[maybe_unused]] const bool gRegistered = (registerKind(CtrlKind::Canvas, &gOps), true);

// A clear of the whole canvas: nothing drawn before it shows any more.
bool clearsAll(const CanvasOp &op, const Control &c) {
  return op.kind == CanvasOp::Kind::Clear && op.rect.top <= 0 && op.rect.left <= 0 &&
         (op.rect.height < 0 || op.rect.top + op.rect.height >= c.height) &&
         (op.rect.width < 0 || op.rect.left + op.rect.width >= c.width);
}

bool drawModeOk(int mode) { return mode >= VAL_DRAW_FRAME && mode <= VAL_DRAW_FRAME_AND_INTERIOR; }

constexpr int kMaxPolyPoints = 100000;

// A canvas's pen as its three codes hold it: width, colour, fill colour.
constexpr int kPenCodes[3] = {ATTR_PEN_WIDTH, ATTR_PEN_COLOR, ATTR_PEN_FILL_COLOR};
constexpr int kDefaultPen[3] = {1, 0x000000, 0xFFFFFF};
static_assert(ATTR_PEN_COLOR == ATTR_PEN_WIDTH + 1 && ATTR_PEN_FILL_COLOR == ATTR_PEN_WIDTH + 2);

// Records an operation of `kind` on the canvas with the pen in force; fill gives it the rest.
// The operation is built where the canvas keeps it (pages record dozens a tick), unless the
// list must grow: then it is built aside, as the texts and points it is given may lie in the
// canvas's own operations.
template <class Fill> int record(int panel, int canvas, CanvasOp::Kind kind, Fill &&fill) {
  QX_KIND(CanvasData, CtrlKind::Canvas, panel, canvas)
  if (d->ops.size() < d->ops.capacity()) {
    CanvasOp &built = d->ops.emplace_back();
    built.kind = kind;
    fill(built);
  } else {
    CanvasOp aside;
    aside.kind = kind;
    fill(aside);
    d->ops.push_back(std::move(aside));
  }
  CanvasOp &op = d->ops.back();
  int pen[3];
  c->attrs.getInts(ATTR_PEN_WIDTH, 3, kDefaultPen, pen);
  op.penWidth = pen[0];
  op.penColor = pen[1];
  op.fillColor = pen[2];
  if (clearsAll(op, *c) && d->ops.size() > 1) {
    // Nothing drawn before shows any more.
    d->ops.front() = std::move(d->ops.back());
    d->ops.resize(1);
  } else if (d->ops.size() > kMaxOps) {
    d->ops.erase(d->ops.begin(), d->ops.begin() + static_cast<std::ptrdiff_t>(kMaxOps / 10));
  }
  d->drawing = freshCanvasDrawing();
  if (d->batchDepth == 0)
    noteChange(Change::What::CtrlItems, panel, canvas);
  return 0;
}

// What a single call would refuse to record.
int malformed(const CanvasOp &op) {
  switch (op.kind) {
  case CanvasOp::Kind::Clear: return 0;
  case CanvasOp::Kind::Line: return op.points.size() == 2 ? 0 : UIEValueOutOfRange;
  case CanvasOp::Kind::Poly:
    return op.points.size() <= kMaxPolyPoints && drawModeOk(op.drawMode) ? 0 : UIEValueOutOfRange;
  case CanvasOp::Kind::Oval:
  case CanvasOp::Kind::Rect: return drawModeOk(op.drawMode) ? 0 : UIEValueOutOfRange;
  case CanvasOp::Kind::Text:
    return op.points.size() == 1 && op.alignment >= VAL_UPPER_LEFT && op.alignment <= VAL_BASELINE_LEFT
               ? 0
               : UIEValueOutOfRange;
  case CanvasOp::Kind::Bitmap: return op.image ? 0 : UIEInvalidBitmap;
  }
  return UIEValueOutOfRange;
}

} // namespace

std::uint64_t freshCanvasDrawing() {
  static std::uint64_t last = 0;
  return ++last;
}

std::size_t CanvasData::bytes() const {
  std::size_t n = ops.capacity() * sizeof(CanvasOp);
  for (const CanvasOp &op : ops)
    n += op.points.heapBytes() + (op.text.capacity() > 15 ? op.text.capacity() : 0);
  return n;
}

const MetaFont *findMetaFont(const std::string &name) {
  auto &f = metaFonts();
  auto it = f.find(name);
  return it == f.end() ? nullptr : &it->second;
}

namespace kinds {
void resetMetaFonts() { metaFonts().clear(); }
} // namespace kinds

} // namespace qxui

using namespace qxui;
using namespace qxui::kinds;

int CanvasStartBatchDraw(int panel, int canvas) {
  QX_KIND(CanvasData, CtrlKind::Canvas, panel, canvas)
  return ++d->batchDepth;
}

int CanvasEndBatchDraw(int panel, int canvas) {
  QX_KIND(CanvasData, CtrlKind::Canvas, panel, canvas)
  if (d->batchDepth == 0)
    return UIEOperationNotApplicable;
  if (--d->batchDepth == 0)
    noteChange(Change::What::CtrlItems, panel, canvas);
  return d->batchDepth;
}

int GetCanvasDrawing(int panel, int canvas, unsigned long long *drawing) {
  if (!drawing)
    return UIENullPointer;
  QX_KIND(CanvasData, CtrlKind::Canvas, panel, canvas)
  *drawing = d->drawing;
  return 0;
}

int CanvasClear(int panel, int canvas, Rect area) {
  return record(panel, canvas, CanvasOp::Kind::Clear, [&](CanvasOp &op) { op.rect = area; });
}

int CanvasDrawLine(int panel, int canvas, Point from, Point to) {
  return record(panel, canvas, CanvasOp::Kind::Line, [&](CanvasOp &op) { op.points = {from, to}; });
}

int CanvasDrawPoly(int panel, int canvas, int count, const Point *points, int wrap, int drawMode) {
  if (count < 0 || count > kMaxPolyPoints || (count > 0 && !points))
    return count < 0 || count > kMaxPolyPoints ? UIEValueOutOfRange : UIENullPointer;
  if (!drawModeOk(drawMode))
    return UIEValueOutOfRange;
  return record(panel, canvas, CanvasOp::Kind::Poly, [&](CanvasOp &op) {
    op.points.assign(points, points + count);
    op.wrap = wrap != 0;
    op.drawMode = drawMode;
  });
}

static int shape(int panel, int canvas, CanvasOp::Kind kind, Rect box, int drawMode) {
  if (!drawModeOk(drawMode))
    return UIEValueOutOfRange;
  return record(panel, canvas, kind, [&](CanvasOp &op) {
    op.rect = box;
    op.drawMode = drawMode;
  });
}

int CanvasDrawOval(int panel, int canvas, Rect box, int drawMode) {
  return shape(panel, canvas, CanvasOp::Kind::Oval, box, drawMode);
}

int CanvasDrawRect(int panel, int canvas, Rect box, int drawMode) {
  return shape(panel, canvas, CanvasOp::Kind::Rect, box, drawMode);
}

int CanvasDrawTextAtPoint(int panel, int canvas, const char *text, const char *font, Point at, int alignment) {
  if (!text)
    return UIENullPointer;
  if (alignment < VAL_UPPER_LEFT || alignment > VAL_BASELINE_LEFT)
    return UIEValueOutOfRange;
  return record(panel, canvas, CanvasOp::Kind::Text, [&](CanvasOp &op) {
    op.text = text;
    op.font = font ? font : "";
    op.points = {at};
    op.alignment = alignment;
  });
}

int CanvasDrawBitmap(int panel, int canvas, int bitmap, Rect source, Rect destination) {
  int err = 0;
  ImageRef img = imageArg(bitmap, &err);
  if (!img)
    return err ? err : UIEInvalidBitmap;
  return record(panel, canvas, CanvasOp::Kind::Bitmap, [&](CanvasOp &op) {
    op.image = std::move(img); // the canvas keeps its own copy
    op.source = source;
    op.rect = destination;
  });
}

int CanvasDefaultPen(int panel, int canvas) {
  QX_KIND(CanvasData, CtrlKind::Canvas, panel, canvas)
  c->attrs.erase(ATTR_PEN_WIDTH);
  c->attrs.erase(ATTR_PEN_COLOR);
  c->attrs.erase(ATTR_PEN_FILL_COLOR);
  d->drawing = freshCanvasDrawing();
  return 0;
}

int CanvasDrawOperations(int panel, int canvas, std::vector<CanvasOp> &ops) {
  QX_KIND(CanvasData, CtrlKind::Canvas, panel, canvas)
  // Only what follows the last whole clear shows.
  std::optional<std::size_t> lastClear;
  for (std::size_t k = 0; k < ops.size(); ++k) {
    if (const int rc = malformed(ops[k]))
      return rc;
    if (clearsAll(ops[k], *c))
      lastClear = k;
  }
  if (ops.empty())
    return 0;
  const CanvasOp &last = ops.back();
  const int pen[3] = {last.penWidth, last.penColor, last.fillColor};
  if (lastClear) {
    ops.erase(ops.begin(), ops.begin() + static_cast<std::ptrdiff_t>(*lastClear));
    d->ops.swap(ops);
  } else {
    d->ops.insert(d->ops.end(), std::make_move_iterator(ops.begin()), std::make_move_iterator(ops.end()));
    ops.clear();
  }
  if (d->ops.size() > kMaxOps)
    d->ops.erase(d->ops.begin(), d->ops.end() - static_cast<std::ptrdiff_t>(kMaxOps - kMaxOps / 10));
  int held[3]; // mostly the pen the canvas was left with last time
  c->attrs.getInts(ATTR_PEN_WIDTH, 3, kDefaultPen, held);
  for (int k = 0; k < 3; ++k)
    if (held[k] != pen[k])
      c->attrs.setInt(kPenCodes[k], pen[k]);
  d->drawing = freshCanvasDrawing();
  if (d->batchDepth == 0)
    noteChange(Change::What::CtrlItems, panel, canvas);
  return 0;
}

int CreateMetaFont(const char *name, const char *typeface, int pointSize, int bold, int italic, int underline,
                   int strikeout) {
  if (!name || !typeface)
    return UIENullPointer;
  if (!*name || pointSize <= 0 || pointSize > 1000)
    return UIEValueOutOfRange;
  // Pages create their fonts again on every drawing: one created as it stands is left alone.
  auto &fonts = metaFonts();
  if (const auto it = fonts.find(std::string_view(name)); it != fonts.end()) {
    const MetaFont &had = it->second;
    if (had.typeface == typeface && had.pointSize == pointSize && had.bold == (bold != 0) &&
        had.italic == (italic != 0) && had.underline == (underline != 0) && had.strikeout == (strikeout != 0))
      return 0;
  }
  MetaFont f;
  f.name = name;
  f.typeface = typeface;
  f.pointSize = pointSize;
  f.bold = bold != 0;
  f.italic = italic != 0;
  f.underline = underline != 0;
  f.strikeout = strikeout != 0;
  fonts[f.name] = f;
  return 0;
}
