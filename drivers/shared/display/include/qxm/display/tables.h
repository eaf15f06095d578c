#pragma once
// The LED display's activation tables: the full-display matrix (23 rows x 8 columns, one
// screen of up to three quantities per cell) and the harmonics table (49 orders x 6 channels),
// each cell one bit of the display block's 72 visibility bytes. Cells are (column, row), both
// counted from 1, as the table control counts them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "qxm/ui/ui.h"

namespace qxm::display {

inline constexpr int kFullRows = 23;
inline constexpr int kFullColumns = 8;
inline constexpr int kFullCells = kFullRows * kFullColumns;
inline constexpr int kHarmRows = 49;
inline constexpr int kHarmColumns = 6;
inline constexpr int kVisibilityBytes = 72;
inline constexpr int kMaskRows = 16; // rows of the full table that depend on the network form

enum TableKind : int { kTableFull = 0, kTableHarm = 1 };

// Three symbols per cell; an empty cell has three empty ones.
extern const char *const cdisplayMatrixStrings[kFullRows][kFullColumns][3];
// The quantity codes of each cell, index (row - 1) * 8 + (column - 1); 0 no quantity.
extern const std::uint16_t cdispfullMeasTypeList[kFullCells][3];

// Availability of full-table rows 1-16 by network form: bit c-1 of byte r-1 set when column c
// of row r can be shown.
using AvailableMask = std::uint8_t[kMaskRows];
extern const AvailableMask Visibility_1L, Visibility_2L, Visibility_3LB, Visibility_3LU, Visibility_3LUA,
    Visibility_4LB, Visibility_4LU, Visibility_4LUO;
// The mask of a network form code; nullptr for a code that is no network form.
const std::uint8_t *cdispfullGetAvailableMask(int netzform);

// Cell -> byte and bit; for a kind other than 0 or 1 both outputs stay as they were.
void cdisplayGetIndexAndBitPosition(int column, int row, int kind, int *byteIndex, int *bit);
// The harmonics column (1-6) a byte of the harmonics area belongs to; 0 for other bytes.
int displayHarmColumnOfByte(int byteIndex);
// The code of a harmonics column's third harmonic (0x2201 ... 0x2701); 0 outside 1-6.
int displayHarmThirdCode(int column);
// Whether the cell owning (byteIndex, bit) can be shown: full rows 1-16 by the mask (none
// without one), rows 17-23 in columns 1-7; a harmonics cell when its column is valid
// (harmColumnValid[column - 1]).
bool displayBitAvailable(const std::uint8_t *mask, const bool harmColumnValid[kHarmColumns], int kind, int byteIndex,
                         int bit);

// The cell text "%s\r%s\r%s" of matrix cell (row0, column0), counted from 0; empty outside.
std::string cdisplayGetMatrixString(int row0, int column0);
// The triple of a cell index 0-183; three zeros for any other index.
void cdispfullGetMeasTypes(int cellIndex, int *code1, int *code2, int *code3);

// Clips a cell rectangle to a table of columns 1..columnEnd-1 and rows 1..rowEnd-1.
void GetSelectedRect(const Rect &rect, int *left, int *top, int *width, int *height, int columnEnd, int rowEnd);
// The rectangle of the table's active cell (height and width 1); the platform's result.
int GetActiveCellRectangle(int panel, int control, Rect *rect);

// The harmonics choice buttons of one driver's page.
struct HarmChoiceControls {
  int even;  // orders 2, 4, 6, ...
  int odd;   // orders 3, 5, 7, ...
  int upToN; // every order up to n
};
// Whether harmonic row index rowIndex (order rowIndex + 2) belongs to the choice of control
// up to limit; columnIndex does not matter.
int IsChoiceValid(const HarmChoiceControls &ids, int control, int columnIndex, int rowIndex, int limit);

// A driver's control -> help topic pairs (a control id of 0, not built, never matches).
struct HelpEntry {
  int control;
  int helpId;
};
int cdisplayHelp(int event, int eventData1, int eventData2, int control, std::span<const HelpEntry> map);
// The tables' help: 1882 on the full table, 1883 on the harmonics table, 0 elsewhere.
int cdisplayHelpFull(int event, int eventData1, int eventData2, int control, int fullTable);
int cdisplayHelpHarm(int event, int eventData1, int eventData2, int control, int harmTable);

} // namespace qxm::display
