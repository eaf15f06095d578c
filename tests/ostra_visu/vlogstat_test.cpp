// The logger-state page: its panel, the partition rows and memory boxes from one reading, the
// LED after a read error, and the logger buttons with the dimming that follows the login.
#include "page.h"

#include <qxm/builder/engine.h>
#include <qxm/ostra/visu/vlogstat.h>
#include <qxm/ostra/panels/vlogstat.h>

#include <cstring>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;

TEST_F(Core, LoggerStatePanelIdsCallbacksAndBuildState) {
  const auto &spec = os::vlogstatPanel();
  expectSoundSpec(spec, os::panelCallbacks(), 87);
  for (int build = 0; build < 2; ++build) {
    const int p = BuildVLOGSTAT(0);
    ASSERT_GT(p, 0);
    EXPECT_EQ((std::vector<int>{VLOGSTAT_STRLASTEVENT, VLOGSTAT_START6, VLOGSTAT_START5, VLOGSTAT_CLOSE, VLOGSTAT_LED,
                                VLOGSTAT_TIMER, VLOGSTAT_CHKAVAILABLE}),
              (std::vector<int>{2, 16, 17, 32, 40, 41, 88}));
    const int without = static_cast<int>(withoutCallback(p, 2, 88, &cmVLOGSTAT).size());
    EXPECT_EQ(without, 22); // the 14 strings and 8 row frames
    EXPECT_EQ(attr(p, VLOGSTAT_START5, ATTR_VISIBLE), 0);
    EXPECT_EQ(attr(p, VLOGSTAT_START6, ATTR_VISIBLE), 0);
    EXPECT_EQ(attr(p, VLOGSTAT_OK3, ATTR_DIMMED), 1);
    EXPECT_EQ(attr(p, VLOGSTAT_OK3, ATTR_CTRL_MODE), VAL_HOT);
    EXPECT_EQ(attr(p, VLOGSTAT_TIMER, ATTR_ENABLED), 0);
    EXPECT_EQ(attr(p, VLOGSTAT_LED3, ATTR_TOP), 171);
    DiscardPanel(p);
  }
}

TEST_F(Core, LoggerStateLabelsAsDesigned) {
  const int p = BuildVLOGSTAT(0);
  ASSERT_GT(p, 0);
  // The "%" of a fill bar has an 11-pixel label; the empty labels over the dates and times lie
  // on the panel's face colour.
  for (const int bar : {VLOGSTAT_MEM1, VLOGSTAT_MEM7})
    EXPECT_EQ(attr(p, bar, ATTR_LABEL_WIDTH), 11);
  for (const int field : {VLOGSTAT_SDATE1, VLOGSTAT_STIME7})
    EXPECT_EQ(attr(p, field, ATTR_LABEL_BGCOLOR), 0xECE9D8);
  // The state boxes' labels ("OK", "konfiguriert", the memory states) are plain labels: not
  // red and not bold.
  for (const int box : {VLOGSTAT_OK1, VLOGSTAT_CFGMEAN1, VLOGSTAT_CHKMEMOK, VLOGSTAT_CHKERR}) {
    EXPECT_NE(attr(p, box, ATTR_LABEL_COLOR), 0xFF0000) << box;
    EXPECT_EQ(attr(p, box, ATTR_LABEL_BOLD), 0) << box;
  }
  DiscardPanel(p);
}

class LogStat : public PageTest {
protected:
  os::DeviceConfig &loggerDevice() {
    device().fullOptions(5);
    device().regs[26] = 0x0F;
    std::uint8_t block[128] = {};
    block[112] = 40;   // partition 1 fill
    block[114] = 100;  // partition 3 fill
    block[120] = 0x0F; // partition 1: running, configured, in order
    block[121] = 0x0B; // partition 2: not configured, in order
    device().set(3500, block, sizeof block);
    return readDevice(kAddr);
  }
  int open(os::DeviceConfig &r) {
    deviceDispParPanel(0xE01);
    return r.panels[os::PNL_VLOGSTAT];
  }
};

TEST_F(LogStat, OneReadingShowsRowsAndMemoryAndTicksKeepRunningAfterAnError) {
  os::DeviceConfig &r = loggerDevice();
  const int p = open(r);
  ASSERT_GT(p, 0);
  EXPECT_THAT(device().takeLog(), testing::IsSupersetOf({"R 27 1", "R 3500 64"}));
  EXPECT_EQ((std::vector<int>{value(p, VLOGSTAT_LED1), value(p, VLOGSTAT_CFGMEAN1), value(p, VLOGSTAT_OK1)}),
            (std::vector<int>{1, 1, 1}));
  EXPECT_EQ((std::vector<int>{value(p, VLOGSTAT_LED2), value(p, VLOGSTAT_CFGMEAN2), value(p, VLOGSTAT_OK2)}),
            (std::vector<int>{0, 0, 1}));
  double fill = -1;
  GetCtrlVal(p, VLOGSTAT_MEM3, &fill);
  EXPECT_EQ(fill, 100.0);
  EXPECT_EQ((std::vector<int>{value(p, VLOGSTAT_CHKAVAILABLE), value(p, VLOGSTAT_CHKREADY), value(p, VLOGSTAT_CHKMEMOK),
                              value(p, VLOGSTAT_CHKWRPROTECT), value(p, VLOGSTAT_CHKERR)}),
            (std::vector<int>{1, 1, 1, 0, 0}));
  EXPECT_EQ(attr(p, VLOGSTAT_TIMER, ATTR_ENABLED), 1);
  // Memory word 0x2D: present, ready, write protected, defective; not in order.
  device().regs[26] = 0x2D;
  ui.advance(4.0);
  EXPECT_EQ((std::vector<int>{value(p, VLOGSTAT_CHKAVAILABLE), value(p, VLOGSTAT_CHKREADY), value(p, VLOGSTAT_CHKMEMOK),
                              value(p, VLOGSTAT_CHKWRPROTECT), value(p, VLOGSTAT_CHKERR)}),
            (std::vector<int>{1, 1, 0, 1, 1}));
  EXPECT_EQ(attr(p, VLOGSTAT_LED, ATTR_ON_COLOR), 0xC0C0C0);
  device().faultRegister = 3510;
  ui.advance(4.0);
  EXPECT_EQ(attr(p, VLOGSTAT_LED, ATTR_ON_COLOR), 0xFF0000);
  EXPECT_EQ(attr(p, VLOGSTAT_TIMER, ATTR_ENABLED), 1);
  device().faultRegister = -1;
  ui.advance(4.0);
  EXPECT_EQ(attr(p, VLOGSTAT_LED, ATTR_ON_COLOR), 0xC0C0C0);
}

TEST_F(LogStat, ButtonsFollowTheLoginAndStartWritesThePartitionsCoil) {
  os::DeviceConfig &r = loggerDevice();
  const int p = open(r);
  ASSERT_GT(p, 0);
  r.login.rights = 32 | 4 | 1;
  os::vlogstatSetVisibleControls(r);
  EXPECT_EQ(attr(p, VLOGSTAT_START3, ATTR_DIMMED), 0);
  EXPECT_EQ(attr(p, VLOGSTAT_RESET7, ATTR_DIMMED), 0);
  EXPECT_EQ(attr(p, VLOGSTAT_START5, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(p, VLOGSTAT_START6, ATTR_DIMMED), 1);
  device().takeLog();
  cmVLOGSTAT(p, VLOGSTAT_START3, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_THAT(device().takeLog(), testing::Contains("C 50 8 0x4"));
  EXPECT_EQ(device().coils[51], 1);
  // The login changed elsewhere (rights 64 only): the command's gate logs in anew on this
  // unprotected device, and the buttons follow the login it leaves.
  r.login.rights = 64;
  os::vlogstatSetVisibleControls(r);
  ASSERT_EQ(attr(p, VLOGSTAT_START3, ATTR_DIMMED), 1);
  cmVLOGSTAT(p, VLOGSTAT_STOP1, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_NE(r.login.rights, 64);
  EXPECT_EQ(attr(p, VLOGSTAT_START3, ATTR_DIMMED), (r.login.rights & 32) ? 0 : 1);
  EXPECT_EQ(attr(p, VLOGSTAT_START5, ATTR_DIMMED), (r.login.rights & 64) ? 0 : 1);
}

} // namespace
} // namespace ostratest
