// The connection label drawn from its texts alone: the preview's scale, crop marks, rows,
// symbols and texts at 372 x 368 pixels as the drawing surface records them, the font factor,
// empty and multi-line rows, the bus texts, the arrows, and a preview that cannot be had.
#include <qxm/sorn/pages/labeldraw.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/testdriver.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

static bool operator==(const Rect &a, const Rect &b) {
  return a.top == b.top && a.left == b.left && a.height == b.height && a.width == b.width;
}

namespace {

namespace sn = qxm::sorn;
using K = qxui::SurfaceOp::Kind;

// Keeps a copy of every surface it renders (white pixels) and can fail the rendering.
class Recorder final : public qxui::DrawingBackend {
public:
  std::vector<qxui::Surface> rendered;
  int renderResult = 0;
  int render(const qxui::Surface &s, unsigned char *rgb) override {
    rendered.push_back(s);
    std::memset(rgb, 0xFF, static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 3);
    return renderResult;
  }
  int printDialog(int, const std::string &, PrintPageInfo *) override { return 0; }
  int printPage(const qxui::Surface &, const std::string &) override { return 0; }
  int printPanel(const qxui::PanelPrintRequest &) override { return 0; }
};

struct Line {
  int x1, y1, x2, y2;
  bool operator==(const Line &) const = default;
};
struct Text {
  int x, y;
  std::string text;
  bool operator==(const Text &) const = default;
};

std::vector<Line> lines(const std::vector<qxui::SurfaceOp> &ops) {
  std::vector<Line> out;
  for (const qxui::SurfaceOp &o : ops)
    if (o.kind == K::Line)
      out.push_back({o.a, o.b, o.c, o.d});
  return out;
}
std::vector<Text> texts(const std::vector<qxui::SurfaceOp> &ops) {
  std::vector<Text> out;
  for (const qxui::SurfaceOp &o : ops)
    if (o.kind == K::Text)
      out.push_back({o.a, o.b, o.text});
  return out;
}
std::vector<Rect> boxes(const std::vector<qxui::SurfaceOp> &ops, K kind) {
  std::vector<Rect> out;
  for (const qxui::SurfaceOp &o : ops)
    if (o.kind == kind)
      out.push_back(o.rect);
  return out;
}
const Text *textAt(const std::vector<Text> &all, const std::string &t) {
  for (const Text &x : all)
    if (x.text == t)
      return &x;
  return nullptr;
}

class LabelDrawing : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  Recorder recorder;
  sn::LabelTexts labelTexts{};
  sn::LedTexts ledTexts{};
  sn::LabelDirections directions{{0, 1, 1, 0, 0, 1, 1}};

  void SetUp() override {
    sn::gdiResetGeometry();
    qxui::setDrawingBackend(&recorder);
    const char *rows[] = {"20.0kV/100.0V; 1.0kA/5.0A; 50.0Hz; 3N~",
                          "U; 0.0...200.0...400.0V; 4.0...12.0...20.0mA",
                          "I; 0.0...2.5...5.0A; 0.0...10.0...20.0mA",
                          "I/O 3",
                          "I/O 4",
                          "I/O 5",
                          "I/O 6",
                          "1   19200Bd; even; 1 stop bits"};
    for (int i = 0; i < sn::kLabelLines; ++i)
      std::strcpy(labelTexts.line[i], rows[i]);
    std::strcpy(ledTexts.line[0], "RS485");
    std::strcpy(ledTexts.line[1], "USB");
    std::strcpy(ledTexts.line[2], "Feeder 1");
  }
  void TearDown() override {
    qxui::setDrawingBackend(nullptr);
    sn::gdiResetGeometry();
  }
  // The preview's recorded operations.
  std::vector<qxui::SurfaceOp> preview(sn::LabelFlags flags = sn::kLabelFlagRs485) {
    recorder.rendered.clear();
    const sn::PixelBuffer pixels = sn::gdiPaintBuffer(372, 368, 372, 368, flags, labelTexts, ledTexts, directions);
    EXPECT_NE(pixels, nullptr);
    if (recorder.rendered.size() != 1)
      return {};
    EXPECT_EQ(recorder.rendered[0].width, 372);
    EXPECT_EQ(recorder.rendered[0].height, 368);
    return recorder.rendered[0].ops;
  }
};

TEST_F(LabelDrawing, ThePreviewAtItsDesignSize) {
  const std::vector<qxui::SurfaceOp> ops = preview();
  ASSERT_GT(ops.size(), 20u);
  const sn::LabelGeometry &g = sn::gdiGeometry();
  EXPECT_DOUBLE_EQ(g.xScale, 372.0 / 74);
  EXPECT_DOUBLE_EQ(g.yScale, 368.0 / 73);
  EXPECT_EQ(sn::gdiCalcFontHeight(), 12);
  EXPECT_EQ(sn::gdiGetDefaultPixels(sn::gdiGetMaxWidth()), 372);
  EXPECT_EQ(sn::gdiGetDefaultPixels(sn::gdiGetMaxHeight()), 368);

  // The white background framed by a one-pixel black pen, then the label's own font, white
  // brush and pen.
  EXPECT_EQ(ops[0].kind, K::Pen);
  EXPECT_EQ(ops[0].a, 1);
  EXPECT_EQ(ops[0].b, 0x000000);
  EXPECT_EQ(ops[1].kind, K::Brush);
  EXPECT_EQ(ops[1].a, sn::kLabelWhite);
  ASSERT_EQ(ops[2].kind, K::Rectangle);
  EXPECT_EQ(ops[2].rect, MakeRect(0, 0, 368, 372));
  ASSERT_EQ(ops[4].kind, K::Font);
  EXPECT_EQ(ops[4].text, "Arial");
  EXPECT_EQ(ops[4].a, 12);
  EXPECT_EQ(ops[5].kind, K::Brush);
  EXPECT_EQ(ops[5].a, sn::kLabelWhite);
  ASSERT_EQ(ops[6].kind, K::Pen);
  EXPECT_EQ(ops[6].a, 1);
  EXPECT_EQ(ops[6].b, 0x010101);

  // The label (25, 25)-(350, 245): its crop marks on (30, 30)-(345, 240), 5 to 25 pixels from
  // each corner, the inward dashes first; then the two separators.
  const std::vector<Line> drawn = lines(ops);
  const std::vector<Line> marks = {{35, 30, 55, 30},   {30, 35, 30, 55},   {340, 30, 320, 30},   {345, 35, 345, 55},
                                   {35, 240, 55, 240}, {30, 235, 30, 215}, {340, 240, 320, 240}, {345, 235, 345, 215},
                                   {25, 30, 5, 30},    {30, 25, 30, 5},    {350, 30, 370, 30},   {345, 25, 345, 5},
                                   {25, 240, 5, 240},  {30, 245, 30, 265}, {350, 240, 370, 240}, {345, 245, 345, 265},
                                   {30, 55, 345, 55},  {30, 207, 345, 207}};
  ASSERT_GE(drawn.size(), marks.size());
  EXPECT_EQ(std::vector<Line>(drawn.begin(), drawn.begin() + static_cast<long>(marks.size())), marks);

  // The bus box, 20 x 20 at (100, 215), filled white.
  const std::vector<Rect> rects = boxes(ops, K::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[1], MakeRect(215, 100, 20, 20));

  // Rows at their tops (row 5 at 161: each offset truncated by itself), symbols at x = 40
  // (the input's circle right of its arrow), texts at x = 70; the bus texts below.
  const std::vector<Text> t = texts(ops);
  const std::vector<Text> rows = {{70, 35, labelTexts.line[0]},
                                  {70, 60, std::string("A:   ") + labelTexts.line[1]},
                                  {70, 85, std::string("B:   ") + labelTexts.line[2]},
                                  {70, 110, "C:   I/O 3"},
                                  {70, 135, "D:   I/O 4"},
                                  {70, 161, "E:   I/O 5"},
                                  {70, 186, "F:   I/O 6"},
                                  {145, 215, labelTexts.line[7]},
                                  {42, 208, "MODBUS"},
                                  {42, 223, "RS485"},
                                  {40, 278, "RS485"},
                                  {40, 298, "USB"},
                                  {40, 318, "Feeder 1"}};
  EXPECT_EQ(t, rows);
  const std::vector<Rect> circles = boxes(ops, K::Arc);
  const int tops[] = {35, 60, 85, 110, 135, 161, 186};
  ASSERT_EQ(circles.size(), 7u);
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(circles[static_cast<std::size_t>(row)],
              MakeRect(tops[row], directions.row[row] ? 40 : 55, 12, 12)); // radius 6
  }

  // The strip from y = 270: its marks end at 340 and reach 365; the whole drawing within
  // x 5-370 and y 5-365.
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), Line{35, 275, 55, 275}), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), Line{35, 340, 55, 340}), drawn.end());
  int minX = 1000, maxX = 0, minY = 1000, maxY = 0;
  for (const Line &l : drawn) {
    minX = std::min({minX, l.x1, l.x2});
    maxX = std::max({maxX, l.x1, l.x2});
    minY = std::min({minY, l.y1, l.y2});
    maxY = std::max({maxY, l.y1, l.y2});
  }
  EXPECT_EQ(minX, 5);
  EXPECT_EQ(maxX, 370);
  EXPECT_EQ(minY, 5);
  EXPECT_EQ(maxY, 365);

  // Each part puts the previous selection back: the drawing ends as it began.
  const qxui::SurfaceOp &last = ops.back();
  EXPECT_EQ(last.kind, K::Pen);
  EXPECT_EQ(last.a, 1);
  EXPECT_EQ(last.b, 0x000000);
}

// The font factor scales the text and the pitch of its lines, never the rows (a two-line
// row C between short rows, without the bus texts: every text fits at each of these sizes).
TEST_F(LabelDrawing, TheFontSizeScalesTextAndLinePitch) {
  std::strcpy(labelTexts.line[1], "U; 4...20mA");
  std::strcpy(labelTexts.line[2], "I; 4...20mA");
  std::strcpy(labelTexts.line[3], "first\nsecond");
  const struct {
    double percent;
    int height;
  } cases[] = {{50, 6}, {100, 12}, {120, 15}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.percent);
    sn::gdiSetFontSize(c.percent);
    const std::vector<qxui::SurfaceOp> ops = preview(0);
    EXPECT_EQ(sn::gdiCalcFontHeight(), c.height);
    EXPECT_DOUBLE_EQ(sn::gdiGetDrawnFontSize(), c.percent);
    const std::vector<Text> t = texts(ops);
    ASSERT_NE(textAt(t, "C:   first"), nullptr);
    ASSERT_NE(textAt(t, "second"), nullptr);
    EXPECT_EQ(textAt(t, "C:   first")->y, 110 - c.height / 2);
    EXPECT_EQ(textAt(t, "second")->y, 110 - c.height / 2 + c.height);
    EXPECT_EQ(textAt(t, "D:   I/O 4")->y, 135);
  }
}

// An empty row draws neither symbol nor text and leaves the others in place; a row with two
// line feeds prints three lines, half a line higher (at 50 %, where three lines fit a row);
// a closing line feed draws no empty line; without RS-485 the bus symbol stays and its texts
// go.
TEST_F(LabelDrawing, EmptyAndMultiLineRowsAndTheBusTexts) {
  labelTexts.line[2][0] = '\0';
  std::strcpy(labelTexts.line[4], "one\ntwo\nthree");
  std::strcpy(labelTexts.line[5], "tail\n");
  sn::gdiSetFontSize(50);
  const std::vector<qxui::SurfaceOp> ops = preview(0);
  EXPECT_DOUBLE_EQ(sn::gdiGetDrawnFontSize(), 50);
  const std::vector<Text> t = texts(ops);
  for (const Text &x : t)
    EXPECT_NE(x.y, 85) << x.text;
  const std::vector<Rect> circles = boxes(ops, K::Arc);
  EXPECT_EQ(circles.size(), 6u);
  for (const Rect &c : circles)
    EXPECT_NE(c.top, 85);
  ASSERT_NE(textAt(t, "D:   one"), nullptr);
  EXPECT_EQ(textAt(t, "D:   one")->y, 135 - 3);
  EXPECT_EQ(textAt(t, "two")->y, 135 - 3 + 6);
  EXPECT_EQ(textAt(t, "three")->y, 135 - 3 + 12);
  ASSERT_NE(textAt(t, "E:   tail"), nullptr);
  EXPECT_EQ(textAt(t, "E:   tail")->y, 161 - 3);
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const Text &x) { return x.text.empty(); }), 0);
  EXPECT_NE(textAt(t, "F:   I/O 6"), nullptr);
  EXPECT_EQ(textAt(t, "MODBUS"), nullptr);
  EXPECT_EQ(textAt(t, "RS485")->y, 278); // the strip's LED text only
  EXPECT_EQ(textAt(t, labelTexts.line[7]), nullptr);
  EXPECT_EQ(boxes(ops, K::Rectangle).back(), MakeRect(215, 100, 20, 20));
}

// Arrows at the preview's scale: the shaft first, the head 1.2 mm long and 1 mm wide.
TEST_F(LabelDrawing, ArrowHeadsByStyleAndAnArrowWithoutDirection) {
  sn::CalculatePointScale(368, 372);
  const struct {
    const char *what;
    int x1, y1, x2, y2, style;
    std::vector<Line> lines;
    std::vector<Point> polygon;
  } cases[] = {
      {"filled", 46, 66, 64, 66, 0, {{46, 66, 64, 66}}, {{64, 66}, {57, 68}, {57, 63}}},
      {"open", 110, 219, 130, 219, 1, {{110, 219, 130, 219}, {123, 221, 130, 219}, {123, 216, 130, 219}}, {}},
      {"shaft only", 10, 10, 30, 10, 2, {{10, 10, 30, 10}}, {}},
      {"no direction", 40, 40, 40, 40, 0, {{40, 40, 40, 40}}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    int s = 0;
    ASSERT_EQ(NewDrawingSurface(200, 300, &s), 0);
    EXPECT_EQ(sn::gdiDrawArrow(s, c.x1, c.y1, c.x2, c.y2, c.style), 0);
    const qxui::Surface *surface = qxui::findSurface(s);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(lines(surface->ops), c.lines);
    std::vector<Point> polygon;
    for (const qxui::SurfaceOp &o : surface->ops)
      if (o.kind == K::Polygon)
        polygon = o.points;
    ASSERT_EQ(polygon.size(), c.polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      EXPECT_EQ(polygon[i].x, c.polygon[i].x) << i;
      EXPECT_EQ(polygon[i].y, c.polygon[i].y) << i;
    }
    DiscardDrawingSurface(s);
  }
}

// No preview without its image: a bitmap of no size, a drawing call that fails (a font too
// high for any surface: with no text at all nothing brings the size down) and a rendering
// that fails all give no buffer.
TEST_F(LabelDrawing, APreviewThatCannotBeHadGivesNoBuffer) {
  EXPECT_EQ(sn::gdiPaintBuffer(372, 368, 0, 368, 1, labelTexts, ledTexts, directions), nullptr);
  sn::gdiSetFontSize(1e6);
  const sn::LabelTexts none{};
  const sn::LedTexts noLeds{};
  EXPECT_EQ(sn::gdiPaintBuffer(372, 368, 372, 368, 0, none, noLeds, directions), nullptr);
  EXPECT_TRUE(recorder.rendered.empty());
  sn::gdiSetFontSize(100);
  recorder.renderResult = -1;
  EXPECT_EQ(sn::gdiPaintBuffer(372, 368, 372, 368, 1, labelTexts, ledTexts, directions), nullptr);
  EXPECT_EQ(recorder.rendered.size(), 1u);
}

} // namespace
