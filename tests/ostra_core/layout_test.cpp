// The three layouts of the parameter set, the buffer copies and the parameter texts.
#include "fixture.h"

#include <qxm/ostra/pages/ctftdisp.h>

#include <qxm/ostra/pages/cmodule.h>
#include <qxm/ostra/pages/cprofi.h>

#include <cstring>

namespace ostratest {
namespace {

using ::testing::Each;
using ::testing::Eq;

TEST_F(Core, LayoutsByVersion) {
  struct Case {
    float version;
    int rows, entries, bytes, loggerOffset, tftSettings, tftPages;
  };
  const Case cases[] = {
      {1.15f, 30, 254, 1574, 916, -1, -1},     {1.16f, 32, 279, 1624, 928, -1, -1},
      {1.25f, 32, 279, 1624, 928, -1, -1},     {1.26f, 34, 888, 8054, 928, 1624, 1654},
      {1.34f, 34, 888, 8054, 928, 1624, 1654},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    os::OstraBlockTable &t = os::configTableForVersion(c.version);
    EXPECT_EQ(t.rowCount(), c.rows);
    EXPECT_EQ(t.layout().entryCount(), c.entries);
    EXPECT_EQ(t.layout().totalBytes(), c.bytes);
    EXPECT_EQ(t.layout().offset(23), c.loggerOffset);
    EXPECT_EQ(t.layout().offset(32), c.tftSettings);
    EXPECT_EQ(t.layout().offset(33), c.tftPages);
    EXPECT_EQ(os::configParamCount(c.version), c.entries);
    int count = 0;
    os::configGetParamInfo(nullptr, &count, c.version);
    EXPECT_EQ(count, c.entries);
  }
  // Every descriptor fits its declared size: building the tables reports nothing.
  EXPECT_EQ(os::configInitBufferTables(nullptr), 0);
  EXPECT_TRUE(hostCalls().empty());
}

TEST_F(Core, AWrongDescriptorIsReportedOncePerComputation) {
  static const ParInfo wrong[] = {{qxm_par_type_word(QXM_PAR_WORD, 3), 1}}; // 6 bytes, declared 8
  static const int wrongSize = 1;
  const qxm::drivercore::BlockRow<os::DeviceConfig> rows[] = {{&wrongSize, wrong, 8}, {&wrongSize, wrong, 8}};
  os::OstraBlockTable t(rows);
  os::DeviceConfig &r = addDevice(0x10005);
  hostCalls().clear();
  EXPECT_EQ(os::configInitBufferTable(&r, t), 2);
  EXPECT_EQ(os::configInitBufferTable(&r, t), 2);
  EXPECT_THAT(hostCalls(), ::testing::ElementsAre("ErrorMessage(11,4,65541,-19)", "ErrorMessage(11,4,65541,-19)"));
  EXPECT_EQ(t.layout().offset(1), 6); // the computed offsets hold
}

// A record whose every block holds a pattern.
void fillPattern(os::DeviceConfig &r) {
  auto *bytes = reinterpret_cast<std::uint8_t *>(&r.p);
  for (std::size_t i = 0; i < sizeof r.p; ++i)
    bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // Fields a buffer does not carry or a take fixes keep recognisable values.
  r.p.texts.description[os::kDescriptionSize - 1] = '\0';
  r.p.texts.tag[os::kTagSize - 1] = '\0';
  r.p.zone.dstMonth = 4;
  r.p.zone.stdMonth = 10;
  for (os::TftPage &page : r.p.tftPages)
    page.spareWords[0] = page.spareWords[1] = 0; // sent as 0
  os::ctftdispCheckLimits(r);                    // taking the TFT rows repairs the data
}

TEST_F(Core, ABufferOf134RoundTripsAndA116ReadTakesRows0To31) {
  os::DeviceConfig &a = addDevice(0x10005);
  fillPattern(a);
  std::vector<std::uint8_t> buffer(8054, 0);
  EXPECT_EQ(os::configSetParsToBuffer(a, buffer.data(), 1.34f), 34);

  os::DeviceConfig b;
  os::configSetDefaultPars(b);
  b.p.hw = a.p.hw; // the same modules, so every digital row is taken
  EXPECT_EQ(os::configGetParsFromBuffer(b, buffer.data(), 1.34f), 34);
  b.p.modbus1.address = a.p.modbus1.address; // a loaded set keeps the record's own address
  std::vector<std::uint8_t> again(8054, 0);
  os::configSetParsToBuffer(b, again.data(), 1.34f);
  EXPECT_EQ(again, buffer);
  EXPECT_EQ(0, std::memcmp(b.p.tftPages, a.p.tftPages, sizeof a.p.tftPages));
  EXPECT_EQ(0, std::memcmp(&b.p.zone, &a.p.zone, sizeof a.p.zone));

  os::DeviceConfig c;
  os::configSetDefaultPars(c);
  c.p.hw = a.p.hw;
  const os::TftPage pagesBefore = c.p.tftPages[0];
  EXPECT_EQ(os::configGetParsFromBuffer(c, buffer.data(), 1.16f), 32);
  std::uint8_t profiA[8] = {}, profiC[8] = {};
  os::cprofiSetParsToBuffer(a, profiA);
  os::cprofiSetParsToBuffer(c, profiC);
  EXPECT_EQ(0, std::memcmp(profiC, profiA, sizeof profiA));                      // row 31
  EXPECT_EQ(0, std::memcmp(&c.p.tftPages[0], &pagesBefore, sizeof pagesBefore)); // rows 32-33 not taken
}

TEST_F(Core, DigitalRowsOfPositionsWithoutADigitalModuleKeepTheBuffersBytes) {
  os::DeviceConfig &r = addDevice(0x10005);
  r.p.hw.modules[3] = 0xFF; // none
  r.p.hw.modules[1] = 0x03; // digital input
  std::memset(&r.p.io[1].digital, 0x11, sizeof r.p.io[1].digital);
  std::memset(&r.p.io[3].digital, 0x22, sizeof r.p.io[3].digital);
  std::vector<std::uint8_t> buffer(8054, 0xEE);
  os::configSetParsToBuffer(r, buffer.data(), 1.34f);
  const int row6 = os::configTableFull().layout().offset(6);
  EXPECT_THAT(std::vector<std::uint8_t>(buffer.begin() + row6 + 8, buffer.begin() + row6 + 16), Each(Eq(0x11)));
  EXPECT_THAT(std::vector<std::uint8_t>(buffer.begin() + row6 + 24, buffer.begin() + row6 + 32), Each(Eq(0xEE)));
  os::configGetParsFromBuffer(r, buffer.data(), 1.34f);
  std::uint8_t kept[sizeof r.p.io[3].digital];
  std::memcpy(kept, &r.p.io[3].digital, sizeof kept);
  EXPECT_THAT(kept, Each(Eq(0x22)));
}

TEST_F(Core, ParameterTextsByGlobalIndex) {
  os::DeviceConfig &r = addDevice(0x10005);
  hostWords().insert({{902, "Relais"}, {385, "Digitaleingang"}, {562, "Digitalausgang"}});
  char text[os::kParamTextCapacity] = "unchanged";
  deviceParamString(0x10005, 0, 0, text);
  // The first hardware entry by its kind's symbol: module byte 0 of the defaults (0x54, a relay,
  // a digital output).
  EXPECT_STREQ(text, "DOUT");
  deviceParamString(0x10005, 0, -1, text);
  // All twelve module bytes, an empty position and the byte after the positions as "---".
  EXPECT_STREQ(text, "DOUT, DIN, DOUT, ---, ---, ---, ---, ---, ---, ---, ---, ---");
  r.p.hw.modules[7] = 0x49; // an analog output
  deviceParamString(0x10005, 0, 7, text);
  EXPECT_STREQ(text, "ANOUT");
  deviceParamString(0x10005, 0, 12, text);
  EXPECT_STREQ(text, "");
  deviceParamString(0x10005, 4, 0, text);
  EXPECT_STREQ(text, "1.18.1543");
  deviceParamString(0x10005, 14, 0, text); // description
  EXPECT_STREQ(text, "Feeder");
  std::strcpy(text, "unchanged");
  deviceParamString(0x10005, 887, 0, text); // last entry of the last TFT page: an empty text
  EXPECT_STREQ(text, "");
  std::strcpy(text, "unchanged");
  EXPECT_EQ(os::configGetParamValue(r, 888, 0, text), 0);
  EXPECT_STREQ(text, "unchanged");
  EXPECT_EQ(os::configGetParamValue(r, 890, 0, text), 2);
  deviceParamString(0x10006, 0, 0, text); // no record at that address
  EXPECT_STREQ(text, "unchanged");
}

// A list longer than a few hundred characters is printed whole: the float register map of
// sixty meter quantities ends with its sixtieth symbol, not in the middle of a word.
TEST_F(Core, ALongQuantityListIsPrintedWhole) {
  os::DeviceConfig &r = addDevice(0x10005);
  for (std::uint16_t &q : r.p.mapFloat.quantity)
    q = 0x0701; // POUT_HT
  std::vector<char> text(3000, '\0');
  deviceParamString(0x10005, 245, -2, text.data());
  std::string expected = "POUT_HT";
  for (int k = 1; k < 60; ++k)
    expected += ", POUT_HT";
  EXPECT_EQ(std::string(text.data()), expected);
}

TEST_F(Core, TheSecurityRowNeverCarriesPasswords) {
  os::DeviceConfig &r = addDevice(0x10005);
  std::memcpy(r.p.security.adminPassword, "secret-admin-pass-20", 20);
  std::vector<std::uint8_t> buffer(8054, 0xEE);
  os::configSetParsToBuffer(r, buffer.data(), 1.34f);
  const int at = os::configTableFull().layout().offset(3);
  EXPECT_THAT(std::vector<std::uint8_t>(buffer.begin() + at + 6, buffer.begin() + at + 26), Each(Eq(0)));
  EXPECT_THAT(std::vector<std::uint8_t>(buffer.begin() + at + 46, buffer.begin() + at + 66), Each(Eq(0)));
  // The delivery user name "wibo" is also the delivery user password: withheld too.
  EXPECT_THAT(std::vector<std::uint8_t>(buffer.begin() + at + 26, buffer.begin() + at + 46), Each(Eq(0)));
  char text[os::kParamTextCapacity];
  const int first = os::configTableFull().layout().entryCount() - 888; // 0
  for (int e = 3; e <= 5; ++e) {
    os::configGetParamValue(r, first + 13 + 3 + 3 + e, 0, text);
    EXPECT_STREQ(text, "******");
  }
  // A file that holds passwords is still read as it stands.
  std::memcpy(buffer.data() + at + 6, "fromfile", 8);
  os::configGetParsFromBuffer(r, buffer.data(), 1.34f);
  EXPECT_EQ(std::string(r.p.security.adminPassword, 8), "fromfile");
}

TEST_F(Core, SetInfoChecksTheCountsOfAFile) {
  struct Case {
    int paramType, parSets, parameters;
    float version;
    int result;
  };
  const Case cases[] = {
      {0, 1, 254, 1.15f, 0},
      {0, 1, 279, 1.16f, 0},
      {0, 1, 279, 1.25f, 0},
      {0, 1, 888, 1.26f, 0},
      {0, 1, 888, 1.34f, 0},
      {0, 1, 279, 1.34f, -23},
      {0, 2, 888, 1.34f, -23},
      {0, 1, 254, 1.16f, -23},
      {1 | 12 << 8, 40, 5, 1.34f, 0},
      {1 | 12 << 8, 40, 7, 1.34f, -23},
      {2, 0, 0, 1.34f, 0},
      {2, 1, 0, 1.34f, -23},
      {7, 9, 9, 1.34f, 0},
  };
  addDevice(0x10005);
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.paramType << " " << c.parSets << " " << c.parameters << " " << c.version);
    const DeviceInfo before = os::Device1Info;
    EXPECT_EQ(deviceSetInfo(c.paramType, c.parSets, c.parameters, c.version), c.result);
    if ((c.paramType & 0xFF) == 1 && c.result < 0) {
      EXPECT_EQ(os::Device1Info.ParSets, before.ParSets); // nothing changed on -23
    }
  }
  EXPECT_EQ(deviceGetDeviceInfo(0x10005, 0, 1.15f)->Parameters, 254);
  EXPECT_EQ(deviceGetDeviceInfo(0x10005, 0, 1.2f)->Parameters, 279);
  EXPECT_EQ(deviceGetDeviceInfo(0x10005, 0, 1.34f)->Parameters, 888);
}

} // namespace
} // namespace ostratest
