#pragma once
// What the end-to-end tests of the Sorn driver share: the host with SornSTreiber.so and the
// TCP plug-in against one simulated SornX at unit 3 (profile "sorn" unless a test names
// another), on the family-independent fixture of "driver_host.h".
// Include after the host test headers ("driver_fixture.h", "child.h", "plugin.h",
// "system_hooks.h").
#include "driver_host.h"

#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The login popup's controls in creation order (ids from 2); the plug-in's own id globals are
// not visible from the host's process.
enum { kCpwOk = 2, kCpwCancel, kCpwBox, kCpwUser, kCpwPassword };

// The control panel laid over an I/O page's slot at this top (10: the upper, 260: the lower);
// -1 when none.
inline int sornControlAt(int page, int top) {
  for (int h = 1; h < 20000; ++h) {
    int parent = 0, t = -1;
    if (GetPanelAttribute(h, ATTR_PANEL_PARENT, &parent) < 0 || parent != page)
      continue;
    GetPanelAttribute(h, ATTR_TOP, &t);
    if (t == top)
      return h;
  }
  return -1;
}

class SornHostTest : public DeviceHostTest {
protected:
  int deviceType() const override { return 65288; }
  const char *driverFile() const override { return "SornSTreiber.so"; }
  const char *profile() const override { return "sorn"; }
  int bar = 0, deviceMenu = 0; // the host window's menu bar and device menu of openWithDeviceMenu

  void TearDown() override {
    qxm::host::mainMenuHandle = 0;
    DeviceHostTest::TearDown();
  }
  // The device found, the driver loaded under a host window (German words) whose menu bar
  // takes the device's menu; the set not read yet.
  void openWithDeviceMenu() {
    using namespace qxm::host;
    hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
    bar = NewMenuBar(hostPanel);
    deviceMenu = NewMenu(bar, "Ger\xE4t", -1);
    mainPanel = hostPanel;
    mainMenuHandle = bar;
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    ASSERT_EQ(systemBusInfo.count, 1);
    ASSERT_EQ(deviceLoadDll(deviceType(), hostPanel, deviceMenu), 0);
    ASSERT_EQ(DeviceNewDevice(deviceType(), FullAddr(0), systemBusInfo.entries[0].Version,
                              systemBusInfo.entries[0].Description),
              0);
    BusIndex = 0;
    DeviceSetDevice(deviceType(), FullAddr(0));
  }
  // Every settings register of the device (1-based: hardware, description and tag, meter
  // exponents, measurement, analog outputs, Modbus, digital blocks, means, limits, security,
  // float map, meters, LEDs, logic), as the simulator holds it.
  std::string settings() {
    static const std::pair<int, int> blocks[] = {{1, 73},    {250, 32},  {4000, 18}, {4020, 80}, {4100, 4},
                                                 {4110, 30}, {4160, 28}, {4200, 40}, {4400, 33}, {4440, 30},
                                                 {5000, 48}, {5100, 34}, {5140, 17}};
    std::string s;
    for (const auto &[reg, count] : blocks)
      s += std::to_string(reg) + ": " + regs(reg, count) + "\n";
    return s;
  }
  qxui::MenuBar &model() { return *qxui::findMenuBar(bar); }
  static std::string constantOf(int menuBar, int item) {
    char c[64] = "";
    GetMenuBarAttribute(menuBar, item, ATTR_CONSTANT_NAME, c);
    return c;
  }
  // The device menu's item at that path of constant names (0: none).
  int item(std::initializer_list<const char *> path) {
    int menu = deviceMenu, found = 0;
    for (const char *name : path) {
      found = 0;
      for (int id : model().node(menu)->children)
        if (constantOf(bar, id) == name)
          found = id;
      if (!found)
        return 0;
      menu = model().node(found)->subMenu;
    }
    return found;
  }
  // The next installed popup is the login popup: name and password typed, then OK.
  void scriptLogin(const std::string &name, const std::string &password) {
    ui.script().act([name, password](qxui::test::Driver &d) {
      const int cpw = GetActivePanel();
      d.setValue(cpw, kCpwUser, name.c_str());
      d.typeText(cpw, kCpwPassword, password);
      d.commit(cpw, kCpwOk);
    });
  }
  // A stopped page's recorded history saved as a measured-value file, the page started and
  // stopped again (one fresh sample), the file loaded back: the saved samples are back, and
  // saved once more the file reads byte for byte as the first.
  void expectHistoryComesBack(int page, int panel, int start, int stop, const std::string &name) {
    const int recorded = samples(page);
    ASSERT_GT(recorded, 1);
    const std::string file = (folder / (name + ".txt")).string();
    ASSERT_EQ(qxm::host::DeviceSaveParsFile(deviceType(), page, file.c_str()), 0);
    ASSERT_EQ(ui.commit(panel, start), 0);
    ui.commit(panel, stop);
    EXPECT_EQ(samples(page), 1);
    int parType = -1;
    ASSERT_EQ(qxm::host::DeviceLoadParsFile(deviceType(), QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
    EXPECT_EQ(parType, page);
    EXPECT_EQ(samples(page), recorded);
    const std::string again = (folder / (name + "_again.txt")).string();
    ASSERT_EQ(qxm::host::DeviceSaveParsFile(deviceType(), page, again.c_str()), 0);
    const auto read = [](const std::string &path) {
      std::ifstream in(path, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_FALSE(read(file).empty());
    EXPECT_EQ(read(again), read(file));
  }
};

} // namespace
