// The Ostra limit-values and logger-state pages in the real host with OstraTreiber.so against a
// simulated Ostra device over the TCP plug-in: the limit bars of the profile's four limits with
// states that follow the device, the measured values read once MEASVALS is ticked, the logger
// partitions and memory as the profile holds them, and a partition started.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/ostra/panels/vlimit.h"
#include "qxm/ostra/panels/vlogstat.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

using namespace qxm::host;

namespace {

constexpr int kLimitPage = 0xA01, kLoggerStatePage = 0xE01;

class OstraLimit : public OstraHostTest {
protected:
  static int attr(int panel, int control, int a) {
    int v = -1;
    GetCtrlAttribute(panel, control, a, &v);
    return v;
  }
  // Simulator transactions "fc address count" that pass the filter, in order.
  std::vector<std::string> bus(const std::function<bool(int addr)> &keep) {
    std::vector<std::string> out;
    for (const std::string &line : sim->log()) {
      int unit = 0, fc = 0, addr = 0, n = 0;
      if (std::sscanf(line.c_str(), "%d %d %d %d", &unit, &fc, &addr, &n) == 4 && keep(addr))
        out.push_back(std::to_string(fc) + " " + std::to_string(addr) + " " + std::to_string(n));
    }
    return out;
  }
};

TEST_F(OstraLimit, BarsFollowTheStateWordAndMeasuredValuesAddReads) {
  openDevice();
  DeviceDispParPanel(4, FullAddr(0), kLimitPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, VLIMIT_ID_START), 0);
  ui.advance(2.0);
  EXPECT_EQ(samples(kLimitPage), 2);
  // Without MEASVALS one transaction a tick: the state word.
  EXPECT_THAT(bus([](int a) { return a == 1529 || (a >= 99 && a < 209); }),
              testing::ElementsAre("3 1529 1", "3 1529 1"));
  // The four limits of the profile (5-8): upper, lower, ON = OFF (upper), lower on a signed
  // quantity; limit 4 unused.
  const int bars[5] = {VLIMIT_ID_LIM5, VLIMIT_ID_LIM6, VLIMIT_ID_LIM7, VLIMIT_ID_LIM8, VLIMIT_ID_LIM4};
  EXPECT_EQ((std::vector<int>{attr(panel, bars[0], ATTR_VISIBLE), attr(panel, bars[1], ATTR_VISIBLE),
                              attr(panel, bars[2], ATTR_VISIBLE), attr(panel, bars[3], ATTR_VISIBLE),
                              attr(panel, bars[4], ATTR_VISIBLE)}),
            (std::vector<int>{1, 1, 1, 1, 0}));
  EXPECT_EQ(attr(panel, bars[3], ATTR_MIN_VALUE), -10001);
  EXPECT_EQ(attr(panel, bars[0], ATTR_MIN_VALUE), -1);
  // The state word counts the device's reads, six between two ticks, so bits 4-7 (the four
  // limits) change every two or three ticks: the bars show the word's bits as they were when
  // the tick read it, at most one count of 16 behind a look from here. 24 ticks pass at least
  // eight states, wherever the count stood when the page started. An upper limit shows
  // active in its fill, a lower one in its housing.
  std::set<unsigned> seen;
  for (int tick = 0; tick < 24; ++tick) {
    ui.advance(2.0);
    const unsigned word = static_cast<unsigned>(std::atol(sim->command("get 3 hold 1529 1").c_str() + 3));
    unsigned states = 0;
    for (int n = 0; n < 4; ++n) {
      const bool upper = n != 1 && n != 3;
      const int colour = attr(panel, bars[n], upper ? ATTR_BAR_FILL_COLOR : ATTR_FILL_COLOR);
      states |= colour == 0xFF0000 ? 1u << n : 0u;
    }
    const unsigned now = (word >> 4) & 0xFu, before = ((word >> 4) - 1) & 0xFu;
    EXPECT_TRUE(states == now || states == before) << states << " " << word;
    seen.insert(states);
  }
  EXPECT_GE(seen.size(), 8u);
  int plots = 0;
  GetNumGraphPlots(panel, VLIMIT_ID_GRAPH, &plots);
  EXPECT_EQ(plots, 4);

  // MEASVALS: the interval grows by 0.6 s per limit, and each tick reads the four quantities.
  ASSERT_EQ(ui.setValue(panel, VLIMIT_ID_MEASVALS, 1), 0);
  ui.commit(panel, VLIMIT_ID_MEASVALS);
  double interval = 0;
  GetCtrlAttribute(panel, VLIMIT_ID_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 4.4);
  sim->clearLog();
  ui.advance(4.4);
  EXPECT_THAT(bus([](int a) { return a == 1529 || (a >= 99 && a < 209); }),
              testing::ElementsAre("3 1529 1", "3 107 2", "3 107 2", "3 109 2", "3 133 2"));
  // U12 moves between 392 and 408 V, against its 480 V scale.
  const int u12 = integer(panel, bars[0]);
  EXPECT_GT(u12, 8100);
  EXPECT_LT(u12, 8550);
}

TEST_F(OstraLimit, LoggerStateRowsAndAStartedPartition) {
  openDevice();
  DeviceDispParPanel(4, FullAddr(0), kLoggerStatePage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  EXPECT_EQ((std::vector<int>{integer(panel, VLOGSTAT_ID_CHKAVAILABLE), integer(panel, VLOGSTAT_ID_CHKREADY),
                              integer(panel, VLOGSTAT_ID_CHKMEMOK), integer(panel, VLOGSTAT_ID_CHKWRPROTECT),
                              integer(panel, VLOGSTAT_ID_CHKERR)}),
            (std::vector<int>{1, 1, 1, 0, 0}));
  EXPECT_EQ((std::vector<int>{integer(panel, VLOGSTAT_ID_LED1), integer(panel, VLOGSTAT_ID_CFGMEAN1),
                              integer(panel, VLOGSTAT_ID_OK1), integer(panel, VLOGSTAT_ID_LED2),
                              integer(panel, VLOGSTAT_ID_CFGMEAN2), integer(panel, VLOGSTAT_ID_OK2)}),
            (std::vector<int>{1, 1, 1, 0, 0, 1}));
  double fill = -1;
  GetCtrlVal(panel, VLOGSTAT_ID_MEM3, &fill);
  EXPECT_EQ(fill, 100.0);
  // Two transactions a tick: the memory word and the partition block.
  sim->clearLog();
  ui.advance(4.0);
  EXPECT_THAT(bus([](int a) { return a == 26 || a == 3499; }), testing::ElementsAre("3 26 1", "3 3499 64"));
  // START3: one write of eight coils from 49 after the gate's reads.
  sim->clearLog();
  ui.commit(panel, VLOGSTAT_ID_START3);
  EXPECT_THAT(bus([](int a) { return a >= 48 && a < 72; }), testing::ElementsAre("15 49 8"));
}

} // namespace
