// Version words: ordering, texts, device image, float and packed forms, thresholds.
#include "qxm/core/version_word.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace qxm::core;

TEST(VersionWord, LayoutIsMajorMinorBuild) {
  const VersionWord v = versionMake(1, 17, 1542);
  std::uint32_t raw;
  std::memcpy(&raw, &v, 4);
  EXPECT_EQ(raw, 1u | (17u << 8) | (1542u << 16));
  VersionWord w;
  versionSetValue(&w, 0x101, 0x211, 0x10006); // only the low bits are kept
  EXPECT_EQ(w.major, 1);
  EXPECT_EQ(w.minor, 0x11);
  EXPECT_EQ(w.build, 6);
}

TEST(VersionWord, CompareTable) {
  struct Case {
    VersionWord a, b;
    int want;
  } cases[] = {
      {versionMake(1, 20, 1628), versionMake(1, 20, 1627), 1},
      {versionMake(1, 19, 9999), versionMake(1, 20, 0), -1},
      {versionMake(1, 20, 1628), versionMake(1, 20, 1628), 0},
      {versionMake(1, 0, 40000), versionMake(1, 0, 1), 1}, // builds compare unsigned
      {versionMake(2, 0, 0), versionMake(1, 99, 65535), 1},
      {versionMake(0, 200, 0), versionMake(1, 0, 0), -1},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(versionCmp(c.a, c.b), c.want) << versionTextSvn(c.a) << " vs " << versionTextSvn(c.b);
    EXPECT_EQ(versionCmp(c.b, c.a), -c.want);
  }
}

TEST(VersionWord, Thresholds) {
  EXPECT_TRUE(versionHas(versionMake(1, 17, 1542), versionLOGGER_HARMONICS));
  EXPECT_FALSE(versionHas(versionMake(1, 17, 1541), versionLOGGER_HARMONICS));
  EXPECT_TRUE(versionHas(versionMake(1, 14), versionLOGGER));
  EXPECT_FALSE(versionHas(versionMake(1, 13, 9999), versionTIMEZONE));
  EXPECT_TRUE(versionHas(versionMake(2, 0), versionSECOND_RS485));
  EXPECT_FALSE(versionHas(versionMake(255, 255, 65534), versionINDEFINIT));
  EXPECT_EQ(versionTextSvn(versionMEAS_IMS), "1.18.1543");
  EXPECT_EQ(versionTextSvn(versionAUTO_LED), "1.16.1512");
  EXPECT_EQ(versionTextSvn(versionDIGITAL), "1.00.0623");
}

TEST(VersionWord, Texts) {
  EXPECT_EQ(versionTextSvn(versionMake(1, 5, 7)), "1.05.0007");
  EXPECT_EQ(versionText(versionMake(1, 100)), "1.100");
  EXPECT_EQ(versionText(versionMake(1, 17, 99)), "1.17");
  char t[kVersionTextSize];
  versionToStringSvn(versionINDEFINIT, t);
  EXPECT_STREQ(t, "255.255.65535");
  EXPECT_EQ(std::strlen(t) + 1, static_cast<size_t>(kVersionTextSize));
}

TEST(VersionWord, DeviceImageRoundTrip) {
  const unsigned char image[4] = {0x06, 0x06, 0x11, 0x01};
  VersionWord v;
  versionFromBuffer(&v, image);
  EXPECT_EQ(versionTextSvn(v), "1.17.1542");
  unsigned char back[4] = {};
  versionToBuffer(&v, back);
  EXPECT_EQ(std::memcmp(back, image, 4), 0);
  // As two host-order registers: the build first, then major high and minor low.
  const std::uint16_t regs[2] = {1542, 0x0111};
  versionFromBuffer(&v, regs);
  EXPECT_EQ(versionTextSvn(v), "1.17.1542");
}

TEST(VersionWord, NumberForms) {
  EXPECT_FLOAT_EQ(versionToFloat(versionMake(1, 17)), 1.06640625f);
  EXPECT_FLOAT_EQ(versionToFloat(versionMake(2, 0)), 2.0f);
  EXPECT_EQ(versionToUint16(versionMake(1, 17)), 0x0111);
  VersionWord v = versionMake(9, 9, 9);
  EXPECT_FALSE(versionFromPacked(&v, 0));
  EXPECT_FALSE(versionFromPacked(&v, -5));
  EXPECT_EQ(versionTextSvn(v), "9.09.0009"); // unknown version leaves the word alone
  EXPECT_TRUE(versionFromPacked(&v, 0x01110606));
  EXPECT_EQ(versionTextSvn(v), "1.17.1542");
  EXPECT_EQ(versionToPacked(v), 0x01110606);
}

TEST(VersionWord, PcCompatibility) {
  struct Case {
    VersionWord v;
    int want;
  } cases[] = {{versionMake(2, 0), -1},
               {versionMake(1, 5), 0},
               {versionMake(0, 5), 0},
               {versionMake(1, 0), 1},
               {versionMake(0, 0), 1}};
  for (const auto &c : cases)
    EXPECT_EQ(versionGetPcCompatibility(c.v), c.want) << versionText(c.v);
}
