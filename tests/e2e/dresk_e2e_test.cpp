// TafelTreiber.so through the host library and the TCP plug-in against qxm-devsim: the bus
// search finds the display unit and the controllers behind it, requests for a controller go
// through the unit's register window, the parameter set is read, changed on the panel,
// written and read back, two units keep their own sets, and the address change moves the
// unit, and the visualisation samples the controllers.
#include "driver_fixture.h"
#include "tcp_host.h"

#include "child.h"
#include "fine_values.h"
#include "plugin.h"
#include "system_hooks.h"
#include "qxm/control_named.h"
#include "qxm/testutil.h"
#include "qxm/host/bus.h"
#include "qxm/host/interface.h"
#include "qxm/host/search.h"
#include "qxm/host/serial.h"
#include "qxm/host/system.h"
#include "qxm/host/mainwin.h"
#include "qxm/host/startup.h"
#include "qxm/host/tree.h"

#include <qxm/abi/errors.h>
#include <qxm/dresk/pages/pars.h>
#include <qxm/framework/dialog.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <sstream>

using namespace qxm::host;
using namespace qxm::test;

namespace {

using Rows = std::vector<std::vector<int>>;
using namespace qxm::dresk;

std::string drtext(int panel, int ctrl) {
  std::string t;
  GetCtrlVal(panel, ctrl, &t);
  return t;
}

class DreskE2e : public DriverHostTest {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  int parent = 0;

  void start(const std::vector<std::string> &devices) {
    std::vector<std::string> args{"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles"};
    for (const std::string &d : devices) {
      args.push_back("--device");
      args.push_back(d);
    }
    sim = std::make_unique<bustest::Devsim>(args);
    record = bustest::tcpRecord(sim->port(), 400, 1, 8);
    linkStagedPlugins(folder, {"PlimoTreiber.so", "ZeilenTreiber.so", "TafelTreiber.so"});
    files[2] = "TafelTreiber.so";
    driverConnectHooks();
    interfaceHooks() = {};
    serveTcpSettings(record);
    connectSystemFiles();
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    parent = NewPanel(0, "QX-Manager", 0, 0, 700, 1000);
    ASSERT_EQ(deviceLoadDll(2, parent, -1), 0);
  }
  void TearDown() override {
    InterfaceCloseDll();
    InterfaceType = 0;
    interfaceHooks() = {};
    serialHooks() = {};
    dateiSetHooks({});
    DriverHostTest::TearDown();
  }
  static Rows rows() {
    Rows out;
    for (int i = 0; i < systemBusInfo.count; ++i) {
      const BusInfo &e = systemBusInfo.entries[i];
      out.push_back({e.DeviceID, e.BusAddr, e.MasterAddr});
    }
    return out;
  }
  // Log lines of the simulator that start with the given words.
  std::vector<std::string> requests(const std::string &prefix) {
    std::vector<std::string> out;
    for (const std::string &l : sim->log())
      if (l.rfind(prefix, 0) == 0)
        out.push_back(l);
    return out;
  }
  // The search, then unit 5's record entered and selected; its full address.
  int selectUnit() {
    EXPECT_EQ(systemReadBusConfiguration(), 0);
    const int unit = FullAddr(0);
    char description[100] = "DRESK 5";
    EXPECT_EQ(DeviceNewDevice(2, unit, 0, description), 0);
    DeviceSetDevice(2, unit);
    return unit;
  }
  // The words of unit 5's holding registers reg.. as the simulator holds them.
  std::vector<long> holding(int reg, int count) {
    return simWords(sim->command("get 5 hold " + std::to_string(reg) + " " + std::to_string(count)));
  }
  // The driver's record panel of a unit, found through the host's exports.
  int parsPanel() {
    int p = 0;
    for (int panel = 1; panel < 200 && !p; ++panel) {
      std::string name;
      if (GetPanelAttribute(panel, ATTR_CONSTANT_NAME, &name) >= 0 && name == "PARS") {
        int v = 0;
        GetPanelAttribute(panel, ATTR_VISIBLE, &v);
        if (v)
          p = panel;
      }
    }
    return p;
  }
};

TEST_F(DreskE2e, SearchGatewayReadChangeWriteAndReadBack) {
  start({"5=dresk"});
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_EQ(rows(), (Rows{{2, 5, 0}, {1, 1, 5}, {1, 2, 5}, {1, 5, 5}}));
  // The controllers' type through the unit's slave list.
  short id = 0;
  EXPECT_GE(ImportDeviceGetDevID(1, FullAddr(2), &id), 0);
  EXPECT_EQ(id, 1);

  // Controller 2's register 256 lies at the unit's 276; an unmapped register is refused.
  sim->clearLog();
  char value[4] = {};
  ASSERT_EQ(BusGetData(1, FullAddr(2), QXM_COM_HOLDING, 256, 2, value), 0);
  EXPECT_EQ(value[3], 0x0F); // its second status word
  EXPECT_THAT(requests("5 3 276 2"), ::testing::SizeIs(1));
  EXPECT_LT(BusGetData(1, FullAddr(2), QXM_COM_HOLDING, 300, 1, value), 0);
  EXPECT_THAT(requests("5 3 "), ::testing::SizeIs(1)); // nothing sent for the refused one

  const int unit = FullAddr(0);
  char description[100] = "DRESK 5";
  ASSERT_EQ(DeviceNewDevice(2, unit, 0, description), 0);
  DeviceSetDevice(2, unit);
  sim->clearLog();
  ASSERT_EQ(DeviceGetParsData(2, unit), 0);
  EXPECT_EQ(requests("5 3 "), std::vector<std::string>{"5 3 4096 67 ok"});
  DeviceDispParPanel(2, unit, QXM_PARAM_SET);
  const int panel = parsPanel();
  ASSERT_GT(panel, 0);
  EXPECT_EQ(drtext(panel, PARS_ID_TAG), "DRESKSIM");
  ui.setValue(panel, PARS_ID_BRIGHT, 11);
  ui.setValue(panel, PARS_ID_TAG, "Halle 3");
  sim->clearLog();
  // The button writes the set at once.
  ASSERT_EQ(ui.click(panel, PARS_ID_SAVE), 0);
  EXPECT_EQ(requests("5 16 "), std::vector<std::string>{"5 16 4098 65 ok"});
  EXPECT_EQ(sim->command("get 5 hold 4103 1"), "ok 11");
  EXPECT_EQ(sim->command("get 5 hold 4097 1"), "ok 5"); // never written with the set
  // Read back into a fresh panel state.
  ui.setValue(panel, PARS_ID_BRIGHT, 0);
  ASSERT_EQ(DeviceGetParsData(2, unit), 0);
  double bright = 0;
  GetCtrlVal(panel, PARS_ID_BRIGHT, &bright);
  EXPECT_EQ(bright, 11);
  EXPECT_EQ(drtext(panel, PARS_ID_TAG), "Halle 3");
}

// The host closes the plug-in and loads it again (the library may stay in the process): the
// closed session's records go with the close, so a unit entered anew and removed again leaves
// no record behind that reads.
TEST_F(DreskE2e, ClosingThePlugInDropsTheUnitsRecords) {
  start({"5=dresk"});
  const int unit = selectUnit();
  char description[100] = "DRESK 5";
  ASSERT_EQ(DeviceGetParsData(2, unit), 0);
  deviceCloseDlls();
  ASSERT_EQ(deviceLoadDll(2, parent, -1), 0);
  ASSERT_EQ(DeviceNewDevice(2, unit, 0, description), 0);
  DeviceSetDevice(2, unit);
  ASSERT_EQ(DeviceGetParsData(2, unit), 0);
  ASSERT_EQ(DeviceRemoveDevice(2, unit), 0);
  EXPECT_NE(DeviceGetParsData(2, unit), 0) << "a record of the closed session is still there";
}

TEST_F(DreskE2e, TwoUnitsKeepTheirOwnSetsAndTheAddressMoves) {
  start({"5=dresk", "6=dresk"});
  ASSERT_EQ(sim->command("set 6 hold 4103 3"), "ok");
  InitBusInfo(0);
  ASSERT_GE(InsertBusInfo(0, 2, 5, 0, 1, "A"), 0);
  ASSERT_GE(InsertBusInfo(1, 2, 6, 0, 1, "B"), 0);
  char a[] = "A", b[] = "B";
  ASSERT_EQ(DeviceNewDevice(2, FullAddr(0), 0, a), 0);
  ASSERT_EQ(DeviceNewDevice(2, FullAddr(1), 0, b), 0);
  DeviceSetDevice(2, FullAddr(0));
  // As the read-all does: every unit read without selecting it.
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(DeviceGetParsData(2, FullAddr(i)), 0);
  std::vector<uint8_t> set(134);
  ASSERT_EQ(DeviceGetParsFromPanel(2, 1, QXM_PARAM_SET, reinterpret_cast<char *>(set.data()), kDeviceDataVersion), 0);
  EXPECT_EQ(set[14], 8); // unit 5's brightness stays in unit 5's record
  DeviceSetDevice(2, FullAddr(1));
  ASSERT_EQ(DeviceGetParsFromPanel(2, 1, QXM_PARAM_SET, reinterpret_cast<char *>(set.data()), kDeviceDataVersion), 0);
  EXPECT_EQ(set[14], 3);

  // The address change writes 4097 and the unit answers at its new address.
  sim->clearLog();
  EXPECT_EQ(DeviceChangeAddr(2, (FullAddr(1) & ~0xFF) | 9, FullAddr(1), 0), 0);
  EXPECT_EQ(requests("6 16 "), std::vector<std::string>{"6 16 4097 1 ok address 9"});
  char value[2] = {};
  EXPECT_EQ(SerialRead(9, QXM_COM_HOLDING, 4097, 1, value), 0);
  EXPECT_EQ(value[0], 9);
}

// Unit A read and its set saved to a file; unit B entered but never read, the file loaded into
// its record and written: B's set is A's (the date today's), B keeps its own address and
// version, and nothing goes to A.
TEST_F(DreskE2e, ASetLoadedIntoAUnitNeverReadWritesOnlyWhatTheFileCarries) {
  start({"5=dresk", "6=dresk"});
  ASSERT_EQ(sim->command("set 5 hold 4103 11 2"), "ok");   // A: brightness 11, unit code 2
  ASSERT_EQ(sim->command("set 6 hold 4096 0x0105"), "ok"); // B's own version
  InitBusInfo(0);
  ASSERT_GE(InsertBusInfo(0, 2, 5, 0, 1, "A"), 0);
  ASSERT_GE(InsertBusInfo(1, 2, 6, 0, 1, "B"), 0);
  char a[] = "A", b[] = "B";
  ASSERT_EQ(DeviceNewDevice(2, FullAddr(0), 0, a), 0);
  ASSERT_EQ(DeviceNewDevice(2, FullAddr(1), 0, b), 0);
  // Each unit chosen as the tree chooses it: the host's current device and the driver's.
  BusIndex = 0;
  DeviceSetDevice(2, FullAddr(0));
  ASSERT_EQ(DeviceGetParsData(2, FullAddr(0)), 0);
  const std::string file = (folder / "dresk_a.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(2, QXM_PARAM_SET, file.c_str()), 0);
  const auto set = [&](int unit) { return simWords(sim->command("get " + std::to_string(unit) + " hold 4096 67")); };
  const std::vector<long> unitA = set(5);

  BusIndex = 1;
  DeviceSetDevice(2, FullAddr(1));
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(2, QXM_PARAM_SET, file.c_str(), &parType), 0);
  sim->clearLog();
  ASSERT_EQ(DeviceSetParsData(2, FullAddr(1)), 0);
  EXPECT_EQ(requests("6 16 "), std::vector<std::string>{"6 16 4098 65 ok"});
  EXPECT_TRUE(requests("5 16 ").empty());
  const std::vector<long> unitB = set(6);
  ASSERT_EQ(unitB.size(), 67u);
  EXPECT_EQ(unitB[0], 0x0105);
  EXPECT_EQ(unitB[1], 6);
  EXPECT_EQ(std::vector<long>(unitB.begin() + 2, unitB.begin() + 65),
            std::vector<long>(unitA.begin() + 2, unitA.begin() + 65));
  EXPECT_EQ(set(5), unitA);
}

// A read then a write with nothing edited: the unit keeps every register of its set except the
// configuration date (4161 day and month, 4162 year), which each write makes today's; once the
// unit holds today's date, such a write leaves the whole set as it was. Both ways of writing:
// the host's write of the set and the panel's save button.
TEST_F(DreskE2e, AWriteWithNothingEditedChangesOnlyTheConfigurationDate) {
  start({"5=dresk"});
  const int unit = selectUnit();
  auto set = [&] { return holding(4096, 67); };
  auto today = [] {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return std::vector<long>{(t.tm_mon + 1) << 8 | t.tm_mday, t.tm_year + 1900};
  };
  auto saveOnThePanel = [&] {
    DeviceDispParPanel(2, unit, QXM_PARAM_SET);
    const int panel = parsPanel();
    ASSERT_GT(panel, 0);
    ASSERT_EQ(ui.click(panel, PARS_ID_SAVE), 0);
  };
  const std::vector<long> delivered = set();
  ASSERT_EQ(delivered.size(), 67u);
  ASSERT_EQ(delivered[65], 0x0311); // 17 March: not today, so the first write changes it
  ASSERT_NE(std::vector<long>(delivered.begin() + 65, delivered.end()), today());

  ASSERT_EQ(DeviceGetParsData(2, unit), 0);
  sim->clearLog();
  ASSERT_EQ(DeviceSetParsData(2, unit), 0);
  EXPECT_EQ(requests("5 16 "), std::vector<std::string>{"5 16 4098 65 ok"});
  std::vector<long> written = set();
  ASSERT_EQ(written.size(), 67u);
  EXPECT_EQ(std::vector<long>(written.begin(), written.begin() + 65),
            std::vector<long>(delivered.begin(), delivered.begin() + 65));
  EXPECT_EQ(std::vector<long>(written.begin() + 65, written.end()), today());

  // Read again: the unit now holds today's date, and neither way of writing changes a register.
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "the host's write" : "the panel's save button");
    const std::vector<long> before = set();
    ASSERT_EQ(DeviceGetParsData(2, unit), 0);
    if (way == 0)
      ASSERT_EQ(DeviceSetParsData(2, unit), 0);
    else
      saveOnThePanel();
    EXPECT_EQ(set(), before);
  }
}

} // namespace

namespace {

// A control of a driver panel by its constant name (the driver keeps its ids to itself).
using qxm::test::ctrlNamed;

int visiblePanelNamed(const std::string &wanted) {
  for (int panel = 1; panel < 300; ++panel) {
    std::string name;
    int v = 0;
    if (GetPanelAttribute(panel, ATTR_CONSTANT_NAME, &name) >= 0 && name == wanted &&
        GetPanelAttribute(panel, ATTR_VISIBLE, &v) >= 0 && v)
      return panel;
  }
  return 0;
}

float le32(const char *b) {
  float f = 0;
  std::memcpy(&f, b, 4);
  return f;
}

} // namespace

// Values a unit may hold that the parameter panel's controls cannot show as they stand: a
// unit code the ring has no item for, a brightness above the slide, cycle times between the
// field's steps and outside its range, two access bits at once. A read, the parameter panel
// and the visualisation visited (started, a controller's row switched off and on, stopped),
// and a SAVE with nothing edited: every register of the set is as the unit holds it, the
// configuration date aside.
TEST_F(DreskE2e, ASaveWithNothingEditedKeepsWhatTheControlsCannotShow) {
  start({"5=dresk"});
  const int unit = selectUnit();
  struct Held {
    const char *what;
    int reg;
    std::string words;
  };
  // A float's low half in the lower register.
  const Held held[] = {
      {"the unit code 2, which the ring does not offer", 4104, "2"},
      {"brightness 13, above the slide", 4103, "13"},
      {"a cycle time of 0.25 s, between the field's tenths", 4105, "0 16000"},
      {"a cycle time of 0.01 s, below the field", 4105, "55050 15395"},
      {"a cycle time of 600 s, above the field", 4105, "0 17430"},
      {"full access and control parameters", 4107, "3"},
  };
  for (const Held &h : held) {
    SCOPED_TRACE(h.what);
    ASSERT_EQ(sim->command("set 5 hold " + std::to_string(h.reg) + " " + h.words), "ok");
    ASSERT_EQ(DeviceGetParsData(2, unit), 0);
    DeviceDispParPanel(2, unit, QXM_PARAM_MEASURED);
    const int visu = visiblePanelNamed("VISU");
    ASSERT_GT(visu, 0);
    ASSERT_EQ(ui.commit(visu, ctrlNamed(visu, "START")), 0);
    ui.advance(2.5);
    // Controller 1's row switched off and on again.
    ASSERT_EQ(ui.commit(visu, ctrlNamed(visu, "LED1")), 0);
    ASSERT_EQ(ui.commit(visu, ctrlNamed(visu, "LED1")), 0);
    ASSERT_EQ(ui.commit(visu, ctrlNamed(visu, "STOP")), 0);
    DeviceDispParPanel(2, unit, QXM_PARAM_SET);
    const int panel = parsPanel();
    ASSERT_GT(panel, 0);
    const std::vector<long> before = holding(4096, 65);
    sim->clearLog();
    ASSERT_EQ(ui.click(panel, PARS_ID_SAVE), 0);
    ASSERT_EQ(requests("5 16 "), std::vector<std::string>{"5 16 4098 65 ok"});
    EXPECT_EQ(holding(4096, 65), before);
  }
  // The ring names a code it does not offer by the list's word ("Code 2"; this host loads no
  // language, so the number), and drops that item again when the unit holds a code it offers.
  ASSERT_EQ(sim->command("set 5 hold 4104 2"), "ok");
  ASSERT_EQ(DeviceGetParsData(2, unit), 0);
  DeviceDispParPanel(2, unit, QXM_PARAM_SET);
  const int panel = parsPanel();
  ASSERT_GT(panel, 0);
  int index = -1, items = 0;
  std::string label;
  GetCtrlIndex(panel, PARS_ID_UNIT, &index);
  GetLabelFromIndex(panel, PARS_ID_UNIT, index, &label);
  EXPECT_EQ(label, "2");
  ASSERT_EQ(sim->command("set 5 hold 4104 32"), "ok");
  ASSERT_EQ(DeviceGetParsData(2, unit), 0);
  GetNumListItems(panel, PARS_ID_UNIT, &items);
  EXPECT_EQ(items, 3);
  GetCtrlIndex(panel, PARS_ID_UNIT, &index);
  GetLabelFromIndex(panel, PARS_ID_UNIT, index, &label);
  EXPECT_EQ(label, "K");
}

// One edit on the parameter panel of a unit just read, then SAVE: the registers of that
// setting change, and every other register of the set but the configuration date stays.
TEST_F(DreskE2e, OneEditChangesOnlyItsOwnRegisters) {
  start({"5=dresk"});
  const int unit = selectUnit();
  struct Edit {
    const char *what;
    std::function<void(int panel)> edit;
    int reg;
    std::vector<long> words;
  };
  const Edit edits[] = {
      {"brightness", [&](int p) { ui.setValue(p, PARS_ID_BRIGHT, 11); }, 4103, {11}},
      {"unit", [&](int p) { ui.setValue(p, PARS_ID_UNIT, 64); }, 4104, {64}},
      {"cycle time", [&](int p) { ui.setValue(p, PARS_ID_ZYKLUS, 2.0); }, 4105, {0, 0x4000}},
      {"setpoint access", [&](int p) { ui.setValue(p, PARS_ID_SOLL, 1); }, 4107, {4}},
      {"name", [&](int p) { ui.setValue(p, PARS_ID_TAG, "AB"); }, 4099, {0x4241, 0, 0, 0}},
  };
  for (const Edit &e : edits) {
    SCOPED_TRACE(e.what);
    ASSERT_EQ(DeviceGetParsData(2, unit), 0);
    DeviceDispParPanel(2, unit, QXM_PARAM_SET);
    const int panel = parsPanel();
    ASSERT_GT(panel, 0);
    std::vector<long> want = holding(4096, 65);
    std::copy(e.words.begin(), e.words.end(), want.begin() + (e.reg - 4096));
    e.edit(panel);
    ASSERT_EQ(ui.click(panel, PARS_ID_SAVE), 0);
    EXPECT_EQ(holding(4096, 65), want);
  }
}

// The visualisation of one unit with controllers 1, 2 and 5: started, sampled by the timer in
// one read per tick, lamps by status, a setpoint written through the unit's window, the
// measured values saved to a file and loaded back, one controller's trace copied.
TEST_F(DreskE2e, VisualisationSamplesEveryControllerAndTheHostKeepsTheValues) {
  start({"5=dresk"});
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(rows(), (Rows{{2, 5, 0}, {1, 1, 5}, {1, 2, 5}, {1, 5, 5}}));
  const int unit = FullAddr(0);
  char description[100] = "DRESK 5";
  ASSERT_EQ(DeviceNewDevice(2, unit, 0, description), 0);
  BusIndex = 0; // the unit chosen in the tree
  DeviceSetDevice(2, unit);
  DeviceDispParPanel(2, unit, QXM_PARAM_MEASURED);
  const int panel = visiblePanelNamed("VISU");
  ASSERT_GT(panel, 0);
  const auto id = [&](const std::string &name) { return ctrlNamed(panel, name); };
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, id("START")), 0);
  EXPECT_EQ(requests("5 3 "), std::vector<std::string>{"5 3 222 33 ok"});
  sim->clearLog();
  ui.advance(4.5); // two ticks at the 2 s interval
  EXPECT_EQ(requests("5 3 "), (std::vector<std::string>{"5 3 266 50 ok", "5 3 266 50 ok"}));
  for (int n = 1; n <= 32; ++n) {
    int v = 0;
    GetCtrlAttribute(panel, id("LED" + std::to_string(n)), ATTR_VISIBLE, &v);
    EXPECT_EQ(v, n == 1 || n == 2 || n == 5 ? 1 : 0) << n;
  }
  double ist = 0;
  GetCtrlVal(panel, id("IST2"), &ist);
  EXPECT_NEAR(ist, 150.0, 2.01);
  GetCtrlVal(panel, id("IST5"), &ist);
  EXPECT_NEAR(ist, 60.0, 1.01);
  int lamp = -1;
  GetCtrlVal(panel, id("LED2"), &lamp);
  EXPECT_EQ(lamp, 0);
  GetCtrlVal(panel, id("LED5"), &lamp);
  EXPECT_EQ(lamp, 1);

  // A setpoint for controller 5 lands in the unit's window and reads back as its register 585.
  const int field = id("STELL5");
  ui.typeText(panel, field, "x");
  ui.setValue(panel, field, 55.5);
  sim->clearLog();
  ui.commit(panel, field);
  EXPECT_EQ(requests("5 16 "), std::vector<std::string>{"5 16 5705 2 ok"});
  char value[4] = {};
  ASSERT_EQ(BusGetData(1, FullAddr(3), QXM_COM_HOLDING, 585, 2, value), 0);
  EXPECT_FLOAT_EQ(le32(value), 55.5f);

  ASSERT_EQ(ui.commit(panel, id("STOP")), 0);
  int running = 1;
  GetCtrlAttribute(panel, id("TIMER"), ATTR_ENABLED, &running);
  EXPECT_EQ(running, 0);

  // The host saves the measured values and loads them back into the window.
  const int size = DeviceGetTotalSize(2, QXM_PARAM_MEASURED, kDeviceDataVersion);
  ASSERT_EQ(size, 2 * (4 + 22 * 3));
  std::vector<char> before(static_cast<std::size_t>(size));
  ASSERT_EQ(DeviceGetParsFromPanel(2, 1, QXM_PARAM_MEASURED, before.data(), kDeviceDataVersion), 0);
  const std::string file = (folder / "dresk_values.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(2, QXM_PARAM_MEASURED, file.c_str()), 0);
  // A new measurement replaces the store; the load stops it and brings the saved one back.
  ASSERT_EQ(ui.commit(panel, id("START")), 0);
  ui.advance(2.1);
  ASSERT_EQ(DeviceGetTotalSize(2, QXM_PARAM_MEASURED, kDeviceDataVersion), 70);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(2, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType & 0xFF, QXM_PARAM_MEASURED);
  GetCtrlAttribute(panel, id("TIMER"), ATTR_ENABLED, &running);
  EXPECT_EQ(running, 0);
  ASSERT_EQ(DeviceGetTotalSize(2, QXM_PARAM_MEASURED, kDeviceDataVersion), size);
  std::vector<char> after(static_cast<std::size_t>(size));
  ASSERT_EQ(DeviceGetParsFromPanel(2, 1, QXM_PARAM_MEASURED, after.data(), kDeviceDataVersion), 0);
  EXPECT_EQ(after, before);

  // Controller 5's trace: one 24-byte record per sample.
  std::vector<char> trace(2 * 26, 0x55);
  ASSERT_EQ(DeviceGetParsFromPanel(2, 5, QXM_PARAM_TRACE, trace.data(), kDeviceDataVersion), 0);
  EXPECT_NEAR(le32(&trace[8]), 60.0f, 1.01f);
  EXPECT_FLOAT_EQ(le32(&trace[16]), 60.0f); // its setpoint as sampled
  EXPECT_NEAR(le32(&trace[24 + 8]), 60.0f, 1.01f);
  EXPECT_EQ(trace[48], 0x55);
}

namespace {

// The labels of the tree's items in tree order.
std::vector<std::string> treeLabels() {
  int n = 0;
  GetNumTreeItems(mainPanel, ctrlTree, &n);
  std::vector<std::string> labels;
  for (int i = 0; i < n; ++i) {
    std::string label;
    GetTreeItemAttribute(mainPanel, ctrlTree, i, ATTR_LABEL_TEXT, &label);
    labels.push_back(label);
  }
  return labels;
}

} // namespace

// Two display units with their controllers and a Pavi behind them, found by the bus search: the
// controllers' plug-in is not part of this installation, so they stay in the tree without a
// driver, the user is told once, and every device after them is there as well; the system
// saved and loaded back keeps them all.
TEST_F(DreskE2e, ASearchWithDisplayUnitsKeepsEveryDeviceInTheTree) {
  start({"5=dresk", "6=dresk", "7=pavi"});
  linkStagedPlugins(folder, {"PavisTreiber.so"});
  files[5] = "PavisTreiber.so";
  mainPanel = BuildTST(0);
  ASSERT_GT(mainPanel, 0);
  panelBitmap = BuildP2(mainPanel);
  ctrlTree = TST_TREE;
  InitTree(mainPanel, ctrlTree);
  systemHooks().createNewSystem = CreateNewSystem;

  ASSERT_EQ(systemReadBusConfiguration(), 0);
  const Rows found{{2, 5, 0}, {1, 1, 5}, {1, 2, 5}, {1, 5, 5}, {2, 6, 0}, {1, 1, 6}, {1, 2, 6}, {1, 5, 6}, {261, 7, 0}};
  ASSERT_EQ(rows(), found);
  ui.script().answerMessage();
  ASSERT_EQ(CreateNewSystem(), 0);
  const std::vector<std::string> labels = treeLabels();
  ASSERT_EQ(labels.size(), found.size());
  EXPECT_EQ(labels[0], "DRESK  5 5"); // a display unit goes by its bus address
  EXPECT_EQ(labels[1], "MELVA  1 1");
  EXPECT_EQ(labels[4], "DRESK  6 6");
  EXPECT_EQ(labels[8].rfind("Pavib  7 ", 0), 0u) << labels[8];
  std::vector<std::string> popups;
  for (const auto &entry : ui.log())
    if (entry.text.rfind("MessagePopup", 0) == 0)
      popups.push_back(entry.text);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_NE(popups[0].find("MELVA 5 (QueskTreiber.so)"), std::string::npos) << popups[0];
  EXPECT_TRUE(deviceHasDriver(0));
  EXPECT_FALSE(deviceHasDriver(1));
  EXPECT_TRUE(deviceHasDriver(8));

  // The units' pages still serve their controllers: the second unit's controller 2 is read
  // through its window.
  char value[4] = {};
  ASSERT_EQ(BusGetData(1, FullAddr(6), QXM_COM_HOLDING, 256, 2, value), 0);
  EXPECT_EQ(value[3], 0x0F);

  const std::string file = (folder / "anlage.txt").string();
  ASSERT_EQ(systemSaveParsFile(file.c_str()), 0);
  EXPECT_TRUE(fs::exists(folder / "anlage" / "Device_000.txt"));
  EXPECT_TRUE(fs::exists(folder / "anlage" / "Device_004.txt"));
  EXPECT_TRUE(fs::exists(folder / "anlage" / "Device_008.txt"));
  EXPECT_FALSE(fs::exists(folder / "anlage" / "Device_001.txt")); // no driver, no parameter file

  InitBusInfo(0);
  ui.script().answerMessage();
  ASSERT_EQ(systemLoadParsFile(file.c_str()), 0);
  // The file keeps the family (5); the Pavi's driver names its variant again from its file.
  EXPECT_EQ(rows(), found);
  EXPECT_EQ(treeLabels().size(), found.size());
  EXPECT_TRUE(ui.failures().empty()) << ui.failures().front();

  mainPanel = panelBitmap = 0;
  systemHooks() = {};
}

// The cycle time, the unit's one float, of full precision (its tenths and whole seconds moved by
// their last bits): a read, the parameter panel and a SAVE with nothing edited leave every
// register of the set as the unit holds it, the configuration date aside.
TEST_F(DreskE2e, ACycleTimeOfFullPrecisionIsWrittenBackBitForBit) {
  start({"5=dresk"});
  const int unit = selectUnit();
  std::uint64_t seed = 7;
  for (float base : {1.0f, 0.7f, 2.5f, 12.3f, 99.9f}) {
    SCOPED_TRACE(base);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &base, sizeof bits);
    bits = bustest::fineBits(bits, bustest::fineRandom(seed));
    ASSERT_EQ(sim->command("set 5 hold 4105 " + std::to_string(bits & 0xFFFF) + " " + std::to_string(bits >> 16)),
              "ok");
    ASSERT_EQ(DeviceGetParsData(2, unit), 0);
    DeviceDispParPanel(2, unit, QXM_PARAM_SET);
    const int panel = parsPanel();
    ASSERT_GT(panel, 0);
    const std::vector<long> before = holding(4096, 65);
    ASSERT_EQ(ui.click(panel, PARS_ID_SAVE), 0);
    EXPECT_EQ(holding(4096, 65), before);
  }
}
