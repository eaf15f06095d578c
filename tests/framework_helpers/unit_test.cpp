// Units: symbols, prefixes, factors, scaling, meter units and variant factors.
#include "qxm/framework/unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace qxm::framework;

TEST(Unit, StringTable) {
  struct Case {
    int code;
    const char *want;
  } cases[] = {
      {6, " K"},
      {134, " \xB0"
            "C"},
      {262 + 0x1800, "k\xB0"
                     "F"},
      {1 + 2 * 128, " %"},
      {26 + 3 * 128, " "},
      {40, " "},
      {29, " V"},
      {29 + 0x1800, "kV"},
      {5 + 0xE800, "mA"},
      {26 + 7 * 128, " Ah"},
      {93 + 7 * 128, " lm*h"},
      {93 + 2 * 128, " "},
      {31 + 5 * 128, " erg"},
      {72 + 7 * 128 + 0x1800, "kWh"},
      {10 + 1 * 128, " \xB0"},
      {3 + 6 * 128 + 0x0800, "dalong ton"},
      {103 + 9 * 128 + 0x0800, "dabushels*s"},
      {103 + 5 * 128, " l*s"}, // the time integral of a litre volume
      {5 + 0x5800, " A"},      // step 11: no prefix of the table
      {0, " "},
      {127, " "},
      {0x1800, "k"},
      {0x10000 + 29, " V"}, // only the low 16 bits count
  };
  for (const auto &c : cases) {
    char text[kUnitTextSize];
    std::memset(text, 'x', sizeof text);
    unitString(c.code, text);
    EXPECT_STREQ(text, c.want) << "code " << c.code;
  }
  char t[kUnitTextSize];
  unitSiString(0xE000, t);
  EXPECT_STREQ(t, "u");
  unitSiString(0x1805, t); // a whole unit code is no SiCode
  EXPECT_STREQ(t, " ");
}

TEST(Unit, DescriptionWordsFollowCodeOrder) {
  EXPECT_EQ(unitDescriptionWord(1), 431);
  EXPECT_EQ(unitDescriptionWord(11), 441);
  EXPECT_EQ(unitDescriptionWord(21), 442);
  EXPECT_EQ(unitDescriptionWord(39), 460);
  EXPECT_EQ(unitDescriptionWord(41), 461);
  EXPECT_EQ(unitDescriptionWord(54), 474);
  EXPECT_EQ(unitDescriptionWord(61), 475);
  EXPECT_EQ(unitDescriptionWord(74), 488);
  EXPECT_EQ(unitDescriptionWord(80), 489);
  EXPECT_EQ(unitDescriptionWord(103), 512);
  EXPECT_EQ(unitDescriptionWord(40), 0);
  int n = 0;
  for (int code = 0; code < 128; ++code)
    if (unitDescriptionWord(code)) {
      EXPECT_EQ(unitDescriptionWord(code), 431 + n++) << code;
    }
  EXPECT_EQ(n, 82);
}

namespace {
char *fakeWord(int word, char *text, int lineLen, int capital) {
  if (word == 0 || lineLen != -1 || capital != 0)
    return nullptr;
  std::snprintf(text, 100, "[%d]", word);
  return text;
}
} // namespace

TEST(Unit, DescriptionThroughTheLanguageHook) {
  char text[kUnitDescriptionSize] = "old";
  unitSetLanguageHooks({});
  unitDescription(29, text);
  EXPECT_STREQ(text, "old"); // no language source: untouched
  unitSetLanguageHooks({fakeWord});
  unitDescription(29, text);
  EXPECT_STREQ(text, "[450]");
  std::strcpy(text, "old");
  unitDescription(40, text); // word 0 has no text
  EXPECT_STREQ(text, "old");
  unitSetLanguageHooks({});
}

TEST(Unit, SiCodeFromMagnitude) {
  struct Case {
    double value;
    int want;
  } cases[] = {
      {999.999, 0},
      {1000, 0x1800},
      {-0.0005, 0xE000},
      {1e-25, 0},
      {5e30, 0x5000},
      {0, 0},
      {1, 0},
      {0.999, 0xE800},
      {1e-24, 0},
      {2e-24, 0xB000},
      {1e9, 0x2800},
      {-1e6, 0x2000},
      {1e-3, 0xE800},
      {1e-21, 0xB800},
      {std::numeric_limits<double>::infinity(), 0x5000},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(unitGetSiCode(c.value), c.want) << c.value;
}

TEST(Unit, SiCodeFromExponentAndText) {
  struct Case {
    int exponent, want;
  } exps[] = {{-1, 0xE800}, {2, 0},       {25, 0x5000},  {-22, 0xB000},  {0, 0},       {3, 0x1800}, {5, 0x1800},
              {-3, 0xE800}, {-4, 0xE000}, {-24, 0xB000}, {-100, 0xB000}, {24, 0x5000}, {23, 0x4800}};
  for (const auto &c : exps)
    EXPECT_EQ(unitGetSiCodeFromExponent(c.exponent), c.want) << c.exponent;
  struct TextCase {
    const char *text;
    int want;
  } texts[] = {{"da", 0x0800}, {"dV", 0xF800}, {"d", 0xF800}, {" V", 0},     {"kV", 0x1800}, {"V", 0}, {"u", 0xE000},
               {"F", 0xC800},  {"A", 0xC000},  {"y", 0xB000}, {"h", 0x1000}, {"c", 0xF000},  {"", 0}};
  for (const auto &c : texts)
    EXPECT_EQ(unitGetSiCodeFromString(c.text), c.want) << c.text;
  // Every prefix text reads back to its code.
  for (int step = -10; step <= 10; ++step) {
    char t[kUnitTextSize];
    unitSiString(unitSiCodeOfStep(step), t);
    EXPECT_EQ(unitGetSiCodeFromString(t), unitSiCodeOfStep(step)) << step;
  }
}

TEST(Unit, FactorsAndExponents) {
  EXPECT_EQ(unitGetSiFactor(0x1805), 1.0);
  EXPECT_EQ(unitGetExponent(0x1805), 0);
  EXPECT_EQ(unitGetFactor(0x1805), 1000.0f);
  EXPECT_EQ(unitGetSiFactor(0xE000), 1e-6);
  EXPECT_EQ(unitGetExponent(0xE000), -6);
  EXPECT_EQ(unitGetExponent(0x5000), 24);
  EXPECT_EQ(unitGetSiFactor(0x5800), 1.0); // step 11
  EXPECT_EQ(unitGetExponent(0xA800), 0);   // step -11
  EXPECT_EQ(unitGetFactor(29 + 0xE800), 0.001f);
  EXPECT_EQ(unitStepOf(0xE800), -3);
  EXPECT_EQ(unitStepOf(0x1800), 3);
}

TEST(Unit, ScalingForAPanel) {
  struct Case {
    float value, scaled;
    int step;
  } cases[] = {{0, 0, 0},          {5e-12f, 5, 26}, {-2500, -2.5f, 3}, {1234.5f, 1.2345f, 3}, {0.005f, 5, 29},
               {0.0005f, 500, 28}, {2e15f, 2, 7},   {1, 1, 0},         {1e-14f, 0.01f, 26},   {3e18f, 3000, 7}};
  for (const auto &c : cases) {
    float scaled = -1;
    int step = -1;
    EXPECT_EQ(unitGetFloatAndUnit(c.value, &scaled, &step), c.step) << c.value;
    EXPECT_EQ(step, c.step);
    EXPECT_NEAR(scaled, c.scaled, std::fabs(c.scaled) * 1e-5f) << c.value;
  }
  EXPECT_FLOAT_EQ(unitValueFromStep(2.5f, 29), 0.0025f);
  EXPECT_EQ(unitValueFromStep(0, 3), 0.0f);
  EXPECT_FLOAT_EQ(unitValueFromStep(1.5f, 3), 1500.0f);
  // Round trip through the panel form.
  for (float v : {123456.0f, -0.042f, 7.0f, 9.9e13f}) {
    float s;
    int st;
    unitGetFloatAndUnit(v, &s, &st);
    EXPECT_NEAR(unitValueFromStep(s, st), v, std::fabs(v) * 1e-6f) << v;
  }
}

TEST(Unit, MeterUnits) {
  struct Case {
    int code, hour, want;
  } cases[] = {
      {62 + 0x1800, 7, 72 + 7 * 128 + 0x1800}, // kWh
      {62 + 0x1800, 0, 72 + 0x1800},           // kWs
      {29, 7, 127},                            // V has no meter
      {5, 7, 26 + 7 * 128},                    // Ah
      {5 + 2 * 128, 7, 26 + 2 * 128},          // variant kept, no hour form
      {1, 7, 4},                               // no unit counts seconds
      {43 + 0xE800, 0, 2 + 0xE800},
      {45, 7, 42},
      {35, 7, 93}, // only the powers and A have an hour form
      {63, 7, 73 + 7 * 128},
      {61 + 0x2000, 7, 71 + 7 * 128 + 0x2000},
      {42 + 5 * 128, 7, 103 + 5 * 128}, // litres: " l*s"
  };
  for (const auto &c : cases)
    EXPECT_EQ(unitMeterUnitCode(c.code, c.hour), c.want) << c.code;
}

TEST(Unit, VariantFactors) {
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(72 + 7 * 128), 3600.0f);
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(71 + 6 * 128), 1055.0f);
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(73 + 5 * 128), 1e-7f);
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(72 + 8 * 128), 1.0f);
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(4 + 2 * 128), 1.0f / 3600);
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(26 + 3 * 128), 1.0f);
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(43 + 6 * 128), 0.51444f);
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(2 + 4 * 128), 1.0f / 2419200);
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(62 + 7 * 128), 1.0f);
  EXPECT_FLOAT_EQ(unitGetEnergyFactor(72 + 0x1800), 1.0f);
}
