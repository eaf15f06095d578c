// The measured-value window: its panel, the sampling into the history, the host exchange and
// what the panel and its graphs show.
#include "fixture.h"
#include "qxm/page_snapshot.h"

#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/visu/visu.h"
#include "qxm/pavi/panels/visu_panel.h"

#include <qxm/builder/engine.h>
#include <qxm/core/parinfo.h>
#include <qxm/ui/events.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

void putF(pavitest::Registers &r, int reg, float v) { std::memcpy(r.data() + reg, &v, 4); }

class PaviVisu : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  int p = -1;
  // A Pavib of the firmware given with a measured block at 256-289.
  void make(int major, int minor, int build, std::uint16_t typeWord = 0x0164) {
    auto regs = pavitest::pavibRegisters(1, major, minor, build);
    regs[1075] = typeWord;
    regs[256] = 0x4010; // relay 1, input 1 sensor break
    regs[257] = 0x0002; // output 1 simulated
    putF(regs, 258, 20.5f);
    putF(regs, 260, 300.0f);
    putF(regs, 276, 50.0f);
    putF(regs, 280, 12.0f);
    regs[288] = 0x0008; // relay 2
    host().units[1] = regs;
    r = add(261, 0x10001, major << 24 | minor << 16 | build);
    r->pars.typeWord = typeWord;
    // The built pages show the record as every change of it does.
    pv::configSetParsToPanel(r, nullptr);
    p = pv::visuPanelOf(r);
    ASSERT_GT(p, 0);
  }
  int commit(int control) { return pv::cmVISU(p, control, EVENT_COMMIT, nullptr, 0, 0); }
  int tick() { return pv::cmVisuTimer(p, pv::kVisuTimer, EVENT_TIMER_TICK, nullptr, 0, 0); }
  int enabled() {
    int e = -1;
    GetCtrlAttribute(p, pv::kVisuTimer, ATTR_ENABLED, &e);
    return e;
  }
  int dimmed(int c) {
    int d = -1;
    GetCtrlAttribute(p, c, ATTR_DIMMED, &d);
    return d;
  }
  double value(int c) {
    double v = 0;
    GetCtrlVal(p, c, &v);
    return v;
  }
  int count(const std::string &call) {
    return static_cast<int>(std::count(host().calls.begin(), host().calls.end(), call));
  }
  // Samples with the given stamps loaded as the host does.
  void load(const std::vector<std::uint32_t> &stamps, float step = 1.0f) {
    std::vector<pv::PaviVisuSample> s(stamps.size());
    for (std::size_t i = 0; i < stamps.size(); ++i) {
      s[i].timeStamp = stamps[i];
      s[i].input[0] = step * static_cast<float>(i);
      s[i].typeWord = r->pars.typeWord;
    }
    Device1Info().ParSets = static_cast<std::uint16_t>(stamps.size());
    pv::visuSetParsToPanel(r, reinterpret_cast<const char *>(s.data()), -1, 0);
  }
  static DeviceInfo &Device1Info() { return pv::Device1Info; }
  void xRange(double &lo, double &hi, int &mode) {
    GetAxisScalingMode(p, VISU_GRAPH, VAL_BOTTOM_XAXIS, &mode, &lo, &hi);
  }
};

TEST_F(PaviVisu, ThePanelKeepsItsNumbersAndStartsIdle) {
  make(1, 3, 80);
  EXPECT_EQ(qxm::builder::validate(pv::visuSpec(), pv::visuCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(VISU_INPVAL3, 2);
  EXPECT_EQ(VISU_DELAY, 7);
  EXPECT_EQ(VISU_START, 8);
  EXPECT_EQ(VISU_STOP, 9);
  EXPECT_EQ(VISU_RETURN, 10);
  EXPECT_EQ(VISU_TIMER, 16);
  EXPECT_EQ(VISU_LED1, 88);
  EXPECT_EQ(enabled(), 0);
  double interval = 0;
  GetCtrlAttribute(p, VISU_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 2.0);
  for (int c = 2; c <= 88; ++c) {
    int visible = -1;
    GetCtrlAttribute(p, c, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, c == VISU_LINE ? 0 : 1) << c;
  }
  const int colours[] = {VISU_C1, VISU_C2, VISU_C3, VISU_C4};
  const int expected[] = {0x0000FF, 0xFF0000, 0x00CC00, 0x000000};
  for (int i = 0; i < 4; ++i) {
    int c = -1;
    GetCtrlVal(p, colours[i], &c);
    EXPECT_EQ(c, expected[i]);
  }
  double x = 0, y = 0;
  GetGraphCursor(p, VISU_GRAPH, 1, &x, &y);
  EXPECT_EQ(x, 50.0);
  EXPECT_EQ(y, 50.0);
}

TEST_F(PaviVisu, TheSampleIsEightyFourBytesAsItsListSays) {
  int bytes = 0;
  for (const ParInfo &e : pv::param1List) {
    const int code = qxm::core::typeCode(e.TypeWord);
    bytes += code == QXM_PAR_BYTE ? 1 : code == QXM_PAR_WORD || code == QXM_PAR_HEXWORD ? 2 : 4;
    EXPECT_LE(qxm::core::typeCount(e.TypeWord), 1);
  }
  EXPECT_EQ(bytes, 84);
  EXPECT_EQ(pv::visuGetParamAnzahl(), 29);
}

TEST_F(PaviVisu, TheBlockLengthFollowsTheFirmware) {
  struct Case {
    int build;
    const char *read;
    bool relay2;
  };
  for (const Case c : {Case{39, "read 256 28", false}, Case{40, "read 256 34", true}}) {
    make(1, 1, c.build);
    host().calls.clear();
    EXPECT_EQ(commit(VISU_START), 0);
    EXPECT_EQ(count(c.read), 1) << c.build;
    const auto *s = reinterpret_cast<const pv::PaviVisuSample *>(r->visu.history.record(0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->status2 != 0, c.relay2);
    EXPECT_EQ(enabled(), 1);
    EXPECT_EQ(dimmed(VISU_START), 1);
    EXPECT_EQ(dimmed(VISU_STOP), 0);
    // Action 8 and 9 frame the append; the start is reported with action 4.
    EXPECT_EQ(count("error 8 0"), 1);
    EXPECT_EQ(count("error 9 0"), 1);
    EXPECT_EQ(count("error 4 0"), 1);
    pv::devRemoveDevice(r->DeviceAddr);
  }
}

TEST_F(PaviVisu, TheHistoryGrowsByBlocksAndTheHostLoadKeepsItsCount) {
  make(1, 3, 80);
  commit(VISU_START);
  for (int n = 2; n <= 51; ++n) {
    EXPECT_EQ(tick(), 0);
    const int expect = n <= 25 ? 25 : n <= 50 ? 50 : 75;
    EXPECT_EQ(r->visu.history.capacity(), expect) << n;
    EXPECT_GE(r->visu.plot.size(), 2u * static_cast<unsigned>(expect));
    EXPECT_GE(r->visu.lanes.size(), static_cast<unsigned>(expect));
  }
  std::vector<char> buffer(51 * 84);
  pv::visuSetAnzahl(r, 0, r->visu.history.count());
  EXPECT_EQ(pv::Device1Info.ParSets, 51);
  pv::devGetVisuParsFromPanel(buffer.data(), 0);
  // A load of 30 holds two blocks; the next sample fits.
  pv::Device1Info.ParSets = 30;
  pv::visuSetParsToPanel(r, buffer.data(), -1, 0);
  EXPECT_EQ(r->visu.history.count(), 30);
  EXPECT_GE(r->visu.history.capacity(), 30);
  EXPECT_EQ(std::memcmp(r->visu.history.record(29), buffer.data() + 29 * 84, 84), 0);
  EXPECT_EQ(tick(), 0);
  EXPECT_EQ(r->visu.history.count(), 31);
}

TEST_F(PaviVisu, AFullHistoryStopsTheRecordingAndKeepsEverySample) {
  make(1, 3, 80);
  commit(VISU_START);
  std::vector<pv::PaviVisuSample> many(pv::kVisuMaxSamples);
  pv::Device1Info.ParSets = static_cast<std::uint16_t>(many.size());
  pv::visuGetParsFromBuffer(r, reinterpret_cast<const char *>(many.data()), 0, pv::kVisuMaxSamples);
  host().calls.clear();
  EXPECT_EQ(tick(), 0);
  EXPECT_EQ(r->visu.history.count(), pv::kVisuMaxSamples);
  EXPECT_EQ(enabled(), 0);
  EXPECT_EQ(dimmed(VISU_START), 0);
  EXPECT_EQ(dimmed(VISU_STOP), 1);
  EXPECT_EQ(count("error 4 -28"), 1);
}

TEST_F(PaviVisu, StopStartReturnAndShowKeepTheirStates) {
  make(1, 3, 80);
  commit(VISU_START);
  tick();
  commit(VISU_STOP);
  EXPECT_EQ(enabled(), 0);
  EXPECT_EQ(r->visu.history.count(), 2);
  commit(VISU_START);
  EXPECT_EQ(r->visu.history.count(), 1);
  // Showing the window while it records leaves the timer running.
  pv::visuDisplayPanel(r);
  EXPECT_EQ(enabled(), 1);
  EXPECT_EQ(dimmed(VISU_START), 0);
  commit(VISU_RETURN);
  EXPECT_EQ(enabled(), 0);
  EXPECT_EQ(r->visu.history.count(), 1);
  // A failed hardware read at Start leaves the buttons as they were.
  host().failAt[1075] = QXM_ERR_TIMEOUT;
  pv::visuDisplayPanel(r);
  host().calls.clear();
  commit(VISU_START);
  EXPECT_EQ(enabled(), 0);
  EXPECT_EQ(dimmed(VISU_START), 0);
  EXPECT_EQ(dimmed(VISU_STOP), 1);
  EXPECT_EQ(r->visu.history.count(), 1);
}

// The lamp's caption names the interface the device is reached by, whichever the window was
// shown over before.
TEST_F(PaviVisu, TheLampNamesTheInterfaceInUse) {
  make(1, 3, 80);
  const struct {
    int type;
    const char *text;
  } cases[] = {{1, "TCP"}, {0, "RS485"}, {2, "USB"}, {3, "USB"}, {1, "TCP"}};
  for (const auto &c : cases) {
    host().interfaceType = c.type;
    pv::visuDisplayPanel(r);
    char text[32] = {};
    GetCtrlVal(p, VISU_RS485, text);
    EXPECT_STREQ(text, c.text) << "interface " << c.type;
  }
}

TEST_F(PaviVisu, AFailedTickStopsAndReports) {
  make(1, 3, 80);
  commit(VISU_START);
  // A bus busy with another transfer skips the tick without a word.
  host().failAt[256] = QXM_ERR_BUS_BLOCKED;
  host().calls.clear();
  tick();
  EXPECT_EQ(enabled(), 1);
  EXPECT_EQ(count("error 4 " + std::to_string(QXM_ERR_BUS_BLOCKED)), 0);
  host().failAt[256] = QXM_ERR_TIMEOUT;
  host().calls.clear();
  tick();
  EXPECT_EQ(enabled(), 0);
  EXPECT_EQ(count("error 4 " + std::to_string(QXM_ERR_TIMEOUT)), 1);
  EXPECT_EQ(r->visu.history.count(), 1);
}

// A transmitter without relay 2 and limits 3 and 4 (not variant 0x200) shows those rows
// dimmed, their lamps still set from their bits in status word 2, as relay 1's from its own.
// The status graph labels all ten lanes.
TEST_F(PaviVisu, TheDimmedRowsOfATransmitterWithoutThemShowTheirBits) {
  make(2, 0, 0);                 // variant 0x100
  host().units[1][288] = 0x000E; // status word 2: relay 2, limits 3 and 4
  commit(VISU_START);
  int led = -1;
  for (int c : {VISU_LED2, VISU_LED5, VISU_LED6}) {
    GetCtrlVal(p, c, &led);
    EXPECT_EQ(led, 1) << c;
    EXPECT_EQ(dimmed(c), 1) << c;
  }
  GetCtrlVal(p, VISU_LED1, &led);
  EXPECT_EQ(led, 1);
  int items = 0;
  GetNumAxisItems(p, VISU_ALRM, VAL_LEFT_YAXIS, &items);
  EXPECT_EQ(items, 10);
}

TEST_F(PaviVisu, ValuesLedsUnitsAndSimulationMarks) {
  make(2, 0, 0, 0x0264);    // variant 0x200
  host().units[1][522] = 4; // input 1 a thermocouple: a temperature
  TemperatureUnitCode = 262;
  commit(VISU_START);
  EXPECT_NEAR(value(VISU_INPVAL1), 20.5 * 1.8 + 32, 1e-3);
  char unit[32] = {};
  GetCtrlVal(p, VISU_UNIT_1, unit);
  EXPECT_STREQ(unit, "\xB0"
                     "F");
  int led = -1;
  GetCtrlVal(p, VISU_LED1, &led);
  EXPECT_EQ(led, 1);
  GetCtrlVal(p, VISU_LED8, &led);
  EXPECT_EQ(led, 1);
  GetCtrlVal(p, VISU_LED2, &led);
  EXPECT_EQ(led, 1);
  GetCtrlVal(p, VISU_LED3, &led);
  EXPECT_EQ(led, 0);
  int colour = 0;
  GetCtrlAttribute(p, VISU_INPVAL2, ATTR_TEXT_BGCOLOR, &colour);
  EXPECT_EQ(colour, 0xC0FFC0);
  GetCtrlAttribute(p, VISU_INPVAL1, ATTR_TEXT_BGCOLOR, &colour);
  EXPECT_EQ(colour, 0xFFFFFF);
  // View 1: outputs, "mA", INPVAL4 dimmed on variant 0x200.
  SetCtrlVal(p, VISU_VISUTYPE, 1);
  commit(VISU_VISUTYPE);
  EXPECT_NEAR(value(VISU_INPVAL1), 50.0, 1e-6);
  EXPECT_NEAR(value(VISU_INPVAL2), 12.0, 1e-6);
  GetCtrlVal(p, VISU_UNIT_2, unit);
  EXPECT_STREQ(unit, "mA");
  EXPECT_EQ(dimmed(VISU_INPVAL4), 1);
  // Typing in a value field keeps it while samples arrive.
  pv::cmVISU(p, VISU_INPVAL2, EVENT_VAL_CHANGED, nullptr, 0, 0);
  SetCtrlVal(p, VISU_INPVAL2, 7.0);
  tick();
  EXPECT_EQ(value(VISU_INPVAL2), 7.0);
  EXPECT_NEAR(value(VISU_INPVAL1), 50.0, 1e-6);
  TemperatureUnitCode = 134;
}

// The four unit texts after each tick are the ones made afresh from what they are made of at
// that tick: the view, the input types, the matrix units and functions, the output words and
// the display's temperature unit, whichever of them changed since the last tick.
TEST_F(PaviVisu, UnitsFollowEveryInputOfThemBetweenTicks) {
  make(2, 0, 0);
  r->pars.matrix.unit1 = 29;
  r->pars.matrix.unit2 = 38;
  commit(VISU_START);
  using Units = std::array<std::string, 4>;
  auto shown = [&] {
    Units u;
    const int ids[4] = {VISU_UNIT_1, VISU_UNIT_2, VISU_UNIT_3, VISU_UNIT_4};
    for (int i = 0; i < 4; ++i) {
      char t[256] = {};
      GetCtrlVal(p, ids[i], t);
      u[static_cast<std::size_t>(i)] = t;
    }
    return u;
  };
  auto fresh = [&] {
    Units u;
    char t[4][208] = {};
    int v = -1;
    GetCtrlVal(p, VISU_VISUTYPE, &v);
    const int m1 = r->pars.input.measType1, m2 = r->pars.input.measType2;
    if (v == 0) {
      pv::cmeasGetUnitString(m1, t[0]);
      pv::cmeasGetUnitString(m2, t[2]);
      for (int i = 0; i < 2; ++i)
        pv::cmatrixGetUnitString(r->pars.matrix.unit1, r->pars.matrix.unit2, m1, m2, r->pars.matrixFunction[i],
                                 t[1 + 2 * i]);
    } else {
      for (int i = 0; i < 2; ++i) {
        std::strcpy(t[2 * i], "%");
        std::strcpy(t[1 + 2 * i], r->pars.output[i].word & pv::kOutputVoltage ? "V" : "mA");
      }
    }
    for (int i = 0; i < 4; ++i)
      u[static_cast<std::size_t>(i)] = t[i];
    return u;
  };
  struct Step {
    const char *what;
    void (*change)(pv::DeviceConfig *, int panel);
  };
  const Step steps[] = {
      {"input type 1", [](pv::DeviceConfig *d, int) { d->pars.input.measType1 = 32; }},
      {"input type 2", [](pv::DeviceConfig *d, int) { d->pars.input.measType2 = 1; }},
      {"function 1", [](pv::DeviceConfig *d, int) { d->pars.matrixFunction[0] = 2; }},
      {"function 2", [](pv::DeviceConfig *d, int) { d->pars.matrixFunction[1] = 1; }},
      {"matrix unit 2", [](pv::DeviceConfig *d, int) { d->pars.matrix.unit2 = 30; }},
      {"matrix unit 1", [](pv::DeviceConfig *d, int) { d->pars.matrix.unit1 = 59397; }},
      {"a temperature", [](pv::DeviceConfig *d, int) { d->pars.input.measType1 = 4; }},
      {"display unit", [](pv::DeviceConfig *, int) { TemperatureUnitCode = 262; }},
      {"outputs view", [](pv::DeviceConfig *, int panel) { SetCtrlVal(panel, VISU_VISUTYPE, 1); }},
      {"output 1 voltage", [](pv::DeviceConfig *d, int) { d->pars.output[0].word ^= pv::kOutputVoltage; }},
      {"output 2 voltage", [](pv::DeviceConfig *d, int) { d->pars.output[1].word ^= pv::kOutputVoltage; }},
      {"inputs view", [](pv::DeviceConfig *, int panel) { SetCtrlVal(panel, VISU_VISUTYPE, 0); }},
      {"display unit back", [](pv::DeviceConfig *, int) { TemperatureUnitCode = 134; }},
  };
  Units before = shown();
  EXPECT_EQ(before, fresh());
  for (const Step &st : steps) {
    st.change(r, p);
    ASSERT_GE(tick(), 0) << st.what;
    const Units now = fresh();
    EXPECT_NE(now, before) << st.what << ": the case changes nothing";
    EXPECT_EQ(shown(), now) << st.what;
    before = now;
  }
  TemperatureUnitCode = 134;
}

TEST_F(PaviVisu, StatusLanesAndTheirMasks) {
  make(1, 3, 80);
  EXPECT_EQ(pv::visuGetStatusLine(0, 9), 27);
  EXPECT_EQ(pv::visuGetStatusLine(0x4000, 9), 28);
  pv::PaviVisuSample s{};
  s.status = 1;
  s.status2 = 2;
  for (int lane : {4, 5, 8})
    EXPECT_EQ(pv::visuGetStatusValue(lane, &s), 2) << lane;
  EXPECT_EQ(pv::visuGetStatusValue(0, &s), 1);
  r->pars.typeWord = 0x0164;
  EXPECT_EQ(pv::visuIsLineIndexValid(4, r), 0);
  EXPECT_EQ(pv::visuIsLineIndexValid(3, r), 1);
  r->pars.typeWord = 0x0264;
  EXPECT_EQ(pv::visuIsLineIndexValid(8, r), 1);
}

TEST_F(PaviVisu, TheYRangeAndTheTimeWindow) {
  make(1, 3, 80);
  int plots = -1;
  // One sample: no graph.
  load({1000});
  GetNumGraphPlots(p, VISU_GRAPH, &plots);
  EXPECT_EQ(plots, 0);
  // Equal values: +-1; a span of 100: +-10.
  struct Y {
    float step;
    double lo, hi;
  };
  for (const Y c : {Y{0.0f, -1.0, 1.0}, Y{100.0f, -10.0, 110.0}}) {
    SetCtrlVal(p, VISU_ENABLE2, 0);
    SetCtrlVal(p, VISU_ENABLE3, 0);
    SetCtrlVal(p, VISU_ENABLE4, 0);
    load({1000, 1001}, c.step);
    int mode = -1;
    double lo = 0, hi = 0;
    GetAxisScalingMode(p, VISU_GRAPH, VAL_LEFT_YAXIS, &mode, &lo, &hi);
    EXPECT_EQ(mode, VAL_MANUAL);
    EXPECT_DOUBLE_EQ(lo, c.lo);
    EXPECT_DOUBLE_EQ(hi, c.hi);
  }
  // Time window of VISU_SCROLL seconds over a 300 s recording.
  struct W {
    float width;
    int mode;
    double lo, hi;
  };
  for (const W c : {W{0, VAL_AUTOSCALE, 0, 0}, W{2, VAL_AUTOSCALE, 0, 0}, W{60, VAL_MANUAL, 240, 300},
                    W{600, VAL_MANUAL, -300, 300}}) {
    SetCtrlVal(p, VISU_SCROLL, c.width);
    load({1000, 1150, 1300});
    int mode = -1;
    double lo = 0, hi = 0;
    xRange(lo, hi, mode);
    EXPECT_EQ(mode, c.mode) << c.width;
    if (c.mode == VAL_MANUAL) {
      EXPECT_DOUBLE_EQ(lo, c.lo) << c.width;
      EXPECT_DOUBLE_EQ(hi, c.hi) << c.width;
    }
  }
  // A double click centres on the cursor; a right double click shows all, the width stays.
  SetCtrlVal(p, VISU_SCROLL, 60.0f);
  SetGraphCursor(p, VISU_GRAPH, 1, 100.0, 0.0);
  pv::cmVISU_GRAPH(p, VISU_GRAPH, EVENT_LEFT_DOUBLE_CLICK, nullptr, 0, 0);
  int mode = -1;
  double lo = 0, hi = 0;
  xRange(lo, hi, mode);
  EXPECT_DOUBLE_EQ(lo, 70.0);
  EXPECT_DOUBLE_EQ(hi, 130.0);
  pv::cmVISU_GRAPH(p, VISU_GRAPH, EVENT_RIGHT_DOUBLE_CLICK, nullptr, 0, 0);
  xRange(lo, hi, mode);
  EXPECT_EQ(mode, VAL_AUTOSCALE);
  float width = 0;
  GetCtrlVal(p, VISU_SCROLL, &width);
  EXPECT_EQ(width, 60.0f);
}

// What a graph shows, without the plot handles: points, styles and colours in plot order,
// and the axes' scaling.
struct Drawn {
  std::vector<std::vector<double>> x, y;
  std::vector<int> look;
  std::vector<double> axes;
  bool operator==(const Drawn &) const = default;
};
Drawn drawnOf(int panel, int graph) {
  const auto &g = *qxui::findControl(panel, graph, nullptr)->as<qxui::GraphData>();
  Drawn d;
  for (const qxui::GraphPlot &pl : g.plots) {
    d.x.push_back(pl.x);
    d.y.push_back(pl.y);
    d.look.insert(d.look.end(), {pl.plotStyle, pl.lineStyle, pl.color, pl.xAxis, pl.yAxis});
  }
  for (const qxui::GraphAxis &a : g.axes)
    d.axes.insert(d.axes.end(), {static_cast<double>(a.mode), a.min, a.max});
  return d;
}
std::vector<int> handlesOf(int panel, int graph) {
  std::vector<int> h;
  for (const qxui::GraphPlot &pl : qxui::findControl(panel, graph, nullptr)->as<qxui::GraphData>()->plots)
    h.push_back(pl.handle);
  return h;
}

// A tick appends its sample to the plots it finds; whatever it appends must be what a whole
// redraw of the recording draws, after a load, across the variant's lanes, with rows turned
// off or recoloured and with the view changed between ticks without a commit.
TEST_F(PaviVisu, TicksAppendExactlyWhatAWholeRedrawDraws) {
  make(1, 3, 80, 0x0264);
  SetCtrlVal(p, VISU_SCROLL, 0.0f);
  commit(VISU_START);
  const std::uint32_t now = r->visu.shownStamp;
  std::vector<std::uint32_t> stamps;
  for (std::uint32_t i = 0; i < 40; ++i)
    stamps.push_back(now - 400 + 10 * i);
  load(stamps, 3.0f);
  auto same = [&](const char *step) {
    const Drawn graph = drawnOf(p, VISU_GRAPH), lanes = drawnOf(p, VISU_ALRM);
    pv::visuPlotTraces(r);
    EXPECT_TRUE(graph == drawnOf(p, VISU_GRAPH)) << step;
    EXPECT_TRUE(lanes == drawnOf(p, VISU_ALRM)) << step;
  };
  struct Step {
    const char *what;
    float input1;       // the device's input 1 for the tick
    std::uint16_t bits; // its status word
    void (*before)(int panel);
  };
  const Step steps[] = {
      {"first tick after the load", 250.0f, 0x4010, nullptr},
      {"a value below the range", -75.0f, 0x0000, nullptr},
      {"row 2 off", 20.0f, 0x2000, [](int q) { SetCtrlVal(q, VISU_ENABLE2, 0); }},
      {"row 1 recoloured", 21.0f, 0x0100, [](int q) { SetCtrlVal(q, VISU_C1, 0x00FF00); }},
      {"outputs view", 22.0f, 0x0080, [](int q) { SetCtrlVal(q, VISU_VISUTYPE, 1); }},
      {"inputs view again", 23.0f, 0x0000, [](int q) { SetCtrlVal(q, VISU_VISUTYPE, 0); }},
  };
  for (const Step &st : steps) {
    if (st.before)
      st.before(p);
    for (int k = 0; k < 3; ++k) {
      auto &regs = host().units[1];
      putF(regs, 258, st.input1 + static_cast<float>(k));
      regs[256] = st.bits;
      EXPECT_EQ(tick(), 0) << st.what;
    }
    same(st.what);
  }
  EXPECT_EQ(r->visu.history.count(), 40 + 3 * 6);
}

// A tick that only adds a sample leaves the plots in place and grows each by one point; a
// load or a commit draws them anew.
TEST_F(PaviVisu, ATickGrowsThePlotsItFindsByOnePoint) {
  make(1, 3, 80);
  commit(VISU_START);
  tick();
  const std::vector<int> graph = handlesOf(p, VISU_GRAPH), lanes = handlesOf(p, VISU_ALRM);
  ASSERT_FALSE(graph.empty());
  ASSERT_FALSE(lanes.empty());
  for (int n = 3; n <= 5; ++n) {
    tick();
    EXPECT_EQ(handlesOf(p, VISU_GRAPH), graph) << n;
    EXPECT_EQ(handlesOf(p, VISU_ALRM), lanes) << n;
    for (const qxui::GraphPlot &pl : qxui::findControl(p, VISU_GRAPH, nullptr)->as<qxui::GraphData>()->plots)
      EXPECT_EQ(pl.y.size(), static_cast<std::size_t>(n)) << n;
  }
  commit(VISU_DELAY);
  EXPECT_NE(handlesOf(p, VISU_GRAPH), graph);
}

// A recording loaded and drawn whole, short and long, then grown tick by tick: the ticks add
// to the plots' points where they lie instead of moving every plot of both graphs to larger
// storage on the first of them (a cost that grew with the recording).
TEST_F(PaviVisu, TicksAfterALoadAddToThePointsWhereTheyLie) {
  make(1, 3, 80, 0x0264);
  SetCtrlVal(p, VISU_SCROLL, 0.0f);
  commit(VISU_START);
  const auto points = [&](int graph) {
    std::vector<std::pair<const double *, std::size_t>> at;
    for (const qxui::GraphPlot &pl : qxui::findControl(p, graph, nullptr)->as<qxui::GraphData>()->plots)
      at.emplace_back(pl.y.data(), pl.y.size());
    return at;
  };
  for (std::uint32_t n : {10u, 5000u}) {
    SCOPED_TRACE(n);
    const std::uint32_t now = r->visu.shownStamp;
    std::vector<std::uint32_t> stamps;
    for (std::uint32_t i = 0; i < n; ++i)
      stamps.push_back(now - 2 * n + 2 * i);
    load(stamps);
    const auto graph = points(VISU_GRAPH), lanes = points(VISU_ALRM);
    ASSERT_FALSE(graph.empty());
    ASSERT_FALSE(lanes.empty());
    for (int k = 0; k < 50; ++k)
      ASSERT_EQ(tick(), 0) << k;
    for (const auto &[drawn, now] : {std::pair{graph, points(VISU_GRAPH)}, std::pair{lanes, points(VISU_ALRM)}}) {
      ASSERT_EQ(now.size(), drawn.size());
      for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].first, drawn[i].first) << "plot " << i;
        EXPECT_EQ(now[i].second, drawn[i].second + 50) << "plot " << i;
      }
    }
  }
}

TEST_F(PaviVisu, TheCursorPicksTheSampleItStandsOn) {
  make(1, 3, 80);
  load({1000, 1150, 1300}, 10.0f);
  struct C {
    double x;
    double shown;
  };
  for (const C c : {C{-50.0, 0.0}, C{100.0, 10.0}, C{150.0, 10.0}, C{900.0, 20.0}}) {
    SetGraphCursor(p, VISU_GRAPH, 1, c.x, 0.0);
    pv::cmVISU_GRAPH(p, VISU_GRAPH, EVENT_COMMIT, nullptr, 0, 0);
    EXPECT_NEAR(value(VISU_INPVAL1), c.shown, 1e-6) << c.x;
  }
}

TEST_F(PaviVisu, AsyncAnswersNothingAndHelpSkipsTheLastLeds) {
  make(1, 3, 80);
  EXPECT_EQ(pv::visuAsyncDataCallback(5, 1, 0x10001, 0, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(pv::visuHelp(EVENT_COMMIT, 0, 0, VISU_LED8), 0);
}

// The values printout of a device whose window was never shown prints a window of its own,
// worded in the program's language like the window of a device shown and closed again.
TEST_F(PaviVisu, ADeviceNeverShownPrintsTheWindowAShownDeviceDoes) {
  host().words[392] = "Relais";
  host().words[80] = "Start";
  host().words[1109] = "Zeitfenster";
  make(1, 3, 80);
  host().units[2] = pavitest::pavibRegisters(2, 1, 3, 80);
  pv::DeviceConfig *never = add(261, 0x10002, 1 << 24 | 3 << 16 | 80);
  never->pars.typeWord = r->pars.typeWord;
  deviceSetDevice(0x10001);
  deviceDispParPanel(1); // the measured values
  commit(VISU_RETURN);
  EXPECT_EQ(never->win.VISU, -1);
  deviceSetDevice(0x10002);
  ui.script().answerPrint().answerPrint();
  EXPECT_EQ(devicePrintValues(0x10002), 0);
  deviceSetDevice(0x10001);
  EXPECT_EQ(devicePrintValues(0x10001), 0);
  const auto &prints = qxui::panelPrints();
  ASSERT_GE(prints.size(), 2u);
  const int printed = prints[prints.size() - 2].panel;
  EXPECT_GT(printed, 0);
  EXPECT_EQ(printed, never->win.VISU);
  EXPECT_EQ(prints.back().panel, p);
  EXPECT_EQ(pv::GetCallbackData(printed), never);
  EXPECT_TRUE(pavitest::visibleCtrl(printed, VISU_START) && !pavitest::visibleCtrl(printed, VISU_LINE));
  char text[64] = {};
  GetCtrlVal(printed, VISU_STRRELAIS, text);
  EXPECT_STREQ(text, "Relais");
  qxmtest::expectSameSnapshot(qxmtest::pagesSnapshot({printed}), qxmtest::pagesSnapshot({p}));
}

// A device in the tree that is never visualised carries no window: it is removed without
// one. Samples the host loads into such a device build the window and are drawn on it.
TEST_F(PaviVisu, AWindowNeverBuiltComesAndGoesCleanly) {
  const std::size_t before = qxui::panelHandles().size();
  host().units[2] = pavitest::pavibRegisters(2, 1, 3, 80);
  pv::DeviceConfig *never = add(261, 0x10002, 1 << 24 | 3 << 16 | 80);
  const std::size_t entered = qxui::panelHandles().size();
  EXPECT_EQ(never->win.VISU, -1);
  EXPECT_EQ(deviceRemoveDevice(0x10002), 0);
  EXPECT_EQ(qxui::panelHandles().size(), before);

  make(1, 3, 80);
  host().units[2] = pavitest::pavibRegisters(2, 1, 3, 80);
  pv::DeviceConfig *loaded = add(261, 0x10002, 1 << 24 | 3 << 16 | 80);
  std::vector<pv::PaviVisuSample> s(3);
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i].timeStamp = 1800000000u + 2u * static_cast<unsigned>(i);
    s[i].input[0] = 20.0f + static_cast<float>(i);
  }
  deviceSetDevice(0x10002);
  pv::Device1Info.ParSets = 3;
  deviceSetParsToPanel(3, 1, reinterpret_cast<char *>(s.data()), 1.0f);
  ASSERT_GT(loaded->win.VISU, 0);
  EXPECT_EQ(loaded->visu.history.count(), 3);
  int err = 0;
  const qxui::Control *graph = qxui::findControl(loaded->win.VISU, VISU_GRAPH, &err);
  ASSERT_NE(graph, nullptr);
  EXPECT_FALSE(graph->as<qxui::GraphData>()->plots.empty());
  double shown = 0;
  GetCtrlVal(loaded->win.VISU, VISU_INPVAL1, &shown);
  EXPECT_DOUBLE_EQ(shown, 22.0); // the newest sample
  // Each device brought what it brings without its window, and one window.
  EXPECT_EQ(qxui::panelHandles().size(), before + 2 * (entered - before) + 2);
}

} // namespace
