// The mean-value, limit and logic pages and the logic popups built through the engine: sound
// descriptions, ids in creation order, stacking, the fit to the monitor, the limit table's
// cells and pictures, the logic page's built selections and value types.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/climit.h>
#include <qxm/sorn/panels/clogic.h>
#include <qxm/sorn/panels/cmean.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace sorntest {
namespace {

namespace bd = qxm::builder;

// Unlike the suites built on Core, these tests need no device record: the panels come straight
// from their descriptions, and only the simulated screen in ui matters.
class LogicPanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  // Height, width, top, left of a panel built on that monitor at that adjustment.
  std::vector<int> fitted(int (*build)(int), int percent, int width, int height) {
    // Adjustment and monitor are set before the build, because the attributes read below are the
    // ones the build leaves behind.
    ui.setResolutionAdjustment(percent);
    ui.setMonitor(1, 0, 0, width, height);
    // Parent 0 makes a top-level panel, so top and left are positions on the screen and not inside
    // another panel.
    const int p = build(0);
    // EXPECT is used because gtest's ASSERT macros only work in functions returning void. The run
    // goes on after a failed build, and the -1 fill makes a value that was not delivered stand out
    // in the comparison.
    EXPECT_GT(p, 0);
    std::vector<int> v(4, -1);
    GetPanelAttribute(p, ATTR_HEIGHT, &v[0]);
    GetPanelAttribute(p, ATTR_WIDTH, &v[1]);
    GetPanelAttribute(p, ATTR_TOP, &v[2]);
    GetPanelAttribute(p, ATTR_LEFT, &v[3]);
    // The handle is invalid from here on, so the four values are copied first. Discarding also
    // keeps the many calls in one test from piling up panels.
    DiscardPanel(p);
    return v;
  }
};

// Plain functions of type int(int), the pointer type that fitted takes; each passes the parent on
// and returns the builder's panel handle.
int buildCmean(int parent) { return sn::BuildCMEAN(parent); }
int buildClimit(int parent) { return sn::BuildCLIMIT(parent); }
int buildClogic(int parent) { return sn::BuildCLOGIC(parent); }
int buildClogict(int parent) { return sn::BuildCLOGICT(parent); }
int buildClogicout(int parent) { return sn::BuildCLOGICOUT(parent); }

TEST_F(LogicPanels, DescriptionsAreSoundAndIdsFollowTheCreationOrder) {
  for (const bd::PanelSpec *p :
       {&sn::cmeanPanel(), &sn::climitPanel(), &sn::clogicPanel(), &sn::clogictPanel(), &sn::clogicoutPanel()}) {
    SCOPED_TRACE(p->name);
    // Comparing with an empty list, not just testing for emptiness, makes gtest print the reported
    // problems when a description is unsound.
    EXPECT_EQ(bd::validate(*p, sn::panelCallbacks()), std::vector<std::string>{});
  }
  // Looks each name up in the description and compares the result with the fixed id constant, so a
  // control inserted or moved ahead of a checked one shows up here.
  const auto ids = [](const bd::PanelSpec &spec, const std::vector<std::pair<const char *, int>> &expected) {
    for (const auto &[name, id] : expected)
      EXPECT_EQ(bd::controlId(spec, name), id) << spec.name << " " << name;
  };
  ids(sn::cmeanPanel(), {{"DECORATION_5", sn::CMEAN_ID_DECORATION_5},
                         {"MEAN20", sn::CMEAN_ID_MEAN20},
                         {"MEAN12", sn::CMEAN_ID_MEAN12},
                         {"SYNC1", sn::CMEAN_ID_SYNC1},
                         {"ATTR11", sn::CMEAN_ID_ATTR11},
                         {"MEAN11", sn::CMEAN_ID_MEAN11},
                         {"INTERVAL", sn::CMEAN_ID_INTERVAL}});
  EXPECT_EQ(sn::cmeanPanel().controls.size(), 38u);
  // 38 controls numbered without a gap from 2 end at 39, since 2 + 38 - 1 = 39.
  EXPECT_EQ(sn::CMEAN_ID_INTERVAL, 39);
  ids(sn::clogicPanel(), {{"DECORATION", sn::CLOGIC_ID_DECORATION},
                          {"PICTURE", sn::CLOGIC_ID_PICTURE},
                          {"SWITCH1", sn::CLOGIC_ID_SWITCH1},
                          {"LED1", sn::CLOGIC_ID_LED1}});
  EXPECT_EQ(sn::clogicPanel().controls.size(), 72u);
  ids(sn::clogictPanel(), {{"OK", sn::CLOGICT_ID_OK}, {"LSINDEX", sn::CLOGICT_ID_LSINDEX}});
  EXPECT_EQ(sn::clogictPanel().controls.size(), 14u);
  ids(sn::clogicoutPanel(), {{"OK", sn::CLOGICOUT_ID_OK}, {"INVOUT", sn::CLOGICOUT_ID_INVOUT}});
  EXPECT_EQ(sn::clogicoutPanel().controls.size(), 21u);
  // Every control has a plane of its own, 0 to n - 1.
  for (const bd::PanelSpec *p : {&sn::cmeanPanel(), &sn::clogicPanel(), &sn::clogictPanel(), &sn::clogicoutPanel()}) {
    // Sets drop duplicates, so a name listed twice or a plane shared by two controls makes the set
    // smaller than the control count.
    std::set<std::string> names;
    std::set<int> planes;
    for (const bd::Place &z : p->zOrder) {
      names.insert(z.name);
      planes.insert(z.value);
    }
    EXPECT_EQ(names.size(), p->controls.size()) << p->name;
    EXPECT_EQ(planes.size(), p->controls.size()) << p->name;
    // A std::set is sorted, so rbegin is the highest plane. For the mean page that is 37: 38
    // different planes from 0 up to 37 leave no gap.
    EXPECT_EQ(*planes.rbegin(), static_cast<int>(p->controls.size()) - 1) << p->name;
  }
}

TEST_F(LogicPanels, TheMeanPageBuildsTheSameIdsAndItsInterval) {
  const int a = sn::BuildCMEAN(0);
  ASSERT_GT(a, 0);
  // The id is copied between the two builds, so that a different id assigned by the second build
  // would be noticed.
  const int first = sn::CMEAN_INTERVAL;
  const int b = sn::BuildCMEAN(0);
  ASSERT_GT(b, 0);
  EXPECT_EQ(sn::CMEAN_INTERVAL, first);
  int n = 0;
  GetNumListItems(b, sn::CMEAN_INTERVAL, &n);
  EXPECT_EQ(n, 23);
  char label[32] = "";
  // List indices start at 0, so index 22 below is the last of the 23 entries. The trailing blank
  // belongs to the expected label.
  GetLabelFromIndex(b, sn::CMEAN_INTERVAL, 7, label);
  EXPECT_STREQ(label, "12 s ");
  GetLabelFromIndex(b, sn::CMEAN_INTERVAL, 22, label);
  EXPECT_STREQ(label, "1h");
  int z = -1;
  GetCtrlAttribute(b, sn::CMEAN_DECORATION_5, ATTR_ZPLANE_POSITION, &z);
  // Plane 0 is the front and the highest number the back, so this decoration lies behind the other
  // 37 controls.
  EXPECT_EQ(z, 37);
  GetCtrlAttribute(b, sn::CMEAN_STRNUMMEANS, ATTR_ZPLANE_POSITION, &z);
  EXPECT_EQ(z, 0);
}

TEST_F(LogicPanels, ThePagesFitTheMonitor) {
  // The expected sizes fit a base of 535 by 788 on a 1680 by 1020 monitor, with height and width
  // scaled separately and fractions dropped. At 100 percent, 535 * 1080 / 1020 = 566.5 gives 566
  // and 788 * 1920 / 1680 = 900.6 gives 900. The left edge follows the width: 10 * 900 / 788 =
  // 11.4 gives 11.
  EXPECT_EQ(fitted(buildCmean, 100, 1920, 1080), (std::vector<int>{566, 900, 3, 11}));
  // At 50 percent only half of the difference counts: the width factor is 1 - 0.5 * (1 - 1280 /
  // 1680) = 0.881, and 788 * 0.881 gives 694.
  EXPECT_EQ(fitted(buildCmean, 50, 1280, 1024), (std::vector<int>{536, 694, 3, 8}));
  EXPECT_EQ(fitted(buildCmean, 100, 1680, 1020), (std::vector<int>{535, 788, 3, 10}));
  EXPECT_EQ(fitted(buildClimit, 100, 3840, 2160), (std::vector<int>{1132, 1801, 6, 22}));
  EXPECT_EQ(fitted(buildClimit, 100, 1366, 768), (std::vector<int>{402, 640, 2, 8}));
  // Adjustment 0 keeps the base size even on a large monitor; the -1 case below expects the same.
  EXPECT_EQ(fitted(buildClimit, 0, 3840, 2160), (std::vector<int>{535, 788, 3, 10}));
  EXPECT_EQ(fitted(buildClogic, 50, 1920, 1080), (std::vector<int>{550, 844, 3, 10}));
  EXPECT_EQ(fitted(buildClogic, 100, 1024, 768), (std::vector<int>{402, 480, 2, 6}));
  EXPECT_EQ(fitted(buildClogic, 100, 1680, 1050), (std::vector<int>{550, 788, 3, 10}));
  EXPECT_EQ(fitted(buildClogic, -1, 1920, 1080), (std::vector<int>{535, 788, 3, 10}));
  // The popups are centred after the fit: their sizes.
  EXPECT_EQ(std::vector<int>(fitted(buildClogict, 100, 1920, 1080)).front(), 169);
  // Index 1 is the width and index 0 the height. For the last two lines, 308 * 768 / 1020 = 231.9
  // gives 231, while adjustment 0 leaves 308.
  EXPECT_EQ(fitted(buildClogict, 100, 1024, 768)[1], 210);
  EXPECT_EQ(fitted(buildClogicout, 100, 1920, 1080)[1], 420);
  EXPECT_EQ(fitted(buildClogicout, 100, 1024, 768)[0], 231);
  EXPECT_EQ(fitted(buildClogicout, 0, 1024, 768)[0], 308);
}

TEST_F(LogicPanels, TheLimitTableAfterItsBuild) {
  // The recorder logs the engine's calls and still builds a real panel, so the test can check both
  // the sequence of calls and the finished table.
  bd::RecordingFacade rec;
  const int p = bd::buildPanel(sn::climitPanel(), 0, sn::panelCallbacks(), rec);
  ASSERT_GT(p, 0);
  // Bitmaps made for the cells during the build must be discarded again by its end.
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_EQ(rec.calls("setTableCellVal").size(), 32u);
  // The table's own 1599: its block, 8 rows, 4 columns and 32 cells.
  EXPECT_EQ(rec.calls("setCtrlAttribute " + std::to_string(sn::CLIMIT_TABLE) + " 1599 0").size(), 45u);
  // A cell's block opens with 1599 and gives its data type after the text background.
  const auto cell = rec.calls("setTableCellAttribute " + std::to_string(sn::CLIMIT_TABLE) + " (2,1) ");
  // Guards the fixed indices used below; a shorter log would otherwise be read past its end.
  ASSERT_GE(cell.size(), 14u);
  EXPECT_NE(cell[0].find(" 1599 0"), std::string::npos);
  EXPECT_NE(cell[9].find(" 690 "), std::string::npos);
  EXPECT_NE(cell[10].find(" 710 3"), std::string::npos);
  const struct {
    int column, row, type, dataType, digits, justify;
    const char *text;
  } cells[] = {{2, 1, VAL_CELL_NUMERIC, VAL_FLOAT, 4, 160, "250"},
               {2, 4, VAL_CELL_NUMERIC, VAL_FLOAT, 4, 160, ""},
               {4, 8, VAL_CELL_STRING, VAL_DOUBLE, 2, 0, "V"},
               {1, 5, VAL_CELL_STRING, VAL_DOUBLE, 2, 0, ""}};
  for (const auto &c : cells) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    // A table point is column first, then row, both counted from 1.
    const Point at = MakePoint(c.column, c.row);
    int v = -1;
    GetTableCellAttribute(p, sn::CLIMIT_TABLE, at, ATTR_CELL_TYPE, &v);
    EXPECT_EQ(v, c.type);
    GetTableCellAttribute(p, sn::CLIMIT_TABLE, at, ATTR_DATA_TYPE, &v);
    EXPECT_EQ(v, c.dataType);
    GetTableCellAttribute(p, sn::CLIMIT_TABLE, at, ATTR_PRECISION, &v);
    EXPECT_EQ(v, c.digits);
    GetTableCellAttribute(p, sn::CLIMIT_TABLE, at, ATTR_CELL_JUSTIFY, &v);
    EXPECT_EQ(v, c.justify);
    // The "?" start matters for the cells whose expected text is empty: a read that delivers
    // nothing cannot pass for an empty default.
    char text[16] = "?";
    GetTableCellAttribute(p, sn::CLIMIT_TABLE, at, ATTR_DFLT_STRING_CELL_VALUE, text);
    EXPECT_STREQ(text, c.text);
  }
  int mode = -1;
  GetTableCellAttribute(p, sn::CLIMIT_TABLE, MakePoint(1, 5), ATTR_CELL_MODE, &mode);
  EXPECT_EQ(mode, 0);
  // The cells receive bitmaps while the table is built, but none may keep the picture type
  // afterwards.
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 4; ++column) {
      int type = -1;
      GetTableCellAttribute(p, sn::CLIMIT_TABLE, MakePoint(column, row), ATTR_CELL_TYPE, &type);
      EXPECT_NE(type, VAL_CELL_PICTURE);
    }
  Point active{};
  ASSERT_EQ(GetActiveTableCell(p, sn::CLIMIT_TABLE, &active), 0);
  EXPECT_EQ(active.x, 1);
  EXPECT_EQ(active.y, 8);
  char title[32] = "";
  GetTableColumnAttribute(p, sn::CLIMIT_TABLE, 1, ATTR_LABEL_TEXT, title);
  EXPECT_STREQ(title, "Messgr\xF6sse");
  // Built without a parent, the five parent-only settings are left out.
  for (const int code : {550, 576, 577, 595, 578})
    EXPECT_TRUE(rec.calls("setPanelAttribute " + std::to_string(code) + " ").empty()) << code;
  const int parent = NewPanel(0, "Eltern", 0, 0, 600, 900);
  // A recorder of its own keeps the calls of the parentless build out of these counts.
  bd::RecordingFacade child;
  ASSERT_GT(bd::buildPanel(sn::climitPanel(), parent, sn::panelCallbacks(), child), 0);
  for (const int code : {550, 576, 577, 595, 578})
    EXPECT_EQ(child.calls("setPanelAttribute " + std::to_string(code) + " ").size(), 1u) << code;
}

TEST_F(LogicPanels, TheLimitTablesPicturesAndAFailureInACell) {
  // Simulates a bitmap that cannot be made although the call reports success: the fifth one is
  // released and its handle set to 0. The counter runs ahead of the handle test, so each call
  // counts.
  struct NoFifth : bd::RecordingFacade {
    int n = 0;
    int getUserBitmapFromText(const char *text, int version, int *bitmap) override {
      const int r = RecordingFacade::getUserBitmapFromText(text, version, bitmap);
      if (++n == 5 && *bitmap > 0) {
        discardBitmap(*bitmap);
        *bitmap = 0;
      }
      return r;
    }
  } none;
  ASSERT_GT(bd::buildPanel(sn::climitPanel(), 0, sn::panelCallbacks(), none), 0);
  const std::string table = std::to_string(sn::CLIMIT_TABLE);
  // Cells are filled row by row, four to a row, so the fifth bitmap belongs to column 1 of row 2.
  // Only that cell is skipped and the build still succeeds: 32 - 1 = 31.
  EXPECT_EQ(none.calls("setTableCellVal").size(), 31u);
  EXPECT_TRUE(none.calls("setTableCellVal " + table + " (1,2)").empty());
  EXPECT_TRUE(none.calls("getTableCellAttribute " + table + " (1,2)").empty());

  bd::RecordingFacade rec;
  rec.failCode = -12;
  // rfind with position 0 tests whether the call starts with this text. Here a call itself fails,
  // so the build must stop, return the code, free its bitmaps and never reach the next cell,
  // (4,7).
  rec.failIf = [&](const std::string &call) { return call.rfind("setTableCellVal " + table + " (3,7)", 0) == 0; };
  EXPECT_EQ(bd::buildPanel(sn::climitPanel(), 0, sn::panelCallbacks(), rec), -12);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_TRUE(rec.calls("setTableCellAttribute " + table + " (4,7)").empty());
}

TEST_F(LogicPanels, TheLogicPageAsBuilt) {
  const int p = sn::BuildCLOGIC(0);
  ASSERT_GT(p, 0);
  // GetCtrlVal writes in the control's own data type, so the variable must have that width: one
  // byte for first-stage gates, two for the second stage, where 65534 would not fit a byte. The
  // cast to int makes gtest print a number instead of a character.
  const auto u8 = [&](int control) {
    unsigned char v = 0;
    EXPECT_EQ(GetCtrlVal(p, control, &v), 0);
    return static_cast<int>(v);
  };
  const auto u16 = [&](int control) {
    unsigned short v = 0;
    EXPECT_EQ(GetCtrlVal(p, control, &v), 0);
    return static_cast<int>(v);
  };
  const auto i32 = [&](int control) {
    int v = -1;
    GetCtrlVal(p, control, &v);
    return v;
  };
  EXPECT_EQ(u8(sn::CLOGIC_FUNC11), 128);
  EXPECT_EQ(u8(sn::CLOGIC_FUNC12), 254);
  EXPECT_EQ(u16(sn::CLOGIC_FUNC21), 27030);
  EXPECT_EQ(u16(sn::CLOGIC_FUNC22), 65534);
  for (int c : {sn::CLOGIC_INV3, sn::CLOGIC_INV6, sn::CLOGIC_INV7, sn::CLOGIC_INV8, sn::CLOGIC_FLIPFLOP2})
    EXPECT_EQ(i32(c), 1) << c;
  for (int c : {sn::CLOGIC_INV1, sn::CLOGIC_INV2, sn::CLOGIC_INV4, sn::CLOGIC_INV5, sn::CLOGIC_FLIPFLOP1})
    EXPECT_EQ(i32(c), 0) << c;
  EXPECT_EQ(i32(sn::CLOGIC_OUT3), 1);
  char label[16] = "";
  int index = -1;
  // Labels are fetched by index, not by value, so the index of the current selection is asked for
  // first.
  GetCtrlIndex(p, sn::CLOGIC_OUT3, &index);
  GetLabelFromIndex(p, sn::CLOGIC_OUT3, index, label);
  EXPECT_STREQ(label, "DO2");
  for (int c : {sn::CLOGIC_RESET1, sn::CLOGIC_STRRESET1}) {
    int visible = -1;
    GetCtrlAttribute(p, c, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 0);
  }
  std::string marker;
  GetCtrlVal(p, sn::CLOGIC_F5, &marker);
  EXPECT_EQ(marker, "1");
  // XOR on the stages: 150 in the first, 27030 in the second; NOR gives 1 on both.
  ASSERT_EQ(ui.setIndex(p, sn::CLOGIC_FUNC13, 4), 0);
  // 150 is binary 10010110: bits 1, 2, 4 and 7 are set, the positions with an odd number of ones.
  // 27030 continues the same pattern over 16 bits, and 1 sets bit 0 alone.
  EXPECT_EQ(u8(sn::CLOGIC_FUNC13), 150);
  ASSERT_EQ(ui.setIndex(p, sn::CLOGIC_FUNC22, 4), 0);
  EXPECT_EQ(u16(sn::CLOGIC_FUNC22), 27030);
  ASSERT_EQ(ui.setIndex(p, sn::CLOGIC_FUNC14, 3), 0);
  EXPECT_EQ(u8(sn::CLOGIC_FUNC14), 1);
  // The output rings report to nobody.
  bd::RecordingFacade rec;
  ASSERT_GT(bd::buildPanel(sn::clogicPanel(), 0, sn::panelCallbacks(), rec), 0);
  for (int c : {sn::CLOGIC_OUT1, sn::CLOGIC_OUT3})
    EXPECT_TRUE(rec.calls("setCtrlAttribute " + std::to_string(c) + " 513 ").empty()) << c;
  // The counter-check: the same query finds one call for an input control, so the empty results
  // above do not come from a search text that never matches.
  EXPECT_EQ(rec.calls("setCtrlAttribute " + std::to_string(sn::CLOGIC_INP1) + " 513 ").size(), 1u);
}

TEST_F(LogicPanels, ThePopupsAsBuilt) {
  const int out = sn::BuildCLOGICOUT(0);
  ASSERT_GT(out, 0);
  int n = 0;
  GetNumListItems(out, sn::CLOGICOUT_DOUT, &n);
  EXPECT_EQ(n, 3);
  int value = -1;
  GetValueFromIndex(out, sn::CLOGICOUT_DOUT, 2, &value);
  EXPECT_EQ(value, 2);
  int flag = -1;
  GetCtrlAttribute(out, sn::CLOGICOUT_LSINDEX, ATTR_VISIBLE, &flag);
  EXPECT_EQ(flag, 0);
  GetCtrlAttribute(out, sn::CLOGICOUT_EVENT, ATTR_DIMMED, &flag);
  EXPECT_EQ(flag, 1);
  const int t = sn::BuildCLOGICT(0);
  ASSERT_GT(t, 0);
  char title[32] = "";
  GetPanelAttribute(t, ATTR_TITLE, title);
  EXPECT_STREQ(title, "Verz\xF6gerungen");
  // Both start values differ from the expected ones, so a read that changes nothing fails the
  // test.
  double max = 0, min = -1;
  GetCtrlAttribute(t, sn::CLOGICT_DELAYON, ATTR_MAX_VALUE, &max);
  GetCtrlAttribute(t, sn::CLOGICT_DELAYON, ATTR_MIN_VALUE, &min);
  EXPECT_EQ(min, 0.0);
  // The control itself sets no upper bound; clogicCheckLimits is what brings larger delays, such
  // as 6001, down to 6000.
  EXPECT_TRUE(std::isinf(max));
  int digits = -1;
  GetCtrlAttribute(t, sn::CLOGICT_DELAYOFF, ATTR_PRECISION, &digits);
  // One decimal suits delays kept in tenths of a second: a stored 25 is printed as 2.5 s.
  EXPECT_EQ(digits, 1);
  int tab = -1;
  GetCtrlAttribute(t, sn::CLOGICT_CANCEL, ATTR_CTRL_TAB_POSITION, &tab);
  EXPECT_EQ(tab, 1);
}

} // namespace
} // namespace sorntest
