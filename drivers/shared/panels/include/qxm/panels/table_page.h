#pragma once
// The shape shared by the register-table pages (free values VFLOAT, 16-bit registers
// VREG16): date and time, start/stop/close, sample slide, reading lamp, read timer and one
// table of rows x columns. A panel gives only its values.
#include "qxm/builder/spec.h"

#include <vector>

namespace qxm::panels::tablepage {

struct Column {
  const char *title;
  int width;
  int cellType; // VAL_CELL_STRING / VAL_CELL_NUMERIC
  int dataType;
  int precision;
  int justify;
  bool shortRange = false; // -32768 .. 32767 in steps of 1 instead of the unbounded range
};

struct Layout {
  const char *name, *title, *callback;
  const builder::FrameProfile *frame;
  int top, left, height, width;
  int timeLeft, dateLeft, dateWidth, stopLeft, closeLeft;
  int *time, *date, *stop, *start, *close, *slide, *led, *timer, *table;
  int rows;
  std::vector<Column> columns;
  int tableTop, tableLeft, tableWidth, tableHeight, tableLabelLeft, tableLabelTop;
  builder::Cell activeCell;
  int stopWidth = 90, closeWidth = 80;
};

// The description; table holds the table's data and must outlive the description.
builder::PanelSpec describe(const Layout &l, builder::TableSpec &table);

} // namespace qxm::panels::tablepage
