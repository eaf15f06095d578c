// The limit-value page: the four limits shown on CLIMIT in the display form of their sources
// and taken back in device form, the source rings, units, ranges, visibility, texts and help.
#include "qxm/pavi/pages/limits.h"

#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/core/page_util.h"

#include <qxm/commonui/lang.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <array>

namespace qxm::pavi {

namespace fw = qxm::framework;
using namespace page;

namespace {

constexpr int kVariantPavic = 2;

// The controls and fields of one limit.
struct Limit {
  int ring, abs, grad, on, off, unit, low, high, rangeCaption, dots;
  std::uint8_t *source;
  float *onValue, *offValue;
};
std::array<Limit, 4> limitsOf(DeviceConfig *r) {
  PaviLimitConfigA &a = r->pars.limitsA;
  PaviLimitConfigB &b = r->pars.limitsB;
  return {{{CLIMIT_LIMIT1, CLIMIT_ABSVAL1, CLIMIT_GRADIENT1, CLIMIT_LIMON1, CLIMIT_LIMOFF1, CLIMIT_UNIT1, CLIMIT_OA1,
            CLIMIT_OE1, CLIMIT_STRRANGE1, CLIMIT_RDT1, &a.source[0], &a.on1, &a.off1},
           {CLIMIT_LIMIT2, CLIMIT_ABSVAL2, CLIMIT_GRADIENT2, CLIMIT_LIMON2, CLIMIT_LIMOFF2, CLIMIT_UNIT2, CLIMIT_OA2,
            CLIMIT_OE2, CLIMIT_STRRANGE2, CLIMIT_RDT2, &a.source[1], &a.on2, &a.off2},
           {CLIMIT_LIMIT3, CLIMIT_ABSVAL3, CLIMIT_GRADIENT3, CLIMIT_LIMON3, CLIMIT_LIMOFF3, CLIMIT_UNIT3, CLIMIT_OA3,
            CLIMIT_OE3, CLIMIT_STRRANGE3, CLIMIT_RDT3, &b.source[0], &b.on3, &b.off3},
           {CLIMIT_LIMIT4, CLIMIT_ABSVAL4, CLIMIT_GRADIENT4, CLIMIT_LIMON4, CLIMIT_LIMOFF4, CLIMIT_UNIT4, CLIMIT_OA4,
            CLIMIT_OE4, CLIMIT_STRRANGE4, CLIMIT_RDT4, &b.source[1], &b.on4, &b.off4}}};
}

bool pavic(const DeviceConfig *r) { return ((r->pars.typeWord >> 8) & 0xF) == kVariantPavic; }

} // namespace

void climitCreateLimitSource(DeviceConfig *r, int control) {
  const int p = r->win.CLIMIT;
  ClearListCtrl(p, control);
  commonui::cviSetCharacterSet(p, control, fw::GetCharacterSetID());
  auto add = [&](int code) {
    char text[kLimitSourceTextSize] = {};
    climitGetLimitSourceString(code, text);
    InsertListItem(p, control, -1, text, static_cast<unsigned char>(code));
  };
  for (int code = 0; code <= 4; ++code)
    add(code);
  if (cdevinfoHasMeter(r) && cmeterGetMeterSource(r) != 0)
    add(7);
  if (cmeasGetUnitType(r->pars.input.measType1) == cmeasGetUnitType(r->pars.input.measType2)) {
    add(5);
    add(6);
  }
}

void climitSetUnitStringToControl(DeviceConfig *r, int control, int source) {
  const PaviInputConfig &in = r->pars.input;
  char text[kMeasTextSize] = {};
  switch (source & 7) {
  case 0: break;
  case 1:
  case 5:
  case 6: cmeasGetStringFromUnitCode(cmeasGetUnitType(in.measType1), text); break;
  case 2: cmeasGetStringFromUnitCode(cmeasGetUnitType(in.measType2), text); break;
  case 3:
  case 4:
    cmeasGetStringFromUnitCode(cmatrixGetUnitCode(r->pars.matrix.unit1, r->pars.matrix.unit2, in.measType1,
                                                  in.measType2, r->pars.matrixFunction[(source & 7) - 3]),
                               text);
    break;
  default: {
    PaviMeterSettings s{};
    cmeterGetSettings(r, &s);
    cmeterGetUnitString(r, &s, text);
  }
  }
  SetCtrlVal(r->win.CLIMIT, control, text);
}

void climitSetLimitRangeToControls(DeviceConfig *r, int lowControl, int highControl, int source) {
  float low = 0, high = 0;
  climitGetScaledLimitRange(r, source, &low, &high);
  SetCtrlVal(r->win.CLIMIT, lowControl, shownNumber(low));
  SetCtrlVal(r->win.CLIMIT, highControl, shownNumber(high));
}

void climitVisibleControls(DeviceConfig *r) {
  const int p = r->win.CLIMIT;
  const auto limits = limitsOf(r);
  bool gradient = false;
  for (const Limit &l : limits)
    gradient = gradient || (*l.source & 0x80) != 0;
  for (int c : {CLIMIT_STRGRAD0, CLIMIT_STRSAMPLETIME, CLIMIT_GRADTIME, CLIMIT_UNITGRAD})
    show(p, c, gradient);
  for (const Limit &l : limits)
    for (int c : {l.on, l.off, l.abs, l.grad})
      dim(p, c, (*l.source & 7) == 0);
  const bool lower = pavic(r);
  show(p, CLIMIT_DEC2, !lower);
  for (int c : {CLIMIT_TONLIMITB, CLIMIT_TOFFLIMITB, CLIMIT_LIMIT3, CLIMIT_LIMIT4, CLIMIT_ABSVAL3, CLIMIT_ABSVAL4,
                CLIMIT_GRADIENT3, CLIMIT_GRADIENT4, CLIMIT_LIMON3, CLIMIT_LIMON4, CLIMIT_LIMOFF3, CLIMIT_LIMOFF4})
    show(p, c, lower);
  for (const Limit &l : limits)
    for (int c : {l.rangeCaption, l.low, l.high, l.dots})
      show(p, c, (*l.source & 7) != 7);
}

void climitSetConfigToPanel(DeviceConfig *r) {
  const int p = r->win.CLIMIT;
  if (p < 0)
    return;
  climitVisibleControls(r);
  const auto limits = limitsOf(r);
  for (const Limit &l : limits)
    climitCreateLimitSource(r, l.ring);
  for (const Limit &l : limits)
    climitSetLimitRangeToControls(r, l.low, l.high, *l.source);
  for (const Limit &l : limits)
    climitSetUnitStringToControl(r, l.unit, *l.source);
  SetCtrlVal(p, CLIMIT_TONLIMIT, r->pars.limitsA.limitOnDelay);
  SetCtrlVal(p, CLIMIT_TOFFLIMIT, r->pars.limitsA.limitOffDelay);
  SetCtrlVal(p, CLIMIT_TONLIMITB, r->pars.limitsB.limitOnDelay);
  SetCtrlVal(p, CLIMIT_TOFFLIMITB, r->pars.limitsB.limitOffDelay);
  SetCtrlVal(p, CLIMIT_GRADTIME, r->pars.gradientTime);
  for (const Limit &l : limits) {
    SetCtrlVal(p, l.on, climitCalcScaledValue(r, *l.onValue, *l.source));
    SetCtrlVal(p, l.off, climitCalcScaledValue(r, *l.offValue, *l.source));
  }
  for (const Limit &l : limits) {
    // A code the ring does not offer on this device (a difference of the inputs while their
    // units differ, the meter on a transmitter without one) is shown as the record holds it, an
    // item of its own, which a take keeps: the rebuilt ring showed its first item, and a save
    // with nothing edited cleared the limit's source.
    const auto code = static_cast<unsigned char>(*l.source & 7);
    char text[kLimitSourceTextSize] = {};
    climitGetLimitSourceString(code, text);
    drivercore::showHeld(p, l.ring, code, text);
    SetCtrlVal(p, l.abs, (*l.source & 0x40) ? 1 : 0);
    SetCtrlVal(p, l.grad, (*l.source & 0x80) ? 1 : 0);
  }
}

void climitGetConfigFromPanel(DeviceConfig *r, int) {
  const int p = r->win.CLIMIT;
  if (p < 0)
    return;
  // A time the take changes is held to the settling time; one it leaves keeps what the record
  // holds, so a device's time below its settling time survives a save with nothing edited.
  auto &pars = r->pars;
  pars.limitsA.limitOnDelay = calarmTakeDelay(r, p, CLIMIT_TONLIMIT, pars.limitsA.limitOnDelay);
  pars.limitsA.limitOffDelay = calarmTakeDelay(r, p, CLIMIT_TOFFLIMIT, pars.limitsA.limitOffDelay);
  pars.gradientTime =
      drivercore::takeShownField(p, CLIMIT_GRADTIME, pars.gradientTime, pars.gradientTime, [r](float shown) {
        r->pars.gradientTime = shown;
        climitRaiseGradientTime(r);
        calarmCheckTimerRange(r, &r->pars.gradientTime);
        return r->pars.gradientTime;
      });
  pars.limitsB.limitOnDelay = calarmTakeDelay(r, p, CLIMIT_TONLIMITB, pars.limitsB.limitOnDelay);
  pars.limitsB.limitOffDelay = calarmTakeDelay(r, p, CLIMIT_TOFFLIMITB, pars.limitsB.limitOffDelay);
  // A threshold is held to its source's range when it is entered or its source changes; one
  // the device holds outside that range stays while other fields are edited.
  unsigned held = 0;
  int index = 0;
  for (const Limit &l : limitsOf(r)) {
    const unsigned bits = climitThresholdBits(index++);
    const std::uint8_t oldSource = *l.source;
    unsigned char code = 0;
    GetCtrlVal(p, l.ring, &code);
    std::uint8_t source = code;
    if (checked(p, l.abs))
      source |= 0x40;
    if (checked(p, l.grad))
      source |= 0x80;
    // A field still showing what its stored value shows keeps that value: a temperature
    // shown in degrees Fahrenheit and taken back is not exact in single precision, so the
    // threshold dropped one step on every show and take with nothing edited.
    const auto take = [&](int ctrl, float *stored, unsigned bit) {
      const float shown = floatValue(p, ctrl);
      if (source != oldSource || shown != climitCalcScaledValue(r, *stored, oldSource)) {
        *stored = climitCalcUnScaledValue(r, shown, source);
        held |= bit;
      }
    };
    *l.source = source;
    take(l.on, l.onValue, bits & 0x55u);
    take(l.off, l.offValue, bits & 0xAAu);
  }
  climitCheckLimits(r, SettlingCheck::KeepStored, held);
}

void climitUpdateLanguage(DeviceConfig *r) {
  const int p = r->win.CLIMIT;
  if (p < 0)
    return;
  showWords(p, {{CLIMIT_STRLIMITS, 234},       {CLIMIT_STRLIMIT1, 848},       {CLIMIT_STRLIMIT2, 848},
                {CLIMIT_STRLIMIT3, 848},       {CLIMIT_STRLIMIT4, 848},       {CLIMIT_STRTON1, 1147},
                {CLIMIT_STRTON2, 1147},        {CLIMIT_STRTOFF1, 574},        {CLIMIT_STRTOFF2, 574},
                {CLIMIT_STRABS1, 871},         {CLIMIT_STRABS2, 871},         {CLIMIT_STRABS3, 871},
                {CLIMIT_STRABS4, 871},         {CLIMIT_STRGRAD0, 1161},       {CLIMIT_STRGRAD1, 1161},
                {CLIMIT_STRGRAD2, 1161},       {CLIMIT_STRGRAD3, 1161},       {CLIMIT_STRGRAD4, 1161},
                {CLIMIT_STRLIMON1, 1144, 25},  {CLIMIT_STRLIMON2, 1144, 25},  {CLIMIT_STRLIMON3, 1144, 25},
                {CLIMIT_STRLIMON4, 1144, 25},  {CLIMIT_STRLIMOFF1, 1145, 25}, {CLIMIT_STRLIMOFF2, 1145, 25},
                {CLIMIT_STRLIMOFF3, 1145, 25}, {CLIMIT_STRLIMOFF4, 1145, 25}, {CLIMIT_STRRANGE1, 873},
                {CLIMIT_STRRANGE2, 873},       {CLIMIT_STRRANGE3, 873},       {CLIMIT_STRRANGE4, 873},
                {CLIMIT_STRSAMPLETIME, 1146}});
  for (const Limit &l : limitsOf(r))
    climitCreateLimitSource(r, l.ring);
}

int climitHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1748, {&CLIMIT_GRADTIME}},
      {1749, {&CLIMIT_TONLIMIT, &CLIMIT_TONLIMITB}},
      {1750, {&CLIMIT_TOFFLIMIT, &CLIMIT_TOFFLIMITB}},
      {1751, {&CLIMIT_LIMIT1, &CLIMIT_LIMIT2, &CLIMIT_LIMIT3, &CLIMIT_LIMIT4}},
      {1752, {&CLIMIT_ABSVAL1, &CLIMIT_ABSVAL2, &CLIMIT_ABSVAL3, &CLIMIT_ABSVAL4}},
      {1753, {&CLIMIT_GRADIENT1, &CLIMIT_GRADIENT2, &CLIMIT_GRADIENT3, &CLIMIT_GRADIENT4}},
      {1754, {&CLIMIT_LIMON1, &CLIMIT_LIMON2, &CLIMIT_LIMON3, &CLIMIT_LIMON4}},
      {1755, {&CLIMIT_LIMOFF1, &CLIMIT_LIMOFF2, &CLIMIT_LIMOFF3, &CLIMIT_LIMOFF4}},
      {1756, {&CLIMIT_OA1, &CLIMIT_OA2, &CLIMIT_OA3, &CLIMIT_OA4, &CLIMIT_OE1, &CLIMIT_OE2, &CLIMIT_OE3, &CLIMIT_OE4}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

} // namespace qxm::pavi
