#pragma once
// LED display block (registers 4400-4523, only with the LED display option), its parameter
// page CDISPPAR, the full-display and harmonics tables CDISPFULL / CDISPHARM and the quantity
// menus of the page's row buttons.
#include "qxm/ostra/pages/page.h"
#include "qxm/ui/ui.h"

#include <qxm/display/block.h>

#include <string>

namespace qxm::ostra {
QXM_OSTRA_PAGE_DATA(cdisplay);
QXM_OSTRA_PAGE_IO(cdisplay);
void cdispparGetConfigFromPanel(DeviceConfig &r, int control);

// ---- the block ----
inline constexpr int kDisplayFirstRegister = 4400;
inline constexpr int kDisplayRegisters = 124;
inline constexpr std::uint16_t kLocalTimeCode = 0x1606;
// 1 when the firmware lets the LEDs' blinking be switched off.
int cdisplayIsLedBlinkEnabled(const DeviceConfig &r);
// 1 when at least one user page holds a quantity.
int cdisplayIsPageListAvailable(const DeviceConfig &r);
int cdisplayIsPageEmpty(const DisplayPars &d, int page);
// Moves prefIndex to a filled page: downwards first, then upwards, else 0.
void cdisplayFindNextIndex(DeviceConfig &r);
// The register image <-> the block (register 4400 + k = byte 2k + 256 * byte 2k+1).
void cdisplayToRegisters(const DisplayPars &d, std::uint16_t regs[kDisplayRegisters]);
void cdisplayFromRegisters(DisplayPars &d, const std::uint16_t regs[kDisplayRegisters]);
// Printout builders: mode part 0-2 (negative: all three, text emptied first) and the
// visibility words of the 72 bytes (index 0-35, negative: all, ", " between them). Both append.
using display::cdisplayGetModeString;
using display::cdisplayGetVisibilityString;
// The 72 activation bytes in image order.
std::uint8_t *cdisplayVisibilityBytes(DisplayPars &d);
const std::uint8_t *cdisplayVisibilityBytes(const DisplayPars &d);

// ---- the LED-blink box of the logic page (bit 5, inverted) ----
void cdispparGetLedFromPanel(DeviceConfig &r);
void cdispparSetLedToPanel(const DeviceConfig &r);

// ---- the parameter page ----
// Panel callback steps: context help of a control (1: help started), and the row buttons'
// menus after a commit.
int cdisplayHelp(int event, int eventData1, int eventData2, int control);
void cdisplayCheckForInputMenu(DeviceConfig &r, int control);
void cdisplayCreatePageList(DeviceConfig &r);
void cdisplayVisibleControls(DeviceConfig &r);
// The user page CDISPPAR_USERPAGEINDEX shows, 0-19.
int cdisplayGetUserPageIndex(const DeviceConfig &r);

// ---- the activation tables ----
void cdisplaySetTableCellValue(DeviceConfig &r, int panel, int control, int markedColumn, int markedRow, int column,
                               int row, int kind);
int cdisplayIsBitAvailable(const DeviceConfig &r, int kind, int byteIndex, int bit);
int cdisplayHelpFull(int event, int eventData1, int eventData2, int control);
int cdisplayHelpHarm(int event, int eventData1, int eventData2, int control);
void cdispfullChoseActivation(DeviceConfig &r, int on, Rect &area);
void cdispfullSetTableToControl(DeviceConfig &r, const Rect &area);
void cdispfullDoubleClick(DeviceConfig &r, Rect &area);
void cdispfullChangeSelectedCell(DeviceConfig &r);
void cdispharmChoseActivation(DeviceConfig &r, int on, Rect &area);
void cdispharmSetTableToControl(DeviceConfig &r, const Rect &area);
void cdispharmDoubleClick(DeviceConfig &r, Rect &area);
void cdispharmChangeSelectedCell(DeviceConfig &r);
void cdispharmChooseHarmonics(DeviceConfig &r, int control);

// ---- the quantity menus ----
// Each builds its menu anew, runs it at the mouse on CDISPPAR and returns the chosen code;
// current is returned unchanged when nothing (or an unknown item) was chosen or no menu
// could be built. The none entry gives 0 (not offered by the meter menu).
int cdisplayGetMenuMeasType(DeviceConfig &r, int current);
int cdisplayGetMenuRow4Type(DeviceConfig &r, int current);
int cdisplayGetMenuMeterType(DeviceConfig &r, int current);
void cdisplayDiscardMenu(DeviceConfig &r);
} // namespace qxm::ostra
