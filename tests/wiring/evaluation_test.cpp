// The evaluation: values, angles, items, rules and the table walk; bounded on any input.
#include "qxm/wiring/check.h"
#include "qxm/wiring/lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

using namespace qxm::wiring;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::unique_ptr<ConnectionInputData> makeRecord(std::int32_t form, float un = 400, float in = 5) {
  auto r = std::make_unique<ConnectionInputData>();
  r->netzform = form;
  r->nominalVoltage = un;
  r->nominalCurrent = in;
  r->limits = CalculateInputLimits(*r);
  return r;
}

TEST(WiringCompareAngle, CasesOfTheWindowTest) {
  struct Case {
    float v, lo, hi;
    int want;
  };
  const Case cases[] = {
      {-170, 150, 210, 0},  {190, 150, 210, 0},    {-190, 150, 210, 0}, {0, 150, 210, -1}, {215, 150, 210, 1},
      {240, -122, -118, 0}, {-170, -210, -150, 0}, {-30, -30, 30, 0},   {360, -2, 2, 1},   {400, -2, 2, 1},
      {-1, -2, 2, 0},       {359, -2, 2, 1},       {-120, 238, 242, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CompareAngle(c.v, c.lo, c.hi), c.want) << c.v << " in " << c.lo << ".." << c.hi;
}

TEST(WiringCompareAngle, NonFiniteOrHugeEndsOutside) {
  const float bad[] = {kInf, -kInf, kNaN, 1e30f, -1e30f, 2e6f};
  for (float b : bad) {
    EXPECT_NE(CompareAngle(b, -30, 30), 0) << b;
    EXPECT_NE(CompareAngle(0, b, 30), 0) << b;
    EXPECT_NE(CompareAngle(0, -30, b), 0) << b;
  }
  // Several turns of ordinary size are still reduced as before.
  EXPECT_EQ(CompareAngle(3600 + 10, 0, 20), 0);
  EXPECT_EQ(CompareAngle(10, 3600, 3620), 0);
}

TEST(WiringValues, MeasuredVariableLookUp) {
  auto r = makeRecord(kForm4LU);
  r->inputAngles[0] = 12.5f;
  r->inputAngles[2] = -7;
  r->U2N = 231;
  r->params.angleTolerance = 5;
  r->params.voltageTolerance = 10;
  EXPECT_EQ(GetMeasuredVariable(kPhiSys, *r), 12.5f);
  EXPECT_EQ(GetMeasuredVariable(kPhi1, *r), 12.5f);
  EXPECT_EQ(GetMeasuredVariable(kPhi3, *r), -7);
  EXPECT_EQ(GetMeasuredVariable(kMinusOne, *r), -1);
  EXPECT_EQ(GetMeasuredVariable(kU2N, *r), 231);
  EXPECT_EQ(GetMeasuredVariable(kTolAngle, *r), 5);
  EXPECT_EQ(GetMeasuredVariable(kTolVoltage, *r), 10);
  EXPECT_FLOAT_EQ(GetMeasuredVariable(kTolCurrent, *r), 0.05f);
  EXPECT_EQ(GetMeasuredVariable(kPhiILo, *r), -30);
  EXPECT_EQ(GetMeasuredVariable(35, *r), 0);
  EXPECT_EQ(GetMeasuredVariable(-1, *r), 0);
}

TEST(WiringValues, InputLimitsWithDefaults) {
  auto r = makeRecord(kForm4LU);
  const InputLimits l = CalculateInputLimits(*r);
  EXPECT_FLOAT_EQ(l.upperLineVoltage, 440);
  EXPECT_FLOAT_EQ(l.lowerLineVoltage, 360);
  EXPECT_NEAR(l.upperPhaseVoltage, 254.03f, 0.005f);
  EXPECT_NEAR(l.lowerPhaseVoltage, 207.85f, 0.005f);
  EXPECT_FLOAT_EQ(l.upperCurrent, 6);
  EXPECT_FLOAT_EQ(l.lowerCurrent, 0.1f);
  EXPECT_EQ(l.lowerVoltageAngle, 118);
  EXPECT_EQ(l.upperVoltageAngle, 122);
  EXPECT_EQ(l.currentAngleCentre, 0);
  EXPECT_EQ(l.currentAngleLowerHalf, -30);
  EXPECT_FLOAT_EQ(l.onePercentCurrent, 0.05f);
  r->netzform = kForm2L;
  EXPECT_EQ(CalculateInputLimits(*r).lowerVoltageAngle, 178);
  EXPECT_EQ(CalculateInputLimits(*r).upperVoltageAngle, 182);
}

TEST(WiringValues, InputAngles) {
  auto r = makeRecord(kForm1L);
  r->U = 230;
  r->PF = 0.5f;
  r->Q = 10;
  EXPECT_NEAR(CalculateInputValues(*r)[0], 60, 1e-4);
  r->Q = -10;
  EXPECT_NEAR(CalculateInputValues(*r)[0], -60, 1e-4);
  r->Q = 0;
  EXPECT_NEAR(CalculateInputValues(*r)[0], 60, 1e-4);
  const float guard = 0.2f * (r->limits.lowerPhaseVoltage + r->limits.upperPhaseVoltage) / 2.0f;
  r->U = guard;
  EXPECT_NEAR(CalculateInputValues(*r)[0], 60, 1e-4); // at the guard the angle stays
  r->U = guard * 0.99f;
  EXPECT_EQ(CalculateInputValues(*r)[0], 0);
  EXPECT_EQ(CalculateInputValues(*r)[1], 0);

  auto g = makeRecord(kForm3LG);
  g->P = 1000;
  g->S = 1000;
  EXPECT_EQ(CalculateInputValues(*g)[0], 0);
  g->P = -1000;
  EXPECT_NEAR(CalculateInputValues(*g)[0], 180, 1e-4);
  g->Q = -1;
  EXPECT_NEAR(CalculateInputValues(*g)[0], -180, 1e-4); // no voltage guard in 3LG

  auto u = makeRecord(kForm4LU);
  u->U1N = u->U2N = u->U3N = 230;
  u->PF1 = u->PF2 = u->PF3 = 0.5f;
  u->U2N = 1;
  const auto a = CalculateInputValues(*u);
  EXPECT_NEAR(a[0], 60, 1e-4);
  EXPECT_EQ(a[1], 0);
  EXPECT_NEAR(a[2], 60, 1e-4);
  // Radians turn into degrees by the single factor 180 / pi: a power factor of -0.866025448
  // gives 149.999985 degrees, just short of a window that opens at 150 (180 first and pi after
  // would give 150).
  u->PF1 = -0.866025448f;
  EXPECT_EQ(CalculateInputValues(*u)[0], 149.999985f);
}

// One rule of one item in slot 0 of a record whose limits are set.
ConnectionErrorCode evalItem(ConnectionInputData &r, ErrorRuleItem it) {
  r.rules[0] = ErrorRule{};
  r.rules[0].code = 0x42;
  r.rules[0].itemCount = 1;
  r.rules[0].items[0] = it;
  return CalculateRule(r.rules[0], r);
}

TEST(WiringRules, VoltageAngleItems) {
  auto r = makeRecord(kForm4LU);
  const ErrorRuleItem at120 = CreateRuleItem(kPhiU1U2, kPhiULo, kPhiUHi, kZero, 120, 1);
  const ErrorRuleItem atMinus120 = CreateRuleItem(kPhiU1U2, kPhiULo, kPhiUHi, kZero, -120, 1);
  struct Case {
    ErrorRuleItem it;
    float v;
    bool holds;
  };
  const Case cases[] = {{at120, 118, true},      {at120, 122, true},      {at120, 122.5f, false},
                        {at120, 117.5f, false},  {atMinus120, 240, true}, {atMinus120, -120, true},
                        {atMinus120, 120, false}};
  for (const Case &c : cases) {
    r->phiU12 = c.v;
    EXPECT_EQ(evalItem(*r, c.it), c.holds ? 0x42 : -1) << c.v << " offset " << c.it.offset;
  }
  auto l2 = makeRecord(kForm2L);
  const ErrorRuleItem at180 = CreateRuleItem(kPhiU1U2, kPhiULo, kPhiUHi, kZero, 180, 1);
  for (float v : {178.0f, 180.0f, 182.0f, -180.0f, -178.0f}) {
    l2->phiU12 = v;
    EXPECT_EQ(evalItem(*l2, at180), 0x42) << v;
  }
  l2->phiU12 = 183;
  EXPECT_EQ(evalItem(*l2, at180), -1);
}

TEST(WiringRules, PlainItemsAndInputAngles) {
  auto r = makeRecord(kForm4LU);
  const float lo = r->limits.lowerPhaseVoltage, hi = r->limits.upperPhaseVoltage;
  const ErrorRuleItem band = CreateRuleItem(kU1N, kUphLo, kUphHi, kZero, 0, 1);
  const ErrorRuleItem open = CreateRuleItem(kU1N, kZero, kUphLo, kZero, 0, 1);
  const ErrorRuleItem reversed = CreateRuleItem(kPhi1, kPhiILo, kPhiIHi, kZero, 180, 1);
  const ErrorRuleItem tolerant = CreateRuleItem(kU1N, kU2N, kU2N, kTolVoltage, 0, 1);
  struct Case {
    ErrorRuleItem it;
    float u1, phi;
    bool holds;
  };
  const Case cases[] = {
      {band, lo, 0, true},        {band, hi, 0, true},        {band, std::nextafter(hi, 1e9f), 0, false},
      {open, 0, 0, true},         {open, lo, 0, true},        {open, -0.5f, 0, false},
      {reversed, 0, 150, true},   {reversed, 0, -150, true},  {reversed, 0, 210, true},
      {reversed, 0, 0, false},    {tolerant, 240, 0, true},   {tolerant, 230 + 10, 0, true},
      {tolerant, 251, 0, false},  {band, kNaN, 0, false},     {band, kInf, 0, false},
      {reversed, 0, kNaN, false}, {reversed, 0, kInf, false},
  };
  r->U2N = 230;
  for (const Case &c : cases) {
    r->U1N = c.u1;
    r->inputAngles[0] = c.phi;
    EXPECT_EQ(evalItem(*r, c.it), c.holds ? 0x42 : -1) << c.u1 << " " << c.phi;
  }
  // A bound that is not a number fails too.
  r->U1N = 230;
  r->U2N = kNaN;
  EXPECT_EQ(evalItem(*r, tolerant), -1);
}

TEST(WiringRules, RuleAndTableWalk) {
  auto r = makeRecord(kForm4LU);
  ErrorRule empty{};
  empty.code = 0x80;
  EXPECT_EQ(CalculateRule(empty, *r), 0x80);
  r->ruleCount = 3;
  r->rules[0] = ErrorRule{};
  r->rules[0].code = -1; // holds but never ends the search
  r->rules[1] = empty;
  r->rules[2] = empty;
  r->rules[2].code = 0x100;
  EXPECT_EQ(CalculateRuleTable(*r), 0x80);
  // Counts beyond the record are read as the record's room.
  r->rules[1].itemCount = 1000;
  r->rules[1].items[0] = CreateRuleItem(kOne, kZero, kZero, kZero, 0, 1); // fails
  EXPECT_EQ(CalculateRuleTable(*r), 0x100);
  r->ruleCount = 100000;
  EXPECT_EQ(CalculateRuleTable(*r), 0x100);
  r->ruleCount = -5;
  EXPECT_EQ(CalculateRuleTable(*r), -1);
  // The hook a failing item passes through reads the item's two references and changes
  // nothing, also for indices outside the record's values.
  auto before = std::make_unique<ConnectionInputData>(*r);
  DebugReturnInvalid(0x80, CreateRuleItem(kOne, kUphLo, kUphHi, kZero, 0, 1), *r);
  DebugReturnInvalid(0x80, CreateRuleItem(kOne, -7, 99, kZero, 0, 1), *r);
  EXPECT_EQ(std::memcmp(before.get(), r.get(), sizeof(ConnectionInputData)), 0);
}

// A power factor without arccosine, or S = 0 in 3LG, must not let a rule hold (1L normal rule).
TEST(WiringRules, AngleWithoutArccosineFails) {
  auto r = makeRecord(kForm1L);
  r->U = 230;
  r->I = 2.5f;
  r->PF = 1;
  EXPECT_EQ(CalculateError(*r), 0);
  r->PF = 1.5f;
  EXPECT_EQ(CalculateError(*r), -1);
  r->PF = kNaN;
  EXPECT_EQ(CalculateError(*r), -1);
  r->PF = 1;
  r->U = kNaN;
  EXPECT_EQ(CalculateError(*r), -1);

  auto g = makeRecord(kForm3LG);
  g->S = 0;
  g->P = 0;
  CreateRules(*g);
  EXPECT_TRUE(std::isnan(g->inputAngles[0]));
  EXPECT_EQ(CompareAngle(g->inputAngles[0], -30, 30), 1);
}

TEST(WiringRules, FormsWithoutRecognisingRules) {
  for (std::int32_t form : {kForm3LUARON, kForm4LUOPENY, 6, -1, 1000}) {
    auto r = makeRecord(form);
    r->U = r->U1N = r->U2N = r->U3N = 230;
    r->U12 = r->U23 = r->U31 = 400;
    r->I = r->I1 = r->I2 = r->I3 = 2.5f;
    r->PF = r->PF1 = r->PF2 = r->PF3 = 1;
    r->phiU12 = r->phiU23 = r->phiU31 = 120;
    EXPECT_EQ(CalculateError(*r), -1) << form;
  }
  auto a = makeRecord(kForm3LUARON);
  CreateRules(*a);
  EXPECT_EQ(a->ruleCount, 1);
  EXPECT_EQ(a->rules[0].code, -1);
  EXPECT_EQ(a->rules[0].itemCount, 0);
  EXPECT_EQ(a->rules[0].form, kForm3LUARON);
  auto none = makeRecord(6);
  CreateRules(*none);
  EXPECT_EQ(none->ruleCount, 0);
}

TEST(WiringRules, OpenYOverAnEarlierTable) {
  auto r = makeRecord(kForm4LU);
  CreateRules(*r);
  const ErrorRule slot1 = r->rules[1];
  const ErrorRuleItem leftover = CreateRuleItem(kOne, kZero, kZero, kZero, 0, 1); // fails
  r->rules[0].items[0] = leftover;
  r->netzform = kForm4LUOPENY;
  EXPECT_EQ(CalculateError(*r), -1);
  EXPECT_EQ(r->ruleCount, 1);
  EXPECT_EQ(r->rules[0].code, -1);
  EXPECT_EQ(r->rules[0].itemCount, 1);
  EXPECT_EQ(r->rules[0].form, kForm4LUOPENY);
  EXPECT_STREQ(r->rules[0].text, "Nicht definiert");
  // The rule set writes no condition entry: the leftover stays, and the result is -1 all the same.
  EXPECT_EQ(r->rules[0].items[0].variable, leftover.variable);
  EXPECT_EQ(r->rules[0].items[0].factor, leftover.factor);
  EXPECT_EQ(r->rules[1].code, slot1.code); // slots behind are left alone
}

TEST(WiringLookUp, ShortcutsAndExpectedErrors) {
  const std::pair<std::int32_t, const char *> names[] = {{0, "1L"},        {1, "3LG"},    {2, "4LG"},    {3, "3LUARON"},
                                                         {4, "4LU"},       {5, "2L"},     {17, "3LG12"}, {19, "3LU"},
                                                         {20, "4LUOPENY"}, {33, "3LG23"}, {49, "3LG31"}, {6, "???"}};
  for (const auto &[form, name] : names)
    EXPECT_STREQ(GetSystemTypeShortcut(form), name);

  auto r = makeRecord(kForm3LG);
  FillErrorList(kForm3LG, false, r->list30);
  FillErrorList(kForm3LG, true, r->list60);
  EXPECT_EQ(GetExpectedError(0x3, *r), 0x7);
  EXPECT_EQ(GetExpectedError(0x7, *r), 0x7);         // a key only
  EXPECT_EQ(GetExpectedError(0x10080, *r), 0x10080); // narrow list does not hold it
  r->params.maxCurrentAngle = 60;
  EXPECT_EQ(GetExpectedError(0x10080, *r), 0x100);
  EXPECT_EQ(GetExpectedError2(0x10280, r->list60), 0x300);
  EXPECT_EQ(GetExpectedError2(0x7, r->list60), 0x7);
  EXPECT_EQ(GetExpectedError2(0x12345, r->list60), 0x12345);

  // Bounded: 0x10200 is a member of two groups; the output has room for two codes only.
  ConnectionErrorCode out[4] = {9, 9, 9, 9};
  EXPECT_EQ(GetExpectedErrorList(0x10200, r->list60, std::span(out, 2)), 2);
  EXPECT_EQ(out[2], 9);
  EXPECT_EQ(GetExpectedErrorList(0x10200, r->list60, out), 3);
  EXPECT_EQ(out[1], 0x100);
  EXPECT_EQ(out[2], 0x80);
  EXPECT_EQ(GetExpectedErrorList(0x300, r->list60, out), 3); // a key listed for its own group too
  EXPECT_EQ(GetExpectedErrorList(0x300, r->list60, {}), 0);
}

TEST(WiringLookUp, PossibleErrorsByWindow) {
  auto r = makeRecord(kForm4LU);
  FillErrorList(kForm4LU, false, r->list30);
  FillErrorList(kForm4LU, true, r->list60);
  struct Case {
    float lo, hi;
    bool wide;
  };
  const Case windows[] = {{-30, 30, false}, {-30, 31.8f, false}, {-30.9f, 30.9f, false}, {-30, 32, true},
                          {-45, 45, true},  {-60, 60, true},     {kNaN, 30, false},      {-kInf, 30, true}};
  ConnectionErrorCode out[160];
  for (const Case &w : windows) {
    r->params.minCurrentAngle = w.lo;
    r->params.maxCurrentAngle = w.hi;
    EXPECT_EQ(GetPossibleErrors(0, out, *r), w.wide ? 10 : 4) << w.lo << ".." << w.hi;
  }
  r->params.minCurrentAngle = -30;
  r->params.maxCurrentAngle = 30;
  ASSERT_EQ(GetPossibleErrors(0, out, *r), 4);
  EXPECT_EQ(out[1], 0x8);
  EXPECT_EQ(out[2], 0xA280);
  EXPECT_EQ(out[3], 0xC300);
  EXPECT_EQ(GetPossibleErrors(0x8100, out, *r), 1); // a member, not a key
  EXPECT_EQ(GetPossibleErrors(-1, out, *r), 1);
  EXPECT_EQ(out[0], -1);
  EXPECT_EQ(GetPossibleErrors(0, std::span(out, 2), *r), 2);
  EXPECT_EQ(GetPossibleErrors(0, {}, *r), 0);
  r->params.maxCurrentAngle = 60;
  r->params.minCurrentAngle = -60;
  ASSERT_EQ(GetPossibleErrors(0, out, *r), 10);
  EXPECT_EQ(out[4], 0x80000);
  EXPECT_EQ(GetPossibleErrors(0x70280, out, *r), 1);

  auto l = makeRecord(kForm1L);
  FillErrorList(kForm1L, false, l->list30);
  FillErrorList(kForm1L, true, l->list60);
  ASSERT_EQ(GetPossibleErrors(0x10000, out, *l), 2);
  EXPECT_EQ(out[1], 0x400);
}

} // namespace
