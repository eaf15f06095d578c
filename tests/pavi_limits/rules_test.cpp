// The alarm and meter rules on a record: the delay rule, the source bytes by variant and pulse
// output, the meter's derived quantities, its check, its settings record and its texts.
#include "fixture.h"

#include "qxm/pavi/pages/limits.h"
#include "qxm/abi/device.h"
#include "qxm/pavi/core/paramtext.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

class PaviLimitRules : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  void SetUp() override {
    PaviCore::SetUp();
    host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
    r = add(261, 4);
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  }
  pv::PaviMeterSettings settings() {
    pv::PaviMeterSettings s{};
    pv::cmeterGetSettings(r, &s);
    return s;
  }
};

// ---- alarms ----

TEST_F(PaviLimitRules, TheDelayRule) {
  r->pars.input.settlingTime = 2.0f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float in, out;
  };
  for (const Case &c : {Case{1.5f, 0.0f},
                        {2.0f, 2.0f},
                        {10.0f, 10.0f},
                        {6000.0f, 6000.0f},
                        {7000.0f, 6000.0f},
                        {-1.0f, 0.0f},
                        // No number, from a field, a file or the device: off, as a delay too short is.
                        {nan, 0.0f},
                        {std::numeric_limits<float>::infinity(), 6000.0f},
                        {-std::numeric_limits<float>::infinity(), 0.0f}}) {
    float d = c.in;
    pv::calarmCheckTimerRange(r, &d);
    EXPECT_EQ(d, c.out) << c.in;
    // The limit page's four delays follow the same rule.
    r->pars.limitsA.limitOnDelay = r->pars.limitsA.limitOffDelay = c.in;
    r->pars.limitsB.limitOnDelay = r->pars.limitsB.limitOffDelay = c.in;
    pv::climitCheckLimits(r);
    for (float limitDelay : {r->pars.limitsA.limitOnDelay, r->pars.limitsA.limitOffDelay, r->pars.limitsB.limitOnDelay,
                             r->pars.limitsB.limitOffDelay})
      EXPECT_EQ(limitDelay, c.out) << "limit page " << c.in;
  }
  r->pars.limitsA.alarmOnDelay = 1.5f;
  r->pars.limitsA.alarmOffDelay = 7000.0f;
  pv::calarmCheckLimits(r);
  EXPECT_EQ(r->pars.limitsA.alarmOnDelay, 0.0f);
  EXPECT_EQ(r->pars.limitsA.alarmOffDelay, 6000.0f);
}

TEST_F(PaviLimitRules, SourceBytesByVariantAndPulseOutput) {
  pv::PaviLimitConfigA &a = r->pars.limitsA;
  pv::PaviLimitConfigB &b = r->pars.limitsB;
  auto load = [&] {
    a.alarmBits[0] = 0x7F;
    a.alarmBits[1] = 0xF1;
    b.alarmBits3 = 0xEF;
    b.unused = 0x55;
  };
  load();
  pv::calarmCheckLimits(r); // a Pavib: no limits 3 and 4
  EXPECT_EQ(a.alarmBits[0], 0x1F);
  EXPECT_EQ(a.alarmBits[1], 0x91); // the inversion and bit 4 stay
  EXPECT_EQ(b.alarmBits3, 0x8F);   // bits 0-3 and 7 of relay 2 stay
  EXPECT_EQ(b.unused, 0);

  r->pars.typeWord = 0x0200; // Pavic
  load();
  pv::calarmCheckLimits(r);
  EXPECT_EQ(a.alarmBits[0], 0x7F);
  EXPECT_EQ(b.alarmBits3, 0xEF);

  // A Pavic has no meter: a pulse setting left in its record takes nothing from relay 1.
  r->pars.meter.pulseSettings |= 256;
  load();
  pv::calarmCheckLimits(r);
  EXPECT_EQ(a.alarmBits[0], 0x7F);

  r->pars.typeWord = 0x0164; // a Pavib with a meter: relay 1 gives the meter's pulses
  load();
  pv::calarmCheckLimits(r);
  EXPECT_EQ(a.alarmBits[0], 0x10);
  EXPECT_EQ(a.alarmBits[1], 0x91);
  EXPECT_EQ(b.alarmBits3, 0x8F);
}

// ---- meter ----

TEST_F(PaviLimitRules, SettingsRecordAndPrefixes) {
  r->pars.meter = {0xFFE9, 7, 0xFB64}; // bits outside the fields set
  r->pars.meterExponent = 3;
  pv::PaviMeterSettings s = settings();
  EXPECT_EQ(s.source, 1);
  EXPECT_EQ(s.mode, 8);
  EXPECT_EQ(s.timeBase, 32);
  EXPECT_EQ(s.timeUnitCode, 1540);
  EXPECT_EQ(s.pulseWidth, 0x64);
  EXPECT_EQ(s.pulseActive, 256);
  EXPECT_EQ(s.pulseFactor, 512);
  pv::cmeterSetSettings(r, &s);
  EXPECT_EQ(r->pars.meter.settings, 0x0029);
  EXPECT_EQ(r->pars.meter.pulseSettings, 0x0364);
  EXPECT_EQ(r->pars.meter.pulseLimit, 7); // not the record's field
  EXPECT_EQ(settings().pulseFactor, s.pulseFactor);

  struct Case {
    int exponent, siExponent, precision;
  };
  for (const Case &c : {Case{-8, -6, -2}, {9, 9, 0}, {-9, -6, -3}, {3, 3, 0}, {2, 3, -1}, {12, 9, 3}}) {
    r->pars.meterExponent = static_cast<std::int16_t>(c.exponent);
    s = settings();
    EXPECT_EQ(s.siExponent, c.siExponent) << c.exponent;
    EXPECT_EQ(s.precision, c.precision) << c.exponent;
    s.exponent = 0;
    pv::cmeterGetExponent(&s);
    EXPECT_EQ(s.exponent, c.exponent);
  }
}

TEST_F(PaviLimitRules, EndValueRolloverAndPulseRateLimit) {
  pv::PaviInputConfig &in = r->pars.input;
  in.measType1 = 0; // mV: no temperature conversion
  in.factor1 = 1.0f;
  r->pars.matrix.offset1 = 0;
  r->pars.matrixFunction[0] = 1;
  r->pars.meterExponent = 0;
  r->pars.meter = {0x0000, 65535, 100}; // no source, seconds
  pv::PaviMeterSettings s = settings();
  EXPECT_EQ(pv::cmeterGetSourceEndValue(r, &s), 100.0f);
  EXPECT_DOUBLE_EQ(pv::cmeterCalcRollover(r, &s), 4294967295.0 / 100.0);

  in.rangeStart1 = 0;
  in.rangeEnd1 = 0;
  r->pars.meter.settings = 0x0001; // output 1, whose range ends at 0
  s = settings();
  EXPECT_EQ(pv::cmeterGetSourceEndValue(r, &s), 0.0f);
  EXPECT_EQ(pv::cmeterCalcPulseRateLimit(r, &s), 65535.0);
  EXPECT_TRUE(std::isinf(pv::cmeterCalcRollover(r, &s)));

  in.rangeStart1 = -10;
  in.rangeEnd1 = -5;
  s = settings();
  EXPECT_EQ(pv::cmeterCalcPulseRateLimit(r, &s), 0.0);
  pv::cmeterCheckMeterLimits(r);
  EXPECT_EQ(r->pars.meter.pulseLimit, 0);

  // Hours, full scale 100, width 20 from the device: the limit with 20 ms, then the width 30.
  in.rangeStart1 = 0;
  in.rangeEnd1 = 100;
  r->pars.meter = {0x0021, 65535, 20};
  pv::cmeterCheckMeterLimits(r);
  EXPECT_EQ(r->pars.meter.pulseLimit, 900);
  EXPECT_EQ(r->pars.meter.pulseSettings & 255, 30);
  r->pars.meter.pulseSettings = 251;
  pv::cmeterCheckMeterLimits(r);
  EXPECT_EQ(r->pars.meter.pulseSettings & 255, 250);
}

// A source whose range is no number gives a pulse-rate limit that is none: the check leaves
// the pulse rate as it was. The limit was made 0, and the rate with it.
TEST_F(PaviLimitRules, APulseRateLimitThatIsNoNumberChangesNothing) {
  pv::PaviInputConfig &in = r->pars.input;
  in.measType1 = 0;
  in.factor1 = 1.0f;
  r->pars.matrix.offset1 = 0;
  r->pars.matrixFunction[0] = 1;
  r->pars.meterExponent = 0;
  in.rangeStart1 = 0;
  in.rangeEnd1 = std::numeric_limits<float>::quiet_NaN();
  r->pars.meter = {0x0021, 1234, 100};
  const pv::PaviMeterSettings s = settings();
  EXPECT_TRUE(std::isnan(pv::cmeterCalcPulseRateLimit(r, &s)));
  pv::cmeterCheckMeterLimits(r);
  EXPECT_EQ(r->pars.meter.pulseLimit, 1234);
}

TEST_F(PaviLimitRules, ThePulseOutputNeedsSsrAMeterAndOneDirection) {
  struct Case {
    std::uint16_t typeWord;
    std::uint16_t settings;
    bool version;
    int active;
  };
  const Case cases[] = {{0x0140, 0x0004, true, 256},
                        {0x0140, 0x000C, true, 0},
                        {0x0100, 0x0004, true, 0},
                        {0x0140, 0x0004, false, 0},
                        {0x0240, 0x0004, true, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typeWord * 100 + c.settings);
    r->pars.typeWord = c.typeWord;
    r->pars.version = c.version ? pv::versionMETER : qxm::core::versionMake(1, 2, 0);
    r->pars.meter = {c.settings, 0, 256 | 100};
    pv::cmeterCheckMeterLimits(r);
    EXPECT_EQ(r->pars.meter.pulseSettings & 256, c.active);
  }
}

TEST_F(PaviLimitRules, AMeterValueIsWrittenAsACountThatFits) {
  auto count = [&] {
    const auto &regs = host().units[4];
    return static_cast<std::int32_t>(regs[399] | static_cast<std::uint32_t>(regs[400]) << 16);
  };
  host().units[4][399] = 0x1234;
  host().units[4][400] = 0x5678;
  r->pars.meterExponent = 0;
  EXPECT_EQ(pv::cmeterWriteValue(r, 0.0), 0);
  EXPECT_EQ(count(), 0);
  r->pars.meterExponent = 3;
  EXPECT_EQ(pv::cmeterWriteValue(r, -123456.7), 0);
  EXPECT_EQ(count(), -123);
  host().calls.clear();
  for (double v : {2147483648.0e3, -2147483649.0e3, std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_EQ(pv::cmeterWriteValue(r, v), QXM_ERR_BAD_PARAMETER) << v;
  EXPECT_TRUE(host().calls.empty());
  EXPECT_EQ(count(), -123);
}

TEST_F(PaviLimitRules, Texts) {
  host().words[545] = "messgr\xF6sse";
  host().words[970] = "vorw\xE4rts";
  host().words[971] = "r\xFC"
                      "ckw\xE4rts";
  struct Case {
    int word, field;
    const char *text;
  };
  const Case cases[] = {{0x0000, 0, "---"}, {0x0002, 0, "Messgr\xF6sse 2"},
                        {0x0003, 0, ""},    {0x0004, 1, "+"},
                        {0x000C, 1, "+/-"}, {0x0000, 1, ""},
                        {0x0010, 2, "min"}, {0x0030, 2, ""},
                        {0x0001, 3, ""}};
  for (const Case &c : cases) {
    char text[pv::kParamTextSize] = {};
    pv::cmeterGetSettingsString(c.word, c.field, text);
    EXPECT_STREQ(text, c.text) << c.word << " " << c.field;
  }
  char text[pv::kParamTextSize] = {};
  pv::cmeterGetModeString(12, text);
  EXPECT_STREQ(text, "Vorw\xE4rts + R\xFC"
                     "ckw\xE4rts");
  r->pars.meter.pulseSettings = 512 | 256 | 45;
  for (auto [field, expected] : {std::pair<int, const char *>{0, "45 ms"}, {1, "active"}, {2, "1e3"}, {3, ""}}) {
    char t[pv::kParamTextSize] = {};
    pv::cmeterGetPulseSettingsString(r, field, t);
    EXPECT_STREQ(t, expected) << field;
  }

  // W per hour with no display prefix: the prefix's blank, then the energy unit.
  r->pars.matrix.unit1 = 38; // W
  r->pars.matrixFunction[0] = 1;
  r->pars.meter.settings = 0x0021;
  r->pars.meterExponent = 0;
  const pv::PaviMeterSettings s = settings();
  char unit[64] = {};
  pv::cmeterGetUnitString(r, &s, unit);
  EXPECT_THAT(std::string(unit), ::testing::StartsWith(" "));
  EXPECT_THAT(std::string(unit), ::testing::EndsWith("Wh"));
}

} // namespace

namespace {

// ---- limits ----

class PaviLimitValues : public PaviLimitRules {
protected:
  void SetUp() override {
    PaviLimitRules::SetUp();
    pv::PaviInputConfig &in = r->pars.input;
    in.measType1 = 33; // Pt100: a temperature
    in.rangeStart1 = 0;
    in.rangeEnd1 = 200;
    in.measType2 = 33;
    in.rangeStart2 = -50;
    in.rangeEnd2 = 50;
    in.settlingTime = 1.0f;
  }
  void TearDown() override {
    ::TemperatureUnitCode = 134;
    PaviLimitRules::TearDown();
  }
};

TEST_F(PaviLimitValues, DisplayAndDeviceForms) {
  ::TemperatureUnitCode = 262;
  struct Case {
    int source;
    float device, display;
  };
  for (const Case &c : {Case{1, 100.0f, 212.0f}, {2, 0.0f, 32.0f}, {5, 10.0f, 18.0f}, {6, -10.0f, -18.0f}}) {
    EXPECT_FLOAT_EQ(pv::climitCalcScaledValue(r, c.device, c.source), c.display) << c.source;
    EXPECT_FLOAT_EQ(pv::climitCalcUnScaledValue(r, c.display, c.source), c.device) << c.source;
  }
  EXPECT_EQ(pv::climitCalcUnScaledValue(r, 55.0f, 0x40), 0.0f); // no source: 0 whatever was entered
  // The meter with exponent 1 (prefix k): a little above 5 and a little below 5000.
  r->pars.meterExponent = 1;
  const float shown = pv::climitCalcScaledValue(r, 5000.0f, 7);
  EXPECT_GT(shown, 5.0f);
  EXPECT_NEAR(shown, 5.0f, 1e-4);
  const float stored = pv::climitCalcUnScaledValue(r, 5.0f, 7);
  EXPECT_LT(stored, 5000.0f);
  EXPECT_NEAR(stored, 5000.0f, 0.1);
  // The ranges of a difference, in both forms.
  float low = 0, high = 0;
  pv::climitGetLimitRange(r, 5, &low, &high);
  EXPECT_EQ(low, -50.0f);
  EXPECT_EQ(high, 250.0f);
  pv::climitGetScaledLimitRange(r, 2, &low, &high);
  EXPECT_FLOAT_EQ(low, -58.0f);
  EXPECT_FLOAT_EQ(high, 122.0f);
  pv::climitGetScaledLimitRange(r, 7, &low, &high);
  EXPECT_EQ(high, 100.0f);
}

TEST_F(PaviLimitValues, ThresholdsAreClampedIntoTheirSourcesRange) {
  pv::PaviInputConfig &in = r->pars.input;
  in.measType1 = 0; // mV: no conversion
  in.rangeEnd1 = 1000;
  r->pars.meterExponent = 0;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int source;
    float on, off, onOut, offOut;
  };
  const Case cases[] = {
      {1, 1500.0f, -5.0f, 1000.0f, 0.0f},
      {0x81, -1500.0f, 1500.0f, -1000.0f, 1000.0f}, // gradient: symmetric
      {7, -1.0f, 5e9f, 0.0f, 4294967296.0f},        // meter, exponent 0
  };
  for (const Case &c : cases) {
    float on = c.on, off = c.off;
    pv::climitCheckLimitrange(r, c.source, &on, &off);
    EXPECT_EQ(on, c.onOut) << c.source;
    EXPECT_EQ(off, c.offOut) << c.source;
  }
  float on = nan, off = 500.0f;
  pv::climitCheckLimitrange(r, 1, &on, &off);
  EXPECT_EQ(on, 0.0f); // no number: the range's begin
  // An inverted input range: below the begin to the begin, everything else to the end.
  in.rangeStart1 = 1000;
  in.rangeEnd1 = 0;
  on = 500.0f;
  off = 1500.0f;
  pv::climitCheckLimitrange(r, 1, &on, &off);
  EXPECT_EQ(on, 1000.0f);
  EXPECT_EQ(off, 0.0f);
}

TEST_F(PaviLimitValues, TheBlockCheck) {
  pv::PaviLimitConfigA &a = r->pars.limitsA;
  pv::PaviLimitConfigB &b = r->pars.limitsB;
  r->pars.gradientTime = 2.0f;
  a.limitOnDelay = 0.5f;
  a.limitOffDelay = 1.0f;
  b.limitOnDelay = 7000.0f;
  a.source[0] = 1;
  a.on1 = 900.0f;
  b.source[0] = 2;
  b.on3 = 900.0f;
  pv::climitCheckLimits(r); // a Pavib
  EXPECT_EQ(r->pars.gradientTime, 4.0f);
  EXPECT_EQ(a.limitOnDelay, 0.0f);
  EXPECT_EQ(a.limitOffDelay, 1.0f);
  EXPECT_EQ(b.limitOnDelay, 6000.0f);
  EXPECT_EQ(a.on1, 200.0f);
  EXPECT_EQ(b.on3, 50.0f); // clamped with its source first, then the source goes
  EXPECT_EQ(b.source[0], 0);

  // Meter-sourced limits lose their code, not their marks, when the meter has no source.
  a.source[1] = 0xC7;
  r->pars.meter.settings = 0x0001;
  pv::climitCheckLimits(r);
  EXPECT_EQ(a.source[1], 0xC7);
  r->pars.meter.settings = 0x0000;
  pv::climitCheckLimits(r);
  EXPECT_EQ(a.source[1], 0xC0);
  EXPECT_EQ(pv::climitGetLimitSource(r, 1), 0);
  EXPECT_EQ(pv::climitGetLimitSource(r, 4), 0);
}

TEST_F(PaviLimitValues, SourceTexts) {
  struct Case {
    int code;
    const char *text;
  };
  host().words[362] = "z\xE4hler";
  for (const Case &c : {Case{0, "---"},
                        {2, "Eingang 2"},
                        {3, "Minimum 1"},
                        {5, "Eingang 1 - Eingang 2"},
                        {6, "Eingang 2 - Eingang 1"},
                        {0x87, "Z\xE4hler"}}) {
    host().words[545] = "minimum";
    char text[pv::kLimitSourceTextSize] = {};
    EXPECT_EQ(pv::climitGetLimitSourceString(c.code, text), static_cast<int>(std::strlen(c.text)));
    EXPECT_STREQ(text, c.text);
  }
  host().words.erase(362);
  char text[pv::kLimitSourceTextSize] = "kept";
  EXPECT_EQ(pv::climitGetLimitSourceString(1, text), 0);
  EXPECT_STREQ(text, "kept");
}

} // namespace
