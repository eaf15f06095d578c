// Tables: rows and columns, cell types and typed values, the picture swap, row and column
// attributes reaching their cells, DefaultCtrl, active cell and selection with their events.
#include "fixture.h"
#include "qxm/ui/kinddata.h"

#include <cmath>

using namespace uitest;

namespace {

// A 1 x 1 picture, as the builders make them from their picture texts.
int onePixelBitmap() {
  int bmp = 0;
  GetUserBitmapFromText("1 1 1 1\n. c #FF0000\n.", VAL_BITMAP_TEXT_VERSION, &bmp);
  return bmp;
}

class TableTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    p = panel();
    t = NewCtrl(p, CTRL_TABLE, "", 13, 13);
    SetCtrlAttribute(p, t, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  }
  int p = 0, t = 0;
};

TEST_F(TableTest, RowsAndColumnsInsertAppendAndDelete) {
  ASSERT_EQ(InsertTableRows(p, t, -1, 3, VAL_CELL_DEFAULT), 0);
  ASSERT_EQ(InsertTableColumns(p, t, -1, 2, VAL_CELL_STRING), 0);
  ASSERT_EQ(SetTableCellVal(p, t, MakePoint(1, 2), "row two"), 0);
  // Insert a row before row 2 and a column before column 1: the text moves with its cell.
  ASSERT_EQ(InsertTableRows(p, t, 2, 1, VAL_CELL_NUMERIC), 0);
  ASSERT_EQ(InsertTableColumns(p, t, 1, 1, VAL_CELL_NUMERIC), 0);
  std::string s;
  ASSERT_EQ(GetTableCellVal(p, t, MakePoint(2, 3), &s), 0);
  EXPECT_EQ(s, "row two");
  int rows = 0, cols = 0, type = -1;
  GetNumTableRows(p, t, &rows);
  GetNumTableColumns(p, t, &cols);
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(cols, 3);
  // No cell beside the 3 x 4.
  for (const Point at : {MakePoint(0, 1), MakePoint(1, 0), MakePoint(4, 1), MakePoint(3, 5), MakePoint(-1, 2)})
    EXPECT_EQ(SetTableCellVal(p, t, at, "x"), UIEIndexOutOfRange) << at.x << " " << at.y;
  // Cells of the inserted row take the given type; the new column its own.
  GetTableCellAttribute(p, t, MakePoint(2, 2), ATTR_CELL_TYPE, &type);
  EXPECT_EQ(type, VAL_CELL_NUMERIC);
  GetTableCellAttribute(p, t, MakePoint(3, 1), ATTR_CELL_TYPE, &type);
  EXPECT_EQ(type, VAL_CELL_STRING);
  // Deleting to the end (count -1), then a stale row.
  ASSERT_EQ(DeleteTableRows(p, t, 2, -1), 0);
  GetNumTableRows(p, t, &rows);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(SetTableCellVal(p, t, MakePoint(2, 2), "x"), UIEIndexOutOfRange);
  EXPECT_EQ(InsertTableRows(p, t, 5, 1, -1), UIEIndexOutOfRange);
  EXPECT_EQ(InsertTableRows(p, t, -1, 1, 7), UIEValueOutOfRange);
  // Every rebuild starts from an empty table.
  ASSERT_EQ(DeleteTableColumns(p, t, 1, -1), 0);
  Point active{9, 9};
  GetActiveTableCell(p, t, &active);
  EXPECT_EQ(active.x, 0);
  EXPECT_EQ(active.y, 0);
  int n = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  EXPECT_EQ(InsertTableRows(p, n, -1, 1, -1), UIEOperationNotApplicable);
  EXPECT_EQ(SetTableCellVal(p, n, MakePoint(1, 1), 1.0), UIEOperationNotApplicable);
  EXPECT_EQ(InsertTableRows(p, 999, -1, 1, -1), UIEInvalidControl);
}

// Cell values travel by the cell's type and data type.
TEST_F(TableTest, CellValuesFollowTypeAndDataType) {
  InsertTableRows(p, t, -1, 1, -1);
  InsertTableColumns(p, t, -1, 1, -1);
  Point c = MakePoint(1, 1);
  struct Case {
    int cellType, dataType;
    qxui::AttrValue value;
    int rc;
    double readBack;
  } cases[] = {
      {VAL_CELL_NUMERIC, VAL_DOUBLE, 2.5, 0, 2.5},
      {VAL_CELL_NUMERIC, VAL_FLOAT, 0.1, 0, static_cast<double>(0.1f)},
      {VAL_CELL_NUMERIC, VAL_INTEGER, 42, 0, 42},
      {VAL_CELL_NUMERIC, VAL_INTEGER, 1.5, UIEValueOutOfRange, 42},
      {VAL_CELL_NUMERIC, VAL_UNSIGNED_CHAR, 300, UIEValueOutOfRange, 42},
      {VAL_CELL_NUMERIC, VAL_DOUBLE, "text", UIEDataTypeMismatch, 42},
      {VAL_CELL_STRING, VAL_DOUBLE, 5, UIEDataTypeMismatch, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.readBack);
    ASSERT_EQ(SetTableCellAttribute(p, t, c, ATTR_CELL_TYPE, k.cellType), 0);
    ASSERT_EQ(SetTableCellAttribute(p, t, c, ATTR_DATA_TYPE, k.dataType), 0);
    EXPECT_EQ(SetTableCellVal(p, t, c, k.value), k.rc);
    if (k.cellType == VAL_CELL_NUMERIC) {
      double d = -1;
      ASSERT_EQ(GetTableCellVal(p, t, c, &d), 0);
      EXPECT_EQ(d, k.readBack);
    }
  }
  ASSERT_EQ(SetTableCellVal(p, t, c, "Messgrösse"), 0);
  char buf[4];
  EXPECT_EQ(GetTableCellVal(p, t, c, buf), UIEBufferTooSmall);
  EXPECT_EQ(SetTableCellAttribute(p, t, c, ATTR_CELL_TYPE, 3), UIEValueOutOfRange);
  EXPECT_EQ(SetTableCellAttribute(p, t, MakePoint(0, 1), ATTR_CELL_TYPE, 1), UIEIndexOutOfRange);
}

// A view that counts the changes of each kind it is told of on one table.
struct TableView : qxui::View {
  int panel = 0, control = 0, values = 0, items = 0;
  void apply(const std::vector<qxui::Change> &changes) override {
    for (const auto &c : changes)
      if (c.panel == panel && c.control == control) {
        values += c.what == qxui::Change::What::CtrlValue;
        items += c.what == qxui::Change::What::CtrlItems;
      }
  }
};

// A cell written with the value it holds is not written again, so the views hear of the first
// write and of every real change only; a cell's, a row's and a column's attribute likewise.
TEST_F(TableTest, OnlyChangedCellsReachTheViews) {
  InsertTableRows(p, t, -1, 1, -1);
  InsertTableColumns(p, t, -1, 2, -1);
  const Point num = MakePoint(1, 1), text = MakePoint(2, 1);
  ASSERT_EQ(SetTableCellAttribute(p, t, text, ATTR_CELL_TYPE, VAL_CELL_STRING), 0);
  TableView view;
  view.panel = p;
  view.control = t;
  qxui::addView(&view);
  ui.pass();
  struct Write {
    Point at;
    qxui::AttrValue value;
    int changed;
  } writes[] = {
      {num, 2.5, 1}, {num, 2.5, 0},  {num, 0.0, 1},  {num, -0.0, 1},  {num, -0.0, 0},
      {text, "", 0}, {text, "V", 1}, {text, "V", 0}, {text, "kV", 1},
  };
  for (const Write &w : writes) {
    const int before = view.values;
    ASSERT_EQ(SetTableCellVal(p, t, w.at, w.value), 0);
    ui.pass();
    EXPECT_EQ(view.values - before, w.changed) << w.at.x << " " << view.values;
  }
  double d = 1;
  GetTableCellVal(p, t, num, &d);
  EXPECT_TRUE(std::signbit(d));
  struct Attr {
    int attribute, value, changed;
  } attrs[] = {
      {ATTR_TEXT_CHARSET, 2, 1},
      {ATTR_TEXT_CHARSET, 2, 0},
      {ATTR_CELL_TYPE, VAL_CELL_NUMERIC, 0},
      {ATTR_CELL_TYPE, VAL_CELL_STRING, 1},
      {ATTR_TEXT_CHARSET, 0, 1},
  };
  for (const Attr &a : attrs) {
    const int before = view.items;
    ASSERT_EQ(SetTableCellAttribute(p, t, num, a.attribute, a.value), 0);
    ui.pass();
    EXPECT_EQ(view.items - before, a.changed) << a.attribute << " " << a.value;
  }
  // A row's or column's look likewise, its own (a label) or one it gives its cells: held by the
  // line but not by one of its cells, it is a change of that cell.
  struct LineAttr {
    bool row;
    int attribute;
    qxui::AttrValue value;
    int changed;
  } lineAttrs[] = {
      {false, ATTR_LABEL_TEXT, "U", 1},           {false, ATTR_LABEL_TEXT, "U", 0},
      {false, ATTR_TEXT_CHARSET, 3, 1},           {false, ATTR_TEXT_CHARSET, 3, 0},
      {true, ATTR_TEXT_COLOR, 0x0000FF, 1},       {true, ATTR_TEXT_COLOR, 0x0000FF, 0},
      {true, ATTR_CELL_TYPE, VAL_CELL_STRING, 1}, // the cells hold it, the row not yet
      {true, ATTR_CELL_TYPE, VAL_CELL_STRING, 0},
  };
  for (const LineAttr &a : lineAttrs) {
    const int before = view.items;
    ASSERT_EQ(a.row ? SetTableRowAttribute(p, t, 1, a.attribute, a.value)
                    : SetTableColumnAttribute(p, t, 1, a.attribute, a.value),
              0);
    ui.pass();
    EXPECT_EQ(view.items - before, a.changed) << a.row << " " << a.attribute;
  }
  ASSERT_EQ(SetTableCellAttribute(p, t, num, ATTR_TEXT_CHARSET, 4), 0);
  ui.pass();
  const int before = view.items;
  ASSERT_EQ(SetTableColumnAttribute(p, t, 1, ATTR_TEXT_CHARSET, 3), 0);
  ui.pass();
  EXPECT_EQ(view.items - before, 1);
  int charset = 0;
  ASSERT_EQ(GetTableCellAttribute(p, t, num, ATTR_TEXT_CHARSET, &charset), 0);
  EXPECT_EQ(charset, 3);
  // A picture cell given the bitmap it shows, another one (of the same picture: the same image),
  // one of another picture, none.
  const int bmp = onePixelBitmap(), same = onePixelBitmap();
  int other = 0;
  ASSERT_EQ(GetUserBitmapFromText("1 1 1 1\n. c #00FF00\n.", VAL_BITMAP_TEXT_VERSION, &other), 0);
  ASSERT_EQ(SetTableCellAttribute(p, t, text, ATTR_CELL_TYPE, VAL_CELL_PICTURE), 0);
  ui.pass();
  for (const auto &[bitmap, changed] : {std::pair{bmp, 1}, {bmp, 0}, {same, 0}, {other, 1}, {0, 1}, {0, 0}}) {
    const int values = view.values;
    ASSERT_EQ(SetTableCellVal(p, t, text, bitmap), 0);
    ui.pass();
    EXPECT_EQ(view.values - values, changed) << bitmap;
  }
  qxui::removeView(&view);
}

// The builders' picture swap: hold the type, switch to picture, set the bitmap, switch back,
// discard the bitmap. The cell keeps its type, its text and its own copy of the picture.
TEST_F(TableTest, PictureSwapKeepsTypeAndACopyOfThePicture) {
  InsertTableRows(p, t, -1, 2, -1);
  InsertTableColumns(p, t, -1, 3, -1);
  for (int col = 1; col <= 3; ++col)
    SetTableColumnAttribute(p, t, col, ATTR_CELL_TYPE, col == 2 ? VAL_CELL_NUMERIC : VAL_CELL_STRING);
  SetTableCellVal(p, t, MakePoint(1, 1), "Name");
  for (int row = 1; row <= 2; ++row)
    for (int col = 1; col <= 3; ++col) {
      Point c = MakePoint(col, row);
      int bmp = onePixelBitmap();
      ASSERT_GT(bmp, 0);
      int held = -1;
      ASSERT_EQ(GetTableCellAttribute(p, t, c, ATTR_CELL_TYPE, &held), 0);
      ASSERT_EQ(SetTableCellAttribute(p, t, c, ATTR_CELL_TYPE, VAL_CELL_PICTURE), 0);
      ASSERT_EQ(SetTableCellVal(p, t, c, bmp), 0);
      double d;
      EXPECT_EQ(GetTableCellVal(p, t, c, &d), UIEOperationNotApplicable);
      ASSERT_EQ(SetTableCellAttribute(p, t, c, ATTR_CELL_TYPE, held), 0);
      ASSERT_EQ(DiscardBitmap(bmp), 0);
    }
  int type = -1;
  GetTableCellAttribute(p, t, MakePoint(2, 2), ATTR_CELL_TYPE, &type);
  EXPECT_EQ(type, VAL_CELL_NUMERIC);
  GetTableCellAttribute(p, t, MakePoint(3, 2), ATTR_CELL_TYPE, &type);
  EXPECT_EQ(type, VAL_CELL_STRING);
  std::string s;
  GetTableCellVal(p, t, MakePoint(1, 1), &s);
  EXPECT_EQ(s, "Name");
  auto *d = qxui::findControl(p, t, nullptr)->as<qxui::TableData>();
  ASSERT_TRUE(d->cell(3, 2)->image);
  EXPECT_EQ(d->cell(3, 2)->image->argb[0], 0xFFFF0000u);
  EXPECT_EQ(qxui::liveBitmapCount(), 0);
  // A discarded bitmap cannot be set again.
  int bmp = onePixelBitmap();
  DiscardBitmap(bmp);
  SetTableCellAttribute(p, t, MakePoint(1, 1), ATTR_CELL_TYPE, VAL_CELL_PICTURE);
  EXPECT_EQ(SetTableCellVal(p, t, MakePoint(1, 1), bmp), UIEInvalidBitmap);
  EXPECT_EQ(SetTableCellVal(p, t, MakePoint(1, 1), 0), 0); // 0 removes the picture
}

// Row and column settings reach every cell of the row or column; cells then override;
// unset cell attributes read the table's; new rows take their column's cell settings.
TEST_F(TableTest, RowColumnAndCellAttributes) {
  SetCtrlAttribute(p, t, ATTR_HORIZONTAL_GRID_COLOR, 0xBFBFBF);
  InsertTableRows(p, t, -1, 2, -1);
  InsertTableColumns(p, t, -1, 2, -1);
  ASSERT_EQ(SetTableRowAttribute(p, t, 1, ATTR_TEXT_BGCOLOR, 0xC0C0C0), 0);
  ASSERT_EQ(SetTableColumnAttribute(p, t, 2, ATTR_DATA_TYPE, VAL_FLOAT), 0);
  ASSERT_EQ(SetTableColumnAttribute(p, t, 2, ATTR_PRECISION, 3), 0);
  ASSERT_EQ(SetTableColumnAttribute(p, t, 2, ATTR_COLUMN_WIDTH, 134), 0);
  ASSERT_EQ(SetTableColumnAttribute(p, t, 1, ATTR_LABEL_TEXT, "Wert"), 0);
  ASSERT_EQ(SetTableCellAttribute(p, t, MakePoint(2, 1), ATTR_TEXT_BGCOLOR, 0xFFFFFF), 0);
  struct Case {
    Point cell;
    int attr;
    int expected;
  } cases[] = {
      {{1, 1}, ATTR_TEXT_BGCOLOR, 0xC0C0C0}, {{2, 1}, ATTR_TEXT_BGCOLOR, 0xFFFFFF},
      {{1, 2}, ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {{2, 2}, ATTR_DATA_TYPE, VAL_FLOAT},
      {{1, 2}, ATTR_DATA_TYPE, VAL_DOUBLE},  {{2, 1}, ATTR_PRECISION, 3},
      {{1, 1}, ATTR_PRECISION, 2},           {{1, 2}, ATTR_HORIZONTAL_GRID_COLOR, 0xBFBFBF},
  };
  for (const Case &k : cases) {
    int v = -1;
    ASSERT_EQ(GetTableCellAttribute(p, t, k.cell, k.attr, &v), 0);
    EXPECT_EQ(v, k.expected) << "cell " << k.cell.x << "," << k.cell.y << " attr " << k.attr;
  }
  // The label and width stay with the column; a row has no column width.
  std::string label;
  GetTableColumnAttribute(p, t, 1, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "Wert");
  EXPECT_EQ(SetTableRowAttribute(p, t, 1, ATTR_COLUMN_WIDTH, 10), UIEInvalidAttribute);
  EXPECT_EQ(SetTableRowAttribute(p, t, 3, ATTR_ROW_HEIGHT, 10), UIEIndexOutOfRange);
  // A row added later takes its columns' cell settings.
  InsertTableRows(p, t, -1, 1, -1);
  int dt = -1;
  GetTableCellAttribute(p, t, MakePoint(2, 3), ATTR_DATA_TYPE, &dt);
  EXPECT_EQ(dt, VAL_FLOAT);
  // The click width: row-label strip plus the columns, within the table's width.
  SetCtrlAttribute(p, t, ATTR_WIDTH, 725);
  SetCtrlAttribute(p, t, ATTR_ROW_LABELS_WIDTH, 40);
  int extent = 0;
  GetCtrlAttribute(p, t, ATTR_TABLE_EXTENT, &extent);
  EXPECT_EQ(extent, 40 + 80 + 134);
  SetCtrlAttribute(p, t, ATTR_WIDTH, 200);
  GetCtrlAttribute(p, t, ATTR_TABLE_EXTENT, &extent);
  EXPECT_EQ(extent, 200);
  EXPECT_EQ(SetCtrlAttribute(p, t, ATTR_TABLE_EXTENT, 5), UIEInvalidAttribute);
}

// DefaultCtrl gives every numeric cell its default 1589 and every text cell 1590, the
// cell's own setting before the table's.
TEST_F(TableTest, DefaultCtrlResetsEveryCell) {
  SetCtrlAttribute(p, t, ATTR_CTRL_VAL_DEFAULT_NUMERIC, 7.0);
  SetCtrlAttribute(p, t, ATTR_DFLT_STRING_CELL_VALUE, "-");
  InsertTableRows(p, t, -1, 60, -1);
  InsertTableColumns(p, t, -1, 3, -1);
  SetTableColumnAttribute(p, t, 1, ATTR_CELL_TYPE, VAL_CELL_STRING);
  SetTableColumnAttribute(p, t, 3, ATTR_CELL_TYPE, VAL_CELL_STRING);
  SetTableCellAttribute(p, t, MakePoint(2, 5), ATTR_CTRL_VAL_DEFAULT_NUMERIC, 0.5);
  for (int row = 1; row <= 60; ++row) {
    SetTableCellVal(p, t, MakePoint(1, row), "Spannung");
    SetTableCellVal(p, t, MakePoint(2, row), 230.0);
  }
  ASSERT_EQ(DefaultCtrl(p, t), 0);
  for (int row = 1; row <= 60; ++row) {
    std::string s;
    double d = 0;
    GetTableCellVal(p, t, MakePoint(1, row), &s);
    GetTableCellVal(p, t, MakePoint(2, row), &d);
    EXPECT_EQ(s, "-");
    EXPECT_EQ(d, row == 5 ? 0.5 : 7.0);
  }
}

TEST_F(TableTest, ActiveCellAndSelectionWithTheUsersEvents) {
  InsertTableRows(p, t, -1, 4, -1);
  InsertTableColumns(p, t, -1, 3, -1);
  Point a{};
  GetActiveTableCell(p, t, &a);
  EXPECT_EQ(a.x, 1);
  EXPECT_EQ(a.y, 1);
  // Set by the code: no event.
  ASSERT_EQ(SetActiveTableCell(p, t, MakePoint(2, 1)), 0);
  EXPECT_EQ(SetActiveTableCell(p, t, MakePoint(4, 1)), UIEIndexOutOfRange);
  EXPECT_TRUE(events().empty());
  // Moved by the user: event 28 with row and column.
  ASSERT_EQ(qxui::input::setActiveTableCell(p, t, MakePoint(3, 4)), 0);
  GetActiveTableCell(p, t, &a);
  EXPECT_EQ(a.x, 3);
  EXPECT_EQ(a.y, 4);
  Rect sel{9, 9, 9, 9};
  GetTableSelection(p, t, &sel);
  EXPECT_EQ(sel.top + sel.left + sel.height + sel.width, 0); // nothing selected
  ASSERT_EQ(qxui::input::selectTableCells(p, t, MakeRect(2, 1, 2, -1)), 0);
  GetTableSelection(p, t, &sel);
  EXPECT_EQ(sel.top, 2);
  EXPECT_EQ(sel.width, 3); // -1: to the last column
  EXPECT_EQ(SetTableSelection(p, t, MakeRect(4, 1, 2, 1)), UIEIndexOutOfRange);
  // The user edits a cell: value change, then commit (the table is hot).
  ASSERT_EQ(qxui::input::editTableCell(p, t, MakePoint(2, 3), 1.5), 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:28", "c2:23", "c2:2", "c2:1"}));
  EXPECT_NE(ui.logText().find("ctrl " + std::to_string(p) + "/2 ev 28 d1=4 d2=3"), std::string::npos) << ui.logText();
  // A dimmed cell or an indicator cell cannot be edited.
  SetTableCellAttribute(p, t, MakePoint(1, 1), ATTR_CELL_DIMMED, 1);
  EXPECT_EQ(qxui::input::editTableCell(p, t, MakePoint(1, 1), 2.0), UIEControlNotOperable);
  SetTableRowAttribute(p, t, 2, ATTR_CELL_MODE, VAL_INDICATOR);
  EXPECT_EQ(qxui::input::editTableCell(p, t, MakePoint(1, 2), 2.0), UIEControlNotOperable);
}

} // namespace
