// OstraTreiber.so in the host against a simulated Ostra device whose protection is on: SAVE
// in the notebook asks for a login; a wrong password is refused before anything is written,
// the right one lets the write through and leaves the login level in register 2097; a
// password change writes the user's password registers. The debug log never holds a
// password byte, and a saved parameter file holds none.
#include "driver_fixture.h"
#include "tcp_host.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "qxm/host/err.h"
#include "qxm/host/interface.h"
#include "qxm/host/report.h"
#include "qxm/host/search.h"
#include "qxm/host/serial.h"
#include "qxm/host/sprach.h"
#include "qxm/host/system.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/climit.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <qxm/ui/model.h>

// Under the Qt view (the test's screenshot build) a window is written as a PNG for review;
// headless, nothing is drawn.
#ifdef QXM_SCREENSHOT_DIR
#include "qxm/ui/qtview.h"
inline void shot(int panel, const std::string &name) {
  std::filesystem::create_directories(QXM_SCREENSHOT_DIR);
  qxm::ui::qt::screenshot(panel, std::string(QXM_SCREENSHOT_DIR) + "/" + name + ".png");
}
#else
inline void shot(int, const std::string &) {}
#endif

using namespace qxm::host;
using namespace qxm::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The login popup's controls in creation order (ids from 2).
enum { kCpwOk = 2, kCpwCancel, kCpwBox, kCpwUser, kCpwPassword };

std::string slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class OstraLogin : public DriverHostTest {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  std::vector<std::string> shown; // texts of the error panel

  // The device's profile: protection on.
  virtual std::string profile() const { return QXM_FIXTURES_DIR "/ostra/ostra_protected.prof"; }

  void SetUp() override {
    DriverHostTest::SetUp();
    sim = std::make_unique<bustest::Devsim>(std::vector<std::string>{"--device", "3=" + profile()});
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    linkStagedPlugins(folder, {"PlimoTreiber.so", "ZeilenTreiber.so", "OstraTreiber.so"});
    files[4] = "OstraTreiber.so";
    driverConnectHooks();
    interfaceHooks() = {};
    serveTcpSettings(record);
    connectSystemFiles();
    errSetDisplay([this](const std::string &, const std::string &text) { shown.push_back(text); });
    reportEnvironment().folder = [this] { return folder; };
    reportEnvironment().dateText = [] { return std::string("12-18-2026"); };
    reportEnvironment().timeText = [] { return std::string("01:00:00"); };
    reportEnvironment().languageName = [] { return std::string("German"); };
    ASSERT_GE(reportInit(3), 0);
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
  }
  void TearDown() override {
    InterfaceCloseDll();
    InterfaceType = 0;
    reportClose();
    reportEnvironment() = {};
    errReset();
    interfaceHooks() = {};
    serialHooks() = {};
    dateiSetHooks({});
    DriverHostTest::TearDown();
  }
  std::string regs(int reg, int count) {
    return sim->command("get 3 hold " + std::to_string(reg - 1) + " " + std::to_string(count));
  }
  // Opens the notebook of the device read from the bus; returns the notebook.
  int openNotebook() {
    const int hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
    EXPECT_EQ(systemReadBusConfiguration(), 0);
    EXPECT_EQ(deviceLoadDll(4, hostPanel, kMenuId), 0);
    EXPECT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description),
              0);
    BusIndex = 0;
    DeviceSetDevice(4, FullAddr(0));
    EXPECT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    EXPECT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
    return GetActivePanel();
  }
  // The next installed popup is the login: name and password typed, then OK.
  void scriptLogin(const std::string &name, const std::string &password) {
    ui.script().act([name, password](qxui::test::Driver &d) {
      const int cpw = GetActivePanel();
      d.setValue(cpw, kCpwUser, name.c_str());
      d.typeText(cpw, kCpwPassword, password);
      d.commit(cpw, kCpwOk);
    });
  }
  void scriptConfirm() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
};

TEST_F(OstraLogin, SaveAsksForALoginAndRefusesAWrongPassword) {
  const int cconf = openNotebook();
  ASSERT_GT(cconf, 0);
  sim->clearLog();
  scriptConfirm();
  scriptLogin("wibo", "falsch");
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
  EXPECT_TRUE(ui.script().empty());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(shown[0], HasSubstr("keine Zugriffsberechtigung"));
  // The logger's split check (versions, logger block) runs before the login.
  EXPECT_EQ(sim->log(), (std::vector<std::string>{"3 3 9 10 ok", "3 3 4069 58 ok", "3 3 9 10 ok", "3 3 0 42 ok",
                                                  "3 3 2019 33 ok"}));
}

// A login without the limit right (rights 1 and 32): the write reads the limits back in
// place of writing them, and the table then shows the device's limits, not the edit.
TEST_F(OstraLogin, WithoutTheLimitRightTheDevicesLimitsAreReadBackAndShown) {
  sim->command("set 3 hold 2020 0x21");
  sim->command("set 3 hold 2699 0"); // limit 1 unused on the device
  const int cconf = openNotebook();
  ASSERT_GT(cconf, 0);
  int page = 0;
  ASSERT_EQ(GetPanelHandleFromTabPage(cconf, CCONF_ID_TAB, 3, &page), 0);
  sim->command("set 3 hold 2699 260"); // another program set U12 on the device meanwhile
  SetTableCellVal(page, CLIMIT_ID_TABLE, MakePoint(2, 1), 5.0);
  ASSERT_EQ(ui.commit(page, CLIMIT_ID_TABLE), 0);
  sim->clearLog();
  scriptConfirm();
  scriptLogin("WIBO", "wibo");
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
  EXPECT_TRUE(ui.script().empty());
  const auto log = sim->log();
  EXPECT_THAT(log, ::testing::Contains("3 3 2699 80 ok"));
  for (const auto &line : log)
    EXPECT_THAT(line, Not(HasSubstr(" 16 2699 "))) << "no limit is written without the right";
  EXPECT_EQ(regs(2700, 1), "ok 260");
  char name[64] = "";
  GetTableCellVal(page, CLIMIT_ID_TABLE, MakePoint(1, 1), name);
  EXPECT_THAT(std::string(name), HasSubstr("U12"));
  float on = -1;
  GetTableCellVal(page, CLIMIT_ID_TABLE, MakePoint(2, 1), &on);
  EXPECT_EQ(on, 0.0f);
}

// A login ends when its device is seen unprotected: meanwhile its passwords may have changed.
// Protection switched off and on again with the same rights, both read into the record (the
// second time by a read that fails after the security block): the next write asks again.
TEST_F(OstraLogin, ALoginEndsWhenItsDeviceIsSeenUnprotected) {
  sim->command("set 3 hold 2020 0x0FFF"); // the user may do everything
  const int cconf = openNotebook();
  ASSERT_GT(cconf, 0);
  const auto writeLoggedIn = [&] {
    scriptConfirm();
    scriptLogin("WIBO", "wibo");
    ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
    ASSERT_TRUE(ui.script().empty());
    ASSERT_EQ(regs(2097, 1), "ok 3");
  };
  writeLoggedIn();
  for (const bool readFails : {false, true}) {
    ASSERT_EQ(sim->command("set 3 hold 2019 0x5AA5"), "ok");
    if (readFails) { // the clock block, read right after the security block
      ASSERT_EQ(sim->command("fault 3,hold,1639,exception=4,times=1"), "ok");
    }
    EXPECT_EQ(DeviceGetParsData(4, FullAddr(0)) < 0, readFails);
    ASSERT_EQ(sim->command("set 3 hold 2019 0xA55A"), "ok");
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    sim->clearLog();
    scriptConfirm();
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), kCpwCancel); });
    ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
    EXPECT_TRUE(ui.script().empty()) << readFails << ": the write asks for the login";
    for (const std::string &line : sim->log())
      EXPECT_TRUE(line.rfind("3 16 ", 0) != 0 && line.rfind("3 6 ", 0) != 0) << readFails << ": " << line;
    writeLoggedIn();
  }
}

// The enum of the change-password popup's controls in creation order (ids from 2).
enum { kEditOk = 2, kEditCancel, kEditUser, kEditPassword, kEditConfirm };

TEST_F(OstraLogin, TheRightPasswordLetsTheWriteThroughAndAChangeReachesTheDevice) {
  sim->command("set 3 hold 2020 0x0FFF"); // the user may do everything
  const int cconf = openNotebook();
  ASSERT_GT(cconf, 0);
  sim->clearLog();
  scriptConfirm();
  scriptLogin("WIBO", "wibo");
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(regs(2097, 1), "ok 3"); // the user is logged in
  const auto log = sim->log();
  EXPECT_GT(log.size(), 10u); // the parameter blocks were written
  for (const auto &line : log)
    EXPECT_THAT(line, Not(HasSubstr(" 16 2022 "))) << "the passwords are not part of the parameter write";

  // The user changes the own password: the user's 10 registers and nothing else of the block.
  // The gate always asks (flags 6); the user has no right 8 yet: the administrator does it.
  sim->clearLog();
  scriptLogin("dedid", "DEDID");
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), qxm_param_type(5, 1)), 0);
  const int edit = GetActivePanel();
  ASSERT_GT(edit, 0);
  ASSERT_NE(edit, cconf);
  ASSERT_EQ(ui.typeText(edit, kEditPassword, "Geheim42"), 0);
  ASSERT_EQ(ui.typeText(edit, kEditConfirm, "geheim42"), 0);
  char boxText[32] = "";
  GetCtrlVal(edit, kEditPassword, boxText);
  EXPECT_STREQ(boxText, "********");
  ASSERT_EQ(ui.commit(edit, kEditOk), 0);
  EXPECT_TRUE(shown.empty());
  // "Geheim42" in the administrator's registers 2023-2032, the low byte first in each.
  EXPECT_EQ(regs(2023, 10), "ok 25927 25960 28009 12852 0 0 0 0 0 0");
  const auto changed = sim->log();
  ASSERT_FALSE(changed.empty());
  EXPECT_EQ(changed.back(), "3 16 2022 10 ok");
  EXPECT_EQ(regs(2097, 1), "ok 2"); // the administrator is logged in

  // The debug log names the registers but never a password byte; the parameter file holds
  // no password.
  reportClose();
  const std::string debug = slurp(folder / "DebugReport03.Log");
  EXPECT_THAT(debug, HasSubstr("**"));
  for (const char *secret : {"Geheim42", "geheim42", "GEHEIM42", "dedid", "DEDID", "wibo"})
    EXPECT_THAT(debug, Not(HasSubstr(secret))) << secret;
  const std::string file = (folder / "ostra.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(4, 0, file.c_str()), 0);
  const std::string saved = slurp(file);
  // The security row: protection word, two rights words, then the three 20-byte fields.
  std::string zeros;
  for (int i = 0; i < 20; ++i)
    zeros += "0,";
  // The user name "wibo" is also the user's password: it is not saved either.
  EXPECT_THAT(saved, HasSubstr("42330\t4095\t4095\t" + zeros + "\t" + zeros + "\t" + zeros + "\t"));
  EXPECT_THAT(saved, Not(HasSubstr("119,105,98,111,"))) << "wibo";
}

// The simulated device as delivered: protection off; the administrator "dedid" with the
// password "dedid", the user "wibo" with the password "wibo".
class OstraDelivery : public OstraLogin {
protected:
  std::string profile() const override { return std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles/ostra.prof"; }

  // The user-rights popup as the device menu opens it, the login it asks for answered with
  // name and password; what the login box showed before the answer.
  struct Asked {
    std::string title, name, password;
  };
  Asked openUserRights(const std::string &name, const std::string &password) {
    Asked asked;
    ui.script().act([&asked, name, password](qxui::test::Driver &d) {
      const int cpw = GetActivePanel();
      GetPanelAttribute(cpw, ATTR_TITLE, &asked.title);
      GetCtrlVal(cpw, kCpwUser, &asked.name);
      GetCtrlVal(cpw, kCpwPassword, &asked.password);
      shot(cpw, "ostra-login-asked");
      d.setValue(cpw, kCpwUser, name.c_str());
      d.typeText(cpw, kCpwPassword, password);
      shot(cpw, "ostra-login-typed");
      d.commit(cpw, kCpwOk);
    });
    DeviceDispParPanel(4, FullAddr(0), 5); // kind 5, popup 0: the user rights
    EXPECT_TRUE(ui.script().empty());
    return asked;
  }
  // The visible user-rights popup, or 0.
  static int rightsPopup() {
    const std::string title = std::string(" : ") + sprachGetWord(759);
    for (int panel : qxui::panelHandles()) {
      int visible = 0;
      std::string t;
      GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
      GetPanelAttribute(panel, ATTR_TITLE, &t);
      if (visible && t.size() >= title.size() && t.compare(t.size() - title.size(), title.size(), title) == 0)
        return panel;
    }
    return 0;
  }
};

TEST_F(OstraDelivery, TheDeliveryAdministratorOpensTheUserRightsAndNoSecretIsShown) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
  ASSERT_GT(openNotebook(), 0);
  const Asked asked = openUserRights("dedid", "dedid");
  EXPECT_NE(asked.title.find(sprachGetWord(623)), std::string::npos) << asked.title;
  EXPECT_EQ(asked.title.rfind("OSTRA 3 ", 0), 0u) << asked.title;
  EXPECT_EQ(asked.name, ""); // neither the administrator's name nor any other stored text
  EXPECT_EQ(asked.password, "");
  EXPECT_TRUE(shown.empty()) << shown.front();
  const int rights = rightsPopup();
  ASSERT_GT(rights, 0);
  shot(rights, "ostra-user-rights");
  // The password box does not hold the stored password (masked, its text is still there to
  // read): it waits for a new one.
  int boxes = 0;
  for (int ctrl = 2; ctrl < 60; ++ctrl) {
    int masked = 0;
    std::string text;
    if (GetCtrlAttribute(rights, ctrl, ATTR_TEXT_MASKED, &masked) >= 0 && masked == 1 &&
        GetCtrlVal(rights, ctrl, &text) >= 0) {
      ++boxes;
      EXPECT_EQ(text, "") << "control " << ctrl;
    }
  }
  EXPECT_EQ(boxes, 1);
}

TEST_F(OstraDelivery, AWrongAdministratorPasswordIsRefused) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
  ASSERT_GT(openNotebook(), 0);
  openUserRights("dedid", "wibo");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(shown[0], HasSubstr("keine Zugriffsberechtigung"));
  EXPECT_EQ(rightsPopup(), 0);
}

} // namespace
