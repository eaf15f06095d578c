// The delivery state of a new record, read back from its parameter buffer, and the module
// defaults of the slots.
#include "fixture.h"

#include <cstring>
#include <vector>

namespace kivtest {
namespace {

using Defaults = Core;

std::uint16_t u16(const std::vector<char> &b, int at) {
  std::uint16_t v;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}
std::uint32_t u32(const std::vector<char> &b, int at) {
  std::uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
float f32(const std::vector<char> &b, int at) {
  float v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
std::string str(const std::vector<char> &b, int at, int n) {
  return std::string(b.data() + at, strnlen(b.data() + at, n));
}

TEST_F(Defaults, EveryBlockOfANewRecordHoldsItsDeliveryValue) {
  kv::DeviceConfig &r = addDevice(0x10005, "KIV");
  std::vector<char> b(kv::kFullSetBytes);
  kv::configSetParsToBuffer(&r, b.data(), kv::kOwnVersion);
  struct Word {
    int at;
    unsigned value;
    int bytes;
  };
  const Word words[] = {// identification 0x41 0x42 0x43 0x44, display 1, bus 0, options 0x00F3, registers 6-15
                        {0, 0x4241, 2},
                        {2, 0x4443, 2},
                        {4, 1, 1},
                        {5, 0, 1},
                        {6, 0x00F3, 2},
                        {8, 0, 2},
                        {10, 256, 2},
                        {12, 293, 2},
                        {14, 256, 2},
                        {22, 256, 2},
                        {24, 258, 2},
                        {26, 258, 2},
                        {28, 5000, 2},
                        // device numbers, address low byte, baud, serial flags, security, rights
                        {30, 2933u << 16, 4},
                        {58, 2933u << 16, 4},
                        {62, 5, 2},
                        {64, 19200, 4},
                        {68, 0x0018, 2},
                        {70, 0x5AA5, 2},
                        {72, 0, 2},
                        {76, 0, 2},
                        {218, 0, 2},
                        // measurement
                        {268, 4, 1},
                        {269, 0x08, 1},
                        {270, 5000, 2},
                        {296, 8, 2},
                        {298, 15, 2},
                        // mean values: sync 0, interval 1 in both groups
                        {300 + 60, 0, 2},
                        {300 + 62, 1, 2},
                        {364 + 62, 1, 2},
                        // limits and tariff mask
                        {828, 0, 2},
                        {1338, 0, 2},
                        {1340, 0, 4},
                        // logic: inputs 254, operation 0x80, delays 1, source 0
                        {1344 + 1280, 254, 1},
                        {1344 + 1280 + 95, 254, 1},
                        {1344 + 1376, 0x80, 1},
                        {1344 + 1472, 1, 2},
                        {1344 + 1536 + 62, 1, 2},
                        // the reset source limit 1 went to constant 0 when the logic page showed it:
                        // the device has no valid limit
                        {1344 + 1632, 254, 2},
                        // logger
                        {2978, 0x0070, 2},
                        {2980, 3000, 2},
                        {2984, 1000, 2},
                        {2986, 50, 2},
                        {2992, 100, 2},
                        {2978 + 88, 900, 4},
                        {2978 + 92, 1, 1},
                        {2978 + 93, 0, 1},
                        {2978 + 95, 1, 1},
                        // displays (rows: image byte 53 left out, the ten words from row byte 53)
                        {3084 + 1, 31, 1},
                        {3084 + 2, 100, 1},
                        {3084 + 8, 4, 1},
                        {3084 + 9, 30, 1},
                        {3084 + 10, 255, 1},
                        {3084 + 49, 255, 1},
                        {3084 + 50, 0, 1},
                        {3084 + 53, 38, 2},
                        {3084 + 71, 38, 2},
                        {3084 + 73, 0, 2},
                        {3397 + 1, 31, 1},
                        {3397 + 71, 38, 2},
                        // Modbus image
                        {3710, 0, 2},
                        {3828, 0, 2}};
  for (const Word &w : words) {
    const unsigned got = w.bytes == 1   ? static_cast<unsigned char>(b[static_cast<std::size_t>(w.at)])
                         : w.bytes == 2 ? u16(b, w.at)
                                        : u32(b, w.at);
    EXPECT_EQ(got, w.value) << "byte " << w.at;
  }
  const float floats[] = {400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 6.0f};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(f32(b, 272 + 4 * i), floats[i]) << i;
  EXPECT_EQ(str(b, 220, 48), "KIV");
  // the block carries the delivery access texts: password0, name1, password1, ... name3, password3
  const char *texts[] = {"dedid", "kolb6", "kolb6", "mivo7", "mivo7", "pesk8", "pesk8"};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(str(b, 78 + 20 * i, 20), texts[i]) << i;
  EXPECT_EQ(str(b, 1344, 20), "ON");
  EXPECT_EQ(str(b, 1344 + 20, 20), "ON");
  EXPECT_EQ(str(b, 1344 + 640, 20), "OFF");
  EXPECT_EQ(str(b, 1344 + 640 + 620, 20), "OFF");
  EXPECT_EQ(str(b, 428, 20), "I/O 1 C1");
  EXPECT_EQ(str(b, 428 + 200, 20), "I/O 4 C2");
  // Ethernet and the record's own state
  EXPECT_EQ(r.p.ether.ip[3], 101);
  EXPECT_EQ(r.p.ether.mask[3], 0);
  EXPECT_EQ(r.p.ether.gateway[3], 1);
  EXPECT_EQ(r.p.ether.port, 502);
  const std::uint8_t disturb[10] = {0, 0, 0, 0, 0, 0, 1, 1, 255, 255};
  char disturbBlock[10] = {};
  kv::cdisturbSetParsToBuffer(&r, disturbBlock);
  EXPECT_EQ(std::memcmp(disturbBlock, disturb, 10), 0);
  EXPECT_EQ(r.notebook.slot[kv::KIV_DISCARD_ON_HIDE], 1);
  EXPECT_EQ(r.notebook.slot[kv::VMEAS], -1);
  EXPECT_EQ(r.hostIface.words[3], 5);
  EXPECT_EQ(r.page.trimGain, 16384);
  EXPECT_GT(r.page.limitMenu.bar, 0); // the notebook built the quantity menu
  EXPECT_EQ(r.login.currentUser, -1);
  EXPECT_EQ(r.loginRights, 0);
  // the slots' default channels, in their blocks: ANOUT word 0 0x4004, ANIN gain 16384,
  // DIN flags 0x114, DOUT pulse rate 1.0
  EXPECT_EQ(u16(b, 668), 0x4004);
  EXPECT_EQ(u16(b, 708 + 2), 16384);
  EXPECT_EQ(u16(b, 748 + 10), 0x114);
  EXPECT_EQ(f32(b, 788 + 6), 1.0f);
}

TEST_F(Defaults, AnAllZeroFittingSetsOnlyTypeWordsAndNames) {
  kv::DeviceConfig &r = addDevice(0x10005);
  const std::uint8_t none[kv::kIdentBytes] = {};
  kv::configSetDefaultPars(&r, none);
  for (int s = 0; s < kv::kSlots; ++s) {
    EXPECT_EQ(kv::cdevinfoGetModuleType(&r, s), 0);
    EXPECT_EQ(r.p.io[s].moduleType, 0u);
    for (std::uint8_t byte : r.p.io[s].channels)
      EXPECT_EQ(byte, 0);
  }
  EXPECT_STREQ(r.p.io[3].descr[2], "I/O 4 C3");
}

TEST_F(Defaults, AMaskChangesOnlyItsSlots) {
  kv::DeviceConfig &r = addDevice(0x10005);
  const kv::KivIoSlot before[4] = {r.p.io[0], r.p.io[1], r.p.io[2], r.p.io[3]};
  const std::uint8_t ident[kv::kIdentBytes] = {0x45, 0x45, 0x45, 0x45};
  kv::configSetModulesDefaultPars(&r, ident, 5);
  EXPECT_EQ(r.p.io[0].moduleType, 0x45u);
  EXPECT_EQ(r.p.io[2].moduleType, 0x45u);
  EXPECT_EQ(r.p.ident.moduleType[1], 0x42);
  EXPECT_EQ(std::memcmp(&r.p.io[1], &before[1], sizeof before[1]), 0);
  EXPECT_EQ(std::memcmp(&r.p.io[3], &before[3], sizeof before[3]), 0);
  EXPECT_EQ(r.p.io[2].channels[14], 0x88); // HVIN frequency 5000
}

} // namespace
} // namespace kivtest
