// The Ostra harmonics page in the real host with OstraTreiber.so against a simulated Ostra
// device over the TCP plug-in: START and two ticks of three block reads, the bars of the
// profile's four-wire connection, distortions and the values tab, the cursor dropped on order
// 5, the samples saved as a measured-value file and loaded back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/ostra/panels/vharm.h"

#include <gmock/gmock.h>

using namespace qxm::host;

namespace {

constexpr int kPage = 0x301;

using OstraHarm = OstraHostTest;

TEST_F(OstraHarm, ReadDrawReadOutSaveAndLoad) {
  openDevice();

  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  int vals = -1, u = -1, i = -1;
  ASSERT_EQ(GetPanelHandleFromTabPage(panel, VHARM_ID_TAB, 0, &vals), 0);
  ASSERT_EQ(GetPanelHandleFromTabPage(panel, VHARM_ID_TAB, 1, &u), 0);
  ASSERT_EQ(GetPanelHandleFromTabPage(panel, VHARM_ID_TAB, 2, &i), 0);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, VHARM_ID_START), 0);
  ui.advance(3.0);
  ui.advance(3.0);
  EXPECT_EQ(samples(kPage), 3);
  // Per reading: 32 registers from 215 and 1659, the 372 levels from 249 in three frames.
  EXPECT_EQ(requests(3, 215, 32), 3);
  EXPECT_EQ(requests(3, 1659, 32), 3);
  EXPECT_EQ(requests(3, 249, 125), 3);
  EXPECT_EQ(requests(3, 374, 125), 3);
  EXPECT_EQ(requests(3, 499, 122), 3);

  // Four-wire connection: three bars on each graph, distortions and values filled.
  EXPECT_EQ(plots(u, VHARMU_ID_GRAPHU), 3u);
  EXPECT_EQ(plots(i, VHARMI_ID_GRAPHI), 3u);
  EXPECT_NEAR(value(u, VHARMU_ID_U1), 3.1, 0.31);
  EXPECT_NEAR(value(i, VHARMI_ID_I3), 13.1, 1.01);
  EXPECT_NEAR(value(vals, VHARMVALS_ID_UR1), 230.0, 2.1);
  EXPECT_NEAR(value(vals, VHARMVALS_ID_PFG1), 0.97, 1e-5);
  EXPECT_EQ(text(u, VHARMU_ID_STRU3), "U3N");

  // The cursor dropped near order 5: both tabs read out the simulator's order-5 levels
  // (6.0 % +- 0.6 for U1, 18.0 % +- 1.8 for I1).
  SetGraphCursor(u, VHARMU_ID_GRAPHU, 1, 5.3, 4.0);
  ui.click(u, VHARMU_ID_GRAPHU);
  EXPECT_EQ(text(u, VHARMU_ID_HARMU), "h5");
  EXPECT_EQ(text(i, VHARMI_ID_HARMI), "h5");
  EXPECT_NEAR(value(u, VHARMU_ID_VU1), 6.0, 0.61);
  EXPECT_NEAR(value(i, VHARMI_ID_VI1), 18.0, 1.81);

  // Saved and loaded back: the same three samples, the newest shown with its bars.
  ui.commit(panel, VHARM_ID_STOP);
  const double shown = value(u, VHARMU_ID_U2);
  const std::string file = (folder / "harmonics.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(4, kPage, file.c_str()), 0);
  ASSERT_EQ(ui.commit(panel, VHARM_ID_START), 0);
  ui.commit(panel, VHARM_ID_STOP);
  EXPECT_EQ(samples(kPage), 1);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(4, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kPage);
  EXPECT_EQ(samples(kPage), 3);
  EXPECT_DOUBLE_EQ(value(u, VHARMU_ID_U2), shown);
  EXPECT_EQ(plots(u, VHARMU_ID_GRAPHU), 3u);
}

} // namespace
