// A page started on a record that does not know the device's fitting (every freshly found
// device) reads the whole set, and no block of it twice: the Modbus source and both Modbus
// blocks, which the device information brings, are not asked for again by the Modbus step.
// The blocks come in the order of their first reads in the set read.
#include "page.h"

#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/panels/vlimit.h>
#include <qxm/ostra/panels/vlogstat.h>
#include <qxm/ostra/panels/vmeas.h>
#include <qxm/ostra/panels/vmeters.h>
#include <qxm/ostra/panels/vreg16.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace ostratest {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

constexpr int kAddr = 0x10005;

class StartReads : public PageTest {};

std::map<std::string, int> perBlock(const std::vector<std::string> &log) {
  std::map<std::string, int> n;
  for (const auto &l : log)
    ++n[l];
  return n;
}

// The log without its repeats, in the order of first appearance.
std::vector<std::string> firstReads(const std::vector<std::string> &log) {
  std::vector<std::string> out;
  std::map<std::string, int> seen;
  for (const auto &l : log)
    if (seen[l]++ == 0)
      out.push_back(l);
  return out;
}

TEST_F(StartReads, AFreshRecordsStartReadsEveryBlockOnce) {
  const struct {
    const char *page;
    int paramType, slot;
    CtrlCallbackPtr callback;
    const int *start;
  } pages[] = {
      {"measured values", 0x101, os::PNL_VMEAS, cmVMEAS, &VMEAS_START},
      {"meters", 0x501, os::PNL_VMETERS, cmVMETERS, &VMETERS_START},
      {"limits", 0xA01, os::PNL_VLIMIT, cmVLIMIT, &VLIMIT_START},
  };
  for (const auto &page : pages) {
    SCOPED_TRACE(page.page);
    device().fullOptions(5);
    fourWireNet();
    os::DeviceConfig &r = addDevice(kAddr);
    deviceSetDevice(kAddr);
    startPage(r, page.paramType, page.slot, page.callback, page.start);
    const auto log = device().takeLog();
    for (const auto &[block, reads] : perBlock(log))
      EXPECT_EQ(reads, 1) << block;
    // Every block of the set read, the set read's blocks in its order (the start's own
    // blocks, which the set holds as well, are left out after the hardware check).
    std::vector<std::string> set = expectedFullRead();
    set.erase(set.begin()); // the versions come first in the check itself
    EXPECT_THAT(firstReads(log), IsSupersetOf(set));
    EXPECT_EQ(r.p.modbus2.address, 5); // the Modbus blocks read once still reach the record
    EXPECT_EQ(r.p.modbus1.address, 5);
    TearDown();
    SetUp();
  }
}

// The measured-value, free-values, limit and register pages start by reading the device
// information even when the fitting is the one the record knows: the device's description
// and its Modbus settings, each once, reach the record (a description changed on the device
// since the last read shows at the start).
TEST_F(StartReads, AStartReadsTheDeviceInformationWithAnUnchangedFitting) {
  const struct {
    const char *page;
    int paramType, slot;
    CtrlCallbackPtr callback;
    const int *start;
  } pages[] = {
      {"measured values", 0x101, os::PNL_VMEAS, cmVMEAS, &VMEAS_START},
      {"free values", 0xC01, os::PNL_VFLOAT, cmVFLOAT, &VFLOAT_START},
      {"limits", 0xA01, os::PNL_VLIMIT, cmVLIMIT, &VLIMIT_START},
      {"16-bit registers", 0xB01, os::PNL_VREG16, cmVREG16, &VREG16_START},
  };
  for (const auto &page : pages) {
    SCOPED_TRACE(page.page);
    device().fullOptions(5);
    fourWireNet();
    os::DeviceConfig &r = addDevice(kAddr);
    deviceSetDevice(kAddr);
    ASSERT_GE(os::configReadParsFromDevice(r), 0);
    char texts[80] = "Feeder 7";
    device().set(2098, texts, sizeof texts);
    startPage(r, page.paramType, page.slot, page.callback, page.start);
    const auto n = perBlock(device().takeLog());
    EXPECT_EQ(n.count("R 2098 40") ? n.at("R 2098 40") : 0, 1);
    EXPECT_EQ(n.count("R 2000 4") ? n.at("R 2000 4") : 0, 1);
    EXPECT_STREQ(r.p.texts.description, "Feeder 7");
    TearDown();
    SetUp();
  }
}

// The logger-state page starts from its display; its start, run all the same, reads the
// versions and the device information and then the logger's state, and leaves an empty
// history.
TEST_F(StartReads, TheLoggerStateStartReadsTheDeviceInformationAndTheState) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  ASSERT_GE(os::configReadParsFromDevice(r), 0);
  char texts[80] = "Feeder 9";
  device().set(2098, texts, sizeof texts);
  device().takeLog();
  ASSERT_GE(os::visuPageOf(14)->fn->startValues(r), 0);
  const auto log = firstReads(device().takeLog());
  EXPECT_THAT(log, IsSupersetOf({"R 10 10", "R 2098 40", "R 2000 4", "R 27 1", "R 3500 64"}));
  EXPECT_STREQ(r.p.texts.description, "Feeder 9");
  EXPECT_EQ(os::visuGetNumSamples(r, 14), 0);
}

// Firmware that knows a second interface on a device fitted without one: the device
// information leaves Modbus 2 out, and the Modbus step reads it, once.
TEST_F(StartReads, ModbusTwoWithoutTheFittingIsReadOnceByTheModbusStep) {
  device().fullOptions(5);
  device().setOptions(os::kOptLogger | os::kOptTft | (0x01u << 8));
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  ASSERT_GE(os::configReadParsFromDevice(r), 0);
  const auto log = device().takeLog();
  const auto n = perBlock(log);
  EXPECT_EQ(n.at("R 8400 1"), 1);
  EXPECT_EQ(n.at("R 2000 4"), 1);
  EXPECT_EQ(n.at("R 4954 4"), 1);
  const std::vector<std::string> head(log.begin(), log.begin() + 7);
  EXPECT_THAT(head,
              ElementsAreArray({"R 10 10", "R 8400 1", "R 1 42", "R 2098 40", "R 2000 4", "R 2020 33", "R 4954 4"}));
  EXPECT_EQ(r.p.modbus2.address, 5);
}

} // namespace
} // namespace ostratest
