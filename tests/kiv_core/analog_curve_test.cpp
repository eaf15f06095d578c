// The analog-output characteristic and the limit check of an output slot: both directions with
// the square law, the point rules, the default curve and output range, the limitation range,
// the conversions of the page, the curve texts, the block copies, the quantity lists and the
// bounds of each kind of quantity.
#include "fixture.h"

#include <qxm/kiv/core/meastype.h>
#include <qxm/kiv/pages/canout_tab.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace kivtest {
namespace {

using kv::KivAnOutChannel;

KivAnOutChannel curve(int flags, std::vector<int> x, std::vector<int> y) {
  KivAnOutChannel c{};
  c.flags = static_cast<std::uint16_t>(flags);
  for (int i = 0; i < 3; ++i) {
    c.x[i] = static_cast<std::int16_t>(x[i]);
    c.y[i] = static_cast<std::int16_t>(y[i]);
  }
  return c;
}

TEST(AnoutCurve, ForwardAndInverseByTheEdgeCases) {
  constexpr int S = kv::kAnoutSquare, I = kv::kAnoutInverse;
  const struct {
    const char *what;
    KivAnOutChannel c;
    bool inverse;
    int in;
    float out;
  } cases[] = {
      {"straight", curve(0, {0, 8192, 16384}, {0, 8192, 16384}), false, 4096, 4096},
      {"beyond point 2 the upper segment goes on", curve(0, {0, 8192, 16384}, {0, 8192, 16384}), false, 20000, 20000},
      {"straight back", curve(0, {0, 8192, 16384}, {0, 8192, 16384}), true, 20000, 20000},
      {"falling, above x1: lower segment", curve(I, {16384, 8192, 0}, {0, 8192, 16384}), false, 12288, 4096},
      {"falling, on x1", curve(I, {16384, 8192, 0}, {0, 8192, 16384}), false, 8192, 8192},
      {"falling, below x1: upper segment", curve(I, {16384, 8192, 0}, {0, 8192, 16384}), false, 4096, 12288},
      {"falling back", curve(I, {16384, 8192, 0}, {0, 8192, 16384}), true, 4096, 12288},
      // On x1 the lower segment serves; here it has no extent, so the value comes back.
      {"x1 takes the lower segment", curve(0, {0, 0, 16384}, {100, 200, 16384}), false, 0, 0},
      {"y1 takes the lower segment, flat: the value", curve(0, {0, 4000, 16384}, {8192, 8192, 16384}), true, 8192,
       8192},
      {"a falling output segment: the value", curve(0, {0, 8192, 16384}, {0, 16384, 8192}), true, 20000, 20000},
      {"square law", curve(S, {0, 8192, 16384}, {0, 8192, 16384}), false, 8192, 4096},
      {"square root", curve(S, {0, 8192, 16384}, {0, 8192, 16384}), true, 4096, 8192},
      // Below the first output point the root gives the curve's lower end, not 0.
      {"root below y[0]", curve(S, {-16384, 0, 16384}, {-16384, 0, 16384}), true, -20000, -16384},
  };
  for (const auto &k : cases)
    EXPECT_FLOAT_EQ(k.inverse ? kv::canoutCalcInvTab(k.c, k.in) : kv::canoutCalcTab(k.c, k.in), k.out) << k.what;
}

TEST(AnoutCurve, PointOrderRules) {
  // LinearOut: a middle point on the midpoints makes the curve linear; a linear curve has its
  // middle point moved there (the midpoint truncated toward zero).
  KivAnOutChannel c = curve(0, {0, 8192, 16384}, {0, 8192, 16384});
  kv::LinearOut(c);
  EXPECT_EQ(c.flags, kv::kAnoutLinear);
  c = curve(kv::kAnoutLinear, {-3, -2, 0}, {0, 0, 0});
  kv::LinearOut(c);
  EXPECT_EQ(c.x[1], -1);
  c = curve(0, {0, 100, 16384}, {0, 8192, 16384});
  kv::LinearOut(c);
  EXPECT_EQ(c.flags, 0);
  // InverseOut mirrors once; a second call changes nothing; back without the flag.
  c = curve(kv::kAnoutInverse, {0, 4000, 16384}, {0, 8192, 16384});
  kv::InverseOut(c);
  EXPECT_EQ(std::vector<int>(c.x, c.x + 3), (std::vector<int>{16384, 12384, 0}));
  kv::InverseOut(c);
  EXPECT_EQ(std::vector<int>(c.x, c.x + 3), (std::vector<int>{16384, 12384, 0}));
  c.flags = 0;
  kv::InverseOut(c);
  EXPECT_EQ(std::vector<int>(c.x, c.x + 3), (std::vector<int>{0, 4000, 16384}));
  EXPECT_EQ(std::vector<int>(c.y, c.y + 3), (std::vector<int>{0, 8192, 16384}));
  // Points of a page lie anywhere in 16 bits: the mirrored middle point stays within them.
  c = curve(kv::kAnoutInverse, {32767, 0, 32767}, {0, 0, 0});
  kv::InverseOut(c);
  EXPECT_EQ(c.x[1], 32767);
  // The limitation ends: steps of 819.2 counts, no half count at the lower end.
  const struct {
    int value, flags, upper, reversed, end;
  } ends[] = {{0, 0x0300, 0, 0, -2457},     {16384, 0x2000, 1, 0, 18022}, {16384, 0x0300, 0, 1, 18841},
              {16384, 0x1000, 1, 0, 17203}, {16384, 0x0000, 1, 0, 16384}, {0, 0x1000, 1, 1, -819}};
  for (const auto &e : ends)
    EXPECT_EQ(kv::MinMaxValue(e.value, e.flags, e.upper, e.reversed), e.end) << e.value << " " << e.flags;
}

class AnoutWords : public Core {};

TEST_F(AnoutWords, CurveTextNamesTheCurveAndItsLimitation) {
  hostWords()[424] = "linear";
  hostWords()[427] = "quadratisch";
  hostWords()[380] = "invertiert";
  const struct {
    int flags;
    const char *text;
  } cases[] = {
      {kv::kAnoutLinear | 0x2100, "linear, -5% ... 10%"},
      {kv::kAnoutSquare | kv::kAnoutInverse, "invertiert, 0% ... 0%"},
      {kv::kAnoutInverse | kv::kAnoutLinear, "linear, 0% ... 0%"},
      {kv::kAnoutSquare | 0x4000, "quadratisch, 0% ... 20%"},
      // Steps a file or the device may hold beyond the four the rings offer, as stored.
      {0x7700, "-35% ... 35%"},
  };
  for (const auto &k : cases) {
    char text[kv::kAnalogTextSize];
    EXPECT_STREQ(kv::canoutGetCurve(curve(k.flags, {0, 0, 0}, {0, 0, 0}), text), k.text) << k.flags;
  }
}

class AnoutSlot : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  int page = 0;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(5);
    page = r->notebook.slot[0];
    ASSERT_GT(page, 0);
  }
  // Rebuilds the slot pages for another fitting (module bytes of slots 1-4).
  void fit(std::vector<unsigned char> modules) {
    fitModules(r, std::move(modules));
    page = r->notebook.slot[0];
  }
  KivAnOutChannel ch(int c, int slot = 0) const { return kv::canoutChannel(r, slot, c); }
  void set(int c, const KivAnOutChannel &v, int slot = 0) { kv::canoutStoreChannel(r, slot, c, v); }
  KivAnOutChannel checked(KivAnOutChannel c, int slot = 0) {
    set(0, c, slot);
    kv::canoutCheckLimits(r, slot);
    return ch(0, slot);
  }
  static std::vector<int> xs(const KivAnOutChannel &c) { return {c.x[0], c.x[1], c.x[2]}; }
  static std::vector<int> ys(const KivAnOutChannel &c) { return {c.y[0], c.y[1], c.y[2]}; }
  int items(int ring) const {
    int n = 0;
    GetNumListItems(page, ring, &n);
    return n;
  }
};

TEST_F(AnoutSlot, DefaultCurvesAndOutputRanges) {
  fit({0x41, 0x49, 0x43, 0});
  const struct {
    int slot, type, offset;
    std::vector<int> x, y;
  } cases[] = {
      {0, 1, 58, {0, 10649, 21299}, {0, 8192, 16384}},  // the system frequency, unipolar
      {1, 1, 2, {0, 8192, 16384}, {-16384, 0, 16384}},  // U1N (no negative values), bipolar
      {0, 1, 34, {-16384, 0, 16384}, {0, 8192, 16384}}, // P
  };
  for (const auto &k : cases) {
    KivAnOutChannel c = curve(0x3307, {1, 2, 3}, {4, 5, 6});
    c.measType = static_cast<std::uint16_t>(k.type);
    c.measOffset = static_cast<std::uint16_t>(k.offset);
    c.filterMs = 77;
    set(1, c, k.slot);
    kv::SetDefaultCurve(r, k.slot, 1);
    const KivAnOutChannel d = ch(1, k.slot);
    EXPECT_EQ(xs(d), k.x) << k.offset;
    EXPECT_EQ(ys(d), k.y) << k.offset;
    EXPECT_EQ(d.flags, kv::kAnoutLinear);
    EXPECT_EQ(d.filterMs, 77);
    EXPECT_EQ(d.measOffset, k.offset);
  }
  // The default output range of a bipolar output on both channels; a digital slot untouched.
  set(0, curve(0, {1, 2, 3}, {4, 5, 6}), 1);
  kv::canoutSetDefaultOutRange(r, 1);
  EXPECT_EQ(ys(ch(0, 1)), (std::vector<int>{-16384, 0, 16384}));
  EXPECT_EQ(xs(ch(0, 1)), (std::vector<int>{1, 2, 3}));
  const std::vector<std::uint8_t> din(r->p.io[2].channels, r->p.io[2].channels + kv::kChannelConfigBytes);
  kv::canoutSetDefaultOutRange(r, 2);
  EXPECT_EQ(std::vector<std::uint8_t>(r->p.io[2].channels, r->p.io[2].channels + kv::kChannelConfigBytes), din);
}

TEST_F(AnoutSlot, LimitCheckByQuantity) {
  fit({0x41, 0x42, 0x49, 0});
  const auto quantity = [](KivAnOutChannel c, int type, int offset) {
    c.measType = static_cast<std::uint16_t>(type);
    c.measOffset = static_cast<std::uint16_t>(offset);
    c.filterMs = 100;
    return c;
  };
  // U1N: from 0; the middle point between the ends (which ascend).
  KivAnOutChannel c = checked(quantity(curve(0, {-5000, 20000, 8000}, {0, 8192, 16384}), 1, 2));
  EXPECT_EQ(xs(c), (std::vector<int>{0, 8000, 8000}));
  // P on a unipolar slot: x keeps the full range, y below 0 becomes 0; bipolar keeps -16384.
  c = checked(quantity(curve(0, {-16384, 0, 16384}, {-16384, -100, 16384}), 1, 34));
  EXPECT_EQ(xs(c), (std::vector<int>{-16384, 0, 16384}));
  EXPECT_EQ(ys(c), (std::vector<int>{0, 0, 16384}));
  c = checked(quantity(curve(0, {-16384, 0, 16384}, {-16384, -100, 16384}), 1, 34), 2);
  EXPECT_EQ(ys(c), (std::vector<int>{-16384, -100, 16384}));
  // The system frequency on range code 0: 45-65 Hz of 50 Hz.
  c = checked(quantity(curve(0, {10000, 16384, 30000}, {0, 8192, 16384}), 1, 58));
  EXPECT_EQ(xs(c), (std::vector<int>{14745, 16384, 21299}));
  // The settling time within 10-60000 ms.
  for (const auto &[in, out] : std::vector<std::pair<int, int>>{{0, 10}, {65535, 60000}, {10, 10}, {60000, 60000}}) {
    KivAnOutChannel f = quantity(curve(0, {0, 8192, 16384}, {0, 8192, 16384}), 1, 2);
    f.filterMs = static_cast<std::uint16_t>(in);
    EXPECT_EQ(checked(f).filterMs, out) << in;
  }
  // A quantity the device has not (an odd offset): clamped by its range, then no quantity.
  c = checked(quantity(curve(0, {-100, 8192, 16384}, {0, 8192, 16384}), 1, 3));
  EXPECT_EQ(c.x[0], 0);
  EXPECT_EQ(c.measType, 0);
  EXPECT_EQ(c.measOffset, 0);
  // A square law loses its lower steps; step counts a file may hold beyond 4 stay as they are.
  c = checked(quantity(curve(kv::kAnoutSquare | 0x2300, {0, 8192, 16384}, {0, 8192, 16384}), 1, 2));
  EXPECT_EQ(kv::anoutLowSteps(c), 0);
  EXPECT_EQ(kv::anoutHighSteps(c), 2);
  c = checked(quantity(curve(0x7700, {0, 8192, 16384}, {0, 8192, 16384}), 1, 2));
  EXPECT_EQ(kv::anoutLowSteps(c), 7);
  EXPECT_EQ(kv::anoutHighSteps(c), 7);
  // A negative slot checks the output slots only.
  const std::vector<std::uint8_t> anin(r->p.io[1].channels, r->p.io[1].channels + kv::kChannelConfigBytes);
  kv::canoutCheckLimits(r, -1);
  EXPECT_EQ(std::vector<std::uint8_t>(r->p.io[1].channels, r->p.io[1].channels + kv::kChannelConfigBytes), anin);
}

TEST_F(AnoutSlot, AMeanOfTheSystemFrequencyIsBoundByTheNominalFrequency) {
  // Mean entry 0 of group 1 averages the system frequency; the channel follows that mean
  // (group 13, offset 24): its points count in 50 Hz, as the frequency's do.
  r->p.mean.group[0].type[0] = 1;
  r->p.mean.group[0].offset[0] = 58;
  KivAnOutChannel c = curve(0, {0, 16384, 30000}, {0, 8192, 16384});
  c.measType = 13;
  c.measOffset = 24;
  c.filterMs = 100;
  c = checked(c);
  EXPECT_EQ(xs(c), (std::vector<int>{14745, 16384, 21299}));
  EXPECT_EQ(c.measType, 13);
}

TEST_F(AnoutSlot, BoundsBeyondSixteenBitsKeepTheDefaultRange) {
  // Range code 7 with a 20 Hz setting: 45 Hz would be 36864 counts.
  r->p.ident.deviceOptions = static_cast<std::uint16_t>((r->p.ident.deviceOptions & ~0x0E00) | 7 << 9);
  r->p.meas.frequency = 2000;
  KivAnOutChannel c = curve(0, {-100, 8192, 20000}, {0, 8192, 16384});
  c.measType = 1;
  c.measOffset = 58;
  c.filterMs = 100;
  c = checked(c);
  EXPECT_EQ(xs(c), (std::vector<int>{0, 8192, 16384}));
}

TEST_F(AnoutSlot, QuantityListsFollowTheLoggerAndTheSlots) {
  fit({0x41, 0x42, 0x41, 0});
  // Two mean entries: one of U1N (offered), one of another mean (not offered).
  r->p.mean.group[0].type[0] = 1;
  r->p.mean.group[0].offset[0] = 2;
  r->p.mean.group[0].type[1] = 13;
  r->p.mean.group[0].offset[1] = 24;
  const kv::KivMeasTypeView view = kv::meastypeView(*r);
  int basic = 0;
  for (int i = 0; i <= 86; i += 2)
    basic += kv::cmeasValid(view, 1, i);
  for (int i = 0; i <= 6; ++i)
    basic += kv::cmeasValid(view, 2, i);
  const int slot3 = r->notebook.slot[2];
  ClearListCtrl(slot3, CANOUT_MEAS2);
  kv::canoutCreateMeasTypes(r, -1);
  EXPECT_EQ(items(CANOUT_MEAS1), 1 + basic + 1); // the no-quantity item, the basics, one mean
  int count = 0;
  GetNumListItems(slot3, CANOUT_MEAS2, &count);
  EXPECT_EQ(count, 1 + basic + 1); // slot 3 is an output too
  EXPECT_LE(1 + basic, 52);
  int first = -1;
  GetValueFromIndex(page, CANOUT_MEAS1, 0, &first);
  EXPECT_EQ(first, 0);
  int index = -1;
  EXPECT_EQ(GetIndexFromValue(page, CANOUT_MEAS1, &index, 13024), 0);
  EXPECT_GE(index, 0);
  index = -1;
  EXPECT_TRUE(GetIndexFromValue(page, CANOUT_MEAS1, &index, 13026) < 0 || index < 0); // the mean of a mean
  // Without the logger option the means are not offered.
  r->p.ident.deviceOptions = 0x00C2;
  kv::canoutCreateMeasTypes(r, 0);
  EXPECT_EQ(items(CANOUT_MEAS1), 1 + basic);
  // A negative slot does not touch a ring; slot 4 and above fill nothing.
  kv::canoutCreateMeasType(r, -1, CANOUT_MEAS1);
  EXPECT_EQ(items(CANOUT_MEAS1), 1 + basic);
  ClearListCtrl(page, CANOUT_MEAS1);
  kv::canoutCreateMeasTypes(r, 4);
  EXPECT_EQ(items(CANOUT_MEAS1), 0);
}

TEST_F(AnoutSlot, PageValuesToCounts) {
  const float nominal = kv::cmeasGetNennVal(r, 1, 2);
  ASSERT_GT(nominal, 0.0f);
  SetCtrlVal(page, CANOUT_MEAS1, 1002);
  const struct {
    float factor;
    int counts;
  } cases[] = {{1.5f, 24576}, {2.5f, 32767}, {-2.5f, -32768}, {0.5f, 8192}, {0.0f, 0}};
  for (const auto &k : cases) {
    SetCtrlVal(page, CANOUT_X10, kv::cmeasSetScaledVal(r, k.factor * nominal, 1, 2, nullptr));
    EXPECT_EQ(static_cast<std::int16_t>(kv::canoutGetNennValue(r, 0, CANOUT_X10, CANOUT_MEAS1, 0)), k.counts)
        << k.factor;
  }
  // A quantity without a nominal value: the sign saturates, 0 stays 0.
  SetCtrlVal(page, CANOUT_MEAS1, 0);
  for (const auto &[v, counts] : std::vector<std::pair<float, int>>{{5.0f, 32767}, {-5.0f, -32768}, {0.0f, 0}}) {
    SetCtrlVal(page, CANOUT_X10, v);
    EXPECT_EQ(static_cast<std::int16_t>(kv::canoutGetNennValue(r, 0, CANOUT_X10, CANOUT_MEAS1, 0)), counts) << v;
  }
  EXPECT_EQ(kv::canoutGetNennValue(r, -1, CANOUT_X10, CANOUT_MEAS1, 0), 0);
  // Hardware counts of a 20 mA output, rounded half away from zero.
  for (const auto &[mA, counts] : std::vector<std::pair<float, int>>{{4.0f, 3277}, {10.0f, 8192}, {-2.0f, -1638}}) {
    SetCtrlVal(page, CANOUT_Y10, mA);
    EXPECT_EQ(static_cast<int>(kv::canoutGetIntValue(r, 0, CANOUT_Y10)), counts) << mA;
  }
  EXPECT_FLOAT_EQ(kv::canoutCalcIntValue(r, 0, 8192), 10.0f);
  EXPECT_FLOAT_EQ(kv::canoutGetIntValue(r, -1, CANOUT_Y10), 0.0f);
}

TEST_F(AnoutSlot, BlockCopiesAreWordForWord) {
  KivAnOutChannel a = curve(0x2105, {-1, 2, 3}, {4, -5, 6});
  a.measType = 1;
  a.measOffset = 2;
  a.filterMs = 1000;
  KivAnOutChannel b = a;
  b.filterMs = 0x1234;
  set(0, a);
  set(1, b);
  char block[kv::kSlotBlockBytes] = {};
  kv::canoutSetParsToBuffer(r->p.io[0].channels, block);
  EXPECT_EQ(static_cast<unsigned char>(block[38]), 0x34);
  EXPECT_EQ(static_cast<unsigned char>(block[39]), 0x12);
  std::uint8_t back[kv::kChannelConfigBytes] = {};
  kv::canoutGetParsFromBuffer(back, block);
  EXPECT_EQ(std::memcmp(back, r->p.io[0].channels, 2 * sizeof(KivAnOutChannel)), 0);
}

} // namespace
} // namespace kivtest
