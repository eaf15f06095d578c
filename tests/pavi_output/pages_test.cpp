// The outputs page and the combination pages: commits and what they leave in the record and
// on the pages; the function list the inputs allow and the result units.
#include "fixture.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/pages/matrix_range.h"

#include <qxm/builder/engine.h>

#include "qxm/pavi/panels/cmatrix_panel.h"
#include "qxm/pavi/panels/cout_panel.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/paramtext.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/core/menu.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/core/units.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

class PaviOutPages : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  int cout = -1, cm = -1, cm1 = -1, cm2 = -1;
  void SetUp() override {
    PaviCore::SetUp();
    host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
    r = add(261, 4);
    pv::configDisplayPanel(r); // the pages are looked at: the read shows the set on them
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
    cout = r->win.COUT;
    cm = r->win.CMATRIX;
    cm1 = r->win.CMATRIX1;
    cm2 = r->win.CMATRIX2;
    ASSERT_GT(cout, 0);
    ASSERT_GT(cm1, 0);
    ASSERT_GT(cm2, 0);
  }
  pv::PaviOutputConfig &out(int o) { return r->pars.output[o]; }
  pv::PaviInputConfig &in() { return r->pars.input; }
  void show() {
    pv::coutSetConfigToPanel(r);
    pv::cmatrixSetConfigToPanel(r);
  }
  void choose(int panel, int ring, int value) {
    int index = -1;
    ASSERT_GE(GetIndexFromValue(panel, ring, &index, value), 0);
    ASSERT_GE(index, 0) << "no item " << value;
    ui.setIndex(panel, ring, index); // a hot ring commits
  }
  void enter(int panel, int ctrl, qxui::AttrValue value) {
    ui.setValue(panel, ctrl, value); // a hot control commits
  }
  int value(int panel, int ctrl) {
    int v = 0;
    GetCtrlVal(panel, ctrl, &v);
    return v;
  }
  float number(int panel, int ctrl) {
    float v = 0;
    GetCtrlVal(panel, ctrl, &v);
    return v;
  }
  std::string text(int panel, int ctrl) {
    char s[256] = {};
    GetCtrlVal(panel, ctrl, s);
    return s;
  }
  std::vector<int> values(int panel, int ring) {
    int n = 0;
    GetNumListItems(panel, ring, &n);
    std::vector<int> v;
    for (int i = 0; i < n; ++i) {
      unsigned char c = 0;
      int k = 0;
      if (GetValueFromIndex(panel, ring, i, &c) >= 0)
        v.push_back(c);
      else if (GetValueFromIndex(panel, ring, i, &k) >= 0)
        v.push_back(k);
    }
    return v;
  }
  std::vector<std::string> labels(int panel, int ring) {
    int n = 0;
    GetNumListItems(panel, ring, &n);
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) {
      char s[256] = {};
      GetLabelFromIndex(panel, ring, i, s);
      v.push_back(s);
    }
    return v;
  }
};

TEST_F(PaviOutPages, TheDescriptionsAreValid) {
  for (const qxm::builder::PanelSpec *spec :
       {&pv::coutPageSpec(), &pv::cmatrixPageSpec(), &pv::cmatrix1PageSpec(), &pv::cmatrix2PageSpec()})
    for (const std::string &e : qxm::builder::validate(*spec, pv::paviCallbacks()))
      ADD_FAILURE() << e;
}

// ---- outputs page ----

TEST_F(PaviOutPages, ThePavicCoversOutputTwoAndStillTakesIt) {
  EXPECT_FALSE(pavitest::visibleCtrl(cout, COUT_DECOUT2));
  r->pars.typeWord = 0x0200;
  r->DeviceID = pv::kTypePavic;
  show();
  EXPECT_TRUE(pavitest::visibleCtrl(cout, COUT_DECOUT2));
  ui.setValue(cout, COUT_ME2, 8.0f);
  EXPECT_EQ(out(1).rangeEnd, 8.0f);
}

TEST_F(PaviOutPages, HoldAndTheErrorSourceFollowTheDetections) {
  in().flags = pv::kOpenDetect1;
  pv::coutCheckLimits(r);
  show();
  ASSERT_EQ(value(cout, COUT_HOLD2), 1);
  EXPECT_EQ(values(cout, COUT_ERRSOURCE2), (std::vector<int>{0, 1}));
  EXPECT_TRUE(pavitest::dimmedCtrl(cout, COUT_ERR2));
  enter(cout, COUT_HOLD2, 0);
  EXPECT_EQ(out(1).word & 0xC0, 0x40); // 3 narrowed to input 1
  EXPECT_EQ(value(cout, COUT_ERRSOURCE2), 1);
  EXPECT_FALSE(pavitest::dimmedCtrl(cout, COUT_ERR2));
  EXPECT_FALSE(pavitest::dimmedCtrl(cout, COUT_ERRSOURCE2));

  in().flags = pv::kOpenDetect1 | pv::kShortDetect2;
  show();
  EXPECT_EQ(labels(cout, COUT_ERRSOURCE1),
            (std::vector<std::string>{"---", "Eingang 1", "Eingang 2", "Eingang 1 + 2"}));

  in().flags = 0;
  pv::coutCheckLimits(r);
  show();
  for (int c : {COUT_HOLD1, COUT_HOLD2}) {
    EXPECT_TRUE(pavitest::dimmedCtrl(cout, c));
    EXPECT_EQ(value(cout, c), 1);
  }
  for (int c : {COUT_ERR1, COUT_ERR2, COUT_ERRSOURCE1, COUT_ERRSOURCE2})
    EXPECT_TRUE(pavitest::dimmedCtrl(cout, c));
}

// A source read on an input without detection is shown as the printout names it and kept by
// a take of another control; unchecking hold, or taking the detection away on the input page,
// still narrows the source to the inputs with detection.
TEST_F(PaviOutPages, AnErrorSourceReadOnAnInputWithoutDetectionIsShownAndKept) {
  in().flags = pv::kOpenDetect1;
  out(1).word = static_cast<std::uint16_t>((out(1).word & ~0xC0) | 0xC0);
  show();
  EXPECT_EQ(values(cout, COUT_ERRSOURCE2), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(value(cout, COUT_ERRSOURCE2), 3);
  EXPECT_EQ(labels(cout, COUT_ERRSOURCE2).back(), "Eingang 1,2");
  enter(cout, COUT_MA2, 5.0f);
  EXPECT_EQ(out(1).word & 0xC0, 0xC0);
  pv::configCheckLimits(r);
  EXPECT_EQ(out(1).word & 0xC0, 0xC0);
  enter(cout, COUT_HOLD2, 1);
  EXPECT_EQ(out(1).word & 0xC0, 0);
  EXPECT_EQ(values(cout, COUT_ERRSOURCE2), (std::vector<int>{0, 1}));
  enter(cout, COUT_HOLD2, 0);
  EXPECT_EQ(out(1).word & 0xC0, 0x40);

  in().flags = pv::kOpenDetect1 | pv::kOpenDetect2;
  out(1).word = static_cast<std::uint16_t>(out(1).word | 0xC0);
  pv::cmeasSetConfigToPanel(r);
  show();
  enter(r->win.CMEAS, CMEAS_OPEN2, 0);
  EXPECT_EQ(out(1).word & 0xC0, 0x40);
}

// A combination function the ring does not offer (a difference of inputs of one kind while the
// language has no word for it, so the list ends before it) is shown as the printout names it,
// by its number where the printout has no name, and a take keeps it; the ring showed the
// item of the last showing.
TEST_F(PaviOutPages, AFunctionTheRingDoesNotOfferIsShownAsHeld) {
  host().words[212] = "Eingang";
  host().words[863] = "sensorredundanz";
  host().words.erase(795);
  in().measType1 = 0;
  in().measType2 = 0;
  for (int function : {1, 7, 3, 8}) {
    SCOPED_TRACE(function);
    r->pars.matrixFunction[0] = static_cast<std::uint8_t>(function);
    pv::cmatrixCheckLimits(r);
    ASSERT_EQ(r->pars.matrixFunction[0], function);
    show();
    unsigned char shown = 0;
    GetCtrlVal(cm1, CMATRIX1_MATRIX1, &shown);
    EXPECT_EQ(shown, function);
    const std::vector<std::string> items = labels(cm1, CMATRIX1_MATRIX1);
    EXPECT_EQ(items.size(), function > 6 ? 8u : 7u);
    if (function > 6) {
      char printed[pv::kParamTextSize] = {};
      pv::cmatrixGetMatrixString(function, printed);
      EXPECT_EQ(items.back(), printed[0] ? std::string(printed) : std::to_string(function));
    }
    pv::cmatrixGetConfigFromPanel(r, -1, -1);
    EXPECT_EQ(r->pars.matrixFunction[0] & 0x8F, function);
  }
}

// Without the words its items are named with, the function ring keeps the items it has; the
// item of a function it does not list is there only while that function is shown, as on a ring
// shown afresh. The ring kept the item of every earlier function, which a pick would write.
TEST_F(PaviOutPages, AFunctionRingKeptWithoutItsWordsHoldsNoEarlierFunction) {
  in().measType1 = 0;
  in().measType2 = 0;
  r->pars.matrixFunction[0] = 1;
  show();
  const std::vector<int> built = values(cm1, CMATRIX1_MATRIX1);
  host().words.erase(863);
  for (int function : {15, 131, 4, 136, 1}) {
    SCOPED_TRACE(function);
    r->pars.matrixFunction[0] = static_cast<std::uint8_t>(function);
    show();
    std::vector<int> want = built;
    if (std::find(built.begin(), built.end(), function) == built.end())
      want.push_back(function);
    EXPECT_EQ(values(cm1, CMATRIX1_MATRIX1), want);
    unsigned char shown = 0;
    GetCtrlVal(cm1, CMATRIX1_MATRIX1, &shown);
    EXPECT_EQ(shown, function);
  }
}

TEST_F(PaviOutPages, PavibHoldNeedsAnActiveOutput) {
  in().flags = pv::kOpenDetect1;
  out(0).word |= 0x0004;
  out(1).word &= static_cast<std::uint16_t>(~0x0004);
  show();
  EXPECT_FALSE(pavitest::dimmedCtrl(cout, COUT_ACTIVE2));
  EXPECT_FALSE(pavitest::dimmedCtrl(cout, COUT_HOLD1));
  EXPECT_TRUE(pavitest::dimmedCtrl(cout, COUT_HOLD2));
  enter(cout, COUT_ACTIVE2, 1);
  EXPECT_TRUE(out(1).word & 0x0004);
  EXPECT_FALSE(pavitest::dimmedCtrl(cout, COUT_HOLD2));
  // Another control's commit leaves the active bit as the record has it.
  enter(cout, COUT_INVERSE2, 1);
  EXPECT_TRUE(out(1).word & 0x0010);
  enter(cout, COUT_ACTIVE2, 0);
  EXPECT_EQ(out(1).word & 0x00D4, 0); // inactive: no inversion, no error source
}

TEST_F(PaviOutPages, RangesAndTheErrorValue) {
  enter(cout, COUT_MA1, 25.0f);
  EXPECT_EQ(out(0).rangeStart, 20.0f); // the full scale first, then the end follows
  EXPECT_EQ(out(0).rangeEnd, 20.0f);
  enter(cout, COUT_MA1, 4.0f);
  enter(cout, COUT_ME1, 12.0f);
  enter(cout, COUT_MA1, 14.0f);
  EXPECT_EQ(out(0).rangeEnd, 14.0f);
  enter(cout, COUT_MA1, 4.0f);
  enter(cout, COUT_ME1, 2.0f);
  EXPECT_EQ(out(0).rangeStart, 2.0f);
  EXPECT_EQ(out(0).rangeEnd, 2.0f);

  enter(cout, COUT_MA1, 4.0f);
  enter(cout, COUT_ME1, 20.0f);
  in().flags = pv::kOpenDetect1;
  out(0).word = 0x0045;
  show();
  enter(cout, COUT_ERR1, 30.0f);
  EXPECT_EQ(out(0).errorValue, 110.0f);
  EXPECT_EQ(number(cout, COUT_ERR1), 21.6f);
}

TEST_F(PaviOutPages, AVoltageOutputHasThreeLimitsAndKeepsModeThree) {
  out(0).word = 0x0007; // current, mode 3
  show();
  EXPECT_EQ(values(cout, COUT_OUTLIMIT1), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(labels(cout, COUT_OUTLIMIT1)[1], "    3 ...    21 mA");
  choose(cout, COUT_OUTTYPE1, 1);
  EXPECT_TRUE(out(0).word & 0x0008);
  EXPECT_EQ(text(cout, COUT_UNIT1), "V");
  EXPECT_EQ(text(cout, COUT_UNIT3), "V");
  EXPECT_EQ(labels(cout, COUT_OUTLIMIT1),
            (std::vector<std::string>{"  4.0 ...  10.0 V", "  3.5 ...  10.5 V", "  3.0 ...  11.0 V"}));
  EXPECT_EQ(out(0).word & 3, 3); // kept until an entry is picked
  enter(cout, COUT_INVERSE1, 1);
  EXPECT_EQ(out(0).word & 3, 3);
  choose(cout, COUT_OUTLIMIT1, 1);
  EXPECT_EQ(out(0).word & 3, 1);
}

TEST_F(PaviOutPages, AParameterListTextOfTheWord) {
  host().words[425] = "benutzer";
  host().words[424] = "linear";
  char text[500] = {};
  pv::coutSettingsToString(0x0145, -1, text);
  EXPECT_EQ(std::string(text), "\xB1"
                               "1mA / 0.5V, X, Strom, -, -, Eingang 1, linear");
}

// ---- combination pages ----

TEST_F(PaviOutPages, TheAbsoluteValueBitIsShownAndKept) {
  // The fixture's output 2 is E2 with the absolute value.
  EXPECT_EQ(r->pars.matrixFunction[1], 0x42);
  EXPECT_EQ(value(cm2, CMATRIX2_ABSVAL2), 1);
  unsigned char code = 0;
  GetCtrlVal(cm2, CMATRIX2_MATRIX2, &code);
  EXPECT_EQ(code, 2);
  pv::cmatrixGetConfigFromPanel(r, -1, -1);
  EXPECT_EQ(r->pars.matrixFunction[1], 0x42);
  enter(cm2, CMATRIX2_ABSVAL2, 0);
  EXPECT_EQ(r->pars.matrixFunction[1], 0x02);
}

TEST_F(PaviOutPages, ChangesResetTheZoomOfTheOutputsConcerned) {
  pv::PaviMatrixConfig &m = r->pars.matrix;
  auto setZoom = [&] {
    m.zoomStart1 = 10;
    m.zoomEnd1 = 90;
    m.zoomStart2 = 25;
    m.zoomEnd2 = 75;
    show();
  };
  setZoom();
  choose(cm1, CMATRIX1_MATRIX1, 0);
  EXPECT_EQ(m.zoomStart1, 0.0f);
  EXPECT_EQ(m.zoomEnd1, 100.0f);
  EXPECT_EQ(m.zoomStart2, 25.0f);
  EXPECT_EQ(m.zoomEnd2, 75.0f);

  // Output 1 = E1, output 2 = E2: a factor of input 1 resets output 1 only.
  r->pars.matrixFunction[0] = 1;
  setZoom();
  enter(cm, CMATRIX_FACTOR1, 2.0f);
  EXPECT_EQ(in().factor1, 2.0f);
  EXPECT_EQ(m.zoomStart1, 0.0f);
  EXPECT_EQ(m.zoomStart2, 25.0f);
  setZoom();
  enter(cm, CMATRIX_OFS2, 1.0f);
  EXPECT_EQ(m.zoomStart1, 10.0f);
  EXPECT_EQ(m.zoomStart2, 0.0f);

  // A zoom typed in is stored as percent of the range; above the range it is clamped.
  setZoom();
  float s = 0, e = 0;
  pv::cmatrixGetRange(r, 0, &s, &e);
  enter(cm1, CMATRIX1_ZOE1, e + (e - s));
  EXPECT_EQ(m.zoomEnd1, 100.0f);
  enter(cm1, CMATRIX1_ZOA1, s + (e - s) / 2);
  EXPECT_NEAR(m.zoomStart1, 50.0f, 1e-4);
}

TEST_F(PaviOutPages, OlderFirmwareHidesZoomUnitsAndTheAbsoluteValue) {
  r->pars.version = qxm::core::versionMake(1, 3, 50);
  show();
  for (int c : {CMATRIX_UNIT1, CMATRIX_UNIT2})
    EXPECT_FALSE(pavitest::visibleCtrl(cm, c));
  for (int c : {CMATRIX_UNITE1, CMATRIX_UNITE2})
    EXPECT_TRUE(pavitest::visibleCtrl(cm, c));
  for (int c : {CMATRIX1_ABSVAL1, CMATRIX1_ZOA1, CMATRIX1_ZOE1, CMATRIX1_STRZOOM1})
    EXPECT_FALSE(pavitest::visibleCtrl(cm1, c));
  EXPECT_FALSE(pavitest::visibleCtrl(cm2, CMATRIX2_ZOA2));
  EXPECT_TRUE(pavitest::dimmedCtrl(cm, CMATRIX_OFS1));
  EXPECT_TRUE(pavitest::dimmedCtrl(cm, CMATRIX_OFS2));
}

TEST_F(PaviOutPages, VariantsShowTheirSwitchesAndBoxes) {
  r->pars.typeWord = 0x0100;
  show();
  EXPECT_TRUE(pavitest::visibleCtrl(cm1, CMATRIX1_SW1));
  EXPECT_TRUE(pavitest::visibleCtrl(cm2, CMATRIX2_STRMODB2));
  const std::uint16_t before = out(1).word;
  enter(cm2, CMATRIX2_SW2, (before & 4) ? 0 : 1);
  EXPECT_EQ(out(1).word & 4, (before & 4) ^ 4);
  enter(cm1, CMATRIX1_SW1, 1);
  EXPECT_TRUE(out(0).word & 4);

  r->pars.typeWord = 0x0200;
  show();
  EXPECT_FALSE(pavitest::visibleCtrl(cm1, CMATRIX1_SW1));
  for (int c : {CMATRIX2_STROUT2, CMATRIX2_NUM2, CMATRIX2_DECOUT2, CMATRIX2_PFEIL2})
    EXPECT_FALSE(pavitest::visibleCtrl(cm2, c));
  EXPECT_TRUE(pavitest::visibleCtrl(cm1, CMATRIX1_DECOUT1));
  EXPECT_EQ(text(cm1, CMATRIX1_STRRANGE1), "   4.00 ...   20.00 [mA]");
}

TEST_F(PaviOutPages, TheUnitMenuStoresKelvinAsCelsius) {
  host().words[436] = "Temperature";
  pv::unitUpdateLanguage();
  const int bar = pv::unitMenuBarForTests();
  int item = 0;
  for (int id = 1; id < 400 && !item; ++id) {
    std::string s;
    if (GetMenuBarAttribute(bar, id, ATTR_ITEM_NAME, &s) >= 0 && s == "Temperature")
      item = id;
  }
  ASSERT_GT(item, 0);
  in().measType1 = 64; // mA: the button is not dimmed
  show();
  ASSERT_FALSE(pavitest::dimmedCtrl(cm, CMATRIX_UNIT1));
  ui.script().choosePopupMenuItem(item);
  ui.commit(cm, CMATRIX_UNIT1);
  EXPECT_EQ(r->pars.matrix.unit1, 134);
  char label[64] = {}, celsius[64] = {};
  GetCtrlAttribute(cm, CMATRIX_UNIT1, ATTR_LABEL_TEXT, label);
  pv::unitString(134, celsius);
  EXPECT_STREQ(label, celsius);
  ui.script().dismissPopupMenu();
  ui.commit(cm, CMATRIX_UNIT1);
  EXPECT_EQ(r->pars.matrix.unit1, 134);
}

// The unit menu is the driver's, not the record's: an item chosen after the device was
// removed while the menu waited must not reach the removed record (found by the sweep in the
// sanitizer tree, seeds 100004 and 100006).
TEST_F(PaviOutPages, AUnitChosenAfterTheDeviceWentChangesNothing) {
  host().words[436] = "Temperature";
  pv::unitUpdateLanguage();
  const int bar = pv::unitMenuBarForTests();
  int item = 0;
  for (int id = 1; id < 400 && !item; ++id) {
    std::string s;
    if (GetMenuBarAttribute(bar, id, ATTR_ITEM_NAME, &s) >= 0 && s == "Temperature")
      item = id;
  }
  ASSERT_GT(item, 0);
  in().measType1 = 64;
  show();
  ui.setResponder([item](qxui::test::Driver &d, const std::string &kind, const std::string &) {
    if (kind != "popupmenu")
      return false;
    EXPECT_EQ(pv::devRemoveDevice(4), 0); // while the menu waits
    d.script().choosePopupMenuItem(item);
    return true;
  });
  ui.commit(cm, CMATRIX_UNIT1);
  ui.setResponder(nullptr);
  EXPECT_EQ(pv::PavisInfos().count(), 0);
  r = nullptr;
}

TEST_F(PaviOutPages, HelpTopicsChangeNothing) {
  struct Case {
    int panel, ctrl, topic;
  };
  const Case cases[] = {{cm1, CMATRIX1_ZOA1, 1729},  {cm2, CMATRIX2_MATRIX2, 1728}, {cm1, CMATRIX1_ABSVAL1, 1730},
                        {cm, CMATRIX_FACTOR2, 1727}, {cout, COUT_HOLD2, 1745},      {cout, COUT_GAIN1, 1746}};
  const pv::PaviParameters before = r->pars;
  for (const Case &c : cases) {
    host().calls.clear();
    ui.rightClick(c.panel, c.ctrl);
    EXPECT_THAT(host().calls, ::testing::Contains("help " + std::to_string(c.topic))) << c.topic;
  }
  EXPECT_EQ(std::memcmp(&before.matrix, &r->pars.matrix, sizeof before.matrix), 0);
}

// ---- the function list and result units ----

TEST_F(PaviOutPages, TheFunctionListOffersWhatTheInputsAllow) {
  struct Case {
    int type1, type2, flags;
    std::vector<int> codes;
  };
  const std::vector<int> twoInputs = {0, 1, 2, 3, 4, 5, 7, 8, 9};
  const Case cases[] = {
      {64, 96, 0, {0, 1, 2}},
      {64, 32, 0, {0, 1, 2, 6}},
      {0, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {32, 32, 0, twoInputs},
      {96, 96, pv::kOpenDetect1 | pv::kOpenDetect2, {0, 1, 2, 3, 4, 5, 7, 8, 9, 129, 130, 135, 136, 137}},
      {96, 96, pv::kOpenDetect1, twoInputs},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type1 * 1000 + c.type2);
    in().measType1 = static_cast<std::uint8_t>(c.type1);
    in().measType2 = static_cast<std::uint8_t>(c.type2);
    in().flags = static_cast<std::uint16_t>(c.flags);
    in().rangeStart2 = in().rangeStart1;
    in().rangeEnd2 = in().rangeEnd1;
    in().factor2 = in().factor1;
    pv::cmatrixCreateFunctionList(r, cm1, CMATRIX1_MATRIX1);
    EXPECT_EQ(values(cm1, CMATRIX1_MATRIX1), c.codes);
    for (int code : c.codes)
      EXPECT_TRUE(pv::cmatrixIsMatrixValid(r, code)) << code;
  }
  EXPECT_FALSE(pv::cmatrixIsMatrixValid(r, 129)); // detection of input 2 cleared
  EXPECT_EQ(labels(cm1, CMATRIX1_MATRIX1)[6], "Minimum (E1, E2)");

  // Without the words the list stays as it is; a missing pick word ends it.
  const auto before = values(cm1, CMATRIX1_MATRIX1);
  host().words.erase(863);
  pv::cmatrixCreateFunctionList(r, cm1, CMATRIX1_MATRIX1);
  EXPECT_EQ(values(cm1, CMATRIX1_MATRIX1), before);
  host().words[863] = "sensorredundanz";
  host().words.erase(796);
  pv::cmatrixCreateFunctionList(r, cm1, CMATRIX1_MATRIX1);
  EXPECT_EQ(values(cm1, CMATRIX1_MATRIX1), (std::vector<int>{0, 1, 2, 3, 4, 5, 7}));
}

TEST_F(PaviOutPages, ResultUnitsAndTheirTexts) {
  auto unit = [](int code) {
    char t[208] = {};
    pv::unitString(code, t);
    return std::string(t);
  };
  struct Case {
    int unit1, unit2, code, unit;
    std::string text;
  };
  const int va = pv::unitGetProductUnitCode(29, 5);
  ASSERT_GT(va, 1);
  const Case cases[] = {
      {29, 5, 6, va, unit(va)},                  // V x A: the product unit
      {29, 59397, 0x43, 29, unit(29)},           // the absolute-value bit changes nothing
      {29, 59397, 2, 59397, unit(59397)},        //
      {30, 29, 6, 1, unit(30) + "*" + unit(29)}, // no product unit: the texts joined
      {1, 1, 6, 1, unit(1)},                     //
      {29, 5, 0, 1, unit(1)},                    //
      {6, 1, 1, 6, unit(134)},                   // kelvin shown in the display unit
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code * 100000 + c.unit1);
    EXPECT_EQ(pv::cmatrixGetUnitCode(c.unit1, c.unit2, 0, 0, c.code), c.unit);
    char text[208] = {};
    pv::cmatrixGetUnitString(c.unit1, c.unit2, 0, 0, c.code, text);
    EXPECT_EQ(std::string(text), c.text);
  }
}

} // namespace
