// The device records and the device functions behind the exports.
#include "fixture.h"

#include <qxm/framework/dialog.h>
#include <qxm/framework/unit.h>
#include <qxm/ostra/core/notebook.h>

#include <cstring>

namespace ostratest {
namespace {

TEST_F(Core, TheTableHolds1023Records) {
  char d[] = "x";
  for (int i = 0; i < qxm::drivercore::kMaxRecords; ++i)
    ASSERT_EQ(deviceNewDevice(4, (1 << 16) | (i % 250 + 1) | ((i / 250) << 8), 0, d), 0) << i;
  EXPECT_EQ(deviceNewDevice(4, 0x10001, 0, d), QXM_ERR_TABLE_FULL);
  EXPECT_EQ(os::ostraRecordCount(), qxm::drivercore::kMaxRecords);
}

TEST_F(Core, ANewRecordTakesDefaultsAddressesAndVersion) {
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(4, 0x20007, (1 << 24) | (21 << 16) | 1700, d), 0);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  EXPECT_EQ(r.ModbusAddr1, 0x20007);
  EXPECT_EQ(r.ModbusAddr2, 0x20007);
  EXPECT_EQ(r.p.modbus1.address, 7);
  EXPECT_EQ(r.p.modbus2.address, 7);
  EXPECT_EQ(qxm::core::versionTextSvn(r.p.hw.cu), "1.21.1700");
  EXPECT_STREQ(r.p.texts.description, "Feeder");
  EXPECT_EQ(r.ActiveInterface, 0);
  EXPECT_EQ(r.p.security.protection, os::kProtectionOff);
  EXPECT_EQ(r.panels[os::PNL_CCONF], -1);
  EXPECT_EQ(r.panels[os::PNL_DISCARD_FLAG], 0);
  EXPECT_EQ(os::ostraGetConfig(), nullptr); // not selected
}

TEST_F(Core, RemovingKeepsOrderAndAddressesAndUnselects) {
  os::DeviceConfig &a = addDevice(0x10005);
  os::DeviceConfig &b = addDevice(0x20006);
  os::DeviceConfig &c = addDevice(0x30007);
  deviceSetDevice(0x20006);
  ASSERT_EQ(os::ostraGetConfig(), &b);
  const os::RecordHandle hb = os::ostraHandleOf(&b);
  EXPECT_EQ(deviceRemoveDevice(0x20006), 0);
  EXPECT_EQ(os::ostraRecordCount(), 2);
  EXPECT_EQ(os::ostraRecordAt(0), &a);
  EXPECT_EQ(os::ostraRecordAt(1), &c); // the moved record stays where it was in memory
  EXPECT_EQ(os::ostraGetConfig(), nullptr);
  EXPECT_EQ(os::ostraResolve(hb), nullptr);
  EXPECT_EQ(deviceRemoveDevice(0x40009), QXM_ERR_BAD_PARAMETER); // no record: nothing removed
  EXPECT_EQ(os::ostraRecordCount(), 2);
}

TEST_F(Core, AnAddressNoRecordBearsActsOnNothing) {
  addDevice(0x10005);
  EXPECT_EQ(deviceGetParsData(0x10009), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceSetParsData(0x10009), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceGetParsData(0), QXM_ERR_BAD_PARAMETER);
  EXPECT_TRUE(device().log.empty());
  deviceSetDevice(0x10009);
  EXPECT_EQ(os::ostraGetConfig(), nullptr);
  EXPECT_EQ(deviceChangeAddr(0x10008, 0x10005, 0), QXM_ERR_BAD_PARAMETER); // nothing selected
}

TEST_F(Core, SelectingTitlesTheDeviceMenu) {
  addDevice(0x10005);
  deviceSetDevice(0x10005);
  EXPECT_STREQ(os::cdevmenuDeviceName(), "OSTRA Ostra 5");
}

TEST_F(Core, AnAddressChangeOnInterface2KeepsTheIndexBits) {
  os::DeviceConfig &r = addDevice(0x30005);
  deviceSetDevice(0x30005);
  EXPECT_EQ(deviceChangeAddr(9, 0x30005, 1), 0);
  EXPECT_THAT(device().takeLog(), ::testing::ElementsAre("W 4954 1"));
  EXPECT_EQ(device().regs[4953], 9);
  EXPECT_EQ(r.ModbusAddr2, 0x30009);
  EXPECT_EQ(r.p.modbus2.address, 9);
  EXPECT_EQ(r.ModbusAddr1, 0x30005);
  // A failed write changes nothing.
  device().faultRegister = 2000;
  EXPECT_EQ(deviceChangeAddr(12, 0x30005, 0), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(r.ModbusAddr1, 0x30005);
  EXPECT_EQ(r.ModbusAddr2, 0x30009);
  EXPECT_EQ(r.p.modbus1.address, 5);
}

TEST_F(Core, APopupDismissedWithoutAChoiceLeavesNoMenuDevice) {
  addDevice(0x10005);
  os::DeviceConfig &b = addDevice(0x10006);
  deviceSetDevice(0x10005);
  devicePopupMenu(0, 10, 10);
  deviceSetDevice(0x10006);
  EXPECT_EQ(os::ostraGetMenuSelectedConfig(), &b);
}

TEST_F(Core, ADeclinedWriteReportsNotWrittenAndWritesNothing) {
  device().fullOptions(5);
  addDevice(0x10005);
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CANCEL); });
  device().takeLog();
  EXPECT_EQ(deviceSetParsData(0x10005), 1);
  EXPECT_TRUE(device().log.empty());
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,4,65541,0)"));
}

TEST_F(Core, ARecordRemovedWhileTheConfirmationIsOpenIsNotWritten) {
  device().fullOptions(5);
  addDevice(0x10005);
  ui.script().act([](qxui::test::Driver &d) {
    deviceRemoveDevice(0x10005);
    d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM);
  });
  device().takeLog();
  EXPECT_EQ(deviceSetParsData(0x10005), QXM_ERR_BAD_PARAMETER);
  EXPECT_TRUE(device().log.empty());
}

// The unit menu and the measured-quantity names take the host's words (before the driver's
// start installed its word source they stayed in the built German or lost their word part).
TEST_F(Core, UnitTextsAndTheUnitMenuSpeakTheHostsLanguage) {
  const int current = 5;
  hostWords()[qxm::framework::unitDescriptionWord(current)] = "Current";
  char text[qxm::framework::kUnitDescriptionSize] = {};
  qxm::framework::unitDescription(current, text);
  EXPECT_STREQ(text, "Current");
  const int item = qxm::framework::unitMenuItemOf(current);
  ASSERT_GT(item, 0);
  qxm::framework::unitUpdateLanguage();
  std::string name;
  GetMenuBarAttribute(qxm::framework::unitMenuBar(), item, ATTR_ITEM_NAME, &name);
  EXPECT_EQ(name, "Current");
}

// The unit menu is the plug-in's: a language change reaches it through whichever device the
// host hands it, also back to a language it carried before; a full refresh and a new session
// with its new unit menu take the words as they are.
TEST_F(Core, TheUnitMenuFollowsEachLanguageChangeAndAFullRefresh) {
  constexpr int kCurrent = 5;
  addDevice(0x10005);
  addDevice(0x10006);
  enum Step { kLanguage, kNewDevice, kRefresh, kNewSession };
  const struct {
    Step step;
    const char *word; // the current's description from this step on
    int language, addr;
  } steps[] = {{kLanguage, "Current", 1, 0x10005}, {kLanguage, "Courant", 3, 0x10006},
               {kLanguage, "Current", 1, 0x10006}, {kNewDevice, "Corrente", 4, 0x10007},
               {kRefresh, "Strom", 4, 0},          {kLanguage, "Corriente", 5, 0x10005},
               {kNewSession, "Stroom", 5, 0x10005}};
  for (const auto &s : steps) {
    hostWords()[qxm::framework::unitDescriptionWord(kCurrent)] = s.word;
    switch (s.step) {
    case kLanguage: deviceUpdateLanguage(s.addr, s.language); break;
    case kNewDevice:
      qxm::framework::LanguageID = s.language; // the host's language of the moment
      addDevice(s.addr);
      deviceUpdateLanguage(s.addr, s.language);
      break;
    case kRefresh: deviceRefreshPanels(); break;
    case kNewSession: {
      deviceClose();
      DeviceImports t = fakeHost();
      ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
      qxm::framework::LanguageID = s.language;
      addDevice(s.addr);
      deviceUpdateLanguage(s.addr, s.language);
      break;
    }
    }
    const int item = qxm::framework::unitMenuItemOf(kCurrent);
    ASSERT_GT(item, 0);
    std::string name;
    GetMenuBarAttribute(qxm::framework::unitMenuBar(), item, ATTR_ITEM_NAME, &name);
    EXPECT_EQ(name, s.word);
  }
}

TEST_F(Core, InformationAnswers) {
  addDevice(0x10005);
  EXPECT_EQ(deviceGetDeviceInfo(0x10005, 2, 1.34f)->ParamType, 2);
  EXPECT_EQ(deviceGetDeviceInfo(0x10005, 3, 1.34f)->Parameters, 7);
  int n = -1;
  const ParInfo *list = deviceGetParsInfo(0x10005, 0, &n, 1.34f);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(n, 888);
  EXPECT_EQ(list[0].NameWord, 517);
  // List 0 reports its first six pairs (the last reported is 16: word 537); lists 1 to 3 stop
  // at the one pair they hold.
  int types = 0;
  const EnumInfo *l0 = deviceGetEnumInfo(0, &types, &n);
  ASSERT_NE(l0, nullptr);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(types, 2);
  EXPECT_EQ(l0[5].Value, 16);
  EXPECT_EQ(l0[5].NameWord, 537);
  for (int list : {1, 2, 3}) {
    ASSERT_NE(deviceGetEnumInfo(list, &types, &n), nullptr);
    EXPECT_EQ(n, 1) << list;
  }
}

} // namespace
} // namespace ostratest
