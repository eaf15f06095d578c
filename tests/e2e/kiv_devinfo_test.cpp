// The Kiv device-information page through the host against the simulated Kiv device (unit
// 3): a read shows the device's fitting, versions and serial settings; the description and
// the write protection typed on the page reach registers 2094-2118 with the host's write.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/host/imports.h"
#include "qxm/host/sprach.h"
#include "qxm/host/tree.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
// Only the generated id constants of the page: the ids the layer hands out.
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::test;

namespace {

constexpr int kCanvas = 5;

class KivDevInfo : public KivHostTest {
protected:
  int page = 0;
  void open() {
    openDeviceInHostWindow();
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    const int frame = GetActivePanel();
    page = qxui::findControl(frame, kCanvas, nullptr)->as<qxui::TabData>()->pages.front().panel;
    ASSERT_GT(page, 0);
  }
  // The host asks before it writes: yes.
  void confirm() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  int val(int control) const {
    int v = 0;
    GetCtrlVal(page, control, &v);
    return v;
  }
  std::string text(int control) const {
    std::string s;
    GetCtrlVal(page, control, &s);
    return s;
  }
};

TEST_F(KivDevInfo, TheReadShowsTheDeviceAndTheWriteTakesDescriptionAndProtection) {
  open();
  // The profile's fitting, versions and serial settings.
  EXPECT_EQ(val(CDEVINFO_ID_IOTYPE1), 1);
  EXPECT_EQ(val(CDEVINFO_ID_IOTYPE3), 3);
  EXPECT_EQ(val(CDEVINFO_ID_IOTYPE4), 4);
  EXPECT_EQ(val(CDEVINFO_ID_HARDW1), 0x40);
  EXPECT_EQ(text(CDEVINFO_ID_VERVAL), "1.37");
  EXPECT_EQ(text(CDEVINFO_ID_VERDISP1), "1.02");
  unsigned baud = 0;
  GetCtrlVal(page, CDEVINFO_ID_BAUD, &baud);
  EXPECT_EQ(baud, 19200u);
  EXPECT_EQ(text(CDEVINFO_ID_DESCR), "KIV");
  int visible = 0;
  GetCtrlAttribute(page, CDEVINFO_ID_EN15, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1); // firmware 293 has the write protection

  ResetTextBox(page, CDEVINFO_ID_DESCR, "Feeder 12");
  ui.commit(page, CDEVINFO_ID_DESCR);
  confirm();
  ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  // Register 2094: write protection; 2095-2118: the description.
  EXPECT_EQ(regs(3, 2094, 1), "ok 0");
  EXPECT_EQ(regs(3, 2095, 5), "ok " + std::to_string('F' | 'e' << 8) + " " + std::to_string('e' | 'd' << 8) + " " +
                                  std::to_string('e' | 'r' << 8) + " " + std::to_string(' ' | '1' << 8) + " " +
                                  std::to_string('2'));
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(text(CDEVINFO_ID_DESCR), "Feeder 12");
  // Write protection ticked on the page: over TCP the device would refuse the set, so the
  // write is refused before any page is written (only the session word 2121 the write always
  // ends with).
  SetCtrlVal(page, CDEVINFO_ID_EN15, 1);
  ui.commit(page, CDEVINFO_ID_EN15);
  sim->clearLog();
  confirm();
  EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), QXM_ERR_ACCESS_DENIED);
  EXPECT_EQ(transactions([](int fc, int) { return fc == 16 || fc == 6; }), std::vector<std::string>{"16 2120 1"});
  EXPECT_EQ(regs(3, 2094, 1), "ok 0");
}

// Under firmware 260 a description typed on the page is written to registers 2095-2118 as
// under any other firmware and comes back with the next read: for a record read at 260, and
// for one read at 293 whose device went to 260 since (the write compares no versions).
TEST_F(KivDevInfo, UnderFirmware260TheDescriptionIsWrittenAndReadBack) {
  open();
  for (const bool readAt260 : {true, false}) {
    SCOPED_TRACE(readAt260 ? "read at 260" : "read at 293");
    ASSERT_EQ(sim->command("set 3 hold 6 293"), "ok");
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    ASSERT_EQ(sim->command("set 3 hold 6 260"), "ok");
    if (readAt260) {
      ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    }
    const std::string typed = readAt260 ? "Feeder 260" : "Feeder 293";
    ResetTextBox(page, CDEVINFO_ID_DESCR, typed.c_str());
    ui.commit(page, CDEVINFO_ID_DESCR);
    confirm();
    ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
    EXPECT_EQ(regs(3, 2095, 1), "ok " + std::to_string('F' | 'e' << 8));
    EXPECT_EQ(regs(3, 2099, 1), "ok " + std::to_string(typed[8] | typed[9] << 8));
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    EXPECT_EQ(text(CDEVINFO_ID_DESCR), typed);
  }
}

// A description changed on the device since the search: the next read brings it into the
// host's tree, not only the next write; a read that fails leaves the tree as it was.
TEST_F(KivDevInfo, AReadBringsTheDevicesDescriptionIntoTheTree) {
  // The driver's notice reaches the tree as in the main window.
  importsHooks().setTreeItemText = [](int index, int fetch) { SetTreeItemText(index, fetch); };
  open();
  EXPECT_STREQ(systemBusInfo.entries[0].Description, "KIV");
  const auto pair = [](char a, char b) { return std::to_string(a | b << 8); };
  ASSERT_EQ(sim->command("set 3 hold 2094 " + pair('H', 'a') + " " + pair('l', 'l') + " " + pair('e', ' ') + " " +
                         pair('7', 0)),
            "ok");
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(text(CDEVINFO_ID_DESCR), "Halle 7");
  EXPECT_STREQ(systemBusInfo.entries[0].Description, "Halle 7");
  ASSERT_EQ(sim->command("set 3 hold 2094 " + pair('X', 0)), "ok");
  ASSERT_EQ(sim->command("fault 3,hold,2199-2214,exception=4"), "ok");
  EXPECT_LT(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_STREQ(systemBusInfo.entries[0].Description, "Halle 7");
  importsHooks().setTreeItemText = nullptr;
}

// A module swapped in slot 2 after the read (the device now reports a digital input there):
// the write is refused with -32 before any page is written, and the page marks slot 2 red.
TEST_F(KivDevInfo, AnotherModuleInSlot2RefusesTheWrite) {
  open();
  EXPECT_EQ(val(CDEVINFO_ID_IOTYPE2), 2);
  ASSERT_EQ(sim->command("set 3 hold 0 " + std::to_string(0x0B41)), "ok");
  sim->clearLog();
  confirm();
  EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), -32);
  EXPECT_EQ(transactions([](int fc, int) { return fc == 16 || fc == 6; }), std::vector<std::string>{});
  const auto colour = [&](int control) {
    int c = -1;
    GetCtrlAttribute(page, control, ATTR_TEXT_COLOR, &c);
    return c;
  };
  EXPECT_EQ(colour(CDEVINFO_ID_STRIO6), 0xFF0000);
  EXPECT_EQ(colour(CDEVINFO_ID_STR2), 0xFF0000);
  for (int other : {CDEVINFO_ID_STRIO5, CDEVINFO_ID_STRIO7, CDEVINFO_ID_STRIO8, CDEVINFO_ID_STRBUS})
    EXPECT_EQ(colour(other), 0) << other;
  // The record keeps the fitting it was read with.
  EXPECT_EQ(val(CDEVINFO_ID_IOTYPE2), 2);
}

// A device with the recorder option: the notebook has the recorder tab, whose page shows the
// logic paths that trigger the recorder (the profile's paths 1, 4 and 18) and the recorders'
// delivery settings; its caption stays German in an English host.
class KivDisturb : public KivDevInfo {
protected:
  const char *profile() const override { return "kiv_disturb"; }
};

TEST_F(KivDisturb, TheRecorderTabShowsTheTriggeringPaths) {
  open();
  const int frame = GetActivePanel();
  const qxui::TabData *tabs = qxui::findControl(frame, kCanvas, nullptr)->as<qxui::TabData>();
  int recorder = 0;
  std::string label;
  for (const qxui::TabPage &pg : tabs->pages) {
    char name[32] = "";
    GetPanelAttribute(pg.panel, ATTR_CONSTANT_NAME, name);
    if (std::string(name) == "CDISTURB") {
      recorder = pg.panel;
      label = qxui::tabLabel(pg);
    }
  }
  ASSERT_GT(recorder, 0) << "no recorder tab";
  EXPECT_EQ(label, "St\xF6rschreiber"); // the page's German title, in every language
  const int paths[] = {CDISTURB_ID_L1,  CDISTURB_ID_L2,  CDISTURB_ID_L4,
                       CDISTURB_ID_L17, CDISTURB_ID_L18, CDISTURB_ID_L32};
  std::vector<int> on;
  for (int c : paths) {
    int v = 0;
    GetCtrlVal(recorder, c, &v);
    on.push_back(v);
  }
  EXPECT_EQ(on, (std::vector<int>{1, 0, 1, 0, 1, 0}));
  int signal = 0, data = 0;
  GetCtrlVal(recorder, CDISTURB_ID_S2UNE, &signal);
  GetCtrlVal(recorder, CDISTURB_ID_DATA1, &data);
  EXPECT_EQ(signal, 1);
  EXPECT_EQ(data, 1);
  // A change on the page is undone: the page only displays.
  SetCtrlVal(recorder, CDISTURB_ID_DATA1, 4);
  ui.commit(recorder, CDISTURB_ID_DATA1);
  GetCtrlVal(recorder, CDISTURB_ID_DATA1, &data);
  EXPECT_EQ(data, 1);
}

} // namespace
