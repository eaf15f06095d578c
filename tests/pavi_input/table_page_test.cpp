// The table page CTABLE and the table-entry popup CTABIN: what the page shows of both
// tables, its presets and active boxes, and the points typed into the popup's grid.
#include "fixture.h"

#include "qxm/pavi/core/device.h"
#include "qxm/pavi/panels/ctable_panel.h"
#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/table.h"

#include <qxm/ui/attributes.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

namespace pv = qxm::pavi;
using pavitest::PaviCore;

namespace {

class PaviTablePage : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  int page = -1, popup = -1;
  void SetUp() override {
    PaviCore::SetUp();
    pavitest::host().words[212] = "Eingang";
    pavitest::host().words[213] = "Ausgang";
    r = add(261, 4);
    page = r->win.CTABLE;
    popup = r->win.CTABIN;
    ASSERT_GT(page, 0);
    ASSERT_GT(popup, 0);
    for (int t = 0; t < 2; ++t) {
      r->pars.table[t] = {};
      r->pars.table[t].yLow = -10;
      r->pars.table[t].yHigh = 110;
      r->pars.output[t].word = pv::kTableActive;
    }
    pv::ctableSetConfigToPanel(r);
  }
  // Combination output 1 = input 1 over 4 .. 20 mA.
  void combination() {
    auto &in = r->pars.input;
    in.measType1 = 64;
    in.measType2 = 255;
    in.rangeStart1 = 4;
    in.rangeEnd1 = 20;
    in.factor1 = 1;
    r->pars.matrix.offset1 = 0;
    r->pars.matrixFunction[0] = 1;
  }
  std::string textOf(int panel, int ctrl) {
    char s[256] = {};
    GetCtrlVal(panel, ctrl, s);
    return s;
  }
  int attr(int ctrl, int a) {
    int v = 0;
    GetCtrlAttribute(page, ctrl, a, &v);
    return v;
  }
  void axes(int graph, double *lo, double *hi) {
    int mode = 0;
    GetAxisScalingMode(page, graph, VAL_BOTTOM_XAXIS, &mode, lo, hi);
    EXPECT_EQ(mode, VAL_MANUAL);
  }
  float cell(int column, int row) {
    float v = 0;
    GetTableCellVal(popup, CTABIN_TABLE, MakePoint(column, row), &v);
    return v;
  }
  int rows() {
    int n = 0;
    GetNumTableRows(popup, CTABIN_TABLE, &n);
    return n;
  }
  // Opens the popup for table t; the scripted actions run inside its modal wait.
  void openPopup(int t, std::function<void(qxui::test::Driver &)> inside = {}) {
    if (inside)
      ui.script().act(std::move(inside));
    ui.commit(page, t == 0 ? CTABLE_EDIT1 : CTABLE_EDIT2);
  }
  void type(int column, int row, float value) {
    ASSERT_GE(qxui::input::editTableCell(popup, CTABIN_TABLE, MakePoint(column, row), value), 0);
  }
  // The modal wait ends with the first commit in the popup.
  std::function<void(qxui::test::Driver &)> justCommit() {
    return [this](qxui::test::Driver &d) { d.commit(popup, CTABIN_TABLE); };
  }
  void TearDown() override {
    for (const std::string &f : ui.failures())
      ADD_FAILURE() << f;
    PaviCore::TearDown();
  }
  void count(int value) {
    ui.setValue(popup, CTABIN_NUMVALUES, value);
    ui.commit(popup, CTABIN_NUMVALUES);
  }
};

TEST_F(PaviTablePage, ShowsCountsScalesUnitsAndDimming) {
  EXPECT_EQ(textOf(page, CTABLE_STRNUM1), "4");
  EXPECT_EQ(textOf(page, CTABLE_STRMEASTYPE1), "%");
  double lo = 0, hi = 0;
  axes(CTABLE_GRAPH1, &lo, &hi);
  EXPECT_DOUBLE_EQ(lo, -10);
  EXPECT_DOUBLE_EQ(hi, 110);
  int plots = 0;
  GetNumGraphPlots(page, CTABLE_GRAPH1, &plots);
  EXPECT_EQ(plots, 1);

  // Physical scale: table 1 follows combination 1's range 4 .. 20.
  combination();
  SetCtrlVal(page, CTABLE_SCALE, 1);
  ui.commit(page, CTABLE_SCALE);
  axes(CTABLE_GRAPH1, &lo, &hi);
  EXPECT_NEAR(lo, 2.4, 1e-5);
  EXPECT_NEAR(hi, 21.6, 1e-5);
  EXPECT_NE(textOf(page, CTABLE_STRMEASTYPE1), "%");

  // Clearing table 1's box dims its half only and clears bit 5 of output word 1 only.
  r->pars.table[0].points = 3;
  r->pars.table[0].x[1] = 42;
  SetCtrlVal(page, CTABLE_ACTIVE1, 0);
  ui.commit(page, CTABLE_ACTIVE1);
  EXPECT_EQ(r->pars.output[0].word & pv::kTableActive, 0);
  EXPECT_NE(r->pars.output[1].word & pv::kTableActive, 0);
  EXPECT_EQ(r->pars.table[0].x[1], 42.0f);
  for (int c : {CTABLE_GRAPH1, CTABLE_LINEAR1, CTABLE_INSPOINT1, CTABLE_EDIT1})
    EXPECT_EQ(attr(c, ATTR_DIMMED), 1) << c;
  for (int c : {CTABLE_GRAPH2, CTABLE_LINEAR2, CTABLE_EDIT2})
    EXPECT_EQ(attr(c, ATTR_DIMMED), 0) << c;
  EXPECT_EQ(textOf(page, CTABLE_STRNUM1), "7");
}

TEST_F(PaviTablePage, PresetsLightTheirButtonAndATakeOfAllChangesOnlyTheActiveBits) {
  r->pars.table[1].points = 4;
  ui.commit(page, CTABLE_QUADRAT2);
  EXPECT_EQ(r->pars.output[1].word & 0xFF00, pv::kTableQuadrat);
  EXPECT_EQ(attr(CTABLE_QUADRAT2, ATTR_CMD_BUTTON_COLOR), 0x00FF00);
  EXPECT_EQ(attr(CTABLE_LINEAR2, ATTR_CMD_BUTTON_COLOR), 0xE0E0E0);
  EXPECT_EQ(attr(CTABLE_ZYLINDER2, ATTR_CMD_BUTTON_COLOR), 0xE0E0E0);
  EXPECT_EQ(attr(CTABLE_QUADRAT1, ATTR_CMD_BUTTON_COLOR), 0xE0E0E0);

  const pv::PaviParameters before = r->pars;
  SetCtrlVal(page, CTABLE_ACTIVE2, 0);
  pv::ctableGetConfigFromPanel(r, -1);
  EXPECT_EQ(r->pars.output[1].word, before.output[1].word & ~pv::kTableActive);
  EXPECT_EQ(r->pars.output[0].word, before.output[0].word);
  EXPECT_EQ(0, std::memcmp(&r->pars.table, &before.table, sizeof before.table));

  // The index field is clamped into the table and shows its point.
  SetCtrlVal(page, CTABLE_INDEX2, 99);
  ui.commit(page, CTABLE_INDEX2);
  EXPECT_EQ(r->inputState.tableCurrentPoint[1], 7);
  float y = 0;
  GetCtrlVal(page, CTABLE_Y2, &y);
  EXPECT_EQ(y, r->pars.table[1].yHigh);
}

TEST_F(PaviTablePage, PopupCountsRowsAndDefaultPoints) {
  r->pars.table[0].points = 2;
  pv::ctableSetQuadrat(r, 0);
  openPopup(0, [&](qxui::test::Driver &) { count(8); });
  EXPECT_EQ(r->pars.table[0].points, 4);
  const float want[] = {0, 25, 50, 75};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(r->pars.table[0].x[j], want[j]) << j;
    EXPECT_EQ(r->pars.table[0].y[j], want[j]) << j;
  }
  EXPECT_EQ(r->pars.table[0].yLow, -10.0f);
  EXPECT_EQ(r->pars.table[0].yHigh, 110.0f);
  EXPECT_EQ(r->pars.output[0].word & 0xFF00, pv::kTableQuadrat); // a count alone keeps the preset
  EXPECT_EQ(rows(), 8);
  int dimmed = 0;
  GetTableCellAttribute(popup, CTABIN_TABLE, MakePoint(2, 7), ATTR_CELL_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  GetTableCellAttribute(popup, CTABIN_TABLE, MakePoint(2, 8), ATTR_CELL_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);

  for (auto [typed, rowsWanted] : {std::pair{30, 24}, {24, 24}, {0, 4}, {4, 4}, {5, 5}}) {
    count(typed);
    EXPECT_EQ(rows(), rowsWanted) << typed;
    EXPECT_EQ(r->pars.table[0].points, rowsWanted - 4) << typed;
  }
}

TEST_F(PaviTablePage, PopupCellsAreStoredCheckedAndMakeAUserTable) {
  r->pars.table[1].points = 2;
  pv::ctableSetLinear(r, 1);
  openPopup(1, justCommit());
  EXPECT_EQ(r->inputState.tabInTable, 1);
  // An unchanged value keeps the preset.
  type(1, 3, cell(1, 3));
  EXPECT_EQ(r->pars.output[1].word & 0xFF00, pv::kTableLinear);
  // Under-range output 5 % is clamped to 0 and shown so; the table is now a user table.
  type(2, 1, 5);
  EXPECT_EQ(r->pars.table[1].yLow, 0.0f);
  EXPECT_EQ(cell(2, 1), 0.0f);
  EXPECT_EQ(r->pars.output[1].word & 0xFF00, pv::kTableUser);
  // X 30 then 20: the second becomes 30, nothing re-sorted; 150 % output becomes 100.
  type(1, 3, 30);
  type(1, 4, 20);
  EXPECT_EQ(r->pars.table[1].x[0], 30.0f);
  EXPECT_EQ(r->pars.table[1].x[1], 30.0f);
  type(2, 4, 150);
  EXPECT_EQ(r->pars.table[1].y[1], 100.0f);
  EXPECT_EQ(cell(2, 4), 100.0f);
  // Close: the popup goes, the page shows the stored table.
  ui.commit(popup, CTABIN_OK);
  int visible = 1;
  GetPanelAttribute(popup, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(textOf(page, CTABLE_STRNUM2), "6");
}

TEST_F(PaviTablePage, PopupInPhysicalUnits) {
  combination();
  SetCtrlVal(page, CTABLE_SCALE, 1);
  r->pars.table[0].points = 1;
  r->pars.table[0].x[0] = 30;
  r->pars.table[0].y[0] = 30;
  openPopup(0, justCommit());
  EXPECT_NEAR(cell(1, 1), 2.4f, 1e-5);
  EXPECT_EQ(cell(1, 2), 4.0f);
  EXPECT_EQ(cell(2, 2), 4.0f);
  EXPECT_NEAR(cell(1, 5), 21.6f, 1e-5);
  type(1, 3, 12);
  EXPECT_EQ(r->pars.table[0].x[0], 50.0f);
  EXPECT_NE(textOf(popup, CTABIN_TXTUNIT), "%");
}

// Shown in the output's unit, points of full precision that nobody edits stay as the table holds
// them, bit for bit, when another cell is edited: each came back through mA moved by a bit.
TEST_F(PaviTablePage, PopupInPhysicalUnitsKeepsThePointsNotEdited) {
  combination();
  SetCtrlVal(page, CTABLE_SCALE, 1);
  pv::PaviLinTable &tab = r->pars.table[0];
  tab.points = 3;
  tab.yLow = -7.3318234f;
  tab.yHigh = 104.77123f;
  const float xs[3] = {21.712345f, 48.133331f, 77.777771f}, ys[3] = {13.098761f, 51.234567f, 88.888885f};
  std::copy(std::begin(xs), std::end(xs), tab.x);
  std::copy(std::begin(ys), std::end(ys), tab.y);
  openPopup(0, justCommit());
  type(1, 4, 12); // the second point's input: 50 % of 4 .. 20 mA
  EXPECT_EQ(tab.x[1], 50.0f);
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  EXPECT_EQ(bits(tab.yLow), bits(-7.3318234f));
  EXPECT_EQ(bits(tab.yHigh), bits(104.77123f));
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    if (j != 1) {
      EXPECT_EQ(bits(tab.x[j]), bits(xs[j]));
    }
    EXPECT_EQ(bits(tab.y[j]), bits(ys[j]));
  }
}

// A caption word without text (a language file cut short) is no reason to refuse the popup:
// it opens, that column keeps the caption it had and the other takes its word.
TEST_F(PaviTablePage, PopupOpensWhenItsCaptionWordsAreEmpty) {
  struct Case {
    bool input, output;
  };
  for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(std::string(c.input ? "212" : "no 212") + (c.output ? " 213" : " no 213"));
    SetTableColumnAttribute(popup, CTABIN_TABLE, 1, ATTR_LABEL_TEXT, "input");
    SetTableColumnAttribute(popup, CTABIN_TABLE, 2, ATTR_LABEL_TEXT, "output");
    pavitest::host().words[212] = c.input ? "eingang" : "";
    if (c.output)
      pavitest::host().words[213] = "ausgang";
    else
      pavitest::host().words.erase(213);
    int popped = 0;
    openPopup(1, [&](qxui::test::Driver &d) {
      GetPanelAttribute(popup, ATTR_POPUP, &popped);
      d.commit(popup, CTABIN_TABLE);
    });
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(r->inputState.tabInTable, 1);
    EXPECT_EQ(rows(), r->pars.table[1].points + 4);
    char caption[64] = {};
    GetTableColumnAttribute(popup, CTABIN_TABLE, 1, ATTR_LABEL_TEXT, caption);
    EXPECT_STREQ(caption, c.input ? "Eingang" : "input");
    GetTableColumnAttribute(popup, CTABIN_TABLE, 2, ATTR_LABEL_TEXT, caption);
    EXPECT_STREQ(caption, c.output ? "Ausgang" : "output");
    ui.commit(popup, CTABIN_OK);
    GetPanelAttribute(popup, ATTR_POPUP, &popped);
    EXPECT_EQ(popped, 0);
  }
}

// A record removed during the popup's modal wait ends the page's commit quietly, also when a
// record is made anew at its address before the wait ends: the new record is not touched.
// The new record commonly takes the old one's place in memory, so the pointer alone does not
// tell them apart.
TEST_F(PaviTablePage, PopupWhoseRecordIsGoneTouchesNothing) {
  const int address = r->DeviceAddr;
  const int other = NewPanel(0, "O", 0, 0, 50, 50);
  const int button = NewCtrl(other, CTRL_SQUARE_COMMAND_BUTTON, "B", 1, 1);
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again ? "made anew" : "removed");
    if (!pv::PavisGetConfigFromAddr(address)) {
      r = add(261, 4);
      r->pars.output[0].word = pv::kTableActive;
      pv::ctableSetConfigToPanel(r);
    }
    page = r->win.CTABLE;
    pv::DeviceConfig *fresh = nullptr;
    openPopup(0, [&](qxui::test::Driver &d) {
      pv::devRemoveDevice(address);
      if (again) {
        fresh = add(261, 4);
        SetCtrlVal(fresh->win.CTABLE, CTABLE_STRNUM1, "untouched");
        fresh->inputState.tabInTable = 1;
      }
      d.commit(other, button); // the next event anywhere ends the wait
    });
    EXPECT_EQ(pv::PavisGetConfigFromAddr(address), fresh);
    if (fresh) {
      EXPECT_EQ(textOf(fresh->win.CTABLE, CTABLE_STRNUM1), "untouched");
      EXPECT_EQ(fresh->inputState.tabInTable, 1);
      int popped = 1;
      GetPanelAttribute(fresh->win.CTABIN, ATTR_POPUP, &popped);
      EXPECT_EQ(popped, 0);
    }
  }
}

} // namespace
