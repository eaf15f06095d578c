// The Ostra logic page in the real host with OstraTreiber.so against a simulated Ostra device
// over the TCP plug-in: readings every 3 s (the state registers and the simulation word), a
// bus value written, an output simulation, and the simulation ended when the device's
// visualisation closes.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/ostra/panels/vlogic.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <cstdio>

using namespace qxm::host;

namespace {

constexpr int kPage = 0x901;

class OstraLogic : public OstraHostTest {
protected:
  // Simulator transactions "fc address count" of the page's registers and coils, in order.
  std::vector<std::string> bus() {
    return transactions([](int, int addr) { return addr == 1699 || addr == 199 || (addr >= 3917 && addr <= 3923); });
  }
  static bool isWrite(const std::string &t) { return t.rfind("3 ", 0) != 0 && t.rfind("1 ", 0) != 0; }
};

TEST_F(OstraLogic, ReadWriteBusSimulateAndCloseEndsTheSimulation) {
  openDevice();
  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, VLOGIC_ID_START), 0);
  ui.advance(3.0);
  ui.advance(3.0);
  EXPECT_EQ(samples(kPage), 3);
  // Two transactions a tick: the seven state registers and the simulation word.
  EXPECT_THAT(bus(), testing::ElementsAre("3 3917 7", "3 1699 3", "3 3917 7", "3 1699 3", "3 3917 7", "3 1699 3"));
  EXPECT_EQ(integer(panel, VLOGIC_ID_ALARM1), 1);
  EXPECT_EQ(integer(panel, VLOGIC_ID_RESET1) >= 0, true);
  int visible = 0, plots = 0;
  GetCtrlAttribute(panel, VLOGIC_ID_RESET1, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1); // function 1 has a confirm input
  GetCtrlAttribute(panel, VLOGIC_ID_RESET2, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  GetNumGraphPlots(panel, VLOGIC_ID_GRAPH, &plots);
  EXPECT_EQ(plots, 16);
  char descr[32] = {};
  GetCtrlVal(panel, VLOGIC_ID_DESCR1, descr);
  EXPECT_STREQ(descr, "ON");

  // A bus value: one write of the whole word.
  sim->clearLog();
  ui.click(panel, VLOGIC_ID_BUS3);
  auto writes = bus();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_NE(writes[0].find(" 3922 1"), std::string::npos);

  // Output 2 simulated: the simulation word (mode 2), then the forced outputs.
  sim->clearLog();
  ui.click(panel, VLOGIC_ID_OUT2);
  writes = bus();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0], "16 1699 3");
  EXPECT_NE(writes[1].find(" 3923 1"), std::string::npos);
  EXPECT_EQ(integer(panel, VLOGIC_ID_SIMU), 1);
  ui.advance(3.0);
  EXPECT_EQ(integer(panel, VLOGIC_ID_SIM2), 1);

  // Closing the device's visualisation ends the simulation: mode 0 is written.
  sim->clearLog();
  ASSERT_EQ(DeviceRemoveDevice(4, FullAddr(0)), 0);
  writes.clear();
  for (const auto &t : bus())
    if (isWrite(t))
      writes.push_back(t);
  ASSERT_GE(writes.size(), 1u);
  EXPECT_EQ(writes[0], "16 1699 3");
}

} // namespace
