// The Kiv access gate and communication pages through the host against a simulated Kiv device
// whose protection is on: the parameter write asks for a login and writes only the blocks the
// login's rights cover; the administrator's rights page, the clock popup behind the clock
// right, the serial Modbus popup outside the gate; the Ethernet page's NTP server and the
// Modbus image page's quantities go out with the set and come back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "kiv_pages_host.h"
#include "qxm/host/err.h"
#include "qxm/host/sprach.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/kiv/panels/access.h>
#include <qxm/kiv/panels/comm.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::test;

namespace {

class KivAccess : public KivPageTest {
protected:
  std::vector<std::string> shown; // the host's error messages

  const char *profile() const override { return "kiv_login"; }
  void SetUp() override {
    KivPageTest::SetUp();
    errSetDisplay([this](const std::string &, const std::string &text) { shown.push_back(text); });
  }
  void TearDown() override {
    errReset();
    KivPageTest::TearDown();
  }
  void open() {
    openDeviceInHostWindow();
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  }
  std::vector<std::string> writes() {
    return transactions([](int fc, int) { return fc == 16 || fc == 6; });
  }
  // A popup of the device menu's kinds (2: settings, 5: access) shown through the host; its
  // panel, 0 when none shows.
  int display(int kind, int page, const char *name) {
    DeviceDispParPanel(kKivType, FullAddr(0), qxm_param_type(kind, page));
    const int p = panelNamed(name);
    int visible = 0;
    GetPanelAttribute(p, ATTR_VISIBLE, &visible);
    return visible ? p : 0;
  }
  // A 32-bit stamp in two registers (1-based), low word first.
  long stamp(int reg) {
    const auto w = words(reg, 2);
    return w.size() == 2 ? w[0] | w[1] << 16 : -1;
  }
  static int yearOf(long stamp) {
    const std::time_t t = stamp;
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_year + 1900;
  }
};

TEST_F(KivAccess, AUserWithTheConfigRightWritesTheSetButNotTheLimits) {
  ASSERT_EQ(sim->command("set 3 hold 2020 1"), "ok"); // user 1: Config only
  open();
  sim->clearLog();
  confirm();
  login("kolb6", "kolb6");
  EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  const auto w = writes();
  EXPECT_THAT(w, ::testing::Contains("16 2120 1"));  // the login register
  EXPECT_THAT(w, ::testing::Contains("16 2199 16")); // the measurement block
  for (const std::string &t : w)
    EXPECT_THAT(t, ::testing::Not(::testing::StartsWith("16 2699 "))) << "no limit without the right";
  EXPECT_EQ(regs(3, 2121, 1), "ok 2");
}

TEST_F(KivAccess, AWrongPasswordWritesNothingButTheGatesRead) {
  open();
  sim->clearLog();
  confirm();
  login("kolb6", "falsch");
  EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), QXM_ERR_ACCESS_DENIED);
  EXPECT_EQ(writes(), std::vector<std::string>{});
}

TEST_F(KivAccess, TheNtpServerGoesOutWithTheSetAndComesBack) {
  ASSERT_EQ(sim->command("set 3 hold 2019 0x5AA5"), "ok"); // no login needed
  open();
  const int page = panelNamed("CETHER");
  ASSERT_GT(page, 0);
  ui.setValue(page, CETHER_ID_NTP1, "192.168.1.5");
  ui.commit(page, CETHER_ID_NTP1);
  confirm();
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  // 192.168.1.5: 1 * 256 + 5, then 192 * 256 + 168.
  EXPECT_EQ(regs(3, 4906, 2), "ok 261 49320");
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  std::string shown;
  GetCtrlVal(panelNamed("CETHER"), CETHER_ID_NTP1, &shown);
  EXPECT_EQ(shown, "192.168.1.5");
}

// With the protection off the rights page opens as well (the administrator's login asked),
// showing the protection off, so that it can be switched on there.
TEST_F(KivAccess, WithTheProtectionOffTheRightsPageOpens) {
  ASSERT_EQ(sim->command("set 3 hold 2019 0x5AA5"), "ok"); // no login needed
  openDeviceInHostWindow();
  login("DEDID", "dedid");
  const int page = display(5, 0, "CUSER");
  ASSERT_GT(page, 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(integer(page, CUSER_ID_ACTIVE), 0);
  EXPECT_EQ(shown, std::vector<std::string>{});
}

// A login popup that cannot be built over the host's parent panel (here a handle that is no
// panel) is not taken for a cancelled login: the host shows why nothing opens.
TEST_F(KivAccess, WhenTheLoginCannotShowTheRightsPageSaysWhy) {
  ASSERT_EQ(sim->command("set 3 hold 2019 0x5AA5"), "ok");
  openDevice();
  EXPECT_EQ(display(5, 0, "CUSER"), 0);
  EXPECT_EQ(shown.size(), 1u);
}

// A device whose user 1 has a password of its own ("abc12", not the delivery one): the login
// given at the first write holds for the next write, after a read and after a load of a set
// saved from the device alike. The set and its files carry the delivery texts, never the
// device's; once they replaced the record's, every write found the block changed and asked again.
TEST_F(KivAccess, ALoginHoldsAcrossReadsAndLoadsOfADeviceWithItsOwnPassword) {
  ASSERT_EQ(sim->command("set 3 hold 2020 37"), "ok");                           // user 1: the write's rights
  ASSERT_EQ(sim->command("set 3 hold 2043 25185 12643 50 0 0 0 0 0 0 0"), "ok"); // "abc12"
  open();
  confirm();
  login("kolb6", "abc12");
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  ASSERT_TRUE(ui.script().empty());
  const std::string file = (folder / "kiv_own_password.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, 0, file.c_str()), 0);
  for (const char *before : {"read", "load"}) {
    SCOPED_TRACE(before);
    if (before[0] == 'r') {
      ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    } else {
      int parType = -1;
      ASSERT_EQ(DeviceLoadParsFile(kKivType, 0, file.c_str(), &parType), 0);
    }
    sim->clearLog();
    confirm(); // and no login
    EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
    EXPECT_TRUE(ui.script().empty());
    EXPECT_THAT(writes(), ::testing::Contains("16 2199 16"));
  }
  EXPECT_EQ(shown, std::vector<std::string>{});
}

// The administrator opens the rights page (the login popup always asks), gives user 2 the
// clock and meter rights and a new password, and saves: the login register, the whole block,
// the logout. A second save without a new login is refused and writes nothing.
TEST_F(KivAccess, TheAdministratorSetsUser2sRightsAndPasswordOnTheRightsPage) {
  openDeviceInHostWindow();
  login("DEDID", "dedid");
  const int page = display(5, 0, "CUSER");
  ASSERT_GT(page, 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(text(page, CUSER_ID_USER), "kolb6");
  ASSERT_EQ(ui.commit(page, CUSER_ID_NEXT), 0);
  EXPECT_EQ(text(page, CUSER_ID_USER), "mivo7");
  EXPECT_EQ(integer(page, CUSER_ID_ACTIVE), 1);
  ASSERT_EQ(ui.setValue(page, CUSER_ID_RIGHT1, 1), 0);
  ASSERT_EQ(ui.setValue(page, CUSER_ID_RIGHT4, 1), 0);
  ASSERT_EQ(ui.typeText(page, CUSER_ID_PASSWORD, "Neu22"), 0);
  EXPECT_EQ(text(page, CUSER_ID_PASSWORD), "*****");
  sim->clearLog();
  ASSERT_EQ(ui.commit(page, CUSER_ID_SAVE), 0);
  EXPECT_EQ(writes(), (std::vector<std::string>{"16 2120 1", "16 2019 74", "16 2120 3"}));
  EXPECT_EQ(regs(3, 2020, 4), "ok 42330 0 18 0");    // protection on, user 2: clock and meters
  EXPECT_EQ(regs(3, 2064, 3), "ok 25934 12917 50");  // "Neu22", the low byte first
  EXPECT_EQ(regs(3, 2054, 3), "ok 26989 28534 55");  // user 2 keeps the name "mivo7"
  EXPECT_EQ(regs(3, 2024, 3), "ok 25956 26980 100"); // the administrator's password stays
  EXPECT_EQ(regs(3, 2121, 3), "ok 0 0 0");
  EXPECT_EQ(shown, std::vector<std::string>{});
  sim->clearLog();
  ASSERT_EQ(ui.commit(page, CUSER_ID_SAVE), 0);
  EXPECT_EQ(writes(), std::vector<std::string>{});
  EXPECT_THAT(shown, ::testing::ElementsAre(::testing::HasSubstr("Zugriffsberechtigung")))
      << "the refused save is reported";
  // The new password is the one user 2 logs in with.
  ASSERT_EQ(ui.commit(page, CUSER_ID_CLOSE), 0);
  login("mivo7", "neu22");
  const int edit = display(5, 1, "CEDITPW");
  ASSERT_GT(edit, 0);
  EXPECT_EQ(text(edit, ctrlNamed(edit, "USER")), "mivo7");
}

// The clock popup reads the device clock and the logger's last entries every second; a new
// year typed and saved by user 1, who has the clock right only, sets the device clock after
// the gate, then the synchronisation and the adjustment; the next reading shows it.
TEST_F(KivAccess, TheClockPopupShowsTheDeviceClockAndSetsANewYearBehindTheClockRight) {
  ASSERT_EQ(sim->command("set 3 hold 2020 2"), "ok"); // user 1: the clock right only
  openDeviceInHostWindow();
  const int clock = display(2, 4, "CCLOCK");
  ASSERT_GT(clock, 0);
  EXPECT_EQ(integer(clock, CCLOCK_ID_YEAR), yearOf(std::time(nullptr)));
  sim->clearLog();
  ui.advance(3.0);
  EXPECT_GE(requests(3, 1549, 11), 2);
  EXPECT_EQ(requests(3, 1549, 11), requests(3, 4157, 14)) << "the clock and the last entries, once a tick each";
  EXPECT_EQ(writes(), std::vector<std::string>{}) << "the reading writes nothing";

  ASSERT_EQ(sim->command("pin 3 1549"), "ok"); // the clock holds what is written
  ASSERT_EQ(ui.setValue(clock, CCLOCK_ID_YEAR, 2030), 0);
  login("kolb6", "kolb6");
  sim->clearLog();
  ASSERT_EQ(ui.commit(clock, CCLOCK_ID_SAVE), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(writes(), (std::vector<std::string>{"16 2120 1", "16 1549 2", "16 1553 5", "16 1556 2"}));
  EXPECT_EQ(yearOf(stamp(1550)), 2030);
  EXPECT_EQ(shown, std::vector<std::string>{});
  ui.advance(1.5);
  EXPECT_EQ(integer(clock, CCLOCK_ID_YEAR), 2030);
  ASSERT_EQ(ui.commit(clock, CCLOCK_ID_OK), 0);
  sim->clearLog();
  ui.advance(2.0);
  EXPECT_EQ(requests(3, 1549, 11), 0) << "a closed popup reads nothing";
}

// A user without the clock right: the save asks for the login, then refuses; nothing is written.
TEST_F(KivAccess, TheClockIsNotSetWithoutTheClockRight) {
  ASSERT_EQ(sim->command("set 3 hold 2020 1"), "ok"); // user 1: Config only
  openDeviceInHostWindow();
  const int clock = display(2, 4, "CCLOCK");
  ASSERT_GT(clock, 0);
  login("kolb6", "kolb6");
  sim->clearLog();
  ASSERT_EQ(ui.commit(clock, CCLOCK_ID_SAVE), 0);
  EXPECT_EQ(writes(), std::vector<std::string>{"16 2120 1"});
  EXPECT_THAT(shown, ::testing::ElementsAre(::testing::HasSubstr("Zugriffsberechtigung")));
}

// The serial settings popup of a protected device: parity "even" saved after its question
// writes registers 2017-2019 without a login, the device's other framing bits kept.
TEST_F(KivAccess, TheModbusPopupWritesTheParityWithoutALogin) {
  ASSERT_EQ(sim->command("set 3 hold 2018 0x001B"), "ok"); // one stop bit, no parity, device bits 0x0B
  openDeviceInHostWindow();
  const int modb = display(2, 2, "CMODB");
  ASSERT_GT(modb, 0);
  EXPECT_EQ(integer(modb, CMODB_ID_BAUD), 19200);
  EXPECT_EQ(integer(modb, CMODB_ID_PARITY), 0);
  EXPECT_EQ(integer(modb, CMODB_ID_STOP), 1);
  ASSERT_EQ(ui.setValue(modb, CMODB_ID_PARITY, 2), 0);
  confirm();
  sim->clearLog();
  ASSERT_EQ(ui.commit(modb, CMODB_ID_SAVE), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(writes(), std::vector<std::string>{"16 2016 3"});
  EXPECT_EQ(regs(3, 2017, 3), "ok 19200 0 155"); // 0x9B
  EXPECT_EQ(shown, std::vector<std::string>{});
  int visible = 0;
  EXPECT_TRUE(GetPanelAttribute(modb, ATTR_VISIBLE, &visible) < 0 || !visible) << "the popup closes after the save";
}

// A save of the serial popup with nothing edited, on a device whose rate, parity or stop-bit
// code the rings do not list: registers 2017-2019 stay as the device holds them (the rings
// showed their default items, and the save moved the device off its line).
TEST_F(KivAccess, AModbusPopupSaveWithNothingEditedKeepsSettingsTheRingsDoNotList) {
  const struct {
    const char *what, *set, *held;
    int baud, parity, stop;
  } cases[] = {
      {"300 baud, parity 3, stop code 0", "set 3 hold 2016 300 0 0x00CB", "ok 300 0 203", 300, 3, 0},
      {"4800 baud, no parity, stop code 3", "set 3 hold 2016 4800 0 0x003B", "ok 4800 0 59", 4800, 0, 3},
  };
  openDeviceInHostWindow();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(sim->command(c.set), "ok");
    const int modb = display(2, 2, "CMODB");
    ASSERT_GT(modb, 0);
    EXPECT_EQ(integer(modb, CMODB_ID_BAUD), c.baud);
    EXPECT_EQ(integer(modb, CMODB_ID_PARITY), c.parity);
    EXPECT_EQ(integer(modb, CMODB_ID_STOP), c.stop);
    confirm();
    sim->clearLog();
    ASSERT_EQ(ui.commit(modb, CMODB_ID_SAVE), 0);
    ui.script().clear();
    EXPECT_EQ(regs(3, 2017, 3), c.held);
    EXPECT_EQ(shown, std::vector<std::string>{});
  }
}

// The Modbus image page: U1N picked from the quantity menu for the first slot goes out with
// the set (register 6200 = 0x0102) and is shown again after the next read.
TEST_F(KivAccess, TheModbusImagePagePicksU1nForTheFirstSlot) {
  ASSERT_EQ(sim->command("set 3 hold 2019 0x5AA5"), "ok");                   // no login needed
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0); // the menu's words
  open();
  const int page = panelNamed("CFLOAT");
  ASSERT_GT(page, 0);
  choosePopupItem("U1N");
  ASSERT_EQ(ui.commit(page, CFLOAT_ID_MEASTYPES), 0);
  EXPECT_EQ(ui.failures(), std::vector<std::string>{});
  confirm();
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(regs(3, 6200, 2), "ok 258 0");
  // Another tool left U2N in slot 1 and a word of no quantity in slot 2: the read shows U2N,
  // and slot 2 by the code it holds, which the next write gives back.
  ASSERT_EQ(sim->command("set 3 hold 6200 0x0104 0x0103"), "ok");
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  const int shown = panelNamed("CFLOAT");
  std::vector<int> values(3, -1);
  for (int i = 0; i < 3; ++i)
    GetValueFromIndex(shown, CFLOAT_ID_MEASTYPES, i, &values[static_cast<std::size_t>(i)]);
  EXPECT_EQ(values, (std::vector<int>{0x0102, 0x0104, 0x0103}));
  char row[256] = "";
  GetLabelFromIndex(shown, CFLOAT_ID_MEASTYPES, 2, row);
  EXPECT_THAT(std::string(row), ::testing::EndsWith("(1, 3)"));
  GetLabelFromIndex(shown, CFLOAT_ID_MEASTYPES, 3, row);
  EXPECT_THAT(std::string(row), ::testing::EndsWith("---")) << "an empty slot shows no quantity";
}

// The free-values page started before the device's first parameter read brings the device's
// firmware, options and bus into the record; the notebook built for the delivery state takes
// them in by that read, so it has the Ethernet page (with the device's address) and the other
// tabs they call for.
TEST_F(KivAccess, TheEthernetPageIsThereWhenAVisualisationReadTheDeviceFirst) {
  hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(deviceLoadDll(kKivType, hostPanel, kMenuId), 0);
  ASSERT_EQ(
      DeviceNewDevice(kKivType, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description),
      0);
  select(0);
  DeviceDispParPanel(kKivType, FullAddr(0), qxm_param_type(QXM_PARAM_MEASURED, 12));
  const int values = panelNamed("VFLOAT");
  ASSERT_GT(values, 0);
  ASSERT_EQ(ui.commit(values, ctrlNamed(values, "START")), 0);
  ui.advance(4.0);
  // The device's fitting is not the new record's: the start read the whole set, which built
  // the notebook for it, and showed the page anew.
  const int shown = panelNamed("VFLOAT");
  ASSERT_GT(shown, 0);
  ASSERT_EQ(ui.commit(shown, ctrlNamed(shown, "CLOSE")), 0);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  const int ether = panelNamed("CETHER");
  ASSERT_GT(ether, 0) << "no Ethernet page";
  EXPECT_EQ(text(ether, CETHER_ID_IP), "192.168.1.101");
  // Its tab stands before the Modbus image page's, the last one.
  std::vector<std::string> pages;
  const int book = panelNamed("CCONF");
  for (int i = 0; const int page = tabPage(book, CCONF_ID_CANVAS, i); ++i) {
    std::string n;
    GetPanelAttribute(page, ATTR_CONSTANT_NAME, &n);
    pages.push_back(n);
  }
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(pages.end() - 2, pages.end()), (std::vector<std::string>{"CETHER", "CFLOAT"}));
  // The other tabs the device's firmware, options and display call for are there as well.
  for (const char *want : {"CMEAN", "CDISPLAY", "CLOGGER", "CLOGMETER"})
    EXPECT_NE(std::find(pages.begin(), pages.end(), want), pages.end()) << want;
}

} // namespace
