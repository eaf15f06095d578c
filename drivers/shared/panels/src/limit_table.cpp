// The limit page CLIMIT of the Ostra and Sorn drivers. Reviewed data for the builder engine;
// texts are Windows-1252.
#include "qxm/panels/limit_table.h"

#include <limits>
#include <list>

#include "qxm/panels/makers.h"
#include "qxm/panels/table_look.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

namespace qxm::panels::limittable {
namespace {

using namespace builder;

constexpr int kColumns = 4;
constexpr int kFace = 0xECE9D8;
constexpr int kGrey = 0xC0C0C0;
constexpr int kWhite = 0xFFFFFF;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr const char *kMetaFont = "NIDialogMetaFont";
const CallbackRef kCm{"cmCLIMIT"};

// Every cell's picture: a one-pixel transparent image in the layer's picture-text form.
constexpr const char *kCellPicture = "\"1 1 1 1\"\n\"a c None\"\n\"a\"\n";

// The text and number settings rows, columns and cells share, from the text colour to 1292.
// Rows and columns carry a label in front; cells carry their character set after the text
// style and 840 before the command-button colour.
// dataType (when not -1) follows the text background.
void textLook(std::vector<Op> &ops, bool cell, int dataType) {
  tablelook::appendText(
      ops, {cell, dataType != -1 ? std::optional<Value>{dataType} : std::nullopt, kInf, -kInf, 1.0, 2, kGrey});
}

// From the cell type to the end of a block; the table's own 1599 is re-set between 1598
// and 1584.
void cellLook(std::vector<Op> &ops, bool cell) {
  tablelook::appendTail(ops, {cell, VAL_CELL_STRING, 1, 0, 0.0, 0, kGrey});
}

// Rows and columns: the same block but for 1620 (columns), 1621's value and the size (row
// height, column width).
std::vector<Op> lineBlock(bool column, const Variant &v) {
  std::vector<Op> ops;
  if (v.dataTypeFirst)
    ops.push_back({ATTR_DATA_TYPE, VAL_DOUBLE});
  ops.insert(ops.end(),
             {{ATTR_TABLE_1599, 0}, {ATTR_LABEL_TEXT, ""}, {ATTR_LABEL_FONT, kMetaFont}, {ATTR_LABEL_JUSTIFY, 160}});
  textLook(ops, false, v.dataTypeFirst ? -1 : VAL_DOUBLE);
  if (column) {
    ops.insert(ops.end(), {{ATTR_USE_LABEL_TEXT, 1}, {ATTR_SIZE_MODE, 0}});
    if (v.sizeModeTwice)
      ops.push_back({ATTR_SIZE_MODE, 0});
    ops.push_back({ATTR_COLUMN_WIDTH, Omit{}});
  } else {
    ops.push_back({ATTR_SIZE_MODE, 1});
    if (v.sizeModeTwice)
      ops.push_back({ATTR_SIZE_MODE, 1});
    ops.push_back({ATTR_ROW_HEIGHT, 25});
  }
  cellLook(ops, false);
  return ops;
}

// The 43 settings of a cell; the number cells (columns 2 and 3) and the cells that only show
// (columns 1 and 4) differ by overrides.
std::vector<Op> cellBlock(bool number, bool shownOnly, const Variant &v) {
  const int type = number ? VAL_FLOAT : VAL_DOUBLE;
  std::vector<Op> ops;
  if (v.dataTypeFirst)
    ops.push_back({ATTR_DATA_TYPE, type});
  ops.push_back({ATTR_TABLE_1599, 0});
  textLook(ops, true, v.dataTypeFirst ? -1 : type);
  cellLook(ops, true);
  for (Op &op : ops) {
    if (number && op.code == ATTR_PRECISION)
      op.value = 4;
    if (number && op.code == ATTR_CELL_TYPE)
      op.value = VAL_CELL_NUMERIC;
    if (number && op.code == ATTR_CELL_JUSTIFY)
      op.value = 160;
    if (shownOnly && op.code == ATTR_CELL_MODE)
      op.value = 0;
  }
  return ops;
}

// The designer's sample texts (1590): "250" and "230" in rows 1-3 of the value columns, "V"
// in the first rows of the unit column.
std::vector<std::vector<Op>> cellTexts(const Variant &v) {
  std::vector<std::vector<Op>> cells(static_cast<std::size_t>(v.rows * kColumns));
  for (int row = 1; row <= v.rows; ++row) {
    auto at = [&](int column) -> std::vector<Op> & {
      return cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
    };
    if (row <= 3) {
      at(2) = {{ATTR_DFLT_STRING_CELL_VALUE, "250"}};
      at(3) = {{ATTR_DFLT_STRING_CELL_VALUE, "230"}};
    }
    if (row <= v.unitRows)
      at(4) = {{ATTR_DFLT_STRING_CELL_VALUE, "V"}};
  }
  return cells;
}

TableSpec table(const Variant &v) {
  TableSpec s;
  {
    s.rows = v.rows;
    s.rowBlock = lineBlock(false, v);
    s.columns = kColumns;
    s.columnBlock = lineBlock(true, v);
    s.columnOverrides = {{{ATTR_LABEL_TEXT, "Messgr\xF6sse"}, {ATTR_COLUMN_WIDTH, 279}},
                         {{ATTR_LABEL_TEXT, "Einschaltgrenze"}, {ATTR_COLUMN_WIDTH, 151}},
                         {{ATTR_LABEL_TEXT, "Ausschaltgrenze"}, {ATTR_COLUMN_WIDTH, 145}},
                         {{ATTR_LABEL_TEXT, "Einheit"}, {ATTR_COLUMN_WIDTH, 87}}};
    const std::vector<Op> value = cellBlock(true, false, v);
    // The quantity (chosen from its menu) and the unit (the quantity's) only show what the page
    // fills in: the page takes the two thresholds alone, so typing goes into them alone.
    s.cellBlocks = {cellBlock(false, true, v), value, value, cellBlock(false, true, v)};
    s.cellOverrides = cellTexts(v);
    s.cellPicture = kCellPicture;
  }
  return s;
}

} // namespace

PanelSpec describe(int *tableGlobal, int *decorationGlobal, const Variant &v) {
  PanelSpec p{"CLIMIT", v.frame, "", v.top, v.left, v.height, v.width, {}, {}, {}, {}};
  p.head = visuTabPageHead("CLIMIT");
  p.controls = {
      {tableGlobal,
       "TABLE",
       CTRL_TABLE,
       "",
       24,
       25,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
        {ATTR_FRAME_COLOR, kFace},
        {ATTR_SCROLL_BARS, 2},
        {ATTR_SCROLL_BAR_COLOR, kFace},
        {ATTR_CTRL_MODE, 1},
        {ATTR_LABEL_TEXT, ""},
        {ATTR_LABEL_WIDTH, 9},
        {ATTR_LABEL_HEIGHT, 15},
        {ATTR_LABEL_BGCOLOR, kFace},
        {ATTR_TEXT_BGCOLOR, kWhite},
        {ATTR_MAX_VALUE, kInf},
        {ATTR_MIN_VALUE, -kInf},
        {ATTR_INCR_VALUE, 1.0},
        {ATTR_FORMAT, 0xFFF0},
        {ATTR_CMD_BUTTON_COLOR, kGrey},
        {ATTR_TOP, v.tablePlace ? Value{24} : Value{Omit{}}},
        {ATTR_LEFT, v.tablePlace ? Value{25} : Value{Omit{}}},
        {ATTR_CTRL_1292, 1},
        {ATTR_TABLE_COLOR_1510, kFace},
        {ATTR_TABLE_COLOR_1511, kFace},
        {ATTR_ROW_LABELS_WIDTH, 40},
        {ATTR_COLUMN_LABELS_VISIBLE, 1},
        {ATTR_TABLE_COLOR_1512, kFace},
        {ATTR_COLUMN_LABELS_HEIGHT, 25},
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
        {ATTR_HEIGHT, 344},
        {ATTR_WIDTH, 724},
        {ATTR_LABEL_TOP, 3},
        {ATTR_LABEL_LEFT, 129},
        {ATTR_LABEL_VISIBLE, 1}},
       {},
       nullptr},
      decoration(decorationGlobal, "DECORATION", CTRL_FRAME_DECORATION, 12, 12,
                 {.callback = kCm, .colour = kFace, .mode = 0, .height = 490, .width = 755}),
  };
  // The table's rows, columns and cells live as long as the program.
  static std::list<TableSpec> tables;
  tables.push_back(table(v));
  p.controls[0].table = &tables.back();
  if (!v.labelText652) {
    p.controls[0].ops.push_back({ATTR_CTRL_TEXT_652, Omit{}});
    p.controls[1].ops.push_back({ATTR_CTRL_TEXT_652, Omit{}});
  }
  if (v.activeRow > 0)
    p.controls[0].ops.push_back({OP_ACTIVE_CELL, Cell{1, v.activeRow}});
  p.zOrder = {{"TABLE", 0}, {"DECORATION", 1}};
  p.tabOrder = {{"TABLE", 0}};
  return p;
}

} // namespace qxm::panels::limittable
