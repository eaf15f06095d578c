// The device information of a Kiv device: feature gates and slot questions, the direction
// word, the serial settings exchanged with the host, the block reads, the page and its texts,
// and the hardware check before a write.
#include "fixture.h"

#include <qxm/kiv/pages/canout_tab.h>

#include <qxm/builder/engine.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/pages/cdevinfo.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/model.h>

#include <cstring>
#include <string>
#include <utility>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;

class DevInfo : public Core {
protected:
  static void ident(kv::DeviceConfig &r, std::initializer_list<int> bytes) {
    auto *b = reinterpret_cast<std::uint8_t *>(&r.p.ident);
    int i = 0;
    for (int v : bytes)
      b[i++] = static_cast<std::uint8_t>(v);
  }
  static int val(int panel, int control) {
    int v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  static int attr(int panel, int control, int a) {
    int v = 0;
    GetCtrlAttribute(panel, control, a, &v);
    return v;
  }
  static std::string text(int panel, int control) {
    std::string s;
    GetCtrlVal(panel, control, &s);
    return s;
  }
  static std::vector<int> items(int panel, int control) {
    int n = 0;
    GetNumListItems(panel, control, &n);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      int v = 0;
      GetValueFromIndex(panel, control, i, &v);
      out.push_back(v);
    }
    return out;
  }
};

TEST_F(DevInfo, GatesFollowTheFirmwareOptionsAndBus) {
  kv::DeviceConfig &r = addDevice(5);
  struct Case {
    int fw, options, bus, display;
    int mean, logger, lists, display_, ether, iec, profinet, rogowsky, image;
  } cases[] = {
      {259, 0x33, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {260, 0x33, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {261, 0x33, 1, 3, 1, 1, 1, 3, 0, 0, 0, 0, 0},
      {261, 0x13, 1, 8, 1, 0, 0, 8, 0, 0, 0, 0, 0}, // no flash: neither logger nor lists
      {263, 0x32, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0},
      {264, 0x31, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0},
      {264, 0x31, 3, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0},
      {100, 0x31, 3, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},    // PROFINET whatever the firmware
      {264, 0x31, 0x0B, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0}, // 0x0B is no PROFINET
      {272, 0, 4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {273, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0},
      {292, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0},
      {293, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1},
      {0xFFFF, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1}, // compared unsigned
  };
  for (const Case &c : cases) {
    r.p.ident.versions[kv::kFirmwareWord] = static_cast<std::uint16_t>(c.fw);
    r.p.ident.deviceOptions = static_cast<std::uint16_t>(c.options);
    r.p.ident.busType = static_cast<std::uint8_t>(c.bus);
    r.p.ident.displayType = static_cast<std::uint8_t>(c.display);
    SCOPED_TRACE(testing::Message() << "fw " << c.fw << " options " << c.options << " bus " << c.bus);
    EXPECT_EQ(kv::cdevinfoHasMean(&r), c.mean);
    EXPECT_EQ(kv::cdevinfoHasLogger(&r), c.logger);
    EXPECT_EQ(kv::cdevinfoHasLists(&r), c.lists);
    EXPECT_EQ(kv::cdevinfoHasLoggerOrLists(&r), c.logger | c.lists);
    EXPECT_EQ(kv::cdevinfoHasDisplay(&r), c.display_);
    EXPECT_EQ(kv::cdevinfoHasEthernet(&r), c.ether);
    EXPECT_EQ(kv::cdevinfoHas61850(&r), c.iec);
    EXPECT_EQ(kv::cdevinfoHasProfinet(&r), c.profinet);
    EXPECT_EQ(kv::cdevinfoHasRogowskyVersion(&r), c.rogowsky);
    EXPECT_EQ(kv::cdevinfoHasModbusImage(&r), c.image);
  }
}

TEST_F(DevInfo, WriteProtectionCountsOnlyOverTcpWhenAsked) {
  kv::DeviceConfig &r = addDevice(5);
  r.p.writeProtection = 0xFFFE; // only bit 0 counts
  EXPECT_EQ(kv::cdevinfoIsWriteProtected(&r, 0), 0);
  r.p.writeProtection = 1;
  EXPECT_EQ(kv::cdevinfoIsWriteProtected(&r, 0), 1);
  interfaceType() = 0;
  EXPECT_EQ(kv::cdevinfoIsWriteProtected(&r, 1), 0);
  interfaceType() = 1;
  EXPECT_EQ(kv::cdevinfoIsWriteProtected(&r, 1), 1);
}

TEST_F(DevInfo, SlotBytesGiveKindRangeUnitAndRole) {
  kv::DeviceConfig &r = addDevice(5);
  ident(r, {0x49, 0x41, 0x85, 0x92});
  EXPECT_EQ(kv::cdevinfoGetModuleType(&r, 0), 1);
  EXPECT_EQ(kv::cdevinfoIsModuleOutput(&r, 0), 1);
  EXPECT_EQ(kv::cdevinfoGetUnitCode(&r, 0), 59397);
  EXPECT_FLOAT_EQ(kv::cdevinfoHwRange(&r, 0), 40.0f);
  EXPECT_FLOAT_EQ(kv::cdevinfoHwRange(&r, 1), 20.0f);
  EXPECT_EQ(kv::cdevinfoGetUnitCode(&r, 2), 29);
  EXPECT_FLOAT_EQ(kv::cdevinfoHwRange(&r, 2), 10.0f);
  EXPECT_EQ(kv::cdevinfoGetHardwareType(&r, 3), 0x90);
  EXPECT_FLOAT_EQ(kv::cdevinfoHwRange(&r, 3), 0.0f);
  EXPECT_EQ(kv::cdevinfoGetUnitCode(&r, 3), 1);
  EXPECT_EQ(kv::cdevinfoIsModuleOutput(&r, 4), 1);
  EXPECT_EQ(kv::cdevinfoIsModuleOutput(&r, 9), 1);
  EXPECT_EQ(kv::cdevinfoIsModuleOutput(&r, -1), 0);
  EXPECT_EQ(kv::cdevinfoGetModuleType(&r, 4), 0);
  EXPECT_EQ(kv::cdevinfoGetUnitCode(&r, -1), 1);

  const std::uint8_t a[10] = {0x41, 0x42, 0x0B, 0x0C, 1, 0, 0xF3, 0, 0, 0};
  std::uint8_t b[12];
  std::memcpy(b, a, 10);
  b[6] = 0xD3; // flash bit only
  EXPECT_EQ(kv::cdevinfoHwcmp(a, b), 0);
  b[6] = 0xF3;
  b[0] = 0x61; // bit 5 of a slot byte is hardware
  EXPECT_EQ(kv::cdevinfoHwcmp(a, b), 1);
  EXPECT_EQ(kv::cdevinfoHwcmp(b, a), 1);
  b[0] = 0x41;
  b[10] = 0x55; // versions are never compared
  EXPECT_EQ(kv::cdevinfoHwcmp(a, b), 0);
}

TEST_F(DevInfo, TheDirectionWordFollowsTheDigitalSlotsAndWaitsAfterAWrite) {
  kv::DeviceConfig &r = addDevice(5);
  ident(r, {0x0B, 0x0C, 0x00, 0x53});
  device().reg(16) = 0x0031;
  device().takeLog();
  const double t0 = ui.now();
  EXPECT_GE(kv::cdevinfoSaveIoType(&r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 16 1", "W 16 1"}));
  EXPECT_EQ(device().reg(16), 0x0032);
  EXPECT_GE(ui.now() - t0, 0.5);
  const double t1 = ui.now();
  EXPECT_GE(kv::cdevinfoSaveIoType(&r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 16 1"}));
  EXPECT_LT(ui.now() - t1, 0.5);
  // The 125 V DC input elsewhere clears its bit; a failed read writes nothing.
  ident(r, {0x00, 0x00, 0x53, 0x00});
  device().reg(16) = 0xF004;
  EXPECT_GE(kv::cdevinfoSaveIoType(&r), 0);
  EXPECT_EQ(device().reg(16), 0xF000);
  device().faultRegister = 16;
  device().takeLog();
  EXPECT_LT(kv::cdevinfoSaveIoType(&r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 16 1"}));
}

TEST_F(DevInfo, TheChangeMaskResetsAnalogRangesAndOutputScales) {
  kv::DeviceConfig &r = addDevice(5);
  const std::uint8_t saved[10] = {0x41, 0x42, 0x43, 0x44, 1, 0, 0xF3, 0, 0, 0};
  ident(r, {0x49, 0x42, 0x0C, 0x44, 1, 0, 0xF3, 0});
  device().takeLog();
  EXPECT_EQ(kv::cdevinfoIoPanelChanged(&r, saved), 4);
  EXPECT_EQ(r.p.ident.moduleType[0], 0x49);
  EXPECT_EQ(r.p.ident.moduleType[2], 0x0C); // digital kinds are not reset
  // The bipolar output gets its default output range; the digital slot is left alone.
  for (int ch = 0; ch < 2; ++ch) {
    const kv::KivAnOutChannel c = kv::canoutChannel(&r, 0, ch);
    EXPECT_EQ(c.y[0], -16384);
    EXPECT_EQ(c.y[1], 0);
    EXPECT_EQ(c.y[2], 16384);
  }
  // Analog input 0x42 becomes a bipolar analog output: reset to 0x41, no scale reset.
  for (int ch = 0; ch < 2; ++ch) {
    kv::KivAnOutChannel c = kv::canoutChannel(&r, 0, ch);
    c.y[0] = -1000;
    c.y[2] = 1000;
    kv::canoutStoreChannel(&r, 0, ch, c);
  }
  ident(r, {0x49, 0x42, 0x43, 0x44, 1, 0, 0xF3, 0});
  const std::uint8_t before[10] = {0x42, 0x42, 0x43, 0x44, 1, 0, 0xF3, 0, 0, 0};
  EXPECT_EQ(kv::cdevinfoIoPanelChanged(&r, before), 1);
  EXPECT_EQ(r.p.ident.moduleType[0], 0x41);
  for (int ch = 0; ch < 2; ++ch) {
    EXPECT_EQ(kv::canoutChannel(&r, 0, ch).y[0], -1000) << ch;
    EXPECT_EQ(kv::canoutChannel(&r, 0, ch).y[2], 1000) << ch;
  }
  // Only the record changes: nothing is read from or written to the device.
  EXPECT_EQ(device().takeLog(), Strings{});
  ident(r, {0x41, 0x42, 0x43, 0x44, 1, 0, 0xD3, 0});
  EXPECT_EQ(kv::cdevinfoIoPanelChanged(&r, saved), 64);
}

TEST_F(DevInfo, SerialSettingsAreTakenFromTheSerialHostOnlyAndHandedOnlyToIt) {
  kv::DeviceConfig &r = addDevice(5);
  static int reportedId, result;
  static unsigned char handed[512];
  static int handedCalls;
  reportedId = 0;
  result = 0;
  handedCalls = 0;
  qxm::framework::DeviceImportsTable.GetInterface = [](int, int *type, void *record) {
    if (result < 0)
      return result;
    *type = reportedId;
    auto *b = static_cast<unsigned char *>(record);
    const int fields[] = {7, 9600, 2, 8, 1};
    std::memcpy(b, fields, sizeof fields);
    b[36] = 3;
    b[37] = 4;
    return 0;
  };
  qxm::framework::DeviceImportsTable.SetInterface = [](int, int, void *record) {
    std::memcpy(handed, record, sizeof handed);
    ++handedCalls;
    return 0;
  };
  r.p.serial = {19200, 0x0018};
  kv::cdevinfoGetSerialSettings(&r);
  EXPECT_EQ(r.p.serial.baudRate, 9600u);
  EXPECT_EQ(r.p.serial.serialFlags, 0x0098);
  EXPECT_EQ(r.hostIface.words[0], 0);
  EXPECT_EQ(r.hostIface.words[1], 7);
  EXPECT_EQ(r.hostIface.words[2], 3);
  EXPECT_EQ(r.hostIface.words[3], 4);
  // A host with no interface answers -1 and fills nothing: the record stays.
  result = -1;
  r.p.serial = {19200, 0x0018};
  kv::cdevinfoGetSerialSettings(&r);
  EXPECT_EQ(r.p.serial.baudRate, 19200u);
  EXPECT_EQ(r.hostIface.words[0], 0);
  // TCP: the id is taken, the serial fields stay.
  result = 0;
  reportedId = 1;
  kv::cdevinfoGetSerialSettings(&r);
  EXPECT_EQ(r.hostIface.words[0], 1);
  EXPECT_EQ(r.p.serial.baudRate, 19200u);

  r.p.serial = {38400, 0x0058};
  interfaceType() = 1;
  qxm::framework::DeviceImportsTable.GetInterface = [](int, int *type, void *) {
    *type = interfaceType();
    return 0;
  };
  kv::cdevinfoSetSerialSettings(&r);
  EXPECT_EQ(handedCalls, 0);
  interfaceType() = 0;
  kv::cdevinfoSetSerialSettings(&r);
  ASSERT_EQ(handedCalls, 1);
  int fields[8];
  std::memcpy(fields, handed, sizeof fields);
  EXPECT_THAT(fields, ::testing::ElementsAre(7, 38400, 1, 8, 1, 0, 63, 1));
  EXPECT_EQ(handed[36], 3);
  EXPECT_EQ(handed[37], 4);
}

TEST_F(DevInfo, TheReadAsksForRevisionsAboveFirmware268AndTakesNothingHalf) {
  kv::DeviceConfig &r = addDevice(5);
  device().fullProfile(5);
  device().reg(7) = 268;
  device().takeLog();
  EXPECT_GE(kv::cdevinfoReadData(&r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 1 15", "R 2000 119"}));
  device().reg(7) = 269;
  EXPECT_GE(kv::cdevinfoReadData(&r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 1 15", "R 2000 119", "R 25 9"}));
  EXPECT_EQ(r.p.ident.versions[kv::kFirmwareWord], 269);
  // A failed third read leaves the record as it was.
  device().reg(7) = 300;
  device().reg(1) = 0x4242;
  device().faultRegister = 25;
  device().faultCode = -10;
  const kv::KivParams before = r.p;
  EXPECT_EQ(kv::cdevinfoReadData(&r), -10);
  EXPECT_EQ(std::memcmp(&before.ident, &r.p.ident, sizeof before.ident), 0);
  EXPECT_EQ(std::memcmp(before.description, r.p.description, sizeof before.description), 0);
}

TEST_F(DevInfo, TheBlockRoundTripsAndCarriesTheDefaultAccessTexts) {
  kv::DeviceConfig &r = addDevice(5);
  r.p.devAddr = 0x0207;
  std::memset(r.p.description, 'x', sizeof r.p.description); // 48 characters, no NUL
  std::strcpy(r.p.access.texts[0], "secret");
  char block[kv::kDevInfoBlockBytes] = {};
  kv::cdevinfoSetParsToBuffer(&r, block);
  EXPECT_EQ(block[63], 0);
  EXPECT_EQ(std::string(block + 78), "dedid");
  kv::DeviceConfig &o = addDevice(6);
  o.p.devAddr = 0x0300;
  kv::cdevinfoGetParsFromBuffer(&o, block, 0);
  EXPECT_EQ(o.p.devAddr, 0x0307); // the master byte is the record's own
  EXPECT_EQ(std::memcmp(&o.p.ident, &r.p.ident, sizeof r.p.ident), 0);
  char text[3000];
  kv::cdevinfoGetParamValue(&r, 35, -1, text);
  EXPECT_EQ(std::string(text), std::string(48, 'x'));
}

// A description that fills the device's 48 characters: the page shows 47, the notebook's title
// all 48; a read, a take of the page and a write with nothing edited leave the device's registers
// as they were; an edit is cut to the box's 47 characters and ends inside the field.
TEST_F(DevInfo, AFullWidthDescriptionSurvivesAReadTakeAndWriteUnedited) {
  device().fullProfile(5);
  for (int reg = 2095; reg <= 2118; ++reg)
    device().reg(reg) = 0x7878;
  kv::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_EQ(text(r.notebook.cdevinfo, CDEVINFO_DESCR), std::string(47, 'x'));
  hostWords()[68] = "Konfiguration";
  kv::configUpdateTitle(&r);
  std::string title;
  GetPanelAttribute(r.notebook.cconf, ATTR_TITLE, &title);
  EXPECT_NE(title.find(" " + std::string(48, 'x') + " "), std::string::npos) << title;
  kv::cmCDEVINFO(r.notebook.cdevinfo, CDEVINFO_NLB, EVENT_COMMIT, nullptr, 0, 0);
  ASSERT_EQ(kv::configWriteParsToDevice(&r), 0);
  EXPECT_EQ(device().reg(2118), 0x7878);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_EQ(std::string(r.p.description, sizeof r.p.description), std::string(48, 'x'));

  ResetTextBox(r.notebook.cdevinfo, CDEVINFO_DESCR, std::string(60, 'y').c_str());
  kv::cmCDEVINFO(r.notebook.cdevinfo, CDEVINFO_DESCR, EVENT_COMMIT, nullptr, 0, 0);
  ASSERT_EQ(kv::configWriteParsToDevice(&r), 0);
  EXPECT_EQ(device().reg(2117), 0x7979);
  EXPECT_EQ(device().reg(2118), 0x0079); // the 47th character, then the end
}

class DevInfoPage : public DevInfo {
protected:
  kv::DeviceConfig *r = nullptr;
  int panel = -1;
  void SetUp() override {
    DevInfo::SetUp();
    r = &addDevice(5);
    panel = r->notebook.cdevinfo;
    ASSERT_GE(panel, 0);
  }
  void commit(int control) { kv::cmCDEVINFO(panel, control, EVENT_COMMIT, nullptr, 0, 0); }
};

// The language update sets the captions of its table; the parity ring's items and the
// write-protection text stay as the page is built.
TEST_F(DevInfoPage, TheLanguageLeavesTheParityItemsAndTheWriteProtectionText) {
  for (auto [n, w] : std::initializer_list<std::pair<int, const char *>>{
           {231, "Device"}, {2443, "keine"}, {132, "ungerade"}, {131, "gerade"}, {2411, "Schreibgeschützt (TCP)"}})
    hostWords()[n] = w;
  kv::cdevinfoUpdateLanguage(r);
  EXPECT_EQ(text(panel, CDEVINFO_STRDEVICE), "Device");
  EXPECT_EQ(text(panel, CDEVINFO_STRWRITEPROTECT), "Write protected (TCP)");
  for (auto [index, item] : {std::pair{0, "none"}, {1, "odd"}, {2, "even"}}) {
    std::string label;
    GetLabelFromIndex(panel, CDEVINFO_PARITY, index, &label);
    EXPECT_EQ(label, item);
  }
}

// A read that brings another display fitting rebuilds the slot pages of the notebook; another
// option word does not (it is no part of the fitting).
TEST_F(DevInfoPage, TheReadRebuildsTheSlotPagesOnlyForAnotherFitting) {
  device().fullProfile(5);
  ASSERT_GE(kv::configReadParsFromDevice(r), 0);
  const int slot1 = r->notebook.slot[0];
  ASSERT_GT(slot1, 0);
  device().reg(4) = 0x00F1; // options
  ASSERT_GE(kv::cdevinfoReadData(r), 0);
  EXPECT_EQ(r->notebook.slot[0], slot1);
  EXPECT_NE(qxui::findPanel(slot1), nullptr);
  device().reg(3) = 0x0101; // display 1 only
  ASSERT_GE(kv::cdevinfoReadData(r), 0);
  EXPECT_EQ(r->p.ident.displayType, 1);
  EXPECT_EQ(qxui::findPanel(slot1), nullptr);
  EXPECT_GT(r->notebook.slot[0], 0);
}

TEST_F(DevInfoPage, ReadBackBuildsTheFittingBytesAndOptions) {
  ident(*r, {0x41, 0x42, 0x0B, 0x53, 1, 1, 0xF3, 0});
  kv::cdevinfoSetModuleInfoToPanel(r);
  kv::cdevinfoGetModuleInfoFromPanel(r, -1);
  EXPECT_EQ(r->p.ident.moduleType[0], 0x41);
  EXPECT_EQ(r->p.ident.moduleType[1], 0x42);
  EXPECT_EQ(r->p.ident.moduleType[2], 0x0B);
  EXPECT_EQ(r->p.ident.moduleType[3], 0x53);
  // Slot 2 becomes a digital output, slot 1 a bipolar analog output, slot 4 is removed.
  SetCtrlVal(panel, CDEVINFO_IOTYPE2, 4);
  SetCtrlVal(panel, CDEVINFO_HARDW1, 0x48);
  SetCtrlVal(panel, CDEVINFO_EN4, 0);
  kv::cdevinfoGetModuleInfoFromPanel(r, -1);
  EXPECT_EQ(r->p.ident.moduleType[0], 0x49);
  EXPECT_EQ(r->p.ident.moduleType[1], 0x4C); // the hardware ring still says 0x40
  EXPECT_EQ(r->p.ident.moduleType[3], 0x00);
  // "kein" committed in the display ring removes the display; ticking it again fits one.
  SetCtrlVal(panel, CDEVINFO_DISPTYPE, 0);
  kv::cdevinfoGetModuleInfoFromPanel(r, CDEVINFO_DISPTYPE);
  EXPECT_EQ(r->p.ident.displayType, 0);
  kv::cdevinfoGetModuleInfoFromPanel(r, CDEVINFO_EN5);
  EXPECT_EQ(r->p.ident.displayType, 1);
  // NLB 995 (also as 66531) sets the repeater bit; bits 13-15 end 0.
  for (int nlb : {995, 66531, 994}) {
    r->p.ident.deviceOptions = 0xE000;
    SetCtrlVal(panel, CDEVINFO_NLB, nlb);
    kv::cdevinfoGetModuleInfoFromPanel(r, -1);
    EXPECT_EQ(r->p.ident.deviceOptions & 0xE100, nlb == 994 ? 0 : 0x100) << nlb;
  }
  device().takeLog();
  SetCtrlVal(panel, CDEVINFO_INPITYPE, 1);
  kv::cdevinfoGetModuleInfoFromPanel(r, CDEVINFO_INPITYPE);
  EXPECT_EQ(r->p.ident.deviceOptions & 0x1000, 0x1000);
  // The current transformer of a "0..5 V" current input.
  EXPECT_EQ(r->p.meas.ctPrimary, 30.0f);
  EXPECT_EQ(r->p.meas.ctSecondary, 3.0f);
  EXPECT_EQ(r->p.meas.iRange, 3.6f);
  EXPECT_EQ(device().takeLog(), Strings{}); // the page's take never reaches the device
  // The description keeps 47 characters.
  ResetTextBox(panel, CDEVINFO_DESCR, std::string(60, 'd').c_str());
  kv::cdevinfoGetModuleInfoFromPanel(r, -1);
  EXPECT_EQ(std::string(r->p.description), std::string(47, 'd'));
}

// The current transformer defaults an input type change gives are shown on the measurement
// page at once, so the next take of that page (a save, a write) keeps them.
TEST_F(DevInfoPage, AnInputTypeChangeShowsItsTransformerDefaultsOnTheMeasurementPage) {
  const int meas = r->notebook.cmeas;
  ASSERT_GT(meas, 0);
  r->p.meas.ctPrimary = 2000.0f;
  r->p.meas.ctSecondary = 1.0f;
  r->p.meas.iRange = 1.2f;
  kv::cmeasSetConfigToPanel(r);
  SetCtrlVal(panel, CDEVINFO_INPITYPE, 1);
  kv::cdevinfoGetModuleInfoFromPanel(r, CDEVINFO_INPITYPE);
  ASSERT_EQ(r->p.meas.ctPrimary, 30.0f);
  kv::cmeasGetConfigFromPanel(r, -1);
  EXPECT_EQ(r->p.meas.ctPrimary, 30.0f);
  EXPECT_EQ(r->p.meas.ctSecondary, 3.0f);
  EXPECT_EQ(r->p.meas.iRange, 3.6f);
}

TEST_F(DevInfoPage, ValuesNoItemListsStayTheRecordsUntilAnotherItemIsPicked) {
  ident(*r, {0x48 | 2, 0x42, 0x0B, 0x0C, 4, 1, 0xF3, 0});
  kv::cdefinfoSetFreqRange(r, 4);
  const kv::KivIdentification before = r->p.ident;
  kv::cdevinfoSetModuleInfoToPanel(r);
  EXPECT_EQ(items(panel, CDEVINFO_FREQ), (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(items(panel, CDEVINFO_HARDW1), (std::vector<int>{0x40, 0x48}));
  EXPECT_EQ(val(panel, CDEVINFO_DISPTYPE), 4);
  kv::cdevinfoGetModuleInfoFromPanel(r, -1);
  EXPECT_EQ(std::memcmp(&before, &r->p.ident, kv::kIdentBytes), 0);
  // Showing it again adds no second extra item; picking a listed item drops it.
  kv::cdevinfoSetModuleInfoToPanel(r);
  EXPECT_EQ(items(panel, CDEVINFO_DISPTYPE), (std::vector<int>{0, 1, 2, 3, 4}));
  SetCtrlVal(panel, CDEVINFO_DISPTYPE, 3);
  SetCtrlVal(panel, CDEVINFO_FREQ, 1);
  commit(CDEVINFO_DISPTYPE);
  panel = r->notebook.cdevinfo; // the new display page rebuilt the notebook
  EXPECT_EQ(r->p.ident.displayType, 3);
  EXPECT_EQ(kv::cdefinfoGetFreqRange(r), 1);
  EXPECT_EQ(items(panel, CDEVINFO_DISPTYPE), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(items(panel, CDEVINFO_FREQ), (std::vector<int>{0, 1, 2}));
}

// The page's serial rings show a rate or a parity or stop-bit code they do not list as the
// device holds it, an item of its own named as the printout names it ("-" for a code no item
// has), not as the item the device shown before left; the next listed setting removes it.
TEST_F(DevInfoPage, SerialSettingsTheRingsDoNotListAreShownAsTheDeviceHoldsThem) {
  const auto shown = [this](int ring) {
    int index = -1;
    unsigned value = 0;
    std::string label;
    GetCtrlIndex(panel, ring, &index);
    GetValueFromIndex(panel, ring, index, &value);
    GetLabelFromIndex(panel, ring, index, &label);
    return std::to_string(value) + " " + label;
  };
  const struct {
    const char *what;
    std::uint32_t baud;
    std::uint16_t flags;
    const char *baud_, *parity, *stop;
    std::size_t items;
  } cases[] = {
      {"listed: 57600, odd, 2", 57600, 0x0060, "57600 57600", "1 odd", "2 2", 16},
      {"300, parity 3, stop code 0", 300, 0x00C0, "300 300", "3 -", "0 -", 19},
      {"stop code 3", 9600, 0x0030, "9600 9600", "0 none", "3 -", 17},
      {"listed again: 19200, even, 1", 19200, 0x0090, "19200 19200", "2 even", "1 1", 16},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    r->p.serial = {c.baud, c.flags};
    kv::cdevinfoSetModuleInfoToPanel(r);
    EXPECT_EQ(shown(CDEVINFO_BAUD), c.baud_);
    EXPECT_EQ(shown(CDEVINFO_PARITY), c.parity);
    EXPECT_EQ(shown(CDEVINFO_STOP), c.stop);
    EXPECT_EQ(items(panel, CDEVINFO_BAUD).size() + items(panel, CDEVINFO_PARITY).size() +
                  items(panel, CDEVINFO_STOP).size(),
              c.items);
  }
}

TEST_F(DevInfoPage, ShowFillsVersionsSerialSettingsAndVisibility) {
  char t[32];
  for (auto [word, want] : {std::pair{0x0104, "1.04"},
                            {0x0165, "2.01"},
                            {0, "0.00"},
                            {0x1234, "18.52"},
                            {0x01FF, "1.255"},
                            {0xFF65, "256.01"},
                            {0xFFFF, "255.255"},
                            {0x0A0A, "10.10"},
                            {-1, "255.255"}}) {
    EXPECT_EQ(kv::GetStringVersion(word, t), static_cast<int>(std::strlen(want)));
    EXPECT_STREQ(t, want);
  }
  float lo = 0, hi = 0;
  for (int code : {7, -1, 8}) {
    kv::cdefinfoGetFreqLimits(code, &lo, &hi);
    EXPECT_EQ(lo, 45.0f);
    EXPECT_EQ(hi, 65.0f);
  }
  kv::cdefinfoGetFreqLimits(3, &lo, &hi);
  EXPECT_EQ(hi, 18.3f);
  r->p.ident.deviceOptions = 0x00F3;
  kv::cdefinfoSetFreqRange(r, 9);
  EXPECT_EQ(r->p.ident.deviceOptions, 0x02F3);

  r->p.ident.versions[0] = 0x0165;
  r->p.ident.versions[kv::kFirmwareWord] = 286;
  r->p.serial = {38400, 0x0098};
  r->p.access.securityWord = 0xA55A;
  r->p.deviceVersions[2] = 77;
  std::strcpy(r->p.description, "Brelvik Svn Revision 12");
  kv::cdevinfoSetModuleInfoToPanel(r);
  EXPECT_EQ(text(panel, CDEVINFO_VERIN), "2.01");
  EXPECT_EQ(items(panel, CDEVINFO_FREQ), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(val(panel, CDEVINFO_PARITY), 2);
  EXPECT_EQ(val(panel, CDEVINFO_STOP), 1);
  EXPECT_EQ(val(panel, CDEVINFO_DATA), 8);
  EXPECT_EQ(val(panel, CDEVINFO_ACTIVE), 1);
  EXPECT_EQ(text(panel, CDEVINFO_SVN3), "77");
  EXPECT_EQ(attr(panel, CDEVINFO_SVN3, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(panel, CDEVINFO_EN15, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(panel, CDEVINFO_EN9, ATTR_DIMMED), 1);
  r->p.ident.versions[kv::kFirmwareWord] = 287;
  r->p.ident.busType = 3;
  std::strcpy(r->p.description, "plain");
  kv::cdevinfoSetModuleInfoToPanel(r);
  EXPECT_EQ(attr(panel, CDEVINFO_EN15, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(panel, CDEVINFO_EN15, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(panel, CDEVINFO_DESCR, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(panel, CDEVINFO_SVN3, ATTR_VISIBLE), 1); // stays shown
  // Hardware lists by kind and slot.
  kv::cdevinfoCreateHardwareList(panel, 0x0B, CDEVINFO_HARDW3);
  EXPECT_EQ(items(panel, CDEVINFO_HARDW3), (std::vector<int>{0}));
  kv::cdevinfoCreateHardwareList(panel, 0x0B, CDEVINFO_HARDW4);
  EXPECT_EQ(items(panel, CDEVINFO_HARDW4), (std::vector<int>{0, 0x50}));
  kv::cdevinfoCreateHardwareList(panel, 0x05, CDEVINFO_HARDW4);
  EXPECT_EQ(attr(panel, CDEVINFO_HARDW4, ATTR_VISIBLE), 0);
  kv::cdevinfoCreateHardwareList(panel, 0x06, CDEVINFO_HARDW4);
  EXPECT_TRUE(items(panel, CDEVINFO_HARDW4).empty());
  EXPECT_EQ(attr(panel, CDEVINFO_HARDW4, ATTR_VISIBLE), 0);
}

TEST_F(DevInfoPage, DifferencesAreMarkedRed) {
  kv::cdevinfoSetModuleInfoToPanel(r);
  kv::KivIdentification ref = r->p.ident;
  ref.deviceOptions ^= 0x0100;
  kv::cdefinfoShowDifference(&ref, r);
  EXPECT_EQ(attr(panel, CDEVINFO_STRREPEATER, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(panel, CDEVINFO_STRREPEATER, ATTR_TEXT_COLOR), 0xFF0000);
  EXPECT_EQ(attr(panel, CDEVINFO_STRLOGGER, ATTR_TEXT_COLOR), 0);
  ref = r->p.ident;
  ref.moduleType[1] ^= 0x10;
  kv::cdefinfoSetFreqRange(r, 1);
  kv::cdefinfoShowDifference(&ref, r);
  EXPECT_EQ(attr(panel, CDEVINFO_STRIO6, ATTR_TEXT_COLOR), 0xFF0000);
  EXPECT_EQ(attr(panel, CDEVINFO_STR2, ATTR_TEXT_COLOR), 0xFF0000);
  EXPECT_EQ(attr(panel, CDEVINFO_FREQ, ATTR_TEXT_COLOR), 0xFF0000);
  EXPECT_EQ(attr(panel, CDEVINFO_STRREPEATER, ATTR_VISIBLE), 0);
  kv::cdefinfoShowDifference(nullptr, r);
  EXPECT_EQ(attr(panel, CDEVINFO_STRIO6, ATTR_TEXT_COLOR), 0);
  EXPECT_EQ(attr(panel, CDEVINFO_FREQ, ATTR_TEXT_COLOR), 0);
}

TEST_F(DevInfoPage, TheHardwareCheckRefusesAnotherFittingAndMarksIt) {
  device().fullProfile(5);
  ASSERT_GE(kv::configReadParsFromDevice(r), 0);
  panel = r->notebook.cdevinfo; // the device's fitting rebuilt the notebook
  EXPECT_EQ(kv::cdevinfoCheckHwSettings(r), 0);
  // Flash bit alone: accepted, marked.
  device().reg(4) = 0x00D3;
  EXPECT_EQ(kv::cdevinfoCheckHwSettings(r), 0);
  EXPECT_EQ(attr(panel, CDEVINFO_STRFLASH, ATTR_TEXT_COLOR), 0xFF0000);
  device().reg(4) = 0x00F3;
  device().reg(2) = 0x0C0A; // slot 3 holds another module
  EXPECT_EQ(kv::cdevinfoCheckHwSettings(r), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_EQ(attr(panel, CDEVINFO_STRIO7, ATTR_TEXT_COLOR), 0xFF0000);
  device().faultRegister = 1;
  device().faultCode = -10;
  EXPECT_EQ(kv::cdevinfoCheckHwSettings(r), -10);
}

TEST_F(DevInfoPage, TheFittingReReadAnswers30OnlyAfterAFullRead) {
  device().fullProfile(5);
  ASSERT_GE(kv::configReadParsFromDevice(r), 0);
  device().takeLog();
  EXPECT_GE(kv::cdevinfoReadIfConfigChanged(r), 0);
  EXPECT_EQ(device().takeLog().size(), 3u);
  device().reg(1) = 0x4242; // slot 1 becomes an analog input
  EXPECT_EQ(kv::cdevinfoReadIfConfigChanged(r), -30);
  EXPECT_EQ(device().takeLog().size(), 3u + expectedFullRead().size());
  EXPECT_EQ(r->p.ident.moduleType[0], 0x42);
  // A failing full read answers its own error.
  device().reg(1) = 0x4241;
  device().faultRegister = 2200;
  EXPECT_EQ(kv::cdevinfoReadIfConfigChanged(r), QXM_ERR_MB_DEVICE_FAILURE);
}

// The device went to another fitting and the full read that would bring its blocks fails:
// the record keeps its own fitting, its blocks and its pages, so what the pages give back is
// the set as it was (the new modules over the old blocks gave a set whose next load changed it).
TEST_F(DevInfoPage, AFailedReadOfAChangedFittingLeavesTheRecordsFittingWithItsBlocks) {
  device().fullProfile(5);
  ASSERT_GE(kv::configReadParsFromDevice(r), 0);
  std::vector<char> before(kv::kFullSetBytes), after(kv::kFullSetBytes);
  kv::configGetParsFromPanel(r, before.data(), kv::kOwnVersion);
  const auto pageName = [&] {
    std::string n;
    GetPanelAttribute(r->notebook.slot[0], ATTR_CONSTANT_NAME, &n);
    return n;
  };
  const std::string slotPage = pageName();
  device().reg(1) = 0x4242; // slot 1 becomes an analog input
  device().faultRegister = 2200;
  EXPECT_EQ(kv::cdevinfoReadIfConfigChanged(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(r->p.ident.moduleType[0], 0x41);
  EXPECT_EQ(pageName(), slotPage);
  kv::configGetParsFromPanel(r, after.data(), kv::kOwnVersion);
  EXPECT_EQ(before, after);
  // Once the read goes through, the new module comes with its block and its page.
  device().faultRegister = -1;
  EXPECT_EQ(kv::cdevinfoReadIfConfigChanged(r), -30);
  EXPECT_EQ(r->p.ident.moduleType[0], 0x42);
  kv::configGetParsFromPanel(r, after.data(), kv::kOwnVersion);
  std::vector<char> again(kv::kFullSetBytes);
  ASSERT_EQ(kv::configSetParsToPanel(r, after.data(), kv::kOwnVersion), 0);
  kv::configGetParsFromPanel(r, again.data(), kv::kOwnVersion);
  EXPECT_EQ(after, again);
}

TEST_F(DevInfoPage, HelpAndPrintoutTexts) {
  static int helpId;
  helpId = 0;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  EXPECT_EQ(kv::cdevinfoHelp(EVENT_RIGHT_CLICK, 0, 0, CDEVINFO_BAUD), 1);
  ui.advance(0.1);
  EXPECT_EQ(helpId, 1505);
  EXPECT_EQ(kv::cdevinfoHelp(EVENT_RIGHT_CLICK, 0, 0, CDEVINFO_FREQ), 0);
  EXPECT_EQ(kv::cdevinfoHelp(EVENT_LEFT_CLICK, 0, 0, CDEVINFO_BAUD), 0);

  char t[3000];
  auto print = [&](int n, int sub = -1) {
    kv::cdevinfoGetParamValue(r, n, sub, t);
    return std::string(t);
  };
  r->p.ident.identWord15 = 50000;
  EXPECT_EQ(print(17), "50.00");
  r->p.ident.identWord15 = 1234;
  EXPECT_EQ(print(17), " 1.23");
  r->p.devNumbers[0] = 0x12AB;
  EXPECT_EQ(print(19, 0), "    12AB "); // the device id, in hexadecimal
  for (int i = 1; i < 8; ++i)
    r->p.devNumbers[i] = static_cast<std::uint32_t>(i);
  EXPECT_EQ(print(19), "    12AB        1        2        3        4        5        6        7 ");
  EXPECT_EQ(print(19, 8), "");
  r->p.serial.serialFlags = 0x00B8;
  EXPECT_EQ(print(22), "  B8");
  // The parity and stop-bit rings' texts: bits 6-7 even, bits 4-5 a code no ring item has.
  EXPECT_EQ(print(22, 0), "even");
  EXPECT_EQ(print(22, 1), "-");
  r->p.serial.serialFlags = 0x0050;
  EXPECT_EQ(print(22, 0), "odd");
  EXPECT_EQ(print(22, 1), "1");
  r->p.ident.moduleType[0] = 0x3B;
  r->p.ident.moduleType[1] = 0x06;
  EXPECT_EQ(print(0), "DIN");
  EXPECT_EQ(print(1), "");
  for (auto [d, want] : {std::pair{0, "-"}, {3, "1+2"}, {4, "-"}}) {
    r->p.ident.displayType = static_cast<std::uint8_t>(d);
    EXPECT_EQ(print(4), want);
  }
  r->p.ident.deviceOptions = 0x0011;
  EXPECT_EQ(print(6, 4), "RTC ");
  EXPECT_EQ(print(6, 1), "");
  EXPECT_EQ(print(6, -2), "Logger RTC ");
  r->p.access.rights[0] = 0xFFFF;
  EXPECT_EQ(print(24, 10), "Alarms ");
  EXPECT_EQ(print(24, 11), "Config RTC Limit MinMax Meters Logger Lists Disturb Trim Simu Alarms ");
  r->p.access.securityWord = 0x5AA5;
  EXPECT_EQ(print(23), "inactive");
  r->p.access.securityWord = 0xA55A;
  EXPECT_EQ(print(23), "active"); // the system's own texts, in every language
  EXPECT_EQ(print(29), "User 1");
  EXPECT_EQ(print(30), "User 1");
  std::strcpy(r->p.description, "Feeder 7");
  EXPECT_EQ(print(35), "Feeder 7"); // the host's position of the description
  EXPECT_EQ(print(34), "");
  EXPECT_EQ(print(37), "");

  // A long list stops at the text's capacity and stays terminated.
  std::uint16_t types[64], offsets[64];
  for (int i = 0; i < 64; ++i) {
    types[i] = 1;
    offsets[i] = static_cast<std::uint16_t>(i % 8);
  }
  char small[40];
  std::memset(small, 'z', sizeof small);
  small[0] = '\0';
  kv::cdevinfoGetBufferDescription(r, types, offsets, -1, 64, small, sizeof small);
  EXPECT_EQ(std::strlen(small), sizeof small - 1);
}

} // namespace
} // namespace kivtest
