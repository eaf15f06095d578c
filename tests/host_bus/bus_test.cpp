#include "qxm/host/bus.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace qxm::host;

namespace {

struct Row {
  int deviceID, busAddr, masterID, masterAddr;
};

std::string hex(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", v);
  return buf;
}

class BusTable : public ::testing::Test {
protected:
  std::vector<std::string> calls;
  int interfaceType = 1;

  void SetUp() override {
    InitBusInfo(0);
    BusHooks &h = busHooks();
    h = BusHooks{};
    h.deviceRemoveDevice = [this](int id, int full) { return note("remove " + std::to_string(id) + " " + hex(full)); };
    h.deviceChangeAddr = [this](int id, int nw, int old, int iface) {
      return note("change " + std::to_string(id) + " " + hex(nw) + " " + hex(old) + " " + std::to_string(iface));
    };
    h.deviceGetMasterMemAddr = [](int masterID, int id, int bus, int mem) { return masterID * 1000 + bus * 100 + mem; };
    h.deviceCloseDll = [this](int id) { return note("unload " + std::to_string(id)); };
    h.interfaceRemoveDevice = [this](int full) { return note("iface-remove " + hex(full)); };
    h.interfaceType = [this] { return interfaceType; };
    h.serialChangeAddr = [this](int nw, int old) {
      note("serial-change " + std::to_string(nw) + " " + std::to_string(old));
      return 42;
    };
    h.replaceTreeText = [this] { note("tree"); };
    h.menuDimmed = [this](int panel, int dimmed) {
      note("dim " + std::to_string(panel) + " " + std::to_string(dimmed));
    };
  }
  void TearDown() override {
    busHooks() = BusHooks{};
    InitBusInfo(0);
  }
  int note(const std::string &s) {
    calls.push_back(s);
    return 0;
  }
  static void setTable(const std::vector<Row> &rows) {
    InitBusInfo(0);
    for (size_t i = 0; i < rows.size(); ++i) {
      BusInfo &e = systemBusInfo.entries[i];
      e = BusInfo{};
      e.DeviceID = rows[i].deviceID;
      e.BusAddr = rows[i].busAddr;
      e.MasterID = rows[i].masterID;
      e.MasterAddr = rows[i].masterAddr;
    }
    systemBusInfo.count = static_cast<std::uint16_t>(rows.size());
  }
  static std::vector<Row> table() {
    std::vector<Row> rows;
    for (int i = 0; i < systemBusInfo.count; ++i) {
      const BusInfo &e = systemBusInfo.entries[i];
      rows.push_back({e.DeviceID, e.BusAddr, e.MasterID, e.MasterAddr});
    }
    return rows;
  }
};

bool operator==(const Row &a, const Row &b) {
  return a.deviceID == b.deviceID && a.busAddr == b.busAddr && a.masterID == b.masterID && a.masterAddr == b.masterAddr;
}
std::ostream &operator<<(std::ostream &os, const Row &r) {
  return os << "{" << r.deviceID << "," << r.busAddr << "," << r.masterID << "," << r.masterAddr << "}";
}

// A system with a plain device, a master at 5 with two slaves, and a second device on the
// bus whose address equals a slave's.
const std::vector<Row> kSystem = {
    {4, 3, 0, 0}, {2, 5, 0, 0}, {1, 1, 2, 5}, {1, 2, 2, 5}, {8, 1, 0, 0},
};

TEST_F(BusTable, FullAddressesFindTheirEntry) {
  setTable(kSystem);
  for (int i = 0; i < systemBusInfo.count; ++i)
    EXPECT_EQ(systemGetBusIndex(FullAddr(i)), i);
  EXPECT_EQ(FullAddr(2), (3 << 16) + 0x0501);
  EXPECT_EQ(CalcFullAddr(2, 5, 1), FullAddr(2));
  // Short addresses carry no index and find the first entry with that bus and master address.
  EXPECT_EQ(systemGetBusIndex(0x0001), 4);
  EXPECT_EQ(systemGetBusIndex(0x0501), 2);
  EXPECT_EQ(systemGetBusIndex(0x0502), 3);
  EXPECT_EQ(systemGetBusIndex(-1), -1);
  EXPECT_EQ(systemGetBusIndex(0x0009), -1);
  // A stale index (an earlier entry was deleted since): bus and master address still name
  // the device; the index only decides between entries that share them.
  EXPECT_EQ(systemGetBusIndex((4 << 16) + 0x0501), 2);
  EXPECT_EQ(systemGetBusIndex((9 << 16) + 0x0003), 0);
  EXPECT_EQ(systemGetBusIndex((9 << 16) + 0x0001), 4);
  EXPECT_EQ(systemGetBusIndex((9 << 16) + 0x0009), -1);

  BusIndex = 3;
  EXPECT_EQ(systemGetActualDeviceAddr(), FullAddr(3));
  systemSetDeviceID(7, FullAddr(0));
  systemSetDeviceID(9, 0x0777);
  EXPECT_EQ(systemBusInfo.entries[0].DeviceID, 7);

  // Two entries at one address (a system being set up): the index tells them apart.
  setTable({{4, 3, 0, 0}, {8, 3, 0, 0}});
  EXPECT_EQ(systemGetBusIndex(FullAddr(0)), 0);
  EXPECT_EQ(systemGetBusIndex(FullAddr(1)), 1);
  EXPECT_EQ(systemGetBusIndex(0x0003), 0);
  EXPECT_EQ(systemGetBusIndex((7 << 16) + 0x0003), 0);
}

TEST_F(BusTable, MasterAndSlaveLists) {
  setTable({{2, 5, 0, 0}, {1, 1, 2, 7}, {1, 1, 2, 5}, {2, 7, 0, 0}, {1, 2, 2, 5}, {2, 9, 0, 3}});
  const SystemBusInfo *t = systemGetBusInfo();
  ASSERT_EQ(t->MasterCount, 2); // the type-2 entry behind address 3 is no master on the bus
  EXPECT_EQ(t->MasterIndex[0], 0);
  EXPECT_EQ(t->MasterIndex[1], 3);
  ASSERT_EQ(t->SlaveCount, 3);
  const int slaves[3][2] = {{2, 0}, {4, 0}, {1, 1}};
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(t->SlaveIndex[s], slaves[s][0]);
    EXPECT_EQ(t->SlaveMaster[s], slaves[s][1]);
  }
  EXPECT_EQ(systemGetMasterIndex(1), 3);
  EXPECT_EQ(systemGetMasterIndex(0), -1);
  EXPECT_EQ(systemGetSlaveNum(5), 2);
  EXPECT_EQ(systemGetSlaveNum(9), 0);
  EXPECT_EQ(systemGetSlaveNum(4), -1);
  EXPECT_EQ(DeviceHasMaster(1), 1);
  EXPECT_EQ(DeviceHasMaster(0), 0);
  EXPECT_EQ(DeviceIsMaster(3), 1);
  EXPECT_EQ(DeviceIsMaster(4), 0);
}

// The lists against the plain reading of them (every master in table order, then each entry
// behind its address in table order), over tables a file or a search can leave: masters
// sharing an address, a master at address 0 (the devices on the bus are "behind" it),
// master addresses beyond a byte, entries behind no master, and more slaves than the list
// holds.
TEST_F(BusTable, MasterAndSlaveListsMatchTheirPlainReadingOnAnyTable) {
  std::mt19937 random(108);
  const int addresses[] = {0, 1, 2, 3, 7, 255, 256, -1, 1000};
  for (int round = 0; round < 300; ++round) {
    const int n = round == 0 ? kBusMaxDevices : static_cast<int>(random() % (kBusMaxDevices + 1));
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) {
      const bool master = round == 0 ? i < 3 : random() % 5 == 0;
      const int busAddr = round == 0 ? 4 : addresses[random() % std::size(addresses)];
      const int masterAddr = round == 0          ? (i < 3 ? 0 : 4)
                             : random() % 3 == 0 ? 0
                                                 : addresses[random() % std::size(addresses)];
      rows.push_back({master ? kMasterDeviceID : 1, busAddr, 0, masterAddr});
    }
    setTable(rows);
    std::vector<int> masters, slaves, slaveMasters;
    for (int i = 0; i < n; ++i)
      if (rows[i].deviceID == kMasterDeviceID && rows[i].masterAddr == 0)
        masters.push_back(i);
    for (std::size_t m = 0; m < masters.size(); ++m)
      for (int j = 0; j < n && static_cast<int>(slaves.size()) < kBusTableSize; ++j)
        if (rows[j].masterAddr == rows[masters[m]].busAddr) {
          slaves.push_back(j);
          slaveMasters.push_back(static_cast<int>(m));
        }
    const SystemBusInfo *t = systemGetBusInfo();
    ASSERT_EQ(t->MasterCount, static_cast<int>(masters.size())) << "round " << round;
    EXPECT_EQ(std::vector<int>(t->MasterIndex, t->MasterIndex + t->MasterCount), masters) << "round " << round;
    ASSERT_EQ(t->SlaveCount, static_cast<int>(slaves.size())) << "round " << round;
    EXPECT_EQ(std::vector<int>(t->SlaveIndex, t->SlaveIndex + t->SlaveCount), slaves) << "round " << round;
    EXPECT_EQ(std::vector<int>(t->SlaveMaster, t->SlaveMaster + t->SlaveCount), slaveMasters) << "round " << round;
    if (round == 0) {
      EXPECT_EQ(t->SlaveCount, kBusTableSize); // three masters at 4: the list is full
    }
  }
}

// The lists as they stand, against the plain reading of the table (every master on the bus in
// table order, then each entry behind its address in table order, as many as the list holds).
void expectPlainReading(int step) {
  const SystemBusInfo &t = systemBusInfo;
  std::vector<int> masters, slaves, slaveMasters;
  for (int i = 0; i < t.count; ++i)
    if (t.entries[i].DeviceID == kMasterDeviceID && t.entries[i].MasterAddr == 0)
      masters.push_back(i);
  for (std::size_t m = 0; m < masters.size(); ++m)
    for (int j = 0; j < t.count && static_cast<int>(slaves.size()) < kBusTableSize; ++j)
      if (t.entries[j].MasterAddr == t.entries[masters[m]].BusAddr) {
        slaves.push_back(j);
        slaveMasters.push_back(static_cast<int>(m));
      }
  ASSERT_EQ(std::vector<int>(t.MasterIndex, t.MasterIndex + t.MasterCount), masters) << "step " << step;
  ASSERT_EQ(std::vector<int>(t.SlaveIndex, t.SlaveIndex + t.SlaveCount), slaves) << "step " << step;
  ASSERT_EQ(std::vector<int>(t.SlaveMaster, t.SlaveMaster + t.SlaveCount), slaveMasters) << "step " << step;
}

// A search's table: masters with two controllers behind each and devices after them, which
// the insertion puts behind the master before them and the search puts back on the bus; then
// a master's address changed and an entry added behind its new address.
TEST_F(BusTable, ListsFollowASearchAndAnAddressChange) {
  for (int addr = 1; addr <= 60; ++addr) {
    const bool master = addr % 6 == 0;
    ASSERT_GE(InsertBusInfo(-1, master ? kMasterDeviceID : 4, addr, 0, 1, "x"), 0);
    BusInfo &e = systemBusInfo.entries[systemBusInfo.count - 1];
    if (e.MasterAddr != 0) {
      const int old = e.MasterAddr;
      e.MasterID = e.MasterAddr = 0;
      systemLastEntryMoved(old);
    }
    ASSERT_NO_FATAL_FAILURE(expectPlainReading(addr));
    for (int c = 1; master && c <= 2; ++c) {
      ASSERT_GE(InsertBusInfo(-1, 5, c, 0, 1, "controller"), 0);
      ASSERT_EQ(systemBusInfo.entries[systemBusInfo.count - 1].MasterAddr, addr);
      ASSERT_NO_FATAL_FAILURE(expectPlainReading(addr));
    }
  }
  const int master = systemBusInfo.count - 3; // master 60 and its two controllers last
  ASSERT_EQ(systemBusInfo.entries[master].BusAddr, 60);
  systemChangeAddr(master, 0, 70, 0);
  ASSERT_GE(InsertBusInfo(-1, 5, 3, 0, 1, "controller"), 0); // behind the master, now at 70
  ASSERT_NO_FATAL_FAILURE(expectPlainReading(70));
  ASSERT_GE(InsertBusInfo(-1, 4, 90, 0, 1, "x"), 0);
  BusInfo &e = systemBusInfo.entries[systemBusInfo.count - 1];
  const int old = e.MasterAddr;
  e.MasterID = kMasterDeviceID;
  e.MasterAddr = 6; // behind an earlier master
  systemLastEntryMoved(old);
  ASSERT_NO_FATAL_FAILURE(expectPlainReading(90));
}

// The lists as a table grows entry by entry (a search at its end, a user anywhere, an entry
// given another master after it went in), with deletions, type and address changes between:
// after each insertion and each move they are the plain reading of the table, as if made
// anew.
TEST_F(BusTable, ListsFollowEveryInsertionAsIfMadeAnew) {
  std::mt19937 random(1107);
  const int addresses[] = {-1, 0, 1, 2, 3, 4, 7, 255, 256};
  for (int step = 0; step < 6000; ++step) {
    const int n = systemBusInfo.count;
    const unsigned op = random() % 20;
    if (n >= 200 || (op == 0 && n > 0)) {
      systemDeleteBusInfo(static_cast<int>(random() % static_cast<unsigned>(n)));
    } else if (op == 1 && n > 0) {
      systemSetDeviceID(random() % 2 ? kMasterDeviceID : 4, FullAddr(static_cast<int>(random() % n)));
    } else if (op == 2 && n > 0) {
      systemChangeAddr(static_cast<int>(random() % n), 0, addresses[random() % std::size(addresses)], 0);
    } else if (op <= 5 && n > 0) {
      // The search's correction: the last entry put behind another master, or on the bus.
      BusInfo &e = systemBusInfo.entries[n - 1];
      const int old = e.MasterAddr;
      e.MasterAddr = random() % 2 ? 0 : addresses[random() % std::size(addresses)];
      e.MasterID = e.MasterAddr != 0 ? kMasterDeviceID : 0;
      systemLastEntryMoved(old);
      ASSERT_NO_FATAL_FAILURE(expectPlainReading(step));
    } else {
      // Mostly at the end, as a search adds; now and then after some entry, as a user does.
      const int pos = op <= 7 && n > 0 ? static_cast<int>(random() % static_cast<unsigned>(n)) : -1;
      const int type = random() % 4 == 0 ? kMasterDeviceID : 4;
      const int addr = random() % 3 == 0 ? -1 : addresses[1 + random() % (std::size(addresses) - 1)];
      ASSERT_GE(InsertBusInfo(pos, type, addr, 0, 1, "x"), 0) << "step " << step;
      ASSERT_NO_FATAL_FAILURE(expectPlainReading(step));
    }
  }
}

TEST_F(BusTable, SlaveRouting) {
  setTable(kSystem);
  BusIndex = 3; // slave 2 behind master 5
  EXPECT_EQ(SlaveAddr(), 5);
  EXPECT_EQ(MasterMemAddr(100), 2 * 1000 + 2 * 100 + 100);
  BusIndex = 0;
  EXPECT_EQ(SlaveAddr(), 3);
  EXPECT_EQ(MasterMemAddr(100), 100);
}

struct InsertCase {
  const char *name;
  std::vector<Row> before;
  int pos, deviceID, busAddr;
  int result;
  std::vector<Row> after;
};

const InsertCase kInserts[] = {
    {"empty table, automatic address", {}, -1, 4, -1, 0, {{4, 1, 0, 0}}},
    {"empty table, given address", {}, 3, 4, 9, 0, {{4, 9, 0, 0}}},
    {"after the slaves of master 5",
     {{2, 5, 0, 0}, {1, 1, 2, 5}, {1, 2, 2, 5}},
     -1,
     1,
     -1,
     3,
     {{2, 5, 0, 0}, {1, 1, 2, 5}, {1, 2, 2, 5}, {1, 3, 2, 5}}},
    {"directly after a master",
     {{2, 5, 0, 0}, {1, 1, 2, 5}, {4, 9, 0, 0}},
     0,
     1,
     -1,
     1,
     {{2, 5, 0, 0}, {1, 2, 2, 5}, {1, 1, 2, 5}, {4, 9, 0, 0}}},
    {"on the bus after a plain device",
     {{4, 3, 0, 0}, {2, 5, 0, 0}, {1, 7, 2, 5}, {8, 1, 0, 0}},
     3,
     4,
     -1,
     4,
     {{4, 3, 0, 0}, {2, 5, 0, 0}, {1, 7, 2, 5}, {8, 1, 0, 0}, {4, 6, 0, 0}}},
    {"master: last master + 1, on the bus even after a slave",
     {{2, 5, 0, 0}, {1, 1, 2, 5}, {4, 30, 0, 0}, {2, 3, 0, 0}, {1, 1, 2, 3}},
     -1,
     2,
     -1,
     5,
     {{2, 5, 0, 0}, {1, 1, 2, 5}, {4, 30, 0, 0}, {2, 3, 0, 0}, {1, 1, 2, 3}, {2, 4, 0, 0}}},
    {"master after a master stays on the bus", {{2, 5, 0, 0}}, 0, 2, -1, 1, {{2, 5, 0, 0}, {2, 6, 0, 0}}},
    {"mid-table insert moves later entries up",
     {{4, 1, 0, 0}, {4, 2, 0, 0}, {4, 3, 0, 0}},
     0,
     8,
     7,
     1,
     {{4, 1, 0, 0}, {8, 7, 0, 0}, {4, 2, 0, 0}, {4, 3, 0, 0}}},
    {"position at the count lands at the end",
     {{4, 1, 0, 0}, {4, 2, 0, 0}},
     2,
     8,
     -1,
     2,
     {{4, 1, 0, 0}, {4, 2, 0, 0}, {8, 3, 0, 0}}},
    {"position past the count is clamped to the end",
     {{4, 1, 0, 0}, {4, 2, 0, 0}},
     40,
     8,
     -1,
     2,
     {{4, 1, 0, 0}, {4, 2, 0, 0}, {8, 3, 0, 0}}},
};

TEST_F(BusTable, InsertTable) {
  for (const auto &c : kInserts) {
    SCOPED_TRACE(c.name);
    setTable(c.before);
    EXPECT_EQ(InsertBusInfo(c.pos, c.deviceID, c.busAddr, 0, 1, "dev"), c.result);
    EXPECT_EQ(table(), c.after);
    EXPECT_EQ(BusIndex, c.result);
    EXPECT_LT(BusIndex, systemBusInfo.count);
  }
}

TEST_F(BusTable, InsertKeepsDescriptionAndContact) {
  const std::string longText(150, 'x');
  ASSERT_EQ(InsertBusInfo(-1, 4, 3, 0x01020003, 1, longText.c_str()), 0);
  const BusInfo &e = systemBusInfo.entries[0];
  EXPECT_EQ(std::string(e.Description), longText.substr(0, 99));
  EXPECT_EQ(e.Contact, 1);
  EXPECT_EQ(e.Version, 0x01020003);
  ASSERT_EQ(InsertBusInfo(-1, 4, -1, 0, 0, nullptr), 1);
  EXPECT_STREQ(systemBusInfo.entries[1].Description, "");
}

TEST_F(BusTable, FullTableRefusesInserts) {
  InitBusInfo(253);
  EXPECT_EQ(InsertBusInfo(-1, 1, -1, 0, 0, "last"), 253);
  ASSERT_EQ(systemBusInfo.count, 254);
  const auto before = table();
  const int current = BusIndex;
  EXPECT_EQ(InsertBusInfo(-1, 1, -1, 0, 0, "one too many"), kErrTableFull);
  EXPECT_EQ(InsertBusInfo(3, 2, 9, 0, 0, "one too many"), kErrTableFull);
  EXPECT_EQ(table(), before);
  EXPECT_EQ(BusIndex, current);
}

TEST_F(BusTable, VersionCheck) {
  const struct {
    unsigned topByte;
    bool ok;
  } cases[] = {{0, true}, {1, true}, {2, false}, {127, false}, {128, true}, {255, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.topByte);
    InitBusInfo(0);
    const int version = static_cast<int>(c.topByte << 24 | 0x00340005u);
    const int rc = InsertBusInfo(-1, 4, -1, version, 1, "v");
    EXPECT_EQ(rc, c.ok ? 0 : kErrVersionTooNew);
    EXPECT_EQ(systemBusInfo.count, 1); // kept either way
    EXPECT_EQ(BusIndex, 0);
    EXPECT_EQ(VersionOK(0), c.ok ? 1 : 0);
  }
}

TEST_F(BusTable, DeleteMasterTakesItsSlaves) {
  setTable(kSystem);
  EXPECT_EQ(systemDeleteBusInfo(1), 0);
  EXPECT_EQ(table(), (std::vector<Row>{{4, 3, 0, 0}, {8, 1, 0, 0}}));
  // The driver hears of each device; only the master leaves the interface's list; the
  // families 2 and 1 lose their last devices.
  EXPECT_EQ(calls, (std::vector<std::string>{"remove 2 20005", "iface-remove 20005", "remove 1 40502", "remove 1 30501",
                                             "unload 1", "unload 2"}));
}

TEST_F(BusTable, DeleteMasterListedAfterItsSlaves) {
  // A system file may hold slaves before their master.
  setTable({{1, 1, 2, 5}, {4, 3, 0, 0}, {1, 2, 2, 5}, {2, 5, 0, 0}, {8, 9, 0, 0}});
  systemDeleteBusInfo(3);
  EXPECT_EQ(table(), (std::vector<Row>{{4, 3, 0, 0}, {8, 9, 0, 0}}));
}

TEST_F(BusTable, DriverStaysWhileItsFamilyHasDevices) {
  // 259 and 3 are two variants of one family and share one plug-in.
  setTable({{259, 1, 0, 0}, {3, 2, 0, 0}, {4, 3, 0, 0}});
  systemDeleteBusInfo(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"remove 259 10001", "iface-remove 10001"}));
  calls.clear();
  systemDeleteBusInfo(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"remove 3 10002", "iface-remove 10002", "unload 3"}));
}

TEST_F(BusTable, DeleteKeepsTheCurrentIndexInRange) {
  const struct {
    int size, current, deleted, expect;
  } cases[] = {
      {3, 2, 2, 1}, // the last entry: the new last one becomes current
      {1, 0, 0, 0}, // the only entry
      {4, 1, 0, 1}, // before the current one: the index stays, the next device is current
      {3, 0, 1, 0},
  };
  for (const auto &c : cases) {
    setTable(std::vector<Row>(c.size, Row{4, 1, 0, 0}));
    BusIndex = c.current;
    systemDeleteBusInfo(c.deleted);
    EXPECT_EQ(BusIndex, c.expect) << c.size << "/" << c.current << "/" << c.deleted;
  }
  InitBusInfo(0);
  calls.clear();
  EXPECT_EQ(systemDeleteBusInfo(0), 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(BusTable, ChangeMasterAddressRepointsItsSlaves) {
  setTable({{2, 5, 0, 0}, {1, 1, 2, 5}, {1, 2, 2, 5}, {4, 5, 0, 0}});
  EXPECT_EQ(systemChangeAddr(0, 0, 7, 1), 42);
  EXPECT_EQ(table(), (std::vector<Row>{{2, 7, 0, 0}, {1, 1, 2, 7}, {1, 2, 2, 7}, {4, 5, 0, 0}}));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"change 1 0701 0501 1", "change 1 0702 0502 1", "tree", "serial-change 7 5"}));
}

TEST_F(BusTable, ChangeSlaveAddressTouchesOnlyThatSlave) {
  // Slave at 5 behind master 1; an unrelated master sits at bus address 5.
  setTable({{2, 1, 0, 0}, {1, 5, 2, 1}, {2, 5, 0, 0}, {1, 2, 2, 5}});
  EXPECT_EQ(systemChangeAddr(1, 1, 9, 0), 0);
  EXPECT_EQ(table(), (std::vector<Row>{{2, 1, 0, 0}, {1, 9, 2, 1}, {2, 5, 0, 0}, {1, 2, 2, 5}}));
  EXPECT_EQ(calls, (std::vector<std::string>{"tree"}));
}

TEST_F(BusTable, ChangePlainDeviceAddressTellsTheInterface) {
  setTable({{4, 3, 0, 0}, {1, 2, 2, 3}});
  EXPECT_EQ(systemChangeAddr(0, 0, 4, 0), 42);
  EXPECT_EQ(table(), (std::vector<Row>{{4, 4, 0, 0}, {1, 2, 2, 3}}));
  EXPECT_EQ(calls, (std::vector<std::string>{"tree", "serial-change 4 3"}));
  EXPECT_EQ(systemChangeAddr(5, 0, 4, 0), QXM_ERR_BAD_PARAMETER);
}

TEST_F(BusTable, Validity) {
  const struct {
    int interface;
    std::vector<int> contacts;
    int valid;
  } cases[] = {
      {0, {0, 0}, 1}, {1, {0, 1}, 0}, {1, {1, 1}, 1}, {1, {}, 1}, {2, {}, 1}, {-1, {1, 0}, 0},
  };
  for (const auto &c : cases) {
    setTable(std::vector<Row>(c.contacts.size(), Row{4, 1, 0, 0}));
    for (size_t i = 0; i < c.contacts.size(); ++i)
      systemBusInfo.entries[i].Contact = c.contacts[i];
    interfaceType = c.interface;
    EXPECT_EQ(systemValid(), c.valid) << c.interface << " " << c.contacts.size();
  }
  // Entries added to a table known to be all reached: one added reached keeps it so, one added
  // unreached (anywhere) makes it incomplete, as does an entry marked unreached afterwards.
  interfaceType = 1;
  InitBusInfo(0);
  EXPECT_EQ(systemValid(), 1);
  ASSERT_GE(InsertBusInfo(-1, 4, 1, 0, 1, "a"), 0);
  ASSERT_GE(InsertBusInfo(-1, 4, 2, 0, 1, "b"), 0);
  EXPECT_EQ(systemValid(), 1);
  ASSERT_GE(InsertBusInfo(0, 4, 3, 0, 0, "c"), 0); // after the first entry
  EXPECT_EQ(systemValid(), 0);
  systemBusInfo.entries[1].Contact = 1;
  EXPECT_EQ(systemValid(), 1);
  ASSERT_GE(InsertBusInfo(-1, 4, 4, 0, 1, "d"), 0);
  EXPECT_EQ(systemValid(), 1);
  systemBusInfo.entries[1].Contact = 0;
  systemTableChanged();
  ASSERT_GE(InsertBusInfo(-1, 4, 5, 0, 1, "e"), 0);
  EXPECT_EQ(systemValid(), 0);

  setTable({{4, 1, 0, 0}, {4, 2, 0, 0}});
  BusIndex = 1;
  systemSetContact(-1);
  systemSetContact(0);
  systemSetContact(9);
  EXPECT_EQ(systemBusInfo.entries[0].Contact, 1);
  EXPECT_EQ(systemBusInfo.entries[1].Contact, 1);
}

// A request marks the entry of the device it reached, found by bus and master address, also
// after the table was known all reached and then gained an unreached entry or had one marked
// unreached (and said so); an address of no entry marks nothing.
TEST_F(BusTable, ARequestMarksTheDeviceItReached) {
  interfaceType = 1;
  auto contacts = [] {
    std::vector<int> out;
    for (int i = 0; i < systemBusInfo.count; ++i)
      out.push_back(systemBusInfo.entries[i].Contact);
    return out;
  };
  setTable({{4, 1, 0, 0}, {2, 5, 0, 0}, {5, 1, 2, 5}});
  systemSetContactOf(CalcFullAddr(2, 5, 1));
  systemSetContactOf(CalcFullAddr(7, 0, 9)); // no such device
  EXPECT_EQ(contacts(), (std::vector<int>{0, 0, 1}));
  systemSetContactOf(CalcFullAddr(6, 0, 1)); // a stale index part: the bus address names it
  systemSetContactOf(CalcFullAddr(1, 0, 5));
  EXPECT_EQ(contacts(), (std::vector<int>{1, 1, 1}));
  ASSERT_EQ(systemValid(), 1);                       // now known all reached
  ASSERT_EQ(InsertBusInfo(0, 4, 7, 0, 0, "new"), 1); // a bus device after the first
  systemSetContactOf(CalcFullAddr(1, 0, 7));
  EXPECT_EQ(contacts(), (std::vector<int>{1, 1, 1, 1}));
  ASSERT_EQ(systemValid(), 1);
  systemBusInfo.entries[2].Contact = 0;
  systemTableChanged();
  systemSetContactOf(CalcFullAddr(2, 0, 5));
  EXPECT_EQ(contacts(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(systemValid(), 1);
}

TEST_F(BusTable, InitAndMenuDimming) {
  InitBusInfo(3);
  EXPECT_EQ(table(), (std::vector<Row>{{2, 1, 0, 0}, {1, 2, 0, 1}, {1, 3, 0, 1}}));
  systemMenuDimmed(12);
  InitBusInfo(0);
  EXPECT_EQ(systemBusInfo.count, 0);
  EXPECT_EQ(BusIndex, 0);
  systemMenuDimmed(12);
  EXPECT_EQ(calls, (std::vector<std::string>{"dim 12 0", "dim 12 1"}));

  int types = -1, count = -1;
  EXPECT_EQ(systemGetEnumInfo(255, &types, &count), nullptr);
  EXPECT_EQ(types, 2);
  EXPECT_EQ(count, 0);
}

} // namespace
