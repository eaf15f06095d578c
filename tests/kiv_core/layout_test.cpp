// The parameter set: sizes and entry counts by version, the block offsets, the slot unions,
// the layout check, the round trip through a buffer and the old, shorter set.
#include "fixture.h"

#include <qxm/kiv/pages/canout_tab.h>
#include <qxm/kiv/pages/cdout.h>

#include <qxm/core/parinfo.h>
#include <qxm/kiv/pages/paraminfo.h>

#include <cstring>
#include <vector>

namespace kivtest {
namespace {

// A display's settings as the register image they begin with.
std::uint8_t *imageOf(qxm::kiv::KivDisplaySettings &d) { return reinterpret_cast<std::uint8_t *>(&d); }

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using Layout = Core;

TEST_F(Layout, SizesAndEntriesByVersion) {
  kv::DeviceConfig &r = addDevice(0x10005);
  struct Case {
    float version;
    int entries, bytes;
  };
  for (const Case &c : {Case{1.17f, 513, 3397}, Case{1.17882f, 541, 3830}, Case{1.34f, 541, 3830}}) {
    int n = 0;
    ParInfo *list = kv::configGetParamInfo(&r, &n, c.version);
    EXPECT_EQ(n, c.entries) << c.version;
    const qxm::core::ParList l(list, static_cast<std::size_t>(n));
    EXPECT_TRUE(qxm::core::parListValid(l)) << c.version;
    EXPECT_EQ(qxm::core::parSetSize(l), c.bytes) << c.version;
    EXPECT_EQ(kv::kivSetTable(&r, c.version).layout().totalBytes(), c.bytes) << c.version;
  }
  EXPECT_THAT(hostCalls(), IsEmpty()); // every real row fits its declared size
}

TEST_F(Layout, TheBlocksStandAtTheirOffsets) {
  const auto &t = kv::kivSetTable(nullptr, 1.34f);
  std::vector<int> offsets;
  for (int i = 0; i < t.rowCount(); ++i)
    offsets.push_back(t.layout().offset(i));
  EXPECT_THAT(offsets,
              ElementsAre(0, 268, 300, 428, 668, 708, 748, 788, 828, 1340, 1344, 2978, 3074, 3084, 3397, 3710));
}

TEST_F(Layout, EachSlotUnionNamesTheModuleItHolds) {
  kv::DeviceConfig &r = addDevice(0x10005);
  const std::uint8_t fitting[4] = {0x41, 0x00, 0x43, 0x45};
  std::memcpy(r.p.ident.moduleType, fitting, 4);
  int n = 0;
  ParInfo *list = kv::configGetParamInfo(&r, &n, 1.34f);
  std::vector<int> members;
  for (int pos : {73, 150, 227, 304}) {
    EXPECT_EQ(list[pos].TypeWord, (6 << 8) | QXM_PAR_UNION) << pos;
    EXPECT_EQ(list[pos - 1].TypeWord, QXM_PAR_HEADING) << pos;
    members.push_back(list[pos].NameWord);
  }
  EXPECT_THAT(members, ElementsAre(1, 0, 3, 5));
  // a kind the union has no member for names the empty member
  r.p.ident.moduleType[1] = 0x46;
  r.p.ident.moduleType[3] = 0x07;
  list = kv::configGetParamInfo(&r, &n, 1.34f);
  EXPECT_EQ(list[150].NameWord, 0);
  EXPECT_EQ(list[304].NameWord, 0);
  EXPECT_TRUE(qxm::core::parListValid(qxm::core::ParList(list, static_cast<std::size_t>(n))));
}

TEST_F(Layout, ARowThatDoesNotFitIsReportedOncePerComputation) {
  static const int count = 2;
  static const ParInfo wrong[] = {{QXM_PAR_HEADING, 1}, {QXM_PAR_LONG, 2}}; // 4 bytes, declared 6
  const qxm::drivercore::BlockRow<kv::DeviceConfig> rows[] = {
      {&kv::cmeasParamInfoSize, kv::cmeasParamInfo, 32}, {&count, wrong, 6}, {&count, wrong, 6}};
  kv::KivBlockTable t(rows, kv::kivBlockSize);
  EXPECT_EQ(kv::kivCheckLayout(t, 0x10005), 2);
  EXPECT_EQ(kv::kivCheckLayout(t, 0x10005), 2);
  EXPECT_THAT(hostCalls(), ElementsAre("ErrorMessage(11,3,65541,-19)", "ErrorMessage(11,3,65541,-19)"));
}

// A record with something in every block.
void fill(kv::DeviceConfig &r) {
  // Digital modules as a device reports them: what the device-information page reads back.
  r.p.ident.moduleType[2] = 0x0B;
  r.p.ident.moduleType[3] = 0x0C;
  // Settings the measurement and mean pages keep as they are when they read their panels back.
  r.p.meas = kv::KivMeasBlock{4, 0x09, 6000, 20000.0f, 100.0f, 1000.0f, 1.0f, 120.0f, 1.2f, 8, 15};
  r.p.mean.group[1].interval = 60;
  // The analog outputs follow U1N (a channel without a quantity shows its points as 0).
  for (int ch = 0; ch < 2; ++ch) {
    kv::KivAnOutChannel c = kv::canoutChannel(&r, 0, ch);
    c.measType = 1;
    c.measOffset = 2;
    kv::canoutStoreChannel(&r, 0, ch, c);
  }
  // A description as a page stores it: zeros after the text.
  std::memset(r.p.io[2].descr[1], 0, sizeof r.p.io[2].descr[1]);
  std::strcpy(r.p.io[2].descr[1], "Pump");
  // The digital outputs as their check leaves them (status and always-set bits).
  kv::cdoutCheckLimits(&r, -1);
  // A frequency limit at 50 %: it survives the way through the table.
  r.p.limits.type[63] = 1;
  r.p.limits.offset[63] = 58;
  r.p.limits.on[63] = 8192;
  r.p.meters.tariffMask = 0x0D0; // bit 5 would be the analog-input slot's third channel, which it has not
  std::strcpy(r.p.logic.offText[31], "LAST");
  r.p.logger.block.minMaxInterval = 600;
  imageOf(r.p.displays.display[0])[52] = 0x11;
  imageOf(r.p.displays.display[0])[54] = 0x22;
  imageOf(r.p.displays.display[1])[313] = 0x33;
  r.p.floats.words[59] = 0xBEEF;
  r.p.writeProtection = 1;
  std::strcpy(r.p.description, "Round trip");
}

TEST_F(Layout, ARecordTravelsThroughABufferAndBack) {
  kv::DeviceConfig &a = addDevice(0x10005);
  kv::DeviceConfig &b = addDevice(0x10006);
  fill(a);
  std::vector<char> one(kv::kFullSetBytes, '\xEE'), two(kv::kFullSetBytes, '\xEE');
  kv::configSetParsToBuffer(&a, one.data(), kv::kOwnVersion);
  // the recorder's fields, not what the buffer held before
  EXPECT_EQ(std::vector<char>(one.begin() + 3074, one.begin() + 3084),
            (std::vector<char>{0, 0, 0, 0, 0, 0, 1, 1, '\xFF', '\xFF'}));
  kv::configGetParsFromBuffer(&b, one.data(), kv::kOwnVersion);
  kv::configSetParsToBuffer(&b, two.data(), kv::kOwnVersion);
  EXPECT_EQ(one, two);
  EXPECT_EQ(std::memcmp(&a.p.meas, &b.p.meas, sizeof a.p.meas), 0);
  EXPECT_STREQ(b.p.io[2].descr[1], "Pump");
  EXPECT_EQ(b.p.floats.words[59], 0xBEEF);
  EXPECT_EQ(imageOf(b.p.displays.display[1])[313], 0x33);
  // display 1's row leaves out image byte 53
  EXPECT_EQ(static_cast<unsigned char>(one[3084 + 52]), 0x11);
  EXPECT_EQ(static_cast<unsigned char>(one[3084 + 53]), 0x22);
  EXPECT_EQ(b.fullAddr, 0x10006); // the address is the record's own
}

TEST_F(Layout, AnOldSetIsReadOnlyAsFarAsItGoes) {
  kv::DeviceConfig &a = addDevice(0x10005);
  kv::DeviceConfig &b = addDevice(0x10006);
  fill(a);
  imageOf(b.p.displays.display[1])[1] = 33; // a contrast the display's check keeps
  b.p.floats.words[0] = 7;
  std::vector<char> full(kv::kFullSetBytes);
  kv::configSetParsToBuffer(&a, full.data(), kv::kOwnVersion);
  // exactly the bytes of the old layout: a read past them is a heap overflow
  std::vector<char> old(full.begin(), full.begin() + kv::kOldSetBytes);
  old.shrink_to_fit();
  deviceSetDevice(0x10006);
  deviceSetParsToPanel(1, 0, old.data(), 1.17f);
  EXPECT_EQ(imageOf(b.p.displays.display[1])[1], 33); // display 2 keeps its settings
  EXPECT_EQ(b.p.floats.words[0], 0);                  // the Modbus image takes its defaults
  EXPECT_EQ(imageOf(b.p.displays.display[0])[52], 0x11);
  EXPECT_STREQ(b.p.description, "Round trip");
  // and an old set is written as far as it goes
  std::vector<char> out(kv::kOldSetBytes);
  out.shrink_to_fit();
  deviceGetParsFromPanel(1, 0, out.data(), 1.17f);
  EXPECT_TRUE(std::equal(out.begin(), out.begin() + 3074, full.begin()));
}

TEST_F(Layout, ValueTextsWalkThePartsInListOrder) {
  kv::DeviceConfig &r = addDevice(0x10005);
  char text[64];
  struct Case {
    int index;
    const char *text;
  };
  // 60-71: the twelve channel descriptions; 59 (their heading) and 72 (slot 1's heading)
  // answer as one past the part before
  for (const Case &c :
       {Case{60, "I/O 1 C1"}, Case{64, "I/O 2 C2"}, Case{71, "I/O 4 C3"}, Case{59, ""}, Case{72, ""}, Case{75, ""},
        // the headings of the logger and of both displays, of a device that has them, print nothing
        Case{462, ""}, Case{487, ""}, Case{513, ""}}) {
    std::strcpy(text, "untouched");
    kv::configGetParamValue(&r, c.index, 0, text);
    EXPECT_STREQ(text, c.text) << c.index;
  }
  std::strcpy(text, "untouched");
  kv::configGetParamValue(&r, 541 + 30, 0, text);
  EXPECT_STREQ(text, "untouched");
}

TEST_F(Layout, ChannelTextsOfTheSlots) {
  kv::DeviceConfig &r = addDevice(0x10005);
  r.p.ident.moduleType[1] = 0x41; // ANOUT in slot 2
  r.p.ident.moduleType[2] = 0x45; // HVIN in slot 3
  struct Case {
    int index, sub;
    const char *text;
  };
  for (const Case &c : {Case{5150, 10, "C2"}, Case{5150, 2, ""}, Case{5150, 0, "C1"}, Case{5150, 20, ""},
                        Case{5227, 1, ""}, Case{5073, 0, "C1"}, Case{5999, 14, "C2"}}) {
    char text[16] = "x";
    kv::configGetModuleChannelNumber(&r, c.index, c.sub, text);
    EXPECT_STREQ(text, c.text) << c.index << " " << c.sub;
  }
}

} // namespace
} // namespace kivtest
