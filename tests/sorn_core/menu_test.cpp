// The Sorn device menu in a host menu bar of the UI model: its tree and texts, the dimming
// before the popup, and the configuration and delivery-state items against the fake device.
#include "fixture.h"

#include <qxm/sorn/core/menu.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/clabel.h>
#include <qxm/ui/model.h>

#include <functional>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = 0x10005;

class Menu : public Core {
protected:
  int hostPanel = 0, bar = 0, hostMenu = 0;

  void SetUp() override {
    Core::SetUp();
    hostPanel = NewPanel(0, "Host", 0, 0, 300, 400);
    bar = NewMenuBar(hostPanel);
    hostMenu = NewMenu(bar, "Ger\xE4t", -1);
    qxm::framework::mainMenuBar = bar;
    hostWords().insert({{1118, "bearbeiten"},
                        {584, "Digitaleing\xE4nge"},
                        {585, "Digitalausg\xE4nge"},
                        {279, "Parameter vom Ger\xE4t lesen?"},
                        {838, "Auslieferungszustand"}});
    ASSERT_GT(sn::cdevmenuInit(hostMenu), 0);
  }
  void TearDown() override {
    Core::TearDown();
    DiscardPanel(hostPanel);
  }

  std::string name(int id) { return qxui::findMenuBar(bar)->node(id)->name; }
  int dimmed(int id) {
    int v = -1;
    GetMenuBarAttribute(bar, id, ATTR_DIMMED, &v);
    return v;
  }
  int popup(int addr, int item, const std::function<void()> &answers = {}) {
    deviceSetDevice(addr);
    ui.script().choosePopupMenuItem(item);
    if (answers)
      answers();
    return devicePopupMenu(hostPanel, 10, 10);
  }
  std::vector<std::string> errorReports() {
    std::vector<std::string> out;
    for (const std::string &c : hostCalls())
      if (c.rfind("ErrorMessage", 0) == 0)
        out.push_back(c);
    return out;
  }
};

TEST_F(Menu, BuildsTheTreeAndRelabelsItsItems) {
  EXPECT_EQ(name(sn::SORNS_DEV_ITEM), "SornS");
  EXPECT_EQ(name(sn::SORNS_DEV_CFG_EDIT), "bearbeiten");
  EXPECT_EQ(name(sn::SORNS_DEV_PRINT_PRTLABEL), "Schild Drucken");
  EXPECT_GT(sn::SORNS_DEV_SEPARATOR, 0);
  sn::cdevmenuUpdateLanguage();
  char text[80] = {};
  GetMenuBarAttribute(bar, sn::SORNS_DEV_VISU_DIGITAL, ATTR_ITEM_NAME, text);
  EXPECT_STREQ(text, "Digitaleing\xE4nge, Digitalausg\xE4nge");
  GetMenuBarAttribute(bar, sn::SORNS_DEV_CFG_EDIT, ATTR_ITEM_NAME, text);
  EXPECT_STREQ(text, "bearbeiten");
  sn::cdevmenuClose();
  EXPECT_EQ(sn::SORNS_DEV_ITEM, -1);
  EXPECT_EQ(sn::SORNS_DEV, -1);
}

// The menu's words are the family's: a language change reaches the menu through whichever
// device the host hands it, also back to a language it carried before; a device entered in a
// new language, a full refresh and a menu built anew take the words as they are.
TEST_F(Menu, TheMenuFollowsEachLanguageChangeAndAFullRefresh) {
  constexpr int kB = 0x20006;
  addDevice(kA);
  addDevice(kB);
  enum Step { kLanguage, kNewDevice, kRefresh, kRebuild };
  const struct {
    Step step;
    const char *word; // word 1118 from this step on
    int language, addr;
  } steps[] = {{kLanguage, "edit", 1, kA},           {kLanguage, "modifier", 3, kB}, {kLanguage, "edit", 1, kB},
               {kNewDevice, "modifica", 4, 0x30007}, {kRefresh, "bearbeiten", 4, 0}, {kLanguage, "editar", 5, kA},
               {kRebuild, "bewerken", 5, kB}};
  for (const auto &s : steps) {
    hostWords()[1118] = s.word;
    switch (s.step) {
    case kLanguage: deviceUpdateLanguage(s.addr, s.language); break;
    case kNewDevice:
      qxm::framework::LanguageID = s.language; // the host's language of the moment
      addDevice(s.addr);
      break;
    case kRefresh: deviceRefreshPanels(); break;
    case kRebuild:
      sn::cdevmenuClose();
      ASSERT_GT(sn::cdevmenuInit(hostMenu), 0);
      deviceUpdateLanguage(s.addr, s.language);
      break;
    }
    EXPECT_EQ(name(sn::SORNS_DEV_CFG_EDIT), s.word);
  }
}

TEST_F(Menu, PopupDimsWhatTheVariantLacks) {
  sn::DeviceConfig &r = addDevice(kA);
  const int items[] = {sn::SORNS_DEV_VISU_MEAN,       sn::SORNS_DEV_VISU_METER,    sn::SORNS_DEV_VISU_LIMIT,
                       sn::SORNS_DEV_VISU_LOGIC,      sn::SORNS_DEV_VISU_ANALOG,   sn::SORNS_DEV_VISU_DIGITAL,
                       sn::SORNS_DEV_SIMU_LOGIC,      sn::SORNS_DEV_SIMU_ANALOG,   sn::SORNS_DEV_SIMU_DIGITAL,
                       sn::SORNS_DEV_SETTINGS_MODBUS, sn::SORNS_DEV_PRINT_PRTLABEL};
  const struct {
    int type;
    int flags; // variant, 0x20 RS-485
    int labelOpen;
    std::vector<int> dimmed;
  } cases[] = {
      // SornF: means, limits, logic and digital dimmed, analog and meters as the variant has.
      {sn::kTypeSornF,
       0x20 | sn::kSornF,
       0,
       {sn::SORNS_DEV_VISU_MEAN, sn::SORNS_DEV_VISU_METER, sn::SORNS_DEV_VISU_LIMIT, sn::SORNS_DEV_VISU_LOGIC,
        sn::SORNS_DEV_VISU_DIGITAL, sn::SORNS_DEV_SIMU_LOGIC, sn::SORNS_DEV_SIMU_DIGITAL}},
      {sn::kTypeSornX, 0x20 | sn::kSornX, 0, {}},
      {sn::kTypeSornX, sn::kSornX, 0, {sn::SORNS_DEV_SETTINGS_MODBUS}},
      {sn::kTypeSornX, 0x20 | sn::kSornX, 1, {sn::SORNS_DEV_PRINT_PRTLABEL}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " flags " << c.flags << " label " << c.labelOpen);
    r.deviceId = c.type;
    r.p.hw.hwFlags = static_cast<std::uint16_t>(c.flags);
    if (c.labelOpen)
      ASSERT_EQ(sn::clabelDisplayPanel(r), 0);
    else
      sn::clabelHidePanel(r);
    ui.script().dismissPopupMenu();
    deviceSetDevice(kA);
    devicePopupMenu(hostPanel, 10, 10);
    std::vector<int> got;
    for (int item : items)
      if (dimmed(item) == 1)
        got.push_back(item);
    EXPECT_EQ(got, c.dimmed);
  }
}

TEST_F(Menu, EditAsksToReadFirstAndOpensTheNotebookUnlessTheReadFailed) {
  sn::DeviceConfig &r = addDevice(kA);
  device().takeLog();
  popup(kA, sn::SORNS_DEV_CFG_EDIT, [&] { answerConfirm(false); });
  EXPECT_TRUE(device().takeLog().empty()); // declined: no read
  EXPECT_TRUE(sn::configHasNotebook(r));
  sn::configClose(r, 1);

  device().faultRegister = 1;
  popup(kA, sn::SORNS_DEV_CFG_EDIT, [&] { answerConfirm(true); });
  EXPECT_FALSE(device().takeLog().empty());
  EXPECT_FALSE(sn::configHasNotebook(r));
  ASSERT_FALSE(errorReports().empty());
  EXPECT_EQ(errorReports().back().rfind("ErrorMessage(2,", 0), 0u) << errorReports().back();

  device().faultRegister = -1;
  popup(kA, sn::SORNS_DEV_CFG_EDIT, [&] { answerConfirm(true); });
  EXPECT_EQ(device().takeLog(), sornXRead());
  EXPECT_TRUE(sn::configHasNotebook(r));
}

TEST_F(Menu, ADeclinedWriteReportsNothingAndOpensNothing) {
  sn::DeviceConfig &r = addDevice(kA);
  ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
  device().takeLog();
  hostCalls().clear();
  popup(kA, sn::SORNS_DEV_CFG_WRITEDEVICE, [&] { answerConfirm(false); });
  EXPECT_TRUE(device().takeLog().empty());
  // Only the write's own start: no result, no notebook.
  EXPECT_EQ(errorReports(), std::vector<std::string>{"ErrorMessage(1,8," + std::to_string(kA) + ",0)"});
  EXPECT_FALSE(sn::configHasNotebook(r));

  hostCalls().clear();
  popup(kA, sn::SORNS_DEV_CFG_WRITEDEVICE, [&] { answerConfirm(true); });
  EXPECT_FALSE(device().takeLog().empty());
  EXPECT_EQ(errorReports().back(), "ErrorMessage(1,65288," + std::to_string(kA) + ",0)");
  EXPECT_TRUE(sn::configHasNotebook(r));
}

TEST_F(Menu, DeliveryStateAsksThenChecksTheAdministratorThenResets) {
  addDevice(kA);
  device().takeLog();
  popup(kA, sn::SORNS_DEV_SETTINGS_DEFAULT, [&] { answerConfirm(false); });
  EXPECT_TRUE(device().takeLog().empty());
  hostCalls().clear();
  // The reset always asks for the administrator, whatever the protection.
  popup(kA, sn::SORNS_DEV_SETTINGS_DEFAULT, [&] {
    answerConfirm(true);
    answerLogin("dedid", "dedid");
  });
  const std::vector<std::string> log = device().takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "W 8310 2");
  EXPECT_EQ(errorReports().back(), "ErrorMessage(2,65288," + std::to_string(kA) + ",0)");
}

TEST_F(Menu, DeliveryStateWithACancelledLoginReportsOneAndWritesNothing) {
  addDevice(kA);
  device().takeLog();
  hostCalls().clear();
  popup(kA, sn::SORNS_DEV_SETTINGS_DEFAULT, [&] {
    answerConfirm(true);
    answerLogin("dedid", "dedid", false);
  });
  for (const std::string &request : device().takeLog())
    EXPECT_NE(request.rfind("W ", 0), 0u) << request;
  EXPECT_EQ(errorReports(), std::vector<std::string>{"ErrorMessage(2,65288," + std::to_string(kA) + ",1)"});
}

// "Schild Drucken" opens the label page of the menu's device and is dimmed on every device's
// menu while that page is open. Closing the device's configuration with the page open discards
// it and makes the item usable again; discarding another device's closed page does not. A page
// that cannot be built is reported and leaves the item usable.
TEST_F(Menu, ThePrintLabelItemWhileALabelPageIsOpen) {
  constexpr int kB = 0x10006;
  sn::DeviceConfig &a = addDevice(kA);
  sn::DeviceConfig &b = addDevice(kB, "B");
  const auto labelDimmedOn = [&](int addr) {
    deviceSetDevice(addr);
    ui.script().dismissPopupMenu();
    devicePopupMenu(hostPanel, 10, 10);
    return dimmed(sn::SORNS_DEV_PRINT_PRTLABEL);
  };
  popup(kB, sn::SORNS_DEV_PRINT_PRTLABEL);
  ASSERT_GT(b.panel(sn::SLOT_CLABEL), 0);
  sn::clabelHidePanel(b);
  popup(kA, sn::SORNS_DEV_PRINT_PRTLABEL);
  ASSERT_GT(a.panel(sn::SLOT_CLABEL), 0);
  EXPECT_EQ(sn::clabelIsPanelOpened(), 1);
  EXPECT_EQ(labelDimmedOn(kB), 1);
  EXPECT_EQ(labelDimmedOn(kA), 1);
  sn::configClose(b, 1);
  EXPECT_EQ(labelDimmedOn(kB), 1);
  sn::configClose(a, 1);
  EXPECT_EQ(a.panel(sn::SLOT_CLABEL), -1);
  EXPECT_EQ(labelDimmedOn(kB), 0);

  a.panel(sn::SLOT_PARENT) = 9999; // no such panel: the build fails
  hostCalls().clear();
  popup(kA, sn::SORNS_DEV_PRINT_PRTLABEL);
  EXPECT_EQ(a.panel(sn::SLOT_CLABEL), -1);
  EXPECT_EQ(errorReports(), std::vector<std::string>{"ErrorMessage(1,65288," + std::to_string(kA) + "," +
                                                     std::to_string(UIEInvalidPanel) + ")"});
  EXPECT_EQ(labelDimmedOn(kB), 0);
}

// A popup on A dismissed, then B selected: the menu bar's item acts on B, not on A.
TEST_F(Menu, ADismissedPopupLeavesTheMenuBarsItemsToTheSelectedDevice) {
  constexpr int kB = 0x10006;
  sn::DeviceConfig &a = addDevice(kA);
  sn::DeviceConfig &b = addDevice(kB, "B");
  deviceSetDevice(kA);
  ui.script().dismissPopupMenu();
  devicePopupMenu(hostPanel, 10, 10);
  deviceSetDevice(kB);
  ui.chooseMenuItem(bar, sn::SORNS_DEV_PRINT_PRTLABEL);
  EXPECT_GT(b.panel(sn::SLOT_CLABEL), 0);
  EXPECT_LE(a.panel(sn::SLOT_CLABEL), 0);
}

} // namespace
} // namespace sorntest
