// The Ostra clock pages in the host against a simulated device (unit 3) over the real TCP
// plug-in: the clock window reads the device clock on every tick and sets it to the PC's
// time; the notebook writes a chosen time zone and the NTP synchronisation, and reads them
// back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"

#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cclock.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cether.h>
#include <qxm/ostra/panels/czone.h>

#include <gmock/gmock.h>

#include <ctime>
#include <sstream>

using namespace qxm::host;
using namespace qxm::test;

namespace {

constexpr int kClockWindow = 2 | 4 << 8; // kind 2, page 4

class OstraClock : public OstraHostWindowTest {
protected:
  long stamp(int reg) {
    const auto w = words(reg, 2);
    return w.size() == 2 ? w[0] | w[1] << 16 : -1;
  }
  int reads(const std::string &what) {
    int n = 0;
    for (const std::string &line : sim->log())
      n += line.find(what) != std::string::npos;
    return n;
  }
  static int value(int panel, int control) {
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  void save(int cconf) {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
    EXPECT_TRUE(ui.script().empty());
  }
};

TEST_F(OstraClock, TheWindowFollowsTheDeviceClockAndSetsItToThePcTime) {
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), kClockWindow), 0);
  const int clock = GetActivePanel();
  ASSERT_GT(clock, 0);
  char name[32] = "";
  GetPanelAttribute(clock, ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "CCLOCK");
  // The simulator's clock is the PC's: the window shows the current year, read every second.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  sim->clearLog();
  ui.advance(3.0);
  EXPECT_GE(reads(" 1645 4"), 2);
  EXPECT_EQ(value(clock, CCLOCK_ID_YEAR), utc.tm_year + 1900);

  // The device clock is set back a day; with the PC as the source SAVE sets it to the PC's time.
  const long before = stamp(1646);
  sim->command("set 3 hold 1645 " + std::to_string((before - 86400) & 0xFFFF) + " " +
               std::to_string((before - 86400) >> 16));
  ASSERT_EQ(ui.setValue(clock, CCLOCK_ID_SOURCE, 1), 0);
  ui.advance(1.0);
  ASSERT_EQ(ui.commit(clock, CCLOCK_ID_SAVETIME), 0);
  const long pc = static_cast<long>(std::time(nullptr));
  EXPECT_LE(std::labs(stamp(1646) - pc), 2);
  ASSERT_EQ(ui.commit(clock, CCLOCK_ID_OK), 0);
  sim->clearLog();
  ui.advance(2.0);
  EXPECT_EQ(reads(" 1645 4"), 0) << "a hidden window reads nothing";
}

// The clock window's settings saved with nothing edited, three times, for trims the window
// shows rounded: the device keeps them. Then a trim typed and the window closed with OK: the
// notebook's SAVE writes the device's trim, not the typed one.
TEST_F(OstraClock, AnUneditedSaveAndAnUnsavedTrimLeaveTheDevicesSettings) {
  const auto setTrim = [this](std::int32_t trim) {
    const auto u = static_cast<std::uint32_t>(trim);
    return sim->command("set 3 hold 1643 " + std::to_string(u & 0xFFFF) + " " + std::to_string(u >> 16));
  };
  for (const std::int32_t trim : {100, 12345, -100}) {
    SCOPED_TRACE(trim);
    ASSERT_EQ(setTrim(trim), "ok");
    const std::string held = regs(1640, 6);
    ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), kClockWindow), 0);
    const int clock = GetActivePanel();
    for (int save = 0; save < 3; ++save)
      ASSERT_EQ(ui.commit(clock, CCLOCK_ID_SAVEPARS), 0);
    EXPECT_EQ(regs(1640, 6), held);
    ASSERT_EQ(ui.commit(clock, CCLOCK_ID_OK), 0);
  }
  ASSERT_EQ(setTrim(1000), "ok");
  const std::string held = regs(1640, 6);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), kClockWindow), 0);
  const int clock = GetActivePanel();
  ASSERT_EQ(ui.setValue(clock, CCLOCK_ID_ADJUST, 5.0f), 0);
  ASSERT_EQ(ui.commit(clock, CCLOCK_ID_OK), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  save(GetActivePanel());
  EXPECT_EQ(regs(1640, 6), held);
}

TEST_F(OstraClock, TheNotebookWritesTheTimeZoneAndTheNtpSynchronisation) {
  // The device starts with a user-defined zone without switching.
  sim->command("set 3 hold 4199 0 0 0 0 0 0 0 0 65535 65535");
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const int cconf = GetActivePanel();
  const int zone = tabPage(cconf, CCONF_ID_TAB, 16);
  EXPECT_EQ(value(zone, CZONE_ID_TZLIST), 0);
  EXPECT_EQ(value(zone, CZONE_ID_ENABLED), 0);
  // Daylight saving on, then Central European time from the list.
  ASSERT_EQ(ui.setValue(zone, CZONE_ID_ENABLED, 1), 0);
  int items = 0, berlin = -1;
  GetNumListItems(zone, CZONE_ID_TZLIST, &items);
  for (int i = 1; i < items && berlin < 0; ++i) {
    char label[256] = "";
    GetLabelFromIndex(zone, CZONE_ID_TZLIST, i, label);
    const std::string l = label;
    if (l.rfind("(UTC+01:00)", 0) == 0 &&
        (l.find("Germany") != std::string::npos || l.find("Deutschland") != std::string::npos))
      berlin = i;
  }
  ASSERT_GT(berlin, 0);
  ASSERT_EQ(ui.setIndex(zone, CZONE_ID_TZLIST, berlin), 0);

  // NTP server 1 and the synchronisation from it.
  const int ether = tabPage(tabPage(cconf, CCONF_ID_TAB, 12), 2, 0);
  ResetTextBox(ether, CETHER_ID_NTP1, "");
  ASSERT_EQ(ui.setValue(ether, CETHER_ID_NTP1, std::string("10.0.0.1")), 0);
  ASSERT_EQ(ui.setValue(ether, CETHER_ID_SYNC, 1), 0);
  save(cconf);

  // Last Sunday of March 01:00 UTC (+120) to last Sunday of October 01:00 UTC (+60), zone 110;
  // the image's months count from 0.
  EXPECT_EQ(words(4200, 10), (std::vector<long>{5, 2, 1, 120, 5, 9, 1, 60, 110, 0}));
  EXPECT_EQ(words(4906, 2), (std::vector<long>{1, 10 << 8}));
  EXPECT_EQ(words(1640, 1), (std::vector<long>{12}));

  // Read back into a closed notebook, the pages show the same.
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_OK), 0);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const int again = GetActivePanel();
  EXPECT_EQ(value(tabPage(again, CCONF_ID_TAB, 16), CZONE_ID_TZLIST), berlin);
  const int ether2 = tabPage(tabPage(again, CCONF_ID_TAB, 12), 2, 0);
  char ntp[32] = "";
  GetCtrlVal(ether2, CETHER_ID_NTP1, ntp);
  EXPECT_STREQ(ntp, "10.0.0.1");
  EXPECT_EQ(value(ether2, CETHER_ID_SYNC), 1);
}

} // namespace
