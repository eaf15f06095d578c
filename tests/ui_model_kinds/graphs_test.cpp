// Graphs: the selected-axis mechanism for axis attributes (names, gains), plots from typed
// arrays, deleting plots with delayed or immediate redraw, axis items and scaling, cursors.
#include "fixture.h"
#include "qxm/ui/kinddata.h"

using namespace uitest;

namespace {

// A view that counts the batches in which the graph's plots changed.
struct GraphView : qxui::View {
  int graphBatches = 0;
  int panel = 0, control = 0;
  void apply(const std::vector<qxui::Change> &changes) override {
    for (const auto &c : changes)
      if (c.panel == panel && c.control == control && c.what == qxui::Change::What::CtrlItems) {
        ++graphBatches;
        return;
      }
  }
};

class GraphTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    p = panel();
    g = NewCtrl(p, CTRL_GRAPH, "", 0, 0);
    SetCtrlAttribute(p, g, ATTR_WIDTH, 600);
  }
  qxui::GraphData &data() { return *qxui::findControl(p, g, nullptr)->as<qxui::GraphData>(); }
  int p = 0, g = 0;
};

TEST_F(GraphTest, AxisAttributesApplyToTheSelectedAxis) {
  struct Case {
    int select, axis, attr;
    double value;
  } cases[] = {
      {ATTR_ACTIVE_XAXIS, VAL_BOTTOM_XAXIS, ATTR_XAXIS_GAIN, 0.25},
      {ATTR_ACTIVE_XAXIS, VAL_TOP_XAXIS, ATTR_XAXIS_GAIN, 2.0},
      {ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS, ATTR_YAXIS_GAIN, 1.0},
      {ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS, ATTR_YAXIS_OFFSET, -3.0},
      {ATTR_ACTIVE_XAXIS, VAL_TOP_XAXIS, ATTR_XAXIS_OFFSET, 5.0},
  };
  for (const Case &k : cases) {
    ASSERT_EQ(SetCtrlAttribute(p, g, k.select, k.axis), 0);
    ASSERT_EQ(SetCtrlAttribute(p, g, k.attr, k.value), 0);
  }
  auto &d = data();
  EXPECT_EQ(d.axes[VAL_BOTTOM_XAXIS].gain, 0.25);
  EXPECT_EQ(d.axes[VAL_TOP_XAXIS].gain, 2.0);
  EXPECT_EQ(d.axes[VAL_TOP_XAXIS].offset, 5.0);
  EXPECT_EQ(d.axes[VAL_RIGHT_YAXIS].offset, -3.0);
  EXPECT_EQ(d.axes[VAL_LEFT_YAXIS].offset, 0.0);
  // Reading goes through the selection too.
  SetCtrlAttribute(p, g, ATTR_ACTIVE_XAXIS, VAL_BOTTOM_XAXIS);
  double gain = 0;
  GetCtrlAttribute(p, g, ATTR_XAXIS_GAIN, &gain);
  EXPECT_EQ(gain, 0.25);
  SetCtrlAttribute(p, g, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS);
  ASSERT_EQ(SetCtrlAttribute(p, g, ATTR_YNAME, "%"), 0);
  ASSERT_EQ(SetCtrlAttribute(p, g, ATTR_YNAME_CHARSET, VAL_CHARSET_CYRILLIC), 0);
  SetCtrlAttribute(p, g, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
  std::string name = "?";
  GetCtrlAttribute(p, g, ATTR_YNAME, &name);
  EXPECT_EQ(name, "");
  EXPECT_EQ(data().axes[VAL_RIGHT_YAXIS].name, "%");
  // x-axis codes cannot select a y axis; gains are never 0.
  EXPECT_EQ(SetCtrlAttribute(p, g, ATTR_ACTIVE_XAXIS, VAL_LEFT_YAXIS), UIEValueOutOfRange);
  EXPECT_EQ(SetCtrlAttribute(p, g, ATTR_XAXIS_GAIN, 0.0), UIEValueOutOfRange);
  EXPECT_EQ(SetCtrlAttribute(p, g, ATTR_XAXIS_GAIN, "1"), UIEBadValueType);
  // The plot area the pages align graphs with; the right axis, named above, takes room
  // for its labels, an unnamed unused one does not.
  int left = 0, width = 0;
  GetCtrlAttribute(p, g, ATTR_PLOT_AREA_LEFT, &left);
  GetCtrlAttribute(p, g, ATTR_PLOT_AREA_WIDTH, &width);
  EXPECT_EQ(left, 50);
  EXPECT_EQ(width, 500);
  SetCtrlAttribute(p, g, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS);
  SetCtrlAttribute(p, g, ATTR_YNAME, "");
  GetCtrlAttribute(p, g, ATTR_PLOT_AREA_WIDTH, &width);
  EXPECT_EQ(width, 530);
  EXPECT_EQ(SetCtrlAttribute(p, g, ATTR_PLOT_AREA_WIDTH, 1), UIEInvalidAttribute);
}

// Points appended to an XY plot extend it in place and tell the views; a plot of index x, an
// unknown handle or a missing array is refused and leaves the plot as it was.
TEST_F(GraphTest, PointsAppendToAnXYPlot) {
  GraphView view;
  view.panel = p;
  view.control = g;
  qxui::addView(&view);
  const std::uint32_t xs[] = {0, 2, 5};
  const float ys[] = {1.0f, 2.0f, 3.0f};
  const int h =
      PlotXY(p, g, xs, ys, 2, VAL_UNSIGNED_INTEGER, VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0x00FF00);
  const int indexed = PlotY(p, g, ys, 3, VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
  ProcessDrawEvents();
  const int before = view.graphBatches;
  ASSERT_EQ(AppendGraphPlotPoints(p, g, h, xs + 2, ys + 2, 1, VAL_UNSIGNED_INTEGER, VAL_FLOAT), 0);
  ui.pass();
  EXPECT_EQ(view.graphBatches, before + 1);
  EXPECT_EQ(data().plots[0].x, (std::vector<double>{0, 2, 5}));
  EXPECT_EQ(data().plots[0].y, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(data().plots[0].color, 0x00FF00);
  struct Bad {
    int plot;
    const void *x, *y;
    int count, type, rc;
  } bad[] = {
      {indexed, xs, ys, 1, VAL_FLOAT, UIEValueOutOfRange}, {h + 100, xs, ys, 1, VAL_FLOAT, UIEIndexOutOfRange},
      {h, nullptr, ys, 1, VAL_FLOAT, UIENullPointer},      {h, xs, ys, -1, VAL_FLOAT, UIEValueOutOfRange},
      {h, xs, ys, 1, VAL_STRING, UIEValueOutOfRange},
  };
  for (const Bad &c : bad) {
    EXPECT_EQ(AppendGraphPlotPoints(p, g, c.plot, c.x, c.y, c.count, VAL_UNSIGNED_INTEGER, c.type), c.rc) << c.plot;
    EXPECT_EQ(data().plots[0].y.size(), 3u);
    EXPECT_EQ(data().plots[0].x.size(), 3u);
  }
  qxui::removeView(&view);
}

// Points appended to a plot of index x extend it; an XY plot or an unknown handle is refused.
// The graph's plot set stays across appends and changes with every plot added or deleted and
// for a copy of the panel, so that a page appending to the plots it drew knows them again.
TEST_F(GraphTest, PointsAppendToAnIndexPlotAndThePlotSetNamesThePlots) {
  const float ys[] = {1.0f, 2.0f, 3.0f};
  const std::uint32_t xs[] = {0, 2};
  const int indexed = PlotY(p, g, ys, 2, VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
  unsigned long long drawn = 0, now = 0;
  ASSERT_EQ(GetGraphPlotSet(p, g, &drawn), 0);
  ASSERT_EQ(AppendGraphPlotY(p, g, indexed, ys + 2, 1, VAL_FLOAT), 0);
  EXPECT_EQ(data().plots[0].y, (std::vector<double>{1, 2, 3}));
  EXPECT_TRUE(data().plots[0].x.empty());
  ASSERT_EQ(GetGraphPlotSet(p, g, &now), 0);
  EXPECT_EQ(now, drawn);
  const int xy = PlotXY(p, g, xs, ys, 2, VAL_UNSIGNED_INTEGER, VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
  EXPECT_EQ(AppendGraphPlotY(p, g, xy, ys, 1, VAL_FLOAT), UIEValueOutOfRange);
  EXPECT_EQ(AppendGraphPlotY(p, g, xy + 100, ys, 1, VAL_FLOAT), UIEIndexOutOfRange);
  EXPECT_EQ(AppendGraphPlotY(p, g, indexed, nullptr, 1, VAL_FLOAT), UIENullPointer);
  EXPECT_EQ(data().plots[1].y.size(), 2u);
  EXPECT_EQ(GetGraphPlotSet(p, g, nullptr), UIENullPointer);
  std::set<unsigned long long> seen{drawn};
  ASSERT_EQ(GetGraphPlotSet(p, g, &now), 0);
  EXPECT_TRUE(seen.insert(now).second) << "a plot added";
  DeleteGraphPlot(p, g, xy, VAL_DELAYED_DRAW);
  ASSERT_EQ(GetGraphPlotSet(p, g, &now), 0);
  EXPECT_TRUE(seen.insert(now).second) << "a plot deleted";
  const int copy = qxui::copyPanel(p, 0);
  ASSERT_GT(copy, 0);
  ASSERT_EQ(GetGraphPlotSet(copy, g, &now), 0);
  EXPECT_TRUE(seen.insert(now).second) << "a copy";
  DiscardPanel(copy);
}

// Points appended one call a point land as one call with all of them does, for every element
// type and with x values; each lands on the plot its handle names also after plots made before
// it were deleted, and the handle of a deleted plot is refused.
TEST_F(GraphTest, PointsAppendedOneAtATimeLandAsAllAtOnceOnThePlotTheirHandleNames) {
  // Four elements of the widest type (the x values of an XY plot start one element in).
  const unsigned char bytes[4 * 8] = {0x80, 0x01, 0xFF, 0x3F, 0x00, 0x41, 0x10, 0xC0, 0x33, 0xFE, 0x02,
                                      0x40, 0x55, 0x20, 0x9A, 0x3F, 0xF0, 0x0F, 0x01, 0x80, 0x7E, 0x11,
                                      0xE5, 0x41, 0x07, 0xB0, 0x60, 0x0D, 0x42, 0x99, 0x01, 0xC1};
  for (int type = 0; type < VAL_NUM_DATA_TYPES; ++type) {
    if (type == VAL_STRING)
      continue;
    DeleteGraphPlot(p, g, -1, VAL_DELAYED_DRAW);
    const std::size_t size = type == VAL_DOUBLE                                                         ? 8
                             : type == VAL_INTEGER || type == VAL_UNSIGNED_INTEGER || type == VAL_FLOAT ? 4
                             : type == VAL_SHORT_INTEGER || type == VAL_UNSIGNED_SHORT_INTEGER          ? 2
                                                                                                        : 1;
    const int whole = PlotY(p, g, bytes, 3, type, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
    const int wholeXY = PlotXY(p, g, bytes + size, bytes, 3, type, type, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
    const int single = PlotY(p, g, bytes, 1, type, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
    const int singleXY = PlotXY(p, g, bytes + size, bytes, 1, type, type, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
    for (std::size_t k = 1; k < 3; ++k) {
      ASSERT_EQ(AppendGraphPlotY(p, g, single, bytes + k * size, 1, type), 0) << type;
      ASSERT_EQ(AppendGraphPlotPoints(p, g, singleXY, bytes + (k + 1) * size, bytes + k * size, 1, type, type), 0)
          << type;
    }
    ASSERT_EQ(data().plots.size(), 4u);
    EXPECT_EQ(data().plots[2].y, data().plots[0].y) << type << " " << whole;
    EXPECT_TRUE(data().plots[2].x.empty()) << type;
    EXPECT_EQ(data().plots[3].x, data().plots[1].x) << type << " " << wholeXY;
    EXPECT_EQ(data().plots[3].y, data().plots[1].y) << type;
  }
  DeleteGraphPlot(p, g, -1, VAL_DELAYED_DRAW);
  const std::int32_t levels[] = {10, 20, 30, 40};
  int plots[4] = {};
  for (int k = 0; k < 4; ++k)
    plots[k] = PlotY(p, g, levels + k, 1, VAL_INTEGER, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  ASSERT_EQ(DeleteGraphPlot(p, g, plots[1], VAL_DELAYED_DRAW), 0);
  for (int k : {3, 2, 0})
    ASSERT_EQ(AppendGraphPlotY(p, g, plots[k], levels + k, 1, VAL_INTEGER), 0) << k;
  EXPECT_EQ(AppendGraphPlotY(p, g, plots[1], levels, 1, VAL_INTEGER), UIEIndexOutOfRange);
  EXPECT_EQ(AppendGraphPlotY(p, g, plots[0] - 1, levels, 1, VAL_INTEGER), UIEIndexOutOfRange);
  EXPECT_EQ(AppendGraphPlotY(p, g, plots[3] + 1, levels, 1, VAL_INTEGER), UIEIndexOutOfRange);
  EXPECT_EQ(ReserveGraphPlotPoints(p, g, plots[1], 8), UIEIndexOutOfRange);
  ASSERT_EQ(data().plots.size(), 3u);
  EXPECT_EQ(data().plots[1].handle, plots[2]);
  EXPECT_EQ(data().plots[0].y, (std::vector<double>{10, 10}));
  EXPECT_EQ(data().plots[1].y, (std::vector<double>{30, 30}));
  EXPECT_EQ(data().plots[2].y, (std::vector<double>{40, 40}));
}

// One point added to each of many plots in one call: element k to the plot plots[k] names (a plot
// named twice takes both, in order), with every element type read at its own width, also after a
// plot before them was deleted; the views are told the graph changed.
TEST_F(GraphTest, APointAppendedToEachOfManyPlotsLandsOnThePlotItsHandleNames) {
  GraphView view;
  view.panel = p;
  view.control = g;
  qxui::addView(&view);
  const unsigned char bytes[3 * 8] = {0x80, 0x01, 0xFF, 0x3F, 0x00, 0x41, 0x10, 0xC0, 0x33, 0xFE, 0x02, 0x40,
                                      0x55, 0x20, 0x9A, 0x3F, 0xF0, 0x0F, 0x01, 0x80, 0x7E, 0x11, 0xE5, 0x41};
  for (int type = 0; type < VAL_NUM_DATA_TYPES; ++type) {
    if (type == VAL_STRING)
      continue;
    SCOPED_TRACE(type);
    DeleteGraphPlot(p, g, -1, VAL_DELAYED_DRAW);
    int batch[3] = {}, single[3] = {};
    for (int &h : batch)
      h = PlotY(p, g, bytes, 1, type, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
    for (int &h : single)
      h = PlotY(p, g, bytes, 1, type, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
    ui.pass();
    const int before = view.graphBatches;
    ASSERT_EQ(AppendGraphPlotsY(p, g, batch, bytes, 3, type), 0);
    ui.pass();
    EXPECT_EQ(view.graphBatches, before + 1);
    const std::size_t size = type == VAL_DOUBLE                                                         ? 8
                             : type == VAL_INTEGER || type == VAL_UNSIGNED_INTEGER || type == VAL_FLOAT ? 4
                             : type == VAL_SHORT_INTEGER || type == VAL_UNSIGNED_SHORT_INTEGER          ? 2
                                                                                                        : 1;
    for (std::size_t k = 0; k < 3; ++k)
      ASSERT_EQ(AppendGraphPlotY(p, g, single[k], bytes + k * size, 1, type), 0);
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_EQ(data().plots[k].y, data().plots[k + 3].y) << k;
  }
  // Handles out of order and one named twice, after a plot between them was deleted (the plots
  // no longer stand as far apart as their handles).
  DeleteGraphPlot(p, g, -1, VAL_DELAYED_DRAW);
  const std::int32_t levels[] = {1, 2, 3, 4};
  int plots[3] = {};
  for (int k = 0; k < 3; ++k)
    plots[k] = PlotY(p, g, levels + k, 1, VAL_INTEGER, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  ASSERT_EQ(DeleteGraphPlot(p, g, plots[1], VAL_DELAYED_DRAW), 0);
  const int order[] = {plots[2], plots[0], plots[2]};
  const std::int32_t values[] = {30, 20, 31};
  ASSERT_EQ(AppendGraphPlotsY(p, g, order, values, 3, VAL_INTEGER), 0);
  EXPECT_EQ(data().plots[0].y, (std::vector<double>{1, 20}));
  EXPECT_EQ(data().plots[1].y, (std::vector<double>{3, 30, 31}));
  qxui::removeView(&view);
}

// A batch with anything wrong in it is refused whole: the plots named before the bad one got no
// point, and the views are told nothing.
TEST_F(GraphTest, ABatchOfPointsWithABadPartAppendsToNoPlot) {
  GraphView view;
  view.panel = p;
  view.control = g;
  qxui::addView(&view);
  const std::int32_t levels[] = {1, 2, 3};
  const std::uint32_t xs[] = {0};
  const int a = PlotY(p, g, levels, 1, VAL_INTEGER, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  const int b = PlotY(p, g, levels, 1, VAL_INTEGER, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  const int xy =
      PlotXY(p, g, xs, levels, 1, VAL_UNSIGNED_INTEGER, VAL_INTEGER, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
  const int deleted = PlotY(p, g, levels, 1, VAL_INTEGER, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  const int c = PlotY(p, g, levels, 1, VAL_INTEGER, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  ASSERT_EQ(DeleteGraphPlot(p, g, deleted, VAL_DELAYED_DRAW), 0);
  // A handle on another graph only: its graph has more plots than this one.
  const int other = NewCtrl(p, CTRL_GRAPH, "", 0, 0);
  int elsewhere = 0;
  for (int k = 0; k < 8; ++k)
    elsewhere = PlotY(p, other, levels, 1, VAL_INTEGER, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  const int stale = panel();
  const int staleGraph = NewCtrl(stale, CTRL_GRAPH, "", 0, 0);
  DiscardPanel(stale);
  const int numeric = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  ui.pass();
  const int batches = view.graphBatches;
  struct Case {
    const char *what;
    int panel, graph;
    std::vector<int> plots;
    int count, type, rc;
  } const cases[] = {
      {"a stale panel", stale, staleGraph, {a, b}, 2, VAL_INTEGER, UIEInvalidPanel},
      {"not a graph", p, numeric, {a, b}, 2, VAL_INTEGER, UIEOperationNotApplicable},
      {"a deleted plot", p, g, {a, b, deleted}, 3, VAL_INTEGER, UIEIndexOutOfRange},
      {"a plot of another graph", p, g, {a, c, elsewhere}, 3, VAL_INTEGER, UIEIndexOutOfRange},
      {"an XY plot", p, g, {a, b, xy}, 3, VAL_INTEGER, UIEValueOutOfRange},
      {"a bad data type", p, g, {a, b}, 2, VAL_STRING, UIEValueOutOfRange},
      {"a count below 0", p, g, {a, b}, -1, VAL_INTEGER, UIEValueOutOfRange},
      {"no handles", p, g, {}, 2, VAL_INTEGER, UIENullPointer},
      {"no plots at all", p, g, {}, 0, VAL_INTEGER, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(AppendGraphPlotsY(k.panel, k.graph, k.plots.empty() ? nullptr : k.plots.data(), levels, k.count, k.type),
              k.rc);
    ui.pass();
    EXPECT_EQ(view.graphBatches, batches);
    for (const qxui::GraphPlot &pl : data().plots)
      EXPECT_EQ(pl.y.size(), 1u) << pl.handle;
  }
  EXPECT_EQ(AppendGraphPlotsY(p, g, std::vector<int>{a, b}.data(), nullptr, 2, VAL_INTEGER), UIENullPointer);
  qxui::removeView(&view);
}

// Room kept for a plot: points appended up to it stay where they lie, the graph shows what it
// showed (no change handed to the views), and bad arguments are refused.
TEST_F(GraphTest, RoomKeptForAPlotHoldsTheAppendedPointsInPlace) {
  GraphView view;
  view.panel = p;
  view.control = g;
  qxui::addView(&view);
  const float ys[] = {1.0f, 2.0f, 3.0f, 4.0f};
  const std::uint32_t xs[] = {0, 1, 2, 3};
  const int indexed = PlotY(p, g, ys, 1, VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
  const int xy = PlotXY(p, g, xs, ys, 1, VAL_UNSIGNED_INTEGER, VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0);
  ui.pass();
  const int batches = view.graphBatches;
  ASSERT_EQ(ReserveGraphPlotPoints(p, g, indexed, 4), 0);
  ASSERT_EQ(ReserveGraphPlotPoints(p, g, xy, 4), 0);
  ui.pass();
  EXPECT_EQ(view.graphBatches, batches);
  const double *y0 = data().plots[0].y.data(), *x1 = data().plots[1].x.data(), *y1 = data().plots[1].y.data();
  ASSERT_EQ(AppendGraphPlotY(p, g, indexed, ys + 1, 3, VAL_FLOAT), 0);
  ASSERT_EQ(AppendGraphPlotPoints(p, g, xy, xs + 1, ys + 1, 3, VAL_UNSIGNED_INTEGER, VAL_FLOAT), 0);
  EXPECT_EQ(data().plots[0].y, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(data().plots[1].x, (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(data().plots[0].y.data(), y0);
  EXPECT_EQ(data().plots[1].x.data(), x1);
  EXPECT_EQ(data().plots[1].y.data(), y1);
  EXPECT_EQ(ReserveGraphPlotPoints(p, g, xy + 100, 4), UIEIndexOutOfRange);
  EXPECT_EQ(ReserveGraphPlotPoints(p, g, indexed, -1), UIEValueOutOfRange);
  EXPECT_EQ(ReserveGraphPlotPoints(p, g, indexed, 10000001), UIEValueOutOfRange);
  qxui::removeView(&view);
}

TEST_F(GraphTest, PlotsFromTypedArraysAndDeletionWithDelayedOrImmediateRedraw) {
  GraphView view;
  view.panel = p;
  view.control = g;
  qxui::addView(&view);
  const std::int8_t trace[] = {0, 1, -1, 127, -128};
  const std::uint8_t levels[] = {0, 200, 255};
  const float xs[] = {1.0f, 2.0f}, ys[] = {0.5f, 1.5f};
  int h1 = PlotY(p, g, trace, 5, VAL_CHAR, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0x0000FF);
  int h2 = PlotY(p, g, levels, 3, VAL_UNSIGNED_CHAR, VAL_THIN_STEP, 0, 0, 1, 0xFF0000);
  int h3 = PlotXY(p, g, xs, ys, 2, VAL_FLOAT, VAL_FLOAT, VAL_VERTICAL_BAR, VAL_EMPTY_SQUARE, VAL_DOT, 1, 0);
  ASSERT_GT(h1, 0);
  ASSERT_GT(h2, h1);
  ASSERT_GT(h3, h2);
  auto &d = data();
  EXPECT_EQ(d.plots[0].y, (std::vector<double>{0, 1, -1, 127, -128}));
  EXPECT_TRUE(d.plots[0].x.empty());
  EXPECT_EQ(d.plots[1].y[2], 255.0);
  EXPECT_EQ(d.plots[2].x[1], 2.0);
  EXPECT_EQ(d.plots[2].lineStyle, VAL_DOT);
  EXPECT_EQ(PlotY(p, g, trace, 5, VAL_STRING, 0, 0, 0, 1, 0), UIEValueOutOfRange);
  EXPECT_EQ(PlotY(p, g, nullptr, 5, VAL_CHAR, 0, 0, 0, 1, 0), UIENullPointer);
  EXPECT_EQ(PlotY(p, g, trace, 5, VAL_CHAR, 9, 0, 0, 1, 0), UIEValueOutOfRange);
  ProcessDrawEvents();
  int before = view.graphBatches;
  // One plot, delayed: the views hear of it only when the pass ends.
  ASSERT_EQ(DeleteGraphPlot(p, g, h2, VAL_DELAYED_DRAW), 0);
  EXPECT_EQ(view.graphBatches, before);
  ui.pass();
  EXPECT_EQ(view.graphBatches, before + 1);
  EXPECT_EQ(DeleteGraphPlot(p, g, h2, VAL_DELAYED_DRAW), UIEIndexOutOfRange);
  // Delete all, delayed, and plot anew in the same callback: one batch for the views.
  ASSERT_EQ(DeleteGraphPlot(p, g, -1, VAL_DELAYED_DRAW), 0);
  PlotY(p, g, trace, 5, VAL_CHAR, VAL_THIN_STEP, 0, 0, 1, 0x0000FF);
  EXPECT_EQ(view.graphBatches, before + 1);
  ui.pass();
  EXPECT_EQ(view.graphBatches, before + 2);
  int n = 0;
  GetNumGraphPlots(p, g, &n);
  EXPECT_EQ(n, 1);
  // Immediate: at once.
  ASSERT_EQ(DeleteGraphPlot(p, g, -1, VAL_IMMEDIATE_DRAW), 0);
  EXPECT_EQ(view.graphBatches, before + 3);
  GetNumGraphPlots(p, g, &n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(DeleteGraphPlot(p, g, -1, 7), UIEValueOutOfRange);
  qxui::removeView(&view);
}

TEST_F(GraphTest, AxisItemsScalingAndTimeFormat) {
  ASSERT_EQ(SetAxisScalingMode(p, g, VAL_BOTTOM_XAXIS, VAL_MANUAL, 1.0, 51.0), 0);
  ASSERT_EQ(SetAxisScalingMode(p, g, VAL_TOP_XAXIS, VAL_MANUAL, 0.0, 100.0), 0);
  ASSERT_EQ(SetAxisScalingMode(p, g, VAL_TOP_XAXIS, VAL_AUTOSCALE, 0.0, 100.0), 0);
  int mode = -1;
  double lo = 0, hi = 0;
  GetAxisScalingMode(p, g, VAL_BOTTOM_XAXIS, &mode, &lo, &hi);
  EXPECT_EQ(mode, VAL_MANUAL);
  EXPECT_EQ(lo, 1.0);
  EXPECT_EQ(hi, 51.0);
  GetAxisScalingMode(p, g, VAL_TOP_XAXIS, &mode, &lo, &hi);
  EXPECT_EQ(mode, VAL_AUTOSCALE);
  EXPECT_EQ(SetAxisScalingMode(p, g, 4, VAL_MANUAL, 0, 1), UIEValueOutOfRange);
  EXPECT_EQ(SetAxisScalingMode(p, g, 1, VAL_MANUAL, 5, 5), UIEValueOutOfRange);
  InsertAxisItem(p, g, VAL_BOTTOM_XAXIS, -1, " ", 1.0);
  for (int k = 3; k <= 49; k += 2)
    InsertAxisItem(p, g, VAL_BOTTOM_XAXIS, -1, std::to_string(k).c_str(), k);
  InsertAxisItem(p, g, VAL_BOTTOM_XAXIS, -1, " ", 51.0);
  int n = 0;
  GetNumAxisItems(p, g, VAL_BOTTOM_XAXIS, &n);
  EXPECT_EQ(n, 26);
  EXPECT_EQ(data().axes[0].items[1].label, "3");
  EXPECT_EQ(InsertAxisItem(p, g, VAL_BOTTOM_XAXIS, 27, "x", 0), UIEIndexOutOfRange);
  // A time format text alone leaves a value axis showing numbers; the axis's own format
  // makes it a time axis.
  const qxui::GraphAxis &right = data().axes[VAL_RIGHT_YAXIS];
  ASSERT_EQ(SetAxisTimeFormat(p, g, VAL_RIGHT_YAXIS, VAL_AXIS_TIME_FORMAT, "%X"), 0);
  EXPECT_EQ(qxui::graphAxisTimeFormat(right, VAL_RIGHT_YAXIS), nullptr);
  ASSERT_EQ(SetCtrlAttribute(p, g, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS), 0);
  ASSERT_EQ(SetCtrlAttribute(p, g, ATTR_YFORMAT, VAL_AXIS_TIME_FORMAT), 0);
  ASSERT_NE(qxui::graphAxisTimeFormat(right, VAL_RIGHT_YAXIS), nullptr);
  EXPECT_EQ(*qxui::graphAxisTimeFormat(right, VAL_RIGHT_YAXIS), "%X");
  ASSERT_EQ(SetAxisTimeFormat(p, g, VAL_RIGHT_YAXIS, VAL_AXIS_TIME_FORMAT, "%H:%M"), 0);
  EXPECT_EQ(*qxui::graphAxisTimeFormat(right, VAL_RIGHT_YAXIS), "%H:%M");
  EXPECT_EQ(qxui::graphAxisTimeFormat(data().axes[VAL_LEFT_YAXIS], VAL_LEFT_YAXIS), nullptr);
  int format = 0;
  SetCtrlAttribute(p, g, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
  GetCtrlAttribute(p, g, ATTR_YFORMAT, &format);
  EXPECT_EQ(format, VAL_FLOAT_FORMAT_PLAIN);
  ASSERT_EQ(ClearAxisItems(p, g, VAL_BOTTOM_XAXIS), 0);
  GetNumAxisItems(p, g, VAL_BOTTOM_XAXIS, &n);
  EXPECT_EQ(n, 0);
}

TEST_F(GraphTest, CursorsPlacedReadAndCountedAtRunTime) {
  double x = 0, y = 0;
  EXPECT_EQ(SetGraphCursor(p, g, 1, 26.0, 50.0), UIEIndexOutOfRange); // no cursor yet
  ASSERT_EQ(SetCtrlAttribute(p, g, ATTR_NUM_CURSORS, 1), 0);
  ASSERT_EQ(SetCursorAttribute(p, g, 1, ATTR_CURSOR_COLOR, 0x0000FF), 0);
  ASSERT_EQ(SetCursorAttribute(p, g, 1, ATTR_CURSOR_1201, 24), 0);
  ASSERT_EQ(SetGraphCursor(p, g, 1, 26.0, 50.0), 0);
  ASSERT_EQ(GetGraphCursor(p, g, 1, &x, &y), 0);
  EXPECT_EQ(x, 26.0);
  EXPECT_EQ(y, 50.0);
  int color = 0;
  GetCursorAttribute(p, g, 1, ATTR_CURSOR_COLOR, &color);
  EXPECT_EQ(color, 0x0000FF);
  EXPECT_EQ(GetGraphCursor(p, g, 2, &x, &y), UIEIndexOutOfRange);
  EXPECT_EQ(SetGraphCursor(p, g, 0, 1, 1), UIEIndexOutOfRange);
  // Measuring switches the cursor off and back on; the user drags it (hot graph).
  ASSERT_EQ(SetCtrlAttribute(p, g, ATTR_NUM_CURSORS, 0), 0);
  EXPECT_EQ(GetGraphCursor(p, g, 1, &x, &y), UIEIndexOutOfRange);
  SetCtrlAttribute(p, g, ATTR_NUM_CURSORS, 1);
  SetCtrlAttribute(p, g, ATTR_CTRL_MODE, VAL_HOT);
  SetCtrlAttribute(p, g, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  ASSERT_EQ(qxui::input::moveGraphCursor(p, g, 1, 7.5, 1.0), 0);
  GetGraphCursor(p, g, 1, &x, &y);
  EXPECT_EQ(x, 7.5);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:2", "c2:1"}));
  EXPECT_EQ(SetCtrlAttribute(p, g, ATTR_NUM_CURSORS, -1), UIEValueOutOfRange);
}

} // namespace
