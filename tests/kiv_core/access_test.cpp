// The access control of a Kiv device: the gate's decisions against a recording device, the
// name and password rules of the login, the hidden password entry, the change-password
// popup and the rights page.
#include "fixture.h"

#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/pages/csecure.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/keys.h>
#include <qxm/ui/kinds.h>

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;
using ::testing::ElementsAre;

class Access : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(5);
    device().reg(7) = 293; // the firmware word: a device with the login register
    // The delivery accounts: dedid, kolb6 (rights 0x001), mivo7 (rights 0x009), pesk8.
    block(kv::kSecurityLogin, {0x001, 0x009, 0});
    text(2024, "dedid");
    text(2034, "kolb6");
    text(2044, "kolb6");
    text(2054, "mivo7");
    text(2064, "mivo7");
    text(2074, "pesk8");
    text(2084, "pesk8");
    device().takeLog();
    hostCalls().clear();
  }
  static void block(std::uint16_t word, std::vector<std::uint16_t> rights) {
    device().reg(2020) = word;
    for (std::size_t i = 0; i < rights.size(); ++i)
      device().reg(2021 + static_cast<int>(i)) = rights[i];
  }
  static void text(int reg, const char *t) {
    char field[20] = {};
    std::memcpy(field, t, std::strlen(t));
    device().set(reg, field, 20);
  }
  static std::string deviceText(int reg) {
    const char *p = reinterpret_cast<const char *>(&device().regs[static_cast<std::size_t>(reg - 1)]);
    return std::string(p, strnlen(p, 20));
  }
  int beeps() {
    int n = 0;
    for (const auto &e : ui.takeLog())
      n += e.kind == qxui::test::LogEntry::Kind::Popup && e.text == "Beep";
    return n;
  }
};

TEST_F(Access, TheGateDecidesByTheDevicesBlockAsItReadsIt) {
  const struct {
    const char *what;
    std::uint16_t word;
    unsigned rights;
    int flags;
    const char *name; // the login typed (nullptr: no popup expected)
    const char *password;
    bool ok;
    int result;
    unsigned loginRights;
    int loginRegister; // what 2121 holds afterwards (-1: not written)
  } cases[] = {
      {"protection off: the administrator", kv::kSecurityOpen, 0x025, 2, nullptr, "", true, 0, 0xFFFF, 1},
      {"flag 4 asks all the same", kv::kSecurityOpen, 0x008, 6, "DEDID", "dedid", true, 0, 0xFFFF, 1},
      {"a user logs in: the caller tests the right", kv::kSecurityLogin, 0x008, 2, "Kolb6", "KOLB6", true, 0, 0x001, 2},
      {"a wrong password", kv::kSecurityLogin, 0x001, 2, "kolb6", "falsch", true, QXM_ERR_ACCESS_DENIED, 0, -1},
      {"a name no account has", kv::kSecurityLogin, 0x001, 2, "niemand", "kolb6", true, QXM_ERR_ACCESS_DENIED, 0, -1},
      {"valid credentials, then Cancel", kv::kSecurityLogin, 0x001, 2, "kolb6", "kolb6", false, 1, 0, -1},
      {"user 3 is user 3", kv::kSecurityLogin, 0x000, 2, "pesk8", "pesk8", true, 0, 0, 4},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    kv::csecureResetPwInfo(r);
    r->loginRights = 0;
    device().reg(2020) = k.word;
    device().reg(2121) = 0xEEEE;
    if (k.name)
      scriptLogin(ui, k.name, k.password, k.ok);
    EXPECT_EQ(kv::csecureCheckAuthorized(r, k.rights, k.flags), k.result);
    EXPECT_TRUE(ui.script().empty());
    EXPECT_EQ(r->loginRights, k.loginRights);
    const Strings log = k.loginRegister < 0 ? Strings{"R 2020 74"} : Strings{"R 2020 74", "W 2121 1"};
    EXPECT_EQ(device().takeLog(), log);
    EXPECT_EQ(device().reg(2121), k.loginRegister < 0 ? 0xEEEE : k.loginRegister);
    // The typed password is gone as soon as it was compared.
    EXPECT_STREQ(r->login.typedPassword, "");
  }
  EXPECT_EQ(hostCalls(), Strings{}); // the gate reports nothing itself
}

TEST_F(Access, ALoginHoldsOnlyUnderTheBlockItWasGrantedUnder) {
  // Granted while protection was off: once the device asks for a login the popup comes.
  device().reg(2020) = kv::kSecurityOpen;
  ASSERT_EQ(kv::csecureCheckAuthorized(r, 0x001, 2), 0);
  device().reg(2020) = kv::kSecurityLogin;
  kv::cdevinfoReadData(r); // another read brings the new word into the record first
  scriptLogin(ui, "mivo7", "mivo7");
  EXPECT_EQ(kv::csecureCheckAuthorized(r, 0x001, 2), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(r->login.currentUser, 2);
  // The same login holds for the next action...
  device().takeLog();
  EXPECT_EQ(kv::csecureCheckAuthorized(r, 0x008, 2), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 2020 74", "W 2121 1"}));
  EXPECT_EQ(device().reg(2121), 3);
  // ...until the device's rights change, whoever read them first.
  device().reg(2022) = 0x009 | 0x010;
  kv::cdevinfoReadData(r);
  scriptLogin(ui, "mivo7", "mivo7");
  EXPECT_EQ(kv::csecureCheckAuthorized(r, 0x008, 2), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(r->loginRights, 0x019);
}

TEST_F(Access, FirmwareBeforeTheLoginRegisterAndAFailedReadWriteNothing) {
  r->p.ident.versions[kv::kFirmwareWord] = 261;
  device().reg(2020) = kv::kSecurityOpen;
  EXPECT_EQ(kv::csecureCheckAuthorized(r, 0x001, 2), 0);
  EXPECT_EQ(kv::csecureLogOut(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{"R 2020 74"});
  device().faultRegister = 2050;
  EXPECT_EQ(kv::csecureCheckAuthorized(r, 0x001, 2), QXM_ERR_MB_DEVICE_FAILURE); // no popup
}

TEST_F(Access, NamesAndPasswords) {
  const struct {
    const char *what;
    const char *user1Name, *user1Password;
    const char *typedName, *typedPassword;
    int user;
  } cases[] = {
      {"the administrator before a user of the same name", "dedid", "anders", "DeDiD", "dedid", 0},
      {"an empty stored password takes any", "kolb6", "", "kolb6", "irgendwas", 1},
      {"an empty name is the user whose name is empty", "", "geheim", "", "geheim", 1},
      {"a 20-character password", "kolb6", "abcdefghijklmnopqrst", "kolb6", "ABCDEFGHIJKLMNOPQRST", 1},
      {"a name longer than a field matches nobody", "abcdefghijklmnopqrst", "x", "abcdefghijklmnopqrstu", "x", -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    text(2034, k.user1Name);
    text(2044, k.user1Password);
    kv::csecureResetPwInfo(r);
    scriptLogin(ui, k.typedName, k.typedPassword);
    kv::csecureCheckAuthorized(r, 0, 2);
    EXPECT_EQ(r->login.currentUser, k.user);
  }
}

// The delivery accounts have their passwords as their names: the login box starts with the
// account's name only where that name is no password somebody could log in with.
TEST_F(Access, TheLoginBoxShowsNoNameThatIsAlsoAPassword) {
  const auto shownName = [&](int flags) {
    std::string shown = "unset";
    ui.script().act([&shown](qxui::test::Driver &d) {
      const int cpw = GetActivePanel();
      char name[64] = "";
      GetCtrlVal(cpw, CPW_ID_USER, name);
      shown = name;
      d.commit(cpw, CPW_ID_PASSCANCEL);
    });
    kv::csecureDisplayPwPanel(r, flags);
    return shown;
  };
  // The administrator "dedid", whose delivery password is "dedid".
  EXPECT_EQ(shownName(kv::kGateAdminOnly), "");
  // A user of a plain name, logged in before: the box offers the name again.
  text(2034, "Kessel");
  text(2044, "tor5");
  kv::csecureResetPwInfo(r);
  scriptLogin(ui, "Kessel", "tor5");
  kv::csecureCheckAuthorized(r, 0, 2);
  ASSERT_EQ(r->login.currentUser, 1);
  EXPECT_EQ(shownName(0), "Kessel");
  // The same user whose password is the name.
  text(2044, "KESSEL");
  kv::csecureResetPwInfo(r);
  scriptLogin(ui, "Kessel", "KESSEL");
  kv::csecureCheckAuthorized(r, 0, 2);
  ASSERT_EQ(r->login.currentUser, 1);
  EXPECT_EQ(shownName(0), "");
}

TEST_F(Access, TheMaskedBoxHoldsTwentyCharactersAndRefusesPasteAndEditing) {
  ui.script().act([this](qxui::test::Driver &d) {
    const int cpw = GetActivePanel();
    EXPECT_EQ(d.typeText(cpw, CPW_ID_PASSWORD, "abcdefghijklmnopqrst"), 0);
    EXPECT_EQ(beeps(), 0);
    d.typeText(cpw, CPW_ID_PASSWORD, "u"); // the 21st
    EXPECT_EQ(beeps(), 1);
    EXPECT_STREQ(r->login.typedPassword, "abcdefghijklmnopqrst");
    std::string shown;
    GetCtrlVal(cpw, CPW_ID_PASSWORD, &shown);
    EXPECT_EQ(shown, std::string(20, '*'));
    // Ctrl+V reaches nothing; Backspace with all selected empties the hidden text.
    d.keyPress(cpw, CPW_ID_PASSWORD, VAL_MENUKEY_MODIFIER | 'v');
    EXPECT_STREQ(r->login.typedPassword, "abcdefghijklmnopqrst");
    SetCtrlAttribute(cpw, CPW_ID_PASSWORD, ATTR_TEXT_SELECTION_START, 0);
    SetCtrlAttribute(cpw, CPW_ID_PASSWORD, ATTR_TEXT_SELECTION_LENGTH, 20);
    d.keyPress(cpw, CPW_ID_PASSWORD, VAL_BACKSPACE_VKEY);
    EXPECT_STREQ(r->login.typedPassword, "");
    d.commit(cpw, CPW_ID_PASSCANCEL);
  });
  EXPECT_EQ(kv::csecureCheckAuthorized(r, 0x001, 2), 1);
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(Access, ChangingOnesOwnPassword) {
  const auto change = [&](const char *neu, const char *confirm, int button) {
    scriptLogin(ui, "mivo7", "mivo7");
    kv::csecureDisplayEditPwPanel(r);
    const int panel = r->notebook.ceditpw;
    EXPECT_GT(panel, 0);
    ui.typeText(panel, CEDITPW_PASSWORD, neu);
    ui.typeText(panel, CEDITPW_CONFIRM, confirm);
    device().takeLog();
    hostCalls().clear();
    ui.commit(panel, button);
    EXPECT_STREQ(r->login.typedNewPassword, "");
    EXPECT_STREQ(r->login.typedConfirm, "");
  };
  // Texts that differ only in case are equal; the new text is stored as typed.
  change("Neu7", "NEU7", CEDITPW_PASSOK);
  EXPECT_EQ(device().takeLog(), (Strings{"R 2020 74", "W 2064 10", "W 2121 3"}));
  EXPECT_EQ(device().reg(2121), 0); // logged out
  EXPECT_EQ(deviceText(2064), "Neu7");
  EXPECT_EQ(hostCalls(), Strings{"ErrorMessage(1,3,5,0)"});
  // Differing texts: -47, nothing written, the login ended.
  text(2064, "mivo7");
  change("eins", "zwei", CEDITPW_PASSOK);
  EXPECT_EQ(device().takeLog(), Strings{});
  EXPECT_EQ(hostCalls(), Strings{"ErrorMessage(1,3,5,-47)"});
  EXPECT_EQ(r->login.currentUser, -1);
  // Cancel with differing texts: nothing stored or written, the login ended, and -47 reported.
  change("eins", "zwei", CEDITPW_PASSCANCEL);
  EXPECT_EQ(device().takeLog(), Strings{});
  EXPECT_EQ(hostCalls(), Strings{"ErrorMessage(1,3,5,-47)"});
  EXPECT_EQ(r->login.currentUser, -1);
  EXPECT_EQ(deviceText(2064), "mivo7");
  // Cancel with equal texts: nothing stored or written; the result 0 goes to the host's log.
  change("drei", "DREI", CEDITPW_PASSCANCEL);
  EXPECT_EQ(device().takeLog(), Strings{});
  EXPECT_EQ(hostCalls(), Strings{"ErrorMessage(1,3,5,0)"});
  EXPECT_EQ(r->login.currentUser, -1);
  EXPECT_EQ(deviceText(2064), "mivo7");
  EXPECT_EQ(std::string(r->p.access.texts[kv::kivPasswordText(2)]), "mivo7");
}

TEST_F(Access, TheRightsPage) {
  scriptLogin(ui, "dedid", "dedid");
  r->p.access.rights[0] = 0xFFFF;
  device().reg(2021) = 0xFFFF;
  kv::csecureDisplayUserPanel(r);
  const int panel = r->notebook.cuser;
  ASSERT_GT(panel, 0);
  const auto value = [&](int control) {
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  };
  // User 1 shown with every right; PREV at user 1 stays there, NEXT at 3 too.
  EXPECT_EQ(value(CUSER_USERINDEX), 1);
  EXPECT_EQ(value(CUSER_RIGHT10), 1);
  EXPECT_EQ(value(CUSER_ACTIVE), 1);
  ui.commit(panel, CUSER_PREV);
  EXPECT_EQ(value(CUSER_USERINDEX), 1);
  for (int i = 0; i < 3; ++i)
    ui.commit(panel, CUSER_NEXT);
  EXPECT_EQ(value(CUSER_USERINDEX), 3);
  ui.commit(panel, CUSER_PREV);
  ui.commit(panel, CUSER_PREV);
  // A hyphen after the first character goes at once; the first stays.
  ui.setValue(panel, CUSER_USER, "-Ab-c d");
  kv::cmCUSER(panel, CUSER_USER, EVENT_VAL_CHANGED, nullptr, 0, 0);
  std::string name;
  GetCtrlVal(panel, CUSER_USER, &name);
  EXPECT_EQ(name, "-Abc d");
  // A commit keeps the bits no box shows; an empty password box keeps the password.
  ui.commit(panel, CUSER_USER);
  EXPECT_EQ(r->p.access.rights[0], 0xFFFF);
  EXPECT_EQ(std::string(r->p.access.texts[kv::kivPasswordText(1)]), "kolb6");
  // A typed password takes only what a name may hold.
  ui.typeText(panel, CUSER_PASSWORD, "n-eu");
  EXPECT_EQ(beeps(), 1);
  ui.commit(panel, CUSER_PASSWORD);
  EXPECT_EQ(std::string(r->p.access.texts[kv::kivPasswordText(1)]), "neu");
  // Save: the login, the block, the logout; then the login is over.
  device().takeLog();
  ui.commit(panel, CUSER_SAVE);
  EXPECT_EQ(device().takeLog(), (Strings{"R 2020 74", "W 2121 1", "W 2020 74", "W 2121 3"}));
  EXPECT_EQ(deviceText(2034), "-Abc d");
  EXPECT_EQ(device().reg(2021), 0xFFFF);
  EXPECT_EQ(r->login.currentUser, -1);
  // A second save without a new login writes nothing and says so.
  hostCalls().clear();
  ui.commit(panel, CUSER_SAVE);
  EXPECT_EQ(device().takeLog(), Strings{});
  EXPECT_EQ(hostCalls(), Strings{"ErrorMessage(1,3,5,-46)"});
  EXPECT_GT(r->notebook.cuser, 0); // a failed save keeps the page open
}

// A right ticked, a name typed, then Close (or the notebook closed with the page open): the
// record holds the block as the device does. The record kept the edits, and the next read of
// the block was the only thing that replaced them.
TEST_F(Access, ClosingTheRightsPageWithoutASaveLeavesTheRecordAsTheDeviceHoldsIt) {
  ASSERT_EQ(kv::csecureReadData(r), 0);
  const kv::KivAccessControl held = r->p.access;
  for (const bool notebook : {false, true}) {
    SCOPED_TRACE(notebook);
    if (notebook) {
      ASSERT_EQ(kv::configRebuildPanels(r, 1), 0);
    }
    scriptLogin(ui, "dedid", "dedid");
    kv::csecureDisplayUserPanel(r);
    const int panel = r->notebook.cuser;
    ASSERT_GT(panel, 0);
    ui.setValue(panel, CUSER_RIGHT6, 1 - ((held.rights[0] >> 6) & 1));
    ui.commit(panel, CUSER_RIGHT6);
    ui.setValue(panel, CUSER_USER, "Anna");
    ui.commit(panel, CUSER_USER);
    ASSERT_NE(r->p.access.rights[0], held.rights[0]);
    if (notebook)
      kv::configClose(r, 0);
    else
      ui.commit(panel, CUSER_CLOSE);
    EXPECT_EQ(std::memcmp(&r->p.access, &held, sizeof held), 0);
  }
}

TEST_F(Access, OnlyTheAdministratorOpensTheRightsPage) {
  scriptLogin(ui, "kolb6", "kolb6");
  kv::csecureDisplayUserPanel(r);
  EXPECT_EQ(hostCalls(), Strings{"ErrorMessage(1,3,5,-46)"});
  // A cancelled login says nothing.
  hostCalls().clear();
  scriptLogin(ui, "dedid", "dedid", false);
  kv::csecureDisplayUserPanel(r);
  EXPECT_EQ(hostCalls(), Strings{});
  EXPECT_TRUE(ui.script().empty());
}

// With the protection off the rights page opens too (after the administrator's login), so the
// protection can be switched on there; a user's login is told why it does not.
TEST_F(Access, WithTheProtectionOffTheRightsPageOpensOrSaysWhyNot) {
  block(kv::kSecurityOpen, {0, 0, 0});
  scriptLogin(ui, "dedid", "dedid");
  kv::csecureDisplayUserPanel(r);
  EXPECT_TRUE(ui.script().empty()); // the login was asked
  ASSERT_GT(r->notebook.cuser, 0);
  int visible = 0;
  GetPanelAttribute(r->notebook.cuser, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  int active = -1;
  GetCtrlVal(r->notebook.cuser, CUSER_ACTIVE, &active);
  EXPECT_EQ(active, 0); // the protection shown as it is: off
  kv::csecureHideUserPanel(r);
  hostCalls().clear();
  scriptLogin(ui, "kolb6", "kolb6");
  kv::csecureDisplayUserPanel(r);
  EXPECT_EQ(hostCalls(), Strings{"ErrorMessage(1,3,5,-46)"});
}

} // namespace
} // namespace kivtest
