#pragma once
// The display block of a Sorn device and its three pages: the display-parameter page CDISPPAR,
// the full-display table CDISPFULL and the harmonics table CDISPHARM, with the quantity menus
// of the parameter page's row buttons. The block (248 bytes, the LED display block the Ostra
// driver keeps too) lives in the record, the parameter set and parameter files only: its
// registers overlap the security block's, so it never travels to the device.
#include <qxm/abi/params.h>
#include <qxm/ostra_blocks/display.h>

#include <array>
#include <cstdint>
#include <string>

#include "qxm/ui/ui.h"

namespace qxm::sorn {

struct DeviceConfig;

using SornDisplayPars = ostra::DisplayPars;

// The marked cell of a table (column and row counted from 1; -1 none).
struct DisplayCell {
  int column = -1;
  int row = -1;
};

// The popup menus of the row buttons: the measured-type menu of rows 1-3 and the row-4 menu
// share one bar; the meter menu has its own. Item slots hold -1 for an entry not in the menu.
inline constexpr int kDisplayBaseSlots = 55;
inline constexpr int kDisplayMeanSlots = 48;
inline constexpr int kDisplayMeterSlots = 32;
struct DisplayMenus {
  int dispMenuBar = -1, dispMenu = -1, dispNoneItem = -1;
  int dispBaseGroupItem = -1, dispBaseSubMenu = -1, dispMeanGroupItem = -1, dispMeanSubMenu = -1;
  std::array<int, kDisplayBaseSlots> dispBaseItems;
  std::array<int, kDisplayMeanSlots> dispMeanItems;
  int meterMenuBar = -1, meterMenu = -1, meterGroupItem = -1, meterSubMenu = -1;
  std::array<int, kDisplayMeterSlots> meterItems;
  DisplayMenus() {
    dispBaseItems.fill(-1);
    dispMeanItems.fill(-1);
    meterItems.fill(-1);
  }
};

struct DisplayState {
  DisplayCell fullMarkedCell, harmMarkedCell;
  DisplayMenus menus;
};

extern const ParInfo cdisplayParamInfo[];
extern const int cdisplayParamInfoSize;

// ---- the block ----
void cdisplaySetDefaultValue(DeviceConfig &r);
void cdisplayCheckLimits(DeviceConfig &r);
void cdisplaySetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cdisplayGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
// No Sorn device can switch the LEDs' blinking off.
int cdisplayIsLedBlinkEnabled(const DeviceConfig &r);
int cdisplayIsPageListAvailable(const DeviceConfig &r);
void cdisplayFindNextIndex(DeviceConfig &r);

// ---- the parameter page ----
void cdisplayVisibleControls(DeviceConfig &r);
void cdisplayCreatePageList(DeviceConfig &r);
// The user page CDISPPAR_USERPAGEINDEX shows, 0-19.
int cdisplayGetUserPageIndex(const DeviceConfig &r);
void cdispparGetConfigFromPanel(DeviceConfig &r, int control);
void cdisplaySetConfigToPanel(DeviceConfig &r);
void cdisplaySetMeasTypeToControl(const DeviceConfig &r, int code, int control);
// The logic page's LED-blink box <-> bit 5 (set when the box is clear); nothing while the
// logic page has no such box.
void cdispparGetLedFromPanel(DeviceConfig &r);
void cdispparSetLedToPanel(const DeviceConfig &r);
int cdisplayHelp(int event, int eventData1, int eventData2, int control);

// ---- the quantity menus ----
// Build the menu anew with current checked: >= 0 built, 0 when a word has no text, a menu
// call's negative result otherwise (what was built stays).
int cdisplayInitMenu(DeviceConfig &r, int current);
int cdisplayInitRow4Menu(DeviceConfig &r, int current);
int cdisplayInitMeterMenu(DeviceConfig &r, int current);
// The code of an item of the last build; 0 for the none entry and unknown items.
int cdisplayGetMeasTypeFromMenu(const DeviceConfig &r, int item);
int cdisplayGetRow4TypeFromMenu(const DeviceConfig &r, int item);
int cdisplayGetMeterTypeFromMenu(const DeviceConfig &r, int item);
// Opens the menu of entry page of a row table (line1-line3) at the mouse on CDISPPAR and
// stores a choice there.
void cdisplayGetMenuMeasType(DeviceConfig &r, std::uint16_t *rowTable, int page);
// Open their menus and return the new code (the old one when nothing was chosen).
int cdisplayGetMenuRow4Type(DeviceConfig &r);
int cdisplayGetMenuMeterType(DeviceConfig &r);
// After a commit on CDISPPAR: the row buttons' menus.
void cdisplayCheckForInputMenu(DeviceConfig &r, int control);
void cdisplayDiscardMenu(DeviceConfig &r);

// ---- the tables ----
// The availability of rows 1-16 of the full table for the record's network form; nullptr for
// a code without one (no cell of rows 1-16 available).
const std::uint8_t *cdispfullGetAvailableMask(const DeviceConfig &r);
int cdisplayIsBitAvailable(const DeviceConfig &r, int kind, int byteIndex, int bit);
void cdisplayChangeSelectedCell(DeviceConfig &r, int panel, int table, DisplayCell &marked, int kind);
void cdisplayDoubleClick(DeviceConfig &r, int panel, int table, int kind, Rect &area);
void cdisplayChoseActivation(DeviceConfig &r, int panel, int table, int kind, int activate, Rect &area);
void cdisplaySetTableCellValue(DeviceConfig &r, int panel, int table, int markedColumn, int markedRow, int column,
                               int row, int kind);
void cdispfullChangeSelectedCell(DeviceConfig &r);
void cdispharmChangeSelectedCell(DeviceConfig &r);
void cdispfullDoubleClick(DeviceConfig &r, Rect &area);
void cdispharmDoubleClick(DeviceConfig &r, Rect &area);
void cdispfullChoseActivation(DeviceConfig &r, int activate, Rect &area);
void cdispharmChoseActivation(DeviceConfig &r, int activate, Rect &area);
void cdispfullSetTableCellValue(DeviceConfig &r, int column, int row);
void cdispharmSetTableCellValue(DeviceConfig &r, int column, int row);
void cdispfullSetTableToControl(DeviceConfig &r, const Rect &area);
void cdispharmSetTableToControl(DeviceConfig &r, const Rect &area);
void cdispharmChooseHarmonics(DeviceConfig &r, int control);
int cdisplayHelpFull(int event, int eventData1, int eventData2, int control);
int cdisplayHelpHarm(int event, int eventData1, int eventData2, int control);

// ---- the texts ----
void cdisplaySetTimeZoneString(DeviceConfig &r);
void cdisplayUpdateLanguage(DeviceConfig &r);
int cdisplayGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
// The three quantity codes of full-display cell n = 8 x row + column (rows 0-22, columns
// 0-7); three zeros for any other n.
void cdispfullGetMeasTypes(int cell, int *code1, int *code2, int *code3);

} // namespace qxm::sorn
