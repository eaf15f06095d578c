#include "qxm/panels/table_look.h"

#include "qxm/ui/constants.h"

namespace qxm::panels::tablelook {

using namespace builder;

namespace {
constexpr int kFace = 0xECE9D8;
} // namespace

void appendText(std::vector<Op> &ops, const Text &t) {
  ops.insert(ops.end(), {{ATTR_TEXT_COLOR, 0},
                         {ATTR_TEXT_FONT, "NIDialogMetaFont"},
                         {ATTR_TEXT_ITALIC, 0},
                         {ATTR_TEXT_UNDERLINE, 0},
                         {ATTR_TEXT_STRIKEOUT, 0},
                         {ATTR_TEXT_POINT_SIZE, 11},
                         {ATTR_TEXT_BOLD, 0}});
  if (t.cell)
    ops.push_back({ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT});
  ops.push_back({ATTR_TEXT_BGCOLOR, 0xFFFFFF});
  if (t.dataType)
    ops.push_back({ATTR_DATA_TYPE, *t.dataType});
  ops.insert(ops.end(), {{ATTR_MAX_VALUE, t.max},
                         {ATTR_MIN_VALUE, t.min},
                         {ATTR_INCR_VALUE, t.incr},
                         {ATTR_FORMAT, VAL_FLOAT_FORMAT_PLAIN},
                         {ATTR_PRECISION, t.precision},
                         {ATTR_CHECK_RANGE, 2},
                         {ATTR_NUMERIC_739, 0},
                         {ATTR_SHOW_INCDEC_ARROWS, 0},
                         {ATTR_MAX_ENTRY_LENGTH, -1},
                         {ATTR_CELL_791, 2},
                         {ATTR_CELL_795, 0}});
  if (t.cell)
    ops.push_back({ATTR_NO_EDIT_TEXT, 0});
  ops.insert(ops.end(), {{ATTR_CMD_BUTTON_COLOR, t.buttonColour}, {ATTR_CTRL_1292, 1}});
}

void appendTail(std::vector<Op> &ops, const Tail &t) {
  ops.insert(ops.end(), {{ATTR_CELL_TYPE, t.cellType},
                         {ATTR_CELL_DIMMED, 0},
                         {ATTR_CELL_MODE, t.mode},
                         {ATTR_HORIZONTAL_GRID_COLOR, t.grid},
                         {ATTR_HORIZONTAL_GRID_VISIBLE, 1},
                         {ATTR_TABLE_1587, 1},
                         {ATTR_CELL_COLOR_1588, kFace},
                         {ATTR_CTRL_VAL_DEFAULT_NUMERIC, t.numericDefault},
                         {ATTR_DFLT_STRING_CELL_VALUE, ""},
                         {ATTR_CELL_JUSTIFY, t.justify},
                         {ATTR_CELL_COLOR_1594, t.colour1594}});
  if (t.cell)
    ops.insert(ops.end(),
               {{ATTR_TABLE_1595, 1}, {ATTR_CELL_SYSTEM_COLOR_1596, bits(0x8000000F)}, {ATTR_TABLE_1597, 1}});
  ops.insert(ops.end(), {{ATTR_TABLE_1598, 0},
                         {ATTR_TABLE_1599, 0, Target::Table},
                         {ATTR_VERTICAL_GRID_COLOR, t.grid},
                         {ATTR_VERTICAL_GRID_VISIBLE, 1}});
}

} // namespace qxm::panels::tablelook
