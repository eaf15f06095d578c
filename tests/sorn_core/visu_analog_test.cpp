// The Sorn analog I/O page in-process against the fake device (SornX: bipolar 20 mA outputs
// at positions 0-1, digital modules at 2-5): signals, percent of the module range, units by
// display mode, the axis range, browsing that leaves samples as recorded, loaded histories,
// and the forced output value through the characteristic and the output's limit.
#include "fixture.h"

#include <qxm/framework/exports.h>
#include <qxm/sorn/pages/canout.h>
#include <qxm/sorn/panels/vanalog.h>
#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/vanalog.h>
#include <qxm/sorn/visu/visu.h>

#include <cmath>
#include <cstring>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kAnalogPage = 0xD01;

using Analog = Core;

int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
std::string text(int panel, int control) {
  char t[64] = {};
  GetCtrlVal(panel, control, t);
  return t;
}
sn::SornAnalogSample sampleAt(sn::DeviceConfig &r, int i) {
  sn::SornAnalogSample s{};
  std::memcpy(&s, sn::visuHistory(r, 13)->record(i), sizeof s);
  return s;
}
void setSignals(float a, float b, float c, float d) {
  const float f[4] = {a, b, c, d};
  device().set(210, f, sizeof f);
}
float fval(int panel, int control) {
  float f = -1;
  GetCtrlVal(panel, control, &f);
  return f;
}
float floatAt(int reg) {
  float f = 0;
  const std::vector<std::uint8_t> b = device().get(reg, 4);
  std::memcpy(&f, b.data(), 4);
  return f;
}
// The writes of the fake device's log (the login reads the security block).
std::vector<std::string> writes() {
  std::vector<std::string> w;
  for (const std::string &line : device().takeLog())
    if (line.rfind("W ", 0) == 0)
      w.push_back(line);
  return w;
}
std::vector<std::uint16_t> words(int reg, int n) {
  const std::vector<std::uint8_t> b = device().get(reg, 2 * n);
  std::vector<std::uint16_t> w(static_cast<std::size_t>(n));
  std::memcpy(w.data(), b.data(), b.size());
  return w;
}

int open(sn::DeviceConfig &r) {
  deviceSetDevice(kA);
  deviceDispParPanel(kAnalogPage);
  return sn::visuPanelOf(r, 13);
}

TEST_F(Analog, SignalsPercentUnitsAndTheAxisFromTheFitting) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = open(r);
  ASSERT_GT(panel, 0);
  setSignals(10.0f, -5.0f, 0, 0);
  device().takeLog();
  ASSERT_EQ(ui.commit(panel, sn::VANALOG_ID_START), 0);
  EXPECT_THAT(device().takeLog(), ::testing::IsSupersetOf({"R 4000 18", "R 4020 20", "R 210 8", "R 5301 2"}));
  ASSERT_EQ(sn::visuGetNumSamples(r, 13), 1);
  sn::SornAnalogSample s = sampleAt(r, 0);
  EXPECT_FLOAT_EQ(s.signal[0], 10.0f);
  EXPECT_FLOAT_EQ(s.percent[0], 50.0f);
  EXPECT_FLOAT_EQ(s.percent[1], -25.0f);
  EXPECT_EQ(s.modules[0], 0x49);
  EXPECT_EQ(s.modules[2], 0x0B);
  // The measured value is the characteristic's input for the signal, in its display unit.
  int unit = 0;
  EXPECT_FLOAT_EQ(s.measured[0], sn::cmeasSetScaledVal(r, sn::canoutCalcInvTab(r.p.io[0].anout, 10.0f),
                                                       r.p.io[0].anout.measType, &unit));
  EXPECT_EQ(s.unit[0], unit);

  // Outputs 1-2 shown in mA; 3-4 (digital modules) keep their captions and marks only.
  EXPECT_EQ(text(panel, sn::VANALOG_ID_U1), "mA");
  for (int c : {sn::VANALOG_ID_OUT3, sn::VANALOG_ID_U3, sn::VANALOG_ID_C3})
    EXPECT_EQ(attr(panel, c, ATTR_VISIBLE), 0) << c;
  for (int c : {sn::VANALOG_ID_STRNUM3, sn::VANALOG_ID_SIMU3, sn::VANALOG_ID_OUT2})
    EXPECT_EQ(attr(panel, c, ATTR_VISIBLE), 1) << c;
  // Bipolar outputs: the axis from -120 %.
  int mode = 0;
  double lo = 0, hi = 0;
  GetAxisScalingMode(panel, sn::VANALOG_ID_GRAPH, VAL_LEFT_YAXIS, &mode, &lo, &hi);
  EXPECT_EQ(lo, -120.0);

  // Other fittings, taken by the next readings: percent of the nominal range, units by kind.
  struct Case {
    std::uint8_t module;
    float signal, percent;
    const char *unit;
  };
  const Case cases[] = {{0x41, 20.0f, 100.0f, "mA"},
                        {0x81, 10.0f, 100.0f, "V"},
                        {0x51, 1.0f, 100.0f, "V"},
                        {0x91, 7.0f, 0.0f, "V"},
                        {0x03, 7.0f, 700.0f, " "}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.module);
    r.p.hw.modules[0] = c.module;
    setSignals(c.signal, 0, 0, 0);
    ui.advance(3.0);
    s = sampleAt(r, sn::visuGetNumSamples(r, 13) - 1);
    EXPECT_FLOAT_EQ(s.percent[0], c.percent);
    EXPECT_EQ(text(panel, sn::VANALOG_ID_U1), c.unit);
  }
  // No bipolar analog output left (the bipolar bit on position 2's digital module counts not).
  r.p.hw.modules[1] = 0x41;
  r.p.hw.modules[0] = 0x41;
  ui.advance(3.0);
  GetAxisScalingMode(panel, sn::VANALOG_ID_GRAPH, VAL_LEFT_YAXIS, &mode, &lo, &hi);
  EXPECT_EQ(lo, -20.0);

  // Display mode 0: the measured values with their units.
  SetCtrlVal(panel, sn::VANALOG_ID_DISPMODE, 0);
  ui.commit(panel, sn::VANALOG_ID_DISPMODE);
  s = sampleAt(r, sn::visuGetNumSamples(r, 13) - 1);
  EXPECT_EQ(text(panel, sn::VANALOG_ID_U1), qxm::visuframe::unitText(s.unit[0]));
  EXPECT_EQ(attr(panel, sn::VANALOG_ID_OUT1, ATTR_PRECISION), 3);

  // Browsing an older sample shows it with today's fitting and leaves its bytes as recorded.
  r.p.hw.modules[1] = 0x0B;
  sn::visuSetParsToPanel(r, nullptr, 0, 13);
  EXPECT_EQ(sampleAt(r, 0).modules[1], 0x49);
  EXPECT_EQ(attr(panel, sn::VANALOG_ID_OUT2, ATTR_VISIBLE), 0);

  // A loaded history of 10 takes sample 11.
  std::vector<char> buffer(10 * sizeof(sn::SornAnalogSample), 0);
  r.visu.announced[13] = 10;
  sn::visuSetParsToPanel(r, buffer.data(), -1, 13);
  ASSERT_EQ(sn::visuGetNumSamples(r, 13), 10);
  ui.advance(3.0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 13), 11);

  // A bus busy with another transfer: no sample, the page runs on.
  device().faultRegister = 210;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  ui.advance(3.0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 13), 11);
  EXPECT_EQ(attr(panel, sn::VANALOG_ID_TIMER, ATTR_ENABLED), 1);
}

// The Sorn characteristic picks its segment by the order of the end points: an inverted curve
// (output falling) maps the way the device maps it, both directions.
TEST_F(Analog, TheCharacteristicFollowsTheOrderOfItsEnds) {
  sn::SornAnOutPars a{};
  a.x[0] = 0, a.x[1] = 50, a.x[2] = 100;
  a.y[0] = 20, a.y[1] = 12, a.y[2] = 4;
  const float points[][2] = {{0, 20}, {25, 16}, {50, 12}, {75, 8}, {100, 4}, {110, 2.4f}};
  for (const auto &p : points) {
    EXPECT_FLOAT_EQ(sn::canoutCalcTab(a, p[0]), p[1]) << p[0];
    EXPECT_FLOAT_EQ(sn::canoutCalcInvTab(a, p[1]), p[0]) << p[1];
  }
  // Steps of 1 mA: two below, three above.
  a.limitSteps = 0x32;
  EXPECT_FLOAT_EQ(sn::canoutLimitOutValue(a, -30), -22);
  EXPECT_FLOAT_EQ(sn::canoutLimitOutValue(a, 30), 23);
  EXPECT_FLOAT_EQ(sn::canoutLimitOutValue(a, 5), 5);
}

TEST_F(Analog, AForcedValueGoesThroughTheCharacteristicAndTheLimit) {
  sn::DeviceConfig &r = addDevice(kA);
  protectDevice(0x10);
  const int panel = open(r);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VANALOG_ID_START), 0);
  // Output 3 an analog output with a known curve and one step above the range.
  r.p.hw.modules[2] = 0x41;
  sn::SornAnOutPars &a = r.p.io[2].anout;
  a.curveFlags = 0;
  a.limitSteps = 0x10;
  a.x[0] = 0, a.x[1] = 50, a.x[2] = 100;
  a.y[0] = 4, a.y[1] = 12, a.y[2] = 20;
  ui.advance(3.0);

  // Opened to watch only: a typed value forces nothing.
  sn::vanalogEnableSimulation(r, 0);
  SetCtrlVal(panel, sn::VANALOG_ID_OUT3, 9.0f);
  device().takeLog();
  ui.commit(panel, sn::VANALOG_ID_OUT3);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(device().takeLog().empty());
  sn::vanalogEnableSimulation(r, 1);

  // Display mode 0: the typed value times its prefix through the curve, as one float at 213.
  SetCtrlVal(panel, sn::VANALOG_ID_DISPMODE, 0);
  ui.commit(panel, sn::VANALOG_ID_DISPMODE);
  const float typed = 0.025f;
  const float base = sn::cmeasGetScaledVal(r, typed, a.measType);
  ui.click(panel, sn::VANALOG_ID_OUT3);
  EXPECT_EQ(r.visu.analogSimuControl, sn::VANALOG_ID_OUT3);
  SetCtrlVal(panel, sn::VANALOG_ID_OUT3, typed);
  answerLogin("wibo", "wibo");
  device().takeLog();
  ui.commit(panel, sn::VANALOG_ID_OUT3);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(writes(), (std::vector<std::string>{"W 5301 2", "W 214 2"}));
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0x0004, 0}));
  EXPECT_FLOAT_EQ(floatAt(214), sn::canoutLimitOutValue(a, 4.0f + base / 50.0f * 8.0f));
  int on = 0;
  GetCtrlVal(panel, sn::VANALOG_ID_SIMU, &on);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(r.visu.analogSimuControl, 0);

  // Display mode 1: the signal itself, held at the range's end plus one step (21 mA).
  SetCtrlVal(panel, sn::VANALOG_ID_DISPMODE, 1);
  ui.commit(panel, sn::VANALOG_ID_DISPMODE);
  SetCtrlVal(panel, sn::VANALOG_ID_OUT3, 35.0f);
  r.login = {};
  answerLogin("wibo", "wibo");
  ui.commit(panel, sn::VANALOG_ID_OUT3);
  EXPECT_FLOAT_EQ(floatAt(214), 21.0f);

  // A curve that gives no finite signal: -20 reported, nothing written.
  a.y[2] = NAN;
  SetCtrlVal(panel, sn::VANALOG_ID_DISPMODE, 0);
  ui.commit(panel, sn::VANALOG_ID_DISPMODE);
  SetCtrlVal(panel, sn::VANALOG_ID_OUT3, 75.0f / sn::cmeasGetScaledVal(r, 1.0f, a.measType));
  r.login = {};
  answerLogin("wibo", "wibo");
  hostCalls().clear();
  device().takeLog();
  ui.commit(panel, sn::VANALOG_ID_OUT3);
  EXPECT_TRUE(writes().empty());
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,8,65539,-20)"));

  // Switched off: the cleared word, no output value, no login.
  r.login = {};
  device().takeLog();
  SetCtrlVal(panel, sn::VANALOG_ID_SIMU, 0);
  ui.click(panel, sn::VANALOG_ID_OUT3);
  ui.commit(panel, sn::VANALOG_ID_SIMU);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(writes(), std::vector<std::string>{"W 5301 2"});
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0, 0}));

  // Without right 16: -46, nothing written.
  protectDevice(0x01);
  answerLogin("wibo", "wibo");
  hostCalls().clear();
  device().takeLog();
  ui.commit(panel, sn::VANALOG_ID_OUT3);
  EXPECT_TRUE(writes().empty());
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,8,65539,-46)"));
}

// Closing the visualisation with both I/O pages simulating writes the cleared word once per
// page and asks nobody.
// An output entered with the keyboard (no click) is chosen as a clicked one is: the readings
// leave what the user types there; leaving it lets them show the device's signal again.
TEST_F(Analog, AnOutputEnteredWithTheKeyboardKeepsWhatIsTypedThere) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = open(r);
  ASSERT_GT(panel, 0);
  SetCtrlVal(panel, sn::VANALOG_ID_DISPMODE, 1); // the signals themselves, in mA
  ui.commit(panel, sn::VANALOG_ID_DISPMODE);
  setSignals(10.0f, -5.0f, 0, 0);
  ASSERT_EQ(ui.commit(panel, sn::VANALOG_ID_START), 0);
  ui.focus(panel, sn::VANALOG_ID_OUT1);
  SetCtrlVal(panel, sn::VANALOG_ID_OUT1, 7.0f); // what the field shows while the user types
  setSignals(11.0f, -5.0f, 0, 0);
  ui.advance(3.0);
  EXPECT_FLOAT_EQ(fval(panel, sn::VANALOG_ID_OUT1), 7.0f);
  ui.focus(panel, sn::VANALOG_ID_DISPMODE);
  ui.advance(3.0);
  EXPECT_FLOAT_EQ(fval(panel, sn::VANALOG_ID_OUT1), 11.0f);
}

TEST_F(Analog, ClosingEndsBothSimulationsWithoutALogin) {
  sn::DeviceConfig &r = addDevice(kA);
  protectDevice(0x10);
  const int analog = open(r);
  deviceDispParPanel(0x801);
  const int digital = sn::visuPanelOf(r, 8);
  ASSERT_GT(analog, 0);
  ASSERT_GT(digital, 0);
  r.visu.simu.mask = 0x0009;
  SetCtrlVal(analog, sn::VANALOG_ID_SIMU, 1);
  SetCtrlVal(digital, sn::VDIGITAL_ID_SIMU, 1);
  device().takeLog();
  sn::visuClose(r);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"W 5301 2", "W 5301 2"}));
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0, 0}));
  EXPECT_EQ(r.panel(sn::SLOT_VANALOG), -1);
  EXPECT_EQ(r.panel(sn::SLOT_VDIGITAL), -1);
}

} // namespace
} // namespace sorntest
