// The window's timer tick appends the new sample's points to the plots it drew: after every
// kind of change between ticks the graphs show exactly what a whole drawing shows. Two units
// are fed the same samples; the second one's plots are removed before each of its ticks, so
// that it draws whole every time and shows what the first one must show.
#include "fixture.h"

#include <qxm/dresk/visu/visu.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <charconv>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

using namespace drtest;

namespace {

constexpr int kUnit = 5, kWhole = 6;

std::string num(double d) {
  char b[32];
  const auto end = std::to_chars(b, b + sizeof b, d).ptr;
  return std::string(b, end);
}

class DreskVisuAppend : public Dresk {
protected:
  void SetUp() override {
    Dresk::SetUp();
    init();
    add(kUnit);
    add(kWhole);
    deviceSetDevice(kUnit);
    for (int a : {kUnit, kWhole})
      ASSERT_GT(panel(a), 0);
    log().clear();
  }
  dresk::DeviceConfig &r(int addr) { return *rec(addr); }
  int panel(int addr) { return dresk::visuPanelOf(*rec(addr)); }
  const qxui::GraphData &graph(int addr, int ctrl) {
    int err = 0;
    return *qxui::findControl(panel(addr), ctrl, &err)->as<qxui::GraphData>();
  }

  void list(std::vector<int> addrs) {
    for (int addr : {kUnit, kWhole}) {
      std::uint8_t b[66] = {};
      b[0] = static_cast<std::uint8_t>(addrs.size());
      for (std::size_t i = 0; i < addrs.size(); ++i) {
        b[2 + i] = static_cast<std::uint8_t>(addrs[i]);
        b[34 + i] = 1;
      }
      for (int i = 0; i < 33; ++i)
        reg(addr, 222 + i) = static_cast<std::uint16_t>(b[2 * i] | b[2 * i + 1] << 8);
    }
  }
  void putFloat(int addr, int regNo, float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    reg(addr, regNo) = static_cast<std::uint16_t>(bits & 0xFFFF);
    reg(addr, regNo + 1) = static_cast<std::uint16_t>(bits >> 16);
  }
  // Sample t of controller a, the same behind both units: the actual values 10 a + t, the
  // setpoints well above them and the positioning values far above both, so that every
  // choice of rows and traces gives its own y range.
  void values(int t, std::vector<int> addrs) {
    for (int addr : {kUnit, kWhole})
      for (int a : addrs) {
        const int base = 266 + 10 * (a - 1);
        const float ft = static_cast<float>(t), fa = static_cast<float>(a);
        putFloat(addr, base + 2, 10.0f * fa + ft);
        putFloat(addr, base + 4, 100.0f * fa - ft);
        putFloat(addr, base + 6, 10.0f * fa + 40.0f + 0.5f * ft);
      }
  }
  void tick(int addr) { dresk::do_VisuTimer(panel(addr), VISU_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  // One tick of both units at the same time; the second one draws whole.
  void tickBoth() {
    DeleteGraphPlot(panel(kWhole), VISU_GRAPH, -1, VAL_DELAYED_DRAW);
    DeleteGraphPlot(panel(kWhole), VISU_GRAPH2, -1, VAL_DELAYED_DRAW);
    tick(kUnit);
    tick(kWhole);
  }
  void both(const std::function<void(int addr)> &change) {
    change(kUnit);
    change(kWhole);
  }

  // Both graphs' plots in order (points, styles, colour, axes) and all their axes' ranges, and
  // the y extremes the next tick's axis range starts from.
  std::string shown(int addr) {
    std::ostringstream o;
    for (int g : {VISU_GRAPH, VISU_GRAPH2}) {
      const qxui::GraphData &d = graph(addr, g);
      o << (g == VISU_GRAPH ? "main" : "upper") << "\n";
      for (std::size_t a = 0; a < d.axes.size(); ++a)
        o << " axis " << a << " mode " << d.axes[a].mode << " " << num(d.axes[a].min) << " .. " << num(d.axes[a].max)
          << "\n";
      for (const qxui::GraphPlot &p : d.plots) {
        o << " plot style " << p.plotStyle << " point " << p.pointStyle << " line " << p.lineStyle << " every "
          << p.pointFrequency << " colour " << p.color << " axes " << p.xAxis << p.yAxis << " points " << p.y.size()
          << ":";
        for (std::size_t i = 0; i < p.y.size(); ++i)
          o << " " << (i < p.x.size() ? num(p.x[i]) : "-") << "/" << num(p.y[i]);
        o << "\n";
      }
    }
    const dresk::DreskVisu &v = r(addr).visu;
    o << "extremes " << v.seeded << " " << num(v.yMin) << " .. " << num(v.yMax) << "\n";
    return o.str();
  }
  void expectSame(const std::string &step) {
    const std::string appended = shown(kUnit), whole = shown(kWhole);
    EXPECT_EQ(appended, whole) << "after: " << step;
  }
};

} // namespace

// Each change a tick's drawing depends on, one at a time between ticks: the tick right after
// it and the one after that show what a whole drawing shows.
TEST_F(DreskVisuAppend, EveryTickShowsWhatAWholeDrawingShows) {
  const std::vector<int> rows = {1, 2, 4};
  list(rows);
  int t = 0;
  const auto ticks = [&](const std::string &step) {
    for (int i = 0; i < 2; ++i) {
      values(t++, rows);
      ui.advanceIdle(1.0);
      tickBoth();
      expectSame(step + " (tick " + std::to_string(i + 1) + ")");
    }
  };
  both([&](int a) { ASSERT_EQ(dresk::StartMeasure(r(a), panel(a), a, 1), 0); });
  ticks("start");
  ticks("plain ticks");

  struct Change {
    const char *name;
    std::function<void(int addr)> apply;
  };
  const Change changes[] = {
      {"setpoints on", [&](int a) { r(a).visu.sollOn = 1; }},
      {"a row's colour", [&](int a) { SetCtrlVal(panel(a), VISU_C[1], 0x123456); }},
      {"the fat line", [&](int a) { SetCtrlVal(panel(a), VISU_LINE, 1); }},
      {"a row routed to the upper graph", [&](int a) { SetCtrlVal(panel(a), VISU_P[3], 1); }},
      {"the split address", [&](int a) { r(a).visu.splitAddr = 4; }},
      {"the split address back", [&](int a) { r(a).visu.splitAddr = 0; }},
      {"the routing back", [&](int a) { SetCtrlVal(panel(a), VISU_P[3], 0); }},
      {"the highest row off", [&](int a) { dresk::dimmControl(r(a), panel(a), VISU_LED[3], 1); }},
      {"the highest row on", [&](int a) { dresk::dimmControl(r(a), panel(a), VISU_LED[3], 0); }},
      {"a row's address", [&](int a) { r(a).visu.slaveAddr[0] = 3; }},
      {"a row's address back", [&](int a) { r(a).visu.slaveAddr[0] = 1; }},
      {"a shorter list", [&](int a) { r(a).visu.slaveCount = 2; }},
      {"the whole list", [&](int a) { r(a).visu.slaveCount = 3; }},
      {"positioning values as the main trace", [&](int a) { r(a).visu.sollStell = 1; }},
      {"actual values as the main trace", [&](int a) { r(a).visu.sollStell = 0; }},
      {"setpoints off", [&](int a) { r(a).visu.sollOn = 0; }},
      {"setpoints on again", [&](int a) { r(a).visu.sollOn = 1; }},
      {"the upper graph's right y axis chosen",
       [&](int a) { SetCtrlAttribute(panel(a), VISU_GRAPH2, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS); }},
      {"the upper graph's plots removed",
       [&](int a) {
         if (a == kUnit)
           DeleteGraphPlot(panel(a), VISU_GRAPH2, -1, VAL_DELAYED_DRAW);
       }},
      {"a plot added",
       [&](int a) {
         const double xy[] = {0.0, 1.0};
         if (a == kUnit)
           PlotXY(panel(a), VISU_GRAPH2, xy, xy, 2, VAL_DOUBLE, VAL_DOUBLE, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1,
                  0);
       }},
      {"one main plot removed",
       [&](int a) {
         if (a == kUnit)
           DeleteGraphPlot(panel(a), VISU_GRAPH, graph(a, VISU_GRAPH).plots.front().handle, VAL_DELAYED_DRAW);
       }},
      {"the recording cut back",
       [&](int a) {
         r(a).visu.store.setCount(2);
         r(a).visu.numSamples = 2;
       }},
      {"a restart", [&](int a) { ASSERT_EQ(dresk::StartMeasure(r(a), panel(a), a, 1), 0); }},
      // More samples than were drawn, none of them those drawn.
      {"a restart with samples stored undrawn",
       [&](int a) {
         ASSERT_EQ(dresk::StartMeasure(r(a), panel(a), a, 1), 0);
         for (int i = 0; i < 8; ++i) {
           ASSERT_EQ(dresk::visuGetValues(a, r(a)), 0);
           ++r(a).visu.numSamples;
         }
       }},
  };
  for (const Change &c : changes) {
    both(c.apply);
    ticks(c.name);
  }
}

// A tick that only adds a sample keeps the plots drawn (the graphs' plot sets stay) and adds
// one point to each; a restart draws them anew.
TEST_F(DreskVisuAppend, APlainTickAppendsToThePlotsDrawn) {
  list({1, 2});
  ASSERT_EQ(dresk::StartMeasure(r(kUnit), panel(kUnit), kUnit, 1), 0);
  values(0, {1, 2});
  tick(kUnit);
  const auto plotSets = [&] {
    unsigned long long main = 0, upper = 0;
    GetGraphPlotSet(panel(kUnit), VISU_GRAPH, &main);
    GetGraphPlotSet(panel(kUnit), VISU_GRAPH2, &upper);
    return std::make_pair(main, upper);
  };
  const auto drawn = plotSets();
  for (int t = 1; t < 4; ++t) {
    values(t, {1, 2});
    ui.advanceIdle(1.0);
    tick(kUnit);
    EXPECT_EQ(plotSets(), drawn) << t;
    for (int g : {VISU_GRAPH, VISU_GRAPH2})
      for (const qxui::GraphPlot &p : graph(kUnit, g).plots)
        EXPECT_EQ(p.y.size(), static_cast<std::size_t>(t + 1));
  }
  ASSERT_EQ(dresk::StartMeasure(r(kUnit), panel(kUnit), kUnit, 1), 0);
  tick(kUnit);
  EXPECT_NE(plotSets(), drawn);
  EXPECT_EQ(graph(kUnit, VISU_GRAPH).plots.at(0).y.size(), 1u);
}
