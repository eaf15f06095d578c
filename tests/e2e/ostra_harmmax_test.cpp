// The Ostra harmonic-maxima page in the real host with OstraTreiber.so against a simulated
// Ostra device over the TCP plug-in: START and two ticks of three block reads, the maxima with
// their dates and the bars of the maximum levels, the cursor on order 5, RESET of the THD
// maxima through both coil ranges (the device asks no login), samples saved and loaded back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/ostra/panels/vharmmax.h"

#include <gmock/gmock.h>

using namespace qxm::host;

namespace {

constexpr int kPage = 0x401;

using OstraHarmMax = OstraHostTest;

TEST_F(OstraHarmMax, ReadShowResetSaveAndLoad) {
  openDevice();

  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  int vals = -1, u = -1, i = -1;
  ASSERT_EQ(GetPanelHandleFromTabPage(panel, VHARMMAX_ID_TAB, 0, &vals), 0);
  ASSERT_EQ(GetPanelHandleFromTabPage(panel, VHARMMAX_ID_TAB, 1, &u), 0);
  ASSERT_EQ(GetPanelHandleFromTabPage(panel, VHARMMAX_ID_TAB, 2, &i), 0);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, VHARMMAX_ID_START), 0);
  ui.advance(5.0);
  ui.advance(5.0);
  EXPECT_EQ(samples(kPage), 3);
  // Per reading: 40 registers from 809, 48 from 3929, the 372 levels from 849 in three frames.
  EXPECT_EQ(requests(3, 809, 40), 3);
  EXPECT_EQ(requests(3, 3929, 48), 3);
  EXPECT_EQ(requests(3, 849, 125), 3);
  EXPECT_EQ(requests(3, 974, 125), 3);
  EXPECT_EQ(requests(3, 1099, 122), 3);

  // The profile's maxima with their dates (December 2025), bars of the four-wire connection.
  EXPECT_NEAR(value(u, VHMAXU_ID_U1), 4.2, 1e-5);
  EXPECT_NEAR(value(i, VHMAXI_ID_I3), 19.7, 1e-5);
  EXPECT_THAT(text(u, VHMAXU_ID_DU1), ::testing::HasSubstr(".12.25"));
  EXPECT_NEAR(value(vals, VHMAXVALS_ID_UNB_IR2_IR1), 12.5, 1e-5);
  EXPECT_NEAR(value(vals, VHMAXVALS_ID_PFG_MIN_OUT_L), 0.79, 1e-5);
  EXPECT_THAT(text(vals, VHMAXVALS_ID_DPFG_MIN_OUT_C), ::testing::HasSubstr(".12.25"));
  EXPECT_EQ(plots(u, VHMAXU_ID_GRAPHU), 3u);
  EXPECT_EQ(plots(i, VHMAXI_ID_GRAPHI), 3u);

  // The cursor near order 5: the maximum levels of order 5 (6.2 % for U1, 7.1 % for I1).
  SetGraphCursor(u, VHMAXU_ID_GRAPHU, 1, 5.3, 4.0);
  ui.click(u, VHMAXU_ID_GRAPHU);
  EXPECT_EQ(text(i, VHMAXI_ID_HARMI), "h5");
  EXPECT_NEAR(value(u, VHMAXU_ID_VU1), 6.2, 1e-9);
  EXPECT_NEAR(value(i, VHMAXI_ID_VI1), 7.1, 1e-9);

  // RESET of the THD maxima: coils 674-676 set, both ranges written; the next reading shows
  // them cleared, the TDD maxima kept.
  sim->clearLog();
  SetCtrlVal(u, VHMAXU_ID_RESET, 1);
  ASSERT_EQ(ui.commit(panel, VHARMMAX_ID_RESET), 0);
  std::vector<std::string> coilWrites;
  for (const std::string &line : sim->log())
    if (line.find(" 15 ") != std::string::npos)
      coilWrites.push_back(line.substr(line.find(" 15 ") + 1, 9));
  EXPECT_THAT(coilWrites, ::testing::ElementsAre("15 669 10", "15 699 12"));
  int box = -1;
  GetCtrlVal(u, VHMAXU_ID_RESET, &box);
  EXPECT_EQ(box, 0);
  ui.advance(5.0);
  EXPECT_EQ(value(u, VHMAXU_ID_U1), 0.0);
  EXPECT_EQ(text(u, VHMAXU_ID_DU3), "---");
  EXPECT_NEAR(value(i, VHMAXI_ID_I1), 18.5, 1e-5);

  // Saved and loaded back: the same four samples, the newest shown.
  ui.commit(panel, VHARMMAX_ID_STOP);
  const double shown = value(i, VHMAXI_ID_I2);
  const std::string file = (folder / "harmonic_maxima.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(4, kPage, file.c_str()), 0);
  ASSERT_EQ(ui.commit(panel, VHARMMAX_ID_START), 0);
  ui.commit(panel, VHARMMAX_ID_STOP);
  EXPECT_EQ(samples(kPage), 1);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(4, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kPage);
  EXPECT_EQ(samples(kPage), 4);
  EXPECT_DOUBLE_EQ(value(i, VHMAXI_ID_I2), shown);
  EXPECT_EQ(text(u, VHMAXU_ID_DU3), "---");
}

} // namespace
