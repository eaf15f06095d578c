// The meter window (readings, growth, states, reset, slide) and the simulation window
// (clamped outputs, relay, ending the simulation, samples on the panel).
#include "fixture.h"
#include "qxm/page_snapshot.h"

#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/panels/meter_simu_panel.h"
#include "qxm/pavi/panels/panels.h"
#include "qxm/pavi/panels/visu_panel.h"
#include "qxm/pavi/visu/visu.h"

#include <qxm/builder/engine.h>
#include <qxm/framework/exports.h>
#include <qxm/ui/events.h>
#include <qxm/ui/keys.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

// Drives the meter and simulation windows of one device, unit 1 of the fake host. The helpers call
// the panel callbacks directly with a control and an event, so no test waits for a timer or a
// user. Control and panel ids are looked up through r at each call, because windows are opened,
// closed and rebuilt during a test.
class PaviWindows : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  pavitest::Registers &regs() { return host().units[1]; }
  // The type word goes both into register 1075 and into the record, so a version read at Start
  // finds the device the record describes. The last argument of add packs the version given to
  // pavibRegisters: 1, 3 and 80 become 0x01030050.
  void make(int type = 261, std::uint16_t typeWord = 0x0164) {
    host().units[1] = pavitest::pavibRegisters(1, 1, 3, 80);
    regs()[1075] = typeWord;
    r = add(type, 0x10001, 1 << 24 | 3 << 16 | 80);
    r->pars.typeWord = typeWord;
    // The host delivers lower-case words, while the windows show them capitalised. Some literals
    // are split after \xFC because a hex escape takes every hex digit that follows: an unsplit
    // "\xFCck" would read the c as part of the number.
    host().words = {{362, "z\xE4hler"},
                    {50, "schnittstelle"},
                    {268, "zur\xFC"
                          "cksetzen"},
                    {45, "datum"},
                    {54, "zeit"},
                    {80, "start"},
                    {81, "stop"},
                    {15, "zur\xFC"
                         "ck"},
                    {53, "simulation"},
                    {581, "ausg\xE4nge"},
                    {392, "relais"},
                    {213, "ausgang"},
                    {936, "simulation beenden"},
                    {881, "simulation ausschalten"}};
    sp(); // the simulation window from the start: its control ids are known once one was built
  }
  // Matches whole log entries exactly, such as "read 399 3" for three registers from 399. Tests
  // clear the log first when they want the calls of one action only.
  int count(const std::string &call) {
    return static_cast<int>(std::count(host().calls.begin(), host().calls.end(), call));
  }
  int attr(int panel, int c, int a) {
    // Starting at -1 keeps an attribute that was not delivered from passing as 0 or 1.
    int v = -1;
    GetCtrlAttribute(panel, c, a, &v);
    return v;
  }
  std::string label(int panel, int c) {
    char t[256] = {};
    GetCtrlAttribute(panel, c, ATTR_LABEL_TEXT, t);
    return t;
  }
  std::string textOf(int panel, int c) {
    char t[256] = {};
    GetCtrlVal(panel, c, t);
    return t;
  }
  float regF(int reg) {
    float v = 0;
    // A float fills two consecutive 16-bit registers; copying the bytes avoids reading them
    // through a pointer of the wrong type.
    std::memcpy(&v, regs().data() + reg, 4);
    return v;
  }
  // ---- meter
  int mp() { return r->win.VMETER; }
  void openMeter() {
    pv::vmeterDisplayPanel(r);
    ASSERT_GT(mp(), 0);
  }
  // The count is stored low word first: 100000 is 0x000186A0, so 399 gets 0x86A0 and 400 gets
  // 0x0001. The exponent keeps its sign as a 16-bit pattern, -3 being 0xFFFD.
  void setCount(std::uint32_t c, std::int16_t e) {
    regs()[399] = static_cast<std::uint16_t>(c & 0xFFFF);
    regs()[400] = static_cast<std::uint16_t>(c >> 16);
    regs()[401] = static_cast<std::uint16_t>(e);
  }
  int meterCommit(int c) { return pv::cmVMETER(mp(), c, EVENT_COMMIT, nullptr, 0, 0); }
  int meterTick() { return pv::cmTimerVMETER(mp(), pv::kMeterTimer, EVENT_TIMER_TICK, nullptr, 0, 0); }
  // Index 0 is the oldest reading and count() - 1 the newest. The history hands out untyped
  // records, hence the cast.
  const pv::PaviMeterSample *reading(int i) {
    return reinterpret_cast<const pv::PaviMeterSample *>(r->visu.meter.record(i));
  }
  // ---- simulation
  int sp() { return pv::simuPanelOf(r); }
  int simu(int c, int event = EVENT_COMMIT) { return pv::cmSIMU(sp(), c, event, nullptr, 0, 0); }
  // Puts the value in the field first and then delivers the commit by hand, so the callback finds
  // the new value there.
  void enter(int c, double v) {
    SetCtrlVal(sp(), c, v);
    simu(c);
  }
  double field(int c) {
    double v = 0;
    GetCtrlVal(sp(), c, &v);
    return v;
  }
  // A simulated output is recognised by this background colour of its field.
  int marked(int c) { return attr(sp(), c, ATTR_TEXT_BGCOLOR) == 0xC0FFC0; }
};

TEST_F(PaviWindows, MeterPanelKeepsItsNumbers) {
  make();
  openMeter();
  // An empty list means the builder finds nothing to complain about between the panel description
  // and the callback table.
  EXPECT_EQ(qxm::builder::validate(pv::vmeterSpec(), pv::meterSimuCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(VMETER_RESET, 2);
  EXPECT_EQ(VMETER_START, 3);
  EXPECT_EQ(VMETER_STOP, 4);
  EXPECT_EQ(VMETER_CLOSE, 6);
  EXPECT_EQ(VMETER_LED, 13);
  EXPECT_EQ(VMETER_SLIDE, 14);
  EXPECT_EQ(VMETER_TIMER, 15);
  EXPECT_EQ(VMETER_STRINTERF, 16);
  // Opening the window must not start a recording: the timer is off and Stop is dimmed until Start
  // is pressed.
  EXPECT_EQ(attr(mp(), VMETER_TIMER, ATTR_ENABLED), 0);
  double interval = 0;
  GetCtrlAttribute(mp(), VMETER_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 3.0);
  EXPECT_EQ(attr(mp(), VMETER_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(textOf(mp(), VMETER_STRMETER), "Z\xE4hler");
  EXPECT_EQ(label(mp(), VMETER_RESET), "Zur\xFC"
                                       "cksetzen");
  // Before any reading the window shows the unit its readings carry, and keeps it at Start.
  pv::PaviMeterSettings settings;
  pv::cmeterGetSettings(r, &settings);
  char unit[64] = {};
  pv::cmeterGetUnitString(r, &settings, unit);
  // The settings must yield some unit other than kWh here; otherwise the comparison below could
  // not tell a unit made from the settings from a fixed kWh text.
  ASSERT_STRNE(unit, "kWh");
  EXPECT_EQ(textOf(mp(), VMETER_UNIT), unit);
  EXPECT_EQ(meterCommit(pv::kMeterStart), 0);
  EXPECT_EQ(textOf(mp(), VMETER_UNIT), unit);
}

// The meter window names the transmitter by the model name of its type code, as the host's
// tree and the device menu do.
TEST_F(PaviWindows, MeterWindowTitleHasTheModelOfTheTypeCode) {
  make();
  openMeter();
  std::string title;
  GetPanelAttribute(mp(), ATTR_TITLE, &title);
  // rfind with start position 0 can match only at the beginning, which makes this a test for the
  // prefix.
  EXPECT_EQ(title.rfind("Pavib ", 0), 0u) << title;
}

TEST_F(PaviWindows, MeterValueIsCountTimesItsPowerInTheDisplayUnit) {
  struct Case {
    std::uint32_t count;
    std::int16_t regExp, configured;
    double value;
  };
  // The value is count times ten to the register's exponent, divided by ten to the display
  // exponent that follows from the configured one. 12345 with exponent 1 is 123450; configured 1
  // displays in 10^3 and gives 123.45, while configured 0 leaves 123450. 1500 with -3 is 1.5,
  // which in 10^-3 is 1500 again.
  const Case cases[] = {{0xFFFFFFFFu, 0, 0, 4294967295.0},
                        {12345, 1, 1, 123.45},
                        {12345, 1, 3, 123.45},
                        {12345, 1, 0, 123450.0},
                        {1500, -3, -3, 1500.0}};
  make();
  openMeter();
  for (const Case &c : cases) {
    setCount(c.count, c.regExp);
    r->pars.meterExponent = c.configured;
    EXPECT_EQ(meterCommit(pv::kMeterStart), 0);
    // Each Start begins a new recording, so reading 0 belongs to the current case.
    ASSERT_EQ(r->visu.meter.count(), 1);
    // The tolerance is relative and tighter than single precision: 123.45 may be off by about
    // 1.2e-6, while the nearest float is already about 3e-6 away.
    EXPECT_NEAR(reading(0)->value, c.value, c.value * 1e-8) << c.count << " " << c.configured;
    double shown = 0;
    GetCtrlVal(mp(), VMETER_MVAL, &shown);
    EXPECT_NEAR(shown, c.value, c.value * 1e-8);
  }
  struct Exp {
    int configured, display;
  };
  // The display exponent is the configured one rounded up to a multiple of three and held within
  // -6 to 9: -7 becomes -6, -1 becomes 0, 1 becomes 3, and 10, which would round to 12, is cut to
  // 9.
  for (const Exp e : {Exp{-9, -6}, Exp{-8, -6}, Exp{-7, -6}, Exp{-1, 0}, Exp{1, 3}, Exp{7, 9}, Exp{9, 9}, Exp{10, 9}}) {
    r->pars.meterExponent = static_cast<std::int16_t>(e.configured);
    pv::PaviMeterSettings s;
    pv::cmeterGetSettings(r, &s);
    EXPECT_EQ(s.siExponent, e.display) << e.configured;
  }
}

// The unit each tick stores and shows is the one made afresh from the settings, the function
// words and the matrix units as they are at that tick, whichever of them changed since the last.
TEST_F(PaviWindows, MeterUnitFollowsEveryInputOfItBetweenTicks) {
  make();
  openMeter();
  setCount(1000, 0);
  r->pars.matrix.unit1 = 38;
  r->pars.matrix.unit2 = 26;
  ASSERT_EQ(meterCommit(pv::kMeterStart), 0);
  struct Step {
    const char *what;
    void (*change)(pv::DeviceConfig *);
  };
  // The steps build on each other, and each must change the unit text at its place in the
  // sequence. Reordering them can leave a step without a visible effect, which the check on before
  // and now reports.
  const Step steps[] = {
      {"unit 1", [](pv::DeviceConfig *d) { d->pars.matrix.unit1 = 29; }},
      {"function 2 used", [](pv::DeviceConfig *d) { d->pars.matrixFunction[0] = 2; }},
      {"unit 2", [](pv::DeviceConfig *d) { d->pars.matrix.unit2 = 43; }},
      {"source 2",
       [](pv::DeviceConfig *d) {
         // Replaces only the lowest two bits with 2 and keeps the others: 0x0011 would become
         // 0x0012.
         d->pars.meter.settings = static_cast<std::uint16_t>((d->pars.meter.settings & ~3) | 2);
       }},
      {"function of 2", [](pv::DeviceConfig *d) { d->pars.matrixFunction[1] = 2; }},
      {"time base", [](pv::DeviceConfig *d) { d->pars.meter.settings ^= 16; }},
      {"exponent", [](pv::DeviceConfig *d) { d->pars.meterExponent = 4; }},
      {"back to the first",
       [](pv::DeviceConfig *d) {
         d->pars.matrix.unit1 = 38;
         d->pars.matrix.unit2 = 26;
         d->pars.matrixFunction[0] = d->pars.matrixFunction[1] = 0;
         d->pars.meter.settings = 0;
         d->pars.meterExponent = 0;
       }},
  };
  auto fresh = [&] {
    pv::PaviMeterSettings s;
    pv::cmeterGetSettings(r, &s);
    // The buffer has the size of the sample's own unit member, so the fresh text has the same room
    // as the stored one. sizeof does not evaluate its operand, so no sample object is needed.
    char text[sizeof(pv::PaviMeterSample::unit)] = {};
    pv::cmeterGetUnitString(r, &s, text);
    return std::string(text);
  };
  std::string before = fresh();
  for (const Step &st : steps) {
    st.change(r);
    ASSERT_EQ(meterTick(), 0) << st.what;
    const std::string now = fresh();
    // Guards the test itself: if a step left the text as it was, a tick that kept a stale unit
    // would pass unnoticed.
    EXPECT_NE(now, before) << st.what << ": the case changes nothing";
    EXPECT_EQ(reading(r->visu.meter.count() - 1)->unit, now) << st.what;
    EXPECT_EQ(textOf(mp(), VMETER_UNIT), now) << st.what;
    before = now;
  }
}

TEST_F(PaviWindows, MeterHistoryGrowsByBlocksAndEachTickReadsOnce) {
  make();
  openMeter();
  ASSERT_EQ(meterCommit(pv::kMeterStart), 0);
  EXPECT_EQ(attr(mp(), VMETER_TIMER, ATTR_ENABLED), 1);
  EXPECT_EQ(attr(mp(), VMETER_START, ATTR_DIMMED), 1);
  // Start already took the first reading, so 24 ticks bring the history to 25, exactly one full
  // block. It must not grow before the next reading needs room.
  for (int i = 1; i < 25; ++i)
    meterTick();
  EXPECT_EQ(r->visu.meter.count(), 25);
  EXPECT_EQ(r->visu.meter.capacity(), 25);
  host().calls.clear();
  meterTick();
  // The log was cleared just before this tick, so it covers one tick: a single read of three
  // registers gives both count and exponent.
  EXPECT_EQ(count("read 399 3"), 1);
  EXPECT_EQ(count("error 8 0") + count("error 9 0"), 2);
  EXPECT_EQ(r->visu.meter.capacity(), 50);
  // These 25 ticks take the count from 26 to 51, one past the second block, so the capacity goes
  // from 50 to 75.
  for (int i = 26; i < 51; ++i)
    meterTick();
  EXPECT_EQ(r->visu.meter.capacity(), 75);
  EXPECT_EQ(r->visu.meter.count(), 51);
  // A second Start discards the first recording.
  ASSERT_EQ(meterCommit(pv::kMeterStart), 0);
  EXPECT_EQ(r->visu.meter.count(), 1);
}

TEST_F(PaviWindows, MeterTickSkipsABusyBusAndStopsOnAnError) {
  make();
  openMeter();
  ASSERT_EQ(meterCommit(pv::kMeterStart), 0);
  // A blocked bus is passing: the tick adds no reading and reports nothing, and the timer goes on
  // for the next try.
  host().failAt[399] = QXM_ERR_BUS_BLOCKED;
  host().calls.clear();
  meterTick();
  EXPECT_EQ(r->visu.meter.count(), 1);
  EXPECT_EQ(attr(mp(), VMETER_TIMER, ATTR_ENABLED), 1);
  EXPECT_EQ(count("error 4 -52"), 0);
  // A timeout ends the recording: the timer stops, Start is available again, Stop is dimmed, and
  // the error is reported once. The reading already taken stays.
  host().failAt[399] = QXM_ERR_TIMEOUT;
  meterTick();
  EXPECT_EQ(attr(mp(), VMETER_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(attr(mp(), VMETER_START, ATTR_DIMMED), 0);
  EXPECT_EQ(attr(mp(), VMETER_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(count("error 4 " + std::to_string(QXM_ERR_TIMEOUT)), 1);
  EXPECT_EQ(r->visu.meter.count(), 1);
}

TEST_F(PaviWindows, MeterStartFailuresKeepOrRenewTheHistory) {
  make();
  openMeter();
  ASSERT_EQ(meterCommit(pv::kMeterStart), 0);
  meterTick();
  ASSERT_EQ(r->visu.meter.count(), 2);
  // A silent device: the version read fails, the old readings stay.
  host().failAt[1075] = QXM_ERR_TIMEOUT;
  // The version is read before the old history is dropped, so a failure there costs no readings,
  // though the timer is stopped.
  meterCommit(pv::kMeterStart);
  EXPECT_EQ(r->visu.meter.count(), 2);
  EXPECT_EQ(attr(mp(), VMETER_TIMER, ATTR_ENABLED), 0);
  // The version answers, the meter does not: a new, empty history.
  host().failAt = {{399, QXM_ERR_TIMEOUT}};
  // Assigning a whole new map also removes the failure at 1075. Start now gets past the version
  // read and has already emptied the history when the meter read fails.
  meterCommit(pv::kMeterStart);
  EXPECT_EQ(r->visu.meter.count(), 0);
  EXPECT_EQ(attr(mp(), VMETER_START, ATTR_DIMMED), 0);
  // A busy bus at the first reading counts as a start.
  host().failAt = {{399, QXM_ERR_BUS_BLOCKED}};
  // The timer runs although nothing could be read yet, so a later tick can supply the first
  // reading.
  EXPECT_EQ(meterCommit(pv::kMeterStart), 0);
  EXPECT_EQ(attr(mp(), VMETER_TIMER, ATTR_ENABLED), 1);
}

TEST_F(PaviWindows, MeterSlideBrowsesAndClampsToTheNewest) {
  make();
  openMeter();
  setCount(10, 0);
  ASSERT_EQ(meterCommit(pv::kMeterStart), 0);
  setCount(20, 0);
  meterTick();
  setCount(30, 0);
  meterTick();
  SetCtrlVal(mp(), VMETER_SLIDE, 0);
  meterCommit(pv::kMeterSlide);
  double shown = 0;
  GetCtrlVal(mp(), VMETER_MVAL, &shown);
  EXPECT_DOUBLE_EQ(shown, 10.0);
  // The maximum is raised by hand so that the slide can hold 7, beyond the three readings at 0 to
  // 2. The callback must take the newest reading instead, 30, and move the slide back to 2.
  SetCtrlAttribute(mp(), VMETER_SLIDE, ATTR_MAX_VALUE, 10);
  SetCtrlVal(mp(), VMETER_SLIDE, 7);
  meterCommit(pv::kMeterSlide);
  GetCtrlVal(mp(), VMETER_MVAL, &shown);
  EXPECT_DOUBLE_EQ(shown, 30.0);
  int slide = -1;
  GetCtrlVal(mp(), VMETER_SLIDE, &slide);
  EXPECT_EQ(slide, 2);
}

TEST_F(PaviWindows, MeterResetWritesZeroAndReportsOnlyAFailure) {
  make();
  openMeter();
  setCount(500, 0);
  ASSERT_EQ(meterCommit(pv::kMeterStart), 0);
  host().calls.clear();
  meterCommit(pv::kMeterReset);
  // The reset is one write of two registers, the low and the high word of the count; the exponent
  // in 401 is not part of it.
  EXPECT_EQ(count("write 399 2"), 1);
  EXPECT_EQ(regs()[399], 0);
  EXPECT_EQ(regs()[400], 0);
  EXPECT_EQ(count("error 4 0"), 0);
  EXPECT_EQ(attr(mp(), VMETER_TIMER, ATTR_ENABLED), 1);
  // Recording goes on through a reset. The next reading is 0, and the one taken before keeps its
  // 500.
  meterTick();
  EXPECT_EQ(reading(1)->value, 0.0);
  EXPECT_EQ(reading(0)->value, 500.0);
  host().failAt[399] = QXM_ERR_TIMEOUT;
  meterCommit(pv::kMeterReset);
  EXPECT_EQ(count("error 4 " + std::to_string(QXM_ERR_TIMEOUT)), 1);
}

TEST_F(PaviWindows, MeterCloseStopsAndKeepsTheHistory) {
  make(517, 0x0264);
  openMeter();
  ASSERT_EQ(meterCommit(pv::kMeterStart), 0);
  meterCommit(pv::kMeterClose);
  // Closing the window makes its handle negative, while the history belongs to the record and
  // survives. Reopening therefore finds the old reading but an idle window.
  EXPECT_LT(mp(), 0);
  EXPECT_EQ(r->visu.meter.count(), 1);
  openMeter();
  EXPECT_EQ(attr(mp(), VMETER_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(attr(mp(), VMETER_STOP, ATTR_DIMMED), 1);
  // Closing the configuration of the device takes its meter window along.
  pv::configClose(r, 1);
  EXPECT_LT(mp(), 0);
}

// ---- simulation

TEST_F(PaviWindows, SimulationPanelKeepsItsShape) {
  make();
  EXPECT_EQ(qxm::builder::validate(pv::simuSpec(), pv::meterSimuCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(SIMU_OUT1, 2);
  EXPECT_EQ(SIMU_DECORATION_7, 18);
  // Escape belongs to Return, which ends the simulation and hides the window; Stop has no key of
  // its own.
  EXPECT_EQ(attr(sp(), SIMU_RETURN, ATTR_SHORTCUT_KEY), VAL_ESC_VKEY);
  EXPECT_EQ(attr(sp(), SIMU_STOPSIMU, ATTR_SHORTCUT_KEY), 0);
}

TEST_F(PaviWindows, SimulatedOutputsAreClampedToTheirOwnRange) {
  struct Case {
    std::uint16_t word1, word2;
    int control;
    double entered, written;
  };
  make();
  pv::simuDisplayPanel(r);
  // An output word of 8 limits that output to -11 to 11, a word of 0 to -22 to 22. Only its own
  // word counts: with 0 and 8, output 1 keeps -15, while output 2 cuts 15 to 11.
  const Case cases[] = {
      {0, 0, 0, 25.0, 22.0}, {0, 0, 0, -30.0, -22.0}, {0, 0, 0, 4.0, 4.0},     {8, 0, 0, 12.0, 11.0},
      {0, 8, 1, 15.0, 11.0}, {0, 8, 0, -15.0, -15.0}, {8, 8, 1, -11.5, -11.0},
  };
  for (const Case &c : cases) {
    r->pars.output[0].word = c.word1;
    r->pars.output[1].word = c.word2;
    const int control = c.control ? SIMU_OUT2 : SIMU_OUT1;
    host().calls.clear();
    enter(control, c.entered);
    const int reg = c.control ? 282 : 280;
    EXPECT_EQ(count("write " + std::to_string(reg) + " 2"), 1);
    EXPECT_FLOAT_EQ(regF(reg), static_cast<float>(c.written)) << c.entered;
    // The field must show the value that was written, not the one typed, so 25 turns into 22 on
    // the panel as well.
    EXPECT_FLOAT_EQ(static_cast<float>(field(control)), static_cast<float>(c.written));
    EXPECT_TRUE(marked(control));
    // Here a success is reported too, once, with code 0.
    EXPECT_EQ(count("error 4 0"), 1);
  }
  pv::simuConfigValuesToPanel(r);
  // The last case left word 8 in output 1, which selects volts; word 0 selects milliamperes.
  EXPECT_EQ(textOf(sp(), SIMU_UNIT1), "V");
  r->pars.output[0].word = 0;
  pv::simuConfigValuesToPanel(r);
  EXPECT_EQ(textOf(sp(), SIMU_UNIT1), "mA");
}

TEST_F(PaviWindows, SimulationTextsAndControlsFollowTheVariant) {
  struct Case {
    int type;
    std::uint16_t typeWord;
    int relay, out2Dimmed;
    const char *stop;
  };
  // Only the first variant has the relay, and with it the text of word 936; the other two use word
  // 881. Only the second has output 2 dimmed.
  for (const Case c : {Case{261, 0x0164, 1, 0, "Simulation beenden"}, Case{517, 0x0264, 0, 1, "Simulation ausschalten"},
                       Case{5, 0x0064, 0, 0, "Simulation ausschalten"}}) {
    make(c.type, c.typeWord);
    pv::simuDisplayPanel(r);
    EXPECT_EQ(attr(sp(), SIMU_RELAIS, ATTR_VISIBLE), c.relay) << c.type;
    EXPECT_EQ(attr(sp(), SIMU_STRRELAIS, ATTR_VISIBLE), c.relay);
    EXPECT_EQ(attr(sp(), SIMU_OUT2, ATTR_DIMMED), c.out2Dimmed);
    EXPECT_EQ(label(sp(), SIMU_STOPSIMU), c.stop);
    EXPECT_EQ(textOf(sp(), SIMU_STROUT1), "Ausgang");
  }
  // A sample of the Pavic variant dims output 2; the next one enables it again.
  pv::PaviVisuSample s{};
  s.typeWord = 0x0264;
  // The -1 says that no field is being edited, so none is held back. Dimming has to be set in both
  // directions, or a sample of the other variant would leave output 2 locked.
  pv::simuOutDataToPanel(sp(), &s, -1);
  EXPECT_EQ(attr(sp(), SIMU_OUT2, ATTR_DIMMED), 1);
  s.typeWord = 0x0164;
  pv::simuOutDataToPanel(sp(), &s, -1);
  EXPECT_EQ(attr(sp(), SIMU_OUT2, ATTR_DIMMED), 0);
}

TEST_F(PaviWindows, RelayClicksToggleAndAFailedWriteKeepsTheLed) {
  make();
  pv::simuDisplayPanel(r);
  // The relay lamp reacts to a left click, not to a commit, and each click writes the opposite
  // state to register 289.
  simu(SIMU_RELAIS, EVENT_LEFT_CLICK);
  EXPECT_EQ(regs()[289], 1);
  simu(SIMU_RELAIS, EVENT_LEFT_CLICK);
  EXPECT_EQ(regs()[289], 0);
  int led = -1;
  GetCtrlVal(sp(), SIMU_RELAIS, &led);
  EXPECT_EQ(led, 0);
  // With the write failing, the third click must leave the lamp at 0: it shows what the device
  // accepted, not what was asked for.
  host().failAt[289] = QXM_ERR_TIMEOUT;
  simu(SIMU_RELAIS, EVENT_LEFT_CLICK);
  GetCtrlVal(sp(), SIMU_RELAIS, &led);
  EXPECT_EQ(led, 0);
  EXPECT_EQ(count("error 4 " + std::to_string(QXM_ERR_TIMEOUT)), 1);
}

TEST_F(PaviWindows, EndingTheSimulationClearsItsFlags) {
  struct Case {
    int which; // 1, 2 the outputs, -1 all, 0 another control
    std::uint16_t written;
  };
  make();
  pv::simuDisplayPanel(r);
  // 0x001B has bits 0, 1, 3 and 4 set. Output 1 clears bit 1 (0x0019), output 2 clears bit 3
  // (0x0013), -1 clears bits 0, 1 and 3 (0x0010), and the relay's control clears none.
  for (const Case c : {Case{1, 0x0019}, Case{2, 0x0013}, Case{-1, 0x0010}, Case{0, 0x001B}}) {
    regs()[257] = 0x001B;
    const int which = c.which == 1 ? SIMU_OUT1 : c.which == 2 ? SIMU_OUT2 : c.which == -1 ? -1 : SIMU_RELAIS;
    // A field is marked as being edited beforehand, to show that the call drops this mark
    // whichever control it is given.
    r->visu.simuEditCtrl = SIMU_OUT1;
    EXPECT_EQ(pv::simuResetStatus(r, which), 0);
    EXPECT_EQ(regs()[257], c.written) << c.which;
    EXPECT_EQ(r->visu.simuEditCtrl, -1);
  }
  // Return clears everything and hides; Stop clears and reads the outputs back.
  regs()[257] = 0x000A;
  enter(SIMU_OUT1, 5.0);
  float v = 7.5f;
  // The value goes straight into the device's registers, so the window can show 7.5 only by
  // reading the outputs back after Stop.
  std::memcpy(regs().data() + 282, &v, 4);
  simu(SIMU_STOPSIMU);
  EXPECT_EQ(regs()[257], 0);
  EXPECT_FALSE(marked(SIMU_OUT1));
  EXPECT_DOUBLE_EQ(field(SIMU_OUT2), 7.5);
  int visible = 0;
  GetPanelAttribute(sp(), ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  regs()[257] = 0x0002;
  simu(SIMU_RETURN);
  EXPECT_EQ(regs()[257], 0);
  GetPanelAttribute(sp(), ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  // A failed read of the flags writes nothing.
  host().failAt[257] = QXM_ERR_TIMEOUT;
  host().calls.clear();
  // The new flags are made from the ones read, so without a successful read there is nothing sound
  // to write, and the error is returned.
  EXPECT_EQ(pv::simuResetStatus(r, -1), QXM_ERR_TIMEOUT);
  EXPECT_EQ(count("write 257 1"), 0);
}

// What a transmitter holds once the windows that forced its outputs are gone. The device keeps a
// simulation until it is ended: removing the device or closing the driver ends one the windows
// forced (output value, relay) and did not end; a device whose simulation was ended, or that was
// never forced, is sent nothing. The device marks a forced output in 257 itself; bit 4 is not
// a simulation flag and stays.
TEST_F(PaviWindows, AForcedOutputEndsWithItsDeviceAndWithTheDriver) {
  enum Force { kOut1, kOut2, kRelay, kStopped, kNone };
  struct Case {
    Force force;
    std::uint16_t flagsAfter; // 257 with 0x0010 | the device's mark of the forced output
  };
  make();
  // Forces an output or the relay through the window's own callbacks, so the driver records that
  // it did so. The fake registers do not set the flag a real device would, so it is added by hand:
  // 0x2 for output 1, 0x8 for output 2, 0x1 for the relay.
  const auto force = [this](pv::DeviceConfig *d, Force how) {
    pv::simuDisplayPanel(d);
    const int p = pv::simuPanelOf(d);
    // The low byte of the address is the unit number: 0x10003 belongs to unit 3.
    pavitest::Registers &u = host().units[d->DeviceAddr & 0xFF];
    if (how == kOut1 || how == kOut2 || how == kStopped) {
      const int c = how == kOut2 ? SIMU_OUT2 : SIMU_OUT1;
      SetCtrlVal(p, c, 3.25);
      pv::cmSIMU(p, c, EVENT_COMMIT, nullptr, 0, 0);
      u[257] = static_cast<std::uint16_t>(u[257] | (how == kOut2 ? 0x8 : 0x2));
    } else if (how == kRelay) {
      pv::cmSIMU(p, SIMU_RELAIS, EVENT_LEFT_CLICK, nullptr, 0, 0);
      u[257] = static_cast<std::uint16_t>(u[257] | 0x1);
    }
    // Stop comes after the flag was added, so that it has something to clear.
    if (how == kStopped)
      pv::cmSIMU(p, SIMU_STOPSIMU, EVENT_COMMIT, nullptr, 0, 0);
  };
  int unit = 2;
  for (const Case c :
       {Case{kOut1, 0x0010}, Case{kOut2, 0x0010}, Case{kRelay, 0x0010}, Case{kStopped, 0x0010}, Case{kNone, 0x0015}}) {
    host().units[unit] = pavitest::pavibRegisters(unit, 1, 3, 80);
    host().units[unit][257] = c.force == kNone ? 0x0015 : 0x0010; // another program's simulation in the last
    pv::DeviceConfig *d = add(261, 0x10000 | unit, 1 << 24 | 3 << 16 | 80);
    force(d, c.force);
    // Cleared after forcing, so the counts below cover the removal alone. After the removal d must
    // not be used; the checks look at the unit's registers instead.
    host().calls.clear();
    EXPECT_EQ(deviceRemoveDevice(0x10000 | unit), 0);
    EXPECT_EQ(pv::PavisInfos().find(0x10000 | unit), -1);
    EXPECT_EQ(host().units[unit][257], c.flagsAfter) << c.force;
    // One write is expected only where something was still forced. With kNone the flags 0x0015
    // stay as they are, because this driver did not cause them.
    EXPECT_EQ(count("write 257 1"), c.force == kStopped || c.force == kNone ? 0 : 1) << c.force;
    ++unit;
  }
  // The driver closes (the program ends, another system is opened): the forced device is ended,
  // the other one is sent nothing.
  host().units[unit] = pavitest::pavibRegisters(unit, 1, 3, 80);
  pv::DeviceConfig *idle = add(261, 0x10000 | unit, 1 << 24 | 3 << 16 | 80);
  // An open simulation window alone does not count as forcing: the single read of 257 below comes
  // from the other device.
  pv::simuDisplayPanel(idle);
  force(r, kOut2);
  host().calls.clear();
  deviceClose();
  EXPECT_EQ(regs()[257], 0);
  EXPECT_EQ(count("read 257 1"), 1);
  EXPECT_EQ(count("write 257 1"), 1);
  EXPECT_EQ(count("error 4 0"), 0); // a success is not reported as the device goes
}

// A device that does not answer as it goes: the error is shown, the device goes all the same.
TEST_F(PaviWindows, AnEndThatFailsAsTheDeviceGoesIsReported) {
  make();
  pv::simuDisplayPanel(r);
  enter(SIMU_OUT1, 5.0);
  host().failAt[257] = QXM_ERR_TIMEOUT;
  host().calls.clear();
  // The removal still returns 0, and the record is gone afterwards; the timeout shows up only as a
  // reported error.
  EXPECT_EQ(deviceRemoveDevice(0x10001), 0);
  EXPECT_EQ(count("error 4 " + std::to_string(QXM_ERR_TIMEOUT)), 1);
  EXPECT_EQ(count("write 257 1"), 0);
  EXPECT_EQ(pv::PavisInfos().find(0x10001), -1);
}

// Closing the notebook, the measured-value window or the frame leaves the simulation window
// shown: the simulation stays where the user can end it. Escape answers Return, which ends it.
TEST_F(PaviWindows, TheSimulationWindowStaysWhileTheOtherWindowsClose) {
  make();
  pv::configDisplayPanel(r);
  pv::visuDisplayPanel(r);
  pv::simuDisplayPanel(r);
  enter(SIMU_OUT1, 5.0);
  regs()[257] = 0x0002;
  host().calls.clear();
  ui.commit(r->win.CCONF, CCONF_OK);
  ui.commit(r->win.VISU, pv::kVisuReturn);
  // Closing the simulation window by its frame neither hides it nor ends the simulation.
  ui.closePanel(sp());
  int visible = 0;
  GetPanelAttribute(sp(), ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  EXPECT_EQ(regs()[257], 0x0002);
  EXPECT_EQ(count("write 257 1"), 0);
  // The key is pressed while an output field has the focus; it still reaches Return through the
  // shortcut.
  ui.keyPress(sp(), SIMU_OUT2, VAL_ESC_VKEY);
  EXPECT_EQ(regs()[257], 0);
  GetPanelAttribute(sp(), ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  host().calls.clear();
  EXPECT_EQ(deviceRemoveDevice(0x10001), 0);
  EXPECT_EQ(count("read 257 1"), 0); // ended already: nothing more to end
}

TEST_F(PaviWindows, SamplesRefreshTheFieldsButNotTheOneBeingTyped) {
  make();
  pv::simuDisplayPanel(r);
  SetCtrlVal(sp(), SIMU_OUT1, 3.0);
  // A change without a commit makes this the field being edited. The sample then skips its value,
  // but still sets its mark.
  simu(SIMU_OUT1, EVENT_VAL_CHANGED);
  pv::PaviVisuSample s{};
  s.outputValue[0] = 9.0f;
  s.outputValue[1] = 8.0f;
  s.simuFlags = 0x000A;
  pv::simuOutDataToPanel(sp(), &s, r->visu.simuEditCtrl);
  EXPECT_DOUBLE_EQ(field(SIMU_OUT1), 3.0);
  EXPECT_DOUBLE_EQ(field(SIMU_OUT2), 8.0);
  EXPECT_TRUE(marked(SIMU_OUT1));
  EXPECT_TRUE(marked(SIMU_OUT2));
  // The commit releases the field, so the same sample now replaces 3 with 9.
  simu(SIMU_OUT1);
  pv::simuOutDataToPanel(sp(), &s, r->visu.simuEditCtrl);
  EXPECT_DOUBLE_EQ(field(SIMU_OUT1), 9.0);
}

// The simulation window is built when first needed: one built after samples were recorded
// shows what one built with the record shows, the newest sample's outputs and marks.
TEST_F(PaviWindows, ASimulationWindowBuiltLateShowsTheNewestSample) {
  make();
  host().units[2] = pavitest::pavibRegisters(2, 1, 3, 80);
  pv::DeviceConfig *late = add(261, 0x10002, 1 << 24 | 3 << 16 | 80);
  late->pars.typeWord = r->pars.typeWord;
  EXPECT_EQ(late->win.SIMU, -1);
  const int early = sp(); // built with the record, before the samples
  std::vector<pv::PaviVisuSample> s(2);
  // Only the second sample has values; the first stays zero, so a window filled from the older one
  // would show 0.
  s[1].outputValue[0] = 9.0f;
  s[1].outputValue[1] = 8.0f;
  s[1].simuFlags = 0x0002;
  for (pv::DeviceConfig *d : {r, late}) {
    // The samples are passed as bare bytes; the number of sets, two, is given through this shared
    // variable before each call.
    pv::Device1Info.ParSets = 2;
    pv::visuSetParsToPanel(d, reinterpret_cast<const char *>(s.data()), -1, 0);
  }
  EXPECT_EQ(late->win.SIMU, -1);
  const int built = pv::simuPanelOf(late);
  ASSERT_GT(built, 0);
  // The callbacks find their device through this pointer, so a window built late needs it just as
  // one built early does.
  EXPECT_EQ(pv::GetCallbackData(built), late);
  double out = 0;
  GetCtrlVal(built, SIMU_OUT1, &out);
  EXPECT_DOUBLE_EQ(out, 9.0);
  EXPECT_EQ(attr(built, SIMU_OUT1, ATTR_TEXT_BGCOLOR), 0xC0FFC0);
  // Compares the complete panels, which also covers anything the single checks above do not look
  // at.
  qxmtest::expectSameSnapshot(qxmtest::pagesSnapshot({built}), qxmtest::pagesSnapshot({early}));
  EXPECT_EQ(deviceRemoveDevice(0x10002), 0);
  EXPECT_EQ(qxui::findPanel(built), nullptr); // the window went with its device
}

TEST_F(PaviWindows, SimulationHelpAndAFirstOpeningReadsTheSet) {
  // Static, because the hook is a plain function pointer and its lambda cannot capture a local. It
  // is cleared since it keeps its contents when the test is repeated.
  static std::vector<int> topics;
  topics.clear();
  make();
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    topics.push_back(id);
    return 0;
  };
  // The result says whether the click was taken: 1 for the output field and Return, 0 for the
  // relay, which adds no topic.
  EXPECT_EQ(pv::simuHelp(EVENT_RIGHT_CLICK, 0, 0, SIMU_OUT1), 1);
  EXPECT_EQ(pv::simuHelp(EVENT_RIGHT_CLICK, 0, 0, SIMU_RETURN), 1);
  EXPECT_EQ(pv::simuHelp(EVENT_RIGHT_CLICK, 0, 0, SIMU_RELAIS), 0);
  // Pending events are processed before the topics are compared, so help that is called later is
  // counted too.
  ProcessSystemEvents();
  EXPECT_EQ(topics, (std::vector<int>{1763, 1763}));
  host().calls.clear();
  // With the parameters marked as unread, opening the window must first fetch the block at 514 and
  // only then read the values at 256.
  r->parsRead = 0;
  pv::simuDisplayPanel(r);
  const auto block = std::find(host().calls.begin(), host().calls.end(), "read 514 278");
  const auto back = std::find(host().calls.begin(), host().calls.end(), "read 256 34");
  EXPECT_NE(block, host().calls.end());
  EXPECT_LT(block, back);
}

} // namespace
