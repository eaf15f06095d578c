// The measurement page CMEAS of a Sorn record: the offered network forms and RMS settings,
// the block shown with prefixes and line-to-neutral voltages where the form has a neutral,
// the panel read back, recalculated, checked and passed to the cross-page rules, help and
// language.
#include "qxm/sorn/pages/cmeas.h"

#include "qxm/sorn/core/depend.h"
#include "qxm/sorn/core/record.h"
#include "qxm/drivercore/stored_item.h"
#include "qxm/sorn/panels/cmeas.h"

#include <qxm/core/number_text.h>
#include <qxm/core/words.h>
#include <qxm/drivercore/ring.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {

int page(const DeviceConfig &r) { return r.panel(SLOT_CMEAS); }

// The prefix factors of the unit rings (V, kV, MV; A, kA).
double unitFactor(int index) {
  static constexpr double kFactors[3] = {1.0, 1e3, 1e6};
  return index >= 0 && index < 3 ? kFactors[index] : 1.0;
}

// Forms 0 and 2 show line-to-neutral voltages; the block holds line to line.
double voltageFactor(int netzform) {
  return netzform == measurement::kNetz1L || netzform == measurement::kNetz4LG ? static_cast<double>(std::sqrt(3.0f))
                                                                               : 1.0;
}

// The network forms a record may take, in the ring's order, by its inputs and variant.
std::vector<int> offeredForms(const DeviceConfig &r) {
  const bool plain = cmeasIsPlainSornF(r) != 0;
  switch (r.p.hw.inputs & 0x3F) {
  case 9: return {0, 2};
  case 15: return plain ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1, 17, 33, 49, 2};
  default:
    return plain ? std::vector<int>{0, 5, 1, 19, 3, 2, 4, 20} : std::vector<int>{0, 5, 1, 17, 33, 49, 19, 3, 2, 4, 20};
  }
}

bool listed(int panel, int ring, int value) {
  int index = -1;
  return GetIndexFromValue(panel, ring, &index, value) >= 0 && index >= 0;
}

// A held value the rebuilt list lacks (from a device or a file) gets an item of its own, so
// the ring shows it and a read of the page gives it back until the user picks another.
void offerHeld(int panel, int ring, int value, const char *label) {
  if (!listed(panel, ring, value))
    InsertListItem(panel, ring, -1, label, value);
}

// Bits 2-8 of measFlags and the control of each.
struct FlagControl {
  int *control;
  std::uint16_t bit;
};
const FlagControl kFlagControls[] = {
    {&CMEAS_CONSTFREQ, kMeasFlagConstFreq},    {&CMEAS_DIRECTION, kMeasFlagDirection},
    {&CMEAS_QUADRANT, kMeasFlagQuadrant},      {&CMEAS_UNFILT, kMeasFlagUnfiltered},
    {&CMEAS_AUTOSCALE_U, kMeasFlagAutoscaleU}, {&CMEAS_AUTOSCALE_I, kMeasFlagAutoscaleI}};

template <class T> T value(int panel, int control) {
  T v{};
  GetCtrlVal(panel, control, &v);
  return v;
}

} // namespace

int cmeasUpdateSystemLanguage(DeviceConfig &r) {
  const int p = page(r);
  const std::vector<int> forms = offeredForms(r);
  if (p <= 0)
    return static_cast<int>(forms.size());
  for (std::size_t k = 0; k < forms.size(); ++k)
    fw::cviSetLangIdListItemText(p, CMEAS_NETZFORM, static_cast<int>(k), measurement::cmeasNetzformWord(forms[k]), 0);
  return static_cast<int>(forms.size());
}

namespace {
void createSystemList(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  ClearListCtrl(p, CMEAS_NETZFORM);
  for (int code : offeredForms(r))
    InsertListItem(p, CMEAS_NETZFORM, -1, " ", code);
  cmeasUpdateSystemLanguage(r);
  const int held = r.p.meas.netzform;
  char label[measurement::kNetzformTextSize] = "";
  cmeasGetNetzformString(held, label);
  if (!label[0])
    std::snprintf(label, sizeof label, "%d", held);
  offerHeld(p, CMEAS_NETZFORM, held, label);
  SetCtrlVal(p, CMEAS_NETZFORM, held);
}
} // namespace

void cmeasCreateSystemListControl(DeviceConfig &r) {
  drivercore::pageTrace("cmeasCreateSystemListControl");
  createSystemList(r);
}

int cmeasCreateEffFilterList(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return 0;
  ClearListCtrl(p, CMEAS_EFF);
  const auto add = [p](const char *label, int v) { InsertListItem(p, CMEAS_EFF, -1, label, v); };
  // The test is on the device type; a record that emulates the SornS counts as one.
  if (cmeasIsPlainSornF(r)) {
    add("1/2", -1);
    add("1/2,1", 0);
    for (int v : {1, 2, 4, 8})
      add(std::to_string(v).c_str(), v);
  } else {
    for (int v = 4; v <= 1024; v *= 2)
      add(std::to_string(v).c_str(), v);
  }
  const int held = r.p.meas.effPeriods;
  if (!listed(p, CMEAS_EFF, held))
    add(std::to_string(held).c_str(), held);
  int count = 0;
  GetNumListItems(p, CMEAS_EFF, &count);
  return count;
}

void cmeasVisibleControls(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  const int plain = cmeasIsPlainSornF(r) ? 1 : 0;
  SetCtrlAttribute(p, CMEAS_AUTOSCALE_U, ATTR_DIMMED, plain);
  SetCtrlAttribute(p, CMEAS_AUTOSCALE_I, ATTR_DIMMED, plain);
  SetCtrlAttribute(p, CMEAS_MEANTIME, ATTR_VISIBLE, r.p.meas.effPeriods <= 0 ? 1 : 0);
}

bool cmeasShownText(const DeviceConfig &r, int entry, int part, std::string &text) {
  const SornMeasPars &m = r.p.meas;
  const int nu = cmeasCalcUnitIndex(m.uPrim, 1);
  const int ni = cmeasCalcUnitIndex(m.iPrim, 1);
  static const char *const kVolt[3] = {"V", "kV", "MV"};
  static const char *const kAmpere[2] = {"A", "kA"};
  const double vf = voltageFactor(m.netzform);
  char t[64] = "";
  // The boxes show three decimals, the frequency two; voltages line to neutral where the form
  // has a neutral, primary values in the unit of their ring.
  // Each number as its field holds (a float) and rounds it.
  const auto shown = [](double v, int places) {
    return core::shownNumberText(static_cast<double>(static_cast<float>(v)), places);
  };
  const auto value = [&t, &shown](double v, const char *unit) {
    std::snprintf(t, sizeof t, "%s %s", shown(v, 3).c_str(), unit);
  };
  const auto percent = [&t, &shown](double v) { std::snprintf(t, sizeof t, "%s %%", shown(v, 2).c_str()); };
  const auto word = [&t](int w) {
    if (!fw::cviGetLanguageString(w, t, -1, 0))
      t[0] = '\0';
  };
  switch (entry) {
  case 3:
    switch (part) {
    case 0: {
      static constexpr int kSourceWords[3] = {903, 904, 648};
      const int source = m.measFlags & kMeasFlagSource;
      if (source < 3)
        word(kSourceWords[source]);
      else
        std::snprintf(t, sizeof t, "%d", source);
      break;
    }
    case 3: std::snprintf(t, sizeof t, "%s", (m.measFlags & kMeasFlagQuadrant) ? "L-L-C-C" : "L-C-L-C"); break;
    case 1:
    case 2:
    case 4:
    case 5:
    case 6: {
      static constexpr std::uint16_t kBits[7] = {
          0, kMeasFlagConstFreq, kMeasFlagDirection, 0, kMeasFlagUnfiltered, kMeasFlagAutoscaleU, kMeasFlagAutoscaleI};
      word((m.measFlags & kBits[part]) ? 87 : 88);
      break;
    }
    default: return false;
    }
    break;
  case 4: std::snprintf(t, sizeof t, "%s Hz", shown(m.ratedFreq, 2).c_str()); break;
  case 5: value(m.uPrim / unitFactor(nu) / vf, kVolt[nu >= 0 && nu < 3 ? nu : 0]); break;
  case 6: value(m.uSec / vf, "V"); break;
  case 7: value(m.iPrim / unitFactor(ni), kAmpere[ni == 1 ? 1 : 0]); break;
  case 8: value(m.iSec, "A"); break;
  // The range ends; their second part the overrange in percent, as its box shows it.
  case 9:
    if (part == 1)
      percent(measurement::cmeasGetPercentAbove(m.uSec, m.uSecMax));
    else
      value(m.uSecMax / vf, "V");
    break;
  case 10:
    if (part == 1)
      percent(measurement::cmeasGetPercentAbove(m.iSec, m.iSecMax));
    else
      value(m.iSecMax, "A");
    break;
  // The RMS ring names its items by the periods; -1 and 0 are the half-period items.
  case 11:
    std::snprintf(t, sizeof t, "%s",
                  m.effPeriods == -1  ? "1/2"
                  : m.effPeriods == 0 ? "1/2,1"
                                      : std::to_string(m.effPeriods).c_str());
    break;
  case 12: std::snprintf(t, sizeof t, "%d", m.ibMinutes > 32767 ? 32767 : m.ibMinutes); break;
  default: return false;
  }
  text = t;
  return true;
}

void cmeasSetConfigToPanel(DeviceConfig &r) {
  drivercore::pageTrace("cmeasSetConfigToPanel");
  const int p = page(r);
  if (p <= 0)
    return;
  cmeasVisibleControls(r);
  cmeasCreateEffFilterList(r);
  createSystemList(r);
  const SornMeasPars &m = r.p.meas;
  const int nu = cmeasCalcUnitIndex(m.uPrim, 1);
  const int ni = cmeasCalcUnitIndex(m.iPrim, 1);
  const double fu = unitFactor(nu), fi = unitFactor(ni);
  const double pu = measurement::cmeasGetPercentAbove(m.uSec, m.uSecMax);
  const double pi = measurement::cmeasGetPercentAbove(m.iSec, m.iSecMax);
  const double vf = voltageFactor(m.netzform);
  const auto show = [p](int control, double v) { SetCtrlVal(p, control, static_cast<float>(v)); };
  fw::cviSetCtrlValue(p, CMEAS_LL, vf != 1.0 ? "L - N" : "L - L");
  SetCtrlVal(p, CMEAS_UPUNIT, nu);
  SetCtrlVal(p, CMEAS_IPUNIT, ni);
  SetCtrlVal(p, CMEAS_NETZFORM, static_cast<int>(m.netzform));
  // A source the ring does not list (3) is shown by its number, as the printout gives it; the
  // ring kept the source shown before, while the read and the write kept 3.
  const int source = m.measFlags & kMeasFlagSource;
  drivercore::showStored(p, CMEAS_SOURCE, source, {0, 1, 2}, std::to_string(source));
  for (const FlagControl &c : kFlagControls)
    SetCtrlVal(p, *c.control, (m.measFlags & c.bit) ? 1 : 0);
  show(CMEAS_RATEDFREQ, m.ratedFreq);
  show(CMEAS_URPRIM, m.uPrim / fu / vf);
  show(CMEAS_URSEC, m.uSec / vf);
  show(CMEAS_IRPRIM, m.iPrim / fi);
  show(CMEAS_IRSEC, m.iSec);
  show(CMEAS_UMPRIM, m.uPrim * (pu + 100) / 100 / fu / vf);
  show(CMEAS_UMSEC, m.uSec * (pu + 100) / 100 / vf);
  show(CMEAS_IMPRIM, m.iPrim * (pi + 100) / 100 / fi);
  show(CMEAS_IMSEC, m.iSec * (pi + 100) / 100);
  show(CMEAS_UMAX, pu);
  show(CMEAS_IMAX, pi);
  SetCtrlVal(p, CMEAS_EFF, static_cast<short>(m.effPeriods));
  SetCtrlVal(p, CMEAS_IB, static_cast<short>(m.ibMinutes > 32767 ? 32767 : m.ibMinutes));
  fw::cviSetCtrlValue(p, CMEAS_STRDIRECTION, (m.measFlags & kMeasFlagQuadrant) ? "L-L-C-C" : "L-C-L-C");
  SetCtrlVal(p, CMEAS_MEANTIME, m.effPeriods == 0 ? 1 : 0);
}

void cmeasGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p <= 0)
    return;
  SornMeasPars &m = r.p.meas;
  const int before = m.netzform;
  const double fu = unitFactor(value<int>(p, CMEAS_UPUNIT));
  const double fi = unitFactor(value<int>(p, CMEAS_IPUNIT));
  m.netzform = static_cast<std::uint8_t>(drivercore::ringReadBack<int>(p, CMEAS_NETZFORM, control, m.netzform));
  int flags =
      (m.measFlags & kMeasSornSEmulation) |
      (drivercore::ringReadBack<int>(p, CMEAS_SOURCE, control, m.measFlags & kMeasFlagSource) & kMeasFlagSource);
  for (const FlagControl &c : kFlagControls)
    if (value<int>(p, *c.control))
      flags |= c.bit;
  m.measFlags = static_cast<std::uint16_t>(flags);
  m.ratedFreq = value<float>(p, CMEAS_RATEDFREQ);
  // After a change of the network form the stored voltages stay: the panel still shows them
  // with the old form's factor, the refresh shows them with the new one.
  // The voltages are taken back with the factor they are shown with (the L-N/L-L caption the
  // show set), not the form's: a form changed elsewhere (the inputs on the device page) leaves
  // them shown under the old form until the page is shown again. A field still showing what the
  // record's value shows keeps that value, since dividing to show and multiplying to take back
  // is not exact in single precision.
  if (control != CMEAS_NETZFORM) {
    char caption[32] = "";
    GetCtrlVal(p, CMEAS_LL, caption);
    const double shownVf = std::strcmp(caption, "L - L") == 0 ? 1.0 : voltageFactor(measurement::kNetz1L);
    if (const float v = value<float>(p, CMEAS_URPRIM); v != static_cast<float>(m.uPrim / fu / shownVf))
      m.uPrim = static_cast<float>(v * fu * shownVf);
    if (const float v = value<float>(p, CMEAS_URSEC); v != static_cast<float>(m.uSec / shownVf))
      m.uSec = static_cast<float>(v * shownVf);
  }
  m.iPrim = static_cast<float>(value<float>(p, CMEAS_IRPRIM) * fi);
  m.iSec = value<float>(p, CMEAS_IRSEC);
  m.effPeriods = drivercore::ringReadBack<short>(p, CMEAS_EFF, control, m.effPeriods);
  const short minutes = value<short>(p, CMEAS_IB);
  m.ibMinutes = static_cast<std::uint16_t>(minutes < 0 ? 0 : minutes);
  cmeasCalcTransformerValues(r, control);
  cmeasCheckLimits(r);
  if (control == CMEAS_NETZFORM && m.netzform != before) {
    drivercore::pageTrace("dependValidateNetzform");
    dependValidateNetzform(r);
    return;
  }
  for (int c : {CMEAS_URPRIM, CMEAS_IRPRIM, CMEAS_UMPRIM, CMEAS_IMPRIM, CMEAS_UPUNIT, CMEAS_IPUNIT, CMEAS_UMAX,
                CMEAS_IMAX, CMEAS_RATEDFREQ})
    if (control > 0 && control == c) {
      drivercore::pageTrace("dependUpdatePrimValues");
      dependUpdatePrimValues(r);
      return;
    }
}

int cmeasHelp(int event, int eventData1, int eventData2, int control) {
  const family_pages::HelpTopic topics[] = {
      {2112, {&CMEAS_STRNETZ, &CMEAS_NETZFORM}},
      {2113, {&CMEAS_DIRECTION}},
      {2114,
       {&CMEAS_STRU, &CMEAS_STRUMAX, &CMEAS_MAX1, &CMEAS_LL, &CMEAS_UPUNIT, &CMEAS_USUNIT, &CMEAS_URPRIM, &CMEAS_URSEC,
        &CMEAS_UMPRIM, &CMEAS_UMSEC, &CMEAS_UMAX}},
      {2115,
       {&CMEAS_STRI, &CMEAS_MAX1_2, &CMEAS_STRIMAX, &CMEAS_IPUNIT, &CMEAS_ISUNIT, &CMEAS_IRPRIM, &CMEAS_IRSEC,
        &CMEAS_IMPRIM, &CMEAS_IMSEC, &CMEAS_IMAX}},
      {2116, {&CMEAS_STROVER, &CMEAS_PROZENT1, &CMEAS_PROZENT1_2}},
      {2117, {&CMEAS_AUTOSCALE_U, &CMEAS_AUTOSCALE_I}},
      {2118, {&CMEAS_STRFILTER, &CMEAS_STREFF, &CMEAS_EFF, &CMEAS_STRPERIOD}},
      {2119, {&CMEAS_STRT99, &CMEAS_STRIB, &CMEAS_IB, &CMEAS_STRMIN}},
      {2120, {&CMEAS_STRQUADR, &CMEAS_QUADRANT}},
      {2121, {&CMEAS_STRSYSFREQ, &CMEAS_RATEDFREQ, &CMEAS_UNFILT, &CMEAS_CONSTFREQ, &CMEAS_SOURCE, &CMEAS_STRFREQINP}},
  };
  return family_pages::helpForControl(event, eventData1, eventData2, control, topics);
}

void cmeasUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  const struct {
    int *control;
    int word;
    int lineLen;
  } texts[] = {{&CMEAS_STRNETZ, LW(524), -1},     {&CMEAS_STRU, LW(355), -1},       {&CMEAS_STRI, LW(356), -1},
               {&CMEAS_STROVER, LW(525), -1},     {&CMEAS_STRUMAX, LW(199), -1},    {&CMEAS_STRIMAX, LW(200), -1},
               {&CMEAS_STREFF, LW(526), -1},      {&CMEAS_STRFREQINP, LW(527), -1}, {&CMEAS_STRQUADR, LW(530), -1},
               {&CMEAS_STRPERIOD, LW(534), -1},   {&CMEAS_STRFILTER, LW(655), 20},  {&CMEAS_STRSYSFREQ, LW(567), -1},
               {&CMEAS_STRAUTOSCALE, LW(761), -1}};
  for (const auto &t : texts)
    fw::cviSetLangIdCtrlValue(p, *t.control, t.word, t.lineLen, 0);
  for (const auto &[control, word] :
       {std::pair{CMEAS_UNFILT, LW(646)}, std::pair{CMEAS_CONSTFREQ, LW(531)}, std::pair{CMEAS_DIRECTION, LW(536)}})
    fw::cviSetLangIdCtrlLabelText(p, control, word, -1, 0);
  // The two composed texts start from the empty text when the host gives none.
  for (const auto &[control, word, suffix] :
       {std::tuple{CMEAS_STRT99, LW(239), " (99%)"}, std::tuple{CMEAS_STRIB, LW(897), " IB"}}) {
    char text[fw::kLanguageTextSize + 8] = "";
    if (!fw::cviGetLanguageString(word, text, fw::kLanguageTextSize, -1, 0))
      text[0] = '\0';
    std::strcat(text, suffix);
    fw::cviSetCtrlValue(p, control, text);
  }
  const int sourceWords[3] = {LW(903), LW(904), LW(648)};
  for (int i = 0; i < 3; ++i)
    fw::cviSetLangIdListItemText(p, CMEAS_SOURCE, i, sourceWords[i], 0);
  cmeasUpdateSystemLanguage(r);
  cmeasSetConfigToPanel(r);
}

} // namespace qxm::sorn
