// The Sorn parameter buffer: its rows, the round trip through a buffer and the rules of the
// rows that do not copy every byte.
#include "fixture.h"

#include <qxm/sorn/pages/cmodule.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace sorntest {
namespace {

using Layout = Core;

TEST_F(Layout, RowsLieWhereTheDescriptorsPutThem) {
  const struct {
    int offset, size;
  } rows[sn::kBufferRows] = {{0, 66},   {66, 80},  {146, 8},   {154, 66}, {220, 36}, {256, 56}, {312, 10},
                             {322, 10}, {332, 10}, {342, 10},  {352, 10}, {362, 10}, {372, 10}, {382, 10},
                             {392, 40}, {432, 40}, {472, 40},  {512, 40}, {552, 96}, {648, 80}, {728, 60},
                             {788, 68}, {856, 34}, {890, 248}, {1138, 64}};
  const auto &layout = sn::BufferTable().layout();
  ASSERT_EQ(layout.rowCount(), sn::kBufferRows);
  for (int i = 0; i < sn::kBufferRows; ++i) {
    EXPECT_EQ(layout.offset(i), rows[i].offset) << "row " << i;
    EXPECT_EQ(layout.computedSize(i), rows[i].size) << "row " << i;
  }
  EXPECT_EQ(layout.totalBytes(), 1202);
  EXPECT_EQ(layout.entryCount(), 207);
  // Every block but hardware and security opens with a heading naming it.
  const int headings[sn::kBufferRows] = {0,   231, 143, 0,   212, 358, 517, 517, 517,  517, 517, 517, 517,
                                         517, 633, 633, 633, 633, 362, 848, 837, 1402, 513, 42,  362};
  for (int i = 0; i < sn::kBufferRows; ++i) {
    const auto &row = sn::BufferTable().row(i);
    if (headings[i] == 0)
      EXPECT_NE(qxm_par_code(row.info[0].TypeWord), QXM_PAR_HEADING) << "row " << i;
    else
      EXPECT_EQ(row.info[0].NameWord, headings[i]) << "row " << i;
  }
}

// A record with a value in every block, the modules of the fake SornX.
void fillRecord(sn::DeviceConfig &r) {
  const std::uint8_t modules[8] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  std::memcpy(r.p.hw.modules, modules, 8);
  r.p.hw.hwFlags = 0x003F;
  r.p.hw.versionMu = qxm::core::versionMake(1, 18, 1543);
  std::strcpy(r.p.texts.description, "North feeder");
  std::strcpy(r.p.texts.tag, "N1");
  r.p.modbus.baudRate = 38400;
  r.p.meas.netzform = 4;
  r.p.mean.meanType[0] = 256;
  r.p.mean.meanInterval = 15;
  r.p.meters.meterType[31] = 300;
  r.p.meters.meterExp[31] = -3;
  for (int p = 0; p < 2; ++p)
    r.p.io[p].anout.measType = static_cast<std::uint16_t>(260 + p);
  for (int p = 2; p < 6; ++p)
    r.p.io[p].digital.function = static_cast<std::uint16_t>(p + 1);
  r.p.limits.onValue[7] = 12.5f;
  r.p.logic.onDelay[1] = 77;
  r.p.display.line4[19] = 0xFA01;
  r.p.display.visibility[35] = 0x5A00; // the last activation byte
  r.p.floatMap.floatMap[59] = 3;
  std::strcpy(r.p.led.textB, "Alarm");
}

TEST_F(Layout, ABufferWrittenAndReadBackGivesTheSameRecord) {
  sn::DeviceConfig &a = addDevice((1 << 16) | 1);
  fillRecord(a);
  // A user name that is no password travels (the delivery name is the delivery password).
  std::memset(a.p.pw.userName, 0, sizeof a.p.pw.userName);
  std::memcpy(a.p.pw.userName, "Schicht", 7);
  std::vector<std::uint8_t> buffer(sn::kBufferBytes, 0);
  EXPECT_EQ(sn::configSetParsToBuffer(a, buffer.data()), 25);
  sn::DeviceConfig &b = addDevice((1 << 16) | 2);
  std::memcpy(b.p.hw.modules, a.p.hw.modules, 8); // same fitting: every I/O row copies
  sn::configGetParsFromBuffer(b, buffer.data(), 1.23f);
  // Everything but the passwords (never in a buffer) and the Modbus address word (the
  // record's own) comes back, the display block included.
  sn::SornParams expected = a.p;
  expected.pw = b.p.pw;
  std::memcpy(expected.pw.userName, a.p.pw.userName, sizeof a.p.pw.userName);
  expected.modbus.deviceAddr = b.p.modbus.deviceAddr;
  EXPECT_EQ(std::memcmp(&expected, &b.p, sizeof expected), 0);
  EXPECT_EQ(b.deviceId, sn::kTypeSornX); // from the variant in the hardware block
  EXPECT_EQ(b.p.modbus.deviceAddr, 2);
}

TEST_F(Layout, AnIoRowOfAPositionWithoutItsKindLeavesBothSides) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  fillRecord(r);
  std::vector<std::uint8_t> buffer(sn::kBufferBytes, 0xEE);
  sn::configSetParsToBuffer(r, buffer.data());
  // Position 2 holds a digital input: its analog-output row (offset 472) keeps the buffer's
  // bytes; position 6 holds no module: its digital row (372) does too.
  for (int off : {472, 372})
    EXPECT_EQ(buffer[static_cast<std::size_t>(off)], 0xEE) << off;
  const auto ao2 = r.p.io[2].anout;
  const auto d6 = r.p.io[6].digital;
  std::memset(buffer.data() + 472, 0x11, 40);
  std::memset(buffer.data() + 372, 0x11, 10);
  sn::configGetParsFromBuffer(r, buffer.data(), 1.23f);
  EXPECT_EQ(std::memcmp(&ao2, &r.p.io[2].anout, sizeof ao2), 0);
  EXPECT_EQ(std::memcmp(&d6, &r.p.io[6].digital, sizeof d6), 0);
}

TEST_F(Layout, NoPasswordReachesABufferOrAText) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  std::strcpy(r.p.pw.adminPassword, "secret1");
  std::strcpy(r.p.pw.userName, "operator");
  std::strcpy(r.p.pw.userPassword, "secret2");
  std::vector<std::uint8_t> buffer(sn::kBufferBytes, 0xEE);
  sn::configSetParsToBuffer(r, buffer.data());
  const std::uint8_t *row = buffer.data() + 154;
  EXPECT_EQ(std::vector<std::uint8_t>(row + 6, row + 26), std::vector<std::uint8_t>(20, 0));
  EXPECT_EQ(std::vector<std::uint8_t>(row + 46, row + 66), std::vector<std::uint8_t>(20, 0));
  EXPECT_STREQ(reinterpret_cast<const char *>(row + 26), "operator");
  // Taking the row back keeps the record's passwords.
  sn::configGetParsFromBuffer(r, buffer.data(), 1.23f);
  EXPECT_STREQ(r.p.pw.adminPassword, "secret1");
  EXPECT_STREQ(r.p.pw.userPassword, "secret2");
  for (int index = 19 + 3 + 4 + 3; index < 19 + 3 + 4 + 6; ++index) {
    char text[256] = {};
    deviceParamString((1 << 16) | 1, index, -1, text);
    EXPECT_STREQ(text, "******") << index;
  }
}

TEST_F(Layout, AWrongDescriptorIsReportedOnceAsALayoutFault) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  std::vector<sn::SornBufferRow> rows(sn::configBufferRows().begin(), sn::configBufferRows().end());
  const ParInfo wrong[] = {{qxm_par_type_word(QXM_PAR_HEADING, 0), 212}, {qxm_par_type_word(QXM_PAR_BYTE, 4), 1}};
  static const int wrongSize = 2;
  rows[4].info = wrong;
  rows[4].count = &wrongSize;
  rows[6].byteSize = 11;
  sn::SornBlockTable table(rows);
  hostCalls().clear();
  EXPECT_EQ(sn::configInitBufferTable(&r, table), QXM_ERR_SOFTWARE);
  EXPECT_THAT(hostCalls(), ::testing::ElementsAre("ErrorMessage(11,8,65537,-19)"));
  hostCalls().clear();
  EXPECT_EQ(sn::configInitBufferTable(&r, sn::BufferTable()), 0);
  EXPECT_TRUE(hostCalls().empty());
}

TEST_F(Layout, ParameterTexts) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 1);
  fillRecord(r);
  for (int i = 0; i < 32; ++i)
    r.p.meters.meterExp[i] = static_cast<std::int16_t>(i % 13 - 3);
  const int a = (1 << 16) | 1;
  hostWords().insert({{633, "Analogausgang"}, {385, "Digitaleingang"}, {562, "Digitalausgang"}, {902, "Relais"}});
  const struct {
    int index, sub;
    const char *text;
  } cases[] = {
      {0, -1, ""},
      {1, -1, "Analogausgang, Analogausgang, Digitaleingang, Digitalausgang, Relais, Relais"},
      {3, 0, "3xU, 3xI"},
      {20, 0, "North feeder"},
      {21, 0, "N1"},
      // One exponent as the meters page's ring names it, with its meter's unit.
      {206, 31, "99999999.9 kAh"},
      {206, 2, "99999999.9"},
      {206, -1,
       "-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -3, -2, -1, 0, 1, "
       "2"},
  };
  for (const auto &c : cases) {
    char text[256] = "stale";
    deviceParamString(a, c.index, c.sub, text);
    EXPECT_STREQ(text, c.text) << c.index << "/" << c.sub;
  }
  char text[256] = "stale";
  deviceParamString(a, 207, -1, text);
  EXPECT_STREQ(text, "stale");
}

TEST_F(Layout, AStoredSetWithAnotherFittingEndsWithTheStoredBlocks) {
  sn::DeviceConfig &a = addDevice((1 << 16) | 1);
  fillRecord(a);
  std::vector<std::uint8_t> buffer(sn::kBufferBytes, 0);
  sn::configSetParsToBuffer(a, buffer.data());
  sn::DeviceConfig &b = addDevice((1 << 16) | 2); // default fitting: four analog outputs
  deviceSetDevice((1 << 16) | 2);
  deviceSetParsToPanel(1, 0, reinterpret_cast<char *>(buffer.data()), 1.23f);
  EXPECT_EQ(std::memcmp(b.p.hw.modules, a.p.hw.modules, 8), 0);
  for (int p = 2; p < 6; ++p)
    EXPECT_EQ(b.p.io[p].digital.function, p + 1) << p;
  EXPECT_EQ(b.p.io[1].anout.measType, 261);
}

// A parameter file names each value by its descriptor's word: every word has a text.
TEST_F(Layout, EveryDescriptorWordHasATextInBothLanguages) {
  int n = 0;
  const ParInfo *list = sn::configGetParamInfo(nullptr, &n, 1.23f);
  ASSERT_EQ(n, 207);
  for (const char *file : {"LangGERMAN.txt", "LangENGLISH.txt"}) {
    std::ifstream in(std::string(QXM_SOURCE_DIR) + "/data/Language/" + file, std::ios::binary);
    std::vector<std::string> lines{""};
    for (std::string line; std::getline(in, line);)
      lines.push_back(line.substr(0, line.find('\r')));
    for (int i = 0; i < n; ++i) {
      const int w = list[i].NameWord;
      ASSERT_LT(w, static_cast<int>(lines.size())) << file << " entry " << i;
      EXPECT_FALSE(lines[static_cast<std::size_t>(w)].empty()) << file << " word " << w << " (entry " << i << ")";
    }
  }
}

} // namespace
} // namespace sorntest
