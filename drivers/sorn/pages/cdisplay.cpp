// The display block of a Sorn device on its three pages: the block's defaults, check and
// image, the display-parameter page, the full-display and harmonics tables, the language of
// the pages and the printout texts. The block's rules, the parameter page's fields and the
// tables' handling are the shared display routines; here the Sorn device's part of them.
#include <qxm/commonui/lang.h>
#include <qxm/core/words.h>
#include <qxm/drivercore/ring.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/display/block.h>
#include <qxm/display/par_page.h>
#include <qxm/display/table_page.h>
#include <qxm/io/panel.h>
#include <qxm/display/tables.h>
#include <qxm/panels/display_pages.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cdisplay.h"
#include "qxm/sorn/panels/cconf.h"

namespace qxm::sorn {

namespace fw = framework;
namespace od = display;

namespace {

// What the longest printout text needs (60 symbols); the host gives 3000 bytes.
constexpr std::size_t kParamTextSize = 1000;

// The quantities the full-display cells name, cell n = 8 x row + column.
// clang-format off
const std::uint16_t kFullMeasTypes[od::kFullCells][3] = {
    {0x0101, 0x0102, 0x0103}, {0x0101, 0x0101, 0x0101}, {0x0101, 0x0101, 0x0101}, {0x0104, 0x0105, 0x0106}, {0x0101, 0x0101, 0x0101}, {0x0101, 0x0101, 0x0101}, {0x0107, 0x0101, 0x0000}, {0x0101, 0x0101, 0x0000}, // row 0
    {0x0101, 0x0100, 0x0101}, {0x0101, 0x0102, 0x0100}, {0x0101, 0x0101, 0x0101}, {0x0101, 0x0101, 0x0101}, {0x0107, 0x0101, 0x0000}, {0x0100, 0x0101, 0x0102}, {0x0106, 0x0100, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 1
    {0x0109, 0x010A, 0x010B}, {0x0101, 0x0101, 0x0101}, {0x012A, 0x012B, 0x012C}, {0x0101, 0x0101, 0x0101}, {0x010C, 0x0101, 0x0000}, {0x0108, 0x0101, 0x0000}, {0x0129, 0x0101, 0x0000}, {0x0101, 0x0101, 0x0000}, // row 2
    {0x0109, 0x010A, 0x0000}, {0x0101, 0x0101, 0x0000}, {0x012A, 0x012B, 0x0000}, {0x0101, 0x0101, 0x0000}, {0x0103, 0x0104, 0x0105}, {0x0107, 0x0101, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 3
    {0x010E, 0x010F, 0x0110}, {0x0101, 0x0101, 0x0101}, {0x010D, 0x0101, 0x0000}, {0x010E, 0x010F, 0x010D}, {0x0101, 0x0101, 0x0101}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 4
    {0x0112, 0x0113, 0x0114}, {0x0101, 0x0101, 0x0101}, {0x0111, 0x0101, 0x0000}, {0x0112, 0x0113, 0x0111}, {0x0101, 0x0101, 0x0101}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 5
    {0x0116, 0x0117, 0x0118}, {0x0101, 0x0101, 0x0101}, {0x0115, 0x0101, 0x0000}, {0x0116, 0x0117, 0x0115}, {0x0101, 0x0101, 0x0101}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 6
    {0x011B, 0x011C, 0x011D}, {0x011A, 0x011B, 0x011C}, {0x011A, 0x0101, 0x0101}, {0x011A, 0x0101, 0x0101}, {0x0109, 0x010A, 0x010B}, {0x0108, 0x0109, 0x010A}, {0x0108, 0x0101, 0x0101}, {0x0108, 0x0101, 0x0101}, // row 7
    {0x011B, 0x0119, 0x011B}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 8
    {0x010D, 0x0111, 0x0115}, {0x010D, 0x0126, 0x0127}, {0x010D, 0x0100, 0x0108}, {0x010D, 0x0111, 0x011A}, {0x010D, 0x0115, 0x0119}, {0x010D, 0x0104, 0x010C}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 9
    {0x010E, 0x0112, 0x0116}, {0x010F, 0x0113, 0x0117}, {0x0110, 0x0114, 0x0118}, {0x0101, 0x0109, 0x010E}, {0x0102, 0x010A, 0x010F}, {0x0103, 0x010B, 0x0110}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 10
    {0x0101, 0x0102, 0x0103}, {0x0101, 0x0102, 0x0103}, {0x0100, 0x0100, 0x0000}, {0x0105, 0x0106, 0x0107}, {0x0105, 0x0106, 0x0107}, {0x0104, 0x0104, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 11
    {0x0101, 0x0102, 0x0000}, {0x0101, 0x0102, 0x0000}, {0x0100, 0x0100, 0x0000}, {0x0105, 0x0106, 0x0000}, {0x0105, 0x0106, 0x0000}, {0x0104, 0x0104, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 12
    {0x1606, 0x0000, 0x0000}, {0x1603, 0x1604, 0x1605}, {0x1602, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 13
    {0x010B, 0x0105, 0x0000}, {0x010C, 0x0106, 0x0000}, {0x010D, 0x0107, 0x0000}, {0x010E, 0x0108, 0x0000}, {0x010F, 0x0109, 0x0000}, {0x0110, 0x010A, 0x0000}, {0x010A, 0x0104, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 14
    {0x0112, 0x010C, 0x0000}, {0x0113, 0x010D, 0x0000}, {0x0114, 0x010E, 0x0000}, {0x0111, 0x010B, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 15
    {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0E00, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 16
    {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0E00, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 17
    {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0E00, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 18
    {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0E00, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 19
    {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0E00, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 20
    {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0E00, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 21
    {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0E00, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0E00, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, // row 22
};
// clang-format on

int parPanel(const DeviceConfig &r) { return CDISPPAR_MODE > 0 ? r.panel(SLOT_CDISPPAR) : -1; }

std::uint16_t *rowTable(SornDisplayPars &d, int n) {
  std::uint16_t *rows[4] = {d.line1, d.line2, d.line3, d.line4};
  return rows[n];
}

// The catalogue name of a code in a text control, in the language's character set.
void showName(const DeviceConfig &r, int panel, int control, int code) {
  if (panel <= 0 || control <= 0)
    return;
  std::string name;
  meastypeGetMeasTypeName(r.p.mean.meanType, code, name);
  commonui::cviSetCharacterSet(panel, control, fw::GetCharacterSetID());
  SetCtrlVal(panel, control, name.c_str());
}

// The table of one kind on its page, for the shared table routines.
od::DisplayTable table(DeviceConfig &r, int kind, DisplayCell &marked) {
  const bool full = kind == od::kTableFull;
  return {r.panel(full ? SLOT_CDISPFULL : SLOT_CDISPHARM),
          full ? CDISPFULL_VISIBILITY : CDISPHARM_VISIBILITY,
          kind,
          &marked.column,
          &marked.row,
          od::displayVisibilityBytes(r.p.display),
          [&r, kind](int byteIndex, int bit) { return cdisplayIsBitAvailable(r, kind, byteIndex, bit) != 0; },
          {CDISPFULL_STRMEAS1, CDISPFULL_STRMEAS2, CDISPFULL_STRMEAS3},
          cdispfullGetMeasTypes,
          [&r](int panel, int control, int code) { showName(r, panel, control, code); }};
}
od::DisplayTable fullTable(DeviceConfig &r) { return table(r, od::kTableFull, r.dispState.fullMarkedCell); }
od::DisplayTable harmTable(DeviceConfig &r) { return table(r, od::kTableHarm, r.dispState.harmMarkedCell); }

} // namespace

// ---- the block ----

void cdisplaySetDefaultValue(DeviceConfig &r) {
  od::displaySetDefaults(r.p.display);
  r.dispState.fullMarkedCell = {};
  r.dispState.harmMarkedCell = {};
}

int cdisplayIsLedBlinkEnabled(const DeviceConfig &) { return 0; }

int cdisplayIsPageListAvailable(const DeviceConfig &r) { return od::displayIsPageListAvailable(r.p.display); }

void cdisplayFindNextIndex(DeviceConfig &r) { od::displayFindNextIndex(r.p.display); }

void cdisplayCheckLimits(DeviceConfig &r) {
  drivercore::pageTrace("cdisplayCheckLimits");
  const MeasTypeView v = meastypeView(r);
  od::displayCheckLimits(r.p.display, cdisplayIsLedBlinkEnabled(r) != 0,
                         [&v](int code) { return meastypeIsValid(v, code) != 0; });
}

void cdisplaySetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) { configBlockToRow(r.p.display, image); }
void cdisplayGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) { configBlockFromRow(r.p.display, image); }

// ---- the LED-blink box of the logic page ----

void cdispparGetLedFromPanel(DeviceConfig &r) {
  od::displayParGetLed(r.p.display, r.panel(SLOT_CLOGIC), CLOGIC_LEDBLINK);
}

void cdispparSetLedToPanel(const DeviceConfig &r) {
  od::displayParSetLed(r.p.display, r.panel(SLOT_CLOGIC), CLOGIC_LEDBLINK);
}

// ---- the parameter page ----

void cdisplayVisibleControls(DeviceConfig &) {}

void cdisplayCreatePageList(DeviceConfig &r) {
  const int panel = parPanel(r);
  if (panel > 0)
    od::displayParCreatePageList(r.p.display, panel);
}

int cdisplayGetUserPageIndex(const DeviceConfig &r) { return od::displayParUserPageIndex(parPanel(r)); }

void cdisplaySetMeasTypeToControl(const DeviceConfig &r, int code, int control) {
  showName(r, parPanel(r), control, code);
}

void cdispparGetConfigFromPanel(DeviceConfig &r, int control) {
  const int panel = parPanel(r);
  if (panel <= 0)
    return;
  od::displayParGetFromPanel(r.p.display, panel, control);
  cdispparGetLedFromPanel(r);
  cdisplayCheckLimits(r);
}

void cdisplaySetConfigToPanel(DeviceConfig &r) {
  drivercore::pageTrace("cdisplaySetConfigToPanel");
  const int panel = parPanel(r);
  if (panel <= 0)
    return;
  cdisplayVisibleControls(r);
  od::displayParSetToPanel(r.p.display, panel,
                           [&r](int control, int code) { cdisplaySetMeasTypeToControl(r, code, control); });
  cdispparSetLedToPanel(r);
  cdispfullSetTableToControl(r, MakeRect(1, 1, od::kFullRows, od::kFullColumns));
  cdispharmSetTableToControl(r, MakeRect(1, 1, od::kHarmRows, od::kHarmColumns));
}

int cdisplayHelp(int event, int eventData1, int eventData2, int control) {
  return od::displayParHelp(event, eventData1, eventData2, control);
}

// ---- the tables ----

const std::uint8_t *cdispfullGetAvailableMask(const DeviceConfig &r) {
  return od::cdispfullGetAvailableMask(r.p.meas.netzform);
}

int cdisplayIsBitAvailable(const DeviceConfig &r, int kind, int byteIndex, int bit) {
  // No harmonics cell exists on a Sorn display.
  static const bool kNoHarmonics[od::kHarmColumns] = {};
  return od::displayBitAvailable(cdispfullGetAvailableMask(r), kNoHarmonics, kind, byteIndex, bit) ? 1 : 0;
}

void cdisplayChangeSelectedCell(DeviceConfig &r, int panel, int control, DisplayCell &marked, int kind) {
  od::DisplayTable t = table(r, kind, marked);
  t.panel = panel;
  t.control = control;
  od::displayChangeSelectedCell(t);
}

void cdisplayDoubleClick(DeviceConfig &r, int panel, int control, int kind, Rect &area) {
  od::DisplayTable t = kind == od::kTableFull ? fullTable(r) : harmTable(r);
  t.panel = panel;
  t.control = control;
  od::displayDoubleClick(t, area);
}

void cdisplayChoseActivation(DeviceConfig &r, int panel, int control, int kind, int activate, Rect &area) {
  od::DisplayTable t = kind == od::kTableFull ? fullTable(r) : harmTable(r);
  t.panel = panel;
  t.control = control;
  od::displayChoseActivation(t, activate, area);
}

void cdisplaySetTableCellValue(DeviceConfig &r, int panel, int control, int markedColumn, int markedRow, int column,
                               int row, int kind) {
  DisplayCell marked{markedColumn, markedRow};
  od::DisplayTable t = table(r, kind, marked);
  t.panel = panel;
  t.control = control;
  od::displaySetTableCellValue(t, column, row);
}

void cdispfullChangeSelectedCell(DeviceConfig &r) { od::displayChangeSelectedCell(fullTable(r)); }
void cdispharmChangeSelectedCell(DeviceConfig &r) { od::displayChangeSelectedCell(harmTable(r)); }
void cdispfullDoubleClick(DeviceConfig &r, Rect &area) { od::displayDoubleClick(fullTable(r), area); }
void cdispharmDoubleClick(DeviceConfig &r, Rect &area) { od::displayDoubleClick(harmTable(r), area); }
void cdispfullChoseActivation(DeviceConfig &r, int activate, Rect &area) {
  od::displayChoseActivation(fullTable(r), activate, area);
}
void cdispharmChoseActivation(DeviceConfig &r, int activate, Rect &area) {
  od::displayChoseActivation(harmTable(r), activate, area);
}
void cdispfullSetTableCellValue(DeviceConfig &r, int column, int row) {
  od::displaySetTableCellValue(fullTable(r), column, row);
}
void cdispharmSetTableCellValue(DeviceConfig &r, int column, int row) {
  od::displaySetTableCellValue(harmTable(r), column, row);
}
void cdispfullSetTableToControl(DeviceConfig &r, const Rect &area) { od::displaySetTableToControl(fullTable(r), area); }
void cdispharmSetTableToControl(DeviceConfig &r, const Rect &area) { od::displaySetTableToControl(harmTable(r), area); }

void cdispharmChooseHarmonics(DeviceConfig &r, int control) {
  const int panel = r.panel(SLOT_CDISPHARM);
  if (panel <= 0 || CDISPHARM_HARM <= 0)
    return;
  int maximum = 0;
  GetCtrlVal(panel, CDISPHARM_HARM, &maximum);
  od::displayChooseHarmonics(harmTable(r), {CDISPHARM_GERADE, CDISPHARM_UNGERADE, CDISPHARM_HARM}, control, maximum);
}

int cdisplayHelpFull(int event, int eventData1, int eventData2, int control) {
  return od::cdisplayHelpFull(event, eventData1, eventData2, control, CDISPFULL_VISIBILITY);
}
int cdisplayHelpHarm(int event, int eventData1, int eventData2, int control) {
  return od::cdisplayHelpHarm(event, eventData1, eventData2, control, CDISPHARM_VISIBILITY);
}

// ---- the texts ----

void cdisplaySetTimeZoneString(DeviceConfig &r) {
  const int panel = parPanel(r);
  char word[fw::kLanguageTextSize];
  if (panel > 0 && fw::cviGetLanguageString(LW(698), word, -1, 0))
    fw::cviSetCtrlValue(panel, CDISPPAR_STRTIMEZONE, (std::string(word) + " - UTC").c_str());
}

void cdisplayUpdateLanguage(DeviceConfig &r) {
  const int panel = parPanel(r);
  if (panel <= 0)
    return;
  // The full table's tab and the activate buttons read as this page shows them.
  od::displayUpdateLanguage(r.panel(SLOT_CDISPLAY), CDISPLAY_TAB, panel, r.panel(SLOT_CDISPFULL),
                            r.panel(SLOT_CDISPHARM), {LW(2261), LW(2260)});
  cdisplaySetConfigToPanel(r);
}

int cdisplayGetParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  S[0] = '\0';
  const SornDisplayPars &d = r.p.display;
  std::string text;
  switch (index) {
  // The mode's name, then "auto " or "fix " for the automatic scaling and "On " or "Off " for
  // the return to the preferred page.
  case 1: od::cdisplayGetModeString(d.modeFlags, subIndex, text); break;
  case 2: text = std::to_string(d.bright); break;
  case 3: text = od::displayRefreshRateText(d); break;
  case 4: text = od::displayUtcOffsetText(d); break;
  case 5: text = std::to_string(d.remainTime); break;
  case 6: text = std::to_string(d.backTime); break;
  case 7: text = od::displayPreferredPageText(d); break;
  case 8: text = "Reserve"; break;
  case 9:
  case 10:
  case 11:
  case 12: {
    const MeasTypeView v = meastypeView(r);
    devinfo::cdevinfoGetBufferDescription(
        rowTable(r.p.display, index - 9), subIndex, od::kUserPages, S, kParamTextSize,
        [&v](int code, std::string &symbol) { return meastypeGetTypeStr(v, code, symbol); });
    return 0;
  }
  case 13: text = "reserviert"; break;
  case 14: meastypeGetTypeStr(meastypeView(r), d.line4Meter, text); break;
  // The activation tables' 36 words in hexadecimal.
  case 15: od::cdisplayGetVisibilityString(od::displayVisibilityBytes(d), subIndex, text); break;
  default: break;
  }
  std::snprintf(S, kParamTextSize, "%s", text.c_str());
  return 0;
}

void cdispfullGetMeasTypes(int cell, int *code1, int *code2, int *code3) {
  const bool in = cell >= 0 && cell < od::kFullCells;
  *code1 = in ? kFullMeasTypes[cell][0] : 0;
  *code2 = in ? kFullMeasTypes[cell][1] : 0;
  *code3 = in ? kFullMeasTypes[cell][2] : 0;
}

} // namespace qxm::sorn
