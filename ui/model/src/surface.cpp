// The off-screen drawing surface (recorded operations rendered by the drawing backend into a
// 24-bit pixel buffer) and "print one page" through the print dialog.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "kinds_internal.h"

namespace qxui {

using namespace detail;

namespace {

constexpr int kMaxSide = 16384;
constexpr std::size_t kMaxOps = 1000000;

struct Surfaces {
  int next = 1;
  std::map<int, Surface> live;
  std::vector<Surface> printed;
  std::vector<PanelPrintRequest> panelPrints;
  std::string printedFile; // where the last PrintOnePage's page went without a printer
  AttrStore printAttrs;
  DrawingBackend *backend = nullptr;
};

Surfaces &surfaces() {
  static Surfaces s;
  return s;
}

// Headless: a blank (white) page, the scripted print dialog, printed pages kept for tests.
class HeadlessDrawing final : public DrawingBackend {
public:
  int render(const Surface &s, unsigned char *rgb) override {
    std::memset(rgb, 0xFF, static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 3);
    return 0;
  }
  int printDialog(int, const std::string &documentName, PrintPageInfo *page) override {
    return scriptedPrintDialog("PrintOnePage(\"" + documentName + "\")", page);
  }
  int printPage(const Surface &page, const std::string &) override {
    surfaces().printed.push_back(page);
    return 0;
  }
  // Recorded; an interactive printout asks the script like the print dialog (no driver:
  // no printer, nothing printed), one to a file or without dialog just succeeds.
  int printPanel(const PanelPrintRequest &request) override {
    PanelPrintRequest r = request;
    PrintPageInfo page{};
    r.result = r.interactive && r.fileName.empty()
                   ? scriptedPrintDialog("PrintPanel(" + std::to_string(r.panel) + ")", &page)
                   : (driverState() ? 1 : 0);
    surfaces().panelPrints.push_back(r);
    return r.result;
  }
};

DrawingBackend &backend() {
  static HeadlessDrawing headless;
  DrawingBackend *b = surfaces().backend;
  return b ? *b : headless;
}

Surface *surfaceOf(int handle) {
  auto &live = surfaces().live;
  auto it = live.find(handle);
  return it == live.end() ? nullptr : &it->second;
}

int add(int surface, SurfaceOp op) {
  Surface *s = surfaceOf(surface);
  if (!s)
    return UIEInvalidSurface;
  if (s->ops.size() >= kMaxOps)
    return UIEValueOutOfRange;
  s->ops.push_back(std::move(op));
  return 0;
}

int make(int width, int height, double pxX, double pxY) {
  Surfaces &all = surfaces();
  Surface s;
  s.handle = all.next++;
  s.width = width;
  s.height = height;
  s.pxPerMmX = pxX;
  s.pxPerMmY = pxY;
  all.live[s.handle] = std::move(s);
  return all.next - 1;
}

SurfaceOp op(SurfaceOp::Kind kind, int a = 0, int b = 0, int c = 0, int d = 0) {
  SurfaceOp o{kind};
  o.a = a;
  o.b = b;
  o.c = c;
  o.d = d;
  return o;
}

SurfaceOp boxOp(SurfaceOp::Kind kind, Rect box) {
  SurfaceOp o{kind};
  o.rect = box;
  return o;
}

} // namespace

void DrawingBackend::measureText(const std::string &text, const std::string &, int *width, int *height) {
  int lines = 1, widest = 0, run = 0;
  for (char ch : text) {
    if (ch == '\n') {
      ++lines;
      run = 0;
    } else if (ch != '\r') {
      widest = std::max(widest, ++run);
    }
  }
  *width = widest * 7;
  *height = lines * 15;
}

const Surface *findSurface(int surface) { return surfaceOf(surface); }
void setDrawingBackend(DrawingBackend *b) { surfaces().backend = b; }
DrawingBackend *drawingBackend() { return surfaces().backend; }
const std::vector<Surface> &printedPages() { return surfaces().printed; }
const std::vector<PanelPrintRequest> &panelPrints() { return surfaces().panelPrints; }

namespace kinds {
void resetSurfaces() {
  Surfaces &s = surfaces();
  s.live.clear();
  s.printed.clear();
  s.panelPrints.clear();
  s.printAttrs.clear();
}
} // namespace kinds

} // namespace qxui

int GetTextDisplaySize(const char *text, const char *font, int *height, int *width) {
  if (!text || !height || !width)
    return UIENullPointer;
  qxui::backend().measureText(text, font ? font : "", width, height);
  return 0;
}

using namespace qxui;
using K = qxui::SurfaceOp::Kind;

int NewDrawingSurface(int width, int height, int *surface) {
  if (!surface)
    return UIENullPointer;
  *surface = 0;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    return UIEValueOutOfRange;
  *surface = make(width, height, 0, 0);
  return 0;
}

int DiscardDrawingSurface(int surface) { return surfaces().live.erase(surface) ? 0 : UIEInvalidSurface; }

int SurfaceSetPen(int surface, int width, int color) {
  if (width < 0)
    return UIEValueOutOfRange;
  return add(surface, op(K::Pen, width, color));
}

int SurfaceSetBrush(int surface, int color) { return add(surface, op(K::Brush, color)); }

int SurfaceSetFont(int surface, const char *face, int heightPx, int bold, int italic) {
  if (!face)
    return UIENullPointer;
  if (heightPx <= 0 || heightPx > kMaxSide)
    return UIEValueOutOfRange;
  SurfaceOp o = op(K::Font, heightPx, bold != 0, italic != 0);
  o.text = face;
  return add(surface, std::move(o));
}

int SurfaceDrawLine(int surface, int x1, int y1, int x2, int y2) { return add(surface, op(K::Line, x1, y1, x2, y2)); }

int SurfaceDrawArc(int surface, Rect box, double startDegrees, double spanDegrees) {
  SurfaceOp o = boxOp(K::Arc, box);
  o.start = startDegrees;
  o.span = spanDegrees;
  return add(surface, std::move(o));
}

int SurfaceDrawEllipse(int surface, Rect box) { return add(surface, boxOp(K::Ellipse, box)); }
int SurfaceDrawRectangle(int surface, Rect box) { return add(surface, boxOp(K::Rectangle, box)); }

int SurfaceDrawPolygon(int surface, int count, const Point *points) {
  if (count < 0 || count > 100000)
    return UIEValueOutOfRange;
  if (count > 0 && !points)
    return UIENullPointer;
  SurfaceOp o{K::Polygon};
  o.points.assign(points, points + count);
  return add(surface, std::move(o));
}

int SurfaceDrawText(int surface, int x, int y, const char *text) {
  if (!text)
    return UIENullPointer;
  SurfaceOp o = op(K::Text, x, y);
  o.text = text;
  return add(surface, std::move(o));
}

int SurfaceDrawTextInRect(int surface, Rect box, const char *text, int flags) {
  if (!text)
    return UIENullPointer;
  SurfaceOp o = boxOp(K::TextInRect, box);
  o.text = text;
  o.flags = flags;
  return add(surface, std::move(o));
}

int GetDrawingSurfacePixels(int surface, unsigned char *buffer, std::size_t size) {
  if (!buffer)
    return UIENullPointer;
  Surface *s = surfaceOf(surface);
  if (!s)
    return UIEInvalidSurface;
  if (size < static_cast<std::size_t>(s->width) * static_cast<std::size_t>(s->height) * 3)
    return UIEBufferTooSmall;
  return backend().render(*s, buffer);
}

int PrintOnePage(int ownerPanel, const char *documentName, PageDrawCallbackPtr draw, void *callbackData) {
  if (!draw)
    return UIENullPointer;
  if (ownerPanel != 0 && !findPanel(ownerPanel))
    return UIEInvalidPanel;
  std::string name = documentName ? documentName : "";
  surfaces().printedFile.clear();
  PrintPageInfo page{};
  // The dialog is modal: timers and deferred calls go on as in any running loop.
  ++state().loopDepth;
  int rc = backend().printDialog(ownerPanel, name, &page);
  --state().loopDepth;
  loop::flushViews();
  if (rc <= 0)
    return rc;
  if (page.width <= 0 || page.height <= 0 || page.width > kMaxSide * 4 || page.height > kMaxSide * 4)
    return UIEValueOutOfRange;
  int h = make(page.width, page.height, page.pxPerMmX, page.pxPerMmY);
  rc = draw(h, &page, callbackData);
  if (rc >= 0) {
    const Surface *s = surfaceOf(h);
    rc = s ? backend().printPage(*s, name) : UIEGeneral;
    if (rc >= 0)
      surfaces().printedFile = backend().printedFile();
  }
  surfaces().live.erase(h);
  return rc < 0 ? rc : 1;
}

int GetPrintOnePageFile(char *path, int size) {
  if (!path || size <= 0)
    return UIENullPointer;
  const std::string &f = surfaces().printedFile;
  const std::size_t n = std::min(f.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(path, f.data(), n);
  path[n] = '\0';
  return static_cast<int>(f.size());
}

int PrintPanel(int panel, const char *fileName, int scaling, int visibleAreaOnly, int interactive) {
  if (!findPanel(panel))
    return UIEInvalidPanel;
  PanelPrintRequest r;
  r.panel = panel;
  r.fileName = fileName ? fileName : "";
  r.scaling = scaling ? 1 : 0;
  r.visibleAreaOnly = visibleAreaOnly ? 1 : 0;
  r.interactive = interactive ? 1 : 0;
  // The print dialog is modal, as in PrintOnePage.
  ++state().loopDepth;
  int rc = backend().printPanel(r);
  --state().loopDepth;
  loop::flushViews();
  return rc;
}

namespace {
bool printAttribute(int attribute) {
  return attribute == ATTR_PRINT_1301 || attribute == ATTR_PRINT_1302 || attribute == ATTR_PRINT_1327;
}
} // namespace

int SetPrintAttribute(int attribute, AttrValue value) {
  if (!printAttribute(attribute))
    return UIEInvalidAttribute;
  double v = 0;
  if (int rc = numberForDataType(VAL_INTEGER, value, &v); rc < 0)
    return rc;
  surfaces().printAttrs.setInt(attribute, static_cast<int>(v));
  return 0;
}

int GetPrintAttribute(int attribute, OutValue value) {
  if (!printAttribute(attribute))
    return UIEInvalidAttribute;
  return writeNumber(value, surfaces().printAttrs.getInt(attribute, 0));
}
