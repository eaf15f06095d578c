// The device menu in a host menu bar of the UI model: its tree, texts, enabling, and the
// items against the fake device with scripted confirmations, logins and popup choices.
#include "fixture.h"

#include <qxm/core/version_word.h>
#include <qxm/framework/dialog.h>
#include <qxm/ostra/core/menu.h>
#include <qxm/ostra/pages/csecure.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ui/model.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace ostratest {
namespace {

// The low byte is the number the fake device is set up with, so the two records differ in that
// number alone; kA is the device titled "Ostra 5".
constexpr int kA = 0x10005, kB = 0x10006;

// Builds the menu under a menu of a host panel before each test and offers helpers that queue
// answers for popups. Those answers have to be queued before the call that raises the popup,
// because that call does not return until the popup is over.
class Menu : public Core {
protected:
  int hostPanel = 0, bar = 0, hostMenu = 0;

  // The words go in and the framework's menu bar is set before cdevmenuInit, since the items take
  // their texts while they are built. Words added afterwards appear only after a language change,
  // a refresh or a rebuild.
  void SetUp() override {
    Core::SetUp();
    hostPanel = NewPanel(0, "Host", 0, 0, 300, 400);
    bar = NewMenuBar(hostPanel);
    hostMenu = NewMenu(bar, "Ger\xE4t", -1);
    qxm::framework::mainMenuBar = bar;
    hostWords().insert({{143, "Modbus"},
                        {584, "Digitaleing\xE4nge"},
                        {585, "Digitalausg\xE4nge"},
                        {609, "Momentanwerte"},
                        {279, "Parameter vom Ger\xE4t lesen?"},
                        {838, "Auslieferungszustand"}});
    ASSERT_EQ(os::cdevmenuInit(hostMenu), 0);
  }
  // The panel that carries the menu bar goes last, so Core's teardown still finds the bar in
  // place.
  void TearDown() override {
    Core::TearDown();
    DiscardPanel(hostPanel);
  }

  // The id must belong to an item that exists at this moment, as the lookup result is dereferenced
  // at once. After cdevmenuClose the item variables hold -1 and may not be passed here.
  qxui::MenuNode &node(int id) { return *qxui::findMenuBar(bar)->node(id); }
  std::string name(int id) { return node(id).name; }
  int attr(int id, int attribute) {
    // An attribute that cannot be read leaves -1, which matches neither the 0 nor the 1 the tests
    // expect.
    int v = -1;
    GetMenuBarAttribute(bar, id, attribute, &v);
    return v;
  }

  // A record read from the device at addr: logger firmware 1.20, protection off.
  os::DeviceConfig &device(int addr) {
    // Inside this class the name device means the method taking an address, so the fake device
    // needs its namespace in front.
    ostratest::device().fullOptions(addr & 0xFF);
    os::DeviceConfig &r = addDevice(addr);
    r.p.hw.cu = qxm::core::versionMake(1, 20);
    ostratest::device().takeLog();
    return r;
  }
  // The popup menu on the device at addr, choosing item (0: dismissed); answers scripts the
  // popups the item raises.
  int popup(int addr, int item, const std::function<void()> &answers = {}) {
    // The device is selected first, then the menu choice is queued, then the answers to whatever
    // the item raises, in the order in which they will be used up.
    deviceSetDevice(addr);
    if (item)
      ui.script().choosePopupMenuItem(item);
    else
      ui.script().dismissPopupMenu();
    if (answers)
      answers();
    return devicePopupMenu(hostPanel, 10, 10);
  }
  // The coil writes of the device's log so far ("C first count bits").
  std::vector<std::string> coils() {
    // The log is read but not emptied, so coil writes add up over several popups until somebody
    // calls takeLog.
    std::vector<std::string> c;
    for (const std::string &l : ostratest::device().log)
      if (l.rfind("C ", 0) == 0)
        c.push_back(l);
    return c;
  }
  std::vector<std::string> reports() {
    std::vector<std::string> r;
    for (const std::string &c : hostCalls())
      if (c.rfind("ErrorMessage(", 0) == 0)
        r.push_back(c);
    return r;
  }
  // The login panel does not exist yet when this is called. The queued action therefore looks up
  // the panel handle when it runs, and it holds copies of its arguments because this function has
  // returned by then.
  void answerLogin(int addr, const std::string &user, const std::string &password) {
    ui.script().act([addr, user, password](qxui::test::Driver &d) {
      const int cpw = os::devGetConfigFromAddr(addr)->panels[os::PNL_CPW];
      d.setValue(cpw, CPW_USER, user);
      d.typeText(cpw, CPW_PASSWORD, password);
      d.commit(cpw, CPW_PASSOK);
    });
  }
  // The next confirmation of the framework's dialog.
  void confirm(bool yes) {
    ui.script().act([yes](qxui::test::Driver &d) {
      namespace fw = qxm::framework;
      d.commit(fw::confirmPanel(), yes ? fw::CONFIRM_CONFIRM : fw::CONFIRM_CANCEL);
    });
  }
  // Protection on with a user "wibo" holding userRights.
  void protect(std::uint16_t userRights) {
    // The zeroed block supplies the bytes after the short names and passwords, which are copied
    // without terminators.
    os::SecurityBlock b{};
    b.protection = os::kProtectionOn;
    b.userRights = userRights;
    // With no rights granted without a login, any protected item has to ask for one.
    b.rightsNoLogin = 0;
    std::memcpy(b.adminPassword, "dedid", 5);
    std::memcpy(b.userName, "wibo", 4);
    std::memcpy(b.userPassword, "wibo", 4);
    // The block goes into the registers of the fake device from 2020 on and not into the record,
    // so a test that calls this sets the state of the device, not what the record holds.
    ostratest::device().set(2020, &b, sizeof b);
  }
};

// The handle is tested first because the notebook may not have been created yet; that case counts
// as not shown.
int notebookShown(const os::DeviceConfig &r) {
  int visible = 0;
  if (r.panels[os::PNL_CCONF] > 0)
    GetPanelAttribute(r.panels[os::PNL_CCONF], ATTR_VISIBLE, &visible);
  return visible;
}

struct Counts {
  int items = 0, subMenus = 0, separators = 0, shortcuts = 0;
};

// Walks the tree depth first. An item that opens a submenu counts once as an item and once as a
// submenu, while a separator counts only as a separator.
void countTree(qxui::MenuBar &mb, int menu, Counts &c) {
  for (int id : mb.node(menu)->children) {
    const qxui::MenuNode &n = *mb.node(id);
    if (n.separator) {
      ++c.separators;
      continue;
    }
    ++c.items;
    c.shortcuts += n.shortcut != 0;
    if (n.subMenu) {
      ++c.subMenus;
      countTree(mb, n.subMenu, c);
    }
  }
}

TEST_F(Menu, TheTreeHangsUnderTheHostMenuAndCloseTakesItAway) {
  const auto &host = node(hostMenu).children;
  // A wrong size must stop the test here, as the next checks index both children.
  ASSERT_EQ(host.size(), 2u);
  EXPECT_EQ(host[0], os::OSTRA_DEV_ITEM);
  EXPECT_EQ(name(os::OSTRA_DEV_ITEM), "Ostra");
  EXPECT_TRUE(node(host[1]).separator);
  EXPECT_EQ(host[1], os::OSTRA_DEV_SEPARATOR);

  Counts c;
  countTree(*qxui::findMenuBar(bar), hostMenu, c);
  // Counting starts at the host's menu, so the title item is one of the 57.
  EXPECT_EQ(c.items, 57);
  EXPECT_EQ(c.subMenus, 12);
  EXPECT_EQ(c.separators, 5);
  EXPECT_EQ(c.shortcuts, 0);

  struct Row {
    int item;
    const char *text, *constant;
    MenuCallbackPtr callback;
  };
  const Row rows[] = {
      {os::OSTRA_DEV_ITEM, "Ostra", "DEV", nullptr},
      {os::OSTRA_DEV_CFG, "Konfiguration", "CFG", nullptr},
      {os::OSTRA_DEV_CFG_READDEVICE, "vom Ger\xE4t lesen", "READDEVICE", &cmReadDevice},
      {os::OSTRA_DEV_VISU_DIGITAL, "Digitaleing\xE4nge, Digitalausg\xE4nge", "DIGITAL", &menuDigital},
      {os::OSTRA_DEV_LOGGER_STOP_MEAN2, "Mittelwerte", "MEAN2", &menuStopMean},
      {os::OSTRA_DEV_LOGGER_RESET_ALL, "alle", "ALL", &menuResetAll},
      {os::OSTRA_DEV_SETTINGS_MODBUS2, "Modbus 2", "MODBUS2", nullptr},
      {os::OSTRA_DEV_SETTINGS_MODBUS2_PAR2, "Parameter", "PAR2", &menuSetModbus2},
      {os::OSTRA_DEV_SECURE_USERRIGHTS, "Benutzerrechte", "USERRIGHTS", &menuUserRights},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.constant);
    EXPECT_EQ(name(r.item), r.text);
    char constant[64] = {};
    GetMenuBarAttribute(bar, r.item, ATTR_CONSTANT_NAME, constant);
    EXPECT_STREQ(constant, r.constant);
    // A null callback in the table means that the row does not check it. OSTRA_DEV_CFG is such a
    // row, and its callback is verified separately after the loop.
    if (r.callback) {
      EXPECT_EQ(node(r.item).callback, r.callback);
    }
  }
  // The submenu items carry their empty callbacks; the two Modbus ones none.
  EXPECT_NE(node(os::OSTRA_DEV_CFG).callback, nullptr);
  EXPECT_EQ(node(os::OSTRA_DEV_SETTINGS_MODBUS1).callback, nullptr);
  EXPECT_EQ(node(os::OSTRA_DEV_SETTINGS_MODBUS2).callback, nullptr);

  os::cdevmenuClose();
  // The children are looked up anew, since the reference taken at the top belongs to the tree
  // before the close.
  EXPECT_TRUE(node(hostMenu).children.empty());
  EXPECT_EQ(os::OstraMenu, -1);
  EXPECT_EQ(os::OSTRA_DEV_ITEM, -1);
  EXPECT_EQ(os::OSTRA_DEV_SEPARATOR, -1);
  Counts after;
  countTree(*qxui::findMenuBar(bar), hostMenu, after);
  EXPECT_EQ(after.items, 0);
}

TEST_F(Menu, ABuildThatFailsReturnsItsStatus) {
  // The menu built by SetUp has to go first. The parent id 9999 then names no menu, so the build
  // fails, and OstraMenu must not be left with a usable handle.
  os::cdevmenuClose();
  EXPECT_LT(os::cdevmenuInit(9999), 0);
  EXPECT_LT(os::OstraMenu, 0);
}

TEST_F(Menu, LanguageTextsAndTheCheckMark) {
  os::DeviceConfig &r = device(kA);
  // The record has its second interface active, yet the call with 0 below must mark Modbus 1: the
  // mark follows the argument there. The refresh later takes it from the record and moves it to
  // Modbus 2.
  r.ActiveInterface = 1;
  deviceSetDevice(kA);
  EXPECT_EQ(name(os::OSTRA_DEV_ITEM), "OSTRA Ostra 5");
  EXPECT_EQ(attr(os::OSTRA_DEV_ITEM, ATTR_DIMMED), 0);
  os::cdevmenuUpdateLanguage(0);
  EXPECT_EQ(name(os::OSTRA_DEV_SETTINGS_MODBUS1), "Modbus  X4");
  EXPECT_EQ(name(os::OSTRA_DEV_SETTINGS_MODBUS2), "Modbus  X8");
  EXPECT_EQ(attr(os::OSTRA_DEV_SETTINGS_MODBUS1, ATTR_CHECKED), 1);
  EXPECT_EQ(attr(os::OSTRA_DEV_SETTINGS_MODBUS2, ATTR_CHECKED), 0);
  EXPECT_EQ(name(os::OSTRA_DEV_VISU_DIGITAL), "Digitaleing\xE4nge, Digitalausg\xE4nge");
  EXPECT_EQ(name(os::OSTRA_DEV_VISU_MINMAX), "Momentanwerte Min / Max");
  // The refresh of a device with Modbus 2 active moves the check mark.
  deviceRefreshPanels();
  EXPECT_EQ(attr(os::OSTRA_DEV_SETTINGS_MODBUS1, ATTR_CHECKED), 0);
  EXPECT_EQ(attr(os::OSTRA_DEV_SETTINGS_MODBUS2, ATTR_CHECKED), 1);
  // "Status" and the title item keep their texts in every language.
  hostWords()[154] = "Logger";
  os::cdevmenuUpdateLanguage(0);
  EXPECT_EQ(name(os::OSTRA_DEV_LOGGER_STATUS), "Status");
  EXPECT_EQ(name(os::OSTRA_DEV_ITEM), "OSTRA Ostra 5");
}

// The menu is the family's: a language change reaches it through whichever device the host
// hands it, also back to a language it carried before; a full refresh and a menu built anew
// take the words as they are. The check mark follows the device handed over each time.
TEST_F(Menu, TheMenuFollowsEachLanguageChangeAndAFullRefresh) {
  device(kA);
  // Only kB uses the second interface, so the check mark tells which device was handed over last.
  device(kB).ActiveInterface = 1;
  enum Step { kLanguage, kNewDevice, kRefresh, kRebuild };
  const struct {
    Step step;
    const char *word; // word 232 from this step on
    int language, addr;
  } steps[] = {{kLanguage, "Settings", 1, kA},      {kLanguage, "R\xE9glages", 3, kB},
               {kLanguage, "Settings", 1, kB},      {kNewDevice, "Parametri", 4, 0x10007},
               {kRefresh, "Parameter", 4, 0x10007}, {kLanguage, "Ajustes", 5, kA},
               {kRebuild, "Instellingen", 5, kB}};
  for (const auto &s : steps) {
    // The word changes before the step runs, so a menu that kept an earlier text is caught in the
    // very step that should have replaced it.
    hostWords()[232] = s.word;
    switch (s.step) {
    case kLanguage: deviceUpdateLanguage(s.addr, s.language); break;
    case kNewDevice:
      // No language call is made in this step; adding the device must by itself bring the new word
      // into the menu.
      qxm::framework::LanguageID = s.language; // the host's language of the moment
      addDevice(s.addr);
      break;
    case kRefresh: deviceRefreshPanels(); break; // the device refreshed last sets the mark
    case kRebuild:
      os::cdevmenuClose();
      ASSERT_EQ(os::cdevmenuInit(hostMenu), 0);
      deviceUpdateLanguage(s.addr, s.language);
      break;
    }
    SCOPED_TRACE(s.word);
    EXPECT_EQ(name(os::OSTRA_DEV_SETTINGS_MODBUS1_PAR1), s.word);
    EXPECT_EQ(name(os::OSTRA_DEV_SETTINGS_MODBUS2_PAR2), s.word);
    EXPECT_EQ(name(os::OSTRA_DEV_SETTINGS_MODBUS1), "Modbus  X4");
    // The expected marks are complementary: second is 1 for kB and 0 for the others, and Modbus 1
    // shows the opposite.
    const int second = s.addr == kB ? 1 : 0;
    EXPECT_EQ(attr(os::OSTRA_DEV_SETTINGS_MODBUS1, ATTR_CHECKED), 1 - second);
    EXPECT_EQ(attr(os::OSTRA_DEV_SETTINGS_MODBUS2, ATTR_CHECKED), second);
  }
}

TEST_F(Menu, EnablingFollowsTheInterfacesOfThePopupDevice) {
  struct Case {
    std::uint32_t options;
    int modbus1Dimmed, modbus2Dimmed;
  } cases[] = {{(1u << 8) | (1u << 12), 1, 0}, {0, 0, 1}, {1u << 8, 1, 1}, {1u << 12, 0, 0}};
  // Bit 8 of the options dims Modbus 1 and bit 12 enables Modbus 2, independently of each other,
  // and the four cases cover each combination. The popup is dismissed because opening it is enough
  // to set the dimming.
  os::DeviceConfig &r = device(kA);
  for (const Case &c : cases) {
    r.p.hw.options = c.options;
    popup(kA, 0);
    EXPECT_EQ(attr(os::OSTRA_DEV_SETTINGS_MODBUS1, ATTR_DIMMED), c.modbus1Dimmed) << c.options;
    EXPECT_EQ(attr(os::OSTRA_DEV_SETTINGS_MODBUS2, ATTR_DIMMED), c.modbus2Dimmed) << c.options;
  }
}

TEST_F(Menu, EditAnsweredNoOpensTheNotebookUnread) {
  os::DeviceConfig &r = device(kA);
  // Answering no skips the reading but not the notebook, so the device log stays empty while the
  // panel still appears.
  popup(kA, os::OSTRA_DEV_CFG_EDIT, [&] { confirm(false); });
  EXPECT_TRUE(ostratest::device().takeLog().empty());
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(notebookShown(r), 1);
}

TEST_F(Menu, ReadWithABusErrorReportsItAndOpensNothing) {
  os::DeviceConfig &r = device(kA);
  // The first register of the security block fails, so the read ends with the bus error, which
  // must reach the host once with the address and the status.
  ostratest::device().faultRegister = 2020;
  popup(kA, os::OSTRA_DEV_CFG_READDEVICE);
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0],
            "ErrorMessage(2,4," + std::to_string(kA) + "," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")");
  EXPECT_EQ(notebookShown(r), 0);
}

TEST_F(Menu, ADeclinedWriteReportsNothingAndOpensNothing) {
  os::DeviceConfig &r = device(kA);
  popup(kA, os::OSTRA_DEV_CFG_WRITEDEVICE, [&] { confirm(false); });
  for (const std::string &c : reports())
    EXPECT_EQ(c.rfind("ErrorMessage(1,", 0), 0u) << c; // only the write's own logger check
  EXPECT_EQ(notebookShown(r), 0);
}

TEST_F(Menu, LoggerItemsWriteTheirMaskToTheCommandCoils) {
  os::DeviceConfig &r = device(kA);
  popup(kA, os::OSTRA_DEV_LOGGER_START_ALL);
  popup(kA, os::OSTRA_DEV_LOGGER_STOP_MEAN2);
  popup(kA, os::OSTRA_DEV_LOGGER_RESET_DIST);
  // Start, stop and reset each own eight coils, beginning at 50, 58 and 66. The mask picks the
  // loggers: 0x4F covers bits 0 to 3 and 6, 0x2 is the second mean logger and 0x40 the distortion
  // item's bit.
  EXPECT_EQ(coils(), (std::vector<std::string>{"C 50 8 0x4F", "C 58 8 0x2", "C 66 8 0x40"}));
  // Below firmware 1.14 the device has no commands: no traffic at all.
  r.p.hw.cu = qxm::core::versionMake(1, 13);
  ostratest::device().takeLog();
  popup(kA, os::OSTRA_DEV_LOGGER_START_MEAN1);
  EXPECT_TRUE(ostratest::device().takeLog().empty());
}

TEST_F(Menu, ALoggerCommandNeedsTheLoggerRightsOfTheLogin) {
  device(kA);
  // All twelve rights but bit 5. The login itself succeeds, yet the command is refused with -46
  // before any coil is written.
  protect(0x0FFF & ~32);
  popup(kA, os::OSTRA_DEV_LOGGER_START_ALL, [&] { answerLogin(kA, "wibo", "wibo"); });
  EXPECT_TRUE(coils().empty());
  EXPECT_EQ(reports().back(), "ErrorMessage(2,4," + std::to_string(kA) + ",-46)");
}

TEST_F(Menu, TheDeliveryResetNeedsAllTwelveRights) {
  struct Case {
    const char *user, *password;
    std::uint16_t userRights;
    bool written;
  } cases[] = {{"dedid", "dedid", 0, true}, {"wibo", "wibo", 0x0FFF, true}, {"wibo", "wibo", 0x0FFE, false}};
  device(kA);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.userRights);
    protect(c.userRights);
    // Forgetting the previous login makes each case ask again; otherwise the rights of the case
    // before could decide this one.
    os::csecureResetPwInfo(*os::devGetConfigFromAddr(kA));
    hostCalls().clear();
    ostratest::device().takeLog();
    popup(kA, os::OSTRA_DEV_SETTINGS_DEFAULT, [&] {
      // The confirmation comes up before the login, so the answers have to be queued in this
      // order.
      confirm(true);
      answerLogin(kA, c.user, c.password);
    });
    const auto log = ostratest::device().takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "W 2095 2") == 1, c.written);
    // The status is reported on success too, as 0, so the last report exists in all three cases.
    EXPECT_EQ(reports().back(), "ErrorMessage(2,4," + std::to_string(kA) + "," + (c.written ? "0" : "-46") + ")");
  }
}

TEST_F(Menu, ItemsActOnThePopupDeviceOnlyWhileItsPopupRuns) {
  os::DeviceConfig &a = device(kA);
  os::DeviceConfig &b = device(kB);
  // The item chosen in A's popup opens A's notebook although B is selected afterwards.
  popup(kA, os::OSTRA_DEV_CFG_EDIT, [&] { confirm(false); });
  deviceSetDevice(kB);
  EXPECT_EQ(notebookShown(a), 1);
  EXPECT_EQ(notebookShown(b), 0);
  // A popup on A dismissed, then B selected: the menu bar's item acts on B.
  popup(kA, 0);
  deviceSetDevice(kB);
  // The answer must already be waiting when the item is chosen. This time the choice goes through
  // the menu bar and not through a popup, so the selected device counts.
  confirm(false);
  ui.chooseMenuItem(bar, os::OSTRA_DEV_CFG_EDIT);
  EXPECT_EQ(notebookShown(b), 1);
}

} // namespace
} // namespace ostratest
