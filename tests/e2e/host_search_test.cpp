// The bus search, a system saved and loaded back, and the first contact after the load,
// with the real TCP plug-in and text plug-in against qxm-devsim: an Ostra at 3 and a display
// unit at 5 with controllers 1 and 2 behind it. The test driver stands in for the device
// drivers; as the display unit's driver it maps controller 1's registers 512.. to 0x1200...
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "qxm/host/checksystem.h"
#include "qxm/host/datei.h"
#include "qxm/host/interface.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/search.h"
#include "qxm/host/serial.h"
#include "qxm/host/system.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

using namespace qxm::host;
using namespace qxm::test;
namespace testdriver = qxm::testdriver;
using ::testing::ElementsAre;

namespace {

using Rows = std::vector<std::vector<int>>;

class HostSearch : public DriverHostTest {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  testdriver::State *master = nullptr;
  int rebuilds = 0;

  void SetUp() override {
    DriverHostTest::SetUp();
    sim = std::make_unique<bustest::Devsim>(
        std::vector<std::string>{"--profiles", std::string(QXM_FIXTURES_DIR) + "/system", "--device",
                                 "3=generic,type=4", "--device", "5=master"});
    record = bustest::tcpRecord(sim->port(), 400, 1, 8);
    for (const char *file : {"PlimoTreiber.so", "ZeilenTreiber.so"})
      fs::create_symlink(fs::path(QXM_STAGE_DIR) / file, folder / file);
    // The test driver under each family's own file name.
    for (int family : {2, 4, 5}) {
      install(family, Variant::full, DeviceGetDllFileName(family));
      testdriver::State *s = hold(family);
      describeOneWord(s, family);
      if (family == 2)
        master = s;
    }
    master->masterMemOffset = 0x1200 - 512;
    driverConnectHooks();
    interfaceHooks() = {};
    interfaceHooks().loadSettings = bustest::tcpSettingsLoader(record);
    systemConnectCheckSystem();
    // The tree's rebuild loads the drivers of the table's families.
    systemHooks().createNewSystem = [this] {
      ++rebuilds;
      for (int i = 0; i < systemBusInfo.count; ++i) {
        const int r = load(systemBusInfo.entries[i].DeviceID);
        if (r < 0)
          return r;
      }
      return 0;
    };
    connectSystemFiles();
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    ASSERT_STREQ(InterfaceFileName(), "PlimoTreiber.so");
    ASSERT_EQ(load(2), 0); // the display unit's driver, as a tree with a display unit has it
  }
  void TearDown() override {
    InterfaceCloseDll();
    InterfaceType = 0;
    interfaceHooks() = {};
    checkSystemHooks() = {};
    systemHooks() = {};
    serialHooks() = {};
    dateiSetHooks({});
    DriverHostTest::TearDown();
  }
  static Rows rows() {
    Rows out;
    for (int i = 0; i < systemBusInfo.count; ++i) {
      const BusInfo &e = systemBusInfo.entries[i];
      out.push_back({e.DeviceID, e.BusAddr, e.MasterAddr, e.Contact});
    }
    return out;
  }
};

TEST_F(HostSearch, SearchSaveLoadAndFirstContact) {
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_EQ(rows(), (Rows{{4, 3, 0, 1}, {2, 5, 0, 1}, {5, 1, 5, 1}, {5, 2, 5, 1}}));
  EXPECT_STREQ(systemBusInfo.entries[0].Description, "Generic device"); // the server's text
  EXPECT_STREQ(systemBusInfo.entries[2].Description, "CTRL 1");         // read through the master
  ASSERT_EQ(rebuilds, 0);
  ASSERT_EQ(systemHooks().createNewSystem(), 0);

  const std::string file = (folder / "halle.txt").string();
  ASSERT_EQ(systemSaveParsFile(file.c_str()), 0);
  for (const char *name : {"Device_000.txt", "Device_001.txt", "Device_002.txt", "Device_003.txt"})
    EXPECT_TRUE(fs::exists(folder / "halle" / name)) << name;

  InitBusInfo(0);
  ASSERT_EQ(systemLoadParsFile(file.c_str()), 0);
  EXPECT_EQ(rows(), (Rows{{4, 3, 0, 0}, {2, 5, 0, 0}, {5, 1, 5, 0}, {5, 2, 5, 0}}));

  // Nothing contacted on TCP: the first access checks the bus against the table's bus devices.
  EXPECT_EQ(systemCheckBusConfiguration(), 1);
  // The controllers are not on the interface's list: a record of the whole table never matches.
  auto whole = std::make_unique<SlaveIDRecord>();
  whole->Count = systemBusInfo.count;
  for (int i = 0; i < systemBusInfo.count; ++i) {
    whole->BusAddr[i] = systemBusInfo.entries[i].BusAddr;
    whole->DeviceType[i] = systemBusInfo.entries[i].DeviceID;
  }
  EXPECT_EQ(SerialCheckIDs(whole.get()), 0);
  char value[2] = {};
  ASSERT_EQ(SerialRead(FullAddr(0) & 0xFF00FF, QXM_COM_HOLDING, 10, 1, value), 0);
  std::uint16_t unit = 0;
  std::memcpy(&unit, value, 2);
  EXPECT_EQ(unit, 3); // the generic profile's register 10 holds its unit id
  EXPECT_EQ(systemBusInfo.entries[0].Contact, 1);
  char text[17] = {};
  ASSERT_EQ(BusGetData(5, FullAddr(2), QXM_COM_HOLDING, 518, 8, text), 0);
  EXPECT_STREQ(text, "CTRL 1");
  EXPECT_EQ(systemBusInfo.entries[2].Contact, 1);

  // A table whose display unit sits elsewhere is refused before anything goes out.
  systemBusInfo.entries[1].BusAddr = 6;
  for (int i = 0; i < systemBusInfo.count; ++i)
    systemBusInfo.entries[i].Contact = 0;
  systemTableChanged(); // written over in place
  sim->clearLog();
  EXPECT_EQ(SerialRead(3, QXM_COM_HOLDING, 10, 1, value), QXM_ERR_BUS_MISMATCH);
  for (const std::string &line : sim->log())
    EXPECT_EQ(line.rfind("3 ", 0), std::string::npos) << line; // no register access to unit 3
}

// What the search sends, in its order: the plug-in's pass over units 1..8, then each device
// found in turn, its text and version, and for the display unit its controller list and each
// controller's text and version through the display unit's window. A second search asks the
// same of the devices (the plug-in's listing is still fresh) and fills the same table.
TEST_F(HostSearch, TheSearchAsksInItsOrder) {
  // The devices' part of a log: what is not the plug-in's pass.
  auto devicesPart = [](const std::vector<std::string> &log) {
    std::vector<std::string> out;
    for (const std::string &line : log)
      if (line.find(" 17 ") == std::string::npos)
        out.push_back(line);
    return out;
  };
  sim->clearLog();
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  const std::vector<std::string> first = sim->log();
  EXPECT_EQ(first, (std::vector<std::string>{"1 17 0 0 absent", "2 17 0 0 absent", "3 17 0 0 ok", "4 17 0 0 absent",
                                             "5 17 0 0 ok", "6 17 0 0 absent", "7 17 0 0 absent", "8 17 0 0 absent",
                                             "3 3 2121 16 ok", "3 3 11 2 ok", "5 3 222 33 ok", "5 3 4614 8 ok",
                                             "5 3 4614 8 ok"}));
  const Rows table = rows();
  sim->clearLog();
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_EQ(devicesPart(sim->log()), devicesPart(first));
  EXPECT_EQ(rows(), table);
}

TEST_F(HostSearch, EmptyBus) {
  sim.reset();
  sim = std::make_unique<bustest::Devsim>(std::vector<std::string>{"--device", "20=generic,type=4"});
  record = bustest::tcpRecord(sim->port(), 200, 1, 4);
  InterfaceCloseDll();
  ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
  EXPECT_EQ(systemReadBusConfiguration(), QXM_ERR_NO_DEVICE);
  EXPECT_EQ(systemBusInfo.count, 0);
}

} // namespace
