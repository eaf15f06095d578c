#pragma once
// The two activation tables on their pages as the Ostra and the Sorn driver run them: the
// marked cell, a cell's redraw (text, background, marker), a rectangle's redraw, the double
// click, the (de)activation of a selection and the harmonics choice. The driver describes one
// table of one record by a DisplayTable: its panel and control, where the marked cell is kept,
// its 72 activation bytes, which cells its device offers and how it names a quantity.
#include <cstdint>
#include <functional>

#include "qxm/display/tables.h"
#include "qxm/ui/ui.h"

namespace qxm::display {

struct DisplayTable {
  int panel;
  int control;
  int kind; // kTableFull or kTableHarm
  int *markedColumn;
  int *markedRow;
  std::uint8_t *visibility;
  // Whether the cell owning (byte, bit) can be shown on the device.
  std::function<bool(int byteIndex, int bit)> available;
  // The full table's three name fields of the marked cell (0: none), the three quantity codes
  // of a cell number (8 x (row - 1) + column - 1) and how a code's name is written into a field.
  int nameFields[3];
  void (*cellCodes)(int cell, int *code1, int *code2, int *code3);
  std::function<void(int panel, int control, int code)> showName;
};

// The table of a full or harmonics page; bounds of GetSelectedRect: columns and rows + 1.
int displayColumnEnd(int kind);
int displayRowEnd(int kind);

// The marker off on the old marked cell (when it is a real cell other than the active one),
// on for the active cell, which becomes the marked cell; on the full table the names of the
// active cell's three quantities.
void displayChangeSelectedCell(const DisplayTable &t);
// One cell: the cell text when available (the full table's three symbols, "X"/"-" on the
// harmonics table), white when available and active, light grey otherwise, the marker again
// on the marked cell.
void displaySetTableCellValue(const DisplayTable &t, int column, int row);
// The rectangle clipped to the table, row by row, then the marker follows the active cell.
void displaySetTableToControl(const DisplayTable &t, const Rect &area);
// The active cell's rectangle into area; unless the mouse lies right of the cells, its bit
// toggles when the cell is available and is cleared otherwise.
void displayDoubleClick(const DisplayTable &t, Rect &area);
// The selection (or the active cell when nothing is selected) into area; every cell of it
// clipped to the table set when on is 1 and the cell available, else cleared.
void displayChoseActivation(const DisplayTable &t, int on, Rect &area);
// Every harmonics cell set when available and within the choice of control up to order n,
// else cleared; nothing for a control that is no choice button.
void displayChooseHarmonics(const DisplayTable &t, const HarmChoiceControls &ids, int control, int n);

} // namespace qxm::display
