// The Kiv device menu: built into the host's menu only with a menu id, its texts after a
// language change, the Modbus-image item's dimming, the logger masks, and the popup's items
// acting on the popup's device and reporting with its full address.
#include "fixture.h"

#include <qxm/framework/dialog.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/model.h>

#include <string>

namespace qxm::kiv {
extern int KIV_DEV, KIV_DEV_ITEM, D_PAR, D_PAR_ED, D_PAR_WR, D_VIS_FLOAT, D_VIS_MINMAX, D_LOG_1A, D_LOG_2R, D_LOG_AE,
    D_LOG_3A, D_PAR_RD, D_DEV_LOG;
}

namespace kivtest {
namespace {

class Menu : public Core {
protected:
  int hostPanel = 0, bar = 0, hostMenu = 0;

  void SetUp() override {
    Core::SetUp();
    hostPanel = NewPanel(0, "Host", 0, 0, 300, 400);
    bar = NewMenuBar(hostPanel);
    hostMenu = NewMenu(bar, "Ger\xE4t", -1);
    qxm::framework::mainMenuBar = bar;
    hostWords().insert({{609, "Instantaneous values"},
                        {358, "Mean values"},
                        {232, "Parameters"},
                        {41, "Edit"},
                        {837, "Freely selectable measured quantities"}});
    ASSERT_EQ(kv::menuInit(hostMenu), 0);
  }
  void TearDown() override {
    kv::menuClose();
    Core::TearDown();
    DiscardPanel(hostPanel);
  }
  std::string name(int id) {
    std::string n;
    GetMenuBarAttribute(bar, id, ATTR_ITEM_NAME, &n);
    return n;
  }
  int dimmed(int id) {
    int v = -1;
    GetMenuBarAttribute(bar, id, ATTR_DIMMED, &v);
    return v;
  }
};

TEST_F(Menu, NoMenuIdBuildsNothing) {
  kv::menuClose();
  EXPECT_EQ(kv::KIV_DEV, -1);
  EXPECT_EQ(kv::menuInit(-1), 0);
  EXPECT_EQ(kv::KIV_DEV, -1);
  kv::menuUpdateLanguage(); // finds nothing
  EXPECT_EQ(kv::devPopupMenu(hostPanel, 10, 10), 0);
}

TEST_F(Menu, WithoutAMainPanelOnlyTheComposedTextsChange) {
  qxm::framework::mainPanel = 0;
  kv::menuUpdateLanguage();
  EXPECT_EQ(name(kv::D_PAR), "Parameter");
  EXPECT_EQ(name(kv::D_LOG_1A), "Mean values t1");
  EXPECT_EQ(name(kv::D_LOG_2R), "Mean values t2");
  EXPECT_EQ(name(kv::D_VIS_MINMAX), "Instantaneous values, Min / Max");
  qxm::framework::mainPanel = hostPanel;
  kv::menuUpdateLanguage();
  EXPECT_EQ(name(kv::D_PAR), "Parameters");
  EXPECT_EQ(name(kv::D_PAR_ED), "Edit");
  // The Modbus image item is named as the window it opens is titled.
  EXPECT_EQ(name(kv::D_VIS_FLOAT), "Freely selectable measured quantities");
  qxm::framework::mainPanel = 0;
}

// The menu's words are the family's: a language change reaches the menu through whichever
// device the host hands it, also back to a language it carried before; a device entered in a
// new language, a full refresh and a menu built anew take the words as they are.
TEST_F(Menu, TheMenuFollowsEachLanguageChangeAndAFullRefresh) {
  constexpr int kA = 0x10005, kB = 0x20006;
  addDevice(kA);
  addDevice(kB);
  enum Step { kLanguage, kNewDevice, kRefresh, kRebuild };
  const struct {
    Step step;
    const char *word; // word 358 from this step on
    int language, addr;
  } steps[] = {{kLanguage, "Means", 1, kA},       {kLanguage, "Moyennes", 3, kB},  {kLanguage, "Means", 1, kB},
               {kNewDevice, "Medie", 4, 0x30007}, {kRefresh, "Mittelwerte", 4, 0}, {kLanguage, "Medias", 5, kA},
               {kRebuild, "Gemiddelden", 5, kB}};
  for (const auto &s : steps) {
    hostWords()[358] = s.word;
    switch (s.step) {
    case kLanguage: deviceUpdateLanguage(s.addr, s.language); break;
    case kNewDevice:
      qxm::framework::LanguageID = s.language; // the host's language of the moment
      addDevice(s.addr);
      deviceUpdateLanguage(s.addr, s.language);
      break;
    case kRefresh: deviceRefreshPanels(); break;
    case kRebuild:
      kv::menuClose();
      ASSERT_EQ(kv::menuInit(hostMenu), 0);
      deviceUpdateLanguage(s.addr, s.language);
      break;
    }
    EXPECT_EQ(name(kv::D_LOG_1A), std::string(s.word) + " t1");
  }
}

TEST_F(Menu, LoggerMasksThreeBitsPerPartition) {
  EXPECT_EQ(kv::menuLoggerMask(kv::D_LOG_AE), 0x492);
  EXPECT_EQ(kv::menuLoggerMask(kv::D_LOG_3A), 0x040);
  EXPECT_EQ(kv::menuLoggerMask(kv::D_LOG_1A), 0x001);
  EXPECT_EQ(kv::menuLoggerMask(kv::D_PAR_RD), 0);
}

TEST_F(Menu, TheModbusImageItemIsDimmedUpToFirmware292) {
  kv::DeviceConfig &r = addDevice(0x10005);
  deviceSetDevice(0x10005);
  for (const auto &[firmware, dim] : {std::pair{292, 1}, std::pair{293, 0}}) {
    r.p.ident.versions[kv::kFirmwareWord] = static_cast<std::uint16_t>(firmware);
    ui.script().dismissPopupMenu();
    devicePopupMenu(hostPanel, 10, 10);
    EXPECT_EQ(dimmed(kv::D_VIS_FLOAT), dim) << firmware;
  }
}

// The menu is one for every Kiv device, and a shown notebook sets the Logger item for its own
// device; the popup sets it again for the device it is opened on.
TEST_F(Menu, TheLoggerItemFollowsThePopupsDeviceNotTheNotebookShownLast) {
  kv::DeviceConfig &withLogger = addDevice(0x10005);
  kv::DeviceConfig &without = addDevice(0x10006);
  for (kv::DeviceConfig *r : {&withLogger, &without})
    r->p.ident.versions[kv::kFirmwareWord] = 293;
  withLogger.p.ident.deviceOptions = 0x00F3;
  without.p.ident.deviceOptions = 0x0000;
  kv::configDisplayPanel(&without);
  ASSERT_EQ(dimmed(kv::D_DEV_LOG), 1);
  for (const auto &[addr, dim] : {std::pair{0x10005, 0}, std::pair{0x10006, 1}, std::pair{0x10005, 0}}) {
    deviceSetDevice(addr);
    ui.script().dismissPopupMenu();
    devicePopupMenu(hostPanel, 10, 10);
    EXPECT_EQ(dimmed(kv::D_DEV_LOG), dim) << std::hex << addr;
  }
}

TEST_F(Menu, PopupItemsActOnThePopupsDevice) {
  addDevice(0x10005);
  kv::DeviceConfig &second = addDevice(0x10006);
  kv::DeviceConfig &first = *kv::kivTable().at(0);
  addDevice(0x10007);
  // "Schreiben" on device 2 (declined): reported with its full address, no menu record left.
  deviceSetDevice(0x10006);
  hostCalls().clear();
  ui.script().choosePopupMenuItem(kv::D_PAR_WR).act([](qxui::test::Driver &d) {
    d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CANCEL);
  });
  devicePopupMenu(hostPanel, 10, 10);
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,3,65542,1)"));
  EXPECT_EQ(kv::kivTable().menuRecord(), nullptr);
  // "Editieren" from the popup of device 2 while device 1 is current, declined: device 2's
  // notebook is shown, nothing read, and the next menu-bar item acts on device 1 again.
  deviceSetDevice(0x10005);
  kv::kivTable().setMenuRecord(&second);
  device().takeLog();
  ui.script().choosePopupMenuItem(kv::D_PAR_ED).act([](qxui::test::Driver &d) {
    d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CANCEL);
  });
  kv::devPopupMenu(hostPanel, 10, 10);
  EXPECT_EQ(kv::configFrameVisible(&second), 1);
  EXPECT_EQ(kv::configFrameVisible(&first), 0);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_EQ(kv::kivGetMenuSelectedConfig(), &first);
}

TEST_F(Menu, ADeviceRemovedWhileTheReadIsReportedIsLeftAlone) {
  addDevice(0x10005);
  device().fullProfile(5);
  deviceSetDevice(0x10005);
  // The host's report of the read runs the event loop; the device is removed meanwhile.
  onErrorMessage() = [] { deviceRemoveDevice(0x10005); };
  for (int item : {kv::D_PAR_RD, kv::D_PAR_ED}) {
    if (kv::kivTable().count() == 0)
      addDevice(0x10005);
    deviceSetDevice(0x10005);
    if (item == kv::D_PAR_ED)
      ui.script().act(
          [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM); });
    hostCalls().clear();
    ui.chooseMenuItem(bar, item);
    EXPECT_THAT(hostCalls(), ::testing::Contains(::testing::StartsWith("ErrorMessage(2,3,65541,")));
    EXPECT_EQ(kv::kivTable().count(), 0);
  }
  EXPECT_TRUE(ui.script().empty());
}

} // namespace
} // namespace kivtest
