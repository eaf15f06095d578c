// The configuration blocks' layouts: default images, descriptor sizes and where the rows sit
// in the parameter set. A failure here means parameter files no longer match.
#include <qxm/framework/wrap.h>
#include <qxm/ostra_blocks/blocks.h>

#include <cstring>
#include <vector>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;

// Little-endian bytes written field by field, as the block tables give them.
struct Bytes {
  std::vector<std::uint8_t> v;
  Bytes &u8(int x, int n = 1) {
    for (int i = 0; i < n; ++i)
      v.push_back(static_cast<std::uint8_t>(x));
    return *this;
  }
  Bytes &u16(int x, int n = 1) {
    for (int i = 0; i < n; ++i)
      u8(x & 0xFF).u8((x >> 8) & 0xFF);
    return *this;
  }
  Bytes &u32(std::uint32_t x) { return u16(static_cast<int>(x & 0xFFFF)).u16(static_cast<int>(x >> 16)); }
  Bytes &f32(float x, int n = 1) {
    std::uint32_t b = 0;
    std::memcpy(&b, &x, 4);
    for (int i = 0; i < n; ++i)
      u32(b);
    return *this;
  }
  Bytes &text(const char *t, int size, int n) {
    for (int k = 0; k < n; ++k)
      for (int i = 0; i < size; ++i)
        u8(i < static_cast<int>(std::strlen(t)) ? t[i] : 0);
    return *this;
  }
};

TEST(Blocks, DefaultImagesAndDescriptorSizes) {
  const struct {
    const char *name;
    const void *defaults;
    std::size_t size;
    const ParInfo *info;
    int entries;
    Bytes expect;
  } cases[] = {
      {"MeasPars", &cmeasDefaultValues, sizeof(MeasPars), cmeasParamInfo, 13,
       Bytes{}.u8(4).u8(0).u16(0x010A).f32(50).f32(400).f32(400).f32(5).f32(5).f32(480).f32(7.5f).u16(8).u16(15)},
      {"MeanPars", &cmeanDefaultValues, sizeof(MeanPars), cmeanParamInfo, 6,
       Bytes{}.u16(0, 12).u16(0).u16(900).u16(0).u16(900)},
      {"cdinDefault", &cdinDefault, sizeof(DigitalIoPars), cdigitalParamInfo, 7,
       Bytes{}.u8(0, 4).u8(1).u8(0).u8(0x64).u8(0)},
      {"cdoutDefault", &cdoutDefault, sizeof(DigitalIoPars), cdigitalParamInfo, 7,
       Bytes{}.u8(0, 4).u8(1).u8(0).u8(0x64).u8(0x80)},
      {"AnOutPars", &canoutDefault, sizeof(AnOutPars), canoutParamInfo, 14,
       Bytes{}.u8(0).u8(0).u16(0).f32(0).f32(50).f32(100).f32(0).f32(10).f32(20).u16(0).u16(0).f32(0).f32(100)},
      {"Reg16Pars", &c16bitDefaultValues, sizeof(Reg16Pars), c16bitParamInfo, 3, Bytes{}.u16(0, 20).f32(0, 20)},
      {"FloatRegPars", &cfloatDefaultValues, sizeof(FloatRegPars), cfloatParamInfo, 2, Bytes{}.u16(0, 60)},
      {"LimitPars", &climitDefaultValues, sizeof(LimitPars), climitParamInfo, 4, Bytes{}.u8(0, 160)},
      {"LogicPars", &clogicDefaultValues, sizeof(LogicPars), clogicParamInfo, 23,
       Bytes{}
           .u8(254, 12)
           .u16(0)
           .u8(128, 4)
           .u16(0)
           .u16(0)
           .u16(32768, 4)
           .u8(0, 4)
           .u8(0, 4)
           .u16(0x00FF)
           .u16(0)
           .u16(0, 8)
           .u8(0, 4)
           .u8(254, 4)
           .text("ON", 20, 4)
           .text("OFF", 20, 4)
           .u8(254, 4)},
      {"LoggerPars", &cloggerDefaultValues, sizeof(LoggerPars), cloggerParamInfo, 14,
       Bytes{}
           .u16(0, 7)
           .u16(0)
           .u16(0, 12)
           .u16(0, 12)
           .u16(0, 16)
           .u32(900)
           .u8(5)
           .u8(0, 3)
           .u16(0)
           .u8(10, 6)
           .u8(20)
           .u8(0)
           .u16(0)},
      {"DisturbPars", &cdisturbDefaultValues, sizeof(DisturbPars), cdisturbParamInfo, 7,
       Bytes{}.u8(0).u8(0).u8(26).u8(0).u16(100).u16(0, 12)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.expect.v.size(), c.size);
    EXPECT_EQ(0, std::memcmp(c.defaults, c.expect.v.data(), c.size));
    EXPECT_EQ(qxm::framework::GetParameterBlockSize(c.info, c.entries), static_cast<int>(c.size));
  }
  EXPECT_EQ(qxm::framework::GetParameterBlockSize(cloggerParamInfo_1_15, cloggerParamInfoSize_1_15),
            static_cast<int>(sizeof(LoggerPars_1_15)));
  // The old logger layout is the first 106 bytes of the new one.
  EXPECT_EQ(0, std::memcmp(&cloggerDefaultValues, Bytes{}.u16(0, 48).u32(900).u8(5).u8(0, 3).u16(0).v.data(), 106));
}

TEST(Blocks, TheLogicSwitchWordIsNamedEnabled) {
  EXPECT_EQ(clogicParamInfo[4].TypeWord & 0x7F, QXM_PAR_WORD);
  EXPECT_EQ(clogicParamInfo[4].NameWord, 59);
  EXPECT_EQ(clogicParamInfo[5].NameWord, 571);
}

TEST_F(Core, TheBlockRowsSitWhereTheParameterFilesHaveThem) {
  const struct {
    float version;
    int row, offset;
  } rows[] = {{1.34f, 4, 222},  {1.34f, 5, 258},   {1.34f, 6, 290},   {1.34f, 17, 378},  {1.34f, 21, 538},
              {1.34f, 22, 698}, {1.34f, 23, 928},  {1.34f, 24, 1044}, {1.34f, 26, 1322}, {1.34f, 27, 1442},
              {1.15f, 23, 916}, {1.15f, 26, 1300}, {1.15f, 27, 1420}};
  for (const auto &r : rows) {
    SCOPED_TRACE(std::to_string(r.version) + " row " + std::to_string(r.row));
    EXPECT_EQ(os::configTableForVersion(r.version).layout().offset(r.row), r.offset);
  }
}

} // namespace
} // namespace ostratest
