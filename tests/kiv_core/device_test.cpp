// The Kiv back ends through the framework's exports: records, addresses, file counts, the
// confirmed write.
#include "fixture.h"

#include <qxm/framework/dialog.h>

#include <cstring>

namespace kivtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Backend = Core;

// The full address carries an index in its high half and the bus address in its low half. The bus
// addresses repeat after 250 devices (i = 1 and i = 251 both give 2), so the high half is what
// keeps the 1023 addresses distinct.
TEST_F(Backend, TheTableHolds1023DevicesThenRefusesWithNothingChanged) {
  for (int i = 1; i <= 1023; ++i) {
    char d[] = "x";
    ASSERT_EQ(deviceNewDevice(3, (i << 16) | (i % 250 + 1), 0, d), 0) << i;
  }
  char d[] = "y";
  EXPECT_EQ(deviceNewDevice(3, (1024 << 16) | 7, 0, d), QXM_ERR_TABLE_FULL);
  EXPECT_EQ(kv::kivTable().count(), 1023);
  // The loop gave i = 5 the bus address 5 % 250 + 1 = 6. Removing that device frees one place, and
  // the address just refused is then accepted.
  EXPECT_EQ(deviceRemoveDevice((5 << 16) | 6), 0);
  EXPECT_EQ(deviceNewDevice(3, (1024 << 16) | 7, 0, d), 0);
}

TEST_F(Backend, FileCountsAreCheckedBeforeAnythingChanges) {
  addDevice(0x10005);
  deviceSetDevice(0x10005);
  struct Case {
    int type, sets, params, result;
  };
  const Case cases[] = {
      {0, 1, 67, 0}, {0, 1, 66, QXM_ERR_FILE_FORMAT}, {2, 0, 0, 0}, {7, 5, 5, 0}, {1, 3, 6, QXM_ERR_FILE_FORMAT}};
  for (const Case &c : cases)
    EXPECT_EQ(deviceSetInfo(c.type, c.sets, c.params, 1.34f), c.result) << c.type << " " << c.params;
  // the refused visualisation file announced nothing
  EXPECT_EQ(kv::Device1Info.ParSets, 1);
  // Same type, sets and version as the refused row, with 7 parameters instead of 6, so the
  // parameter count alone caused that refusal.
  EXPECT_EQ(deviceSetInfo(1, 3, 7, 1.34f), 0);
  EXPECT_EQ(kv::Device1Info.ParSets, 3);
}

TEST_F(Backend, ANewDeviceTakesItsAddressVersionAndACutDescription) {
  std::string sixty(60, 'D');
  std::vector<char> host(sixty.begin(), sixty.end());
  host.push_back('\0');
  ASSERT_EQ(deviceNewDevice(3, 0x30007, 0x01050000, host.data()), 0);
  const kv::DeviceConfig &r = *kv::kivTable().at(0);
  // 60 characters come in and 47 are kept. The cut is made in the record's copy; the host's buffer
  // must keep its full text.
  EXPECT_EQ(std::string(r.p.description), std::string(47, 'D'));
  EXPECT_EQ(std::string(host.data()), sixty);
  // The firmware word is the high half of the version argument: 0x01050000 >> 16 = 0x105.
  EXPECT_EQ(r.p.ident.versions[kv::kFirmwareWord], 0x105);
  EXPECT_EQ(r.p.deviceVersions[1], 0);
  EXPECT_EQ(r.fullAddr, 0x30007);
  EXPECT_EQ(r.p.devAddr, 7);
  EXPECT_EQ(kv::kivGetConfig(), nullptr); // a new device is not made current
  EXPECT_EQ(addDevice(0x30008).p.ident.versions[kv::kFirmwareWord], 293);
}

TEST_F(Backend, SelectingTitlesTheMenuWithTheBusAddress) {
  addDevice(0x100C8);
  deviceSetDevice(0x100C8);
  // 0xC8 is 200; the index in the high half stays out of the title.
  EXPECT_STREQ(kv::menuTitle(), "KIV Device 200");
  EXPECT_EQ(kv::kivGetConfig(), kv::kivTable().at(0));
}

TEST_F(Backend, AnUnknownAddressActsOnNothing) {
  kv::DeviceConfig &a = addDevice(0x10005);
  const auto before = a.p.description[0];
  EXPECT_EQ(deviceGetParsData(0x10009), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceSetParsData(0x10009), QXM_ERR_BAD_PARAMETER);
  // Removal answers 0 for an unknown address too, unlike the two transfers above, so the count
  // below is what shows that nothing was removed.
  EXPECT_EQ(deviceRemoveDevice(0x10009), 0);
  // Filled beforehand, so an untouched buffer can be told from one that was emptied.
  char text[32] = "kept";
  deviceParamString(0x10009, 37, 0, text);
  EXPECT_STREQ(text, "kept");
  EXPECT_EQ(kv::kivTable().count(), 1);
  EXPECT_EQ(a.p.description[0], before);
  EXPECT_THAT(device().takeLog(), IsEmpty());
}

TEST_F(Backend, RemovingTheMiddleDeviceRenumbersTheLaterOnes) {
  addDevice((1 << 16) | 5);
  addDevice((2 << 16) | 6);
  kv::DeviceConfig &c = addDevice((3 << 16) | 7);
  EXPECT_EQ(deviceRemoveDevice((2 << 16) | 6), 0);
  ASSERT_EQ(kv::kivTable().count(), 2);
  EXPECT_EQ(kv::kivTable().at(0)->fullAddr, (1 << 16) | 5);
  EXPECT_EQ(kv::kivTable().at(1), &c); // the record did not move
  // The index half drops from 3 to 2 and the bus address stays 7, so the device now answers to a
  // different full address.
  EXPECT_EQ(c.fullAddr, (2 << 16) | 7);
  EXPECT_EQ(c.p.devAddr, 7);
}

TEST_F(Backend, AnAddressChangeLandsOnTheNamedDeviceAndKeepsItsIndex) {
  kv::DeviceConfig &a = addDevice((1 << 16) | 5);
  kv::DeviceConfig &b = addDevice((2 << 16) | 6);
  // A is made current on purpose: the change below names B and must not fall on the current
  // device.
  deviceSetDevice((1 << 16) | 5);
  EXPECT_EQ(deviceChangeAddr(9, (2 << 16) | 6, 0), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 2016 1"));
  EXPECT_EQ(device().reg(2016), 9);
  EXPECT_EQ(b.fullAddr, (2 << 16) | 9);
  EXPECT_EQ(b.p.devAddr, 9);
  EXPECT_EQ(a.fullAddr, (1 << 16) | 5);
  // a failed write changes nothing
  device().faultRegister = 2016;
  // B has to be named by its new address here, as the first change moved its low half from 6 to 9.
  EXPECT_EQ(deviceChangeAddr(11, (2 << 16) | 9, 0), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(b.fullAddr, (2 << 16) | 9);
}

TEST_F(Backend, ADeclinedWriteReportsNotWrittenAndWritesNothing) {
  device().fullProfile(5);
  addDevice(0x10005);
  // Queued before the call, because the panel opens and is answered inside deviceSetParsData.
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CANCEL); });
  EXPECT_EQ(deviceSetParsData(0x10005), kv::kNotWritten);
  // The question follows the logger check: the device's partitions (all empty) differ.
  EXPECT_THAT(hostCalls(), ElementsAre("ErrorMessage(1,3,65541,1)"));
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4100 50"));
  // An empty script proves that the panel was shown and the cancel was used up.
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(Backend, ParameterInfoByKind) {
  kv::DeviceConfig &a = addDevice(0x10005);
  kv::DeviceConfig &b = addDevice(0x10006);
  // The two fittings differ so that the 5 read from the list below can't have come from A.
  a.p.ident.moduleType[0] = 1;
  b.p.ident.moduleType[0] = 5;
  deviceSetDevice(0x10005);
  // Reset to -1 before each call, so a count of 0 must have been written by the call.
  int n = -1;
  // kind 0 of device B while A is current: B's fitting
  ParInfo *list = deviceGetParsInfo(0x10006, 0, &n, 1.34f);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(n, 541);
  EXPECT_EQ(list[73].NameWord, 5);
  n = -1;
  EXPECT_NE(deviceGetParsInfo(0x10006, 3, &n, 1.34f), nullptr);
  EXPECT_EQ(n, 8);
  n = -1;
  EXPECT_EQ(deviceGetParsInfo(0x10006, 5, &n, 1.34f), nullptr);
  EXPECT_EQ(n, 0);
  n = -1;
  // Unlike kind 5, this kind returns a list with a count of 0, so a non-null pointer doesn't mean
  // there are entries.
  EXPECT_NE(deviceGetParsInfo(0x10006, 2, &n, 1.34f), nullptr);
  EXPECT_EQ(n, 0);
}

} // namespace
} // namespace kivtest
