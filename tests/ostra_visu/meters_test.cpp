// The meters page: meter values with their prefixes, the panels, readings and visibility,
// set / reset / tariff toggle against the fake device, the reads other pages make.
#include "page.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/framework/unit.h>
#include <qxm/ostra/core/config.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/panels/vmeters.h>
#include <qxm/logic/source.h>
#include <qxm/visu/meters.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace ostratest {
namespace {

using ::testing::ElementsAre;
namespace mv = qxm::visu;
namespace fw = qxm::framework;

constexpr int kAddr = 0x10005;

int flag(int panel, int control, int attr = ATTR_VISIBLE) {
  int v = -1;
  GetCtrlAttribute(panel, control, attr, &v);
  return v;
}

// ---- meter values on a panel ----
TEST_F(Core, MeterValuesAreShownWithAPrefixAndTakenBack) {
  const int p = NewPanel(0, "", 0, 0, 100, 100);
  const int v = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  SetCtrlAttribute(p, v, ATTR_DATA_TYPE, VAL_DOUBLE);
  const int u = NewCtrl(p, CTRL_STRING, "", 0, 0);
  const int kilo = fw::unitGetSiCodeFromExponent(3), mega = fw::unitGetSiCodeFromExponent(6);
  struct Shown {
    std::uint32_t count;
    int exponent;
    double value;
    int prefix;
  };
  for (const Shown &c : {Shown{12345, 0, 12345.0, 0}, Shown{12345, 1, 123.45, kilo}, Shown{12345, 3, 12345.0, kilo},
                         Shown{12345, 4, 123.45, mega}}) {
    mv::MeterValToControl(p, c.count, c.exponent, 968, v, u);
    EXPECT_NEAR(number(p, v), c.value, 1e-9) << c.exponent;
    EXPECT_EQ(text(p, u), fw::unitText(968 | c.prefix)) << c.exponent;
  }
  // A typed value in the unit shown back into counts: truncated, never rounded up, except
  // that binary rounding just below a whole count gives that count.
  struct Typed {
    double value;
    int exponent;
    int result;
    std::uint32_t count;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Typed &c :
       {Typed{123.5, 1, 0, 12350}, Typed{0.29, 1, 0, 29}, Typed{1.239, 1, 0, 123}, Typed{-5.0, 1, 0, 0},
        Typed{4294967.296, 0, -20, 7}, Typed{inf, 1, -20, 7}, Typed{std::nan(""), 1, -20, 7}}) {
    SetCtrlVal(p, v, c.value);
    SetCtrlVal(p, u, fw::unitText(968 | kilo).c_str());
    std::uint32_t count = 7;
    EXPECT_EQ(mv::ControlToMeterVal(p, c.exponent, v, u, &count), c.result) << c.value;
    EXPECT_EQ(count, c.count) << c.value;
  }
  DiscardPanel(p);
}

// The Kiv meters page's cases: reactive energy in mega, the largest count unscaled, an exponent
// word past 100; and a line label of two words (nothing without the first word's text).
TEST_F(Core, MeterValuesOfTheKivPageAndLabelsOfTwoWords) {
  const int p = NewPanel(0, "", 0, 0, 100, 100);
  const int v = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  SetCtrlAttribute(p, v, ATTR_DATA_TYPE, VAL_DOUBLE);
  const int u = NewCtrl(p, CTRL_STRING, "", 0, 0);
  struct Shown {
    std::uint32_t count;
    int exponent, unit;
    double value;
    const char *text;
  };
  for (const Shown &c : {Shown{123456, 1, 968, 1234.56, "kWh"}, Shown{5, 4, 969, 0.05, "MVarh"},
                         Shown{0xFFFFFFFFu, 0, 968, 4294967295.0, " Wh"}, Shown{1, 150, 968, 1e76, "YWh"}}) {
    mv::MeterValToControl(p, c.count, c.exponent, c.unit, v, u);
    double shown = 0;
    GetCtrlVal(p, v, &shown);
    EXPECT_NEAR(shown, c.value, std::abs(c.value) * 1e-12) << c.count;
    char text[32] = {};
    GetCtrlVal(p, u, text);
    EXPECT_STREQ(text, c.text) << c.count;
  }
  const int label = NewCtrl(p, CTRL_TEXT_MSG, "", 0, 0);
  hostWords()[486] = "Wirkenergie";
  hostWords()[367] = "Bezug";
  mv::GetMeterWord(p, label, 486, 367);
  char text[64] = {};
  GetCtrlVal(p, label, text);
  EXPECT_STREQ(text, "Wirkenergie, Bezug");
  mv::GetMeterWord(p, label, 999, 367);
  GetCtrlVal(p, label, text);
  EXPECT_STREQ(text, "Wirkenergie, Bezug");
  DiscardPanel(p);
}

// ---- panels ----
TEST_F(Core, MeterPanelsKeepTheirIdsOrderAndStateAfterTheBuild) {
  const auto &cb = os::panelCallbacks();
  for (const auto *spec : {&os::vmetersPanel(), &os::vmeterintPanel(), &os::vmeterfreePanel(), &os::vhoursPanel()})
    EXPECT_EQ(qxm::builder::validate(*spec, cb), std::vector<std::string>{}) << spec->name;
  EXPECT_EQ(os::vmetersPanel().controls.size(), 22u);
  EXPECT_EQ(os::vmeterintPanel().controls.size(), 105u);
  EXPECT_EQ(os::vmeterfreePanel().controls.size(), 58u);
  EXPECT_EQ(os::vhoursPanel().controls.size(), 34u);
  // Every generated id is the control's place in its description.
#define QXM_A(n) EXPECT_EQ(qxm::builder::controlId(os::vmetersPanel(), #n), VMETERS_ID_##n) << #n;
#define QXM_B(n) EXPECT_EQ(qxm::builder::controlId(os::vmeterintPanel(), #n), VMETERINT_ID_##n) << #n;
#define QXM_C(n) EXPECT_EQ(qxm::builder::controlId(os::vmeterfreePanel(), #n), VMETERFREE_ID_##n) << #n;
#define QXM_D(n) EXPECT_EQ(qxm::builder::controlId(os::vhoursPanel(), #n), VHOURS_ID_##n) << #n;
  QXM_VMETERS_CONTROLS(QXM_A)
  QXM_VMETERINT_CONTROLS(QXM_B)
  QXM_VMETERFREE_CONTROLS(QXM_C)
  QXM_VHOURS_CONTROLS(QXM_D)
#undef QXM_A
#undef QXM_B
#undef QXM_C
#undef QXM_D
  // The ids the page's callback names by number.
  const int p = BuildVMETERS(0);
  ASSERT_GT(p, 0);
  EXPECT_EQ(VMETERS_DECORATION_17, 2);
  EXPECT_EQ((std::vector<int>{VMETERS_METERSET, VMETERS_STOP, VMETERS_START, VMETERS_CLOSE, VMETERS_TOGGLETARIFF,
                              VMETERS_METERRESET, VMETERS_SLIDE, VMETERS_LED, VMETERS_TIMER}),
            (std::vector<int>{9, 10, 11, 12, 13, 14, 20, 21, 23}));
  EXPECT_EQ(VMETERS_ID_TIMER, 23);
  EXPECT_EQ(VMETERINT_ID_PIN, 106);
  EXPECT_EQ(VMETERFREE_ID_SPLITTER, 59);
  EXPECT_EQ(VHOURS_ID_RE2, 35);
  // The state after the build: nothing reads, the read lamp on, both tariff lamps off.
  EXPECT_EQ(flag(p, VMETERS_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(flag(p, VMETERS_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(flag(p, VMETERS_START, ATTR_DIMMED), 0);
  EXPECT_EQ(value(p, VMETERS_LED), 1);
  EXPECT_EQ(value(p, VMETERS_LEDHT), 0);
  EXPECT_EQ(value(p, VMETERS_LEDLT), 0);
  int top = 0, height = 0;
  GetCtrlAttribute(p, VMETERS_TEXTMSG_7, ATTR_TOP, &top);
  GetPanelAttribute(p, ATTR_HEIGHT, &height);
  EXPECT_GE(top, 520); // below the panel's edge at the design size
  const char *labels[3] = {"Interne Z\xE4hler", "Freie Z\xE4hler", "Betriebsstunden"};
  for (int i = 0; i < 3; ++i) {
    char label[64] = {};
    GetTabPageAttribute(p, VMETERS_TAB, i, ATTR_LABEL_TEXT, label);
    EXPECT_STREQ(label, labels[i]);
  }
  int page = 0;
  GetPanelHandleFromTabPage(p, VMETERS_TAB, 1, &page);
  char name[64] = {};
  GetPanelAttribute(page, ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "VMETERFREE");
  EXPECT_EQ(flag(page, VMETERFREE_E2LT), 1); // every control visible when built
  // The title-bar settings are made only for a container built inside a parent.
  int colour = 0;
  GetPanelAttribute(p, ATTR_TITLE_BACKCOLOR, &colour);
  EXPECT_NE(colour, 0xFFCC66);
  DiscardPanel(p);
  const int parent = NewPanel(0, "", 0, 0, 800, 1000);
  const int child = BuildVMETERS(parent);
  ASSERT_GT(child, 0);
  GetPanelAttribute(child, ATTR_TITLE_BACKCOLOR, &colour);
  EXPECT_EQ(colour, 0xFFCC66);
  DiscardPanel(parent);
  // The frames lie behind every control; the select-all boxes in front.
  const auto &z = os::vmeterintPanel().zOrder;
  ASSERT_EQ(z.size(), 105u);
  EXPECT_STREQ(z.front().name, "RESETALL");
  EXPECT_STREQ(z.back().name, "DECORATION_12");
  EXPECT_EQ(z.back().value, 104);
  const auto &zf = os::vmeterfreePanel().zOrder;
  ASSERT_EQ(zf.size(), 58u);
  EXPECT_STREQ(zf[18].name, "E11LT");
  EXPECT_STREQ(zf[19].name, "UE11LT");
  // The fit of the container and of a tab page (100 % on 1920 x 1080).
  const auto c = qxm::builder::fit(qxm::builder::visuMeanFrame(), {519, 770, 112, 256}, 100, 1080, 1920);
  EXPECT_EQ(c.height, 549);
  EXPECT_EQ(c.width, 880);
  const auto t = qxm::builder::fit(qxm::builder::visuMeanFrame(), {373, 758, 0, 6}, 100, 1080, 1920);
  EXPECT_EQ(t.height, 394);
  EXPECT_EQ(t.width, 866);
  EXPECT_EQ(t.left, 6);
}

// ---- the page against the fake device ----
class Meters : public PageTest {
protected:
  void setIo(int position, std::uint16_t unit, std::uint8_t flags) {
    std::uint8_t b[8] = {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(unit >> 8), 0, 0, 0, 0, 0, flags};
    device().set(2300 + 4 * position, b, 8);
  }
  // Option 2: I/O 2 a meter input without tariff switching, I/O 6 one with, I/O 7 a status
  // input. Free meter i counts 1000 (i + 1) HT and 10 (i + 1) LT; exponents 0 and 1 (kilo
  // for I/O 6); internal count k is 12345 + k at exponent 1; tariff high; hours 3725 s.
  os::DeviceConfig &meterDevice() {
    device().fullOptions(5);
    setIo(1, 968, 0x00);
    setIo(5, 968, 0x08);
    setIo(6, 968, 0x01);
    std::uint32_t free[14];
    for (int i = 0; i < 7; ++i) {
      free[i] = 1000u * (i + 1);
      free[7 + i] = 10u * (i + 1);
    }
    device().set(1540, free, sizeof free);
    const std::uint16_t exps[7] = {0, 1, 0, 0, 0, 0, 0};
    device().set(1568, exps, sizeof exps);
    std::uint32_t internal[24];
    for (int k = 0; k < 24; ++k)
      internal[k] = 12345u + k;
    device().set(1580, internal, sizeof internal);
    const std::uint16_t tail[2] = {1, 0};
    device().set(1628, tail, sizeof tail);
    const std::int32_t hours[4] = {3725, 60, 7200, 59};
    device().set(1650, hours, sizeof hours);
    return readDevice(kAddr);
  }
  int start(os::DeviceConfig &r) { return startPage(r, 0x501, os::PNL_VMETERS, cmVMETERS, &VMETERS_START); }
  static std::uint32_t reg32(int reg) {
    std::uint32_t v;
    std::memcpy(&v, &device().regs[static_cast<std::size_t>(reg - 1)], 4);
    return v;
  }
};

TEST_F(Meters, AReadingShowsPrefixedValuesHoursAndTheTariff) {
  os::DeviceConfig &r = meterDevice();
  const int p = start(r);
  EXPECT_THAT(device().takeLog(), testing::IsSupersetOf({"R 1540 35", "R 1580 50", "R 1650 8"}));
  ASSERT_EQ(os::visuGetNumSamples(r, 5), 1);
  const int pi = r.panels[os::PNL_VMETERINT], pf = r.panels[os::PNL_VMETERFREE], ph = r.panels[os::PNL_VHOURS];
  EXPECT_NEAR(number(pi, VMETERINT_PINHT), 123.45, 1e-9);
  EXPECT_NEAR(number(pi, VMETERINT_PINLT), 123.51, 1e-9); // count 6
  EXPECT_EQ(text(pi, VMETERINT_UPINHT), fw::unitText(968 | fw::unitGetSiCodeFromExponent(3)));
  EXPECT_EQ(text(pi, VMETERINT_UQINDHT), fw::unitText(969 | fw::unitGetSiCodeFromExponent(3)));
  EXPECT_NEAR(number(pf, VMETERFREE_E6HT), 20.0, 1e-9); // 2000 x 10 Wh in kWh
  EXPECT_EQ(value(ph, VHOURS_DURH), 1);
  EXPECT_EQ(value(ph, VHOURS_DURM), 2);
  EXPECT_EQ(value(ph, VHOURS_DURS), 5);
  EXPECT_EQ(value(p, VMETERS_LEDHT), 1);
  EXPECT_EQ(value(p, VMETERS_LEDLT), 0);
  // A status input's meter is hidden; one without tariff switching shows only its HT value.
  EXPECT_EQ(flag(pf, VMETERFREE_E7HT), 0);
  EXPECT_EQ(flag(pf, VMETERFREE_E2HT), 1);
  EXPECT_EQ(flag(pf, VMETERFREE_E2LT), 0);
  EXPECT_EQ(flag(pf, VMETERFREE_UE2LT), 0);
  EXPECT_EQ(flag(pf, VMETERFREE_E6LT), 1);
  // The next sample in low tariff swaps the lamps.
  const std::uint16_t low = 1;
  device().set(1629, &low, 2);
  ui.advance(5.0);
  EXPECT_EQ(os::visuGetNumSamples(r, 5), 2);
  EXPECT_EQ(value(p, VMETERS_LEDHT), 0);
  EXPECT_EQ(value(p, VMETERS_LEDLT), 1);
}

TEST_F(Meters, VisibilityFollowsTheSampleAndTheTab) {
  os::DeviceConfig &r = meterDevice();
  const int p = start(r);
  const int pi = r.panels[os::PNL_VMETERINT];
  // A sample whose device does not measure P3 (line 9) hides that line as a whole.
  os::MetersSample s;
  std::memcpy(&s, os::visuSample(r, 5, 0), sizeof s);
  s.internalVisible = static_cast<std::uint16_t>(0xFFF & ~0x100);
  std::memcpy(os::visuSample(r, 5, 0), &s, sizeof s);
  os::vmetersVisuToPanel(r, 0);
  for (int c : {VMETERINT_STR10, VMETERINT_P3IN, VMETERINT_P3INHT, VMETERINT_UP3INHT, VMETERINT_P3INLT,
                VMETERINT_UP3INLT, VMETERINT_SP3IN, VMETERINT_RP3IN})
    EXPECT_EQ(flag(pi, c), 0) << c;
  for (int c : {VMETERINT_PIN, VMETERINT_QOUTLT, VMETERINT_Q1INHT})
    EXPECT_EQ(flag(pi, c), 1) << c;
  // Tab 2 hides the tariff controls and the set button, not the reset button.
  SetActiveTabPage(p, VMETERS_TAB, 2);
  cmVMETERTAB(p, VMETERS_TAB, EVENT_ACTIVE_TAB_CHANGE, nullptr, 0, 0);
  for (int c : {VMETERS_TOGGLETARIFF, VMETERS_LEDHT, VMETERS_LEDLT, VMETERS_STRHT, VMETERS_STRLT, VMETERS_METERSET})
    EXPECT_EQ(flag(p, c), 0) << c;
  EXPECT_EQ(flag(p, VMETERS_METERRESET), 1);
  SetActiveTabPage(p, VMETERS_TAB, 0);
  cmVMETERTAB(p, VMETERS_TAB, EVENT_ACTIVE_TAB_CHANGE, nullptr, 0, 0);
  EXPECT_EQ(flag(p, VMETERS_METERSET), 1);
}

TEST_F(Meters, ATickedLineKeepsItsTypedValueWhileRunningNotAfterStop) {
  os::DeviceConfig &r = meterDevice();
  const int p = start(r);
  const int pi = r.panels[os::PNL_VMETERINT];
  cmVMETERINT(pi, VMETERINT_P2INLT, EVENT_LEFT_CLICK, nullptr, 0, 0);
  EXPECT_EQ(value(pi, VMETERINT_SP2IN), 1); // a click into a value ticks its line
  EXPECT_EQ(value(pi, VMETERINT_SPIN), 0);
  SetCtrlVal(pi, VMETERINT_P2INLT, 5.5);
  ui.advance(5.0);
  EXPECT_EQ(number(pi, VMETERINT_P2INLT), 5.5);
  cmVMETERS(p, VMETERS_STOP, EVENT_COMMIT, nullptr, 0, 0);
  os::vmetersVisuToPanel(r, 1);
  EXPECT_NE(number(pi, VMETERINT_P2INLT), 5.5);
  os::MetersSample s;
  std::memcpy(&s, os::visuSample(r, 5, 1), sizeof s);
  EXPECT_EQ(s.setInternal, 0u); // browsing while stopped clears the sample's marks
}

TEST_F(Meters, SetWritesTheTickedMeterOverTheDevicesCurrentCounts) {
  os::DeviceConfig &r = meterDevice();
  start(r);
  const int pf = r.panels[os::PNL_VMETERFREE];
  const std::vector<char> newest(os::visuSample(r, 5, 0), os::visuSample(r, 5, 0) + 236);
  // The counters move on after the tick.
  const std::uint32_t moved = 99999;
  device().set(1542 + 2, &moved, 4); // free meter 2 HT
  device().set(1590, &moved, 4);     // internal count 5
  const std::uint16_t lowTariff = 1;
  device().set(1629, &lowTariff, 2);
  SetCtrlVal(pf, VMETERFREE_SE6, 1);
  SetCtrlVal(pf, VMETERFREE_E6HT, 123.5); // kWh at exponent 1
  SetCtrlVal(pf, VMETERFREE_E6LT, 0.29);
  device().takeLog();
  ASSERT_EQ(os::vmetersValuesToDevice(r), 0);
  std::vector<std::string> bus;
  for (const auto &l : device().takeLog())
    if (l.find(" 1540 ") != std::string::npos || l.find(" 1580 ") != std::string::npos)
      bus.push_back(l);
  EXPECT_THAT(bus, ElementsAre("R 1540 35", "R 1580 50", "W 1540 35", "W 1580 50"));
  EXPECT_EQ(reg32(1542), 12350u);
  EXPECT_EQ(reg32(1556), 29u);
  EXPECT_EQ(reg32(1544), moved);
  EXPECT_EQ(reg32(1590), moved);
  EXPECT_EQ(device().regs[1628], 1); // the tariff as the device holds it
  EXPECT_EQ(device().regs[1568], 1); // exponents unchanged
  EXPECT_EQ(std::memcmp(newest.data(), os::visuSample(r, 5, 0), 236), 0);
  EXPECT_EQ(value(pf, VMETERFREE_SE6), 0);

  // A value the meter cannot hold is refused before anything is written; the box stays.
  SetCtrlVal(pf, VMETERFREE_SE6, 1);
  SetCtrlVal(pf, VMETERFREE_E6HT, 1e12);
  EXPECT_EQ(os::vmetersValuesToDevice(r), -20);
  for (const auto &l : device().takeLog())
    EXPECT_TRUE(l.rfind("W 15", 0) != 0) << l;
  EXPECT_EQ(value(pf, VMETERFREE_SE6), 1);
}

TEST_F(Meters, ResetWritesOneCoilGroupPerTickedPage) {
  os::DeviceConfig &r = meterDevice();
  start(r);
  const int pi = r.panels[os::PNL_VMETERINT], pf = r.panels[os::PNL_VMETERFREE], ph = r.panels[os::PNL_VHOURS];
  device().takeLog();
  EXPECT_EQ(os::vmetersResetValues(r), 0); // no box: nothing written
  for (const auto &l : device().takeLog())
    EXPECT_NE(l[0], 'C') << l;
  SetCtrlVal(pi, VMETERINT_RQ1IN, 1);
  ASSERT_EQ(os::vmetersResetValues(r), 0);
  EXPECT_THAT(coilWrites(), ElementsAre("C 1460 24 0x208000"));
  EXPECT_EQ(value(pi, VMETERINT_RQ1IN), 0);
  // Reset-all gives its value to its own page's boxes only.
  SetCtrlVal(ph, VHOURS_RE2, 1);
  SetCtrlVal(ph, VHOURS_RESETALL, 1);
  cmVHOURS(ph, VHOURS_RESETALL, EVENT_VAL_CHANGED, nullptr, 0, 0);
  EXPECT_EQ(value(ph, VHOURS_RE1) + value(ph, VHOURS_RE2) + value(ph, VHOURS_RE3), 3);
  SetCtrlVal(pi, VMETERINT_RESETALL, 1);
  cmVMETERINT(pi, VMETERINT_RESETALL, EVENT_VAL_CHANGED, nullptr, 0, 0);
  EXPECT_EQ(value(pi, VMETERINT_RQ3IN), 1);
  EXPECT_EQ(value(pi, VMETERINT_SQ3IN), 0);
  EXPECT_EQ(value(pf, VMETERFREE_RE2), 0);
  SetCtrlVal(pf, VMETERFREE_RE6, 1);
  ASSERT_EQ(os::vmetersResetValues(r), 0);
  EXPECT_THAT(coilWrites(), ElementsAre("C 1460 24 0xFFFFFF", "C 1410 14 0x102", "C 20 3 0x7"));
}

TEST_F(Meters, TheTariffToggleFollowsTheDeviceAndRightsAreChecked) {
  os::DeviceConfig &r = meterDevice();
  // Fresh record, no sample: 1 then 0.
  device().takeLog();
  ASSERT_EQ(os::vmetersChangeTariff(r), 0);
  EXPECT_EQ(device().regs[1628], 1);
  ASSERT_EQ(os::vmetersChangeTariff(r), 0);
  EXPECT_EQ(device().regs[1628], 0);
  // After a reading in low tariff the first toggle writes high tariff.
  const std::uint16_t low = 1;
  device().set(1629, &low, 2);
  start(r);
  ASSERT_EQ(os::vmetersChangeTariff(r), 0);
  EXPECT_EQ(device().regs[1628], 0);

  // A login without the meters right: -46 for all three and nothing written; the callback
  // reports it with action 1 and stops the page.
  os::SecurityBlock b{};
  b.protection = 0xA55A;
  b.userRights = 0x001;
  std::memcpy(b.userName, "wibo", 4);
  std::memcpy(b.userPassword, "wibo", 4);
  device().set(2020, &b, sizeof b);
  r.login.level = 3;
  r.login.rights = 0x001;
  r.login.okFlag = 1;
  r.login.grantedProtection = b.protection; // held from before, under this block
  r.login.grantedUserRights = b.userRights;
  const int p = r.panels[os::PNL_VMETERS];
  for (int (*op)(os::DeviceConfig &) : {os::vmetersValuesToDevice, os::vmetersResetValues, os::vmetersChangeTariff}) {
    ui.script().act([](qxui::test::Driver &d) {
      const int cpw = os::devGetConfigFromAddr(kAddr)->panels[os::PNL_CPW];
      d.setValue(cpw, CPW_USER, std::string("wibo"));
      d.typeText(cpw, CPW_PASSWORD, "wibo");
      d.commit(cpw, CPW_PASSOK);
    });
    device().takeLog();
    EXPECT_EQ(op(r), -46);
    for (const auto &l : device().takeLog())
      EXPECT_TRUE(l[0] == 'R' || l == "W 2097 1") << l;
  }
  // Cancelled login: 1, nothing written, the page keeps running.
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(os::devGetConfigFromAddr(kAddr)->panels[os::PNL_CPW], CPW_PASSCANCEL); });
  hostCalls().clear();
  cmVMETERS(p, VMETERS_TOGGLETARIFF, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(flag(p, VMETERS_TIMER, ATTR_ENABLED), 1);
  ui.script().act([](qxui::test::Driver &d) {
    const int cpw = os::devGetConfigFromAddr(kAddr)->panels[os::PNL_CPW];
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "wibo");
    d.commit(cpw, CPW_PASSOK);
  });
  cmVMETERS(p, VMETERS_TOGGLETARIFF, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(flag(p, VMETERS_TIMER, ATTR_ENABLED), 0);
  EXPECT_THAT(hostCalls(), testing::Contains("ErrorMessage(1,4,65541,-46)"));
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(Meters, SingleMeterReadsForOtherPagesStayWithinTheMeters) {
  os::DeviceConfig &r = meterDevice();
  double v[2] = {-1, -1};
  device().takeLog();
  ASSERT_GE(os::vvaluesReadValues(r, 0x0808, 1, v), 0); // free meter 1 (I/O 6), low tariff
  EXPECT_THAT(device().takeLog(), ElementsAre("R 1556 2", "R 1568 7"));
  EXPECT_DOUBLE_EQ(v[0], 200.0); // 20 counts x 10^1 (register 1569)
  ASSERT_GE(os::vvaluesReadValues(r, 0x0700, 1, v), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 1580 2", "R 1628 1"));
  EXPECT_DOUBLE_EQ(v[0], 123450.0);
  v[0] = -1;
  EXPECT_EQ(os::vmeterReadMeterExtValues(r, 13, 2, v), -20);
  EXPECT_EQ(os::vmeterReadMeterIntValues(r, 23, 2, v), -20);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_EQ(v[0], -1);
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// The long texts of the logic source codes the operating-hours counters name.
TEST(LogicSources, LongTextsOfEveryKindOfSource) {
  const auto word = [](int w) { return "w" + std::to_string(w); };
  const std::pair<int, const char *> cases[] = {{0, "w848 1"},   {15, "w848 16"},  {16, "w385 2"},  {17, "w385 6"},
                                                {22, "w385 11"}, {24, "w521"},     {26, "w893 Z1"}, {33, "w895 Y4"},
                                                {34, "w894 D1"}, {41, "w892 A4"},  {254, "w571 0"}, {255, "w571 1"},
                                                {42, ""},        {0x1FE, "w571 0"}};
  for (const auto &[code, text] : cases)
    EXPECT_EQ(qxm::logic::clogicGetSourceName(code, word), text) << code;
}

} // namespace
} // namespace ostratest
