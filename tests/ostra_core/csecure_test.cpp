// The access gate, the login popup with its hidden password entry, the change of a password
// and the driver's security settings, against the fake device with scripted popup answers.
#include "fixture.h"

#include <qxm/ostra/core/notebook.h>

#include <qxm/ostra/pages/csecure.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/cuser.h>
#include <qxm/ui/keys.h>
#include <qxm/builder/engine.h>
#include <qxm/ostra/panels/vfloat.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace ostratest {
namespace {

using ::testing::ElementsAre;

constexpr int kAddr = 0x10005;

// The device's security block: protection word, user rights, rights without login and the
// three texts.
void setBlock(std::uint16_t protection, std::uint16_t userRights, const char *admin = "dedid",
              const char *user = "wibo", const char *userPassword = "wibo") {
  os::SecurityBlock b{};
  b.protection = protection;
  b.userRights = userRights;
  b.rightsNoLogin = 0x0FFF;
  std::memcpy(b.adminPassword, admin, strnlen(admin, sizeof b.adminPassword));
  std::memcpy(b.userName, user, strnlen(user, sizeof b.userName));
  std::memcpy(b.userPassword, userPassword, strnlen(userPassword, sizeof b.userPassword));
  device().set(2020, &b, sizeof b);
}

class Secure : public Core {
protected:
  // Protection on and rights words with bits above the twelve boxes (user 0xA021, without
  // login 0x5FFF); the block the device then holds.
  static os::SecurityBlock setBitsBlock() {
    os::SecurityBlock b{};
    b.protection = 0xA55A;
    b.userRights = 0xA021;
    b.rightsNoLogin = 0x5FFF;
    std::memcpy(b.adminPassword, "dedid", 5);
    std::memcpy(b.userName, "wibo", 4);
    std::memcpy(b.userPassword, "wibo", 4);
    device().set(2020, &b, sizeof b);
    return b;
  }
  os::DeviceConfig &rec() {
    os::DeviceConfig &r = addDevice(kAddr);
    device().takeLog();
    return r;
  }
  // The next login popup: the name typed into CPW_USER, the password key by key, then OK
  // (or Cancel).
  void answerLogin(const std::string &name, const std::string &password, bool ok = true) {
    ui.script().act([name, password, ok](qxui::test::Driver &d) {
      const int cpw = popup();
      d.setValue(cpw, CPW_USER, name);
      d.typeText(cpw, CPW_PASSWORD, password);
      d.commit(cpw, ok ? CPW_PASSOK : CPW_PASSCANCEL);
    });
  }
  static int popup() { return os::devGetConfigFromAddr(kAddr)->panels[os::PNL_CPW]; }
  int level() { return device().regs[2096]; }
};

// The gate's decision table: protection word x flags x force x the login held before.
TEST_F(Secure, GateDecisionTable) {
  struct Case {
    std::uint16_t protection;
    int rights, flags, force;
    int heldLevel;
    std::uint16_t heldRights;
    const char *typedName; // nullptr: no popup expected; "" cancels
    int result;
    int written; // value written to 2097, -1 none
    int levelAfter;
  };
  const Case cases[] = {
      {0x5AA5, 37, 2, 0, -1, 0, nullptr, 0, 2, 2},       // no protection: silent administrator
      {0x5AA5, 37, 6, 0, -1, 0, "wibo", 0, 3, 3},        // flags bit 2 asks all the same
      {0x5AA5, 37, 2, 1, -1, 0, "dedid", 0, 2, 2},       // force treats it as protected
      {0xA55A, 37, 2, 0, -1, 0, "wibo", 0, 3, 3},        // user login
      {0x1234, 37, 2, 0, -1, 0, "wibo", 0, 3, 3},        // any other word: login required
      {0xA55A, 37, 2, 0, -1, 0, "", 1, -1, -1},          // cancelled: nothing written
      {0xA55A, 37, 2, 0, -1, 0, "nobody", -46, -1, -1},  // unknown name: refused
      {0xA55A, 0x001, 2, 0, 3, 0x001, nullptr, 0, 3, 3}, // rights held: no popup
      {0xA55A, 0x010, 2, 0, 3, 0x001, "wibo", 0, 3, 3},  // rights missing: asked once, accepted
      {0xA55A, 0x001, 1, 0, 3, 0x001, "dedid", 0, 2, 2}, // flags bit 0: asked even with the rights
      {0xA55A, 0x001, 5, 0, 2, 0xFFFF, "dedid", 0, 2, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.protection) + " flags " + std::to_string(c.flags) + " held " +
                 std::to_string(c.heldLevel) + " name " + (c.typedName ? c.typedName : "-"));
    os::DeviceConfig &r = rec();
    setBlock(c.protection, 0x001);
    ASSERT_EQ(os::csecureReadData(r), 0);
    r.login.level = c.heldLevel;
    r.login.rights = c.heldRights;
    r.login.okFlag = c.heldLevel >= 0;
    // A held login was granted under the block the device holds now.
    r.login.grantedProtection = r.p.security.protection;
    r.login.grantedUserRights = r.p.security.userRights;
    r.login.grantedRightsNoLogin = r.p.security.rightsNoLogin;
    device().regs[2096] = 0xEEEE;
    device().takeLog();
    if (c.typedName)
      answerLogin(c.typedName, c.typedName == std::string("dedid") ? "dedid" : "wibo", *c.typedName != 0);
    EXPECT_EQ(os::csecureCheckAuthorized(r, c.rights, c.flags, c.force), c.result);
    EXPECT_TRUE(ui.script().empty());
    EXPECT_TRUE(ui.failures().empty());
    EXPECT_EQ(r.login.level, c.levelAfter);
    if (c.written < 0) {
      EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33"));
      EXPECT_EQ(r.login.rights, 0);
    } else {
      EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33", "W 2097 1"));
      EXPECT_EQ(level(), c.written);
    }
    ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
    ui.script().clear();
  }
}

TEST_F(Secure, AReadErrorAsksNothingAndWritesNothing) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 1);
  device().faultRegister = 2021;
  EXPECT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(r.panels[os::PNL_CPW], -1);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33"));
}

TEST_F(Secure, AChangedBlockEndsTheLogin) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 1);
  answerLogin("wibo", "wibo");
  ASSERT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), 0);
  EXPECT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), 0); // kept: no popup
  setBlock(0xA55A, 1, "dedid", "wibo", "neu");
  answerLogin("wibo", "wibo"); // the old password no longer holds
  EXPECT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), QXM_ERR_ACCESS_DENIED);
  EXPECT_TRUE(ui.script().empty());
}

// The login evaluation: names without regard to case, the administrator first, an empty
// stored password matching anything, all 20 characters of a password used.
TEST_F(Secure, LoginTable) {
  struct Case {
    const char *admin, *user, *userPassword, *name, *password;
    int level;
    std::uint16_t rights;
  };
  const Case cases[] = {
      {"dedid", "wibo", "wibo", "DEDID", "DeDiD", 2, 0xFFFF},
      {"dedid", "dedid", "wibo", "dedid", "dedid", 2, 0xFFFF}, // a user named like the administrator
      {"dedid", "dedid", "wibo", "dedid", "wibo", -1, 0},
      {"dedid", "wibo", "wibo", "Wibo", "WIBO", 3, 0x0011},
      {"dedid", "wibo", "wibo", "wibo", "wrong", -1, 0},
      {"dedid", "wibo", "", "wibo", "anything", 3, 0x0011},
      {"dedid", "wibo", "abcdefghijklmnopqrst", "wibo", "abcdefghijklmnopqrst", 3, 0x0011},
      {"dedid", "wibo", "abcdefghijklmnopqrst", "wibo", "abcdefghijklmnopqrs", -1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.password);
    os::DeviceConfig &r = rec();
    setBlock(0xA55A, 0x0011, c.admin, c.user, c.userPassword);
    answerLogin(c.name, c.password);
    const int result = os::csecureCheckAuthorized(r, 1, 2, 0);
    EXPECT_EQ(r.login.level, c.level);
    EXPECT_EQ(result, c.level < 0 ? QXM_ERR_ACCESS_DENIED : 0);
    EXPECT_EQ(r.login.rights, c.rights);
    // The typed secrets are gone once compared.
    EXPECT_EQ(r.login.typedPassword[0], 0);
    ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
  }
}

// The password box: only mask characters, 20 characters at most, no paste, no caret moves.
TEST_F(Secure, ThePasswordBoxHidesTheText) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 1, "dedid", "wibo", "abcdefghijklmnopqrst");
  std::string shown;
  std::vector<int> received;
  ui.script().act([&](qxui::test::Driver &d) {
    const int cpw = popup();
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "abcdefghijklmnopqrst");
    d.takeLog();
    received.push_back(d.keyPress(cpw, CPW_PASSWORD, 'u')); // the 21st
    received.push_back(d.keyPress(cpw, CPW_PASSWORD, VAL_MENUKEY_MODIFIER | 'V'));
    received.push_back(d.keyPress(cpw, CPW_PASSWORD, VAL_HOME_VKEY));
    received.push_back(d.keyPress(cpw, CPW_PASSWORD, VAL_END_VKEY));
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
  EXPECT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), 0);
  EXPECT_EQ(shown, std::string(20, '*'));
  EXPECT_THAT(received, ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(r.login.level, 3);
}

TEST_F(Secure, BackspaceDropsTheLastHiddenCharacterOrAllWhenAllIsSelected) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 1, "dedid", "wibo", "ab");
  ui.script().act([&](qxui::test::Driver &d) {
    const int cpw = popup();
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "abc");
    d.keyPress(cpw, CPW_PASSWORD, VAL_BACKSPACE_VKEY); // "ab"
    d.commit(cpw, CPW_PASSOK);
  });
  EXPECT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), 0);
  ui.script().act([&](qxui::test::Driver &d) {
    const int cpw = popup();
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "xyz");
    SetCtrlAttribute(cpw, CPW_PASSWORD, ATTR_TEXT_SELECTION_START, 0);
    SetCtrlAttribute(cpw, CPW_PASSWORD, ATTR_TEXT_SELECTION_LENGTH, 3);
    d.keyPress(cpw, CPW_PASSWORD, VAL_BACKSPACE_VKEY); // all gone
    d.typeText(cpw, CPW_PASSWORD, "ab");
    d.commit(cpw, CPW_PASSOK);
  });
  EXPECT_EQ(os::csecureCheckAuthorized(r, 2, 2, 0), 0); // right 2 missing: asked again
  EXPECT_EQ(r.login.level, 3);
}

TEST_F(Secure, TheFrameCloseCancels) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 1);
  ui.script().act([](qxui::test::Driver &d) { d.closePanel(popup()); });
  EXPECT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), 1);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33"));
}

// A login the host answers by removing the device before the popup returns.
void logInAndRemove(qxui::test::Driver &d) {
  const int cpw = os::devGetConfigFromAddr(kAddr)->panels[os::PNL_CPW];
  d.setValue(cpw, CPW_USER, std::string("wibo"));
  d.typeText(cpw, CPW_PASSWORD, "wibo");
  d.commit(cpw, CPW_PASSOK);
  deviceRemoveDevice(kAddr);
}

// A record removed while the modal popup ran is not touched afterwards.
TEST_F(Secure, ARecordRemovedDuringTheLoginIsLookedUpAgain) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 1);
  ui.script().act(logInAndRemove);
  EXPECT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), QXM_ERR_BAD_PARAMETER);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33"));
}

// The user-rights popup asks for a login first; a record removed while that popup ran is not
// read afterwards (the sanitizer build sees a read of the freed record).
TEST_F(Secure, TheRightsPopupOfARecordRemovedDuringItsLoginStaysShut) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 1);
  ui.script().act(logInAndRemove);
  os::csecureDisplayUserPanel(r);
  EXPECT_EQ(os::devGetConfigFromAddr(kAddr), nullptr);
  EXPECT_TRUE(ui.script().empty());
}

// The change of a password: differing texts, Cancel, the account changed meanwhile.
TEST_F(Secure, ChangePassword) {
  os::DeviceConfig &r = rec();
  const auto type = [&r](int level, const char *a, const char *b) {
    r.login.level = level;
    r.login.editAccount = 3;
    std::snprintf(r.login.newPassword, sizeof r.login.newPassword, "%s", a);
    std::snprintf(r.login.confirmation, sizeof r.login.confirmation, "%s", b);
  };
  type(3, "neu", "NEU2");
  EXPECT_EQ(os::csecureEvaluateNewPassword(r, 0), QXM_ERR_PASSWORDS_DIFFER);
  EXPECT_EQ(r.login.level, -1);
  type(3, "neu", "other");
  EXPECT_EQ(os::csecureEvaluateNewPassword(r, 1), 0); // Cancel: nothing compared, nothing written
  EXPECT_EQ(r.login.level, -1);
  type(2, "neu", "neu"); // the login became the administrator's meanwhile
  EXPECT_EQ(os::csecureEvaluateNewPassword(r, 0), QXM_ERR_ACCESS_DENIED);
  EXPECT_TRUE(device().takeLog().empty());
  type(3, "neu", "NEU");
  EXPECT_EQ(os::csecureEvaluateNewPassword(r, 0), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33", "W 2043 10"));
  EXPECT_EQ(std::memcmp(&device().regs[2042], "neu\0", 4), 0);
  EXPECT_EQ(r.login.newPassword[0], 0);
  EXPECT_EQ(r.login.confirmation[0], 0);
}

// The change-password popup through its controls: gate with right 8, the popup keeps the
// account it was opened for.
TEST_F(Secure, ChangePasswordPopup) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 0x0008);
  answerLogin("wibo", "wibo");
  os::csecureDisplayEditPwPanel(r);
  const int edit = r.panels[os::PNL_CEDITPW];
  ASSERT_GT(edit, 0);
  int shown = 0;
  GetPanelAttribute(edit, ATTR_VISIBLE, &shown);
  EXPECT_EQ(shown, 1);
  char text[64] = {};
  GetCtrlVal(edit, CEDITPW_USER, text);
  EXPECT_STREQ(text, "wibo");
  ui.typeText(edit, CEDITPW_PASSWORD, "neu");
  ui.typeText(edit, CEDITPW_CONFIRM, "neu");
  GetCtrlVal(edit, CEDITPW_CONFIRM, text);
  EXPECT_STREQ(text, "***");
  device().takeLog();
  ui.commit(edit, CEDITPW_PASSOK);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33", "W 2043 10"));
  EXPECT_EQ(std::memcmp(&device().regs[2042], "neu\0", 4), 0);
  GetPanelAttribute(edit, ATTR_VISIBLE, &shown);
  EXPECT_EQ(shown, 0);

  // Another gated operation logs the administrator in meanwhile: OK refuses.
  setBlock(0xA55A, 0x0008, "dedid", "wibo", "neu");
  answerLogin("wibo", "neu");
  os::csecureDisplayEditPwPanel(r);
  ui.typeText(edit, CEDITPW_PASSWORD, "x");
  ui.typeText(edit, CEDITPW_CONFIRM, "x");
  answerLogin("dedid", "dedid");
  ASSERT_EQ(os::csecureCheckAuthorized(r, 0x0010, 2, 0), 0);
  device().takeLog();
  hostCalls().clear();
  ui.commit(edit, CEDITPW_PASSOK);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_THAT(hostCalls(), ::testing::Contains(::testing::HasSubstr(",-46)")));

  // Cancel: nothing written, nothing reported, the login ended.
  answerLogin("wibo", "neu");
  os::csecureDisplayEditPwPanel(r);
  ui.typeText(edit, CEDITPW_PASSWORD, "a");
  ui.typeText(edit, CEDITPW_CONFIRM, "b");
  device().takeLog();
  hostCalls().clear();
  ui.commit(edit, CEDITPW_PASSCANCEL);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_TRUE(hostCalls().empty());
  EXPECT_EQ(r.login.level, -1);
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(Secure, AUserWithoutRightEightGetsNoChangePasswordPopup) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 0x0001);
  answerLogin("wibo", "wibo");
  hostCalls().clear();
  os::csecureDisplayEditPwPanel(r);
  EXPECT_EQ(r.panels[os::PNL_CEDITPW], -1);
  EXPECT_THAT(hostCalls(), ::testing::Contains(::testing::HasSubstr(",-46)")));
}

TEST_F(Secure, TheBufferRowHoldsNoPasswords) {
  os::DeviceConfig &r = rec();
  os::SecurityBlock row{};
  std::memset(&row, 0x55, sizeof row);
  os::csecureSetParsToBuffer(r, reinterpret_cast<std::uint8_t *>(&row));
  for (char c : row.adminPassword)
    EXPECT_EQ(c, 0);
  for (char c : row.userPassword)
    EXPECT_EQ(c, 0);
  char text[os::kParamTextCapacity];
  for (int i = 3; i < 6; ++i) {
    os::csecureGetParamValue(r, i, 0, text);
    EXPECT_STREQ(text, "******");
  }
  os::csecureGetParamValue(r, 6, 0, text);
  EXPECT_STREQ(text, "");
}

// The delivery block has the user password as the user name: a saved row carries a name only
// when nobody could log in with it as a password (the record's two, the driver settings'
// delivery ones; case ignored, as logins compare), and a row without a name keeps the
// record's, so a file saved from such a device and loaded back leaves the user as it was.
TEST_F(Secure, ASavedRowCarriesNoUserNameThatIsAPassword) {
  struct Case {
    const char *admin, *user, *userPassword;
    const char *carried; // the name in the saved row, "" when withheld
  } cases[] = {
      {"dedid", "wibo", "wibo", ""},          // as delivered
      {"Adm9x", "WIBO", "Tor5q", ""},         // the delivery user password, another case
      {"Adm9x", "aDM9X", "Tor5q", ""},        // the administrator's password
      {"Adm9x", "Kessel", "kessel", ""},      // the user's own password
      {"Adm9x", "Kessel", "Tor5q", "Kessel"}, // a plain name travels
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.user);
    os::DeviceConfig &r = rec();
    // As the gate's read leaves the record: the device's block, passwords and all.
    setBlock(0xA55A, 0x0FFF, c.admin, c.user, c.userPassword);
    ASSERT_GE(os::csecureReadData(r), 0);
    os::SecurityBlock row{};
    os::csecureSetParsToBuffer(r, reinterpret_cast<std::uint8_t *>(&row));
    EXPECT_EQ(std::string(row.userName, strnlen(row.userName, sizeof row.userName)), c.carried);
    os::csecureGetParsFromBuffer(r, reinterpret_cast<const std::uint8_t *>(&row));
    EXPECT_EQ(std::string(r.p.security.userName, strnlen(r.p.security.userName, 20)), c.user);
  }
}

// A parameter file holds no passwords: loading one while the user-rights popup is open keeps
// the device's own, so the popup's Save writes them back unchanged (an empty administrator
// password would let any password in).
TEST_F(Secure, AFileLoadedWhileTheUserPopupIsOpenKeepsThePasswords) {
  device().fullOptions(5);
  setBlock(0xA55A, 0x0FFF, "Adm1n", "wibo", "secret");
  os::DeviceConfig &r = rec();
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  std::vector<std::uint8_t> file(8054, 0);
  os::configSetParsToBuffer(r, file.data(), 1.34f);
  answerLogin("dedid", "Adm1n");
  os::csecureDisplayUserPanel(r);
  const int panel = r.panels[os::PNL_CUSER];
  ASSERT_GT(panel, 0);
  deviceSetDevice(kAddr);
  deviceSetParsToPanel(1, 0, reinterpret_cast<char *>(file.data()), 1.34f);
  EXPECT_STREQ(r.p.security.adminPassword, "Adm1n");
  EXPECT_STREQ(r.p.security.userPassword, "secret");
  device().takeLog();
  ui.commit(panel, CUSER_SAVE);
  EXPECT_THAT(device().takeLog(), ::testing::Contains("W 2020 33"));
  EXPECT_EQ(std::memcmp(&device().regs[2022], "Adm1n\0", 6), 0); // registers 2023-2032
  EXPECT_EQ(std::memcmp(&device().regs[2042], "secret\0", 7), 0);
  EXPECT_TRUE(ui.script().empty());
}

// The rights popup stays open across a read of the set or a load of a file: its boxes show the
// block the record holds from then on, so a click changes only its own right and the next
// showing of the popup gives what the click left.
TEST_F(Secure, TheUserPopupShowsTheBlockAReadOrLoadGave) {
  const struct {
    const char *what;
    bool load; // a file loaded (else the set read again)
  } rows[] = {{"read", false}, {"load", true}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    device().fullOptions(5);
    setBlock(0xA55A, 0x0FFF);
    os::DeviceConfig &r = rec();
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    answerLogin("dedid", "dedid");
    os::csecureDisplayUserPanel(r);
    const int panel = r.panels[os::PNL_CUSER];
    ASSERT_GT(panel, 0);
    if (row.load) {
      std::vector<std::uint8_t> file(8054, 0);
      r.p.security.userRights = 0x0421;
      os::configSetParsToBuffer(r, file.data(), 1.34f);
      r.p.security.userRights = 0x0FFF;
      deviceSetDevice(kAddr);
      deviceSetParsToPanel(1, 0, reinterpret_cast<char *>(file.data()), 1.34f);
    } else {
      setBlock(0xA55A, 0x0421);
      ASSERT_EQ(deviceGetParsData(kAddr), 0);
    }
    os::DeviceConfig *now = os::devGetConfigFromAddr(kAddr);
    ASSERT_NE(now, nullptr);
    ASSERT_EQ(now->p.security.userRights, 0x0421);
    for (int bit = 0; bit < 12; ++bit) {
      int on = -1;
      GetCtrlVal(panel,
                 std::array{CUSER_RIGHT0, CUSER_RIGHT1, CUSER_RIGHT2, CUSER_RIGHT3, CUSER_RIGHT4, CUSER_RIGHT5,
                            CUSER_RIGHT6, CUSER_RIGHT7, CUSER_RIGHT8, CUSER_RIGHT9, CUSER_RIGHT10, CUSER_RIGHT11}[bit],
                 &on);
      EXPECT_EQ(on, (0x0421 >> bit) & 1) << "box " << bit;
    }
    ui.setValue(panel, CUSER_RIGHT6, 1);
    EXPECT_EQ(now->p.security.userRights, 0x0461);
    deviceRemoveDevice(kAddr);
  }
}

// The boxes hold twelve of the sixteen bits: a click keeps the four above them as the device
// has them, for either account.
TEST_F(Secure, ARightsClickKeepsTheBitsNoBoxShows) {
  device().fullOptions(5);
  setBitsBlock();
  os::DeviceConfig &r = rec();
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  answerLogin("dedid", "dedid");
  os::csecureDisplayUserPanel(r);
  const int panel = r.panels[os::PNL_CUSER];
  ASSERT_GT(panel, 0);
  ui.setValue(panel, CUSER_RIGHT6, 1);
  EXPECT_EQ(r.p.security.userRights, 0xA061);
  ui.setIndex(panel, CUSER_USERINDEX, 0);
  ui.setValue(panel, CUSER_RIGHT0, 0);
  EXPECT_EQ(r.p.security.rightsNoLogin, 0x5FFE);
  EXPECT_EQ(r.p.security.userRights, 0xA061);
}

// A right ticked, a name and a password typed, then Close (or the notebook closed with the
// popup open): the record holds the block as the device does, and so does the printout. The
// record kept 0xA061 where the device holds 0xA021, and the printout stated it.
TEST_F(Secure, ClosingTheRightsPopupWithoutASaveLeavesTheRecordAsTheDeviceHoldsIt) {
  device().fullOptions(5);
  const os::SecurityBlock b = setBitsBlock();
  os::DeviceConfig &r = rec();
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  const auto printout = [&r] {
    std::string all;
    for (int index = 0; index < 8; ++index) {
      char text[256] = "";
      os::csecureGetParamValue(r, index, 0, text);
      all += std::string(text) + "|";
    }
    return all;
  };
  const std::string printed = printout();
  for (const bool notebook : {false, true}) {
    SCOPED_TRACE(notebook);
    if (notebook) {
      ASSERT_EQ(os::configDisplayPanel(r), 0);
    }
    answerLogin("dedid", "dedid");
    os::csecureDisplayUserPanel(r);
    const int panel = r.panels[os::PNL_CUSER];
    ASSERT_GT(panel, 0);
    ui.setValue(panel, CUSER_RIGHT6, 1);
    ui.setValue(panel, CUSER_USER, "Anna");
    ui.commit(panel, CUSER_USER);
    ui.setValue(panel, CUSER_PASSWORD, "secret");
    ui.commit(panel, CUSER_PASSWORD);
    ASSERT_EQ(r.p.security.userRights, 0xA061);
    if (notebook)
      os::configClose(r, 0);
    else
      ui.commit(panel, CUSER_CLOSE);
    EXPECT_EQ(std::memcmp(&r.p.security, &b, sizeof b), 0);
    EXPECT_EQ(printout(), printed);
  }
}

// The user-rights popup stays open while another page's gate runs: when that gate ends the
// administrator's login (the device's block changed, the new login popup cancelled), the
// popup's Save no longer writes the block on the strength of the login that opened it.
TEST_F(Secure, TheUserPopupsSaveNeedsTheLoginStillHeld) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 0x0FFF);
  answerLogin("dedid", "dedid");
  os::csecureDisplayUserPanel(r);
  const int panel = r.panels[os::PNL_CUSER];
  ASSERT_GT(panel, 0);
  setBlock(0xA55A, 0x0021); // the device's user rights change
  answerLogin("dedid", "dedid", false);
  EXPECT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), 1); // cancelled
  device().takeLog();
  hostCalls().clear();
  ui.commit(panel, CUSER_SAVE);
  for (const std::string &line : device().takeLog())
    EXPECT_NE(line.rfind("W ", 0), 0u) << line;
  EXPECT_THAT(hostCalls(), ::testing::Contains(::testing::HasSubstr(",-46)")));
  EXPECT_TRUE(ui.script().empty());
}

// The rights popup and the change-password popup stay open while the device's block changes
// under them (protection switched on at the device, other rights): their write checks the
// block as it stands and writes nothing for a login that ended. The administrator's own SAVE
// keeps the login for the next one.
TEST_F(Secure, APopupsWriteNeedsTheLoginToHoldUnderTheDevicesBlockAsItIsNow) {
  const struct {
    const char *what;
    bool rights; // the rights popup (else the change-password popup)
  } rows[] = {{"rights popup", true}, {"change-password popup", false}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    os::DeviceConfig &r = rec();
    setBlock(0x5AA5, 0x0FFF); // no protection: the administrator without a login
    int panel = 0, control = 0;
    if (row.rights) {
      answerLogin("dedid", "dedid"); // the rights popup asks even without protection
      os::csecureDisplayUserPanel(r);
      panel = r.panels[os::PNL_CUSER];
      control = CUSER_SAVE;
    } else {
      answerLogin("dedid", "dedid");
      os::csecureDisplayEditPwPanel(r);
      panel = r.panels[os::PNL_CEDITPW];
      ui.typeText(panel, CEDITPW_PASSWORD, "neu");
      ui.typeText(panel, CEDITPW_CONFIRM, "neu");
      control = CEDITPW_PASSOK;
    }
    ASSERT_GT(panel, 0);
    setBlock(0xA55A, 0x0FFF); // protection on at the device
    device().takeLog();
    hostCalls().clear();
    ui.commit(panel, control);
    for (const std::string &line : device().takeLog())
      EXPECT_NE(line.rfind("W ", 0), 0u) << line;
    EXPECT_THAT(hostCalls(), ::testing::Contains(::testing::HasSubstr(",-46)")));
    EXPECT_TRUE(ui.script().empty());
    deviceRemoveDevice(kAddr);
  }
  // Logged in, the administrator saves twice: the first SAVE changes the block, the second
  // still writes.
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 0x0FFF);
  answerLogin("dedid", "dedid");
  os::csecureDisplayUserPanel(r);
  const int panel = r.panels[os::PNL_CUSER];
  ASSERT_GT(panel, 0);
  for (int save = 0; save < 2; ++save) {
    SetCtrlVal(panel, CUSER_RIGHT3, save);
    ui.commit(panel, CUSER_RIGHT3);
    device().takeLog();
    ui.commit(panel, CUSER_SAVE);
    const auto log = device().takeLog();
    EXPECT_THAT(log, ::testing::Contains("W 2020 33")) << "save " << save;
  }
}

// The administrator's name and the default passwords come from the driver's settings file.
TEST_F(Secure, TheSettingsFileGivesNameAndDefaultPasswords) {
  const auto dir = std::filesystem::temp_directory_path() / ("qxm_secure_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "OstraTreiber.security";
  std::ofstream(file)
      << "admin_name=Chef\r\nadmin_password=geheim\nunknown=1\nuser_password=abcdefghijklmnopqrstuvwxyz\n";
  os::csecureLoadSettingsFrom(file.c_str());
  EXPECT_STREQ(os::csecureSettings().adminName, "Chef");
  EXPECT_STREQ(os::csecureSettings().adminPassword, "geheim");
  EXPECT_STREQ(os::csecureSettings().userPassword, "abcdefghijklmnopqrst");
  os::DeviceConfig &r = rec();
  os::csecureSetDefaultData(r);
  EXPECT_EQ(std::string(r.p.security.adminPassword, 6), "geheim");
  setBlock(0xA55A, 1, "geheim");
  answerLogin("CHEF", "GEHEIM");
  EXPECT_EQ(os::csecureCheckAuthorized(r, 1, 2, 0), 0);
  EXPECT_EQ(r.login.level, 2);
  // Absent file: the built-in defaults.
  os::csecureLoadSettingsFrom((dir / "none").c_str());
  EXPECT_STREQ(os::csecureSettings().adminName, "dedid");
  EXPECT_STREQ(os::csecureSettings().adminPassword, "dedid");
  EXPECT_STREQ(os::csecureSettings().userPassword, "wibo");
  std::filesystem::remove_all(dir);
}

// The user-rights popup: only the administrator opens it; the boxes, the ring and "aktiv"
// edit the record's block, and Save writes the login level and then the whole block.
TEST_F(Secure, UserRightsPopup) {
  os::DeviceConfig &r = rec();
  setBlock(0xA55A, 0x0FFF);
  answerLogin("wibo", "wibo");
  hostCalls().clear();
  os::csecureDisplayUserPanel(r);
  EXPECT_EQ(r.panels[os::PNL_CUSER], -1);
  EXPECT_THAT(hostCalls(), ::testing::Contains(::testing::HasSubstr(",-46)")));

  answerLogin("dedid", "dedid");
  os::csecureDisplayUserPanel(r);
  const int panel = r.panels[os::PNL_CUSER];
  ASSERT_GT(panel, 0);
  const auto value = [panel](int control) {
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  };
  const auto visible = [panel](int control) {
    int v = -1;
    GetCtrlAttribute(panel, control, ATTR_VISIBLE, &v);
    return v;
  };
  EXPECT_EQ(value(CUSER_USERINDEX), 3);
  EXPECT_EQ(value(CUSER_ACTIVE), 1);
  EXPECT_EQ(value(CUSER_RIGHT11), 1);
  // The password box waits for a new password; it never holds the stored one.
  std::string text;
  GetCtrlVal(panel, CUSER_PASSWORD, &text);
  EXPECT_EQ(text, "");

  // "Operator": the fields hide and the boxes edit the rights without login.
  ui.setIndex(panel, CUSER_USERINDEX, 0);
  EXPECT_EQ(r.login.account, 1);
  EXPECT_EQ(visible(CUSER_USER), 0);
  EXPECT_EQ(visible(CUSER_PASSWORD), 0);
  for (int *box : {&CUSER_RIGHT0, &CUSER_RIGHT1, &CUSER_RIGHT2, &CUSER_RIGHT3, &CUSER_RIGHT4, &CUSER_RIGHT5,
                   &CUSER_RIGHT6, &CUSER_RIGHT7, &CUSER_RIGHT9, &CUSER_RIGHT10, &CUSER_RIGHT11})
    ui.setValue(panel, *box, 0);
  EXPECT_EQ(r.p.security.rightsNoLogin, 0x100); // only right 8 left
  EXPECT_EQ(r.p.security.userRights, 0x0FFF);
  ui.setValue(panel, CUSER_ACTIVE, 0);
  EXPECT_EQ(r.p.security.protection, 0x5AA5);
  ui.setValue(panel, CUSER_ACTIVE, 1);
  EXPECT_EQ(r.p.security.protection, 0xA55A);

  // "User": a name loses its special characters; all 20 characters of a password are kept.
  ui.setIndex(panel, CUSER_USERINDEX, 1);
  EXPECT_EQ(visible(CUSER_USER), 1);
  ui.setValue(panel, CUSER_USER, "#Anna-Lena 2");
  ui.commit(panel, CUSER_USER);
  EXPECT_EQ(std::string(r.p.security.userName), "AnnaLena 2");
  ui.setValue(panel, CUSER_PASSWORD, "abcdefghijklmnopqrstuvwxy");
  ui.commit(panel, CUSER_PASSWORD);
  EXPECT_EQ(std::string(r.p.security.userPassword, 20), "abcdefghijklmnopqrst");

  device().takeLog();
  ui.commit(panel, CUSER_SAVE);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33", "W 2097 1", "W 2020 33"));
  EXPECT_EQ(level(), 2);
  EXPECT_EQ(std::memcmp(&device().regs[2042], "abcdefghijklmnopqrst", 20), 0);
  ui.commit(panel, CUSER_CLOSE);
  int shown = 1;
  GetPanelAttribute(panel, ATTR_VISIBLE, &shown);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(ui.script().empty());
}

// The context help of the three popups: a right click asks the host for the control's topic;
// the login popup's password box hands every event to the hidden entry and asks none.
TEST_F(Secure, ContextHelpTopics) {
  os::DeviceConfig &r = rec();
  r.panels[os::PNL_CPW] = BuildCPW(0);
  r.panels[os::PNL_CEDITPW] = BuildCEDITPW(0);
  r.panels[os::PNL_CUSER] = BuildCUSER(0);
  for (int entry : {os::PNL_CPW, os::PNL_CEDITPW, os::PNL_CUSER})
    SetPanelAttribute(r.panels[entry], ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  const struct {
    int entry;
    int *control;
    const char *call;
  } cases[] = {{os::PNL_CPW, &CPW_PASSWORD, nullptr}, // the hidden entry takes all its events
               {os::PNL_CPW, &CPW_PASSOK, "DisplayContextHelp(1609)"},
               {os::PNL_CEDITPW, &CEDITPW_CONFIRM, "DisplayContextHelp(1610)"},
               {os::PNL_CUSER, &CUSER_SAVE, "DisplayContextHelp(1611)"},
               {os::PNL_CUSER, &CUSER_ACTIVE, "DisplayContextHelp(1612)"},
               {os::PNL_CUSER, &CUSER_USERINDEX, "DisplayContextHelp(1613)"},
               {os::PNL_CUSER, &CUSER_STRANIN, "DisplayContextHelp(1615)"},
               {os::PNL_CUSER, &CUSER_RIGHT10, "DisplayContextHelp(1615)"},
               {os::PNL_CUSER, &CUSER_RIGHT11, nullptr},
               {os::PNL_CUSER, &CUSER_STRDISPLAY, nullptr}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.call ? c.call : "no help");
    hostCalls().clear();
    ui.rightClick(r.panels[c.entry], *c.control);
    if (c.call)
      EXPECT_THAT(hostCalls(), ElementsAre(c.call));
    else
      EXPECT_TRUE(hostCalls().empty());
  }
}

} // namespace
} // namespace ostratest
namespace ostratest {
// Each popup as built: its data valid, the values the device core finds before it fills it.
TEST(SecureBuild, ThePopupsAsBuilt) {
  qxui::test::Driver ui;
  const int parent = NewPanel(0, "host", 0, 0, 1000, 1900);
  const auto text = [](int panel, int control) {
    std::string t;
    GetCtrlVal(panel, control, &t);
    return t;
  };
  const int cpw = BuildCPW(parent);
  ASSERT_GT(cpw, 0);
  EXPECT_EQ(text(cpw, CPW_PASSWORD), "");
  EXPECT_EQ(text(cpw, CPW_USER), "dedid");
  const int edit = BuildCEDITPW(parent);
  ASSERT_GT(edit, 0);
  EXPECT_EQ(text(edit, CEDITPW_USER), "dedid");
  EXPECT_EQ(text(edit, CEDITPW_PASSWORD), "*****");
  EXPECT_EQ(text(edit, CEDITPW_CONFIRM), "*****");
  const int user = BuildCUSER(parent);
  ASSERT_GT(user, 0);
  int v = -1;
  GetCtrlVal(user, CUSER_USERINDEX, &v);
  EXPECT_EQ(v, 3);
  int boxes = 0;
  for (int *box : {&CUSER_ACTIVE, &CUSER_RIGHT0, &CUSER_RIGHT5, &CUSER_RIGHT8, &CUSER_RIGHT11}) {
    GetCtrlVal(user, *box, &v);
    boxes += v;
  }
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(text(user, CUSER_USER), "dedid");
  EXPECT_EQ(text(user, CUSER_PASSWORD), "");
  GetCtrlAttribute(user, CUSER_PASSWORD, ATTR_TEXT_MASKED, &v);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(text(user, CUSER_STRMINMAX), "Min/Max Werte ");
  int count = 0;
  GetPanelAttribute(user, ATTR_NUM_CTRLS, &count);
  EXPECT_EQ(count, 44);
  EXPECT_EQ(tabRun(user, CUSER_ID_SAVE, CUSER_ID_USERINDEX),
            (std::vector<int>{CUSER_SAVE, CUSER_CLOSE, CUSER_USER, CUSER_PASSWORD, CUSER_ACTIVE, CUSER_RIGHT11,
                              CUSER_RIGHT10, CUSER_RIGHT9, CUSER_RIGHT8, CUSER_RIGHT7, CUSER_RIGHT6, CUSER_RIGHT5,
                              CUSER_RIGHT4, CUSER_RIGHT3, CUSER_RIGHT2, CUSER_RIGHT1, CUSER_RIGHT0, CUSER_USERINDEX}));
  for (const auto *spec : {&qxm::ostra::cpwPanel(), &qxm::ostra::ceditpwPanel(), &qxm::ostra::cuserPanel()})
    for (auto &f : qxm::builder::validate(*spec, qxm::ostra::panelCallbacks()))
      ADD_FAILURE() << spec->name << ": " << f;
}
} // namespace ostratest
namespace ostratest {
// The name boxes of the login, change-password and rights popups take at most 255 typed
// characters; the 256th key is dropped.
TEST(SecureBuild, NameBoxesTakeAtMost255Characters) {
  qxui::test::Driver ui;
  const int parent = NewPanel(0, "host", 0, 0, 1000, 1900);
  struct Box {
    int (*build)(int);
    int *control;
  } const boxes[] = {{&BuildCPW, &CPW_USER}, {&BuildCEDITPW, &CEDITPW_USER}, {&BuildCUSER, &CUSER_USER}};
  for (const Box &b : boxes) {
    const int panel = b.build(parent);
    ASSERT_GT(panel, 0);
    SetCtrlVal(panel, *b.control, "");
    ui.typeText(panel, *b.control, std::string(300, 'n'));
    std::string t;
    GetCtrlVal(panel, *b.control, &t);
    EXPECT_EQ(t, std::string(255, 'n')) << *b.control;
  }
}
} // namespace ostratest
