// The combination pages: the input scaling on CMATRIX and one tab page per combination output
// (CMATRIX1, CMATRIX2), shown from the record, taken back with the zoom resets the change
// calls for, the unit menu, texts and help.
#include "qxm/pavi/pages/matrix_range.h"
#include "qxm/pavi/pages/output.h"

#include "qxm/pavi/panels/cmatrix_panel.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/core/menu.h"
#include "qxm/pavi/core/pavi.h"
#include "qxm/pavi/core/page_util.h"
#include "qxm/pavi/core/paramtext.h"

#include <qxm/drivercore/ring.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>

namespace qxm::pavi {

namespace fw = qxm::framework;
using namespace page;

namespace {

constexpr int kVariantPavib = 0x100, kVariantPavic = 0x200;

bool newFirmware(const DeviceConfig *record) { return core::versionCmp(versionMETER, record->pars.version) < 1; }

// The controls of one combination output's page.
struct Out {
  int panel, sw, matrix, absVal, oa, oe, zoa, zoe, unit, outRange;
};
Out outOf(const DeviceConfig *record, int output) {
  if (output == 0)
    return {record->win.CMATRIX1, CMATRIX1_SW1,  CMATRIX1_MATRIX1, CMATRIX1_ABSVAL1, CMATRIX1_OA1,
            CMATRIX1_OE1,         CMATRIX1_ZOA1, CMATRIX1_ZOE1,    CMATRIX1_UNIT1,   CMATRIX1_STRRANGE1};
  return {record->win.CMATRIX2, CMATRIX2_SW2,  CMATRIX2_MATRIX2, CMATRIX2_ABSVAL2, CMATRIX2_OA2,
          CMATRIX2_OE2,         CMATRIX2_ZOA2, CMATRIX2_ZOE2,    CMATRIX2_UNIT2,   CMATRIX2_STRRANGE2};
}

void setFunctions(DeviceConfig *record) {
  for (int o = 0; o < 2; ++o) {
    const Out c = outOf(record, o);
    const int code = record->pars.matrixFunction[o];
    // A function the ring does not offer is shown as the printout names it (by its number
    // where the printout has no name), and a take keeps it; the ring may be left as it was (its
    // words missing), so the item an earlier function was given goes.
    const auto shown = static_cast<unsigned char>(code & 0x8F);
    char printed[kParamTextSize] = {};
    cmatrixGetMatrixString(shown, printed);
    drivercore::showHeldOnce(c.panel, c.matrix, shown, printed[0] ? std::string(printed) : std::to_string(shown),
                             record->functionItem[o]);
    SetCtrlVal(c.panel, c.absVal, (code & 0x40) ? 1 : 0);
  }
}

} // namespace

void cmatrixVisibleControls(DeviceConfig *record) {
  const int p = record->win.CMATRIX, p1 = record->win.CMATRIX1, p2 = record->win.CMATRIX2;
  const int variant = cdevinfoGetDeviceType(record);
  const bool pavib = variant == kVariantPavib, pavic = variant == kVariantPavic, fresh = newFirmware(record);
  const bool temp1 = cmeasIsTemperature(record->pars.input.measType1) != 0;
  const bool temp2 = cmeasIsTemperature(record->pars.input.measType2) != 0;
  for (int c : {CMATRIX1_SW1, CMATRIX1_STRMODB1, CMATRIX1_STRPFEIL1})
    show(p1, c, pavib);
  for (int c : {CMATRIX2_SW2, CMATRIX2_STRMODB2, CMATRIX2_STRPFEIL2})
    show(p2, c, pavib);
  for (int c : {CMATRIX2_STROUT2, CMATRIX2_NUM2, CMATRIX2_DECOUT2, CMATRIX2_PFEIL2})
    show(p2, c, !pavic);
  show(p, CMATRIX_UNIT1, fresh);
  show(p, CMATRIX_UNIT2, fresh);
  for (int c : {CMATRIX1_ABSVAL1, CMATRIX1_ZOA1, CMATRIX1_ZOE1, CMATRIX1_STRZOOM1})
    show(p1, c, fresh);
  for (int c : {CMATRIX2_ABSVAL2, CMATRIX2_ZOA2, CMATRIX2_ZOE2, CMATRIX2_STRZOOM2})
    show(p2, c, fresh);
  show(p, CMATRIX_UNITE1, !fresh);
  show(p, CMATRIX_UNITE2, !fresh);
  dim(p, CMATRIX_OFS1, !fresh || temp1);
  dim(p, CMATRIX_OFS2, !fresh || temp2);
  dim(p, CMATRIX_FACTOR1, temp1);
  dim(p, CMATRIX_UNIT1, temp1);
  dim(p, CMATRIX_FACTOR2, temp2);
  dim(p, CMATRIX_UNIT2, temp2);
}

void cmatrixGetOutRangeString(const DeviceConfig *record, int output, char *text) {
  const PaviOutputConfig &out = record->pars.output[output == 0 ? 0 : 1];
  char unit[8] = {};
  coutGetUnit(out.word, unit);
  std::snprintf(text, kMeasTextSize, "%7.2f ... %7.2f [%s]", static_cast<double>(out.rangeStart),
                static_cast<double>(out.rangeEnd), unit);
}

void cmatrixSetUnitCodeToControl(DeviceConfig *record, int unit, int button, int textCtrl) {
  char text[kMeasTextSize] = {};
  cmatrixGetTemperatureUnitString(unit, text);
  SetCtrlAttribute(record->win.CMATRIX, button, ATTR_LABEL_TEXT, text);
  SetCtrlVal(record->win.CMATRIX, textCtrl, text);
}

void cmatrixSetZoomValuesToPanel(DeviceConfig *record) {
  for (int o = 0; o < 2; ++o) {
    const Out c = outOf(record, o);
    float zs = 0, ze = 0;
    cmatrixCalcZoomFromPercent(record, o, &zs, &ze);
    SetCtrlVal(c.panel, c.zoa, shownNumber(zs));
    SetCtrlVal(c.panel, c.zoe, shownNumber(ze));
  }
}

void cmatrixSetConfigToPanel(DeviceConfig *record) {
  const int p = record->win.CMATRIX;
  if (p < 0)
    return;
  cmatrixVisibleControls(record);
  cmatrixCreateFunctionList(record, record->win.CMATRIX1, CMATRIX1_MATRIX1);
  cmatrixCreateFunctionList(record, record->win.CMATRIX2, CMATRIX2_MATRIX2);
  const PaviInputConfig &in = record->pars.input;
  const PaviMatrixConfig &m = record->pars.matrix;
  SetCtrlVal(p, CMATRIX_OFS1, m.offset1);
  SetCtrlVal(p, CMATRIX_OFS2, m.offset2);
  SetCtrlVal(p, CMATRIX_FACTOR1, in.factor1);
  SetCtrlVal(p, CMATRIX_FACTOR2, in.factor2);
  setFunctions(record);
  cmatrixSetZoomValuesToPanel(record);
  for (int o = 0; o < 2; ++o) {
    const Out c = outOf(record, o);
    float s = 0, e = 0;
    cmatrixGetRange(record, o, &s, &e);
    SetCtrlVal(c.panel, c.oa, shownNumber(s));
    SetCtrlVal(c.panel, c.oe, shownNumber(e));
    char text[kMeasTextSize] = {};
    cmatrixGetUnitString(m.unit1, m.unit2, in.measType1, in.measType2, record->pars.matrixFunction[o], text);
    SetCtrlVal(c.panel, c.unit, text);
    SetCtrlVal(c.panel, c.sw, (record->pars.output[o].word & kOutputActive) ? 1 : 0);
    cmatrixGetOutRangeString(record, o, text);
    SetCtrlVal(c.panel, c.outRange, text);
  }
  cmatrixSetUnitCodeToControl(record, m.unit1, CMATRIX_UNIT1, CMATRIX_UNITE1);
  cmatrixSetUnitCodeToControl(record, m.unit2, CMATRIX_UNIT2, CMATRIX_UNITE2);
}

void cmatrixGetConfigFromPanel(DeviceConfig *record, int panel, int control) {
  const int p = record->win.CMATRIX;
  if (p < 0)
    return;
  PaviInputConfig &in = record->pars.input;
  PaviMatrixConfig &m = record->pars.matrix;
  // The zoom is shown as the ends of the output's range and held as percentages of it: what
  // the show gave each field, on the range it was shown on, before anything is taken.
  struct Given {
    float start, end, rangeStart, rangeEnd;
  } given[2] = {};
  for (int o = 0; o < 2; ++o) {
    cmatrixCalcZoomFromPercent(record, o, &given[o].start, &given[o].end);
    given[o].start = shownNumber(given[o].start);
    given[o].end = shownNumber(given[o].end);
    cmatrixGetRange(record, o, &given[o].rangeStart, &given[o].rangeEnd);
  }
  const PaviMatrixConfig held = m;
  DeviceConfig before;
  before.pars = record->pars;
  m.offset1 = floatValue(p, CMATRIX_OFS1);
  m.offset2 = floatValue(p, CMATRIX_OFS2);
  in.factor1 = floatValue(p, CMATRIX_FACTOR1);
  in.factor2 = floatValue(p, CMATRIX_FACTOR2);
  for (int o = 0; o < 2; ++o) {
    const Out c = outOf(record, o);
    unsigned char code = 0;
    GetCtrlVal(c.panel, c.matrix, &code);
    // A function the ring has no item for (the ring keeps its two design items when the
    // program's language lacks the words it is built of) stays the record's until the user
    // picks one: taken from the ring, "off" became E1 and the zoom was taken against E1's range.
    const int held = record->pars.matrixFunction[o] & 0x8F;
    if (!(panel == c.panel && control == c.matrix) && !drivercore::ringLists(c.panel, c.matrix, held))
      code = static_cast<unsigned char>(held);
    record->pars.matrixFunction[o] = static_cast<std::uint8_t>((code & 0xBF) | (checked(c.panel, c.absVal) ? 0x40 : 0));
  }
  // The zoom spans are read before any is stored: both are taken against the settings read.
  float zoom[2][2] = {};
  for (int o = 0; o < 2; ++o) {
    const Out c = outOf(record, o);
    zoom[o][0] = floatValue(c.panel, c.zoa);
    zoom[o][1] = floatValue(c.panel, c.zoe);
  }
  for (int o = 0; o < 2; ++o) {
    cmatrixCalcPercentFromZoom(record, o, zoom[o][0], zoom[o][1]);
    // On the range it was shown on, an end that still shows what it was given stays as held:
    // a share there and back need not give the same float. On a new range the ends shown stay.
    float s = 0, e = 0;
    cmatrixGetRange(record, o, &s, &e);
    if (!drivercore::sameBits(s, given[o].rangeStart) || !drivercore::sameBits(e, given[o].rangeEnd))
      continue;
    float &start = o == 0 ? m.zoomStart1 : m.zoomStart2, &end = o == 0 ? m.zoomEnd1 : m.zoomEnd2;
    const float heldStart = o == 0 ? held.zoomStart1 : held.zoomStart2;
    const float heldEnd = o == 0 ? held.zoomEnd1 : held.zoomEnd2;
    start = drivercore::keptUnlessEdited(heldStart, zoom[o][0], given[o].start, [start](float) { return start; });
    end = drivercore::keptUnlessEdited(heldEnd, zoom[o][1], given[o].end, [end](float) { return end; });
  }

  if (panel == p && panel >= 0) {
    if (control == CMATRIX_FACTOR1 || control == CMATRIX_OFS1)
      cmatrixCheckResetZoom(record, 0);
    else if (control == CMATRIX_FACTOR2 || control == CMATRIX_OFS2)
      cmatrixCheckResetZoom(record, 1);
  } else {
    for (int o = 0; o < 2; ++o) {
      const Out c = outOf(record, o);
      if (panel != c.panel || panel < 0)
        continue;
      std::uint16_t &word = record->pars.output[o].word;
      if (control == c.sw)
        word = static_cast<std::uint16_t>(intValue(c.panel, c.sw) ? word | kOutputActive : word & ~kOutputActive);
      else if (control == c.absVal || control == c.matrix)
        cmatrixResetZoom(record, o);
    }
  }
  // A temperature input's factor and offset entered here become 1 and 0; held ones stay.
  using drivercore::sameBits;
  const PaviInputConfig &was = before.pars.input;
  const unsigned edited =
      (!sameBits(in.factor1, was.factor1) || !sameBits(m.offset1, held.offset1) ? kScaleInput1 : 0u) |
      (!sameBits(in.factor2, was.factor2) || !sameBits(m.offset2, held.offset2) ? kScaleInput2 : 0u);
  cmatrixCheckLimits(record, edited);
  coutCheckLimits(record, false);
  // A limit on a combination is held to the range the new factor, offset or function give it.
  climitHoldThresholds(record, climitThresholdsWithOtherRange(&before, record));
  calarmSetConfigToPanel(record);
  climitSetConfigToPanel(record);
  coutSetConfigToPanel(record);
  cmeterSetConfigToPanel(record);
  // The tables' axes and curve are drawn in the combination's unit and range.
  if (panel >= 0)
    ctableSetConfigToPanel(record);
}

void cmatrixGetUnit(DeviceConfig *record, int control) {
  const int p = record->win.CMATRIX;
  int left = 0, top = 0;
  GetCtrlAttribute(p, control, ATTR_LEFT, &left);
  GetCtrlAttribute(p, control, ATTR_TOP, &top);
  const drivercore::RecordHandle h = PavisInfos().handle(record);
  int code = unitMenuCode(p, left, top);
  if (!PavisInfos().resolve(h))
    return; // the device went while the menu was open (the menu is the driver's, not the record's)
  if (code < 1)
    return; // closed without a choice
  if (code == 6)
    code = 134; // kelvin is kept as degrees Celsius
  (control == CMATRIX_UNIT1 ? record->pars.matrix.unit1 : record->pars.matrix.unit2) = static_cast<std::uint16_t>(code);
}

void cmatrixUpdateLanguage(DeviceConfig *record) {
  const int p = record->win.CMATRIX;
  if (p < 0)
    return;
  char output[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(213, output, -1, 1))
    return;
  char title[fw::kLanguageTextSize + 4] = {};
  for (int tab = 0; tab < 2; ++tab) {
    fw::cviSetTabPageCharacterSet(p, CMATRIX_CHAN, tab);
    std::snprintf(title, sizeof title, "%s %d", output, tab + 1);
    SetTabPageAttribute(p, CMATRIX_CHAN, tab, ATTR_LABEL_TEXT, title);
  }
  const int p1 = record->win.CMATRIX1, p2 = record->win.CMATRIX2;
  struct Word {
    int panel, ctrl, word, lineLen;
  };
  for (const Word &w :
       {Word{p1, CMATRIX1_STRMEAS1, 545, -1}, {p2, CMATRIX2_STRMEAS2, 545, -1}, {p1, CMATRIX1_STRMEAS11, 545, -1},
        {p2, CMATRIX2_STRMEAS12, 545, -1},    {p1, CMATRIX1_STRVA1, 227, 15},   {p2, CMATRIX2_STRVA2, 227, 15},
        {p1, CMATRIX1_STRVE1, 228, 15},       {p2, CMATRIX2_STRVE2, 228, 15},   {p1, CMATRIX1_STRZOOM1, 803, -1},
        {p2, CMATRIX2_STRZOOM2, 803, -1},     {p1, CMATRIX1_STROUT1, 213, -1},  {p2, CMATRIX2_STROUT2, 213, -1},
        {p, CMATRIX_STRFACT, 879, 20},        {p, CMATRIX_STRINPUT1, 212, -1},  {p, CMATRIX_STRINPUT2, 212, -1},
        {p, CMATRIX_STRGAIN, 260, -1},        {p, CMATRIX_STROFF, 259, -1},     {p, CMATRIX_STRUNIT, 635, -1},
        {p1, CMATRIX1_STRABS1, 871, -1},      {p2, CMATRIX2_STRABS2, 871, -1},  {p1, CMATRIX1_RANGE1, 873, -1},
        {p2, CMATRIX2_RANGE2, 873, -1}})
    fw::cviSetLangIdCtrlValue(w.panel, w.ctrl, w.word, w.lineLen, 1);
  cmatrixCreateFunctionList(record, p1, CMATRIX1_MATRIX1);
  cmatrixCreateFunctionList(record, p2, CMATRIX2_MATRIX2);
  setFunctions(record);
}

int cmatrixHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1727, {&CMATRIX_FACTOR1, &CMATRIX_FACTOR2, &CMATRIX_OFS1, &CMATRIX_OFS2, &CMATRIX_UNIT1, &CMATRIX_UNIT2}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

// The channel pages' topics: the function ring; the range and zoom fields; the absolute value.
int cmatrixHelp1(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1728, {&CMATRIX1_MATRIX1}},
      {1729, {&CMATRIX1_OA1, &CMATRIX1_OE1, &CMATRIX1_ZOA1, &CMATRIX1_ZOE1}},
      {1730, {&CMATRIX1_ABSVAL1}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

int cmatrixHelp2(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1728, {&CMATRIX2_MATRIX2}},
      {1729, {&CMATRIX2_OA2, &CMATRIX2_OE2, &CMATRIX2_ZOA2, &CMATRIX2_ZOE2}},
      {1730, {&CMATRIX2_ABSVAL2}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

} // namespace qxm::pavi
