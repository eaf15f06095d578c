// The Ostra device menu in the host against two simulated devices (units 3 and 4) over the
// real TCP plug-in: the title item in the host's device menu follows the selected device, and
// the popup of device B reaches B's notebook, clock window and Modbus popup.
#include "driver_fixture.h"
#include "tcp_host.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "qxm/host/appevent.h"
#include "qxm/host/interface.h"
#include "qxm/host/search.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"
#include "qxm/host/system.h"

#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cmodb.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

using namespace qxm::host;
using namespace qxm::test;

namespace {

class OstraMenu : public DriverHostTest {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  int hostPanel = 0, bar = 0, deviceMenu = 0;
  int a = 0, b = 0; // the devices' full addresses

  void SetUp() override {
    DriverHostTest::SetUp();
    sim = std::make_unique<bustest::Devsim>(std::vector<std::string>{"--device", "3=ostra", "--device", "4=ostra"});
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    linkStagedPlugins(folder, {"PlimoTreiber.so", "OstraTreiber.so"});
    files[4] = "OstraTreiber.so";
    driverConnectHooks();
    interfaceHooks() = {};
    serveTcpSettings(record);
    connectSystemFiles();
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
    bar = NewMenuBar(hostPanel);
    deviceMenu = NewMenu(bar, "Ger\xE4t", -1);
    mainPanel = hostPanel;
    mainMenuHandle = bar;
    // The driver asks the host for its bar by the application event: without the host's
    // handler it would take the request's own selector for the handle.
    importsHooks().applicationEvent = ApplicationEvent;
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    ASSERT_EQ(systemBusInfo.count, 2);
    ASSERT_EQ(deviceLoadDll(4, hostPanel, deviceMenu), 0);
    for (int i = 0; i < 2; ++i)
      ASSERT_EQ(DeviceNewDevice(4, FullAddr(i), systemBusInfo.entries[i].Version, systemBusInfo.entries[i].Description),
                0);
    a = FullAddr(0);
    b = FullAddr(1);
  }
  void TearDown() override {
    InterfaceCloseDll();
    InterfaceType = 0;
    interfaceHooks() = {};
    importsHooks().applicationEvent = nullptr;
    mainMenuHandle = 0;
    DriverHostTest::TearDown();
  }

  qxui::MenuBar &model() { return *qxui::findMenuBar(bar); }
  static std::string constantOf(int menuBar, int item) {
    char c[64] = "";
    GetMenuBarAttribute(menuBar, item, ATTR_CONSTANT_NAME, c);
    return c;
  }
  // The item reached from the host's device menu by constant names ("DEV", "CFG", ...); 0 when
  // there is none.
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
  // The device's popup menu with item chosen, as the tree's right click runs it.
  void popupOn(int index, int chosen) {
    BusIndex = index;
    DeviceSetDevice(4, FullAddr(index));
    ui.script().choosePopupMenuItem(chosen);
    DevicePopupMenu(4);
  }
  static std::string activeConstant() {
    char c[64] = "";
    GetPanelAttribute(GetActivePanel(), ATTR_CONSTANT_NAME, c);
    return c;
  }
  // Requests in the simulator's log ("unit function address count result") to unit and to
  // any other unit.
  std::pair<int, int> requests(int unit) {
    std::pair<int, int> n{0, 0};
    for (const std::string &line : sim->log())
      (line.rfind(std::to_string(unit) + " ", 0) == 0 ? n.first : n.second) += 1;
    return n;
  }
};

TEST_F(OstraMenu, TheTitleItemFollowsTheSelectedDevice) {
  const int title = item({"DEV"});
  ASSERT_GT(title, 0);
  EXPECT_EQ(model().node(title)->name, "Ostra");
  DeviceSetDevice(4, b);
  EXPECT_EQ(model().node(title)->name, "OSTRA Ger\xE4t 4");
  EXPECT_EQ(model().node(title)->dimmed, false);
  DeviceSetDevice(4, a);
  EXPECT_EQ(model().node(title)->name, "OSTRA Ger\xE4t 3");
  // The items carry the words of the language.
  EXPECT_EQ(model().node(item({"DEV", "SETTINGS", "MODBUS1"}))->name, "Modbus  X4");
}

TEST_F(OstraMenu, ThePopupOfDeviceBReachesItsNotebookClockAndModbusSettings) {
  const int read = item({"DEV", "CFG", "READDEVICE"});
  ASSERT_GT(read, 0);
  sim->clearLog();
  popupOn(1, read);
  EXPECT_EQ(activeConstant(), "CCONF");
  const auto [toB, toOthers] = requests(4);
  EXPECT_GT(toB, 10);
  EXPECT_EQ(toOthers, 0);

  popupOn(1, item({"DEV", "SETTINGS", "RTC"}));
  EXPECT_EQ(activeConstant(), "CCLOCK");
  sim->clearLog();
  ui.advance(2.0);
  EXPECT_GE(requests(4).first, 1);
  EXPECT_EQ(requests(4).second, 0);

  popupOn(1, item({"DEV", "SETTINGS", "MODBUS1", "PAR1"}));
  ASSERT_EQ(activeConstant(), "CMODB");
  int address = -1;
  GetCtrlVal(GetActivePanel(), CMODB_ID_DEVADDR, &address);
  EXPECT_EQ(address, 4);
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(OstraMenu, TheHostMenuWritesTheSelectedDeviceAndOpensAVisualisationPage) {
  BusIndex = 1;
  DeviceSetDevice(4, b);
  ASSERT_EQ(DeviceGetParsData(4, b), 0);
  sim->clearLog();
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ui.chooseMenuItem(bar, item({"DEV", "CFG", "WRITEDEVICE"}));
  EXPECT_EQ(activeConstant(), "CCONF");
  int writes = 0;
  for (const std::string &line : sim->log())
    writes += line.rfind("4 16 ", 0) == 0;
  EXPECT_GT(writes, 0);
  EXPECT_EQ(requests(4).second, 0);

  ui.chooseMenuItem(bar, item({"DEV", "VISU", "MEAN"}));
  EXPECT_EQ(activeConstant(), "VMEAN");
  EXPECT_TRUE(ui.script().empty());
}

} // namespace
