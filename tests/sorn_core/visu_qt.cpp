// The Sorn float-list page as the Qt view shows it (offscreen, with the German words of the
// language file): before START with the configured quantities, then after readings; written to
// screenshots/ for a look, every caption checked to fit.
#include "fixture.h"

#include <qxm/sorn/core/record.h>
#include <qxm/sorn/panels/vfloat.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/visu.h>

#include "qxm/screens.h"

#include <cstring>

namespace sorntest {
namespace {

void shot(int panel, const char *name) { qxm::test::screenshotChecked(panel, QXM_SCREENSHOT_DIR, name); }

class SornVisuScreens : public Core {
protected:
  void SetUp() override {
    // The words go into the host's table before a test body adds a device or opens a page. An
    // entry already there under the same number is overwritten, the others stay.
    Core::SetUp();
    for (const auto &[word, text] : qxm::test::languageWords(QXM_LANG_FILE))
      hostWords()[word] = text;
  }
};

TEST_F(SornVisuScreens, FloatListPage) {
  // The address holds the bus in its upper half and the device in the lower 16 bits: (1 << 16) | 3
  // is 65539, device 3 on bus 1.
  sn::DeviceConfig &r = addDevice((1 << 16) | 3, "Einspeisung");
  // Slots 0-3 name the voltage, the rest are unused; the window holds values around 230 V.
  std::uint8_t map[60];
  // 0xFF marks a slot as unused. The whole map is filled first, because filling it after the next
  // line would wipe out the four named slots.
  std::memset(map, 0xFF, sizeof map);
  std::memset(map, 0x02, 4);
  device().set(4440, map, sizeof map);
  const float values[4] = {229.8f, 230.4f, 231.1f, 12345.0f};
  // A float takes two registers, so slot k lies at 700 + 2k and these four fill 700 to 707.
  device().set(700, values, sizeof values);
  ASSERT_EQ(deviceGetParsData((1 << 16) | 3), 0);
  deviceSetDevice((1 << 16) | 3);
  // A page's parameter type is its page number shifted left by eight, plus 1: page 12 gives 0xC01.
  deviceDispParPanel(0xC01);
  const int panel = r.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(panel, 0);
  shot(panel, "sorn_vfloat_configured");
  ui.commit(panel, sn::VFLOAT_ID_START);
  // START has already taken one reading. Calling the timer callback directly adds another without
  // moving the test clock.
  sn::cmVFLOAT(panel, sn::VFLOAT_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
  shot(panel, "sorn_vfloat_running");
}

} // namespace
} // namespace sorntest

#include <qxm/sorn/panels/vlimit.h>
#include <qxm/sorn/panels/vlogic.h>

namespace sorntest {
namespace {

TEST_F(SornVisuScreens, LimitPage) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3, "Einspeisung");
  ASSERT_EQ(deviceGetParsData((1 << 16) | 3), 0);
  // U upper at 253/242 V, I upper 4.5/4.0 A, P lower; the measured values around nominal.
  sn::SornLimitPars l{};
  // A limit switches on at onValue and off again at offValue. On above off makes it an upper limit
  // (253 on, 242 off), on below off a lower one (-500 on, -400 off).
  l.measType[0] = 0x0100;
  l.onValue[0] = 253.0f;
  l.offValue[0] = 242.0f;
  l.measType[1] = 0x0108;
  l.onValue[1] = 4.5f;
  l.offValue[1] = 4.0f;
  l.measType[2] = 0x010D;
  l.onValue[2] = -500.0f;
  l.offValue[2] = -400.0f;
  device().set(4200, &l, sizeof l);
  device().set(4000, &r.p.meas, sizeof r.p.meas);
  const float u = 231.0f, i = 4.7f, p = -300.0f;
  // The quantity with code 0x0100 + n has its float at register 100 + 2n, so 0x0108 is read at 116
  // and 0x010D at 126. The values must match the limits above: 4.7 A lies over its 4.5 A
  // threshold, while 231 V and -300 W trip nothing.
  device().set(100, &u, 4);
  device().set(116, &i, 4);
  device().set(126, &p, 4);
  deviceSetDevice((1 << 16) | 3);
  deviceDispParPanel(0xA01);
  const int panel = r.panel(sn::SLOT_VLIMIT);
  ASSERT_GT(panel, 0);
  shot(panel, "sorn_vlimit_configured");
  // SetCtrlVal changes the value without running the control's callback, so the choice is made
  // before START is committed.
  SetCtrlVal(panel, sn::VLIMIT_ID_MEASVALS, 1);
  ui.commit(panel, sn::VLIMIT_ID_START);
  // Only bit 1 comes and goes, so the recorded run holds a rise, an unchanged state and a fall.
  // Each state is written before the clock moves, so that the reading in that step finds it.
  for (std::uint16_t state : {0, 2, 2, 0}) {
    device().set(1530, &state, 2);
    ui.advance(3.8);
  }
  shot(panel, "sorn_vlimit_running");
}

TEST_F(SornVisuScreens, LogicPage) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3, "Einspeisung");
  ASSERT_EQ(deviceGetParsData((1 << 16) | 3), 0);
  // The record is changed after deviceGetParsData, which would overwrite it, and the block is then
  // copied to the device, so that a later read brings back the same settings.
  r.p.logic.resetInput[0] = 8;
  r.p.logic.resetInput[1] = 9;
  device().set(5140, &r.p.logic, sizeof r.p.logic);
  deviceSetDevice((1 << 16) | 3);
  deviceDispParPanel(0x901);
  const int panel = r.panel(sn::SLOT_VLOGIC);
  ASSERT_GT(panel, 0);
  ui.commit(panel, sn::VLOGIC_ID_START);
  for (std::uint16_t k = 0; k < 6; ++k) {
    // The words change at different rates to give distinct traces. For k = 5 they are 5, 1, 0, 5
    // and 0x924. 0x249 has one bit set in each group of three, and the shift by k % 3 moves that
    // bit through its group. The casts are needed because the arithmetic yields int, which braces
    // do not narrow.
    const std::uint16_t block[7] = {static_cast<std::uint16_t>(k & 0x5),
                                    static_cast<std::uint16_t>(k & 0x1),
                                    static_cast<std::uint16_t>(k & 0x2),
                                    static_cast<std::uint16_t>(k & 0xF),
                                    static_cast<std::uint16_t>(0x249 << (k % 3)),
                                    0,
                                    0};
    device().set(3918, block, sizeof block);
    ui.advance(3.0);
  }
  shot(panel, "sorn_vlogic_running");
}

} // namespace
} // namespace sorntest

#include <qxm/sorn/panels/vanalog.h>
#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/panels/vmeters.h>
#include <qxm/sorn/visu/vmeters.h>
#include <qxm/sorn/panels/vmean.h>
#include <qxm/sorn/panels/vmeas.h>
#include <qxm/sorn/visu/vmean.h>
#include <qxm/sorn/visu/vmeas.h>

namespace sorntest {
namespace {

// The SornX fitting: an input at position 3 toggling, outputs at 4-6, one of them forced.
TEST_F(SornVisuScreens, DigitalPage) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3, "Einspeisung");
  ASSERT_EQ(deviceGetParsData((1 << 16) | 3), 0);
  deviceSetDevice((1 << 16) | 3);
  deviceDispParPanel(0x801);
  const int panel = r.panel(sn::SLOT_VDIGITAL);
  ASSERT_GT(panel, 0);
  ui.commit(panel, sn::VDIGITAL_ID_START);
  for (std::uint16_t k = 0; k < 8; ++k) {
    // Position p is bit p - 1: odd steps give 0x14 (positions 3 and 5 on), even steps 0x10
    // (position 5 alone).
    device().coils = static_cast<std::uint16_t>((k & 1) << 2 | 0x10);
    // The first word is the mask of simulated positions, the second their outputs. From k = 5 on,
    // position 5 is in the mask, so the last three steps show it forced.
    const std::uint16_t simu[2] = {static_cast<std::uint16_t>(k >= 5 ? 0x10 : 0), 0};
    device().set(5301, simu, sizeof simu);
    ui.advance(3.0);
  }
  shot(panel, "sorn_vdigital_running");
}

// Two 20 mA outputs moving, in signals and then as measured values (the quantities 269 and
// 273 driving them, -1150 .. 1150 onto -20 .. 20 mA, as the simulator's SornX has them).
TEST_F(SornVisuScreens, AnalogPage) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3, "Einspeisung");
  ASSERT_EQ(deviceGetParsData((1 << 16) | 3), 0);
  deviceSetDevice((1 << 16) | 3);
  deviceDispParPanel(0xD01);
  const int panel = r.panel(sn::SLOT_VANALOG);
  ASSERT_GT(panel, 0);
  shot(panel, "sorn_vanalog_configured");
  ui.commit(panel, sn::VANALOG_ID_START);
  for (int n = 0; n < 2; ++n) {
    // The characteristic is set in the record alone, so reading the settings again before the last
    // shot would replace it. It is a straight line of 57.5 per mA: the final 14.5 mA stands for
    // 833.75 and the final -1 mA for -57.5.
    sn::SornAnOutPars &a = r.p.io[n].anout;
    a.measType = n == 0 ? 269 : 273;
    a.x[0] = -1150, a.x[1] = 0, a.x[2] = 1150;
    a.y[0] = -20, a.y[1] = 0, a.y[2] = 20;
  }
  for (int k = 0; k < 8; ++k) {
    const float f[2] = {4.0f + 1.5f * static_cast<float>(k), -8.0f + static_cast<float>(k)};
    device().set(210, f, sizeof f);
    ui.advance(3.0);
  }
  shot(panel, "sorn_vanalog_signals");
  // The value alone does not redraw the page, the commit runs the callback. No time passes in
  // between, so both shots show the same samples.
  SetCtrlVal(panel, sn::VANALOG_ID_DISPMODE, 0);
  ui.commit(panel, sn::VANALOG_ID_DISPMODE);
  shot(panel, "sorn_vanalog_measured");
}

// All 32 meters in use (the active and reactive energies by phase, in and out), exponents
// -3 .. 4, attributes and tariffs of every kind; meter 2 typed over and ticked.
TEST_F(SornVisuScreens, MetersPageBothTabs) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3, "Einspeisung");
  ASSERT_EQ(deviceGetParsData((1 << 16) | 3), 0);
  sn::SornMetersPars &m = r.p.meters;
  const std::uint8_t attrs[5] = {0x10, 0x21, 0x42, 0x8E, 0xFF};
  for (int i = 0; i < 32; ++i) {
    m.meterType[i] = static_cast<std::uint16_t>(0x0C00 + i);
    m.meterAttr[i] = attrs[i % 5];
    // Exponents repeat every eight meters and attributes every five, so no pair of the two occurs
    // twice among 32 meters.
    m.meterExp[i] = static_cast<std::int16_t>(i % 8 - 3);
    const std::uint32_t count = 123456789u / static_cast<std::uint32_t>(i + 1);
    // Each count is 32 bits wide and takes two registers, so the last one ends at 345, just before
    // the tariff at 346. The divisor i + 1 keeps meter 0 from dividing by zero.
    device().set(282 + 2 * i, &count, 4);
  }
  device().set(5000, &m, 96);
  // One register per exponent: 250 to 281, directly below the counts.
  device().set(250, m.meterExp, 64);
  const std::uint16_t tariff = 3;
  device().set(346, &tariff, 2);
  deviceSetDevice((1 << 16) | 3);
  deviceDispParPanel(0x501);
  const int panel = r.panel(sn::SLOT_VMETERS_0);
  ASSERT_GT(panel, 0);
  ui.commit(panel, sn::VMETERS_ID_START);
  ui.advance(5.0);
  const int a = r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1));
  ui.keyPress(a, sn::VMETERA.e[1], '7');
  SetCtrlVal(a, sn::VMETERA.r[4], 1);
  // The clock runs on after the key press, so the shot shows how the page looks when time passes
  // over an edited entry.
  ui.advance(5.0);
  shot(panel, "sorn_vmeters_running");
  SetActiveTabPage(panel, sn::VMETERS_TAB, 1);
  shot(panel, "sorn_vmeters_17_32");
}

// A 4LU device with 230/400 V, 5 A, cos phi 0.95 and U2 open when asked; its mean block with
// sixteen quantities.
void measuredDevice(sn::DeviceConfig &r, bool u2open) {
  // The settings are edited in copies and written to the device only. The record takes them over
  // when the caller runs deviceGetParsData, so this function has to be called before it.
  sn::SornMeasPars m = r.p.meas;
  m.netzform = 4;
  device().set(4000, &m, sizeof m);
  // v[k] is the quantity with code 0x0100 + k, at register 100 + 2k. Entries not assigned below
  // stay 0.
  float v[52] = {};
  for (int k = 1; k < 4; ++k)
    v[k] = 230.0f + static_cast<float>(k);
  for (int k = 4; k < 7; ++k)
    v[k] = 399.0f + static_cast<float>(k);
  v[0] = 231;
  for (int k = 8; k < 12; ++k)
    v[k] = 4.9f + 0.05f * static_cast<float>(k - 8);
  v[12] = 0.2f;
  // The sums fit the phases: 3 x 1150 is 3450, and 3277 / 3450 gives the factor 0.95 used below.
  v[13] = 3277, v[14] = v[15] = v[16] = 1092;
  v[17] = 1077, v[18] = v[19] = v[20] = 359;
  v[21] = 3450, v[22] = v[23] = v[24] = 1150;
  v[25] = 50.01f;
  for (int k = 26; k < 30; ++k)
    v[k] = 0.95f;
  for (int k = 30; k < 34; ++k)
    v[k] = 0.31f;
  for (int k = 34; k < 38; ++k)
    v[k] = 0.95f;
  v[38] = 231, v[39] = v[40] = 5;
  for (int k = 41; k < 49; ++k)
    v[k] = 4.8f;
  v[49] = v[50] = v[51] = 1.5f;
  // With U2 at 0, the two conductor voltages that involve it fall to the 231 V of a phase. The
  // power in v[14] and its factor in v[27] change sign together.
  if (u2open) {
    v[2] = 0;
    v[4] = v[5] = 231;
    v[14] = -1092;
    v[27] = -0.95f;
  }
  device().set(100, v, sizeof v);
  sn::SornMeanPars mean = r.p.mean;
  const std::uint16_t codes[16] = {0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x109, 0x10A,
                                   0x10B, 0x10D, 0x10E, 0x10F, 0x110, 0x111, 0x115, 0x119};
  std::memcpy(mean.meanType, codes, sizeof codes);
  device().set(4160, &mean, sizeof mean);
  float means[32];
  // Each mean lies 1 % above its measured value, and both halves of the window get the same
  // numbers. Index 6 takes v[9], matching its code 0x109, because the codes skip 7 and 8.
  for (int k = 0; k < 16; ++k)
    means[k] = means[16 + k] = v[1 + (k < 6 ? k : k + 2)] * 1.01f;
  // The formula gives index 9 the small v[12], but its code 0x10D belongs to v[13], so that value
  // is put in directly.
  means[9] = means[25] = 3277;
  device().set(900, means, sizeof means);
}

TEST_F(SornVisuScreens, MeasuredValuesPageWithPhasorsAndWiringLamps) {
  for (const bool u2open : {false, true}) {
    // The second pass uses another address and so gets a record and a page of its own, beside
    // those of the first.
    sn::DeviceConfig &r = addDevice(u2open ? (1 << 16) | 4 : (1 << 16) | 3, "Einspeisung");
    measuredDevice(r, u2open);
    ASSERT_EQ(deviceGetParsData(u2open ? (1 << 16) | 4 : (1 << 16) | 3), 0);
    deviceSetDevice(u2open ? (1 << 16) | 4 : (1 << 16) | 3);
    deviceDispParPanel(0x101);
    const int panel = r.panel(sn::SLOT_VMEAS);
    ASSERT_GT(panel, 0);
    ui.commit(panel, sn::VMEAS_ID_START);
    SetCtrlVal(panel, sn::VMEAS_ID_ANSCHL, 1);
    ui.commit(panel, sn::VMEAS_ID_ANSCHL);
    // This tick comes after the ANSCHL control is switched on, so the shot includes a reading
    // taken in that state.
    sn::cmVMEAS(panel, sn::VMEAS_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
    shot(panel, u2open ? "sorn_vmeas_u2open" : "sorn_vmeas_running");
  }
}

TEST_F(SornVisuScreens, MeanValuesPageWithTwoReadings) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3, "Einspeisung");
  measuredDevice(r, false);
  ASSERT_EQ(deviceGetParsData((1 << 16) | 3), 0);
  deviceSetDevice((1 << 16) | 3);
  deviceDispParPanel(0x601);
  const int panel = r.panel(sn::SLOT_VMEAN);
  ASSERT_GT(panel, 0);
  ui.commit(panel, sn::VMEAN_ID_START);
  // START took the first reading, this tick takes the second.
  sn::cmVMEAN(panel, sn::VMEAN_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
  shot(panel, "sorn_vmean_running");
}

} // namespace
} // namespace sorntest
