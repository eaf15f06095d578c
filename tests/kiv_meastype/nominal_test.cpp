// Nominal values of Kiv quantities: the 100 % value of each reference by network form,
// transformers, frequency range, mean entries and analog inputs; the distortion references
// renamed by network form; the system-frequency and positive-range questions.
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cmeas.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

namespace kv = qxm::kiv;

std::unique_ptr<kv::DeviceConfig> device(int form = 4) {
  auto r = std::make_unique<kv::DeviceConfig>();
  r->p.meas = kv::KivMeasBlock{static_cast<std::uint8_t>(form), 0x08, 5000, 400, 400, 5, 5, 480, 6, 8, 15};
  return r;
}

void entry(kv::DeviceConfig &r, int group, int index, int type, int offset) {
  r.p.mean.group[group].type[index] = static_cast<std::uint16_t>(type);
  r.p.mean.group[group].offset[index] = static_cast<std::uint16_t>(offset);
}

TEST(KivNominal, TheDefaultsByNetworkForm) {
  const struct {
    int form, offset;
    float value;
  } cases[] = {
      {4, 8, 480.0f},     {4, 2, 277.12814f},  {4, 84, 277.12814f}, {4, 18, 6.0f},      {4, 86, 6.0f},
      {4, 34, 4988.306f}, {4, 36, 1662.7688f}, {4, 58, 50.0f},      {4, 60, 1.0f},      {4, 0, 0.0f},
      {4, 16, 0.0f},      {5, 0, 480.0f},      {5, 2, 240.0f},      {5, 34, 2880.0f},   {5, 36, 1440.0f},
      {5, 22, 0.0f},      {0, 0, 277.12814f},  {0, 34, 1662.7688f}, {2, 34, 4988.306f}, {1, 8, 480.0f},
      {3, 84, 480.0f},    {19, 32, 6.0f},      {7, 58, 0.0f},       {7, 8, 0.0f},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form) + " offset " + std::to_string(c.offset));
    auto r = device(c.form);
    EXPECT_FLOAT_EQ(kv::cmeasGetBase1NennVal(r.get(), c.offset), c.value);
    EXPECT_FLOAT_EQ(kv::cmeasGetNennVal(r.get(), 1, c.offset), c.value);
  }
}

TEST(KivNominal, FrequencyRangeAndAZeroSecondary) {
  auto r = device();
  const float byRange[7] = {50, 50, 75, 50.0f / 3.0f, 400, 800, 800};
  for (int range = 0; range < 7; ++range) {
    r->p.ident.deviceOptions = static_cast<std::uint16_t>(range << 9);
    EXPECT_FLOAT_EQ(kv::cmeasGetBase1NennVal(r.get(), 58), byRange[range]) << range;
  }
  // Range 7: the rated frequency itself.
  r->p.ident.deviceOptions = 7 << 9;
  r->p.meas.frequency = 6000;
  EXPECT_FLOAT_EQ(kv::cmeasGetBase1NennVal(r.get(), 58), 60.0f);
  // A secondary value of 0 from a file gives no nominal value, not an infinite one.
  r->p.meas.vtSecondary = 0;
  EXPECT_EQ(kv::cmeasGetBase1NennVal(r.get(), 8), 0.0f);
  EXPECT_EQ(kv::cmeasGetBase1NennVal(r.get(), 34), 0.0f);
}

TEST(KivNominal, EveryKindOfReference) {
  auto r = device();
  for (int type : {2, 5})
    for (int offset : {0, 7, 11})
      EXPECT_EQ(kv::cmeasGetNennVal(r.get(), type, offset), 100.0f);
  for (int type : {0, 4, 7, 8, 17, 18, 19, 40})
    EXPECT_EQ(kv::cmeasGetNennVal(r.get(), type, 2), 0.0f) << type;
  // Means: both values of an entry resolve it; a mean of a mean and offsets beyond 46 have none.
  entry(*r, 0, 0, 1, 8);
  entry(*r, 0, 1, 14, 0);
  entry(*r, 0, 3, 1, 58);
  entry(*r, 1, 0, 33, 18);
  EXPECT_FLOAT_EQ(kv::cmeasGetNennVal(r.get(), 13, 0), 480.0f);
  EXPECT_FLOAT_EQ(kv::cmeasGetNennVal(r.get(), 13, 24), 480.0f);
  EXPECT_EQ(kv::cmeasGetNennVal(r.get(), 13, 47), 0.0f);
  EXPECT_EQ(kv::cmeasGetNennVal(r.get(), 13, 2), 0.0f);
  EXPECT_FLOAT_EQ(kv::cmeasGetNennVal(r.get(), 13, 6), 50.0f);
  EXPECT_FLOAT_EQ(kv::cmeasGetNennVal(r.get(), 14, 24), 4988.306f);
  // Type 33: powers from type 1, distortion values 100.
  EXPECT_FLOAT_EQ(kv::cmeasGetNennVal(r.get(), 33, 18), 4988.306f);
  EXPECT_FLOAT_EQ(kv::cmeasGetNennVal(r.get(), 33, 60), 1662.7688f);
  EXPECT_EQ(kv::cmeasGetNennVal(r.get(), 33, 84), 100.0f);
  EXPECT_EQ(kv::cmeasGetNennVal(r.get(), 33, 86), 0.0f);
  // An analog input (offset 6: slot 2 counted from 1, channel 2): its scale's end in its unit;
  // a digital module there or a fifth slot gives 0.
  r->p.ident.moduleType[1] = kv::KIV_MOD_ANIN;
  const std::uint16_t kilo = 0x1800; // a pure prefix: the end value is divided by 1000
  const float end = 20000.0f;
  std::memcpy(r->p.io[1].channels + 24, &kilo, 2);
  std::memcpy(r->p.io[1].channels + 24 + 16, &end, 4);
  EXPECT_FLOAT_EQ(kv::cmeasGetNennVal(r.get(), 16, 6), 20.0f);
  entry(*r, 1, 2, 16, 6);
  EXPECT_FLOAT_EQ(kv::cmeasGetNennVal(r.get(), 14, 4), 20.0f);
  EXPECT_EQ(kv::cmeasGetNennVal(r.get(), 16, 16), 0.0f);
  r->p.ident.moduleType[1] = kv::KIV_MOD_DIN;
  EXPECT_EQ(kv::cmeasGetNennVal(r.get(), 16, 6), 0.0f);
}

TEST(KivNominal, DistortionReferencesByNetworkForm) {
  const struct {
    int form, type, offset, toType, toOffset;
  } cases[] = {
      {19, 2, 1, 33, 66}, {19, 2, 5, 2, 5},  {3, 5, 5, 5, 5},    {1, 5, 2, 33, 82}, {4, 2, 3, 2, 3},
      {0, 2, 4, 33, 74},  {2, 2, 6, 33, 72}, {49, 2, 3, 33, 70}, {3, 5, 1, 33, 76}, {17, 5, 4, 33, 84},
      {5, 5, 1, 5, 1},    {20, 2, 1, 2, 1},  {4, 1, 8, 1, 8},
  };
  for (const auto &c : cases) {
    auto r = device(c.form);
    int type = c.type, offset = c.offset;
    kv::cmeasConvertBaseOffsAddr(r.get(), &type, &offset);
    EXPECT_EQ(type, c.toType) << c.form << " (" << c.type << ", " << c.offset << ")";
    EXPECT_EQ(offset, c.toOffset) << c.form << " (" << c.type << ", " << c.offset << ")";
  }
}

TEST(KivNominal, SystemFrequencyAndPositiveRange) {
  auto r = device();
  entry(*r, 0, 3, 1, 58);
  entry(*r, 1, 3, 1, 50);
  entry(*r, 0, 4, 14, 30); // a mean of a mean is followed no further
  EXPECT_EQ(kv::cmeasIsSysFreq(r.get(), 1, 58), 1);
  EXPECT_EQ(kv::cmeasIsSysFreq(r.get(), 13, 30), 1);
  EXPECT_EQ(kv::cmeasIsSysFreq(r.get(), 13, 6), 0);
  EXPECT_EQ(kv::cmeasIsSysFreq(r.get(), 14, 30), 0);
  EXPECT_EQ(kv::cmeasIsSysFreq(r.get(), 13, 32), 0);
  for (auto [type, offset] : {std::pair{1, 0}, {1, 50}, {1, 58}, {1, 86}, {2, 7}, {14, 30}})
    EXPECT_EQ(kv::cmeasHasPosRange(r.get(), type, offset), 1) << type << "," << offset;
  for (auto [type, offset] : {std::pair{1, 34}, {1, 60}, {5, 1}, {33, 66}, {14, 6}, {13, 32}})
    EXPECT_EQ(kv::cmeasHasPosRange(r.get(), type, offset), 0) << type << "," << offset;
}

} // namespace
