#pragma once
// The panel description format run by the builder engine (engine.h). A panel is data: its
// head settings, its controls in creation order (each with style, caption, position and
// sparse attribute overrides on the frame's per-kind defaults), list items, tables, tab
// pages, pictures, and the z-order and tab-order blocks. How each frame of builders orders
// and finishes a panel lives in its FrameProfile (profiles.h). See ui/builder/README.md.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "qxm/ui/ui.h"

namespace qxm::builder {

// A callback named in the data; bound to a function at build time through the
// CallbackTable the caller passes (each plug-in supplies its own functions).
struct CallbackRef {
  const char *name;
};
// SetNumericColorRamp arguments: count entries of map (values in the control's data type);
// no map: an empty ramp.
struct Ramp {
  int highColor;
  int count;
  int interpolate;
  const ColorMapEntry *map = nullptr;
};
// A table cell, column first, both counted from 1.
struct Cell {
  int column;
  int row;
};
// "Do not set this code": in an override it removes a default of the frame.
struct Omit {};

using Value = std::variant<Omit, int, double, const char *, CallbackRef, Ramp, Cell>;

// Colours and flag words above 0x7FFFFFFF are written with bits() so the data stays an int.
constexpr int bits(std::uint32_t v) { return static_cast<int>(v); }

// Pseudo codes: steps of a control's sequence that are calls other than a plain attribute.
enum : int {
  OP_DEFAULT = -1,     // DefaultCtrl (value 1 to do it; Omit or absent: not done)
  OP_ITEMS = -2,       // InsertListItem of ControlSpec::items, each with its picture
  OP_RAMP = -3,        // SetNumericColorRamp(Ramp); its result is never tested
  OP_PICTURE = -4,     // picture from text (value: the text) onto the control (canvas: drawn)
  OP_TAB_PAGES = -5,   // ControlSpec::pages, each built, inserted as a copy and dressed
  OP_TABLE = -6,       // ControlSpec::table: rows, columns, cells
  OP_ACTIVE_CELL = -7, // SetActiveTableCell(Cell)
  OP_CLOSE_CTRL = -8,  // the panel's close control (ATTR_CLOSE_CTRL) set to this control (value 1)
  // Graph steps, each done when the control has a GraphSpec (ControlSpec::graph):
  OP_AXES = -9,          // GraphSpec::axes: each axis selected, then its setting
  OP_AXIS_SCALING = -10, // GraphSpec::scaling: SetAxisScalingMode
  OP_AXIS_ITEMS = -11,   // GraphSpec::items: InsertAxisItem, appended
  OP_TIME_FORMATS = -12, // GraphSpec::timeFormats: SetAxisTimeFormat
  OP_CURSORS = -13,      // GraphSpec::cursors: their number, each one's settings and place
  OP_AXIS_SELECT = -14,  // the first axes selected again (x axis 0, y axis 1)
};

// Where an Op of a table block goes: the row/column/cell being dressed, or the table
// control itself (the blocks re-set a table-level code inside every row, column and cell).
enum class Target : std::uint8_t { Self, Table };

struct Op {
  int code;
  Value value;
  Target target = Target::Self;
};

enum class When : std::uint8_t { Always, Child, TopLevel }; // parent != 0 / parent == 0

struct HeadOp {
  int code;
  Value value;
  When when = When::Always;
};

struct ListItem {
  const char *label;
  Value value;
  const char *picture = nullptr; // picture ring: the item's image as text
};

struct TableSpec {
  int rows = 0;
  std::vector<Op> rowBlock;                  // dressed on each row 1..rows, in order
  std::vector<std::vector<Op>> rowOverrides; // per row (index row-1): values replacing those of rowBlock
  int columns = 0;
  std::vector<Op> columnBlock;                  // dressed on each column
  std::vector<std::vector<Op>> columnOverrides; // per column: values replacing those of columnBlock
  std::vector<std::vector<Op>> cellBlocks;      // one block for all cells, or one per column
  // Per cell (index (row-1) * columns + column-1): values replacing those of its cell block.
  std::vector<std::vector<Op>> cellOverrides;
  const char *cellPicture = nullptr; // each cell's picture text; nullptr: no picture step
};

// One axis setting made on each of the axes listed, in that order: the axis is selected
// (ATTR_ACTIVE_XAXIS for the x axes 0 and 3, ATTR_ACTIVE_YAXIS for the y axes 1 and 2),
// then the code is set on it.
struct AxisOp {
  std::vector<int> axes;
  int code;
  Value value;
};
struct AxisScaling {
  int axis;
  int mode; // VAL_MANUAL / VAL_AUTOSCALE
  double min;
  double max;
};
struct AxisItemSpec {
  int axis;
  std::string label; // often made by the panel's code ("3", "5", ... "49")
  double value;
};
struct AxisTimeFormat {
  int axis;
  int format;
  const char *text;
};
struct CursorSpec {
  std::vector<Op> attrs; // SetCursorAttribute, in order
  double x;
  double y;
};
// A graph's axes and cursors: each list is sent at its step in the frame's order.
struct GraphSpec {
  std::vector<AxisOp> axes;
  std::vector<AxisScaling> scaling;
  std::vector<AxisItemSpec> items;
  std::vector<AxisTimeFormat> timeFormats;
  std::vector<CursorSpec> cursors; // ATTR_NUM_CURSORS = their number, then each in turn
};

struct PanelSpec;

struct TabPageSpec {
  const PanelSpec *page;         // built with parent 0, inserted as a copy, the original discarded
  std::vector<Op> attrs;         // SetTabPageAttribute, in order
  const char *picture = nullptr; // tab image as text
};

struct ControlSpec {
  int *global;      // the control-id global, written from NewCtrl before the test; nullptr:
                    // the panel's code names the control by its fixed id (creation order)
  const char *name; // constant name (501) and the key of the z and tab blocks
  int style;
  const char *label;
  int top;
  int left;
  std::vector<Op> ops; // overrides on the frame's defaults for this kind
  std::vector<ListItem> items;
  const TableSpec *table = nullptr;
  std::vector<TabPageSpec> pages;
  const GraphSpec *graph = nullptr;
};

// A z-plane or tab position of the control with that constant name.
struct Place {
  const char *name;
  int value;
};

enum class Centring : std::uint8_t { None, Both, LeftOnly };

struct FrameProfile;

struct PanelSpec {
  const char *name;
  const FrameProfile *profile;
  const char *title;
  int top;
  int left;
  int height;
  int width;
  std::vector<HeadOp> head;
  std::vector<ControlSpec> controls;
  std::vector<Place> zOrder;
  std::vector<Place> tabOrder;
  // Per-panel deviations from the frame (containers, popups, frames that differ by panel).
  const Centring *centring = nullptr;
  const int *final618 = nullptr;
};

// A callback the data may name, with the function it binds to.
struct CallbackBinding {
  const char *name;
  CtrlCallbackPtr control = nullptr; // set on controls
  PanelCallbackPtr panel = nullptr;  // set on panels
};
using CallbackTable = std::vector<CallbackBinding>;

} // namespace qxm::builder
