// The host and the driver framework against each other: the host library loads the test
// driver built from the real framework, inserts a device, reads its parameter set over the
// test interface, and shows and hides its panels.
#include "iface_fixture_host.h"

#include "qxm/host/bus.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/err.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/serial.h"
#include "qxm/sys/library.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <qxm/core/parinfo.h>
#include <qxm/framework/dialog.h>
#include <qxm/recording_backend/recording_backend.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace qxm::host;
namespace stub = qxm::recording_backend;

namespace {

constexpr const char *kDriverFile = "FwOstra.so";

class FwDriver : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  std::unique_ptr<IfaceFixtureFolder> iface;
  qxm::sys::Library hold; // keeps the plug-in's state readable across the host's unload
  stub::State *core = nullptr;
  int parent = 0;

  void SetUp() override {
    ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
    iface = std::make_unique<IfaceFixtureFolder>();
    fs::copy_file(QXM_FWDRIVER_FILE, iface->folder() / kDriverFile);
    driverLoaderHooks() = {};
    driverLoaderHooks().fileName = [](int id) {
      return (id & 0xFF) == QXM_TYPE_OSTRA ? std::string(kDriverFile) : std::string("NulvTreiber.so");
    };
    importsHooks() = {};
    deviceHooks() = {};
    deviceHooks().parSetSize = [](const ParInfo *list, int count) {
      return qxm::core::parSetSize({list, static_cast<std::size_t>(count)});
    };
    auto lib = qxm::sys::Library::open(iface->folder() / kDriverFile);
    ASSERT_TRUE(lib) << lib.error();
    hold = std::move(lib.value());
    auto state = hold.bind<stub::State *()>("fwDriverStub");
    ASSERT_TRUE(state) << state.error();
    core = state.value()();
    parent = NewPanel(0, "QX-Manager", 0, 0, 600, 800);
    // One Ostra device at bus address 5 on TCP.
    InitBusInfo(0);
    ASSERT_GE(InsertBusInfo(0, QXM_TYPE_OSTRA, 5, 0x105, 1, "Feeder"), 0);
    BusIndex = 0;
    iface->state().interfaceType = QXM_IF_TCP;
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
  }

  void TearDown() override {
    deviceCloseDlls();
    InterfaceCloseDll();
    InterfaceType = 0;
    serialHooks() = SerialHooks{};
    driverLoaderHooks() = {};
    deviceHooks() = {};
    InitBusInfo(0);
    errReset();
    hold.close();
    iface.reset();
  }

  bool visible(int panel) {
    int v = 0;
    return panel > 0 && GetPanelAttribute(panel, ATTR_VISIBLE, &v) >= 0 && v;
  }
};

TEST_F(FwDriver, LoadInsertReadShowAndHide) {
  ASSERT_EQ(deviceLoadDll(QXM_TYPE_OSTRA, parent, 3), 0);
  const int addr = FullAddr(0);
  char description[100] = "Feeder";
  ASSERT_EQ(DeviceNewDevice(QXM_TYPE_OSTRA, addr, 0x105, description), 0);
  ASSERT_EQ(core->records.size(), 1u);
  EXPECT_EQ(core->records[0].addr, addr);
  DeviceSetDevice(QXM_TYPE_OSTRA, addr);
  EXPECT_EQ(core->selected, 0);

  // The parameter set comes from the device's registers through the host and the interface.
  uint16_t *regs = iface->registers(5);
  for (int i = 0; i < stub::kParamRegisters; ++i)
    regs[stub::kParamRegister + i] = static_cast<uint16_t>(0x1100 + i);
  EXPECT_EQ(DeviceGetParsData(QXM_TYPE_OSTRA, addr), 0);
  const int size = DeviceGetParSize(QXM_TYPE_OSTRA, addr, QXM_PARAM_SET, kDeviceDataVersion);
  ASSERT_EQ(size, stub::kParamBytes); // the host's walk and the driver's block size agree
  uint16_t set[stub::kParamRegisters] = {};
  EXPECT_EQ(DeviceGetParsFromPanel(QXM_TYPE_OSTRA, 1, QXM_PARAM_SET, reinterpret_cast<char *>(set), kDeviceDataVersion),
            0);
  for (int i = 0; i < stub::kParamRegisters; ++i)
    EXPECT_EQ(set[i], 0x1100 + i) << i;

  // Panels are children of the host's parent panel, shown and hidden by kind and page.
  DeviceDispParPanel(QXM_TYPE_OSTRA, addr, QXM_PARAM_SET);
  const int config = core->records[0].configPanel;
  ASSERT_GT(config, 0);
  EXPECT_TRUE(visible(config));
  int owner = 0;
  GetPanelAttribute(config, ATTR_PANEL_PARENT, &owner);
  EXPECT_EQ(owner, parent);
  std::string title;
  GetPanelAttribute(config, ATTR_TITLE, &title);
  EXPECT_EQ(title, "OSTRA 5 Feeder  : Parameter");
  DeviceDispParPanel(QXM_TYPE_OSTRA, addr, qxm_param_type(QXM_PARAM_MEASURED, 2));
  const int page2 = core->records[0].visuPanel[2];
  EXPECT_TRUE(visible(page2));
  DeviceHideParPanel(QXM_TYPE_OSTRA, addr, QXM_PARAM_SET);
  DeviceHideParPanel(QXM_TYPE_OSTRA, addr, qxm_param_type(QXM_PARAM_MEASURED, 2));
  EXPECT_FALSE(visible(config));
  EXPECT_FALSE(visible(page2));

  // The address dialog as settings panel 1 offers what the host allows on TCP.
  DeviceDispParPanel(QXM_TYPE_OSTRA, addr, qxm_param_type(QXM_PARAM_SETTINGS, 1));
  EXPECT_EQ(core->lastAnyPanel, "address");
  DeviceHideParPanel(QXM_TYPE_OSTRA, addr, qxm_param_type(QXM_PARAM_SETTINGS, 1));

  EXPECT_EQ(DeviceCloseDll(QXM_TYPE_OSTRA), 0);
  EXPECT_EQ(core->calls.back(), "devClose()");
}

TEST_F(FwDriver, TheAddressDialogWritesTheDeviceAndRenamesItInTheHostsTable) {
  ASSERT_EQ(deviceLoadDll(QXM_TYPE_OSTRA, parent, 3), 0);
  const int addr = FullAddr(0);
  char description[100] = "Feeder";
  ASSERT_EQ(DeviceNewDevice(QXM_TYPE_OSTRA, addr, 0x105, description), 0);
  DeviceSetDevice(QXM_TYPE_OSTRA, addr);
  DeviceDispParPanel(QXM_TYPE_OSTRA, addr, qxm_param_type(QXM_PARAM_SETTINGS, 1));
  // The dialog is the panel shown last, a child of the host's parent panel.
  const int dialog = GetActivePanel();
  int owner = 0;
  GetPanelAttribute(dialog, ATTR_PANEL_PARENT, &owner);
  ASSERT_EQ(owner, parent);
  int count = 0;
  GetNumListItems(dialog, qxm::framework::ADDR_ADDR, &count);
  EXPECT_EQ(count, 247); // TCP: 1..247
  int index = -1;
  ASSERT_GE(GetIndexFromValue(dialog, qxm::framework::ADDR_ADDR, &index, 9), 0);
  ui.setIndex(dialog, qxm::framework::ADDR_ADDR, index);
  ui.commit(dialog, qxm::framework::ADDR_RETURN);
  // The device took the address from its address register; the interface follows it.
  EXPECT_EQ(iface->lastCall(IFX_WRITE)->arg[2], stub::kAddrRegisterFirst);
  EXPECT_EQ(iface->registers(9)[stub::kAddrRegisterFirst], 9);
  EXPECT_EQ(systemBusInfo.entries[0].BusAddr, 9);
  EXPECT_EQ(core->records[0].addr, FullAddr(0));
  EXPECT_LT(GetPanelAttribute(dialog, ATTR_VISIBLE, &owner), 0); // discarded
}

// The driver keeps the full address a device was created with; after an earlier entry is
// deleted its index part is stale, and every report of the driver must still reach the
// device's own entry.
TEST_F(FwDriver, AfterAnEarlierDeviceIsDeletedTheDriversReportsStillNameTheDevice) {
  driverConnectHooks();
  ASSERT_EQ(deviceLoadDll(QXM_TYPE_OSTRA, parent, 3), 0);
  ASSERT_GE(InsertBusInfo(-1, QXM_TYPE_OSTRA, 6, 0x105, 1, "Second"), 0);
  for (int i = 0; i < 2; ++i) {
    char description[100] = "";
    ASSERT_EQ(DeviceNewDevice(QXM_TYPE_OSTRA, FullAddr(i), 0x105, description), 0);
  }
  const int created = FullAddr(1);
  ASSERT_EQ(systemDeleteBusInfo(0), 0);
  ASSERT_EQ(systemBusInfo.count, 1);
  ASSERT_EQ(core->records.size(), 1u);
  EXPECT_EQ(core->records[0].addr, created); // stale index: 2, the entry is now 0
  BusIndex = 0;
  systemBusInfo.entries[0].Contact = 0;

  // Address 6 -> 9 through the driver's address dialog.
  DeviceSetDevice(QXM_TYPE_OSTRA, FullAddr(0));
  DeviceDispParPanel(QXM_TYPE_OSTRA, FullAddr(0), qxm_param_type(QXM_PARAM_SETTINGS, 1));
  const int dialog = GetActivePanel();
  int index = -1;
  ASSERT_GE(GetIndexFromValue(dialog, qxm::framework::ADDR_ADDR, &index, 9), 0);
  ui.setIndex(dialog, qxm::framework::ADDR_ADDR, index);
  ui.commit(dialog, qxm::framework::ADDR_RETURN);
  EXPECT_EQ(iface->registers(9)[stub::kAddrRegisterFirst], 9); // the unit moved with it
  EXPECT_EQ(systemBusInfo.entries[0].BusAddr, 9);
  EXPECT_EQ(systemBusInfo.entries[0].Contact, 1); // the driver's write reached the entry

  // Read again: the device answers at 9 only.
  iface->state().absent[6] = 1;
  uint16_t *regs = iface->registers(9);
  for (int i = 0; i < stub::kParamRegisters; ++i)
    regs[stub::kParamRegister + i] = static_cast<uint16_t>(0x2200 + i);
  EXPECT_EQ(DeviceGetParsData(QXM_TYPE_OSTRA, FullAddr(0)), 0);
  uint16_t set[stub::kParamRegisters] = {};
  DeviceGetParsFromPanel(QXM_TYPE_OSTRA, 1, QXM_PARAM_SET, reinterpret_cast<char *>(set), kDeviceDataVersion);
  EXPECT_EQ(set[0], 0x2200);
  EXPECT_EQ(qxm_addr_bus(core->records[0].addr), 9);
  serialHooks() = SerialHooks{};
  busHooks() = {};
}

TEST_F(FwDriver, ADeviceThatDoesNotAnswerReportsTheBusError) {
  ASSERT_EQ(deviceLoadDll(QXM_TYPE_OSTRA, parent, 3), 0);
  const int addr = FullAddr(0);
  char description[100] = "Feeder";
  ASSERT_EQ(DeviceNewDevice(QXM_TYPE_OSTRA, addr, 0x105, description), 0);
  iface->state().absent[5] = 1;
  const auto before = core->records[0].pars;
  EXPECT_EQ(DeviceGetParsData(QXM_TYPE_OSTRA, addr), QXM_ERR_TIMEOUT);
  EXPECT_EQ(core->records[0].pars, before);
}

} // namespace
