// The connection label and its LED strip drawn onto a drawing surface: every millimetre
// converted to the target's pixels by truncation, the parts drawn with their own font, pen and
// brushes and the previous ones put back after each part, the preview rendered into a pixel
// buffer and the printout drawn on the print dialog's page.
#include "qxm/sorn/pages/labeldraw.h"

#include <qxm/ui/errors.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace qxm::sorn {

namespace {

LabelGeometry g;

constexpr const char *kFace = "Arial";
constexpr int kPieceMax = 103; // the longest piece of a multi-line text drawn

// Pixel positions and sizes. A value typed far outside (or no number: a font size, a paper
// offset) must not overflow the drawing's integer arithmetic: a million pixels lies beyond any
// page, and no number draws at 0.
int trunc(double v) {
  constexpr double kLimit = 1e6;
  if (std::isnan(v))
    return 0;
  return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

// What is selected into the surface; a fresh surface starts with a black pen of one pixel, a
// white brush and the view's default font.
struct Selection {
  int penWidth = 1;
  int penColor = 0x000000;
  int brush = kLabelWhite;
  std::string face;
  int fontHeight = 13;
};

// A surface with its selection. The first call that fails ends the drawing: no call is made
// after it, and rc() gives its code.
class Dc {
public:
  explicit Dc(int surface) : s_(surface) {}
  int rc() const { return rc_; }
  const Selection &selected() const { return sel_; }

  void pen(int width, int color) {
    sel_.penWidth = width;
    sel_.penColor = color;
    call([&] { return SurfaceSetPen(s_, width, color); });
  }
  void brush(int color) {
    sel_.brush = color;
    call([&] { return SurfaceSetBrush(s_, color); });
  }
  void font(const std::string &face, int height) {
    sel_.face = face;
    sel_.fontHeight = height;
    call([&] { return SurfaceSetFont(s_, face.c_str(), height, 0, 0); });
  }
  // The previous font, brush and pen of a part back in place.
  void restore(const Selection &previous) {
    font(previous.face, previous.fontHeight);
    brush(previous.brush);
    pen(previous.penWidth, previous.penColor);
  }
  void line(int x1, int y1, int x2, int y2) {
    call([&] { return SurfaceDrawLine(s_, x1, y1, x2, y2); });
  }
  void circle(int cx, int cy, int r) {
    call([&] { return SurfaceDrawArc(s_, MakeRect(cy - r, cx - r, 2 * r, 2 * r), 0, 360); });
  }
  void rectangle(int left, int top, int right, int bottom) {
    call([&] { return SurfaceDrawRectangle(s_, MakeRect(top, left, bottom - top, right - left)); });
  }
  void triangle(Point a, Point b, Point c) {
    const Point p[3] = {a, b, c};
    call([&] { return SurfaceDrawPolygon(s_, 3, p); });
  }
  void text(int x, int y, const char *t) {
    call([&] { return SurfaceDrawText(s_, x, y, t); });
  }

private:
  template <class F> void call(F f) {
    if (rc_ >= 0)
      if (const int r = f(); r < 0)
        rc_ = r;
  }
  int s_;
  int rc_ = 0;
  Selection sel_;
};

// ---- scaled lengths ----
double scaledLeftMargin() { return g.LeftMargin * g.xScale; }
double scaledDeltaMarker() { return g.MarkerLength * g.xScale; }
double scaledRadius() { return g.Radius * gdiGetPointScale(); }
double scaledArrowLen() { return g.ArrowLen * g.xScale; }
double scaledArrowWidth() { return g.ArrowWidth * g.yScale; }
double scaledRowWidth() { return g.RowWidth * g.yScale; }
int ledY(int y) { return trunc(y + (g.LabelHeight + g.LedGap) * g.yScale); }
int marker() { return trunc(scaledDeltaMarker()); }

// The part's own font, brushes and pen.
void selectOwn(Dc &dc, int brush, int fontHeight) {
  dc.font(kFace, fontHeight);
  dc.brush(brush);
  dc.pen(trunc(gdiGetPenWidth()), kLabelBlack);
}

// ---- primitives ----

// The crop marks of a rectangle: at each corner four dashes on the lines of its two edges,
// from e / 5 to e from the corner, two inward and two outward; the inward ones of all four
// corners first.
void edges(Dc &dc, int left, int top, int right, int bottom, int e) {
  const int f = e / 5;
  struct Corner {
    int x, y, sx, sy; // sx, sy: the direction into the rectangle
  };
  const Corner corners[] = {{left, top, 1, 1}, {right, top, -1, 1}, {left, bottom, 1, -1}, {right, bottom, -1, -1}};
  for (int side : {1, -1})
    for (const Corner &c : corners) {
      const int dx = side * c.sx, dy = side * c.sy;
      dc.line(c.x + dx * f, c.y, c.x + dx * e, c.y);
      dc.line(c.x, c.y + dy * f, c.x, c.y + dy * e);
    }
}

int findCharIndex(const char *text, char ch) {
  const char *at = std::strchr(text, ch);
  return at ? static_cast<int>(at - text) : static_cast<int>(std::strlen(text));
}

// ---- text boxes ----

// The advance widths of the drawing's face in thousandths of its height, by Windows-1252 byte;
// a byte without a width of its own takes a full height, more than any letter needs.
int advance(unsigned char c) {
  static constexpr short kAscii[95] = {278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
                                       556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
                                       1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
                                       667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
                                       333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
                                       556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
  static constexpr short kLatin1[96] = {
      278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 552, 400, 584, 333,  333,
      333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611, 667, 667, 667, 667, 667, 667, 1000, 722,
      667, 667, 667, 667, 278, 278, 278, 278, 722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722,  722,
      722, 667, 667, 611, 556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278,  278,
      556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500};
  if (c >= 32 && c < 127)
    return kAscii[c - 32];
  if (c >= 0xA0)
    return kLatin1[c - 0xA0];
  return c == 0x80 ? 556 : 1000; // the euro sign
}

// The box a line of text takes at a font height: as wide as its advances (rounded up) and as
// high as the face's ascent and descent (0.905 and 0.212 of the height, each rounded).
double textWidth(const std::string &text, int h) {
  double w = 0;
  for (char c : text)
    w += advance(static_cast<unsigned char>(c));
  return std::ceil(w * h / 1000);
}
double textHeight(int h) { return std::round(0.905 * h) + std::round(0.212 * h); }

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0; // right and bottom lie outside
  bool overlaps(const Box &o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

struct Piece {
  int x, y;
  std::string text;
};

// A text as it is drawn: one piece per line between line feeds, a line height apart; a text
// with a line feed starts half a line higher. A closing line feed draws no empty piece.
std::vector<Piece> pieces(int x, int y, const char *text, int h) {
  std::vector<Piece> out;
  if (std::strchr(text, '\n'))
    y -= h / 2;
  for (const char *p = text; *p;) {
    const int n = findCharIndex(p, '\n');
    out.push_back({x, y, std::string(p, static_cast<std::size_t>(std::min(n, kPieceMax)))});
    y += h;
    p += n;
    if (*p == '\n')
      ++p;
  }
  return out;
}

// One text of a part with the room it has: it lies within `room` and clear of `keepOut`
// (the bus symbol) and of every other text of the part.
struct Block {
  std::vector<Piece> pieces;
  Box room;
  bool besideBus = false;
};

Box boxOf(const Block &b, int h) {
  Box box{b.pieces.front().x * 1.0, b.pieces.front().y * 1.0, 0, b.pieces.back().y + textHeight(h)};
  box.right = box.left;
  for (const Piece &p : b.pieces)
    box.right = std::max(box.right, p.x + textWidth(p.text, h));
  return box;
}

bool inside(const Box &b, const Box &room) {
  return b.left >= room.left && b.top >= room.top && b.right <= room.right && b.bottom <= room.bottom;
}

// Whether every text of the parts fits its room at a font height.
bool fits(const std::vector<Block> &blocks, const Box &bus, int h) {
  std::vector<Box> boxes;
  for (const Block &b : blocks) {
    if (b.pieces.empty())
      continue;
    const Box box = boxOf(b, h);
    if (!inside(box, b.room) || (b.besideBus && box.overlaps(bus)))
      return false;
    for (const Box &other : boxes)
      if (box.overlaps(other))
        return false;
    boxes.push_back(box);
  }
  return true;
}

// At the smallest font what still does not fit is cut: a line to the characters that fit its
// room (and end before the bus symbol), the lines of a text that leave its room at the bottom
// or top left out.
void cutToRoom(std::vector<Block> &blocks, const Box &bus, int h) {
  for (Block &b : blocks) {
    std::vector<Piece> kept;
    for (Piece &p : b.pieces) {
      if (p.y < b.room.top || p.y + textHeight(h) > b.room.bottom)
        continue;
      double right = b.room.right;
      if (b.besideBus && p.x < bus.left && p.y < bus.bottom && p.y + textHeight(h) > bus.top)
        right = std::min(right, bus.left);
      while (!p.text.empty() && p.x + textWidth(p.text, h) > right)
        p.text.pop_back();
      if (!p.text.empty())
        kept.push_back(p);
    }
    b.pieces = kept;
  }
}

void drawBlocks(Dc &dc, const std::vector<Block> &blocks) {
  for (const Block &b : blocks)
    for (const Piece &p : b.pieces)
      dc.text(p.x, p.y, p.text.c_str());
}

enum ArrowHead { kFilled = 0, kOpen = 1 };

// A shaft to the tip, then the head; start and tip on one point give no direction and no head.
void arrow(Dc &dc, int x1, int y1, int x2, int y2, int style) {
  dc.line(x1, y1, x2, y2);
  const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
  if (length == 0)
    return;
  const double ux = dx / length, uy = dy / length;
  const double bx = x2 - scaledArrowLen() * ux, by = y2 - scaledArrowLen() * uy;
  const double w = scaledArrowWidth() / 2;
  const Point tip = MakePoint(x2, y2);
  const Point p1 = MakePoint(trunc(bx - uy * w), trunc(by + ux * w));
  const Point p2 = MakePoint(trunc(bx + uy * w), trunc(by - ux * w));
  if (style == kFilled) {
    dc.triangle(tip, p1, p2);
  } else if (style == kOpen) {
    dc.line(p1.x, p1.y, tip.x, tip.y);
    dc.line(p2.x, p2.y, tip.x, tip.y);
  }
}

// ---- symbols ----

void outputSymbol(Dc &dc, int x, int y) {
  const double R = scaledRadius();
  dc.circle(trunc(x + R), trunc(y + R), trunc(R));
  arrow(dc, trunc(x + R), trunc(y + R), trunc(x + 4 * R), trunc(y + R), kFilled);
}

void inputSymbol(Dc &dc, int x, int y) {
  const double R = scaledRadius();
  dc.circle(trunc(x + 3.5 * R), trunc(y + R), trunc(R));
  arrow(dc, x, trunc(y + R), trunc(x + 4 * R), trunc(y + R), kFilled);
}

// The bus: a 4-mm box with a bar and two open arrows, one out of the box and one back.
void busSymbol(Dc &dc, int x, int y) {
  const int w = trunc(0.8 * g.RowWidth * g.xScale), h = trunc(0.8 * g.RowWidth * g.yScale);
  dc.rectangle(x, y, x + w, y + h);
  dc.line(x + w / 4, y + h / 5, x + w / 4, y + 4 * h / 5);
  arrow(dc, x + w / 2, y + h / 5, x + w / 2 + w, y + h / 5, kOpen);
  arrow(dc, x + w / 2 + w, y + 4 * h / 5, x + w / 2, y + 4 * h / 5, kOpen);
}

int textX(int x) {
  const int xs = trunc(x + scaledLeftMargin());
  return trunc(xs + 5 * scaledRadius());
}

int fontHeight(double factor) { return trunc(2 * g.Radius * g.yScale * factor + 0.5); }

// Where the parts lie at the current scale: the label with (x, y) its top-left corner, the
// strip below it.
struct Frame {
  int x, y, width, height;
  Box crop() const { return {x + 5.0, y + 5.0, x + width - 5.0, y + height - 5.0}; }
};
Frame labelFrame(int x, int y) { return {x, y, trunc(g.LabelWidth * g.xScale), trunc(g.LabelHeight * g.yScale)}; }
Frame stripFrame(int x, int y) {
  return {x, ledY(y - marker()) + marker(), trunc(g.LedWidth * g.xScale), trunc(g.LedHeight * g.yScale)};
}
int rowTop(const Frame &f, int row) { return trunc(f.y + 0.4 * scaledRowWidth()) + trunc(scaledRowWidth() * row); }
int upperSeparator(const Frame &f) { return trunc(f.y + 1.2 * trunc(scaledRowWidth())); }
double lowerSeparator(const Frame &f) { return f.y + f.height - 1.5 * trunc(scaledRowWidth()); }
Point busCorner(const Frame &f) {
  const int rh = trunc(scaledRowWidth());
  return MakePoint(trunc(textX(f.x) + 2 * scaledLeftMargin()), trunc(lowerSeparator(f) + 0.3 * rh));
}
int busWidth() { return trunc(0.8 * g.RowWidth * g.xScale); }
int busHeight() { return trunc(0.8 * g.RowWidth * g.yScale); }
// The bus symbol with the arrows that stand out of its box.
Box busBox(const Frame &f) {
  const Point c = busCorner(f);
  const int w = busWidth();
  return {c.x * 1.0, c.y * 1.0, c.x + w / 2 + w + 1.0, c.y + busHeight() + 1.0};
}

// The label's texts at a font height: the input row above the upper separator, rows A-F
// (their letters before them) between the separators, the bus texts below the lower one.
std::vector<Block> labelBlocks(const Frame &f, LabelFlags flags, const LabelTexts &texts, int h) {
  const Box crop = f.crop();
  const int pen = trunc(gdiGetPenWidth());
  const int upper = upperSeparator(f);
  const double s = lowerSeparator(f);
  const int lower = trunc(s);
  const int rh = trunc(scaledRowWidth());
  const int xt = textX(f.x);
  std::vector<Block> out;
  for (int row = 0; row < kLabelRows; ++row) {
    const char *text = texts.line[row];
    if (!*text)
      continue;
    std::string line = text;
    if (row > 0)
      line = std::string(1, static_cast<char>('A' + row - 1)) + ":   " + line;
    const Box room = row == 0 ? Box{crop.left, crop.top, crop.right, upper * 1.0}
                              : Box{crop.left, upper + 1.0 * pen, crop.right, lower * 1.0};
    out.push_back({pieces(xt, rowTop(f, row), line.c_str(), h), room, false});
  }
  if (flags & kLabelFlagRs485) {
    const Box band{crop.left, lower + 1.0 * pen, crop.right, crop.bottom};
    const int xb = trunc(f.x + 10 + scaledLeftMargin() / 2);
    out.push_back(
        {pieces(trunc(xt + 5 * scaledLeftMargin()), trunc(s + 0.3 * rh), texts.line[kLabelModbusLine], h), band, true});
    out.push_back({{{xb, trunc(s + 0.05 * rh), "MODBUS"}}, band, true});
    out.push_back({{{xb, trunc((s + f.y + f.height - 5) / 2), "RS485"}}, band, true});
  }
  return out;
}

Box stripCrop(const Frame &f) {
  return {f.x + 5.0, f.y + 5.0, f.x + f.width - 5.0, trunc(f.y + g.LedHeight * g.yScale - 5) * 1.0};
}

std::vector<Block> stripBlocks(const Frame &f, const LedTexts &ledTexts, int h) {
  const int lh = trunc(g.LedRowWidth * g.yScale);
  std::vector<Block> out;
  for (int k = 0; k < kLedLines; ++k)
    if (*ledTexts.line[k])
      out.push_back({pieces(trunc(f.x + scaledLeftMargin()), trunc(f.y + 0.4 * lh) + k * lh, ledTexts.line[k], h),
                     stripCrop(f), false});
  return out;
}

// The font size of the last drawing, in percent.
double gDrawnPercent = 100;

// The texts of both parts at the font size set, or, where one of them would leave its room or
// run into another, at the largest whole percentage below it at which all fit (the smallest
// the page offers at least; what does not fit even there is cut to its room).
struct Fitted {
  int h;
  std::vector<Block> label, strip;
};
Fitted fitTexts(const Frame &label, const Frame &strip, LabelFlags flags, const LabelTexts &texts,
                const LedTexts &ledTexts) {
  const Box bus = busBox(label);
  auto at = [&](double percent) {
    const int h = fontHeight(percent / 100);
    return Fitted{h, labelBlocks(label, flags, texts, h), stripBlocks(strip, ledTexts, h)};
  };
  auto good = [&](const Fitted &f) { return fits(f.label, bus, f.h) && fits(f.strip, bus, f.h); };
  const double wanted = g.FontFactor * 100;
  Fitted best = at(wanted);
  gDrawnPercent = wanted;
  if (good(best))
    return best;
  const double least = std::min(wanted, kLabelLeastFontPercent);
  // Bigger text never fits better: the largest fitting percentage lies below the first that
  // does not.
  long long lo = static_cast<long long>(std::ceil(least)),
            hi = static_cast<long long>(std::min(std::ceil(wanted), 1e6)) - 1;
  double found = least;
  while (lo <= hi) {
    const long long mid = lo + (hi - lo) / 2;
    if (good(at(static_cast<double>(mid)))) {
      found = static_cast<double>(mid);
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  best = at(found);
  gDrawnPercent = found;
  if (!good(best)) {
    cutToRoom(best.label, bus, best.h);
    cutToRoom(best.strip, bus, best.h);
  }
  return best;
}

// ---- parts ----

void fillBitmap(Dc &dc, int x, int y, int height, int width) {
  const Selection previous = dc.selected();
  dc.brush(kLabelWhite);
  dc.rectangle(x, y, x + width, y + height);
  dc.brush(previous.brush);
}

void drawModules(Dc &dc, const Frame &f, const LabelDirections &directions, const LabelTexts &texts,
                 const std::vector<Block> &blocks, int h) {
  const Selection previous = dc.selected();
  selectOwn(dc, kLabelWhite, h);
  edges(dc, f.x + 5, f.y + 5, f.x + f.width - 5, f.y + f.height - 5, marker());
  const int upper = upperSeparator(f), lower = trunc(lowerSeparator(f));
  dc.line(f.x + 5, upper, f.x + f.width - 5, upper);
  dc.line(f.x + 5, lower, f.x + f.width - 5, lower);
  const Point bus = busCorner(f);
  busSymbol(dc, bus.x, bus.y);
  dc.brush(kLabelBlack);
  // A row without a text has no symbol either.
  const int xs = trunc(f.x + scaledLeftMargin());
  for (int row = 0; row < kLabelRows; ++row) {
    if (!*texts.line[row])
      continue;
    if (directions.row[row] == 0)
      inputSymbol(dc, xs, rowTop(f, row));
    else
      outputSymbol(dc, xs, rowTop(f, row));
  }
  drawBlocks(dc, blocks);
  dc.restore(previous);
}

void drawLeds(Dc &dc, const Frame &f, const std::vector<Block> &blocks, int h) {
  const Selection previous = dc.selected();
  selectOwn(dc, kLabelBlack, h);
  const Box crop = stripCrop(f);
  edges(dc, f.x + 5, f.y + 5, f.x + f.width - 5, static_cast<int>(crop.bottom), marker());
  drawBlocks(dc, blocks);
  dc.restore(previous);
}

// The label at (x, y) and the strip below it, at the current scale.
void drawLabel(Dc &dc, int x, int y, LabelFlags flags, const LabelTexts &texts, const LedTexts &ledTexts,
               const LabelDirections &directions) {
  const Frame label = labelFrame(x, y), strip = stripFrame(x, y);
  const Fitted fitted = fitTexts(label, strip, flags, texts, ledTexts);
  drawModules(dc, label, directions, texts, fitted.label, fitted.h);
  drawLeds(dc, strip, fitted.strip, fitted.h);
}

} // namespace

const LabelGeometry &gdiGeometry() { return g; }
void gdiResetGeometry() { g = LabelGeometry{}; }

double gdiGetMaxWidth() { return g.LabelWidth + 2 * g.MarkerLength; }
double gdiGetMaxHeight() { return g.LabelHeight + g.LedGap + g.LedHeight + 2 * g.MarkerLength; }
double gdiGetMarkerLength() { return g.MarkerLength; }
int gdiGetDefaultPixels(double mm) { return 2 * trunc(mm * 10 / 4); }

void gdiSetPaperOffset(double horizontal, double vertical) {
  g.HorizontalPrintOffset = horizontal - g.MarkerLength;
  g.VerticalPrintOffset = vertical - g.MarkerLength;
}

void gdiSetFontSize(double percent) { g.FontFactor = percent / 100; }

void CalculatePointScale(int height, int width) {
  // The whole millimetres of the drawing's extent, so it comes out a little larger.
  g.xScale = width / static_cast<double>(trunc(gdiGetMaxWidth()));
  g.yScale = height / static_cast<double>(trunc(gdiGetMaxHeight()));
}

double gdiGetPointScale() { return std::max(g.xScale, g.yScale); }
double gdiGetPenWidth() { return std::max(0.1 * gdiGetPointScale(), 1.0); }
int gdiCalcFontHeight() { return fontHeight(g.FontFactor); }
double gdiGetDrawnFontSize() { return gDrawnPercent; }

int gdiDrawArrow(int surface, int x1, int y1, int x2, int y2, int style) {
  Dc dc(surface);
  arrow(dc, x1, y1, x2, y2, style);
  return dc.rc();
}

void PixelBufferFree::operator()(unsigned char *p) const { std::free(p); }

PixelBuffer gdiPaintBuffer(int width, int height, int bitmapWidth, int bitmapHeight, LabelFlags flags,
                           const LabelTexts &texts, const LedTexts &ledTexts, const LabelDirections &directions) {
  int surface = 0;
  if (NewDrawingSurface(bitmapWidth, bitmapHeight, &surface) < 0)
    return nullptr;
  Dc dc(surface);
  dc.pen(1, 0x000000); // the frame round the background: a memory context's own pen
  CalculatePointScale(height, width);
  fillBitmap(dc, 0, 0, height, width);
  const int m = marker();
  drawLabel(dc, m, m, flags, texts, ledTexts, directions);
  PixelBuffer pixels;
  if (dc.rc() >= 0) {
    const std::size_t size = static_cast<std::size_t>(bitmapWidth) * static_cast<std::size_t>(bitmapHeight) * 3;
    pixels.reset(static_cast<unsigned char *>(std::malloc(size)));
    if (pixels && GetDrawingSurfacePixels(surface, pixels.get(), size) < 0)
      pixels.reset();
  }
  DiscardDrawingSurface(surface);
  return pixels;
}

int gdiPrintDocument(int surface, const PrintPageInfo *page, void *callbackData) {
  const auto *job = static_cast<const LabelPage *>(callbackData);
  if (!page || !job || !job->texts || !job->ledTexts || !job->directions)
    return UIENullPointer;
  const double px = page->pxPerMmX, py = page->pxPerMmY;
  CalculatePointScale(trunc(gdiGetMaxHeight() * py), trunc(gdiGetMaxWidth() * px));
  const int ox = trunc(g.HorizontalPrintOffset * px), oy = trunc(g.VerticalPrintOffset * py);
  Dc dc(surface);
  const int m = marker();
  drawLabel(dc, ox + m, oy + m, job->flags, *job->texts, *job->ledTexts, *job->directions);
  return dc.rc() < 0 ? dc.rc() : 0;
}

int gdiGetPrintDialog(int ownerPanel, const std::string &documentName, LabelFlags flags, const LabelTexts &texts,
                      const LedTexts &ledTexts, const LabelDirections &directions) {
  LabelPage job{flags, &texts, &ledTexts, &directions};
  return PrintOnePage(ownerPanel, documentName.c_str(), gdiPrintDocument, &job);
}

} // namespace qxm::sorn
