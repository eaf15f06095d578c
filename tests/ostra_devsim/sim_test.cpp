// The Ostra device core against the simulated Ostra device: the host's register callbacks
// speak Modbus TCP to qxm-devsim (requests split to Modbus frame sizes as the interface
// plug-ins do), and the simulator's access log shows which requests the driver made.
#define QXM_BUILDING_DRIVER 1
#include "driver_sim.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/exports.h>
#include <qxm/ostra/core/config.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>
#include <qxm/ostra/pages/csecure.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>

namespace os = qxm::ostra;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

using bustest::frames;
using bustest::requests;

std::vector<std::string> expectedRead() {
  std::vector<std::string> l;
  const int head[][2] = {{10, 10},   {8400, 1},  {1, 42},    {2098, 40}, {2000, 4}, {4954, 4},
                         {2020, 33}, {1640, 18}, {2200, 18}, {2600, 16}, {1568, 7}};
  for (auto &h : head)
    frames(l, 'R', h[0], h[1]);
  for (int p = 0; p < 7; ++p)
    frames(l, 'R', 2300 + 4 * p, 4);
  // The analog outputs at 7-9; position 10 is empty and has no block to read.
  for (int p = 7; p < 10; ++p)
    frames(l, 'R', 2350 + 20 * (p - 7), 20);
  const int tail[][2] = {{2700, 80}, {3100, 115}, {4070, 58}, {4900, 11},  {3300, 60},
                         {3400, 60}, {4200, 10},  {4000, 15}, {10000, 15}, {10100, 3200}};
  for (auto &t : tail)
    frames(l, 'R', t[0], t[1]);
  return l;
}

std::vector<std::string> expectedWrite() {
  std::vector<std::string> l;
  frames(l, 'R', 10, 10);
  frames(l, 'R', 1, 42);
  frames(l, 'R', 2020, 33);
  // The analog outputs at 7-9 only: position 10 is empty.
  const int blocks[][2] = {{2097, 1},  {2097, 1},  {1640, 6},  {2098, 40}, {2200, 18},  {2600, 16},   {1568, 7},
                           {2300, 4},  {2304, 4},  {2308, 4},  {2312, 4},  {2316, 4},   {2320, 4},    {2324, 4},
                           {2350, 20}, {2370, 20}, {2390, 20}, {2700, 80}, {3100, 115}, {4070, 58},   {4906, 5},
                           {3300, 60}, {3400, 60}, {4200, 10}, {4000, 15}, {10000, 15}, {10100, 3200}};
  for (auto &b : blocks)
    frames(l, 'W', b[0], b[1]);
  return l;
}

class OstraSim : public bustest::DriverSimTest {
protected:
  void resetDriver() override { os::ostraReset(); }
  void start(const std::string &profile, const std::vector<std::string> &extra = {}) {
    startDriver("ostra", {"5=" + profile, "6=" + profile}, extra, modbusHost());
    if (HasFatalFailure())
      return;
    char d[] = "Feeder";
    ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
    ASSERT_EQ(deviceNewDevice(4, 0x20006, 0, d), 0);
  }
  os::DeviceConfig &record(int i) { return *os::ostraRecordAt(i); }
};

TEST_F(OstraSim, TheFullOptionDeviceIsReadInTheFixedOrder) {
  start("ostra");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_THAT(take(), ElementsAreArray(expectedRead()));
  EXPECT_STREQ(record(0).p.texts.tag, "OSTRA");
  EXPECT_EQ(record(0).p.modbus1.address, 5);
  EXPECT_EQ(record(0).p.ether.port, 502);
}

TEST_F(OstraSim, Firmware113SkipsEveryGatedBlock) {
  start("ostra_fw113");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  const auto log = take();
  EXPECT_THAT(log, Contains("R 1 33"));
  for (const char *absent :
       {"R 8400 1", "R 4954 4", "R 4070 58", "R 4400 124", "R 4950 4", "R 4200 10", "R 4000 15", "R 10000 15"})
    EXPECT_THAT(log, Not(Contains(absent)));
}

TEST_F(OstraSim, AProfibusDeviceReadsItsProfibusBlock) {
  start("ostra_profibus");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_THAT(take(), Contains("R 4950 4"));
}

TEST_F(OstraSim, AnExceptionAtTheClockLeavesTheRecordUnchanged) {
  start("ostra", {"--fault", "5,hold,1639,exception=4,times=1"});
  const os::DeviceParams before = record(0).p;
  EXPECT_EQ(deviceGetParsData(0x10005), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(take().back(), "R 1640 18");
  EXPECT_EQ(0, std::memcmp(&record(0).p, &before, sizeof before));
}

TEST_F(OstraSim, AnExceptionAtTheMeanBlockKeepsItAndReadsNothingAfter) {
  start("ostra", {"--fault", "5,hold,2599,exception=2,times=1"});
  record(0).p.mean.interval2 = 600;
  const os::MeanPars before = record(0).p.mean;
  EXPECT_LT(deviceGetParsData(0x10005), 0);
  EXPECT_EQ(take().back(), "R 2600 16");
  EXPECT_EQ(0, std::memcmp(&record(0).p.mean, &before, sizeof before));
}

TEST_F(OstraSim, AProfibusMasterWritesOnlyTheMeanSynchronisationWords) {
  start("ostra_profibus");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  take();
  EXPECT_EQ(os::configWriteParsToDevice(record(0)), 0);
  const auto log = take();
  EXPECT_THAT(log, Contains("W 2612 4"));
  EXPECT_THAT(log, Not(Contains("W 2200 18")));
  EXPECT_THAT(log, Not(Contains("W 2600 16")));
}

TEST_F(OstraSim, TheWriteWithAllRightsWritesThe17Blocks) {
  start("ostra");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  take();
  EXPECT_EQ(os::configWriteParsToDevice(record(0)), 0);
  EXPECT_THAT(take(), ElementsAreArray(expectedWrite()));
}

// A login held from before (the block read from the device unchanged) passes the gate
// without a popup; the write goes through and the device holds the administrator's level.
TEST_F(OstraSim, ProtectionOnWithALoginHeldWrites) {
  start("ostra_protected");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  os::csecureEvaluateLogin(record(0), "DEDID", "Dedid", 0);
  ASSERT_EQ(record(0).login.level, 2);
  take();
  EXPECT_EQ(os::configWriteParsToDevice(record(0)), 0);
  EXPECT_THAT(take(), Contains("W 2097 1"));
  EXPECT_EQ(sim->command("get 5 hold 2096 1"), "ok 2");
}

TEST_F(OstraSim, AnotherDevicesHardwareGivesMinus32) {
  start("ostra");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  sim->command("set 5 hold 0 0x0349");
  take();
  EXPECT_EQ(os::configWriteParsToDevice(record(0)), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_THAT(take(), ElementsAreArray({"R 10 10", "R 1 42"}));
}

TEST_F(OstraSim, AFailureAtTheEthernetBlockEndsTheWrite) {
  start("ostra");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  sim->command("fault 5,hold,4905,exception=4");
  take();
  EXPECT_EQ(os::configWriteParsToDevice(record(0)), QXM_ERR_MB_DEVICE_FAILURE);
  const auto log = take();
  EXPECT_EQ(log.back(), "W 4906 5");
  EXPECT_THAT(log, Contains("W 3100 115"));
}

TEST_F(OstraSim, AnAddressChangeOnInterface2MovesTheDevice) {
  start("ostra");
  deviceSetDevice(0x10005);
  EXPECT_EQ(deviceChangeAddr(9, 0x10005, 1), 0);
  EXPECT_EQ(record(0).ModbusAddr2, 0x10009);
  EXPECT_EQ(record(0).ModbusAddr1, 0x10005);
  EXPECT_EQ(sim->command("get 9 hold 4953 1"), "ok 9");
}

} // namespace
