// The activation tables on their pages: marker, cell and rectangle redraws, double click,
// (de)activation of a selection and the harmonics choice.
#include "qxm/display/table_page.h"

#include <string>

namespace qxm::display {

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0xC0C0C0;

bool exists(const DisplayTable &t) { return t.panel > 0 && t.control > 0; }

void setBit(const DisplayTable &t, int byteIndex, int bit, bool on) {
  std::uint8_t &b = t.visibility[byteIndex];
  b = static_cast<std::uint8_t>(on ? b | 1u << bit : b & ~(1u << bit));
}
bool bitSet(const DisplayTable &t, int byteIndex, int bit) { return t.visibility[byteIndex] >> bit & 1; }

} // namespace

int displayColumnEnd(int kind) { return (kind == kTableFull ? kFullColumns : kHarmColumns) + 1; }
int displayRowEnd(int kind) { return (kind == kTableFull ? kFullRows : kHarmRows) + 1; }

void displayChangeSelectedCell(const DisplayTable &t) {
  if (!exists(t))
    return;
  Point active{0, 0};
  GetActiveTableCell(t.panel, t.control, &active);
  int &column = *t.markedColumn;
  int &row = *t.markedRow;
  if (column > 0 && row > 0 && (column != active.x || row != active.y))
    SetTableCellAttribute(t.panel, t.control, MakePoint(column, row), ATTR_TEXT_BOLD, 0);
  SetTableCellAttribute(t.panel, t.control, active, ATTR_TEXT_BOLD, 1);
  column = active.x;
  row = active.y;
  if (t.kind != kTableFull || !t.showName || !t.cellCodes)
    return;
  int codes[3];
  t.cellCodes((active.y - 1) * kFullColumns + (active.x - 1), &codes[0], &codes[1], &codes[2]);
  for (int i = 0; i < 3; ++i)
    if (t.nameFields[i] > 0)
      t.showName(t.panel, t.nameFields[i], codes[i]);
}

void displaySetTableCellValue(const DisplayTable &t, int column, int row) {
  int byteIndex = -1, bit = -1;
  cdisplayGetIndexAndBitPosition(column, row, t.kind, &byteIndex, &bit);
  const bool available = byteIndex >= 0 && byteIndex < kVisibilityBytes && t.available(byteIndex, bit);
  const bool set = available && bitSet(t, byteIndex, bit);
  std::string text;
  if (available)
    text = t.kind == kTableFull ? cdisplayGetMatrixString(row - 1, column - 1) : (set ? "X" : "-");
  const Point cell = MakePoint(column, row);
  SetTableCellAttribute(t.panel, t.control, cell, ATTR_NO_EDIT_TEXT, 1);
  if (t.kind == kTableHarm && available)
    SetTableCellAttribute(t.panel, t.control, cell, ATTR_CELL_JUSTIFY, 160);
  SetTableCellVal(t.panel, t.control, cell, text.c_str());
  SetTableCellAttribute(t.panel, t.control, cell, ATTR_TEXT_BGCOLOR, set ? kWhite : kGrey);
  if (column == *t.markedColumn && row == *t.markedRow)
    SetTableCellAttribute(t.panel, t.control, cell, ATTR_TEXT_BOLD, 1);
}

void displaySetTableToControl(const DisplayTable &t, const Rect &area) {
  if (!exists(t))
    return;
  int left, top, width, height;
  GetSelectedRect(area, &left, &top, &width, &height, displayColumnEnd(t.kind), displayRowEnd(t.kind));
  SetCtrlAttribute(t.panel, t.control, ATTR_TABLE_FILL_OPTION, 0);
  for (int row = top; row < top + height; ++row)
    for (int column = left; column < left + width; ++column)
      displaySetTableCellValue(t, column, row);
  displayChangeSelectedCell(t);
}

void displayDoubleClick(const DisplayTable &t, Rect &area) {
  if (!exists(t))
    return;
  GetActiveCellRectangle(t.panel, t.control, &area);
  int x = 0, y = 0, left = 0, right = 0, keys = 0;
  GetRelativeMouseState(t.panel, t.control, &x, &y, &left, &right, &keys);
  int extent = 0;
  GetCtrlAttribute(t.panel, t.control, ATTR_TABLE_EXTENT, &extent);
  if (x > extent)
    return;
  int byteIndex = -1, bit = -1;
  cdisplayGetIndexAndBitPosition(area.left, area.top, t.kind, &byteIndex, &bit);
  if (byteIndex < 0 || byteIndex >= kVisibilityBytes)
    return;
  setBit(t, byteIndex, bit, t.available(byteIndex, bit) && !bitSet(t, byteIndex, bit));
}

void displayChoseActivation(const DisplayTable &t, int on, Rect &area) {
  if (!exists(t))
    return;
  GetTableSelection(t.panel, t.control, &area);
  if (area.top == 0 && area.left == 0 && area.height == 0 && area.width == 0)
    GetActiveCellRectangle(t.panel, t.control, &area);
  int left, top, width, height;
  GetSelectedRect(area, &left, &top, &width, &height, displayColumnEnd(t.kind), displayRowEnd(t.kind));
  for (int row = top; row < top + height; ++row)
    for (int column = left; column < left + width; ++column) {
      int byteIndex = 0, bit = 0;
      cdisplayGetIndexAndBitPosition(column, row, t.kind, &byteIndex, &bit);
      setBit(t, byteIndex, bit, on == 1 && t.available(byteIndex, bit));
    }
}

void displayChooseHarmonics(const DisplayTable &t, const HarmChoiceControls &ids, int control, int n) {
  if (control <= 0 || (control != ids.even && control != ids.odd && control != ids.upToN))
    return;
  for (int column = 1; column <= kHarmColumns; ++column)
    for (int row = 1; row <= kHarmRows; ++row) {
      int byteIndex = 0, bit = 0;
      cdisplayGetIndexAndBitPosition(column, row, kTableHarm, &byteIndex, &bit);
      setBit(t, byteIndex, bit, t.available(byteIndex, bit) && IsChoiceValid(ids, control, column - 1, row - 1, n - 2));
    }
}

} // namespace qxm::display
