// Canvases record their drawing as an operation list with the pen in force; the off-screen
// surface records its operations, answers with a blank buffer headless, and prints one page
// through the scripted print dialog.
#include "fixture.h"
#include "qxm/ui/kinddata.h"

using namespace uitest;
using Op = qxui::CanvasOp;

namespace {

class CanvasTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    p = panel();
    cv = NewCtrl(p, CTRL_CANVAS, "", 0, 0);
    SetCtrlAttribute(p, cv, ATTR_WIDTH, 185);
    SetCtrlAttribute(p, cv, ATTR_HEIGHT, 185);
  }
  const std::vector<Op> &ops() { return qxui::findControl(p, cv, nullptr)->as<qxui::CanvasData>()->ops; }
  int p = 0, cv = 0;
};

// A phasor arrow with its label, as the pages draw it.
TEST_F(CanvasTest, ASmallDrawingIsRecordedInOrderWithItsPens) {
  ASSERT_EQ(CreateMetaFont("QxArrow", "Letter Gothic", 8, 0, 0, 0, 0), 0);
  ASSERT_EQ(CanvasStartBatchDraw(p, cv), 1);
  ASSERT_EQ(CanvasClear(p, cv, MakeRect(0, 0, -1, -1)), 0);
  SetCtrlAttribute(p, cv, ATTR_PEN_WIDTH, 3);
  SetCtrlAttribute(p, cv, ATTR_PEN_COLOR, MakeColor(0, 0, 255));
  SetCtrlAttribute(p, cv, ATTR_PEN_FILL_COLOR, MakeColor(0, 0, 255));
  ASSERT_EQ(CanvasDrawLine(p, cv, MakePoint(92, 92), MakePoint(160, 92)), 0);
  const Point head[] = {{170, 92}, {160, 89}, {160, 95}};
  ASSERT_EQ(CanvasDrawPoly(p, cv, 3, head, 1, VAL_DRAW_FRAME_AND_INTERIOR), 0);
  CanvasDefaultPen(p, cv);
  SetCtrlAttribute(p, cv, ATTR_PEN_FILL_COLOR, 0xECE9D8);
  ASSERT_EQ(CanvasDrawOval(p, cv, MakeRect(82, 82, 20, 20), VAL_DRAW_FRAME), 0);
  ASSERT_EQ(CanvasDrawTextAtPoint(p, cv, "U1", "QxArrow", MakePoint(175, 92), VAL_CENTER), 0);
  ASSERT_EQ(CanvasEndBatchDraw(p, cv), 0);
  const auto &o = ops();
  ASSERT_EQ(o.size(), 5u);
  EXPECT_EQ(o[0].kind, Op::Kind::Clear);
  EXPECT_EQ(o[1].kind, Op::Kind::Line);
  EXPECT_EQ(o[1].penWidth, 3);
  EXPECT_EQ(o[1].penColor, 0x0000FF);
  EXPECT_EQ(o[1].points[1].x, 160);
  EXPECT_EQ(o[2].kind, Op::Kind::Poly);
  EXPECT_TRUE(o[2].wrap);
  EXPECT_EQ(o[2].drawMode, VAL_DRAW_FRAME_AND_INTERIOR);
  EXPECT_EQ(o[2].fillColor, 0x0000FF);
  EXPECT_EQ(o[2].points.size(), 3u);
  EXPECT_EQ(o[3].kind, Op::Kind::Oval);
  EXPECT_EQ(o[3].penWidth, 1); // the default pen
  EXPECT_EQ(o[3].penColor, 0);
  EXPECT_EQ(o[3].fillColor, 0xECE9D8);
  EXPECT_EQ(o[4].kind, Op::Kind::Text);
  EXPECT_EQ(o[4].font, "QxArrow");
  EXPECT_EQ(o[4].alignment, VAL_CENTER);
  const qxui::MetaFont *f = qxui::findMetaFont("QxArrow");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->typeface, "Letter Gothic");
  EXPECT_EQ(f->pointSize, 8);
  // The next sample clears the whole canvas: the old operations are gone.
  CanvasClear(p, cv, MakeRect(0, 0, -1, -1));
  EXPECT_EQ(ops().size(), 1u);
  // A partial clear is an operation of its own.
  CanvasClear(p, cv, MakeRect(10, 10, 5, 5));
  int n = 0;
  GetCtrlAttribute(p, cv, ATTR_NUM_CANVAS_OPS, &n);
  EXPECT_EQ(n, 2);
  // Bad input.
  EXPECT_EQ(CanvasEndBatchDraw(p, cv), UIEOperationNotApplicable);
  EXPECT_EQ(CanvasDrawPoly(p, cv, 3, nullptr, 1, 3), UIENullPointer);
  EXPECT_EQ(CanvasDrawOval(p, cv, MakeRect(0, 0, 1, 1), 0), UIEValueOutOfRange);
  EXPECT_EQ(CanvasDrawTextAtPoint(p, cv, "x", "", MakePoint(0, 0), 10), UIEValueOutOfRange);
  EXPECT_EQ(CanvasDrawBitmap(p, cv, 12345, MakeRect(0, 0, -1, -1), MakeRect(0, 0, -1, -1)), UIEInvalidBitmap);
  int num = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  EXPECT_EQ(CanvasDrawLine(p, num, MakePoint(0, 0), MakePoint(1, 1)), UIEOperationNotApplicable);
}

// A polygon keeps every point in order, however many it has: short ones are held in the
// operation, longer ones on the heap, and a copy of the canvas (as a copied panel makes)
// holds the same points.
TEST_F(CanvasTest, APolygonKeepsAllItsPointsShortOrLong) {
  std::vector<Point> star;
  for (int k = 0; k < 9; ++k)
    star.push_back(MakePoint(10 * k, 100 - 7 * k));
  for (int n = 0; n <= 9; ++n)
    ASSERT_EQ(CanvasDrawPoly(p, cv, n, star.data(), 0, VAL_DRAW_FRAME), 0) << n;
  const auto clone = qxui::findControl(p, cv, nullptr)->as<qxui::CanvasData>()->clone();
  const auto *copied = dynamic_cast<const qxui::CanvasData *>(clone.get());
  ASSERT_NE(copied, nullptr);
  for (const auto *list : {&ops(), &copied->ops}) {
    ASSERT_EQ(list->size(), 10u);
    for (int n = 0; n <= 9; ++n) {
      const Op &op = (*list)[static_cast<std::size_t>(n)];
      ASSERT_EQ(op.points.size(), static_cast<std::size_t>(n));
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(op.points[static_cast<std::size_t>(k)].x, 10 * k) << n;
        EXPECT_EQ(op.points[static_cast<std::size_t>(k)].y, 100 - 7 * k) << n;
      }
    }
  }
}

// A canvas drawn again from what it holds (a label and an arrow head of its own operations)
// records each copy whole, also when its list of operations grows under the call.
TEST_F(CanvasTest, DrawingFromItsOwnOperationsCopiesThemWhole) {
  ASSERT_EQ(CanvasDrawTextAtPoint(p, cv, "U1N", "QxArrow", MakePoint(7, 9), VAL_CENTER), 0);
  const Point head[] = {{170, 92}, {160, 89}, {160, 95}};
  ASSERT_EQ(CanvasDrawPoly(p, cv, 3, head, 1, VAL_DRAW_FRAME), 0);
  for (int i = 0; i < 40; ++i) {
    const Op &label = ops()[0];
    ASSERT_EQ(CanvasDrawTextAtPoint(p, cv, label.text.c_str(), label.font.c_str(), label.points[0], VAL_CENTER), 0);
    const Op &arrow = ops()[1];
    ASSERT_EQ(CanvasDrawPoly(p, cv, 3, arrow.points.data(), 1, VAL_DRAW_FRAME), 0);
  }
  ASSERT_EQ(ops().size(), 82u);
  for (std::size_t k = 0; k < ops().size(); k += 2) {
    EXPECT_EQ(ops()[k].text, "U1N") << k;
    EXPECT_EQ(ops()[k].font, "QxArrow") << k;
    EXPECT_EQ(ops()[k].points[0].x, 7) << k;
    ASSERT_EQ(ops()[k + 1].points.size(), 3u) << k;
    EXPECT_EQ(ops()[k + 1].points[2].y, 95) << k;
  }
}

// Everything a canvas records of an operation, to compare two canvases.
std::string describe(const std::vector<Op> &ops) {
  std::string out;
  for (const Op &op : ops) {
    out += std::to_string(static_cast<int>(op.kind)) + " pen " + std::to_string(op.penWidth) + "/" +
           std::to_string(op.penColor) + "/" + std::to_string(op.fillColor) + " mode " + std::to_string(op.drawMode) +
           (op.wrap ? " wrap" : "") + " rect " + std::to_string(op.rect.top) + "," + std::to_string(op.rect.left) +
           "," + std::to_string(op.rect.height) + "," + std::to_string(op.rect.width) + " '" + op.text + "' " +
           op.font + " " + std::to_string(op.alignment) + " pts";
    for (const Point &pt : op.points)
      out += " " + std::to_string(pt.x) + ":" + std::to_string(pt.y);
    out += "\n";
  }
  return out;
}

// A drawing given whole, each operation with the pen it was drawn with, records what the same
// calls made one by one record: a whole clear drops what came before, and the canvas's pen is
// left as the last operation's.
TEST_F(CanvasTest, OperationsGivenWholeAreRecordedAsTheSingleCallsRecordThem) {
  struct Pen {
    int width, color, fill;
  };
  auto line = [](int x) {
    Op op{Op::Kind::Line};
    op.points = {MakePoint(x, 0), MakePoint(x, 50)};
    return op;
  };
  auto poly = [] {
    Op op{Op::Kind::Poly};
    op.points = {MakePoint(1, 1), MakePoint(9, 1), MakePoint(9, 9), MakePoint(5, 12), MakePoint(1, 9)};
    op.wrap = true;
    op.drawMode = VAL_DRAW_FRAME_AND_INTERIOR;
    return op;
  };
  auto shape = [](Op::Kind kind, Rect r) {
    Op op{kind};
    op.rect = r;
    op.drawMode = kind == Op::Kind::Clear ? VAL_DRAW_FRAME : VAL_DRAW_INTERIOR;
    return op;
  };
  auto text = [](const char *t) {
    Op op{Op::Kind::Text};
    op.text = t;
    op.font = "QxArrow";
    op.points = {MakePoint(30, 40)};
    op.alignment = VAL_LOWER_RIGHT;
    return op;
  };
  const Rect all = MakeRect(0, 0, -1, -1), part = MakeRect(10, 10, 20, 20);
  struct Step {
    bool isPen;
    Pen pen;
    Op op;
  };
  auto P = [](int w, int c, int f) { return Step{true, {w, c, f}, Op{Op::Kind::Clear}}; };
  auto O = [](Op op) { return Step{false, {}, std::move(op)}; };
  const struct Case {
    const char *name;
    std::vector<Step> steps;
  } cases[] = {
      {"appended to what it shows",
       {O(line(1)), P(3, 0xFF0000, 0x00FF00), O(poly()), O(shape(Op::Kind::Oval, MakeRect(5, 6, 7, 8))),
        P(1, 0, 0xECE9D8), O(shape(Op::Kind::Rect, part)), O(text("U1N"))}},
      {"a whole clear first", {O(shape(Op::Kind::Clear, all)), P(2, 0x0000FF, 0x0000FF), O(line(4)), O(text("I3"))}},
      {"a whole clear in the middle",
       {O(line(2)), P(5, 0x00FF00, 0xFFFFFF), O(line(3)), O(shape(Op::Kind::Clear, all)), O(line(6))}},
      {"a part cleared", {O(line(2)), P(4, 0x808080, 0x101010), O(shape(Op::Kind::Clear, part)), O(line(7))}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const int single = NewCtrl(p, CTRL_CANVAS, "", 0, 0), whole = NewCtrl(p, CTRL_CANVAS, "", 0, 0);
    for (int canvas : {single, whole}) {
      SetCtrlAttribute(p, canvas, ATTR_WIDTH, 185);
      SetCtrlAttribute(p, canvas, ATTR_HEIGHT, 185);
      SetCtrlAttribute(p, canvas, ATTR_PEN_WIDTH, 2); // what someone drew before with a pen of theirs
      SetCtrlAttribute(p, canvas, ATTR_PEN_COLOR, 0x123456);
      ASSERT_EQ(CanvasDrawLine(p, canvas, MakePoint(0, 0), MakePoint(9, 9)), 0);
    }
    std::vector<Op> given;
    Pen pen{2, 0x123456, 0xFFFFFF};
    for (const Step &s : c.steps) {
      if (s.isPen) {
        pen = s.pen;
        SetCtrlAttribute(p, single, ATTR_PEN_WIDTH, pen.width);
        SetCtrlAttribute(p, single, ATTR_PEN_COLOR, pen.color);
        SetCtrlAttribute(p, single, ATTR_PEN_FILL_COLOR, pen.fill);
        continue;
      }
      const Op &op = s.op;
      switch (op.kind) {
      case Op::Kind::Clear: ASSERT_EQ(CanvasClear(p, single, op.rect), 0); break;
      case Op::Kind::Line: ASSERT_EQ(CanvasDrawLine(p, single, op.points[0], op.points[1]), 0); break;
      case Op::Kind::Poly:
        ASSERT_EQ(CanvasDrawPoly(p, single, static_cast<int>(op.points.size()), op.points.data(), 1, op.drawMode), 0);
        break;
      case Op::Kind::Oval: ASSERT_EQ(CanvasDrawOval(p, single, op.rect, op.drawMode), 0); break;
      case Op::Kind::Rect: ASSERT_EQ(CanvasDrawRect(p, single, op.rect, op.drawMode), 0); break;
      case Op::Kind::Text:
        ASSERT_EQ(CanvasDrawTextAtPoint(p, single, op.text.c_str(), op.font.c_str(), op.points[0], op.alignment), 0);
        break;
      case Op::Kind::Bitmap: FAIL(); break;
      }
      Op &g = given.emplace_back(op);
      g.penWidth = pen.width;
      g.penColor = pen.color;
      g.fillColor = pen.fill;
    }
    unsigned long long before = 0, after = 0;
    GetCanvasDrawing(p, whole, &before);
    ASSERT_EQ(CanvasDrawOperations(p, whole, given), 0);
    GetCanvasDrawing(p, whole, &after);
    EXPECT_NE(after, before);
    const auto *a = qxui::findControl(p, single, nullptr)->as<qxui::CanvasData>();
    const auto *b = qxui::findControl(p, whole, nullptr)->as<qxui::CanvasData>();
    EXPECT_EQ(describe(b->ops), describe(a->ops));
    for (int attribute : {ATTR_PEN_WIDTH, ATTR_PEN_COLOR, ATTR_PEN_FILL_COLOR}) {
      int x = -1, y = -2;
      GetCtrlAttribute(p, single, attribute, &x);
      GetCtrlAttribute(p, whole, attribute, &y);
      EXPECT_EQ(y, x) << attribute;
    }
  }
}

// An operation a single call would refuse keeps the whole drawing off the canvas.
TEST_F(CanvasTest, AMalformedOperationRecordsNothing) {
  ASSERT_EQ(CanvasDrawLine(p, cv, MakePoint(0, 0), MakePoint(9, 9)), 0);
  auto with = [](Op::Kind kind, auto change) {
    Op op{kind};
    change(op);
    return op;
  };
  Op fine{Op::Kind::Line};
  fine.points = {MakePoint(1, 1), MakePoint(2, 2)};
  const struct Case {
    const char *name;
    Op bad;
    int expected;
  } cases[] = {
      {"a line of one point", with(Op::Kind::Line, [](Op &o) { o.points = {MakePoint(1, 1)}; }), UIEValueOutOfRange},
      {"a polygon in no draw mode", with(Op::Kind::Poly, [](Op &o) { o.drawMode = 99; }), UIEValueOutOfRange},
      {"an oval in no draw mode", with(Op::Kind::Oval, [](Op &o) { o.drawMode = -1; }), UIEValueOutOfRange},
      {"a text without its point", with(Op::Kind::Text, [](Op &o) { o.alignment = VAL_CENTER; }), UIEValueOutOfRange},
      {"a text in no alignment",
       with(Op::Kind::Text,
            [](Op &o) {
              o.points = {MakePoint(1, 1)};
              o.alignment = 99;
            }),
       UIEValueOutOfRange},
      {"a bitmap without its image", with(Op::Kind::Bitmap, [](Op &) {}), UIEInvalidBitmap},
  };
  const std::string shown = describe(ops());
  unsigned long long before = 0, after = 0;
  GetCanvasDrawing(p, cv, &before);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Op> given{fine, c.bad, fine};
    EXPECT_EQ(CanvasDrawOperations(p, cv, given), c.expected);
    EXPECT_EQ(describe(ops()), shown);
    GetCanvasDrawing(p, cv, &after);
    EXPECT_EQ(after, before);
  }
  std::vector<Op> given{fine};
  EXPECT_LT(CanvasDrawOperations(p, 9999, given), 0);
  EXPECT_LT(CanvasDrawOperations(9999, cv, given), 0);
  const int numeric = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  EXPECT_LT(CanvasDrawOperations(p, numeric, given), 0);
  std::vector<Op> none;
  EXPECT_EQ(CanvasDrawOperations(p, cv, none), 0);
  EXPECT_EQ(describe(ops()), shown);
}

// A font created again as it stands changes nothing; created with another size, it takes it.
TEST_F(UiTest, AMetaFontCreatedAgainTakesWhatItIsGiven) {
  ASSERT_EQ(CreateMetaFont("QxLabel", "Monospace", 8, 0, 0, 0, 0), 0);
  ASSERT_EQ(CreateMetaFont("QxLabel", "Monospace", 8, 0, 0, 0, 0), 0);
  ASSERT_EQ(qxui::findMetaFont("QxLabel")->pointSize, 8);
  ASSERT_EQ(CreateMetaFont("QxLabel", "Monospace", 11, 1, 0, 0, 0), 0);
  EXPECT_EQ(qxui::findMetaFont("QxLabel")->pointSize, 11);
  EXPECT_TRUE(qxui::findMetaFont("QxLabel")->bold);
  ASSERT_EQ(CreateMetaFont("QxLabel", "Serif", 11, 1, 0, 0, 0), 0);
  EXPECT_EQ(qxui::findMetaFont("QxLabel")->typeface, "Serif");
}

// Views hear of a batch once, when it ends.
TEST_F(CanvasTest, BatchDrawingReachesTheViewsAtItsEnd) {
  struct Counter : qxui::View {
    int items = 0;
    void apply(const std::vector<qxui::Change> &changes) override {
      for (const auto &c : changes)
        items += c.what == qxui::Change::What::CtrlItems;
    }
  } view;
  qxui::addView(&view);
  CanvasStartBatchDraw(p, cv);
  for (int i = 0; i < 10; ++i)
    CanvasDrawLine(p, cv, MakePoint(i, 0), MakePoint(i, 10));
  ProcessDrawEvents();
  EXPECT_EQ(view.items, 0);
  CanvasEndBatchDraw(p, cv);
  ProcessDrawEvents();
  EXPECT_EQ(view.items, 1);
  qxui::removeView(&view);
}

int drawLabel(int surface, const PrintPageInfo *page, void *data) {
  *static_cast<PrintPageInfo *>(data) = *page;
  SurfaceSetPen(surface, 2, 0x010101);
  SurfaceSetBrush(surface, 0xFFFFFF);
  SurfaceSetFont(surface, "Arial", 58, 0, 0);
  SurfaceDrawRectangle(surface, MakeRect(601, 601, 1049, 1566));
  SurfaceDrawText(surface, 640, 700, "A:   4-20 mA");
  return 0;
}

TEST_F(UiTest, DrawingSurfaceAndPrintOnePage) {
  int s = 0;
  ASSERT_EQ(NewDrawingSurface(372, 368, &s), 0);
  ASSERT_EQ(SurfaceSetPen(s, 1, 0x010101), 0);
  ASSERT_EQ(SurfaceSetBrush(s, 0xFFFFFF), 0);
  ASSERT_EQ(SurfaceSetFont(s, "Arial", 12, 0, 0), 0);
  ASSERT_EQ(SurfaceDrawRectangle(s, MakeRect(0, 0, 368, 372)), 0);
  ASSERT_EQ(SurfaceDrawLine(s, 30, 55, 345, 55), 0);
  ASSERT_EQ(SurfaceDrawArc(s, MakeRect(35, 40, 12, 12), 0, 360), 0);
  const Point tri[] = {{10, 10}, {20, 15}, {10, 20}};
  ASSERT_EQ(SurfaceDrawPolygon(s, 3, tri), 0);
  ASSERT_EQ(SurfaceDrawTextInRect(s, MakeRect(200, 40, 40, 300), "Beschreibung des Geräts", VAL_SURFACE_WRAP), 0);
  const qxui::Surface *surf = qxui::findSurface(s);
  ASSERT_NE(surf, nullptr);
  EXPECT_EQ(surf->ops.size(), 8u);
  EXPECT_EQ(surf->ops[5].kind, qxui::SurfaceOp::Kind::Arc);
  std::vector<unsigned char> px(372 * 368 * 3, 0);
  ASSERT_EQ(GetDrawingSurfacePixels(s, px.data(), px.size()), 0);
  EXPECT_EQ(px[0], 0xFF); // blank headless
  EXPECT_EQ(px.back(), 0xFF);
  EXPECT_EQ(GetDrawingSurfacePixels(s, px.data(), px.size() - 1), UIEBufferTooSmall);
  // The pixels make a bitmap for the preview canvas.
  int bmp = 0;
  ASSERT_EQ(NewBitmap(-1, 24, 372, 368, nullptr, px.data(), nullptr, &bmp), 0);
  ASSERT_EQ(DiscardBitmap(bmp), 0);
  ASSERT_EQ(DiscardDrawingSurface(s), 0);
  EXPECT_EQ(SurfaceDrawLine(s, 0, 0, 1, 1), UIEInvalidSurface);
  // Print: the dialog answers with a printer of 24 px/mm; the page is drawn and printed.
  int owner = panel();
  PrintPageInfo seen{};
  ui.script().answerPrint(4800, 6800, 24.0, 24.0);
  ASSERT_EQ(PrintOnePage(owner, "Scribble Printout", drawLabel, &seen), 1);
  EXPECT_EQ(seen.pxPerMmX, 24.0);
  ASSERT_EQ(qxui::printedPages().size(), 1u);
  const qxui::Surface &page = qxui::printedPages()[0];
  EXPECT_EQ(page.width, 4800);
  EXPECT_EQ(page.ops.size(), 5u);
  EXPECT_EQ(page.ops[4].text, "A:   4-20 mA");
  // Cancel prints nothing; an unscripted dialog is a test failure and prints nothing.
  ui.script().cancelPrint();
  EXPECT_EQ(PrintOnePage(owner, "Scribble Printout", drawLabel, &seen), 0);
  EXPECT_EQ(qxui::printedPages().size(), 1u);
  EXPECT_EQ(PrintOnePage(owner, "x", drawLabel, &seen), 0);
  EXPECT_EQ(ui.failures().size(), 1u);
  ui.clearFailures();
  EXPECT_EQ(PrintOnePage(999, "x", drawLabel, &seen), UIEInvalidPanel);
  EXPECT_EQ(NewDrawingSurface(0, 10, &s), UIEValueOutOfRange);
}

TEST_F(UiTest, PrintPanelGoesToTheDrawingBackendAndIsRecorded) {
  int p = panel();
  ui.script().answerPrint().cancelPrint();
  EXPECT_EQ(PrintPanel(p, "", 1, 0, 1), 1);        // the dialog: Print
  EXPECT_EQ(PrintPanel(p, nullptr, 0, 1, 1), 0);   // the dialog: Cancel
  EXPECT_EQ(PrintPanel(p, "out.pdf", 1, 0, 0), 1); // to a file: no dialog
  EXPECT_EQ(PrintPanel(999, "", 1, 0, 1), UIEInvalidPanel);
  EXPECT_TRUE(ui.script().empty());
  const auto &r = qxui::panelPrints();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].result, 1);
  EXPECT_EQ(r[1].result, 0);
  EXPECT_EQ(r[1].fileName, "");
  EXPECT_EQ(r[1].scaling, 0);
  EXPECT_EQ(r[1].visibleAreaOnly, 1);
  EXPECT_EQ(r[2].fileName, "out.pdf");
  EXPECT_EQ(r[2].interactive, 0);

  // Print settings: the three known ones, integers only.
  int v = 5;
  EXPECT_EQ(GetPrintAttribute(ATTR_PRINT_1301, &v), 0);
  EXPECT_EQ(v, 0); // never set
  EXPECT_EQ(SetPrintAttribute(ATTR_PRINT_1301, -1), 0);
  EXPECT_EQ(GetPrintAttribute(ATTR_PRINT_1301, &v), 0);
  EXPECT_EQ(v, -1);
  EXPECT_EQ(SetPrintAttribute(ATTR_PRINT_1302, "x"), UIEDataTypeMismatch);
  EXPECT_EQ(SetPrintAttribute(ATTR_VISIBLE, 1), UIEInvalidAttribute);
  EXPECT_EQ(GetPrintAttribute(ATTR_VISIBLE, &v), UIEInvalidAttribute);
}

} // namespace
