// The measurement page's module: the record's measurement block, its check, transfer,
// buffer row, parameter texts and panel, and the scaling services of the record.
#include "qxm/ostra/pages/cmeas.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"

#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/printtext.h"
#include "qxm/ostra/core/depend.h"
#include "qxm/ostra/pages/ring.h"
#include "qxm/ostra/panels/cmeas.h"

#include <qxm/core/number_text.h>
#include <qxm/drivercore/ring.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meastype.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

namespace qxm::ostra {
using namespace qxm::measurement;
namespace fw = qxm::framework;

namespace {
constexpr int kFirstRegister = 2200;
constexpr int kRegisters = 18;
static_assert(2 * kRegisters == sizeof(MeasPars));

// The block field by field: the row and the record share their layout but not their padding
// rules, so nothing beyond the fields is copied.
template <class From, class To> void copyFields(const From &a, To &b) {
  b.netzform = a.netzform;
  b.freqRange = a.freqRange;
  b.measFlags = a.measFlags;
  b.ratedFreq = a.ratedFreq;
  b.uPrim = a.uPrim;
  b.uSec = a.uSec;
  b.iPrim = a.iPrim;
  b.iSec = a.iSec;
  b.uSecMax = a.uSecMax;
  b.iSecMax = a.iSecMax;
  b.effPeriods = a.effPeriods;
  b.ibTime = a.ibTime;
}
} // namespace

void cmeasSetDefaultValue(DeviceConfig &r) { r.p.meas = cmeasDefaultValues; }

void cmeasCheckLimits(DeviceConfig &r) { cmeasCheckBlock(r.p.meas, cdevinfoHasRogowski(r) != 0); }

// ---- the panel ----

namespace {

int page(const DeviceConfig &r) { return r.panels[PNL_CMEAS]; }

// The unit rings' powers of 1000 (only 0-2 occur: V, kV, MV and A, kA).
double unitFactor(int index) {
  static constexpr double kFactors[8] = {1, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e24};
  return index >= 0 && index < 8 ? kFactors[index] : 1.0;
}

// Voltages of connection types 0 and 2 are shown line to neutral; the block holds line to line.
double voltageFactor(int netzform) { return netzform == kNetz1L || netzform == kNetz4LG ? std::sqrt(3.0) : 1.0; }

// The transformer ratings as the page's fields show them (each a float, as the field holds
// it), the primary sides in the prefix their unit rings show.
struct ShownRatings {
  float uPrim, uSec, iPrim, iSec, uPrimMax, uSecMax, iPrimMax, iSecMax, uPercent, iPercent;
  int uUnit, iUnit; // the unit rings' indices
};

ShownRatings shownRatings(const MeasPars &m) {
  ShownRatings s{};
  s.uUnit = cmeasCalcUnitIndex(m.uPrim, 1);
  s.iUnit = cmeasCalcUnitIndex(m.iPrim, 1);
  const double fu = unitFactor(s.uUnit), fi = unitFactor(s.iUnit);
  const double u = cmeasGetPercentAbove(m.uSec, m.uSecMax);
  const double i = cmeasGetPercentAbove(m.iSec, m.iSecMax);
  const double f = voltageFactor(m.netzform);
  const auto held = [](double v) { return static_cast<float>(v); };
  s.uPrim = held(m.uPrim / fu / f);
  s.uSec = held(m.uSec / f);
  s.iPrim = held(m.iPrim / fi);
  s.iSec = held(m.iSec);
  s.uPrimMax = held(m.uPrim * (u + 100) / 100 / fu / f);
  s.uSecMax = held(m.uSec * (u + 100) / 100 / f);
  s.iPrimMax = held(m.iPrim * (i + 100) / 100 / fi);
  s.iSecMax = held(m.iSec * (i + 100) / 100);
  s.uPercent = held(u);
  s.iPercent = held(i);
  return s;
}

// The places the rating fields show.
constexpr int kRatingDecimals = 3;

// A rating as its field shows it, then its unit: "19.753 kV".
std::string ratingText(float shown, const std::string &unit) {
  return core::shownValueText(static_cast<double>(shown), kRatingDecimals, unit);
}

// The unit rings' items (V, kV, MV; A, kA); an index the ring lacks by its prefix.
std::string ratingUnit(int index, char base) {
  static constexpr char kPrefix[] = {'k', 'M', 'G', 'T', 'P', 'E', 'Z'};
  std::string u = index > 0 && index <= 7 ? std::string(1, kPrefix[index - 1]) : std::string();
  return u + base;
}

float readFloat(int panel, int control) {
  float v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

int readInt(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

// Bits 2-8 of measFlags and the check box or picture ring of each.
struct FlagControl {
  int *control;
  std::uint16_t bit;
};
const FlagControl kFlagControls[] = {{&CMEAS_CONSTFREQ, 0x04},   {&CMEAS_DIRECTION, 0x08}, {&CMEAS_QUADRANT, 0x10},
                                     {&CMEAS_NORMAL, 0x20},      {&CMEAS_UNFILT, 0x40},    {&CMEAS_AUTOSCALE_U, 0x80},
                                     {&CMEAS_AUTOSCALE_I, 0x100}};

// The eight connection types the ring offers, in its order, and their words.
constexpr int kSystemValues[8] = {0, 5, 1, 19, 3, 2, 4, 20};
constexpr int kSystemWords[8] = {347, 537, 352, 541, 353, 542, 354, 543};

void setText(int panel, int control, const char *text) { fw::cviSetCtrlValue(panel, control, text); }

} // namespace

void cmeasVisibleControls(DeviceConfig &r) {
  const int dim = cdevinfoHasRogowski(r) ? 1 : 0;
  for (int control : {CMEAS_IRPRIM, CMEAS_IPUNIT, CMEAS_IRSEC, CMEAS_IMAX, CMEAS_AUTOSCALE_I})
    SetCtrlAttribute(page(r), control, ATTR_DIMMED, dim);
}

void cmeasUpdateSystemLanguage(DeviceConfig &r) {
  for (int i = 0; i < 8; ++i)
    fw::cviSetLangIdListItemText(page(r), CMEAS_NETZFORM, i, kSystemWords[i], 0);
}

void cmeasCreateSystemListControl(DeviceConfig &r) {
  ClearListCtrl(page(r), CMEAS_NETZFORM);
  for (int value : kSystemValues)
    InsertListItem(page(r), CMEAS_NETZFORM, -1, " ", value);
  cmeasUpdateSystemLanguage(r);
  // The balanced three-wire types with one measured voltage have no item of their own, nor has
  // a code the list lacks altogether; one stored from a device or a file is offered with its
  // text (or its number), so the ring shows what is set: it showed its first item.
  const int code = r.p.meas.netzform;
  if (!drivercore::ringLists(page(r), CMEAS_NETZFORM, code)) {
    char text[kNetzformTextSize];
    cmeasGetNetzformString(code, text);
    if (!text[0])
      std::snprintf(text, sizeof text, "%d", code);
    InsertListItem(page(r), CMEAS_NETZFORM, -1, text, code);
  }
}

void cmeasCalcTransformerValues(DeviceConfig &r, int control) {
  const TransformerRating typed = control == CMEAS_URPRIM   ? TransformerRating::UPrim
                                  : control == CMEAS_URSEC  ? TransformerRating::USec
                                  : control == CMEAS_IRPRIM ? TransformerRating::IPrim
                                  : control == CMEAS_IRSEC  ? TransformerRating::ISec
                                                            : TransformerRating::None;
  cmeasTransformerValues(r.p.meas, readFloat(page(r), CMEAS_UMAX), readFloat(page(r), CMEAS_IMAX), typed);
}

void cmeasGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p < 0)
    return;
  MeasPars &m = r.p.meas;
  const int step = cmeasGetPeriodStep(m.freqRange);
  const int oldNetzform = m.netzform;
  // freqRange is never taken from the panel: its ring is dimmed and not filled.
  const double fu = unitFactor(readInt(p, CMEAS_UPUNIT));
  const double fi = unitFactor(readInt(p, CMEAS_IPUNIT));
  m.netzform = static_cast<std::uint8_t>(ringReadBack<int>(p, CMEAS_NETZFORM, control, m.netzform));
  const double f = voltageFactor(m.netzform);
  int flags = ringReadBack<int>(p, CMEAS_SOURCE, control, m.measFlags & 3) & 3;
  for (const FlagControl &c : kFlagControls)
    if (readInt(p, *c.control))
      flags |= c.bit;
  m.measFlags = static_cast<std::uint16_t>(flags);
  m.ratedFreq = readFloat(p, CMEAS_RATEDFREQ);
  // After a change of the connection type the stored line-to-line voltages stay; they are
  // shown again with the new type's factor.
  if (control != CMEAS_NETZFORM) {
    m.uPrim = static_cast<float>(readFloat(p, CMEAS_URPRIM) * fu * f);
    m.uSec = static_cast<float>(readFloat(p, CMEAS_URSEC) * f);
  }
  m.iPrim = static_cast<float>(readFloat(p, CMEAS_IRPRIM) * fi);
  m.iSec = readFloat(p, CMEAS_IRSEC);
  short periods = 0, minutes = 0;
  GetCtrlVal(p, CMEAS_EFF, &periods);
  GetCtrlVal(p, CMEAS_IB, &minutes);
  int q = (periods < 0 ? 0 : periods) / step;
  if (q == 0)
    q = 1;
  m.effPeriods = static_cast<std::uint16_t>(q * step);
  m.ibTime = static_cast<std::uint16_t>(minutes < 0 ? 0 : minutes);
  cmeasCalcTransformerValues(r, control);
  cmeasCheckLimits(r);
  if (control == CMEAS_NETZFORM && m.netzform != oldNetzform) {
    pageTrace("dependValidateNetzform");
    dependValidateNetzform(r);
  } else if (control == CMEAS_URPRIM || control == CMEAS_IRPRIM || control == CMEAS_UMPRIM || control == CMEAS_IMPRIM ||
             control == CMEAS_UPUNIT || control == CMEAS_IPUNIT || control == CMEAS_UMAX || control == CMEAS_IMAX ||
             control == CMEAS_RATEDFREQ) {
    pageTrace("dependUpdatePrimValues");
    dependUpdatePrimValues(r);
  }
  if (control == CMEAS_RATEDFREQ || control == CMEAS_EFF) {
    pageTrace("cloggerSetConfigToPanel");
    cloggerSetConfigToPanel(r);
  }
}

int cmeasSetConfigToPanel(DeviceConfig &r) {
  const int p = page(r);
  if (p < 0)
    return 0;
  const MeasPars &m = r.p.meas;
  cmeasVisibleControls(r);
  cmeasCreateSystemListControl(r);
  SetCtrlAttribute(p, CMEAS_EFF, ATTR_INCR_VALUE, cmeasGetPeriodStep(m.freqRange));
  const ShownRatings shown = shownRatings(m);
  SetCtrlVal(p, CMEAS_LL, voltageFactor(m.netzform) != 1.0 ? "L - N" : "L - L");
  SetCtrlVal(p, CMEAS_UPUNIT, shown.uUnit);
  SetCtrlVal(p, CMEAS_IPUNIT, shown.iUnit);
  SetCtrlAttribute(p, CMEAS_CONSTFREQ, ATTR_DIMMED, (m.measFlags & 0x20) ? 1 : 0);
  SetCtrlVal(p, CMEAS_NETZFORM, static_cast<int>(m.netzform));
  // A frequency source the ring lacks (3) is shown by its number, which a take keeps.
  drivercore::showStored(p, CMEAS_SOURCE, m.measFlags & 3, {0, 1, 2}, std::to_string(m.measFlags & 3));
  for (const FlagControl &c : kFlagControls)
    SetCtrlVal(p, *c.control, (m.measFlags & c.bit) ? 1 : 0);
  SetCtrlVal(p, CMEAS_RATEDFREQ, m.ratedFreq);
  SetCtrlVal(p, CMEAS_URPRIM, shown.uPrim);
  SetCtrlVal(p, CMEAS_URSEC, shown.uSec);
  SetCtrlVal(p, CMEAS_IRPRIM, shown.iPrim);
  SetCtrlVal(p, CMEAS_IRSEC, shown.iSec);
  SetCtrlVal(p, CMEAS_UMPRIM, shown.uPrimMax);
  SetCtrlVal(p, CMEAS_UMSEC, shown.uSecMax);
  SetCtrlVal(p, CMEAS_IMPRIM, shown.iPrimMax);
  SetCtrlVal(p, CMEAS_IMSEC, shown.iSecMax);
  SetCtrlVal(p, CMEAS_UMAX, shown.uPercent);
  SetCtrlVal(p, CMEAS_IMAX, shown.iPercent);
  SetCtrlVal(p, CMEAS_EFF, static_cast<short>(m.effPeriods > 32767 ? 32767 : m.effPeriods));
  SetCtrlVal(p, CMEAS_IB, static_cast<short>(m.ibTime > 32767 ? 32767 : m.ibTime));
  SetCtrlVal(p, CMEAS_STRDIRECTION, (m.measFlags & 0x10) ? "L-L-C-C" : "L-C-L-C");
  return 0;
}

void cmeasUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (p < 0)
    return;
  pageSetCaptions(p, {{&CMEAS_STRNETZ, 524},
                      {&CMEAS_STRU, 355},
                      {&CMEAS_STRI, 356},
                      {&CMEAS_STROVER, 525},
                      {&CMEAS_STRUMAX, 199},
                      {&CMEAS_STRIMAX, 200},
                      {&CMEAS_STREFF, 526},
                      {&CMEAS_STRFREQINP, 527},
                      {&CMEAS_STRQUADR, 530},
                      {&CMEAS_STRPERIOD, 534},
                      {&CMEAS_STRFILTER, 655, 20},
                      {&CMEAS_STRSYSFREQ, 567},
                      {&CMEAS_STRAUTOSCALE, 761}});
  for (const auto &[control, word] : {std::pair{CMEAS_UNFILT, 646}, std::pair{CMEAS_CONSTFREQ, 531},
                                      std::pair{CMEAS_NORMAL, 532}, std::pair{CMEAS_DIRECTION, 536}})
    fw::cviSetLangIdCtrlLabelText(p, control, word, -1, 0);
  char text[fw::kLanguageTextSize + 8];
  for (const auto &[control, word, suffix] :
       {std::tuple{CMEAS_STRT99, 239, " (99%)"}, std::tuple{CMEAS_STRIB, 897, " IB"}})
    if (fw::cviGetLanguageString(word, text, fw::kLanguageTextSize, -1, 0)) {
      std::strcat(text, suffix);
      setText(p, control, text);
    }
  const int sourceWords[3] = {903, 904, 648};
  for (int i = 0; i < 3; ++i)
    fw::cviSetLangIdListItemText(p, CMEAS_SOURCE, i, sourceWords[i], 0);
  cmeasUpdateSystemLanguage(r);
  cmeasSetConfigToPanel(r);
}

int cmeasHelp(int event, int eventData1, int eventData2, int control) {
  const family_pages::HelpTopic topics[] = {
      {1813, {&CMEAS_STRNETZ, &CMEAS_NETZFORM}},
      {1814, {&CMEAS_DIRECTION}},
      {1815,
       {&CMEAS_STRU, &CMEAS_STRUMAX, &CMEAS_MAX1, &CMEAS_LL, &CMEAS_UPUNIT, &CMEAS_USUNIT, &CMEAS_URPRIM, &CMEAS_URSEC,
        &CMEAS_UMPRIM, &CMEAS_UMSEC, &CMEAS_UMAX}},
      {1816,
       {&CMEAS_STRI, &CMEAS_MAX1_2, &CMEAS_STRIMAX, &CMEAS_IPUNIT, &CMEAS_ISUNIT, &CMEAS_IRPRIM, &CMEAS_IRSEC,
        &CMEAS_IMPRIM, &CMEAS_IMSEC, &CMEAS_IMAX}},
      {1817, {&CMEAS_STROVER, &CMEAS_PROZENT1, &CMEAS_PROZENT1_2}},
      {1818, {&CMEAS_AUTOSCALE_U, &CMEAS_AUTOSCALE_I}},
      {1819, {&CMEAS_STRFILTER, &CMEAS_STREFF, &CMEAS_EFF, &CMEAS_STRPERIOD}},
      {1820, {&CMEAS_STRT99, &CMEAS_STRIB, &CMEAS_IB, &CMEAS_STRMIN}},
      {1821, {&CMEAS_STRQUADR, &CMEAS_QUADRANT}},
      {1822, {&CMEAS_STRSYSFREQ, &CMEAS_RATEDFREQ, &CMEAS_UNFILT, &CMEAS_CONSTFREQ, &CMEAS_SOURCE, &CMEAS_STRFREQINP}},
  };
  return family_pages::helpForControl(event, eventData1, eventData2, control, topics);
}

void cmeasSetParsToBuffer(const DeviceConfig &r, std::uint8_t *block) {
  pageFieldsToBuffer(r.p.meas, block, copyFields<MeasPars, MeasPars>);
}

void cmeasGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block) {
  pageFieldsFromBuffer(r.p.meas, block, copyFields<MeasPars, MeasPars>);
}

int cmeasReadData(DeviceConfig &r) {
  return configReadPage(r, kFirstRegister, kRegisters, sizeof(MeasPars), cmeasGetParsFromBuffer, cmeasCheckLimits);
}

int cmeasWriteData(DeviceConfig &r) {
  // A Profibus master owns the measurement settings.
  if (cdevinfoHasProfibusMaster(r))
    return 0;
  return configWritePage(r, kFirstRegister, kRegisters, sizeof(MeasPars), cmeasSetParsToBuffer);
}

void cmeasGetFlagsText(std::uint16_t flags, int part, char *text) {
  namespace pt = printtext;
  // The parts in the page's order: the frequency source ring, the check boxes, the
  // quadrant picture and the two auto-scaling boxes.
  constexpr int kSourceWords[3] = {903, 904, 648};
  switch (part) {
  case 0: pt::put(text, (flags & 3) < 3 ? pt::word(kSourceWords[flags & 3]) : std::to_string(flags & 3)); break;
  case 1: pt::put(text, pt::onOff(flags & 0x04)); break;
  case 2: pt::put(text, pt::onOff(flags & 0x08)); break;
  case 3: pt::put(text, (flags & 0x10) ? "L-L-C-C" : "L-C-L-C"); break;
  case 4: pt::put(text, pt::onOff(flags & 0x20)); break;
  case 5: pt::put(text, pt::onOff(flags & 0x40)); break;
  case 6: pt::put(text, pt::onOff(flags & 0x80)); break;
  case 7: pt::put(text, pt::onOff(flags & 0x100)); break;
  default: std::snprintf(text, kParamTextCapacity, "%d", flags); break;
  }
}

int cmeasGetParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  const MeasPars &m = r.p.meas;
  const auto put = [text](const std::string &t) { std::snprintf(text, kParamTextCapacity, "%s", t.c_str()); };
  // The ratings as their fields show them: the primary sides in their rings' prefix, the
  // voltages line to neutral where the page shows them so.
  const ShownRatings shown = shownRatings(m);
  switch (index) {
  case 1: cmeasGetNetzformString(m.netzform, text); break;
  case 2: cmeasGetFreqRangeString(m.freqRange, text); break;
  case 3: cmeasGetFlagsText(m.measFlags, sub, text); break;
  // The frequency and the overranges as their fields hold (floats) and round them.
  case 4: put(core::shownValueText(static_cast<double>(m.ratedFreq), 2, "Hz")); break;
  case 5: put(ratingText(shown.uPrim, ratingUnit(shown.uUnit, 'V'))); break;
  case 6: put(ratingText(shown.uSec, "V")); break;
  case 7: put(ratingText(shown.iPrim, ratingUnit(shown.iUnit, 'A'))); break;
  case 8: put(ratingText(shown.iSec, "A")); break;
  // Member 1 of the ranges is the overrange in per cent that the page shows beside them.
  case 9:
    put(sub == 0 ? core::shownValueText(static_cast<double>(shown.uPercent), 2, "%") : ratingText(shown.uSecMax, "V"));
    break;
  case 10:
    put(sub == 0 ? core::shownValueText(static_cast<double>(shown.iPercent), 2, "%") : ratingText(shown.iSecMax, "A"));
    break;
  case 11: std::snprintf(text, kParamTextCapacity, "%d", m.effPeriods); break;
  case 12: std::snprintf(text, kParamTextCapacity, "%d", m.ibTime); break;
  default: break;
  }
  return 0;
}

int cmeasGetFreqRange(const DeviceConfig &r) { return r.p.meas.freqRange; }
void cmeasSetFreqRange(DeviceConfig &r, int code) { r.p.meas.freqRange = static_cast<std::uint8_t>(code); }
int cmeasGetSystemPeriodSteps(const DeviceConfig &r) { return cmeasGetPeriodStep(r.p.meas.freqRange); }
double cmeasGetInterval(const DeviceConfig &r) { return cmeasIntervalOf(r.p.meas); }
void cmeasGetUInenn(const DeviceConfig &r, float *voltage, float *current) {
  cmeasUInennOf(r.p.meas, voltage, current);
}

int cmeasGetUnitVorsatz(const DeviceConfig &r, int quantity) {
  return cmeasGetUnitIndexVorsatz(meastypeGetUnitIndex(ostraMeasConfig(r), quantity));
}

float cmeasSetScaledVal(const DeviceConfig &r, float value, int quantity, int *unit) {
  const MeasConfig config = ostraMeasConfig(r);
  const int index = meastypeGetUnitIndex(config, quantity);
  if (unit)
    *unit = meastypeGetUnitCode(config, quantity) | cmeasGetUnitIndexVorsatz(index);
  return static_cast<float>(static_cast<double>(value) / cmeasGetUnitIndexFactor(index));
}

float cmeasGetScaledVal(const DeviceConfig &r, float value, int quantity) {
  return static_cast<float>(static_cast<double>(value) *
                            cmeasGetUnitIndexFactor(meastypeGetUnitIndex(ostraMeasConfig(r), quantity)));
}

} // namespace qxm::ostra
