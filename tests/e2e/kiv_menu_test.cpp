// The Kiv device menu in the host against three simulated Kiv devices (units 3, 4 and 5) over
// the real TCP plug-in: the title item in the host's device menu follows the selected device
// and carries the language's words; the tree's popup acts on the device it was opened on
// (reading, writing and "Editieren" reach that device only), and a popup dismissed leaves no
// device behind for the next item chosen from the menu bar.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/host/appevent.h"
#include "qxm/host/imports.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"

#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <utility>

using namespace qxm::host;
using namespace qxm::test;

namespace {

class KivMenu : public KivMenuHostTest {
protected:
  std::vector<std::string> devices() const override {
    return {"--device", "3=kiv", "--device", "4=kiv", "--device", "5=kiv"};
  }
  std::string name(std::initializer_list<const char *> path) { return model().node(item(path))->name; }
  // The tree's right click on a device: selected, then its popup menu with an item chosen
  // (0: dismissed), whose question is confirmed when it asks one.
  int popupOn(int index, int chosen, bool confirm = false) {
    select(index);
    SetActivePanel(hostPanel); // the tree is on the main window
    if (chosen)
      ui.script().choosePopupMenuItem(chosen);
    else
      ui.script().dismissPopupMenu();
    if (confirm)
      confirmNext();
    return DevicePopupMenu(kKivType);
  }
  // Requests in the simulator's log to each unit (3, 4, 5).
  std::vector<int> requestsPerUnit() {
    std::vector<int> n(3, 0);
    for (const std::string &line : sim->log()) {
      const int unit = std::atoi(line.c_str());
      if (unit >= 3 && unit <= 5)
        ++n[static_cast<std::size_t>(unit - 3)];
    }
    return n;
  }
  int writesTo(int unit) {
    int n = 0;
    for (const std::string &line : sim->log())
      n += line.rfind(std::to_string(unit) + " 16 ", 0) == 0;
    return n;
  }
  void confirmNext() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  // The titles of the notebooks shown.
  static std::vector<std::string> shownNotebooks() {
    std::vector<std::string> titles;
    for (int p : qxui::panelHandles()) {
      char c[64] = "", t[256] = "";
      int visible = 0;
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, c);
      GetPanelAttribute(p, ATTR_VISIBLE, &visible);
      GetPanelAttribute(p, ATTR_TITLE, t);
      if (visible && std::string(c) == "CCONF")
        titles.push_back(t);
    }
    return titles;
  }
};

TEST_F(KivMenu, TheTitleItemFollowsTheSelectedDeviceAndTheItemsCarryTheWords) {
  const int title = item({"DEV"});
  ASSERT_GT(title, 0);
  select(1);
  EXPECT_EQ(model().node(title)->name, "KIV Ger\xE4t 4");
  select(2);
  EXPECT_EQ(model().node(title)->name, "KIV Ger\xE4t 5");
  // Single words and composed texts follow a change of language (the host tells each device).
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  for (int i = 0; i < 3; ++i)
    DeviceUpdateLanguage(kKivType, FullAddr(i), qxm::core::kLangEnglish);
  EXPECT_EQ(name({"DEV", "PAR"}), "Parameters"); // the item's own word, 232
  EXPECT_EQ(name({"DEV", "PAR", "RD"}), "Read");
  EXPECT_EQ(name({"DEV", "PAR", "WR"}), "Write");
  EXPECT_EQ(name({"DEV", "VIS", "MINMAX"}), "Instantaneous values, Min / Max");
  EXPECT_EQ(name({"DEV", "LOG", "START", "1A"}), "Mean values t1");
  EXPECT_EQ(name({"DEV", "SET", "MOD"}), "Modbus");
}

TEST_F(KivMenu, ThePopupWritesAndReadsTheDeviceItWasOpenedOn) {
  // "Schreiben" from the popup of device 2 of three: device 2 is written, no other.
  select(1);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(1)), 0);
  sim->clearLog();
  EXPECT_EQ(popupOn(1, item({"DEV", "PAR", "WR"}), true), item({"DEV", "PAR", "WR"}));
  EXPECT_GT(writesTo(4), 0);
  EXPECT_EQ(writesTo(3) + writesTo(5), 0);
  EXPECT_TRUE(ui.script().empty());

  // "Editieren" from the popup of device 3 while device 1 is the host's current device:
  // device 3 is read and its notebook shown.
  select(0);
  sim->clearLog();
  EXPECT_EQ(popupOn(2, item({"DEV", "PAR", "ED"}), true), item({"DEV", "PAR", "ED"}));
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(requestsPerUnit(), (std::vector<int>{0, 0, requestsPerUnit()[2]}));
  EXPECT_GT(requestsPerUnit()[2], 10);
  EXPECT_THAT(shownNotebooks(), ::testing::ElementsAre(::testing::HasSubstr("5")));
}

TEST_F(KivMenu, ADismissedPopupLeavesNoDeviceForTheMenuBar) {
  EXPECT_EQ(popupOn(2, 0), 0);
  // The host's current device is now device 1; "Lesen" from the menu bar reads device 1.
  select(0);
  sim->clearLog();
  ui.chooseMenuItem(bar, item({"DEV", "PAR", "RD"}));
  const std::vector<int> n = requestsPerUnit();
  EXPECT_GT(n[0], 10);
  EXPECT_EQ(n[1] + n[2], 0);
  EXPECT_THAT(shownNotebooks(), ::testing::ElementsAre(::testing::HasSubstr("3")));
  EXPECT_TRUE(ui.script().empty());
}

} // namespace
