// The register-table page shape. The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/panels/table_page.h"

#include "qxm/panels/table_look.h"
#include "qxm/panels/visu_frame.h"

#include <limits>

#include "qxm/ui/constants.h"

namespace qxm::panels::tablepage {
namespace {

using namespace builder;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr const char *kMetaFont = "NIDialogMetaFont";
constexpr int kFace = 0xECE9D8;  // the page's face colour
constexpr int kGrid = 0xBFBFBF;

// Cell picture: a one-pixel transparent image in the layer's picture-text form.
constexpr const char *kCellPicture = "\"1 1 1 1\"\n\"a c None\"\n\"a\"\n";

// Settings shared by rows, columns and cells of the table, from the text colour to 1292
// (with the label settings rows and columns have in front of them).
std::vector<Op> textLook(bool label, bool cell, const Column &c) {
  std::vector<Op> ops = {{ATTR_TABLE_1599, 0}};
  if (label)
    ops.insert(ops.end(), {{ATTR_LABEL_TEXT, ""}, {ATTR_LABEL_FONT, kMetaFont}, {ATTR_LABEL_JUSTIFY, 160}});
  const bool s = c.shortRange;
  tablelook::appendText(ops, {cell, Value{c.dataType}, s ? Value{32767} : Value{kInf}, s ? Value{-32768} : Value{-kInf},
                              s ? Value{1} : Value{1.0}, c.precision, kFace});
  return ops;
}

// Settings from the cell type to the end of a block, the table's 1599 re-set in between.
void cellLook(std::vector<Op> &ops, bool cell, const Column &c) {
  tablelook::appendTail(ops, {cell, c.cellType, 1, kGrid, c.shortRange ? Value{0} : Value{0.0}, c.justify, kFace});
}

// Rows and columns: string cells of doubles with two decimals.
const Column kLine{"", 0, VAL_CELL_STRING, VAL_DOUBLE, 2, 0};

std::vector<Op> rowBlock() {
  std::vector<Op> ops = textLook(true, false, kLine);
  ops.insert(ops.end(), {{ATTR_SIZE_MODE, 1}, {ATTR_SIZE_MODE, 1}, {ATTR_ROW_HEIGHT, 25}});
  cellLook(ops, false, kLine);
  return ops;
}

std::vector<Op> columnBlock() {
  std::vector<Op> ops = textLook(true, false, kLine);
  ops.insert(ops.end(), {{ATTR_USE_LABEL_TEXT, 1}, {ATTR_SIZE_MODE, 0}, {ATTR_SIZE_MODE, 0},
                         {ATTR_COLUMN_WIDTH, Omit{}}});
  cellLook(ops, false, kLine);
  return ops;
}

std::vector<Op> cellBlock(const Column &c) {
  std::vector<Op> ops = textLook(false, true, c);
  cellLook(ops, true, c);
  return ops;
}

// TIME and DATE differ only in caption, position and label place.
ControlSpec field(int *global, const char *name, const char *label, int left, int width, int labelTop, int labelLeft,
                  const CallbackRef &cm) {
  return {global, name, CTRL_STRING, label, 479, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cm}, {ATTR_FRAME_COLOR, 0xC0C0C0}, {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_LABEL_WIDTH, 26}, {ATTR_LABEL_HEIGHT, 15}, {ATTR_LABEL_BGCOLOR, kFace},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_DFLT_VALUE, ""}, {ATTR_WIDTH, width},
           {ATTR_LABEL_TOP, labelTop}, {ATTR_LABEL_LEFT, labelLeft}, {ATTR_LABEL_VISIBLE, 1},
           {ATTR_TEXT_JUSTIFY, 32}}};
}

ControlSpec button(int *global, const char *name, const char *label, int left, int width, bool dimmed,
                   const CallbackRef &cm) {
  return {global, name, CTRL_SQUARE_COMMAND_BUTTON, label, 474, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cm}, {ATTR_DIMMED, dimmed ? Value{1} : Value{Omit{}}},
           {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_FONT, "NIDialog"}, {ATTR_LABEL_POINT_SIZE, 12},
           {ATTR_LABEL_BOLD, 1}, {ATTR_DFLT_VALUE, 0}, {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC},
           {ATTR_HEIGHT, 25}, {ATTR_WIDTH, width}}};
}

} // namespace

PanelSpec describe(const Layout &l, TableSpec &t) {
  const CallbackRef cm{l.callback};
  t.rows = l.rows;
  t.rowBlock = rowBlock();
  t.columns = static_cast<int>(l.columns.size());
  t.columnBlock = columnBlock();
  t.columnOverrides.clear();
  t.cellBlocks.clear();
  for (const Column &c : l.columns) {
    t.columnOverrides.push_back({{ATTR_LABEL_TEXT, c.title}, {ATTR_COLUMN_WIDTH, c.width}});
    t.cellBlocks.push_back(cellBlock(c));
  }
  t.cellPicture = kCellPicture;

  PanelSpec p{l.name, l.frame, l.title, l.top, l.left, l.height, l.width, {}, {}, {}, {}};
  p.head = visuWindowHead(l.name);
  p.controls = {
      field(l.time, "TIME", "Time", l.timeLeft, 65, 480, l.timeLeft - 40, cm),
      field(l.date, "DATE", "Date", l.dateLeft, l.dateWidth, 479, l.dateLeft - 40, cm),
      button(l.stop, "STOP", "stopp", l.stopLeft, l.stopWidth, true, cm),
      button(l.start, "START", "start", 505, 72, false, cm),
      button(l.close, "CLOSE", "schliessen", l.closeLeft, l.closeWidth, false, cm),
      {l.slide, "SLIDE", CTRL_NUMERIC_HSLIDE, "", 504, 10,
       {{ATTR_CALLBACK_FUNCTION_POINTER, cm}, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_FRAME_COLOR, kFace},
        {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_WIDTH, 9}, {ATTR_LABEL_HEIGHT, 15},
        {ATTR_LABEL_BGCOLOR, 0x99CCCC}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_MAX_VALUE, 10},
        {ATTR_MIN_VALUE, 0}, {ATTR_INCR_VALUE, 1}, {ATTR_PRECISION, 0}, {ATTR_CHECK_RANGE, 1},
        {ATTR_DFLT_VALUE, 0}, {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_DIG_DISP_WIDTH, 75},
        {ATTR_DIG_DISP_HEIGHT, 21}, {ATTR_SHOW_DIG_DISP, 0}, {980, kFace}, {ATTR_BAR_FILL_COLOR, 0x707088},
        {ATTR_FILL_OPTION, 3}, {2525, 0}, {ATTR_FILL_COLOR, 0x0040E0}, {2400, 5}, {ATTR_HEIGHT, 11},
        {ATTR_WIDTH, 730}, {ATTR_LABEL_TOP, 483}, {ATTR_LABEL_LEFT, 42}, {998, 502}, {992, 9},
        {993, 16}, {ATTR_DIG_DISP_TOP, 545}, {ATTR_DIG_DISP_LEFT, 42}, {ATTR_LABEL_VISIBLE, 1},
        {ATTR_TEXT_JUSTIFY, 0}, {OP_RAMP, Ramp{0xFF0000, 0, 0}}}},
      {l.led, "LED", CTRL_ROUND_LED, "", 473, 12,
       {{ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_LABEL_WIDTH, 9}, {ATTR_LABEL_HEIGHT, 18},
        {ATTR_LABEL_BGCOLOR, 0xFFFFCC}, {ATTR_DFLT_VALUE, 1}, {ATTR_ON_COLOR, 0x00CC00},
        {ATTR_OFF_COLOR, 0xC0C0C0}, {ATTR_HEIGHT, 24}, {ATTR_WIDTH, 24}, {ATTR_LABEL_TOP, 457},
        {ATTR_LABEL_LEFT, -11}, {ATTR_LABEL_VISIBLE, 0}}},
      {l.timer, "TIMER", CTRL_TIMER, "", 10, 715,
       {{ATTR_CALLBACK_FUNCTION_POINTER, cm}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_LABEL_WIDTH, 56},
        {ATTR_LABEL_HEIGHT, 18}, {ATTR_LABEL_BGCOLOR, 0xE0E0E0}, {ATTR_INTERVAL, 2.0}, {ATTR_ENABLED, 0},
        {ATTR_HEIGHT, 38}, {ATTR_WIDTH, 38}, {ATTR_LABEL_TOP, -3}, {ATTR_LABEL_LEFT, 710},
        {ATTR_LABEL_VISIBLE, 0}}},
      {l.table, "TABLE", CTRL_TABLE, "", l.tableTop, l.tableLeft,
       {{ATTR_CALLBACK_FUNCTION_POINTER, cm}, {ATTR_FRAME_COLOR, kFace}, {ATTR_SCROLL_BARS, 3},
        {ATTR_SCROLL_BAR_COLOR, kFace}, {ATTR_CTRL_MODE, VAL_NORMAL}, {ATTR_LABEL_TEXT, ""},
        {ATTR_LABEL_WIDTH, 9}, {ATTR_LABEL_HEIGHT, 15}, {ATTR_LABEL_BGCOLOR, kFace},
        {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_MAX_VALUE, kInf}, {ATTR_MIN_VALUE, -kInf},
        {ATTR_INCR_VALUE, 1.0}, {ATTR_FORMAT, VAL_FLOAT_FORMAT_PLAIN}, {ATTR_CMD_BUTTON_COLOR, kFace},
        {ATTR_CTRL_1292, 1}, {ATTR_TABLE_COLOR_1510, kFace}, {ATTR_TABLE_COLOR_1511, kFace},
        {ATTR_ROW_LABELS_WIDTH, 40}, {ATTR_COLUMN_LABELS_VISIBLE, 1}, {ATTR_TABLE_COLOR_1512, kFace},
        {ATTR_COLUMN_LABELS_HEIGHT, 25}, {ATTR_CELL_MODE, 1}, {ATTR_HORIZONTAL_GRID_COLOR, kGrid},
        {ATTR_CELL_COLOR_1588, kFace}, {ATTR_CTRL_VAL_DEFAULT_NUMERIC, 0.0}, {ATTR_DFLT_STRING_CELL_VALUE, ""},
        {ATTR_CELL_JUSTIFY, 0}, {ATTR_CELL_COLOR_1594, kFace}, {ATTR_TABLE_1598, 0}, {ATTR_TABLE_1599, 0},
        {ATTR_VERTICAL_GRID_COLOR, kGrid}, {ATTR_HEIGHT, l.tableHeight}, {ATTR_WIDTH, l.tableWidth},
        {ATTR_LABEL_TOP, l.tableLabelTop}, {ATTR_LABEL_LEFT, l.tableLabelLeft}, {ATTR_LABEL_VISIBLE, 1},
        {OP_ACTIVE_CELL, l.activeCell}, {ATTR_VSCROLL_OFFSET, 0}, {ATTR_HSCROLL_OFFSET, 0}},
       {},
       &t},
  };
  p.zOrder = {{"TABLE", 0}, {"TIME", 1}, {"DATE", 2}, {"SLIDE", 3}, {"STOP", 4},
              {"START", 5}, {"CLOSE", 6}, {"LED", 7}, {"TIMER", 8}};
  p.tabOrder = {{"TIME", 0}, {"DATE", 1}, {"STOP", 2}, {"START", 3}, {"CLOSE", 4}, {"SLIDE", 5}, {"LED", 6}};
  return p;
}

} // namespace qxm::panels::tablepage
