// The Ostra mean-values page in the real host with OstraTreiber.so against a simulated Ostra
// device over the TCP plug-in: the page is opened through the host, START reads and the
// timer reads every 5 s; the interval ring; a ticked maximum reset through the coils and
// cleared on the next reading; the samples saved as a measured-value file and loaded back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/ostra/panels/vmean.h"

#include <gmock/gmock.h>

using namespace qxm::host;

namespace {

constexpr int kPage = 0x601;

using OstraMean = OstraHostTest;

TEST_F(OstraMean, ReadShowSwitchIntervalResetSaveAndLoad) {
  openDevice();

  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  int vals = -1, ints = -1;
  ASSERT_EQ(GetPanelHandleFromTabPage(panel, VMEAN_ID_TAB, 0, &vals), 0);
  ASSERT_EQ(GetPanelHandleFromTabPage(panel, VMEAN_ID_TAB, 1, &ints), 0);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, VMEAN_ID_START), 0);
  EXPECT_EQ(samples(kPage), 1);
  ui.advance(5.0);
  const double firstTrend = value(vals, VMEANVALS_ID_TREND2);
  ui.advance(5.0);
  EXPECT_EQ(samples(kPage), 3);
  // Two blocks per reading, 140 registers from 1235 and 144 from 1375, each in two frames.
  for (const auto &[addr, count] : {std::pair{1235, 125}, {1360, 15}, {1375, 125}, {1500, 19}})
    EXPECT_EQ(requests(3, addr, count), 3) << addr;
  // The configured means with their names and units: P in kilowatts, U1N in volts.
  EXPECT_EQ(text(vals, VMEANVALS_ID_M1), "P");
  EXPECT_EQ(text(vals, VMEANVALS_ID_U1), "kW");
  EXPECT_EQ(text(vals, VMEANVALS_ID_M2), "U1N");
  EXPECT_EQ(text(vals, VMEANVALS_ID_U2), " V"); // a blank where the prefix stands
  EXPECT_NEAR(value(vals, VMEANVALS_ID_LAST1), 2.4, 0.05);
  EXPECT_NEAR(value(vals, VMEANVALS_ID_MAX1), 2.88, 1e-4);
  EXPECT_NEAR(value(vals, VMEANVALS_ID_TREND2), 230.0, 6.0);
  EXPECT_NE(value(vals, VMEANVALS_ID_TREND2), firstTrend);
  EXPECT_THAT(text(vals, VMEANVALS_ID_MAXD1), ::testing::HasSubstr(".12.25"));
  EXPECT_EQ(text(vals, VMEANVALS_ID_MAXD4), "---");
  // Power means: S in kilovoltamperes; the interval ring picks t(-2) of Pin (2448 W).
  EXPECT_EQ(text(ints, VMEANINT_ID_U7), "kVA");
  EXPECT_NEAR(value(ints, VMEANINT_ID_MAX1), 3.0, 1e-4);
  SetCtrlVal(ints, VMEANINT_ID_INDEX, 2);
  ui.commit(ints, VMEANINT_ID_INDEX);
  EXPECT_NEAR(value(ints, VMEANINT_ID_LAST1), 2.448, 1e-4);
  EXPECT_NEAR(value(ints, VMEANINT_ID_MAX1), 3.0, 1e-4);

  // One maximum ticked, RESET (no login on this device): both coil groups, the means first;
  // the next reading shows the cleared extreme.
  sim->clearLog();
  SetCtrlVal(vals, VMEANVALS_ID_RESMAX1, 1);
  ASSERT_EQ(ui.commit(panel, VMEAN_ID_RESET), 0);
  std::vector<std::string> coilWrites;
  for (const std::string &line : sim->log())
    if (line.find(" 15 ") != std::string::npos)
      coilWrites.push_back(line.substr(line.find(" 15 ") + 1, 10));
  EXPECT_THAT(coilWrites, ::testing::ElementsAre("15 1043 24", "15 1029 14"));
  int box = -1;
  GetCtrlVal(vals, VMEANVALS_ID_RESMAX1, &box);
  EXPECT_EQ(box, 0);
  ui.advance(5.0);
  EXPECT_EQ(text(vals, VMEANVALS_ID_MAXD1), "---");
  EXPECT_EQ(text(vals, VMEANVALS_ID_MAXT1), "---");
  EXPECT_EQ(value(vals, VMEANVALS_ID_MAX1), 0.0);
  EXPECT_THAT(text(vals, VMEANVALS_ID_MIND1), ::testing::HasSubstr(".12.25")); // the minimum stays
  int on = -1;
  GetCtrlAttribute(panel, VMEAN_ID_TIMER, ATTR_ENABLED, &on);
  EXPECT_EQ(on, 1);

  // Saved and loaded back: the same four samples, the newest shown.
  ui.commit(panel, VMEAN_ID_STOP);
  const double shown = value(vals, VMEANVALS_ID_LAST1);
  const std::string file = (folder / "mean_values.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(4, kPage, file.c_str()), 0);
  ASSERT_EQ(ui.commit(panel, VMEAN_ID_START), 0); // a fresh history of one sample
  ui.commit(panel, VMEAN_ID_STOP);
  EXPECT_EQ(samples(kPage), 1);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(4, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kPage);
  EXPECT_EQ(samples(kPage), 4);
  EXPECT_DOUBLE_EQ(value(vals, VMEANVALS_ID_LAST1), shown);
  EXPECT_EQ(text(vals, VMEANVALS_ID_M1), "P");
  EXPECT_EQ(text(vals, VMEANVALS_ID_MAXD1), "---");
}

} // namespace
