// The visualisation's sampling, store, host buffers, rows, lamps, graphs and setpoints,
// headless against the UI model with the virtual clock and the recording host.
#include "fixture.h"
#include "qxm/page_snapshot.h"

#include <qxm/abi/errors.h>
#include <qxm/dresk/visu/visu.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <cstring>

using namespace drtest;

namespace {

constexpr int kUnit = 5;

class Visu : public Dresk {
protected:
  void SetUp() override {
    Dresk::SetUp();
    init();
    add(kUnit);
    deviceSetDevice(kUnit);
    // The unit's window from the start: the control ids the tests name are known once a panel
    // was built.
    panel();
    log().clear();
  }
  dresk::DeviceConfig &r(int addr = kUnit) { return *rec(addr); }
  int panel(int addr = kUnit) { return dresk::visuPanelOf(*rec(addr)); }

  // The unit's slave list: the count byte, then up to 32 address bytes and their types.
  void list(int count, std::vector<int> addrs, int addr = kUnit) {
    std::uint8_t b[66] = {};
    b[0] = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < addrs.size(); ++i) {
      b[2 + i] = static_cast<std::uint8_t>(addrs[i]);
      b[34 + i] = 1;
    }
    for (int i = 0; i < 33; ++i)
      reg(addr, 222 + i) = static_cast<std::uint16_t>(b[2 * i] | b[2 * i + 1] << 8);
  }
  void putFloat(int addr, int regNo, float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    reg(addr, regNo) = static_cast<std::uint16_t>(bits & 0xFFFF);
    reg(addr, regNo + 1) = static_cast<std::uint16_t>(bits >> 16);
  }
  // Controller a's value block behind the unit.
  void block(int a, std::uint16_t s1, std::uint16_t s2, float ist, float stell, float soll, int addr = kUnit) {
    const int base = 266 + 10 * (a - 1);
    reg(addr, base) = s1;
    reg(addr, base + 1) = s2;
    putFloat(addr, base + 2, ist);
    putFloat(addr, base + 4, stell);
    putFloat(addr, base + 6, soll);
  }
  int start(int quiet = 1, int addr = kUnit) { return dresk::StartMeasure(r(addr), panel(addr), addr, quiet); }
  // One tick of the window's timer.
  void tick(int addr = kUnit) { dresk::do_VisuTimer(panel(addr), VISU_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  int timerOn(int addr = kUnit) {
    int on = 0;
    GetCtrlAttribute(panel(addr), VISU_TIMER, ATTR_ENABLED, &on);
    return on;
  }
  int val(int ctrl, int addr = kUnit) {
    int v = 0;
    GetCtrlVal(panel(addr), ctrl, &v);
    return v;
  }
  int visible(int ctrl) {
    int v = 0;
    GetCtrlAttribute(panel(), ctrl, ATTR_VISIBLE, &v);
    return v;
  }
  int dimmed(int ctrl) {
    int v = 0;
    GetCtrlAttribute(panel(), ctrl, ATTR_DIMMED, &v);
    return v;
  }
  std::pair<double, double> axis(int graph, int which) {
    int mode = 0;
    double lo = 0, hi = 0;
    GetAxisScalingMode(panel(), graph, which, &mode, &lo, &hi);
    if (mode != VAL_MANUAL)
      return {-1, -1};
    return {lo, hi};
  }
  const qxui::GraphData *graph(int ctrl, int addr = kUnit) {
    int err = 0;
    const qxui::Control *c = qxui::findControl(panel(addr), ctrl, &err);
    return c ? c->as<qxui::GraphData>() : nullptr;
  }
  // Errors reported to the host.
  std::vector<std::string> reports() {
    std::vector<std::string> e;
    for (const std::string &l : log())
      if (l[0] == 'E')
        e.push_back(l);
    return e;
  }
  std::vector<std::string> reads() {
    std::vector<std::string> e;
    for (const std::string &l : log())
      if (l[0] == 'R')
        e.push_back(l);
    return e;
  }
};

float f32(const char *b) {
  float f = 0;
  std::memcpy(&f, b, 4);
  return f;
}
std::uint16_t u16(const char *b) {
  std::uint16_t v = 0;
  std::memcpy(&v, b, 2);
  return v;
}

} // namespace

// ---- sampling ------------------------------------------------------------------------------

TEST_F(Visu, OneReadPerTickCoversTheListInOrder) {
  list(3, {2, 5, 9});
  block(2, 0, 0, 20.5f, 30.0f, 21.0f);
  block(5, 8, 0, 150.0f, 40.0f, 150.0f);
  block(9, 0, 0x0F00, 60.0f, 50.0f, 61.0f);
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(timerOn(), 1);
  log().clear();
  tick();
  tick();
  EXPECT_EQ(reads(), (std::vector<std::string>{"R 5 266 90", "R 5 266 90"}));
  ASSERT_EQ(r().visu.numSamples, 2);
  const int addrs[] = {2, 5, 9};
  for (int q = 0; q < 3; ++q)
    EXPECT_EQ(dresk::sampleRecord(r(), 1, q)->addr, addrs[q]);
  EXPECT_FLOAT_EQ(dresk::sampleRecord(r(), 1, 1)->ist, 150.0f);
  EXPECT_FLOAT_EQ(dresk::sampleRecord(r(), 1, 2)->soll, 61.0f);
  // The first sample's time: its records are read after it (the virtual clock stands).
  EXPECT_FLOAT_EQ(dresk::sampleTime(r(), 0), 0.0f);
  EXPECT_GE(dresk::sampleRecord(r(), 0, 0)->time, dresk::sampleTime(r(), 0));
  const DeviceInfo *info = deviceGetDeviceInfo(kUnit, 1, 1.0f);
  EXPECT_EQ(info->ParSets, 2);
  EXPECT_EQ(4 + 22 * ((info->Parameters - 1) / 7), 70);
  EXPECT_TRUE(reports().empty());
}

TEST_F(Visu, AddressBytesAreClampedEverywhereAndTheCountIsBounded) {
  std::vector<int> addrs(32, 7);
  addrs[0] = 0;
  addrs[31] = 40;
  list(40, addrs); // above 32: the first 32 positions
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(r().visu.slaveCount, 32);
  EXPECT_EQ(r().visu.slaveAddr[0], 1);
  EXPECT_EQ(r().visu.slaveAddr[31], 32);
  log().clear();
  tick();
  EXPECT_EQ(reads(), (std::vector<std::string>{"R 5 266 320"}));

  list(2, {0, 40}); // the bytes beyond the count are clamped too
  for (int i = 2; i < 32; ++i)
    reg(kUnit, 223 + i / 2) = 0;
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(r().visu.slaveAddr[0], 1);
  EXPECT_EQ(r().visu.slaveAddr[1], 32);
  EXPECT_EQ(r().visu.slaveAddr[20], 1);

  list(0, {});
  log().clear();
  EXPECT_EQ(start(0), QXM_ERR_NO_DEVICE);
  EXPECT_EQ(timerOn(), 0);
  EXPECT_EQ(r().visu.store.capacity(), 0);
  EXPECT_EQ(reports(), (std::vector<std::string>{"E 4 1 5 -34"}));
}

TEST_F(Visu, FailingListReadLeavesTheStoreEmptyAndReportsUnlessQuiet) {
  list(1, {1});
  ASSERT_EQ(start(), 0);
  tick();
  host().fault = [](bool, int, int reg) { return reg == 222 ? -21 : 0; };
  log().clear();
  EXPECT_EQ(start(0), -21);
  EXPECT_EQ(r().visu.store.capacity(), 0);
  EXPECT_EQ(r().visu.numSamples, 0);
  EXPECT_EQ(timerOn(), 0);
  EXPECT_EQ(reports(), (std::vector<std::string>{"E 4 1 5 -21"}));
  log().clear();
  EXPECT_EQ(deviceStartMeasure(kUnit), -21); // the host's start is quiet
  EXPECT_TRUE(reports().empty());
  host().fault = nullptr;
  log().clear();
  EXPECT_EQ(start(0), 0);
  EXPECT_EQ(reports(), (std::vector<std::string>{"E 4 1 5 0"})); // a start is reported also when it succeeds
}

TEST_F(Visu, StoreGrowsByBlocksAndKeepsItsSamplesWhenGrowingFails) {
  list(2, {1, 3});
  r().visu.store.limitRoom(50);
  EXPECT_EQ(start(), QXM_ERR_NO_MEMORY); // the first block cannot be had
  EXPECT_EQ(timerOn(), 0);
  EXPECT_EQ(r().visu.store.capacity(), 0);
  r().visu.store.limitRoom(-1);
  ASSERT_EQ(start(), 0);
  for (int i = 0; i < 100; ++i)
    tick();
  EXPECT_EQ(r().visu.store.capacity(), 100);
  tick();
  EXPECT_EQ(r().visu.store.capacity(), 200);
  for (int i = 0; i < 100; ++i)
    tick();
  EXPECT_EQ(r().visu.numSamples, 201);
  EXPECT_EQ(r().visu.store.capacity(), 300);

  r().visu.store.limitRoom(300);
  for (int i = 0; i < 99; ++i)
    tick();
  log().clear();
  tick(); // the 301st finds no room
  EXPECT_EQ(r().visu.numSamples, 300);
  EXPECT_EQ(r().visu.store.count(), 300);
  EXPECT_EQ(timerOn(), 0);
  EXPECT_EQ(val(VISU_ERR), 0);
  EXPECT_EQ(reports(), (std::vector<std::string>{"E 4 2 5 -28"}));
  EXPECT_EQ(dresk::sampleRecord(r(), 299, 1)->addr, 3);
}

TEST_F(Visu, FailingTickStopsKeepsTheSamplesAndBusyBusSkips) {
  list(1, {4});
  ASSERT_EQ(start(), 0);
  tick();
  tick();
  host().fault = [](bool, int, int reg) { return reg == 266 ? -52 : 0; };
  log().clear();
  tick(); // another transfer holds the bus: skipped quietly
  EXPECT_EQ(timerOn(), 1);
  EXPECT_TRUE(reports().empty());
  host().fault = [](bool, int, int reg) { return reg == 266 ? -21 : 0; };
  tick();
  EXPECT_EQ(timerOn(), 0);
  EXPECT_EQ(val(VISU_ERR), 0);
  EXPECT_EQ(reports(), (std::vector<std::string>{"E 4 2 5 -21"}));
  EXPECT_EQ(r().visu.numSamples, 2);
  EXPECT_EQ(dimmed(VISU_SCROLL), 0);
}

TEST_F(Visu, TheFiveThousandthSampleIsDrawnAndTheNextTickStopsQuietly) {
  list(1, {1});
  ASSERT_EQ(start(), 0);
  for (int i = 0; i < dresk::kMaxSamples - 1; ++i) { // stored without drawing
    ASSERT_EQ(dresk::visuGetValues(kUnit, r()), 0);
    ++r().visu.numSamples;
  }
  tick();
  EXPECT_EQ(r().visu.numSamples, 5000);
  EXPECT_EQ(graph(VISU_GRAPH)->plots.at(0).y.size(), 5000u);
  log().clear();
  tick();
  EXPECT_TRUE(log().empty()); // no read, no report
  EXPECT_EQ(timerOn(), 0);
  EXPECT_EQ(val(VISU_ERR), 1);
  EXPECT_EQ(r().visu.numSamples, 5000);
}

TEST_F(Visu, IntervalIsAtLeastOneSecondAndDrivesTheTimer) {
  list(1, {1});
  SetCtrlVal(panel(), VISU_INTERVAL, 0.5f);
  ASSERT_EQ(start(), 0);
  float t = 0;
  GetCtrlVal(panel(), VISU_INTERVAL, &t);
  EXPECT_FLOAT_EQ(t, 1.0f);
  log().clear();
  ui.advance(3.5); // the real timer: three ticks
  EXPECT_EQ(reads().size(), 3u);
  EXPECT_EQ(dimmed(VISU_INTERVAL), 1);
  EXPECT_EQ(ui.commit(panel(), VISU_STOP), 0);
  EXPECT_EQ(timerOn(), 0);
  SetCtrlVal(panel(), VISU_INTERVAL, 0.5f);
  ui.commit(panel(), VISU_INTERVAL);
  GetCtrlVal(panel(), VISU_INTERVAL, &t);
  EXPECT_FLOAT_EQ(t, 1.0f);
  double interval = 0;
  GetCtrlAttribute(panel(), VISU_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 1.0);
}

// ---- host buffers --------------------------------------------------------------------------

TEST_F(Visu, SavedValuesLoadBackAsTheSameStore) {
  list(3, {2, 5, 9});
  block(5, 8, 0x80, 150.0f, 40.0f, 151.0f);
  ASSERT_EQ(start(), 0);
  for (int i = 0; i < 4; ++i) {
    ui.advanceIdle(1.0);
    tick();
  }
  dresk::StopMeasure(r(), panel());
  const DeviceInfo *info = deviceGetDeviceInfo(kUnit, 1, 1.0f);
  ASSERT_EQ(info->ParSets, 4);
  ASSERT_EQ(info->Parameters, 22);
  std::vector<char> buffer(4 * 70 + 16, 0x55);
  deviceGetParsFromPanel(0, 1, buffer.data(), 1.0f);
  EXPECT_EQ(buffer[4 * 70], 0x55); // nothing past the sets
  EXPECT_FLOAT_EQ(f32(&buffer[70 * 3]), dresk::sampleTime(r(), 3));
  EXPECT_EQ(u16(&buffer[70 + 4 + 22]), 5);
  EXPECT_EQ(u16(&buffer[70 + 4 + 22 + 2]), 8);
  EXPECT_EQ(u16(&buffer[70 + 4 + 22 + 4]), 0x80);
  EXPECT_FLOAT_EQ(f32(&buffer[70 + 4 + 22 + 6]), 150.0f);
  EXPECT_FLOAT_EQ(f32(&buffer[70 + 4 + 22 + 14]), 151.0f);

  // Back into a fresh start's window: the store is replaced, every position a controller.
  list(1, {1});
  ASSERT_EQ(start(), 0);
  tick();
  EXPECT_EQ(deviceSetInfo(1, 4, 22, 1.0f), 0);
  deviceSetParsToPanel(0, 1, buffer.data(), 1.0f);
  EXPECT_EQ(timerOn(), 0); // a running measurement stops first
  EXPECT_EQ(r().visu.numSamples, 4);
  EXPECT_EQ(r().visu.slaveCount, 3);
  for (int q = 0; q < 3; ++q)
    EXPECT_EQ(r().visu.slaveType[q], 1);
  EXPECT_EQ(r().visu.slaveAddr[2], 9);
  EXPECT_FLOAT_EQ(dresk::sampleRecord(r(), 2, 1)->stell, 40.0f);
  std::vector<char> again(4 * 70);
  deviceGetParsFromPanel(0, 1, again.data(), 1.0f);
  EXPECT_EQ(std::memcmp(again.data(), buffer.data(), again.size()), 0);
  EXPECT_EQ(graph(VISU_GRAPH)->plots.size(), 3u); // three rows' main traces (no setpoint trace chosen)
  SetCtrlVal(panel(), VISU_SOLLON, 1);
  ui.commit(panel(), VISU_SOLLON);
  EXPECT_EQ(graph(VISU_GRAPH)->plots.size(), 6u); // and their dotted setpoints
  EXPECT_EQ(graph(VISU_GRAPH)->plots.at(1).lineStyle, VAL_DOT);
}

TEST_F(Visu, EachUnitIsDescribedByItsOwnStore) {
  add(6);
  list(3, {1, 2, 3});
  list(5, {1, 2, 3, 4, 5}, 6);
  ASSERT_EQ(start(1, kUnit), 0);
  ASSERT_EQ(start(1, 6), 0);
  tick(kUnit);
  tick(kUnit);
  tick(6); // the second unit ticks last
  deviceSetDevice(kUnit);
  const DeviceInfo *info = deviceGetDeviceInfo(kUnit, 1, 1.0f);
  EXPECT_EQ(info->ParSets, 2);
  EXPECT_EQ(info->Parameters, 22);
  std::vector<char> buffer(2 * 70 + 8, 0x55);
  deviceGetParsFromPanel(0, 1, buffer.data(), 1.0f);
  EXPECT_EQ(buffer[2 * 70], 0x55);
  // Even a description left over from the other unit reads nothing beyond this store.
  dresk::SetMesswertInfo(3, 5);
  std::vector<char> wide(3 * 114, 0x55);
  dresk::ValuesToBuffer(r(), wide.data());
  EXPECT_EQ(u16(&wide[114 + 4 + 22 * 4]), 0); // positions 4 and 5 and sample 3 are zeros
  EXPECT_EQ(wide[2 * 114 + 3], 0);
}

TEST_F(Visu, TraceOfOneControllerOneRecordPerSample) {
  list(3, {0, 1, 4}); // 0 is used as 1: address 1 twice
  block(1, 0, 0, 20.0f, 0.0f, 0.0f);
  ASSERT_EQ(start(), 0);
  tick();
  tick();
  dresk::StopMeasure(r(), panel());
  dresk::SetMesswertInfo(9, 1); // left by another unit: the trace's own description replaces it
  EXPECT_EQ(deviceGetDeviceInfo(kUnit, 3, 1.0f)->ParSets, 2);
  std::vector<char> buffer(2 * 26, 0x55);
  deviceGetParsFromPanel(1, 3, buffer.data(), 1.0f);
  EXPECT_FLOAT_EQ(f32(&buffer[8]), 20.0f);
  EXPECT_FLOAT_EQ(f32(&buffer[24]), dresk::sampleTime(r(), 1));
  EXPECT_EQ(buffer[48], 0x55); // two records, not four
  std::vector<char> none(2 * 26, 0x55);
  EXPECT_EQ(dresk::TraceValuesToBuffer(7, &r(), none.data()), 2);
  EXPECT_EQ(none[0], 0x55);
  EXPECT_EQ(dresk::visuAsyncDataCallback(2, 0, kUnit, 0, 266, 10, none.data(), 0), 0);
  EXPECT_EQ(none[0], 0x55);
}

// Every shown row's traces after each tick: the lower graph the actual values, the upper one
// the positioning values, each point at its sample's time, rows in the list's order.
TEST_F(Visu, EachRowsTracesHoldItsValuesAtTheSampleTimes) {
  list(3, {1, 2, 4});
  ASSERT_EQ(start(), 0);
  const int rows[] = {1, 2, 4};
  for (int t = 0; t < 5; ++t) {
    for (int a : rows)
      block(a, 0, 0, 10.0f * static_cast<float>(a) + static_cast<float>(t),
            100.0f * static_cast<float>(a) - static_cast<float>(t), 0.0f);
    ui.advanceIdle(1.0 + 0.25 * t);
    tick();
    const int held = t + 1;
    ASSERT_EQ(r().visu.numSamples, held);
    std::vector<const qxui::GraphPlot *> lower, upper;
    for (const qxui::GraphPlot &pl : graph(VISU_GRAPH)->plots)
      lower.push_back(&pl);
    for (const qxui::GraphPlot &pl : graph(VISU_GRAPH2)->plots)
      upper.push_back(&pl);
    ASSERT_EQ(lower.size(), 3u) << t;
    ASSERT_EQ(upper.size(), 3u) << t;
    for (int q = 0; q < 3; ++q) {
      const qxui::GraphPlot &ist = *lower[static_cast<std::size_t>(q)], &stell = *upper[static_cast<std::size_t>(q)];
      ASSERT_EQ(ist.y.size(), static_cast<std::size_t>(held));
      ASSERT_EQ(stell.y.size(), static_cast<std::size_t>(held));
      for (int d = 0; d < held; ++d) {
        const double when = dresk::sampleTime(r(), d);
        EXPECT_DOUBLE_EQ(ist.x[static_cast<std::size_t>(d)], when) << t << " " << q << " " << d;
        EXPECT_DOUBLE_EQ(stell.x[static_cast<std::size_t>(d)], when) << t << " " << q << " " << d;
        EXPECT_FLOAT_EQ(static_cast<float>(ist.y[static_cast<std::size_t>(d)]),
                        10.0f * static_cast<float>(rows[q]) + static_cast<float>(d));
        EXPECT_FLOAT_EQ(static_cast<float>(stell.y[static_cast<std::size_t>(d)]),
                        100.0f * static_cast<float>(rows[q]) - static_cast<float>(d));
      }
    }
  }
  EXPECT_NE(dresk::sampleTime(r(), 0), dresk::sampleTime(r(), 4));
}

// ---- rows and lamps -----------------------------------------------------------------------

TEST(VisuLamp, RuleAndStatusText) {
  struct Case {
    std::uint16_t s1, s2;
    bool on;
    int word;
  };
  const Case cases[] = {{8, 0, true, 175},           {0x100, 0, false, 138}, {1, 0, false, 182},
                        {0, 0x0F00, false, 328},     {0, 0x0100, true, 328}, {0, 0x4000, true, 120},
                        {0, 0x80, true, 384},        {0, 0, true, 138},      {0x40, 0, false, 382},
                        {0x10 | 0x20, 0, false, 240}};
  for (const Case &c : cases) {
    EXPECT_EQ(dresk::lampOn(c.s1, c.s2), c.on) << c.s1 << "/" << c.s2;
    EXPECT_EQ(dresk::statusWord(c.s1, c.s2), c.word) << c.s1 << "/" << c.s2;
  }
}

TEST_F(Visu, RowsOfTheListInAscendingOrderAreShown) {
  list(3, {1, 3, 2});
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(visible(VISU_LED[0]), 1);
  EXPECT_EQ(visible(VISU_IST[2]), 1);
  EXPECT_EQ(visible(VISU_P[1]), 0); // out of order: stays hidden
  EXPECT_EQ(visible(VISU_LED[3]), 0);
  int mode = 0;
  GetCtrlAttribute(panel(), VISU_STELL[0], ATTR_CTRL_MODE, &mode);
  EXPECT_EQ(mode, VAL_HOT);
}

TEST_F(Visu, LampsFollowTheStatusAndASwitchedOffRowStaysOff) {
  list(2, {1, 2});
  block(1, 0, 0, 20.0f, 0, 20.0f);
  block(2, 0, 0x0F00, 150.0f, 0, 150.0f);
  ASSERT_EQ(start(), 0);
  tick();
  EXPECT_EQ(val(VISU_LED[0]), 1);
  EXPECT_EQ(val(VISU_LED[1]), 0);
  EXPECT_DOUBLE_EQ(number(panel(), VISU_IST[1]), 150.0);
  EXPECT_EQ(graph(VISU_GRAPH)->plots.size(), 2u);
  // The user switches row 1 off: grey, dimmed, its traces gone at the redraw.
  SetCtrlVal(panel(), VISU_LED[0], 0);
  ui.commit(panel(), VISU_LED[0]);
  int off = 0;
  GetCtrlAttribute(panel(), VISU_LED[0], ATTR_OFF_COLOR, &off);
  EXPECT_EQ(off, 0xC0C0C0);
  EXPECT_EQ(dimmed(VISU_IST[0]), 1);
  EXPECT_EQ(dimmed(VISU_LED[0]), 0);
  EXPECT_EQ(graph(VISU_GRAPH)->plots.size(), 1u);
  tick();
  EXPECT_EQ(val(VISU_LED[0]), 0); // the lamp rule leaves it off
  EXPECT_EQ(r().visu.rowEnabled[0], 0);
  EXPECT_EQ(graph(VISU_GRAPH)->plots.size(), 1u);
  ASSERT_EQ(start(), 0); // a start keeps the switch
  EXPECT_EQ(dimmed(VISU_IST[0]), 1);
  tick();
  // On again: red off colour, the row takes part.
  SetCtrlVal(panel(), VISU_LED[0], 1);
  ui.commit(panel(), VISU_LED[0]);
  GetCtrlAttribute(panel(), VISU_LED[0], ATTR_OFF_COLOR, &off);
  EXPECT_EQ(off, 0xFF0000);
  EXPECT_EQ(dimmed(VISU_IST[0]), 0);
  EXPECT_EQ(graph(VISU_GRAPH)->plots.size(), 2u);
}

TEST_F(Visu, StatusTextPopupIsTheWindowsOwnUnits) {
  add(6);
  list(1, {2});
  list(1, {2}, 6);
  block(2, 8, 0, 1, 1, 1);
  block(2, 0, 0, 1, 1, 1, 6);
  host().words[175] = "Unerlaubte Parameterwerte";
  host().words[138] = "OK";
  ASSERT_EQ(start(1, kUnit), 0);
  ASSERT_EQ(start(1, 6), 0);
  tick(kUnit);
  tick(6);
  deviceSetDevice(6);
  log().clear();
  ui.rightDoubleClick(panel(kUnit), VISU_LED[1]);
  EXPECT_EQ(log(), (std::vector<std::string>{"H Unerlaubte Parameterwerte"}));
}

// ---- graphs -------------------------------------------------------------------------------

TEST_F(Visu, TimeWindowFollowsCentresAndShowsAll) {
  list(1, {1});
  block(1, 0, 0, 20.0f, 0, 20.0f);
  SetCtrlVal(panel(), VISU_SCROLL, 60.0f);
  ASSERT_EQ(start(), 0);
  tick();
  EXPECT_EQ(axis(VISU_GRAPH, VAL_BOTTOM_XAXIS), std::make_pair(-1.0, -1.0)); // one sample: unchanged
  for (int i = 0; i < 200; ++i) {
    ui.advanceIdle(1.0);
    tick();
  }
  EXPECT_EQ(axis(VISU_GRAPH, VAL_BOTTOM_XAXIS), std::make_pair(140.0, 200.0));
  EXPECT_EQ(axis(VISU_GRAPH2, VAL_BOTTOM_XAXIS), std::make_pair(140.0, 200.0));
  dresk::StopMeasure(r(), panel());
  // The stop leaves a cursor that lands on the sample the user points at.
  int mode = 0;
  GetCursorAttribute(panel(), VISU_GRAPH, 1, ATTR_CURSOR_MODE, &mode);
  EXPECT_EQ(mode, VAL_SNAP_TO_POINT);
  ASSERT_EQ(qxui::input::moveGraphCursor(panel(), VISU_GRAPH, 1, 100.4, 23.0), 0);
  double cx = 0, cy = 0;
  GetGraphCursor(panel(), VISU_GRAPH, 1, &cx, &cy);
  EXPECT_NEAR(cx, 100.0, 1e-3);
  EXPECT_NEAR(cy, 20.0, 1e-3);
  SetGraphCursor(panel(), VISU_GRAPH, 1, 100.0, 0.0);
  ui.doubleClick(panel(), VISU_GRAPH);
  EXPECT_EQ(axis(VISU_GRAPH, VAL_BOTTOM_XAXIS), std::make_pair(70.0, 130.0));
  ui.rightDoubleClick(panel(), VISU_GRAPH);
  EXPECT_EQ(axis(VISU_GRAPH, VAL_BOTTOM_XAXIS), std::make_pair(-1.0, -1.0));
  SetCtrlVal(panel(), VISU_SCROLL, 2.0f);
  ui.commit(panel(), VISU_SCROLL);
  EXPECT_EQ(axis(VISU_GRAPH, VAL_BOTTOM_XAXIS), std::make_pair(-1.0, -1.0));
}

TEST_F(Visu, YAxisSpansAtLeastTenAndStaysWhenTheFirstRowIsOff) {
  list(2, {1, 2});
  block(1, 0, 0, 20.0f, 0, 20.0f);
  block(2, 0, 0, 21.0f, 0, 21.0f);
  ASSERT_EQ(start(), 0);
  tick();
  tick();
  EXPECT_EQ(axis(VISU_GRAPH, VAL_LEFT_YAXIS), std::make_pair(15.5, 25.5));
  SetCtrlVal(panel(), VISU_LED[0], 0);
  ui.commit(panel(), VISU_LED[0]);
  tick();
  tick();
  const auto range = axis(VISU_GRAPH, VAL_LEFT_YAXIS);
  for (int i = 0; i < 10; ++i)
    tick();
  EXPECT_EQ(axis(VISU_GRAPH, VAL_LEFT_YAXIS), range);
  EXPECT_LT(range.second - range.first, 11.0);
}

TEST_F(Visu, AxisTitlesFollowTheOptions) {
  host().words = {{288, "Sollwert"}, {298, "Stellgrad"}, {308, "Istwert"}, {54, "Zeit (s)"}, {52, "Visu"}};
  list(1, {1});
  ASSERT_EQ(start(), 0);
  tick();
  SetCtrlVal(panel(), VISU_RADIOBUTTON, 1);
  ui.commit(panel(), VISU_RADIOBUTTON);
  const auto name = [&](int g, int code) {
    std::string s;
    GetCtrlAttribute(panel(), g, code, &s);
    return s;
  };
  EXPECT_EQ(name(VISU_GRAPH, ATTR_YNAME), "Istwert");
  EXPECT_EQ(name(VISU_GRAPH2, ATTR_YNAME), "Stellgrad");
  EXPECT_EQ(name(VISU_GRAPH, ATTR_XNAME), "Zeit (s)");
  SetCtrlVal(panel(), VISU_RADIOBUTTON, 0);
  ui.commit(panel(), VISU_RADIOBUTTON);
  EXPECT_EQ(name(VISU_GRAPH, ATTR_YNAME), "");
  EXPECT_EQ(name(VISU_GRAPH2, ATTR_YNAME), "");
  EXPECT_EQ(name(VISU_GRAPH, ATTR_XNAME), "");
}

TEST_F(Visu, RoutingARowOpensTheUpperGraph) {
  list(3, {1, 2, 3});
  ASSERT_EQ(start(), 0);
  tick();
  int T = 0, H = 0;
  GetCtrlAttribute(panel(), VISU_DECORATION_3, ATTR_TOP, &T);
  GetCtrlAttribute(panel(), VISU_DECORATION_3, ATTR_HEIGHT, &H);
  SetCtrlVal(panel(), VISU_P[1], 1);
  ui.commit(panel(), VISU_P[1]);
  EXPECT_EQ(r().visu.splitAddr, 2);
  int top = 0, istTop = 0;
  GetCtrlAttribute(panel(), VISU_SPLITTER, ATTR_TOP, &top);
  EXPECT_EQ(top, T + H / 4);
  EXPECT_EQ(visible(VISU_GRAPH2), 1);
  GetCtrlAttribute(panel(), VISU_SPLITTDEVICES, ATTR_TOP, &top);
  GetCtrlAttribute(panel(), VISU_IST[2], ATTR_TOP, &istTop);
  EXPECT_EQ(top, istTop - 5);
  // Row 2's main trace on the upper graph; no output traces while a row is routed.
  ASSERT_EQ(graph(VISU_GRAPH2)->plots.size(), 1u);
  EXPECT_EQ(graph(VISU_GRAPH)->plots.size(), 2u);
}

TEST_F(Visu, SplitterSnapsToTheQuarterSteps) {
  int T = 0, H = 0;
  GetCtrlAttribute(panel(), VISU_DECORATION_3, ATTR_TOP, &T);
  GetCtrlAttribute(panel(), VISU_DECORATION_3, ATTR_HEIGHT, &H);
  const int h = H - 30, q = h / 4;
  struct Case {
    int pulledTo, expected, upper;
  };
  const Case cases[] = {{T + h / 8 - 1, T, 0}, {T + h / 8 + 1, T + q, 1}, {T + h - 10, T + 3 * q, 1}};
  for (const Case &c : cases) {
    qxui::input::moveSplitter(panel(), VISU_SPLITTER, c.pulledTo);
    int top = 0, gh = 0, g2h = 0, gt = 0;
    GetCtrlAttribute(panel(), VISU_SPLITTER, ATTR_TOP, &top);
    GetCtrlAttribute(panel(), VISU_GRAPH, ATTR_HEIGHT, &gh);
    GetCtrlAttribute(panel(), VISU_GRAPH2, ATTR_HEIGHT, &g2h);
    GetCtrlAttribute(panel(), VISU_GRAPH, ATTR_TOP, &gt);
    EXPECT_EQ(top, c.expected) << c.pulledTo;
    EXPECT_EQ(visible(VISU_GRAPH2), c.upper) << c.pulledTo;
    EXPECT_GE(gh, 50);
    EXPECT_GE(g2h, 50);
    EXPECT_EQ(gt, top + 5);
  }
}

// ---- setpoints ----------------------------------------------------------------------------

TEST_F(Visu, SetpointGoesToTheWindowsOwnUnit) {
  add(6);
  list(1, {5});
  block(5, 0, 0, 60.0f, 10.0f, 60.0f);
  ASSERT_EQ(start(), 0);
  tick();
  deviceSetDevice(6); // another unit selected
  const int field = VISU_STELL[4];
  ui.typeText(panel(), field, "55.5");
  EXPECT_EQ(r().visu.editStell, field);
  SetCtrlVal(panel(), field, 55.5);
  tick();
  EXPECT_DOUBLE_EQ(number(panel(), field), 55.5); // the typed value survives the tick
  log().clear();
  ui.commit(panel(), field);
  EXPECT_EQ(r().visu.editStell, 0);
  EXPECT_EQ(log(), (std::vector<std::string>{"W 5 5705 2"}));
  std::uint32_t bits = reg(kUnit, 5705) | static_cast<std::uint32_t>(reg(kUnit, 5706)) << 16;
  float f = 0;
  std::memcpy(&f, &bits, 4);
  EXPECT_FLOAT_EQ(f, 55.5f);

  host().fault = [](bool write, int, int) { return write ? -21 : 0; };
  log().clear();
  ui.commit(panel(), field);
  EXPECT_EQ(reports(), (std::vector<std::string>{"E 4 1 5 -21"}));

  host().fault = nullptr;
  SetCtrlVal(panel(), VISU_VAR2, 1); // the column shows output degrees: nothing is written
  ui.commit(panel(), VISU_VAR2);
  log().clear();
  ui.commit(panel(), field);
  EXPECT_TRUE(log().empty());
}

// Two units' windows side by side: B's window switched to output degrees and one of its rows
// routed to its upper graph; A's window still shows and takes setpoints and keeps its own
// graphs, and B's typing writes nothing (its own column shows output degrees).
TEST_F(Visu, EachWindowKeepsItsOwnColumnAndRouting) {
  constexpr int kOther = 6;
  add(kOther);
  list(1, {5});
  list(1, {5}, kOther);
  block(5, 0, 0, 60.0f, 10.0f, 61.5f);
  block(5, 0, 0, 70.0f, 20.0f, 71.5f, kOther);
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(start(1, kOther), 0);
  const int field = VISU_STELL[4];
  SetCtrlVal(panel(kOther), VISU_VAR2, 1);
  ui.commit(panel(kOther), VISU_VAR2);
  SetCtrlVal(panel(kOther), VISU_P[4], 1);
  ui.commit(panel(kOther), VISU_P[4]);
  tick();
  tick(kOther);
  EXPECT_DOUBLE_EQ(number(panel(), field), 61.5);          // A: the setpoint
  EXPECT_DOUBLE_EQ(number(panel(kOther), field), 20.0);    // B: the output degree
  EXPECT_EQ(graph(VISU_GRAPH)->plots.size(), 1u);          // A: the actual value
  EXPECT_EQ(graph(VISU_GRAPH2)->plots.size(), 1u);         // A: the output trace, nothing routed
  EXPECT_EQ(graph(VISU_GRAPH2, kOther)->plots.size(), 1u); // B: its routed row's main trace

  // Typing in A's field, then a value typed and entered in B's: B writes nothing, and A's
  // typing survives A's next row update and is written when entered.
  ui.typeText(panel(), field, "55.5");
  SetCtrlVal(panel(), field, 55.5);
  log().clear();
  ui.typeText(panel(kOther), field, "3");
  ui.commit(panel(kOther), field);
  EXPECT_TRUE(log().empty());
  tick();
  EXPECT_DOUBLE_EQ(number(panel(), field), 55.5);
  log().clear();
  ui.commit(panel(), field);
  EXPECT_EQ(log(), (std::vector<std::string>{"W 5 5705 2"}));
}

// ---- help and selection ---------------------------------------------------------------------

TEST_F(Visu, RightClickOpensTheWindowsHelpAndAClickSelectsTheUnit) {
  list(1, {1});
  ui.rightClick(panel(), VISU_START);
  EXPECT_EQ(log(), (std::vector<std::string>{"C 1210"}));
  EXPECT_EQ(timerOn(), 0); // the help took the event
  log().clear();
  ui.commit(panel(), VISU_HELP);
  EXPECT_EQ(log(), (std::vector<std::string>{"C 1210"}));
  log().clear();
  ui.panelEvent(panel(), EVENT_LEFT_CLICK);
  EXPECT_EQ(log(), (std::vector<std::string>{"S 2 5 1"}));
  log().clear();
  ui.commit(panel(), VISU_START);
  EXPECT_EQ(timerOn(), 1);
  EXPECT_EQ(reports(), (std::vector<std::string>{"E 4 1 5 0"}));
}

// Only the graph splitter can be dragged; a program move sends no event.
TEST_F(Visu, SplittersThatCannotBeDraggedAndProgramMoves) {
  int before = 0, after = 0;
  for (int splitter : {VISU_SPLITTDEVICES, VISU_SPLITTER_2}) {
    GetCtrlAttribute(panel(), splitter, ATTR_TOP, &before);
    int left = 0;
    GetCtrlAttribute(panel(), splitter, ATTR_LEFT, &left);
    qxui::input::moveSplitter(panel(), splitter, splitter == VISU_SPLITTER_2 ? left + 40 : before + 40);
    GetCtrlAttribute(panel(), splitter, ATTR_TOP, &after);
    int leftAfter = 0;
    GetCtrlAttribute(panel(), splitter, ATTR_LEFT, &leftAfter);
    EXPECT_EQ(after, before) << splitter;
    EXPECT_EQ(leftAfter, left) << splitter;
  }
  // Moved by the program, the graph splitter lays nothing out.
  int graphTop = 0;
  GetCtrlAttribute(panel(), VISU_GRAPH, ATTR_TOP, &graphTop);
  OperateSplitter(panel(), VISU_SPLITTER, 200);
  int now = 0;
  GetCtrlAttribute(panel(), VISU_GRAPH, ATTR_TOP, &now);
  EXPECT_EQ(visible(VISU_GRAPH2), 0);
  int splitterTop = 0;
  GetCtrlAttribute(panel(), VISU_SPLITTER, ATTR_TOP, &splitterTop);
  EXPECT_EQ(splitterTop, 14 + 200);
}

// ---- the panel built when first needed -----------------------------------------------------

// The values printout of a unit whose window was never shown prints a panel of its own, worded
// in the program's language like the panel of a unit shown and closed again.
TEST_F(Visu, AUnitNeverShownPrintsThePanelAShownUnitDoes) {
  host().words[308] = "Istwert";
  host().words[288] = "Sollwert";
  add(6);
  deviceDispParPanel(1); // the selected unit's window
  deviceHideParPanel(kUnit, 1);
  EXPECT_EQ(rec(6)->visuPanel, 0);
  ui.script().answerPrint().answerPrint();
  EXPECT_EQ(devicePrintValues(6), 0);
  EXPECT_EQ(devicePrintValues(kUnit), 0);
  const auto &prints = qxui::panelPrints();
  ASSERT_GE(prints.size(), 2u);
  const int never = prints[prints.size() - 2].panel, shown = prints.back().panel;
  EXPECT_GT(never, 0);
  EXPECT_EQ(never, rec(6)->visuPanel);
  EXPECT_EQ(shown, panel(kUnit));
  EXPECT_EQ(dresk::devGetPanelDeviceAddr(never), 6);
  EXPECT_EQ(text(never, VISU_TXT1), "Istwert");
  EXPECT_EQ(text(never, VISU_TXT2), "Sollwert");
  // The same but for the title, which names each window's own unit.
  const std::string late = qxmtest::pagesSnapshot({never}), early = qxmtest::pagesSnapshot({shown});
  EXPECT_EQ(late.substr(0, late.find('\n')), "page 0 'DRESK 6 Unit  : W52'");
  qxmtest::expectSameSnapshot(late.substr(late.find('\n')), early.substr(early.find('\n')));
}

// A unit in the tree that is never visualised carries its parameter panel only: hiding or
// stopping its window builds none, and it is removed or closed without one. Its first start
// builds the window and samples.
TEST_F(Visu, AUnitWithoutItsWindowComesAndGoesCleanly) {
  const std::size_t before = qxui::panelHandles().size();
  add(6);
  add(7);
  EXPECT_EQ(qxui::panelHandles().size(), before + 2);
  deviceHideParPanel(6, 1);
  EXPECT_EQ(deviceStopMeasure(6), 0);
  EXPECT_EQ(rec(6)->visuPanel, 0);
  EXPECT_EQ(qxui::panelHandles().size(), before + 2);
  EXPECT_EQ(deviceRemoveDevice(6), 0);
  EXPECT_EQ(qxui::panelHandles().size(), before + 1);

  list(2, {1, 3}, 7);
  EXPECT_EQ(deviceStartMeasure(7), 0);
  EXPECT_GT(rec(7)->visuPanel, 0);
  EXPECT_EQ(timerOn(7), 1);
  EXPECT_EQ(qxui::panelHandles().size(), before + 2);
  EXPECT_EQ(deviceRemoveDevice(7), 0);
  EXPECT_EQ(qxui::panelHandles().size(), before);
  EXPECT_TRUE(reports().empty());
}
