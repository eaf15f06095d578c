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
void selectOwn(Dc &dc, int brush) {
  dc.font(kFace, gdiCalcFontHeight());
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

// One line per piece between line feeds, a line height apart; a text with a line feed starts
// half a line higher.
void multilineText(Dc &dc, int x, int y, const char *text) {
  const int h = gdiCalcFontHeight();
  if (std::strchr(text, '\n'))
    y -= h / 2;
  for (const char *p = text; *p;) {
    const int n = findCharIndex(p, '\n');
    char piece[kPieceMax + 1];
    const int kept = std::min(n, kPieceMax);
    std::memcpy(piece, p, static_cast<std::size_t>(kept));
    piece[kept] = '\0';
    dc.text(x, y, piece);
    y += h;
    p += n;
    if (*p == '\n')
      ++p;
  }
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

// Row 0 the input line, rows 1-6 the positions with their letters A-F; an empty text draws
// nothing in its row.
void channel(Dc &dc, int x, int y, int row, int direction, const char *text) {
  if (!*text)
    return;
  const int xs = trunc(x + scaledLeftMargin());
  const int xt = textX(x);
  const int ys = trunc(y + 0.4 * scaledRowWidth()) + trunc(scaledRowWidth() * row);
  if (direction == 0)
    inputSymbol(dc, xs, ys);
  else
    outputSymbol(dc, xs, ys);
  std::string line = text;
  if (row > 0)
    line = std::string(1, static_cast<char>('A' + row - 1)) + ":   " + line;
  multilineText(dc, xt, ys, line.c_str());
}

// ---- parts ----

void fillBitmap(Dc &dc, int x, int y, int height, int width) {
  const Selection previous = dc.selected();
  dc.brush(kLabelWhite);
  dc.rectangle(x, y, x + width, y + height);
  dc.brush(previous.brush);
}

void drawModules(Dc &dc, int x, int y, int height, int width, LabelFlags flags, const LabelTexts &texts,
                 const LabelDirections &directions) {
  const Selection previous = dc.selected();
  selectOwn(dc, kLabelWhite);
  edges(dc, x + 5, y + 5, x + width - 5, y + height - 5, marker());
  const int rh = trunc(scaledRowWidth());
  const int upper = trunc(y + 1.2 * rh);
  dc.line(x + 5, upper, x + width - 5, upper);
  const double s = y + height - 1.5 * rh;
  dc.line(x + 5, trunc(s), x + width - 5, trunc(s));
  const int xt = textX(x);
  busSymbol(dc, trunc(xt + 2 * scaledLeftMargin()), trunc(s + 0.3 * rh));
  dc.brush(kLabelBlack);
  for (int row = 0; row < kLabelRows; ++row)
    channel(dc, x, y, row, directions.row[row], texts.line[row]);
  if (flags & kLabelFlagRs485) {
    multilineText(dc, trunc(xt + 5 * scaledLeftMargin()), trunc(s + 0.3 * rh), texts.line[kLabelModbusLine]);
    const int xb = trunc(x + 10 + scaledLeftMargin() / 2);
    dc.text(xb, trunc(s + 0.05 * rh), "MODBUS");
    dc.text(xb, trunc((s + y + height - 5) / 2), "RS485");
  }
  dc.restore(previous);
}

void drawLeds(Dc &dc, int x, int y, int, int width, const LedTexts &ledTexts) {
  const Selection previous = dc.selected();
  selectOwn(dc, kLabelBlack);
  edges(dc, x + 5, y + 5, x + width - 5, trunc(y + g.LedHeight * g.yScale - 5), marker());
  const int lh = trunc(g.LedRowWidth * g.yScale);
  for (int k = 0; k < kLedLines; ++k)
    multilineText(dc, trunc(x + scaledLeftMargin()), trunc(y + 0.4 * lh) + k * lh, ledTexts.line[k]);
  dc.restore(previous);
}

// The label at (x, y) and the strip below it, at the current scale.
void drawLabel(Dc &dc, int x, int y, LabelFlags flags, const LabelTexts &texts, const LedTexts &ledTexts,
               const LabelDirections &directions) {
  drawModules(dc, x, y, trunc(g.LabelHeight * g.yScale), trunc(g.LabelWidth * g.xScale), flags, texts, directions);
  drawLeds(dc, x, ledY(y - marker()) + marker(), trunc(g.LedHeight * g.yScale), trunc(g.LedWidth * g.xScale), ledTexts);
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
int gdiCalcFontHeight() { return trunc(2 * g.Radius * g.yScale * g.FontFactor + 0.5); }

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

int gdiGetPrintDialog(int ownerPanel, LabelFlags flags, const LabelTexts &texts, const LedTexts &ledTexts,
                      const LabelDirections &directions) {
  LabelPage job{flags, &texts, &ledTexts, &directions};
  return PrintOnePage(ownerPanel, kLabelDocument, gdiPrintDocument, &job);
}

} // namespace qxm::sorn
