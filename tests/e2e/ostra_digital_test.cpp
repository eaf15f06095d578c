// The Ostra digital I/O page in the real host with OstraTreiber.so against a simulated Ostra
// device over the TCP plug-in: readings every 3 s (coils and the simulation word), the relay
// at position 1 forced and read back, STOP ending the simulation.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/ostra/panels/vdigital.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <cstdio>

using namespace qxm::host;

namespace {

constexpr int kPage = 0x801;

class OstraDigital : public OstraHostTest {
protected:
  // Simulator transactions "fc address count" of the coils and the simulation word.
  std::vector<std::string> bus() {
    return transactions(
        [](int fc, int addr) { return addr == 1699 || ((fc == 1 || fc == 5 || fc == 15) && addr < 11); });
  }
};

TEST_F(OstraDigital, ReadForceReadBackAndStop) {
  openDevice();
  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, VDIGITAL_ID_START), 0);
  ui.advance(3.0);
  ui.advance(3.0);
  EXPECT_EQ(samples(kPage), 3);
  // Two transactions a tick: the eleven coils and the simulation word.
  EXPECT_THAT(bus(), testing::ElementsAre("1 0 11", "3 1699 3", "1 0 11", "3 1699 3", "1 0 11", "3 1699 3"));
  EXPECT_EQ(integer(panel, VDIGITAL_ID_IO1), 1);
  EXPECT_EQ(integer(panel, VDIGITAL_ID_IO6), 1);
  EXPECT_EQ(integer(panel, VDIGITAL_ID_IO2), 0);
  EXPECT_EQ(integer(panel, VDIGITAL_ID_DIR1), 1);
  int visible = 0, plots = 0;
  GetCtrlAttribute(panel, VDIGITAL_ID_IO8, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0); // an analog output
  GetNumGraphPlots(panel, VDIGITAL_ID_GRAPH, &plots);
  EXPECT_EQ(plots, 7);

  // The relay at position 1 forced off: the simulation word (mode 8), then its coil.
  sim->clearLog();
  ui.click(panel, VDIGITAL_ID_IO1);
  auto writes = bus();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0], "16 1699 2");
  EXPECT_THAT(writes[1], testing::AnyOf("5 0 1", "15 0 1"));
  ui.advance(3.0);
  EXPECT_EQ(integer(panel, VDIGITAL_ID_IO1), 0); // read back
  EXPECT_EQ(integer(panel, VDIGITAL_ID_OUT1), 1);
  EXPECT_EQ(integer(panel, VDIGITAL_ID_SIMU), 1);

  // STOP ends the simulation: mode 0.
  sim->clearLog();
  ui.commit(panel, VDIGITAL_ID_STOP);
  EXPECT_THAT(bus(), testing::ElementsAre("16 1699 2"));
  EXPECT_EQ(integer(panel, VDIGITAL_ID_SIMU), 0);
}

} // namespace
