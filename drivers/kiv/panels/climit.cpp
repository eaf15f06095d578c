// The limit page CLIMIT: the table of the 64 limits (quantity, switch-on value, switch-off
// value, unit) in front of a frame. Builder data; texts are Windows-1252. The page logic
// fills every cell each time it shows the limits.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/pages/climit.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"

#include <limits>

// Describes the page as data and hands it to the panel builder. Small helpers append groups of
// attributes, lineBlock() and cellBlock() join the groups into rows, columns and cells, table()
// gathers these with the overrides, and climitPanel() hangs the table on its control. The two ints
// start at 0 and go into the control specs by address. Both specs are function statics made on the
// first call; the panel spec keeps a pointer to the table spec, which therefore has to stay alive
// as long as it does.
int CLIMIT_TABLE = 0;
int CLIMIT_DECORATION = 0;

namespace qxm::kiv {
namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;
constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0xC0C0C0;
// Also the stride of the flat list in cellOverrides(), so a fifth column needs a fifth entry in
// columnOverrides and cellBlocks as well.
constexpr int kColumns = 4;
// Serves as upper and, negated, as lower bound, so no finite number falls outside the range.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr const char *kMetaFont = "NIDialogMetaFont";
// Each cell's picture: a one-pixel transparent image in the layer's picture-text form.
constexpr const char *kCellPicture = "\"1 1 1 1\"\n\"a c None\"\n\"a\"\n";

// Like the other group helpers it appends and does not clear, so the caller's order of calls is
// the order of attributes in the block. The empty label text is what the four column overrides
// replace with a heading.
void titleGroup(std::vector<Op> &ops) {
  ops.insert(ops.end(), {{ATTR_LABEL_TEXT, ""},
                         {ATTR_LABEL_COLOR, 0},
                         {ATTR_LABEL_FONT, kMetaFont},
                         {ATTR_LABEL_POINT_SIZE, 11},
                         {ATTR_LABEL_BOLD, 0},
                         {ATTR_LABEL_CHARSET, VAL_CHARSET_DEFAULT},
                         {ATTR_LABEL_VISIBLE, 1}});
}
void textGroup(std::vector<Op> &ops) {
  ops.insert(ops.end(), {{ATTR_TEXT_COLOR, 0},
                         {ATTR_TEXT_FONT, kMetaFont},
                         {ATTR_TEXT_ITALIC, 0},
                         {ATTR_TEXT_UNDERLINE, 0},
                         {ATTR_TEXT_STRIKEOUT, 0},
                         {ATTR_TEXT_POINT_SIZE, 11},
                         {ATTR_TEXT_BOLD, 0},
                         {ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT},
                         {ATTR_TEXT_BGCOLOR, kWhite}});
}
// The data type is a parameter because the threshold cells hold VAL_FLOAT, while rows, columns and
// text cells use VAL_DOUBLE.
void valueGroup(std::vector<Op> &ops, int dataType) {
  ops.insert(ops.end(), {{ATTR_DATA_TYPE, dataType},
                         {ATTR_MAX_VALUE, kInf},
                         {ATTR_MIN_VALUE, -kInf},
                         {ATTR_INCR_VALUE, 1.0},
                         {ATTR_PRECISION, 2},
                         {ATTR_MAX_ENTRY_LENGTH, -1}});
}
// The ATTR_NO_EDIT_TEXT entry has to stay in this group even at 0: cellBlock() searches for it and
// changes it in place. Without the entry that search finds nothing and the text cells stay open to
// typing.
void cellGroup(std::vector<Op> &ops, int cellType) {
  ops.insert(ops.end(), {{ATTR_CELL_TYPE, cellType},
                         {ATTR_NO_EDIT_TEXT, 0},
                         {ATTR_CTRL_VAL_DEFAULT_NUMERIC, 0.0},
                         {ATTR_DFLT_STRING_CELL_VALUE, ""}});
}

std::vector<Op> lineBlock(bool column) {
  std::vector<Op> ops;
  titleGroup(ops);
  textGroup(ops);
  valueGroup(ops, VAL_DOUBLE);
  // Rows get a fixed height of 25. Columns have no common width, so the block holds Omit and the
  // real number comes from the override of each column, such as 210 for the first.
  if (column)
    ops.insert(ops.end(), {{ATTR_USE_LABEL_TEXT, 1}, {ATTR_COLUMN_WIDTH, Omit{}}});
  else
    ops.push_back({ATTR_ROW_HEIGHT, 25});
  cellGroup(ops, VAL_CELL_STRING);
  return ops;
}

// A cell's block; the quantity cells carry the switch the first rows turn off.
std::vector<Op> cellBlock(bool number, bool quantity) {
  std::vector<Op> ops;
  textGroup(ops);
  // Thresholds become numeric float cells; quantity and unit become string cells that keep the
  // double type of the row and column blocks.
  valueGroup(ops, number ? VAL_FLOAT : VAL_DOUBLE);
  cellGroup(ops, number ? VAL_CELL_NUMERIC : VAL_CELL_STRING);
  // The quantity (chosen from its menu with a double click) and the unit (the quantity's) only
  // show what the page fills in: the page takes the two thresholds alone, so typing goes into
  // them alone.
  if (!number)
    for (Op &op : ops)
      if (op.code == ATTR_NO_EDIT_TEXT)
        op.value = 1;
  // Goes on for column 1 alone and comes last in its block; cellOverrides() sets the same
  // attribute to 0 for rows 1 to 19, so it stays 1 from row 20 on.
  if (quantity)
    ops.push_back({ATTR_TABLE_1597, 1});
  return ops;
}

// The designer's sample texts: "250" and "230" in rows 1-3 of the value columns, "V" in rows
// 1-11 of the unit column; the quantity cells of rows 1-19 with their switch off.
std::vector<std::vector<Op>> cellOverrides() {
  // One list per cell, row after row: 64 times 4 gives 256. A list left empty means that the cell
  // has nothing beyond its column's block.
  std::vector<std::vector<Op>> cells(static_cast<std::size_t>(kLimits * kColumns));
  for (int row = 1; row <= kLimits; ++row) {
    // Turns one-based row and column into the flat index. Row 2, column 3 gives 1 * 4 + 3 - 1 = 6,
    // the seventh list. Column 0 or 5 would land in a neighbouring row without any error.
    const auto at = [&](int column) -> std::vector<Op> & {
      return cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
    };
    if (row <= 19)
      at(1) = {{ATTR_TABLE_1597, 0}};
    if (row <= 3) {
      at(2) = {{ATTR_DFLT_STRING_CELL_VALUE, "250"}};
      at(3) = {{ATTR_DFLT_STRING_CELL_VALUE, "230"}};
    }
    if (row <= 11)
      at(4) = {{ATTR_DFLT_STRING_CELL_VALUE, "V"}};
  }
  return cells;
}

const TableSpec &table() {
  // The lambda runs once, on the first call; later calls return the same object. Its address ends
  // up in the panel spec, so a local or a copy would not do here.
  static const TableSpec s = [] {
    TableSpec t;
    t.rows = kLimits;
    t.rowBlock = lineBlock(false);
    // Has to agree with the four overrides and four cell blocks below. The widths 210, 151, 145
    // and 55 add up to 561; with 40 for the row labels that makes 601, which fits the control's
    // 632.
    t.columns = kColumns;
    t.columnBlock = lineBlock(true);
    // The quantity column takes the longest names ("Oberschwingungsgehalt THD U12"), which cut
    // off at the designed 161 pixels: it has 49 more, 32 of them from the unit column.
    t.columnOverrides = {{{ATTR_LABEL_TEXT, "Messgr\xF6sse"}, {ATTR_COLUMN_WIDTH, 210}},
                         {{ATTR_LABEL_TEXT, "Einschaltgrenze"}, {ATTR_COLUMN_WIDTH, 151}},
                         {{ATTR_LABEL_TEXT, "Ausschaltgrenze"}, {ATTR_COLUMN_WIDTH, 145}},
                         {{ATTR_LABEL_TEXT, "Einheit"}, {ATTR_COLUMN_WIDTH, 55}}};
    // Both threshold columns share this block. The list in the next statement follows the column
    // order: quantity, switch-on value, switch-off value, unit.
    const std::vector<Op> value = cellBlock(true, false);
    t.cellBlocks = {cellBlock(false, true), value, value, cellBlock(false, false)};
    t.cellOverrides = cellOverrides();
    t.cellPicture = kCellPicture;
    return t;
  }();
  return s;
}

} // namespace

const PanelSpec &climitPanel() {
  static const PanelSpec p = [] {
    PanelSpec s{"CLIMIT", &kivLimitFrame(), "Grenzwerte", 118, 180, 511, 766, {}, {}, {}, {}};
    // Entries marked When::Child concern the frame and title bar that a panel has as a child of
    // another; the rest carry no such condition.
    s.head = {{ATTR_CONSTANT_NAME, "CLIMIT"},
              {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmEasyTabCallb"}},
              {ATTR_DIMMED, 0},
              {ATTR_BACKCOLOR, kFace},
              {ATTR_TITLEBAR_VISIBLE, 1},
              {ATTR_HSCROLL_OFFSET, 0},
              {ATTR_VSCROLL_OFFSET, 0},
              {ATTR_MIN_HEIGHT_FOR_SCALING, 100},
              {ATTR_MIN_WIDTH_FOR_SCALING, 100},
              {ATTR_FRAME_COLOR, kFace, When::Child},
              {ATTR_FRAME_THICKNESS, 5, When::Child},
              {ATTR_TITLEBAR_THICKNESS, 21, When::Child},
              {ATTR_TITLE_COLOR, 0, When::Child},
              {ATTR_TITLE_BACKCOLOR, kFace, When::Child},
              {ATTR_TITLE_FONT, "NIDialog", When::Child},
              {ATTR_TITLE_POINT_SIZE, 11, When::Child},
              {ATTR_TITLE_BOLD, 0, When::Child},
              {ATTR_TITLE_CHARSET, VAL_CHARSET_DEFAULT, When::Child}};
    const CallbackRef cm{"cmCLIMIT"};
    // The table covers 22 to 490 down and 62 to 694 across, inside the frame's 10 to 500 and 10 to
    // 765. A larger table needs a larger frame too.
    s.controls = {
        {&CLIMIT_TABLE,
         "TABLE",
         CTRL_TABLE,
         "",
         22,
         62,
         {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
          {ATTR_CTRL_MODE, VAL_HOT},
          {ATTR_FRAME_COLOR, kFace},
          {ATTR_SCROLL_BARS, 2},
          {ATTR_SCROLL_BAR_COLOR, kFace},
          {ATTR_LABEL_TEXT, ""},
          {ATTR_LABEL_VISIBLE, 1},
          {ATTR_LABEL_COLOR, 0},
          {ATTR_LABEL_FONT, kMetaFont},
          {ATTR_LABEL_POINT_SIZE, 11},
          {ATTR_LABEL_BOLD, 0},
          {ATTR_LABEL_WIDTH, 9},
          {ATTR_LABEL_HEIGHT, 15},
          {ATTR_LABEL_TOP, 1},
          {ATTR_LABEL_LEFT, 127},
          {ATTR_TEXT_COLOR, 0},
          {ATTR_TEXT_FONT, kMetaFont},
          {ATTR_TEXT_POINT_SIZE, 11},
          {ATTR_TEXT_BOLD, 0},
          {ATTR_TEXT_BGCOLOR, kWhite},
          {ATTR_DATA_TYPE, VAL_DOUBLE},
          {ATTR_MAX_VALUE, kInf},
          {ATTR_MIN_VALUE, -kInf},
          {ATTR_INCR_VALUE, 1.0},
          {ATTR_PRECISION, 2},
          {ATTR_MAX_ENTRY_LENGTH, -1},
          {ATTR_CMD_BUTTON_COLOR, kGrey},
          {ATTR_CTRL_1292, 1},
          {ATTR_TABLE_COLOR_1510, kFace},
          {ATTR_TABLE_COLOR_1511, kFace},
          {ATTR_ROW_LABELS_WIDTH, 40},
          {ATTR_COLUMN_LABELS_VISIBLE, 1},
          {ATTR_TABLE_COLOR_1512, kFace},
          {ATTR_COLUMN_LABELS_HEIGHT, 25},
          {ATTR_CELL_TYPE, VAL_CELL_STRING},
          {ATTR_CELL_MODE, 1},
          {ATTR_HORIZONTAL_GRID_COLOR, 0},
          {ATTR_CELL_COLOR_1588, kFace},
          {ATTR_CTRL_VAL_DEFAULT_NUMERIC, 0.0},
          {ATTR_DFLT_STRING_CELL_VALUE, ""},
          {ATTR_CELL_JUSTIFY, 0},
          {ATTR_CELL_COLOR_1594, kGrey},
          {ATTR_TABLE_1598, 0},
          {ATTR_TABLE_1599, 0},
          {ATTR_VERTICAL_GRID_COLOR, 0},
          {ATTR_HEIGHT, 468},
          {ATTR_WIDTH, 632}},
         {},
         &table()},
        {&CLIMIT_DECORATION,
         "DECORATION",
         CTRL_FRAME_DECORATION,
         "",
         10,
         10,
         {{ATTR_FRAME_COLOR, kFace}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_HEIGHT, 490}, {ATTR_WIDTH, 755}}}};
    // Plane 0 is the front. With the two swapped, the frame would lie over the table.
    s.zOrder = {{"TABLE", 0}, {"DECORATION", 1}};
    // The frame is an indicator without a callback, so it has no place in the tab order.
    s.tabOrder = {{"TABLE", 0}};
    return s;
  }();
  return p;
}

// The spec names its callbacks by text, cmEasyTabCallb and cmCLIMIT, so the table from
// panelCallbacks() travels with it to the builder.
int BuildCLIMIT(int parent) { return builder::buildPanel(climitPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
