// The Sorn device menu and notebook in the host against simulated devices over the real TCP
// plug-in: the popup's "bearbeiten" reads the device and opens its notebook, SAVE writes the
// record back, a SornE stays a SornE through it, and the delivery-state item resets the
// device.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "sorn_host.h"
#include "qxm/host/help.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"

#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cdevinfo.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

using namespace qxm::host;

namespace {

class SornNotebook : public SornHostTest {
protected:
  void open() { openWithDeviceMenu(); }
  void confirmNext() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  // The device's popup menu with item chosen, as the tree's right click runs it.
  void popupOn(int chosen, bool confirm = false) {
    DeviceSetDevice(deviceType(), FullAddr(0));
    ui.script().choosePopupMenuItem(chosen);
    if (confirm)
      confirmNext();
    DevicePopupMenu(deviceType());
  }
  static std::string activeConstant() {
    char c[64] = "";
    GetPanelAttribute(GetActivePanel(), ATTR_CONSTANT_NAME, c);
    return c;
  }
  int count(const char *prefix) {
    int n = 0;
    for (const std::string &line : sim->log())
      n += line.rfind(prefix, 0) == 0;
    return n;
  }
  // "weiter" on the open notebook, SAVE with the confirmation answered.
  void save() {
    const int cconf = GetActivePanel();
    int saveButton = 0;
    for (int id = 2; id < 10 && !saveButton; ++id) {
      char c[32] = "";
      GetCtrlAttribute(cconf, id, ATTR_CONSTANT_NAME, c);
      if (std::string(c) == "SAVE")
        saveButton = id;
    }
    ASSERT_GT(saveButton, 0);
    confirmNext();
    ui.commit(cconf, saveButton);
  }
};

TEST_F(SornNotebook, EditReadsTheDeviceOpensTheNotebookAndSaveWritesItBack) {
  open();
  const int edit = item({"DEV", "CFG", "EDIT"});
  ASSERT_GT(edit, 0);
  // The device's own model name, as the tree shows it.
  EXPECT_EQ(model().node(item({"DEV"}))->name.rfind("SornX", 0), 0u);
  sim->clearLog();
  popupOn(edit, true); // read the device first
  ASSERT_EQ(activeConstant(), "CCONF");
  EXPECT_EQ(count("3 3 "), 19); // the whole set read, one request per block
  // A new description and tag typed on the device page go to registers 34-73 with SAVE.
  const int cconf = GetActivePanel();
  const int devinfo = tabPage(cconf, qxm::sorn::CCONF_ID_TAB, 0);
  ASSERT_GT(devinfo, 0);
  ResetTextBox(devinfo, qxm::sorn::CDEVINFO_ID_DESCR, "");
  ui.typeText(devinfo, qxm::sorn::CDEVINFO_ID_DESCR, "Feed");
  // Moving on to the tag field commits the description, and the page shows the record again.
  ui.focus(devinfo, qxm::sorn::CDEVINFO_ID_TAG);
  ResetTextBox(devinfo, qxm::sorn::CDEVINFO_ID_TAG, "");
  ui.typeText(devinfo, qxm::sorn::CDEVINFO_ID_TAG, "T1");
  sim->clearLog();
  save();
  EXPECT_THAT(sim->log(), ::testing::Contains(::testing::StartsWith("3 16 33 40")));
  EXPECT_EQ(words(34, 3), (std::vector<long>{0x6546, 0x6465, 0})); // "Feed"
  EXPECT_EQ(words(58, 2), (std::vector<long>{0x3154, 0}));         // "T1"
  EXPECT_TRUE(ui.script().empty());
}

// The device's Modbus settings reach the page through the read, and the TCP interface's own
// settings never replace them; a read while the notebook is open, from the menu or from the
// host, shows what it read.
TEST_F(SornNotebook, TheOpenNotebookShowsEveryReadAndNotTheTcpSettings) {
  ASSERT_EQ(sim->command("set 3 hold 4100 9600 0"), "ok"); // 9600 baud
  open();
  popupOn(item({"DEV", "CFG", "EDIT"}), true);
  ASSERT_EQ(activeConstant(), "CCONF");
  const int cconf = GetActivePanel();
  const int devinfo = tabPage(cconf, qxm::sorn::CCONF_ID_TAB, 0);
  EXPECT_EQ(integer(devinfo, qxm::sorn::CDEVINFO_ID_BAUD), 9600);
  // "vom Gerät lesen" with the notebook open reads the whole set and shows it.
  ASSERT_EQ(sim->command("set 3 hold 33 0x775A 0x6965 0x0067"), "ok"); // "Zweig"
  ASSERT_EQ(sim->command("set 3 hold 4100 38400 0"), "ok");
  sim->clearLog();
  popupOn(item({"DEV", "CFG", "READDEVICE"}));
  EXPECT_EQ(count("3 3 "), 19);
  EXPECT_EQ(text(devinfo, qxm::sorn::CDEVINFO_ID_DESCR), "Zweig");
  EXPECT_EQ(integer(devinfo, qxm::sorn::CDEVINFO_ID_BAUD), 38400);
  // The host's own read of the parameter set refreshes the open pages as well.
  ASSERT_EQ(sim->command("set 3 hold 33 0x6146 0x6C6C 0"), "ok"); // "Fall"
  sim->clearLog();
  ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);
  EXPECT_EQ(count("3 3 "), 19);
  EXPECT_EQ(text(devinfo, qxm::sorn::CDEVINFO_ID_DESCR), "Fall");
  EXPECT_TRUE(ui.script().empty());
}

// A device whose fitting changed behind the open notebook is refused before the write, and
// the page shows the user which position differs; a read takes the new fitting and clears it.
TEST_F(SornNotebook, ARefusedSaveMarksTheChangedPositionRed) {
  open();
  popupOn(item({"DEV", "CFG", "EDIT"}), true);
  ASSERT_EQ(activeConstant(), "CCONF");
  const int devinfo = tabPage(GetActivePanel(), qxm::sorn::CCONF_ID_TAB, 0);
  ASSERT_EQ(sim->command("set 3 hold 1 0x0C03"), "ok"); // position 2: a plain digital input
  const auto colour = [&](int control) {
    int c = -1;
    GetCtrlAttribute(devinfo, control, ATTR_TEXT_COLOR, &c);
    return c;
  };
  sim->clearLog();
  save();
  EXPECT_EQ(count("3 16 "), 0); // nothing written
  EXPECT_EQ(colour(qxm::sorn::CDEVINFO_ID_IOTYPE3), 0xFF0000);
  EXPECT_EQ(colour(qxm::sorn::CDEVINFO_ID_IOTYPE4), 0);
  EXPECT_EQ(colour(qxm::sorn::CDEVINFO_ID_OPTION), 0xFF0000);
  // The error message is gone; the user's right click goes to the device tree in the host
  // window, which so becomes the active panel again.
  SetActivePanel(hostPanel);
  sim->clearLog();
  popupOn(item({"DEV", "CFG", "READDEVICE"}));
  EXPECT_EQ(count("3 3 "), 19);
  EXPECT_EQ(colour(qxm::sorn::CDEVINFO_ID_IOTYPE3), 0);
  EXPECT_EQ(integer(devinfo, qxm::sorn::CDEVINFO_ID_IOTYPE3), 3);
  EXPECT_TRUE(ui.script().empty());
}

// A right click on a control of the device page opens the host's help page of its topic, in
// the user's language, from the program's own help folder.
TEST_F(SornNotebook, ARightClickOpensTheTopicsHelpPage) {
  std::vector<std::string> opened;
  hlpSetProgramFolder(QXM_STAGE_DIR);
  hlpSetOpener([&opened](const std::string &target) {
    opened.push_back(target);
    return 0;
  });
  open();
  popupOn(item({"DEV", "CFG", "EDIT"}), true);
  ASSERT_EQ(activeConstant(), "CCONF");
  const int devinfo = tabPage(GetActivePanel(), qxm::sorn::CCONF_ID_TAB, 0);
  ui.rightClick(devinfo, qxm::sorn::CDEVINFO_ID_TAG);
  ui.advance(0.5); // the help is a deferred call of the UI loop
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_THAT(opened.front(), ::testing::EndsWith("Doku/Help_GERMAN/2104.html"));
  hlpSetOpener({});
  hlpSetProgramFolder({});
}

TEST_F(SornNotebook, DeliveryStateItemResetsTheDevice) {
  open();
  const int reset = item({"DEV", "SETTINGS", "DEFAULT"});
  ASSERT_GT(reset, 0);
  sim->clearLog();
  // The reset asks for the administrator whatever the protection.
  DeviceSetDevice(deviceType(), FullAddr(0));
  ui.script().choosePopupMenuItem(reset);
  confirmNext();
  scriptLogin("dedid", "dedid");
  DevicePopupMenu(deviceType());
  EXPECT_THAT(sim->log(), ::testing::Contains(::testing::StartsWith("3 16 8309 2")));
  EXPECT_TRUE(ui.script().empty());
}

class SornENotebook : public SornNotebook {
protected:
  const char *profile() const override { return QXM_FIXTURES_DIR "/sorn/sorne.prof"; }
  int deviceType() const override { return 520; }
};

TEST_F(SornENotebook, ASornEOpensSavesAndStaysASornE) {
  open();
  EXPECT_EQ(systemBusInfo.entries[0].DeviceID, 520);
  popupOn(item({"DEV", "CFG", "EDIT"}), true);
  ASSERT_EQ(activeConstant(), "CCONF");
  sim->clearLog();
  save();
  EXPECT_GT(count("3 16 "), 0);         // written, not refused for a changed fitting
  EXPECT_EQ(words(5, 1).at(0), 0x0032); // still the SornE's hardware word
  EXPECT_TRUE(ui.script().empty());
}

} // namespace
