// The linearisation table page CTABLE and the table-entry popup CTABIN: both tables shown
// as curves in percent or in the combination's unit, their active flags and presets, and
// the points typed into the popup's grid, checked at every commit.
#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/table.h"

#include "qxm/pavi/core/page_util.h"
#include "qxm/pavi/panels/ctable_panel.h"
#include "qxm/pavi/pages/output.h"

#include <qxm/drivercore/shown_field.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

constexpr int kGreen = 0x00FF00, kGrey = 0xE0E0E0, kBlue = 0x0000FF, kRed = 0xFF0000;
constexpr std::size_t kText = 208;
constexpr int kEventCommit = 1;

// The controls of one table's half.
struct TableControls {
  int ins, del, edit, linear, quadrat, zylinder, unit, count, graph, active, index, x, y, editButton;
};
TableControls controlsOf(int t) {
  if (t == 0)
    return {CTABLE_INSPOINT1, CTABLE_DELPOINT1,    CTABLE_EDITPOINT1, CTABLE_LINEAR1, CTABLE_QUADRAT1,
            CTABLE_ZYLINDER1, CTABLE_STRMEASTYPE1, CTABLE_STRNUM1,    CTABLE_GRAPH1,  CTABLE_ACTIVE1,
            CTABLE_INDEX1,    CTABLE_X1,           CTABLE_Y1,         CTABLE_EDIT1};
  return {CTABLE_INSPOINT2, CTABLE_DELPOINT2,    CTABLE_EDITPOINT2, CTABLE_LINEAR2, CTABLE_QUADRAT2,
          CTABLE_ZYLINDER2, CTABLE_STRMEASTYPE2, CTABLE_STRNUM2,    CTABLE_GRAPH2,  CTABLE_ACTIVE2,
          CTABLE_INDEX2,    CTABLE_X2,           CTABLE_Y2,         CTABLE_EDIT2};
}
// The table a control of the page belongs to, or -1.
int tableOfControl(int control) {
  for (int t = 0; t < 2; ++t) {
    const TableControls c = controlsOf(t);
    for (int id :
         {c.ins, c.del, c.edit, c.linear, c.quadrat, c.zylinder, c.graph, c.active, c.index, c.x, c.y, c.editButton})
      if (id == control)
        return t;
  }
  return -1;
}

bool tableActive(const DeviceConfig *record, int t) { return (record->pars.output[t].word & kTableActive) != 0; }
int tableFunction(const DeviceConfig *record, int t) { return record->pars.output[t].word & 0xFF00; }

using page::dim;
void face(int panel, int ctrl, bool lit) { SetCtrlAttribute(panel, ctrl, ATTR_CMD_BUTTON_COLOR, lit ? kGreen : kGrey); }

// The unit text of table t: "%" in percent, else the combination's unit.
void unitText(const DeviceConfig *record, int t, char *text) {
  if (ctableGetScaleIndex(record, t) < 0) {
    std::snprintf(text, kText, "%%");
    return;
  }
  const PaviInputConfig &in = record->pars.input;
  text[0] = '\0';
  cmatrixGetUnitString(record->pars.matrix.unit1, record->pars.matrix.unit2, in.measType1, in.measType2,
                       record->pars.matrixFunction[t], text);
}

void setAxisTitle(const DeviceConfig *record, int ctrl, int t) {
  char text[kText];
  unitText(record, t, text);
  SetCtrlVal(record->win.CTABLE, ctrl, text);
}

// X and Y of the table's current point in display units, into the hidden fields.
void ctableSetValues(const DeviceConfig *record, int t) {
  const int panel = record->win.CTABLE;
  const int k = ctableGetScaleIndex(record, t), point = record->inputState.tableCurrentPoint[t];
  const TableControls c = controlsOf(t);
  SetCtrlVal(panel, c.x, ctableGetPhysicalValue(record, ctableGetTableXValue(record, point, t), k));
  SetCtrlVal(panel, c.y, ctableGetPhysicalValue(record, ctableGetTableYValue(record, point, t), k));
}

void ctableGraphToPanel(const DeviceConfig *record, int t) {
  const PaviLinTable &tab = record->pars.table[t];
  const int k = ctableGetScaleIndex(record, t), n = std::min<int>(tab.points, kTablePoints);
  float x[kTablePoints + 4], y[kTablePoints + 4];
  ctableGetArray(record, -10.0f, tab.x, 110.0f, x, t, k);
  ctableGetArray(record, tab.yLow, tab.y, tab.yHigh, y, t, k);
  PlotXY(record->win.CTABLE, controlsOf(t).graph, x, y, n + 4, VAL_FLOAT, VAL_FLOAT, VAL_CONNECTED_POINTS,
         VAL_SOLID_SQUARE, VAL_SOLID, 1, record->inputState.tableEditActive[t] ? kRed : kBlue);
}

void setEditModeToPanel(DeviceConfig *record, int t) {
  const int panel = record->win.CTABLE;
  int &mode = record->inputState.tableEditMode[t];
  if (!tableActive(record, t))
    mode = 0;
  const TableControls c = controlsOf(t);
  face(panel, c.ins, mode == 1);
  face(panel, c.del, mode == 2);
  face(panel, c.edit, mode == 3);
  const int f = tableFunction(record, t);
  face(panel, c.linear, f == kTableLinear);
  face(panel, c.quadrat, f == kTableQuadrat);
  face(panel, c.zylinder, f == kTableZylinder);
}

void setNumericalControlDimmed(const DeviceConfig *record, int t) {
  const int panel = record->win.CTABLE;
  const bool off = !tableActive(record, t);
  const TableControls c = controlsOf(t);
  for (int id : {c.graph, c.ins, c.del, c.edit, c.linear, c.quadrat, c.zylinder})
    dim(panel, id, off);
  const int point = record->inputState.tableCurrentPoint[t], n = record->pars.table[t].points;
  const bool fixed = point == 1 || point == n + 2, range = point == 0 || point >= n + 3;
  dim(panel, c.x, fixed || range || off);
  dim(panel, c.y, fixed || off);
}

// The point at the index field, clamped into the table and shown with cursor 1.
void ctableGetTableIndexFromControl(DeviceConfig *record, int t) {
  const int panel = record->win.CTABLE;
  const TableControls c = controlsOf(t);
  int index = 0;
  GetCtrlVal(panel, c.index, &index);
  index = std::clamp(index, 0, record->pars.table[t].points + 3);
  SetCtrlVal(panel, c.index, index);
  record->inputState.tableCurrentPoint[t] = index;
  ctableSetValues(record, t);
  const int k = ctableGetScaleIndex(record, t);
  SetGraphCursor(panel, c.graph, 1, ctableGetPhysicalValue(record, ctableGetTableXValue(record, index, t), k),
                 ctableGetPhysicalValue(record, ctableGetTableYValue(record, index, t), k));
}

// Pressing the button of the mode already set switches the mode off.
bool ctableSwitchOffEditMode(DeviceConfig *record, int control) {
  for (int t = 0; t < 2; ++t) {
    const TableControls c = controlsOf(t);
    const int mode = record->inputState.tableEditMode[t];
    if ((mode == 1 && control == c.ins) || (mode == 2 && control == c.del) || (mode == 3 && control == c.edit)) {
      record->inputState.tableEditMode[t] = 0;
      return true;
    }
  }
  return false;
}

// The record the popup belongs to, looked up again after a wait: null when it was removed.
// A record made anew at the same address may sit at the same place in memory; its popup is
// then another panel (handles are not reused), which tells the two apart.
DeviceConfig *stillThere(DeviceConfig *record, int address, int popup) {
  DeviceConfig *r = PavisGetConfigFromAddr(address);
  return r == record && r->win.CTABIN == popup ? r : nullptr;
}

int scaleValue(const DeviceConfig *record) {
  int scale = 0;
  if (record->win.CTABLE < 0 || GetCtrlVal(record->win.CTABLE, CTABLE_SCALE, &scale) < 0)
    return 0;
  return scale;
}

// The grid's values of table t in display units, as the table holds them.
void currentRows(const DeviceConfig *record, float *x, float *y) {
  const int t = record->inputState.tabInTable;
  const PaviLinTable &tab = record->pars.table[t];
  const int k = ctableGetScaleIndex(record, t);
  ctableGetArray(record, -10.0f, tab.x, 110.0f, x, t, k);
  ctableGetArray(record, tab.yLow, tab.y, tab.yHigh, y, t, k);
}

} // namespace

int ctableGetScaleIndex(const DeviceConfig *record, int t) { return scaleValue(record) * (t + 1) - 1; }

void ctableVisibleControls(DeviceConfig *record) {
  const int panel = record->win.CTABLE;
  if (panel < 0)
    return;
  dim(panel, CTABLE_EDIT1, !tableActive(record, 0));
  dim(panel, CTABLE_EDIT2, !tableActive(record, 1));
}

void ctableSetConfigToPanel(DeviceConfig *record) {
  const int panel = record->win.CTABLE;
  if (panel < 0)
    return;
  ctableVisibleControls(record);
  char text[kText];
  for (int t = 0; t < 2; ++t) {
    const TableControls c = controlsOf(t);
    setEditModeToPanel(record, t);
    std::snprintf(text, sizeof text, "%d", record->pars.table[t].points + 4);
    SetCtrlVal(panel, c.count, text);
    SetCtrlVal(panel, c.active, tableActive(record, t) ? 1 : 0);
    DeleteGraphPlot(panel, c.graph, -1, VAL_DELAYED_DRAW);
    // A light plot area, on which the blue and the red curve read well.
    SetCtrlAttribute(panel, c.graph, ATTR_PLOT_BGCOLOR, 0xFFFFFF);
    SetCtrlAttribute(panel, c.graph, ATTR_GRID_COLOR, 0xC0C0C0);
    const int k = ctableGetScaleIndex(record, t);
    const double low = ctableGetPhysicalValue(record, -10.0f, k), high = ctableGetPhysicalValue(record, 110.0f, k);
    SetAxisScalingMode(panel, c.graph, VAL_LEFT_YAXIS, VAL_MANUAL, low, high);
    SetAxisScalingMode(panel, c.graph, VAL_BOTTOM_XAXIS, VAL_MANUAL, low, high);
    if (fw::cviGetLanguageString(212, text, sizeof text, -1, 1))
      SetCtrlAttribute(panel, c.graph, ATTR_XNAME, text);
    if (fw::cviGetLanguageString(213, text, sizeof text, -1, 1))
      SetCtrlAttribute(panel, c.graph, ATTR_YNAME, text);
    setAxisTitle(record, c.unit, t);
    ctableGraphToPanel(record, t);
    RefreshGraph(panel, c.graph);
    ctableSetValues(record, t);
    setNumericalControlDimmed(record, t);
  }
}

DeviceConfig *ctableGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = record->win.CTABLE;
  if (panel < 0)
    return record;
  for (int t = 0; t < 2; ++t) {
    int on = 0;
    GetCtrlVal(panel, controlsOf(t).active, &on);
    std::uint16_t &word = record->pars.output[t].word;
    word = static_cast<std::uint16_t>((word & ~kTableActive) | (on ? kTableActive : 0));
  }
  if (control < 0 || ctableSwitchOffEditMode(record, control))
    return record;
  const int t = tableOfControl(control);
  if (t < 0)
    return record;
  const TableControls c = controlsOf(t);
  if (control == c.linear)
    ctableSetLinear(record, t);
  else if (control == c.quadrat)
    ctableSetQuadrat(record, t);
  else if (control == c.zylinder)
    ctableSetZylinder(record, t);
  else if (control == c.index)
    ctableGetTableIndexFromControl(record, t);
  else if (control == c.editButton)
    return ctabpopDisplayPanel(record, t);
  return record;
}

void ctableUpdateLanguage(DeviceConfig *record) {
  const int panel = record->win.CTABLE;
  if (panel < 0)
    return;
  for (int t = 0; t < 2; ++t) {
    const TableControls c = controlsOf(t);
    fw::cviSetLangIdCtrlLabelText(panel, c.active, 57, -1, 0);
    fw::cviSetLangIdCtrlLabelText(panel, c.editButton, 1118, -1, 0);
  }
  char text[kText];
  const int words[] = {1116, 551};
  for (int i = 0; i < 2; ++i)
    if (fw::cviGetLanguageString(words[i], text, sizeof text, -1, 1))
      ReplaceListItem(panel, CTABLE_SCALE, i, text, i);
  setAxisTitle(record, CTABLE_STRMEASTYPE1, 0);
  setAxisTitle(record, CTABLE_STRMEASTYPE2, 1);
}

int ctableHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1732, {&CTABLE_LINEAR1, &CTABLE_LINEAR2}},
      {1733, {&CTABLE_QUADRAT1, &CTABLE_QUADRAT2}},
      {1734, {&CTABLE_ZYLINDER1, &CTABLE_ZYLINDER2}},
      {1735, {&CTABLE_ACTIVE1, &CTABLE_ACTIVE2}},
      {1736, {&CTABLE_EDIT1, &CTABLE_EDIT2, &CTABLE_X1, &CTABLE_X2, &CTABLE_Y1, &CTABLE_Y2}},
      {1737, {&CTABLE_SCALE}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

// The mouse edit of the graph's table ends with the button's release.
void ctableEndEditMode(DeviceConfig *record, int control) {
  for (int t = 0; t < 2; ++t)
    if (control == controlsOf(t).graph) {
      record->inputState.tableMouseDown[t] = 0;
      record->inputState.tableEditActive[t] = 0;
    }
}

// --- the table-entry popup ---------------------------------------------------------------

int ctappopInit(DeviceConfig *record, int parent) {
  record->win.CTABIN = BuildCTABIN(parent);
  if (record->win.CTABIN < 0)
    return -1;
  SetPanelAttribute(record->win.CTABIN, ATTR_CALLBACK_DATA, static_cast<void *>(record));
  return 0;
}

void ctabpopHidePanel(DeviceConfig *record) {
  const int panel = record->win.CTABIN;
  if (panel < 0)
    return;
  int installed = 0;
  if (GetPanelAttribute(panel, ATTR_POPUP, &installed) >= 0 && installed)
    RemovePopup(panel);
  HidePanel(panel);
}

void ctabpopClose(DeviceConfig *record) {
  if (record->win.CTABIN >= 0)
    DiscardPanel(record->win.CTABIN);
  record->win.CTABIN = -1;
}

int ctabpopGetNumberOfRow(const DeviceConfig *record) {
  return record->pars.table[record->inputState.tabInTable].points + 4;
}

void ctabpopSetNumberOfRows(DeviceConfig *record) {
  const int panel = record->win.CTABIN;
  int rows = 0;
  GetNumTableRows(panel, CTABIN_TABLE, &rows);
  if (rows > 0)
    DeleteTableRows(panel, CTABIN_TABLE, 1, -1);
  const int n = ctabpopGetNumberOfRow(record);
  InsertTableRows(panel, CTABIN_TABLE, -1, n, VAL_CELL_NUMERIC);
  const Point fixed[] = {MakePoint(1, 1),     MakePoint(1, 2),     MakePoint(2, 2),
                         MakePoint(1, n - 1), MakePoint(2, n - 1), MakePoint(1, n)};
  for (const Point &p : fixed)
    SetTableCellAttribute(panel, CTABIN_TABLE, p, ATTR_CELL_DIMMED, 1);
}

int ctabpopSetConfigToRows(DeviceConfig *record) {
  const int panel = record->win.CTABIN;
  const int n = ctabpopGetNumberOfRow(record);
  float x[kTablePoints + 4], y[kTablePoints + 4];
  currentRows(record, x, y);
  SetCtrlVal(panel, CTABIN_NUMVALUES, n);
  for (int r = 1; r <= n; ++r) {
    SetTableCellVal(panel, CTABIN_TABLE, MakePoint(1, r), x[r - 1]);
    SetTableCellVal(panel, CTABIN_TABLE, MakePoint(2, r), y[r - 1]);
  }
  return n;
}

int ctabpopGetConfigFromRows(DeviceConfig *record) {
  const int panel = record->win.CTABIN, t = record->inputState.tabInTable;
  const int n = ctabpopGetNumberOfRow(record), k = ctableGetScaleIndex(record, t);
  float x[kTablePoints + 4], y[kTablePoints + 4], cx[kTablePoints + 4], cy[kTablePoints + 4];
  currentRows(record, cx, cy);
  int changed = 0;
  for (int r = 1; r <= n; ++r) {
    x[r - 1] = cx[r - 1];
    y[r - 1] = cy[r - 1];
    GetTableCellVal(panel, CTABIN_TABLE, MakePoint(1, r), &x[r - 1]);
    GetTableCellVal(panel, CTABIN_TABLE, MakePoint(2, r), &y[r - 1]);
    // A cell that is not a number never equals the table.
    if (!(x[r - 1] == cx[r - 1]) || !(y[r - 1] == cy[r - 1]))
      changed = 1;
  }
  // The cells show the points in the output's unit, the table holds them in percent: a cell
  // that still shows what its point gave it keeps the point as held (a percentage there and
  // back need not give the same float), so an edit of one cell moves no other point.
  PaviLinTable &tab = record->pars.table[t];
  const auto take = [&](float shown, float given, float held) {
    return drivercore::keptUnlessEdited(held, shown, given,
                                        [&](float v) { return ctableGetPercentValue(record, v, k); });
  };
  tab.yLow = take(y[0], cy[0], tab.yLow);
  tab.yHigh = take(y[n - 1], cy[n - 1], tab.yHigh);
  for (int j = 0; j < n - 4; ++j) {
    tab.x[j] = take(x[j + 2], cx[j + 2], tab.x[j]);
    tab.y[j] = take(y[j + 2], cy[j + 2], tab.y[j]);
  }
  return changed;
}

void ctabpopSetDefaultValues(DeviceConfig *record) {
  PaviLinTable &tab = record->pars.table[record->inputState.tabInTable];
  tab.yLow = -10.0f;
  tab.yHigh = 110.0f;
  const int n = tab.points;
  for (int j = 0; j < n && j < kTablePoints; ++j)
    tab.x[j] = tab.y[j] = static_cast<float>(100.0f * j / n);
}

int ctabpopSetConfigToPanel(DeviceConfig *record) {
  char text[kText];
  unitText(record, record->inputState.tabInTable, text);
  SetCtrlVal(record->win.CTABIN, CTABIN_TXTUNIT, text);
  ctabpopSetNumberOfRows(record);
  return ctabpopSetConfigToRows(record);
}

void ctabpopGetConfigFromPanel(DeviceConfig *record, int control) {
  const int t = record->inputState.tabInTable;
  if (control == CTABIN_NUMVALUES) {
    int count = 4;
    GetCtrlVal(record->win.CTABIN, CTABIN_NUMVALUES, &count);
    record->pars.table[t].points = static_cast<std::uint8_t>(std::clamp(count, 4, 24) - 4);
    ctabpopSetDefaultValues(record);
    ctabpopSetNumberOfRows(record);
    ctabpopSetConfigToRows(record);
  }
  if (ctabpopGetConfigFromRows(record))
    ctableSetTableFunctionType(record, t, kTableUser);
  ctableCheckLimits(record);
}

void ctabpopUpdateLanguage(DeviceConfig *record) {
  fw::cviSetLangIdCtrlValue(record->win.CTABIN, CTABIN_TXTNUMPOINTS, 840, -1, 1);
  fw::cviSetLangIdCtrlLabelText(record->win.CTABIN, CTABIN_OK, 15, -1, 1);
}

DeviceConfig *ctabpopDisplayPanel(DeviceConfig *record, int t) {
  const int panel = record->win.CTABIN;
  if (panel < 0)
    return record;
  record->inputState.tabInTable = t == 0 ? 0 : 1;
  // A caption word without text (a language file cut short) keeps the column's caption: the
  // grid is usable without it, so the popup opens all the same.
  char text[kText];
  if (fw::cviGetLanguageString(212, text, sizeof text, -1, 1))
    SetTableColumnAttribute(panel, CTABIN_TABLE, 1, ATTR_LABEL_TEXT, text);
  if (fw::cviGetLanguageString(213, text, sizeof text, -1, 1))
    SetTableColumnAttribute(panel, CTABIN_TABLE, 2, ATTR_LABEL_TEXT, text);
  ctabpopUpdateLanguage(record);
  ctabpopSetConfigToPanel(record);
  // Modal until the first commit; the popup then stays up until its close button. The
  // record may be removed while the loop runs: it is looked up again by its address.
  const int address = record->DeviceAddr;
  InstallPopup(panel);
  for (;;) {
    int p = 0, c = 0;
    const int event = GetUserEvent(1, &p, &c);
    if (!stillThere(record, address, panel))
      return nullptr;
    int installed = 0;
    if (event == 0 || (event == kEventCommit && p == panel) || GetPanelAttribute(panel, ATTR_POPUP, &installed) < 0 ||
        !installed)
      break;
  }
  return record;
}

} // namespace qxm::pavi
