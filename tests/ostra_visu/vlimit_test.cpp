// The limit-values page: its panel, the levels, colours and ramps of the bars, the interval,
// the reads of a tick and their failures, the trend over a loaded history; and the two cases
// of the logger-state page that refuse to act (a refused gate, an old firmware).
#include "page.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/builder/recording.h>
#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/pages/climit.h>
#include <qxm/ostra/visu/vlimit.h>
#include <qxm/ostra/visu/vlogstat.h>
#include <qxm/ostra/panels/vlimit.h>
#include <qxm/ostra/panels/vlogstat.h>
#include <qxm/measurement/meastype.h>
#include <qxm/visu/limit.h>
#include <qxm/ui/kinddata.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kU12 = 0x0104; // voltage L1-L2, 0 ... nominal, register 108
constexpr int kP = 0x0111;   // active power, signed, register 134
constexpr int kU12Reg = 108, kPReg = 134;

double interval(int panel, int timer) {
  double v = -1;
  GetCtrlAttribute(panel, timer, ATTR_INTERVAL, &v);
  return v;
}
int errorReports(int action) {
  const std::string head = "ErrorMessage(" + std::to_string(action) + ",";
  return static_cast<int>(std::count_if(hostCalls().begin(), hostCalls().end(),
                                        [&](const std::string &c) { return c.rfind(head, 0) == 0; }));
}

TEST_F(Core, LimitPanelIdsPlacesAndBuildState) {
  const auto &spec = os::vlimitPanel();
  expectSoundSpec(spec, os::panelCallbacks(), 43);
  const int p = BuildVLIMIT(0);
  ASSERT_GT(p, 0);
  EXPECT_EQ((std::vector<int>{VLIMIT_TIME, VLIMIT_STOP, VLIMIT_START, VLIMIT_CLOSE, VLIMIT_SLIDE, VLIMIT_LED,
                              VLIMIT_TIMER, VLIMIT_DECORATION_15, VLIMIT_GRAPH, VLIMIT_LIM16, VLIMIT_LIM1, VLIMIT_DEC1,
                              VLIMIT_DEC11, VLIMIT_DEC16, VLIMIT_DEC12, VLIMIT_DEC15, VLIMIT_DEC14, VLIMIT_MEASVALS}),
            (std::vector<int>{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 27, 28, 38, 39, 40, 41, 43, 44}));
  for (int id = 2; id <= 44; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(p, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    EXPECT_EQ(cb == &cmVLIMIT, id != VLIMIT_LED) << id;
  }
  // The bars and frames with the exceptions of the design; labels inside the frames.
  const int barLeft[16] = {32, 79, 129, 173, 220, 267, 314, 361, 408, 455, 502, 549, 596, 643, 692, 739};
  const int decLeft[16] = {12, 59, 106, 153, 200, 247, 294, 341, 388, 435, 482, 529, 576, 623, 672, 719};
  for (int n = 0; n < 16; ++n) {
    const int bar = *os::vlimitBar(n), dec = *os::vlimitDecoration(n);
    const int labelLeft = n < 9 ? barLeft[n] + 1 : barLeft[n] - 3;
    EXPECT_EQ((std::vector<int>{attr(p, bar, ATTR_LEFT), attr(p, bar, ATTR_TOP), attr(p, bar, ATTR_LABEL_LEFT),
                                attr(p, bar, ATTR_LABEL_TOP), attr(p, bar, ATTR_DIG_DISP_LEFT), attr(p, dec, ATTR_LEFT),
                                value(p, bar), attr(p, bar, ATTR_VISIBLE)}),
              (std::vector<int>{barLeft[n], 337, labelLeft, 312, barLeft[n] - 53, decLeft[n], 500, 1}))
        << n;
    // Each bar in front of its frame.
    EXPECT_LT(attr(p, bar, ATTR_ZPLANE_POSITION), attr(p, dec, ATTR_ZPLANE_POSITION));
  }
  EXPECT_EQ(attr(p, VLIMIT_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(p, VLIMIT_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(value(p, VLIMIT_LED), 1);
  EXPECT_EQ(value(p, VLIMIT_MEASVALS), 0);
  EXPECT_EQ(attr(p, VLIMIT_GRAPH, ATTR_ZPLANE_POSITION), 17);
  int items = 0;
  GetNumAxisItems(p, VLIMIT_GRAPH, VAL_LEFT_YAXIS, &items);
  EXPECT_EQ(items, 17);
  DiscardPanel(p);
  // A layer that refuses the empty colour ramps still gets the whole panel.
  qxm::builder::RecordingFacade rec;
  rec.failIf = [](const std::string &call) { return call.rfind("setNumericColorRamp", 0) == 0; };
  const int q = qxm::builder::buildPanel(spec, 0, os::panelCallbacks(), rec);
  EXPECT_GT(q, 0);
  EXPECT_EQ(rec.calls("setNumericColorRamp").size(), 17u);
  // The resolution adjustment of the graph pages' frame.
  const auto g = qxm::builder::fit(qxm::builder::visuGraphFrame(), {520, 770, 172, 118}, 100, 1080, 1920);
  EXPECT_EQ(std::pair(g.height, g.width), std::pair(550, 880));
}

// The level arithmetic, with the two mends: no wrap past the 16-bit range, no division by 0.
TEST(LimitLevels, TruncatedClampedAndWithoutAScale) {
  struct Case {
    double value, scale;
    int level;
  } const cases[] = {{230.0, 400.0, 5750},        {-99.99, 1000.0, -999}, {4 * 400.0, 400.0, 32767},
                     {-4 * 400.0, 400.0, -32768}, {5.0, 0.0, 5000},       {std::nan(""), 400.0, 5000},
                     {1e300, 1e-300, 32767}};
  for (const Case &c : cases) {
    EXPECT_EQ(qxm::visu::vlimitLevel(c.value, c.scale), c.level) << c.value << " / " << c.scale;
  }
}

class Limits : public Core {
protected:
  struct Limit {
    int n, code;
    double on, off; // shares of the quantity's range end
  };
  double rangeEnd(os::DeviceConfig &r, int code) {
    float lo = 0, hi = 0;
    os::meastypeGetNennRange(os::ostraMeasConfig(r), code, &lo, &hi, 1);
    return hi;
  }
  double nominal(os::DeviceConfig &r, int code) { return os::meastypeGetNennVal(os::ostraMeasConfig(r), code, 1); }
  os::DeviceConfig &limitDevice(const std::vector<Limit> &limits) {
    device().fullOptions(5);
    device().fourWire400V();
    os::DeviceConfig &r = addDevice(kAddr);
    deviceSetDevice(kAddr);
    EXPECT_GE(os::configReadParsFromDevice(r), 0);
    r.p.limits = {};
    for (const Limit &l : limits) {
      const double m = rangeEnd(r, l.code);
      r.p.limits.quantity[l.n] = static_cast<std::uint16_t>(l.code);
      r.p.limits.onValue[l.n] = static_cast<float>(l.on * m);
      r.p.limits.offValue[l.n] = static_cast<float>(l.off * m);
    }
    EXPECT_GE(os::climitWriteData(r), 0);
    device().takeLog();
    hostCalls().clear();
    return r;
  }
  // The four limits of the page's cases: upper, lower, ON = OFF, lower on a signed quantity.
  os::DeviceConfig &fourLimits() {
    return limitDevice({{0, kU12, 1.0, 0.75}, {1, kU12, 0.5, 0.625}, {2, kU12, 0.5, 0.5}, {5, kP, -0.5, 0.25}});
  }
  void setFloat(int reg, double v) {
    const float f = static_cast<float>(v);
    device().set(reg, &f, 4);
  }
  int start(os::DeviceConfig &r) {
    deviceDispParPanel(0xA01);
    const int p = r.panels[os::PNL_VLIMIT];
    EXPECT_GT(p, 0);
    device().takeLog();
    ui.commit(p, VLIMIT_START);
    return p;
  }
  static os::LimitSample newest(os::DeviceConfig &r) {
    os::LimitSample s{};
    const int count = os::visuGetNumSamples(r, 10);
    if (const char *rec = os::visuSample(r, 10, count - 1))
      std::memcpy(&s, rec, sizeof s);
    return s;
  }
};

TEST_F(Limits, LevelsColoursAndRampsOfTheFourKindsOfLimit) {
  os::DeviceConfig &r = fourLimits();
  device().regs[1529] = 0x0003; // limits 1 and 2 active
  const int p = start(r);
  EXPECT_EQ(device().takeLog().back(), "R 1530 1");
  ASSERT_EQ(os::visuGetNumSamples(r, 10), 1);
  const os::LimitSample s = newest(r);
  EXPECT_EQ(s.valid, 0x0027);
  EXPECT_EQ(s.upper & 0x0027, 0x0005); // ON = OFF counts as an upper limit
  EXPECT_EQ(s.bipolar & 0x0027, 0x0020);
  struct Bar {
    int n, on, off, shown, min, fill, housing;
    std::vector<std::pair<double, int>> ramp;
    int high;
  } const bars[] = {
      {0, 10000, 7500, 8750, -1, 0xFF0000, 0x96A0C8, {{7500, 0x80FF80}, {10000, 0xFFFF80}}, 0xFF8080},
      {1, 5000, 6250, 5625, -1, 0x96A0C8, 0xFF0000, {{5000, 0xFF8080}, {6250, 0xFFFF80}}, 0x80FF80},
      {2, 5001, 5000, 5000, -1, 0x96A0C8, 0x00FF00, {{5000, 0x80FF80}, {5001, 0xFFFF80}}, 0xFF8080},
      {5, -5000, 2500, -1250, -10001, 0x00FF00, 0x96A0C8, {{-5000, 0xFF8080}, {2500, 0xFFFF80}}, 0x80FF80},
  };
  for (const Bar &b : bars) {
    const int bar = *os::vlimitBar(b.n);
    EXPECT_EQ((std::vector<int>{s.on[b.n], s.off[b.n], s.shown[b.n]}), (std::vector<int>{b.on, b.off, b.shown})) << b.n;
    EXPECT_EQ((std::vector<int>{attr(p, bar, ATTR_VISIBLE), value(p, bar), attr(p, bar, ATTR_MIN_VALUE),
                                attr(p, bar, ATTR_MAX_VALUE), attr(p, bar, ATTR_BAR_FILL_COLOR),
                                attr(p, bar, ATTR_FILL_COLOR)}),
              (std::vector<int>{1, b.shown, b.min, 10001, b.fill, b.housing}))
        << b.n;
    const auto *ramp = qxui::findControl(p, bar, nullptr)->as<qxui::RampData>();
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->entries, b.ramp) << b.n;
    EXPECT_EQ(std::pair(ramp->highColor, ramp->interpolate), std::pair(b.high, false)) << b.n;
  }
  EXPECT_EQ(attr(p, *os::vlimitBar(3), ATTR_VISIBLE), 0);
  EXPECT_DOUBLE_EQ(interval(p, VLIMIT_TIMER), 2.0);
  // The states follow the device: limit 1 off, limit 6 on; the trend has one trace per valid
  // limit, limit 1 at 2/3, limit 6 at 12/13.
  device().regs[1529] = 0x0020;
  ui.advance(2.0);
  ASSERT_EQ(os::visuGetNumSamples(r, 10), 2);
  EXPECT_EQ(attr(p, *os::vlimitBar(0), ATTR_BAR_FILL_COLOR), 0x96A0C8);
  EXPECT_EQ(attr(p, *os::vlimitBar(5), ATTR_FILL_COLOR), 0xFF0000);
  const auto &graph = *qxui::findControl(p, VLIMIT_GRAPH, nullptr)->as<qxui::GraphData>();
  ASSERT_EQ(graph.plots.size(), 4u);
  EXPECT_THAT(graph.plots[0].y, testing::ElementsAre(3.0, 2.0));
  EXPECT_THAT(graph.plots[3].y, testing::ElementsAre(12.0, 13.0));
}

// A limit whose quantity the device refuses is in use but not valid: no bar, no trace, and the
// sample does not count it valid.
TEST_F(Limits, ALimitOfARefusedQuantityShowsNoBarAndNoTrace) {
  os::DeviceConfig &r = limitDevice({{0, kU12, 1.0, 0.75}, {9, kU12, 1.0, 0.75}});
  const int p = start(r);
  r.p.limits.quantity[9] = 0x0601; // a group the device has not
  ui.advance(2.0);
  ASSERT_EQ(os::visuGetNumSamples(r, 10), 2);
  EXPECT_EQ(newest(r).valid, 0x0001);
  EXPECT_EQ(attr(p, *os::vlimitBar(0), ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(p, *os::vlimitBar(9), ATTR_VISIBLE), 0);
  int plots = -1;
  GetNumGraphPlots(p, VLIMIT_GRAPH, &plots);
  EXPECT_EQ(plots, 1);
}

TEST_F(Limits, MeasuredValuesAreReadBeforeTheSampleIsKept) {
  os::DeviceConfig &r = fourLimits();
  setFloat(kU12Reg, 4 * nominal(r, kU12)); // a fault: four times the nominal value
  setFloat(kPReg, -0.5 * nominal(r, kP));
  const int p = start(r);
  SetCtrlVal(p, VLIMIT_MEASVALS, 1);
  ui.commit(p, VLIMIT_MEASVALS);
  EXPECT_DOUBLE_EQ(interval(p, VLIMIT_TIMER), 4.4);
  device().takeLog();
  ui.advance(4.4);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 1530 1", "R 108 2", "R 108 2", "R 108 2", "R 134 2"}));
  os::LimitSample s = newest(r);
  EXPECT_EQ((std::vector<int>{s.shown[0], s.shown[2], s.shown[5], s.shown[3]}),
            (std::vector<int>{32767, 32767, -5000, 5000}));
  EXPECT_EQ(value(p, *os::vlimitBar(0)), 32767);
  // A failed measured-value read keeps nothing, is reported and stops the page.
  const int before = os::visuGetNumSamples(r, 10);
  device().faultRegister = kPReg + 1;
  ui.advance(4.4);
  EXPECT_EQ(os::visuGetNumSamples(r, 10), before);
  EXPECT_EQ(errorReports(4), 2); // the start's result, then the error
  EXPECT_EQ(attr(p, VLIMIT_TIMER, ATTR_ENABLED), 0);
  // The bus busy on the state word: no sample, no report, the page keeps running.
  device().faultRegister = 1530;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  ui.commit(p, VLIMIT_START);
  const int started = os::visuGetNumSamples(r, 10);
  ui.advance(4.4);
  EXPECT_EQ(os::visuGetNumSamples(r, 10), started);
  EXPECT_EQ(attr(p, VLIMIT_TIMER, ATTR_ENABLED), 1);
}

TEST_F(Limits, WithoutValidLimitsNothingShowsAndTheIntervalStaysShort) {
  os::DeviceConfig &r = limitDevice({});
  const int p = start(r);
  SetCtrlVal(p, VLIMIT_MEASVALS, 1);
  ui.commit(p, VLIMIT_MEASVALS);
  EXPECT_DOUBLE_EQ(interval(p, VLIMIT_TIMER), 2.0);
  device().takeLog();
  ui.advance(2.0);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 1530 1"}));
  for (int n = 0; n < 16; ++n) {
    EXPECT_EQ(attr(p, *os::vlimitBar(n), ATTR_VISIBLE), 0) << n;
  }
  int plots = -1;
  GetNumGraphPlots(p, VLIMIT_GRAPH, &plots);
  EXPECT_EQ(plots, 0);
}

TEST_F(Limits, AHistoryFromAHostBufferIsTracedOverAllItsSamples) {
  os::DeviceConfig &r = fourLimits();
  deviceDispParPanel(0xA01);
  const int p = r.panels[os::PNL_VLIMIT];
  std::vector<os::LimitSample> samples(60);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i].time = static_cast<std::uint32_t>(1000 + 2 * i);
    samples[i].states = static_cast<std::uint16_t>(i % 2);
    samples[i].valid = 0x0001;
  }
  os::visuAnnounceSamples(r, 10, 60);
  os::visuSetParsToPanel(r, reinterpret_cast<const char *>(samples.data()), -1, 10);
  const auto &graph = *qxui::findControl(p, VLIMIT_GRAPH, nullptr)->as<qxui::GraphData>();
  ASSERT_EQ(graph.plots.size(), 4u);
  ASSERT_EQ(graph.plots[0].y.size(), 60u);
  EXPECT_EQ(graph.plots[0].y[59], 3.0);
  double gain = 0;
  GetCtrlAttribute(p, VLIMIT_GRAPH, ATTR_XAXIS_GAIN, &gain);
  EXPECT_DOUBLE_EQ(gain, 118.0 / 59); // 2 s between points: the 59 steps between 60 samples
}

// With a host that reads asynchronously only the state word is asked for; the answer's sample
// shows the middle of the thresholds even with MEASVALS ticked.
TEST_F(Limits, TheAsynchronousAnswerIsCompletedWithoutMeasuredValues) {
  // The host started again first: its close drops the records.
  ASSERT_NO_FATAL_FAILURE(restartAsyncHost());
  os::DeviceConfig &r = fourLimits();
  deviceDispParPanel(0xA01);
  const int p = r.panels[os::PNL_VLIMIT];
  ASSERT_GT(p, 0);
  SetCtrlVal(p, VLIMIT_MEASVALS, 1);
  ASSERT_TRUE(os::visuHistory(r, 10)->start());
  asyncRequests().clear();
  EXPECT_EQ(os::vlimitGetValues(r), 0);
  EXPECT_EQ(asyncRequests(), (std::vector<std::pair<int, int>>{{1529, 1}}));
  std::uint16_t word = 0x0002;
  os::visuAsyncDataCallback(4, 10, kAddr, 0, 1529, 1, reinterpret_cast<char *>(&word), 0);
  ASSERT_EQ(os::visuGetNumSamples(r, 10), 1);
  const os::LimitSample s = newest(r);
  EXPECT_EQ(std::pair(int{s.states}, int{s.shown[0]}), std::pair(2, 8750));
  EXPECT_EQ(value(p, *os::vlimitBar(1)), 5625);
}

// ---- the logger-state page where it must not act ----
class LogStatRefusals : public Core {
protected:
  os::DeviceConfig &loggerDevice(int minor) {
    device().fullOptions(5);
    device().setVersionCu(1, minor, 1628);
    os::DeviceConfig &r = addDevice(kAddr);
    deviceSetDevice(kAddr);
    EXPECT_GE(os::configReadParsFromDevice(r), 0);
    device().takeLog();
    hostCalls().clear();
    return r;
  }
};

TEST_F(LogStatRefusals, ARefusedGateReportsAndShowsNoPage) {
  os::DeviceConfig &r = loggerDevice(20);
  device().faultRegister = 2021; // the security block cannot be read
  deviceDispParPanel(0xE01);
  EXPECT_EQ(errorReports(2), 1);
  const int p = r.panels[os::PNL_VLOGSTAT];
  if (p > 0) {
    int visible = -1;
    GetPanelAttribute(p, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 0);
  }
  EXPECT_THAT(device().takeLog(), testing::Not(testing::Contains("R 3500 64")));
}

TEST_F(LogStatRefusals, BelowFirmware114TheButtonsDoNothingAndReportNothing) {
  os::DeviceConfig &r = loggerDevice(13);
  deviceDispParPanel(0xE01);
  const int p = r.panels[os::PNL_VLOGSTAT];
  ASSERT_GT(p, 0);
  device().takeLog();
  hostCalls().clear();
  for (int control : {VLOGSTAT_START3, VLOGSTAT_STOP1, VLOGSTAT_RESET7})
    cmVLOGSTAT(p, control, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{});
  EXPECT_EQ(errorReports(2), 0);
}

} // namespace
} // namespace ostratest
