// The page table, the common sample header per page code and the free-values parameter info
// as the host walks it.
#include <qxm/core/parinfo.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/visu/pages.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

using namespace qxm::kiv;

// Pins the page table, the parameter layouts and the sample header against literal numbers. A page
// is looked up by its code, its record size is checked against the table, and where it has
// parameter info, walking that info must reach the same size. The header test then checks the
// first 16 bytes of a sample, which differ from page to page.
TEST(KivVisuPages, TableRowsByCode) {
  struct Row {
    int code, slot, sampleBytes, sideBytes;
    const char *panel;
  } rows[] = {
      {1, 9, 196, 0, "VMEAS"},    {2, 11, 360, 0, "VMINMAX"}, {3, 12, 696, 0, "VHARM"},   {4, 16, 648, 0, "VHARMMAX"},
      {5, 17, 460, 0, "VMETERS"}, {6, 18, 744, 0, "VMEAN"},   {7, 19, 128, 2, "VANALOG"}, {8, 20, 192, 2, "VDIGITAL"},
      {9, 21, 1328, 4, "VLOGIC"}, {12, 22, 544, 0, "VFLOAT"},
  };
  // The loop below looks up just the listed codes, so a page added to the table without a row here
  // shows up only in this count.
  ASSERT_EQ(visuPages().size(), std::size(rows));
  for (const auto &r : rows) {
    const KivPageDescriptor *p = visuPage(r.code);
    ASSERT_NE(p, nullptr) << r.code;
    EXPECT_EQ(p->slot, r.slot);
    EXPECT_EQ(p->sampleBytes, r.sampleBytes);
    EXPECT_EQ(p->sideBytes, r.sideBytes);
    EXPECT_STREQ(p->panel, r.panel);
    EXPECT_EQ(visuParamType(r.code), r.code * 256 + 1);
    // A landed page's parameter info walks to its sample size.
    if (p->paramInfo) {
      // The record size is kept in two places, the table and the parameter info, and a field added
      // to one alone is caught here.
      EXPECT_EQ(qxm::core::parSetSize({p->paramInfo, static_cast<std::size_t>(p->paramCount)}), r.sampleBytes);
    }
  }
  // Codes 10 and 11 lie in the gap between pages 9 and 12, so a lookup that took the code as a
  // plain index would fail here.
  for (int code : {0, 10, 11, 13, -1})
    EXPECT_EQ(visuPage(code), nullptr) << code;
  // 12 * 256 + 1 = 3073, written out so that the formula in the loop above is not its own proof.
  EXPECT_EQ(visuParamType(12), 3073);
}

TEST(KivVisuPages, FreeValuesParameterInfo) {
  const auto info = vfloatParamInfo();
  ASSERT_EQ(info.size(), 11u);
  EXPECT_TRUE(qxm::core::parListValid(info));
  EXPECT_EQ(qxm::core::parSetSize(info), 544);
  const int words[] = {54, 524, 0, 556, 517, 362, 262, 635, 545, 358, 358};
  for (std::size_t i = 0; i < info.size(); ++i)
    EXPECT_EQ(info[i].NameWord, words[i]) << i;
  // The high byte holds 3 and the low byte the union tag.
  EXPECT_EQ(info[2].TypeWord, (3 << 8) | QXM_PAR_UNION);
  EXPECT_EQ(qxm::core::dateiGetBufferPos(info, 6), 16); // values after the header
  // Entry 9 is the last but one, so entries 9 and 10 share the final 544 - 496 = 48 bytes.
  EXPECT_EQ(qxm::core::dateiGetBufferPos(info, 9), 496);
}

TEST(KivVisuPages, MetersAndMeanValuesParameterInfo) {
  struct Case {
    std::span<const ParInfo> info;
    std::vector<int> words;
    // The entry picked is the last but one in both cases, and its position is 8 bytes before the
    // end: 460 - 452 and 744 - 736. A wrong size in an earlier entry moves it.
    int unionMember, sampleBytes, entry, at;
  } const cases[] = {
      {vmetersParamInfo(),
       {54, 524, 2,  556, 517, 362, 362, 362, 362, 113, 362, 362, 362, 517,
        63, 63,  63, 63,  63,  63,  63,  63,  63,  63,  63,  63,  32,  32},
       2,
       460,
       26,
       452},
      {vmeanParamInfo(),
       {54,  524, 0,   556, 517, 362, 578, 577, 575, 575, 576, 576, 578,
        577, 575, 575, 576, 576, 545, 10,  635, 545, 10,  635, 268, 113},
       0,
       744,
       24,
       736},
  };
  for (const Case &c : cases) {
    ASSERT_EQ(c.info.size(), c.words.size());
    EXPECT_TRUE(qxm::core::parListValid(c.info));
    EXPECT_EQ(qxm::core::parSetSize(c.info), c.sampleBytes);
    for (std::size_t i = 0; i < c.info.size(); ++i)
      EXPECT_EQ(c.info[i].NameWord, c.words[i]) << c.sampleBytes << " " << i;
    EXPECT_EQ(c.info[2].NameWord, c.unionMember);
    EXPECT_EQ(qxm::core::dateiGetBufferPos(c.info, c.entry), c.at);
  }
}

TEST(KivVisuPages, HeaderPerPage) {
  auto r = std::make_unique<DeviceConfig>();
  // The form goes into the low byte of the system word and the flags into the next one: 4 and 0x08
  // give the 0x0804 expected below.
  r->p.meas.netForm = 4;
  r->p.meas.flags = 0x08;
  r->p.meas.vtPrimary = 20000.0f;
  r->p.meas.vtSecondary = 100.0f;
  r->p.meas.uRange = 120.0f;
  r->p.meas.ctPrimary = 400.0f;
  r->p.meas.ctSecondary = 5.0f;
  r->p.meas.iRange = 6.0f;
  r->p.meters.tariffMask = 0x0000A005;
  const std::uint8_t modules[4] = {0x41, 0x42, 0x43, 0x44};
  std::memcpy(r->p.ident.moduleType, modules, 4);
  r->visu.simu.low = 0x2004;

  auto header = [&](int page) {
    std::array<unsigned char, 16> h;
    // The filler shows which bytes a page leaves alone, since zeros could not be told from a
    // written 0.
    h.fill(0xEE);
    visuDeviceInfo(*r, reinterpret_cast<char *>(h.data()), page, 0x12345678u);
    return h;
  };
  for (int page : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) {
    const auto h = header(page);
    std::uint32_t stamp = 0, system = 0;
    std::memcpy(&stamp, h.data(), 4);
    std::memcpy(&system, h.data() + 4, 4);
    EXPECT_EQ(stamp, 0x12345678u);
    EXPECT_EQ(system, 0x0804u) << page;
  }
  for (int page : {1, 2, 3, 4, 6}) {
    const auto h = header(page);
    float n[2];
    std::memcpy(n, h.data() + 8, 8);
    // Range times transformer ratio: 120 * 20000 / 100 = 24000 V and 6 * 400 / 5 = 480 A.
    EXPECT_FLOAT_EQ(n[0], 24000.0f);
    EXPECT_FLOAT_EQ(n[1], 480.0f);
  }
  const auto meters = header(5);
  std::uint16_t mask = 0;
  std::memcpy(&mask, meters.data() + 8, 2);
  EXPECT_EQ(mask, 0x0005); // the twelve I/O meters only: bits 13 and 15 of the record stay out
  for (int i = 10; i < 16; ++i)
    EXPECT_EQ(meters[static_cast<std::size_t>(i)], 0xEE); // untouched
  for (int page : {7, 8}) {
    const auto h = header(page);
    EXPECT_EQ(std::memcmp(h.data() + 8, modules, 4), 0);
    std::uint16_t low = 0;
    std::memcpy(&low, h.data() + 12, 2);
    EXPECT_EQ(low, 0x2004);
  }
  // Codes 10 and 99 have no page, yet the call must still leave bytes 8 to 15 as they were.
  for (int page : {9, 12, 10, 99}) {
    const auto h = header(page);
    for (int i = 8; i < 16; ++i)
      EXPECT_EQ(h[static_cast<std::size_t>(i)], 0xEE) << page;
  }
  // A zero secondary gives 0, not an infinity.
  r->p.meas.vtSecondary = 0.0f;
  // Starting at -1 makes an output that was not written fail the checks. The current keeps its 480
  // because its own secondary is still 5.
  float u = -1, i = -1;
  visuNominalPrimary(*r, &u, &i);
  EXPECT_EQ(u, 0.0f);
  EXPECT_FLOAT_EQ(i, 480.0f);
}
