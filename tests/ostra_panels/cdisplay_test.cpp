// The LED display pages: the parameter page's state after the build, the two table pages'
// shape, cells and side controls, their fit to the screen and a failure in the middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisplay.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;

class DisplayPanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  void SetUp() override { ui.setResolutionAdjustment(0); }
  template <class T> static T cellAttr(int panel, int table, int column, int row, int code) {
    T v{};
    GetTableCellAttribute(panel, table, MakePoint(column, row), code, &v);
    return v;
  }
};

TEST_F(DisplayPanels, IdsFollowTheCreationOrder) {
  for (const PanelSpec *p : {&cdispparPanel(), &cdispfullPanel(), &cdispharmPanel()}) {
    SCOPED_TRACE(p->name);
    EXPECT_EQ(validate(*p, panelCallbacks()), std::vector<std::string>{});
  }
  EXPECT_EQ(cdispparPanel().controls.size(), 58u);
  EXPECT_EQ(cdispfullPanel().controls.size(), 14u);
  EXPECT_EQ(cdispharmPanel().controls.size(), 14u);
  ASSERT_GT(BuildCDISPPAR(0), 0);
  ASSERT_GT(BuildCDISPFULL(0), 0);
  ASSERT_GT(BuildCDISPHARM(0), 0);
  EXPECT_EQ(CDISPPAR_PREVUSER, 2);
  EXPECT_EQ(CDISPPAR_PREFINDEX, CDISPPAR_ID_PREFINDEX);
  EXPECT_EQ(CDISPPAR_PREFINDEX, 59);
  EXPECT_EQ(CDISPFULL_VISIBILITY, 2);
  EXPECT_EQ(CDISPFULL_STRDEACTIVE, CDISPFULL_ID_STRDEACTIVE);
  EXPECT_EQ(CDISPHARM_HARM, CDISPHARM_ID_HARM);
  EXPECT_EQ(CDISPHARM_HARM, 15);
}

TEST_F(DisplayPanels, ParameterPageRingsAndRanges) {
  const int p = BuildCDISPPAR(0);
  ASSERT_GT(p, 0);
  const struct {
    int control, count, index;
    int value;
    const char *label;
  } rings[] = {{CDISPPAR_MODE, 4, 3, 3, "Loop Mode"},
               {CDISPPAR_PREFINDEX, 21, 0, -1, "---"},
               {CDISPPAR_PREFINDEX, 21, 20, 19, "20"}};
  for (const auto &r : rings) {
    int count = 0, value = -9;
    std::string label;
    GetNumListItems(p, r.control, &count);
    GetValueFromIndex(p, r.control, r.index, &value);
    GetLabelFromIndex(p, r.control, r.index, &label);
    EXPECT_EQ(count, r.count);
    EXPECT_EQ(value, r.value);
    EXPECT_EQ(label, r.label);
  }
  int type = -1;
  GetCtrlAttribute(p, CDISPPAR_MODE, ATTR_DATA_TYPE, &type);
  EXPECT_EQ(type, VAL_UNSIGNED_CHAR);
  GetCtrlAttribute(p, CDISPPAR_PREFINDEX, ATTR_DATA_TYPE, &type);
  EXPECT_EQ(type, VAL_INTEGER);
  const struct {
    int control;
    double min, max;
  } ranges[] = {{CDISPPAR_REFRATE, 0.0, 6000.0}, {CDISPPAR_UTC, -14.0, 14.0},  {CDISPPAR_BRIGHT, 0, 12},
                {CDISPPAR_REMAINTIME, 2, 10},    {CDISPPAR_BACKTIME, 10, 255}, {CDISPPAR_USERPAGEINDEX, 1, 20}};
  for (const auto &r : ranges) {
    double min = -1, max = -1;
    GetCtrlAttribute(p, r.control, ATTR_MIN_VALUE, &min);
    GetCtrlAttribute(p, r.control, ATTR_MAX_VALUE, &max);
    EXPECT_EQ(min, r.min) << r.control;
    EXPECT_EQ(max, r.max) << r.control;
  }
  int height = 0, width = 0;
  GetPanelAttribute(p, ATTR_HEIGHT, &height);
  GetPanelAttribute(p, ATTR_WIDTH, &width);
  EXPECT_EQ(height, 478);
  EXPECT_EQ(width, 768);
}

TEST_F(DisplayPanels, FullTableShapeCellsAndStart) {
  const int p = BuildCDISPFULL(0);
  ASSERT_GT(p, 0);
  const int t = CDISPFULL_VISIBILITY;
  int rows = 0, columns = 0;
  GetNumTableRows(p, t, &rows);
  GetNumTableColumns(p, t, &columns);
  EXPECT_EQ(rows, 23);
  EXPECT_EQ(columns, 8);
  int h = 0;
  GetTableRowAttribute(p, t, 1, ATTR_ROW_HEIGHT, &h);
  EXPECT_EQ(h, 41);
  GetTableRowAttribute(p, t, 23, ATTR_ROW_HEIGHT, &h);
  EXPECT_EQ(h, 40);
  const int widths[8] = {77, 78, 78, 89, 85, 101, 98, 96};
  for (int c = 1; c <= 8; ++c) {
    int w = 0;
    GetTableColumnAttribute(p, t, c, ATTR_COLUMN_WIDTH, &w);
    EXPECT_EQ(w, widths[c - 1]) << c;
  }
  for (int row = 1; row <= 23; ++row)
    for (int column = 1; column <= 8; ++column) {
      EXPECT_EQ(cellAttr<int>(p, t, column, row, ATTR_CELL_MODE), column == 1 && row == 11 ? 0 : 1);
      EXPECT_EQ(cellAttr<int>(p, t, column, row, ATTR_CELL_TYPE), VAL_CELL_STRING);
    }
  std::string text;
  GetTableCellVal(p, t, MakePoint(1, 12), &text);
  EXPECT_EQ(text, "D1\nD2\nD3\n");
  GetTableCellVal(p, t, MakePoint(6, 10), &text);
  EXPECT_EQ(text, "");
  Point active{0, 0};
  GetActiveTableCell(p, t, &active);
  EXPECT_EQ(active.x, 2);
  EXPECT_EQ(active.y, 19);
  int offset = 0;
  GetCtrlAttribute(p, t, ATTR_VSCROLL_OFFSET, &offset);
  EXPECT_EQ(offset, 559);
  GetCtrlVal(p, CDISPFULL_STRMARK, &text);
  EXPECT_EQ(text, "Markierter Bereich");
}

TEST_F(DisplayPanels, HarmonicsTableLabelsAndStart) {
  const int p = BuildCDISPHARM(0);
  ASSERT_GT(p, 0);
  const int t = CDISPHARM_VISIBILITY;
  std::string label;
  GetTableRowAttribute(p, t, 1, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "H2");
  GetTableRowAttribute(p, t, 49, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "H50");
  GetTableColumnAttribute(p, t, 1, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "U1X");
  GetTableColumnAttribute(p, t, 6, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "I3X");
  int h = 0, w = 0;
  GetTableRowAttribute(p, t, 7, ATTR_ROW_HEIGHT, &h);
  GetTableColumnAttribute(p, t, 3, ATTR_COLUMN_WIDTH, &w);
  EXPECT_EQ(h, 25);
  EXPECT_EQ(w, 50);
  EXPECT_EQ(cellAttr<int>(p, t, 6, 49, ATTR_CELL_TYPE), VAL_CELL_STRING);
  Point active{0, 0};
  GetActiveTableCell(p, t, &active);
  EXPECT_EQ(active.x, 1);
  EXPECT_EQ(active.y, 1);
  int harm = 0;
  GetCtrlVal(p, CDISPHARM_HARM, &harm);
  EXPECT_EQ(harm, 50);
}

TEST_F(DisplayPanels, TablePagesFitTheScreen) {
  const struct {
    bool harm;
    int width, height, percent;
    int h, w, top, left;
  } cases[] = {{false, 1280, 1024, 100, 470, 512, -3, 6}, {false, 1280, 1024, 50, 474, 639, -3, 7},
               {false, 1920, 1080, 100, 496, 768, -4, 9}, {true, 1600, 1200, 100, 551, 639, -4, 7},
               {true, 1024, 768, 100, 352, 409, -2, 4},   {true, 1920, 1040, 0, 478, 768, -4, 9}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.percent));
    ui.setResolutionAdjustment(c.percent);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    const int p = c.harm ? BuildCDISPHARM(0) : BuildCDISPFULL(0);
    ASSERT_GT(p, 0);
    int h = 0, w = 0, top = 0, left = 0, scaling = -1;
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    GetPanelAttribute(p, ATTR_TOP, &top);
    GetPanelAttribute(p, ATTR_LEFT, &left);
    GetPanelAttribute(p, ATTR_SCALE_CONTENTS_ON_RESIZE, &scaling);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(scaling, 0);
    DiscardPanel(p);
  }
}

// A failing cell value releases that cell's picture once and ends the build with its code;
// the cells before it are done.
TEST_F(DisplayPanels, AFailureInTheMiddleReleasesTheHeldPicture) {
  for (const PanelSpec *spec : {&cdispfullPanel(), &cdispharmPanel()}) {
    SCOPED_TRACE(spec->name);
    RecordingFacade rec;
    rec.failIf = [n = 0](const std::string &call) mutable {
      return call.rfind("setTableCellVal", 0) == 0 && ++n == 20;
    };
    rec.failCode = -12;
    EXPECT_EQ(buildPanel(*spec, 0, panelCallbacks(), rec), -12);
    EXPECT_EQ(rec.liveBitmaps(), 0);
    for (const auto &[bitmap, released] : rec.made)
      EXPECT_EQ(released, 1) << bitmap;
    EXPECT_EQ(rec.calls("setTableCellVal").size(), 20u);
    EXPECT_TRUE(rec.calls("newCtrl").size() == 1u); // the side controls are not made
  }
  // A build through the whole table dresses every cell with its picture.
  RecordingFacade rec;
  ASSERT_GT(buildPanel(cdispfullPanel(), 0, panelCallbacks(), rec), 0);
  EXPECT_EQ(rec.calls("setTableCellVal").size(), 184u);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  // The table's 1599 inside every block: once itself, 23 rows, 8 columns, 184 cells.
  EXPECT_EQ(rec.calls("setCtrlAttribute 2 1599").size(), 216u);
  // One cell's style in its order, the table's 1599 between its last settings; the
  // display-only cell (1, 11).
  std::string codes;
  bool in = false;
  for (const std::string &line : rec.log) {
    if (line.rfind("setTableCellAttribute 2 (1,11) ", 0) == 0) {
      in = true;
      codes += line.substr(31, line.find(' ', 31) - 31) + " ";
    } else if (in && line == "setCtrlAttribute 2 1599 0") {
      codes += "T ";
    } else if (in) {
      break;
    }
  }
  EXPECT_EQ(codes, "710 1599 680 682 683 684 685 686 687 689 690 730 731 733 734 735 738 739 737 760 791 795 840 880 "
                   "1292 1580 1581 1582 1583 1585 1587 1588 1589 1590 1592 1594 1595 1596 1597 1598 T 1584 1586 ");
  EXPECT_EQ(rec.calls("setTableCellAttribute 2 (1,11) 1582").front(), "setTableCellAttribute 2 (1,11) 1582 0");
}

} // namespace
