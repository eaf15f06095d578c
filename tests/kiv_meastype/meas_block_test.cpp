// The Kiv measurement-system block without a device or a page: the frequency word, the period
// steps, the primary ranges, the limits every setting is held to, the transformer arithmetic,
// the current-input defaults and the printout texts.
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cmeas.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

namespace kv = qxm::kiv;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::unique_ptr<kv::DeviceConfig> device(int freqRange = 0) {
  auto r = std::make_unique<kv::DeviceConfig>();
  r->p.meas = kv::KivMeasBlock{4, 0x08, 5000, 400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 6.0f, 8, 15};
  r->p.ident.deviceOptions = static_cast<std::uint16_t>(freqRange << 9);
  return r;
}

TEST(KivMeasBlock, TheFrequencyWordByRange) {
  const struct {
    int range;
    float hz;
    int word;
    double back;
  } cases[] = {
      {0, 50.0f, 5000, 50.0},    {5, 800.0f, 60000, 800.0}, {5, 880.0f, 65535, 873.8},
      {6, 880.0f, 65535, 873.8}, {3, 18.3f, 1830, 18.3},    {0, -3.0f, 0, 0.0},
      {0, kNaN, 0, 0.0},         {0, 50.004f, 5000, 50.0},  {0, 50.005f, 5001, 50.01},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.range) + ": " + std::to_string(c.hz) + " Hz");
    auto r = device(c.range);
    kv::cmeasSetFrequence(r.get(), c.hz);
    EXPECT_EQ(r->p.meas.frequency, c.word);
    EXPECT_NEAR(kv::cmeasGetFrequence(r.get()), c.back, 0.005);
  }
  // 800 Hz reads back and prints as 800.00 Hz; the check leaves 873.8 Hz under range 5.
  auto r = device(5);
  kv::cmeasSetFrequence(r.get(), 880.0f);
  kv::cmeasCheckLimits(r.get());
  EXPECT_EQ(r->p.meas.frequency, 65535);
  // A word of 5000 made under range 0 reads 66.67 Hz under range 5 and is raised to 720 Hz.
  r->p.meas.frequency = 5000;
  EXPECT_NEAR(kv::cmeasGetFrequence(r.get()), 66.67, 0.005);
  kv::cmeasCheckLimits(r.get());
  EXPECT_EQ(r->p.meas.frequency, 54000);
  // A negative frequency stored as 0 is raised to the range's lower limit by the check.
  r = device(3);
  kv::cmeasSetFrequence(r.get(), -1.0f);
  kv::cmeasCheckLimits(r.get());
  EXPECT_EQ(r->p.meas.frequency, 1500);
}

TEST(KivMeasBlock, PeriodStepsByRange) {
  const int steps[8] = {1, 1, 2, 1, 8, 16, 16, 1};
  for (int range = 0; range < 8; ++range)
    EXPECT_EQ(kv::cmeasGetSystemPeriodSteps(device(range).get()), steps[range]) << range;
}

TEST(KivMeasBlock, PrimaryRangesGuardAZeroSecondary) {
  auto r = device();
  float u = 0, i = 0;
  kv::cmeasGetUInenn(r.get(), &u, &i);
  EXPECT_FLOAT_EQ(u, 480.0f);
  EXPECT_FLOAT_EQ(i, 6.0f);
  // A file's secondary value of 0 (or below) before the next check gives no range, not infinity.
  r->p.meas.vtSecondary = 0.0f;
  r->p.meas.ctSecondary = -1.0f;
  kv::cmeasGetUInenn(r.get(), &u, &i);
  EXPECT_EQ(u, 0.0f);
  EXPECT_EQ(i, 0.0f);
  r->p.meas.vtSecondary = kNaN;
  kv::cmeasGetUInenn(r.get(), &u, &i);
  EXPECT_EQ(u, 0.0f);
}

TEST(KivMeasBlock, TheCheckHoldsEverySettingToItsLimits) {
  using Block = kv::KivMeasBlock;
  const struct {
    const char *what;
    void (*set)(Block &);
    bool (*holds)(const Block &);
  } cases[] = {
      {"secondary above the maximum", [](Block &m) { m.vtSecondary = 500; },
       [](const Block &m) { return m.vtSecondary == 480.0f; }},
      {"maxima above their ceilings", [](Block &m) { m.uRange = 2000, m.iRange = 12; },
       [](const Block &m) { return m.uRange == 1040.0f && m.iRange == 10.0f; }},
      {"secondaries below their floors", [](Block &m) { m.vtSecondary = 10, m.ctSecondary = 0.01f; },
       [](const Block &m) { return m.vtSecondary == 50.0f && m.ctSecondary == 0.1f; }},
      {"primaries out of range", [](Block &m) { m.vtPrimary = 2e9f, m.ctPrimary = 0; },
       [](const Block &m) { return m.vtPrimary == 1e9f && m.ctPrimary == 0.1f; }},
      {"periods and IB low", [](Block &m) { m.rmsPeriods = 0, m.ibTime = 0; },
       [](const Block &m) { return m.rmsPeriods == 1 && m.ibTime == 1; }},
      {"periods and IB high", [](Block &m) { m.rmsPeriods = 2000, m.ibTime = 61; },
       [](const Block &m) { return m.rmsPeriods == 1024 && m.ibTime == 60; }},
      {"interruptions imply a fixed frequency", [](Block &m) { m.flags = 0x20; },
       [](const Block &m) { return m.flags == 0x24; }},
      {"a fixed frequency alone stays", [](Block &m) { m.flags = 0x04; },
       [](const Block &m) { return m.flags == 0x04; }},
      // A field that is no number passes no clamp: it takes its lower limit.
      {"not-a-number fields", [](Block &m) { m.vtPrimary = m.ctSecondary = m.uRange = m.iRange = kNaN; },
       [](const Block &m) {
         return m.vtPrimary == 50.0f && m.ctSecondary == 0.1f && m.uRange == 50.0f && m.iRange == 0.1f &&
                m.vtSecondary == 50.0f;
       }},
      {"infinite fields", [](Block &m) { m.vtPrimary = INFINITY, m.ctPrimary = -INFINITY; },
       [](const Block &m) { return m.vtPrimary == 1e9f && m.ctPrimary == 0.1f; }},
  };
  for (const auto &c : cases) {
    auto r = device();
    c.set(r->p.meas);
    kv::cmeasCheckLimits(r.get());
    EXPECT_TRUE(c.holds(r->p.meas)) << c.what;
  }
}

TEST(KivMeasBlock, TheTransformerArithmeticHoldsTheChangedValue) {
  // No page: the overloads are the record's own (20 % on both sides with these values).
  auto r = device();
  r->p.meas.vtSecondary = 2000.0f;
  r->p.meas.uRange = 2400.0f;
  kv::cmeasCalcWandlerValues(r.get(), -1);
  EXPECT_NEAR(r->p.meas.vtSecondary, 866.67f, 0.01f);
  EXPECT_NEAR(r->p.meas.uRange, 1040.0f, 0.01f);
  r = device();
  r->p.meas.ctPrimary = 190000.0f;
  kv::cmeasCalcWandlerValues(r.get(), -1);
  EXPECT_NEAR(r->p.meas.ctPrimary, 166666.67f, 0.02f);
  // A negative overload counts as 0: the maxima end equal to the rated values.
  r = device();
  r->p.meas.uRange = 300.0f;
  r->p.meas.iRange = 4.0f;
  kv::cmeasCalcWandlerValues(r.get(), -1);
  EXPECT_EQ(r->p.meas.uRange, 400.0f);
  EXPECT_EQ(r->p.meas.iRange, 5.0f);
  // A not-a-number rated value is no longer there after the check.
  r = device();
  r->p.meas.vtSecondary = kNaN;
  kv::cmeasCalcWandlerValues(r.get(), -1);
  kv::cmeasCheckLimits(r.get());
  EXPECT_FALSE(std::isnan(r->p.meas.vtSecondary));
  EXPECT_FALSE(std::isnan(r->p.meas.uRange));
}

TEST(KivMeasBlock, CurrentInputDefaultsFollowTheInputType) {
  auto r = device();
  r->p.meas.ctPrimary = 77.0f;
  r->p.ident.deviceOptions = 0x1000; // "0..5 V"
  kv::cmeasSetInputCurrentDefaults(r.get());
  EXPECT_EQ(r->p.meas.ctPrimary, 30.0f);
  EXPECT_EQ(r->p.meas.ctSecondary, 3.0f);
  EXPECT_EQ(r->p.meas.iRange, 3.6f);
  r->p.ident.deviceOptions = 0;
  kv::cmeasSetInputCurrentDefaults(r.get());
  EXPECT_EQ(r->p.meas.ctPrimary, 5.0f);
  EXPECT_EQ(r->p.meas.ctSecondary, 5.0f);
  EXPECT_EQ(r->p.meas.iRange, 6.0f);
  EXPECT_EQ(r->p.meas.vtPrimary, 400.0f); // the voltages stay
}

TEST(KivMeasBlock, PrintoutTexts) {
  auto r = device(5);
  r->p.meas.frequency = 60000;
  char text[64];
  const auto at = [&](int entry) {
    text[0] = 'x';
    kv::cmeasGetParamValue(r.get(), entry, 0, text);
    return std::string(text);
  };
  EXPECT_EQ(at(0), "");
  EXPECT_EQ(at(12), "");
  EXPECT_EQ(at(-1), "");
  // The settings word member by member as the page's controls; the quadrant picture by number.
  const auto flag = [&](int member) {
    text[0] = 'x';
    kv::cmeasGetParamValue(r.get(), 2, member, text);
    return std::string(text);
  };
  EXPECT_EQ(flag(3), "1");
  r->p.meas.flags |= 0x10;
  EXPECT_EQ(flag(3), "2");
  r->p.meas.flags = 0x03; // a source the ring does not list prints its code
  EXPECT_EQ(flag(0), "3");
  EXPECT_EQ(at(3), "800.00 Hz");
  EXPECT_EQ(at(4), "400.00 V");
  EXPECT_EQ(at(7), "5.00 A");
  EXPECT_EQ(at(11), "15");
  r->p.meas.netForm = 7; // a form the table does not know: no text
  EXPECT_EQ(at(1), "");
}

TEST(KivMeasBlock, BufferCopiesAreExactAndNullSafe) {
  auto r = device();
  char block[32];
  kv::cmeasSetParsToBuffer(r.get(), block);
  auto other = std::make_unique<kv::DeviceConfig>();
  block[28] = 0; // a file's period count of 0 stays until the next check
  block[29] = 0;
  kv::cmeasGetParsFromBuffer(other.get(), block);
  EXPECT_EQ(other->p.meas.rmsPeriods, 0);
  EXPECT_EQ(other->p.meas.vtPrimary, 400.0f);
  kv::cmeasSetParsToBuffer(r.get(), nullptr);
  kv::cmeasGetParsFromBuffer(r.get(), nullptr);
  EXPECT_EQ(r->p.meas.rmsPeriods, 8);
}

} // namespace
