// SornSTreiber.so in the host against a simulated SornX whose protection is on: the parameter
// write asks for a login; a wrong password is refused after the gate's block read and before
// anything is written, the right one lets the write through as far as the user's rights
// reach; a password change writes the user's password registers and nothing else. The debug
// log never holds a password byte, and a saved parameter file holds none.
#include "driver_fixture.h"
#include "tcp_host.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "qxm/host/err.h"
#include "qxm/host/report.h"
#include "sorn_host.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/framework/dialog.h>

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace qxm::host;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The change-password popup's controls in creation order (ids from 2).
enum { kEditOk = 2, kEditCancel, kEditUser, kEditPassword, kEditConfirm };
// The controls of the Modbus and the user-rights popups that the tests operate.
enum { kModbSave = 4, kModbStop = 12, kModbRespDelay = 14, kModbParity = 15, kModbBaud = 17 };
enum { kUserSave = 2, kUserPassword = 5, kUserRight3 = 16 };

std::string slurp(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SornLogin : public SornHostTest {
protected:
  std::vector<std::string> shown; // texts of the error panel
  const char *profile() const override { return QXM_FIXTURES_DIR "/sorn/sorn_protected.prof"; }

  void SetUp() override {
    SornHostTest::SetUp();
    errSetDisplay([this](const std::string &, const std::string &text) { shown.push_back(text); });
    reportEnvironment().folder = [this] { return folder; };
    reportEnvironment().dateText = [] { return std::string("12-18-2026"); };
    reportEnvironment().timeText = [] { return std::string("01:00:00"); };
    reportEnvironment().languageName = [] { return std::string("German"); };
    ASSERT_GE(reportInit(3), 0);
  }
  void TearDown() override {
    reportClose();
    reportEnvironment() = {};
    errReset();
    SornHostTest::TearDown();
  }
  void scriptConfirm() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  std::vector<std::string> writes() {
    return transactions([](int fc, int) { return fc == 16 || fc == 6; });
  }
};

TEST_F(SornLogin, AWrongPasswordWritesNothingTheRightOneWritesWhatItsRightsAllow) {
  openDeviceInHostWindow();
  sim->clearLog();
  scriptConfirm();
  scriptLogin("wibo", "falsch");
  EXPECT_EQ(DeviceSetParsData(deviceType(), FullAddr(0)), QXM_ERR_ACCESS_DENIED);
  EXPECT_TRUE(ui.script().empty());
  // Identity and hardware checks, then only the gate's read of the security block.
  EXPECT_EQ(transactions([](int, int) { return true; }), (std::vector<std::string>{"3 19 6", "3 0 33", "3 4399 33"}));

  // The user has rights 1 and 2 (configuration and limits): every block is written.
  sim->clearLog();
  scriptConfirm();
  scriptLogin("WIBO", "Wibo");
  EXPECT_EQ(DeviceSetParsData(deviceType(), FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  auto w = writes();
  EXPECT_GT(w.size(), 10u);
  for (const auto &line : w)
    EXPECT_THAT(line, Not(HasSubstr(" 4399 "))) << "the security block is not part of the parameter write";
  EXPECT_NE(std::find(w.begin(), w.end(), "16 4199 40"), w.end()); // the limits
}

// A login ends when its device is seen unprotected: meanwhile its passwords may have changed.
// Protection switched off and on again with the same rights, both read into the record (the
// second time by a read that fails after the security block): the next write asks again.
TEST_F(SornLogin, ALoginEndsWhenItsDeviceIsSeenUnprotected) {
  openDeviceInHostWindow();
  const auto writeLoggedIn = [&] {
    scriptConfirm();
    scriptLogin("wibo", "wibo");
    ASSERT_EQ(DeviceSetParsData(deviceType(), FullAddr(0)), 0);
    ASSERT_TRUE(ui.script().empty());
  };
  writeLoggedIn();
  for (const bool readFails : {false, true}) {
    ASSERT_EQ(sim->command("set 3 hold 4399 0x5AA5"), "ok");
    if (readFails) { // the measurement block, read right after the security block
      ASSERT_EQ(sim->command("fault 3,hold,3999,exception=4,times=1"), "ok");
    }
    EXPECT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)) < 0, readFails);
    ASSERT_EQ(sim->command("set 3 hold 4399 0xA55A"), "ok");
    ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);
    sim->clearLog();
    scriptConfirm();
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), kCpwCancel); });
    EXPECT_GE(DeviceSetParsData(deviceType(), FullAddr(0)), 0); // cancelled: nothing to report
    EXPECT_TRUE(ui.script().empty()) << readFails << ": the write asks for the login";
    EXPECT_TRUE(writes().empty()) << readFails;
    writeLoggedIn();
  }
}

// A user with right 1 only (configuration): the limits are read back in place of written.
TEST_F(SornLogin, WithoutTheLimitRightTheLimitsAreReadBack) {
  sim->command("set 3 hold 4400 1");
  openDeviceInHostWindow();
  sim->clearLog();
  scriptConfirm();
  scriptLogin("wibo", "wibo");
  EXPECT_EQ(DeviceSetParsData(deviceType(), FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  const auto w = writes();
  EXPECT_FALSE(w.empty());
  EXPECT_EQ(std::find(w.begin(), w.end(), "16 4199 40"), w.end());
  EXPECT_EQ(requests(3, 4199, 40), 1);
}

TEST_F(SornLogin, APasswordChangeWritesTheUsersRegistersAndNoSecretReachesTheLog) {
  openDeviceInHostWindow();
  sim->clearLog();
  scriptLogin("wibo", "wibo");
  ASSERT_EQ(DeviceDispParPanel(deviceType(), FullAddr(0), qxm_param_type(5, 1)), 0);
  EXPECT_TRUE(ui.script().empty());
  const int edit = GetActivePanel();
  ASSERT_GT(edit, 0);
  ASSERT_EQ(ui.typeText(edit, kEditPassword, "Geheim42"), 0);
  ASSERT_EQ(ui.typeText(edit, kEditConfirm, "geheim42"), 0);
  char boxText[32] = "";
  GetCtrlVal(edit, kEditPassword, boxText);
  EXPECT_STREQ(boxText, "********");
  ASSERT_EQ(ui.commit(edit, kEditOk), 0);
  EXPECT_TRUE(shown.empty());
  // "Geheim42" in the user's registers 4423-4432, the low byte first in each.
  EXPECT_EQ(regs(4423, 10), "ok 25927 25960 28009 12852 0 0 0 0 0 0");
  EXPECT_EQ(writes(), (std::vector<std::string>{"16 4422 10"}));

  reportClose();
  const std::string debug = slurp(folder / "DebugReport03.Log");
  EXPECT_THAT(debug, HasSubstr("**"));
  for (const char *secret : {"Geheim42", "geheim42", "GEHEIM42", "dedid", "DEDID", "falsch"})
    EXPECT_THAT(debug, Not(HasSubstr(secret))) << secret;
  const std::string file = (folder / "sorn.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(deviceType(), 0, file.c_str()), 0);
  const std::string saved = slurp(file);
  EXPECT_THAT(saved, Not(HasSubstr("Geheim42")));
  EXPECT_THAT(saved, Not(HasSubstr("71,101,104,101")));  // "Gehe" as bytes
  EXPECT_THAT(saved, Not(HasSubstr("100,101,100,105"))); // "dedi" as bytes
  // The user name "wibo" is the delivery user password: it does not travel either.
  EXPECT_THAT(saved, Not(HasSubstr("119,105,98,111")));
}

// The Modbus popup reads the settings when it opens and, after the confirmation, writes baud
// rate and settings word as 3 registers from 4101, never the address; it is not gated.
TEST_F(SornLogin, TheModbusPopupWritesBaudRateAndSettingsWordAfterTheConfirmation) {
  openDeviceInHostWindow();
  sim->clearLog();
  ASSERT_EQ(DeviceDispParPanel(deviceType(), FullAddr(0), qxm_param_type(2, 2)), 0);
  EXPECT_EQ(transactions([](int, int) { return true; }), (std::vector<std::string>{"3 4099 4"}));
  const int modb = GetActivePanel();
  ASSERT_GT(modb, 0);
  ASSERT_EQ(ui.setIndex(modb, kModbBaud, 6), 0);      // 115200
  ASSERT_EQ(ui.setIndex(modb, kModbParity, 2), 0);    // even
  ASSERT_EQ(ui.setIndex(modb, kModbStop, 0), 0);      // 1
  ASSERT_EQ(ui.setIndex(modb, kModbRespDelay, 3), 0); // 4 x 3.5 characters: code 5
  sim->clearLog();
  scriptConfirm();
  ASSERT_EQ(ui.commit(modb, kModbSave), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(writes(), (std::vector<std::string>{"16 4100 3"}));
  EXPECT_EQ(regs(4101, 3), "ok 49664 1 149"); // 115200 low half first; 0x95
}

// The user-rights popup opens for the administrator only; Save writes the whole block.
TEST_F(SornLogin, TheRightsPopupSavesTheWholeBlockForTheAdministrator) {
  openDeviceInHostWindow();
  sim->clearLog();
  scriptLogin("wibo", "wibo");
  ASSERT_EQ(DeviceDispParPanel(deviceType(), FullAddr(0), qxm_param_type(5, 0)), 0);
  EXPECT_TRUE(ui.script().empty());
  ASSERT_EQ(shown.size(), 1u); // -46: the user is no administrator
  EXPECT_TRUE(writes().empty());

  scriptLogin("dedid", "dedid");
  ASSERT_EQ(DeviceDispParPanel(deviceType(), FullAddr(0), qxm_param_type(5, 0)), 0);
  EXPECT_TRUE(ui.script().empty());
  const int rights = GetActivePanel();
  ASSERT_GT(rights, 0);
  ASSERT_EQ(ui.setValue(rights, kUserRight3, 1), 0);
  ASSERT_EQ(ui.commit(rights, kUserRight3), 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(rights, kUserSave), 0);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(writes(), (std::vector<std::string>{"16 4399 33"}));
  EXPECT_EQ(regs(4401, 1), "ok 11"); // the fixture's rights 1 and 2, and now 8
  // The block went out with both passwords; the debug log holds none of them.
  reportClose();
  const std::string debug = slurp(folder / "DebugReport03.Log");
  EXPECT_THAT(debug, HasSubstr("**"));
  for (const char *secret : {"dedid", "DEDID", "wibo", "WIBO"})
    EXPECT_THAT(debug, Not(HasSubstr(secret))) << secret;
}

} // namespace
