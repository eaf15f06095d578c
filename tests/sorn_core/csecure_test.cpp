// The Sorn access gate against the fake device with scripted login answers: the gate's
// decisions, the login evaluation, the hidden password box, the change-password evaluation,
// the driver's security settings and the login popup's panel.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/sorn/pages/csecure.h>
#include <qxm/sorn/panels/cpw.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

namespace sorntest {
namespace {

using ::testing::ElementsAre;
constexpr int kAddr = (1 << 16) | 3;

class Secure : public Core {
protected:
  sn::DeviceConfig &rec() {
    sn::DeviceConfig &r = addDevice(kAddr);
    device().takeLog();
    return r;
  }
  static int popup() { return sn::devGetConfigFromAddr(kAddr)->panel(sn::SLOT_CPW); }
};

// The gate's decision table: state word x flags x force x the login held before.
TEST_F(Secure, GateDecisionTable) {
  // Stale: user rights 1 granted while the device's user rights word was another.
  enum Held { None, Admin, User01, User10, WithoutPanel, Stale };
  struct Case {
    std::uint16_t state;
    int rights, flags, force;
    Held held;
    const char *typedName; // nullptr: no popup expected; "" cancels
    int result;
    int levelAfter;
    int rightsAfter;
  };
  const Case cases[] = {
      {0x5AA5, 3, 2, 0, None, nullptr, 0, 2, 127},         // protection off: silent administrator
      {0x5AA5, 3, 6, 0, None, "wibo", 0, 3, 0x11},         // flags bit 4 asks all the same
      {0x5AA5, 3, 2, 1, None, "dedid", 0, 2, 127},         // force treats it as protected
      {0x5AA5, 127, 5, 0, None, "dedid", 0, 2, 127},       // the rights popup's gate
      {0xA55A, 1, 2, 0, None, "wibo", 0, 3, 0x11},         // user login
      {0x1234, 1, 2, 0, None, "wibo", 0, 3, 0x11},         // any other word: protection on
      {0xA55A, 1, 2, 0, None, "", 1, -1, 0},               // cancelled
      {0xA55A, 1, 2, 0, None, "nobody", -46, -1, 0},       // unknown name: refused
      {0xA55A, 1, 2, 0, User01, nullptr, 0, 3, 0x01},      // rights held: no popup
      {0xA55A, 0x10, 2, 0, User10, nullptr, 0, 3, 0x10},   // rights held: no popup
      {0xA55A, 0x10, 2, 0, User01, "wibo", 0, 3, 0x11},    // a right missing: asked once
      {0xA55A, 1, 1, 0, Admin, "dedid", 0, 2, 127},        // flags bit 1: asked even with the rights
      {0xA55A, 1, 6, 0, User01, nullptr, 0, 3, 0x01},      // change password with the login held
      {0xA55A, 1, 2, 0, WithoutPanel, "wibo", 0, 3, 0x11}, // a protection-off login is asked again
      {0xA55A, 1, 2, 0, WithoutPanel, "", 1, -1, 0},       // ... and a cancel ends the action
      {0xA55A, 1, 2, 0, Stale, "wibo", 0, 3, 0x11},        // the device's rights changed: asked again
  };
  sn::DeviceConfig &r = rec();
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " flags " + std::to_string(c.flags) + " held " + std::to_string(c.held) +
                 " name " + (c.typedName ? c.typedName : "-"));
    protectDevice(0x11, c.state);
    r.login = {};
    if (c.held != None) {
      r.login.level = c.held == User01 || c.held == User10 || c.held == Stale ? 3 : 2;
      r.login.rights = c.held == User01 || c.held == Stale ? 0x01 : c.held == User10 ? 0x10 : 127;
      r.login.confirmed = 1;
      r.login.withoutPanel = c.held == WithoutPanel;
      // Held under the device's block as it stands, but the stale one.
      r.login.grantedState = c.state;
      r.login.grantedUserRights = c.held == Stale ? 0x0FFF : 0x11;
      r.login.grantedPublicRights = 0x0FFF;
    }
    device().takeLog();
    if (c.typedName)
      answerLogin(c.typedName, std::string(c.typedName) == "dedid" ? "dedid" : "wibo", *c.typedName != 0);
    EXPECT_EQ(sn::csecureCheckAuthorized(r, c.rights, c.flags, c.force), c.result);
    EXPECT_TRUE(ui.script().empty());
    EXPECT_TRUE(ui.failures().empty());
    // The gate reads the block and writes nothing.
    EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33"));
    EXPECT_EQ(r.login.level, c.levelAfter);
    EXPECT_EQ(r.login.rights, c.rightsAfter);
    // The typed texts do not linger in the record.
    EXPECT_EQ(r.login.typedPassword[0], '\0');
  }
}

TEST_F(Secure, AFailedReadAsksNothingAndKeepsTheRecord) {
  sn::DeviceConfig &r = rec();
  r.p.pw.userRights = 0x55;
  device().faultRegister = 4400;
  EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 2, 0), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(r.p.pw.userRights, 0x55);
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(Secure, ALoginPopupThatCannotBeBuiltReturnsTheBuildsError) {
  sn::DeviceConfig &r = rec();
  protectDevice(1);
  r.panel(sn::SLOT_PARENT) = 987654; // no such panel: the build fails
  const int rc = sn::csecureCheckAuthorized(r, 1, 2, 0);
  EXPECT_LT(rc, 0);
  EXPECT_NE(rc, QXM_ERR_ACCESS_DENIED);
  EXPECT_NE(rc, 1);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_LE(r.panel(sn::SLOT_CPW), 0);
}

// The login evaluation: names and passwords without regard to case, the administrator's name
// first, an empty stored password matching anything, all 20 characters of a password.
TEST_F(Secure, LoginTable) {
  struct Case {
    const char *userName, *userPassword, *adminPassword, *typedName, *typedPassword;
    int level;
    int rights;
  };
  const Case cases[] = {
      {"wibo", "wibo", "dedid", "DEDID", "DeDiD", 2, 127},
      {"dedid", "wibo", "dedid", "dedid", "dedid", 2, 127}, // a user named like the administrator
      {"wibo", "wibo", "dedid", "dedid", "wibo", -1, 0},    // the administrator's name is compared first
      {"wibo", "wibo", "dedid", "wibo", "wrong", -1, 0},
      {"wibo", "", "dedid", "Wibo", "anything", 3, 0x03},
      {"wibo", "abcdefghijklmnopqrst", "dedid", "wibo", "abcdefghijklmnopqrst", 3, 0x03},
      {"wibo", "abcdefghijklmnopqrst", "dedid", "wibo", "abcdefghijklmnopqrs", -1, 0},
  };
  sn::DeviceConfig &r = rec();
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.typedName) + "/" + c.typedPassword);
    protectDevice(3, 0xA55A, c.userName, c.userPassword, c.adminPassword);
    r.login = {};
    answerLogin(c.typedName, c.typedPassword);
    const int rc = sn::csecureCheckAuthorized(r, 1, 2, 0);
    EXPECT_EQ(rc, c.level < 0 ? QXM_ERR_ACCESS_DENIED : 0);
    EXPECT_EQ(r.login.level, c.level);
    EXPECT_EQ(r.login.rights, c.rights);
  }
}

TEST_F(Secure, ThePasswordBoxHidesTheText) {
  sn::DeviceConfig &r = rec();
  protectDevice(1, 0xA55A, "wibo", "abcdefghijklmnopqrst");
  std::string shown;
  std::string afterBackspace;
  ui.script().act([&](qxui::test::Driver &d) {
    const int cpw = popup();
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "abcdefghijklmnopqrst");
    d.takeLog();
    d.keyPress(cpw, CPW_PASSWORD, 'u'); // the 21st
    d.keyPress(cpw, CPW_PASSWORD, VAL_MENUKEY_MODIFIER | 'V');
    d.keyPress(cpw, CPW_PASSWORD, VAL_HOME_VKEY);
    d.keyPress(cpw, CPW_PASSWORD, VAL_END_VKEY);
    d.click(cpw, CPW_PASSWORD);
    char text[64] = {};
    GetCtrlVal(cpw, CPW_PASSWORD, text);
    shown = text;
    int caret = -1;
    GetCtrlAttribute(cpw, CPW_PASSWORD, ATTR_TEXT_SELECTION_START, &caret);
    EXPECT_EQ(caret, 20);
    bool beeped = false;
    for (const auto &e : d.log())
      beeped = beeped || e.text == "Beep";
    EXPECT_TRUE(beeped);
    d.commit(cpw, CPW_PASSOK);
  });
  EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 2, 0), 0);
  EXPECT_EQ(shown, std::string(20, '*'));
  EXPECT_EQ(r.login.level, 3);

  // Backspace drops the last hidden character: the password then misses its last one.
  r.login = {};
  ui.script().act([&](qxui::test::Driver &d) {
    const int cpw = popup();
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "abcdefghijklmnopqrstX");
    d.keyPress(cpw, CPW_PASSWORD, VAL_BACKSPACE_VKEY);
    char text[64] = {};
    GetCtrlVal(cpw, CPW_PASSWORD, text);
    afterBackspace = text;
    d.commit(cpw, CPW_PASSOK);
  });
  EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 2, 0), QXM_ERR_ACCESS_DENIED);
  EXPECT_EQ(afterBackspace, std::string(19, '*'));
}

TEST_F(Secure, ClosingTheLoginWindowCancels) {
  sn::DeviceConfig &r = rec();
  protectDevice(1);
  ui.script().act([](qxui::test::Driver &d) { d.closePanel(popup()); });
  EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 2, 0), 1);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(r.login.level, -1);
}

// The change-password evaluation: differing texts end the login with -47 and write nothing,
// equal ones write the login's own password, Cancel writes and reports nothing, and a login
// changed since the popup opened writes nothing.
TEST_F(Secure, ChangePasswordTable) {
  struct Case {
    int level, editAccount;
    const char *newPassword, *confirmation;
    int cancel;
    int result;
    std::vector<std::string> wire;
  };
  const Case cases[] = {
      {3, 3, "neu", "NEU", 0, 0, {"R 4400 33", "W 4423 10"}},
      {2, 2, "admin2", "admin2", 0, 0, {"R 4400 33", "W 4403 10"}},
      {3, 3, "neu", "anders", 0, QXM_ERR_PASSWORDS_DIFFER, {}},
      {3, 3, "neu", "anders", 1, 0, {}},
      {2, 3, "neu", "neu", 0, QXM_ERR_ACCESS_DENIED, {}},
  };
  sn::DeviceConfig &r = rec();
  protectDevice(0x11);
  device().takeLog();
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.newPassword) + "/" + c.confirmation);
    r.login.level = c.level;
    // Granted under the device's block as it stands: the write reads it again first.
    r.login.grantedState = sn::kProtectionOn;
    r.login.grantedUserRights = 0x11;
    r.login.grantedPublicRights = 0x0FFF;
    r.login.editAccount = c.editAccount;
    std::snprintf(r.login.newPassword, sizeof r.login.newPassword, "%s", c.newPassword);
    std::snprintf(r.login.confirmation, sizeof r.login.confirmation, "%s", c.confirmation);
    EXPECT_EQ(sn::csecureEvaluateNewPassword(r, c.cancel), c.result);
    EXPECT_EQ(device().takeLog(), c.wire);
    EXPECT_EQ(r.login.newPassword[0], '\0');
    EXPECT_EQ(r.login.confirmation[0], '\0');
    if (c.cancel || c.result == QXM_ERR_PASSWORDS_DIFFER) {
      EXPECT_EQ(r.login.level, -1);
    }
    if (c.result == 0 && !c.cancel) {
      EXPECT_EQ(device().get(c.level == 2 ? 4403 : 4423, 20).at(0), static_cast<std::uint8_t>(c.newPassword[0]));
    }
  }
}

// The buffer row holds no password; loading a row keeps the record's passwords; the texts
// of the three text entries are masked.
TEST_F(Secure, RowsAndTextsHoldNoPassword) {
  sn::DeviceConfig &r = rec();
  std::uint8_t row[66];
  sn::csecureSetParsToBuffer(r, row);
  for (int i = 6; i < 26; ++i)
    EXPECT_EQ(row[i], 0);
  for (int i = 46; i < 66; ++i)
    EXPECT_EQ(row[i], 0);
  EXPECT_EQ(row[26], 0); // the delivery user name is the delivery user password
  std::snprintf(r.p.pw.userPassword, sizeof r.p.pw.userPassword, "%s", "kept");
  sn::csecureGetParsFromBuffer(r, row);
  EXPECT_STREQ(r.p.pw.userPassword, "kept");
  char text[256];
  for (int i = 3; i <= 5; ++i) {
    sn::csecureGetParamValue(r, i, 0, text);
    EXPECT_STREQ(text, "******");
  }
  sn::csecureGetParamValue(r, 1, 0, text);
  EXPECT_STREQ(text, "0");
}

bool holdsIgnoringCase(const std::vector<std::uint8_t> &bytes, const std::string &text) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end(), [&](std::uint8_t a, char b) {
           return lower(a) == lower(static_cast<unsigned char>(b));
         }) != bytes.end();
}

// Every way a password enters the record, each followed by a save of the whole set: the set
// holds none of the passwords one could log in with, in any case; a user name that is no
// password still travels.
TEST_F(Secure, NoWayIntoTheRecordTakesAPasswordIntoASavedSet) {
  struct Case {
    const char *how;
    std::function<void(sn::DeviceConfig &)> enter;
    std::vector<std::string> secrets;
    std::string carriedName; // "" when the name must not travel either
  };
  const auto changePassword = [&](sn::DeviceConfig &r, const char *name, const char *password, const char *next) {
    answerLogin(name, password);
    sn::csecureDisplayEditPwPanel(r);
    const int panel = r.panel(sn::SLOT_CEDITPW);
    ASSERT_GT(panel, 0);
    ui.typeText(panel, CEDITPW_PASSWORD, next);
    ui.typeText(panel, CEDITPW_CONFIRM, next);
    ui.commit(panel, CEDITPW_PASSOK);
  };
  const Case cases[] = {
      // A record in delivery state: the user name is the delivery user password.
      {"delivery", [](sn::DeviceConfig &) {}, {"wibo", "dedid"}, ""},
      {"device read, the name is the password",
       [&](sn::DeviceConfig &r) {
         protectDevice(0x11, 0xA55A, "Plant7", "pLANT7", "Adm9x");
         ASSERT_GE(sn::csecureReadData(r), 0);
       },
       {"plant7", "Adm9x"},
       ""},
      {"device read, the name is the administrator's password",
       [&](sn::DeviceConfig &r) {
         protectDevice(0x11, 0xA55A, "Adm9x", "Tor5q", "adm9X");
         ASSERT_GE(sn::csecureReadData(r), 0);
       },
       {"Adm9x", "Tor5q"},
       ""},
      {"a refused and an accepted login",
       [&](sn::DeviceConfig &r) {
         protectDevice(0x11, 0xA55A, "Kessel", "Tor5q");
         answerLogin("Kessel", "Typed99");
         EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 2, 0), QXM_ERR_ACCESS_DENIED);
         answerLogin("KESSEL", "tor5Q");
         EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 2, 0), 0);
       },
       {"Typed99", "Tor5q"},
       "Kessel"},
      {"the change-password popup gives the user the name as password",
       [&](sn::DeviceConfig &r) {
         protectDevice(0x11, 0xA55A, "Kessel", "Tor5q");
         changePassword(r, "Kessel", "Tor5q", "kessel");
         EXPECT_EQ(std::string(r.p.pw.userPassword), "kessel");
       },
       {"kessel", "Tor5q"},
       ""},
      {"the change-password popup, another password",
       [&](sn::DeviceConfig &r) {
         protectDevice(0x11, 0xA55A, "Kessel", "Tor5q");
         changePassword(r, "Kessel", "Tor5q", "Neu77");
       },
       {"Neu77", "Tor5q"},
       "Kessel"},
      {"a file written with passwords in it, its user name the device's password",
       [&](sn::DeviceConfig &r) {
         protectDevice(0x11, 0xA55A, "Kessel", "Tor5q");
         ASSERT_GE(sn::csecureReadData(r), 0);
         std::vector<std::uint8_t> old(sn::kBufferBytes, 0);
         sn::configSetParsToBuffer(r, old.data());
         // Row 3 of the set: the block at the offset the set puts it.
         std::vector<std::uint8_t> row(66);
         sn::csecureSetParsToBuffer(r, row.data());
         const auto at = std::search(old.begin(), old.end(), row.begin(), row.end()) - old.begin();
         ASSERT_LT(at, static_cast<long>(old.size()));
         std::memcpy(&old[at + 6], "Alt1pw", 6);
         std::memset(&old[at + 26], 0, 20);
         std::memcpy(&old[at + 26], "TOR5Q", 5);
         std::memcpy(&old[at + 46], "Alt2pw", 6);
         sn::configGetParsFromBuffer(r, old.data(), 1.23f);
       },
       {"Alt1pw", "Alt2pw", "Tor5q"},
       ""},
  };
  sn::DeviceConfig &r = rec();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.how);
    device() = FakeDevice{};
    device().sornX();
    sn::pwinfoSetDefaultValue(r);
    sn::csecureResetPwInfo(r);
    c.enter(r);
    std::vector<std::uint8_t> saved(sn::kBufferBytes, 0);
    sn::configSetParsToBuffer(r, saved.data());
    for (const std::string &secret : c.secrets)
      EXPECT_FALSE(holdsIgnoringCase(saved, secret)) << secret;
    std::uint8_t row[66];
    sn::csecureSetParsToBuffer(r, row);
    const char *name = reinterpret_cast<const char *>(row) + 26;
    EXPECT_EQ(std::string(name, strnlen(name, 20)), c.carriedName);
  }
}

// A set saved with the user name withheld (it was a password) and loaded back keeps the
// record's name: the user-rights popup's Save would otherwise leave a user nobody can log in
// as. A name the row carries replaces it.
TEST_F(Secure, ARowWithoutAUserNameKeepsTheRecordsName) {
  sn::DeviceConfig &r = rec();
  device().sornX();
  protectDevice(0x11, 0xA55A, "Kessel", "kessel", "Adm9x");
  ASSERT_GE(sn::csecureReadData(r), 0);
  std::uint8_t row[66];
  sn::csecureSetParsToBuffer(r, row);
  ASSERT_EQ(row[26], 0); // withheld: the name is the user's password
  sn::csecureGetParsFromBuffer(r, row);
  EXPECT_STREQ(r.p.pw.userName, "Kessel");
  std::memcpy(row + 26, "Tor5q\0", 6);
  sn::csecureGetParsFromBuffer(r, row);
  EXPECT_STREQ(r.p.pw.userName, "Tor5q");
}

// The administrator's name and the shipped passwords are settings of the driver.
TEST_F(Secure, TheSettingsFileGivesTheNameAndTheDefaultPasswords) {
  const auto path = std::filesystem::temp_directory_path() / "sorn_security_test.security";
  {
    std::ofstream out(path);
    out << "admin_name=chef\r\nadmin_password=geheim\nuser_password=abcdefghijklmnopqrstuvwxyz\nother=1\n";
  }
  sn::csecureLoadSettingsFrom(path.c_str());
  std::filesystem::remove(path);
  sn::DeviceConfig &r = rec();
  sn::csecureSetDefaultData(r);
  EXPECT_STREQ(sn::csecureSettings().adminName, "chef");
  EXPECT_EQ(std::string(r.p.pw.adminPassword, strnlen(r.p.pw.adminPassword, 20)), "geheim");
  EXPECT_EQ(std::string(r.p.pw.userPassword, 20), "abcdefghijklmnopqrst");
  EXPECT_EQ(std::string(r.p.pw.userName, 20), "abcdefghijklmnopqrst");
  EXPECT_EQ(r.p.pw.state, sn::kProtectionOff);
  EXPECT_EQ(r.p.pw.publicRights, 0x0FFF);
  // The administrator logs in under the configured name, shown with a capital first letter.
  protectDevice(0, 0xA55A, "wibo", "wibo", "geheim");
  answerLogin("CHEF", "geheim");
  EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 2, 0), 0);
  EXPECT_EQ(r.login.level, 2);
  EXPECT_STREQ(sn::csecureGetUserName(r), "Chef");
  sn::csecureLoadSettingsFrom(nullptr);
  EXPECT_STREQ(sn::csecureSettings().adminName, "dedid");
  EXPECT_STREQ(sn::csecureSettings().adminPassword, "dedid");
  EXPECT_STREQ(sn::csecureSettings().userPassword, "wibo");
}

int tabPosition(int panel, int control) {
  int v = -1;
  GetCtrlAttribute(panel, control, ATTR_CTRL_TAB_POSITION, &v);
  return v;
}

std::vector<std::string> errorReports() {
  std::vector<std::string> out;
  for (const auto &c : hostCalls())
    if (c.rfind("ErrorMessage", 0) == 0)
      out.push_back(c);
  return out;
}

// The change-password popup through the host's request: OK with equal texts writes the
// login's own password, Cancel writes and reports nothing, differing texts report -47, and a
// login changed to another account before OK writes nothing.
TEST_F(Secure, ChangePasswordThroughThePopup) {
  sn::DeviceConfig &r = rec();
  protectDevice(1);
  const auto open = [&](const char *name, const char *password) {
    answerLogin(name, password);
    device().takeLog();
    hostCalls().clear();
    sn::csecureDisplayEditPwPanel(r);
    EXPECT_TRUE(ui.script().empty());
    const int panel = r.panel(sn::SLOT_CEDITPW);
    EXPECT_GT(panel, 0);
    return panel;
  };
  const auto type = [&](int panel, const char *a, const char *b) {
    ui.typeText(panel, CEDITPW_PASSWORD, a);
    ui.typeText(panel, CEDITPW_CONFIRM, b);
    char shown[64] = {};
    GetCtrlVal(panel, CEDITPW_CONFIRM, shown);
    EXPECT_EQ(std::string(shown), std::string(std::strlen(b), '*'));
  };

  int panel = open("wibo", "wibo");
  char text[64] = {};
  GetCtrlVal(panel, CEDITPW_USER, text);
  EXPECT_STREQ(text, "wibo");
  type(panel, "neu", "NEU");
  ui.commit(panel, CEDITPW_PASSOK);
  // The gate's read when it opened, then the check that the login still holds.
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33", "R 4400 33", "W 4423 10"));
  EXPECT_THAT(errorReports(), ElementsAre("ErrorMessage(1,8,65539,0)"));
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(device().get(4423, 20).data()), 3), "neu");

  panel = open("dedid", "dedid");
  type(panel, "x", "x");
  ui.commit(panel, CEDITPW_PASSCANCEL);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33"));
  EXPECT_TRUE(errorReports().empty());
  EXPECT_EQ(r.login.level, -1);

  panel = open("dedid", "dedid");
  type(panel, "eins", "zwei");
  ui.commit(panel, CEDITPW_PASSOK);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33"));
  EXPECT_THAT(errorReports(), ElementsAre("ErrorMessage(1,8,65539,-47)"));
  EXPECT_EQ(r.login.level, -1);

  // Opened for the administrator; meanwhile another gated action logged the user in.
  panel = open("dedid", "dedid");
  type(panel, "neu", "neu");
  answerLogin("neu", "neu");
  EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 1 | 2, 0), QXM_ERR_ACCESS_DENIED); // "neu" is no account
  answerLogin("wibo", "neu");
  EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 1 | 2, 0), 0);
  EXPECT_EQ(r.login.level, 3);
  device().takeLog();
  hostCalls().clear();
  ui.commit(panel, CEDITPW_PASSOK);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_THAT(errorReports(), ElementsAre("ErrorMessage(1,8,65539,-46)"));
}

TEST_F(Secure, TheChangePasswordPanel) {
  for (auto &f : qxm::builder::validate(qxm::panels::ceditpwPanel(qxm::panels::EditPwVariant::Sorn),
                                        {{"cmCEDITPW", &cmCEDITPW, nullptr}}))
    ADD_FAILURE() << f;
  const int panel = BuildCEDITPW(0);
  ASSERT_GT(panel, 0);
  char text[64] = {};
  GetCtrlVal(panel, CEDITPW_USER, text);
  EXPECT_STREQ(text, "");
  for (const int box : {CEDITPW_PASSWORD, CEDITPW_CONFIRM}) {
    GetCtrlVal(panel, box, text);
    EXPECT_STREQ(text, "*****");
  }
  EXPECT_THAT((std::vector<int>{tabPosition(panel, CEDITPW_PASSOK), tabPosition(panel, CEDITPW_PASSCANCEL),
                                tabPosition(panel, CEDITPW_USER), tabPosition(panel, CEDITPW_PASSWORD),
                                tabPosition(panel, CEDITPW_CONFIRM)}),
              ElementsAre(0, 1, 2, 3, 4));
  DiscardPanel(panel);
  struct Case {
    int p, width, height, panelWidth, panelHeight;
  };
  for (const Case &c : {Case{100, 1920, 1200, 397, 237}, Case{50, 3360, 2040, 522, 303}}) {
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    const int fitted = BuildCEDITPW(0);
    int w = 0;
    int h = 0;
    GetPanelAttribute(fitted, ATTR_WIDTH, &w);
    GetPanelAttribute(fitted, ATTR_HEIGHT, &h);
    EXPECT_EQ(w, c.panelWidth);
    EXPECT_EQ(h, c.panelHeight);
    DiscardPanel(fitted);
  }
}

// Under a parent the popup is a framed panel (style 2, 3 pixels) whose 21-pixel title bar is
// hidden, in the face colour; without a parent it keeps the platform's frame.
TEST_F(Secure, TheChangePasswordPanelUnderAParentIsFramed) {
  const int parent = NewPanel(0, "parent", 0, 0, 600, 800);
  ASSERT_GT(parent, 0);
  const int panel = BuildCEDITPW(parent);
  ASSERT_GT(panel, 0);
  const auto attr = [](int p, int a) {
    int v = -1;
    GetPanelAttribute(p, a, &v);
    return v;
  };
  const int none = BuildCEDITPW(0);
  ASSERT_GT(none, 0);
  struct Case {
    int attribute, underParent, topLevel;
  };
  for (const Case &c :
       {Case{ATTR_TITLEBAR_VISIBLE, 0, 0}, Case{ATTR_TITLEBAR_THICKNESS, 21, attr(none, ATTR_TITLEBAR_THICKNESS)},
        Case{ATTR_FRAME_STYLE, 2, attr(none, ATTR_FRAME_STYLE)},
        Case{ATTR_FRAME_THICKNESS, 3, attr(none, ATTR_FRAME_THICKNESS)},
        Case{ATTR_TITLE_BACKCOLOR, 0xECE9D8, attr(none, ATTR_TITLE_BACKCOLOR)},
        Case{ATTR_SCROLL_BAR_COLOR, 0xECE9D8, 0xECE9D8}, Case{ATTR_BACKCOLOR, 0xECE9D8, 0xECE9D8}}) {
    EXPECT_EQ(attr(panel, c.attribute), c.underParent) << c.attribute;
    EXPECT_EQ(attr(none, c.attribute), c.topLevel) << c.attribute;
  }
  EXPECT_NE(attr(none, ATTR_FRAME_THICKNESS), 3);
  // Both builds end with the scaling of the contents on resize switched off.
  EXPECT_EQ(attr(panel, ATTR_SCALE_CONTENTS_ON_RESIZE), 0);
  EXPECT_EQ(attr(none, ATTR_SCALE_CONTENTS_ON_RESIZE), 0);
  // The fields' labels left of them in the sizes of the design.
  for (const auto &[field, top, width] :
       {std::tuple{CEDITPW_USER, 43, 54}, std::tuple{CEDITPW_PASSWORD, 85, 55}, std::tuple{CEDITPW_CONFIRM, 129, 64}}) {
    int v = -1;
    GetCtrlAttribute(none, field, ATTR_LABEL_LEFT, &v);
    EXPECT_EQ(v, 26);
    GetCtrlAttribute(none, field, ATTR_LABEL_TOP, &v);
    EXPECT_EQ(v, top);
    GetCtrlAttribute(none, field, ATTR_LABEL_WIDTH, &v);
    EXPECT_EQ(v, width);
    GetCtrlAttribute(none, field, ATTR_LABEL_HEIGHT, &v);
    EXPECT_EQ(v, 15);
  }
  DiscardPanel(none);
  DiscardPanel(panel);
  DiscardPanel(parent);
}

TEST_F(Secure, TheLoginPanel) {
  for (auto &f : qxm::builder::validate(sn::cpwPanel(), sn::cpwCallbacks()))
    ADD_FAILURE() << f;
  const int panel = BuildCPW(0);
  ASSERT_GT(panel, 0);
  // Ids in creation order.
  EXPECT_THAT((std::vector<int>{CPW_PASSOK, CPW_PASSCANCEL, CPW_DECORATION_19, CPW_USER, CPW_PASSWORD, CPW_STRTITLE}),
              ElementsAre(2, 3, 4, 5, 6, 7));
  char text[256] = {};
  GetCtrlVal(panel, CPW_USER, text);
  EXPECT_STREQ(text, ""); // no built-in name in the panel data
  GetCtrlVal(panel, CPW_PASSWORD, text);
  EXPECT_STREQ(text, "");
  GetCtrlVal(panel, CPW_STRTITLE, text);
  EXPECT_STREQ(text, "Passwort eingeben...");
  int close = 0;
  GetPanelAttribute(panel, ATTR_CLOSE_CTRL, &close);
  EXPECT_EQ(close, CPW_PASSCANCEL);
  // The build ends with the scaling of the contents on resize left on.
  int scaling = -1;
  GetPanelAttribute(panel, ATTR_SCALE_CONTENTS_ON_RESIZE, &scaling);
  EXPECT_EQ(scaling, 1);
  EXPECT_THAT((std::vector<int>{tabPosition(panel, CPW_STRTITLE), tabPosition(panel, CPW_USER),
                                tabPosition(panel, CPW_PASSWORD), tabPosition(panel, CPW_PASSCANCEL),
                                tabPosition(panel, CPW_PASSOK), tabPosition(panel, CPW_DECORATION_19)}),
              ElementsAre(0, 1, 2, 3, 4, 5));
  DiscardPanel(panel);
}

TEST_F(Secure, TheLoginPanelFitsTheMonitor) {
  struct Case {
    int p, width, height, panelWidth, panelHeight;
  };
  const Case cases[] = {{100, 1920, 1080, 360, 158}, {100, 1024, 768, 192, 112}, {0, 1920, 1080, 315, 150}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    const int panel = BuildCPW(0);
    ASSERT_GT(panel, 0);
    int w = 0;
    int h = 0;
    GetPanelAttribute(panel, ATTR_WIDTH, &w);
    GetPanelAttribute(panel, ATTR_HEIGHT, &h);
    EXPECT_EQ(w, c.panelWidth);
    EXPECT_EQ(h, c.panelHeight);
    DiscardPanel(panel);
  }
}

} // namespace
} // namespace sorntest
