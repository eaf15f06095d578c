// Device records and the back ends that pick them.
#include "fixture.h"

#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/core/paramtext.h"

#include <qxm/abi/errors.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

TEST_F(PaviCore, ANewRecordTakesTheHostsVersionAddressAndAtMostEightCharacters) {
  struct Case {
    int version;
    int major, minor, build;
  };
  int unit = 1;
  for (const Case &c : {Case{0, 1, 3, 80}, Case{0x01000000, 1, 0, 0}, Case{0x01020007, 1, 2, 7}}) {
    pv::DeviceConfig *r = add(261, 0x30000 | unit, c.version);
    EXPECT_EQ(r->pars.version.major, c.major) << c.version;
    EXPECT_EQ(r->pars.version.minor, c.minor) << c.version;
    EXPECT_EQ(r->pars.version.build, c.build) << c.version;
    EXPECT_EQ(r->pars.modbusAddr, unit);
    EXPECT_EQ(pv::configIsReaded(r), 0);
    ++unit;
  }
  char description[100] = "TWELVE_CHARS";
  ASSERT_EQ(pv::devNewDevice(261, 9, 0, description), 0);
  const pv::DeviceConfig *r = pv::PavisGetConfigFromAddr(9);
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->pars.description, "TWELVE_C");
  EXPECT_STREQ(description, "TWELVE_CHARS"); // the host's text is left alone
  // The variant follows the type code; the other PAVIX bits stay until the device is read.
  EXPECT_EQ(r->pars.typeWord, 0xF120);
  EXPECT_EQ(pv::Device0Info.DeviceID, 261u);
}

TEST_F(PaviCore, AnAddressNoRecordCarriesActsOnNothing) {
  // An empty table knows no address either.
  EXPECT_EQ(pv::devRemoveDevice(0x10005), QXM_ERR_BAD_PARAMETER);
  pv::DeviceConfig *a = add(261, 0x10004);
  const pv::PaviParameters before = a->pars;
  host().calls.clear();
  EXPECT_EQ(pv::devRemoveDevice(0x10005), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(pv::PavisInfos().count(), 1);
  char s[500] = "keep";
  pv::devParamString(0x10005, 9, 0, s);
  EXPECT_STREQ(s, "");
  EXPECT_EQ(pv::devChangeAddr(7, 0x10005, 0), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceGetParsData(0x10005), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(pv::devSetParsData(0x10005), QXM_ERR_BAD_PARAMETER);
  EXPECT_TRUE(host().calls.empty());
  EXPECT_EQ(std::memcmp(&a->pars, &before, sizeof before), 0);
  pv::devSetDeviceAddr(0x10004);
  pv::devSetDeviceAddr(0x10005);
  EXPECT_EQ(pv::PavisGetConfig(), a); // the selection stays
}

TEST_F(PaviCore, TheParameterListByFileVersionAndKind) {
  add(261, 4);
  struct Case {
    int type;
    float version;
    int count;
  };
  for (const Case &c : {Case{0, 1.20f, 74}, Case{0, 1.21f, 85}, Case{0, 1.34f, 85},
                        Case{0, std::numeric_limits<float>::quiet_NaN(), 85}, Case{1, 1.34f, 29}}) {
    int n = -1;
    EXPECT_NE(pv::devGetParamInfo(4, c.type, &n, c.version), nullptr);
    EXPECT_EQ(n, c.count) << c.type << " " << c.version;
  }
  int n = -7;
  EXPECT_EQ(pv::devGetParamInfo(4, 0x0100, &n, 1.34f), nullptr);
  EXPECT_EQ(pv::devGetParamInfo(4, 2, &n, 1.34f), nullptr);
  EXPECT_EQ(n, -7);
  EXPECT_EQ(deviceGetDeviceInfo(4, 0, 1.34f), &pv::Device0Info);
  EXPECT_EQ(deviceGetDeviceInfo(4, 2, 1.34f), &pv::Device2Info);
  EXPECT_EQ(deviceGetDeviceInfo(4, 3, 1.34f), &pv::Device1Info);
  EXPECT_EQ(deviceGetDeviceInfo(4, 4, 1.34f), nullptr);
  EXPECT_EQ(pv::Device0Info.Parameters, 67); // only the file header shows it
}

TEST(PaviUtils, FloatClamp) {
  struct Case {
    float in, out;
  };
  // A value that is no number, or infinite, is out of range too.
  constexpr float inf = std::numeric_limits<float>::infinity();
  for (const Case &c : {Case{-5, 0}, Case{120, 100}, Case{50, 50}, Case{std::numeric_limits<float>::quiet_NaN(), 0},
                        Case{inf, 100}, Case{-inf, 0}}) {
    float v = c.in;
    pv::utilsCheckFloatLimit(0, 100, &v);
    EXPECT_EQ(v, c.out) << c.in;
  }
}

TEST_F(PaviCore, RemovingTheMiddleRecordLeavesTheOthersWhereTheyAre) {
  pv::DeviceConfig *a = add(261, 0x10001, 0, "A");
  pv::DeviceConfig *b = add(261, 0x20002, 0, "B");
  pv::DeviceConfig *c = add(261, 0x30003, 0, "C");
  const auto hb = pv::PavisInfos().handle(b);
  EXPECT_EQ(pv::devRemoveDevice(0x20002), 0);
  EXPECT_EQ(pv::PavisInfos().count(), 2);
  EXPECT_EQ(pv::PavisInfos().at(0), a);
  EXPECT_EQ(pv::PavisInfos().at(1), c);
  EXPECT_EQ(pv::PavisInfos().resolve(hb), nullptr);
  EXPECT_STREQ(pv::PavisGetConfigFromAddr(0x30003)->pars.description, "C");
  EXPECT_EQ(pv::PavisGetConfigFromAddr(0x20002), nullptr);
}

TEST_F(PaviCore, TheTableHoldsAtMost1023Devices) {
  for (int i = 0; i < pv::kMaxDevices; ++i) {
    char d[8] = "X";
    ASSERT_EQ(pv::devNewDevice(261, (i << 16) | 1, 0, d), 0) << i;
  }
  char d[8] = "X";
  EXPECT_EQ(pv::devNewDevice(261, (1023 << 16) | 1, 0, d), QXM_ERR_TABLE_FULL);
  EXPECT_EQ(pv::PavisInfos().count(), 1023);
}

TEST_F(PaviCore, SerialSettingsGoToASerialInterfaceOnly) {
  pv::DeviceConfig *r = add(261, 4);
  struct Case {
    int type, result;
    std::uint16_t word;
    int expected;
    bool handed;
    int parity; // -1: the host's value kept
  };
  for (const Case &c :
       {Case{1, 0, 0x3222, 1, false, 0}, Case{0, -1, 0x3222, -1, false, 0}, Case{0, 0, 0x3222, 0, true, 0},
        Case{0, 0, 0x3212, 0, true, 1}, Case{0, 0, 0x321A, 0, true, 2}, Case{0, 0, 0x320A, 0, true, -1}}) {
    host().interfaceType = c.type;
    host().interfaceResult = c.result;
    host().interfaceRecord.clear();
    r->pars.modbusWord = c.word;
    EXPECT_EQ(pv::cdevinfoSetApplicationSerialSettings(r), c.expected) << std::hex << c.word;
    ASSERT_EQ(!host().interfaceRecord.empty(), c.handed) << std::hex << c.word;
    if (!c.handed)
      continue;
    int v[5];
    std::memcpy(v, host().interfaceRecord.data(), 20);
    EXPECT_EQ(v[1], static_cast<int>(pv::BaudRates[c.word & 7]));
    EXPECT_EQ(v[2], c.parity < 0 ? 0x11111111 : c.parity);
    EXPECT_EQ(v[3], 8);
    EXPECT_EQ(v[4], c.word & 0x20 ? 2 : 1);
  }
}

} // namespace
