// The Ostra device profile and its fixtures: identity, the registers the host's bus search
// reads, the blocks of the parameter-set read and write in strict mode, the delivery values,
// the address and restore effects, the live clock; and the profiles' include line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "profile.h"
#include "sim.h"

using namespace devsim;

namespace {

const std::string kProfiles = QXM_DEVSIM_PROFILES;
const std::string kFixtures = std::string(QXM_FIXTURES_DIR) + "/ostra";

Profile load(const std::string &path) {
  Profile p;
  std::string err;
  EXPECT_TRUE(loadProfileFile(path, p, err)) << err;
  return p;
}

Outcome read(Simulator &s, int unit, int addr, int count) {
  const std::vector<uint8_t> pdu{3, static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr),
                                 static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
  return s.handle(unit, pdu.data(), pdu.size());
}

Outcome write(Simulator &s, int unit, int addr, const std::vector<uint16_t> &v) {
  std::vector<uint8_t> pdu{16, static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr),
                           0,  static_cast<uint8_t>(v.size()),  static_cast<uint8_t>(2 * v.size())};
  for (auto x : v)
    pdu.push_back(static_cast<uint8_t>(x >> 8)), pdu.push_back(static_cast<uint8_t>(x));
  return s.handle(unit, pdu.data(), pdu.size());
}

bool isException(const Outcome &o) { return !o.pdu.empty() && (o.pdu[0] & 0x80); }

std::vector<uint16_t> regs(Simulator &s, int unit, int addr, int count) {
  std::vector<uint16_t> r;
  std::string err;
  EXPECT_TRUE(s.getRegisters(unit, Area::Hold, addr, count, r, err)) << err;
  return r;
}

std::string text(const std::vector<uint16_t> &r) {
  std::string t;
  for (uint16_t w : r)
    for (char c : {static_cast<char>(w & 0xFF), static_cast<char>(w >> 8)})
      if (c)
        t += c;
      else
        return t;
  return t;
}

float f32(const std::vector<uint16_t> &r, size_t at) {
  const uint32_t bits = r[at] | static_cast<uint32_t>(r[at + 1]) << 16;
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

// Device registers (numbered from 1) and counts of every request of the parameter-set read
// and write, the login level and the reset to delivery state.
const std::pair<int, int> kRequests[] = {
    {10, 10},   {8400, 1},   {1, 33},     {1, 42},      {2098, 40},   {2000, 4}, {4954, 4},  {2020, 33},
    {1640, 18}, {2200, 18},  {2600, 16},  {1568, 7},    {2300, 4},    {2340, 4}, {2350, 20}, {2410, 20},
    {2700, 80}, {3100, 115}, {4070, 58},  {4400, 124},  {4900, 11},   {4950, 4}, {3300, 60}, {3400, 60},
    {4200, 10}, {4000, 15},  {10000, 15}, {10100, 125}, {13200, 100}, {1640, 6}, {2612, 4},  {4906, 5},
    {4950, 2},  {2097, 1},   {2095, 2},   {2023, 10},   {2043, 10},   {1646, 4}, {1648, 2}};

TEST(OstraProfile, AnswersEveryBlockOfTheParameterSetAndNothingElse) {
  Profile p = load(kProfiles + "/ostra.prof");
  EXPECT_TRUE(p.strict);
  Simulator s;
  s.addDevice(1, p);
  for (const auto &[reg, n] : kRequests)
    EXPECT_FALSE(isException(read(s, 1, reg - 1, n))) << reg << " " << n;
  for (const auto &[reg, n] : {std::pair{43, 1}, {2054, 1}, {2138, 1}, {4128, 1}, {13300, 1}, {8401, 1}, {1, 43}})
    EXPECT_TRUE(isException(read(s, 1, reg - 1, n))) << reg << " " << n;
}

TEST(OstraProfile, IdentityAndTheRegistersTheBusSearchReads) {
  Profile p = load(kProfiles + "/ostra.prof");
  Simulator s;
  s.addDevice(7, p);
  const Outcome id = s.handle(7, std::vector<uint8_t>{17}.data(), 1);
  ASSERT_GE(id.pdu.size(), 6u);
  EXPECT_EQ(id.pdu[2], 4); // the family's type code
  EXPECT_EQ(std::string(id.pdu.begin() + 6, id.pdu.end()), "OSTRA");
  EXPECT_EQ(text(regs(s, 7, 2121, 16)), "OSTRA");                      // the tag
  EXPECT_EQ(text(regs(s, 7, 2097, 24)), "OSTRA");                      // the description
  EXPECT_EQ(regs(s, 7, 11, 2), (std::vector<uint16_t>{1628, 0x0114})); // CU 1.20 build 1628
  EXPECT_EQ(regs(s, 7, 1999, 1)[0], 7);
  EXPECT_EQ(regs(s, 7, 4953, 1)[0], 7);
}

TEST(OstraProfile, DeliveryValues) {
  Profile p = load(kProfiles + "/ostra.prof");
  Simulator s;
  s.addDevice(1, p);
  // Modules 54 03 04 54 54 0B 0B 49 51 41 FF (a bipolar mA output, a 1 V output, a mA output,
  // an empty position), option flags 0x110D.
  EXPECT_EQ(regs(s, 1, 0, 8), (std::vector<uint16_t>{0x0354, 0x5404, 0x0B54, 0x490B, 0x4151, 0xFFFF, 0x110D, 0}));
  const auto meas = regs(s, 1, 2199, 18);
  EXPECT_EQ(meas[0], 4);
  EXPECT_EQ(f32(meas, 2), 50.0f);
  EXPECT_EQ(f32(meas, 12), 480.0f);
  EXPECT_EQ(meas[17], 15);
  EXPECT_EQ(regs(s, 1, 2019, 3), (std::vector<uint16_t>{0x5AA5, 0, 0x0FFF}));
  const auto logic = regs(s, 1, 3099, 115);
  EXPECT_EQ(logic[19], 0x00FF);
  EXPECT_EQ(text({logic.begin() + 33, logic.begin() + 43}), "ON");
  EXPECT_EQ(text({logic.begin() + 103, logic.begin() + 113}), "OFF");
  EXPECT_EQ(logic[114], 0xFEFE);
  EXPECT_EQ(regs(s, 1, 4117, 2), (std::vector<uint16_t>{900, 0})); // logger min/max interval
  EXPECT_EQ(regs(s, 1, 4899, 11)[10], 502);
  EXPECT_EQ(f32(regs(s, 1, 2349, 20), 18), 100.0f); // analog output gain
  // The 51 default TFT pages of 4LU: rows end at pages 4, 9, 17, 24, 31, 39, 46 and 50.
  std::vector<int> rowEnds;
  int pages = 0;
  for (int n = 0; n < 100; ++n) {
    const auto page = regs(s, 1, 10099 + 32 * n, 2);
    if (page[0] == 0)
      break;
    ++pages;
    EXPECT_EQ(page[1] & 2, 2);
    if (page[1] & 1)
      rowEnds.push_back(n);
  }
  EXPECT_EQ(pages, 51);
  EXPECT_EQ(rowEnds, (std::vector<int>{4, 9, 17, 24, 31, 39, 46, 50}));
  EXPECT_EQ(text(regs(s, 1, 10099 + 2, 20)), "Voltage");
}

TEST(OstraProfile, AddressChangeRestoreAndClock) {
  Profile p = load(kProfiles + "/ostra.prof");
  Simulator s;
  s.addDevice(1, p);
  // Modbus 2's address register moves the device too.
  EXPECT_FALSE(isException(write(s, 1, 4953, {9})));
  EXPECT_EQ(s.units(), std::vector<int>{9});
  EXPECT_FALSE(isException(write(s, 9, 1999, {5})));
  EXPECT_EQ(s.units(), std::vector<int>{5});
  // A write to registers 2095-2096 puts the delivery state back.
  write(s, 5, 2199, {2});
  write(s, 5, 2121, {'X'});
  EXPECT_FALSE(isException(write(s, 5, 2094, {0x1234, 0x5678})));
  EXPECT_EQ(regs(s, 5, 2199, 1)[0], 4);
  EXPECT_EQ(text(regs(s, 5, 2121, 16)), "OSTRA");
  // The device clock at registers 1646-1647 follows the host's time.
  const auto o = read(s, 5, 1645, 2);
  ASSERT_EQ(o.pdu.size(), 6u);
  const uint32_t t = static_cast<uint32_t>(o.pdu[2] << 8 | o.pdu[3]) | static_cast<uint32_t>(o.pdu[4] << 8 | o.pdu[5])
                                                                           << 16;
  EXPECT_NEAR(static_cast<double>(t), static_cast<double>(std::time(nullptr)), 5.0);
}

TEST(OstraProfile, FixturesChangeOnlyWhatTheyName) {
  Simulator s;
  const Profile fw113 = load(kFixtures + "/ostra_fw113.prof");
  const Profile profibus = load(kFixtures + "/ostra_profibus.prof");
  const Profile protectedOn = load(kFixtures + "/ostra_protected.prof");
  s.addDevice(1, fw113);
  s.addDevice(2, profibus);
  s.addDevice(3, protectedOn);
  EXPECT_EQ(regs(s, 1, 0, 8), (std::vector<uint16_t>{0x0354, 0xFF04, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0}));
  EXPECT_EQ(regs(s, 1, 11, 2), (std::vector<uint16_t>{0, 0x010D}));
  EXPECT_EQ(regs(s, 1, 34, 8), std::vector<uint16_t>(8, 0));
  EXPECT_EQ(regs(s, 2, 6, 1)[0], 0x020D);
  EXPECT_EQ(regs(s, 2, 4950, 1)[0], 0xFFFF); // Profibus flags bit 0: a master
  EXPECT_EQ(regs(s, 3, 2019, 1)[0], 0xA55A);
  for (int unit : {1, 2, 3}) {
    EXPECT_EQ(regs(s, unit, 1999, 1)[0], unit);
    EXPECT_EQ(text(regs(s, unit, 2121, 16)), "OSTRA");
    EXPECT_EQ(regs(s, unit, 2199, 1)[0], 4);
  }
  EXPECT_FALSE(isException(read(s, 2, 4949, 4)));
}

TEST(ProfileInclude, IncludedLinesStandWhereTheIncludeIs) {
  const std::string dir = ::testing::TempDir();
  {
    std::ofstream(dir + "/base_inc.prof") << "type 4\ntext \"BASE\"\nhold 0 u16 1 2 3\nblock hold 0 10\n";
    std::ofstream(dir + "/loop_inc.prof") << "type 4\ninclude \"loop_inc.prof\"\n";
  }
  Profile p;
  std::string err;
  ASSERT_TRUE(parseProfile("include \"base_inc.prof\"\nhold 1 u16 9\nblock hold 20 5\n", p, err, dir)) << err;
  EXPECT_EQ(p.typeCode, 4);
  EXPECT_EQ(p.text, "BASE");
  EXPECT_EQ(p.blocks.size(), 2u);
  Simulator s;
  s.addDevice(1, p);
  EXPECT_EQ(regs(s, 1, 0, 3), (std::vector<uint16_t>{1, 9, 3})); // the later line wins

  struct Case {
    std::string text, dir, expect;
  } cases[] = {
      {"include \"base_inc.prof\"\n", "", "line 1: include needs a profile file"},
      {"type 4\ninclude \"missing.prof\"\n", dir, "line 2: cannot open"},
      {"include \"loop_inc.prof\"\n", dir, "nested deeper than 4"},
  };
  for (const auto &c : cases) {
    Profile q;
    EXPECT_FALSE(parseProfile(c.text, q, err, c.dir)) << c.text;
    EXPECT_NE(err.find(c.expect), std::string::npos) << err;
  }
}

} // namespace
