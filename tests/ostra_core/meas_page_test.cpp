// The measurement and mean-value pages on the notebook: what a commit stores and shows, which
// refresh steps it runs, and the lists the pages build from the device.
#include <qxm/core/number_text.h>
#include <qxm/ostra/pages/cmean.h>
#include <qxm/ostra/pages/cmeas.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/pages/ring.h>
#include <qxm/ostra/panels/cmean.h>
#include <qxm/ostra/panels/cmeas.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;

class MeasPage : public Core {
protected:
  DeviceConfig *r = nullptr;
  int meas = 0, mean = 0;
  std::vector<std::string> steps;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice((1 << 16) | 5);
    ASSERT_EQ(configDisplayPanel(*r), 0);
    meas = r->panels[PNL_CMEAS];
    mean = r->panels[PNL_CMEAN];
    pageSetTrace([this](const char *s) { steps.push_back(s); });
  }
  void TearDown() override {
    pageSetTrace(nullptr);
    Core::TearDown();
  }
  // The user enters a value into a control (the driver commits it).
  void enter(int panel, int control, qxui::AttrValue v) { ASSERT_EQ(ui.setValue(panel, control, v), 0) << control; }
  float shown(int control) {
    float v = 0;
    GetCtrlVal(meas, control, &v);
    return v;
  }
  std::string text(int control) {
    char t[64] = "";
    GetCtrlVal(meas, control, t);
    return t;
  }
};

TEST_F(MeasPage, PeriodsAreCountedInStepsOfTheFrequencyRange) {
  const struct {
    int range;
    short entered;
    int stored;
  } cases[] = {{0, 9, 8}, {0, 1, 2}, {5, 1000, 992}, {0, 1050, 1024}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.entered);
    r->p.meas.freqRange = static_cast<std::uint8_t>(c.range);
    cmeasSetConfigToPanel(*r);
    enter(meas, CMEAS_EFF, c.entered);
    EXPECT_EQ(r->p.meas.effPeriods, c.stored);
    int step = 0;
    GetCtrlAttribute(meas, CMEAS_EFF, ATTR_INCR_VALUE, &step);
    EXPECT_EQ(step, cmeasGetPeriodStep(c.range));
  }
}

// The printed frequency and overranges read as their fields show them, also half-way between
// two shown values (50.125 Hz shows "50.13").
TEST_F(MeasPage, ThePrintedFrequencyAndOverrangesAreTheFieldsTexts) {
  r->p.meas.ratedFreq = 50.125f;
  r->p.meas.uSecMax = r->p.meas.uSec * 1.125f;
  cmeasSetConfigToPanel(*r);
  const auto field = [this](int control) {
    int places = 0;
    GetCtrlAttribute(meas, control, ATTR_PRECISION, &places);
    return qxm::core::shownNumberText(shown(control), places);
  };
  const struct {
    int entry, part, control;
    const char *unit;
  } cases[] = {{4, 0, CMEAS_RATEDFREQ, "Hz"}, {9, 0, CMEAS_UMAX, "%"}, {10, 0, CMEAS_IMAX, "%"}};
  for (const auto &c : cases) {
    char text[kParamTextCapacity] = "junk";
    cmeasGetParamValue(*r, c.entry, c.part, text);
    EXPECT_EQ(std::string(text), field(c.control) + " " + c.unit) << c.entry;
  }
  EXPECT_EQ(field(CMEAS_RATEDFREQ), "50.13");
}

TEST_F(MeasPage, LineToNeutralVoltagesAndTheConnectionTypeChange) {
  enter(meas, CMEAS_NETZFORM, 0); // 1L: the stored 400 V line to line show as 230.94
  EXPECT_NEAR(shown(CMEAS_URSEC), 400 / std::sqrt(3.0), 0.01);
  enter(meas, CMEAS_URSEC, 230.0f);
  EXPECT_NEAR(r->p.meas.uSec, 398.37, 0.01);
  EXPECT_NEAR(shown(CMEAS_URSEC), 230.0, 0.001);
  EXPECT_EQ(text(CMEAS_LL), "L - N");
  enter(meas, CMEAS_NETZFORM, 1); // 3LG keeps the stored voltage and shows it line to line
  EXPECT_NEAR(r->p.meas.uSec, 398.37, 0.01);
  EXPECT_NEAR(shown(CMEAS_URSEC), 398.37, 0.01);
  EXPECT_EQ(text(CMEAS_LL), "L - L");
}

TEST_F(MeasPage, RangeEndsAboveTheInputsLowerTheRating) {
  const struct {
    float percent, secondary;
    int control;
    float uSec, uSecMax;
  } cases[] = {{0, 900, CMEAS_URSEC, 832, 832},
               {20, 900, CMEAS_URSEC, 832 / 1.2f, 832},
               {120, 400, CMEAS_UMAX, 832 / 2.2f, 832}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.percent);
    SetCtrlVal(meas, CMEAS_UMAX, c.percent);
    SetCtrlVal(meas, CMEAS_URSEC, c.secondary);
    ui.commit(meas, c.control);
    EXPECT_NEAR(r->p.meas.uSec, c.uSec, 0.01);
    EXPECT_NEAR(r->p.meas.uSecMax, c.uSecMax, 0.01);
    EXPECT_NEAR(shown(CMEAS_UMAX), c.percent, 0.01); // the percentage survives
  }
}

TEST_F(MeasPage, ValuesTheRingsDoNotListSurviveOtherCommits) {
  r->p.meas.netzform = 17;
  r->p.meas.measFlags = 0x0103; // frequency source 3 has no item
  cmeasSetConfigToPanel(*r);
  int shownType = -1;
  GetCtrlVal(meas, CMEAS_NETZFORM, &shownType);
  EXPECT_EQ(shownType, 17); // offered with its own text while it is set
  enter(meas, CMEAS_IB, static_cast<short>(20));
  EXPECT_EQ(r->p.meas.netzform, 17);
  EXPECT_EQ(r->p.meas.measFlags & 3, 3);
  EXPECT_EQ(r->p.meas.ibTime, 20);
  enter(meas, CMEAS_SOURCE, 1); // a pick on the ring itself replaces it
  EXPECT_EQ(r->p.meas.measFlags & 3, 1);
  enter(meas, CMEAS_NETZFORM, 4);
  EXPECT_EQ(r->p.meas.netzform, 4);
  int items = 0;
  GetNumListItems(meas, CMEAS_NETZFORM, &items);
  EXPECT_EQ(items, 8);

  // The same rule on the mean page: an interval and a quantity from a file stay.
  r->p.mean.interval2 = 7;
  r->p.mean.meanTypes[3] = 0xFFFF;
  cmeanGetConfigFromPanel(*r, CMEAN_INTERVAL);
  EXPECT_EQ(r->p.mean.meanTypes[3], 0); // the check refuses the code, not the read-back
  EXPECT_EQ(r->p.mean.interval2, 6);    // rounded by the check, not replaced by the ring's 900
}

// A connection type or frequency source the rings do not list is shown as stored, an item of
// its own named by its number where it has no text, gone again with a listed one; the rings
// showed the item of the last showing, the connection ring its first item.
TEST_F(MeasPage, TheRingsShowAConnectionTypeOrSourceTheyDoNotListAsStored) {
  const struct Row {
    int netzform, source;
    const char *netzLabel, *sourceLabel; // nullptr: listed
  } rows[] = {{4, 1, nullptr, nullptr}, {40, 3, "40", "3"}, {0, 2, nullptr, nullptr}, {99, 0, "99", nullptr}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.netzform);
    r->p.meas.netzform = static_cast<decltype(r->p.meas.netzform)>(row.netzform);
    r->p.meas.measFlags = static_cast<decltype(r->p.meas.measFlags)>(0x0100 | row.source);
    cmeasSetConfigToPanel(*r);
    for (const auto &[ctrl, value, label, listed] :
         {std::tuple{CMEAS_NETZFORM, row.netzform, row.netzLabel, 8}, {CMEAS_SOURCE, row.source, row.sourceLabel, 3}}) {
      int v = -1, items = 0, index = -1;
      GetCtrlVal(meas, ctrl, &v);
      EXPECT_EQ(v, value);
      GetNumListItems(meas, ctrl, &items);
      EXPECT_EQ(items, listed + (label ? 1 : 0));
      if (label) {
        char shownLabel[64] = "";
        GetCtrlIndex(meas, ctrl, &index);
        GetLabelFromIndex(meas, ctrl, index, shownLabel);
        EXPECT_STREQ(shownLabel, label);
      }
    }
    cmeasGetConfigFromPanel(*r, -1);
    EXPECT_EQ(r->p.meas.netzform, row.netzform);
    EXPECT_EQ(r->p.meas.measFlags & 3, row.source);
  }
}

// The mean page's interval, synchronisation and quantity rings show a value they do not list
// (an interval of 7 s, an input the fitting lacks, a quantity code it does not offer) as
// stored, an item of its own, gone again with a listed interval; they showed the item of the
// last showing or their first.
TEST_F(MeasPage, TheMeanRingsShowValuesTheyDoNotListAsStored) {
  int intervals = 0;
  GetNumListItems(mean, CMEAN_INTERVAL, &intervals);
  const struct Row {
    int interval, sync, quantity;
    const char *intervalLabel; // nullptr: listed
  } rows[] = {{12, 0, 0xFFF0, nullptr}, {7, 99, 0xFFF1, "7 s"}, {3600, 98, 0xFFF2, nullptr}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.interval);
    r->p.mean.interval1 = static_cast<std::uint16_t>(row.interval);
    r->p.mean.interval2 = static_cast<std::uint16_t>(row.interval);
    r->p.mean.sync1 = static_cast<std::uint16_t>(row.sync);
    r->p.mean.meanTypes[0] = static_cast<std::uint16_t>(row.quantity);
    cmeanSetConfigToPanel(*r);
    for (int ring : {CMEAN_INTERVAL, CMEAN_INTERVAL2}) {
      int v = -1, items = 0, index = -1;
      GetCtrlVal(mean, ring, &v);
      EXPECT_EQ(v, row.interval);
      GetNumListItems(mean, ring, &items);
      EXPECT_EQ(items, intervals + (row.intervalLabel ? 1 : 0));
      if (row.intervalLabel) {
        char label[64] = "";
        GetCtrlIndex(mean, ring, &index);
        GetLabelFromIndex(mean, ring, index, label);
        EXPECT_STREQ(label, row.intervalLabel);
      }
    }
    unsigned short sync = 0;
    GetCtrlVal(mean, CMEAN_SYNC1, &sync);
    EXPECT_EQ(sync, row.sync);
    int quantity = -1;
    GetCtrlVal(mean, CMEAN_MEAN11, &quantity);
    EXPECT_EQ(quantity, row.quantity);
  }
}

TEST_F(MeasPage, EachControlRunsItsDependencyRule) {
  const struct {
    int *control;
    qxui::AttrValue value;
    std::vector<std::string> steps;
  } cases[] = {
      {&CMEAS_URSEC, 300.0f, {}},
      {&CMEAS_IRSEC, 1.0f, {}},
      {&CMEAS_URPRIM, 20.0f, {"dependUpdatePrimValues"}},
      {&CMEAS_UMAX, 10.0f, {"dependUpdatePrimValues"}},
      {&CMEAS_RATEDFREQ, 60.0f, {"dependUpdatePrimValues", "cloggerSetConfigToPanel"}},
      {&CMEAS_EFF, static_cast<short>(16), {"cloggerSetConfigToPanel"}},
      {&CMEAS_NETZFORM, 1, {"dependValidateNetzform"}},
      {&CMEAS_NETZFORM, 1, {}}, // unchanged
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(*c.control);
    steps.clear();
    enter(meas, *c.control, c.value);
    EXPECT_EQ(steps, c.steps);
  }
}

TEST_F(MeasPage, LanguageTexts) {
  hostWords()[239] = "Settling time";
  hostWords()[897] = "Bimetal current";
  hostWords()[655] = "Averaging time of the RMS values";
  hostWords()[541] = "3-wire, unbalanced";
  cmeasUpdateLanguage(*r);
  EXPECT_EQ(text(CMEAS_STRT99), "Settling time (99%)");
  EXPECT_EQ(text(CMEAS_STRIB), "Bimetal current IB");
  EXPECT_EQ(text(CMEAS_STRFILTER), "Averaging time of the\rRMS values"); // broken past 20
  char label[64] = "";
  GetLabelFromIndex(meas, CMEAS_NETZFORM, 3, label);
  EXPECT_STREQ(label, "3-wire, unbalanced");
  int value = -1;
  GetValueFromIndex(meas, CMEAS_NETZFORM, 3, &value);
  EXPECT_EQ(value, 19);
}

TEST_F(MeasPage, RogowskiInputsDimTheCurrentControls) {
  r->p.hw.options |= kOptRogowski;
  cmeasSetConfigToPanel(*r);
  for (int id : {CMEAS_IRPRIM, CMEAS_IPUNIT, CMEAS_IRSEC, CMEAS_IMAX, CMEAS_AUTOSCALE_I}) {
    int dimmed = 0;
    GetCtrlAttribute(meas, id, ATTR_DIMMED, &dimmed);
    EXPECT_EQ(dimmed, 1) << id;
  }
  r->p.meas.measFlags |= 0x20;
  cmeasSetConfigToPanel(*r);
  int dimmed = 0;
  GetCtrlAttribute(meas, CMEAS_CONSTFREQ, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
}

TEST_F(MeasPage, ARightClickOpensTheControlsHelpTopic) {
  const struct {
    int panel;
    int *control;
    int id; // 0: no topic, the event goes on
  } cases[] = {{meas, &CMEAS_NETZFORM, 1813},  {meas, &CMEAS_DIRECTION, 1814}, {meas, &CMEAS_UMSEC, 1815},
               {meas, &CMEAS_IMAX, 1816},      {meas, &CMEAS_PROZENT1, 1817},  {meas, &CMEAS_AUTOSCALE_I, 1818},
               {meas, &CMEAS_EFF, 1819},       {meas, &CMEAS_STRMIN, 1820},    {meas, &CMEAS_QUADRANT, 1821},
               {meas, &CMEAS_SOURCE, 1822},    {meas, &CMEAS_FREQ, 0},         {mean, &CMEAN_STRMEAN, 1823},
               {mean, &CMEAN_INTERVAL2, 1824}, {mean, &CMEAN_MEAN1C, 1825},    {mean, &CMEAN_STRMEAN_2, 1826},
               {mean, &CMEAN_SYNC2, 1827},     {mean, &CMEAN_MEAN24, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(*c.control);
    hostCalls().clear();
    const int started = c.panel == meas ? cmeasHelp(EVENT_RIGHT_CLICK, 0, 0, *c.control)
                                        : cmeanHelp(EVENT_RIGHT_CLICK, 0, 0, *c.control);
    EXPECT_EQ(started, c.id ? 1 : 0);
    ui.advance(0.1); // the topic opens from a deferred call
    const std::vector<std::string> expect =
        c.id ? std::vector<std::string>{"DisplayContextHelp(" + std::to_string(c.id) + ")"}
             : std::vector<std::string>{};
    EXPECT_EQ(hostCalls(), expect);
    for (const char *folder : {"Help_GERMAN", "Help_ENGLISH"}) {
      if (c.id) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QXM_SOURCE_DIR) / "data" / "Doku" / folder /
                                            (std::to_string(c.id) + ".html")))
            << folder;
      }
    }
  }
}

// ---- mean values ----

TEST_F(MeasPage, QuantityCandidatesFollowTheOptions) {
  const auto codes = [&](qxm::core::VersionWord cu) {
    r->p.hw.cu = cu;
    cmeanSetConfigToPanel(*r);
    int n = 0;
    GetNumListItems(mean, CMEAN_MEAN17, &n);
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      GetValueFromIndex(mean, CMEAN_MEAN17, i, &v[static_cast<std::size_t>(i)]);
    return v;
  };
  const std::vector<int> old = codes(qxm::core::versionMake(1, 16, 0));
  const std::vector<int> harmonics = codes(qxm::core::versionLOGGER_HARMONICS);
  const std::vector<int> ims = codes(qxm::core::versionMEAS_IMS);
  ASSERT_FALSE(old.empty());
  EXPECT_EQ(old.front(), 0); // "none" first
  EXPECT_LT(old.back(), 3840);
  EXPECT_EQ(harmonics.size(), old.size() + 6 * 14); // H2-H15 of U1-U3 and I1-I3
  EXPECT_EQ(std::count(harmonics.begin(), harmonics.end(), 311), 0);
  EXPECT_EQ(std::count(ims.begin(), ims.end(), 311), 1);
  EXPECT_EQ(ims.size(), harmonics.size() + 1);
  // The power-mean rings name their fixed quantities.
  int power = 0;
  GetCtrlVal(mean, CMEAN_MEAN27, &power);
  EXPECT_EQ(power, 3358);
}

TEST_F(MeasPage, SyncListHoldsTheFittedDigitalInputs) {
  hostWords()[642] = "none";
  hostWords()[385] = "Digital input";
  for (int p = 0; p < 11; ++p)
    r->p.hw.modules[p] = 0;
  r->p.hw.modules[1] = 3;
  r->p.hw.modules[5] = 3;
  cmeanSetConfigToPanel(*r);
  int n = 0;
  GetNumListItems(mean, CMEAN_SYNC1, &n);
  ASSERT_EQ(n, 3);
  char label[64] = "";
  unsigned short value = 0;
  GetLabelFromIndex(mean, CMEAN_SYNC1, 2, label);
  GetValueFromIndex(mean, CMEAN_SYNC1, 2, &value);
  EXPECT_STREQ(label, "Digital input 6");
  EXPECT_EQ(value, 6);
  // Source 7 names position 6, which holds no digital input (the device's fitting changed):
  // the check and a take of the page with another control keep it as the device holds it.
  r->p.mean.sync1 = 7;
  r->p.mean.sync2 = 6;
  cmeanCheckLimits(*r);
  EXPECT_EQ(r->p.mean.sync1, 7);
  EXPECT_EQ(r->p.mean.sync2, 6);
  cmeanSetConfigToPanel(*r);
  cmeanGetConfigFromPanel(*r, CMEAN_INTERVAL);
  EXPECT_EQ(r->p.mean.sync1, 7);
  EXPECT_EQ(r->p.mean.sync2, 6);
}

TEST_F(MeasPage, AQuantityCommitRefreshesTheDependentPagesInOrder) {
  cmeanSetConfigToPanel(*r);
  int code = 0;
  GetValueFromIndex(mean, CMEAN_MEAN11, 2, &code);
  ASSERT_GT(code, 0);
  steps.clear();
  enter(mean, CMEAN_MEAN11, code);
  EXPECT_EQ(r->p.mean.meanTypes[0], code);
  EXPECT_EQ(steps, (std::vector<std::string>{"climitDiscardMenu", "climitInitMenu", "cmoduleSetConfigToPanel",
                                             "cloggerCheckLimits", "climitSetConfigToPanel", "cloggerSetConfigToPanel",
                                             "cdisplayCheckLimits", "cdisplaySetConfigToPanel"}));
  steps.clear();
  enter(mean, CMEAN_INTERVAL2, 600);
  EXPECT_EQ(r->p.mean.interval2, 600);
  EXPECT_EQ(steps, (std::vector<std::string>{"climitSetConfigToPanel", "cloggerSetConfigToPanel", "cdisplayCheckLimits",
                                             "cdisplaySetConfigToPanel"}));
}

TEST_F(MeasPage, AProfibusMasterDimsTheQuantities) {
  device().fullOptions(5);
  device().setOptions(0x02u << 8);
  const std::uint16_t master = 1;
  device().set(4951, &master, 2);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  ASSERT_EQ(cdevinfoHasProfibusMaster(*r), 1);
  cmeanSetConfigToPanel(*r);
  int dimmed = 0;
  GetCtrlAttribute(mean, CMEAN_MEAN1C, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
}

TEST(MeanServices, IndexFromOffset) {
  for (const auto &[offset, index] : {std::pair{0, 0}, {23, 11}, {24, 0}, {47, 11}})
    EXPECT_EQ(cmeanGetIndexFromOffset(offset), index) << offset;
}

} // namespace
} // namespace ostratest
