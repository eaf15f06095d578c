#pragma once
// What the end-to-end tests of the Kiv driver share: the host with KivTreiber.so and the TCP
// plug-in against simulated Kiv devices (unit 3 with profile "kiv" unless a test names
// another; the fixture profiles of tests/fixtures/kiv are found by name), on the
// family-independent fixture of "driver_host.h"; and what a test with several devices needs:
// selecting the device of a bus index and the registers of any unit; the printout.
// Include after the host test headers ("driver_fixture.h", "child.h", "plugin.h",
// "system_hooks.h").
#include "driver_host.h"

#include "qxm/host/appevent.h"
#include "qxm/host/bus.h"
#include "qxm/host/convert.h"
#include "qxm/host/device.h"
#include "qxm/host/imports.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"

#include <qxm/core/lang.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

class KivHostTest : public DeviceHostTest {
protected:
  static constexpr int kKivType = 3;
  int deviceType() const override { return kKivType; }
  const char *driverFile() const override { return "KivTreiber.so"; }
  const char *profile() const override { return "kiv"; }
  // The simulated devices after the profile folder: unit 3 by default.
  virtual std::vector<std::string> devices() const { return {"--device", std::string("3=") + profile()}; }
  std::vector<std::string> simulatorArgs() const override {
    std::vector<std::string> args{"--profiles", std::string(QXM_FIXTURES_DIR) + "/kiv"};
    for (const std::string &d : devices())
      args.push_back(d);
    return args;
  }

  // Selects the device of a bus index, as the host's tree does.
  void select(int index) {
    qxm::host::BusIndex = index;
    qxm::host::DeviceSetDevice(kKivType, qxm::host::FullAddr(index));
  }
  // The bus searched and every simulated device entered into the driver, loaded under a host
  // window of the main window's size; none read.
  void enterBusDevices() {
    using namespace qxm::host;
    hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    ASSERT_EQ(systemBusInfo.count, static_cast<int>(devices().size() / 2));
    ASSERT_EQ(deviceLoadDll(kKivType, hostPanel, kMenuId), 0);
    for (int i = 0; i < systemBusInfo.count; ++i)
      ASSERT_EQ(DeviceNewDevice(kKivType, FullAddr(i), systemBusInfo.entries[i].Version,
                                systemBusInfo.entries[i].Description),
                0);
  }
  // Registers of a unit as the simulator holds them (1-based): "ok w1 w2 ...".
  std::string regs(int unit, int reg, int count) {
    return sim->command("get " + std::to_string(unit) + " hold " + std::to_string(reg - 1) + " " +
                        std::to_string(count));
  }
  using DeviceHostTest::regs;
  // The notebook page of a constant name among the tab pages of the frame's canvas (control
  // 5), 0 when it has none.
  static int notebookPage(int frame, const char *name) {
    const qxui::Control *canvas = qxui::findControl(frame, 5, nullptr);
    if (!canvas)
      return 0;
    for (const qxui::TabPage &pg : canvas->as<qxui::TabData>()->pages) {
      char constant[32] = "";
      GetPanelAttribute(pg.panel, ATTR_CONSTANT_NAME, constant);
      if (std::string(constant) == name)
        return pg.panel;
    }
    return 0;
  }

  // The items of a ring as "value label" lines.
  static std::vector<std::string> ringItems(int panel, int ring) {
    int n = 0;
    GetNumListItems(panel, ring, &n);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      int value = 0;
      std::string label;
      GetValueFromIndex(panel, ring, i, &value);
      GetLabelFromIndex(panel, ring, i, &label);
      out.push_back(std::to_string(value) + " " + label);
    }
    return out;
  }
  // The value cell of parameter n in a printout; "(missing)" when the page has none.
  static std::string printedCell(const std::string &page, int n) {
    const std::string open = "<td data-p=\"" + std::to_string(n) + "\">";
    const auto at = page.find(open);
    return at == std::string::npos
               ? std::string("(missing)")
               : page.substr(at + open.size(), page.find("</td>", at + open.size()) - at - open.size());
  }
  // The printout of the device at bus index 0 through the family's print template, as the
  // host writes it; empty when the conversion fails.
  std::string printout() {
    namespace fs = std::filesystem;
    qxm::host::ConvertHooks &h = qxm::host::convertHooks();
    h.programFolder = [this] { return folder; };
    h.outputFolder = [this] { return folder / "data"; };
    h.open = [](const std::string &) { return 0; };
    fs::create_directories(folder / "data");
    fs::create_directories(folder / qxm::host::kPrintInfoFolder);
    fs::copy_file(fs::path(QXM_SOURCE_DIR) / "data" / qxm::host::convertTemplateName(kKivType),
                  folder / qxm::host::convertTemplateName(kKivType), fs::copy_options::overwrite_existing);
    if (qxm::host::ConvertFile(kKivType, qxm::host::FullAddr(0)) != 0)
      return "";
    std::ifstream in(folder / "data" / qxm::host::OUT_FILE_NAME, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// The host window with its menu bar and device menu, in German, and the bus's devices known to
// the driver loaded into that menu; the driver asks the host for its main panel and menu bar
// as the program answers.
class KivMenuHostTest : public KivHostTest {
protected:
  int bar = 0, deviceMenu = 0;

  void SetUp() override {
    KivHostTest::SetUp();
    using namespace qxm::host;
    hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
    DisplayPanel(hostPanel);
    bar = NewMenuBar(hostPanel);
    deviceMenu = NewMenu(bar, "Ger\xE4t", -1);
    mainPanel = hostPanel;
    mainMenuHandle = bar;
    importsHooks().applicationEvent = ApplicationEvent;
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    ASSERT_EQ(systemBusInfo.count, static_cast<int>(devices().size() / 2));
    ASSERT_EQ(deviceLoadDll(kKivType, hostPanel, deviceMenu), 0);
    for (int i = 0; i < systemBusInfo.count; ++i)
      ASSERT_EQ(DeviceNewDevice(kKivType, FullAddr(i), systemBusInfo.entries[i].Version,
                                systemBusInfo.entries[i].Description),
                0);
  }
  void TearDown() override {
    qxm::host::importsHooks().applicationEvent = nullptr;
    qxm::host::mainMenuHandle = 0;
    KivHostTest::TearDown();
  }

  qxui::MenuBar &model() { return *qxui::findMenuBar(bar); }
  static std::string constantOf(int menuBar, int item) {
    char c[64] = "";
    GetMenuBarAttribute(menuBar, item, ATTR_CONSTANT_NAME, c);
    return c;
  }
  // The item reached from the host's device menu by constant names (the first of a name);
  // 0 when there is none.
  int item(std::initializer_list<const char *> path) {
    int menu = deviceMenu, found = 0;
    for (const char *name : path) {
      found = 0;
      for (int id : model().node(menu)->children)
        if (!found && constantOf(bar, id) == name)
          found = id;
      if (!found)
        return 0;
      menu = model().node(found)->subMenu;
    }
    return found;
  }
};

} // namespace
