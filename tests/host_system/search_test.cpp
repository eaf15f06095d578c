// The bus search, the configuration check and the table comparison against the test
// interface.
#include "system_fixture.h"

#include "qxm/host/checksystem.h"
#include "qxm/host/search.h"

#include <gmock/gmock.h>

#include <cstring>

using namespace qxm::host;
using namespace qxm::test;
namespace testdriver = qxm::testdriver;
using ::testing::ElementsAre;

namespace {

class Search : public SystemTest {
protected:
  void SetUp() override {
    SystemTest::SetUp();
    openInterface();
  }
  void TearDown() override {
    checkSystemHooks() = {};
    SystemTest::TearDown();
  }
  // The controller list of the master at unit: byte 0 the count, then addresses and types.
  void controllers(int unit, int n, const std::vector<std::pair<int, int>> &list) {
    unsigned char bytes[66] = {};
    bytes[0] = static_cast<unsigned char>(n);
    for (std::size_t j = 0; j < list.size(); ++j) {
      bytes[2 + j] = static_cast<unsigned char>(list[j].first);
      bytes[34 + j] = static_cast<unsigned char>(list[j].second);
    }
    std::memcpy(iface->registers(unit) + kControllerListReg, bytes, sizeof bytes);
  }
  void text(int unit, int reg, const char *s) { std::memcpy(iface->registers(unit) + reg, s, std::strlen(s) + 1); }
  std::vector<std::string> descriptions() const {
    std::vector<std::string> out;
    for (int i = 0; i < systemBusInfo.count; ++i)
      out.emplace_back(systemBusInfo.entries[i].Description);
    return out;
  }
  // The example bus: Ostra at 3, the master at 5 with two controllers, an Ostra at 7 after it.
  void exampleBus() {
    iface->setSlaves({{3, 4}, {5, 2}, {7, 4}});
    controllers(5, 2, {{1, 5}, {2, 5}});
    text(3, 2121, "Feeder A");
    text(7, 2121, "Feeder B");
    iface->registers(3)[11] = 0x0102;
  }
};

TEST_F(Search, MasterWithTwoControllersAndPlainDevices) {
  exampleBus();
  testdriver::State *dresk = loaded(2);
  dresk->masterMemOffset = 1000; // controller register r at master register r + 1000
  text(5, 518 + 1000, "CTRL");
  EXPECT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 3, 0}, {2, 5, 0}, {5, 1, 5}, {5, 2, 5}, {4, 7, 0}}));
  EXPECT_EQ(systemBusInfo.entries[2].MasterID, 2);
  EXPECT_EQ(systemBusInfo.entries[4].MasterID, 0); // a device after the controllers is on the bus
  EXPECT_THAT(descriptions(), ElementsAre("Feeder A", "5", "CTRL", "CTRL", "Feeder B"));
  EXPECT_EQ(systemBusInfo.entries[0].Version, 0x0102);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(systemBusInfo.entries[i].Contact, 1);
  systemGetBusInfo();
  EXPECT_EQ(systemBusInfo.MasterCount, 1);
  EXPECT_EQ(systemBusInfo.SlaveCount, 2);
  // Each bus device's connection is closed under the address it has in the table.
  EXPECT_EQ(iface->calls(IFX_CLOSE_DEVICE), 3);
  EXPECT_EQ(iface->lastCall(IFX_CLOSE_DEVICE)->arg[0], (5 << 16) | 7);
}

// Two masters with controllers, devices between and after them, a bus address listed twice
// and a controller at an address a bus device has: the table in the order found, each address
// once per bus, the texts and the lists.
TEST_F(Search, ABusWithTwoMastersKeepsItsOrderTextsAndLists) {
  iface->setSlaves({{2, 4}, {3, 2}, {4, 4}, {4, 4}, {6, 2}, {9, 4}});
  controllers(3, 3, {{1, 5}, {2, 5}, {1, 5}});
  controllers(6, 2, {{2, 5}, {9, 5}});
  text(2, 2121, "A");
  text(4, 2121, "B");
  text(9, 2121, "C");
  EXPECT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_EQ(rows(),
            (std::vector<std::vector<int>>{
                {4, 2, 0}, {2, 3, 0}, {5, 1, 3}, {5, 2, 3}, {4, 4, 0}, {2, 6, 0}, {5, 2, 6}, {5, 9, 6}, {4, 9, 0}}));
  EXPECT_THAT(descriptions(), ElementsAre("A", "3", "????", "????", "B", "6", "????", "????", "C"));
  const SystemBusInfo &kept = systemBusInfo;
  EXPECT_EQ(std::vector<int>(kept.MasterIndex, kept.MasterIndex + kept.MasterCount), (std::vector<int>{1, 5}));
  EXPECT_EQ(std::vector<int>(kept.SlaveIndex, kept.SlaveIndex + kept.SlaveCount), (std::vector<int>{2, 3, 6, 7}));
  EXPECT_EQ(std::vector<int>(kept.SlaveMaster, kept.SlaveMaster + kept.SlaveCount), (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(systemCheckTable(systemBusInfo), 0);
}

TEST_F(Search, ControllersWithoutTheMasterDriver) {
  exampleBus();
  EXPECT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_EQ(rows().size(), 5u);
  EXPECT_THAT(descriptions(), ElementsAre("Feeder A", "5", "????", "????", "Feeder B"));
  EXPECT_EQ(systemBusInfo.entries[2].Version, 0);
}

TEST_F(Search, FailedControllerReadGoesOn) {
  exampleBus();
  testdriver::State *dresk = loaded(2);
  dresk->results["deviceGetMasterMemAddr"] = -1; // the master refuses every controller register
  EXPECT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_THAT(descriptions(), ElementsAre("Feeder A", "5", "????", "????", "Feeder B"));
}

// A plug-in that counts more devices than it lists: the entries it leaves unwritten never
// pass for devices, also when an earlier search listed devices there.
TEST_F(Search, CountedButUnlistedDevicesAreNotEntered) {
  iface->setSlaves({{3, 4}, {7, 4}, {9, 4}});
  EXPECT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(rows().size(), 3u);
  iface->setSlaves({{3, 4}});
  iface->state().useReportedCount = 1;
  iface->state().reportedCount = 3;
  EXPECT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 3, 0}}));
  EXPECT_EQ(systemCheckBusConfiguration(), 1);
  iface->state().useReportedCount = 0;
}

TEST_F(Search, ControllerListThatCannotBeUsed) {
  struct Case {
    const char *what;
    int count;
    bool absent;
    std::size_t entries;
  };
  const Case cases[] = {
      {"32 controllers", 32, false, 2 + 32},
      {"count 33", 33, false, 2},
      {"count 255 (negative)", 255, false, 2},
      {"master does not answer", 2, true, 2},
  };
  for (const Case &c : cases) {
    iface->setSlaves({{3, 4}, {5, 2}});
    std::vector<std::pair<int, int>> list;
    for (int j = 0; j < 32; ++j)
      list.emplace_back(j + 1, 1);
    controllers(5, c.count, list);
    iface->state().absent[5] = c.absent ? 1 : 0;
    EXPECT_EQ(systemReadBusConfiguration(), 0) << c.what;
    EXPECT_EQ(rows().size(), c.entries) << c.what;
  }
}

// What a master reports goes into the table only when the system file can load it back; the
// search saves and loads as it found.
TEST_F(Search, ControllerEntriesTheSystemFileCouldNotLoadAreLeftOut) {
  iface->setSlaves({{3, 4}, {5, 2}, {7, 4}});
  controllers(5, 5, {{0, 0}, {200, 255}, {1, 5}, {1, 5}, {2, 1}});
  EXPECT_EQ(systemReadBusConfiguration(), 0);
  const std::vector<std::vector<int>> found = {{4, 3, 0}, {2, 5, 0}, {5, 1, 5}, {1, 2, 5}, {4, 7, 0}};
  EXPECT_EQ(rows(), found);
  EXPECT_EQ(systemCheckTable(systemBusInfo), 0);
  for (int family : {1, 2, 4, 5})
    driverFor(family);
  const std::string name = (folder / "found.txt").string();
  ASSERT_EQ(systemSaveParsFile(name.c_str()), 0);
  table({});
  EXPECT_EQ(systemLoadParsFile(name.c_str()), 0);
  EXPECT_EQ(rows(), found);
}

// Texts a device keeps go into the tree and the tab-separated files: control characters
// become blanks when they are read.
TEST_F(Search, ControlCharactersOfADeviceTextBecomeBlanks) {
  iface->setSlaves({{3, 4}});
  text(3, 2121, "Feeder\tA\r\n\x01\x7f!");
  EXPECT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_THAT(descriptions(), ElementsAre("Feeder A    !"));
}

// "????" marks a device whose text could not be read; a device that answered with no text (a
// SornX keeps none for the host, a Pavi may hold an empty one) shows none.
TEST_F(Search, OnlyATextThatCannotBeReadShowsQuestionMarks) {
  iface->setSlaves({{3, 65288}, {4, 5}, {6, 4}});
  iface->state().absent[6] = 1;
  EXPECT_EQ(systemReadBusConfiguration(), 0);
  EXPECT_THAT(descriptions(), ElementsAre("", "", "????"));
}

TEST_F(Search, NothingListed) {
  table({{4, 3, 0}});
  iface->setSlaves({});
  EXPECT_EQ(systemReadBusConfiguration(), QXM_ERR_NO_DEVICE);
  EXPECT_EQ(systemBusInfo.count, 0);
  table({{4, 3, 0}});
  iface->setSlaves({{3, 4}});
  iface->state().error[IFX_SLAVE_IDS] = QXM_ERR_TIMEOUT;
  EXPECT_EQ(systemReadBusConfiguration(), QXM_ERR_TIMEOUT);
  EXPECT_EQ(systemBusInfo.count, 0);
}

TEST_F(Search, ConfigurationCheck) {
  iface->setSlaves({{3, 4}, {5, 2}, {9, 8}});
  struct Case {
    const char *what;
    std::vector<Row> table;
    int result;
  };
  const Case cases[] = {
      {"empty table", {}, 0},
      {"bus devices by address, controllers left out", {{2, 5, 0}, {5, 1, 5}, {5, 2, 5}, {4, 3, 0}, {8, 9, 0}}, 1},
      {"fewer than listed", {{4, 3, 0}}, 1},
      {"another type", {{4, 3, 0}, {3, 5, 0}}, 0},
      {"more than listed", {{4, 3, 0}, {2, 5, 0}, {8, 9, 0}, {4, 11, 0}}, 0},
  };
  for (const Case &c : cases) {
    table(c.table);
    EXPECT_EQ(systemCheckBusConfiguration(), c.result) << c.what;
  }
  EXPECT_EQ(iface->calls(IFX_READ), 0); // the check never reads registers
  iface->state().error[IFX_SLAVE_IDS] = QXM_ERR_TIMEOUT;
  EXPECT_EQ(systemCheckBusConfiguration(), QXM_ERR_TIMEOUT);
}

TEST_F(Search, MismatchRefusesBusAccessOnTcp) {
  InterfaceCloseDll();
  openInterface(QXM_IF_TCP);
  interfaceConnectBusHooks();
  systemConnectCheckSystem();
  iface->setSlaves({{3, 4}, {5, 2}});
  table({{4, 3, 0}, {2, 6, 0}}); // loaded from a file: nothing contacted yet
  char buffer[2];
  EXPECT_EQ(CheckSystem(), QXM_ERR_BUS_MISMATCH);
  EXPECT_EQ(SerialRead(3, 0, 10, 1, buffer), QXM_ERR_BUS_MISMATCH);
  EXPECT_EQ(iface->calls(IFX_READ), 0);
  table({{4, 3, 0}, {2, 5, 0}, {5, 1, 5}});
  EXPECT_EQ(SerialRead(3, 0, 10, 1, buffer), 0);
  EXPECT_EQ(systemBusInfo.entries[0].Contact, 1);
}

// A system file keeps the family of a variant (259 comes back as 3): the configuration check
// on TCP must still take the Kiv 61850 the bus lists for it, and no other family.
TEST_F(Search, AVariantLoadedFromAFileMatchesItsFamilyOnTheBus) {
  InterfaceCloseDll();
  openInterface(QXM_IF_TCP);
  interfaceConnectBusHooks();
  systemConnectCheckSystem();
  iface->setSlaves({{3, 259}, {5, 0xFF05}});
  table({{3, 3, 0}, {5, 5, 0}});
  char buffer[2];
  EXPECT_EQ(CheckSystem(), 0);
  EXPECT_EQ(SerialRead(3, 0, 10, 1, buffer), 0);
  iface->setSlaves({{3, 259}, {5, 0xFF08}});
  table({{3, 3, 0}, {5, 5, 0}});
  EXPECT_EQ(CheckSystem(), QXM_ERR_BUS_MISMATCH);
}

TEST_F(Search, CompareTables) {
  table({{4, 3, 0}, {2, 5, 0}});
  const SystemBusInfo current = systemBusInfo;
  struct Case {
    const char *what;
    std::vector<Row> other;
    int result;
  };
  const Case cases[] = {
      {"equal", {{4, 3, 0}, {2, 5, 0}}, 0},
      {"other has fewer", {{4, 3, 0}}, QXM_ERR_UNEXPECTED_DEVICE},
      {"other has more", {{4, 3, 0}, {2, 5, 0}, {5, 1, 5}}, QXM_ERR_DEVICE_MISSING},
      {"another type", {{4, 3, 0}, {3, 5, 0}}, QXM_ERR_UNKNOWN_DEVICE},
      {"another address", {{4, 4, 0}, {2, 5, 0}}, QXM_ERR_UNKNOWN_DEVICE},
  };
  for (const Case &c : cases) {
    table(c.other);
    const SystemBusInfo other = systemBusInfo;
    systemBusInfo = current;
    EXPECT_EQ(systemCompare(&other), c.result) << c.what;
  }
  const SystemBusInfo other = systemBusInfo;
  table({});
  EXPECT_EQ(systemCompare(&other), QXM_ERR_NO_DEVICE);
}

} // namespace
