// The Pavi driver end to end: the host library loads PavisTreiber.so and the real TCP plug-in
// and talks to simulated transmitters through qxm-devsim; the simulator's access log shows
// which transactions the driver made.
#include "child.h"
#include "pavi_host.h"
#include "plugin.h"

#include "qxm/host/bus.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/err.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/search.h"
#include "qxm/host/serial.h"
#include "qxm/host/sprach.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

// The user edits of a table cell, which take the base layer first.
#include "qxm/ui/kinds.h"

#include <qxm/abi/errors.h>
#include <qxm/core/parinfo.h>
#include <qxm/framework/dialog.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace qxm::host;
using ::testing::ElementsAre;

namespace {

class PaviE2E : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  fs::path folder;
  int parent = 0;

  void start(const std::vector<std::string> &devices) {
    std::vector<std::string> args{"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--profiles",
                                  std::string(QXM_FIXTURES_DIR) + "/pavi"};
    for (const std::string &d : devices) {
      args.push_back("--device");
      args.push_back(d);
    }
    sim = std::make_unique<bustest::Devsim>(args);
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    interfaceHooks() = {};
    serveTcpSettings(record);
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    ASSERT_EQ(deviceLoadDll(kPaviDriver, parent, 3), 0);
  }

  void SetUp() override {
    ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
    folder = preparePaviHost("qxm-pavi-");
    // The input page's rings are made of language words: a host without them would offer no
    // measurement group and read every input back as off.
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    parent = NewPanel(0, "QX-Manager", 0, 0, 600, 800);
    InitBusInfo(0);
  }

  void TearDown() override {
    busHooks() = {};
    errReset();
    closePaviHost(folder);
  }

  // A table row for a transmitter at unit `unit`; its full address.
  int insert(int type, int unit, const char *description = "PAVISIM") {
    const int i = InsertBusInfo(systemBusInfo.count, type, unit, 0, 1, description);
    EXPECT_GE(i, 0);
    const int addr = FullAddr(i);
    char text[100] = {};
    std::snprintf(text, sizeof text, "%s", description);
    EXPECT_EQ(DeviceNewDevice(type, addr, 0, text), 0);
    return addr;
  }

  std::vector<int> regs(int unit, int first, int count) {
    return simValues(
        sim->command("get " + std::to_string(unit) + " hold " + std::to_string(first) + " " + std::to_string(count)));
  }

  // The requests of the log as "fc addr count" (outcome dropped), for one unit.
  std::vector<std::string> requests(int unit) {
    std::vector<std::string> out;
    for (const std::string &line : sim->log()) {
      std::istringstream in(line);
      int u = 0, fc = 0, addr = 0, count = 0;
      in >> u >> fc >> addr >> count;
      if (u == unit)
        out.push_back(std::to_string(fc) + " " + std::to_string(addr) + " " + std::to_string(count));
    }
    return out;
  }

  void confirmNext(bool yes) {
    ui.script().act([yes](qxui::test::Driver &d) {
      d.commit(GetActivePanel(), yes ? qxm::framework::CONFIRM_CONFIRM : qxm::framework::CONFIRM_CANCEL);
    });
  }
};

TEST_F(PaviE2E, ReadsAndWritesTheSetSizedByTheFirmware) {
  start({"1=pavi_fw100", "2=pavi_fw101", "3=pavi"});
  struct Case {
    int unit, type;
    std::vector<std::string> block;
    bool exponent;
    std::vector<std::string> write;
  };
  const int a1 = insert(5, 1), a2 = insert(261, 2), a3 = insert(261, 3);
  const int addrs[] = {a1, a2, a3};
  // The interface splits a block into the protocol's largest transactions (125 registers
  // read, 123 written): a set moves in the fewest transactions the protocol allows.
  const Case cases[] = {
      {1, 5, {"3 514 125", "3 639 122"}, false, {"16 516 123", "16 639 122"}},
      {2, 261, {"3 514 125", "3 639 125", "3 764 11"}, false, {"16 516 123", "16 639 123", "16 762 13"}},
      {3, 261, {"3 514 125", "3 639 125", "3 764 28"}, true, {"16 516 123", "16 639 123", "16 762 30"}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.unit);
    const int addr = addrs[c.unit - 1];
    sim->clearLog();
    ASSERT_GE(DeviceGetParsData(c.type, addr), 0);
    std::vector<std::string> expected{"3 1073 8"};
    if (c.exponent)
      expected.push_back("3 401 1");
    expected.insert(expected.end(), c.block.begin(), c.block.end());
    EXPECT_EQ(requests(c.unit), expected);

    sim->clearLog();
    DeviceSetDevice(c.type, addr);
    confirmNext(true);
    const auto before = regs(c.unit, 518, 256);
    ASSERT_GE(DeviceSetParsData(c.type, addr), 0);
    expected = {"3 1075 5"};
    if (c.exponent)
      expected.push_back("16 401 1");
    expected.insert(expected.end(), c.write.begin(), c.write.end());
    EXPECT_EQ(requests(c.unit), expected);
    // Everything but the time stamp is what was read.
    EXPECT_EQ(regs(c.unit, 518, 256), before);
    const auto stamp = regs(c.unit, 516, 2);
    const long long t = stamp[0] | (static_cast<long long>(stamp[1]) << 16);
    EXPECT_NEAR(static_cast<double>(t), static_cast<double>(::time(nullptr)), 60.0);
    // The Modbus registers are never written by the set.
    EXPECT_EQ(regs(c.unit, 514, 2), (std::vector<int>{c.unit, 0x3222}));
  }
}

TEST_F(PaviE2E, ASetSavedFromOneTransmitterIsWrittenIntoAnotherAndRefusedByAPavic) {
  start({"4=pavi", "5=pavi_b2", "6=pavi_c"});
  const int a = insert(261, 4), b = insert(261, 5, "OTHER"), c = insert(517, 6, "PAVIC");
  ASSERT_GE(DeviceGetParsData(261, a), 0);
  ASSERT_GE(DeviceGetParsData(261, b), 0);
  ASSERT_GE(DeviceGetParsData(517, c), 0);
  DeviceSetDevice(261, a);
  const int size = DeviceGetParSize(261, a, QXM_PARAM_SET, kDeviceDataVersion);
  ASSERT_EQ(size, 612);
  std::vector<char> set(static_cast<std::size_t>(size));
  ASSERT_EQ(DeviceGetParsFromPanel(261, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);

  DeviceSetDevice(261, b);
  ASSERT_EQ(DeviceSetParsToPanel(261, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);
  confirmNext(true);
  ASSERT_GE(DeviceSetParsData(261, b), 0);
  EXPECT_EQ(regs(5, 518, 274), regs(4, 518, 274));
  EXPECT_EQ(regs(5, 514, 1), std::vector<int>{5}); // its own address
  EXPECT_EQ(regs(5, 1073, 2), (std::vector<int>{20999, 0}));

  // The Pavic's record with the Pavib set: the identity check refuses it before anything
  // is written.
  DeviceSetDevice(517, c);
  ASSERT_EQ(DeviceSetParsToPanel(517, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);
  sim->clearLog();
  const auto before = regs(6, 514, 278);
  confirmNext(true);
  EXPECT_EQ(DeviceSetParsData(261, c), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_THAT(requests(6), ElementsAre("3 1075 5"));
  EXPECT_EQ(regs(6, 514, 278), before);
}

TEST_F(PaviE2E, ADeclinedConfirmationWritesNothing) {
  start({"4=pavi"});
  const int a = insert(261, 4);
  sim->clearLog();
  confirmNext(false);
  EXPECT_EQ(DeviceSetParsData(261, a), 0); // no error: the user chose not to write
  EXPECT_TRUE(requests(4).empty());
}

TEST_F(PaviE2E, AReadFailingAtTheBlockKeepsTheParameters) {
  start({"4=pavi"});
  const int a = insert(261, 4);
  sim->command("fault 4,hold,514-791,exception=4,times=1");
  DeviceSetDevice(261, a);
  std::vector<char> before(612), after(612);
  ASSERT_EQ(DeviceGetParsFromPanel(261, 1, QXM_PARAM_SET, before.data(), kDeviceDataVersion), 0);
  EXPECT_LT(DeviceGetParsData(261, a), 0);
  ASSERT_EQ(DeviceGetParsFromPanel(261, 1, QXM_PARAM_SET, after.data(), kDeviceDataVersion), 0);
  // The whole record is as it was, identity included: a device's identity over another set
  // would be saved and written as if they belonged together.
  EXPECT_EQ(before, after);
}

TEST_F(PaviE2E, TheAddressChangeWritesTheOldUnitAndTheNewOneAnswers) {
  start({"4=pavi"});
  const int a = insert(261, 4);
  sim->clearLog();
  ASSERT_EQ(DeviceChangeAddr(261, (a & ~0xFF) | 9, a, 0), 0);
  EXPECT_THAT(requests(4), ElementsAre("16 514 1"));
  EXPECT_EQ(regs(9, 514, 1), std::vector<int>{9});
}

} // namespace

namespace {

using Rows = std::vector<std::vector<int>>;

TEST_F(PaviE2E, TheBusSearchFindsTheTransmittersWithTheirDescriptions) {
  start({"4=pavi", "5=pavi_b2", "6=pavi_c"});
  systemConnectCheckSystem();
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  Rows rows;
  for (int i = 0; i < systemBusInfo.count; ++i)
    rows.push_back({systemBusInfo.entries[i].DeviceID, systemBusInfo.entries[i].BusAddr});
  EXPECT_EQ(rows, (Rows{{261, 4}, {261, 5}, {517, 6}}));
  EXPECT_STREQ(systemBusInfo.entries[0].Description, "PAVISIM");
  EXPECT_STREQ(systemBusInfo.entries[1].Description, "OTHER");
  EXPECT_STREQ(systemBusInfo.entries[2].Description, "PAVIC");
}

TEST_F(PaviE2E, ADescriptionEditedOnTheNotebookIsWrittenAndReadBack) {
  start({"4=pavi"});
  const int a = insert(261, 4);
  ASSERT_GE(DeviceGetParsData(261, a), 0);
  DeviceSetDevice(261, a);
  DeviceDispParPanel(261, a, QXM_PARAM_SET);
  const int cconf = GetActivePanel();
  const int tab = controlNamed(cconf, "TAB");
  ASSERT_GT(tab, 0);
  int page = -1;
  ASSERT_GE(GetPanelHandleFromTabPage(cconf, tab, 0, &page), 0);
  const int descr = controlNamed(page, "DESCR");
  ASSERT_GT(descr, 0);
  ResetTextBox(page, descr, "NEWNAME");
  ui.commit(page, descr);
  confirmNext(true);
  ui.commit(cconf, controlNamed(cconf, "SAVE"));
  char text[9] = {};
  const auto name = regs(4, 518, 4);
  for (int i = 0; i < 4; ++i) {
    text[2 * i] = static_cast<char>(name[static_cast<std::size_t>(i)] & 0xFF);
    text[2 * i + 1] = static_cast<char>(name[static_cast<std::size_t>(i)] >> 8);
  }
  EXPECT_STREQ(text, "NEWNAME");
  // The notebook's title names the device by the description written, before any read.
  std::string title;
  GetPanelAttribute(cconf, ATTR_TITLE, &title);
  EXPECT_NE(title.find("NEWNAME"), std::string::npos) << title;
  ASSERT_GE(DeviceGetParsData(261, a), 0);
  char s[500] = {};
  DeviceParamString(261, a, 9, 0, s);
  EXPECT_STREQ(s, "NEWNAME");
}

// The input page shows the profile's inputs; a new group on input 2 and a new range end on
// input 1 are checked, written with "speichern" and read back.
TEST_F(PaviE2E, AnInputConfigurationEditedOnThePageIsWrittenAndReadBack) {
  start({"4=pavi"});
  const int a = insert(261, 4);
  ASSERT_GE(DeviceGetParsData(261, a), 0);
  DeviceSetDevice(261, a);
  DeviceDispParPanel(261, a, QXM_PARAM_SET);
  const int cconf = GetActivePanel();
  int page = -1;
  ASSERT_GE(GetPanelHandleFromTabPage(cconf, controlNamed(cconf, "TAB"), 1, &page), 0);
  auto ring = [&](const char *name) {
    int v = -1;
    GetCtrlVal(page, controlNamed(page, name), &v);
    return v;
  };
  EXPECT_EQ(ring("MESSART1"), 6); // Pt100, 2-wire
  EXPECT_EQ(ring("ANSCHL1"), 0);
  EXPECT_EQ(ring("MESSART2"), 4); // K with external reference junction
  EXPECT_EQ(ring("ANSCHL2"), 1);
  EXPECT_EQ(ring("SENSOR2"), 6);

  const int group2 = controlNamed(page, "MESSART2");
  int index = -1;
  ASSERT_GE(GetIndexFromValue(page, group2, &index, 6), 0);
  ui.setIndex(page, group2, index);
  ui.commit(page, group2);
  const int end1 = controlNamed(page, "VE1");
  ui.setValue(page, end1, 120.0f);
  ui.commit(page, end1);
  confirmNext(true);
  ui.commit(cconf, controlNamed(cconf, "SAVE"));

  const auto block = regs(4, 522, 27);
  auto f32 = [&](int reg) {
    const std::uint32_t bits = static_cast<std::uint32_t>(block[static_cast<std::size_t>(reg - 522)]) |
                               static_cast<std::uint32_t>(block[static_cast<std::size_t>(reg - 521)]) << 16;
    float v = 0;
    std::memcpy(&v, &bits, 4);
    return v;
  };
  EXPECT_EQ(block[0], 0x0021);
  EXPECT_EQ(f32(525), 120.0f);
  const int code2 = block[11] & 0xFF;
  EXPECT_TRUE(code2 == 49 || code2 == 50 || code2 == 51) << code2; // an RTD on input 2's terminals
  EXPECT_EQ(block[11] >> 8, 0);                                    // Pt
  EXPECT_EQ(f32(534), -200.0f);
  EXPECT_EQ(f32(536), 850.0f);
  EXPECT_EQ(f32(542), 0.0f); // a thermocouple's reference no longer applies

  ASSERT_GE(DeviceGetParsData(261, a), 0);
  float shown = 0;
  GetCtrlVal(page, end1, &shown);
  EXPECT_EQ(shown, 120.0f);
  EXPECT_EQ(ring("MESSART2"), 6);
}

// A V input over 0 ... 500 V on a Pavib with the 600 V option, limit 1 on that input at
// 450 / 440 V. The 600 V box cleared on the device page: the input's range ends at 300 V, and
// the limit page shows at once the thresholds that range keeps, which the set carries.
TEST_F(PaviE2E, TheDevicePages600VBoxClearedShowsTheLimitsTheInputsRangeKeeps) {
  start({"4=pavi"});
  const auto words = [](float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    return std::to_string(bits & 0xFFFF) + " " + std::to_string(bits >> 16);
  };
  ASSERT_EQ(sim->command("set 4 hold 522 32 " + words(0.0f) + " " + words(500.0f)), "ok");
  ASSERT_EQ(sim->command("set 4 hold 560 " + words(450.0f) + " " + words(440.0f)), "ok");
  const int a = insert(261, 4);
  ASSERT_GE(DeviceGetParsData(261, a), 0);
  DeviceSetDevice(261, a);
  DeviceDispParPanel(261, a, QXM_PARAM_SET);
  const int cconf = GetActivePanel();
  const int tab = controlNamed(cconf, "TAB");
  int device = -1, input = -1, limits = -1;
  ASSERT_GE(GetPanelHandleFromTabPage(cconf, tab, 0, &device), 0);
  ASSERT_GE(GetPanelHandleFromTabPage(cconf, tab, 1, &input), 0);
  ASSERT_GE(GetPanelHandleFromTabPage(cconf, tab, 6, &limits), 0);
  const auto shown = [](int panel, int control) {
    double v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  };
  const int hivolt = controlNamed(device, "HIVOLT");
  int box = 0;
  GetCtrlVal(device, hivolt, &box);
  ASSERT_EQ(box, 1);
  ASSERT_DOUBLE_EQ(shown(input, controlNamed(input, "VE1")), 500.0);
  ASSERT_DOUBLE_EQ(shown(limits, controlNamed(limits, "LIMON1")), 450.0);

  ui.setValue(device, hivolt, 0);
  ui.commit(device, hivolt);
  EXPECT_DOUBLE_EQ(shown(input, controlNamed(input, "VE1")), 300.0);
  const double on = shown(limits, controlNamed(limits, "LIMON1"));
  const double off = shown(limits, controlNamed(limits, "LIMOFF1"));
  EXPECT_DOUBLE_EQ(on, 300.0);
  EXPECT_LE(off, 300.0);

  // The device has the option, so a write would meet another hardware: the set the pages give
  // (as a file gets it), shown again, shows the same thresholds.
  std::vector<char> set(static_cast<std::size_t>(DeviceGetParSize(261, a, QXM_PARAM_SET, kDeviceDataVersion)));
  ASSERT_EQ(DeviceGetParsFromPanel(261, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);
  ASSERT_EQ(DeviceSetParsToPanel(261, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);
  EXPECT_DOUBLE_EQ(shown(limits, controlNamed(limits, "LIMON1")), on) << "the page showed what the set got";
  EXPECT_DOUBLE_EQ(shown(limits, controlNamed(limits, "LIMOFF1")), off);
  GetCtrlVal(device, hivolt, &box);
  EXPECT_EQ(box, 0);
}

// Table 1 switched on and given 6 points in the entry popup with one output value typed,
// table 2 switched on with the quadratic preset: "speichern" writes both tables, a read
// shows them on the page again.
TEST_F(PaviE2E, TablesEditedOnThePageAreWrittenAndReadBack) {
  start({"4=pavi"});
  const int a = insert(261, 4);
  ASSERT_GE(DeviceGetParsData(261, a), 0);
  DeviceSetDevice(261, a);
  DeviceDispParPanel(261, a, QXM_PARAM_SET);
  const int cconf = GetActivePanel();
  int page = -1;
  ASSERT_GE(GetPanelHandleFromTabPage(cconf, controlNamed(cconf, "TAB"), 3, &page), 0);
  for (const char *box : {"ACTIVE1", "ACTIVE2"}) {
    SetCtrlVal(page, controlNamed(page, box), 1);
    ui.commit(page, controlNamed(page, box));
  }
  int popup = -1;
  ui.script().act([&](qxui::test::Driver &d) {
    popup = GetActivePanel();
    d.setValue(popup, controlNamed(popup, "NUMVALUES"), 6);
    d.commit(popup, controlNamed(popup, "NUMVALUES"));
  });
  ui.commit(page, controlNamed(page, "EDIT1"));
  ASSERT_GT(popup, 0);
  const int grid = controlNamed(popup, "TABLE");
  ASSERT_GE(qxui::input::editTableCell(popup, grid, MakePoint(2, 3), 12.5f), 0);
  ui.commit(popup, controlNamed(popup, "OK"));
  ui.commit(page, controlNamed(page, "QUADRAT2"));
  confirmNext(true);
  ui.commit(cconf, controlNamed(cconf, "SAVE"));

  // Image bytes 212-549: the two counts, then per table Y(-10 %), 20 X, 20 Y, Y(110 %).
  const auto block = regs(4, 592, 169);
  auto f32 = [&](int reg) {
    const std::uint32_t bits = static_cast<std::uint32_t>(block[static_cast<std::size_t>(reg - 592)]) |
                               static_cast<std::uint32_t>(block[static_cast<std::size_t>(reg - 591)]) << 16;
    float v = 0;
    std::memcpy(&v, &bits, 4);
    return v;
  };
  constexpr int kTable1 = 593, kTable2 = 677;
  EXPECT_EQ(f32(kTable1), -10.0f);
  EXPECT_EQ(f32(kTable1 + 2), 0.0f);   // X of point 1: default spacing 100 j / n
  EXPECT_EQ(f32(kTable1 + 4), 50.0f);  // X of point 2
  EXPECT_EQ(f32(kTable1 + 42), 12.5f); // the typed Y of point 1
  EXPECT_EQ(f32(kTable1 + 44), 50.0f); // Y of point 2
  EXPECT_EQ(f32(kTable1 + 82), 110.0f);
  EXPECT_EQ(f32(kTable2), 0.0f); // the quadratic preset's under-range value
  EXPECT_EQ(f32(kTable2 + 82), 110.0f);

  ASSERT_GE(DeviceGetParsData(261, a), 0);
  char count[16] = {};
  GetCtrlVal(page, controlNamed(page, "STRNUM1"), count);
  EXPECT_STREQ(count, "6");
  int active = 0, colour = 0;
  GetCtrlVal(page, controlNamed(page, "ACTIVE2"), &active);
  EXPECT_EQ(active, 1);
  GetCtrlAttribute(page, controlNamed(page, "QUADRAT2"), ATTR_CMD_BUTTON_COLOR, &colour);
  EXPECT_EQ(colour, 0x00FF00);
}

} // namespace
