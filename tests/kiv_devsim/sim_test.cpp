// The Kiv device core against the simulated Kiv device: the host's register callbacks speak
// Modbus TCP to qxm-devsim (requests split to frame sizes as the interface plug-ins do), and
// the simulator's access log shows which requests the driver made.
#define QXM_BUILDING_DRIVER 1
#include "driver_sim.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/layout.h>
#include <qxm/kiv/core/module.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/testdriver.h>
#include <qxm/kiv/panels/access.h>
#include <qxm/ui/ui.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

namespace kv = qxm::kiv;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

using bustest::frames;
using bustest::requests;

int gInterfaceType = 0;

std::vector<std::string> expectedRead() {
  std::vector<std::string> l;
  const int blocks[][2] = {{1550, 11}, {1, 15},     {2000, 119}, {25, 9},    {2200, 16},
                           {2600, 64}, {2300, 200}, {2700, 256}, {4300, 2},  {3100, 817},
                           {4100, 50}, {4401, 199}, {4601, 199}, {4900, 11}, {6200, 60}};
  for (auto &b : blocks) {
    frames(l, 'R', b[0], b[1]);
    if (b[0] == 4100)
      l.push_back("C 4100 21"); // the logger's state coils follow its block
  }
  return l;
}

// The write of the main profile with the administrator's rights (the trim words go out).
std::vector<std::string> expectedWrite() {
  std::vector<std::string> l;
  for (const char *s : {"R 1 15", "R 2020 74", "W 2121 1", "R 16 1"})
    l.push_back(s);
  const struct {
    char kind;
    int reg, count;
  } blocks[] = {{'W', 1554, 5},  {'W', 1448, 12},  {'W', 2094, 25}, {'R', 2017, 3},   {'W', 2200, 16},
                {'W', 2600, 64}, {'W', 2441, 2},   {'W', 2451, 2},  {'W', 2300, 200}, {'W', 2700, 256},
                {'W', 4300, 2},  {'W', 3100, 817}, {'W', 4100, 50}, {'W', 4400, 1},   {'W', 4401, 199},
                {'W', 4600, 1},  {'W', 4601, 199}, {'W', 4900, 11}, {'W', 6200, 60}};
  for (auto &b : blocks)
    frames(l, b.kind, b.reg, b.count);
  return l;
}

class KivSim : public bustest::DriverSimTest {
protected:
  void resetDriver() override { kv::kivReset(); }
  void start(const std::string &profile, const std::vector<std::string> &extra = {}) {
    gInterfaceType = 0;
    DeviceImports t = modbusHost();
    t.GetInterface = [](int, int *type, void *) {
      *type = gInterfaceType;
      return 0;
    };
    startDriver("kiv", {"5=" + profile}, extra, t);
    if (HasFatalFailure())
      return;
    char d[] = "Feeder";
    ASSERT_EQ(deviceNewDevice(3, 0x10005, 0, d), 0);
  }
  kv::DeviceConfig &record() { return *kv::kivTable().at(0); }
  std::vector<char> buffer() {
    std::vector<char> b(kv::kFullSetBytes);
    kv::configSetParsToBuffer(&record(), b.data(), kv::kOwnVersion);
    return b;
  }
  // Reads the device into the record, so that a write meets a device it knows.
  void readFirst() {
    ASSERT_EQ(deviceGetParsData(0x10005), 0);
    take();
  }
};

TEST_F(KivSim, TheFullProfileIsReadInTheFixedOrder) {
  start("kiv");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_THAT(take(), ElementsAreArray(expectedRead()));
  const kv::KivParams &p = record().p;
  EXPECT_STREQ(p.description, "KIV");
  EXPECT_EQ(p.ident.versions[kv::kFirmwareWord], 293);
  EXPECT_EQ(p.deviceVersions[8], 9);
  EXPECT_EQ(p.devAddr, 5);
  EXPECT_EQ(p.meas.frequency, 5000);
  EXPECT_EQ(p.ether.port, 502);
  EXPECT_STREQ(p.io[3].descr[2], "I/O 4 C3");
  // The profile's device has the IEC 61850 interface: the mean page shows its fixed set (P with
  // attribute 1 first), which the record then holds.
  EXPECT_EQ(p.mean.group[0].type[0], 1);
  EXPECT_EQ(p.mean.group[0].offset[0], 34);
  EXPECT_EQ(p.mean.group[0].period[0], 1);
  // what the profile holds is what a new record holds: the delivery state
  std::vector<char> read = buffer();
  const std::uint8_t ident[kv::kIdentBytes] = {0x41, 0x42, 0x0B, 0x0C, 3, 1, 0xF3, 0, 0, 0};
  kv::configSetDefaultPars(&record(), ident);
  kv::cdoutCheckLimits(&record(), -1); // a read checks the digital outputs
  record().p.devAddr = 5;
  record().p.deviceVersions[8] = 9;
  std::vector<char> delivery = buffer();
  for (int i = 0; i < kv::kFullSetBytes; ++i) {
    if (i >= 3074 && i < 3084) // the recorder's bytes are not packed
      continue;
    if (i >= 300 && i < 428) // the means
      continue;
    // The logic page shows the reset source limit 1 as constant 0 on a device without a valid
    // limit (and the record takes what it shows).
    if (i == 1344 + 1632 && read[static_cast<std::size_t>(i)] == '\xFE') {
      EXPECT_EQ(delivery[static_cast<std::size_t>(i)], 0);
      continue;
    }
    // The display check brings the delivered refresh interval of 10 s to the 5 s a display
    // takes.
    if ((i == 3084 + 3 || i == 3397 + 3) && read[static_cast<std::size_t>(i)] == 50) {
      EXPECT_EQ(delivery[static_cast<std::size_t>(i)], 100);
      continue;
    }
    ASSERT_EQ(read[static_cast<std::size_t>(i)], delivery[static_cast<std::size_t>(i)]) << "byte " << i;
  }
}

TEST_F(KivSim, Firmware260ReadsNoneOfTheNewerBlocks) {
  start("kiv_fw260");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  const auto log = take();
  for (const char *absent : {"R 25 9", "R 4100 50", "C 4100 21", "R 4401 125", "R 4601 125", "R 4900 11", "R 6200 60"})
    EXPECT_THAT(log, Not(Contains(absent)));
  EXPECT_EQ(log.back(), "R 3850 67"); // the logic block is the last
}

TEST_F(KivSim, AFaultAtTheLimitsStopsTheReadAndLeavesTheRecord) {
  start("kiv", {"--fault", "5,hold,2699,exception=4,times=1"});
  record().p.limits.type[3] = 17;
  const std::vector<char> before = buffer();
  const kv::KivParams kept = record().p;
  EXPECT_EQ(deviceGetParsData(0x10005), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(take().back(), "R 2700 125");
  EXPECT_EQ(buffer(), before);
  EXPECT_EQ(std::memcmp(&kept, &record().p, sizeof kept), 0);
}

TEST_F(KivSim, TheWriteWithAllRightsWritesThe13Blocks) {
  start("kiv");
  readFirst();
  EXPECT_EQ(kv::configWriteParsToDevice(&record()), 0);
  EXPECT_THAT(take(), ElementsAreArray(expectedWrite()));
  EXPECT_EQ(sim->command("get 5 hold 2120 1"), "ok 1");
}

TEST_F(KivSim, AProfinetDeviceGetsNoMeasurementMeanOrEthernetWrite) {
  start("kiv_profinet");
  readFirst();
  EXPECT_EQ(kv::configWriteParsToDevice(&record()), 0);
  const auto log = take();
  for (const char *reread : {"R 2200 16", "R 2600 64", "R 4900 11"})
    EXPECT_THAT(log, Contains(reread));
  for (const char *absent : {"W 2200 16", "W 2600 64", "W 4900 11"})
    EXPECT_THAT(log, Not(Contains(absent)));
}

TEST_F(KivSim, ProtectionOnWithAWrongPasswordIsRefusedAfterTheGatesRead) {
  start("kiv_login");
  readFirst();
  ui.script().act([](qxui::test::Driver &d) {
    const int cpw = GetActivePanel();
    d.setValue(cpw, CPW_ID_USER, "kolb6");
    d.typeText(cpw, CPW_ID_PASSWORD, "falsch");
    d.commit(cpw, CPW_ID_PASSOK);
  });
  EXPECT_EQ(kv::configWriteParsToDevice(&record()), QXM_ERR_ACCESS_DENIED);
  EXPECT_THAT(take(), ElementsAreArray({"R 1 15", "R 2020 74"}));
}

TEST_F(KivSim, AnotherDevicesFittingIsRefusedBeforeAnythingIsWritten) {
  start("kiv");
  readFirst();
  ASSERT_EQ(sim->command("set 5 hold 0 17733"), "ok");
  EXPECT_EQ(kv::configWriteParsToDevice(&record()), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_THAT(take(), ElementsAreArray({"R 1 15"}));
}

TEST_F(KivSim, AWriteProtectedDeviceOverTcpIsRefusedWithNothingWritten) {
  start("kiv_protected");
  readFirst();
  ASSERT_EQ(sim->command("set 5 hold 15 0"), "ok");
  gInterfaceType = 1;
  EXPECT_EQ(kv::configWriteParsToDevice(&record()), QXM_ERR_ACCESS_DENIED);
  EXPECT_THAT(take(), ElementsAreArray({"R 1 15", "R 2020 74", "W 2121 1"}));
  EXPECT_EQ(sim->command("get 5 hold 15 1"), "ok 0"); // the direction word untouched
}

TEST_F(KivSim, AFailureAtTheLogicEndsTheWriteWithTheCursorBack) {
  start("kiv");
  readFirst();
  ASSERT_EQ(sim->command("fault 5,hold,3099,exception=4"), "ok");
  EXPECT_EQ(kv::configWriteParsToDevice(&record()), QXM_ERR_MB_DEVICE_FAILURE);
  const auto log = take();
  EXPECT_EQ(log.back(), "W 3100 123");
  EXPECT_THAT(log, Contains("W 2700 123"));
  int cursor = 0;
  GetMouseCursor(&cursor);
  EXPECT_EQ(cursor, VAL_DEFAULT_CURSOR);
}

TEST_F(KivSim, AFailingTrimReadLeavesTheModuleBlockUnwritten) {
  start("kiv");
  readFirst();
  ASSERT_EQ(sim->command("fault 5,hold,2450,exception=4"), "ok");
  record().loginRights = kv::kRightConfig;
  EXPECT_EQ(kv::moduleWriteData(&record()), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_THAT(take(), Not(Contains("W 2300 123")));
}

} // namespace
