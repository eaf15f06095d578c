// The limit, alarm and meter pages: commits and what they leave in the record and on the
// pages.
#include "fixture.h"

#include "qxm/pavi/panels/calarm_panel.h"
#include "qxm/pavi/panels/cmatrix_panel.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/panels/cmeter_panel.h"
#include "qxm/pavi/panels/ctable_panel.h"
#include "qxm/pavi/panels/panels.h"
#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/pages/limits.h"

#include <qxm/builder/engine.h>
#include <qxm/meters/meters.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

class PaviLimitPages : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  int alarm = -1;
  void SetUp() override {
    PaviCore::SetUp();
    host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
    r = add(261, 4);
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
    alarm = r->win.CALARM;
    ASSERT_GT(alarm, 0);
  }
};

TEST_F(PaviLimitPages, TheDescriptionsAreValidAndAFreshPageIsEmpty) {
  for (const std::string &e : qxm::builder::validate(pv::calarmPageSpec(), pv::paviCallbacks()))
    ADD_FAILURE() << e;
  const int p = pv::BuildCALARM(0);
  ASSERT_GT(p, 0);
  float ton = 0;
  GetCtrlVal(p, CALARM_TON, &ton);
  EXPECT_EQ(ton, 1.0f);
  int box = -1;
  GetCtrlVal(p, CALARM_RELAIS10, &box);
  EXPECT_EQ(box, 0);
  EXPECT_FALSE(pavitest::visibleCtrl(p, CALARM_ALARM17));
  EXPECT_FALSE(pavitest::visibleCtrl(p, CALARM_STRINV12));
  EXPECT_TRUE(pavitest::visibleCtrl(p, CALARM_DEC2));
  DiscardPanel(p);
}

TEST_F(PaviLimitPages, AlarmGroupsByVariantAndPulseOutput) {
  pv::calarmSetConfigToPanel(r);
  EXPECT_TRUE(pavitest::visibleCtrl(alarm, CALARM_DEC2));
  for (int c : {CALARM_RELAIS15, CALARM_RELAIS16, CALARM_ALARM15, CALARM_ALARM16, CALARM_RELAIS25, CALARM_RELAIS26,
                CALARM_STR13})
    EXPECT_TRUE(pavitest::dimmedCtrl(alarm, c)) << c;
  EXPECT_FALSE(pavitest::dimmedCtrl(alarm, CALARM_RELAIS10));

  r->pars.typeWord = 0x0200; // Pavic
  pv::calarmSetConfigToPanel(r);
  EXPECT_FALSE(pavitest::visibleCtrl(alarm, CALARM_DEC2));
  EXPECT_FALSE(pavitest::dimmedCtrl(alarm, CALARM_ALARM15));
  ui.setValue(alarm, CALARM_RELAIS25, 1);
  EXPECT_EQ(r->pars.limitsB.alarmBits3 & 0x20, 0x20);

  // A Pavic has no meter: a pulse setting left in its record leaves relay 1 to the limits.
  r->pars.meter.pulseSettings |= 256;
  pv::calarmSetConfigToPanel(r);
  EXPECT_FALSE(pavitest::dimmedCtrl(alarm, CALARM_RELAIS10));

  r->pars.typeWord = 0x0164; // a Pavib with a meter: relay 1 gives the meter's pulses
  pv::calarmSetConfigToPanel(r);
  for (int c : {CALARM_RELAIS10, CALARM_RELAIS13, CALARM_RELAIS15, CALARM_RELAIS17})
    EXPECT_TRUE(pavitest::dimmedCtrl(alarm, c)) << c;
  EXPECT_FALSE(pavitest::dimmedCtrl(alarm, CALARM_STRLIMIT11)); // the labels stay
}

TEST_F(PaviLimitPages, ATakeRebuildsTheBytesAndKeepsTheHiddenInversion) {
  pv::PaviLimitConfigA &a = r->pars.limitsA;
  a.alarmBits[0] = 0x13; // bit 4 from a loaded set
  a.alarmBits[1] = 0x81; // the alarm inverted
  pv::calarmCheckLimits(r);
  EXPECT_EQ(a.alarmBits[0], 0x13); // the check keeps bit 4
  pv::calarmSetConfigToPanel(r);
  ui.setValue(alarm, CALARM_ALARM12, 1);
  EXPECT_EQ(a.alarmBits[1], 0x85);
  EXPECT_EQ(a.alarmBits[0], 0x03); // the take clears bit 4
  ui.setValue(alarm, CALARM_TON, 0.5f);
  EXPECT_EQ(a.alarmOnDelay, 0.0f); // below the settling time of 1 s
}

TEST_F(PaviLimitPages, AlarmHelp) {
  struct Case {
    int ctrl, topic;
  };
  for (const Case &c : {Case{CALARM_TON, 1757},
                        {CALARM_TOFF, 1758},
                        {CALARM_RELAIS22, 1759},
                        {CALARM_ALARM17, 0},
                        {CALARM_STRLIMIT11, 0}}) {
    host().calls.clear();
    ui.rightClick(alarm, c.ctrl);
    EXPECT_EQ(pavitest::countCalls("help " + std::to_string(c.topic)), c.topic ? 1 : 0) << c.ctrl;
    if (!c.topic) {
      EXPECT_EQ(std::count_if(host().calls.begin(), host().calls.end(),
                              [](const std::string &s) { return s.rfind("help", 0) == 0; }),
                0);
    }
  }
}

// ---- meter page ----

TEST_F(PaviLimitPages, AMeterCommitChecksTheLimitAndAlarmPagesAgain) {
  for (const std::string &e : qxm::builder::validate(pv::cmeterPageSpec(), pv::paviCallbacks()))
    ADD_FAILURE() << e;
  const int meter = r->win.CMETER;
  ASSERT_GT(meter, 0);
  r->pars.typeWord = 0x0140;        // a Pavib with the SSR relay
  r->pars.limitsA.source[0] = 0x47; // limit 1 on the meter, absolute value
  r->pars.meter = {0x0015, 1, 100};
  pv::cmeterSetConfigToPanel(r);
  EXPECT_FALSE(pavitest::visibleCtrl(meter, CMETER_DECSSR));
  r->pars.limitsA.alarmBits[0] = 0x03;
  pv::calarmSetConfigToPanel(r);
  ui.setValue(meter, CMETER_ACTIVE, 1);
  EXPECT_TRUE(pv::meterIsPulseActive(r));
  EXPECT_EQ(r->pars.limitsA.alarmBits[0], 0x00); // relay 1 gives the pulses now
  // ... and the alarm page shows it at once.
  EXPECT_TRUE(pavitest::dimmedCtrl(alarm, CALARM_RELAIS10));
  int box = -1;
  GetCtrlVal(alarm, CALARM_RELAIS11, &box);
  EXPECT_EQ(box, 0);
  int index = -1;
  ASSERT_GE(GetIndexFromValue(meter, CMETER_SOURCE, &index, static_cast<unsigned short>(0)), 0);
  ui.setIndex(meter, CMETER_SOURCE, index);
  EXPECT_EQ(r->pars.meter.settings & 3, 0);
  EXPECT_EQ(r->pars.limitsA.source[0], 0x40); // the meter's code gone, the mark kept
  // The limit page is shown again: no meter entry in its rings, limit 1 at "---" and dimmed.
  EXPECT_LT(GetIndexFromValue(r->win.CLIMIT, CLIMIT_LIMIT1, &index, static_cast<unsigned char>(7)), 0);
  unsigned char code = 9;
  GetCtrlVal(r->win.CLIMIT, CLIMIT_LIMIT1, &code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(pavitest::dimmedCtrl(r->win.CLIMIT, CLIMIT_LIMON1));

  // Mode 12 clears the pulse output and dims its box; a zero pulse rate shows red.
  ASSERT_GE(GetIndexFromValue(meter, CMETER_MODE, &index, static_cast<unsigned short>(12)), 0);
  ui.setIndex(meter, CMETER_MODE, index);
  EXPECT_FALSE(pv::meterIsPulseActive(r));
  EXPECT_TRUE(pavitest::dimmedCtrl(meter, CMETER_ACTIVE));
  ui.setValue(meter, CMETER_PULSE, static_cast<unsigned short>(0));
  int colour = 0;
  GetCtrlAttribute(meter, CMETER_PULSE, ATTR_TEXT_BGCOLOR, &colour);
  EXPECT_EQ(colour, 0xFF0000);
}

// The pulse width is checked as typed: above 250 ms it is 250, below 30 it is 30, on the page
// and in the device. It was cut to 8 bits first: 300 ms went out as 44, 1000 as 232.
TEST_F(PaviLimitPages, APulseWidthIsCheckedAsTyped) {
  const int meter = r->win.CMETER;
  ASSERT_GT(meter, 0);
  r->pars.typeWord = 0x0140;
  r->pars.meter = {0x0015, 1, 100};
  pv::cmeterSetConfigToPanel(r);
  const struct {
    unsigned short typed, width;
  } cases[] = {{300, 250}, {1000, 250}, {65535, 250}, {251, 250}, {20, 30}, {257, 250}, {120, 120}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_EQ(ui.setValue(meter, CMETER_LEN, c.typed), 0);
    unsigned short shown = 0;
    GetCtrlVal(meter, CMETER_LEN, &shown);
    EXPECT_EQ(shown, c.width);
    ASSERT_EQ(pv::cmeterWriteData(r), 0);
    EXPECT_EQ(host().units[4][789] & 255, c.width);
  }
}

// A device may hold meter words the page cannot show or its check would correct: counting
// mode 0, pulse factor 1,000,000 and a pulse rate above the limit. Taking the whole set from
// the page built on them (a save, a write) leaves them; a commit on the page corrects them.
TEST_F(PaviLimitPages, TakingTheSetLeavesMeterWordsThePageCannotShow) {
  const int meter = r->win.CMETER;
  ASSERT_GT(meter, 0);
  r->pars.typeWord = 0x0140;
  r->pars.meterExponent = 0;
  struct Case {
    pv::PaviMeterConfig words;
    const char *what;
  };
  for (const Case &c : {Case{{0x0000, 1, 100}, "mode 0, a pulse rate above its limit of 0.05"},
                        Case{{0x0014, 1, 0x0464}, "factor 1,000,000"}, Case{{0x0022, 3, 0x0400 | 60}, "both"}}) {
    r->pars.meter = c.words;
    pv::cmeterSetConfigToPanel(r);
    pv::cmeterGetConfigFromPanel(r, -1);
    EXPECT_EQ(r->pars.meter.settings, c.words.settings) << c.what;
    EXPECT_EQ(r->pars.meter.pulseLimit, c.words.pulseLimit) << c.what;
    EXPECT_EQ(r->pars.meter.pulseSettings, c.words.pulseSettings) << c.what;
  }
  // The mode and factor stay through a commit on another control; the check runs there.
  r->pars.meter = {0x0000, 65535, 0x0464};
  pv::cmeterSetConfigToPanel(r);
  ui.setValue(meter, CMETER_LEN, static_cast<unsigned short>(120));
  EXPECT_EQ(r->pars.meter.settings, 0x0000);
  EXPECT_EQ(r->pars.meter.pulseSettings, 0x0478);
  EXPECT_EQ(r->pars.meter.pulseLimit, 41666); // 1e6 / 100 / (2 * 0.12 s)
  // The user's own choice in the mode ring is stored.
  int index = -1;
  ASSERT_GE(GetIndexFromValue(meter, CMETER_MODE, &index, static_cast<unsigned short>(8)), 0);
  ui.setIndex(meter, CMETER_MODE, index);
  EXPECT_EQ(r->pars.meter.settings, 0x0008);
}

// Meter words the rings have no item for (source 3, counting mode 0, time base 48, pulse factor
// 1,000,000, three decimals of an exponent beyond 9) are shown as the record holds them, an
// item of their own named as the printout names them or by their number, gone again with
// words the rings list; the rings showed the items of the page's last showing.
TEST_F(PaviLimitPages, TheMeterRingsShowWordsTheyDoNotListAsStored) {
  const int meter = r->win.CMETER;
  ASSERT_GT(meter, 0);
  r->pars.typeWord = 0x0140;
  struct Ring {
    int ctrl, listed;
  };
  const Ring rings[] = {{CMETER_SOURCE, 3}, {CMETER_MODE, 3}, {CMETER_TIME, 3}, {CMETER_SCALE, 2}, {CMETER_LED, 3}};
  struct Row {
    std::uint16_t settings, pulseSettings;
    std::int16_t exponent;
    int values[5];
    const char *labels[5]; // nullptr: a listed item, its label not looked at
  };
  const Row rows[] = {
      {0x0014, 0x0064, 0, {0, 4, 16, 0, 0}, {}},
      {0x0033, 0x0464, 12, {3, 0, 48, 1024, 3}, {"3", "0", "48", "1e6", "3"}},
      {0x0026, 0x0264, -7, {2, 4, 32, 512, -1}, {}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.settings);
    r->pars.meter = {row.settings, 1, row.pulseSettings};
    r->pars.meterExponent = row.exponent;
    pv::cmeterSetConfigToPanel(r);
    for (std::size_t i = 0; i < std::size(rings); ++i) {
      SCOPED_TRACE(i);
      int value = -100;
      if (rings[i].ctrl == CMETER_LED) {
        short v = 0;
        GetCtrlVal(meter, rings[i].ctrl, &v);
        value = v;
      } else {
        unsigned short v = 0;
        GetCtrlVal(meter, rings[i].ctrl, &v);
        value = v;
      }
      EXPECT_EQ(value, row.values[i]);
      int items = 0, index = -1;
      GetNumListItems(meter, rings[i].ctrl, &items);
      EXPECT_EQ(items, rings[i].listed + (row.labels[i] ? 1 : 0));
      if (row.labels[i]) {
        std::string label;
        GetCtrlIndex(meter, rings[i].ctrl, &index);
        GetLabelFromIndex(meter, rings[i].ctrl, index, &label);
        EXPECT_EQ(label, row.labels[i]);
      }
    }
  }
}

TEST_F(PaviLimitPages, TheMeterTabAndCoverFollowTheDevice) {
  r->pars.typeWord = 0x0200; // a Pavic: no meter, no SSR relay
  pv::cmeterSetConfigToPanel(r);
  int dimmedTab = 0;
  GetTabPageAttribute(r->win.CCONF, CCONF_TAB, pv::kTabMeter, ATTR_DIMMED, &dimmedTab);
  EXPECT_EQ(dimmedTab, 1);
  EXPECT_TRUE(pavitest::visibleCtrl(r->win.CMETER, CMETER_DECSSR));
  r->pars.typeWord = 0x0140;
  pv::cmeterSetConfigToPanel(r);
  GetTabPageAttribute(r->win.CCONF, CCONF_TAB, pv::kTabMeter, ATTR_DIMMED, &dimmedTab);
  EXPECT_EQ(dimmedTab, 0);
  // The prefix ring and the decimals: exponent -8 shows "u" with two decimals, 9 "G" with none.
  struct Case {
    int exponent;
    const char *prefix, *decimals;
  };
  for (const Case &c :
       {Case{-8, "u", "33.33"}, {9, "G", "33."}, {3, "k", "33."}, {2, "k", "33.3"}, {4, "M", "33.33"}}) {
    r->pars.meterExponent = static_cast<std::int16_t>(c.exponent);
    pv::cmeterSetConfigToPanel(r);
    char label[16] = {};
    int index = -1;
    GetCtrlIndex(r->win.CMETER, CMETER_EXPONENT, &index);
    GetLabelFromIndex(r->win.CMETER, CMETER_EXPONENT, index, label);
    EXPECT_STREQ(label, c.prefix) << c.exponent;
    GetCtrlIndex(r->win.CMETER, CMETER_LED, &index);
    GetLabelFromIndex(r->win.CMETER, CMETER_LED, index, label);
    EXPECT_STREQ(label, c.decimals) << c.exponent;
  }
  int items = 0;
  GetNumListItems(r->win.CMETER, CMETER_SCALE, &items);
  EXPECT_EQ(items, 2); // no factor 1,000,000
}

TEST_F(PaviLimitPages, RolloverTexts) {
  host().words[672] = "Sekunden";
  host().words[671] = "Minuten";
  host().words[1101] = "Stunden";
  host().words[669] = "Tage";
  host().words[667] = "Jahre";
  struct Case {
    double seconds;
    const char *text;
  };
  for (const Case &c : {Case{59.0, "     59  Sekunden"},
                        {3600.0, "     60  Minuten"},
                        {86400.0, "     24  Stunden"},
                        {400.0 * 86400.0, "      1  Jahre"},
                        {200.0 * 86400.0, "    200  Tage"}}) {
    char text[64] = {};
    qxm::meters::cmeterGetRolloverString(c.seconds, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.seconds;
  }
  host().words.erase(669);
  char text[64] = "kept";
  qxm::meters::cmeterGetRolloverString(200.0 * 86400.0, text, sizeof text);
  EXPECT_STREQ(text, "kept");
}

// The meter counts combination 1 (input 1 here) and the combination page shows its range: an
// input changed on the input page or held to the 600 V option on the device page shows on
// both at once, as a fresh showing of the set gives them.
TEST_F(PaviLimitPages, TheMeterAndCombinationPagesFollowAnInputChangedElsewhere) {
  const auto shown = [this] {
    std::string unit, rollover;
    GetCtrlVal(r->win.CMETER, CMETER_STRUNIT, &unit);
    GetCtrlVal(r->win.CMETER, CMETER_STRDURVALUE, &rollover);
    float start = 0, end = 0;
    GetCtrlVal(r->win.CMATRIX1, CMATRIX1_OA1, &start);
    GetCtrlVal(r->win.CMATRIX1, CMATRIX1_OE1, &end);
    return unit + " | " + rollover + " | " + std::to_string(start) + " ... " + std::to_string(end);
  };
  struct Case {
    const char *name;
    int code;         // input 1's type before the change
    float start, end; // and its range
    bool page;        // the device page's 600 V box (else the input page)
    int ctrl;
    double value;
  };
  host().words[672] = "Sekunden";
  host().words[671] = "Minuten";
  host().words[1101] = "Stunden";
  host().words[669] = "Tage";
  host().words[667] = "Jahre";
  const Case cases[] = {{"input 1's end entered", 0, 0.0f, 200.0f, false, CMEAS_VE1, 400.0},
                        {"input 1 made a voltage input", 0, 0.0f, 200.0f, false, CMEAS_MESSART1, 2},
                        {"the 600 V option taken away", 32, -450.0f, 450.0f, true, CDEVINFO_HIVOLT, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    r->pars.typeWord = 0x0160; // a Pavib with the 600 V option and the SSR relay
    r->pars.input.measType1 = static_cast<std::uint8_t>(c.code);
    r->pars.input.rangeStart1 = c.start;
    r->pars.input.rangeEnd1 = c.end;
    pv::configSetParsToPanel(r, nullptr);
    const std::string before = shown();
    const int panel = c.page ? r->win.CDEVINFO : r->win.CMEAS;
    ASSERT_GE(ui.setValue(panel, c.ctrl, c.value), 0);
    ui.commit(panel, c.ctrl);
    const std::string after = shown();
    EXPECT_NE(after, before);
    pv::configSetParsToPanel(r, nullptr);
    EXPECT_EQ(after, shown());
  }
}

// The table page draws its axes and names its unit by the combination: a factor, an offset or a
// function changed on the combination pages shows there at once, as a fresh showing of the set.
TEST_F(PaviLimitPages, TheTablePageFollowsTheCombinationPages) {
  const auto shown = [this] {
    std::string text;
    for (int graph : {CTABLE_GRAPH1, CTABLE_GRAPH2}) {
      int mode = 0;
      double lo = 0, hi = 0;
      GetAxisScalingMode(r->win.CTABLE, graph, VAL_BOTTOM_XAXIS, &mode, &lo, &hi);
      text += std::to_string(lo) + " ... " + std::to_string(hi) + " | ";
    }
    for (int unit : {CTABLE_STRMEASTYPE1, CTABLE_STRMEASTYPE2}) {
      char s[256] = {};
      GetCtrlVal(r->win.CTABLE, unit, s);
      text += std::string(s) + " | ";
    }
    return text;
  };
  struct Case {
    const char *name;
    int *panel;
    int ctrl;
    double value;
  };
  const Case cases[] = {{"input 1's factor entered", &r->win.CMATRIX, CMATRIX_FACTOR1, 2.5},
                        {"input 1's offset entered", &r->win.CMATRIX, CMATRIX_OFS1, 3.25},
                        {"combination 1's function made input 2", &r->win.CMATRIX1, CMATRIX1_MATRIX1, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    pv::PaviInputConfig &in = r->pars.input;
    in.measType1 = 32; // volts, -10.5 ... 20.25
    in.rangeStart1 = -10.5f;
    in.rangeEnd1 = 20.25f;
    in.measType2 = 0; // millivolts, 0 ... 50
    in.rangeStart2 = 0.0f;
    in.rangeEnd2 = 50.0f;
    in.factor1 = in.factor2 = 1.0f;
    r->pars.matrix.offset1 = r->pars.matrix.offset2 = 0.0f;
    r->pars.matrixFunction[0] = 1;
    r->pars.matrixFunction[1] = 2;
    pv::configSetParsToPanel(r, nullptr);
    SetCtrlVal(r->win.CTABLE, CTABLE_SCALE, 1); // physical values
    ui.commit(r->win.CTABLE, CTABLE_SCALE);
    const std::string before = shown();
    ASSERT_GE(ui.setValue(*c.panel, c.ctrl, c.value), 0);
    ui.commit(*c.panel, c.ctrl);
    const std::string after = shown();
    EXPECT_NE(after, before);
    pv::configSetParsToPanel(r, nullptr);
    EXPECT_EQ(after, shown());
  }
}

// ---- limit page ----

class PaviLimitPage : public PaviLimitPages {
protected:
  int limit = -1;
  void SetUp() override {
    PaviLimitPages::SetUp();
    limit = r->win.CLIMIT;
    ASSERT_GT(limit, 0);
    pv::PaviInputConfig &in = r->pars.input;
    in.measType1 = 0; // mV 0 .. 200
    in.measType2 = 0; // mV -50 .. 50
    in.rangeStart2 = -50;
    in.rangeEnd2 = 50;
    r->pars.typeWord = 0x0140;
    r->pars.meter.settings = 0x0015;
  }
  std::vector<int> codes(int ring) {
    int n = 0;
    GetNumListItems(limit, ring, &n);
    std::vector<int> v;
    for (int i = 0; i < n; ++i) {
      unsigned char c = 0;
      GetValueFromIndex(limit, ring, i, &c);
      v.push_back(c);
    }
    return v;
  }
  void choose(int ring, int code) {
    int index = -1;
    ASSERT_GE(GetIndexFromValue(limit, ring, &index, static_cast<unsigned char>(code)), 0);
    ui.setIndex(limit, ring, index);
  }
};

TEST_F(PaviLimitPage, AFreshPageAndTheDescription) {
  for (const std::string &e : qxm::builder::validate(pv::climitPageSpec(), pv::paviCallbacks()))
    ADD_FAILURE() << e;
  const int p = pv::BuildCLIMIT(0);
  ASSERT_GT(p, 0);
  float v = 0;
  GetCtrlVal(p, CLIMIT_LIMON3, &v);
  EXPECT_EQ(v, 1.0f);
  GetCtrlVal(p, CLIMIT_TONLIMIT, &v);
  EXPECT_EQ(v, 0.0f);
  GetCtrlVal(p, CLIMIT_OE2, &v);
  EXPECT_EQ(v, 100.0f);
  char text[32] = {};
  GetCtrlVal(p, CLIMIT_UNIT4, text);
  EXPECT_STREQ(text, "mV");
  unsigned char code = 9;
  GetCtrlVal(p, CLIMIT_LIMIT1, &code);
  EXPECT_EQ(code, 0);
  DiscardPanel(p);
}

TEST_F(PaviLimitPage, TheSourceListFollowsTheMeterAndTheUnits) {
  pv::climitSetConfigToPanel(r);
  EXPECT_EQ(codes(CLIMIT_LIMIT1), (std::vector<int>{0, 1, 2, 3, 4, 7, 5, 6}));
  r->pars.meter.settings = 0x0014; // the meter without a source
  pv::climitSetConfigToPanel(r);
  EXPECT_EQ(codes(CLIMIT_LIMIT2), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  r->pars.input.measType2 = 33; // a temperature: other units
  pv::climitSetConfigToPanel(r);
  EXPECT_EQ(codes(CLIMIT_LIMIT2), (std::vector<int>{0, 1, 2, 3, 4}));
  // A meter with a source on firmware that has no meter is not offered.
  r->pars.meter.settings = 0x0015;
  r->pars.version = qxm::core::versionMake(1, 2, 0);
  pv::climitSetConfigToPanel(r);
  EXPECT_EQ(codes(CLIMIT_LIMIT3), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(PaviLimitPage, NoSourceDimsAndStoresZero) {
  r->pars.limitsA.source[0] = 0;
  pv::climitSetConfigToPanel(r);
  for (int c : {CLIMIT_LIMON1, CLIMIT_LIMOFF1, CLIMIT_ABSVAL1, CLIMIT_GRADIENT1})
    EXPECT_TRUE(pavitest::dimmedCtrl(limit, c)) << c;
  SetCtrlVal(limit, CLIMIT_LIMON1, 55.0f);
  ui.commit(limit, CLIMIT_TONLIMIT);
  EXPECT_EQ(r->pars.limitsA.on1, 0.0f);
  float v = 0;
  GetCtrlVal(limit, CLIMIT_OE1, &v);
  EXPECT_EQ(v, 100.0f);

  // A new source takes the numbers in its display form and clamps them into its range.
  SetCtrlVal(limit, CLIMIT_LIMOFF1, 70.0f); // the dimmed field keeps a number
  choose(CLIMIT_LIMIT1, 2);                 // input 2: -50 .. 50
  EXPECT_EQ(r->pars.limitsA.source[0], 2);
  EXPECT_EQ(r->pars.limitsA.off1, 50.0f);
  ui.setValue(limit, CLIMIT_GRADIENT1, 1);
  EXPECT_EQ(r->pars.limitsA.source[0], 0x82);
  EXPECT_TRUE(pavitest::visibleCtrl(limit, CLIMIT_GRADTIME));
  ui.setValue(limit, CLIMIT_LIMON1, -150.0f);
  EXPECT_EQ(r->pars.limitsA.on1, -100.0f); // gradient: -span .. span
}

TEST_F(PaviLimitPage, TheLowerBlockByVariantAndHelp) {
  pv::climitSetConfigToPanel(r);
  EXPECT_TRUE(pavitest::visibleCtrl(limit, CLIMIT_DEC2));
  EXPECT_FALSE(pavitest::visibleCtrl(limit, CLIMIT_LIMIT3));
  EXPECT_TRUE(pavitest::visibleCtrl(limit, CLIMIT_STRLIMIT3)); // under the cover
  r->pars.typeWord = 0x0200;
  pv::climitSetConfigToPanel(r);
  EXPECT_FALSE(pavitest::visibleCtrl(limit, CLIMIT_DEC2));
  EXPECT_TRUE(pavitest::visibleCtrl(limit, CLIMIT_LIMOFF4));
  r->pars.limitsA.source[1] = 7; // a meter source has no range display
  pv::climitSetConfigToPanel(r);
  EXPECT_FALSE(pavitest::visibleCtrl(limit, CLIMIT_OA2));
  struct Case {
    int ctrl, topic;
  };
  for (const Case &c : {Case{CLIMIT_LIMIT3, 1751}, {CLIMIT_TONLIMITB, 1749}, {CLIMIT_ABSVAL2, 1752}}) {
    host().calls.clear();
    ui.rightClick(limit, c.ctrl);
    EXPECT_EQ(pavitest::countCalls("help " + std::to_string(c.topic)), 1) << c.topic;
  }
}

// A Pavic turned into a Pavib on the device page: limits 3 and 4, their alarm bits and the
// relay 2 group go, the meter tab comes back.
TEST_F(PaviLimitPage, ADeviceTypeChangeChecksTheThreePagesAgain) {
  const int dev = r->win.CDEVINFO;
  auto variant = [&](int v) {
    int index = -1;
    ASSERT_GE(GetIndexFromValue(dev, CDEVINFO_DEVTYPE, &index, v), 0);
    ui.setIndex(dev, CDEVINFO_DEVTYPE, index);
  };
  variant(2);
  r->pars.limitsB.source[0] = 1;
  r->pars.limitsA.alarmBits[1] = 0x61;
  r->pars.limitsB.alarmBits3 = 0x23;
  pv::climitSetConfigToPanel(r);
  int tabDimmed = 0;
  GetTabPageAttribute(r->win.CCONF, CCONF_TAB, pv::kTabMeter, ATTR_DIMMED, &tabDimmed);
  EXPECT_EQ(tabDimmed, 1);
  EXPECT_FALSE(pavitest::visibleCtrl(limit, CLIMIT_DEC2));
  variant(1);
  EXPECT_EQ(r->pars.limitsB.source[0], 0);
  EXPECT_EQ(r->pars.limitsA.alarmBits[1], 0x01);
  EXPECT_EQ(r->pars.limitsB.alarmBits3, 0x03);
  EXPECT_TRUE(pavitest::visibleCtrl(limit, CLIMIT_DEC2));
  EXPECT_TRUE(pavitest::visibleCtrl(r->win.CALARM, CALARM_DEC2));
  GetTabPageAttribute(r->win.CCONF, CCONF_TAB, pv::kTabMeter, ATTR_DIMMED, &tabDimmed);
  EXPECT_EQ(tabDimmed, 0);
}

// A threshold shown in another temperature unit comes back as stored when nothing was typed:
// converting there and back is not exact in single precision, so every show and take (a read,
// a refused load, the notebook opened) moved it one step. A typed value is still taken.
TEST_F(PaviLimitPage, AThresholdShownInAnotherTemperatureUnitIsTakenBackAsStored) {
  struct UnitScope {
    ~UnitScope() { ::TemperatureUnitCode = 134; }
  } restore;
  pv::PaviInputConfig &in = r->pars.input;
  in.measType1 = 33; // Pt100, 0 .. 200 degrees C
  in.rangeStart1 = 0;
  in.rangeEnd1 = 200;
  r->pars.limitsA.source[0] = 1;
  for (int unit : {134, 262, 6}) {
    ::TemperatureUnitCode = unit;
    for (float v : {150.0f, 20.3f, 123.4567f, 0.9f, 199.99f}) {
      r->pars.limitsA.on1 = v;
      r->pars.limitsA.off1 = v - 0.7f;
      const float on = r->pars.limitsA.on1, off = r->pars.limitsA.off1;
      for (int cycle = 0; cycle < 10; ++cycle) {
        pv::climitSetConfigToPanel(r);
        pv::climitGetConfigFromPanel(r, -1);
      }
      EXPECT_EQ(std::memcmp(&r->pars.limitsA.on1, &on, sizeof on), 0) << unit << " " << v << " " << r->pars.limitsA.on1;
      EXPECT_EQ(std::memcmp(&r->pars.limitsA.off1, &off, sizeof off), 0) << unit << " " << v;
    }
  }
  ::TemperatureUnitCode = 262;
  pv::climitSetConfigToPanel(r);
  ui.setValue(limit, CLIMIT_LIMON1, 212.0f);
  EXPECT_FLOAT_EQ(r->pars.limitsA.on1, 100.0f);
}

} // namespace
