#pragma once
// The state of the heavier control kinds as the Qt view reads it (Control::data, through
// Control::as<T>()), plus the images, meta fonts, drawing surfaces and the drawing backend
// through which the Qt view renders surfaces and prints. UI thread only.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qxm/ui/model.h"

namespace qxui {

// ---- images -----------------------------------------------------------------------------------
// A decoded image, immutable once made: rows top-down, pixels 0xAARRGGBB (alpha 0xFF opaque).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};
using ImageRef = std::shared_ptr<const Image>;

// The image of a bitmap id (a caller's bitmap or a holder's copy such as a ring item's
// ListItem::image), or nullptr.
ImageRef bitmapImage(int bitmap);
// Number of live caller bitmaps (for tests: every bitmap discarded exactly once).
int liveBitmapCount();

// ---- tables ---------------------------------------------------------------------------------------
// Attribute sets of table cells, rows and columns are shared between all that have the same
// ones (a dressed table has a handful of distinct sets for thousands of cells): read them
// through the pointer, which is never null; the model replaces it on every change.
using SharedAttrs = std::shared_ptr<const AttrStore>;
const SharedAttrs &emptyAttrs();

struct TableCell {
  std::uint8_t type = VAL_CELL_NUMERIC; // VAL_CELL_*
  std::uint8_t dataType = VAL_DOUBLE;
  double number = 0;
  std::string text;
  ImageRef image;                   // the cell's picture (shown while type is picture)
  SharedAttrs attrs = emptyAttrs(); // the other attributes set on the cell
};
struct TableLine {                      // a row or a column
  SharedAttrs attrs = emptyAttrs();     // its own and its cell attributes as set on it
  std::vector<std::uint16_t> cellCodes; // the cell attributes set on it, in first-set order
};
struct TableData final : TaggedKindData<KindDataTag::Table> {
  std::vector<TableLine> rows, columns;
  std::vector<TableCell> cells; // row-major: (row - 1) * columns + (column - 1)
  Point active{0, 0};           // column, row; (0, 0) none
  Rect selection{0, 0, 0, 0};
  int numRows() const { return static_cast<int>(rows.size()); }
  int numColumns() const { return static_cast<int>(columns.size()); }
  TableCell *cell(int column, int row); // nullptr out of range
  const TableCell *cell(int column, int row) const;
  int rowHeight(int row) const;      // 1650, 20 by default
  int columnWidth(int column) const; // 1700, 80 by default
  std::unique_ptr<KindData> clone() const override { return std::make_unique<TableData>(*this); }
  std::size_t bytes() const override;
};

// ---- tab controls (also the attached-page kind) -------------------------------------------------
struct TabPage {
  int panel = 0; // the page panel (a child of the tab's panel)
  int row = 1;   // attached pages: tab row 1 or 2
  ImageRef image;
  AttrStore attrs;       // label (unset: the page panel's title), font, ...
  int savedTitleBar = 1; // attached pages: title-bar state before attaching
  // Attached pages: the page's size when it was attached, which it gets back when it leaves.
  int naturalWidth = 0, naturalHeight = 0;
};
// A row of tabs and the border around a tab control's page body, as the views draw them.
constexpr int kTabRowHeight = 24;
constexpr int kTabBorder = 2;
struct TabData final : TaggedKindData<KindDataTag::Tab> {
  bool attached = false;                    // EasyTab kind: pages are attached, not copied
  std::vector<TabPage> pages;               // attached: row 1 pages first, then row 2, in order
  int active = -1;                          // page index, -1 none
  std::vector<std::pair<int, Rect>> bounds; // EasyTab_SetBounds: (kind, rectangle) as set
  // Attached: the scale of the pages against their natural sizes, which follows the page
  // body when the control's panel scales its contents.
  double pageScaleX = 1.0, pageScaleY = 1.0;
  std::unique_ptr<KindData> clone() const override { return std::make_unique<TabData>(*this); }
};
// The label a tab shows: its label attribute, else its page panel's title.
std::string tabLabel(const TabPage &page);

// ---- trees ------------------------------------------------------------------------------------------
struct TreeItem {
  int level = 0; // 0 top level; children follow their parent
  std::string label;
  Scalar value;
  int image = -1, collapsedImage = -1; // tree image list indices
  int color = 0x000000;
  bool emphasis = false;
  bool expanded = false;
  AttrStore attrs;
};
struct TreeData final : TaggedKindData<KindDataTag::Tree> {
  std::vector<TreeItem> items;  // tree order
  std::vector<ImageRef> images; // the image list
  int active = -1;
  int parent(int index) const;     // -1 top level / out of range
  int subtreeEnd(int index) const; // one past the item's last descendant
  std::unique_ptr<KindData> clone() const override { return std::make_unique<TreeData>(*this); }
};

// ---- graphs ---------------------------------------------------------------------------------------
struct AxisItem {
  std::string label;
  double value = 0;
};
struct GraphAxis {
  std::string name;
  int mode = VAL_AUTOSCALE; // VAL_MANUAL / VAL_AUTOSCALE
  double min = 0, max = 10;
  double gain = 1, offset = 0;
  // SetAxisTimeFormat: the label text of each time format code. Only the text of the
  // format the axis shows (its ATTR_XFORMAT / ATTR_YFORMAT) is used; setting a text does
  // not make a value axis a time axis.
  std::vector<std::pair<int, std::string>> timeFormats;
  std::vector<AxisItem> items;
  AttrStore attrs; // format, divisions, precision, label strings, charsets ...
};
struct GraphPlot {
  int handle = 0;
  std::vector<double> x; // empty: x is the point's index
  std::vector<double> y;
  int plotStyle = 0, pointStyle = 0, lineStyle = 0, pointFrequency = 1, color = 0;
  int xAxis = VAL_BOTTOM_XAXIS, yAxis = VAL_LEFT_YAXIS;
};
struct GraphCursor {
  double x = 0, y = 0;
  AttrStore attrs; // 1200 .. 1206
};
// A number no graph's set of plots has had before in this process.
std::uint64_t freshPlotSet();
struct GraphData final : TaggedKindData<KindDataTag::Graph> {
  std::array<GraphAxis, 4> axes;
  int activeX = VAL_BOTTOM_XAXIS, activeY = VAL_LEFT_YAXIS;
  std::vector<GraphPlot> plots;
  std::vector<GraphCursor> cursors; // ATTR_NUM_CURSORS of them
  int nextPlot = 1;
  // Taken afresh whenever a plot is added or deleted and for every graph made or copied;
  // appending points keeps it.
  std::uint64_t plotSet = freshPlotSet();
  std::unique_ptr<KindData> clone() const override {
    auto copy = std::make_unique<GraphData>(*this);
    copy->plotSet = freshPlotSet();
    return copy;
  }
  std::size_t bytes() const override;
};
// The plotted point nearest to (*x, *y), distances weighed by the axes' spans; false (and
// nothing changed) when the graph has no point.
bool nearestGraphPoint(const GraphData &graph, double *x, double *y);
// Axis attributes: which axis (the selected x or the selected y one) a code applies to.
enum class GraphAxisOf : std::uint8_t { None, X, Y };
GraphAxisOf graphAxisOf(int code);
// The plot area inside the graph control (left offset and width in pixels).
void graphPlotArea(const Control &graph, int *left, int *width);
struct PlotRect {
  int left = 0, top = 0, width = 0, height = 0;
};
// The whole plot area: room for the labels of the axes the graph shows.
PlotRect graphPlotRect(const Control &graph);
// Whether the graph draws an axis with its labels: the bottom and the left one always, the
// top and the right one when a plot uses them, they show label strings or have a name.
bool graphAxisShown(const GraphData &graph, int axis);
// The time format an axis labels its ticks with (strftime conversions), or nullptr when the
// axis shows numbers: its format is VAL_AXIS_TIME_FORMAT ("%X" unless a text was set for
// it) or a code SetAxisTimeFormat gave a text.
const std::string *graphAxisTimeFormat(const GraphAxis &axis, int axisNumber);

// ---- canvases ---------------------------------------------------------------------------------------
// The points of one canvas operation. Lines, arrow heads and texts, which pages draw by the
// dozen on every tick, take up to four points and hold them in the operation; a longer
// polygon keeps its points on the heap.
class CanvasPoints {
public:
  static constexpr std::size_t kHeld = 4;
  CanvasPoints() = default;
  CanvasPoints(std::initializer_list<Point> points) { assign(points.begin(), points.end()); }
  CanvasPoints(const CanvasPoints &other) { assign(other.begin(), other.end()); }
  CanvasPoints(CanvasPoints &&other) noexcept
      : held_(other.held_), heap_(std::move(other.heap_)), count_(std::exchange(other.count_, 0)) {}
  CanvasPoints &operator=(const CanvasPoints &other) {
    if (this != &other)
      assign(other.begin(), other.end());
    return *this;
  }
  CanvasPoints &operator=(CanvasPoints &&other) noexcept {
    held_ = other.held_;
    heap_ = std::move(other.heap_);
    count_ = std::exchange(other.count_, 0);
    return *this;
  }
  void assign(const Point *first, const Point *last) {
    const auto n = static_cast<std::size_t>(last - first);
    if (n <= kHeld) {
      std::copy(first, last, held_.begin()); // before the heap goes: the points may lie in it
      if (heap_.capacity() != 0)
        std::vector<Point>().swap(heap_);
    } else {
      heap_.assign(first, last);
    }
    count_ = n;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Point *data() const { return count_ <= kHeld ? held_.data() : heap_.data(); }
  const Point *begin() const { return data(); }
  const Point *end() const { return data() + count_; }
  const Point &operator[](std::size_t k) const { return data()[k]; }
  std::size_t heapBytes() const { return heap_.capacity() * sizeof(Point); }

private:
  std::array<Point, kHeld> held_{};
  std::vector<Point> heap_;
  std::size_t count_ = 0;
};
struct CanvasOp {
  enum class Kind : std::uint8_t { Clear, Line, Poly, Oval, Rect, Text, Bitmap };
  Kind kind;
  int penWidth = 1, penColor = 0, fillColor = 0xFFFFFF;
  int drawMode = VAL_DRAW_FRAME; // Poly, Oval, Rect
  bool wrap = false;             // Poly: closed
  Rect rect{0, 0, 0, 0};         // Clear, Oval, Rect; Bitmap: destination
  Rect source{0, 0, 0, 0};       // Bitmap
  CanvasPoints points;           // Line: 2; Poly: count; Text: 1
  std::string text, font;        // Text
  int alignment = 0;             // Text
  ImageRef image;                // Bitmap
};
// A number no canvas's drawing has had before in this process.
std::uint64_t freshCanvasDrawing();
struct CanvasData final : TaggedKindData<KindDataTag::Canvas> {
  std::vector<CanvasOp> ops;
  int batchDepth = 0;
  // Names what the canvas shows: taken afresh for every operation, attribute or size change.
  std::uint64_t drawing = freshCanvasDrawing();
  std::unique_ptr<KindData> clone() const override {
    auto copy = std::make_unique<CanvasData>(*this);
    copy->drawing = freshCanvasDrawing();
    return copy;
  }
  std::size_t bytes() const override;
};

// ---- pictures, picture buttons --------------------------------------------------------------------------
struct PictureData final : TaggedKindData<KindDataTag::Picture> {
  ImageRef image;
  std::unique_ptr<KindData> clone() const override { return std::make_unique<PictureData>(*this); }
};

// ---- splitters ---------------------------------------------------------------------------------------------
struct SplitterItem {
  bool isPanel = false;
  int id = 0; // control id or child panel handle
  int anchor = VAL_ANCHOR_LEFT;
};
struct SplitterData final : TaggedKindData<KindDataTag::Splitter> {
  std::vector<SplitterItem> items;
  std::unique_ptr<KindData> clone() const override { return std::make_unique<SplitterData>(*this); }
};

// ---- meta fonts -------------------------------------------------------------------------------------------
struct MetaFont {
  std::string name, typeface;
  int pointSize = 13;
  bool bold = false, italic = false, underline = false, strikeout = false;
};
const MetaFont *findMetaFont(const std::string &name); // nullptr: not a created meta font

// ---- drawing surfaces ----------------------------------------------------------------------------------------
struct SurfaceOp {
  enum class Kind : std::uint8_t { Pen, Brush, Font, Line, Arc, Ellipse, Rectangle, Polygon, Text, TextInRect };
  Kind kind;
  int a = 0, b = 0, c = 0, d = 0; // Pen: width, colour; Brush: colour; Font: height,
                                  // bold, italic; Line: x1, y1, x2, y2
  double start = 0, span = 0;     // Arc, in degrees
  Rect rect{0, 0, 0, 0};          // Arc, Ellipse, Rectangle, TextInRect
  std::vector<Point> points;      // Polygon
  std::string text;               // Text, TextInRect; Font: the face
  int flags = 0;                  // TextInRect: VAL_SURFACE_*; Text: x, y in a, b
};
struct Surface {
  int handle = 0;
  int width = 0, height = 0;
  double pxPerMmX = 0, pxPerMmY = 0; // printer pages; 0 for off-screen surfaces
  std::vector<SurfaceOp> ops;
};
const Surface *findSurface(int surface);

// A PrintPanel call as the drawing backend receives it.
struct PanelPrintRequest {
  int panel = 0;
  std::string fileName; // empty: a printer
  int scaling = 1, visibleAreaOnly = 0, interactive = 1;
  int result = 0; // what the backend answered (recorded requests)
};

// Renders and prints drawing surfaces: the headless one of this library (blank buffers,
// scripted print dialog, printed pages recorded) or the Qt view's.
class DrawingBackend {
public:
  virtual ~DrawingBackend() = default;
  // Renders the operations into width x height x 3 bytes (R, G, B, top-down).
  virtual int render(const Surface &surface, unsigned char *rgb) = 0;
  // The print dialog: 1 print (page filled in), 0 cancelled, negative failure.
  virtual int printDialog(int ownerPanel, const std::string &documentName, PrintPageInfo *page) = 0;
  // Prints the drawn page; 0 or a negative failure.
  virtual int printPage(const Surface &page, const std::string &documentName) = 0;
  // The file the last printed page went to when no printer took it (the view writes a PDF);
  // empty when a printer took it.
  virtual std::string printedFile() const { return {}; }
  // PrintPanel: 1 printed, 0 cancelled, negative failure.
  virtual int printPanel(const PanelPrintRequest &request) = 0;
  // The size a text (lines split at LF) takes in a font (a meta font's name or a generic
  // one). Headless: 7 px a character and 15 px a line, so that tests get stable figures.
  virtual void measureText(const std::string &text, const std::string &font, int *width, int *height);
};
void setDrawingBackend(DrawingBackend *backend); // nullptr: headless. Not owned.
// The backend set (nullptr: headless), so that a test can wrap it.
DrawingBackend *drawingBackend();
// Pages the headless backend printed since the test driver started (tests).
const std::vector<Surface> &printedPages();
// PrintPanel requests the headless backend received since the test driver started (tests).
const std::vector<PanelPrintRequest> &panelPrints();

} // namespace qxui
