// The device-information page's follow-ups and the rest of its module: what a commit of each
// control rebuilds and shows (over the pages' trace), the difference marks, the check
// when a visualisation page starts, the host's serial settings, the key filters, double
// clicks, language, help and the parameter texts.
#include <qxm/sorn/pages/cmodb.h>
#include "fixture.h"

#include <qxm/drivercore/ring.h>
#include <qxm/framework/exports.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cdevinfo.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cdevinfo.h>
#include <qxm/sorn/panels/cmodb.h>
#include <qxm/ui/keys.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace sorntest {
namespace {

namespace fw = qxm::framework;
namespace dc = qxm::drivercore;

constexpr int kAddr = (1 << 16) | 7;

class DevicePage : public Core {
protected:
  std::vector<std::string> trace;
  sn::DeviceConfig *r = nullptr;
  int page = 0;

  void SetUp() override {
    Core::SetUp();
    dc::pageSetTrace([this](const char *step) { trace.push_back(step); });
  }
  void TearDown() override {
    dc::pageSetTrace(nullptr);
    Core::TearDown();
  }
  // A record of the type with the variant's hardware flags, its notebook shown.
  void open(int type = sn::kTypeSornX) {
    r = &addDevice(kAddr, "Feeder", type);
    r->p.hw.hwFlags = static_cast<std::uint16_t>(0x30 | sn::cdevinfoGetSornSIDFromDeviceID(type));
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    page = r->panel(sn::SLOT_CDEVINFO);
    ASSERT_GT(page, 0);
    trace.clear();
    hostCalls().clear();
  }
  std::vector<int> modules() const { return {r->p.hw.modules, r->p.hw.modules + 8}; }
  int colour(int control) const {
    int c = -1;
    GetCtrlAttribute(page, control, ATTR_TEXT_COLOR, &c);
    return c;
  }
  std::string text(int control) const {
    std::string t;
    GetCtrlVal(page, control, &t);
    return t;
  }
};

TEST_F(DevicePage, OptionTwoOnASornSLeavesTwoAnalogOutputsAndShowsTheDependentPages) {
  open(sn::kTypeSornS);
  ASSERT_EQ(modules(), (std::vector<int>{73, 73, 73, 73, 255, 255, 255, 255}));
  SetCtrlVal(page, sn::CDEVINFO_OPTION, 2);
  sn::cdevinfoGetModuleInfoFromPanel(*r, sn::CDEVINFO_OPTION);
  EXPECT_EQ(modules(), (std::vector<int>{73, 73, 255, 255, 255, 255, 255, 255}));
  EXPECT_EQ(trace, (std::vector<std::string>{"cmeanCheckLimits", "climitCheckLimits", "clogicCheckLimits",
                                             "cmeanSetConfigToPanel", "climitSetConfigToPanel",
                                             "clogicSetConfigToPanel", "cledSetConfigToPanel"}));
}

TEST_F(DevicePage, ChangingTheVariantRefitsTheModulesAndTellsTheHost) {
  open(sn::kTypeSornS);
  r->p.hw.modules[6] = 0x03; // a spare position keeps its byte
  SetCtrlVal(page, sn::CDEVINFO_DEVTYPE, sn::kSornC);
  sn::cdevinfoGetModuleInfoFromPanel(*r, sn::CDEVINFO_DEVTYPE);
  EXPECT_EQ(modules(), (std::vector<int>{11, 11, 11, 11, 84, 84, 3, 255}));
  EXPECT_EQ(r->deviceId, sn::kTypeSornC);
  EXPECT_THAT(hostCalls(), ::testing::Contains("NotifySelected(776," + std::to_string(kAddr) + ",0)"));
  EXPECT_EQ(trace, (std::vector<std::string>{"cledSetConfigToPanel", "cmeasSetConfigToPanel"}));
  // The SornX item selects the SornX; the same variant again rebuilds nothing.
  SetCtrlVal(page, sn::CDEVINFO_DEVTYPE, sn::kSornX);
  sn::cdevinfoGetModuleInfoFromPanel(*r, sn::CDEVINFO_DEVTYPE);
  EXPECT_EQ(r->deviceId, sn::kTypeSornX);
  int index = -1;
  std::string shown;
  ASSERT_GE(GetCtrlIndex(page, sn::CDEVINFO_DEVTYPE, &index), 0);
  ASSERT_GE(GetLabelFromIndex(page, sn::CDEVINFO_DEVTYPE, index, &shown), 0);
  EXPECT_EQ(shown, "SornX"); // the device's model name, as the tree shows it
  EXPECT_EQ(modules(), (std::vector<int>{73, 73, 73, 73, 255, 255, 3, 255}));
  trace.clear();
  sn::cdevinfoGetModuleInfoFromPanel(*r, sn::CDEVINFO_DEVTYPE);
  EXPECT_EQ(trace, std::vector<std::string>{"cmeasSetConfigToPanel"});
}

TEST_F(DevicePage, ChosenInputsReplaceAConnectionTypeThatDoesNotFit) {
  open();
  const struct {
    int inputs, before, after;
  } cases[] = {{15, 4, 1}, {15, 17, 17}, {15, 6, 0}, {15, 2, 2}, {9, 17, 0}, {9, 0, 0}, {63, 6, 6}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.inputs << " " << c.before);
    r->p.meas.netzform = static_cast<std::uint8_t>(c.before);
    trace.clear();
    SetCtrlVal(page, sn::CDEVINFO_INPUTS, c.inputs);
    sn::cdevinfoGetModuleInfoFromPanel(*r, sn::CDEVINFO_INPUTS);
    EXPECT_EQ(r->p.meas.netzform, c.after);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "cmeasCreateSystemListControl");
    // Only a replaced connection type runs the network-form rule.
    const bool rule = std::find(trace.begin(), trace.end(), "cfloatSetConfigToPanel") != trace.end();
    EXPECT_EQ(rule, c.before != c.after);
  }
}

TEST_F(DevicePage, TheSornSBoxOfASornFSetsTheEmulationAndOffersTheMeters) {
  open(sn::kTypeSornF);
  int visible = 0;
  GetCtrlAttribute(page, sn::CDEVINFO_SORNS, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  SetCtrlVal(page, sn::CDEVINFO_SORNS, 1);
  sn::cdevinfoGetModuleInfoFromPanel(*r, sn::CDEVINFO_SORNS);
  EXPECT_EQ(sn::cmeasIsSornSEmulation(*r), 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"cmeasCheckLimits", "cmeasSetConfigToPanel"}));
  sn::cdevinfoSetConfigToPanel(*r);
  int dimmed = -1;
  GetTabPageAttribute(r->panel(sn::SLOT_CCONF), sn::CCONF_TAB, sn::TAB_METERS, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);
}

TEST_F(DevicePage, DifferencesAreMarkedRedAndClearedByANullImage) {
  open();
  r->p.hw.modules[2] = 0x0B;
  sn::SornHardwareInfo device = r->p.hw;
  device.modules[1] = 0x03;                                           // another module
  device.modules[2] = 0x0C;                                           // the same hardware in the other direction
  device.hwFlags = static_cast<std::uint16_t>(device.hwFlags ^ 0x10); // display
  device.inputs = static_cast<std::uint16_t>(device.inputs ^ 0x0100); // frequency range only
  device.nlb = static_cast<std::uint16_t>(device.nlb + 1);
  sn::cdefinfoShowDifference(&device, *r);
  const struct {
    int control, colour;
  } marks[] = {{sn::CDEVINFO_IOTYPE1, 0},           {sn::CDEVINFO_IOTYPE2, 0xFF0000}, {sn::CDEVINFO_IOTYPE3, 0},
               {sn::CDEVINFO_OPTION, 0xFF0000},     {sn::CDEVINFO_STRDEVICE, 0},      {sn::CDEVINFO_DEVTYPE, 0},
               {sn::CDEVINFO_STRDISPLAY, 0xFF0000}, {sn::CDEVINFO_STRMODBUS2, 0},     {sn::CDEVINFO_INPUTS, 0},
               {sn::CDEVINFO_STRNLB, 0xFF0000}};
  for (const auto &m : marks)
    EXPECT_EQ(colour(m.control), m.colour) << m.control;
  device = r->p.hw;
  device.hwFlags = static_cast<std::uint16_t>((device.hwFlags & ~0x0F) | sn::kSornE);
  device.hwFlags = static_cast<std::uint16_t>(device.hwFlags ^ 0x20);
  device.inputs = static_cast<std::uint16_t>(device.inputs ^ 0x01);
  sn::cdefinfoShowDifference(&device, *r);
  for (int control : {sn::CDEVINFO_STRDEVICE, sn::CDEVINFO_DEVTYPE, sn::CDEVINFO_STRMODBUS2, sn::CDEVINFO_INPUTS})
    EXPECT_EQ(colour(control), 0xFF0000) << control;
  sn::cdefinfoShowDifference(nullptr, *r);
  for (int control :
       {sn::CDEVINFO_IOTYPE2, sn::CDEVINFO_OPTION, sn::CDEVINFO_DEVTYPE, sn::CDEVINFO_INPUTS, sn::CDEVINFO_STRNLB})
    EXPECT_EQ(colour(control), 0) << control;
}

// A device holding a variant, inputs or a memory size that its ring does not offer: read into
// the open notebook, the ring shows the stored value as an item of its own, named as the
// printout names it, and the page's read keeps it; a device read after it that holds a value
// the ring offers shows its own, and the item of its own is gone.
TEST_F(DevicePage, AValueItsRingDoesNotOfferIsShownAsStored) {
  open();
  const std::vector<int> variants = {15, 0, 1, 2, 3}, inputs = {63, 15, 9}, sizes = {0, 1, 2, 3, 4, 5};
  const struct {
    const char *what;
    int reg;
    std::uint16_t word;
    int ring, shown;
    const char *label; // the item of its own, as the printout names it; nullptr: an offered one
    int row;           // the printout's row of the value
    std::vector<int> items;
  } steps[] = {
      {"variant 5", 5, 0x0035, sn::CDEVINFO_DEVTYPE, 5, "5", 2, {15, 0, 1, 2, 3, 5}},
      {"variant 9 after it", 5, 0x0039, sn::CDEVINFO_DEVTYPE, 9, "9", 2, {15, 0, 1, 2, 3, 9}},
      {"a SornX after it", 5, 0x003F, sn::CDEVINFO_DEVTYPE, 15, nullptr, 2, variants},
      {"voltages only, with a frequency range", 6, 0x0207, sn::CDEVINFO_INPUTS, 7, "7", 3, {63, 15, 9, 7}},
      {"three voltages, two currents", 6, 0x001F, sn::CDEVINFO_INPUTS, 31, "3xU, 1xI", 3, {63, 15, 9, 31}},
      {"all inputs after them", 6, 0x003F, sn::CDEVINFO_INPUTS, 63, nullptr, 3, inputs},
      {"memory-size code 9", 8, 9, sn::CDEVINFO_FRAM_SIZE, 9, "---", 5, {0, 1, 2, 3, 4, 5, 9}},
      {"code 4 after it", 8, 4, sn::CDEVINFO_FRAM_SIZE, 4, nullptr, 5, sizes},
  };
  const auto held = [this](int reg) -> int {
    const sn::SornHardwareInfo &h = r->p.hw;
    return reg == 5 ? h.hwFlags : reg == 6 ? h.inputs : h.framSize;
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.what);
    device().sornX();
    device().regs[static_cast<std::size_t>(s.reg - 1)] = s.word;
    ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
    int value = -1;
    if (s.ring == sn::CDEVINFO_FRAM_SIZE) {
      unsigned short code = 0;
      GetCtrlVal(page, s.ring, &code);
      value = code;
    } else {
      GetCtrlVal(page, s.ring, &value);
    }
    EXPECT_EQ(value, s.shown);
    EXPECT_EQ(ringValues(page, s.ring), s.items);
    if (s.label) {
      int index = -1;
      std::string shown;
      ASSERT_GE(GetCtrlIndex(page, s.ring, &index), 0);
      ASSERT_GE(GetLabelFromIndex(page, s.ring, index, &shown), 0);
      EXPECT_EQ(shown, s.label);
      char printed[256];
      sn::cdevinfoGetHwParamValue(*r, s.row, 0, printed);
      EXPECT_EQ(shown, printed) << "printed as shown";
    }
    // The page's read, as a write or a commit elsewhere runs it, keeps what the device holds.
    sn::cdevinfoGetConfigFromPanel(*r);
    EXPECT_EQ(held(s.reg), s.word);
    ASSERT_EQ(ui.commit(page, sn::CDEVINFO_MODBUS), 0);
    EXPECT_EQ(held(s.reg), s.word);
    EXPECT_EQ(sn::cdevinfoCheckHwSettings(*r), 0) << "the write is not refused";
  }
}

// The serial settings the page's rings do not list (300 baud, parity 3, stop bits 0) are shown
// as the device holds them, an item of their own named as the printout names them, which the
// next listed setting removes (the rings showed the item shown before).
TEST_F(DevicePage, SerialSettingsTheRingsDoNotListAreShownAsStored) {
  open();
  const struct {
    const char *what;
    std::uint32_t baud;
    std::uint16_t flags;
    int ring, shown;
    int printoutRow, printoutPart; // the printout's text of the setting
  } cases[] = {
      {"300 baud", 300, 0x0010, sn::CDEVINFO_BAUD, 300, 2, 0},
      {"parity code 3", 9600, 0x00D0, sn::CDEVINFO_PARITY, 3, 3, 2},
      {"stop-bit code 0", 19200, 0x0080, sn::CDEVINFO_STOP, 0, 3, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    r->p.modbus.baudRate = 38400;
    r->p.modbus.serialFlags = 0x0090; // listed: even, 1 stop bit
    sn::cdevinfoSetConfigToPanel(*r);
    r->p.modbus.baudRate = c.baud;
    r->p.modbus.serialFlags = c.flags;
    sn::cdevinfoSetConfigToPanel(*r);
    unsigned value = 0;
    GetCtrlVal(page, c.ring, &value);
    EXPECT_EQ(value, static_cast<unsigned>(c.shown));
    int index = -1;
    std::string label;
    ASSERT_GE(GetCtrlIndex(page, c.ring, &index), 0);
    GetLabelFromIndex(page, c.ring, index, &label);
    char printed[256] = "";
    sn::cmodbGetParamValue(*r, c.printoutRow, c.printoutPart, printed);
    EXPECT_EQ(label, printed) << "named as the printout names it";
    r->p.modbus.baudRate = 38400;
    r->p.modbus.serialFlags = 0x0090;
    sn::cdevinfoSetConfigToPanel(*r);
    const std::vector<int> items = ringValues(page, c.ring);
    EXPECT_EQ(std::count(items.begin(), items.end(), c.shown), 0) << "the next listed setting removes it";
  }
}

// A device whose module bytes the module rings do not offer (another hardware variant of a
// kind, or a kind the driver does not know): read into the open notebook, each ring shows its
// position's byte as an item of its own, named as the printout names it, and the page's read
// keeps the bytes; the next device replaces the item with its own or removes it. A language
// change names the item in the new language.
TEST_F(DevicePage, AModuleItsRingDoesNotOfferIsShownAsStored) {
  hostWords()[633] = "Analog Out";
  hostWords()[385] = "Digital In";
  hostWords()[562] = "Digital Out";
  open();
  const int *rings[] = {&sn::CDEVINFO_IOTYPE1, &sn::CDEVINFO_IOTYPE2, &sn::CDEVINFO_IOTYPE3,
                        &sn::CDEVINFO_IOTYPE4, &sn::CDEVINFO_IOTYPE5, &sn::CDEVINFO_IOTYPE6};
  const std::vector<int> offered = {255, 73, 3, 11, 4, 12, 84};
  const auto with = [&offered](int own) {
    std::vector<int> items = offered;
    items.push_back(own);
    return items;
  };
  const auto labelOf = [this](int ring) {
    int index = -1;
    std::string shown;
    GetCtrlIndex(page, ring, &index);
    GetLabelFromIndex(page, ring, index, &shown);
    return shown;
  };
  const struct {
    const char *what;
    std::uint8_t modules[6];
    int shown[6];
    const char *label[6]; // the item of its own; nullptr: one the rings offer
  } steps[] = {
      {"other variants and kinds the driver does not know",
       {0x51, 0x02, 0x13, 0x07, 0x64, 0x00},
       {0x51, 0x02, 0x13, 0x07, 0x64, 255},
       {"Analog Out", "---", "Digital In", "---", "Digital Out", nullptr}},
      {"another variant after it, the rest offered",
       {0x59, 0x49, 0x0B, 0x0C, 0x54, 0x54},
       {0x59, 0x49, 0x0B, 0x0C, 0x54, 0x54},
       {"Analog Out", nullptr, nullptr, nullptr, nullptr, nullptr}},
      {"a SornX after them", {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54}, {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54}, {}},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.what);
    device().sornX();
    std::uint8_t bytes[8] = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    std::memcpy(bytes, s.modules, 6);
    device().setType(sn::kSornX, bytes);
    ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
    for (int p = 0; p < 6; ++p) {
      SCOPED_TRACE(p);
      int value = -1;
      GetCtrlVal(page, *rings[p], &value);
      EXPECT_EQ(value, s.shown[p]);
      EXPECT_EQ(ringValues(page, *rings[p]), s.label[p] ? with(s.shown[p]) : offered);
      if (!s.label[p])
        continue;
      EXPECT_EQ(labelOf(*rings[p]), s.label[p]);
      char printed[256];
      sn::cdevinfoGetHwParamValue(*r, 1, p, printed);
      EXPECT_EQ(labelOf(*rings[p]), printed) << "printed as shown";
    }
    // The page's read, as a write or a commit elsewhere runs it, keeps what the device holds.
    sn::cdevinfoGetConfigFromPanel(*r);
    ASSERT_EQ(ui.commit(page, sn::CDEVINFO_MODBUS), 0);
    EXPECT_EQ(std::memcmp(r->p.hw.modules, bytes, 6), 0);
    EXPECT_EQ(sn::cdevinfoCheckHwSettings(*r), 0) << "the write is not refused";
  }
  device().setType(sn::kSornX, std::array<std::uint8_t, 8>{0x51, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF}.data());
  ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
  hostWords()[633] = "Analogausgang";
  sn::cdevinfoUpdateLanguage(*r);
  EXPECT_EQ(labelOf(sn::CDEVINFO_IOTYPE1), "Analogausgang");
  EXPECT_EQ(ringValues(page, sn::CDEVINFO_IOTYPE1), with(0x51));
}

// A write refused for another fitting shows the user where; a read clears the marks again.
TEST_F(DevicePage, ARefusedWriteMarksTheDifferingModuleAndAReadClearsIt) {
  ASSERT_EQ(sn::configReadParsFromDevice(addDevice(kAddr)), 0);
  r = sn::sornTable().at(0);
  ASSERT_EQ(sn::configDisplayPanel(*r), 0);
  page = r->panel(sn::SLOT_CDEVINFO);
  const std::uint8_t other[8] = {0x49, 0x49, 0x03, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  device().setType(sn::kSornX, other);
  EXPECT_EQ(sn::configWriteParsToDevice(*r), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_EQ(colour(sn::CDEVINFO_IOTYPE3), 0xFF0000);
  EXPECT_EQ(colour(sn::CDEVINFO_IOTYPE4), 0);
  ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
  EXPECT_EQ(colour(sn::CDEVINFO_IOTYPE3), 0);
  int shown = -1;
  GetCtrlVal(page, sn::CDEVINFO_IOTYPE3, &shown);
  EXPECT_EQ(shown, 0x03);
}

// An open notebook shows what a read took; a failed read leaves record and page alone.
TEST_F(DevicePage, AReadWhileTheNotebookIsOpenRefreshesThePages) {
  open();
  const char texts[80] = "Feeder 2\0";
  device().set(34, texts, 80);
  ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
  EXPECT_EQ(text(sn::CDEVINFO_DESCR), "Feeder 2");
  const char again[80] = "Feeder 3\0";
  device().set(34, again, 80);
  device().faultRegister = 4160; // the means fail after the texts arrived
  trace.clear();
  EXPECT_LT(sn::configReadParsFromDevice(*r), 0);
  EXPECT_STREQ(r->p.texts.description, "Feeder 2");
  EXPECT_EQ(text(sn::CDEVINFO_DESCR), "Feeder 2");
  EXPECT_TRUE(trace.empty()); // no page was touched
}

TEST_F(DevicePage, AChangedFittingReadsTheWholeSetWhenAVisualisationStarts) {
  open();
  ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
  device().takeLog();
  // The same hardware: versions and hardware only.
  EXPECT_EQ(sn::cdevinfoReadIfConfigChanged(*r), 0);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 20 6", "R 1 33"}));
  // 12 where the record has 11 passes the write check but counts as changed here.
  const std::uint8_t swapped[8] = {0x49, 0x49, 0x0C, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  device().setType(sn::kSornX, swapped);
  const std::uint8_t outputFlags[2] = {0, 0x80}; // the switched position's block says output
  device().set(4123, outputFlags, 2);
  EXPECT_EQ(sn::cdevinfoCheckHwSettings(*r), 0);
  device().takeLog();
  EXPECT_EQ(sn::cdevinfoReadIfConfigChanged(*r), 0);
  std::vector<std::string> expected = {"R 20 6", "R 1 33"};
  for (const std::string &s : sornXRead())
    expected.push_back(s);
  EXPECT_EQ(device().takeLog(), expected);
  EXPECT_EQ(r->p.hw.modules[2], 0x0C);
  int shown = -1;
  GetCtrlVal(page, sn::CDEVINFO_IOTYPE3, &shown);
  EXPECT_EQ(shown, 0x0C);
  // A failing version read is returned before anything else.
  device().faultRegister = 20;
  EXPECT_EQ(sn::cdevinfoReadIfConfigChanged(*r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 20 6"});
}

// The host's interface settings: taken from the serial interface only, handed only to it.
struct Interface {
  static inline int type = 0;
  static inline int sets = 0;
  static inline qxm::devinfo::HostInterfaceRecord handed{};
  static int get(int, int *t, void *record) {
    *t = type;
    qxm::devinfo::HostInterfaceRecord rec{};
    rec.port = 3;
    rec.baud = 38400;
    rec.parity = 2;
    rec.gap = 8;
    rec.stopBits = 2;
    rec.b36 = 1;
    rec.b37 = 247;
    std::memcpy(record, &rec, sizeof rec);
    return 0;
  }
  static int set(int, int, void *record) {
    ++sets;
    std::memcpy(&handed, record, sizeof handed);
    return 0;
  }
};

TEST_F(DevicePage, SerialSettingsComeFromAndGoToTheSerialInterfaceOnly) {
  open();
  Interface::sets = 0;
  fw::DeviceImportsTable.GetInterface = Interface::get;
  fw::DeviceImportsTable.SetInterface = Interface::set;
  r->p.modbus.baudRate = 19200;
  r->p.modbus.serialFlags = 0x0013;
  // A TCP interface: the id is kept, nothing else, and nothing is handed over.
  Interface::type = 1;
  sn::cdevinfoGetSerialSettings(*r);
  EXPECT_EQ(r->hostSerial.interfaceId, 1);
  EXPECT_EQ(r->p.modbus.baudRate, 19200u);
  EXPECT_EQ(r->p.modbus.serialFlags, 0x0013);
  sn::cdevinfoSetSerialSettings(*r);
  EXPECT_EQ(Interface::sets, 0);
  // The serial one: baud rate, stop bits and parity taken, the delay code kept.
  Interface::type = 0;
  sn::cdevinfoGetSerialSettings(*r);
  EXPECT_EQ(r->hostSerial.interfaceId, 0);
  EXPECT_EQ(r->p.modbus.baudRate, 38400u);
  EXPECT_EQ(r->p.modbus.serialFlags, 0x00A3);
  r->p.modbus.serialFlags = 0x0053; // odd parity, 1 stop bit
  sn::cdevinfoSetSerialSettings(*r);
  ASSERT_EQ(Interface::sets, 1);
  const auto &h = Interface::handed;
  EXPECT_EQ(h.port, 3u);
  EXPECT_EQ(h.baud, 38400u);
  EXPECT_EQ(h.parity, 1u);
  EXPECT_EQ(h.gap, 8u); // data bits
  EXPECT_EQ(h.stopBits, 1u);
  EXPECT_EQ(h.w20, 0u);
  EXPECT_EQ(h.w24, 63u);
  EXPECT_EQ(h.w28, 1u);
  EXPECT_EQ(h.b36, 1);
  EXPECT_EQ(h.b37, 247);
  // Without the host's slots nothing happens.
  fw::DeviceImportsTable.GetInterface = nullptr;
  sn::cdevinfoSetSerialSettings(*r);
  sn::cdevinfoGetSerialSettings(*r);
  EXPECT_EQ(Interface::sets, 1);
  EXPECT_EQ(r->p.modbus.baudRate, 38400u);
  fw::DeviceImportsTable.SetInterface = nullptr;
}

TEST_F(DevicePage, TheTagTakesOnlyWhatATagMayHold) {
  open();
  const auto key = [&](const char *tag, int caret, int code) {
    ResetTextBox(page, sn::CDEVINFO_TAG, tag);
    SetCtrlAttribute(page, sn::CDEVINFO_TAG, ATTR_TEXT_SELECTION_START, caret);
    return ui.keyPress(page, sn::CDEVINFO_TAG, code) == 0 ? 1 : 0; // 1: swallowed
  };
  const std::string full(31, 'a'), almost(30, 'a');
  const struct {
    const char *tag;
    int caret, key, swallowed;
  } cases[] = {
      {"", 0, '7', 1},                           // a digit first
      {"Abc", 3, '7', 0},                        // a digit later
      {"Abc", 3, '-', 1},                        // no tag character
      {"A7b", 1, VAL_BACKSPACE_VKEY, 1},         // the digit would become first
      {"Ab7", 1, VAL_BACKSPACE_VKEY, 0},         // a letter follows
      {"A7b", 0, VAL_FWD_DELETE_VKEY, 1},        // the same forwards
      {full.c_str(), 31, 'b', 1},                // 31 characters: full
      {full.c_str(), 31, VAL_BACKSPACE_VKEY, 0}, // still shortened
      {"Abc", 1, VAL_LEFT_ARROW_VKEY, 0},        // moves pass
      {almost.c_str(), 30, 'b', 0},              // the 31st character
  };
  for (const auto &c : cases)
    EXPECT_EQ(key(c.tag, c.caret, c.key), c.swallowed) << c.tag << " " << c.caret << " " << c.key;
  // The description takes 47 characters, what the record keeps, and refuses the 48th.
  ResetTextBox(page, sn::CDEVINFO_DESCR, "");
  const std::string text47(47, 'x');
  EXPECT_EQ(ui.typeText(page, sn::CDEVINFO_DESCR, text47), 0);
  EXPECT_EQ(ui.keyPress(page, sn::CDEVINFO_DESCR, 'y'), 0);
  EXPECT_NE(ui.keyPress(page, sn::CDEVINFO_DESCR, VAL_BACKSPACE_VKEY), 0);
  EXPECT_EQ(text(sn::CDEVINFO_DESCR), std::string(46, 'x'));
}

// What a user does with the tag: types it with a hyphen (refused, not a tag character),
// presses Return, types it anew over the whole text and presses Return, loads a set: the
// field always holds the tag on one line and the record takes it at Return.
TEST_F(DevicePage, TheTagFieldKeepsItsTextThroughReturnAndALoad) {
  open();
  const auto retype = [&](const char *typed) {
    SetCtrlAttribute(page, sn::CDEVINFO_TAG, ATTR_TEXT_SELECTION_START, 0);
    SetCtrlAttribute(page, sn::CDEVINFO_TAG, ATTR_TEXT_SELECTION_LENGTH,
                     static_cast<int>(text(sn::CDEVINFO_TAG).size()));
    ui.typeText(page, sn::CDEVINFO_TAG, typed);
  };
  retype("P-101");
  EXPECT_EQ(text(sn::CDEVINFO_TAG), "P101");
  EXPECT_EQ(ui.keyPress(page, sn::CDEVINFO_TAG, VAL_ENTER_VKEY), 0); // no line break
  EXPECT_EQ(text(sn::CDEVINFO_TAG), "P101");
  EXPECT_STREQ(r->p.texts.tag, "P101");
  retype("Q_7");
  ui.keyPress(page, sn::CDEVINFO_TAG, VAL_ENTER_VKEY);
  EXPECT_EQ(text(sn::CDEVINFO_TAG), "Q_7");
  EXPECT_STREQ(r->p.texts.tag, "Q_7");
  // A set holding "P101" loaded into the record: the field shows it.
  std::vector<std::uint8_t> buffer(sn::kBufferBytes, 0);
  std::snprintf(r->p.texts.tag, sizeof r->p.texts.tag, "P101");
  sn::configSetParsToBuffer(*r, buffer.data());
  std::snprintf(r->p.texts.tag, sizeof r->p.texts.tag, "X");
  sn::configGetParsFromBuffer(*r, buffer.data(), 1.23f);
  sn::configSetParsToPanel(*r, nullptr, 1.23f);
  EXPECT_EQ(text(sn::CDEVINFO_TAG), "P101");
}

TEST_F(DevicePage, DoubleClicksOnTheModulesOpenTheirIoTab) {
  open();
  const struct {
    int control, tab;
  } cases[] = {{sn::CDEVINFO_IOTYPE1, 6}, {sn::CDEVINFO_IOTYPE2, 6}, {sn::CDEVINFO_IOTYPE3, 7},
               {sn::CDEVINFO_IOTYPE4, 7}, {sn::CDEVINFO_IOTYPE5, 8}, {sn::CDEVINFO_IOTYPE6, 8}};
  for (const auto &c : cases) {
    SetActiveTabPage(r->panel(sn::SLOT_CCONF), sn::CCONF_TAB, 0);
    ui.doubleClick(page, c.control);
    int active = -1;
    GetActiveTabPage(r->panel(sn::SLOT_CCONF), sn::CCONF_TAB, &active);
    EXPECT_EQ(active, c.tab) << c.control;
  }
  EXPECT_EQ(sn::cdevinfoCheckModuleDoubleClick(*r, sn::CDEVINFO_NLB), 0);
}

// A double click on the serial settings reads the device's Modbus settings before the popup
// opens; a device that does not answer is reported once and gets no popup; without an RS-485
// interface nothing happens.
TEST_F(DevicePage, DoubleClickOnTheSerialSettingsReadsTheModbusSettings) {
  open();
  device().takeLog();
  ui.doubleClick(page, sn::CDEVINFO_BAUD);
  const std::vector<std::string> read = device().takeLog();
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read.front(), "R 4100 4");
  device().faultRegister = 4100;
  hostCalls().clear();
  ui.doubleClick(page, sn::CDEVINFO_PARITY);
  std::vector<std::string> errors;
  for (const std::string &call : hostCalls())
    if (call.rfind("ErrorMessage", 0) == 0)
      errors.push_back(call);
  EXPECT_EQ(errors, std::vector<std::string>{"ErrorMessage(1,8," + std::to_string(kAddr) + "," +
                                             std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"});
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 4100 4"});
  device().faultRegister = -1;
  r->p.hw.hwFlags = static_cast<std::uint16_t>(r->p.hw.hwFlags & ~0x20);
  device().takeLog();
  ui.doubleClick(page, sn::CDEVINFO_STOP);
  EXPECT_TRUE(device().takeLog().empty());
}

// The parity items and the response delay's caption keep their built texts in every language,
// on the page and on the Modbus popup it opens, while the captions beside them take their words.
TEST_F(DevicePage, TheParityItemsAndTheResponseDelayCaptionReadAsBuiltInGerman) {
  hostWords() = {
      {159, "Parit\xE4t"}, {2443, "keine"}, {132, "ungerade"}, {131, "gerade"}, {2444, "Antwortverz\xF6gerung"}};
  open();
  const auto items = [](int panel, int ring) {
    std::vector<std::string> all;
    int count = 0;
    GetNumListItems(panel, ring, &count);
    for (int i = 0; i < count; ++i) {
      std::string label;
      GetLabelFromIndex(panel, ring, i, &label);
      all.push_back(label);
    }
    return all;
  };
  const std::vector<std::string> built = {"none", "odd", "even"};
  EXPECT_EQ(items(page, sn::CDEVINFO_PARITY), built);
  EXPECT_EQ(text(sn::CDEVINFO_STRPARITY), "Parit\xE4t");
  EXPECT_EQ(text(sn::CDEVINFO_STRSTOP_2), "Response Delay");
  ui.doubleClick(page, sn::CDEVINFO_PARITY);
  const int popup = r->panel(sn::SLOT_CMODB);
  ASSERT_GT(popup, 0);
  EXPECT_EQ(items(popup, CMODB_PARITY), built);
  std::string caption;
  GetCtrlVal(popup, CMODB_STRPARITY, &caption);
  EXPECT_EQ(caption, "Parit\xE4t");
  GetCtrlVal(popup, CMODB_STRSTOP_2, &caption);
  EXPECT_EQ(caption, "Response Delay");
}

TEST_F(DevicePage, LanguageRelabelsCaptionsModulesAndInputs) {
  hostWords() = {{231, "Device"},        {63, "Description"},    {146, "Device address"},
                 {633, "Analog output"}, {385, "Digital input"}, {979, "voltages"},
                 {980, "currents"},      {199, "voltage"},       {200, "current"}};
  open();
  EXPECT_EQ(text(sn::CDEVINFO_STRDEVICE), "Device");
  EXPECT_EQ(text(sn::CDEVINFO_STRDESCR), "Description");
  EXPECT_EQ(text(sn::CDEVINFO_STRDEVADDR), "Device address");
  EXPECT_EQ(text(sn::CDEVINFO_STRBAUD), "Baudrate"); // a word without text keeps the built one
  const auto item = [&](int control, int index, int *value) {
    char label[64] = "";
    GetLabelFromIndex(page, control, index, label);
    GetValueFromIndex(page, control, index, value);
    return std::string(label);
  };
  int value = -1;
  EXPECT_EQ(item(sn::CDEVINFO_IOTYPE1, 1, &value), "Analog output");
  EXPECT_EQ(value, 73);
  EXPECT_EQ(item(sn::CDEVINFO_IOTYPE1, 3, &value), "Digital input");
  EXPECT_EQ(value, 11);
  const struct {
    const char *label;
    int value;
  } inputs[] = {{"3 voltages, 3 currents", 63}, {"3 voltages, 1 current", 15}, {"1 voltage, 1 current", 9}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(item(sn::CDEVINFO_INPUTS, i, &value), inputs[i].label);
    EXPECT_EQ(value, inputs[i].value);
  }
  int shown = -1;
  GetCtrlVal(page, sn::CDEVINFO_INPUTS, &shown);
  EXPECT_EQ(shown, 63); // the record's inputs stay selected
}

TEST_F(DevicePage, HelpTopicsByControlGroup) {
  const struct {
    int id;
    std::vector<const int *> controls;
  } groups[] = {
      {2101, {&sn::CDEVINFO_STRDEVICE, &sn::CDEVINFO_OPTION, &sn::CDEVINFO_STRIO}},
      {2102, {&sn::CDEVINFO_DEVTYPE}},
      {2103, {&sn::CDEVINFO_DESCR, &sn::CDEVINFO_STRDESCR}},
      {2104, {&sn::CDEVINFO_TAG, &sn::CDEVINFO_STRTAG}},
      {2105, {&sn::CDEVINFO_VERSMU, &sn::CDEVINFO_VERSDU, &sn::CDEVINFO_STRVERSMU, &sn::CDEVINFO_STRVERSDU}},
      {2106,
       {&sn::CDEVINFO_MODBUS, &sn::CDEVINFO_STRMODBUS, &sn::CDEVINFO_STRDEVADDR, &sn::CDEVINFO_STRBAUD,
        &sn::CDEVINFO_STRPARITY, &sn::CDEVINFO_STRDATA, &sn::CDEVINFO_STRSTOP, &sn::CDEVINFO_DEVADDR,
        &sn::CDEVINFO_BAUD, &sn::CDEVINFO_PARITY, &sn::CDEVINFO_DATA, &sn::CDEVINFO_STOP}},
      {2107, {&sn::CDEVINFO_STRPASSW, &sn::CDEVINFO_ACTIVE}},
      {2108, {&sn::CDEVINFO_IOTYPE1, &sn::CDEVINFO_IOTYPE6, &sn::CDEVINFO_STR1, &sn::CDEVINFO_STR6}},
      {2109, {&sn::CDEVINFO_DISPLAY, &sn::CDEVINFO_STRDISPLAY}},
      {2110, {&sn::CDEVINFO_NLB}},
      {0, {&sn::CDEVINFO_RESPDELAY, &sn::CDEVINFO_FRAM_SIZE, &sn::CDEVINFO_ABGLFREQ, &sn::CDEVINFO_DECORATION}},
  };
  open(); // the ids are set once the page is built
  for (const auto &g : groups)
    for (const int *control : g.controls)
      EXPECT_EQ(sn::cdevinfoHelpId(*control), g.id) << *control;
  // A right click asks the host for the topic and ends the event there.
  static int asked = 0;
  fw::DeviceImportsTable.DisplayContextHelp = [](int id) {
    asked = id;
    return 0;
  };
  ui.rightClick(page, sn::CDEVINFO_TAG);
  ui.pass();
  EXPECT_EQ(asked, 2104);
  fw::DeviceImportsTable.DisplayContextHelp = nullptr;
}

TEST_F(DevicePage, ParameterTextsOfTheHardware) {
  sn::DeviceConfig &d = addDevice(kAddr);
  hostWords().insert({{633, "Analogausgang"}, {385, "Digitaleingang"}});
  const std::uint8_t m[8] = {73, 73, 255, 255, 255, 255, 3, 4};
  std::memcpy(d.p.hw.modules, m, sizeof m);
  d.p.hw.hwFlags = 0x0031; // SornF, display, RS-485
  d.p.hw.inputs = 63;
  d.p.hw.framSize = 9;
  const struct {
    int index, sub;
    const char *text;
  } cases[] = {
      // Each position in the words of the page's module ring.
      {1, -1, "Analogausgang, Analogausgang, ---, ---, ---, ---"},
      {1, 6, "Digitaleingang"},
      {1, 9, "---"}, // no such position
      {2, -1, "SornF, Display, Rs485"},
      {2, 0, "SornF"},
      {2, 2, "Rs485"},
      {3, 0, "3xU, 3xI"},
      {5, 0, "---"},
  };
  char S[256];
  for (const auto &c : cases) {
    sn::cdevinfoGetHwParamValue(d, c.index, c.sub, S);
    EXPECT_STREQ(S, c.text) << c.index << " " << c.sub;
  }
  d.p.hw.hwFlags = sn::kSornE; // neither display nor RS-485
  sn::cdevinfoGetHwParamValue(d, 2, -1, S);
  EXPECT_STREQ(S, "SornE");
  // The SornX by the name its ring item, the tree and the titles give it.
  d.p.hw.hwFlags = sn::kSornX;
  sn::cdevinfoGetHwParamValue(d, 2, 0, S);
  EXPECT_STREQ(S, "SornX");
}

} // namespace
} // namespace sorntest
