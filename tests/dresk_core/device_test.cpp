// Records of the display units: creation, removal with panels that follow their records,
// selection, addresses no record carries, file counts, the address change and the transfers
// into the record of the address they name.
#include "fixture.h"

#include <qxm/abi/errors.h>

#include <qxm/sys/paths.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace drtest;
namespace fs = std::filesystem;

namespace {

bool visible(int panel) {
  int v = 0;
  GetPanelAttribute(panel, ATTR_VISIBLE, &v);
  return v != 0;
}

std::string menuName(int item) {
  std::string t;
  GetMenuBarAttribute(host().mainMenuBar, item, ATTR_ITEM_NAME, &t);
  return t;
}

TEST_F(Dresk, NewRecordsStartZeroWithTheirNameCut) {
  init();
  add(5, "Halle Nord 12");
  dresk::DeviceConfig *r = rec(5);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(std::string(r->pars.unitName, 8), "Halle No");
  EXPECT_EQ(r->pars.brightness, 0); // no defaults: the field behind the name is untouched
  EXPECT_EQ(r->pars.cycleTime, 0.0f);
  EXPECT_EQ(dresk::displayGetConfig(), nullptr); // not selected
  EXPECT_GT(r->parsPanel, 0);
  EXPECT_EQ(r->visuPanel, 0); // built when first needed
  const int visu = dresk::visuPanelOf(*r);
  EXPECT_GT(visu, 0);
  EXPECT_EQ(dresk::visuPanelOf(*r), visu); // once
  for (const int p : {r->parsPanel, visu}) {
    int parent = 0;
    GetPanelAttribute(p, ATTR_PANEL_PARENT, &parent);
    EXPECT_EQ(parent, host().mainPanel);
    EXPECT_FALSE(visible(p));
    EXPECT_EQ(dresk::GetDisplayConfFromPanel(p), r);
  }
}

// The host names a unit by its tag (parameter 3), and its page shows the tag the set is saved
// with; a unit without a tag is named by its bus address, as the bus search names it.
TEST_F(Dresk, TheTagNamesTheUnitForTheHost) {
  init();
  add(5, "Halle Nord 12");
  add(6, "");
  char text[100] = {};
  deviceParamString(5, 3, 0, text);
  EXPECT_STREQ(text, "Halle No");
  std::string shown;
  GetCtrlVal(rec(5)->parsPanel, dresk::PARS_ID_TAG, &shown);
  EXPECT_EQ(shown, "Halle No");
  deviceParamString(6, 3, 0, text);
  EXPECT_STREQ(text, "6");
  std::strcpy(text, "kept");
  deviceParamString(5, 2, 0, text); // no other parameter answers with the name
  EXPECT_STREQ(text, "");
}

TEST_F(Dresk, RemovingTheFirstOfThreeLeavesThePanelsOnTheirRecords) {
  init();
  add(1, "A");
  add(2, "B");
  add(3, "C");
  dresk::DeviceConfig *b = rec(2), *c = rec(3);
  const int bPars = b->parsPanel, cVisu = dresk::visuPanelOf(*c);
  EXPECT_EQ(deviceRemoveDevice(1), 0);
  EXPECT_EQ(dresk::table().count(), 2);
  EXPECT_EQ(dresk::table().find(2), 0);
  EXPECT_EQ(dresk::table().find(3), 1);
  EXPECT_EQ(dresk::GetDisplayConfFromPanel(bPars), b);
  EXPECT_EQ(dresk::devGetPanelDeviceAddr(bPars), 2);
  EXPECT_EQ(dresk::devGetPanelDeviceAddr(cVisu), 3);
  // A click on B's panel selects B's parameter set in the host.
  EXPECT_EQ(ui.panelEvent(bPars, EVENT_LEFT_CLICK), 0);
  EXPECT_EQ(log().back(), "S 2 2 0");
  add(4, "D");
  EXPECT_EQ(rec(4)->pars.brightness, 0);
  EXPECT_EQ(rec(4)->pars.unitName[1], 0);
  EXPECT_EQ(dresk::devGetPanelDeviceAddr(NewPanel(0, "foreign", 0, 0, 10, 10)), 0);
}

// Every back end given an address no record carries acts on nothing.
TEST_F(Dresk, UnknownAddressesActOnNothing) {
  init();
  add(5);
  deviceSetDevice(5);
  const int pars = rec(5)->parsPanel;
  DisplayPanel(pars);
  log().clear();
  const int unknown = 9;
  EXPECT_EQ(deviceRemoveDevice(unknown), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(dresk::table().count(), 1);
  deviceUpdateLanguage(unknown, 7);
  deviceHideParPanel(unknown, 0);
  EXPECT_TRUE(visible(pars));
  EXPECT_EQ(deviceStartMeasure(unknown), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceStopMeasure(unknown), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceGetParsData(unknown), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceSetParsData(unknown), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceAction(unknown, 4, 256), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(dresk::dreskBackend().devChangeAddr(7, unknown, 0), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(dresk::dreskBackend().devGetVisuPanel(unknown), QXM_ERR_BAD_PARAMETER);
  for (const std::string &line : log())
    EXPECT_EQ(line[0], 'E') << line; // no register traffic at all
  EXPECT_EQ(rec(5)->deviceAddr, 5);
  // The known address still works.
  deviceHideParPanel(5, 0);
  EXPECT_FALSE(visible(pars));
}

TEST_F(Dresk, SelectionTitlesTheMenu) {
  init();
  add(5);
  add(6);
  const int top = dresk::menuIds().item;
  ASSERT_GT(top, 0);
  deviceSetDevice(0); // nothing
  EXPECT_EQ(dresk::displayGetConfig(), nullptr);
  EXPECT_EQ(menuName(top), "DRESK");
  host().words[231] = "Ger\xE4t";
  deviceSetDevice(6);
  EXPECT_EQ(dresk::displayGetDeviceAddr(), 6);
  EXPECT_EQ(menuName(top), "DRESK Ger\xE4t 6");
  // An address without a record keeps the selection but still names the menu.
  deviceSetDevice(0x185);
  EXPECT_EQ(dresk::displayGetDeviceAddr(), 6);
  EXPECT_EQ(menuName(top), "DRESK Ger\xE4t 5");
  // Removing the selected unit leaves none selected: menu commands do nothing.
  EXPECT_EQ(deviceRemoveDevice(6), 0);
  EXPECT_EQ(dresk::displayGetConfig(), nullptr);
  log().clear();
  EXPECT_EQ(dresk::ReadParsFromDevice(), 0);
  EXPECT_EQ(dresk::WriteParsToDevice(), 0);
  EXPECT_TRUE(log().empty());
}

TEST_F(Dresk, WithoutLanguageWordsNothingIsRetitled) {
  host().noWords = true;
  init();
  add(5);
  deviceSetDevice(5);
  std::string before;
  GetPanelAttribute(rec(5)->parsPanel, ATTR_TITLE, &before);
  deviceRefreshPanels();
  std::string after;
  GetPanelAttribute(rec(5)->parsPanel, ATTR_TITLE, &after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(text(rec(5)->parsPanel, PARS_ANZEIGE), "Anzeige");
  EXPECT_EQ(menuName(dresk::menuIds().item), "DRESK");
}

TEST_F(Dresk, RefreshTitlesThePanelAndTranslatesIt) {
  init();
  add(5, "Ofen");
  host().words[68] = "Konfiguration";
  host().words[110] = "Display";
  deviceRefreshPanels();
  std::string title;
  GetPanelAttribute(rec(5)->parsPanel, ATTR_TITLE, &title);
  EXPECT_EQ(title, "DRESK 5 Ofen  : Konfiguration");
  EXPECT_EQ(text(rec(5)->parsPanel, PARS_ANZEIGE), "Display");
}

// A language change reaches every unit's parameter panel, however the panel stood when the
// words changed: entered and never shown, shown and closed again, or open (which takes them at
// once). The host enters each unit with the language of the moment and changes it by handing
// every unit the new one.
TEST_F(Dresk, LanguageChangesReachEveryParameterPanel) {
  init();
  host().words[68] = "Konfiguration";
  host().words[110] = "Anzeige";
  add(5, "Ofen");
  deviceUpdateLanguage(5, 1); // the host's update at entry
  add(6, "Halle");
  deviceUpdateLanguage(6, 1);
  add(7, "Lager");
  deviceUpdateLanguage(7, 1);
  for (int addr : {6, 7}) { // shown: 6 is closed again, 7 stays open
    deviceSetDevice(addr);
    deviceDispParPanel(0);
    ASSERT_TRUE(visible(rec(addr)->parsPanel));
  }
  deviceHideParPanel(6, 0);
  host().words[68] = "Configuration";
  host().words[110] = "Display";
  for (int addr : {5, 6, 7})
    deviceUpdateLanguage(addr, 2);
  add(8, "Keller"); // entered in the new language
  deviceUpdateLanguage(8, 2);
  const auto title = [&](int addr) {
    std::string t;
    GetPanelAttribute(rec(addr)->parsPanel, ATTR_TITLE, &t);
    return t;
  };
  // The open panel shows the new words without being opened again.
  EXPECT_EQ(title(7), "DRESK 7 Lager  : Configuration");
  EXPECT_EQ(text(rec(7)->parsPanel, PARS_ANZEIGE), "Display");
  // The others show them as they open.
  const struct {
    int addr;
    const char *title;
  } cases[] = {{5, "DRESK 5 Ofen  : Configuration"},
               {6, "DRESK 6 Halle  : Configuration"},
               {8, "DRESK 8 Keller  : Configuration"}};
  for (const auto &c : cases) {
    deviceSetDevice(c.addr);
    deviceDispParPanel(0);
    EXPECT_TRUE(visible(rec(c.addr)->parsPanel)) << c.addr;
    EXPECT_EQ(title(c.addr), c.title);
    EXPECT_EQ(text(rec(c.addr)->parsPanel, PARS_ANZEIGE), "Display") << c.addr;
  }
}

// The device menu is the family's: a language change reaches it through whichever unit the
// host hands it first, and a full refresh takes the words as they are.
TEST_F(Dresk, TheDeviceMenuFollowsTheLanguage) {
  init();
  const int item = dresk::menuItemIds()[0]; // word 232
  ASSERT_GT(item, 0);
  const struct {
    const char *word;
    int language; // 0: a full refresh
  } steps[] = {{"Parameter", 1}, {"Settings", 2}, {"R\xE9glages", 3}, {"Parametri", 0}};
  int unit = 5;
  for (const auto &step : steps) {
    host().words[232] = step.word;
    if (step.language == 0) {
      deviceRefreshPanels();
    } else {
      add(unit); // entered with the language of the moment, then handed the next
      deviceUpdateLanguage(unit, step.language);
      deviceUpdateLanguage(5, step.language);
      ++unit;
    }
    EXPECT_EQ(menuName(item), step.word) << step.language;
  }
}

// The family's icon file is looked up once a session; every unit's panels carry what it
// gave, and a session started after the file changed looks again.
TEST_F(Dresk, EveryPanelCarriesTheIconTheSessionFound) {
  const fs::path folder = fs::temp_directory_path() / ("qxm_dresk_icon_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  qxm::sys::setProgramFolderOverride(folder);
  const std::string file = (folder / "DRESK.ICO").string();
  const auto icon = [](int panel) {
    std::string v;
    return GetPanelAttribute(panel, ATTR_WINDOW_ICON, &v) < 0 ? std::string("<none>") : v;
  };
  const auto session = [&](const std::string &expected) {
    init();
    add(5);
    add(6);
    for (int addr : {5, 6}) {
      EXPECT_EQ(icon(rec(addr)->parsPanel), expected) << addr;
      EXPECT_EQ(icon(dresk::dreskBackend().devGetVisuPanel(addr)), expected) << addr;
    }
    deviceClose();
  };
  const std::string none = icon(NewPanel(0, "P", 0, 0, 10, 10));
  session(none); // no file
  std::ofstream(file, std::ios::binary) << std::string("\0\0\1\0\1\0", 6) + std::string(16, 'x');
  session(file);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "not an icon";
  session(none);
  qxm::sys::setProgramFolderOverride({});
  fs::remove_all(folder);
}

TEST_F(Dresk, FileCountsAreTestedOrAnnounced) {
  init();
  add(5);
  deviceSetDevice(5);
  struct Case {
    int type, sets, params, result;
  };
  const Case cases[] = {{0, 1, 16, 0},
                        {0, 1, 15, QXM_ERR_FILE_FORMAT},
                        {0, 2, 16, QXM_ERR_FILE_FORMAT},
                        {0x101, 7, 7, 0},
                        {2, 0, 0, 0},
                        {2, 1, 0, QXM_ERR_FILE_FORMAT},
                        {1, 5001, 8, QXM_ERR_FILE_FORMAT},
                        {1, 10, 232, QXM_ERR_FILE_FORMAT}};
  for (const Case &c : cases)
    EXPECT_EQ(deviceSetInfo(c.type, c.sets, c.params, 1.0f), c.result) << c.type << " " << c.sets << " " << c.params;
  const dresk::DeviceConfig &r = *rec(5);
  EXPECT_EQ(r.visu.announcedSlaves, 0); // nothing changed by the refused ones
  EXPECT_EQ(deviceSetInfo(1, 10, 36, 1.0f), 0);
  EXPECT_EQ(r.visu.announcedSlaves, 5);
  EXPECT_EQ(r.visu.announcedSamples, 10);
  EXPECT_EQ(r.visu.slaveCount, 0); // the record's counts wait for the samples
  EXPECT_EQ(r.visu.numSamples, 0);
  EXPECT_EQ(deviceSetInfo(1, 10, 0, 1.0f), 0);
  EXPECT_EQ(r.visu.announcedSlaves, 0);
}

TEST_F(Dresk, AddressChangeMovesOnlyTheRecordOfTheOldAddress) {
  init();
  add(0x20005);
  add(6);
  deviceSetDevice(6);
  EXPECT_EQ(deviceChangeAddr(0x30007, 0x20005, 0), 0);
  EXPECT_EQ(log(), (std::vector<std::string>{"W 131077 4097 1", "E 5 2 196615 0"}));
  EXPECT_EQ(reg(0x20005, 4097), 7);
  EXPECT_EQ(dresk::table().at(0)->deviceAddr, 0x20007); // index bits kept
  EXPECT_EQ(rec(6)->deviceAddr, 6);                     // the selected record untouched
  host().fault = [](bool, int, int) { return -5; };
  EXPECT_EQ(deviceChangeAddr(9, 0x20007, 0), -5);
  EXPECT_EQ(dresk::table().at(0)->deviceAddr, 0x20007);
}

// The host's read-all reads every unit without selecting it; each set lands in its own record.
TEST_F(Dresk, ReadAndWriteUseTheRecordOfTheAddress) {
  init();
  add(5, "Eins");
  add(6, "Zwei");
  deviceSetDevice(5);
  reg(6, 4103) = 9; // brightness of unit 6
  reg(6, 4099) = 'Z' | 'w' << 8;
  EXPECT_EQ(deviceGetParsData(6), 0);
  EXPECT_EQ(log(), std::vector<std::string>{"R 6 4096 67"});
  EXPECT_EQ(rec(6)->pars.brightness, 9);
  EXPECT_EQ(rec(5)->pars.brightness, 0);
  EXPECT_EQ(number(rec(6)->parsPanel, PARS_BRIGHT), 9);
  EXPECT_EQ(number(rec(5)->parsPanel, PARS_BRIGHT), 0);
  // A write takes the panel of the unit written to, never 4096 or 4097.
  SetCtrlVal(rec(6)->parsPanel, PARS_BRIGHT, 11);
  log().clear();
  EXPECT_EQ(deviceSetParsData(6), 0);
  EXPECT_EQ(log(), std::vector<std::string>{"W 6 4098 65"});
  EXPECT_EQ(reg(6, 4103), 11);
  EXPECT_EQ(host().regs[5].count(4103), 0u);
}

TEST_F(Dresk, MenuReadAndWriteReportTheirErrors) {
  init();
  add(5);
  deviceSetDevice(5);
  host().fault = [](bool write, int, int) { return write ? -7 : -6; };
  EXPECT_EQ(dresk::ReadParsFromDevice(), -6);
  EXPECT_FALSE(visible(rec(5)->parsPanel));
  EXPECT_EQ(dresk::WriteParsToDevice(), -7);
  EXPECT_EQ(log(), (std::vector<std::string>{"R 5 4096 67", "E 2 1 5 -6", "W 5 4098 65", "E 1 1 5 -7"}));
  host().fault = nullptr;
  log().clear();
  EXPECT_EQ(dresk::ReadParsFromDevice(), 0);
  EXPECT_TRUE(visible(rec(5)->parsPanel));
  EXPECT_EQ(dresk::WriteParsToDevice(), 0);
  EXPECT_EQ(log(), (std::vector<std::string>{"R 5 4096 67", "W 5 4098 65"})); // success not reported
  int cursor = 0;
  GetMouseCursor(&cursor);
  EXPECT_NE(cursor, VAL_HOUR_GLASS_CURSOR);
}

TEST_F(Dresk, DeviceInfoAndEveryRecordsPanelsClosed) {
  init();
  add(5);
  EXPECT_EQ(deviceGetDeviceInfo(5, 0, 1.0f)->Parameters, 16);
  EXPECT_EQ(deviceGetDeviceInfo(5, 2, 1.0f)->ParamType, 2);
  EXPECT_EQ(deviceGetDeviceInfo(5, 3, 1.0f)->ParamType, 1);
  EXPECT_EQ(deviceGetDeviceInfo(5, 4, 1.0f), nullptr);
  // The measured values are described from the record's own store: none yet.
  rec(5)->visu.numSamples = 0x10007;
  EXPECT_EQ(deviceGetDeviceInfo(5, 1, 1.0f)->ParSets, 0);
  EXPECT_EQ(deviceGetDeviceInfo(5, 1, 1.0f)->Parameters, 1);
  const int pars = rec(5)->parsPanel;
  deviceClose();
  int v = 0;
  EXPECT_LT(GetPanelAttribute(pars, ATTR_VISIBLE, &v), 0); // discarded
  EXPECT_EQ(rec(5), nullptr);                              // and the record with it
  EXPECT_EQ(dresk::menuIds().item, -1);
}

} // namespace
