// The Ostra trace pages (logic, limits, analog and digital I/O): the graph after readings and
// after whatever else touched it equals the page drawing the whole recording, and a reading adds
// to the plots drawn.
#include "page.h"
#include "../visu_frame/traces_scenario.h"

#include <qxm/ostra/pages/cdevinfo.h>
#include <qxm/ostra/pages/climit.h>
#include <qxm/ostra/pages/cmodule.h>
#include <qxm/ostra/panels/vanalog.h>
#include <qxm/ostra/panels/vdigital.h>
#include <qxm/ostra/panels/vlimit.h>
#include <qxm/ostra/panels/vlogic.h>
#include <qxm/ostra/visu/vanalog.h>
#include <qxm/ostra/visu/vdigital.h>
#include <qxm/ostra/visu/visu.h>
#include <qxm/ostra/visu/vlimit.h>
#include <qxm/ostra/visu/vlogic.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/drivercore/history.h>
#include <qxm/ui/events.h>
#include <qxm/visu/traces.h>

#include <array>
#include <functional>
#include <cstring>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;

struct Row {
  const char *name;
  int type, panelId, slot;
  const int *graph, *start;
  CtrlCallbackPtr callback;
  void (*show)(os::DeviceConfig &, int);
  // The device's fitting and settings for the page (before its parameters are read), and
  // what reading n finds.
  void (*fit)();
  void (*configure)(os::DeviceConfig &);
  void (*reading)(int n);
};

void noConfiguration(os::DeviceConfig &) {}

const Row kRows[] = {
    {"logic", 9, 0x901, os::PNL_VLOGIC, &VLOGIC_GRAPH, &VLOGIC_START, cmVLOGIC, os::vlogicVisuToPanel, [] {},
     noConfiguration,
     [](int n) {
       device().regs[3920] = static_cast<std::uint16_t>(n & 0xF);               // the states
       device().regs[3921] = static_cast<std::uint16_t>(0x0A5F ^ (n * 0x0111)); // the inputs
     }},
    {"limits", 10, 0xA01, os::PNL_VLIMIT, &VLIMIT_GRAPH, &VLIMIT_START, cmVLIMIT, os::vlimitVisuToPanel,
     [] { device().fourWire400V(); },
     [](os::DeviceConfig &r) {
       r.p.limits = {};
       for (int n : {0, 3, 7}) {
         r.p.limits.quantity[n] = 0x0104; // voltage L1-L2
         r.p.limits.onValue[n] = 300.0f;
         r.p.limits.offValue[n] = 250.0f;
       }
       EXPECT_GE(os::climitWriteData(r), 0);
     },
     [](int n) { device().regs[1529] = static_cast<std::uint16_t>((n * 0x29) & 0x89); }},
    {"analog", 13, 0xD01, os::PNL_VANALOG, &VANALOG_GRAPH, &VANALOG_START, cmVANALOG, os::vanalogVisuToPanel,
     [] {
       std::uint8_t modules[12];
       os::GetHwInfoFromOption(2, modules);
       modules[11] = 0xFF;
       for (int p = 7; p < 11; ++p)
         modules[p] = 0x41; // analog outputs in mA
       device().setModules(modules);
     },
     noConfiguration,
     [](int n) {
       for (int k = 0; k < 4; ++k) {
         const float mA = static_cast<float>(4 + (n * (k + 3)) % 17);
         device().set(1520 + 2 * k, &mA, 4);
       }
     }},
    {"digital", 8, 0x801, os::PNL_VDIGITAL, &VDIGITAL_GRAPH, &VDIGITAL_START, cmVDIGITAL, os::vdigitalVisuToPanel,
     [] {}, noConfiguration,
     [](int n) {
       for (int c = 0; c < 11; ++c)
         device().coils[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(((n + c) % 3) == 0);
     }},
};

class Traces : public PageTest, public testing::WithParamInterface<Row> {};

TEST_P(Traces, TheGraphIsTheWholeRecordingAsReadingsAddToIt) {
  const Row &row = GetParam();
  device().fullOptions(5);
  row.fit();
  os::DeviceConfig &record = readDevice(kAddr);
  row.configure(record);
  const auto r = [] { return os::devGetConfigFromAddr(kAddr); };
  const auto panel = [&] { return r()->panels[static_cast<std::size_t>(row.slot)]; };
  const auto startPage = [&] {
    deviceDispParPanel(row.panelId);
    row.callback(panel(), *row.start, EVENT_COMMIT, nullptr, 0, 0);
    ui.advance(0.1); // a start left for the event loop
  };
  int n = 0;
  row.reading(n);
  startPage();
  tracetest::TracePage page;
  page.name = row.name;
  page.graph = *row.graph;
  page.panel = panel;
  page.tick = [&] {
    row.reading(++n);
    double interval = 0;
    GetCtrlAttribute(panel(), *os::visuPageOf(row.type)->ctl.timer, ATTR_INTERVAL, &interval);
    ui.advance(interval);
  };
  page.show = [&] { row.show(*r(), -1); };
  page.rebuild = [&] {
    os::visuDiscardPage(*r(), row.type, 1);
    deviceDispParPanel(row.panelId);
    os::visuSetRunning(*r(), *os::visuPageOf(row.type), true);
  };
  page.restart = [&] {
    os::visuSetRunning(*r(), *os::visuPageOf(row.type), false);
    startPage();
  };
  page.language = [&] { os::visuUpdateLanguage(*r()); };
  page.history = [&] { return os::visuHistory(*r(), row.type); };
  tracetest::runScenario(page);
}

INSTANTIATE_TEST_SUITE_P(Pages, Traces, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row> &i) { return std::string(i.param.name); });

// The shared routine on a bare graph, over records of one level word: what the graph shows after
// each change equals the traces drawn whole on a graph of their own, and only a recording grown
// by one sample with the same traces keeps the plots drawn.
TEST_F(Core, TracesAppendOnlyWhatDrawingWholeWouldAdd) {
  namespace ov = qxm::visu;
  const int p = NewPanel(0, "", 0, 0, 100, 100), g = NewCtrl(p, CTRL_GRAPH, "", 0, 0);
  const int q = NewPanel(0, "", 0, 0, 100, 100), whole = NewCtrl(q, CTRL_GRAPH, "", 0, 0);
  qxm::drivercore::History h(2);
  h.start();
  std::uint16_t next = 0;
  const auto add = [&] {
    ++next;
    std::memcpy(h.append(), &next, 2);
  };
  std::vector<ov::Trace> traces = {
      {0, 0xFF0000, VAL_THIN_STEP}, {1, 0x00FF00, VAL_THIN_LINE}, {2, 0x0000FF, VAL_THIN_STEP}};
  const auto level = [&h](int id, int i) {
    std::uint16_t w = 0;
    std::memcpy(&w, h.record(i), 2);
    return id == 0 ? w % 3 : id == 1 ? 10 + w % 5 : 20 + w % 7;
  };
  for (int i = 0; i < 3; ++i)
    add();
  ov::drawTraces(p, g, h, traces, level);
  struct Case {
    const char *change;
    std::function<void()> apply;
    bool kept; // the plots drawn stay, the newest sample added to them
  } const cases[] = {
      {"one sample more", add, true},
      {"one sample more and a plot between others deleted elsewhere",
       [&] {
         add();
         DeleteGraphPlot(p, g, tracetest::plots(p, g)[1].handle, VAL_DELAYED_DRAW);
       },
       false},
      {"one sample more again", add, true},
      {"no sample more", [] {}, false},
      {"two samples more", [&] { add(), add(); }, false},
      {"a trace in another colour", [&] { add(), traces[1].colour = 0x0000FF; }, false},
      {"a trace fewer", [&] { add(), traces.pop_back(); }, false},
      {"a trace more",
       [&] {
         add(), traces.push_back({2, 0, VAL_THIN_STEP});
       },
       false},
      {"the newest sample cut and taken again", [&] { h.setCount(h.count() - 1), add(), add(); }, false},
      {"the recording started anew",
       [&] {
         const int n = h.count();
         h.start();
         while (h.count() < n + 1)
           add();
       },
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.change);
    const std::vector<tracetest::Plot> before = tracetest::plots(p, g);
    c.apply();
    ov::drawTraces(p, g, h, traces, level);
    DeleteGraphPlot(q, whole, -1, VAL_DELAYED_DRAW);
    ov::drawTraces(q, whole, h, traces, level);
    const std::vector<tracetest::Plot> shown = tracetest::plots(p, g);
    EXPECT_TRUE(tracetest::samePoints(shown, tracetest::plots(q, whole)));
    EXPECT_EQ(!shown.empty() && !before.empty() && shown.front().handle == before.front().handle, c.kept);
  }
  DiscardPanel(p);
  DiscardPanel(q);
}

// A recording loaded (held exactly) and drawn whole, then grown reading by reading, for short
// and long recordings: the readings that follow add to the plots' points where they lie instead
// of moving every trace to larger storage on the first of them.
TEST_F(Core, ReadingsAfterALoadAddToThePointsWhereTheyLie) {
  namespace ov = qxm::visu;
  const int p = NewPanel(0, "", 0, 0, 100, 100), g = NewCtrl(p, CTRL_GRAPH, "", 0, 0);
  const std::vector<ov::Trace> traces = {{0, 0xFF0000, VAL_THIN_STEP}, {1, 0x00FF00, VAL_THIN_LINE}};
  const auto level = [](int id, int i) { return id * 10 + i % 3; };
  const auto points = [&] {
    std::vector<const double *> at;
    for (const qxui::GraphPlot &pl : qxui::findControl(p, g, nullptr)->as<qxui::GraphData>()->plots)
      at.push_back(pl.y.data());
    return at;
  };
  for (int n : {1, 10, 5000}) {
    SCOPED_TRACE(n);
    qxm::drivercore::History h(2);
    const std::vector<char> samples(h.bytesOf(n));
    ASSERT_TRUE(h.load(samples.data(), samples.size(), n));
    ov::drawTraces(p, g, h, traces, level);
    const std::vector<const double *> drawn = points();
    ASSERT_EQ(drawn.size(), traces.size());
    for (int k = 0; k < 50; ++k) {
      ASSERT_NE(h.append(), nullptr);
      ov::drawTraces(p, g, h, traces, level);
    }
    EXPECT_EQ(points(), drawn);
    EXPECT_EQ(tracetest::plots(p, g).front().y.size(), static_cast<std::size_t>(n + 50));
  }
  DiscardPanel(p);
}

} // namespace
} // namespace ostratest
