// The harmonics page in-process: the three block reads and the reordered levels, bars per
// phase of the device's connection type, the level axis, the cursor readout on both tabs,
// the values tab, a busy bus on the second block.
#include "page.h"

#include <qxm/ostra/pages/cmeas.h>
#include <qxm/ostra/visu/vharm.h>
#include <qxm/ostra/panels/vharm.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace ostratest {
namespace {

using ::testing::ElementsAre;

constexpr int kAddr = 0x10005;
constexpr int kPage = 0x301;

class Harm : public PageTest {
protected:
  os::DeviceConfig *r = nullptr;
  int frame = -1, vals = -1, u = -1, i = -1;

  void SetUp() override {
    Core::SetUp();
    ASSERT_NO_FATAL_FAILURE(restartHost());
    device().fullOptions(5);
    // 4LU, 400 V / 5 A.
    fourWireNet();
    setFloats(216,
              {230.0f, 1.5f, 0.5f, 4.0f, 0.2f, 0.1f, 0.65f, 5.0f, 0.2f, 2.5f, 3.1f, 3.2f, 3.3f, 10.1f, 10.2f, 10.3f});
    setFloats(1660, {100.0f, 30.0f, 30.0f, 40.0f, 200.0f, 60.0f, 70.0f, 70.0f, 0.99f, 0.98f, 0.97f, 0.96f, 0.1f, 0.2f,
                     0.3f, 0.4f});
    // Every level 0.1 % times the phase's number, order 5 of each phase 10 % + phase.
    setLevels(250, 5, 100);
    r = &showPage(kAddr, kPage);
    frame = r->panels[os::PNL_VHARM];
    vals = r->panels[os::PNL_VHARMVALS];
    u = r->panels[os::PNL_VHARMU];
    i = r->panels[os::PNL_VHARMI];
  }
  std::pair<double, double> axis(int panel, int control) {
    int mode = -1;
    double lo = 0, hi = 0;
    GetAxisScalingMode(panel, control, VAL_LEFT_YAXIS, &mode, &lo, &hi);
    return {lo, hi};
  }
  bool running() { return os::visuIsRunning(*r, *os::visuPageOf(3)); }
};

TEST_F(Harm, ReadsThreeBlocksAndDrawsTheBarsOfEachPhase) {
  ASSERT_GT(frame, 0);
  ASSERT_GT(vals, 0);
  ASSERT_GT(u, 0);
  ASSERT_GT(i, 0);
  device().takeLog();
  ASSERT_EQ(ui.commit(frame, VHARM_START), 0);
  ASSERT_TRUE(running());
  // START: versions, measurement block, the first reading; each tick the three blocks.
  EXPECT_THAT(device().takeLog(), ElementsAre("R 10 10", "R 2200 18", "R 216 32", "R 1660 32", "R 250 372"));
  ui.advance(3.0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 216 32", "R 1660 32", "R 250 372"));
  ASSERT_EQ(os::visuGetNumSamples(*r, 3), 2);

  os::HarmSample s;
  std::memcpy(&s, os::visuSample(*r, 3, 1), sizeof s);
  EXPECT_EQ(s.rows[0][3], 100); // U1 order 5
  EXPECT_EQ(s.rows[5][3], 105); // I3 order 5
  EXPECT_EQ(s.rows[1][30], 2);  // U2 order 32
  EXPECT_EQ(s.rows[5][61], 6);  // I3 order 63
  EXPECT_EQ(s.netzform, 4);
  float nominalU = 0, nominalI = 0;
  os::cmeasGetUInenn(*r, &nominalU, &nominalI);
  EXPECT_FLOAT_EQ(s.nominalVoltage, nominalU);
  EXPECT_FLOAT_EQ(s.nominalCurrent, nominalI);

  // Three bars per graph in the phases' colours, the automatic axis from the smallest bar,
  // 0.1 %, to the largest, 10.2 %.
  ASSERT_EQ(graph(u, VHARMU_GRAPHU).plots.size(), 3u);
  ASSERT_EQ(graph(i, VHARMI_GRAPHI).plots.size(), 3u);
  const qxui::GraphPlot &u2 = graph(u, VHARMU_GRAPHU).plots[1];
  EXPECT_EQ(u2.plotStyle, VAL_THIN_STEP);
  EXPECT_EQ(u2.color, 0x33FF33);
  EXPECT_NEAR(u2.y[3 * 3 + 1], 10.1, 1e-5);
  const auto [lo, hi] = axis(u, VHARMU_GRAPHU);
  EXPECT_NEAR(lo, 0.1, 1e-5);
  EXPECT_NEAR(hi, 10.2, 1e-5);
  // A fixed range ring: 0 ... 20 whatever the levels.
  SetCtrlVal(i, VHARMI_IRANGE, 20);
  ui.commit(i, VHARMI_IRANGE);
  EXPECT_DOUBLE_EQ(axis(i, VHARMI_GRAPHI).second, 20.0);

  // Distortions as they are, values tab with prefixes and unit labels.
  EXPECT_NEAR(number(u, VHARMU_U3), 3.3, 1e-5);
  EXPECT_NEAR(number(i, VHARMI_I1), 10.1, 1e-5);
  EXPECT_NEAR(number(vals, VHARMVALS_UR1), 230.0, 1e-3);
  char label[32] = {};
  GetCtrlAttribute(vals, VHARMVALS_UR1, ATTR_LABEL_TEXT, label);
  EXPECT_STREQ(label, "V");
  // Another nominal voltage in the sample shown: kilovolts with 3 decimals, and back.
  for (auto [reference, unit, decimals] : {std::tuple{20000.0f, "kV", 3}, std::tuple{nominalU, "V", 2}}) {
    char *shown = os::visuHistory(*r, 3)->record(1);
    std::memcpy(shown + offsetof(os::HarmSample, nominalVoltage), &reference, sizeof reference);
    os::vharmVisuToPanel(*r, 1);
    GetCtrlAttribute(vals, VHARMVALS_UR1, ATTR_LABEL_TEXT, label);
    EXPECT_STREQ(label, unit) << reference;
    int precision = -1;
    GetCtrlAttribute(vals, VHARMVALS_UR1, ATTR_PRECISION, &precision);
    EXPECT_EQ(precision, decimals) << reference;
  }
  EXPECT_NEAR(number(vals, VHARMVALS_UNB_IR2_IR1), 5.0, 1e-5);
  EXPECT_NEAR(number(vals, VHARMVALS_TG3), 0.4, 1e-5);
  EXPECT_GE(text(frame, VHARM_DATE).size(), 10u);
}

// The bar-graph tabs behave as every control callback: a click is told to the host, and an
// event from a panel the record does not hold shows the programming-fault message.
TEST_F(Harm, TheBarTabsTellTheHostAndCheckTheirPanel) {
  hostCalls().clear();
  cmVHARMU(u, VHARMU_GRAPHU, EVENT_LEFT_CLICK, r, 0, 0);
  cmVHARMI(i, VHARMI_GRAPHI, EVENT_GOT_FOCUS, r, 0, 0);
  const std::string selected = "NotifySelected(4," + std::to_string(kAddr) + "," + std::to_string(kPage) + ")";
  EXPECT_EQ(std::count(hostCalls().begin(), hostCalls().end(), selected), 2);
  ui.script().answerMessage();
  cmVHARMU(i, VHARMU_GRAPHU, EVENT_COMMIT, r, 0, 0); // the currents' tab in the voltages' callback
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(Harm, TheCursorReadsOutOneOrderOnBothTabs) {
  ASSERT_EQ(ui.commit(frame, VHARM_START), 0);
  // Parked and hidden at START.
  double x = -1, y = -1;
  GetGraphCursor(u, VHARMU_GRAPHU, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_EQ(visible(u, VHARMU_HARMU), 0);

  SetGraphCursor(u, VHARMU_GRAPHU, 1, 4.6, 3.0);
  ui.click(u, VHARMU_GRAPHU);
  GetGraphCursor(u, VHARMU_GRAPHU, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_EQ(text(u, VHARMU_HARMU), "h5");
  EXPECT_EQ(text(i, VHARMI_HARMI), "h5");
  EXPECT_NEAR(number(u, VHARMU_VU2), 10.1, 1e-9);
  EXPECT_NEAR(number(i, VHARMI_VI3), 10.5, 1e-9);
  EXPECT_EQ(visible(i, VHARMI_VI1), 1);

  // A new reading refreshes the readout of the graph last used.
  const std::uint16_t w = 300;
  device().set(levelRegister(250, 3, 5), &w, 2);
  ui.advance(3.0);
  EXPECT_NEAR(number(i, VHARMI_VI1), 30.0, 1e-9);

  // Off the shown orders: hidden, not parked.
  SetGraphCursor(i, VHARMI_GRAPHI, 1, 50.5, 1.0);
  ui.click(i, VHARMI_GRAPHI);
  GetGraphCursor(i, VHARMI_GRAPHI, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 51.0);
  EXPECT_EQ(visible(u, VHARMU_VU1), 0);
  SetGraphCursor(i, VHARMI_GRAPHI, 1, 50.4, 1.0);
  ui.click(i, VHARMI_GRAPHI);
  EXPECT_EQ(text(u, VHARMU_HARMU), "h50");
  // A click on another control hides the readouts and parks both cursors.
  ui.click(u, VHARMU_CU1);
  EXPECT_EQ(visible(i, VHARMI_HARMI), 0);
  GetGraphCursor(i, VHARMI_GRAPHI, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
}

// A sample taken under another connection type shows its own names and rows, while its bars
// are those of the phases the device has now (a four-wire device: three bars per graph).
TEST_F(Harm, ASampleOfAnotherConnectionShowsItsOwnNamesAndTheDevicesBars) {
  ASSERT_EQ(ui.commit(frame, VHARM_START), 0);
  ui.commit(frame, VHARM_STOP);
  // As if loaded: taken on a two-line connection.
  char *sample = os::visuSample(*r, 3, 0);
  sample[offsetof(os::HarmSample, netzform)] = static_cast<char>(os::kNetz2L);
  os::vharmVisuToPanel(*r, 0);
  EXPECT_EQ(visible(u, VHARMU_U3), 0);
  EXPECT_EQ(visible(u, VHARMU_CU3), 0);
  EXPECT_EQ(visible(u, VHARMU_STRU3), 0);
  EXPECT_EQ(visible(u, VHARMU_U2), 1);
  EXPECT_EQ(text(u, VHARMU_STRU1), "U1N");
  EXPECT_EQ(graph(u, VHARMU_GRAPHU).plots.size(), 3u);
  EXPECT_EQ(graph(i, VHARMI_GRAPHI).plots.size(), 3u);
}

TEST_F(Harm, ABusyBusOnTheSecondBlockStoresNothing) {
  ASSERT_EQ(ui.commit(frame, VHARM_START), 0);
  device().faultRegister = 1670;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  EXPECT_EQ(os::vharmGetValues(*r), 0);
  ui.advance(3.0);
  EXPECT_EQ(os::visuGetNumSamples(*r, 3), 1);
  EXPECT_TRUE(running());
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// The ids the callbacks name literally, the tab pages in order, the graph's order axis and
// the range ring as built.
TEST_F(Harm, PanelsAsBuilt) {
  EXPECT_EQ(VHARM_TIME, 2);
  EXPECT_EQ(VHARM_LED, 4);
  EXPECT_EQ(VHARM_TIMER, 5);
  EXPECT_EQ(VHARM_STOP, 7);
  EXPECT_EQ(VHARM_START, 8);
  EXPECT_EQ(VHARM_CLOSE, 9);
  EXPECT_EQ(VHARM_SLIDE, 10);
  EXPECT_EQ(VHARM_TAB, 11);
  EXPECT_EQ(VHARMU_GRAPHU, 2);
  EXPECT_EQ(VHARMI_GRAPHI, 2);
  EXPECT_EQ(VHARMI_CI1, 10); // the current page's own creation order
  int count = 0;
  GetNumTabPages(frame, VHARM_TAB, &count);
  EXPECT_EQ(count, 3);
  char name[64] = {};
  GetPanelAttribute(i, ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "VHARMI");
  const qxui::GraphData &g = graph(u, VHARMU_GRAPHU);
  ASSERT_EQ(g.axes[VAL_BOTTOM_XAXIS].items.size(), 26u);
  EXPECT_EQ(g.axes[VAL_BOTTOM_XAXIS].items.front().label, " ");
  EXPECT_EQ(g.axes[VAL_BOTTOM_XAXIS].items[1].label, "3");
  EXPECT_EQ(g.axes[VAL_BOTTOM_XAXIS].items[24].label, "49");
  EXPECT_EQ(g.axes[VAL_BOTTOM_XAXIS].items.back().label, " ");
  EXPECT_DOUBLE_EQ(g.axes[VAL_BOTTOM_XAXIS].min, 1.0);
  EXPECT_DOUBLE_EQ(g.axes[VAL_BOTTOM_XAXIS].max, 51.0);
  int items = 0, ring = -1, timer = -1, stopDimmed = -1;
  GetNumListItems(i, VHARMI_IRANGE, &items);
  EXPECT_EQ(items, 7);
  GetCtrlVal(i, VHARMI_IRANGE, &ring);
  EXPECT_EQ(ring, 0); // "Auto"
  GetCtrlAttribute(frame, VHARM_TIMER, ATTR_ENABLED, &timer);
  GetCtrlAttribute(frame, VHARM_STOP, ATTR_DIMMED, &stopDimmed);
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(stopDimmed, 1);
  int colour = -1;
  GetCtrlVal(u, VHARMU_CU3, &colour);
  EXPECT_EQ(colour, 0x0066FF);
  EXPECT_EQ(number(vals, VHARMVALS_TG3), 0.0);
}

} // namespace
} // namespace ostratest
