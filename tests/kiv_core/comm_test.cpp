// The clock popup, the serial Modbus popup, the Ethernet page and the Modbus image page of a
// Kiv device against a recording device: register images, what the panels show and take
// back, the gated clock save, values no ring lists, address texts, the firmware and version
// gates of the Modbus image, the quantity menu and the popups' fit.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/framework/dialog.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/pages/cclock.h>
#include <qxm/device_clock/clock.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/kinds.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;

class Comm : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    device().fullProfile(5);
    r = &addDevice(5);
    ASSERT_EQ(kv::configReadParsFromDevice(r), 0);
    device().takeLog();
    hostCalls().clear();
  }
  template <class T> static T get(int panel, int control) {
    T v{};
    GetCtrlVal(panel, control, &v);
    return v;
  }
};

TEST_F(Comm, TheClockShowsTheDeviceAndTakesThePanelBack) {
  // 2026-03-01 09:05:03 UTC, operating time 1 h 2 min 3 s, a pulse source, trim 11574.
  const std::uint32_t stamp = 1772355903;
  device().set(1550, &stamp, 4);
  const std::uint32_t operating = 3723;
  device().set(1559, &operating, 4);
  device().reg(1554) = 1;
  const std::int32_t trim = 11574;
  device().set(1557, &trim, 4);
  kv::cclockDisplayPanel(r);
  const int p = r->notebook.clock;
  ASSERT_GT(p, 0);
  EXPECT_EQ(get<int>(p, CCLOCK_YEAR), 2026);
  EXPECT_EQ(get<int>(p, CCLOCK_HOUR), 9);
  EXPECT_EQ(get<int>(p, CCLOCK_ZONE), 1); // the host shows UTC
  EXPECT_EQ(get<int>(p, CCLOCK_DURH), 1);
  EXPECT_EQ(get<int>(p, CCLOCK_DURS), 3);
  EXPECT_NEAR(get<double>(p, CCLOCK_ADJUST), 1.0, 0.005);
  // The opening reads the clock, the device information and the Ethernet block; the
  // fitting did not change, so the notebook stays.
  EXPECT_EQ(device().takeLog(), (Strings{"R 1550 11", "R 4158 14", "R 1 15", "R 2000 119", "R 25 9", "R 4900 11"}));
  // A commit of another field gives the trim back unchanged; 1.00 and -1.00 store ±11574.
  ui.commit(p, CCLOCK_PULS);
  EXPECT_EQ(r->p.clock.trim, 11574);
  ui.setValue(p, CCLOCK_ADJUST, -1.0);
  ui.commit(p, CCLOCK_ADJUST);
  EXPECT_EQ(r->p.clock.trim, -11574);
  // A field that holds no number keeps the trim; one past the trim word's range is held to it.
  SetCtrlVal(p, CCLOCK_ADJUST, std::nan(""));
  ui.commit(p, CCLOCK_ADJUST);
  EXPECT_EQ(r->p.clock.trim, -11574);
  for (const auto &[seconds, trim] : {std::pair{1e12, INT32_MAX}, {-1e12, INT32_MIN}}) {
    SetCtrlVal(p, CCLOCK_ADJUST, seconds);
    ui.commit(p, CCLOCK_ADJUST);
    EXPECT_EQ(r->p.clock.trim, trim) << seconds;
  }
  // Lower bounds are raised; the month stops at 12, the year at 2037.
  for (const auto &f : {std::pair{CCLOCK_DAY, 0}, {CCLOCK_MONTH, 13}, {CCLOCK_YEAR, 1999}})
    SetCtrlVal(p, f.first, f.second);
  ui.commit(p, CCLOCK_SEC);
  int dt[6] = {};
  qxm::device_clock::cclockDateTime(r->p.clock.clockTime, dt);
  EXPECT_EQ(dt[0], 2000);
  EXPECT_EQ(dt[1], 12);
  EXPECT_EQ(dt[2], 1);
  int maxMonth = 0;
  GetCtrlAttribute(p, CCLOCK_MONTH, ATTR_MAX_VALUE, &maxMonth);
  EXPECT_EQ(maxMonth, 12);
}

// Opening the clock reads the device information: the notebook (and with it the device's
// visualisation pages) is rebuilt only when the fitting it read differs from the record's.
TEST_F(Comm, OpeningTheClockRebuildsTheNotebookOnlyForAnotherFitting) {
  ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
  const int frame = r->notebook.cconf, page = r->notebook.slot[kv::CETHER];
  ASSERT_GT(frame, 0);
  kv::cclockDisplayPanel(r);
  EXPECT_EQ(r->notebook.cconf, frame);
  EXPECT_EQ(r->notebook.slot[kv::CETHER], page);
  kv::cclockHidePanel(r, 0);
  // Another module in slot 1 since the last read.
  const std::uint8_t slot1 = r->p.ident.moduleType[0];
  device().reg(1) =
      static_cast<std::uint16_t>((device().reg(1) & ~0x0707) | (((slot1 + 1) & 7) << 8) | ((slot1 + 1) & 7));
  kv::cclockDisplayPanel(r);
  EXPECT_NE(r->p.ident.moduleType[0], slot1);
  EXPECT_NE(r->notebook.cconf, frame) << "the notebook follows the new fitting";
}

TEST_F(Comm, TheSyncListFollowsTheFittingAndKeepsASourceItDoesNotList) {
  r->p.ident.moduleType[0] = 0; // digital inputs in slots 2 and 4 only, no time server
  r->p.ident.moduleType[1] = 3;
  r->p.ident.moduleType[2] = 0;
  r->p.ident.moduleType[3] = 3;
  r->p.clock.syncSource = 5; // an input of slot 1, which has none
  const int p = kv::BuildCCLOCK(0);
  r->notebook.clock = p;
  SetPanelAttribute(p, ATTR_CALLBACK_DATA, static_cast<void *>(r));
  hostWords()[612] = "keine";
  kv::cclockUpdateLanguage(r);
  kv::cclockSetConfigToPanel(r);
  int n = 0;
  GetNumListItems(p, CCLOCK_SYNC, &n);
  std::vector<int> values;
  for (int i = 0; i < n; ++i) {
    unsigned short v = 0;
    GetValueFromIndex(p, CCLOCK_SYNC, i, &v);
    values.push_back(v);
  }
  // The listed sources, then the record's own as an item of its own.
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 6, 7, 8, 12, 13, 14, 5}));
  ui.commit(p, CCLOCK_ADJUST);
  EXPECT_EQ(r->p.clock.syncSource, 5);
  // A time server listed with an NTP address; Profinet dims the editable fields.
  r->p.ether.ntp2[3] = 1;
  kv::cclockCheckLimits(r);
  GetNumListItems(p, CCLOCK_SYNC, &n);
  unsigned short last = 0;
  GetValueFromIndex(p, CCLOCK_SYNC, n - 1, &last);
  EXPECT_EQ(last == 15 || last == 5, true);
  r->p.ident.busType = 3;
  kv::cclockVisibleControls(r);
  int dimmed = 0;
  GetCtrlAttribute(p, CCLOCK_DAY, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
}

TEST_F(Comm, SavingTheClockWritesTimeSyncAndTrimBehindTheClockRight) {
  kv::cclockDisplayPanel(r);
  const int p = r->notebook.clock;
  device().takeLog();
  ui.commit(p, CCLOCK_SAVE);
  EXPECT_EQ(device().takeLog(), (Strings{"R 2020 74", "W 2121 1", "R 4158 14", "W 1550 2", "W 1554 5", "W 1557 2"}));
  // A logger entry later than the new time asks; declined, nothing is written.
  const std::uint32_t later = r->p.clock.clockTime + 100;
  device().set(4160, &later, 4);
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CANCEL); });
  ui.commit(p, CCLOCK_SAVE);
  EXPECT_EQ(device().takeLog(), (Strings{"R 2020 74", "W 2121 1", "R 4158 14"}));
  EXPECT_EQ(hostCalls(), Strings{}); // a cancel is no error
  ui.script().clear();
  // A login without the RTC right: -46, nothing written.
  device().reg(2020) = kv::kSecurityLogin;
  device().reg(2021) = 0x001;
  const char name[20] = "kolb6";
  device().set(2034, name, 20);
  scriptLogin(ui, "kolb6", "");
  ui.commit(p, CCLOCK_SAVE);
  EXPECT_THAT(hostCalls(), ::testing::ElementsAre("ErrorMessage(1,3,5,-46)"));
}

// A trim typed or a pulse interval changed, then OK: the record keeps what the device holds,
// and the next write of the set sends it. The record kept 57870 for 5 s a day, and the write
// sent it.
TEST_F(Comm, ClosingTheClockWithoutASaveLeavesTheRecordAsTheDeviceHoldsIt) {
  const std::int32_t trim = 1000;
  device().set(1557, &trim, 4);
  const std::uint32_t pulse = 900;
  device().set(1555, &pulse, 4);
  device().reg(1554) = 1;
  const std::vector<std::uint16_t> held(device().regs.begin() + 1553, device().regs.begin() + 1558);
  kv::cclockDisplayPanel(r);
  const int p = r->notebook.clock;
  ASSERT_GT(p, 0);
  ASSERT_EQ(ui.setValue(p, CCLOCK_ADJUST, 5.0), 0);
  ASSERT_EQ(ui.setValue(p, CCLOCK_PULS, 3600u), 0);
  ASSERT_EQ(r->p.clock.trim, 57870);
  ASSERT_EQ(ui.commit(p, CCLOCK_OK), 0);
  EXPECT_EQ(r->p.clock.trim, 1000);
  EXPECT_EQ(r->p.clock.pulseInterval, 900u);
  ASSERT_EQ(kv::configWriteParsToDevice(r), 0);
  EXPECT_EQ(std::vector<std::uint16_t>(device().regs.begin() + 1553, device().regs.begin() + 1558), held);
}

// Saved with nothing edited, however often, the clock popup writes the trim back as the device
// holds it.
TEST_F(Comm, AnUneditedClockSaveKeepsAnOddTrim) {
  for (const std::int32_t trim : {100, 12345, -100, 347221, -1}) {
    SCOPED_TRACE(trim);
    device().set(1557, &trim, 4);
    kv::cclockDisplayPanel(r);
    const int p = r->notebook.clock;
    ASSERT_GT(p, 0);
    for (int save = 0; save < 3; ++save)
      ui.commit(p, CCLOCK_SAVE);
    std::int32_t written = 0;
    std::memcpy(&written, &device().reg(1557), 4);
    EXPECT_EQ(written, trim);
  }
}

// Saving the clock on a protected device asks for the login while the popup's timer ticks:
// the fields keep the typed time until the save is done, and it is the time written.
TEST_F(Comm, ATypedTimeOutlastsTheLogin) {
  device().reg(2020) = kv::kSecurityLogin;
  device().reg(2021) = kv::kRightClock;
  const char name[20] = "kolb6";
  device().set(2034, name, 20);
  kv::cclockDisplayPanel(r);
  const int p = r->notebook.clock;
  ASSERT_GT(p, 0);
  const int typed[6] = {2021, 7, 9, 13, 14, 15};
  const int fields[6] = {CCLOCK_YEAR, CCLOCK_MONTH, CCLOCK_DAY, CCLOCK_HOUR, CCLOCK_MINUTE, CCLOCK_SEC};
  for (int i = 0; i < 6; ++i)
    ASSERT_EQ(ui.setValue(p, fields[i], typed[i]), 0);
  std::vector<int> shown;
  ui.script().wait(3.0).act([&](qxui::test::Driver &) {
    for (int f : fields)
      shown.push_back(get<int>(p, f));
  });
  scriptLogin(ui, "kolb6", "");
  ui.commit(p, CCLOCK_SAVE);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(shown, std::vector<int>(typed, typed + 6));
  std::uint32_t written = 0;
  std::memcpy(&written, &device().reg(1550), 4);
  EXPECT_EQ(written, qxm::device_clock::cclockTimeStamp(typed));
}

// The popup's captions and button labels follow the language; its parity items stay as built.
TEST_F(Comm, TheModbusPopupRelabelsItsCaptionsButNotItsParityItems) {
  for (auto [n, w] : std::initializer_list<std::pair<int, const char *>>{{143, "MODBUS"},
                                                                         {146, "Device address"},
                                                                         {156, "Baud rate"},
                                                                         {159, "Parity"},
                                                                         {158, "Data bits"},
                                                                         {160, "Stop bits"},
                                                                         {652, "Save"},
                                                                         {15, "Close"},
                                                                         {2443, "keine"},
                                                                         {132, "ungerade"},
                                                                         {131, "gerade"}})
    hostWords()[n] = w;
  kv::cmodbDisplayPanel(r);
  const int p = r->notebook.slot[kv::CMODB];
  ASSERT_GT(p, 0);
  std::string text;
  GetCtrlVal(p, CMODB_STRBAUD, &text);
  EXPECT_EQ(text, "Baud rate");
  GetCtrlAttribute(p, CMODB_SAVE, ATTR_LABEL_TEXT, &text);
  EXPECT_EQ(text, "Save");
  for (auto [index, item] : {std::pair{0, "none"}, {1, "odd"}, {2, "even"}}) {
    GetLabelFromIndex(p, CMODB_PARITY, index, &text);
    EXPECT_EQ(text, item);
  }
  kv::cmodbClose(r, 0);
}

TEST_F(Comm, TheModbusPopupShowsAndWritesTheDevicesFraming) {
  const struct {
    const char *what;
    std::uint16_t baudLow, baudHigh, flags;
    unsigned shownBaud;
    int parity, stop, data;
  } cases[] = {
      {"19200, none, 1", 0x4B00, 0, 0x0018, 19200, 0, 1, 8},
      {"115200, even, 2", 0xC200, 1, 0x00A8, 115200, 2, 2, 8},
      {"parity 3 and stop code 0 as they are", 0x4B00, 0, 0x00C0, 19200, 3, 0, 8},
      {"300 is shown as it is", 300, 0, 0x0018, 300, 0, 1, 8},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    device().reg(2017) = k.baudLow;
    device().reg(2018) = k.baudHigh;
    device().reg(2019) = k.flags;
    kv::cmodbDisplayPanel(r);
    const int p = r->notebook.slot[kv::CMODB];
    ASSERT_GT(p, 0);
    EXPECT_EQ(get<unsigned>(p, CMODB_BAUD), k.shownBaud);
    EXPECT_EQ(get<int>(p, CMODB_PARITY), k.parity);
    EXPECT_EQ(get<int>(p, CMODB_STOP), k.stop);
    EXPECT_EQ(get<int>(p, CMODB_DATA), k.data);
    kv::cmodbClose(r, 0);
  }
  // 300 saved unchanged; "2"/"even" from 0x0018 writes 0x00A8, the other bits kept.
  device().reg(2019) = 0x0F18 | 0x0003;
  kv::cmodbDisplayPanel(r);
  const int p = r->notebook.slot[kv::CMODB];
  SetCtrlVal(p, CMODB_STOP, 2);
  SetCtrlVal(p, CMODB_PARITY, 2);
  EXPECT_EQ(kv::cmodbWriteParsToDevice(r), 0);
  EXPECT_EQ(device().reg(2017), 300);
  EXPECT_EQ(device().reg(2019), 0x0FA8 | 0x0003);
  // A failed write leaves the host's interface as it is, and the record with the settings the
  // device holds (it kept the typed ones, which the device page and the printout stated).
  interfaceType() = 0;
  device().faultRegister = 2019;
  device().faultOnWritesOnly = true;
  hostCalls().clear();
  const std::uint16_t held = r->p.serial.serialFlags;
  SetCtrlVal(p, CMODB_STOP, 1);
  EXPECT_EQ(kv::cmodbWriteParsToDevice(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(hostCalls(), Strings{});
  EXPECT_EQ(r->p.serial.serialFlags, held);
}

TEST_F(Comm, TheEthernetPageNormalisesAddressesAndFollowsTheNtpServers) {
  // The delivery image: 192.168.1.101 is 357 and 49320, the port 502.
  r->p.ether = kv::KivEthernetSettings{{192, 168, 1, 101}, {255, 255, 255, 0}, {192, 168, 1, 1}, {}, {}, 502};
  std::uint8_t image[kv::kEtherImageBytes] = {};
  kv::cetherSetParsToBuffer(r, image);
  std::uint16_t words[11];
  std::memcpy(words, image, sizeof words);
  EXPECT_EQ(std::vector<std::uint16_t>(words, words + 11),
            (std::vector<std::uint16_t>{357, 49320, 65280, 65535, 257, 49320, 0, 0, 0, 0, 502}));
  const int p = r->notebook.slot[kv::CETHER];
  ASSERT_GT(p, 0);
  kv::cetherSetConfigToPanel(r);
  const struct {
    std::string typed, shown;
  } texts[] = {{"10.0.1", "10.0.1.1"},
               {"300.1.2.3", "44.1.2.3"},
               {"", "0.0.0.0"},
               {"1.2.3.4.5", "1.2.3.4"},
               // blanks before the octets are skipped however long the text gets
               {"   192.168.100.101", "192.168.100.101"},
               {"192. 168. 100. 101", "192.168.100.101"},
               {"1.2.3.4 " + std::string(500, '9'), "1.2.3.4"}};
  for (const auto &t : texts) {
    SCOPED_TRACE(t.typed);
    ui.setValue(p, CETHER_IP, t.typed.c_str());
    ui.commit(p, CETHER_IP);
    EXPECT_EQ(get<std::string>(p, CETHER_IP), t.shown);
  }
  // No NTP server: the box dimmed; NTP 2 = 0.0.0.1 makes it a source; SyncSource 5 shows red.
  EXPECT_EQ(kv::cetherHasValidNTP(r), 0);
  r->p.clock.syncSource = 5;
  ui.setValue(p, CETHER_NTP2, "0.0.0.1");
  ui.commit(p, CETHER_NTP2);
  EXPECT_EQ(kv::cetherHasValidNTP(r), 1);
  int colour = 0;
  GetCtrlAttribute(p, CETHER_STRNTP3, ATTR_TEXT_COLOR, &colour);
  EXPECT_EQ(colour, 0xFF0000);
  ui.setValue(p, CETHER_SYNC, 1);
  ui.commit(p, CETHER_SYNC);
  EXPECT_EQ(r->p.clock.syncSource, kv::kSyncNtp);
  ui.setValue(p, CETHER_SYNC, 0);
  ui.commit(p, CETHER_SYNC);
  EXPECT_EQ(r->p.clock.syncSource, kv::kSyncNone);
  char text[32];
  for (const auto &k : {std::pair{6, "502"}, {0, ""}, {7, ""}, {-1, ""}}) {
    kv::cetherGetParamValue(r, k.first, 0, text);
    EXPECT_STREQ(text, k.second);
  }
  // The captions follow the language; the sync row's caption and the NTP text beside its box
  // keep the page's own texts.
  for (int word : {32, 2140, 782, 783, 784})
    hostWords()[word] = "x";
  hostWords()[641] = "Synchronise RTC";
  kv::cetherUpdateLanguage(r);
  EXPECT_EQ(get<std::string>(p, CETHER_STRNTP1), "x");
  EXPECT_EQ(get<std::string>(p, CETHER_STRSYNC), "Synchronisierung RTC");
  EXPECT_EQ(get<std::string>(p, CETHER_STRNTP3), "NTP Server");
  // Without Ethernet: no traffic.
  r->p.ident.busType = 0;
  device().takeLog();
  EXPECT_EQ(kv::cetherReadData(r), 0);
  EXPECT_EQ(kv::cetherWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{});
}

TEST_F(Comm, TheModbusImageByVersionFirmwareAndValidity) {
  r->p.meas.netForm = 4; // four wires, unbalanced: every phase quantity exists
  std::vector<char> block(120, 0);
  const std::uint16_t u1n = 0x0102;
  std::memcpy(block.data(), &u1n, 2);
  kv::cfloatGetParsFromBuffer(r, block.data(), 1.17881f);
  EXPECT_EQ(r->p.floats.words[0], 0);
  kv::cfloatGetParsFromBuffer(r, block.data(), 1.17882f);
  EXPECT_EQ(r->p.floats.words[0], 0x0102);
  // Firmware 292: nothing exchanged; 293: registers 6200-6259, invalid words cleared.
  r->p.ident.versions[kv::kFirmwareWord] = 292;
  EXPECT_EQ(kv::cfloatReadData(r), 0);
  EXPECT_EQ(kv::cfloatWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{});
  r->p.ident.versions[kv::kFirmwareWord] = 293;
  device().reg(6200) = 0x0102;
  device().reg(6201) = 0x07FF; // no such quantity
  EXPECT_EQ(kv::cfloatReadData(r), 0);
  EXPECT_EQ(r->p.floats.words[0], 0x0102);
  EXPECT_EQ(r->p.floats.words[1], 0x07FF); // kept as the device holds it
  // Row labels 46000 ... 46118 with the name, or "---" for an unassigned slot.
  hostWords()[124] = "---";
  kv::cfloatSetConfigToPanel(r);
  const int p = r->notebook.slot[kv::CFLOAT];
  char label[256] = "";
  GetLabelFromIndex(p, CFLOAT_MEASTYPES, 59, label);
  EXPECT_EQ(std::string(label).substr(0, 8), "46118   ");
  EXPECT_NE(std::string(label).find("---"), std::string::npos);
  // The 60 names joined for the printout stay whole within the host's buffer.
  std::vector<char> joined(3000, 'x');
  kv::cfloatGetParamValue(r, 1, -1, joined.data());
  const std::string all = joined.data();
  EXPECT_LT(all.size(), 3000u);
  EXPECT_EQ(all.rfind(", "), all.size() - 2 - std::string("---").size());
}

TEST_F(Comm, TheQuantityMenuChecksTheCurrentWordAndMapsTheChoice) {
  r->p.meas.netForm = 4; // four wires, unbalanced: every phase quantity exists
  hostWords()[124] = "---";
  hostWords()[545] = "Messgr\xF6sse";
  hostWords()[358] = "Mittelwerte";
  hostWords()[856] = "Unsymmetrie";
  r->p.floats.words[0] = 0x0102;
  r->page.floatRow = 0;
  kv::cfloatSetConfigToPanel(r);
  const int p = r->notebook.slot[kv::CFLOAT];
  // U1N is checked; choosing IR1 stores 0x2806; dismissed, the slot stays.
  int checked = 0, ir1 = 0;
  kv::cregisterInitMenu(r, 0x0102);
  const auto &m = r->page.measMenu;
  GetMenuBarAttribute(m.menuBar, m.items[0][1], ATTR_CHECKED, &checked);
  EXPECT_EQ(checked, 1);
  ir1 = m.items[3][3];
  ASSERT_GT(ir1, 0);
  EXPECT_EQ(kv::cregisterGetMeasTypeFromMenu(r, ir1), 0x2806);
  EXPECT_EQ(kv::cregisterGetMeasTypeFromMenu(r, m.noneItem), 0);
  ui.script().choosePopupMenuItem(ir1);
  ui.commit(p, CFLOAT_MEASTYPES);
  EXPECT_EQ(r->p.floats.words[0], 0x2806);
  ui.script().dismissPopupMenu();
  ui.commit(p, CFLOAT_MEASTYPES);
  EXPECT_EQ(r->p.floats.words[0], 0x2806);
  EXPECT_TRUE(ui.script().empty());

  // The two mean groups share their word, told apart by " t1" and " t2"; an item exists for
  // a configured entry only, its code two apart from its neighbour's like every other word.
  r->p.mean.group[0] = {};
  r->p.mean.group[1] = {};
  r->p.mean.group[0].type[1] = 1;
  r->p.mean.group[0].offset[1] = 0x02; // U1N
  ASSERT_GE(kv::cregisterInitMenu(r, 0x0D02), 0);
  const auto &means = r->page.measMenu;
  for (const auto &[group, text] : {std::pair{1, "Mittelwerte t1"}, std::pair{2, "Mittelwerte t2"}}) {
    char label[64] = "";
    ASSERT_GT(means.entry[static_cast<std::size_t>(group)], 0);
    GetMenuBarAttribute(means.menuBar, means.entry[static_cast<std::size_t>(group)], ATTR_ITEM_NAME, label);
    EXPECT_STREQ(label, text);
  }
  EXPECT_EQ(means.items[1][0], -1);
  ASSERT_GT(means.items[1][1], 0);
  EXPECT_EQ(kv::cregisterGetMeasTypeFromMenu(r, means.items[1][1]), 0x0D02);
  GetMenuBarAttribute(means.menuBar, means.items[1][1], ATTR_CHECKED, &checked);
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(kv::cregisterGetMeasTypeFromMenu(r, means.entry[1]), -1);
}

TEST_F(Comm, ThePopupsFitTheScreen) {
  const struct {
    const char *what;
    int (*build)(int);
    int percent;
    int width, height, top, left; // -1: centred
  } cases[] = {
      {"clock 100 %", kv::BuildCCLOCK, 100, 457, 388, 40, 73}, {"clock 50 %", kv::BuildCCLOCK, 50, 428, 377, 39, 68},
      {"clock -1", kv::BuildCCLOCK, -1, 400, 367, 38, 64},     {"Modbus 100 %", kv::BuildCMODB, 100, 298, 227, -1, -1},
      {"Modbus 50 %", kv::BuildCMODB, 50, 279, 221, -1, -1},
  };
  ui.setMonitor(1, 0, 0, 1920, 1080);
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    ui.setResolutionAdjustment(k.percent);
    const int p = k.build(0);
    ASSERT_GT(p, 0);
    int w = 0, h = 0, t = 0, l = 0;
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    GetPanelAttribute(p, ATTR_TOP, &t);
    GetPanelAttribute(p, ATTR_LEFT, &l);
    EXPECT_EQ(w, k.width);
    EXPECT_EQ(h, k.height);
    if (k.top >= 0) {
      EXPECT_EQ(t, k.top);
      EXPECT_EQ(l, k.left);
    }
    DiscardPanel(p);
  }
}

} // namespace
} // namespace kivtest
