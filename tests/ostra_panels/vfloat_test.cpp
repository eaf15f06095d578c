// The free-values panel VFLOAT built through the engine: ids, callbacks, the state the page
// relies on, the parent-only head rows, the fit cases, and a failure in a cell's picture.
#include <gtest/gtest.h>

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using qxm::ostra::panelCallbacks;
using qxm::ostra::vfloatPanel;

class VfloatTest : public ::testing::Test {
protected:
  // gtest builds a new fixture object for each test, so every test starts with its own Driver. The
  // VFLOAT_* globals live outside it and keep their values from one test to the next.
  qxui::test::Driver ui;
};

TEST_F(VfloatTest, DescriptionIsSoundAndIdsAreTheGeneratedConstants) {
  // Comparing with an empty vector, not just testing for emptiness, makes a failure print the
  // messages validate returned.
  EXPECT_EQ(validate(vfloatPanel(), panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(vfloatPanel().controls.size(), 9u);
  // Nine controls take the ids 2 to 10 without a gap. The literal column is there because the
  // description and the constants could shift together and still agree with each other.
  struct {
    const char *name;
    int constant;
    int literal; // the id the page's callback names
    int *global;
  } const rows[] = {
      {"TIME", VFLOAT_ID_TIME, 2, &VFLOAT_TIME},     {"DATE", VFLOAT_ID_DATE, 3, &VFLOAT_DATE},
      {"STOP", VFLOAT_ID_STOP, 4, &VFLOAT_STOP},     {"START", VFLOAT_ID_START, 5, &VFLOAT_START},
      {"CLOSE", VFLOAT_ID_CLOSE, 6, &VFLOAT_CLOSE},  {"SLIDE", VFLOAT_ID_SLIDE, 7, &VFLOAT_SLIDE},
      {"LED", VFLOAT_ID_LED, 8, &VFLOAT_LED},        {"TIMER", VFLOAT_ID_TIMER, 9, &VFLOAT_TIMER},
      {"TABLE", VFLOAT_ID_TABLE, 10, &VFLOAT_TABLE},
  };
  // The build has to come before the loop, which reads the globals through the pointers in rows.
  ASSERT_GT(BuildVFLOAT(0), 0);
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(controlId(vfloatPanel(), r.name), r.constant);
    EXPECT_EQ(r.constant, r.literal);
    EXPECT_EQ(*r.global, r.literal);
  }
}

TEST_F(VfloatTest, StateAfterTheBuild) {
  const int panel = BuildVFLOAT(0);
  ASSERT_GT(panel, 0);
  // The odd start value keeps a failed read from passing as 0 or 1. The check is an EXPECT because
  // gtest's ASSERT macros need a function that returns void, and this lambda returns the value.
  const auto ctrlInt = [&](int control, int code) {
    int v = -12345;
    EXPECT_EQ(GetCtrlAttribute(panel, control, code, &v), 0) << control << "/" << code;
    return v;
  };
  EXPECT_EQ(ctrlInt(VFLOAT_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(ctrlInt(VFLOAT_START, ATTR_DIMMED), 0);
  EXPECT_EQ(ctrlInt(VFLOAT_TIMER, ATTR_ENABLED), 0);
  double interval = 0;
  ASSERT_EQ(GetCtrlAttribute(panel, VFLOAT_TIMER, ATTR_INTERVAL, &interval), 0);
  EXPECT_EQ(interval, 2.0);
  int led = -1, slide = -1, slideMax = -1;
  ASSERT_EQ(GetCtrlVal(panel, VFLOAT_LED, &led), 0);
  ASSERT_EQ(GetCtrlVal(panel, VFLOAT_SLIDE, &slide), 0);
  ASSERT_EQ(GetCtrlAttribute(panel, VFLOAT_SLIDE, ATTR_MAX_VALUE, &slideMax), 0);
  EXPECT_EQ(led, 1);
  EXPECT_EQ(slide, 0);
  EXPECT_EQ(slideMax, 10);
  // Starting from "x" proves that the call wrote the empty string.
  char text[16] = "x";
  ASSERT_EQ(GetCtrlVal(panel, VFLOAT_TIME, text), 0);
  EXPECT_STREQ(text, "");
  // Position 0 is the front. With nine controls the last position is 8, so these two lines pin
  // both ends of the stack: the table in front, the timer at the back.
  EXPECT_EQ(ctrlInt(VFLOAT_TABLE, ATTR_ZPLANE_POSITION), 0);
  EXPECT_EQ(ctrlInt(VFLOAT_TIMER, ATTR_ZPLANE_POSITION), 8);
  // Tab positions count from 0 in id order here: LED has id 8, ids start at 2, and 8 - 2 = 6.
  EXPECT_EQ(ctrlInt(VFLOAT_LED, ATTR_CTRL_TAB_POSITION), 6);
  int scale = -1;
  ASSERT_EQ(GetPanelAttribute(panel, ATTR_SCALE_CONTENTS_ON_RESIZE, &scale), 0);
  EXPECT_EQ(scale, 1); // scaling stays on

  // Callbacks installed by name: the page's panel callback, cmVFLOAT on all but the lamp.
  PanelCallbackPtr pcb = nullptr;
  ASSERT_EQ(GetPanelAttribute(panel, ATTR_CALLBACK_FUNCTION_POINTER, &pcb), 0);
  EXPECT_EQ(pcb, &visuCallb);
  for (int id = VFLOAT_ID_TIME; id <= VFLOAT_ID_TABLE; ++id) {
    CtrlCallbackPtr cb = nullptr;
    ASSERT_EQ(GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb), 0);
    EXPECT_EQ(cb, id == VFLOAT_ID_LED ? nullptr : &cmVFLOAT) << id;
  }

  // The table: 60 rows, 3 titled columns, cells typed by column, row 1's value cell active.
  int rows = 0, columns = 0;
  ASSERT_EQ(GetNumTableRows(panel, VFLOAT_TABLE, &rows), 0);
  ASSERT_EQ(GetNumTableColumns(panel, VFLOAT_TABLE, &columns), 0);
  EXPECT_EQ(rows, 60);
  EXPECT_EQ(columns, 3);
  // The escape \xF6 is one byte, the o umlaut in Latin-1, and ends before the s, which is no hex
  // digit. The letter typed into a UTF-8 source would be two bytes and would not match.
  const char *titles[] = {"Messgr\xF6sse", "Wert", "Einheit"};
  // The three widths add up to 542, which leaves 40 of the 582 pixels for the row labels.
  const int widths[] = {340, 134, 68}; // with the row labels, 582 of the table's 725 pixels
  // Table columns count from 1 and the two arrays from 0, hence c - 1 below.
  for (int c = 1; c <= 3; ++c) {
    char title[32] = "";
    int width = 0;
    ASSERT_EQ(GetTableColumnAttribute(panel, VFLOAT_TABLE, c, ATTR_LABEL_TEXT, title), 0);
    ASSERT_EQ(GetTableColumnAttribute(panel, VFLOAT_TABLE, c, ATTR_COLUMN_WIDTH, &width), 0);
    EXPECT_STREQ(title, titles[c - 1]);
    EXPECT_EQ(width, widths[c - 1]);
  }
  // First row, one from the middle and last row stand for all 60.
  for (const int row : {1, 17, 60})
    for (int c = 1; c <= 3; ++c) {
      SCOPED_TRACE("cell " + std::to_string(c) + "," + std::to_string(row));
      // A cell is addressed as x = column, y = row, so the active cell checked at the end, x 2 and
      // y 1, is row 1 of the column titled Wert.
      const Point cell = MakePoint(c, row);
      int type = -1, dataType = -1, precision = -1, justify = -1;
      ASSERT_EQ(GetTableCellAttribute(panel, VFLOAT_TABLE, cell, ATTR_CELL_TYPE, &type), 0);
      ASSERT_EQ(GetTableCellAttribute(panel, VFLOAT_TABLE, cell, ATTR_DATA_TYPE, &dataType), 0);
      ASSERT_EQ(GetTableCellAttribute(panel, VFLOAT_TABLE, cell, ATTR_PRECISION, &precision), 0);
      ASSERT_EQ(GetTableCellAttribute(panel, VFLOAT_TABLE, cell, ATTR_CELL_JUSTIFY, &justify), 0);
      const bool value = c == 2;
      EXPECT_EQ(type, value ? VAL_CELL_NUMERIC : VAL_CELL_STRING);
      EXPECT_EQ(dataType, value ? VAL_FLOAT : VAL_DOUBLE);
      EXPECT_EQ(precision, value ? 3 : 2);
      EXPECT_EQ(justify, value ? 144 : 0);
      if (value) {
        double v = -1;
        ASSERT_EQ(GetTableCellVal(panel, VFLOAT_TABLE, cell, &v), 0);
        EXPECT_EQ(v, 0.0);
      } else {
        std::string s = "x";
        ASSERT_EQ(GetTableCellVal(panel, VFLOAT_TABLE, cell, &s), 0);
        EXPECT_EQ(s, "");
      }
    }
  Point active{};
  ASSERT_EQ(GetActiveTableCell(panel, VFLOAT_TABLE, &active), 0);
  EXPECT_EQ(active.x, 2);
  EXPECT_EQ(active.y, 1);
  EXPECT_EQ(ctrlInt(VFLOAT_TABLE, ATTR_VSCROLL_OFFSET), 0);
  EXPECT_EQ(ctrlInt(VFLOAT_TABLE, ATTR_HSCROLL_OFFSET), 0);
}

// Returns the attribute codes of the recorded panel settings in call order, repeats included. The
// prefix is 18 characters long, so "setPanelAttribute 532 -2147483648" is cut from position 18 to
// the next space at 21 and gives "532".
std::vector<std::string> panelCodes(const RecordingFacade &rec) {
  std::vector<std::string> codes;
  for (const std::string &c : rec.calls("setPanelAttribute "))
    codes.push_back(c.substr(18, c.find(' ', 18) - 18));
  return codes;
}

TEST_F(VfloatTest, ParentZeroSkipsTheChildSettings) {
  const int parent = NewPanel(0, "Treiber", 0, 0, 800, 1200);
  // Two recorders keep the logs of the two builds apart so that they can be compared.
  RecordingFacade withParent, withoutParent;
  ASSERT_GT(buildPanel(vfloatPanel(), parent, panelCallbacks(), withParent), 0);
  ASSERT_GT(buildPanel(vfloatPanel(), 0, panelCallbacks(), withoutParent), 0);
  const std::vector<std::string> head = {"501",  "513", "550", "552", "570", "571", "572",
                                         "1991", "576", "584", "588", "589", "619", "621"};
  std::vector<std::string> got = panelCodes(withParent);
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 14), head);
  got = panelCodes(withoutParent);
  // Seven of the 14 head codes drop out without a parent: 550, 572, 1991, 576, 584, 588 and 589.
  // The offsets in the next check are these head lengths plus one, 14 + 1 and 7 + 1, because each
  // log has one more entry to pass over.
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 7),
            (std::vector<std::string>{"501", "513", "552", "570", "571", "619", "621"}));
  // Everything after the head is the same call for call.
  EXPECT_EQ(std::vector<std::string>(withParent.log.begin() + 15, withParent.log.end()),
            std::vector<std::string>(withoutParent.log.begin() + 8, withoutParent.log.end()));
}

// At p 100 the expected size is 520 x 770 scaled by the monitor against 1680 x 1020, fractions
// dropped: for 1920 x 1080, 520 * 1080 / 1020 = 550.6 gives 550 and 770 * 1920 / 1680 = 880. At p
// 50 the height lies halfway, at 535. With p 0 and p -1 the size stays as described and the
// monitor is not asked; a shrink of one percent of the difference would already have turned 520
// into 519.
TEST_F(VfloatTest, FitCases) {
  struct {
    int width, height, p;
    int expectHeight, expectWidth;
    bool asksMonitor;
  } const cases[] = {
      {1920, 1080, 0, 520, 770, false}, {1920, 1080, -1, 520, 770, false}, {1680, 1020, 100, 520, 770, true},
      {1680, 1020, 37, 520, 770, true}, {1920, 1080, 100, 550, 880, true}, {1920, 1080, 50, 535, 824, true},
      {1024, 768, 100, 391, 469, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " p" + std::to_string(c.p));
    // Both driver settings must be in place before buildPanel, since the fit is part of the build.
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    RecordingFacade rec;
    const int panel = buildPanel(vfloatPanel(), 0, panelCallbacks(), rec);
    ASSERT_GT(panel, 0);
    int h = 0, w = 0;
    ASSERT_EQ(GetPanelAttribute(panel, ATTR_HEIGHT, &h), 0);
    ASSERT_EQ(GetPanelAttribute(panel, ATTR_WIDTH, &w), 0);
    EXPECT_EQ(h, c.expectHeight);
    EXPECT_EQ(w, c.expectWidth);
    EXPECT_EQ(rec.calls("getMonitor").empty(), !c.asksMonitor);
    // Whatever the fit did to top and left, the panel ends centred.
    const auto last = std::vector<std::string>(rec.log.end() - 2, rec.log.end());
    EXPECT_EQ(last,
              (std::vector<std::string>{"setPanelAttribute 532 -2147483648", "setPanelAttribute 531 -2147483648"}));
  }
}

// The expected numbers count calls, not distinct settings, so leaving out a repeated setting
// changes them even if the finished panel looks the same.
TEST_F(VfloatTest, CallCountsOfTheTable) {
  RecordingFacade rec;
  ASSERT_GT(buildPanel(vfloatPanel(), 0, panelCallbacks(), rec), 0);
  // Per row 41 settings and 2 after the table's 1599; a column has 1620 and its width in
  // place of the row height (42 + 2); a cell 40 + 2 and its picture swap (type to 2 and
  // back); the table's 1599 is re-set once in each of the 243 blocks.
  EXPECT_EQ(rec.calls("setTableRowAttribute").size(), 60u * 43);
  EXPECT_EQ(rec.calls("setTableColumnAttribute").size(), 3u * 44);
  EXPECT_EQ(rec.calls("setTableCellVal").size(), 180u);
  EXPECT_EQ(rec.calls("setTableCellAttribute").size(), 180u * (42 + 2));
  // One call for the table itself and one for each block: 60 rows, 3 columns and 180 cells, 244 in
  // all.
  EXPECT_EQ(rec.calls("setCtrlAttribute 10 1599 0").size(), 1u + 60 + 3 + 180);
  // The same setting goes to row 1 twice, and both calls are among the 43 of that row.
  EXPECT_EQ(rec.calls("setTableRowAttribute 10 1 1621 1").size(), 2u);
  EXPECT_EQ(rec.calls("setNumericColorRamp 7 16711680 0 0").size(), 1u);
  EXPECT_EQ(rec.liveBitmaps(), 0);
}

TEST_F(VfloatTest, FailureInACellPictureKeepsThePanelAndReleasesTheBitmap) {
  // The marker shows that the 10 found afterwards was stored by this build, not left over from an
  // earlier test.
  VFLOAT_TABLE = -555;
  RecordingFacade rec;
  rec.failCode = UIEInvalidBitmap;
  // The match is on the whole entry, so just the picture of column 2, row 30 fails, in the middle
  // of the table.
  rec.failIf = [](const std::string &c) { return c == "setTableCellVal 10 (2,30) bitmap"; };
  EXPECT_EQ(buildPanel(vfloatPanel(), 0, panelCallbacks(), rec), UIEInvalidBitmap);
  // The release of the bitmap is the last call, so no panel is discarded after it.
  EXPECT_EQ(rec.log.back(), "discardBitmap");
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_EQ(VFLOAT_TABLE, 10);
  // The active cell is set after the cells are filled, a step this build does not reach.
  EXPECT_TRUE(rec.calls("setActiveTableCell").empty());
}

TEST_F(VfloatTest, FailedCreationLeavesItsCodeInTheGlobal) {
  // Markers again: they tell a global that the build wrote from one it did not touch.
  VFLOAT_LED = VFLOAT_TIMER = -555;
  RecordingFacade rec;
  rec.failCode = UIEOperationNotApplicable;
  // rfind with position 0 is a test for the start of the string; the rest of the entry may be
  // anything.
  rec.failIf = [](const std::string &c) { return c.rfind("newCtrl 262", 0) == 0; };
  EXPECT_EQ(buildPanel(vfloatPanel(), 0, panelCallbacks(), rec), UIEOperationNotApplicable);
  // The three globals show where the build stopped: SLIDE was created and holds its id 7, LED
  // holds the error code in place of an id, and TIMER, next in order, still has the marker.
  EXPECT_EQ(VFLOAT_SLIDE, 7);
  EXPECT_EQ(VFLOAT_LED, UIEOperationNotApplicable);
  EXPECT_EQ(VFLOAT_TIMER, -555);
  EXPECT_EQ(rec.log.back(), "newCtrl 262  473 12");
}

} // namespace
