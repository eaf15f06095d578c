#pragma once
// TFT display: settings (15 from 10000) and 100 pages (3,200 from 10100), only with a TFT.
// The page list runs from page 0 to the first page of type 0; the loop names pages of the
// list in the order the display turns through them (255 empty).
#include "qxm/ostra/pages/page.h"

#include <string>

namespace qxm::ostra {
QXM_OSTRA_PAGE_DATA(ctftdisp);
QXM_OSTRA_PAGE_IO(ctftdisp);
void ctftdispSetPagesToBuffer(const DeviceConfig &r, std::uint8_t *block);
// Takes the pages and repairs what the buffer brought (the check runs last).
void ctftdispGetPagesFromBuffer(DeviceConfig &r, const std::uint8_t *block);
int ctftdispGetPageParamValue(const DeviceConfig &r, int index, int sub, char *text);

// ---- register images (register k = byte 2k + 256 x byte 2k+1) ----
void ctftdispSettingsToImage(const TftSettings &s, std::uint8_t *image);   // 30 bytes
void ctftdispSettingsFromImage(TftSettings &s, const std::uint8_t *image); // spare word kept
void ctftdispPageToImage(const TftPage &p, std::uint8_t *image);           // spare words 0
void ctftdispPageFromImage(TftPage &p, const std::uint8_t *image);         // spare words ignored
int ctftdispWritePageData(DeviceConfig &r, int page);                      // one page, or all for a negative page

// ---- settings and loop ----
int ctftdispGetDispIndex(const DeviceConfig &r);
void ctftdispSetDispIndex(DeviceConfig &r, int page);
int ctftdispGetScreenSave(const DeviceConfig &r);
void ctftdispCreateLoopElement(DeviceConfig &r, int position);
void ctftdispRemoveLoopElement(DeviceConfig &r, int position);

// ---- pages ----
int ctftdispGetTableLength(const DeviceConfig &r);
// Offset 0 before page, 1 after it, 2 as a new last page starting a row below page (the last
// page of the list). Returns the slot of the new page, or -1 when the table is full or the
// slot lies outside 0-99 (nothing changes then).
int ctftdispCreateNewPage(DeviceConfig &r, int page, int offset);
void ctftdispRemovePage(DeviceConfig &r, int page);
void ctftdispClearPages(DeviceConfig &r);
void ctftdispCopyPage(const TftPage &source, TftPage &target);
void ctftdispSetEmptyPage(TftPage &page, int pageType, const char *title);
void ctftdispSetEmptyStandardPage(TftPage &page);
int ctftdispGetDefaultMeasuredType(int pageType);
void ctftdispSetArrayValue(TftPage &page, int a, int b, int c, int d);
void ctftdispSetTestPageValues(DeviceConfig &r);
// Copies text into a title field: at most 39 bytes, cut at a UTF-8 character boundary, the
// rest of the field zero.
void ctftdispSetTitle(char (&title)[kTftTitleSize], const char *text);

// ---- cell codes ----
int ctftdispGetDisplayMesuredType(const std::uint16_t *cellCodes, int word);
void ctftdispGetDeviceMesuredType(int measType, std::uint16_t *cellCodes, int word);

// ---- defaults ----
int ctftdefaultsGetSystemBit(int netzform);
void ctftdefaultsCreateModbusData(DeviceConfig &r);

// ---- texts ----
// Short text of the row starting at cell word `word` (0, 2, 4, 6).
std::string ctftdispGetRowString(const DeviceConfig &r, int page, int word);
// Long quantity name of row 0-3.
std::string ctftdispGetMeasTypeName(const DeviceConfig &r, int page, int row);
// Cell text: lines joined by CR LF, or by ", " when oneLine.
std::string ctftdispGetCellString(const DeviceConfig &r, int page, bool oneLine);
// "%3d %s :  " with the title in the display's code page, cut or padded to 20, + the
// one-line cell text.
std::string ctftdispGetLoopMatrixCellString(const DeviceConfig &r, int page);

// ---- table geometry ----
struct TftCell {
  int column = 1, row = 1; // 1-based
};
TftCell ctftdispGetCellPosition(const DeviceConfig &r, int page, int *hole);
void ctftdispGetTableSize(const DeviceConfig &r, int size[2]); // columns, rows
// The page the cell stands for (-1 none); *positionCode 0 page, 1 free cell after a row's
// last page, 2 column 1 below the list's last page.
int ctftdispGetPageIndex(const DeviceConfig &r, int column, int row, int *positionCode);

// Steps the popups' and pages' callbacks call.
// A fresh popup menu with the given title in a record's slots, its bar made anew (the old one
// discarded); false when the bar or the menu could not be made.
bool ctftdispNewMenu(int &bar, int &menu, const char *title);
int ctftdispHelp(int event, int eventData1, int eventData2, int control);
int ctftdispHelpMatrix(int event, int eventData1, int eventData2, int control);
void ctftdispShowLoopMatrixMenu(DeviceConfig &r, int mode);
void ctftdispShowLoopMenu(DeviceConfig &r);
void ctftdispSetPagesDefaultValues(DeviceConfig &r);
void ctftdispSetMatrixToPanel(DeviceConfig &r);
void ctftdispSetLoopConfigToPanel(DeviceConfig &r);
void ctftdispShowCellMenu(DeviceConfig &r);
void ctftdispSetSingleCellSelection(DeviceConfig &r);
void ctftdispDisplaySelectedCell(DeviceConfig &r);
// The page table's and the popup's language (after the settings page's).
void ctftdispPagesUpdateLanguage(DeviceConfig &r);
// The editor's state and menus back to none (the framework's panel reset).
void ctftdispResetEditor(DeviceConfig &r);
// Shows or hides the selected-cell display's picture and names by the selected page's type.
void ctftdispVisibleControls(DeviceConfig &r);
// Opens the page popup on tftSelectedPage (not modal).
void cdsppageShowPanel(DeviceConfig &r);
void cdsppageVisibleControls(DeviceConfig &r);
void cdsppageUpdateLanguage(DeviceConfig &r);
void cdsppageCancelInput(DeviceConfig &r);
void cdsppageHidePanel(DeviceConfig &r);
void cdsppageGetConfigFromPanel(DeviceConfig &r, int control);
void cdsppageSetConfigToPanel(DeviceConfig &r);
void cdsppageCheckForInputMenu(DeviceConfig &r, int control);
// A read or a load replaced the record's pages under the open popup: it shows the edited page
// as the record now holds it, and Cancel goes back to that page.
void cdsppageRecordReplaced(DeviceConfig &r);
} // namespace qxm::ostra
