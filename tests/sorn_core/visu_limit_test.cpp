// The Sorn limit page in-process: the configured limits before the first reading, the state
// word and the measured values every tick, the timer's interval, a measured value that fails,
// the positions' arithmetic and the bars.
#include "fixture.h"

#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/panels/vlimit.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vlimit.h>
#include <qxm/ui/kinds.h>

#include <cstring>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kLimitPage = 0xA01;

using Limit = Core;

struct Quantity {
  int code = 0;
  float lo = 0, hi = 0, nominal = 0;
};

// The first group-1 quantity of the record's network form whose range starts below 0 (signed)
// or at 0 or above.
Quantity quantity(const sn::DeviceConfig &r, bool signedRange) {
  const sn::MeasTypeView v = sn::meastypeView(r);
  for (int code = 0x0100; code < 0x0140; ++code) {
    Quantity q{code};
    if (!sn::meastypeIsValid(v, code))
      continue;
    sn::meastypeGetNennRange(v, code, &q.lo, &q.hi, 0);
    q.nominal = sn::meastypeGetNennVal(v, code, 0);
    if (q.hi > 0 && q.nominal > 0 && (q.lo < 0) == signedRange)
      return q;
  }
  ADD_FAILURE() << "no quantity";
  return {};
}

int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
double interval(int panel) {
  double v = -1;
  GetCtrlAttribute(panel, sn::VLIMIT_ID_TIMER, ATTR_INTERVAL, &v);
  return v;
}
sn::SornLimitSample newest(sn::DeviceConfig &r) {
  sn::SornLimitSample s{};
  const qxm::drivercore::History *h = sn::visuHistory(r, 10);
  if (h && h->count() > 0)
    std::memcpy(&s, h->record(h->count() - 1), sizeof s);
  return s;
}
int bar(int n) { return *qxm::panels::limitpage::bar(sn::vlimitGlobals(), n); }

// Limit 0 an upper limit at 90 %/80 % of an unsigned range, limit 1 a lower one on a signed
// quantity, limit 2 with equal thresholds, limit 3 unused; the device holds the same block and
// the record's measurement block.
struct Limits {
  Quantity plain, bipolar;
  sn::SornLimitPars limits{};
};
Limits configure(sn::DeviceConfig &r) {
  Limits s;
  s.plain = quantity(r, false);
  s.bipolar = quantity(r, true);
  sn::SornLimitPars &l = s.limits;
  l.measType[0] = static_cast<std::uint16_t>(s.plain.code);
  l.onValue[0] = 0.9f * s.plain.hi;
  l.offValue[0] = 0.8f * s.plain.hi;
  l.measType[1] = static_cast<std::uint16_t>(s.bipolar.code);
  l.onValue[1] = -0.5f * s.bipolar.hi;
  l.offValue[1] = -0.4f * s.bipolar.hi;
  l.measType[2] = static_cast<std::uint16_t>(s.plain.code);
  l.onValue[2] = l.offValue[2] = 0.5f * s.plain.hi;
  r.p.limits = l;
  device().set(4200, &l, sizeof l);
  device().set(4000, &r.p.meas, sizeof r.p.meas);
  return s;
}

void putValue(const Quantity &q, float value) { device().set(100 + 2 * (q.code & 0xFF), &value, 4); }

TEST_F(Limit, ConfiguredLimitsBeforeTheFirstReadingAndTheBars) {
  sn::DeviceConfig &r = addDevice(kA);
  configure(r);
  deviceSetDevice(kA);
  deviceDispParPanel(kLimitPage);
  const int panel = r.panel(sn::SLOT_VLIMIT);
  ASSERT_GT(panel, 0);
  EXPECT_EQ(interval(panel), 4.0);
  // The limits in use show their bars, the rest (9-16 always) stay hidden.
  for (int n = 0; n < 16; ++n)
    EXPECT_EQ(attr(panel, bar(n), ATTR_VISIBLE), n < 3 ? 1 : 0) << n;
  // Eight frames for the eight limits, and the graph's levels of limits 1-8 only.
  for (int n = 0; n < 16; ++n)
    EXPECT_EQ(attr(panel, *qxm::panels::limitpage::decoration(sn::vlimitGlobals(), n), ATTR_VISIBLE), n < 8 ? 1 : 0)
        << n;
  int mode = -1;
  double low = -1, high = -1;
  ASSERT_GE(GetAxisScalingMode(panel, sn::VLIMIT_ID_GRAPH, VAL_LEFT_YAXIS, &mode, &low, &high), 0);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 18.0);
  // An upper limit, inactive: fill 0x96A0C8 in a green housing, its needle in the band.
  EXPECT_EQ(attr(panel, bar(0), ATTR_BAR_FILL_COLOR), 0x96A0C8);
  EXPECT_EQ(attr(panel, bar(0), ATTR_FILL_COLOR), 0x00FF00);
  EXPECT_EQ(attr(panel, bar(0), ATTR_MIN_VALUE), -1);
  EXPECT_EQ(attr(panel, bar(1), ATTR_MIN_VALUE), -10001);
  EXPECT_EQ(attr(panel, bar(0), ATTR_MAX_VALUE), 10001);
  char date[64] = "";
  GetCtrlVal(panel, sn::VLIMIT_ID_DATE, date);
  EXPECT_STREQ(date, "---");

  sn::SornLimitSample s{};
  sn::vlimitCopyConfigData(r, s, false);
  EXPECT_EQ(s.on[0], 9000);
  EXPECT_EQ(s.off[0], 8000);
  EXPECT_EQ(s.shown[0], 8500);
  EXPECT_EQ(s.valid, 0x7);
  EXPECT_EQ(s.upper & 0x7, 0x5);
  EXPECT_EQ(s.bipolar & 0x7, 0x2);
  // Equal thresholds: the upper limit's on position one step above its off position.
  EXPECT_EQ(s.on[2], s.off[2] + 1);
  for (int n = 3; n < 16; ++n)
    EXPECT_EQ(s.on[n], 5000) << n;
}

TEST_F(Limit, TicksReadTheStateWordAndOneValuePerLimitInUse) {
  sn::DeviceConfig &r = addDevice(kA);
  const Limits setup = configure(r);
  protectDevice(0, 0x5AA5);
  deviceSetDevice(kA);
  deviceDispParPanel(kLimitPage);
  const int panel = r.panel(sn::SLOT_VLIMIT);
  ASSERT_GT(panel, 0);
  const std::uint16_t active = 0x0001;
  device().set(1530, &active, 2);
  ASSERT_EQ(ui.commit(panel, sn::VLIMIT_ID_START), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 10), 1);
  EXPECT_EQ(interval(panel), 2.0);
  // Active: red fill in a grey housing.
  EXPECT_EQ(attr(panel, bar(0), ATTR_BAR_FILL_COLOR), 0xFF0000);
  EXPECT_EQ(attr(panel, bar(0), ATTR_FILL_COLOR), 0x96A0C8);

  // The box on: three limits in use make 3.8 s, and every tick reads one value for each.
  SetCtrlVal(panel, sn::VLIMIT_ID_MEASVALS, 1);
  ui.commit(panel, sn::VLIMIT_ID_MEASVALS);
  EXPECT_NEAR(interval(panel), 3.8, 1e-9);
  putValue(setup.plain, 4.0f * setup.plain.nominal); // beyond the 16-bit positions: clamped
  putValue(setup.bipolar, -0.25f * setup.bipolar.nominal);
  device().takeLog();
  ui.advance(3.8);
  ASSERT_EQ(sn::visuGetNumSamples(r, 10), 2);
  const std::string plainRead = "R " + std::to_string(100 + 2 * (setup.plain.code & 0xFF)) + " 2";
  const std::string bipolarRead = "R " + std::to_string(100 + 2 * (setup.bipolar.code & 0xFF)) + " 2";
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 1530 1", plainRead, bipolarRead, plainRead}));
  sn::SornLimitSample s = newest(r);
  EXPECT_EQ(s.shown[0], 32767);
  EXPECT_EQ(s.shown[1], -2500);
  EXPECT_EQ(s.states, 0x0001);

  // A failing measured value appends nothing and stops the page with its error.
  device().faultRegister = 100 + 2 * (setup.bipolar.code & 0xFF);
  hostCalls().clear();
  ui.advance(3.8);
  EXPECT_EQ(sn::visuGetNumSamples(r, 10), 2);
  EXPECT_FALSE(sn::visuIsRunning(r, 10));
  EXPECT_THAT(hostCalls(),
              ::testing::Contains("ErrorMessage(4,8,65539," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"));

  // A busy bus on the state word or on a value: running, nothing appended, nothing reported.
  device().faultRegister = -1;
  ASSERT_EQ(ui.commit(panel, sn::VLIMIT_ID_START), 0);
  ASSERT_EQ(sn::visuGetNumSamples(r, 10), 1);
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  for (int reg : {1530, 100 + 2 * (setup.bipolar.code & 0xFF)}) {
    device().faultRegister = reg;
    hostCalls().clear();
    ui.advance(3.8);
    EXPECT_TRUE(sn::visuIsRunning(r, 10)) << reg;
    EXPECT_EQ(sn::visuGetNumSamples(r, 10), 1) << reg;
    EXPECT_TRUE(hostCalls().empty()) << reg;
  }
}

TEST_F(Limit, PositionsWithoutAUsableReference) {
  sn::DeviceConfig &r = addDevice(kA);
  const Limits setup = configure(r);
  // A nominal range of 0 (no transformer) gives 5000 everywhere instead of a division by 0.
  r.p.meas.uPrim = r.p.meas.iPrim = 0.0f;
  r.p.meas.uSec = r.p.meas.iSec = 0.0f;
  sn::SornLimitSample s{};
  sn::vlimitCopyConfigData(r, s, false);
  for (int n = 0; n < 3; ++n) {
    float lo = 0, hi = 0;
    sn::meastypeGetNennRange(sn::meastypeView(r), setup.limits.measType[n], &lo, &hi, 0);
    if (hi == 0.0f) {
      EXPECT_EQ(s.on[n], 5000) << n;
      EXPECT_EQ(s.shown[n], 5000) << n;
    }
  }
  // Upper and lower by the thresholds; a threshold that is not a number is no upper limit.
  EXPECT_EQ(sn::vlimitIsUpper(r, 0), 1);
  EXPECT_EQ(sn::vlimitIsUpper(r, 1), 0);
  r.p.limits.onValue[0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(sn::vlimitIsUpper(r, 0), 0);
  EXPECT_EQ(sn::vlimitIsUpper(r, 8), 0);
  EXPECT_EQ(sn::climitValid(r, -1), 3);
  EXPECT_EQ(sn::climitValid(r, 3), 0);
  EXPECT_EQ(sn::climitValid(r, 8), 0);
}

TEST_F(Limit, SamplesRoundTripThroughTheHostBuffer) {
  sn::DeviceConfig &r = addDevice(kA);
  configure(r);
  deviceSetDevice(kA);
  deviceDispParPanel(kLimitPage);
  const int panel = r.panel(sn::SLOT_VLIMIT);
  ASSERT_EQ(ui.commit(panel, sn::VLIMIT_ID_START), 0);
  ui.advance(2.0);
  ui.commit(panel, sn::VLIMIT_ID_STOP);
  ASSERT_EQ(sn::visuGetNumSamples(r, 10), 2);
  std::vector<char> saved(2 * 140, 0);
  sn::visuSetParsToBuffer(r, saved.data(), 10);
  ASSERT_EQ(deviceSetInfo(kLimitPage, 2, 9, 0.0f), 0);
  sn::visuSetParsToPanel(r, saved.data(), -1, 10);
  std::vector<char> again(2 * 140, 1);
  sn::visuSetParsToBuffer(r, again.data(), 10);
  EXPECT_EQ(again, saved);
  int n = -1;
  deviceGetParsInfo(kA, kLimitPage, &n, 0.0f);
  EXPECT_EQ(n, 9);
}

} // namespace
} // namespace sorntest

#include <qxm/sorn/panels/vlogic.h>

namespace sorntest {
namespace {

// The ids the pages name literally are the ids the shared descriptions give their controls.
TEST_F(Limit, LiteralControlIdsMatchTheBuiltPanels) {
  const int limit = sn::BuildVLIMIT(0);
  ASSERT_GT(limit, 0);
#define QXM_CHECK_ID(n) EXPECT_EQ(sn::VLIMIT_##n, sn::VLIMIT_ID_##n) << #n;
  QXM_VLIMIT_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  const int logic = sn::BuildVLOGIC(0);
  ASSERT_GT(logic, 0);
#define QXM_CHECK_ID(n) EXPECT_EQ(sn::VLOGIC_##n, sn::VLOGIC_ID_##n) << #n;
  QXM_VLOGIC_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  DiscardPanel(limit);
  DiscardPanel(logic);
}

} // namespace
} // namespace sorntest
