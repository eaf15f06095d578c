// A harmonic bar graph drawn again from the same levels, colours and range keeps its plots
// while nothing changed the graph since; after any change of what decides it, the graph looks
// as one drawn afresh.
#include <gtest/gtest.h>
#include <qxm/visu/harm.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace mv = qxm::visu;

struct Tab {
  int panel = 0;
  mv::HarmGraphTab tab{};
  explicit Tab(bool withCursor = true) {
    panel = NewPanel(0, "harm", 0, 0, 400, 600);
    const int graph = NewCtrl(panel, CTRL_GRAPH, "", 0, 0);
    SetCtrlAttribute(panel, graph, ATTR_NUM_CURSORS, withCursor ? 1 : 0);
    const int ring = NewCtrl(panel, CTRL_NUMERIC, "", 0, 0);
    tab = {panel, graph, ring, {}};
    for (int &c : tab.colours)
      c = NewCtrl(panel, CTRL_NUMERIC, "", 0, 0);
  }
  ~Tab() { DiscardPanel(panel); }
  void set(const int colours[3], int ring) {
    for (int n = 0; n < 3; ++n)
      SetCtrlVal(panel, tab.colours[n], colours[n]);
    SetCtrlVal(panel, tab.ring, ring);
  }
  // The plots with their points, styles and colours, and the level axis.
  std::string look() const {
    std::ostringstream o;
    const auto &d = *qxui::findControl(panel, tab.graph, nullptr)->as<qxui::GraphData>();
    for (const qxui::GraphPlot &p : d.plots) {
      o << "plot " << p.plotStyle << " " << p.color << ":";
      for (std::size_t i = 0; i < p.y.size(); ++i)
        o << " " << (p.x.empty() ? double(i) : p.x[i]) << "/" << p.y[i];
      o << "\n";
    }
    int mode = -1;
    double lo = 0, hi = 0;
    GetAxisScalingMode(panel, tab.graph, VAL_LEFT_YAXIS, &mode, &lo, &hi);
    o << "axis " << mode << " " << lo << " " << hi;
    return o.str();
  }
  std::uint64_t plotSet() const {
    unsigned long long s = 0;
    GetGraphPlotSet(panel, tab.graph, &s);
    return s;
  }
};

TEST(HarmRedraw, TheGraphLooksAsOneDrawnAfreshAfterEachChange) {
  Tab shown;
  std::uint16_t rows[3][mv::kHarmRowWords] = {};
  for (int n = 0; n < 3; ++n)
    for (int i = 0; i < mv::kHarmRowWords; ++i)
      rows[n][i] = static_cast<std::uint16_t>(10 * n + i);
  unsigned mask = 7;
  int colours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  int ring = 0;
  const auto draw = [&] {
    shown.set(colours, ring);
    mv::vharmDrawGraph(shown.tab, rows, mask);
  };
  draw();
  struct Case {
    const char *change;
    std::function<void()> apply;
    bool keeps; // the plots drawn before stay
  } const cases[] = {
      {"nothing", [] {}, true},
      {"a level", [&] { rows[1][5] = 999; }, false},
      {"a level past the shown orders", [&] { rows[1][mv::kHarmRowWords - 1] = 1; }, true},
      {"a phase off", [&] { mask = 5; }, false},
      {"the level of a phase that is off", [&] { rows[1][6] = 77; }, true},
      {"a colour", [&] { colours[2] = 0x123456; }, false},
      {"the range", [&] { ring = 10; }, false},
      {"the plots deleted by other code", [&] { DeleteGraphPlot(shown.panel, shown.tab.graph, -1, VAL_DELAYED_DRAW); },
       false},
      {"the axis scaled by other code",
       [&] { SetAxisScalingMode(shown.panel, shown.tab.graph, VAL_LEFT_YAXIS, VAL_MANUAL, 5.0, 6.0); }, false},
      {"the cursor moved", [&] { SetGraphCursor(shown.panel, shown.tab.graph, 1, 7.0, 1.0); }, false},
      {"the cursor set where it is", [&] { SetGraphCursor(shown.panel, shown.tab.graph, 1, 7.0, 1.0); }, true},
      {"all phases back",
       [&] {
         mask = 7;
         ring = 0;
       },
       false},
      {"nothing after all that", [] {}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.change);
    const std::uint64_t before = shown.plotSet();
    c.apply();
    draw();
    EXPECT_EQ(shown.plotSet() == before, c.keeps);
    Tab fresh;
    fresh.set(colours, ring);
    mv::vharmDrawGraph(fresh.tab, rows, mask);
    EXPECT_EQ(shown.look(), fresh.look());
  }
}

// A panel made where a discarded one was, with its graph where the old graph was, is drawn.
TEST(HarmRedraw, AGraphMadeAnewIsDrawn) {
  std::uint16_t rows[3][mv::kHarmRowWords] = {};
  rows[0][0] = 30;
  const int colours[3] = {1, 2, 3};
  std::string first;
  {
    Tab t;
    t.set(colours, 0);
    mv::vharmDrawGraph(t.tab, rows, 1);
    first = t.look();
  }
  Tab again;
  again.set(colours, 0);
  mv::vharmDrawGraph(again.tab, rows, 1);
  EXPECT_EQ(again.look(), first);
}

} // namespace
