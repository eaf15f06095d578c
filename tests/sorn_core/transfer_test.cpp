// Reading and writing the whole parameter set: the orders on the wire, the options that skip
// blocks, the rights of the login, and what a failure leaves behind.
#include "fixture.h"

#include <qxm/ui/cursors.h>

#include <cstring>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;

using Transfer = Core;

TEST_F(Transfer, ReadOfASornXIssuesEveryBlockInOrderOnce) {
  sn::DeviceConfig &r = addDevice(kA, "Feeder", sn::kTypeSornS);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  EXPECT_EQ(device().takeLog(), sornXRead());
  EXPECT_EQ(r.deviceId, sn::kTypeSornX); // from the variant the device reports
  EXPECT_STREQ(r.p.texts.description, "Device A");
  EXPECT_EQ(r.p.hw.versionMu.minor, 18);
  EXPECT_EQ(r.p.hw.versionMu.build, 1543);
}

TEST_F(Transfer, OptionsTheVariantLacksAreNotRequested) {
  const struct {
    int variant;
    std::uint8_t modules[8];
    std::vector<std::string> absent;
  } cases[] = {
      {sn::kSornS, {0x49, 0x49, 0x49, 0x49, 0xFF, 0xFF, 0xFF, 0xFF}, {"R 4160 28", "R 4200 40", "R 5140 17"}},
      {sn::kSornE, {0x0B, 0x0B, 0x0B, 0x0B, 0xFF, 0xFF, 0xFF, 0xFF}, {"R 4200 40", "R 5140 17"}},
      {sn::kSornC, {0x0B, 0x0B, 0x0B, 0x0B, 0x54, 0x54, 0xFF, 0xFF}, {"R 4160 28", "R 5000 48", "R 250 32"}},
  };
  addDevice(kA);
  for (const auto &c : cases) {
    device().setType(c.variant, c.modules);
    device().takeLog();
    ASSERT_EQ(deviceGetParsData(kA), 0);
    const auto log = device().takeLog();
    for (const auto &a : c.absent)
      EXPECT_THAT(log, ::testing::Not(::testing::Contains(a))) << c.variant;
    EXPECT_THAT(log, ::testing::Contains("R 4440 30"));
  }
}

TEST_F(Transfer, AFailedReadLeavesTheRecordAsItWas) {
  sn::DeviceConfig &r = addDevice(kA);
  const sn::SornParams before = r.p;
  const int typeBefore = r.deviceId;
  device().faultRegister = 4210;
  device().faultCode = QXM_ERR_MB_ILLEGAL_ADDRESS;
  EXPECT_EQ(deviceGetParsData(kA), QXM_ERR_MB_ILLEGAL_ADDRESS);
  EXPECT_EQ(std::memcmp(&before, &r.p, sizeof before), 0);
  EXPECT_EQ(r.deviceId, typeBefore);
  const auto log = device().takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "R 4200 40"); // nothing after the limits block
}

struct WriteCase {
  int rights;
  int result;
  std::vector<std::string> wire;
};

TEST_F(Transfer, WriteSendsWhatTheLoginsRightsAllow) {
  const std::vector<std::string> check = {"R 20 6", "R 1 33", "R 4400 33"};
  const std::vector<std::string> config = {"W 34 40",   "W 4000 18", "W 4160 28", "W 5000 48", "W 250 32", "W 4020 20",
                                           "W 4040 20", "W 4120 5",  "W 4125 5",  "W 4130 5",  "W 4135 5"};
  const std::vector<std::string> tail = {"W 5140 17", "W 5100 34", "W 4440 30"};
  auto cat = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto &p : parts)
      all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const WriteCase cases[] = {
      {3, 0, cat({check, config, {"W 4200 40"}, tail})},
      {1, 0, cat({check, config, {"R 4200 40"}, tail})},
      {2, 0, cat({check, {"W 4200 40"}})},
      {0, QXM_ERR_ACCESS_DENIED, check},
  };
  sn::DeviceConfig &r = addDevice(kA);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  for (const auto &c : cases) {
    // Protection on; the user logs in with these rights.
    protectDevice(static_cast<std::uint16_t>(c.rights));
    r.login = {};
    answerLogin("wibo", "wibo");
    device().takeLog();
    EXPECT_EQ(sn::configWriteParsToDevice(r), c.result) << c.rights;
    EXPECT_EQ(device().takeLog(), c.wire) << c.rights;
  }
}

TEST_F(Transfer, AnotherDevicesHardwareIsRefusedBeforeAnyWrite) {
  addDevice(kA);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  const std::uint8_t other[8] = {0x0B, 0x0B, 0x0B, 0x0B, 0x54, 0x54, 0xFF, 0xFF};
  device().setType(sn::kSornX, other);
  device().takeLog();
  answerConfirm(true);
  EXPECT_EQ(deviceSetParsData(kA), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 20 6", "R 1 33"}));
}

TEST_F(Transfer, AFailureAtTheLedsIsReturnedWithTheCursorNormal) {
  addDevice(kA);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  device().faultRegister = 5100;
  answerConfirm(true);
  EXPECT_EQ(deviceSetParsData(kA), QXM_ERR_MB_DEVICE_FAILURE);
  int cursor = -1;
  GetMouseCursor(&cursor);
  EXPECT_EQ(cursor, VAL_DEFAULT_CURSOR);
  EXPECT_EQ(device().takeLog().back(), "W 5100 34");
}

// The write reads the device's firmware versions into the record, and without the limits
// right the device's limits in place of writing them. A write that then fails, or that the
// device refuses, leaves the record as the user had it, so a later write or file does not
// carry the device's limits as the user's.
TEST_F(Transfer, AWriteThatFailsLaterLeavesTheRecordAsItWas) {
  sn::DeviceConfig &r = addDevice(kA);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  const struct {
    int faultRegister;
    int result;
  } cases[] = {
      {5100, QXM_ERR_MB_DEVICE_FAILURE}, // at the LEDs, after the limits were read
      {4440, QXM_ERR_MB_DEVICE_FAILURE}, // at the float map, the last block
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.faultRegister);
    protectDevice(1); // the configuration right only
    r.login = {};
    answerLogin("wibo", "wibo");
    r.p.limits.onValue[0] = 0.5f; // the user's, not the device's
    r.p.limits.offValue[0] = 0.25f;
    const sn::SornParams before = r.p;
    const std::uint16_t newer[2] = {1600, 1 << 8 | 19};
    device().set(20, newer, 4);
    device().faultRegister = c.faultRegister;
    device().takeLog();
    EXPECT_EQ(sn::configWriteParsToDevice(r), c.result);
    EXPECT_THAT(device().takeLog(), ::testing::Contains("R 4200 40"));
    EXPECT_EQ(std::memcmp(&before, &r.p, sizeof before), 0);
    EXPECT_EQ(r.p.limits.onValue[0], 0.5f);
    device().faultRegister = -1;
  }
}

TEST_F(Transfer, ADeclinedWriteWritesNothingAndSaysSo) {
  addDevice(kA);
  device().takeLog();
  answerConfirm(false);
  EXPECT_EQ(deviceSetParsData(kA), 1);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,8," + std::to_string(kA) + ",0)"));
}

TEST_F(Transfer, ProtectionOnRefusesTheWrite) {
  addDevice(kA);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  protectDevice(3);
  device().takeLog();
  answerConfirm(true);
  answerLogin("wibo", "wrong");
  EXPECT_EQ(deviceSetParsData(kA), QXM_ERR_ACCESS_DENIED);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 20 6", "R 1 33", "R 4400 33"}));
}

TEST_F(Transfer, AddressChangeMovesTheRecordOfTheOldAddress) {
  sn::DeviceConfig &a = addDevice(kA);
  addDevice((1 << 16) | 9);
  deviceSetDevice((1 << 16) | 9); // another record is current
  EXPECT_EQ(deviceChangeAddr(0x17, kA, 0), 0);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"W 4100 1"}));
  EXPECT_EQ(device().regs[4099], 0x17);
  EXPECT_EQ(a.deviceAddr, (1 << 16) | 0x17);
  EXPECT_EQ(a.p.modbus.deviceAddr, 0x17);
  EXPECT_EQ(sn::devGetConfigFromAddr(kA), nullptr);

  device().faultRegister = 4100;
  EXPECT_LT(deviceChangeAddr(0x20, (1 << 16) | 0x17, 0), 0);
  EXPECT_EQ(a.deviceAddr, (1 << 16) | 0x17);
  EXPECT_EQ(a.p.modbus.deviceAddr, 0x17);
}

TEST_F(Transfer, ALoadedFileKeepsTheRecordsOwnModbusAddress) {
  sn::DeviceConfig &a = addDevice(kA);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  a.p.modbus.baudRate = 9600;
  std::vector<std::uint8_t> buffer(sn::kBufferBytes, 0);
  sn::configSetParsToBuffer(a, buffer.data());
  sn::DeviceConfig &b = addDevice((1 << 16) | 7);
  sn::configGetParsFromBuffer(b, buffer.data(), 1.23f);
  EXPECT_EQ(b.p.modbus.deviceAddr, 7);
  EXPECT_EQ(b.p.modbus.baudRate, 9600u);
}

// The host's tree names a device by its description: it hears of it after a read and after a
// write that sent the texts block, and not after a write the login's rights kept it from.
TEST_F(Transfer, TheTreeHearsOfTheDescriptionAfterAReadAndAWriteOfIt) {
  static std::vector<std::string> told;
  told.clear();
  namespace fw = qxm::framework;
  fw::DeviceImportsTable.NotifyDescription = [](int id, int addr) {
    told.push_back(std::to_string(id) + " " + std::to_string(addr));
    return 0;
  };
  const std::string self = "8 " + std::to_string(kA);
  sn::DeviceConfig &r = addDevice(kA);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  EXPECT_EQ(told, std::vector<std::string>{self});
  // What the host then asks for: parameter 20, the description.
  char text[300] = "";
  deviceParamString(kA, 20, 0, text);
  EXPECT_STREQ(text, "Device A");
  const struct {
    int rights;
    bool told;
  } cases[] = {{3, true}, {1, true}, {2, false}, {0, false}};
  for (const auto &c : cases) {
    protectDevice(static_cast<std::uint16_t>(c.rights));
    r.login = {};
    answerLogin("wibo", "wibo");
    told.clear();
    sn::configWriteParsToDevice(r);
    EXPECT_EQ(told, c.told ? std::vector<std::string>{self} : std::vector<std::string>{}) << c.rights;
  }
  // A failed write tells nothing.
  protectDevice(3, 0x5AA5);
  device().faultRegister = 5100;
  told.clear();
  EXPECT_LT(sn::configWriteParsToDevice(r), 0);
  EXPECT_TRUE(told.empty());
  fw::DeviceImportsTable.NotifyDescription = nullptr;
}

} // namespace
} // namespace sorntest
