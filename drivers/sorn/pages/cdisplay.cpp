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
#include <qxm/ostra_devinfo/devinfo.h>
#include <qxm/ostra_display/block.h>
#include <qxm/ostra_display/par_page.h>
#include <qxm/ostra_display/table_page.h>
#include <qxm/ostra_display/tables.h>
#include <qxm/ostra_panels/display_pages.h>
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
namespace od = ostra_display;

namespace {

constexpr std::uint8_t kBitLedNoBlink = 1u << 5;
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

void cdisplaySetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) {
  if (image)
    std::memcpy(image, &r.p.display, sizeof r.p.display);
}

void cdisplayGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) {
  if (image)
    std::memcpy(&r.p.display, image, sizeof r.p.display);
}

// ---- the LED-blink box of the logic page ----

void cdispparGetLedFromPanel(DeviceConfig &r) {
  const int panel = r.panel(SLOT_CLOGIC);
  if (panel <= 0 || CLOGIC_LEDBLINK <= 0)
    return;
  int checked = 0;
  GetCtrlVal(panel, CLOGIC_LEDBLINK, &checked);
  if (checked)
    r.p.display.modeFlags &= static_cast<std::uint8_t>(~kBitLedNoBlink);
  else
    r.p.display.modeFlags |= kBitLedNoBlink;
}

void cdispparSetLedToPanel(const DeviceConfig &r) {
  const int panel = r.panel(SLOT_CLOGIC);
  if (panel > 0 && CLOGIC_LEDBLINK > 0)
    SetCtrlVal(panel, CLOGIC_LEDBLINK, (r.p.display.modeFlags & kBitLedNoBlink) ? 0 : 1);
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
  const od::HelpEntry map[] = {{CDISPPAR_STRDISPLAY, 1872},    {CDISPPAR_MODE, 1873},       {CDISPPAR_UTC, 1874},
                               {CDISPPAR_REFRATE, 1875},       {CDISPPAR_AUTOSCALLE, 1876}, {CDISPPAR_BRIGHT, 1877},
                               {CDISPPAR_STRROTATE, 1878},     {CDISPPAR_REMAINTIME, 1878}, {CDISPPAR_PREVUSER, 1879},
                               {CDISPPAR_USERPAGEINDEX, 1879}, {CDISPPAR_NEXTUSER, 1879},   {CDISPPAR_LINE1, 1879},
                               {CDISPPAR_LINE2, 1879},         {CDISPPAR_LINE3, 1879},      {CDISPPAR_LINE4, 1879},
                               {CDISPPAR_STRLINE1, 1879},      {CDISPPAR_STRLINE2, 1879},   {CDISPPAR_STRLINE3, 1879},
                               {CDISPPAR_STRLINE4, 1879},      {CDISPPAR_STRVORZUG1, 1880}, {CDISPPAR_PREFINDEX, 1880},
                               {CDISPPAR_BACKTIME, 1880},      {CDISPPAR_VORZFLAG, 1880},   {CDISPPAR_STRROW4, 1881},
                               {CDISPPAR_STRLINE4M, 1881},     {CDISPPAR_LINE4M, 1881}};
  return od::cdisplayHelp(event, eventData1, eventData2, control, map);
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
  const int tabPanel = r.panel(SLOT_CDISPLAY);
  if (tabPanel > 0 && CDISPLAY_TAB > 0) {
    const struct {
      int word;
      const char *suffix;
    } tabs[] = {{LW(232), ""}, {LW(2261), " (Reduced Mode)"}, {LW(363), " (Reduced Mode)"}};
    for (int page = 0; page < 3; ++page) {
      char word[fw::kLanguageTextSize];
      if (!fw::cviGetLanguageString(tabs[page].word, word, -1, 1))
        continue;
      fw::cviSetTabPageCharacterSet(tabPanel, CDISPLAY_TAB, page);
      SetTabPageAttribute(tabPanel, CDISPLAY_TAB, page, ATTR_LABEL_TEXT,
                          (std::string(word) + tabs[page].suffix).c_str());
    }
  }
  const struct {
    int control;
    int word;
  } parTexts[] = {
      {CDISPPAR_STRDISPLAY, LW(32)},     {CDISPPAR_STRRATE, LW(1133)},        {CDISPPAR_STRAUTOSCALE, LW(1136)},
      {CDISPPAR_STRHELLIGKEIT, LW(107)}, {CDISPPAR_STRMODE, LW(595)},         {CDISPPAR_STRSYSVALS, LW(1105)},
      {CDISPPAR_STRPAGE1, LW(742)},      {CDISPPAR_STRVORZUG1, LW(1106)},     {CDISPPAR_STRREMAINTIME1, LW(1134)},
      {CDISPPAR_STRROTATE, LW(1104)},    {CDISPPAR_STRREMAINTIME2, LW(1134)}, {CDISPPAR_STRROW4, LW(898)},
      {CDISPPAR_STRPAGE, LW(742)},       {CDISPPAR_STRACTIVE, LW(59)}};
  for (const auto &t : parTexts)
    fw::cviSetLangIdCtrlValue(panel, t.control, t.word, -1, 0);
  cdisplaySetTimeZoneString(r);
  const struct {
    SornPanelSlot slot;
    int control;
    int word;
  } tableTexts[] = {{SLOT_CDISPFULL, CDISPFULL_STRMARK, LW(899)},    {SLOT_CDISPFULL, CDISPFULL_STRACTIVE, LW(2260)},
                    {SLOT_CDISPFULL, CDISPFULL_STRDEACTIVE, LW(60)}, {SLOT_CDISPHARM, CDISPHARM_STRMARK, LW(899)},
                    {SLOT_CDISPHARM, CDISPHARM_STRACTIVE, LW(2260)}, {SLOT_CDISPHARM, CDISPHARM_STRDEACTIVE, LW(60)},
                    {SLOT_CDISPHARM, CDISPHARM_STRCHOICE, LW(900)},  {SLOT_CDISPHARM, CDISPHARM_STRMAX, LW(796)}};
  for (const auto &t : tableTexts)
    if (r.panel(t.slot) > 0 && t.control > 0)
      fw::cviSetLangIdCtrlValue(r.panel(t.slot), t.control, t.word, -1, 0);
  cdisplaySetConfigToPanel(r);
}

int cdisplayGetParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  S[0] = '\0';
  const SornDisplayPars &d = r.p.display;
  std::string text;
  switch (index) {
  case 1: od::cdisplayGetModeString(d.modeFlags, subIndex, text); break;
  case 2: text = std::to_string(d.bright); break;
  case 3: text = std::to_string(d.refRate); break;
  case 4: {
    char hours[32];
    std::snprintf(hours, sizeof hours, "%5.2f h", d.utcOffset / 60.0);
    text = hours;
    break;
  }
  case 5: text = std::to_string(d.remainTime); break;
  case 6: text = std::to_string(d.backTime); break;
  case 7: text = std::to_string(d.prefIndex); break;
  case 8: text = "Reserve"; break;
  case 9:
  case 10:
  case 11:
  case 12: {
    const MeasTypeView v = meastypeView(r);
    devinfo::cdevinfoGetBufferDescription(rowTable(r.p.display, index - 9), subIndex, od::kUserPages, S, kParamTextSize,
                                          [&v](int code, std::string &symbol) {
                                            if (code == 0) {
                                              symbol = "---";
                                              return true;
                                            }
                                            return meastypeGetTypeStr(v, code, symbol);
                                          });
    return 0;
  }
  case 13: text = "reserviert"; break;
  case 14:
    if (d.line4Meter == 0)
      text = "---";
    else
      meastypeGetTypeStr(meastypeView(r), d.line4Meter, text);
    break;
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
