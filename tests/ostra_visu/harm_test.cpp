// The harmonic bar graphs' shared routines on headless panels: the reordering of the level
// words, the bars, the level axis, the cursor's order and readouts, phase names.
#include <cstring>
#include <gtest/gtest.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/visu/harm.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace mv = qxm::visu;
using qxm::measurement::kNetz2L;
using qxm::measurement::kNetz4LU;

class HarmGraphTest : public ::testing::Test {
protected:
  void SetUp() override {
    p = NewPanel(0, "harm", 0, 0, 400, 600);
    g = NewCtrl(p, CTRL_GRAPH, "", 0, 0);
    SetCtrlAttribute(p, g, ATTR_NUM_CURSORS, 1);
    for (int &c : readouts)
      c = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  }
  void TearDown() override { DiscardPanel(p); }
  const qxui::GraphData &data() { return *qxui::findControl(p, g, nullptr)->as<qxui::GraphData>(); }
  std::pair<double, double> axis() {
    int mode = -1;
    double lo = 0, hi = 0;
    GetAxisScalingMode(p, g, VAL_LEFT_YAXIS, &mode, &lo, &hi);
    EXPECT_EQ(mode, VAL_MANUAL);
    return {lo, hi};
  }
  int p = 0, g = 0;
  int readouts[4] = {};
};

TEST(HarmMove, DeviceWordsLandInTheirPhaseRows) {
  std::vector<std::uint16_t> words(mv::kHarmWords);
  for (int w = 0; w < mv::kHarmWords; ++w)
    words[static_cast<std::size_t>(w)] = static_cast<std::uint16_t>(w);
  std::uint16_t rows[6][mv::kHarmRowWords] = {};
  mv::vharmMoveHarmonics(words.data(), rows);
  struct Case {
    int word, row, position;
  } cases[] = {{30, 1, 0}, {180, 0, 30}, {371, 5, 61}, {0, 0, 0}, {179, 5, 29}, {211, 0, 61}, {212, 1, 30}};
  for (const Case &c : cases)
    EXPECT_EQ(rows[c.row][c.position], c.word) << "word " << c.word;
}

TEST_F(HarmGraphTest, StepBarsStandSideBySideAndWidenTheRange) {
  std::uint16_t levels[mv::kHarmShownOrders] = {};
  levels[0] = 20;     // order 2: 2.0 %
  levels[3] = 0xFFFF; // order 5: the largest word
  levels[48] = 7;     // order 50
  float lo = mv::kHarmNoMinimum, hi = mv::kHarmNoMaximum;
  ASSERT_GT(mv::vharmPlotTrace(p, g, levels, 1, VAL_THIN_STEP, 0x00FF00, &lo, &hi), 0);
  ASSERT_EQ(data().plots.size(), 1u);
  const qxui::GraphPlot &plot = data().plots[0];
  ASSERT_EQ(plot.x.size(), 147u);
  EXPECT_EQ(plot.plotStyle, VAL_THIN_STEP);
  EXPECT_EQ(plot.color, 0x00FF00);
  EXPECT_NEAR(plot.x[0], 2.0, 1e-6);
  EXPECT_NEAR(plot.x[1], 2.333, 1e-6);
  EXPECT_NEAR(plot.x[2], 2.666, 1e-6);
  // Slot 1 carries the level, the other two stand at 0.
  EXPECT_DOUBLE_EQ(plot.y[0], 0.0);
  EXPECT_NEAR(plot.y[1], 2.0, 1e-6);
  EXPECT_DOUBLE_EQ(plot.y[2], 0.0);
  EXPECT_NEAR(plot.y[3 * 3 + 1], 6553.5, 1e-3);
  EXPECT_NEAR(plot.y[3 * 48 + 1], 0.7, 1e-6);
  EXPECT_FLOAT_EQ(lo, 0.0f);
  EXPECT_FLOAT_EQ(hi, 6553.5f);

  DeleteGraphPlot(p, g, -1, VAL_DELAYED_DRAW);
  mv::vharmPlotTrace(p, g, levels, 0, VAL_THIN_LINE, 0xFF0000, &lo, &hi);
  EXPECT_EQ(data().plots[0].x.size(), 49u);
}

TEST_F(HarmGraphTest, LevelAxisByRingAndRange) {
  struct Case {
    int ring;
    float lo, hi;
    double axisLo, axisHi;
  } cases[] = {
      {0, 0.2f, 3.7f, 0.2, 3.7},    {0, 2.9f, 3.1f, 2.9, 3.9}, // the largest bar ends the axis
      {0, 0.0f, 0.0f, 0.0, 1.0},    {0, mv::kHarmNoMinimum, mv::kHarmNoMaximum, 1000.0, 1001.0}, // no bar drawn
      {10, 0.2f, 37.0f, 0.0, 10.0}, {100, mv::kHarmNoMinimum, mv::kHarmNoMaximum, 0.0, 100.0},
  };
  for (const Case &c : cases) {
    mv::vharmScaleGraph(p, g, c.ring, c.lo, c.hi);
    const auto [lo, hi] = axis();
    EXPECT_NEAR(lo, c.axisLo, 1e-6) << c.ring << " " << c.lo;
    EXPECT_NEAR(hi, c.axisHi, 1e-6) << c.ring << " " << c.hi;
  }
}

TEST_F(HarmGraphTest, CursorOrderAndParking) {
  EXPECT_EQ(mv::vharmCursorOrder(1.4), 1);
  EXPECT_EQ(mv::vharmCursorOrder(50.4), 50);
  EXPECT_EQ(mv::vharmCursorOrder(50.5), 51);
  EXPECT_EQ(mv::vharmCursorOrder(4.5), 5);

  const mv::HarmCursorTab tab{p, g, {readouts[0], readouts[1], readouts[2], readouts[3]}};
  SetGraphCursor(p, g, 1, 20.0, 3.0);
  mv::vharmVisibleCursor(tab, tab, 0, 0); // hidden, cursor left where it is
  double x = 0, y = 0;
  GetGraphCursor(p, g, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 20.0);
  int visible = 1;
  GetCtrlAttribute(p, readouts[3], ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  mv::vharmVisibleCursor(tab, tab, 1, 1); // shown: never parks
  GetCtrlAttribute(p, readouts[0], ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  mv::vharmVisibleCursor(tab, tab, 0, 1);
  GetGraphCursor(p, g, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
  // A graph without a cursor: the move fails quietly.
  const int bare = NewCtrl(p, CTRL_GRAPH, "", 0, 0);
  SetCtrlAttribute(p, bare, ATTR_NUM_CURSORS, 0);
  const mv::HarmCursorTab none{p, bare, {readouts[0], readouts[1], readouts[2], readouts[3]}};
  mv::vharmVisibleCursor(none, none, 0, 1);
}

TEST(HarmNames, PhasesFollowTheConnectionType) {
  const int u = NewPanel(0, "U", 0, 0, 300, 300), i = NewPanel(0, "I", 0, 0, 300, 300);
  int ids[18], further[12];
  for (int k = 0; k < 12; ++k)
    further[k] = NewCtrl(k % 6 < 3 ? u : i, CTRL_STRING, "", 0, 0);
  // Groups of three alternate: U1-U3 on the voltage tab, I1-I3 on the current tab, ...
  const auto panelOf = [&](int k) { return (k / 3) % 2 == 0 ? u : i; };
  for (int k = 0; k < 18; ++k)
    ids[k] = NewCtrl(panelOf(k), k >= 12 ? CTRL_STRING : CTRL_NUMERIC, "", 0, 0);
  const auto visible = [](int panel, int c) {
    int v = -1;
    GetCtrlAttribute(panel, c, ATTR_VISIBLE, &v);
    return v;
  };
  const auto value = [](int panel, int c) {
    char t[64] = {};
    GetCtrlVal(panel, c, t);
    return std::string(t);
  };

  mv::vharmSetMeasNamesAndVisibility(kNetz2L, u, i, ids, further);
  EXPECT_EQ(visible(u, ids[2]), 0);  // U3 numeric
  EXPECT_EQ(visible(u, ids[8]), 0);  // CU3
  EXPECT_EQ(visible(u, ids[14]), 0); // STRU3
  EXPECT_EQ(visible(i, ids[5]), 0);  // I3
  EXPECT_EQ(visible(u, ids[1]), 1);
  EXPECT_EQ(value(u, ids[12]), "U1N");
  EXPECT_EQ(value(i, ids[16]), "I2");
  char label[64] = {};
  GetCtrlAttribute(u, ids[7], ATTR_LABEL_TEXT, label);
  EXPECT_STREQ(label, "U2N");
  EXPECT_EQ(visible(u, further[2]), 0);
  EXPECT_EQ(visible(u, further[8]), 0);
  EXPECT_EQ(visible(i, further[11]), 0);
  EXPECT_EQ(visible(i, further[3]), 1);

  mv::vharmSetMeasNamesAndVisibility(kNetz4LU, u, i, ids, nullptr);
  EXPECT_EQ(visible(u, ids[14]), 1);
  EXPECT_EQ(value(u, ids[14]), "U3N");
  DiscardPanel(u);
  DiscardPanel(i);
}

} // namespace

namespace {
// The gap after the harmonic-maxima answer's unbalance entry: the bytes from the offset move up,
// the gap keeps its bytes, nothing at or beyond the size is touched.
TEST(HarmShift, OpensAGapWithinTheBuffer) {
  char b[12];
  for (int k = 0; k < 12; ++k)
    b[k] = static_cast<char>(k);
  qxm::visu::visuShiftBuffer(b, 2, 2, 10);
  const char expected[12] = {0, 1, 2, 3, 2, 3, 4, 5, 6, 7, 10, 11};
  EXPECT_EQ(std::memcmp(b, expected, 12), 0);
  // Nothing to move: unchanged.
  qxm::visu::visuShiftBuffer(b, 8, 2, 10);
  qxm::visu::visuShiftBuffer(nullptr, 0, 2, 10);
  EXPECT_EQ(std::memcmp(b, expected, 12), 0);
}

// A negative shift closes the gap again: the bytes after it move down, the last bytes within
// the size keep theirs, nothing at or beyond the size is read or written.
TEST(HarmShift, ClosesAGapWithinTheBuffer) {
  struct Case {
    int offset, shift, size;
    char expected[12];
  } cases[] = {
      {2, -2, 10, {0, 1, 4, 5, 6, 7, 8, 9, 8, 9, 10, 11}},
      {6, -2, 12, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 10, 11}},
      {8, -2, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, // nothing after the gap
  };
  for (const auto &c : cases) {
    char b[12];
    for (int k = 0; k < 12; ++k)
      b[k] = static_cast<char>(k);
    qxm::visu::visuShiftBuffer(b, c.offset, c.shift, c.size);
    EXPECT_EQ(std::memcmp(b, c.expected, 12), 0) << c.offset << " " << c.shift;
  }
}
} // namespace
