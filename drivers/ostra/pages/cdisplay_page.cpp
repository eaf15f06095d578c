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
#include <qxm/display/par_page.h>
#include <qxm/display/table_page.h>
#include <qxm/measurement/meastype.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = framework;
namespace od = display;

namespace {

int parPanel(const DeviceConfig &r) { return r.panels[PNL_CDISPPAR]; }

// Maps n from 0 to 3 to the code array of display line n + 1, which is then indexed by the user
// page. n is not checked.
std::uint16_t *line(DisplayPars &d, int n) {
  std::uint16_t *rows[4] = {d.line1, d.line2, d.line3, d.line4};
  return rows[n];
}

// T must match the control's value type, since GetCtrlVal writes through a plain pointer. v starts
// at the fallback, so it holds a defined value even when the call writes nothing.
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

// The table of one kind on its page, for the shared table routines.
od::DisplayTable table(DeviceConfig &r, int kind, DisplayCell &marked) {
  // The result points at marked and at the visibility bytes, and its two lambdas hold r by
  // reference, so it must not outlive either; callers here use it within one call.
  const bool full = kind == od::kTableFull;
  return {r.panels[full ? PNL_CDISPFULL : PNL_CDISPHARM],
          full ? CDISPFULL_VISIBILITY : CDISPHARM_VISIBILITY,
          kind,
          &marked.column,
          &marked.row,
          cdisplayVisibilityBytes(r.p.display),
          [&r, kind](int byteIndex, int bit) { return cdisplayIsBitAvailable(r, kind, byteIndex, bit) != 0; },
          {CDISPFULL_STRMEAS1, CDISPFULL_STRMEAS2, CDISPFULL_STRMEAS3},
          od::cdispfullGetMeasTypes,
          [&r](int panel, int control, int code) { showName(r, panel, control, code); }};
}
// The marked cell is the one kept in the record, so a selection moved by the table routines lasts
// until the next call. The two tables keep separate cells.
od::DisplayTable fullTable(DeviceConfig &r) { return table(r, od::kTableFull, r.displayState.fullActiveCell); }
od::DisplayTable harmTable(DeviceConfig &r) { return table(r, od::kTableHarm, r.displayState.harmActiveCell); }

} // namespace

// ---- LED blink box of the logic page ----

void cdispparGetLedFromPanel(DeviceConfig &r) {
  // The box sits on the logic page, so its panel handle is used here and not that of the parameter
  // page.
  od::displayParGetLed(r.p.display, r.panels[PNL_CLOGIC], CLOGIC_LEDBLINK);
}

void cdispparSetLedToPanel(const DeviceConfig &r) {
  od::displayParSetLed(r.p.display, r.panels[PNL_CLOGIC], CLOGIC_LEDBLINK);
}

// ---- parameter page ----

int cdisplayGetUserPageIndex(const DeviceConfig &r) { return od::displayParUserPageIndex(parPanel(r)); }

// Reads the page into the block, then the blink box, and checks last, so that the limits see the
// complete new state and not a mix of old and new values.
void cdispparGetConfigFromPanel(DeviceConfig &r, int control) {
  const int panel = parPanel(r);
  if (panel <= 0)
    return;
  od::displayParGetFromPanel(r.p.display, panel, control);
  cdispparGetLedFromPanel(r);
  cdisplayCheckLimits(r);
}

void cdisplayVisibleControls(DeviceConfig &r) {
  const int panel = parPanel(r);
  // The three controls are shown only while the comparison of hw.cu with versionFLASH_SIZE comes
  // out below 0, and are hidden when it is equal or above.
  const int visible = core::versionCmp(r.p.hw.cu, core::versionFLASH_SIZE) < 0 ? 1 : 0;
  for (int control : {CDISPPAR_UTC, CDISPPAR_STRTIMEZONE, CDISPPAR_MAX1_2})
    SetCtrlAttribute(panel, control, ATTR_VISIBLE, visible);
}

void cdisplayCreatePageList(DeviceConfig &r) { od::displayParCreatePageList(r.p.display, parPanel(r)); }

// Shows the whole block: control visibility first, then the parameters, the blink box and both
// tables. It returns 0 whether or not the page exists.
int cdisplaySetConfigToPanel(DeviceConfig &r) {
  const int panel = parPanel(r);
  if (panel <= 0)
    return 0;
  cdisplayVisibleControls(r);
  od::displayParSetToPanel(r.p.display, panel,
                           [&r, panel](int control, int code) { showName(r, panel, control, code); });
  cdispparSetLedToPanel(r);
  // Table cells count from 1, so this rectangle starts at the first cell and spans the full table;
  // the harmonics table is redrawn in the same way.
  cdispfullSetTableToControl(r, MakeRect(1, 1, od::kFullRows, od::kFullColumns));
  cdispharmSetTableToControl(r, MakeRect(1, 1, od::kHarmRows, od::kHarmColumns));
  return 0;
}

void cdisplayCheckForInputMenu(DeviceConfig &r, int control) {
  if (control <= 0 || parPanel(r) <= 0)
    return;
  // Taken before a menu opens, so the choice goes to the page the user clicked on, even if the
  // selection were to change while the menu runs.
  const int page = cdisplayGetUserPageIndex(r);
  // Refers into the record, so after a menu it may be used only once kept() has answered true.
  DisplayPars &d = r.p.display;
  // The menus run the event loop: the device may go meanwhile, and its record with it.
  const RecordHandle h = ostraHandleOf(&r);
  // An empty handle counts as kept: a record that has none cannot be looked up again and is taken
  // to be still there. With a handle, the record must still resolve.
  const auto kept = [h] { return !h || ostraResolve(h); };
  const int rows[3] = {CDISPPAR_LINE1, CDISPPAR_LINE2, CDISPPAR_LINE3};
  for (int n = 0; n < 3; ++n)
    if (control == rows[n]) {
      // The present code goes in as current and comes back when nothing is chosen, so a dismissed
      // menu stores the same value again.
      const int chosen = cdisplayGetMenuMeasType(r, line(d, n)[page]);
      if (!kept())
        return;
      line(d, n)[page] = static_cast<std::uint16_t>(chosen);
      // The check may change the block, so it comes before the display and the panel shows the
      // values that were kept.
      cdisplayCheckLimits(r);
      cdisplaySetConfigToPanel(r);
      return;
    }
  if (control == CDISPPAR_LINE4) {
    const int chosen = cdisplayGetMenuRow4Type(r, d.line4[page]);
    if (!kept())
      return;
    d.line4[page] = static_cast<std::uint16_t>(chosen);
    // Row 4 may have been the preferred page's last: the index moves now, as the next check
    // would move it, so that the set saved is the set a load gives back.
    od::displayFollowFilledPages(d);
  } else if (control == CDISPPAR_LINE4M) {
    // The meter's row has a single code for all user pages, so no page index is used here.
    const int chosen = cdisplayGetMenuMeterType(r, d.line4Meter);
    if (!kept())
      return;
    d.line4Meter = static_cast<std::uint16_t>(chosen);
    cdisplayCheckLimits(r);
    cdisplaySetConfigToPanel(r);
  }
}

int cdisplayHelp(int event, int eventData1, int eventData2, int control) {
  return od::displayParHelp(event, eventData1, eventData2, control);
}

void cdisplayUpdateLanguage(DeviceConfig &r) {
  const int panel = parPanel(r);
  if (panel <= 0)
    return;
  od::displayUpdateLanguage(r.panels[PNL_CDISPLAY], CDISPLAY_TAB, panel, r.panels[PNL_CDISPFULL],
                            r.panels[PNL_CDISPHARM], {LW(849), LW(59)});
  // The quantity names are texts set by this code and not captions, so they are written again once
  // the captions have changed language.
  cdisplaySetConfigToPanel(r);
}

// ---- activation tables ----

void cdisplaySetTableCellValue(DeviceConfig &r, int panel, int control, int markedColumn, int markedRow, int column,
                               int row, int kind) {
  // The marked cell is a local copy made from the arguments: the caller decides which cell is
  // drawn as marked, and the cell stored in the record is not touched.
  DisplayCell marked{markedColumn, markedRow};
  od::DisplayTable t = table(r, kind, marked);
  // Panel and control of the caller replace those table() chose; kind still decides which bits are
  // read and which cells count as available.
  t.panel = panel;
  t.control = control;
  od::displaySetTableCellValue(t, column, row);
}

int cdisplayHelpFull(int event, int eventData1, int eventData2, int control) {
  return od::cdisplayHelpFull(event, eventData1, eventData2, control, CDISPFULL_VISIBILITY);
}
int cdisplayHelpHarm(int event, int eventData1, int eventData2, int control) {
  return od::cdisplayHelpHarm(event, eventData1, eventData2, control, CDISPHARM_VISIBILITY);
}

void cdispfullSetTableToControl(DeviceConfig &r, const Rect &area) { od::displaySetTableToControl(fullTable(r), area); }
void cdispharmSetTableToControl(DeviceConfig &r, const Rect &area) { od::displaySetTableToControl(harmTable(r), area); }
void cdispfullChangeSelectedCell(DeviceConfig &r) { od::displayChangeSelectedCell(fullTable(r)); }
void cdispharmChangeSelectedCell(DeviceConfig &r) { od::displayChangeSelectedCell(harmTable(r)); }
// area is passed on as a modifiable reference, so the caller must hand in a variable and may find
// it changed afterwards.
void cdispfullDoubleClick(DeviceConfig &r, Rect &area) { od::displayDoubleClick(fullTable(r), area); }
void cdispharmDoubleClick(DeviceConfig &r, Rect &area) { od::displayDoubleClick(harmTable(r), area); }
void cdispfullChoseActivation(DeviceConfig &r, int on, Rect &area) {
  od::displayChoseActivation(fullTable(r), on, area);
}
void cdispharmChoseActivation(DeviceConfig &r, int on, Rect &area) {
  od::displayChoseActivation(harmTable(r), on, area);
}

// Passes on the clicked control together with the harmonic number now in CDISPHARM_HARM, read as
// an int with 0 as the fallback. Without the panel there is nothing to read, hence the early
// return.
void cdispharmChooseHarmonics(DeviceConfig &r, int control) {
  const int panel = r.panels[PNL_CDISPHARM];
  if (panel <= 0)
    return;
  od::displayChooseHarmonics(harmTable(r), {CDISPHARM_GERADE, CDISPHARM_UNGERADE, CDISPHARM_HARM}, control,
                             value<int>(panel, CDISPHARM_HARM));
}

} // namespace qxm::ostra
