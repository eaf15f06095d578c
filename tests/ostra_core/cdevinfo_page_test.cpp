// The device-information page against its record: fill and take, the tab dimming table,
// the key filters, the difference marks and the double clicks.
#include <qxm/framework/dialog.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/pages/cmodb.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdevinfo.h>
#include <qxm/ostra/panels/cmodb.h>

#include <array>
#include <cstring>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;

class DevinfoPage : public Core {
protected:
  DeviceConfig *r = nullptr;
  int page = 0;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice((1 << 16) | 5);
    r->p.hw.cu = qxm::core::versionMake(1, 20, 1628);
    ASSERT_EQ(configDisplayPanel(*r), 0);
    page = r->panels[PNL_CDEVINFO];
  }
  int val(int control) {
    int v = -1;
    GetCtrlVal(page, control, &v);
    return v;
  }
  std::string text(int control) {
    char t[128] = "";
    GetCtrlVal(page, control, t);
    return t;
  }
  int tabDimmed(int panel, int tab, int index) {
    int d = -1;
    GetTabPageAttribute(panel, tab, index, ATTR_DIMMED, &d);
    return d;
  }
  // The user changes a control: the page's callback takes it (a changed hardware builds
  // the notebook again, so the page is looked up anew).
  void commit(int control, int value) {
    ASSERT_EQ(ui.setValue(page, control, value), 0);
    page = r->panels[PNL_CDEVINFO];
    ASSERT_GT(page, 0);
  }
};

TEST_F(DevinfoPage, FillAndTake) {
  // A bus-type byte the ring does not know shows the first item and is stored back as 0.
  r->p.hw.options = 0x0400 | kOptLogger | kOptDisplay;
  cdevinfoSetConfigToPanel(*r);
  EXPECT_EQ(val(CDEVINFO_BUSTYPE), 0);
  cdevinfoGetModuleInfoFromPanel(*r, 0);
  EXPECT_EQ((r->p.hw.options >> 8) & 0xFF, 0u);
  // The rebuilt bus ring: value 3 is Ethernet + RS485 (0x11).
  commit(CDEVINFO_BUSTYPE, 3);
  EXPECT_EQ((r->p.hw.options >> 8) & 0xFF, 0x11u);
  // TFT on while the LED display is on: the LED display goes off, and is shown so.
  commit(CDEVINFO_TFT, 1);
  EXPECT_EQ(r->p.hw.options & kOptDisplay, 0u);
  EXPECT_NE(r->p.hw.options & kOptTft, 0u);
  EXPECT_EQ(val(CDEVINFO_DISPLAY), 0);
  commit(CDEVINFO_DISPLAY, 1);
  EXPECT_EQ(r->p.hw.options & kOptTft, 0u);
  // An empty tag becomes OSTRA; texts and the logger memory round trip.
  ResetTextBox(page, CDEVINFO_TAG, "");
  ResetTextBox(page, CDEVINFO_DESCR, "Einspeisung Halle 3");
  SetCtrlVal(page, CDEVINFO_LOGSIZE, 3.0f);
  cdevinfoGetModuleInfoFromPanel(*r, 0);
  EXPECT_STREQ(r->p.texts.tag, "OSTRA");
  EXPECT_STREQ(r->p.texts.description, "Einspeisung Halle 3");
  EXPECT_EQ(r->p.hw.loggerMemory, 3145728u);
  r->p.hw.loggerMemory = 5ull << 30; // 5 GiB keeps all 64 bits
  cdevinfoSetConfigToPanel(*r);
  float mb = 0;
  GetCtrlVal(page, CDEVINFO_LOGSIZE, &mb);
  EXPECT_EQ(mb, 5120.0f);
  cdevinfoGetModuleInfoFromPanel(*r, 0);
  EXPECT_EQ(r->p.hw.loggerMemory, 5ull << 30);
  EXPECT_EQ(text(CDEVINFO_VERSCU), "1.20.1628");
}

// An interface's rate, parity or stop bits that the page's rings do not list are shown as the
// device holds them, an item of their own named as the printout names them, which the next
// listed setting removes (the rings kept the item shown before: an earlier device's setting).
TEST_F(DevinfoPage, SerialSettingsTheRingsDoNotListAreShownAsStored) {
  const struct {
    const char *what;
    int interfaceIndex;
    std::uint32_t baud;
    std::uint16_t mode;
    int ring;
    int shown;
    int printoutRow, printoutPart; // the printout's text of the setting
  } cases[] = {
      {"300 baud on X4", 0, 300, 0x0010, CDEVINFO_BAUD1, 300, 1, 0},
      {"parity code 3 on X8", 1, 9600, 0x00D0, CDEVINFO_PARITY2, 3, 2, 2},
      {"stop-bit code 0 on X4", 0, 19200, 0x0080, CDEVINFO_STOP1, 0, 2, 1},
      {"stop-bit code 3 on X8", 1, 4800, 0x0030, CDEVINFO_STOP2, 3, 2, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    r->p.modbus1 = r->p.modbus2 = ModbusSettings{1, 38400, 0x0090}; // listed: 38400, even, 1
    cdevinfoSetConfigToPanel(*r);
    ModbusSettings &m = c.interfaceIndex == 1 ? r->p.modbus2 : r->p.modbus1;
    m.baudRate = c.baud;
    m.mode = c.mode;
    cdevinfoSetConfigToPanel(*r);
    EXPECT_EQ(val(c.ring), c.shown);
    int index = -1;
    char label[64] = "";
    EXPECT_GE(GetCtrlIndex(page, c.ring, &index), 0);
    GetLabelFromIndex(page, c.ring, index, label);
    char printed[kParamTextCapacity] = "";
    cmodbGetParamValue(*r, c.printoutRow, c.printoutPart, printed, c.interfaceIndex);
    EXPECT_STREQ(label, printed) << "named as the printout names it";
    // The next listed setting takes the item away.
    m = ModbusSettings{1, 38400, 0x0090};
    cdevinfoSetConfigToPanel(*r);
    int count = 0, listed = 0;
    GetNumListItems(page, c.ring, &count);
    for (int i = 0; i < count; ++i) {
      int v = -1;
      GetValueFromIndex(page, c.ring, i, &v);
      listed += v == c.shown;
    }
    EXPECT_EQ(listed, 0);
  }
}

TEST_F(DevinfoPage, OptionOneToTwoRebuildsThePositionsThatChange) {
  GetHwInfoFromOption(1, r->p.hw.modules);
  cdevinfoSetConfigToPanel(*r);
  std::uint8_t before[kModuleBytes];
  std::memcpy(before, r->p.hw.modules, kModuleBytes);
  commit(CDEVINFO_OPTION, 2);
  std::uint8_t two[kModuleBytes];
  GetHwInfoFromOption(2, two);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(r->p.hw.modules[i], before[i]) << i;
  for (int i = 7; i < 11; ++i) {
    EXPECT_EQ(r->p.hw.modules[i], 0x49) << i;
    EXPECT_EQ(val(*std::array{&CDEVINFO_IOTYPE8, &CDEVINFO_IOTYPE9, &CDEVINFO_IOTYPE10, &CDEVINFO_IOTYPE11}[i - 7]),
              0x49);
  }
  EXPECT_NE(r->p.hw.options & kOptIo, 0u);
}

TEST_F(DevinfoPage, TabDimmingFollowsOptionsAndFirmware) {
  const int cconf = r->panels[PNL_CCONF];
  const int interf = r->panels[PNL_CINTERF];
  const struct {
    std::uint32_t options;
    int cuMinor;
    int logger, zone, led, tft, interfaces, ether, profi;
  } cases[] = {
      {kOptLogger | kOptDisplay, 20, 0, 0, 0, 1, 1, 1, 1},
      {kOptTft | 0x0100, 13, 1, 1, 1, 0, 0, 0, 1},
      {kOptTft | 0x1100, 14, 1, 0, 1, 0, 0, 0, 1},
      {0x0200, 20, 1, 0, 1, 1, 0, 1, 0},
      {0x1000, 20, 1, 0, 1, 1, 1, 1, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.options);
    r->p.hw.options = c.options;
    r->p.hw.cu = qxm::core::versionMake(1, c.cuMinor, 0);
    cdevinfoSetConfigToPanel(*r);
    EXPECT_EQ(tabDimmed(cconf, CCONF_TAB, 11), c.logger);
    EXPECT_EQ(tabDimmed(cconf, CCONF_TAB, 16), c.zone);
    EXPECT_EQ(tabDimmed(cconf, CCONF_TAB, 13), c.led);
    EXPECT_EQ(tabDimmed(cconf, CCONF_TAB, 14), c.tft);
    EXPECT_EQ(tabDimmed(cconf, CCONF_TAB, 12), c.interfaces);
    EXPECT_EQ(tabDimmed(interf, CINTERF_TAB, 0), c.ether);
    EXPECT_EQ(tabDimmed(interf, CINTERF_TAB, 1), c.profi);
  }
  // A Profibus master dims the measurement tab and the float register map.
  r->p.hw.options = 0x0200;
  r->p.profi.flags = 1;
  cdevinfoSetConfigToPanel(*r);
  EXPECT_EQ(tabDimmed(cconf, CCONF_TAB, 1), 1);
  EXPECT_EQ(tabDimmed(r->panels[PNL_CREGISTER], CREGISTER_TAB, 0), 1);
}

TEST_F(DevinfoPage, KeyFiltersKeepTheTagValidAndTheDescriptionWhole) {
  ResetTextBox(page, CDEVINFO_TAG, "");
  EXPECT_EQ(ui.keyPress(page, CDEVINFO_TAG, '7'), 0); // a digit first is refused
  EXPECT_EQ(ui.typeText(page, CDEVINFO_TAG, "A7b_"), 0);
  EXPECT_EQ(text(CDEVINFO_TAG), "A7b_");
  EXPECT_EQ(ui.keyPress(page, CDEVINFO_TAG, '-'), 0);
  // Deleting the first letter would leave a digit first: refused.
  SetCtrlAttribute(page, CDEVINFO_TAG, ATTR_TEXT_SELECTION_START, 0);
  EXPECT_EQ(ui.keyPress(page, CDEVINFO_TAG, VAL_FWD_DELETE_VKEY), 0);
  EXPECT_EQ(text(CDEVINFO_TAG), "A7b_");
  ResetTextBox(page, CDEVINFO_TAG, "Ab7");
  SetCtrlAttribute(page, CDEVINFO_TAG, ATTR_TEXT_SELECTION_START, 1);
  EXPECT_NE(ui.keyPress(page, CDEVINFO_TAG, VAL_BACKSPACE_VKEY), 0); // a letter follows: allowed
  EXPECT_EQ(text(CDEVINFO_TAG), "b7");
  // The description takes 47 characters and refuses the 48th.
  ResetTextBox(page, CDEVINFO_DESCR, "");
  const std::string full(47, 'x');
  EXPECT_EQ(ui.typeText(page, CDEVINFO_DESCR, full), 0);
  EXPECT_EQ(ui.keyPress(page, CDEVINFO_DESCR, 'y'), 0);
  EXPECT_EQ(text(CDEVINFO_DESCR), full);
  cdevinfoGetModuleInfoFromPanel(*r, 0);
  EXPECT_EQ(std::string(r->p.texts.description), full);
}

TEST_F(DevinfoPage, DifferenceMarksAndDoubleClicks) {
  HardwareInfo device = r->p.hw;
  device.modules[2] = device.modules[2] == 0x49 ? 0x04 : 0x49;
  device.options ^= kOptLogger;
  cdefinfoShowDifference(*r, device);
  const auto textColour = [&](int control) {
    int c = -1;
    GetCtrlAttribute(page, control, ATTR_TEXT_COLOR, &c);
    return c;
  };
  EXPECT_EQ(textColour(CDEVINFO_IOTYPE3), 0xFF0000);
  EXPECT_EQ(textColour(CDEVINFO_OPTION), 0xFF0000);
  EXPECT_EQ(textColour(CDEVINFO_STRLOGGER), 0xFF0000);
  EXPECT_EQ(textColour(CDEVINFO_IOTYPE4), 0);
  cdefinfoShowDifference(*r, r->p.hw);
  EXPECT_EQ(textColour(CDEVINFO_IOTYPE3), 0);
  EXPECT_EQ(textColour(CDEVINFO_STRLOGGER), 0);
  // A double click on a module ring shows its I/O page; on an address the address dialog.
  ASSERT_EQ(ui.doubleClick(page, CDEVINFO_IOTYPE9), 0);
  int active = -1;
  GetActiveTabPage(r->panels[PNL_CCONF], CCONF_TAB, &active);
  EXPECT_EQ(active, 8);
  r->p.hw.options |= 0x1000; // a second RS-485 interface
  cdevinfoSetConfigToPanel(*r);
  ui.doubleClick(page, CDEVINFO_DEVADDR2);
  EXPECT_GT(qxm::framework::deviceaddrGetPanel(utilsGetDeviceAddr2(*r)), 0);
}

// A double click on an interface's serial field reads that interface's settings, says when the
// read failed (as a write or command), and opens the Modbus popup, which reads them once more
// and stays closed with its own report when it cannot.
TEST_F(DevinfoPage, ASerialFieldsDoubleClickReadsTheInterfaceAndOpensTheModbusPopup) {
  const std::string address = std::to_string(utilsGetCurrentDeviceAddr(*r));
  const std::string failure = std::to_string(static_cast<int>(QXM_ERR_MB_DEVICE_FAILURE));
  device().faultRegister = 2001;
  hostCalls().clear();
  device().takeLog();
  ui.doubleClick(page, CDEVINFO_PARITY1);
  std::vector<std::string> reports;
  for (const auto &call : hostCalls())
    if (call.rfind("ErrorMessage(", 0) == 0)
      reports.push_back(call);
  EXPECT_THAT(reports, ::testing::ElementsAre("ErrorMessage(1,4," + address + "," + failure + ")",
                                              "ErrorMessage(2,4," + address + "," + failure + ")"));
  EXPECT_LE(r->panels[PNL_CMODB], 0);
  device().faultRegister = -1;
  const std::uint16_t settings[4] = {5, 38400, 0, 0x0090};
  device().set(2000, settings, sizeof settings);
  hostCalls().clear();
  device().takeLog();
  ui.doubleClick(page, CDEVINFO_STOP1);
  EXPECT_THAT(device().takeLog(), ::testing::ElementsAre("R 8400 1", "R 2000 4", "R 8400 1", "R 2000 4"));
  for (const auto &call : hostCalls())
    EXPECT_NE(call.rfind("ErrorMessage(", 0), 0u) << call;
  ASSERT_GT(r->panels[PNL_CMODB], 0);
  unsigned baud = 0;
  GetCtrlVal(r->panels[PNL_CMODB], CMODB_BAUD, &baud);
  EXPECT_EQ(baud, 38400u);
}

} // namespace
} // namespace ostratest
