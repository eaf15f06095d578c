// The digital output control CDOUT: what a digital output or relay position does (not used,
// status output, meter pulses), the meter it pulses with its pulse rate and length, on a copy
// of the position's 10-byte block.
#include "qxm/sorn/pages/dioctrl.h"

#include "ioctrl_frame.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/panels/cdio.h"

#include <qxm/drivercore/ring.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/io/digital.h>
#include <qxm/io/panel.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace qxm::sorn {
namespace fw = framework;
namespace io = qxm::io;

namespace {

constexpr const char *kKind = "CDOUT";
constexpr std::size_t kBlock = sizeof(SornDigitalPars);
constexpr int kFirstMeter = 2048, kLastMeter = 2079;

SornDigitalPars &pars(IoCtrlInfo &info) { return info.block<SornDigitalPars>(); }

int *const kTexts[] = {&CDOUT_STRIO,   &CDOUT_STRDOUT, &CDOUT_STRFUNCTION, &CDOUT_STRLOGV, &CDOUT_STRCNT,
                       &CDOUT_STRRATE, &CDOUT_STRON,   &CDOUT_STROFF,      &CDOUT_STRPULS, &CDOUT_STRU};
int *const kValues[] = {&CDOUT_FUNCTION, &CDOUT_METER, &CDOUT_PULSE, &CDOUT_V, &CDOUT_LEN};
int *const kLabels[] = {&CDOUT_SETIN, &CDOUT_LEN};
int *const kButtons[] = {&CDOUT_SETIN};
int *const kLogicGroup[] = {&CDOUT_STRLOGV, &CDOUT_PON1, &CDOUT_POFF1, &CDOUT_STRON, &CDOUT_STROFF};
int *const kMeterGroup[] = {&CDOUT_STRCNT, &CDOUT_METER, &CDOUT_STRRATE, &CDOUT_PULSE,   &CDOUT_STRU,
                            &CDOUT_PU1,    &CDOUT_LEN,   &CDOUT_V,       &CDOUT_STRPULS, &CDOUT_STRDIV};

const io::HelpId kHelp[] = {{&CDOUT_STRDOUT, 2144},  {&CDOUT_STRIO, 2144},       {&CDOUT_STRLOGV, 2144},
                            {&CDOUT_STRON, 2144},    {&CDOUT_STROFF, 2144},      {&CDOUT_SETIN, 2145},
                            {&CDOUT_FUNCTION, 2146}, {&CDOUT_STRFUNCTION, 2146}, {&CDOUT_METER, 2147},
                            {&CDOUT_STRCNT, 2147},   {&CDOUT_PULSE, 2148},       {&CDOUT_STRRATE, 2148},
                            {&CDOUT_STRPULS, 2148},  {&CDOUT_STRDIV, 2148},      {&CDOUT_STRU, 2148},
                            {&CDOUT_V, 2148},        {&CDOUT_LEN, 2149}};

void cdoutSetFontSizes(const IoCtrlInfo &info) {
  io::setFontSizes(info.panel, {kTexts, 10, kValues, 5, kLabels, 2, kButtons, 1});
  SetCtrlAttribute(info.panel, CDOUT_PU1, ATTR_HEIGHT, 22);
  io::setVisible(info.panel, CDOUT_SETIN, true);
}

void cdoutCreateFunctionList(const IoCtrlInfo &info) {
  ClearListCtrl(info.panel, CDOUT_FUNCTION);
  SetCtrlAttribute(info.panel, CDOUT_FUNCTION, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  InsertListItem(info.panel, CDOUT_FUNCTION, -1, io::word(124).c_str(), 0);
  InsertListItem(info.panel, CDOUT_FUNCTION, -1, io::word(406).c_str(), 1);
  if (!doutIsRelais(info))
    InsertListItem(info.panel, CDOUT_FUNCTION, -1, io::word(857).c_str(), 2);
  // A function the ring does not offer (the meter pulse on a relay, a later firmware's) is
  // shown as an item of its own, which the read keeps until the user picks one: read from the
  // ring, every take made it the ring's shown item and a SAVE wrote "not used".
  const int held = const_cast<IoCtrlInfo &>(info).block<SornDigitalPars>().function;
  if (!(held == 0 || held == 1 || (held == 2 && !doutIsRelais(info)))) {
    const std::string label = held == 2 ? io::word(857) : std::to_string(held);
    InsertListItem(info.panel, CDOUT_FUNCTION, -1, label.c_str(), held);
  }
}

void doutCreateMeasTypeList(const IoCtrlInfo &info, const DeviceConfig &r) {
  ClearListCtrl(info.panel, CDOUT_METER);
  SetCtrlAttribute(info.panel, CDOUT_METER, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  for (int code = kFirstMeter; code <= kLastMeter; ++code)
    CtrlImportAddToListControl(r, info.panel, info.position, CDOUT_METER, code);
}

void cdoutVisibleControls(IoCtrlInfo &info) {
  const bool meter = pars(info).function == 2;
  for (int *c : kMeterGroup)
    io::setVisible(info.panel, *c, meter);
  for (int *c : kLogicGroup)
    io::setVisible(info.panel, *c, false);
  io::setVisible(info.panel, CDOUT_SETIN, !cdoutIsFixedOutput(info));
}

void cdoutSetConfigToControl(IoCtrlInfo &info) {
  DeviceConfig *r = ioctrl::ownerOf(info);
  if (!r)
    return;
  const int panel = info.panel;
  // Built, the control shows the record as read; every later showing checks it first.
  if (!info.busy)
    cdoutCheckLimits(info);
  const SornDigitalPars &d = pars(info);
  cdoutSetFontSizes(info);
  cdoutCreateFunctionList(info);
  doutCreateMeasTypeList(info, *r);
  cdoutVisibleControls(info);
  char io[16];
  std::snprintf(io, sizeof io, "I/O %d", info.position + 1);
  SetCtrlVal(panel, CDOUT_STRIO, io);
  SetCtrlVal(panel, CDOUT_FUNCTION, static_cast<int>(d.function));
  SetCtrlVal(panel, CDOUT_METER, static_cast<int>(d.unitCode));
  SetCtrlVal(panel, CDOUT_LEN, static_cast<int>(d.time));
  SetCtrlVal(panel, CDOUT_PULSE, static_cast<int>(d.pulseValue));
  ioctrl::showExponent(panel, CDOUT_V, d.exponent);
  int unit = 0;
  CtrlImportSetScaledVal(*r, 1.0f, d.unitCode, &unit);
  char unitText[fw::kUnitTextSize] = "";
  fw::unitString(unit & 0x07FF, unitText);
  SetCtrlVal(panel, CDOUT_STRU, unitText);
  SetCtrlVal(panel, CDOUT_STRON, "");
  SetCtrlVal(panel, CDOUT_STROFF, "");
}

void cdoutUpdateLanguage(IoCtrlInfo &info) {
  // The pulses of the rate take the word of that meaning (1152, "Impulse"), not the pulse
  // counter's 791 ("Impulszähler"); the hidden logic caption the logic link's 1972
  // ("Logikverknüpfung"), not the logic function's 514.
  const io::WordText texts[] = {{&CDOUT_STRDOUT, doutIsRelais(info) ? 902 : 562, false, true},
                                {&CDOUT_SETIN, 385, true, false, "==> "},
                                {&CDOUT_STRFUNCTION, 636},
                                {&CDOUT_STRLOGV, 1972},
                                {&CDOUT_STRCNT, 362},
                                {&CDOUT_STRRATE, 563},
                                {&CDOUT_STRPULS, 1152}};
  io::setWordTexts(info.panel, texts, static_cast<int>(std::size(texts)));
  cdoutSetConfigToControl(info);
}

void cdoutGetConfigFromControl(IoCtrlInfo &info, int control) {
  DeviceConfig *r = ioctrl::ownerOf(info);
  if (!r)
    return;
  const int panel = info.panel;
  SornDigitalPars &d = pars(info);
  d.function = static_cast<std::uint16_t>(drivercore::ringReadBack<int>(panel, CDOUT_FUNCTION, control, d.function));
  // A relay gives no meter pulses: a commit on its control drops the function it holds from
  // the device or a file; the read before a write keeps it.
  if (control > 0 && doutIsRelais(info) && d.function == 2)
    d.function = 0;
  if (control > 0 && control == CDOUT_FUNCTION)
    CtrlImportSetDoutFunction(*r, info.position, d.function);
  else if (control > 0 && control == CDOUT_METER)
    d.unitCode = static_cast<std::uint16_t>(io::intVal(panel, CDOUT_METER, d.unitCode));
  d.pulseValue = static_cast<std::uint16_t>(io::intVal(panel, CDOUT_PULSE, d.pulseValue));
  // As on the input: an exponent the ring does not offer (the default 1) stays unless picked.
  d.exponent = static_cast<std::uint8_t>(drivercore::ringReadBack<int>(panel, CDOUT_V, control, d.exponent));
  d.time = static_cast<std::uint16_t>(io::intVal(panel, CDOUT_LEN, d.time));
  d.flags |= kDigitalOutputFlag;
  cdoutCheckLimits(info);
  CtrlImportUpdateControlParameters(*r, info.position);
}

int cdoutHelp(int event, int eventData1, int eventData2, int control) {
  const int id = io::helpIdOf(control, kHelp, static_cast<int>(std::size(kHelp)));
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

void cdoutGetParamValue(IoCtrlInfo *info, int entry, int sub, char *text, const SornDigitalPars &block,
                        const DeviceConfig &r) {
  const SornDigitalPars &d = info ? pars(*info) : block;
  std::string s;
  // The meter group's values only where the control shows them (a meter pulse output): the
  // block of an output not used or a status output holds values of no function in use. The
  // control shows none of the input's settings (pulse type, edge, LED).
  const bool meter = d.function == 2;
  switch (entry) {
  case 1:
    if (meter)
      s = CtrlImportGetMeasTypeName(r, d.unitCode);
    break;
  case 2:
    if (meter) {
      int unit = 0;
      CtrlImportSetScaledVal(r, 1.0f, d.unitCode, &unit);
      char unitText[fw::kUnitTextSize] = "";
      fw::unitString(unit & 0x07FF, unitText);
      s = ioctrl::shownPulseRate(d.pulseValue, d.exponent, unitText);
    }
    break;
  case 3:
    if (meter)
      s = std::to_string(d.time) + " ms";
    break;
  case 5:
    s = d.function == 0   ? io::word(124)
        : d.function == 1 ? io::word(406)
        : d.function == 2 ? io::word(857)
                          : std::to_string(d.function);
    break;
  default: break;
  }
  std::snprintf(text, kParamTextCapacity, "%s", s.c_str());
}

} // namespace

// ---- rules ----

int doutIsRelais(const IoCtrlInfo &info) { return info.position == 4 || info.position == 5 ? 1 : 0; }
int cdoutIsFixedOutput(const IoCtrlInfo &info) { return info.position > 3 ? 1 : 0; }

double cdoutGetPulseRateValue(const SornDigitalPars &block) {
  return static_cast<double>(block.pulseValue) * std::pow(10.0, block.exponent);
}

void cdoutCheckBlock(DeviceConfig &r, int position, SornDigitalPars &d) {
  // The record takes the copy first; the function is the record's.
  const int function = CtrlImportGetDoutFunction(r, position);
  if (!CtrlImportIsMeasTypeValid(r, d.unitCode) || function != 2)
    d.unitCode = 0;
  d.time = static_cast<std::uint16_t>(io::clampPulseLength(d.time));
  d.flags |= kDigitalOutputFlag;
  const int quantity = d.unitCode;
  d.pulseValue = static_cast<std::uint16_t>(io::limitScaledPulseCount(
      d.pulseValue, [&](float v) { return CtrlImportSetScaledVal(r, v, quantity, nullptr); },
      [&](float v) { return CtrlImportGetScaledVal(r, v, quantity); }));
  if (function == 2)
    d.flags = static_cast<std::uint8_t>((d.flags & ~0x01) | 0x02);
  else
    d.flags = static_cast<std::uint8_t>((d.flags | 0x01) & ~0x02);
}

void cdoutCheckLimits(IoCtrlInfo &info) {
  if (DeviceConfig *r = ioctrl::ownerOf(info))
    cdoutCheckBlock(*r, info.position, pars(info));
}

// ---- the control ----

int DoutCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r) {
  IoCtrlInfo *info = ioctrl::create(BuildCDOUT, parentPanel, decoration, position, r, kBlock);
  if (!info)
    return kCtrlBuildFailed;
  DoutCtrlSetParameterInfo(info->panel, &r.p.io[position].digital);
  CtrlImportSetPanelHandle(r, position, info->panel);
  doutCreateMeasTypeList(*info, r);
  cdoutSetConfigToControl(*info);
  DisplayPanel(info->panel);
  info->busy = 0;
  return info->panel;
}

void DoutCtrlDiscard(int panel) { ioctrl::discard(panel, kKind); }
void DoutResizeCtrl(int panel) { ioctrl::resize(panel, kKind); }
IoCtrlInfo *DoutCtrlGetInfoData(int panel) { return ioctrl::infoOf(panel, kKind); }

void DoutCtrlSetDefaultParameters(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    ioctrl::setDigitalDefaults(pars(*info), kDigitalOutputFlag);
}

void DoutCtrlSetParameterInfo(int panel, const SornDigitalPars *block) {
  ioctrl::setParameterInfo(panel, kKind, block);
}
void DoutCtrlGetParameterInfo(int panel, SornDigitalPars *block) { ioctrl::getParameterInfo(panel, kKind, block); }

void DoutCtrlSetParametersToControl(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind)) {
    cdoutUpdateLanguage(*info);
    cdoutSetConfigToControl(*info);
  }
}

void DoutCtrlGetParametersFromControl(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    cdoutGetConfigFromControl(*info, -1);
}

void DoutCtrlUpdateLanguage(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    cdoutUpdateLanguage(*info);
}

void DoutCtrlCheckLimits(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    cdoutCheckLimits(*info);
}

int DoutCtrlGetParamValue(int panel, int entry, int sub, char *text, const SornDigitalPars &block,
                          const DeviceConfig &r) {
  if (!text)
    return 0;
  text[0] = '\0';
  cdoutGetParamValue(ioctrl::infoOf(panel, kKind), entry, sub, text, block, r);
  return 0;
}

void DoutCtrlSetInputDirection(IoCtrlInfo *info) {
  if (info)
    ioctrl::postSwap(*info, false);
}

void DoutCtrlSetParsToBuffer(const SornDigitalPars &block, std::uint8_t *buffer) {
  DinCtrlSetParsToBuffer(block, buffer);
}
void DoutCtrlGetParsFromBuffer(SornDigitalPars &block, const std::uint8_t *buffer) {
  DinCtrlGetParsFromBuffer(block, buffer);
}

int cmCDOUT(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return ioctrl::callback(panel, control, event, eventData1, eventData2, kKind, cdoutHelp,
                          [](int p, IoCtrlInfo &info, int c) {
                            if (c == CDOUT_SETIN) {
                              DoutCtrlSetInputDirection(&info);
                              return;
                            }
                            cdoutGetConfigFromControl(info, c);
                            if (IoCtrlInfo *still = ioctrl::infoOf(p, kKind))
                              cdoutSetConfigToControl(*still);
                          });
}

} // namespace qxm::sorn
