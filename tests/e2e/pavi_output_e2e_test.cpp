// The Pavi configuration pages end to end: the host loads PavisTreiber.so and the real TCP
// plug-in; the combination, outputs, limit, alarm and meter pages are edited and saved, the
// trim window is opened from the device menu and runs its procedure against a simulated
// transmitter, whose registers show what the driver wrote.
#include "child.h"
#include "pavi_host.h"
#include "plugin.h"

#include "qxm/host/datei.h"
#include "qxm/host/sprach.h"
#include "qxm/ui/testdriver.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstring>

namespace fs = std::filesystem;
using namespace qxm::host;

namespace {

constexpr int kPavib = 261, kPaviq = 773;
constexpr int kTabMatrix = 2, kTabOutputs = 4, kTabMeter = 5, kTabLimits = 6, kTabAlarms = 7;

class PaviOutputE2E : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  fs::path folder;
  int parent = 0, menuBar = 0, menu = 0, addr = 0, type = 0;
  int cconf = 0;

  void SetUp() override {
    ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
    folder = preparePaviHost("qxm-pavi-out-");
    // The function rings and the error-source rings are made of language words.
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
    parent = NewPanel(0, "QX-Manager", 0, 0, 700, 1000);
    menuBar = NewMenuBar(parent);
    menu = NewMenu(menuBar, "Ger\xE4t", -1);
    importsHooks().applicationEvent = [this](int code, void *data) {
      if (code != QXM_APPL_EVENT_MAIN_HANDLES)
        return 0;
      return *static_cast<int *>(data) == 0 ? parent : menuBar;
    };
    InitBusInfo(0);
  }

  void start(const char *device, int deviceType) {
    type = deviceType;
    sim = std::make_unique<bustest::Devsim>(
        std::vector<std::string>{"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--profiles",
                                 std::string(QXM_FIXTURES_DIR) + "/pavi", "--device", std::string("4=") + device});
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    interfaceHooks() = {};
    serveTcpSettings(record);
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    ASSERT_EQ(deviceLoadDll(kPaviDriver, parent, menu), 0);
    const int i = InsertBusInfo(systemBusInfo.count, type, 4, 0, 1, "PAVISIM");
    ASSERT_GE(i, 0);
    addr = FullAddr(i);
    char text[100] = "PAVISIM";
    ASSERT_EQ(DeviceNewDevice(type, addr, 0, text), 0);
    ASSERT_GE(DeviceGetParsData(type, addr), 0);
    DeviceSetDevice(type, addr);
  }

  void TearDown() override { closePaviHost(folder); }

  std::vector<int> regs(int first, int count) {
    return simValues(sim->command("get 4 hold " + std::to_string(first) + " " + std::to_string(count)));
  }
  float f32(int reg) {
    const auto r = regs(reg, 2);
    const std::uint32_t bits = static_cast<std::uint32_t>(r[1]) << 16 | static_cast<std::uint32_t>(r[0]);
    float v = 0;
    std::memcpy(&v, &bits, 4);
    return v;
  }

  static int named(int panel, const char *name) { return controlNamed(panel, name); }
  static int tabPage(int panel, const char *tab, int index) {
    int page = -1;
    EXPECT_GE(GetPanelHandleFromTabPage(panel, named(panel, tab), index, &page), 0);
    return page;
  }
  int notebookPage(int tab) {
    if (cconf == 0) {
      DeviceDispParPanel(type, addr, QXM_PARAM_SET);
      cconf = GetActivePanel();
    }
    return tabPage(cconf, "TAB", tab);
  }
  void save() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ui.commit(cconf, named(cconf, "SAVE"));
  }
  static std::vector<std::string> labels(int panel, int ring) {
    int n = 0;
    GetNumListItems(panel, ring, &n);
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) {
      char s[256] = {};
      GetLabelFromIndex(panel, ring, i, s);
      v.push_back(s);
    }
    return v;
  }
  static bool dimmed(int panel, int ctrl) {
    int d = 0;
    GetCtrlAttribute(panel, ctrl, ATTR_DIMMED, &d);
    return d != 0;
  }
  // The trim window from the device menu ("Ausgangstrimmung"): the window, and its procedure's
  // tab page; 0, 0 when the item is not on the menu.
  std::pair<int, int> openTrimWindow() {
    const auto [bar, id] = menuItem("Ausgangstrimmung", menuBar);
    EXPECT_GT(id, 0);
    if (id <= 0)
      return {0, 0};
    ui.chooseMenuItem(menuBar, id);
    const int trim = GetActivePanel();
    return {trim, tabPage(trim, "TAB", 1)};
  }
  // The trim window opened, neutral trim written and the range start driven: the window and its
  // procedure's page (0, 0 when the window did not open).
  std::pair<int, int> driveRangeStart() {
    const auto [trim, act] = openTrimWindow();
    EXPECT_GT(act, 0);
    if (act <= 0)
      return {0, 0};
    ui.commit(act, named(act, "RESET"));
    ui.commit(act, named(act, "START"));
    return {trim, act};
  }
  // A menu item by its text on any menu bar up to 64 (the device menu, the unit menu).
  static std::pair<int, int> menuItem(const char *text, int bar = 0) {
    for (int b = bar ? bar : 1; b <= (bar ? bar : 64); ++b)
      for (int id = 1; id < 600; ++id) {
        char s[256] = {};
        if (GetMenuBarAttribute(b, id, ATTR_ITEM_NAME, s) >= 0 && std::strcmp(s, text) == 0)
          return {b, id};
      }
    return {0, 0};
  }
};

// The profile's inputs are two temperatures: the sum is offered, the product is not; output
// 2's function "E1 + E2" is saved into the high byte of 549. Output 1's range 0 ... 20 mA is
// saved to 569-572.
TEST_F(PaviOutputE2E, AFunctionAndARangeAreSavedToTheDevice) {
  start("pavi", kPavib);
  const int matrix = notebookPage(kTabMatrix);
  const int page2 = tabPage(matrix, "CHAN", 1);
  const int ring = named(page2, "MATRIX2");
  ASSERT_GT(ring, 0);
  const auto items = labels(page2, ring);
  EXPECT_NE(std::find(items.begin(), items.end(), "E1 + E2"), items.end());
  EXPECT_EQ(std::find(items.begin(), items.end(), "E1 * E2"), items.end());
  EXPECT_TRUE(dimmed(matrix, named(matrix, "UNIT1")));
  int index = -1;
  ASSERT_GE(GetIndexFromValue(page2, ring, &index, static_cast<unsigned char>(3)), 0);
  ui.setIndex(page2, ring, index);

  const int out = notebookPage(kTabOutputs);
  ui.setValue(out, named(out, "MA1"), 0.0f);
  save();
  EXPECT_EQ(regs(549, 1)[0] >> 8, 3);
  EXPECT_EQ(f32(569), 0.0f);
  EXPECT_EQ(f32(571), 20.0f);
}

// A Paviq with a voltage output 2: the page shows V and offers no type choice; the unit of a
// current input's E1 chosen from the unit menu is saved to 790.
TEST_F(PaviOutputE2E, TheOutputTypeFollowsThePaviqAndAUnitIsChosenFromTheMenu) {
  start("pavi_q_volt", kPaviq);
  const int out = notebookPage(kTabOutputs);
  char unit[16] = {};
  GetCtrlVal(out, named(out, "UNIT2"), unit);
  EXPECT_STREQ(unit, "V");
  EXPECT_TRUE(dimmed(out, named(out, "OUTTYPE2")));

  const int matrix = notebookPage(kTabMatrix);
  const int button = named(matrix, "UNIT1");
  ASSERT_FALSE(dimmed(matrix, button));
  const auto [bar, item] = menuItem("Spannung"); // the unit menu's V
  ASSERT_GT(item, 0);
  ui.script().choosePopupMenuItem(item);
  ui.commit(matrix, button);
  save();
  EXPECT_EQ(regs(790, 1)[0], 29);
  EXPECT_EQ(regs(579, 1)[0] & 0x0008, 0x0008);
}

// The two-point trim of output 1 from the device menu: neutral trim written, the range ends
// driven (the simulator marks the simulated output), the readings typed in, the computed trim
// written and the simulation ended.
TEST_F(PaviOutputE2E, TheTrimProcedureWritesTheComputedTrim) {
  start("pavi", kPavib);
  const auto [trim, act] = openTrimWindow();
  ASSERT_GT(act, 0);
  ASSERT_GT(named(act, "RESET"), 0);
  ui.commit(act, named(act, "RESET"));
  EXPECT_EQ(f32(573), 0.0f);
  EXPECT_EQ(f32(575), 100.0f);
  ui.commit(act, named(act, "START"));
  EXPECT_EQ(f32(280), 4.0f);
  EXPECT_EQ(regs(257, 1)[0] & 0x2, 0x2);
  ui.setValue(act, named(act, "STARTVALUE"), 4.1f);
  ui.commit(act, named(act, "END"));
  EXPECT_EQ(f32(280), 20.0f);
  ui.setValue(act, named(act, "ENDVALUE"), 19.9f);
  ui.commit(act, named(act, "CALC"));
  EXPECT_NEAR(f32(575), 101.26582f, 1e-3);
  EXPECT_NEAR(f32(573), -0.6329108f, 1e-5);
  EXPECT_EQ(regs(257, 1)[0] & 0xF, 0);
  ui.commit(trim, named(trim, "OK"));
}

// A trim point driven and the device then removed from the system (the tree's Delete): the
// simulated output is ended on the device before the device and its windows go.
TEST_F(PaviOutputE2E, ATrimPointLeftDrivenEndsAsTheDeviceIsRemoved) {
  start("pavi", kPavib);
  ASSERT_GT(driveRangeStart().second, 0);
  ASSERT_EQ(regs(257, 1)[0] & 0x2, 0x2);
  ASSERT_EQ(systemDeleteBusInfo(systemGetBusIndex(addr)), 0);
  EXPECT_EQ(regs(257, 1)[0] & 0xF, 0);
  EXPECT_EQ(systemBusInfo.count, 0);
}

// Readings whose trim lies outside what direct entry and a read accept (4.1 and 4.2 on 4...20 mA:
// a gain of 16000 %) are refused: the simulator sees no write of the trim block, and a read then
// a write of the set leaves 573-576 as the reset left them.
TEST_F(PaviOutputE2E, ATrimOutsideTheBoundsIsRefusedAndNotWritten) {
  start("pavi", kPavib);
  const auto [trim, act] = driveRangeStart();
  ASSERT_GT(act, 0);
  ui.setValue(act, named(act, "STARTVALUE"), 4.1f);
  ui.commit(act, named(act, "END"));
  ui.setValue(act, named(act, "ENDVALUE"), 4.2f);
  const auto before = regs(573, 4);
  sim->clearLog();
  ui.commit(act, named(act, "CALC"));
  for (const std::string &line : sim->log())
    EXPECT_EQ(line.find(" 573 "), std::string::npos) << line;
  EXPECT_EQ(regs(573, 4), before);
  ui.commit(trim, named(trim, "OK"));
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  EXPECT_EQ(DeviceSetParsData(kPavib, addr), 0);
  EXPECT_EQ(regs(573, 4), before);
}

// In degrees Fahrenheit: limit 2 on input 2 at 400 / 380 F is stored in degrees Celsius; relay
// 1 on limits 1 and 2; the meter per minute with prefix k and a pulse rate. The exponent is
// written after the identity check, and a read shows the settings again.
TEST_F(PaviOutputE2E, LimitsAlarmsAndTheMeterAreSavedInDeviceForm) {
  start("pavi", kPavib);
  ASSERT_GE(DeviceSetTempUnitCode(kPavib, addr, 262), 0);
  const int limits = notebookPage(kTabLimits);
  const int ring = named(limits, "LIMIT2");
  int index = -1;
  ASSERT_GE(GetIndexFromValue(limits, ring, &index, static_cast<unsigned char>(2)), 0);
  ui.setIndex(limits, ring, index);
  ui.setValue(limits, named(limits, "LIMON2"), 400.0f);
  ui.setValue(limits, named(limits, "LIMOFF2"), 380.0f);
  const int alarms = notebookPage(kTabAlarms);
  ui.setValue(alarms, named(alarms, "RELAIS10"), 1);
  ui.setValue(alarms, named(alarms, "RELAIS11"), 1);
  const int meter = notebookPage(kTabMeter);
  auto choose = [&](const char *name, auto value) {
    const int ctrl = named(meter, name);
    int i = -1;
    ASSERT_GE(GetIndexFromValue(meter, ctrl, &i, value), 0) << name;
    ui.setIndex(meter, ctrl, i);
  };
  choose("TIME", static_cast<unsigned short>(16));
  choose("EXPONENT", 3);
  ui.setValue(meter, named(meter, "PULSE"), static_cast<unsigned short>(2));
  sim->clearLog();
  save();
  EXPECT_NEAR(f32(564), 204.44f, 0.01);
  EXPECT_NEAR(f32(566), 193.33f, 0.01);
  EXPECT_EQ(regs(551, 1)[0] & 0xFF, 0x03);
  EXPECT_EQ(regs(787, 1)[0] & 0x30, 16);
  EXPECT_EQ(regs(788, 1)[0], 2);
  EXPECT_EQ(regs(401, 1)[0], 3);
  std::vector<std::string> order;
  for (const std::string &line : sim->log()) {
    std::istringstream in(line);
    int u = 0, fc = 0, a = 0;
    in >> u >> fc >> a;
    order.push_back(std::to_string(fc) + " " + std::to_string(a));
  }
  const auto identity = std::find(order.begin(), order.end(), "3 1075");
  const auto exponent = std::find(order.begin(), order.end(), "16 401");
  ASSERT_NE(exponent, order.end());
  EXPECT_LT(identity - order.begin(), exponent - order.begin());

  // Changed on the page and not saved: the read brings the device's settings back.
  choose("TIME", static_cast<unsigned short>(0));
  choose("EXPONENT", 0);
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  int shown = -1;
  GetCtrlVal(meter, named(meter, "EXPONENT"), &shown);
  EXPECT_EQ(shown, 3);
  unsigned short base = 0;
  GetCtrlVal(meter, named(meter, "TIME"), &base);
  EXPECT_EQ(base, 16);
}

} // namespace

namespace {

// The two-wire line compensation of input 1 from the device menu: the command is written to
// 208, the window's timer polls the busy flag that the simulator holds for 4 s, and only once
// it has fallen is the line resistance read into the input's reference value.
TEST_F(PaviOutputE2E, TheTwoWireCompensationWaitsForTheDeviceThenReadsTheLine) {
  start("pavi", kPavib);
  const auto [bar, id] = menuItem("2-Leiter Abgleich", menuBar);
  ASSERT_GT(id, 0);
  ui.chooseMenuItem(menuBar, id);
  const int wire = GetActivePanel();
  ASSERT_GT(named(wire, "START"), 0);
  ASSERT_EQ(sim->command("set 4 hold 531 0 0x4050"), "ok"); // 3.25 Ohm
  sim->clearLog();
  ui.commit(wire, named(wire, "START"));
  EXPECT_EQ(regs(208, 1)[0], 18);
  EXPECT_EQ(regs(1000, 1)[0], 1); // the device is busy
  ui.advance(2.1);
  int status = -1;
  GetCtrlVal(wire, named(wire, "STATUS"), &status);
  EXPECT_GT(status, 0);
  EXPECT_LT(status, 100); // still busy: no result read yet
  // The device's busy time runs on the wall clock.
  std::this_thread::sleep_for(std::chrono::milliseconds(4200));
  ui.advance(2.0);
  GetCtrlVal(wire, named(wire, "STATUS"), &status);
  EXPECT_EQ(status, 100);
  float line = 0;
  GetCtrlVal(wire, named(wire, "RESISTANCE"), &line);
  EXPECT_FLOAT_EQ(line, 3.25f);
  int polls = 0, lineReads = 0;
  for (const std::string &l : sim->log()) {
    polls += l.rfind("4 3 1000 1", 0) == 0;
    lineReads += l.rfind("4 3 531 2", 0) == 0;
  }
  EXPECT_GE(polls, 2);
  EXPECT_EQ(lineReads, 1);
  ui.commit(wire, named(wire, "RETURN"));
}

// The Modbus popup from the device menu writes its settings word to register 515 through the
// host and the TCP plug-in; nothing else is written.
TEST_F(PaviOutputE2E, TheModbusPopupSavesRegister515) {
  start("pavi", kPavib);
  const auto [bar, id] = menuItem("MODBUS", menuBar);
  ASSERT_GT(id, 0);
  ui.chooseMenuItem(menuBar, id);
  const int popup = GetActivePanel();
  ASSERT_GT(named(popup, "DELAY"), 0);
  ui.setValue(popup, named(popup, "DELAY"), static_cast<unsigned char>(10));
  const int before = regs(515, 1)[0];
  sim->clearLog();
  ui.commit(popup, named(popup, "SAVE"));
  std::vector<std::string> writes;
  for (const std::string &l : sim->log())
    if (l.rfind("4 16 ", 0) == 0 || l.rfind("4 6 ", 0) == 0)
      writes.push_back(l.substr(0, l.find(" ok")));
  EXPECT_EQ(writes, std::vector<std::string>{"4 16 515 1"});
  EXPECT_EQ(regs(515, 1)[0] >> 8, 10);
  EXPECT_EQ(regs(515, 1)[0] & 0x3F, before & 0x3F); // the rate and parity as they were
}

// The parameter set through the host's device files: saved from one transmitter with the file
// plug-in, loaded into the record and written back after a change on the device.
TEST_F(PaviOutputE2E, TheSetGoesThroughTheHostsDeviceFiles) {
  start("pavi", kPavib);
  deviceHooks().writeAnyFile = DateiWriteAnyFile;
  deviceHooks().loadAnyFile = DateiLoadAnyFile;
  DateiHooks d;
  d.deviceGetDeviceInfo = DeviceGetDeviceInfo;
  d.deviceGetParsInfo = DeviceGetParsInfo;
  d.deviceSetDeviceInfo = DeviceSetDeviceInfo;
  d.currentDeviceAddr = systemGetActualDeviceAddr;
  dateiSetHooks(d);
  BusIndex = 0;
  const std::string file = (folder / "pavi_set.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(type, QXM_PARAM_SET, file.c_str()), 0);
  const auto saved = regs(518, 274);
  ASSERT_EQ(sim->command("set 4 hold 600 4242"), "ok");
  int kind = -1;
  ASSERT_EQ(DeviceLoadParsFile(type, QXM_PARAM_SET, file.c_str(), &kind), 0);
  ui.script().act([](qxui::test::Driver &dr) { dr.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_GE(DeviceSetParsData(type, addr), 0);
  auto after = regs(518, 274);
  EXPECT_EQ(after[600 - 518], saved[600 - 518]);
  dateiSetHooks({});
}

// A transmitter with the 20 kOhm option (bit 0 of its type word): read, and written twice.
TEST_F(PaviOutputE2E, The20kOhmOptionSurvivesTwoWrites) {
  start("pavi", kPavib);
  ASSERT_EQ(sim->command("set 4 hold 1075 357"), "ok");
  ASSERT_GE(DeviceGetParsData(type, addr), 0);
  for (int i = 0; i < 2; ++i) {
    ui.script().act([](qxui::test::Driver &dr) { dr.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    EXPECT_GE(DeviceSetParsData(type, addr), 0) << i;
  }
  EXPECT_EQ(regs(1075, 1)[0], 357);
}

} // namespace
