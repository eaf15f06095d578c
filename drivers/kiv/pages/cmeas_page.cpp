// The measurement-system page CMEAS: the record shown (line-to-neutral values for the forms
// that have them, units from the stored primaries), the panel taken back and checked, the pages
// that follow a changed network form, dimming, help and language.
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmean.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/kiv/visu/vharm.h"
#include "qxm/kiv/visu/vharmmax.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/family_pages/help_topics.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/core/lang.h>
#include <qxm/drivercore/ring.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <iterator>

#include "field_word.h"
#include "shown_from.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
using core::LanguageEntry;

constexpr float kSqrt3 = 1.7320508f;
constexpr unsigned kOptionVoltageCurrentInputs = 0x1000;
// The units of the primary rings: V, kV, MV and A, kA.
constexpr int kVoltageUnits = 3, kCurrentUnits = 2;

int page(const DeviceConfig &r) { return r.notebook.cmeas; }

// Forms 0 and 2 show and take line-to-neutral voltages; the record keeps line-to-line ones.
float lineFactor(int netForm) { return netForm == 0 || netForm == 2 ? kSqrt3 : 1.0f; }

int unitIndex(float value, int units) {
  const int n = measurement::cmeasCalcUnitIndex(value, 1);
  return n < units ? n : units - 1;
}

int ringValue(int panel, int ring) {
  int v = 0;
  GetCtrlVal(panel, ring, &v);
  return v;
}
float floatValue(int panel, int control) {
  float v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

// ---- the follow-ups of a changed network form, in their order ----

void limitMenu(DeviceConfig *r) {
  if (climitMenuValid(r) != 0)
    return;
  drivercore::pageTrace("climitDiscardMenu");
  climitDiscardMenu(r);
  drivercore::pageTrace("climitInitMenu");
  climitInitMenu(r);
}

struct Step {
  const char *name;
  void (*run)(DeviceConfig *);
};
// clang-format off
const Step kNetFormFollowUps[] = {
    {"cmeasVisibleControls",     cmeasVisibleControls},
    {"vmeasVisibleControls",     vmeasVisibleControls},
    {"cmeanCreateMeasTypes",     cmeanCreateMeasTypes},
    {"canoutCreateMeasTypes",    [](DeviceConfig *r) { canoutCreateMeasTypes(r, -1); }},
    {"cmeanCheckLimits",         cmeanCheckLimits},
    {"cregisterCheckLimits",     [](DeviceConfig *r) { cregisterCheckLimits(r); }},
    {"cmeanSetConfigToPanel",    cmeanSetConfigToPanel},
    {"climitMenuValid",          limitMenu},
    {"vmeasVisibleControls",     vmeasVisibleControls},
    {"vminmaxVisibleControls",   vminmaxVisibleControls},
    {"vharmVisibleControls",     [](DeviceConfig *r) { vharmVisibleControls(r, nullptr); }},
    {"vharmmaxVisibleControls",  vharmmaxVisibleControls},
    {"canoutSetConfigToPanel",   [](DeviceConfig *r) { canoutSetConfigToPanel(r, -1); }},
    {"cdisplayCheckLimits",      [](DeviceConfig *r) { cdisplayCheckLimits(r, 1); cdisplayCheckLimits(r, 2); }},
    {"cdisplaySetConfigToPanel", [](DeviceConfig *r) { cdisplaySetConfigToPanel(r, 1); cdisplaySetConfigToPanel(r, 2); }},
    {"climitSetConfigToPanel",   climitSetConfigToPanel},
    {"cloggerCheckLimits",       [](DeviceConfig *r) { cloggerCheckLimits(r); cloggerSetConfigToPanel(r); }},
    {"cfloatSetConfigToPanel",   cfloatSetConfigToPanel},
};
// clang-format on

bool isValueControl(int control) {
  // The overload percentages move the measuring ranges, and with them the prefixes of the
  // quantities other pages show in their units.
  for (int c : {CMEAS_URPRIM, CMEAS_UMPRIM, CMEAS_URSEC, CMEAS_UMSEC, CMEAS_UPUNIT, CMEAS_IRPRIM, CMEAS_IMPRIM,
                CMEAS_IRSEC, CMEAS_IMSEC, CMEAS_IPUNIT, CMEAS_UMAX, CMEAS_IMAX})
    if (c > 0 && c == control)
      return true;
  return false;
}

// ---- help and words ----

const family_pages::HelpTopic kHelp[] = {
    {1508, {&CMEAS_STRNETZ, &CMEAS_NETZFORM}},
    {1509, {&CMEAS_DIRECTION}},
    {1510,
     {&CMEAS_STRU, &CMEAS_STRUMAX, &CMEAS_MAX1, &CMEAS_LL, &CMEAS_UPUNIT, &CMEAS_USUNIT, &CMEAS_URPRIM, &CMEAS_URSEC,
      &CMEAS_UMPRIM, &CMEAS_UMSEC, &CMEAS_UMAX}},
    {1511,
     {&CMEAS_STRI, &CMEAS_MAX1_2, &CMEAS_STRIMAX, &CMEAS_IPUNIT, &CMEAS_ISUNIT, &CMEAS_IRPRIM, &CMEAS_IRSEC,
      &CMEAS_IMPRIM, &CMEAS_IMSEC, &CMEAS_IMAX}},
    {1512, {&CMEAS_STROVER, &CMEAS_PROZENT1, &CMEAS_PROZENT1_2}},
    {1513, {&CMEAS_STRFILTER, &CMEAS_STREFF, &CMEAS_STRIB, &CMEAS_EFF, &CMEAS_IB, &CMEAS_STRPERIOD, &CMEAS_PROZENT1_4}},
    {1514, {&CMEAS_NORMAL}},
    {1515, {&CMEAS_STRQUADR, &CMEAS_QUADRANT}},
    {1516, {&CMEAS_STRSYSFREQ, &CMEAS_RATEDFREQ, &CMEAS_UNFILT, &CMEAS_CONSTFREQ, &CMEAS_SOURCE}},
};

// The frequency's caption reads "Nennfrequenz" (567); the filter's no older word reads as the
// page shows it.
constexpr int kWordSystemFrequency = 567, kWordFilter = 2101;
constexpr int kItem = core::kLangListItemFirst;

LanguageEntry gWords[] = {
    {core::kLangValue, 524, &CMEAS_STRNETZ, 0, 0},
    {core::kLangValue, 355, &CMEAS_STRU, 0, 0},
    {core::kLangValue, 356, &CMEAS_STRI, 0, 0},
    {core::kLangValue, 525, &CMEAS_STROVER, 0, 0},
    {core::kLangValue, 199, &CMEAS_STRUMAX, 0, 0},
    {core::kLangValue, 200, &CMEAS_STRIMAX, 0, 0},
    {core::kLangValue, 526, &CMEAS_STREFF, 0, 0},
    {core::kLangValue, 528, &CMEAS_STRFREQINP, 0, 0},
    {core::kLangValue, 530, &CMEAS_STRQUADR, 0, 0},
    {core::kLangValue, 534, &CMEAS_STRPERIOD, 0, 0},
    {core::kLangValue, kWordFilter, &CMEAS_STRFILTER, 20, 0},
    {core::kLangValue, kWordSystemFrequency, &CMEAS_STRSYSFREQ, 0, 0},
    {core::kLangLabel, 646, &CMEAS_UNFILT, 0, 0},
    {core::kLangLabel, 531, &CMEAS_CONSTFREQ, 0, 0},
    {core::kLangLabel, 532, &CMEAS_NORMAL, 0, 0},
    {core::kLangLabel, 535, &CMEAS_DIRECTION, 0, 0},
    {kItem + 0, 347, &CMEAS_NETZFORM, 0, 0},
    {kItem + 1, 537, &CMEAS_NETZFORM, 0, 0},
    {kItem + 2, 352, &CMEAS_NETZFORM, 0, 0},
    {kItem + 3, 541, &CMEAS_NETZFORM, 0, 0},
    {kItem + 4, 353, &CMEAS_NETZFORM, 0, 0},
    {kItem + 5, 542, &CMEAS_NETZFORM, 0, 0},
    {kItem + 6, 354, &CMEAS_NETZFORM, 0, 0},
    {kItem + 7, 543, &CMEAS_NETZFORM, 0, 0},
    {kItem + 0, 199, &CMEAS_SOURCE, 0, 0},
    {kItem + 1, 200, &CMEAS_SOURCE, 0, 0},
    {kItem + 2, 648, &CMEAS_SOURCE, 0, 0},
};
static_assert(std::size(gWords) == 27);

} // namespace

namespace {
struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }
TakenPages &takenPages() { return PageNotes<Notes>::taken(); }
} // namespace

void cmeasVisibleControls(DeviceConfig *record) {
  const int panel = page(*record);
  if (panel <= 0)
    return;
  const int dimmed = cdevinfoHasProfinet(record);
  for (int c : {CMEAS_NETZFORM, CMEAS_DIRECTION, CMEAS_NORMAL, CMEAS_URPRIM, CMEAS_IRPRIM, CMEAS_URSEC, CMEAS_IRSEC,
                CMEAS_UPUNIT, CMEAS_IPUNIT, CMEAS_EFF, CMEAS_IB, CMEAS_RATEDFREQ, CMEAS_SOURCE, CMEAS_UNFILT,
                CMEAS_CONSTFREQ, CMEAS_QUADRANT, CMEAS_UMAX, CMEAS_IMAX})
    SetCtrlAttribute(panel, c, ATTR_DIMMED, dimmed);
}

CmeasShownValues cmeasShownValues(const DeviceConfig *record) {
  const KivMeasBlock &m = record->p.meas;
  CmeasShownValues v;
  // The unit follows the stored line-to-line value, also where the page shows line-to-neutral
  // ones; a current the ring has no unit for is shown in its largest one.
  v.uUnit = unitIndex(m.vtPrimary, kVoltageUnits);
  v.iUnit = unitIndex(m.ctPrimary, kCurrentUnits);
  const double uF = measurement::cmeasGetUnitIndexFactor(v.uUnit), iF = measurement::cmeasGetUnitIndexFactor(v.iUnit);
  v.uOver = static_cast<float>(measurement::cmeasGetPercentAbove(m.vtSecondary, m.uRange));
  v.iOver = static_cast<float>(measurement::cmeasGetPercentAbove(m.ctSecondary, m.iRange));
  const float f = lineFactor(m.netForm);
  v.lineToNeutral = f != 1.0f;
  v.voltageCurrentInputs = (record->p.ident.deviceOptions & kOptionVoltageCurrentInputs) != 0;
  v.uPrimary = static_cast<float>(m.vtPrimary / uF) / f;
  v.uSecondary = m.vtSecondary / f;
  v.iPrimary = static_cast<float>(m.ctPrimary / iF);
  v.iSecondary = m.ctSecondary;
  v.uMaxPrimary = static_cast<float>(m.vtPrimary * (v.uOver + 100.0f) / 100.0f / uF) / f;
  v.uMaxSecondary = m.vtSecondary * (v.uOver + 100.0f) / 100.0f / f;
  v.iMaxPrimary = static_cast<float>(m.ctPrimary * (v.iOver + 100.0f) / 100.0f / iF);
  v.iMaxSecondary = m.ctSecondary * (v.iOver + 100.0f) / 100.0f;
  return v;
}

void cmeasSetConfigToPanel(DeviceConfig *record) {
  const int panel = page(*record);
  if (panel <= 0)
    return;
  if (shownPages().same(panel, *record))
    return;
  const KivMeasBlock &m = record->p.meas;
  cmeasVisibleControls(record);
  SetCtrlAttribute(panel, CMEAS_EFF, ATTR_INCR_VALUE, cmeasGetSystemPeriodSteps(record));
  const CmeasShownValues v = cmeasShownValues(record);
  SetCtrlVal(panel, CMEAS_LL, v.lineToNeutral ? "L - N" : "L - L");
  SetCtrlVal(panel, CMEAS_ISUNIT, v.voltageCurrentInputs ? "[V]" : "[A]");
  SetCtrlVal(panel, CMEAS_UPUNIT, v.uUnit);
  SetCtrlVal(panel, CMEAS_IPUNIT, v.iUnit);
  // A form or a source the rings do not list (a device's, a file's) shows as an item of its own
  // and is read back unchanged.
  char formName[measurement::kNetzformTextSize] = {};
  measurement::cmeasGetNetzformString(m.netForm, formName);
  kivRingSelect(panel, CMEAS_NETZFORM, m.netForm, formName[0] ? formName : nullptr);
  kivRingSelect(panel, CMEAS_SOURCE, m.flags & kMeasSource);
  SetCtrlVal(panel, CMEAS_CONSTFREQ, (m.flags & kMeasConstFreq) ? 1 : 0);
  SetCtrlVal(panel, CMEAS_DIRECTION, (m.flags & kMeasClockwise) ? 0 : 1);
  SetCtrlVal(panel, CMEAS_QUADRANT, (m.flags & kMeasQuadrant) ? 1 : 0);
  SetCtrlVal(panel, CMEAS_NORMAL, (m.flags & kMeasInterrupted) ? 1 : 0);
  SetCtrlVal(panel, CMEAS_UNFILT, (m.flags & kMeasUnfiltered) ? 1 : 0);
  SetCtrlVal(panel, CMEAS_RATEDFREQ, static_cast<float>(cmeasGetFrequence(record)));
  SetCtrlVal(panel, CMEAS_URPRIM, v.uPrimary);
  SetCtrlVal(panel, CMEAS_URSEC, v.uSecondary);
  SetCtrlVal(panel, CMEAS_IRPRIM, v.iPrimary);
  SetCtrlVal(panel, CMEAS_IRSEC, v.iSecondary);
  SetCtrlVal(panel, CMEAS_UMPRIM, v.uMaxPrimary);
  SetCtrlVal(panel, CMEAS_UMSEC, v.uMaxSecondary);
  SetCtrlVal(panel, CMEAS_IMPRIM, v.iMaxPrimary);
  SetCtrlVal(panel, CMEAS_IMSEC, v.iMaxSecondary);
  SetCtrlVal(panel, CMEAS_UMAX, v.uOver);
  SetCtrlVal(panel, CMEAS_IMAX, v.iOver);
  SetCtrlVal(panel, CMEAS_EFF, static_cast<short>(m.rmsPeriods > 32767 ? 32767 : m.rmsPeriods));
  SetCtrlVal(panel, CMEAS_IB, static_cast<short>(m.ibTime > 32767 ? 32767 : m.ibTime));
  shownPages().note(panel, *record);
}

int cmeasGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = page(*record);
  if (panel <= 0)
    return 0;
  KivMeasBlock &m = record->p.meas;
  const int oldForm = m.netForm;
  // The whole set's take reads the page only when the page or the record moved since the last.
  const bool whole = control <= 0;
  if (whole && takenPages().replay(panel, *record)) {
    cmeasCheckLimits(record);
    return 0;
  }
  if (whole)
    takenPages().start(panel, *record);
  const KivMeasBlock was = m;
  const int step = cmeasGetSystemPeriodSteps(record);
  const double uF = measurement::cmeasGetUnitIndexFactor(ringValue(panel, CMEAS_UPUNIT));
  const double iF = measurement::cmeasGetUnitIndexFactor(ringValue(panel, CMEAS_IPUNIT));
  m.netForm = static_cast<std::uint8_t>(drivercore::ringReadBack<int>(panel, CMEAS_NETZFORM, control, m.netForm));
  const float f = lineFactor(m.netForm);
  unsigned flags =
      static_cast<unsigned>(drivercore::ringReadBack<int>(panel, CMEAS_SOURCE, control, m.flags & kMeasSource));
  if (ringValue(panel, CMEAS_CONSTFREQ))
    flags |= kMeasConstFreq;
  if (!ringValue(panel, CMEAS_DIRECTION))
    flags |= kMeasClockwise;
  if (ringValue(panel, CMEAS_QUADRANT))
    flags |= kMeasQuadrant;
  if (ringValue(panel, CMEAS_NORMAL))
    flags |= kMeasInterrupted;
  if (ringValue(panel, CMEAS_UNFILT))
    flags |= kMeasUnfiltered;
  m.flags = static_cast<std::uint8_t>(flags & 0x7F);
  // A field that holds no number keeps the record's value (the check made it its lowest).
  if (const float hz = floatValue(panel, CMEAS_RATEDFREQ); !std::isnan(hz))
    cmeasSetFrequence(record, hz);
  // A committed network form reads no voltage: the fields still show them under the old
  // form's factor.
  // A field still showing what the record's value shows keeps that value: dividing by the
  // line factor (or the unit) to show and multiplying to take back is not exact in single
  // precision, and the value would drift on every save.
  if (control != CMEAS_NETZFORM || CMEAS_NETZFORM <= 0) {
    if (const float shown = floatValue(panel, CMEAS_URPRIM); shown != static_cast<float>(m.vtPrimary / uF) / f)
      m.vtPrimary = fieldWord(static_cast<float>(shown * uF) * f, m.vtPrimary);
    if (const float shown = floatValue(panel, CMEAS_URSEC); shown != m.vtSecondary / f)
      m.vtSecondary = fieldWord(shown * f, m.vtSecondary);
  }
  if (const float shown = floatValue(panel, CMEAS_IRPRIM); shown != static_cast<float>(m.ctPrimary / iF))
    m.ctPrimary = fieldWord(static_cast<float>(shown * iF), m.ctPrimary);
  m.ctSecondary = fieldWord(floatValue(panel, CMEAS_IRSEC), m.ctSecondary);
  unsigned short periods = 0;
  GetCtrlVal(panel, CMEAS_EFF, &periods);
  int n = periods / step;
  if (n < 1)
    n = 1;
  m.rmsPeriods = static_cast<std::uint16_t>(n * step);
  unsigned short ib = 0;
  GetCtrlVal(panel, CMEAS_IB, &ib);
  m.ibTime = ib;
  cmeasCalcWandlerValues(record, control);
  // The ranges follow from the overload percentages shown: a field that still shows what the
  // ranges gave it, its secondary value as it was, keeps the range as held (a percentage there
  // and back need not give the same float).
  const auto keepRange = [panel](int field, float secondaryWas, float rangeWas, float secondary, float &range) {
    if (!drivercore::sameBits(secondary, secondaryWas))
      return;
    const float given = static_cast<float>(measurement::cmeasGetPercentAbove(secondaryWas, rangeWas));
    range = drivercore::takeShownField(panel, field, rangeWas, given, [range](float) { return range; });
  };
  keepRange(CMEAS_UMAX, was.vtSecondary, was.uRange, m.vtSecondary, m.uRange);
  keepRange(CMEAS_IMAX, was.ctSecondary, was.iRange, m.ctSecondary, m.iRange);
  if (whole)
    takenPages().done(panel, *record);
  cmeasCheckLimits(record);
  if (control > 0 && control == CMEAS_NETZFORM) {
    if (m.netForm != oldForm)
      for (const Step &s : kNetFormFollowUps) {
        drivercore::pageTrace(s.name);
        s.run(record);
      }
  } else if (isValueControl(control)) {
    drivercore::pageTrace("canoutSetConfigToPanel");
    canoutSetConfigToPanel(record, -1);
    drivercore::pageTrace("climitSetConfigToPanel");
    climitSetConfigToPanel(record);
    // A digital output that pulses a device meter shows its rate in the meter's unit, whose
    // prefix follows the nominal values: shown again, the page reads back what the record holds.
    drivercore::pageTrace("cdoutSetConfigToPanel");
    cdoutSetConfigToPanel(record, -1);
  }
  return 0;
}

int cmeasHelp(int event, int eventData1, int eventData2, int control) {
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

void cmeasUpdateLanguage(DeviceConfig *record) {
  const int panel = page(*record);
  if (panel <= 0)
    return;
  // The items of a form the list does not hold stay as they are: the table names items 0-7.
  fw::languageUpdatePanel(panel, gWords, static_cast<int>(std::size(gWords)));
  cmeasSetConfigToPanel(record);
}

} // namespace qxm::kiv
