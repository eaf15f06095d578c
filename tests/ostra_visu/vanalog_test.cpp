// The analog outputs page: its panel, the output characteristic both ways, and the output
// simulation against the fake device (a value that is not finite never reaches it).
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/ostra/core/vanalog.h>
#include <qxm/ostra/panels/vanalog.h>

#include <cmath>
#include <cstring>

namespace ostratest {
namespace {

using ::testing::ElementsAre;

constexpr int kAddr = 0x10005;

TEST_F(Core, AnalogPanelIdsCallbacksAndRing) {
  const auto &spec = os::vanalogPanel();
  EXPECT_EQ(qxm::builder::validate(spec, os::panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(spec.controls.size(), 37u);
  EXPECT_EQ(spec.zOrder.size(), 37u);
#define QXM_A(n) EXPECT_EQ(qxm::builder::controlId(spec, #n), VANALOG_ID_##n) << #n;
  QXM_VANALOG_CONTROLS(QXM_A)
#undef QXM_A
  const int p = BuildVANALOG(0);
  ASSERT_GT(p, 0);
  EXPECT_EQ((std::vector<int>{VANALOG_STOP, VANALOG_START, VANALOG_CLOSE, VANALOG_LED, VANALOG_SLIDE, VANALOG_TIMER,
                              VANALOG_SIMU, VANALOG_DISPMODE}),
            (std::vector<int>{20, 21, 22, 24, 25, 26, 29, 30}));
  std::vector<int> without;
  for (int id = 2; id <= 38; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(p, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    if (cb != &cmVANALOG)
      without.push_back(id);
  }
  EXPECT_EQ(without, std::vector<int>{VANALOG_LED});
  int mode = -1;
  GetCtrlVal(p, VANALOG_DISPMODE, &mode);
  EXPECT_EQ(mode, 1); // starts on the electrical values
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

} // namespace
} // namespace ostratest
