// The read and write orders against the fake device: the request log is the oracle.
#include "fixture.h"

#include <qxm/ui/cursors.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace kivtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class Orders : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    device().fullProfile(5);
    r = &addDevice(0x10005);
    // the record holds what the device holds
    EXPECT_EQ(deviceGetParsData(0x10005), 0);
    device().takeLog();
    hostCalls().clear();
  }
  std::vector<char> buffer() {
    std::vector<char> b(kv::kFullSetBytes);
    kv::configSetParsToBuffer(r, b.data(), kv::kOwnVersion);
    return b;
  }
};

// The preparation of a write on an open device: hardware check, security block, login
// register, direction word read.
const std::vector<std::string> kPreparation = {"R 1 15", "R 2020 74", "W 2121 1", "R 16 1"};

// The blocks of a write (the clock, the meter scales, the device information first); with the
// trim right the analog inputs' trim words go out, without it they are read back.
std::vector<std::string> writeBlocks(bool limits, bool logger, bool profinet, bool trim = true) {
  std::vector<std::string> l = {"W 1554 5", "W 1448 12", "W 2094 25", "R 2017 3"};
  l.push_back(profinet ? "R 2200 16" : "W 2200 16");
  l.push_back(profinet ? "R 2600 64" : "W 2600 64");
  l.push_back(trim ? "W 2441 2" : "R 2441 2");
  l.push_back(trim ? "W 2451 2" : "R 2451 2");
  l.push_back("W 2300 200");
  l.push_back(limits ? "W 2700 256" : "R 2700 256");
  l.push_back("W 4300 2");
  l.push_back("W 3100 817");
  if (logger)
    l.push_back("W 4100 50");
  for (const char *s : {"W 4400 1", "W 4401 199", "W 4600 1", "W 4601 199"})
    l.push_back(s);
  if (!profinet)
    l.push_back("W 4900 11");
  l.push_back("W 6200 60");
  return l;
}

TEST_F(Orders, AFullReadAsksEveryBlockInOrder) {
  device().reg(2200) = 0x0102;
  EXPECT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_THAT(device().takeLog(), ElementsAreArray(expectedFullRead()));
  EXPECT_EQ(r->p.meas.netForm, 2);
  EXPECT_STREQ(r->p.description, "Feeder A");
  EXPECT_THAT(hostCalls(), ::testing::Contains("NotifyDescription(3,65541)")); // the tree shows it
}

TEST_F(Orders, OldFirmwareReadsNoneOfTheNewerBlocks) {
  device().reg(7) = 260;
  device().reg(4) = 0;
  EXPECT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 1550 11", "R 1 15", "R 2000 119", "R 2200 16", "R 2600 64",
                                              "R 2300 200", "R 2700 256", "R 4300 2", "R 3100 817"));
}

TEST_F(Orders, AFailedReadStopsAndLeavesTheRecordAsItWas) {
  device().reg(1) = 0x4545; // another fitting that the read must not leave behind
  device().reg(2200) = 0x0102;
  device().faultRegister = 2800;
  const std::vector<char> before = buffer();
  const kv::KivParams kept = r->p;
  EXPECT_EQ(deviceGetParsData(0x10005), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_THAT(hostCalls(), ::testing::Not(::testing::Contains("NotifyDescription(3,65541)")));
  const auto log = device().takeLog();
  EXPECT_EQ(log.back(), "R 2700 256");
  EXPECT_EQ(log.size(), 8u);
  EXPECT_EQ(buffer(), before);
  EXPECT_EQ(std::memcmp(&kept.ident, &r->p.ident, sizeof kept.ident), 0);
  EXPECT_EQ(r->p.meas.netForm, kept.meas.netForm); // read before the fault, never committed
}

TEST_F(Orders, AWriteWithAllRightsPreparesThenWritesThe13Blocks) {
  device().reg(16) = 0x4; // DIN in slot 3 marked as output
  r->p.meas.frequency = 5000;
  kv::cmeasSetConfigToPanel(r); // the write takes the page
  EXPECT_EQ(kv::configWriteParsToDevice(r), 0);
  std::vector<std::string> expected = kPreparation;
  expected.push_back("W 16 1");
  for (const auto &s : writeBlocks(true, true, false))
    expected.push_back(s);
  EXPECT_THAT(device().takeLog(), ElementsAreArray(expected));
  EXPECT_THAT(hostCalls(), ElementsAre("NotifyDescription(3,65541)"));
  EXPECT_EQ(device().reg(2121), 1);
  EXPECT_EQ(device().reg(2201), 5000); // the measurement block went out
  EXPECT_EQ(device().reg(16), 0x8);    // DOUT in slot 4 set, DIN in slot 3 cleared
}

// A login with the Config right only re-reads the limits and leaves the logger.
TEST_F(Orders, ConfigRightOnlyReReadsTheLimitsAndSkipsTheLogger) {
  r->loginRights = kv::kRightConfig;
  EXPECT_EQ(qxm::drivercore::runTransfer(kv::kivWriteOrder(), *r, kv::kRightConfig), 0);
  EXPECT_THAT(device().takeLog(), ElementsAreArray(writeBlocks(false, false, false, false)));
}

TEST_F(Orders, AProfinetDeviceReReadsMeasurementMeansAndEthernet) {
  device().reg(3) = 0x0303;
  r->p.ident.busType = 3;
  kv::cdevinfoSetModuleInfoToPanel(r); // the write takes the page's fitting
  EXPECT_EQ(kv::configWriteParsToDevice(r), 0);
  std::vector<std::string> expected = kPreparation;
  auto blocks = writeBlocks(true, true, true);
  blocks.insert(blocks.end() - 1, "R 4900 11");
  for (const auto &s : blocks)
    expected.push_back(s);
  EXPECT_THAT(device().takeLog(), ElementsAreArray(expected));
}

TEST_F(Orders, RefusedWritesWriteNothing) {
  // protection on and a wrong password
  device().reg(2020) = kv::kSecurityLogin;
  scriptLogin(ui, "kolb6", "falsch");
  EXPECT_EQ(kv::configWriteParsToDevice(r), QXM_ERR_ACCESS_DENIED);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 1 15", "R 2020 74"));
  EXPECT_EQ(r->loginRights, 0);
  // another device's fitting
  device().reg(2020) = kv::kSecurityOpen;
  device().reg(1) = 0x4141;
  EXPECT_EQ(kv::configWriteParsToDevice(r), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 1 15"));
  // write-protected, reached over TCP: refused, the direction word untouched
  device().reg(1) = 0x4241;
  r->p.writeProtection = 1;
  kv::cdevinfoSetModuleInfoToPanel(r); // the write takes the page's tick
  interfaceType() = 1;
  EXPECT_EQ(kv::configWriteParsToDevice(r), QXM_ERR_ACCESS_DENIED);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 1 15", "R 2020 74", "W 2121 1"));
  // over the serial line it proceeds
  interfaceType() = 0;
  EXPECT_EQ(kv::configWriteParsToDevice(r), 0);
  EXPECT_EQ(device().takeLog().size(), kPreparation.size() + writeBlocks(true, true, false).size());
}

TEST_F(Orders, AFailingBlockEndsTheWriteWithTheCursorBack) {
  device().faultRegister = 3500;
  device().faultOnWritesOnly = true;
  EXPECT_EQ(kv::configWriteParsToDevice(r), QXM_ERR_MB_DEVICE_FAILURE);
  const auto log = device().takeLog();
  EXPECT_EQ(log.back(), "W 3100 817");
  EXPECT_NE(std::find(log.begin(), log.end(), "W 2700 256"), log.end());
  int cursor = 0;
  GetMouseCursor(&cursor);
  EXPECT_EQ(cursor, VAL_DEFAULT_CURSOR);
  EXPECT_THAT(hostCalls(), IsEmpty());
}

TEST_F(Orders, TheMeasurementReadAsksTheHostInItsConvention) {
  EXPECT_EQ(kv::cmeasReadData(r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2200 16"));
}

} // namespace
} // namespace kivtest
