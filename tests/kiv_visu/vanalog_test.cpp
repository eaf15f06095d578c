// The Kiv analog I/O page against the fake device: the panel as built, the derived values of
// outputs and inputs, the axis of bipolar modules, the conversion of a typed value by display
// mode, the simulation bits and registers, and the zero divisors of a module without a range.
#include "../kiv_core/fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/framework/exports.h>
#include <qxm/core/parinfo.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/canout_tab.h>
#include <qxm/kiv/pages/csecure.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vanalog.h>
#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vanalog.h>
#include <qxm/ui/events.h>

#include "qxm/panel_readers.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kAddr = 0x10005, kPage = 7;

class KivAnalog : public Core {
protected:
  // The device with the given module bytes of slots 1 and 2 (slots 3 and 4 DIN, DOUT).
  void device(std::uint16_t slots12, std::int16_t out0 = 8192) {
    kivtest::device().fullProfile(5);
    kivtest::device().reg(1) = slots12;
    kivtest::device().reg(1362) = static_cast<std::uint16_t>(out0);
    r = &addDevice(kAddr);
    hostCalls().clear();
  }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  int show() {
    kv::visuDisplayPanel(r, kPage);
    return panel();
  }
  void start() { ui.commit(panel(), kv::VANALOG_ID_START); }
  // The user clicks a value, types it and presses Enter.
  void type(int control, double value) {
    ui.click(panel(), control);
    SetCtrlVal(panel(), control, value);
    ui.commit(panel(), control);
  }
  double number(int control) {
    double v = 0;
    GetCtrlVal(panel(), control, &v);
    return v;
  }
  int attr(int control, int a) { return qxm::test::attr(panel(), control, a); }
  kv::KivAnalogSample *sample(int n) {
    return reinterpret_cast<kv::KivAnalogSample *>(kv::visuHistory(r, kPage)->record(n));
  }
  std::vector<std::string> writes() {
    std::vector<std::string> w;
    for (const std::string &l : kivtest::device().takeLog())
      if (l.rfind("W ", 0) == 0 && l != "W 2121 1")
        w.push_back(l);
    return w;
  }
  std::uint16_t reg(int n) { return kivtest::device().reg(n); }

  kv::DeviceConfig *r = nullptr;
};

TEST_F(KivAnalog, ThePanelAsBuilt) {
  device(0x4241);
  ASSERT_GT(show(), 0);
  EXPECT_EQ(qxm::builder::validate(kv::vanalogPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(kv::vanalogPanel().controls.size(), 57u);
  for (auto [id, literal] :
       {std::pair{kv::VANALOG_STOP, 30}, std::pair{kv::VANALOG_START, 31}, std::pair{kv::VANALOG_CLOSE, 32},
        std::pair{kv::VANALOG_LED, 43}, std::pair{kv::VANALOG_SLIDE, 44}, std::pair{kv::VANALOG_TIMER, 45},
        std::pair{kv::VANALOG_SIMU, 49}, std::pair{kv::VANALOG_DISPMODE, 50}, std::pair{kv::VANALOG_C11, 58}})
    EXPECT_EQ(id, literal);
  int mode = -1;
  GetCtrlVal(panel(), kv::VANALOG_DISPMODE, &mode);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(attr(kv::VANALOG_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(kv::VANALOG_TIMER, ATTR_ENABLED), 0);
  // Slots 1 and 2 analog: their controls shown, the digital slots' hidden.
  EXPECT_EQ(attr(kv::VANALOG_IN12, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(kv::VANALOG_IN21, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(kv::VANALOG_IN31, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(kv::VANALOG_STRNUM4, ATTR_VISIBLE), 0);
  struct {
    int width, height, h, w;
  } const fits[] = {{1920, 1200, 611, 880}, {1280, 1024, 522, 586}, {1680, 1020, 520, 770}};
  for (const auto &f : fits) {
    ui.setResolutionAdjustment(100);
    ui.setMonitor(1, 0, 0, f.width, f.height);
    const int p = kv::BuildVANALOG(0);
    int h = 0, w = 0;
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    EXPECT_EQ(h, f.h) << f.width;
    EXPECT_EQ(w, f.w) << f.width;
    DiscardPanel(p);
  }
  // Until the page writes the fitting, slots 1 and 2 read "Eingang" and 3 and 4 "Ausgang".
  const int fresh = kv::BuildVANALOG(0);
  for (auto [control, kind] : {std::pair{kv::VANALOG_STRTYP1, "Eingang"}, std::pair{kv::VANALOG_STRTYP2, "Eingang"},
                               std::pair{kv::VANALOG_STRTYP3, "Ausgang"}, std::pair{kv::VANALOG_STRTYP4, "Ausgang"}}) {
    char text[64] = {};
    GetCtrlVal(fresh, control, text);
    EXPECT_STREQ(text, kind);
  }
  DiscardPanel(fresh);
  const auto info = kv::vanalogParamInfo();
  ASSERT_EQ(info.size(), 10u);
  EXPECT_EQ(qxm::core::parSetSize(info), 128);
}

// A host that answers later: the tick asks for the values, the output words and the simulation
// word, and the sample is made when all three have answered, in any order.
TEST_F(KivAnalog, TheAsynchronousReadingAppendsWhenAllThreeAnswersArrived) {
  device(0x4241);
  show();
  start();
  const auto count = [&] { return kv::visuGetNumSamples(r, kPage); };
  ASSERT_EQ(count(), 1);
  const std::vector<std::string> &asked = recordAsyncRequests();
  const auto tick = [&] { kv::cmVANALOG(panel(), kv::VANALOG_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); };
  tick();
  tick(); // still waiting: no second request
  EXPECT_THAT(asked, ElementsAre("1793 0 1329 16", "1793 0 1361 8", "1793 0 1599 2"));
  float values[8] = {0.0f, 0.0f, 12.5f}; // the input of slot 2
  std::int16_t words[8] = {4096};
  const std::uint16_t simu[2] = {4, 0x0004};
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1361, 8, reinterpret_cast<char *>(words), 0), 0);
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1599, 2,
                                      reinterpret_cast<char *>(const_cast<std::uint16_t *>(simu)), 0),
            0);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1329, 16, reinterpret_cast<char *>(values), 0), 0);
  ASSERT_EQ(count(), 2);
  EXPECT_FLOAT_EQ(sample(1)->quantity[2], 12.5f);
  EXPECT_FLOAT_EQ(sample(1)->percent[0], 25.0f); // the output word 4096 of 16384
  EXPECT_EQ(r->visu.simu.mode, 4);
  EXPECT_EQ(r->visu.simu.low, 0x0004);
  // An answer with an error: the three are dropped.
  tick();
  kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1329, 16, nullptr, QXM_ERR_MB_DEVICE_FAILURE);
  kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1361, 8, reinterpret_cast<char *>(words), 0);
  kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1599, 2, reinterpret_cast<char *>(const_cast<std::uint16_t *>(simu)),
                            0);
  EXPECT_EQ(count(), 2);
  qxm::framework::DeviceImportsTable.GetDataAsync = nullptr;
}

TEST_F(KivAnalog, DerivedValuesOfAnOutputAndTheAxis) {
  // A unipolar 20 mA output at 8192: 50 % and 10 mA; the axis -20 .. 120.
  device(0x4241);
  show();
  start();
  ASSERT_EQ(kv::visuGetNumSamples(r, kPage), 1);
  EXPECT_FLOAT_EQ(sample(0)->percent[0], 50.0f);
  EXPECT_FLOAT_EQ(sample(0)->signal[0], 10.0f);
  EXPECT_DOUBLE_EQ(number(kv::VANALOG_IN11), 10.0);
  EXPECT_EQ(qxm::test::text(panel(), kv::VANALOG_U11), "mA");
  int mode = 0;
  double lo = 0, hi = 0;
  GetAxisScalingMode(panel(), kv::VANALOG_GRAPH, VAL_LEFT_YAXIS, &mode, &lo, &hi);
  EXPECT_EQ(lo, -20.0);
  // Slots without an analog module: zeros, unit words untouched.
  EXPECT_EQ(sample(0)->percent[5], 0.0f);
  EXPECT_EQ(sample(0)->unit[7], 0);
}

// An analog input's derived values from its scaling: the value's place between the physical
// values at the range's start and end gives the signal, its share of the end value the percent;
// a divisor of 0 gives 0, never an infinity or NaN in the sample.
TEST_F(KivAnalog, DerivedValuesOfAnInput) {
  device(0x4241); // slot 2: a 20 mA input, its scaling points at 0 and 16384 (0 .. 20 mA)
  show();
  start();
  struct {
    float lower, upper, value, percent, signal;
  } const cases[] = {
      {4.0f, 20.0f, 12.0f, 60.0f, 10.0f}, // (12 - 4) / (20 - 4) of 20 mA
      {4.0f, 20.0f, 4.0f, 20.0f, 0.0f},
      {4.0f, 4.0f, 12.0f, 300.0f, 0.0f}, // the range start is its end: no signal
      {0.0f, 0.0f, 12.0f, 0.0f, 0.0f},   // no end value: neither
  };
  for (const auto &c : cases) {
    std::uint8_t *ch = r->p.io[1].channels; // channel 1 of slot 2
    const std::int16_t unit = 1, start = 0, end = 16384;
    std::memcpy(ch, &unit, 2);
    std::memcpy(ch + 6, &start, 2);
    std::memcpy(ch + 8, &end, 2);
    std::memcpy(ch + 12, &c.lower, 4);
    std::memcpy(ch + 16, &c.upper, 4);
    kivtest::device().set(1334, &c.value, 4);
    kv::cmVANALOG(panel(), kv::VANALOG_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
    const kv::KivAnalogSample *s = sample(kv::visuGetNumSamples(r, kPage) - 1);
    SCOPED_TRACE(testing::Message() << c.lower << " .. " << c.upper << ": " << c.value);
    EXPECT_FLOAT_EQ(s->quantity[2], c.value);
    EXPECT_FLOAT_EQ(s->percent[2], c.percent);
    EXPECT_FLOAT_EQ(s->signal[2], c.signal);
  }
}

TEST_F(KivAnalog, ABipolarOutputSpansTheAxisBothWays) {
  device(0x4249, -16384);
  show();
  start();
  EXPECT_FLOAT_EQ(sample(0)->percent[0], -100.0f);
  int mode = 0;
  double lo = 0, hi = 0;
  GetAxisScalingMode(panel(), kv::VANALOG_GRAPH, VAL_LEFT_YAXIS, &mode, &lo, &hi);
  EXPECT_EQ(lo, -120.0);
  EXPECT_EQ(hi, 120.0);
}

TEST_F(KivAnalog, ATypedSignalValueIsWrittenRounded) {
  device(0x4141); // two 20 mA outputs
  show();
  start();
  kivtest::device().takeLog();
  type(kv::VANALOG_IN22, 12.5);
  EXPECT_THAT(writes(), ElementsAre("W 1600 2", "W 1365 1"));
  EXPECT_EQ(reg(1600), 4);
  EXPECT_EQ(reg(1601), 0x0040);
  EXPECT_EQ(reg(1365), 10240);
  EXPECT_EQ(qxm::test::value(panel(), kv::VANALOG_SIMU), 1);
  EXPECT_EQ(r->visu.analogInputControl, 0);
  // Then channel 0: its bit joins; -0.0001 rounds to 0.

  kivtest::device().reg(1362) = 77;
  type(kv::VANALOG_IN11, -0.0001);
  EXPECT_EQ(reg(1601), 0x0044);
  EXPECT_EQ(reg(1362), 0);
  // Switched off: mode 0 and no bits, no value.
  writes();
  SetCtrlVal(panel(), kv::VANALOG_SIMU, 0);
  ui.commit(panel(), kv::VANALOG_SIMU);
  EXPECT_THAT(writes(), ElementsAre("W 1600 2"));
  EXPECT_EQ(reg(1600), 0);
  EXPECT_EQ(reg(1601), 0);
  // Without the right: -46 and nothing written.
  kivtest::device().reg(2020) = kv::kSecurityLogin;
  kivtest::scriptLogin(ui, "", ""); // user 1 of the device: no rights
  r->visu.analogInputControl = kv::VANALOG_IN12;
  EXPECT_EQ(kv::vanalogSimuMode(r, 1), QXM_ERR_ACCESS_DENIED);
  EXPECT_THAT(writes(), IsEmpty());
}

TEST_F(KivAnalog, AValueTypedOnAnInputWritesNothing) {
  device(0x4241);
  show();
  start();
  kivtest::device().takeLog();
  type(kv::VANALOG_IN21, 5.0);
  EXPECT_THAT(writes(), IsEmpty());
}

TEST_F(KivAnalog, AModuleWithoutARangeGivesZerosAndRefusesASimulation) {
  device(0x4291); // slot 1: an output of range index 9
  show();
  start();
  EXPECT_EQ(sample(0)->signal[0], 0.0f);
  EXPECT_EQ(sample(0)->signal[1], 0.0f);
  kivtest::device().takeLog();
  r->visu.analogInputControl = kv::VANALOG_IN11;
  EXPECT_EQ(kv::vanalogSimuMode(r, 1), QXM_ERR_BAD_PARAMETER);
  EXPECT_THAT(writes(), IsEmpty());
  // A quantity without a nominal value converts to nothing either (display mode 0).
  int word = 0;
  EXPECT_FALSE(kv::vanalogOutputWord(r, 0, 0, 1.0, &word));
}

// A value that is no finite number has no output word in either display mode: -20, and
// neither the simulation word nor a value goes to the device.
TEST_F(KivAnalog, AValueThatIsNoFiniteNumberWritesNothing) {
  device(0x4141);
  show();
  start();
  const double inf = std::numeric_limits<double>::infinity();
  for (int mode : {0, 1})
    for (double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
      SetCtrlVal(panel(), kv::VANALOG_DISPMODE, mode);
      kivtest::device().takeLog();
      r->visu.analogInputControl = kv::VANALOG_IN12;
      SetCtrlVal(panel(), kv::VANALOG_IN12, v);
      EXPECT_EQ(kv::vanalogSimuMode(r, 1), QXM_ERR_BAD_PARAMETER) << mode << " " << v;
      EXPECT_THAT(writes(), IsEmpty());
      EXPECT_EQ(r->visu.simu.mode, 0);
    }
}

TEST_F(KivAnalog, TheCharacteristicBothWays) {
  kv::KivAnOutChannel c{};
  c.flags = 0x2; // falling
  const std::int16_t x[3] = {16384, 8192, 0}, y[3] = {0, 8192, 16384};
  std::memcpy(c.x, x, sizeof x);
  std::memcpy(c.y, y, sizeof y);
  EXPECT_FLOAT_EQ(kv::canoutCalcTab(c, 12288), 4096.0f);
  EXPECT_FLOAT_EQ(kv::canoutCalcTab(c, 8192), 8192.0f);
  EXPECT_FLOAT_EQ(kv::canoutCalcTab(c, 4096), 12288.0f);
  EXPECT_FLOAT_EQ(kv::canoutCalcInvTab(c, 4096), 12288.0f);
}

} // namespace
} // namespace kivtest
