// The Sorn device core against the simulated Sorn devices: the host's register callbacks
// speak Modbus TCP to qxm-devsim, and the simulator's access log shows which requests the
// driver made.
#define QXM_BUILDING_DRIVER 1
#include "driver_sim.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/exports.h>
#include <qxm/sorn/core/cdevinfo.h>
#include <qxm/sorn/core/config.h>
#include <qxm/sorn/pages/csecure.h>
#include <qxm/sorn/core/device.h>
#include <qxm/sorn/panels/cpw.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>

namespace sn = qxm::sorn;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

using bustest::frames;
using bustest::requests;

// The low half is the Modbus address, the 3 that the record shows after a read. With 1 << 16 above
// it the device address is 65539.
constexpr int kA = (1 << 16) | 3;

// The order counts, as ElementsAreArray compares entry by entry. The 19 entries give the
// operation, first register and register count.
const std::vector<std::string> kSornXRead = {"R 20 6",    "R 1 33",    "R 34 40",   "R 4100 4", "R 4400 33",
                                             "R 4000 18", "R 4160 28", "R 5000 48", "R 250 32", "R 4020 20",
                                             "R 4040 20", "R 4120 5",  "R 4125 5",  "R 4130 5", "R 4135 5",
                                             "R 4200 40", "R 5140 17", "R 5100 34", "R 4440 30"};

// Three reads come before the first write. Blocks 20, 1, 4100 and 4400 are read from a device but
// not written, which leaves 15 writes.
const std::vector<std::string> kSornXWrite = {
    "R 20 6",    "R 1 33",   "R 4400 33", "W 34 40",  "W 4000 18", "W 4160 28", "W 5000 48", "W 250 32",  "W 4020 20",
    "W 4040 20", "W 4120 5", "W 4125 5",  "W 4130 5", "W 4135 5",  "W 4200 40", "W 5140 17", "W 5100 34", "W 4440 30"};

class SornSim : public bustest::DriverSimTest {
protected:
  void resetDriver() override { sn::sornReset(); }
  void start(const std::string &profile, const std::vector<std::string> &extra = {}) {
    // A fatal failure inside startDriver only leaves that function, so it is checked for before a
    // device is created.
    startDriver("sorn", {"3=" + profile}, extra, modbusHost());
    if (HasFatalFailure())
      return;
    char d[] = "Feeder";
    ASSERT_EQ(deviceNewDevice(sn::kTypeSornX, kA, 0, d), 0);
  }
  // Looks the device up by position, not by address, so it still finds it after deviceChangeAddr.
  // Needs a successful start first.
  sn::DeviceConfig &record() { return *sn::sornTable().at(0); }
};

TEST_F(SornSim, TheSornXIsReadInTheFixedOrderOneRequestPerBlock) {
  start("sorn");
  ASSERT_EQ(deviceGetParsData(kA), 0);
  EXPECT_THAT(take(), ElementsAreArray(kSornXRead));
  const sn::DeviceConfig &r = record();
  EXPECT_EQ(r.deviceId, sn::kTypeSornX);
  EXPECT_STREQ(r.p.texts.tag, "SornX");
  EXPECT_EQ(r.p.modbus.deviceAddr, 3);
  EXPECT_EQ(r.p.modbus.baudRate, 19200u);
  EXPECT_EQ(r.p.hw.versionMu.build, 1543);
  EXPECT_EQ(r.p.meas.uPrim, 398.3717f);
  EXPECT_EQ(r.p.io[0].anout.measType, 269);
  EXPECT_EQ(r.p.io[3].digital.time, 128);
  EXPECT_STREQ(r.p.led.textA, "RS485");
  EXPECT_EQ(r.p.logic.gate2[1], 0x8000);
  EXPECT_STREQ(r.p.pw.adminPassword, "dedid");
}

TEST_F(SornSim, VariantsWithoutAnOptionAreNotAskedForItsBlock) {
  // An option can also bring a block of its own: sorns is asked for 4080, which is not in the
  // SornX list.
  const struct {
    const char *profile;
    int type;
    std::vector<std::string> absent, present;
  } cases[] = {
      {"sorns", sn::kTypeSornS, {"R 4160 28", "R 4200 40", "R 5140 17"}, {"R 5000 48", "R 4020 20", "R 4080 20"}},
      {"sorne", sn::kTypeSornE, {"R 4200 40", "R 5140 17", "R 4020 20"}, {"R 4160 28", "R 5000 48", "R 4125 5"}},
      {"sornc", sn::kTypeSornC, {"R 4160 28", "R 5000 48"}, {"R 4200 40", "R 5140 17", "R 4135 5"}},
  };
  for (const auto &c : cases) {
    start(c.profile);
    ASSERT_EQ(deviceGetParsData(kA), 0) << c.profile;
    // Kept in a variable because take empties the log and both loops search the same requests.
    const auto log = take();
    for (const auto &a : c.absent)
      EXPECT_THAT(log, Not(Contains(a))) << c.profile;
    for (const auto &p : c.present)
      EXPECT_THAT(log, Contains(p)) << c.profile;
    EXPECT_EQ(record().deviceId, c.type);
    // Ends this round's simulator and driver so that the next start begins afresh. gtest calls
    // TearDown once more after the body, so it has to bear a repeated call.
    TearDown();
  }
}

TEST_F(SornSim, AnExceptionAtTheLimitsLeavesTheRecordAsItWas) {
  // The fault counts registers from 0 and the log from 1, so 4199 hits the request logged as 4200.
  // It strikes once, so a repeated request would succeed and hide the error.
  start("sorn", {"--fault", "3,hold,4199,exception=4,times=1"});
  const sn::SornParams before = record().p;
  const int type = record().deviceId;
  EXPECT_EQ(deviceGetParsData(kA), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(take().back(), "R 4200 40");
  // Fifteen blocks had already arrived when the sixteenth failed; none of their values may show in
  // the record.
  EXPECT_EQ(std::memcmp(&before, &record().p, sizeof before), 0);
  EXPECT_EQ(record().deviceId, type);
}

TEST_F(SornSim, TheWriteWithAllRightsWritesEveryBlockOnce) {
  start("sorn");
  ASSERT_EQ(deviceGetParsData(kA), 0);
  // Drops the read's requests so that the next take holds the write alone.
  take();
  EXPECT_EQ(sn::configWriteParsToDevice(record()), 0);
  EXPECT_THAT(take(), ElementsAreArray(kSornXWrite));
}

TEST_F(SornSim, ProtectionOnRefusesTheWriteAfterTheGatesRead) {
  start("sorn_protected");
  ASSERT_EQ(deviceGetParsData(kA), 0);
  take();
  // A wrong password: only the gate's read.
  ui.script().act([this](qxui::test::Driver &d) {
    const int cpw = record().panel(sn::SLOT_CPW);
    d.setValue(cpw, CPW_USER, "wibo");
    d.typeText(cpw, CPW_PASSWORD, "wrong");
    d.commit(cpw, CPW_PASSOK);
  });
  EXPECT_EQ(sn::configWriteParsToDevice(record()), QXM_ERR_ACCESS_DENIED);
  // An empty script proves that the panel did appear and the action was used up.
  EXPECT_TRUE(ui.script().empty());
  EXPECT_THAT(take(), ElementsAreArray(std::vector<std::string>{"R 20 6", "R 1 33", "R 4400 33"}));
  // The user's password in another case: the write goes through with rights 3.
  ui.script().act([this](qxui::test::Driver &d) {
    const int cpw = record().panel(sn::SLOT_CPW);
    d.setValue(cpw, CPW_USER, "WIBO");
    d.typeText(cpw, CPW_PASSWORD, "Wibo");
    d.commit(cpw, CPW_PASSOK);
  });
  EXPECT_EQ(sn::configWriteParsToDevice(record()), 0);
  EXPECT_TRUE(ui.script().empty());
  const auto wire = take();
  // Guards the indexing of wire[3] below.
  ASSERT_GT(wire.size(), 3u);
  EXPECT_EQ(wire[2], "R 4400 33");
  EXPECT_EQ(wire[3], "W 34 40");
  EXPECT_EQ(record().login.rights, 3);
}

TEST_F(SornSim, TheDeviceAnswersAtItsNewAddress) {
  start("sorn");
  ASSERT_EQ(deviceChangeAddr(9, kA, 0), 0);
  EXPECT_EQ(record().deviceAddr, (1 << 16) | 9);
  EXPECT_EQ(record().p.modbus.deviceAddr, 9);
  take();
  // The full read list at address 9 shows that the device itself moved, not just the record.
  ASSERT_EQ(deviceGetParsData((1 << 16) | 9), 0);
  EXPECT_EQ(record().p.modbus.deviceAddr, 9);
  EXPECT_THAT(take(), ElementsAreArray(kSornXRead));
}

TEST_F(SornSim, TheDeliveryStateCommandRestoresTheImage) {
  start("sorn");
  ASSERT_EQ(deviceGetParsData(kA), 0);
  std::strcpy(record().p.texts.tag, "Changed");
  ASSERT_EQ(sn::cdevinfoWriteData(record()), 0);
  // One register holds two characters, the first in the low byte: "So" is 0x6F53, or 28499, and
  // "Ch" is 26691. The mismatch proves the changed tag reached the device before the reset.
  EXPECT_NE(sim->command("get 3 hold 57 1"), "ok " + std::to_string('S' | 'o' << 8));
  ASSERT_EQ(sn::cdevinfoResetToDeliveryState(record()), 0);
  EXPECT_EQ(sim->command("get 3 hold 57 1"), "ok " + std::to_string('S' | 'o' << 8));
}

} // namespace
