// The Sorn record table and the device functions that work on whole records.
#include "fixture.h"

#include <cstring>

namespace sorntest {
namespace {

using Records = Core;

// The index stays 1 while the bus half runs from 1 to 1023. Address 2000 is thus still free, and
// the refusal can only come from the full table, not from a duplicate.
TEST_F(Records, TableHoldsAtMost1023DevicesAndRefusesTheNextUnchanged) {
  for (int i = 0; i < 1023; ++i)
    addDevice((1 << 16) | (i + 1));
  ASSERT_EQ(sn::sornTable().count(), 1023);
  char d[] = "one too many";
  EXPECT_EQ(deviceNewDevice(sn::kTypeSornX, (1 << 16) | 2000, 0, d), QXM_ERR_TABLE_FULL);
  EXPECT_EQ(sn::sornTable().count(), 1023);
  // The refused address must not be findable either, so no half-made record is left behind.
  EXPECT_EQ(sn::devGetConfigFromAddr((1 << 16) | 2000), nullptr);
}

TEST_F(Records, RemovingTheFirstOfThreeKeepsTheOthersInOrderAtTheirAddresses) {
  addDevice((1 << 16) | 1, "A");
  // Pointers are taken before the removal and compared after it. Closing the gap by copying
  // records would keep the order but fail these comparisons.
  sn::DeviceConfig *b = &addDevice((1 << 16) | 2, "B");
  sn::DeviceConfig *c = &addDevice((1 << 16) | 3, "C");
  EXPECT_EQ(deviceRemoveDevice((1 << 16) | 1), 0);
  ASSERT_EQ(sn::sornTable().count(), 2);
  // Records never move: a panel's callback data (the record's address) stays valid.
  EXPECT_EQ(sn::sornTable().at(0), b);
  EXPECT_EQ(sn::sornTable().at(1), c);
  EXPECT_STREQ(b->p.texts.tag, "B");
}

// An address holds the index in its upper 16 bits and the bus number below. Removing index 2 turns
// 3/7 into 2/7 and 4/8 into 3/8, while 1/5 stays, and the bus halves never change.
TEST_F(Records, RemovingTheDeviceOnBusIndex2RekeysOnlyLaterIndexes) {
  auto addr = [](int index, int bus) { return (index << 16) | bus; };
  sn::DeviceConfig &a = addDevice(addr(1, 5));
  addDevice(addr(2, 6));
  sn::DeviceConfig &c = addDevice(addr(3, 7));
  sn::DeviceConfig &d = addDevice(addr(4, 8));
  ASSERT_EQ(deviceRemoveDevice(addr(2, 6)), 0);
  EXPECT_EQ(a.deviceAddr, addr(1, 5));
  EXPECT_EQ(c.deviceAddr, addr(2, 7));
  EXPECT_EQ(d.deviceAddr, addr(3, 8));
}

// A version packs the major number from bit 24, the minor from bit 16 and the build below, so the
// second case reads as 1.2.10. Version 0 yields 2.1.108 instead.
TEST_F(Records, NewDeviceTakesAddressTypeDescriptionAndVersion) {
  const struct {
    int version;
    int major, minor, build;
  } cases[] = {{0, 2, 1, 108}, {(1 << 24) + (2 << 16) + 10, 1, 2, 10}};
  int bus = 1;
  for (const auto &c : cases) {
    // The bus half is 0x101 and then 0x102, yet the Modbus address is expected to be 1 and 2: only
    // its low byte is taken.
    sn::DeviceConfig &r = addDevice((3 << 16) | (0x100 + bus), "Feeder", sn::kTypeSornE, c.version);
    EXPECT_EQ(r.p.hw.versionMu.major, c.major);
    EXPECT_EQ(r.p.hw.versionMu.minor, c.minor);
    EXPECT_EQ(r.p.hw.versionMu.build, c.build);
    EXPECT_EQ(r.deviceId, sn::kTypeSornE);
    EXPECT_EQ(r.p.modbus.deviceAddr, bus);
    EXPECT_STREQ(r.p.texts.tag, "Feeder");
    EXPECT_EQ(r.panel(sn::SLOT_PARENT), qxm::framework::DllParentPanel);
    // The parent panel is known from the start, but the notebook's slot holds -1 until a panel is
    // built.
    EXPECT_EQ(r.panel(sn::SLOT_CCONF), -1);
    ++bus;
  }
  EXPECT_EQ(sn::SornsGetConfig(), nullptr); // a new device is not selected
}

// One 99-character text feeds two fields of different length: 47 characters remain in the
// description and 31 in the tag, each followed by its terminator.
TEST_F(Records, ALongDescriptionIsCutInsideBothFields) {
  const std::string longText(99, 'x');
  std::vector<char> d(longText.begin(), longText.end());
  d.push_back('\0');
  const std::vector<char> before = d;
  ASSERT_EQ(deviceNewDevice(sn::kTypeSornX, (1 << 16) | 1, 0, d.data()), 0);
  const sn::DeviceConfig &r = *sn::sornTable().at(0);
  EXPECT_EQ(std::strlen(r.p.texts.description), 47u);
  EXPECT_EQ(std::strlen(r.p.texts.tag), 31u);
  EXPECT_EQ(d, before);                // the host's buffer is never written
  EXPECT_EQ(r.p.modbus.deviceAddr, 1); // the field after the tag is intact
}

// Another record exists and is selected throughout, so a call that fell back to the selection or
// to the first record would show up in the count, the texts or the device log.
TEST_F(Records, AnAddressNoRecordBearsActsOnNothing) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  deviceSetDevice((1 << 16) | 1);
  const auto before = r.p.texts;
  const int unknown = (1 << 16) | 99;
  EXPECT_EQ(deviceGetParsData(unknown), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceSetParsData(unknown), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceRemoveDevice(unknown), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(sn::sornTable().count(), 1);
  char text[256] = "untouched";
  deviceParamString(unknown, 1, 0, text);
  EXPECT_STREQ(text, "untouched");
  EXPECT_EQ(deviceChangeAddr(5, unknown, 0), QXM_ERR_BAD_PARAMETER);
  // An empty log means that none of the refused calls reached the device, not even with a read.
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_EQ(std::memcmp(&before, &r.p.texts, sizeof before), 0);
  // Selecting an unknown address drops the earlier selection rather than keeping it.
  deviceSetDevice(unknown);
  EXPECT_EQ(sn::SornsGetConfig(), nullptr);
}

// The menu's record must not outlive its popup. After the popup closes the lookup gives the
// current selection, and removing the record the popup was opened for must not leave a pointer to
// it.
TEST_F(Records, ThePopupMenuRecordEndsWithItsPopupAndFollowsItsRemoval) {
  addDevice((1 << 16) | 1);
  sn::DeviceConfig &b = addDevice((1 << 16) | 2);
  deviceSetDevice((1 << 16) | 1);
  devicePopupMenu(0, 10, 10);
  deviceSetDevice((1 << 16) | 2); // the host selected another device after the popup closed
  EXPECT_EQ(sn::SornsGetMenuSelectedConfig(), &b);

  deviceSetDevice((1 << 16) | 1);
  devicePopupMenu(0, 10, 10);
  deviceSetDevice((1 << 16) | 2);
  ASSERT_EQ(deviceRemoveDevice((1 << 16) | 1), 0);
  EXPECT_EQ(sn::SornsGetMenuSelectedConfig(), sn::SornsGetConfig());
}

// The accepted call comes first, so the later refusals have a stored state they could damage. For
// type 0 both the set number and the count matter: 1 with 207 passes, 1 with 208 and 2 with 207 do
// not.
TEST_F(Records, SetInfoChecksBeforeItStoresAnything) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  deviceSetDevice((1 << 16) | 1);
  EXPECT_EQ(deviceSetInfo(0, 1, 207, 1.0f), 0);
  EXPECT_EQ(deviceSetInfo(0, 1, 208, 1.0f), QXM_ERR_FILE_FORMAT);
  EXPECT_EQ(deviceSetInfo(0, 2, 207, 1.0f), QXM_ERR_FILE_FORMAT);
  EXPECT_EQ(deviceSetInfo(2, 0, 0, 1.0f), 0);
  EXPECT_EQ(deviceSetInfo(2, 1, 0, 1.0f), QXM_ERR_FILE_FORMAT);
  // A sample set that does not fit changes nothing; one that fits is an announcement only.
  const int page3 = qxm_param_type(QXM_PARAM_MEASURED, 3);
  // With 40 samples, 6 values are refused and 7 accepted. The refusal must leave the announcement
  // at -1, which is none, and ParSets at the 1 stored earlier.
  EXPECT_EQ(deviceSetInfo(page3, 40, 6, 1.0f), QXM_ERR_FILE_FORMAT);
  EXPECT_EQ(sn::sornAnnouncedSamples(r, 3), -1);
  EXPECT_EQ(sn::Device1Info.ParSets, 1);
  EXPECT_EQ(deviceSetInfo(page3, 40, 7, 1.0f), 0);
  EXPECT_EQ(sn::sornAnnouncedSamples(r, 3), 40);
  // A type without a check of its own is accepted, not reported as a format error.
  EXPECT_EQ(deviceSetInfo(9, 5, 5, 1.0f), 0);
}

TEST_F(Records, InformationRecordsAnswer207WhateverTheVersion) {
  addDevice((1 << 16) | 1);
  deviceSetDevice((1 << 16) | 1);
  for (float v : {0.0f, 1.0f, 1.23f, 9.9f}) {
    // Starting from -1 in every round shows that the call itself writes the count for each
    // version.
    int n = -1;
    ASSERT_NE(deviceGetParsInfo((1 << 16) | 1, 0, &n, v), nullptr);
    EXPECT_EQ(n, 207);
    const DeviceInfo *info = deviceGetDeviceInfo((1 << 16) | 1, 0, v);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Parameters, 207);
    EXPECT_EQ(info->DeviceID, 8u);
  }
  const DeviceInfo *settings = deviceGetDeviceInfo((1 << 16) | 1, 2, 1.0f);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->ParamType, 2);
  EXPECT_EQ(settings->Parameters, 0);
  EXPECT_EQ(deviceGetDeviceInfo((1 << 16) | 1, 7, 1.0f), nullptr);
}

// The low byte of a code is 8 for all five models and the high byte tells them apart: 264 is
// 0x0108, 776 is 0x0308 and 65288 is 0xFF08. Code 5 lacks that low byte and gets a null pointer,
// not an empty name.
TEST_F(Records, ModelNames) {
  const struct {
    int code;
    const char *name;
  } cases[] = {{8, "SornS"}, {264, "SornF"}, {520, "SornE"}, {776, "SornC"}, {65288, "SornX"}, {5, nullptr}};
  for (const auto &c : cases) {
    if (c.name)
      EXPECT_STREQ(sn::DeviceGetName(c.code), c.name);
    else
      EXPECT_EQ(sn::DeviceGetName(c.code), nullptr);
  }
}

} // namespace
} // namespace sorntest
