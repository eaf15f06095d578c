// The LED display pages on their panels: CDISPPAR <-> block, the logic page's LED-blink box,
// the two activation tables, context help and the pages' language.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdisplay.h"

#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisplay.h"

#include <qxm/commonui/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra_display/tables.h>
#include <qxm/ostra_meas/meastype.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace qxm::ostra {

namespace fw = framework;
namespace od = ostra_display;

namespace {

constexpr std::uint8_t kBitLedNoBlink = 1u << 5;
constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0xC0C0C0;

int parPanel(const DeviceConfig &r) { return r.panels[PNL_CDISPPAR]; }

std::uint16_t *line(DisplayPars &d, int n) {
  std::uint16_t *rows[4] = {d.line1, d.line2, d.line3, d.line4};
  return rows[n];
}

template <class T> T value(int panel, int control, T fallback = T{}) {
  T v = fallback;
  GetCtrlVal(panel, control, &v);
  return v;
}

// The catalogue name of a code on a text control, in the language's character set.
void showName(const DeviceConfig &r, int panel, int control, int code) {
  std::string name;
  meastypeGetMeasTypeName(r.p.mean.meanTypes, code, name);
  fw::cviSetCtrlValue(panel, control, name.c_str());
}

// The table of one kind on its page: panel, control, marked cell, bounds.
struct Table {
  int panel;
  int control;
  DisplayCell *marked;
  int kind;
  int columnEnd;
  int rowEnd;
};

Table fullTable(DeviceConfig &r) {
  return {r.panels[PNL_CDISPFULL], CDISPFULL_VISIBILITY, &r.displayState.fullActiveCell,
          od::kTableFull,          od::kFullColumns + 1, od::kFullRows + 1};
}
Table harmTable(DeviceConfig &r) {
  return {r.panels[PNL_CDISPHARM], CDISPHARM_VISIBILITY, &r.displayState.harmActiveCell,
          od::kTableHarm,          od::kHarmColumns + 1, od::kHarmRows + 1};
}
bool exists(const Table &t) { return t.panel > 0 && t.control > 0; }

void setBit(DisplayPars &d, int byteIndex, int bit, bool on) {
  std::uint8_t &b = cdisplayVisibilityBytes(d)[byteIndex];
  b = static_cast<std::uint8_t>(on ? b | 1u << bit : b & ~(1u << bit));
}
bool bitSet(const DisplayPars &d, int byteIndex, int bit) { return cdisplayVisibilityBytes(d)[byteIndex] >> bit & 1; }

void changeSelectedCell(DeviceConfig &r, const Table &t) {
  if (!exists(t))
    return;
  Point active{0, 0};
  GetActiveTableCell(t.panel, t.control, &active);
  DisplayCell &m = *t.marked;
  if (m.column > 0 && m.row > 0 && (m.column != active.x || m.row != active.y))
    SetTableCellAttribute(t.panel, t.control, MakePoint(m.column, m.row), ATTR_TEXT_BOLD, 0);
  SetTableCellAttribute(t.panel, t.control, active, ATTR_TEXT_BOLD, 1);
  m = {active.x, active.y};
  if (t.kind != od::kTableFull)
    return;
  int codes[3];
  od::cdispfullGetMeasTypes((active.y - 1) * od::kFullColumns + (active.x - 1), &codes[0], &codes[1], &codes[2]);
  const int fields[3] = {CDISPFULL_STRMEAS1, CDISPFULL_STRMEAS2, CDISPFULL_STRMEAS3};
  for (int i = 0; i < 3; ++i)
    if (fields[i] > 0)
      showName(r, t.panel, fields[i], codes[i]);
}

void setTableToControl(DeviceConfig &r, const Table &t, const Rect &area) {
  if (!exists(t))
    return;
  int left, top, width, height;
  od::GetSelectedRect(area, &left, &top, &width, &height, t.columnEnd, t.rowEnd);
  SetCtrlAttribute(t.panel, t.control, ATTR_TABLE_MODE_1525, 0);
  for (int row = top; row < top + height; ++row)
    for (int column = left; column < left + width; ++column)
      cdisplaySetTableCellValue(r, t.panel, t.control, t.marked->column, t.marked->row, column, row, t.kind);
  changeSelectedCell(r, t);
}

void doubleClick(DeviceConfig &r, const Table &t, Rect &area) {
  if (!exists(t))
    return;
  od::GetActiveCellRectangle(t.panel, t.control, &area);
  int x = 0, y = 0, left = 0, right = 0, keys = 0;
  GetRelativeMouseState(t.panel, t.control, &x, &y, &left, &right, &keys);
  int extent = 0;
  GetCtrlAttribute(t.panel, t.control, ATTR_TABLE_EXTENT, &extent);
  if (x > extent)
    return;
  int byteIndex = -1, bit = -1;
  od::cdisplayGetIndexAndBitPosition(area.left, area.top, t.kind, &byteIndex, &bit);
  if (byteIndex < 0 || byteIndex >= od::kVisibilityBytes)
    return;
  const bool available = cdisplayIsBitAvailable(r, t.kind, byteIndex, bit);
  setBit(r.p.display, byteIndex, bit, available && !bitSet(r.p.display, byteIndex, bit));
}

void choseActivation(DeviceConfig &r, const Table &t, int on, Rect &area) {
  if (!exists(t))
    return;
  GetTableSelection(t.panel, t.control, &area);
  if (area.top == 0 && area.left == 0 && area.height == 0 && area.width == 0)
    od::GetActiveCellRectangle(t.panel, t.control, &area);
  int left, top, width, height;
  od::GetSelectedRect(area, &left, &top, &width, &height, t.columnEnd, t.rowEnd);
  for (int row = top; row < top + height; ++row)
    for (int column = left; column < left + width; ++column) {
      int byteIndex = 0, bit = 0;
      od::cdisplayGetIndexAndBitPosition(column, row, t.kind, &byteIndex, &bit);
      setBit(r.p.display, byteIndex, bit, on == 1 && cdisplayIsBitAvailable(r, t.kind, byteIndex, bit));
    }
}

} // namespace

// ---- LED blink box of the logic page ----

void cdispparGetLedFromPanel(DeviceConfig &r) {
  const int panel = r.panels[PNL_CLOGIC];
  if (panel <= 0 || CLOGIC_LEDBLINK <= 0)
    return;
  if (value<int>(panel, CLOGIC_LEDBLINK))
    r.p.display.modeFlags &= static_cast<std::uint8_t>(~kBitLedNoBlink);
  else
    r.p.display.modeFlags |= kBitLedNoBlink;
}

void cdispparSetLedToPanel(const DeviceConfig &r) {
  const int panel = r.panels[PNL_CLOGIC];
  if (panel > 0 && CLOGIC_LEDBLINK > 0)
    SetCtrlVal(panel, CLOGIC_LEDBLINK, (r.p.display.modeFlags & kBitLedNoBlink) ? 0 : 1);
}

// ---- parameter page ----

int cdisplayGetUserPageIndex(const DeviceConfig &r) {
  const int panel = parPanel(r);
  if (panel <= 0)
    return 0;
  return std::clamp(value<int>(panel, CDISPPAR_USERPAGEINDEX, 1), 1, kUserPages) - 1;
}

void cdispparGetConfigFromPanel(DeviceConfig &r, int control) {
  const int panel = parPanel(r);
  if (panel <= 0)
    return;
  DisplayPars &d = r.p.display;
  d.modeFlags = value<unsigned char>(panel, CDISPPAR_MODE);
  d.modeFlags |= static_cast<std::uint8_t>((value<int>(panel, CDISPPAR_AUTOSCALLE) ? 1 : 0) << 3);
  d.modeFlags |= static_cast<std::uint8_t>((value<int>(panel, CDISPPAR_VORZFLAG) ? 1 : 0) << 4);
  cdispparGetLedFromPanel(r);
  d.bright = value<unsigned char>(panel, CDISPPAR_BRIGHT);
  d.utcOffset = static_cast<std::int16_t>(std::trunc(value<float>(panel, CDISPPAR_UTC) * 60.0));
  // Milliseconds rounded, so that 0.7 s (0.699999988 as a float) is stored as 700 ms.
  const double seconds = std::clamp(static_cast<double>(value<float>(panel, CDISPPAR_REFRATE)), 0.0, 32.767);
  d.refRate = static_cast<std::uint16_t>(std::lround(seconds * 1000.0));
  d.remainTime = value<unsigned char>(panel, CDISPPAR_REMAINTIME);
  d.backTime = value<unsigned char>(panel, CDISPPAR_BACKTIME);
  const int preferred = std::max(0, value<int>(panel, CDISPPAR_PREFINDEX));
  d.prefIndex = static_cast<std::uint8_t>(cdisplayIsPageListAvailable(r) ? std::min(preferred, 255) : 0);
  int page = cdisplayGetUserPageIndex(r);
  if (control > 0 && control == CDISPPAR_PREVUSER)
    page = std::max(0, page - 1);
  else if (control > 0 && control == CDISPPAR_NEXTUSER)
    page = std::min(kUserPages - 1, page + 1);
  SetCtrlVal(panel, CDISPPAR_USERPAGEINDEX, page + 1);
  cdisplayCheckLimits(r);
}

void cdisplayVisibleControls(DeviceConfig &r) {
  const int panel = parPanel(r);
  const int visible = core::versionCmp(r.p.hw.cu, core::versionFLASH_SIZE) < 0 ? 1 : 0;
  for (int control : {CDISPPAR_UTC, CDISPPAR_STRTIMEZONE, CDISPPAR_MAX1_2})
    SetCtrlAttribute(panel, control, ATTR_VISIBLE, visible);
}

void cdisplayCreatePageList(DeviceConfig &r) {
  const int panel = parPanel(r);
  ClearListCtrl(panel, CDISPPAR_PREFINDEX);
  commonui::cviSetCharacterSet(panel, CDISPPAR_PREFINDEX, fw::GetCharacterSetID());
  if (!cdisplayIsPageListAvailable(r))
    InsertListItem(panel, CDISPPAR_PREFINDEX, -1, "---", -1);
  for (int page = 0; page < kUserPages; ++page)
    if (!cdisplayIsPageEmpty(r.p.display, page))
      InsertListItem(panel, CDISPPAR_PREFINDEX, -1, std::to_string(page + 1).c_str(), page);
}

int cdisplaySetConfigToPanel(DeviceConfig &r) {
  const int panel = parPanel(r);
  if (panel <= 0)
    return 0;
  const DisplayPars &d = r.p.display;
  cdisplayVisibleControls(r);
  cdisplayCreatePageList(r);
  SetCtrlVal(panel, CDISPPAR_MODE, static_cast<unsigned char>(d.modeFlags & 7));
  SetCtrlVal(panel, CDISPPAR_AUTOSCALLE, (d.modeFlags >> 3) & 1);
  SetCtrlVal(panel, CDISPPAR_VORZFLAG, (d.modeFlags >> 4) & 1);
  cdispparSetLedToPanel(r);
  SetCtrlVal(panel, CDISPPAR_BRIGHT, d.bright);
  SetCtrlVal(panel, CDISPPAR_UTC, static_cast<float>(d.utcOffset / 60.0));
  SetCtrlVal(panel, CDISPPAR_REFRATE, static_cast<float>(d.refRate / 1000.0));
  SetCtrlVal(panel, CDISPPAR_REMAINTIME, d.remainTime);
  SetCtrlVal(panel, CDISPPAR_BACKTIME, d.backTime);
  SetCtrlVal(panel, CDISPPAR_PREFINDEX, cdisplayIsPageListAvailable(r) ? static_cast<int>(d.prefIndex) : -1);
  const int page = cdisplayGetUserPageIndex(r);
  const int fields[4] = {CDISPPAR_STRLINE1, CDISPPAR_STRLINE2, CDISPPAR_STRLINE3, CDISPPAR_STRLINE4};
  for (int n = 0; n < 4; ++n)
    showName(r, panel, fields[n], line(r.p.display, n)[page]);
  showName(r, panel, CDISPPAR_STRLINE4M, d.line4Meter);
  cdispfullSetTableToControl(r, MakeRect(1, 1, od::kFullRows, od::kFullColumns));
  cdispharmSetTableToControl(r, MakeRect(1, 1, od::kHarmRows, od::kHarmColumns));
  return 0;
}

void cdisplayCheckForInputMenu(DeviceConfig &r, int control) {
  if (control <= 0 || parPanel(r) <= 0)
    return;
  const int page = cdisplayGetUserPageIndex(r);
  DisplayPars &d = r.p.display;
  // The menus run the event loop: the device may go meanwhile, and its record with it.
  const RecordHandle h = ostraHandleOf(&r);
  const auto kept = [h] { return !h || ostraResolve(h); };
  const int rows[3] = {CDISPPAR_LINE1, CDISPPAR_LINE2, CDISPPAR_LINE3};
  for (int n = 0; n < 3; ++n)
    if (control == rows[n]) {
      const int chosen = cdisplayGetMenuMeasType(r, line(d, n)[page]);
      if (!kept())
        return;
      line(d, n)[page] = static_cast<std::uint16_t>(chosen);
      cdisplayCheckLimits(r);
      cdisplaySetConfigToPanel(r);
      return;
    }
  if (control == CDISPPAR_LINE4) {
    const int chosen = cdisplayGetMenuRow4Type(r, d.line4[page]);
    if (kept())
      d.line4[page] = static_cast<std::uint16_t>(chosen);
  } else if (control == CDISPPAR_LINE4M) {
    const int chosen = cdisplayGetMenuMeterType(r, d.line4Meter);
    if (!kept())
      return;
    d.line4Meter = static_cast<std::uint16_t>(chosen);
    cdisplayCheckLimits(r);
    cdisplaySetConfigToPanel(r);
  }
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

void cdisplayUpdateLanguage(DeviceConfig &r) {
  const int panel = parPanel(r);
  if (panel <= 0)
    return;
  const int tabPanel = r.panels[PNL_CDISPLAY];
  if (tabPanel > 0 && CDISPLAY_TAB > 0) {
    const struct {
      int word;
      const char *suffix;
    } tabs[] = {{LW(232), ""}, {LW(849), " (Reduced Mode)"}, {LW(363), " (Reduced Mode)"}};
    for (int page = 0; page < 3; ++page) {
      char word[fw::kLanguageTextSize];
      if (!fw::cviGetLanguageString(tabs[page].word, word, -1, 1))
        continue;
      const std::string text = std::string(word) + tabs[page].suffix;
      fw::cviSetTabPageCharacterSet(tabPanel, CDISPLAY_TAB, page);
      SetTabPageAttribute(tabPanel, CDISPLAY_TAB, page, ATTR_LABEL_TEXT, text.c_str());
    }
  }
  const struct {
    int panel;
    int control;
    int word;
  } labels[] = {{PNL_CDISPPAR, CDISPPAR_STRDISPLAY, LW(32)},
                {PNL_CDISPPAR, CDISPPAR_STRRATE, LW(1133)},
                {PNL_CDISPPAR, CDISPPAR_STRAUTOSCALE, LW(1136)},
                {PNL_CDISPPAR, CDISPPAR_STRHELLIGKEIT, LW(107)},
                {PNL_CDISPPAR, CDISPPAR_STRMODE, LW(595)},
                {PNL_CDISPPAR, CDISPPAR_STRSYSVALS, LW(1105)},
                {PNL_CDISPPAR, CDISPPAR_STRPAGE1, LW(742)},
                {PNL_CDISPPAR, CDISPPAR_STRVORZUG1, LW(1106)},
                {PNL_CDISPPAR, CDISPPAR_STRREMAINTIME1, LW(1134)},
                {PNL_CDISPPAR, CDISPPAR_STRROTATE, LW(1104)},
                {PNL_CDISPPAR, CDISPPAR_STRREMAINTIME2, LW(1134)},
                {PNL_CDISPPAR, CDISPPAR_STRROW4, LW(898)},
                {PNL_CDISPPAR, CDISPPAR_STRPAGE, LW(742)},
                {PNL_CDISPPAR, CDISPPAR_STRACTIVE, LW(59)},
                {-1, 0, 0},
                {PNL_CDISPFULL, CDISPFULL_STRMARK, LW(899)},
                {PNL_CDISPFULL, CDISPFULL_STRACTIVE, LW(59)},
                {PNL_CDISPFULL, CDISPFULL_STRDEACTIVE, LW(60)},
                {PNL_CDISPHARM, CDISPHARM_STRMARK, LW(899)},
                {PNL_CDISPHARM, CDISPHARM_STRACTIVE, LW(59)},
                {PNL_CDISPHARM, CDISPHARM_STRDEACTIVE, LW(60)},
                {PNL_CDISPHARM, CDISPHARM_STRCHOICE, LW(900)},
                {PNL_CDISPHARM, CDISPHARM_STRMAX, LW(796)}};
  for (const auto &l : labels) {
    if (l.panel < 0) {
      // The time-zone caption: the word and the fixed " - UTC".
      char word[fw::kLanguageTextSize];
      if (fw::cviGetLanguageString(LW(698), word, -1, 0))
        fw::cviSetCtrlValue(panel, CDISPPAR_STRTIMEZONE, (std::string(word) + " - UTC").c_str());
      continue;
    }
    if (r.panels[l.panel] > 0 && l.control > 0)
      fw::cviSetLangIdCtrlValue(r.panels[l.panel], l.control, l.word, -1, 0);
  }
  cdisplaySetConfigToPanel(r);
}

// ---- activation tables ----

void cdisplaySetTableCellValue(DeviceConfig &r, int panel, int control, int markedColumn, int markedRow, int column,
                               int row, int kind) {
  int byteIndex = -1, bit = -1;
  od::cdisplayGetIndexAndBitPosition(column, row, kind, &byteIndex, &bit);
  const bool available = cdisplayIsBitAvailable(r, kind, byteIndex, bit) != 0;
  const bool set = available && bitSet(r.p.display, byteIndex, bit);
  std::string text;
  if (available)
    text = kind == od::kTableFull ? od::cdisplayGetMatrixString(row - 1, column - 1) : (set ? "X" : "-");
  const Point cell = MakePoint(column, row);
  SetTableCellAttribute(panel, control, cell, ATTR_NO_EDIT_TEXT, 1);
  if (kind == od::kTableHarm && available)
    SetTableCellAttribute(panel, control, cell, ATTR_CELL_JUSTIFY, 160);
  SetTableCellVal(panel, control, cell, text.c_str());
  SetTableCellAttribute(panel, control, cell, ATTR_TEXT_BGCOLOR, set ? kWhite : kGrey);
  if (column == markedColumn && row == markedRow)
    SetTableCellAttribute(panel, control, cell, ATTR_TEXT_BOLD, 1);
}

int cdisplayHelpFull(int event, int eventData1, int eventData2, int control) {
  return od::cdisplayHelpFull(event, eventData1, eventData2, control, CDISPFULL_VISIBILITY);
}
int cdisplayHelpHarm(int event, int eventData1, int eventData2, int control) {
  return od::cdisplayHelpHarm(event, eventData1, eventData2, control, CDISPHARM_VISIBILITY);
}

void cdispfullSetTableToControl(DeviceConfig &r, const Rect &area) { setTableToControl(r, fullTable(r), area); }
void cdispharmSetTableToControl(DeviceConfig &r, const Rect &area) { setTableToControl(r, harmTable(r), area); }
void cdispfullChangeSelectedCell(DeviceConfig &r) { changeSelectedCell(r, fullTable(r)); }
void cdispharmChangeSelectedCell(DeviceConfig &r) { changeSelectedCell(r, harmTable(r)); }
void cdispfullDoubleClick(DeviceConfig &r, Rect &area) { doubleClick(r, fullTable(r), area); }
void cdispharmDoubleClick(DeviceConfig &r, Rect &area) { doubleClick(r, harmTable(r), area); }
void cdispfullChoseActivation(DeviceConfig &r, int on, Rect &area) { choseActivation(r, fullTable(r), on, area); }
void cdispharmChoseActivation(DeviceConfig &r, int on, Rect &area) { choseActivation(r, harmTable(r), on, area); }

void cdispharmChooseHarmonics(DeviceConfig &r, int control) {
  const od::HarmChoiceControls ids{CDISPHARM_GERADE, CDISPHARM_UNGERADE, CDISPHARM_HARM};
  const int panel = r.panels[PNL_CDISPHARM];
  if (control <= 0 || panel <= 0 || (control != ids.even && control != ids.odd && control != ids.upToN))
    return;
  const int n = value<int>(panel, CDISPHARM_HARM);
  for (int column = 1; column <= od::kHarmColumns; ++column)
    for (int row = 1; row <= od::kHarmRows; ++row) {
      int byteIndex = 0, bit = 0;
      od::cdisplayGetIndexAndBitPosition(column, row, od::kTableHarm, &byteIndex, &bit);
      setBit(r.p.display, byteIndex, bit,
             cdisplayIsBitAvailable(r, od::kTableHarm, byteIndex, bit) &&
                 od::IsChoiceValid(ids, control, column - 1, row - 1, n - 2));
    }
}

} // namespace qxm::ostra
