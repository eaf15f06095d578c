// Device identity: firmware thresholds, options, module bytes, texts, the hardware change
// and the serial settings handed to the host.
#include "fixture.h"

#include <qxm/abi/interface.h>
#include <qxm/framework/wrap.h>

#include <cstring>

namespace ostratest {
namespace {

using qxm::core::versionMake;

TEST_F(Core, FirmwareThresholds) {
  struct Case {
    int major, minor, build;
    int registers, harmonics, modbusSource;
  };
  const Case cases[] = {
      {1, 13, 9999, 33, 0, 0}, {1, 14, 0, 42, 0, 0},    {1, 17, 1541, 42, 0, 0}, {1, 17, 1542, 42, 1, 0},
      {1, 18, 0, 42, 1, 0},    {1, 20, 1627, 42, 1, 0}, {1, 20, 1628, 42, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.major << "." << c.minor << "." << c.build);
    device().regs.assign(65536, 0);
    device().setVersionCu(c.major, c.minor, c.build);
    const std::uint64_t memory = 125000;
    device().set(35, &memory, 8);
    os::DeviceConfig r;
    r.ModbusAddr1 = 0x10005;
    r.p.hw.cu = versionMake(c.major, c.minor, c.build);
    device().takeLog();
    ASSERT_GE(os::cdevinfoReadHwData(r.p.hw, 0x10005), 0);
    EXPECT_THAT(device().takeLog(), ::testing::ElementsAre("R 1 " + std::to_string(c.registers)));
    EXPECT_EQ(r.p.hw.loggerMemory, c.registers == 42 ? memory : 0u);
    EXPECT_EQ(os::cdevinfoHasHarmonics(r), c.harmonics);
    EXPECT_EQ(os::cdevinfoReadModbusSource(r), 0);
    EXPECT_THAT(device().takeLog(), ::testing::SizeIs(c.modbusSource));
  }
}

TEST_F(Core, BusTypeAndModuleTests) {
  os::DeviceConfig r;
  r.p.hw.options = 0x12u << 8;
  EXPECT_EQ(os::cdevinfoHasEthernet(r), 0);
  EXPECT_EQ(os::cdevinfoHasSecondRS485(r), 1);
  EXPECT_EQ(os::cdevinfoHasProfibus(r), 0);
  r.p.hw.options = 0x02u << 8;
  r.p.profi.flags = 0;
  EXPECT_EQ(os::cdevinfoHasProfibus(r), 1);
  EXPECT_EQ(os::cdevinfoHasProfibusMaster(r), 0);
  r.p.profi.flags = 1;
  EXPECT_EQ(os::cdevinfoHasProfibusMaster(r), 1);

  struct Case {
    std::uint8_t module;
    int kind, output, relay;
    float nominal, range;
  };
  const Case cases[] = {
      {0xFF, 7, 0, 1, 0, 0}, {0x49, 1, 1, 1, 20, 40}, {0x03, 3, 0, 0, 1, 1},
      {0x54, 4, 1, 1, 1, 1}, {0x0B, 3, 0, 0, 1, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.module));
    r.p.hw.modules[4] = c.module;
    EXPECT_EQ(os::cdevinfoGetModuleType(r, 4), c.kind);
    EXPECT_EQ(os::cdevinfoIsModuleOutput(r, 4), c.output);
    EXPECT_EQ(os::cdevinfoIsRelaisType(r, 4), c.relay);
    EXPECT_FLOAT_EQ(os::cdevinfoGetHwNennRange(c.module), c.nominal);
    EXPECT_FLOAT_EQ(os::cdevinfoGetHwRange(c.module), c.range);
  }
  EXPECT_EQ(os::cdevinfoGetModuleType(r, 11), 0);
  EXPECT_EQ(os::cdevinfoGetModuleType(r, -1), 0);
  EXPECT_EQ(os::cdevinfoCmpIo(0x0B, 0x0C), 0);
  EXPECT_EQ(os::cdevinfoCmpIo(0x03, 0x04), 1);
  os::HardwareInfo a{}, b{};
  a.modules[5] = 0x0B;
  b.modules[5] = 0x0C;
  EXPECT_EQ(os::cdevinfoIsSameDevice(a, b), 1);
  EXPECT_EQ(os::cdevinfoHasHardwareChanged(a, b), 1);
}

// The check keeps every character the device's tag field holds; only a control character
// ends the tag, and a tag with nothing printable becomes "_".
TEST_F(Core, TagCheck) {
  struct Case {
    const char *tag, *checked;
  };
  const Case cases[] = {{"Feeder_1", "Feeder_1"},
                        {"F3-OSTRA", "F3-OSTRA"},
                        {"1st feeder", "1st feeder"},
                        {"A b", "A b"},
                        {"Stra\xDF"
                         "e",
                         "Stra\xDF"
                         "e"},
                        {"Fe\x01"
                         "eder",
                         "Fe"},
                        {"", "_"},
                        {"\t", "_"}};
  for (const Case &c : cases) {
    os::DeviceConfig r;
    std::memset(r.p.texts.tag, 'x', sizeof r.p.texts.tag);
    std::memcpy(r.p.texts.tag, c.tag, std::strlen(c.tag) + 1);
    os::cdevinfoCheckLimits(r);
    EXPECT_STREQ(r.p.texts.tag, c.checked) << c.tag;
  }
}

TEST_F(Core, TextsWithoutTerminatorAreEndedInsideTheirFields) {
  std::uint8_t row[80];
  std::memset(row, 'D', 48);
  std::memset(row + 48, 'T', 32);
  os::DeviceConfig r;
  os::cdevinfoGetParsFromBuffer(r, row);
  EXPECT_EQ(std::strlen(r.p.texts.description), 47u);
  EXPECT_EQ(std::strlen(r.p.texts.tag), 31u);
  // The host's description: cut to 47 characters, its buffer never written.
  std::string longText(200, 'L');
  const std::string copy = longText;
  os::cdevinfoSetDescription(r, longText.data());
  EXPECT_EQ(std::strlen(r.p.texts.description), 47u);
  EXPECT_EQ(longText, copy);
}

TEST_F(Core, AHardwareChangeRebuildsOnlyTheChangedPositionsAndKeepsByte11) {
  os::DeviceConfig r;
  os::configSetDefaultPars(r);
  for (auto &slot : r.p.io)
    std::memset(&slot.digital, 0x77, sizeof slot.digital);
  std::uint8_t old[12];
  std::memcpy(old, r.p.hw.modules, 12);
  r.p.hw.modules[4] = 0x03;
  r.p.hw.modules[11] = 0x42;
  EXPECT_EQ(os::cdevinfoChangeHardware(r, old), 1);
  EXPECT_EQ(r.p.hw.modules[4], 0x03);
  EXPECT_EQ(r.p.hw.modules[11], old[11]);
  for (int p = 0; p < 11; ++p)
    EXPECT_EQ(r.p.io[p].digital.unitOrMeasType, p == 4 ? 0 : 0x7777) << p;
  std::memcpy(old, r.p.hw.modules, 12);
  EXPECT_EQ(os::cdevinfoChangeHardware(r, old), 0);
}

TEST_F(Core, OptionLayouts) {
  for (int option = 0; option <= 2; ++option) {
    std::uint8_t m[12] = {};
    os::GetHwInfoFromOption(option, m);
    EXPECT_EQ(os::GetOptionFromHwInfo(m), option);
  }
  std::uint8_t m[12];
  os::GetHwInfoFromOption(2, m);
  EXPECT_EQ(m[3], 0x54);
  EXPECT_EQ(m[6], 0x0B);
  EXPECT_EQ(m[10], 0x49);
}

TEST_F(Core, BufferDescriptionStaysInsideItsCapacity) {
  os::DeviceConfig r;
  os::configSetDefaultPars(r);
  const std::uint16_t codes[3] = {256, 257, 264};
  char text[12] = "ab";
  os::cdevinfoGetBufferDescription(r, codes, -1, 3, text, sizeof text);
  EXPECT_LT(std::strlen(text), sizeof text);
  EXPECT_EQ(std::string(text).substr(0, 2), "ab");
}

// The host's interface record through slot 8 only when the host talks serially.
TEST_F(Core, SerialSettingsGoToTheHostOnlyForTheSerialInterface) {
  static int interfaceType = 0;
  static int setCalls = 0;
  DeviceImports t = fakeHost();
  t.GetInterface = [](int, int *type, void *) {
    *type = interfaceType;
    return 0;
  };
  t.SetInterface = [](int, int, void *record) {
    ++setCalls;
    const auto *rec = static_cast<const os::HostInterfaceRecord *>(record);
    EXPECT_EQ(rec->baud, 38400u);
    EXPECT_EQ(rec->stopBits, 2u);
    return 0;
  };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  os::DeviceConfig &r = addDevice(0x10005);
  r.p.modbus1.baudRate = 38400;
  r.p.modbus1.mode = 0x20;
  for (int type : {0, 1}) {
    interfaceType = type;
    setCalls = 0;
    os::cdevinfoSetSerialSettings(&r, 0);
    EXPECT_EQ(setCalls, type == 0 ? 1 : 0) << type;
  }
  os::cdevinfoSetSerialSettings(nullptr, 0);
}

// A TCP interface fills its own, larger record; the page's read of the serial settings must
// neither overrun its serial record (the sanitizer tree catches that) nor take TCP bytes as baud.
TEST_F(Core, ATcpInterfacesLargerRecordLeavesTheSerialSettingsAlone) {
  DeviceImports t = fakeHost();
  t.GetInterface = [](int, int *type, void *record) {
    *type = 1;
    if (record)
      std::memset(record, 0x5A, QXM_TCP_SETTINGS_BYTES);
    return 0;
  };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  os::DeviceConfig &r = addDevice(0x10005);
  r.p.modbus1.baudRate = 19200;
  r.p.modbus1.mode = 0x20;
  os::cdevinfoGetSerialSettings(&r, 0);
  EXPECT_EQ(r.hostSerial.interfaceId, 1);
  EXPECT_EQ(r.p.modbus1.baudRate, 19200u);
  EXPECT_EQ(r.p.modbus1.mode, 0x20);
}

} // namespace
} // namespace ostratest
