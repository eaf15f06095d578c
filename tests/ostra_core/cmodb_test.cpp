// The Modbus settings module against the fake device: the settings text, the reads with the
// Modbus source, the write and its failure, the popup's life and the parameter row.
#include <qxm/framework/dialog.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/pages/cdevinfo.h>
#include <qxm/ostra/pages/cmodb.h>
#include <qxm/ostra/panels/cdevinfo.h>
#include <qxm/ostra/panels/cmodb.h>
#include <qxm/net/modbus.h>
#include <qxm/builder/engine.h>
#include <qxm/ostra/panels/vfloat.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>
#include <string>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;
using ::testing::ElementsAre;

TEST(ModbusText, PartsOfTheSettingsWord) {
  const struct {
    int mode, part;
    const char *text;
  } cases[] = {{0x0010, -1, "100ms, 1, None"},
               {0x00A0, -1, "100ms, 2, Even"},
               {0x00A0, -5, "100ms, 2, Even"}, // any negative part: all three
               {0x0002, 0, "  7.0 char"},
               {0x0040, 2, "Odd "},
               {0x0010, 1, "1"},
               {0x0010, 3, ""},
               {0x00C0, 2, "-"}, // code 3 is no parity of its own, not code 0's "None"
               {0x00D0, -1, "100ms, 1, -"},
               {0x0F00, 0, "100ms"}};
  for (const auto &c : cases) {
    char text[qxm::net::kModbusTextSize] = "x";
    cmodbGetModbusString(c.mode, c.part, text);
    EXPECT_STREQ(text, c.text) << c.mode << " part " << c.part;
  }
}

class Modbus : public Core {
protected:
  DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    device().fullOptions(5);
    r = &addDevice((1 << 16) | 5);
    r->p.hw.cu = qxm::core::versionMake(1, 20, 1628);
    setSettings(2000, 5, 19200, 0x0010);
    setSettings(4954, 7, 9600, 0x0050);
    device().takeLog();
  }
  void setSettings(int reg, std::uint16_t address, std::uint32_t baud, std::uint16_t mode) {
    std::uint8_t image[8];
    std::memcpy(image, &address, 2);
    std::memcpy(image + 2, &baud, 4);
    std::memcpy(image + 6, &mode, 2);
    device().set(reg, image, 8);
  }
  int popup() const { return r->panels[PNL_CMODB]; }
  int val(int control) {
    int v = -1;
    GetCtrlVal(popup(), control, &v);
    return v;
  }
};

TEST_F(Modbus, ReadsFollowTheFirmwareAndTheModbusSource) {
  r->p.hw.cu = qxm::core::versionMake(1, 20, 1627);
  r->ActiveInterface = 0;
  ASSERT_GE(cmodbReadParsFromDevice(*r, -1), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2000 4"));
  EXPECT_EQ(r->p.modbus1.baudRate, 19200u);

  r->p.hw.cu = qxm::core::versionMake(1, 20, 1628);
  ASSERT_GE(cmodbReadParsFromDevice(*r, -1), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 8400 1", "R 2000 4", "R 8400 1", "R 4954 4"));
  EXPECT_EQ(r->p.modbus2.address, 7);
  EXPECT_EQ(r->ModbusAddr2 & 0xFFFF, 7);

  const std::uint16_t source = 2;
  device().set(8400, &source, 2);
  ASSERT_GE(cmodbReadParsFromDevice(*r, 1), 0);
  EXPECT_EQ(r->ActiveInterface, 1);
  EXPECT_EQ(utilsGetCurrentDeviceAddr(*r), r->ModbusAddr2);

  // A failing source read ends the read.
  device().takeLog();
  device().faultRegister = 8400;
  EXPECT_LT(cmodbReadParsFromDevice(*r, 0), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 8400 1"));
}

TEST_F(Modbus, AParameterRowNeverMovesTheDevice) {
  const int full = r->ModbusAddr1;
  const std::uint16_t address = r->p.modbus1.address;
  std::uint8_t row[8];
  const std::uint16_t otherAddress = 99, mode = 0x0060;
  const std::uint32_t baud = 38400;
  std::memcpy(row, &otherAddress, 2);
  std::memcpy(row + 2, &baud, 4);
  std::memcpy(row + 6, &mode, 2);
  cmodbGetParsFromBuffer1(*r, row);
  EXPECT_EQ(r->ModbusAddr1, full);
  EXPECT_EQ(r->p.modbus1.address, address);
  EXPECT_EQ(r->p.modbus1.baudRate, 38400u);
  EXPECT_EQ(r->p.modbus1.mode, 0x0060);
  // An image from the device sets the interface's bus address.
  cmodbGetParsFromBufferX(*r, row, 0);
  EXPECT_EQ(r->ModbusAddr1, (full & ~0xFFFF) | 99);
  // The row back: address, baud rate low word first, mode.
  std::uint8_t back[8] = {};
  cmodbSetParsToBuffer1(*r, back);
  EXPECT_EQ(std::memcmp(back, row, 8), 0);
  char text[kParamTextCapacity];
  cmodbGetParamValue(*r, 1, 0, text);
  EXPECT_STREQ(text, "38400");
  cmodbGetParamValue(*r, 2, -1, text);
  EXPECT_STREQ(text, "100ms, 2, Odd ");
  cmodbGetParamValue(*r, 3, 0, text);
  EXPECT_STREQ(text, "");
}

TEST_F(Modbus, ThePopupAfterItsBuild) {
  EXPECT_THAT(qxm::builder::validate(cmodbPanel(), panelCallbacks()), ::testing::IsEmpty());
  const int p = BuildCMODB(0);
  ASSERT_GT(p, 0);
  const auto v = [&](int c) {
    unsigned x = 0;
    GetCtrlVal(p, c, &x);
    return x;
  };
  EXPECT_EQ(v(CMODB_INTERFACE), 0u);
  EXPECT_EQ(v(CMODB_DEVADDR), 0u);
  EXPECT_EQ(v(CMODB_BAUD), 57600u);
  EXPECT_EQ(v(CMODB_PARITY), 0u);
  EXPECT_EQ(v(CMODB_DATA), 8u);
  EXPECT_EQ(v(CMODB_STOP), 1u);
  ASSERT_EQ(ui.setValue(p, CMODB_BAUD, 115200), 0);
  EXPECT_EQ(v(CMODB_BAUD), 115200u);
  SetCtrlVal(p, CMODB_INTERFACE, 1);
  char label[16] = "";
  int index = -1;
  GetCtrlIndex(p, CMODB_INTERFACE, &index);
  GetLabelFromIndex(p, CMODB_INTERFACE, index, label);
  EXPECT_STREQ(label, "2");
  // Only the buttons and the three operable rings take input, in tab order.
  std::vector<std::pair<int, int>> hot;
  for (int id = CMODB_ID_STRSTOP; id <= CMODB_ID_BAUD; ++id) {
    int mode = -1, position = -1;
    GetCtrlAttribute(p, id, ATTR_CTRL_MODE, &mode);
    GetCtrlAttribute(p, id, ATTR_CTRL_TAB_POSITION, &position);
    if (mode == VAL_HOT)
      hot.emplace_back(position, id);
  }
  std::sort(hot.begin(), hot.end());
  std::vector<int> order;
  for (const auto &h : hot)
    order.push_back(h.second);
  EXPECT_THAT(order, ElementsAre(CMODB_SAVE, CMODB_OK, CMODB_STOP, CMODB_PARITY, CMODB_BAUD));
  DiscardPanel(p);
  // Under its parent, as it is always shown, the popup's title bar takes the panel colour.
  const int parent = NewPanel(0, "QX-Manager", 0, 0, 600, 800);
  const int child = BuildCMODB(parent);
  ASSERT_GT(child, 0);
  int titleColour = -1;
  ASSERT_EQ(GetPanelAttribute(child, ATTR_TITLE_BACKCOLOR, &titleColour), 0);
  EXPECT_EQ(titleColour, 0xECE9D8);
  DiscardPanel(parent);
}

TEST_F(Modbus, OpeningFillsAndClosingDiscards) {
  cmodbDisplayPanel(*r, 1);
  ASSERT_GT(popup(), 0);
  EXPECT_EQ(val(CMODB_INTERFACE), 1);
  EXPECT_EQ(val(CMODB_DEVADDR), 7);
  EXPECT_EQ(val(CMODB_BAUD), 9600);
  EXPECT_EQ(val(CMODB_PARITY), 1);
  EXPECT_EQ(val(CMODB_STOP), 1);
  const int first = popup();
  cmodbDisplayPanel(*r, 1); // reused while open
  EXPECT_EQ(popup(), first);
  ui.commit(popup(), CMODB_OK);
  EXPECT_EQ(popup(), -1);
  device().takeLog();
  // A read error reports action 2 and opens nothing.
  device().faultRegister = 2000;
  hostCalls().clear();
  cmodbDisplayPanel(*r, 0);
  EXPECT_EQ(popup(), -1);
  ASSERT_FALSE(hostCalls().empty());
  EXPECT_EQ(hostCalls().back().rfind("ErrorMessage(2,", 0), 0u) << hostCalls().back();
}

// The parity rings of the popup and of the device page keep their built items in every
// language; a code 3, which names no parity of its own, is an item of its own, "-", and the
// printout names it so (not "None", code 0's name).
TEST_F(Modbus, TheParityRingsKeepTheirBuiltItems) {
  hostWords()[2443] = "keine";
  hostWords()[132] = "ungerade";
  hostWords()[131] = "gerade";
  setSettings(4954, 7, 9600, 0x00D0);
  ASSERT_GE(cmodbReadParsFromDevice(*r, -1), 0);
  cmodbDisplayPanel(*r, 0);
  ASSERT_GT(popup(), 0);
  ASSERT_EQ(configDisplayPanel(*r), 0);
  cdevinfoUpdateLanguage(*r);
  const auto labels = [](int panel, int ring) {
    std::vector<std::string> all;
    int count = 0;
    GetNumListItems(panel, ring, &count);
    for (int i = 0; i < count; ++i) {
      char label[64] = "";
      GetLabelFromIndex(panel, ring, i, label);
      all.push_back(label);
    }
    return all;
  };
  EXPECT_THAT(labels(popup(), CMODB_PARITY), ElementsAre("none", "odd", "even"));
  EXPECT_THAT(labels(r->panels[PNL_CDEVINFO], CDEVINFO_PARITY1), ElementsAre("none", "odd", "even"));
  EXPECT_THAT(labels(r->panels[PNL_CDEVINFO], CDEVINFO_PARITY2), ElementsAre("none", "odd", "even", "-"));
  char printed[kParamTextCapacity] = "";
  cmodbGetParamValue(*r, 2, 2, printed, 1);
  EXPECT_STREQ(printed, "-");
  cmodbGetParamValue(*r, 2, 2, printed, 0);
  EXPECT_STREQ(printed, "None");
}

TEST_F(Modbus, SaveWritesAfterConfirmationOnly) {
  cmodbDisplayPanel(*r, 1);
  ASSERT_GT(popup(), 0);
  ui.setValue(popup(), CMODB_BAUD, 38400);
  ui.setValue(popup(), CMODB_PARITY, 2);
  device().takeLog();
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CANCEL); });
  ui.commit(popup(), CMODB_SAVE);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_EQ(popup(), -1);

  cmodbDisplayPanel(*r, 1);
  ui.setValue(popup(), CMODB_BAUD, 38400);
  ui.setValue(popup(), CMODB_PARITY, 2);
  ui.setValue(popup(), CMODB_STOP, 2);
  device().takeLog();
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM); });
  ui.commit(popup(), CMODB_SAVE);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 4955 3"));
  EXPECT_EQ(popup(), -1);
  EXPECT_EQ(r->p.modbus2.baudRate, 38400u);
  EXPECT_EQ(r->p.modbus2.mode, 0x00A0); // gap code kept, stop bits 2, even
  std::uint32_t baud = 0;
  std::memcpy(&baud, &device().regs[4954], 4);
  EXPECT_EQ(baud, 38400u);
  EXPECT_EQ(device().regs[4956], 0x00A0);
}

// An interface whose rate, parity or stop bits the popup's rings do not list: each ring shows
// the device's setting as an item of its own, named as the printout names it, and a save with
// nothing edited writes the settings back as they were (the rings showed the item of the last
// showing, and the save moved the device to that rate or framing, off its line).
TEST_F(Modbus, SettingsTheRingsDoNotListAreShownAndSavedAsTheyStand) {
  const struct {
    const char *what;
    int interfaceIndex;
    std::uint32_t baud;
    std::uint16_t mode;
    int *ring; // the ids are filled by the popup's first build
    unsigned shown;
    int printoutRow, printoutPart; // the printout's text of the setting
  } cases[] = {
      {"1200 baud on X4", 0, 1200, 0x0010, &CMODB_BAUD, 1200, 1, 0},
      {"parity code 3 on X8", 1, 9600, 0x00D3, &CMODB_PARITY, 3, 2, 2},
      {"stop-bit code 0 on X4", 0, 19200, 0x0081, &CMODB_STOP, 0, 2, 1},
      {"stop-bit code 3 on X8", 1, 4800, 0x0034, &CMODB_STOP, 3, 2, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const int reg = cmodbGetRegisterAddress(c.interfaceIndex);
    setSettings(reg, 5, c.baud, c.mode);
    cmodbDisplayPanel(*r, c.interfaceIndex);
    ASSERT_GT(popup(), 0);
    unsigned value = 0;
    GetCtrlVal(popup(), *c.ring, &value);
    EXPECT_EQ(value, c.shown);
    int index = -1;
    char label[64] = "";
    EXPECT_GE(GetCtrlIndex(popup(), *c.ring, &index), 0);
    GetLabelFromIndex(popup(), *c.ring, index, label);
    char printed[kParamTextCapacity] = "";
    cmodbGetParamValue(*r, c.printoutRow, c.printoutPart, printed, c.interfaceIndex);
    EXPECT_STREQ(label, printed) << "named as the printout names it";
    if (c.ring == &CMODB_PARITY) { // code 3 is not printed as code 0's "None"
      EXPECT_STREQ(printed, "-");
    }
    device().takeLog();
    ui.script().act(
        [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM); });
    ui.commit(popup(), CMODB_SAVE);
    EXPECT_THAT(device().takeLog(), ElementsAre("W " + std::to_string(reg + 1) + " 3"));
    std::uint32_t baud = 0;
    std::memcpy(&baud, &device().regs[reg], 4);
    EXPECT_EQ(baud, c.baud);
    EXPECT_EQ(device().regs[reg + 2], c.mode);
    EXPECT_EQ(cmodbGetModbusInfor(*r, c.interfaceIndex).mode, c.mode);
  }
}

TEST_F(Modbus, AFailedSaveKeepsThePreviousSettings) {
  cmodbDisplayPanel(*r, 0);
  ui.setValue(popup(), CMODB_BAUD, 115200);
  device().faultRegister = 2001;
  device().failWrites = 1;
  hostCalls().clear();
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM); });
  ui.commit(popup(), CMODB_SAVE);
  EXPECT_EQ(r->p.modbus1.baudRate, 19200u);
  EXPECT_EQ(r->p.modbus1.mode, 0x0010);
  EXPECT_EQ(popup(), -1);
  ASSERT_FALSE(hostCalls().empty());
  EXPECT_EQ(hostCalls().back().rfind("ErrorMessage(1,", 0), 0u) << hostCalls().back();
}

// The host's interface slots: the type it reports and the records it is handed, with the
// device log length at the time (so the hand-over is seen to follow the device's answer).
int gHostType = 0;
std::vector<std::pair<HostInterfaceRecord, std::size_t>> gHanded;

TEST_F(Modbus, NewSettingsGoToASerialHostOnlyForTheActiveInterface) {
  gHanded.clear();
  qxm::framework::DeviceImportsTable.GetInterface = [](int, int *type, void *) {
    *type = gHostType;
    return 0;
  };
  qxm::framework::DeviceImportsTable.SetInterface = [](int, int, void *record) {
    gHanded.emplace_back(*static_cast<HostInterfaceRecord *>(record), device().log.size());
    return 0;
  };
  const auto save = [&](int interfaceIndex, unsigned baud) {
    cmodbDisplayPanel(*r, interfaceIndex);
    ui.setValue(popup(), CMODB_BAUD, baud);
    ui.setValue(popup(), CMODB_PARITY, 1);
    device().takeLog();
    ui.script().act(
        [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM); });
    ui.commit(popup(), CMODB_SAVE);
  };
  r->ActiveInterface = 0;
  gHostType = 0;
  save(1, 4800); // Modbus 2 while the program talks through Modbus 1
  EXPECT_THAT(device().takeLog(), ElementsAre("W 4955 3"));
  EXPECT_TRUE(gHanded.empty());
  save(0, 38400); // the active interface on a serial host
  ASSERT_EQ(gHanded.size(), 1u);
  EXPECT_EQ(gHanded[0].second, 1u);
  EXPECT_EQ(gHanded[0].first.baud, 38400u);
  EXPECT_EQ(gHanded[0].first.parity, 1u);
  EXPECT_EQ(gHanded[0].first.stopBits, 1u);
  EXPECT_EQ(gHanded[0].first.gap, 0u);
  gHostType = 1; // TCP: the host keeps its settings
  save(0, 9600);
  EXPECT_EQ(gHanded.size(), 1u);
  EXPECT_EQ(r->p.modbus1.baudRate, 9600u);
}

} // namespace
} // namespace ostratest
