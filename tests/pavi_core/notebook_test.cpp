// The notebook's buttons and the device menu against simulated transmitters in memory.
#include "fixture.h"

#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/menu.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/pages/table.h"
#include "qxm/pavi/panels/calarm_panel.h"
#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/panels/cmatrix_panel.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/panels/cmeter_panel.h"
#include "qxm/pavi/panels/cout_panel.h"
#include "qxm/pavi/panels/ctable_panel.h"
#include "qxm/pavi/panels/cwire_panel.h"
#include "qxm/pavi/panels/panels.h"

#include <qxm/framework/dialog.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

extern int PAVIS_DEV_ITEM, PAVIS_DEV_SIMU, PAVIS_DEV_SET_MODB, PAVIS_DEV_SET_RESET, PAVIS_DEV_PAR_WR;

namespace pv = qxm::pavi;
namespace fw = qxm::framework;
using pavitest::host;
using pavitest::PaviCore;
using ::testing::ElementsAre;

namespace {

std::string itemName(int item) {
  std::string s;
  GetMenuBarAttribute(host().menuBar, item, ATTR_ITEM_NAME, &s);
  return s;
}

int activeTab(const pv::DeviceConfig *r) {
  int tab = -1;
  GetActiveTabPage(r->win.CCONF, CCONF_TAB, &tab);
  return tab;
}

TEST_F(PaviCore, NextStopsOnTheLastTabAndCloseOnlyHides) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  pv::devSetDeviceAddr(4);
  deviceDispParPanel(0);
  SetActiveTabPage(r->win.CCONF, CCONF_TAB, 6);
  ui.commit(r->win.CCONF, CCONF_NEXT);
  EXPECT_EQ(activeTab(r), 7);
  ui.commit(r->win.CCONF, CCONF_NEXT);
  EXPECT_EQ(activeTab(r), 7);
  ui.commit(r->win.CCONF, CCONF_OK);
  int visible = 1;
  GetPanelAttribute(r->win.CCONF, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  // Shown again, the page has the record's values of now.
  r->pars.hardware = 0x4711;
  deviceDispParPanel(0);
  int nlb = 0;
  GetCtrlVal(r->win.CDEVINFO, CDEVINFO_NLB, &nlb);
  EXPECT_EQ(nlb, 0x4711);
}

TEST_F(PaviCore, SaveWithAnotherHardwareWordReportsOnceAndShowsTheDevicePage) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  host().units[4][1078] = 0x0013;
  SetActiveTabPage(r->win.CCONF, CCONF_TAB, 3);
  host().calls.clear();
  ui.script().act([](qxui::test::Driver &d) { d.commit(fw::confirmPanel(), fw::CONFIRM_CONFIRM); });
  ui.commit(r->win.CCONF, CCONF_SAVE);
  EXPECT_THAT(host().calls, ElementsAre("read 1075 5", "error 1 -32"));
  EXPECT_EQ(activeTab(r), 0);
  int bg = 0;
  GetCtrlAttribute(r->win.CDEVINFO, CDEVINFO_NLB, ATTR_TEXT_BGCOLOR, &bg);
  EXPECT_EQ(bg, 0xFF0000);
  // A declined save writes nothing and reports 0, no error.
  host().calls.clear();
  ui.script().act([](qxui::test::Driver &d) { d.commit(fw::confirmPanel(), fw::CONFIRM_CANCEL); });
  ui.commit(r->win.CCONF, CCONF_SAVE);
  EXPECT_THAT(host().calls, ElementsAre("error 1 0"));
}

TEST_F(PaviCore, TheDeviceMenuTitlesAndLabelsItsItems) {
  host().words = {{231, "Ger\xE4t"}, {581, "Ausg\xE4nge"}, {392, "Relais"}, {53, "Simulation"}, {32, "Settings"}};
  add(261, 0x1008A);
  add(5, 0x20005);
  pv::devSetDeviceAddr(0x1008A);
  // The model name of the host's tree for the record's type code, one name per family.
  EXPECT_EQ(itemName(PAVIS_DEV_ITEM), "Pavib Ger\xE4t 10"); // 138 & 0x7F
  EXPECT_EQ(itemName(PAVIS_DEV_SIMU), "Ausg\xE4nge, Relais");
  pv::devSetDeviceAddr(0x20005);
  EXPECT_EQ(itemName(PAVIS_DEV_ITEM), "Pavis Ger\xE4t 5");
  EXPECT_EQ(itemName(PAVIS_DEV_SIMU), "Simulation");
  pv::UpdateMenuLanguage();
  EXPECT_EQ(itemName(PAVIS_DEV_SET_MODB), "MODBUS");
}

// The 600 V and SSR options keep their designed captions in every language, as the NLB
// word's does; the other captions take their words.
TEST_F(PaviCore, TheOptionCaptionsKeepTheirDesignedTextsInEveryLanguage) {
  pv::DeviceConfig *r = add(261, 4);
  host().words = {{1155, "Input: 600 V"}, {1156, "Relay 1: SSR"}, {63, "Description"},
                  {2443, "keine"},        {132, "ungerade"},      {131, "gerade"}};
  pv::cdevinfoUpdateLanguage(r);
  const auto text = [r](int control) {
    char t[64] = "";
    GetCtrlVal(r->win.CDEVINFO, control, t);
    return std::string(t);
  };
  EXPECT_EQ(text(CDEVINFO_STRHIVOLT), "Eingang: 600V");
  EXPECT_EQ(text(CDEVINFO_STRSSR), "Relais 1: SSR");
  EXPECT_EQ(text(CDEVINFO_STRDESCR), "Description");
  // So do the parity items, with their values.
  for (const auto &[index, item, value] : {std::tuple{0, "none", 0}, {1, "odd", 2}, {2, "even", 3}}) {
    std::string label;
    int v = -1;
    GetLabelFromIndex(r->win.CDEVINFO, CDEVINFO_PARITY, index, &label);
    GetValueFromIndex(r->win.CDEVINFO, CDEVINFO_PARITY, index, &v);
    EXPECT_EQ(label, item);
    EXPECT_EQ(v, value);
  }
}

// Two notebooks: a click on the background of A's frame or of any of its pages (the combination
// page's inner pages too) tells the host A, as a click into a field does; a right click does not.
TEST_F(PaviCore, AClickOnANotebooksBackgroundMakesItsDeviceTheHostsCurrentOne) {
  static std::vector<int> told;
  told.clear();
  fw::DeviceImportsTable.SelectedParameter = [](int, int addr, int kind) {
    told.push_back(addr << 4 | kind);
    return 0;
  };
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  host().units[5] = pavitest::pavibRegisters(5, 1, 3, 129);
  pv::DeviceConfig *a = add(261, 4);
  add(261, 5);
  pv::configDisplayPanel(a);
  const pv::PaviWindows &w = a->win;
  for (int panel : {w.CCONF, w.CDEVINFO, w.CMEAS, w.CMATRIX, w.CMATRIX1, w.CMATRIX2, w.CTABLE, w.COUT, w.CMETER,
                    w.CLIMIT, w.CALARM}) {
    ASSERT_GT(panel, 0);
    told.clear();
    pv::devSetDeviceAddr(5); // B chosen in the tree
    ui.panelEvent(panel, EVENT_RIGHT_CLICK);
    EXPECT_TRUE(told.empty()) << panel;
    ui.panelEvent(panel, EVENT_LEFT_CLICK);
    EXPECT_EQ(told, std::vector<int>{4 << 4}) << panel;
  }
}

TEST_F(PaviCore, DeliveryStateAnsweredNoWritesNothingAndReportsNoError) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  add(261, 4);
  pv::devSetDeviceAddr(4);
  host().calls.clear();
  ui.script().act([](qxui::test::Driver &d) { d.commit(fw::confirmPanel(), fw::CONFIRM_CANCEL); });
  ui.chooseMenuItem(host().menuBar, PAVIS_DEV_SET_RESET);
  EXPECT_THAT(host().calls, ElementsAre("error 1 0"));
}

TEST_F(PaviCore, TheModbusPopupWritesOnlyTheSettingsWord) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  host().units[4][515] = 0x0007; // 128000 baud: the popup's ring has no such item
  pv::DeviceConfig *r = add(261, 4);
  pv::devSetDeviceAddr(4);
  host().interfaceType = 1; // TCP: nothing handed to the host's interface
  ui.chooseMenuItem(host().menuBar, PAVIS_DEV_SET_MODB);
  ASSERT_GT(r->win.CMODB, 0);
  SetCtrlVal(r->win.CMODB, CMODB_DELAY, 10);
  host().calls.clear();
  ui.commit(r->win.CMODB, CMODB_SAVE);
  EXPECT_THAT(host().calls, ElementsAre("write 515 1", "error 1 0"));
  // The rate the ring lacks is kept, the delay taken, bits 6-7 cleared.
  EXPECT_EQ(host().units[4][515], 0x0A07);
  EXPECT_EQ(host().units[4][514], 4);
  EXPECT_EQ(r->win.CMODB, -1);
  EXPECT_TRUE(host().interfaceRecord.empty());
}

// Nothing edited on the popup, its save writes the word as the device holds it: bits 6-7, a
// delay below the rate's minimum and a rate the ring lacks. Bits 6-7 went and the delay was
// raised to the minimum.
TEST_F(PaviCore, AnUneditedModbusSaveKeepsTheWord) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  pv::devSetDeviceAddr(4);
  host().interfaceType = 1;
  for (const std::uint16_t word : {0x00C0, 0x01E7, 0x3F5A}) {
    SCOPED_TRACE(word);
    host().units[4][515] = word;
    ui.chooseMenuItem(host().menuBar, PAVIS_DEV_SET_MODB);
    ASSERT_GT(r->win.CMODB, 0);
    host().calls.clear();
    ui.commit(r->win.CMODB, CMODB_SAVE);
    EXPECT_THAT(host().calls, ElementsAre("write 515 1", "error 1 0"));
    EXPECT_EQ(host().units[4][515], word);
  }
}

// 9600 baud picked, then "schliessen": the record keeps the word the device holds, and so do
// the device page and the printout. The record kept 0x3220 where the device holds 0x3222.
TEST_F(PaviCore, ClosingTheModbusPopupWithoutASaveLeavesTheRecordAsTheDeviceHoldsIt) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  host().units[4][515] = 0x3222;
  pv::DeviceConfig *r = add(261, 4);
  pv::devSetDeviceAddr(4);
  ui.chooseMenuItem(host().menuBar, PAVIS_DEV_SET_MODB);
  ASSERT_GT(r->win.CMODB, 0);
  SetCtrlVal(r->win.CMODB, CMODB_BAUD, 9600u);
  ui.commit(r->win.CMODB, CMODB_BAUD);
  ASSERT_EQ(r->pars.modbusWord, 0x3220);
  ui.commit(r->win.CMODB, CMODB_OK);
  EXPECT_EQ(r->win.CMODB, -1);
  EXPECT_EQ(r->pars.modbusWord, 0x3222);
  char baud[64] = "";
  pv::cmodbGetParamValue(r, 1, 0, baud);
  EXPECT_STREQ(baud, "19200");
  unsigned shown = 0;
  GetCtrlVal(r->win.CDEVINFO, CDEVINFO_BAUD, &shown);
  EXPECT_EQ(shown, 19200u);
  EXPECT_EQ(host().units[4][515], 0x3222);
}

// A save the device does not take leaves the record with the settings the device has, and
// the popup's title names the device as its other pages do.
TEST_F(PaviCore, AFailedModbusSaveKeepsTheDevicesSettingsInTheRecord) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  pv::devSetDeviceAddr(4);
  host().words = {{32, "Settings"}};
  ui.chooseMenuItem(host().menuBar, PAVIS_DEV_SET_MODB);
  ASSERT_GT(r->win.CMODB, 0);
  std::string title;
  GetPanelAttribute(r->win.CMODB, ATTR_TITLE, &title);
  EXPECT_NE(title.find("Pavib 4"), std::string::npos) << title;
  EXPECT_NE(title.find("Settings"), std::string::npos) << title;
  const std::uint16_t inDevice = host().units[4][515];
  ASSERT_EQ(r->pars.modbusWord, inDevice);
  const int want = (inDevice & 7) == 0 ? 38400 : 9600;
  SetCtrlVal(r->win.CMODB, CMODB_BAUD, static_cast<unsigned>(want));
  ui.commit(r->win.CMODB, CMODB_BAUD);
  SetCtrlVal(r->win.CMODB, CMODB_PARITY, 3);
  ui.commit(r->win.CMODB, CMODB_PARITY);
  ASSERT_NE(r->pars.modbusWord, inDevice); // every commit takes the popup into the record
  host().failAt[515] = QXM_ERR_TIMEOUT;
  host().calls.clear();
  ui.commit(r->win.CMODB, CMODB_SAVE);
  EXPECT_THAT(host().calls, ElementsAre("write 515 1", "error 1 " + std::to_string(QXM_ERR_TIMEOUT)));
  EXPECT_EQ(r->pars.modbusWord, inDevice);
  EXPECT_EQ(host().units[4][515], inDevice);
  EXPECT_TRUE(host().interfaceRecord.empty());
  // Opened again and saved, the new settings reach the device and stay in the record.
  host().failAt.clear();
  ui.chooseMenuItem(host().menuBar, PAVIS_DEV_SET_MODB);
  SetCtrlVal(r->win.CMODB, CMODB_PARITY, 3);
  ui.commit(r->win.CMODB, CMODB_SAVE);
  EXPECT_EQ(pv::cmodbGetParity(r), 3);
  EXPECT_EQ(host().units[4][515], r->pars.modbusWord);
}

TEST_F(PaviCore, AFailedOpenReadIsReportedAndThePopupOpens) {
  pv::DeviceConfig *r = add(261, 4); // no transmitter answers
  pv::devSetDeviceAddr(4);
  host().calls.clear();
  ui.chooseMenuItem(host().menuBar, PAVIS_DEV_SET_MODB);
  EXPECT_THAT(host().calls, ElementsAre("read 514 2", "error 2 " + std::to_string(QXM_ERR_TIMEOUT)));
  EXPECT_GT(r->win.CMODB, 0);
}

TEST_F(PaviCore, TheDevicePageTakesTheVariantAndItsDefaults) {
  pv::DeviceConfig *r = add(261, 4);
  const int p = r->win.CDEVINFO;
  struct Case {
    int variant, code;
    bool two, hi, ssr, active;
  };
  for (const Case &c : {Case{1, 261, true, true, false, false}, Case{0, 5, false, true, false, true},
                        Case{3, 773, true, false, false, true}}) {
    int index = -1;
    GetIndexFromValue(p, CDEVINFO_DEVTYPE, &index, c.variant);
    ui.setIndex(p, CDEVINFO_DEVTYPE, index);
    ui.commit(p, CDEVINFO_DEVTYPE);
    EXPECT_EQ(r->DeviceID, c.code);
    EXPECT_EQ((r->pars.typeWord >> 8) & 0xF, c.variant);
    EXPECT_EQ(bool(r->pars.typeWord & 0x04), c.two) << c.variant;
    EXPECT_EQ(bool(r->pars.typeWord & 0x20), c.hi) << c.variant;
    EXPECT_EQ(bool(r->pars.typeWord & 0x40), c.ssr) << c.variant;
    EXPECT_EQ(bool(r->pars.output[0].word & 0x04), c.active) << c.variant;
    EXPECT_EQ(bool(r->pars.output[1].word & 0x04), c.active) << c.variant;
    int dimmed = -1;
    GetCtrlAttribute(p, CDEVINFO_TWOCURR, ATTR_DIMMED, &dimmed);
    EXPECT_EQ(dimmed, c.variant == 1 ? 1 : 0);
  }
  int index = -1;
  GetIndexFromValue(p, CDEVINFO_DEVTYPE, &index, 255);
  ui.setIndex(p, CDEVINFO_DEVTYPE, index);
  ui.commit(p, CDEVINFO_DEVTYPE);
  EXPECT_EQ(r->DeviceID, 65285);
  EXPECT_EQ(r->pars.typeWord & 0xFF00, 0xFF00);
  // Description and hardware word within their bounds.
  struct Text {
    const char *in, *out;
  };
  for (const Text &t : {Text{"TWELVE_CHARS", "TWELVE_C"}, Text{"", ""}}) {
    ResetTextBox(p, CDEVINFO_DESCR, t.in);
    ui.commit(p, CDEVINFO_DESCR);
    EXPECT_STREQ(r->pars.description, t.out);
  }
  for (const auto &[in, out] : {std::pair{70000, 65535}, std::pair{-3, 0}}) {
    SetCtrlVal(p, CDEVINFO_NLB, in);
    ui.commit(p, CDEVINFO_NLB);
    EXPECT_EQ(r->pars.hardware, out);
  }
}

} // namespace

namespace {
// The item of a menu bar with that name, searched over the ids the bar may hold.
int findItem(int bar, const char *name) {
  for (int id = 1; id < 400; ++id) {
    std::string s;
    if (GetMenuBarAttribute(bar, id, ATTR_ITEM_NAME, &s) >= 0 && s == name)
      return id;
  }
  return 0;
}

TEST_F(PaviCore, TheUnitMenuAnswersTheChosenCode) {
  host().words = {{546, "electrical"}, {436, "Temperature"}, {465, "Volume rate"}};
  EXPECT_EQ(pv::unitUpdateLanguage(), 256); // built by the driver's start
  const int bar = pv::unitMenuBarForTests();
  ASSERT_GT(bar, 0);
  struct Case {
    const char *item;
    int code;
  };
  for (const Case &c :
       {Case{"---", 1}, Case{"m/min", 1451}, Case{"Temperature", 6}, Case{"g/h", 1640}, Case{"1/s", 53}}) {
    const int item = findItem(bar, c.item);
    ASSERT_GT(item, 0) << c.item;
    ui.script().choosePopupMenuItem(item);
    EXPECT_EQ(pv::unitMenuCode(host().mainPanel, 10, 10), c.code) << c.item;
  }
  ui.script().dismissPopupMenu();
  EXPECT_EQ(pv::unitMenuCode(host().mainPanel, 10, 10), 0);
  // Relabelled: groups and quantities; the rates and "---" keep their texts.
  EXPECT_GT(findItem(bar, "electrical"), 0);
  EXPECT_GT(findItem(bar, "Volume rate"), 0);
  EXPECT_GT(findItem(bar, "m^3/min"), 0);
  pv::unitCloseMenu();
  EXPECT_EQ(pv::unitMenuCode(host().mainPanel, 10, 10), -1);
  EXPECT_EQ(pv::unitUpdateLanguage(), -1);
}

} // namespace

namespace {

TEST_F(PaviCore, ALanguageChangeRelabelsTheModbusPopupOfTheSelectedRecord) {
  host().units[5] = pavitest::pavibRegisters(5, 1, 3, 129);
  add(261, 4, 0, "FIRST");
  pv::DeviceConfig *second = add(261, 5, 0, "SECOND");
  pv::devSetDeviceAddr(5);
  ui.chooseMenuItem(host().menuBar, PAVIS_DEV_SET_MODB);
  ASSERT_GT(second->win.CMODB, 0);
  int parity = -1;
  GetCtrlVal(second->win.CMODB, CMODB_PARITY, &parity);
  host().words = {{159, "Parity"}, {32, "Settings"},  {2444, "Antwortverz\xF6gerung"},
                  {2443, "keine"}, {132, "ungerade"}, {131, "gerade"}};
  deviceUpdateLanguage(5, 9);
  std::string label;
  GetCtrlVal(second->win.CMODB, CMODB_STRPARITY, &label);
  EXPECT_EQ(label, "Parity");
  // The response delay's caption, its unit and the parity items keep their built texts in
  // every language; the ring keeps its value.
  GetCtrlVal(second->win.CMODB, CMODB_STRSTOP_2, &label);
  EXPECT_EQ(label, "Response Delay");
  GetCtrlVal(second->win.CMODB, CMODB_STRSTOP_3, &label);
  EXPECT_EQ(label, "ms");
  for (const auto &[index, item] : {std::pair{0, "none"}, {1, "odd"}, {2, "even"}}) {
    GetLabelFromIndex(second->win.CMODB, CMODB_PARITY, index, &label);
    EXPECT_EQ(label, item);
  }
  int after = -2;
  GetCtrlVal(second->win.CMODB, CMODB_PARITY, &after);
  EXPECT_EQ(after, parity);
  std::string title;
  GetPanelAttribute(second->win.CMODB, ATTR_TITLE, &title);
  EXPECT_NE(title.find("Settings"), std::string::npos);
}

} // namespace

namespace {

// Every tab of the notebook carries its own small picture.
TEST_F(PaviCore, EveryNotebookTabHasItsPicture) {
  const pv::DeviceConfig *r = add(261, 4);
  int tabs = 0;
  GetNumTabPages(r->win.CCONF, CCONF_TAB, &tabs);
  ASSERT_EQ(tabs, 8);
  for (int tab = 0; tab < tabs; ++tab) {
    int bitmap = 0, width = 0, height = 0;
    ASSERT_GE(GetCtrlBitmap(r->win.CCONF, CCONF_TAB, tab, &bitmap), 0) << tab;
    ASSERT_GT(bitmap, 0) << tab;
    ASSERT_GE(GetBitmapInfo(bitmap, &width, &height), 0) << tab;
    EXPECT_EQ(width, 12) << tab;
    EXPECT_EQ(height, 12) << tab;
  }
}

} // namespace

namespace qxm::pavi {
int cconfHelp(int event, int eventData1, int eventData2, int control);
int cdevinfoHelp(int event, int eventData1, int eventData2, int control);
} // namespace qxm::pavi

namespace {

// The help topics a right click opens ("help N"), nothing for a control without one.
std::vector<std::string> helpShown(const std::function<int()> &click) {
  host().calls.clear();
  const int taken = click();
  ProcessSystemEvents();
  std::vector<std::string> shown;
  for (const std::string &c : host().calls)
    if (c.rfind("help ", 0) == 0)
      shown.push_back(c);
  EXPECT_EQ(taken != 0, !shown.empty());
  return shown;
}

// A right click on a page's control opens that control's topic; the first and the last
// control of every topic, and a control of each page that has none.
TEST_F(PaviCore, ARightClickOnAPageControlOpensItsHelpTopic) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  pv::devSetDeviceAddr(4);
  pv::cmodbDisplayPanel(r);
  pv::cwireDisplayPanel(r);
  using Help = int (*)(int, int, int, int);
  const auto meas = [](int event, int d1, int d2, int control) {
    return pv::cmeasHelp(event, d1, d2, control, pv::PavisInfos().at(pv::PavisInfos().count() - 1));
  };
  const struct {
    Help help;
    int *control;
    int topic; // 0: none
  } cases[] = {
      {&pv::cconfHelp, &CCONF_SAVE, 1767},
      {&pv::cconfHelp, &CCONF_NEXT, 1768},
      {&pv::cconfHelp, &CCONF_OK, 1769},
      {&pv::cconfHelp, &CCONF_TAB, 0},
      {&pv::cdevinfoHelp, &CDEVINFO_DEVID, 1702},
      {&pv::cdevinfoHelp, &CDEVINFO_DESCR, 1703},
      {&pv::cdevinfoHelp, &CDEVINFO_STRCONFIGDATE, 1704},
      {&pv::cdevinfoHelp, &CDEVINFO_VERSION, 1705},
      {&pv::cdevinfoHelp, &CDEVINFO_NLB, 1706},
      {&pv::cdevinfoHelp, &CDEVINFO_DEVADDR, 1707},
      {&pv::cdevinfoHelp, &CDEVINFO_BAUD, 1708},
      {&pv::cdevinfoHelp, &CDEVINFO_STOP, 1708},
      {&pv::cdevinfoHelp, &CDEVINFO_STROUT1, 0},
      {meas, &CMEAS_FREQ, 1710},
      {meas, &CMEAS_TSET, 1711},
      {meas, &CMEAS_FREQLIST, 1712},
      {meas, &CMEAS_GROUNDED, 1714},
      {meas, &CMEAS_DETECT, 1715},
      {meas, &CMEAS_MESSART1, 1716},
      {meas, &CMEAS_ANSCHL2, 1717},
      {meas, &CMEAS_SENSOR1, 1718},
      {meas, &CMEAS_SENSVAL2, 1719},
      {meas, &CMEAS_TREF1, 1720},
      {meas, &CMEAS_OPEN2, 1721},
      {meas, &CMEAS_SHORT1, 1722},
      {meas, &CMEAS_RD2, 1723},
      {meas, &CMEAS_VA1, 1724},
      {meas, &CMEAS_VE2, 1725},
      {meas, &CMEAS_UNIT1, 0},
      {&pv::cmatrixHelp, &CMATRIX_FACTOR1, 1727},
      {&pv::cmatrixHelp, &CMATRIX_UNIT2, 1727},
      {&pv::cmatrixHelp, &CMATRIX_CHAN, 0},
      {&pv::cmatrixHelp1, &CMATRIX1_MATRIX1, 1728},
      {&pv::cmatrixHelp1, &CMATRIX1_OA1, 1729},
      {&pv::cmatrixHelp1, &CMATRIX1_ZOE1, 1729},
      {&pv::cmatrixHelp1, &CMATRIX1_ABSVAL1, 1730},
      {&pv::cmatrixHelp1, &CMATRIX1_SW1, 0},
      {&pv::cmatrixHelp2, &CMATRIX2_MATRIX2, 1728},
      {&pv::cmatrixHelp2, &CMATRIX2_ZOA2, 1729},
      {&pv::cmatrixHelp2, &CMATRIX2_ABSVAL2, 1730},
      {&pv::cmatrixHelp2, &CMATRIX2_SW2, 0},
      {&pv::ctableHelp, &CTABLE_LINEAR1, 1732},
      {&pv::ctableHelp, &CTABLE_QUADRAT2, 1733},
      {&pv::ctableHelp, &CTABLE_ZYLINDER1, 1734},
      {&pv::ctableHelp, &CTABLE_ACTIVE2, 1735},
      {&pv::ctableHelp, &CTABLE_EDIT1, 1736},
      {&pv::ctableHelp, &CTABLE_Y2, 1736},
      {&pv::ctableHelp, &CTABLE_SCALE, 1737},
      {&pv::ctableHelp, &CTABLE_GRAPH1, 0},
      {&pv::coutHelp, &COUT_OUTTYPE1, 1739},
      {&pv::coutHelp, &COUT_ME2, 1740},
      {&pv::coutHelp, &COUT_OUTLIMIT2, 1741},
      {&pv::coutHelp, &COUT_INVERSE1, 1742},
      {&pv::coutHelp, &COUT_ERR2, 1743},
      {&pv::coutHelp, &COUT_ERRSOURCE1, 1744},
      {&pv::coutHelp, &COUT_HOLD2, 1745},
      {&pv::coutHelp, &COUT_OFS1, 1746},
      {&pv::coutHelp, &COUT_GAIN2, 1746},
      {&pv::coutHelp, &COUT_ACTIVE1, 0},
      {&pv::climitHelp, &CLIMIT_GRADTIME, 1748},
      {&pv::climitHelp, &CLIMIT_TONLIMITB, 1749},
      {&pv::climitHelp, &CLIMIT_TOFFLIMIT, 1750},
      {&pv::climitHelp, &CLIMIT_LIMIT4, 1751},
      {&pv::climitHelp, &CLIMIT_ABSVAL1, 1752},
      {&pv::climitHelp, &CLIMIT_GRADIENT4, 1753},
      {&pv::climitHelp, &CLIMIT_LIMON1, 1754},
      {&pv::climitHelp, &CLIMIT_LIMOFF4, 1755},
      {&pv::climitHelp, &CLIMIT_OA1, 1756},
      {&pv::climitHelp, &CLIMIT_OE4, 1756},
      {&pv::climitHelp, &CLIMIT_UNIT1, 0},
      {&pv::calarmHelp, &CALARM_TON, 1757},
      {&pv::calarmHelp, &CALARM_TOFF, 1758},
      {&pv::calarmHelp, &CALARM_RELAIS10, 1759},
      {&pv::calarmHelp, &CALARM_ALARM16, 1759},
      {&pv::calarmHelp, &CALARM_ALARM17, 0},
      {&pv::cmeterHelp, &CMETER_SOURCE, 1771},
      {&pv::cmeterHelp, &CMETER_TIME, 1771},
      {&pv::cmeterHelp, &CMETER_ACTIVE, 1772},
      {&pv::cmeterHelp, &CMETER_SCALE, 1772},
      {&pv::cmeterHelp, &CMETER_STRU, 0},
      {&pv::cmodbHelp, &CMODB_SAVE, 1760},
      {&pv::cmodbHelp, &CMODB_STOP, 1760},
      {&pv::cwireHelp, &CWIRE_START, 1761},
      {&pv::cwireHelp, &CWIRE_STATUS, 1761},
      {&pv::cwireHelp, &CWIRE_LED, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(*c.control);
    ASSERT_GT(*c.control, 0); // its panel is built
    const std::vector<std::string> expect =
        c.topic ? std::vector<std::string>{"help " + std::to_string(c.topic)} : std::vector<std::string>{};
    EXPECT_EQ(helpShown([&] { return c.help(EVENT_RIGHT_CLICK, 0, 0, *c.control); }), expect);
  }
  // A left click opens nothing; the settling time's topic follows the variant.
  EXPECT_TRUE(helpShown([] { return pv::coutHelp(EVENT_LEFT_CLICK, 0, 0, COUT_HOLD1); }).empty());
  r->pars.typeWord = static_cast<std::uint16_t>((r->pars.typeWord & ~0xF00) | 0x300);
  EXPECT_THAT(helpShown([&] { return pv::cmeasHelp(EVENT_RIGHT_CLICK, 0, 0, CMEAS_TSET, r); }),
              ElementsAre("help 1713"));
}

} // namespace
