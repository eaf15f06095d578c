// The Pavi visualisation windows end to end: the host loads PavisTreiber.so and the real TCP
// plug-in, the windows are opened from the driver's device menu and read the simulated Pavib
// on their timers; the simulator's access log shows each transaction.
#include "child.h"
#include "pavi_host.h"
#include "plugin.h"

#include "qxm/host/bus.h"
#include "qxm/host/datei.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/serial.h"
#include "qxm/host/system.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/core/parinfo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace qxm::host;

namespace {

constexpr int kPavib = 261;

class PaviVisuE2E : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  fs::path folder;
  int parent = 0, menuBar = 0, menu = 0, addr = 0;

  void SetUp() override {
    ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
    folder = preparePaviHost("qxm-pavi-visu-");
    // Parameter files go through the file plug-in as the started program connects them.
    deviceHooks().writeAnyFile = DateiWriteAnyFile;
    deviceHooks().loadAnyFile = DateiLoadAnyFile;
    DateiHooks files;
    files.deviceGetDeviceInfo = DeviceGetDeviceInfo;
    files.deviceGetParsInfo = DeviceGetParsInfo;
    files.deviceSetDeviceInfo = DeviceSetDeviceInfo;
    files.currentDeviceAddr = systemGetActualDeviceAddr;
    files.systemSetDeviceInfo = systemSetDeviceInfo;
    dateiSetHooks(files);
    parent = NewPanel(0, "QX-Manager", 0, 0, 700, 1000);
    menuBar = NewMenuBar(parent);
    menu = NewMenu(menuBar, "Ger\xE4t", -1);
    // The host's main window and menu bar, which the driver puts its device menu into.
    importsHooks().applicationEvent = [this](int code, void *data) {
      if (code != QXM_APPL_EVENT_MAIN_HANDLES)
        return 0;
      return *static_cast<int *>(data) == 0 ? parent : menuBar;
    };
    InitBusInfo(0);
    sim = std::make_unique<bustest::Devsim>(std::vector<std::string>{
        "--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--device", "4=pavi"});
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    interfaceHooks() = {};
    serveTcpSettings(record);
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    ASSERT_EQ(deviceLoadDll(kPaviDriver, parent, menu), 0);
    const int i = InsertBusInfo(systemBusInfo.count, kPavib, 4, 0, 1, "PAVISIM");
    ASSERT_GE(i, 0);
    addr = FullAddr(i);
    char text[100] = "PAVISIM";
    ASSERT_EQ(DeviceNewDevice(kPavib, addr, 0, text), 0);
    ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
    DeviceSetDevice(kPavib, addr);
  }

  void TearDown() override {
    dateiSetHooks({});
    closePaviHost(folder);
  }

  // The device menu's item under the submenu `sub` (both by their texts).
  int item(const char *sub, const char *name) {
    bool inSub = false;
    for (int id = 1; id < 400; ++id) {
      char text[256] = {};
      if (GetMenuBarAttribute(menuBar, id, ATTR_ITEM_NAME, text) < 0)
        continue;
      if (std::strcmp(text, sub) == 0)
        inSub = true;
      else if (inSub && std::strcmp(text, name) == 0)
        return id;
    }
    return 0;
  }
  // The panel whose constant name is `name`, 0 when none.
  static int panelNamed(const char *name) {
    for (int h = 1; h < 2000; ++h) {
      char text[256] = {};
      if (GetPanelAttribute(h, ATTR_CONSTANT_NAME, text) >= 0 && std::strcmp(text, name) == 0)
        return h;
    }
    return 0;
  }
  int open(const char *sub, const char *name, const char *panel) {
    const int id = item(sub, name);
    EXPECT_GT(id, 0) << name;
    ui.chooseMenuItem(menuBar, id);
    return panelNamed(panel);
  }
  std::vector<int> regs(int first, int count) {
    return simValues(sim->command("get 4 hold " + std::to_string(first) + " " + std::to_string(count)));
  }
  // The requests of the log as "fc addr count".
  std::vector<std::string> requests() {
    std::vector<std::string> out;
    for (const std::string &line : sim->log()) {
      std::istringstream in(line);
      int u = 0, fc = 0, a = 0, count = 0;
      in >> u >> fc >> a >> count;
      out.push_back(std::to_string(fc) + " " + std::to_string(a) + " " + std::to_string(count));
    }
    return out;
  }
  int countOf(const std::string &request) {
    const auto r = requests();
    return static_cast<int>(std::count(r.begin(), r.end(), request));
  }
  static double value(int panel, int control) {
    double v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  }
};

// Control numbers the windows keep.
constexpr int kVisuStart = 8, kVisuInput1 = 5;
constexpr int kMeterReset = 2, kMeterStart = 3, kMeterValue = 5;

TEST_F(PaviVisuE2E, MeasuredValuesAreSampledSavedAndLoadedBack) {
  const int visu = open("Visualisierung", "Anzeigen", "VISU");
  ASSERT_GT(visu, 0);
  sim->clearLog();
  ui.commit(visu, kVisuStart);
  EXPECT_EQ(countOf("3 256 34"), 1);
  for (int tick = 0; tick < 3; ++tick) {
    sim->clearLog();
    ui.advance(2.0);
    EXPECT_EQ(requests(), std::vector<std::string>{"3 256 34"}) << tick;
  }
  // Input 1 of the profile lies around 20 degC.
  EXPECT_NEAR(value(visu, kVisuInput1), 20.0, 2.5);

  const fs::path file = folder / "measured.txt";
  ASSERT_GE(DeviceSaveParsFile(kPavib, QXM_PARAM_MEASURED, file.c_str()), 0);
  ASSERT_EQ(DeviceGetParSize(kPavib, addr, QXM_PARAM_MEASURED, kDeviceDataVersion), 84);
  std::vector<char> saved(4 * 84);
  ASSERT_EQ(DeviceGetParsFromPanel(kPavib, 4, QXM_PARAM_MEASURED, saved.data(), kDeviceDataVersion), 0);
  // Two more samples, then the file's four come back.
  ui.advance(4.0);
  int type = -1;
  ASSERT_GE(DeviceLoadParsFile(kPavib, QXM_PARAM_MEASURED, file.c_str(), &type), 0);
  std::vector<char> loaded(6 * 84, 0);
  ASSERT_EQ(DeviceGetParsFromPanel(kPavib, 4, QXM_PARAM_MEASURED, loaded.data(), kDeviceDataVersion), 0);
  EXPECT_TRUE(std::equal(saved.begin(), saved.end(), loaded.begin()));
  EXPECT_TRUE(std::all_of(loaded.begin() + 4 * 84, loaded.end(), [](char c) { return c == 0; }));
}

// A file dropped on the main window is loaded for its own kind (-1): the samples it holds are
// its own count, however many the history held before.
TEST_F(PaviVisuE2E, AFileLoadedForItsOwnKindBringsItsOwnSampleCount) {
  const int visu = open("Visualisierung", "Anzeigen", "VISU");
  ASSERT_GT(visu, 0);
  ui.commit(visu, kVisuStart);
  ui.advance(6.0);
  const fs::path file = folder / "four.txt";
  ASSERT_GE(DeviceSaveParsFile(kPavib, QXM_PARAM_MEASURED, file.c_str()), 0);
  const int samples = DeviceGetDeviceInfo(kPavib, addr, QXM_PARAM_MEASURED, kDeviceDataVersion)->ParSets;
  ASSERT_GE(samples, 3);
  std::vector<char> saved(static_cast<std::size_t>(samples) * 84);
  ASSERT_EQ(DeviceGetParsFromPanel(kPavib, 1, QXM_PARAM_MEASURED, saved.data(), kDeviceDataVersion), 0);
  ui.advance(6.0); // three samples more than the file holds
  int type = -1;
  ASSERT_EQ(DeviceLoadParsFile(kPavib, -1, file.c_str(), &type), 0);
  EXPECT_EQ(type, QXM_PARAM_MEASURED);
  EXPECT_EQ(DeviceGetDeviceInfo(kPavib, addr, QXM_PARAM_MEASURED, kDeviceDataVersion)->ParSets, samples);
  std::vector<char> loaded(saved.size() + 10 * 84, 0);
  ASSERT_EQ(DeviceGetParsFromPanel(kPavib, 1, QXM_PARAM_MEASURED, loaded.data(), kDeviceDataVersion), 0);
  EXPECT_TRUE(std::equal(saved.begin(), saved.end(), loaded.begin()));
  EXPECT_TRUE(std::all_of(loaded.begin() + static_cast<std::ptrdiff_t>(saved.size()), loaded.end(),
                          [](char c) { return c == 0; }));
}

// A parameter file whose header does not fit the driver is refused and changes nothing: one
// that holds no set (the driver takes its image whole from one set), and one whose parameter
// count is none of the driver's. The record the load would change holds another set than the
// file's (the device changed after the save), so a wrong load shows.
TEST_F(PaviVisuE2E, AParameterFileWhoseCountsDoNotFitIsRefusedAndChangesNothing) {
  const fs::path file = folder / "pars.txt";
  ASSERT_GE(DeviceSaveParsFile(kPavib, QXM_PARAM_SET, file.c_str()), 0);
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(sim->command("set 4 hold 600 4242"), "ok");
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  std::vector<char> before(2048, 0), after(2048, 0);
  ASSERT_EQ(DeviceGetParsFromPanel(kPavib, 1, QXM_PARAM_SET, before.data(), kDeviceDataVersion), 0);
  // The third line's sixth field is the set count, its eighth the parameter count.
  const auto field = [&text](int k) {
    std::size_t at = text.find("\r\n", text.find("\r\n") + 2) + 2;
    for (int i = 0; i < k; ++i)
      at = text.find('\t', at) + 1;
    return std::make_pair(at, text.find('\t', at) - at);
  };
  ASSERT_EQ(text.substr(field(5).first, field(5).second), "1");
  ASSERT_EQ(text.substr(field(7).first, field(7).second), "67");
  struct Case {
    int field;
    const char *value;
  };
  for (const Case &c : {Case{5, "0"}, Case{7, "-1"}, Case{7, "99999"}, Case{7, "2147483647"}, Case{7, "66"}}) {
    std::string damaged = text;
    const auto [at, length] = field(c.field);
    damaged.replace(at, length, c.value);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    int type = -1;
    EXPECT_EQ(DeviceLoadParsFile(kPavib, -1, file.c_str(), &type), QXM_ERR_FILE_FORMAT) << c.value;
    ASSERT_EQ(DeviceGetParsFromPanel(kPavib, 1, QXM_PARAM_SET, after.data(), kDeviceDataVersion), 0);
    EXPECT_EQ(before, after) << c.value;
  }
  // The file as saved loads, and so does the count of the parameter list it describes.
  for (const char *count : {"67", "85"}) {
    std::string fitting = text;
    const auto [at, length] = field(7);
    fitting.replace(at, length, count);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << fitting;
    int type = -1;
    EXPECT_EQ(DeviceLoadParsFile(kPavib, -1, file.c_str(), &type), 0) << count;
    ASSERT_EQ(DeviceGetParsFromPanel(kPavib, 1, QXM_PARAM_SET, after.data(), kDeviceDataVersion), 0);
    EXPECT_NE(before, after) << count;
  }
}

TEST_F(PaviVisuE2E, TheMeterTicksEveryThreeSecondsAndResetStartsFromZero) {
  const int meter = open("Visualisierung", "Z\xE4hler", "VMETER");
  ASSERT_GT(meter, 0);
  // Let the simulated count run up a little in real time.
  ::usleep(300000);
  ui.commit(meter, kMeterStart);
  sim->clearLog();
  ui.advance(2.9);
  EXPECT_TRUE(requests().empty());
  ui.advance(0.2);
  EXPECT_EQ(requests(), std::vector<std::string>{"3 399 3"});
  EXPECT_GT(value(meter, kMeterValue), 0.0);
  sim->clearLog();
  ui.commit(meter, kMeterReset);
  EXPECT_EQ(requests(), std::vector<std::string>{"16 399 2"});
  ui.advance(3.0);
  // The count goes on from 0 at 10 a second of real time.
  EXPECT_LT(value(meter, kMeterValue), 50.0);
}

TEST_F(PaviVisuE2E, ASimulatedOutputIsMarkedByTheDeviceAndEndedAgain) {
  const int visu = open("Visualisierung", "Anzeigen", "VISU");
  ASSERT_GT(visu, 0);
  ui.commit(visu, kVisuStart);
  const int simu = open("Simulation", "anzeigen", "SIMU");
  ASSERT_GT(simu, 0);
  constexpr int kOut1 = 2, kStop = 12;
  sim->clearLog();
  // The user's entry commits the field.
  ui.setValue(simu, kOut1, 25.0);
  EXPECT_EQ(countOf("16 280 2"), 1);
  const auto out = regs(280, 2);
  const std::uint32_t bits = static_cast<std::uint32_t>(out[1]) << 16 | static_cast<std::uint32_t>(out[0]);
  float written = 0;
  std::memcpy(&written, &bits, 4);
  EXPECT_FLOAT_EQ(written, 22.0f);
  EXPECT_EQ(regs(257, 1)[0] & 0x2, 0x2);
  // The next sample of the measured-value window marks input row 2 (output 1's value).
  ui.advance(2.0);
  int colour = 0;
  GetCtrlAttribute(visu, 4, ATTR_TEXT_BGCOLOR, &colour);
  EXPECT_EQ(colour, 0xC0FFC0);
  ui.commit(simu, kStop);
  EXPECT_EQ(regs(257, 1)[0] & 0xF, 0);
}

// An output forced from the simulation window, the window left open and the program ended (the
// drivers close before the interface): the device no longer holds the output forced.
TEST_F(PaviVisuE2E, AnOutputLeftForcedEndsAsTheProgramCloses) {
  const int simu = open("Simulation", "anzeigen", "SIMU");
  ASSERT_GT(simu, 0);
  constexpr int kOut2 = 3;
  ui.setValue(simu, kOut2, 7.5);
  ASSERT_EQ(regs(257, 1)[0] & 0x8, 0x8);
  deviceCloseDlls();
  EXPECT_EQ(regs(257, 1)[0] & 0xF, 0);
}

} // namespace
