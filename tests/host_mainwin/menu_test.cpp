// The menu bar: pruning, options propagated to the drivers, drops, layout, quit, and the
// interface submenu.
#include "mainwin_fixture.h"

#include "qxm/host/convert.h"
#include "qxm/host/sprach.h"

#include <set>

namespace qxm::test {
namespace {

class MenuTest : public MainWinTest {
protected:
  std::set<int *> presentInsertItems() {
    std::set<int *> ids;
    for (const auto &item : host::mainInsertItems)
      if (*item.id > 0)
        ids.insert(item.id);
    return ids;
  }
  void installOnly(std::initializer_list<int> families) {
    for (int f : families)
      install(f);
    host::DeviceGetInstalledDevices();
  }
};

TEST_F(MenuTest, PruningKeepsTheInstalledFamilies) {
  installOnly({2, 4, 8});
  host::menuApplicationInit();
  EXPECT_EQ(presentInsertItems(),
            (std::set<int *>{&host::MAIN_DEV_INS_DRESK, &host::MAIN_DEV_INS_OSTRA, &host::MAIN_DEV_INS_SORNS}));
  EXPECT_GT(host::MAIN_DEV_CONF, 0);
  EXPECT_GT(host::MAIN_FILE_SYSTEM, 0);
}

TEST_F(MenuTest, OneInstalledDriverDropsSystemAndConfigurationMenus) {
  installOnly({4});
  host::menuApplicationInit();
  EXPECT_EQ(presentInsertItems(), std::set<int *>{&host::MAIN_DEV_INS_OSTRA});
  for (int id : {host::MAIN_DEV_CONF, host::MAIN_DEV_CONF_READ, host::MAIN_DEV_CONF_WRITE, host::MAIN_FILE_SYSTEM,
                 host::MAIN_FILE_SYSTEM_LOAD, host::MAIN_FILE_SYSTEM_SAVE})
    EXPECT_EQ(id, -1);
  host::UpdateMenuLanguage();
  std::string title;
  GetMenuBarAttribute(host::mainMenuHandle, host::MAIN_DEV, ATTR_ITEM_NAME, &title);
  EXPECT_EQ(title, "OSTRA");
}

// The menu bar as built, before the language names its items, and the configurations item
// under the word "Konfiguration" (68), which reads as it was designed.
TEST_F(MenuTest, TheMenuBarIsBuiltWithItsDesignedLabels) {
  const auto name = [](int item) {
    std::string text;
    GetMenuBarAttribute(host::mainMenuHandle, item, ATTR_ITEM_NAME, &text);
    return text;
  };
  for (const auto &[item, label] :
       {std::pair{host::MAIN_FILE_PAR_LOAD, "File Lesen"}, std::pair{host::MAIN_FILE_MEAS_SAVE, "File schreiben"},
        std::pair{host::MAIN_FILE_PAR_PRINT, "drucken"}, std::pair{host::MAIN_DEV_FIND, "Ger\xE4te Suchen"},
        std::pair{host::MAIN_DEV_CONF_READ, "von allen Ger\xE4ten lesen"},
        std::pair{host::MAIN_DEV_CONF_WRITE, "in allen Ger\xE4ten speichern"}})
    EXPECT_EQ(name(item), label) << item;
  const fs::path words = fs::path(QXM_SOURCE_DIR) / "data";
  struct NoWords {
    ~NoWords() { host::sprachClose(); }
  } noWords; // the other tests run without words
  ASSERT_EQ(host::sprachInit(qxm::core::kLangEnglish, -1, 0, nullptr, words), 0);
  host::UpdateMenuLanguage();
  EXPECT_EQ(name(host::MAIN_DEV_CONF), "__Configuration");
}

// The language update marks the mnemonics of the main menus' items, but not those of the
// drivers' menus under the Device title: a driver texts its own items, and one it leaves as
// built ("Modbus") kept an underlined first letter that no other item of its menu showed.
TEST_F(MenuTest, TheLanguageMarksNoMnemonicsInTheDriversMenus) {
  installOnly({3, 4});
  host::menuApplicationInit();
  ASSERT_GT(host::MAIN_CFG, 0);
  const int settings = NewMenuItem(host::mainMenuHandle, host::MAIN_CFG, "Einstellungen", -1, 0, nullptr, nullptr);
  ASSERT_GT(settings, 0);
  const int sub = NewSubMenu(host::mainMenuHandle, settings);
  const int modbus = NewMenuItem(host::mainMenuHandle, sub, "Modbus", -1, 0, nullptr, nullptr);
  ASSERT_GT(modbus, 0);
  const fs::path words = fs::path(QXM_SOURCE_DIR) / "data";
  struct NoWords {
    ~NoWords() { host::sprachClose(); }
  } noWords; // the other tests run without words
  for (int language : {qxm::core::kLangGerman, qxm::core::kLangEnglish}) {
    ASSERT_EQ(host::sprachInit(language, -1, 0, nullptr, words), 0);
    host::UpdateMenuLanguage();
    const auto name = [](int item) {
      std::string text;
      GetMenuBarAttribute(host::mainMenuHandle, item, ATTR_ITEM_NAME, &text);
      return text;
    };
    EXPECT_EQ(name(modbus), "Modbus") << "language " << language;
    EXPECT_EQ(name(settings), "Einstellungen") << "language " << language;
    EXPECT_NE(name(host::MAIN_FILE_PAR).find("__"), std::string::npos)
        << "the File menu's items keep their mnemonics: " << name(host::MAIN_FILE_PAR);
  }
}

// Files -> System: saving is offered once the table holds a device; a system is loaded by
// dropping its file on the window, its load item stays dimmed whatever the table holds.
TEST_F(MenuTest, SystemFilesAreSavedFromTheMenuAndLoadedByDroppingThem) {
  install(4);
  testdriver::State *s = hold(4);
  s->deviceInfo = DeviceInfo{4, 0, 1, 0, 1};
  s->parInfo = {{QXM_PAR_WORD, 115}}; // a parameter set of one word
  EXPECT_EQ(menuAttr(host::MAIN_FILE_SYSTEM, ATTR_DIMMED), 0);
  EXPECT_EQ(menuAttr(host::MAIN_FILE_SYSTEM_LOAD, ATTR_DIMMED), 1);
  EXPECT_EQ(menuAttr(host::MAIN_FILE_SYSTEM_SAVE, ATTR_DIMMED), 1);

  int type = 4;
  ASSERT_GE(host::ApplicationEvent(15, &type), 0);
  host::systemMenuDimmed(host::mainPanel);
  EXPECT_EQ(menuAttr(host::MAIN_FILE_SYSTEM_SAVE, ATTR_DIMMED), 0);
  EXPECT_EQ(menuAttr(host::MAIN_FILE_SYSTEM_LOAD, ATTR_DIMMED), 1);
  const std::string file = (folder / "anlage.txt").string();
  ui.script().answerFileSelect(file);
  ui.chooseMenuItem(host::mainMenuHandle, host::MAIN_FILE_SYSTEM_SAVE);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(errors.empty()) << errors.front();

  host::menuCloseDeviceSystem();
  EXPECT_EQ(menuAttr(host::MAIN_FILE_SYSTEM_SAVE, ATTR_DIMMED), 1);
  EXPECT_EQ(menuAttr(host::MAIN_FILE_SYSTEM_LOAD, ATTR_DIMMED), 1);
  ui.dropFiles(host::mainPanel, {file});
  EXPECT_EQ(host::systemBusInfo.count, 1);
  EXPECT_EQ(menuAttr(host::MAIN_FILE_SYSTEM_SAVE, ATTR_DIMMED), 0);
  EXPECT_EQ(menuAttr(host::MAIN_FILE_SYSTEM_LOAD, ATTR_DIMMED), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(ui.failures().empty());
}

// The printout itself is what the user views and prints: it opens, and no help page with it.
TEST_F(MenuTest, PrintingOpensThePrintoutAndNoHelpPage) {
  install(4);
  testdriver::State *s = hold(4);
  s->deviceInfo = DeviceInfo{4, 0, 1, 0, 1};
  s->parInfo = {{QXM_PAR_WORD, 115}};
  fs::create_directories(folder / "Doku" / "PrintInfo");
  fs::create_directories(folder / "data");
  std::ofstream(folder / "Doku" / "PrintInfo" / "Device_004.html") << "<p>print</p>\n";
  std::ofstream(folder / "Doku" / "Help_ENGLISH" / "1001.html") << "help";
  std::vector<std::string> printed;
  host::convertHooks().programFolder = [this] { return folder; };
  host::convertHooks().outputFolder = [this] { return folder / "data"; };
  host::convertHooks().open = [&](const std::string &path) { return printed.push_back(path), 0; };
  int type = 4;
  ASSERT_GE(host::ApplicationEvent(15, &type), 0);
  host::systemMenuDimmed(host::mainPanel);
  ui.chooseMenuItem(host::mainMenuHandle, host::MAIN_FILE_PAR_PRINT);
  ProcessSystemEvents();
  host::convertResetHooks();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(fs::path(printed[0]).filename(), "Konfiguration.html");
  EXPECT_TRUE(opened.empty()) << opened.front();
}

TEST_F(MenuTest, TheTimeZoneMarksFollowLocalAndUtcOnly) {
  struct Case {
    int zone;
    int local, utc;
  } cases[] = {{qxm::core::kTimeZoneUtc, 0, 1}, {7, 0, 1}, {qxm::core::kTimeZoneLocal, 1, 0}, {-1, 1, 0}};
  for (const Case &c : cases) {
    qxm::core::timeZone = c.zone;
    host::timeMenuChecked();
    EXPECT_EQ(menuAttr(host::MAIN_OPT_TIME_LOCAL, ATTR_CHECKED), c.local) << c.zone;
    EXPECT_EQ(menuAttr(host::MAIN_OPT_TIME_UTC, ATTR_CHECKED), c.utc) << c.zone;
  }
}

TEST_F(MenuTest, UnitAndDateFormatReachEveryDriverOnce) {
  install(4);
  testdriver::State *s = hold(4);
  table({{4, 1, 0}, {4, 2, 0}, {4, 3, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  s->calls.clear();
  EXPECT_EQ(host::SetTemperatureUnit(host::kUnitFahrenheit), 3);
  EXPECT_EQ(count(s, "deviceSetTempUnitCode"), 3);
  EXPECT_EQ(menuAttr(host::MAIN_OPT_TEMPUNIT_FARENHEIT, ATTR_CHECKED), 1);
  EXPECT_EQ(menuAttr(host::MAIN_OPT_TEMPUNIT_CELSIUS, ATTR_CHECKED), 0);
  EXPECT_EQ(host::SetDateFormat(1), 3);
  EXPECT_EQ(count(s, "deviceSetDateFormat"), 3);
  EXPECT_EQ(menuAttr(host::MAIN_OPT_DATE_USA, ATTR_CHECKED), 1);
  EXPECT_EQ(menuAttr(host::MAIN_OPT_DATE_EU, ATTR_CHECKED), 0);
  // UTC from the menu refreshes every driver's texts.
  s->calls.clear();
  ui.chooseMenuItem(host::mainMenuHandle, host::MAIN_OPT_TIME_UTC);
  EXPECT_EQ(qxm::core::timeZone, qxm::core::kTimeZoneUtc);
  EXPECT_EQ(menuAttr(host::MAIN_OPT_TIME_UTC, ATTR_CHECKED), 1);
  EXPECT_EQ(count(s, "deviceUpdateLanguage"), 3);
}

TEST_F(MenuTest, DropsGoByTheirRealExtension) {
  struct {
    const char *name;
    int tableCount;
    host::DropKind kind;
  } cases[] = {{"/p/Plan.JPG", 1, host::DropKind::background},  {"/p/plan.Jpg", 0, host::DropKind::background},
               {"/p/x.bmp", 0, host::DropKind::background},     {"/p/x.WMF", 0, host::DropKind::background},
               {"/p/x.lnk", 0, host::DropKind::ignored},        {"/p/a.jpg.txt", 0, host::DropKind::systemFile},
               {"/p/Meter.txt", 2, host::DropKind::deviceFile}, {"/p/.jpgfolder/m.txt", 0, host::DropKind::systemFile}};
  for (const auto &c : cases)
    EXPECT_EQ(host::dropKindOf(c.name, c.tableCount), c.kind) << c.name;
}

TEST_F(MenuTest, ADroppedFileThatFailsIsShownAndTheNextOneFollows) {
  install(4);
  testdriver::State *s = hold(4);
  table({{4, 1, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  s->calls.clear();
  ui.dropFiles(host::mainPanel, {(folder / "missing.txt").string(), (folder / "other.txt").string()});
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(MenuTest, SearchOnASilentBusShowsNoDevice) {
  openInterface(QXM_IF_TCP);
  iface->state().slaveCount = 0;
  ui.chooseMenuItem(host::mainMenuHandle, host::MAIN_DEV_FIND);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(host::GetErrorMessage(QXM_ERR_NO_DEVICE).substr(0, 10)), std::string::npos) << errors[0];
}

TEST_F(MenuTest, LayoutFollowsTheSplitter) {
  SetPanelAttribute(host::mainPanel, ATTR_HEIGHT, 600);
  SetPanelAttribute(host::mainPanel, ATTR_WIDTH, 900);
  host::RedrawPanel2(host::mainPanel);
  auto panel = [](int attr) {
    int v = 0;
    GetPanelAttribute(host::panelBitmap, attr, &v);
    return v;
  };
  auto tree = [](int attr) {
    int v = 0;
    GetCtrlAttribute(host::mainPanel, host::TST_TREE, attr, &v);
    return v;
  };
  EXPECT_EQ(panel(ATTR_TOP), 25);
  EXPECT_EQ(panel(ATTR_LEFT), host::kSplitterLeft + 5);
  EXPECT_EQ(panel(ATTR_HEIGHT), 570);
  EXPECT_EQ(panel(ATTR_WIDTH), 900 - host::kSplitterLeft - 10);
  EXPECT_EQ(tree(ATTR_WIDTH), host::kSplitterLeft - 5);
  EXPECT_EQ(tree(ATTR_HEIGHT), 570);
}

TEST_F(MenuTest, CloseBoxRunsTheShutDownOnce) {
  int closes = 0;
  host::startupServices().mainsetClose = [&closes] { ++closes; };
  ui.closePanel(host::mainPanel);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(host::mainClosed, 1);
  host::startupServices().mainsetClose = nullptr;
}

// The interface submenu.
class IfMenuTest : public MenuTest {
protected:
  std::vector<std::string> items() {
    std::vector<std::string> names;
    for (int id : host::M_OPT_INT_TYPE) {
      if (id > 0) {
        std::string name;
        GetMenuBarAttribute(host::mainMenuHandle, id, ATTR_ITEM_NAME, &name);
        names.push_back(name + (menuAttr(id, ATTR_CHECKED) == 1 ? "*" : ""));
      }
    }
    return names;
  }
};

TEST_F(IfMenuTest, OffersTheInstalledInterfacesAndSwitches) {
  installOnly({4, 8});
  openInterface(QXM_IF_RS232);
  EXPECT_EQ(items(), (std::vector<std::string>{"RS232/RS485*", "TCP-IP"}));
  EXPECT_EQ(menuAttr(host::M_OPT_INT_SET, ATTR_DIMMED), 0);

  // TCP with devices: the system is closed first, then the dialog opens.
  install(4);
  hold(4);
  table({{4, 1, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  iface->state().interfaceType = QXM_IF_TCP;
  ui.chooseMenuItem(host::mainMenuHandle, host::M_OPT_INT_TYPE[QXM_IF_TCP]);
  EXPECT_EQ(host::systemBusInfo.count, 0);
  EXPECT_EQ(host::InterfaceType, QXM_IF_TCP);
  EXPECT_EQ(items(), (std::vector<std::string>{"RS232/RS485", "TCP-IP*"}));
  EXPECT_EQ(fixtureCalls(IFX_NEW_SETTINGS), 1);

  // And back: the submenu is rebuilt with RS-232 marked.
  iface->state().interfaceType = QXM_IF_RS232;
  ui.chooseMenuItem(host::mainMenuHandle, host::M_OPT_INT_TYPE[QXM_IF_RS232]);
  EXPECT_EQ(host::InterfaceType, QXM_IF_RS232);
  EXPECT_EQ(items(), (std::vector<std::string>{"RS232/RS485*", "TCP-IP"}));
}

// TCP settings: Cancel, or OK with the settings as they were, keeps the system and the open
// pages; changed settings close the system, after a question when a device's page is open,
// and No puts the old settings back.
TEST_F(IfMenuTest, TcpSettingsCloseTheSystemOnlyWhenChangedAndAskFirstOverOpenPages) {
  installOnly({4});
  install(4);
  hold(4);
  openInterface(QXM_IF_TCP);
  host::InterfaceType = QXM_IF_TCP;
  host::InstallInterfaceMenu(host::mainMenuHandle, host::MAIN_OPT);
  ASSERT_GT(host::M_OPT_INT_SET, 0);
  iface->state().settings[0] = 10;
  const auto system = [&] {
    table({{4, 1, 0}});
    ASSERT_EQ(host::CreateNewSystem(), 0);
  };
  // The picture panel shown, as in the program, and a page of a device in it, as a notebook
  // stands there.
  DisplayPanel(host::panelBitmap);
  const int page = NewPanel(host::panelBitmap, "Configuration", 10, 10, 100, 100);
  const auto choose = [&] { ui.chooseMenuItem(host::mainMenuHandle, host::M_OPT_INT_SET); };
  struct Case {
    const char *what;
    int change; // what the dialog's OK changes
    bool pageOpen;
    int answer;  // the question's answer, -1: no question
    bool closed; // the system closed
  };
  const Case cases[] = {
      {"cancel", 0, true, -1, false},
      {"changed, no page", 1, false, -1, true},
      {"changed over a page, No", 1, true, 0, false},
      {"changed over a page, Yes", 1, true, 1, true},
  };
  for (const Case &c : cases) {
    system();
    if (c.pageOpen)
      DisplayPanel(page);
    else
      HidePanel(page);
    iface->state().newSettingsChange = c.change;
    const int before = iface->state().settings[0];
    if (c.answer >= 0)
      ui.script().answerConfirm(c.answer);
    choose();
    EXPECT_TRUE(ui.script().empty()) << c.what << ": the question was not asked";
    EXPECT_TRUE(ui.failures().empty()) << c.what << ": asked unasked"; // an unscripted popup
    ui.clearFailures();
    EXPECT_EQ(host::systemBusInfo.count, c.closed ? 0 : 1) << c.what;
    // No: the settings the dialog changed are put back.
    EXPECT_EQ(iface->state().settings[0], c.answer == 0 ? before : before + c.change) << c.what;
  }
  DiscardPanel(page);
}

TEST_F(IfMenuTest, SingleFamilyInstallationsHideWhatTheyCannotUse) {
  installOnly({7});
  host::InterfaceType = QXM_IF_TCP;
  host::InstallInterfaceMenu(host::mainMenuHandle, host::MAIN_OPT);
  EXPECT_EQ(items(), std::vector<std::string>{"RS232/RS485*"});
  EXPECT_EQ(host::InterfaceType, QXM_IF_RS232);
}

TEST_F(IfMenuTest, RemovalForgetsEveryItem) {
  installOnly({4});
  host::InstallInterfaceMenu(host::mainMenuHandle, host::MAIN_OPT);
  host::RemoveInterfaceMenu();
  EXPECT_EQ(host::M_OPT_INT, -1);
  for (int id : host::M_OPT_INT_TYPE)
    EXPECT_EQ(id, -1);
}

} // namespace
} // namespace qxm::test
