// The analog outputs page: its panel, the output characteristic both ways, and the output
// simulation against the fake device (a value that is not finite never reaches it).
#include "page.h"
#include "login.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/ostra/visu/vanalog.h>
#include <qxm/ostra/panels/vanalog.h>
#include <qxm/ui/kinddata.h>

#include <array>
#include <cmath>
#include <cstring>

namespace ostratest {
namespace {

using ::testing::ElementsAre;

constexpr int kAddr = 0x10005;

TEST_F(Core, AnalogPanelIdsCallbacksAndRing) {
  const auto &spec = os::vanalogPanel();
  expectSoundSpec(spec, os::panelCallbacks(), 37);
#define QXM_A(n) EXPECT_EQ(qxm::builder::controlId(spec, #n), VANALOG_ID_##n) << #n;
  QXM_VANALOG_CONTROLS(QXM_A)
#undef QXM_A
  const int p = BuildVANALOG(0);
  ASSERT_GT(p, 0);
  EXPECT_EQ((std::vector<int>{VANALOG_STOP, VANALOG_START, VANALOG_CLOSE, VANALOG_LED, VANALOG_SLIDE, VANALOG_TIMER,
                              VANALOG_SIMU, VANALOG_DISPMODE}),
            (std::vector<int>{20, 21, 22, 24, 25, 26, 29, 30}));
  const std::vector<int> without = withoutCallback(p, 2, 38, &cmVANALOG);
  EXPECT_EQ(without, std::vector<int>{VANALOG_LED});
  int mode = -1;
  GetCtrlVal(p, VANALOG_DISPMODE, &mode);
  EXPECT_EQ(mode, 1); // starts on the electrical values
  DiscardPanel(p);
}

// The output values are built without a precision or arrow setting of their own: the page
// sets the precision each time it shows a value.
TEST_F(Core, AnalogOutputValuesGetNoPrecisionAtTheBuild) {
  qxm::builder::RecordingFacade rec;
  const int p = qxm::builder::buildPanel(os::vanalogPanel(), 0, os::panelCallbacks(), rec);
  ASSERT_GT(p, 0);
  for (int id : {VANALOG_ID_OUT8, VANALOG_ID_OUT9, VANALOG_ID_OUT10, VANALOG_ID_OUT11}) {
    const std::string prefix = "setCtrlAttribute " + std::to_string(id) + " ";
    EXPECT_EQ(rec.calls(prefix + "710 ").size(), 1u) << id;
    EXPECT_TRUE(rec.calls(prefix + "735 ").empty()) << id;
    EXPECT_TRUE(rec.calls(prefix + "737 ").empty()) << id;
  }
  DiscardPanel(p);
}

TEST(AnalogCharacteristic, BothSegmentsBothWaysAndAFlatSegment) {
  os::AnOutPars a{};
  a.x[0] = 0.0f, a.x[1] = 100.0f, a.x[2] = 200.0f;
  a.y[0] = 4.0f, a.y[1] = 12.0f, a.y[2] = 20.0f;
  for (float x : {0.0f, 50.0f, 100.0f, 150.0f, 200.0f})
    EXPECT_NEAR(os::canoutCalcInvTab(a, os::canoutCalcTab(a, x)), x, 1e-3) << x;
  EXPECT_FLOAT_EQ(os::canoutCalcTab(a, 50.0f), 8.0f);
  EXPECT_FLOAT_EQ(os::canoutCalcTab(a, 150.0f), 16.0f);
  a.y[1] = a.y[0] = 4.0f; // flat first segment: the way back ends at its outer point X0
  EXPECT_EQ(os::canoutCalcInvTab(a, 4.0f), 0.0f);
  a = {}; // all points equal: the input above X1 takes the outer point Y2
  a.y[2] = 20.0f;
  EXPECT_EQ(os::canoutCalcTab(a, 1.0f), 20.0f);
}

std::vector<std::string> writes(const std::vector<std::string> &log) {
  std::vector<std::string> out;
  for (const auto &l : log)
    if (l[0] != 'R' && l != "W 2097 1")
      out.push_back(l);
  return out;
}

TEST_F(Core, AnalogSimulationConvertsLimitsAndRefusesANonFiniteValue) {
  device().fullOptions(5);
  std::uint8_t modules[12] = {};
  modules[8] = 0x41; // an analog output in mA at I/O 9
  device().setModules(modules);
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  ASSERT_GE(os::configReadParsFromDevice(r), 0);
  deviceDispParPanel(0xD01);
  const int p = r.panels[os::PNL_VANALOG];
  ASSERT_GT(p, 0);
  cmVANALOG(p, VANALOG_START, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_THAT(device().takeLog(), testing::IsSupersetOf({"R 1520 8", "R 1700 3"}));
  int visible = -1;
  GetCtrlAttribute(p, VANALOG_OUT8, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  GetCtrlAttribute(p, VANALOG_OUT9, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  // DISPMODE 0: the typed value is a measured value, taken through a characteristic with a
  // point that is not a number (as a damaged file could hold).
  SetCtrlVal(p, VANALOG_DISPMODE, 0);
  os::AnOutPars &a = r.p.io[8].analogOut;
  a = {};
  a.x[0] = 0.0f, a.x[1] = std::nanf(""), a.x[2] = 0.0f;
  SetCtrlVal(p, VANALOG_OUT9, 5.0f);
  os::vanalogSetInputControl(r, VANALOG_OUT9);
  EXPECT_EQ(os::vanalogSimuMode(r, 1), -20);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 2")); // mode 4 stays, no float
  EXPECT_EQ(device().regs[1699], 4);
  EXPECT_EQ(device().regs[1700], 0x2000);
  // DISPMODE on the electrical values: the value goes to 1522-1523, limited to the range.
  SetCtrlVal(p, VANALOG_DISPMODE, 1);
  SetCtrlVal(p, VANALOG_OUT9, 1000.0f);
  EXPECT_GE(os::vanalogSimuMode(r, 1), 0);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 2", "W 1522 2"));
  float written = 0;
  std::memcpy(&written, &device().regs[1521], sizeof written);
  EXPECT_LE(written, 20.0f);
  EXPECT_GT(written, 0.0f);
  // Closing the visualisation while simulating ends the simulation: mode 0, no I/O bits.
  EXPECT_EQ(os::visuCloseSimulation(r, 13), 0);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 2"));
  EXPECT_EQ(device().regs[1699] + device().regs[1700], 0);
}

// A device whose outputs at positions 7-10 have the given module bytes, each output driven by
// U1 through the default characteristic (0-100 V of U1 give 0-20), U1 rated 20 kV (shown in
// kV), protection off.
class Analog : public Core {
protected:
  os::DeviceConfig &analogDevice(const std::array<std::uint8_t, 4> &outputs, const std::array<float, 4> &values) {
    device().fullOptions(5);
    std::uint8_t modules[12];
    os::GetHwInfoFromOption(2, modules);
    modules[11] = 0xFF;
    std::memcpy(modules + 7, outputs.data(), 4);
    device().setModules(modules);
    const std::uint16_t measFlags[2] = {0x0004, 0x010A};
    device().set(2200, measFlags, 4);
    const float meas[7] = {50.0f, 20000.0f, 100.0f, 5.0f, 5.0f, 400.0f, 5.0f};
    device().set(2202, meas, sizeof meas);
    os::AnOutPars a = os::canoutDefault;
    a.measType = 0x0100;
    for (int p = 7; p < 11; ++p)
      device().set(2350 + 20 * (p - 7), &a, sizeof a);
    device().set(1520, values.data(), 16);
    os::DeviceConfig &r = addDevice(kAddr);
    deviceSetDevice(kAddr);
    EXPECT_GE(os::configReadParsFromDevice(r), 0);
    return r;
  }
  int start(os::DeviceConfig &r) {
    deviceDispParPanel(0xD01);
    const int p = r.panels[os::PNL_VANALOG];
    EXPECT_GT(p, 0);
    cmVANALOG(p, VANALOG_START, EVENT_COMMIT, nullptr, 0, 0);
    device().takeLog();
    return p;
  }
  static std::string text(int p, int c) {
    char t[64] = {};
    GetCtrlVal(p, c, t);
    return t;
  }
  static double number(int p, int c) {
    double v = -1;
    GetCtrlVal(p, c, &v);
    return v;
  }
  static int attr(int p, int c, int a) {
    int v = -1;
    GetCtrlAttribute(p, c, a, &v);
    return v;
  }
  float written(int reg) const {
    float f = 0;
    std::memcpy(&f, &device().regs[static_cast<std::size_t>(reg - 1)], sizeof f);
    return f;
  }
};

// Units by display mode and module byte, the y range by the bipolar output, the outputs shown
// by the fitting, and the trend in percent of the range (0 for a range of 0).
TEST_F(Analog, UnitsRangeVisibilityAndPercent) {
  struct Case {
    std::array<std::uint8_t, 4> outputs;
    double yMin;
    const char *units[4]; // U8-U11 on the electrical values
    int lastVisible;
  };
  // 0x91: an analog output with no known range (index 9), counted among the volt ones.
  for (const Case &c : {Case{{0x49, 0x51, 0x41, 0x91}, -120.0, {"mA", "V", "mA", "V"}, 1},
                        Case{{0x41, 0x51, 0x41, 0xFF}, -20.0, {"mA", "V", "mA", " "}, 0}}) {
    os::DeviceConfig &r = analogDevice(c.outputs, {-10.0f, 0.5f, 5.0f, 3.0f});
    const int p = start(r);
    ui.advance(3.0);
    ASSERT_EQ(os::visuGetNumSamples(r, 13), 2);
    int mode = 0;
    double lo = 0, hi = 0;
    GetAxisScalingMode(p, VANALOG_GRAPH, VAL_LEFT_YAXIS, &mode, &lo, &hi);
    EXPECT_EQ(lo, c.yMin);
    EXPECT_EQ(hi, 120.0);
    const int units[4] = {VANALOG_U8, VANALOG_U9, VANALOG_U10, VANALOG_U11};
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(text(p, units[k]), c.units[k]) << k;
    EXPECT_EQ(attr(p, VANALOG_OUT11, ATTR_VISIBLE), c.lastVisible);
    EXPECT_EQ(attr(p, VANALOG_U11, ATTR_VISIBLE), c.lastVisible);
    EXPECT_NEAR(number(p, VANALOG_OUT9), 0.5, 1e-6);
    const auto &g = *qxui::findControl(p, VANALOG_GRAPH, nullptr)->as<qxui::GraphData>();
    ASSERT_EQ(g.plots.size(), 4u);
    // Percent of 20 mA, 1 V, 20 mA; the fourth 0 (no range, or no output).
    EXPECT_THAT(g.plots[1].y, ElementsAre(50.0, 50.0));
    EXPECT_THAT(g.plots[2].y, ElementsAre(25.0, 25.0));
    EXPECT_THAT(g.plots[3].y, ElementsAre(0.0, 0.0));
    // The measured values: U1 behind each output, in kV.
    SetCtrlVal(p, VANALOG_DISPMODE, 0);
    cmVANALOG(p, VANALOG_DISPMODE, EVENT_COMMIT, nullptr, 0, 0);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(text(p, units[k]), "kV") << k;
    EXPECT_NEAR(number(p, VANALOG_OUT10), 0.025, 1e-6); // 5 mA: 25 V of 0-100 V
    TearDown();                                         // a fresh device for the next case
    SetUp();
  }
}

// OUT9 as the user edits it: the click selects it, a reading meanwhile leaves the typed value
// highlighted while the others refresh, the commit forces it (measured value in kV back to the
// output's mA), and a click elsewhere first means no simulation.
TEST_F(Analog, EditingOut9ForcesItsValue) {
  os::DeviceConfig &r = analogDevice({0x49, 0x41, 0x41, 0xFF}, {-10.0f, 4.0f, 6.0f, 0.0f});
  const int p = start(r);
  SetCtrlVal(p, VANALOG_DISPMODE, 0);
  ui.click(p, VANALOG_OUT9);
  SetCtrlVal(p, VANALOG_OUT9, 0.075); // typed so far: 75 V of U1
  const float later[4] = {-12.0f, 4.0f, 8.0f, 0.0f};
  device().set(1520, later, sizeof later);
  ui.advance(3.0);
  EXPECT_NEAR(number(p, VANALOG_OUT9), 0.075, 1e-6);
  EXPECT_EQ(attr(p, VANALOG_OUT9, ATTR_TEXT_BGCOLOR), 0xCCFF00);
  EXPECT_NEAR(number(p, VANALOG_OUT10), 0.040, 1e-6); // refreshed: 8 mA
  EXPECT_EQ(attr(p, VANALOG_OUT10, ATTR_TEXT_BGCOLOR), 0xFFFFFF);
  device().takeLog();
  ui.setValue(p, VANALOG_OUT9, 0.075);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 2", "W 1522 2"));
  EXPECT_EQ(device().regs[1699], 4);
  EXPECT_EQ(device().regs[1700], 0x2000);
  EXPECT_NEAR(written(1522), 15.0f, 1e-4); // 75 V of 0-100 V: 15 mA
  EXPECT_EQ(r.visu.analogPendingControl, 0);
  ui.advance(3.0);
  EXPECT_EQ(number(p, VANALOG_SIMU9), 1);
  EXPECT_EQ(number(p, VANALOG_SIMU), 1);
  // Selected, then a click on the graph: the commit forces nothing.
  ui.click(p, VANALOG_OUT10);
  ui.click(p, VANALOG_GRAPH);
  device().takeLog();
  ui.setValue(p, VANALOG_OUT10, 0.05);
  EXPECT_TRUE(writes(device().takeLog()).empty());
}

TEST_F(Analog, RightsGateTheSimulation) {
  os::DeviceConfig &r = analogDevice({0x49, 0x41, 0x41, 0xFF}, {0.0f, 4.0f, 6.0f, 0.0f});
  const int p = start(r);
  // Without right 512: -46 after the login, nothing written.
  protectWithUser(r, 0x001, 0);
  scriptLogin(ui, kAddr);
  os::vanalogSetInputControl(r, VANALOG_OUT9);
  SetCtrlVal(p, VANALOG_OUT9, 5.0);
  device().takeLog();
  EXPECT_EQ(os::vanalogSimuMode(r, 1), -46);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(writes(device().takeLog()).empty());
  // A cancelled login: 1, nothing written.
  protectWithUser(r, 0x200, 0);
  scriptCancelledLogin(ui, kAddr);
  EXPECT_EQ(os::vanalogSimuMode(r, 1), 1);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(writes(device().takeLog()).empty());
  EXPECT_EQ(device().regs[1699], 0);
}

} // namespace
} // namespace ostratest
