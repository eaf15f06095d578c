// The read and write orders of the whole parameter set against a fake device.
#include "fixture.h"

#include <qxm/ostra/pages/cmeters.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ui/cursors.h>

#include <cstring>
#include <vector>

namespace ostratest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A protected device whose user "wibo" (password "wibo") holds these rights, and the next
// login popup answered with that user's name and password.
int loginPopup() { return os::devGetConfigFromAddr(0x10005)->panels[os::PNL_CPW]; }

void protectUser(qxui::test::Driver &ui, std::uint16_t userRights) {
  os::SecurityBlock b{};
  b.protection = os::kProtectionOn;
  b.userRights = userRights;
  std::memcpy(b.userName, "wibo", 4);
  std::memcpy(b.userPassword, "wibo", 4);
  device().set(2020, &b, sizeof b);
  ui.script().act([](qxui::test::Driver &d) {
    const int cpw = os::devGetConfigFromAddr(0x10005)->panels[os::PNL_CPW];
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "wibo");
    d.commit(cpw, CPW_PASSOK);
  });
}

int cursor() {
  int c = 0;
  GetMouseCursor(&c);
  return c;
}

TEST_F(Core, AFullOptionDeviceIsReadInTheFixedOrder) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(0x10005);
  EXPECT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_THAT(device().takeLog(), ElementsAreArray(expectedFullRead()));
  EXPECT_STREQ(r.p.texts.description, "Device A");
  EXPECT_THAT(hostCalls(), ::testing::Contains("NotifyDescription(4,65541)")); // the tree shows it
  EXPECT_EQ(r.p.hw.options & 0xFF00u, 0x1100u);
  EXPECT_EQ(r.ModbusAddr1, 0x10005); // the index bits stay
}

TEST_F(Core, Firmware113ReadsNoGatedBlocks) {
  device().fullOptions(5);
  device().setOptions(0);
  device().setVersionCu(1, 13, 0);
  addDevice(0x10005);
  EXPECT_EQ(deviceGetParsData(0x10005), 0);
  const auto log = device().takeLog();
  EXPECT_THAT(log, ::testing::Contains("R 1 33"));
  for (const char *absent : {"R 8400 1", "R 4954 4", "R 4070 58", "R 4400 124", "R 4950 4", "R 4200 10", "R 4000 15",
                             "R 10000 15", "R 10100 3200"})
    EXPECT_THAT(log, ::testing::Not(::testing::Contains(absent)));
}

TEST_F(Core, AProfibusDeviceReadsItsProfibusBlock) {
  device().fullOptions(5);
  device().setOptions(0x02u << 8);
  addDevice(0x10005);
  EXPECT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_THAT(device().takeLog(), ::testing::Contains("R 4950 4"));
}

// A Profibus master owns the measurement settings, the mean quantities and the float map: a
// set that differs there from the device (a file of another device) writes none of it, and
// the record takes the device's blocks in their place (the means' synchronisation and
// intervals are the set's and go), so a write then a read gives the set the write left. A
// write that fails keeps the record's own blocks.
TEST_F(Core, AProfibusMasterKeepsWhatItOwnsAndTheRecordTakesIt) {
  device().fullOptions(5);
  device().setOptions(0x02u << 8);
  const std::uint16_t master = 1;
  device().set(4951, &master, 2);
  device().fourWire400V();
  const std::uint16_t u12 = 256 + 4;
  device().set(3400, &u12, 2); // float map row 1
  device().set(2600, &u12, 2); // mean quantity 1
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  ASSERT_EQ(os::cdevinfoHasProfibusMaster(r), 1);
  const os::DeviceParams device0 = r.p;
  ASSERT_EQ(r.p.mapFloat.quantity[0], u12);
  const auto edit = [&r] {
    r.p.mapFloat.quantity[0] = 256 + 1;
    r.p.mapFloat.quantity[5] = 256 + 2;
    r.p.mean.meanTypes[0] = 256 + 1;
    r.p.meas.iPrim *= 2;
    r.p.mean.interval2 = 600;
  };
  edit();
  const os::DeviceParams edited = r.p;
  device().faultRegister = 3400;
  device().failWrites = 0;
  EXPECT_LT(os::configWriteParsToDevice(r), 0);
  EXPECT_EQ(0, std::memcmp(&r.p.meas, &edited.meas, sizeof edited.meas));
  EXPECT_EQ(0, std::memcmp(&r.p.mean, &edited.mean, sizeof edited.mean));
  EXPECT_EQ(0, std::memcmp(&r.p.mapFloat, &edited.mapFloat, sizeof edited.mapFloat));

  device().faultRegister = -1;
  device().takeLog();
  EXPECT_EQ(os::configWriteParsToDevice(r), 0);
  const auto log = device().takeLog();
  for (const char *read : {"R 2200 18", "R 2600 16", "R 3400 60"})
    EXPECT_THAT(log, ::testing::Contains(read));
  for (const char *write : {"W 2200 18", "W 2600 16", "W 3400 60"})
    EXPECT_THAT(log, ::testing::Not(::testing::Contains(write)));
  EXPECT_THAT(log, ::testing::Contains("W 2612 4"));
  EXPECT_EQ(device().regs[3399], u12);
  EXPECT_EQ(0, std::memcmp(&r.p.meas, &device0.meas, sizeof device0.meas));
  EXPECT_EQ(0, std::memcmp(&r.p.mapFloat, &device0.mapFloat, sizeof device0.mapFloat));
  EXPECT_EQ(r.p.mean.meanTypes[0], u12);
  EXPECT_EQ(r.p.mean.interval2, 600);
  const os::DeviceParams written = r.p;
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_EQ(0, std::memcmp(&r.p.meas, &written.meas, sizeof written.meas));
  EXPECT_EQ(0, std::memcmp(&r.p.mean, &written.mean, sizeof written.mean));
  EXPECT_EQ(0, std::memcmp(&r.p.mapFloat, &written.mapFloat, sizeof written.mapFloat));
}

// A record whose operating-hours counter 3 names limit 5, which is no longer in use (limits
// read back in place of a failed write leave such a record), saved with no notebook open:
// the set saved is the set its load gives back, the counter on the check's constant 0 in both.
TEST_F(Core, ASetSavedWithoutTheNotebookIsTheSetItsLoadGives) {
  device().fullOptions(5);
  device().fourWire400V();
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  r.p.limits.quantity[4] = 0;
  r.p.logic.counter[2] = 4;
  std::vector<std::uint8_t> saved(1 << 16), loaded(1 << 16);
  ASSERT_GE(os::configGetParsFromPanel(r, saved.data(), os::kOwnVersion), 0);
  ASSERT_GE(os::configSetParsToPanel(r, saved.data(), os::kOwnVersion), 0);
  ASSERT_GE(os::configGetParsFromPanel(r, loaded.data(), os::kOwnVersion), 0);
  std::string differing;
  for (std::size_t i = 0; i < saved.size(); ++i)
    if (saved[i] != loaded[i])
      differing += " @" + std::to_string(i);
  EXPECT_EQ(differing, "");
  EXPECT_EQ(r.p.logic.counter[2], 254);
}

// A record that never read the meters' exponents takes the device's in the write. A write that
// fails after that step leaves the record not holding them: the next write reads them again
// (the device's keys set another exponent in between) instead of writing the ones it read.
TEST_F(Core, AFailedWriteLeavesTheMeterExponentsUnheldInARecordNeverRead) {
  device().fullOptions(5);
  const std::uint16_t kilo = 968 | 3 << 11;
  device().set(2320, &kilo, 2); // I/O 6's unit word
  std::uint16_t exponent = 1;
  device().set(1569, &exponent, 2); // its meter's exponent
  os::DeviceConfig &read = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  std::vector<std::uint8_t> set(1 << 16);
  ASSERT_GE(os::configGetParsFromPanel(read, set.data(), os::kOwnVersion), 0);
  ASSERT_EQ(deviceRemoveDevice(0x10005), 0);
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_GE(os::configSetParsToPanel(r, set.data(), os::kOwnVersion), 0);
  device().faultRegister = 2701;
  device().failWrites = 1;
  EXPECT_LT(os::configWriteParsToDevice(r), 0);
  EXPECT_EQ(device().regs[1568], 1);
  exponent = 2;
  device().set(1569, &exponent, 2);
  device().faultRegister = -1;
  EXPECT_EQ(os::configWriteParsToDevice(r), 0);
  EXPECT_EQ(device().regs[1568], 2);
  EXPECT_EQ(os::cmetersGetExponent(r, 5), 2);
}

TEST_F(Core, AFailedReadLeavesTheRecordAsItWas) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(0x10005);
  std::memset(&r.p.io[5].digital, 0x33, sizeof r.p.io[5].digital);
  const os::DeviceParams before = r.p;
  device().faultRegister = 1640;
  hostCalls().clear();
  EXPECT_EQ(deviceGetParsData(0x10005), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_THAT(hostCalls(), ::testing::Not(::testing::Contains("NotifyDescription(4,65541)")));
  const auto log = device().takeLog();
  EXPECT_EQ(log.back(), "R 1640 18"); // nothing after the clock block
  EXPECT_EQ(0, std::memcmp(&r.p, &before, sizeof before));
  EXPECT_EQ(r.ModbusAddr1, 0x10005);
}

std::vector<std::string> expectedFullWrite() {
  std::vector<std::string> l = {"R 10 10",  "R 1 42",    "R 2020 33", "W 2097 1",  "W 2097 1",
                                "W 1640 6", "W 2098 40", "W 2200 18", "W 2600 16", "W 1568 7"};
  for (int p = 0; p < 7; ++p)
    l.push_back("W " + std::to_string(2300 + 4 * p) + " 4");
  for (int p = 7; p < 11; ++p)
    l.push_back("W " + std::to_string(2350 + 20 * (p - 7)) + " 20");
  for (const char *s : {"W 2700 80", "W 3100 115", "W 4070 58", "W 4906 5", "W 3300 60", "W 3400 60", "W 4200 10",
                        "W 4000 15", "W 10000 15", "W 10100 3200"})
    l.push_back(s);
  return l;
}

TEST_F(Core, AWriteWithAllRightsWritesThe17BlocksInOrder) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  device().takeLog();
  EXPECT_EQ(os::configWriteParsToDevice(r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAreArray(expectedFullWrite()));
  EXPECT_EQ(device().regs[2096], 2); // administrator level
  EXPECT_THAT(hostCalls(), ::testing::Contains("NotifyDescription(4,65541)"));
  EXPECT_EQ(cursor(), VAL_DEFAULT_CURSOR);
}

TEST_F(Core, ALoginWithOnlyTheParameterRightReadsLimitsBackAndSkipsTheLogger) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  protectUser(ui, os::kRightParameters);
  device().takeLog();
  EXPECT_EQ(os::configWriteParsToDevice(r), 0);
  EXPECT_TRUE(ui.script().empty());
  const auto log = device().takeLog();
  EXPECT_THAT(log, ::testing::Contains("R 2700 80"));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("W 2700 80")));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("W 4070 58")));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("W 4000 15")));
  EXPECT_THAT(log, ::testing::Contains("W 3100 115"));
}

TEST_F(Core, ALoginWithoutAnyRightWritesNothing) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  protectUser(ui, 0x0100);
  device().takeLog();
  EXPECT_EQ(os::configWriteParsToDevice(r), QXM_ERR_ACCESS_DENIED);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 10 10", "R 1 42", "R 2020 33", "W 2097 1"));
  // A wrong password: refused at the gate.
  ui.script().act([](qxui::test::Driver &d) {
    const int cpw = loginPopup();
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "wrong");
    d.commit(cpw, CPW_PASSOK);
  });
  EXPECT_EQ(os::configWriteParsToDevice(r), QXM_ERR_ACCESS_DENIED);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 10 10", "R 1 42", "R 2020 33"));
}

TEST_F(Core, AnotherDevicesHardwareStopsTheWrite) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  const std::uint8_t other = 0x49;
  device().set(1, &other, 1);
  device().takeLog();
  EXPECT_EQ(os::configWriteParsToDevice(r), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 10 10", "R 1 42"));
}

TEST_F(Core, AFailureAtTheEthernetBlockEndsTheWriteWithTheCursorNormal) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  device().faultRegister = 4906;
  device().failWrites = 1;
  device().takeLog();
  EXPECT_EQ(os::configWriteParsToDevice(r), QXM_ERR_MB_DEVICE_FAILURE);
  const auto log = device().takeLog();
  EXPECT_EQ(log.back(), "W 4906 5");
  EXPECT_THAT(log, ::testing::Contains("W 4070 58"));
  EXPECT_EQ(cursor(), VAL_DEFAULT_CURSOR);
}

TEST_F(Core, ALoadedSetKeepsTheRecordsOwnAddress) {
  os::DeviceConfig &a = addDevice(0x10005);
  os::DeviceConfig &b = addDevice(0x20006);
  a.p.modbus1.baudRate = 9600;
  std::vector<std::uint8_t> buffer(8054, 0);
  os::configSetParsToBuffer(a, buffer.data(), 1.34f);
  deviceSetDevice(0x20006);
  deviceSetParsToPanel(1, 0, reinterpret_cast<char *>(buffer.data()), 1.34f);
  EXPECT_EQ(b.p.modbus1.baudRate, 9600u);
  EXPECT_EQ(b.p.modbus1.address, 6);
  EXPECT_EQ(b.ModbusAddr1, 0x20006);
  EXPECT_EQ(os::ostraIndexOf(0x20006), 1);
}

} // namespace
} // namespace ostratest
