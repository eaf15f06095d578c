// The configuration notebook of a record: binding of every page, lifetime across record
// removal, close, a failed build, the NEXT walk and the notebook's buttons.
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/cconf.h>

#include <qxm/framework/dialog.h>
#include <qxm/panels_inside.h>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;

// Entries of every page the notebook holds, its containers' pages included.
constexpr int kPageEntries[] = {PNL_CDEVINFO,  PNL_CMEAS,     PNL_CMEAN,    PNL_CLIMIT,    PNL_CLOGIC, PNL_CIO_1_3,
                                PNL_CIO_4_5,   PNL_CIO_6_7,   PNL_CIO_8_9,  PNL_CIO_10_11, PNL_CHOUR,  PNL_CLOGPAR,
                                PNL_CINTERF,   PNL_CDISPLAY,  PNL_CTFTDISP, PNL_CREGISTER, PNL_CZONE,  PNL_CLOGSET,
                                PNL_CLOGGER,   PNL_CLOGMETER, PNL_CDISTURB, PNL_CETHER,    PNL_CPROFI, PNL_CDISPPAR,
                                PNL_CDISPFULL, PNL_CDISPHARM, PNL_CTFTPAR,  PNL_CTFTPAGES, PNL_CFLOAT, PNL_C16BIT};

void *callbackData(int panel) {
  void *data = nullptr;
  GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data);
  return data;
}

int activeTab(const DeviceConfig &r) {
  int a = -1;
  GetActiveTabPage(r.panels[PNL_CCONF], CCONF_TAB, &a);
  return a;
}

std::string selIndex(const DeviceConfig &r) {
  char text[16] = "";
  GetCtrlVal(r.panels[PNL_CCONF], CCONF_SELINDEX, text);
  return text;
}

class Notebook : public Core {};

TEST_F(Notebook, EveryPageIsStoredAndBoundToItsRecord) {
  DeviceConfig &r = addDevice((1 << 16) | 5);
  ASSERT_EQ(configDisplayPanel(r), 0);
  ASSERT_GT(r.panels[PNL_CCONF], 0);
  EXPECT_EQ(callbackData(r.panels[PNL_CCONF]), &r);
  for (int entry : kPageEntries) {
    SCOPED_TRACE(entry);
    ASSERT_GT(r.panels[entry], 0);
    EXPECT_EQ(callbackData(r.panels[entry]), &r);
  }
  int page = 0;
  GetPanelHandleFromTabPage(r.panels[PNL_CREGISTER], CREGISTER_TAB, 1, &page);
  EXPECT_EQ(r.panels[PNL_C16BIT], page);
  EXPECT_EQ(configGetTabIndexFromPanelHandle(r.panels[PNL_CZONE], r), 16);
  EXPECT_EQ(configGetTabIndexFromPanelHandle(12345, r), -1);
  // The logger tab opens on its settings page.
  int logger = -1;
  GetActiveTabPage(r.panels[PNL_CLOGPAR], CLOGPAR_TAB, &logger);
  EXPECT_EQ(logger, 0);
  // Shown, with the host told that the parameter set of the device is selected.
  int visible = 0;
  GetPanelAttribute(r.panels[PNL_CCONF], ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  EXPECT_THAT(hostCalls(), ::testing::Contains("NotifySelected(4,65541,0)"));
}

TEST_F(Notebook, TheTitleAndTheLabelsFollowTheLanguage) {
  DeviceConfig &r = addDevice((1 << 16) | 5, "Feeder");
  ASSERT_EQ(configDisplayPanel(r), 0);
  std::string title;
  GetPanelAttribute(r.panels[PNL_CCONF], ATTR_TITLE, &title);
  EXPECT_EQ(title, "Konfiguration"); // no word 68: the title stays
  hostWords()[68] = "Configurations";
  hostWords()[212] = "input";
  hostWords()[42] = "Display";
  hostWords()[652] = "Save";
  configUpdateLanguage(r);
  GetPanelAttribute(r.panels[PNL_CCONF], ATTR_TITLE, &title);
  EXPECT_NE(title.find("Configurations"), std::string::npos) << title;
  EXPECT_NE(title.find("Feeder"), std::string::npos) << title;
  std::string label;
  GetTabPageAttribute(r.panels[PNL_CCONF], CCONF_TAB, 1, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "Input"); // capital first letter
  GetTabPageAttribute(r.panels[PNL_CCONF], CCONF_TAB, 13, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "Display (LED)");
  GetTabPageAttribute(r.panels[PNL_CCONF], CCONF_TAB, 5, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "I/O 1-3"); // the I/O tabs keep theirs
  GetTabPageAttribute(r.panels[PNL_CCONF], CCONF_TAB, 2, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "Mittelwerte"); // a word without text leaves the label
  GetCtrlAttribute(r.panels[PNL_CCONF], CCONF_SAVE, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "Save");
}

TEST_F(Notebook, CloseLeavesEveryHandleAtMinusOne) {
  DeviceConfig &r = addDevice((1 << 16) | 5);
  ASSERT_EQ(configDisplayPanel(r), 0);
  const int cconf = r.panels[PNL_CCONF];
  configClose(r, 1);
  for (int entry = PNL_CCLOCK; entry < PNL_VMEAS; ++entry)
    EXPECT_EQ(r.panels[entry], -1) << entry;
  EXPECT_EQ(DisplayPanel(cconf), UIEInvalidPanel);
  configClose(r, 1); // nothing left: nothing happens
  EXPECT_EQ(r.panels[PNL_CCONF], -1);
  // The next display builds the notebook again.
  ASSERT_EQ(configDisplayPanel(r), 0);
  EXPECT_GT(r.panels[PNL_CCONF], 0);
}

TEST_F(Notebook, AFailedBuildGivesMinus28AndStoresNothing) {
  DeviceConfig &r = addDevice((1 << 16) | 5);
  EXPECT_EQ(configInit(r, 9999, 0, 0), -28); // no such parent panel
  EXPECT_EQ(r.panels[PNL_CCONF], -1);
  EXPECT_EQ(r.panels[PNL_CDEVINFO], -1);
}

TEST_F(Notebook, RemovingAnEarlierRecordLeavesALaterNotebookWorking) {
  addDevice((1 << 16) | 5, "First");
  DeviceConfig &second = addDevice((1 << 16) | 6, "Second");
  ASSERT_EQ(configDisplayPanel(second), 0);
  const int cconf = second.panels[PNL_CCONF];
  ASSERT_EQ(deviceRemoveDevice((1 << 16) | 5), 0);
  DeviceConfig *now = devGetConfigFromAddr((1 << 16) | 6);
  ASSERT_NE(now, nullptr);
  ASSERT_EQ(now->panels[PNL_CCONF], cconf);
  EXPECT_EQ(callbackData(cconf), now);
  // A commit on the notebook reaches the record: NEXT from the device page to measurement.
  ASSERT_EQ(ui.commit(cconf, CCONF_NEXT), 0);
  EXPECT_EQ(activeTab(*now), 1);
}

TEST_F(Notebook, NextWalksThePagesAndThePositions) {
  DeviceConfig &r = addDevice((1 << 16) | 5);
  std::fill(std::begin(r.p.hw.modules), std::end(r.p.hw.modules), std::uint8_t{0xFF});
  r.p.hw.modules[4] = 0x03; // digital input at position 4
  r.p.hw.modules[8] = 0x04; // digital output at position 8
  ASSERT_EQ(configDisplayPanel(r), 0);
  const int cconf = r.panels[PNL_CCONF];
  SetActiveTabPage(cconf, CCONF_TAB, 1);
  ASSERT_EQ(ui.commit(cconf, CCONF_NEXT), 0);
  EXPECT_EQ(activeTab(r), 6); // I/O 4,5
  EXPECT_EQ(selIndex(r), "5");
  ASSERT_EQ(ui.commit(cconf, CCONF_NEXT), 0);
  EXPECT_EQ(activeTab(r), 2); // mean values
  EXPECT_EQ(selIndex(r), "-");
  SetActiveTabPage(cconf, CCONF_TAB, 4);
  ASSERT_EQ(ui.commit(cconf, CCONF_NEXT), 0);
  EXPECT_EQ(activeTab(r), 8); // I/O 8,9
  EXPECT_EQ(selIndex(r), "9");
  const bool logger = cdevinfoHasLogger(r) != 0;
  ASSERT_EQ(ui.commit(cconf, CCONF_NEXT), 0);
  EXPECT_EQ(activeTab(r), logger ? 11 : 13);
  EXPECT_EQ(selIndex(r), "-");
  // With a logger the walk goes to the logger tab, without it to the LED display.
  r.p.hw.options ^= kOptLogger;
  SetActiveTabPage(cconf, CCONF_TAB, 8);
  r.CurrentIoPosition = 8;
  configDisplayNextPanel(r);
  EXPECT_EQ(activeTab(r), logger ? 13 : 11);
  // NEXT on the time-zone tab does nothing.
  SetActiveTabPage(cconf, CCONF_TAB, 16);
  ASSERT_EQ(ui.commit(cconf, CCONF_NEXT), 0);
  EXPECT_EQ(activeTab(r), 16);
}

TEST_F(Notebook, OkClosesAndADeclinedSaveReportsNothing) {
  DeviceConfig &r = addDevice((1 << 16) | 5);
  ASSERT_EQ(configDisplayPanel(r), 0);
  const int cconf = r.panels[PNL_CCONF];
  ui.script().act([](qxui::test::Driver &d) { // the confirmation is declined
    d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CANCEL);
  });
  device().takeLog();
  hostCalls().clear();
  ASSERT_EQ(ui.commit(cconf, CCONF_SAVE), 0);
  for (const std::string &c : hostCalls())
    EXPECT_NE(c, "ErrorMessage(1,4,65541,1)");
  EXPECT_THAT(device().log, ::testing::Not(::testing::Contains(::testing::StartsWith("W "))));
  ASSERT_EQ(ui.commit(cconf, CCONF_OK), 0);
  EXPECT_EQ(r.panels[PNL_CCONF], -1);
  EXPECT_EQ(DisplayPanel(cconf), UIEInvalidPanel);
}

// The notebook is a window of its own: its frame's close box closes it as OK does.
TEST_F(Notebook, TheFramesCloseBoxClosesAsOkDoes) {
  DeviceConfig &r = addDevice((1 << 16) | 5);
  ASSERT_EQ(configDisplayPanel(r), 0);
  const int cconf = r.panels[PNL_CCONF];
  ui.closePanel(cconf);
  EXPECT_EQ(r.panels[PNL_CCONF], -1);
  EXPECT_EQ(DisplayPanel(cconf), UIEInvalidPanel);
}

// Two devices, B chosen in the tree: a left click or double click on the background of A's
// notebook, its frame or any panel inside it (the pages, the containers' pages, the I/O
// controls' panels), tells the host that A is worked on; a right click tells nothing.
TEST_F(Notebook, AClickOnANotebooksBackgroundMakesItsDeviceTheHostsCurrentOne) {
  constexpr int kA = (1 << 16) | 5, kB = (1 << 16) | 6;
  addDevice(kA, "A");
  addDevice(kB, "B");
  DeviceConfig &a = *devGetConfigFromAddr(kA);
  // Digital inputs and outputs, analog outputs: every kind of I/O control.
  const std::uint8_t modules[] = {0x03, 0x04, 0x03, 0x04, 0x03, 0x04, 0x03, 0x01, 0x01, 0x01, 0x01};
  std::copy(std::begin(modules), std::end(modules), std::begin(a.p.hw.modules));
  ASSERT_EQ(configDisplayPanel(a), 0);
  std::vector<int> panels{a.panels[PNL_CCONF]};
  qxm::test::collectPanelsInside(a.panels[PNL_CCONF], panels);
  for (int entry : kPageEntries)
    EXPECT_THAT(panels, ::testing::Contains(a.panels[entry])) << entry;
  for (int control : a.ioControl) {
    if (control > 0) {
      EXPECT_THAT(panels, ::testing::Contains(control));
    }
  }
  qxm::test::expectEveryBackgroundClickTells(
      panels,
      [&] {
        deviceSetDevice(kB);
        hostCalls().clear();
      },
      [&](int panel, int event) { ui.panelEvent(panel, event); }, [] { return hostCalls(); },
      "NotifySelected(4,65541,0)");
}

} // namespace
} // namespace ostratest
