// The Ostra analog outputs page in the real host with OstraTreiber.so against a simulated Ostra
// device over the TCP plug-in: readings every 3 s (the four output floats and the simulation
// word) with the simulator's fitting (a bipolar mA output, a 1 V output, a mA output, an empty
// position), the bipolar output forced and read back, STOP ending the simulation.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/ostra/panels/vanalog.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>

using namespace qxm::host;

namespace {

constexpr int kPage = 0xD01;

class OstraAnalog : public OstraHostTest {
protected:
  static int attr(int panel, int control, int a) {
    int v = -1;
    GetCtrlAttribute(panel, control, a, &v);
    return v;
  }
  // Simulator transactions "fc address count" of the output floats and the simulation word.
  std::vector<std::string> bus() {
    return transactions([](int, int addr) { return addr == 1699 || addr == 1519; });
  }
  float held(int reg) {
    unsigned lo = 0, hi = 0;
    const std::string got = sim->command("get 3 hold " + std::to_string(reg) + " 2");
    EXPECT_EQ(std::sscanf(got.c_str(), "ok %u %u", &lo, &hi), 2) << got;
    const std::uint32_t bits = lo | hi << 16;
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
};

TEST_F(OstraAnalog, ReadForceReadBackAndStop) {
  openDevice();
  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, VANALOG_ID_START), 0);
  ui.advance(3.0);
  ui.advance(3.0);
  EXPECT_EQ(samples(kPage), 3);
  // Two transactions a tick: the four floats and the simulation word.
  EXPECT_THAT(bus(), testing::ElementsAre("3 1519 8", "3 1699 3", "3 1519 8", "3 1699 3", "3 1519 8", "3 1699 3"));
  EXPECT_EQ(text(panel, VANALOG_ID_U8), "mA");
  EXPECT_EQ(text(panel, VANALOG_ID_U9), "V");
  EXPECT_EQ(text(panel, VANALOG_ID_U10), "mA");
  EXPECT_EQ(attr(panel, VANALOG_ID_OUT11, ATTR_VISIBLE), 0); // the empty position
  EXPECT_DOUBLE_EQ(value(panel, VANALOG_ID_OUT8), -8.0);
  EXPECT_GT(value(panel, VANALOG_ID_OUT9), 0.0);
  EXPECT_LT(value(panel, VANALOG_ID_OUT9), 1.0);
  int mode = 0, plots = 0;
  double lo = 0, hi = 0;
  GetAxisScalingMode(panel, VANALOG_ID_GRAPH, VAL_LEFT_YAXIS, &mode, &lo, &hi);
  EXPECT_EQ(lo, -120.0); // a bipolar output
  GetNumGraphPlots(panel, VANALOG_ID_GRAPH, &plots);
  EXPECT_EQ(plots, 4);

  // OUT8 edited on the electrical values: the simulation word (mode 4, bit 12), then its float.
  sim->clearLog();
  ui.click(panel, VANALOG_ID_OUT8);
  ui.setValue(panel, VANALOG_ID_OUT8, -12.5);
  EXPECT_THAT(bus(), testing::ElementsAre("16 1699 2", "16 1519 2"));
  EXPECT_EQ(sim->command("get 3 hold 1699 2"), "ok 4 4096");
  EXPECT_FLOAT_EQ(held(1519), -12.5f);
  ui.advance(3.0);
  EXPECT_DOUBLE_EQ(value(panel, VANALOG_ID_OUT8), -12.5); // read back
  EXPECT_EQ(value(panel, VANALOG_ID_SIMU8), 1);
  EXPECT_EQ(value(panel, VANALOG_ID_SIMU), 1);

  // STOP ends the simulation: mode 0, no value written.
  sim->clearLog();
  ui.commit(panel, VANALOG_ID_STOP);
  EXPECT_THAT(bus(), testing::ElementsAre("16 1699 2"));
  EXPECT_EQ(sim->command("get 3 hold 1699 2"), "ok 0 0");
  EXPECT_EQ(value(panel, VANALOG_ID_SIMU), 0);
}

// An output entered with the keyboard (Tab, no click) is the page's choice as a clicked one
// is: the readings leave what is typed there, and the value entered is forced.
TEST_F(OstraAnalog, AValueTypedAfterTabbingIntoAnOutputIsForced) {
  openDevice();
  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, VANALOG_ID_START), 0);
  ui.focus(panel, VANALOG_ID_OUT8);
  for (const char key : std::string("-12.5"))
    ui.keyPress(panel, VANALOG_ID_OUT8, key);
  ASSERT_EQ(sim->command("set 3 hold 1519 0 16640"), "ok"); // the device now reports 8.0
  ui.advance(3.0);
  EXPECT_DOUBLE_EQ(value(panel, VANALOG_ID_OUT8), -8.0); // what the user is typing over stays
  sim->clearLog();
  ui.keyPress(panel, VANALOG_ID_OUT8, VAL_ENTER_VKEY);
  ui.setValue(panel, VANALOG_ID_OUT8, -12.5);
  EXPECT_THAT(bus(), testing::ElementsAre("16 1699 2", "16 1519 2"));
  EXPECT_FLOAT_EQ(held(1519), -12.5f);
  ui.commit(panel, VANALOG_ID_STOP);
  EXPECT_EQ(sim->command("get 3 hold 1699 2"), "ok 0 0");
}

} // namespace
