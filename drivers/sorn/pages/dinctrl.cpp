// The digital input control CDIN: what the input does (status, meter pulses, synchronisation
// clock, tariff switching), how pulses are recognised, and for a meter input the pulse rate
// with its energy unit and the tariff flag, on a copy of the position's 10-byte block.
#include "qxm/sorn/pages/dioctrl.h"

#include "ioctrl_frame.h"
#include "qxm/sorn/core/device.h"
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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace qxm::sorn {
namespace fw = framework;
namespace io = qxm::io;

namespace {

constexpr const char *kKind = "CDIN";
constexpr std::size_t kBlock = sizeof(SornDigitalPars);
constexpr int kUnitBits = 0x07FF;

SornDigitalPars &pars(IoCtrlInfo &info) { return info.block<SornDigitalPars>(); }

int *const kTexts[] = {&CDIN_STRIO,      &CDIN_STRDIGIN,   &CDIN_STRFUNC,  &CDIN_STRFLANKE,
                       &CDIN_STRTYP,     &CDIN_STRPULSLEN, &CDIN_STRPRELL, &CDIN_STRMS,
                       &CDIN_STRENERGIE, &CDIN_STRVIS,     &CDIN_STRPULS,  &CDIN_STRUNIT};
int *const kValues[] = {&CDIN_FUNC,  &CDIN_FLANKE,   &CDIN_TYPE, &CDIN_LEN,
                        &CDIN_METER, &CDIN_INTERVAL, &CDIN_V,    &CDIN_DISPV};
int *const kLabels[] = {&CDIN_SETOUT, &CDIN_TARIFF, &CDIN_UNIT};
int *const kButtons[] = {&CDIN_UNIT, &CDIN_SETOUT};
int *const kMeterGroup[] = {&CDIN_METER,   &CDIN_STRENERGIE, &CDIN_V,      &CDIN_DISPV, &CDIN_UNIT,   &CDIN_TARIFF,
                            &CDIN_STRPULS, &CDIN_STRDIV,     &CDIN_STRVIS, &CDIN_LED,   &CDIN_STRUNIT};

const io::HelpId kHelp[] = {{&CDIN_STRDIGIN, 2134}, {&CDIN_SETOUT, 2135},   {&CDIN_FUNC, 2136},  {&CDIN_TYPE, 2137},
                            {&CDIN_FLANKE, 2138},   {&CDIN_LEN, 2139},      {&CDIN_METER, 2140}, {&CDIN_UNIT, 2140},
                            {&CDIN_LED, 2141},      {&CDIN_INTERVAL, 2142}, {&CDIN_TARIFF, 2143}};

std::string unitText(int code) {
  char text[fw::kUnitTextSize] = "";
  fw::unitString(code, text);
  return text;
}

void cdinSetFontSizes(const IoCtrlInfo &info) {
  io::setFontSizes(info.panel, {kTexts, 12, kValues, 8, kLabels, 3, kButtons, 2});
}

int cdinIsFixedInput(const IoCtrlInfo &) { return 0; }

void cdinCreateFunctionList(const IoCtrlInfo &info) {
  ClearListCtrl(info.panel, CDIN_FUNC);
  SetCtrlAttribute(info.panel, CDIN_FUNC, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  for (int function = 1; function <= 4; ++function)
    InsertListItem(info.panel, CDIN_FUNC, -1, cdidGetFunctionString(function).c_str(), function);
  // A function the ring does not offer (0, not used, as a device delivers an input, or a later
  // firmware's) is shown as an item of its own, named as the printout names it; the read keeps
  // it until the user picks one.
  const int held = const_cast<IoCtrlInfo &>(info).block<SornDigitalPars>().function;
  if (held < 1 || held > 4)
    InsertListItem(info.panel, CDIN_FUNC, -1, cdidGetFunctionString(held).c_str(), held);
}

void cdinVisibleControls(IoCtrlInfo &info) {
  const SornDigitalPars &d = pars(info);
  const DinVisible v = cdinGetVisibleFlags(d.function, d.flags & 1);
  for (int *c : kMeterGroup)
    io::setVisible(info.panel, *c, v.meterGroup);
  io::setVisible(info.panel, CDIN_INTERVAL, v.interval);
  io::setVisible(info.panel, CDIN_STRPRELL, v.debounceLabel);
  io::setVisible(info.panel, CDIN_STRPULSLEN, !v.debounceLabel);
  io::setDimmed(info.panel, CDIN_TYPE, v.typeDimmed);
  io::setDimmed(info.panel, CDIN_FLANKE, v.edgeDimmed);
  io::setVisible(info.panel, CDIN_SETOUT, !cdinIsFixedInput(info));
}

void cdinSetConfigToControl(IoCtrlInfo &info) {
  DeviceConfig *r = ioctrl::ownerOf(info);
  if (!r)
    return;
  const int panel = info.panel;
  SornDigitalPars &d = pars(info);
  cdinSetFontSizes(info);
  ioctrl::showExponent(panel, CDIN_V, d.exponent);
  CtrlImportGetDinFunction(*r, info.position);
  cdinCreateFunctionList(info);
  cdinVisibleControls(info);
  char io[16];
  std::snprintf(io, sizeof io, "I/O %d", info.position + 1);
  SetCtrlVal(panel, CDIN_STRIO, io);
  // This family keeps no display exponent for the meter: no prefix, no decimals.
  GetUnitCodeFromExponent(0, &d.unitCode);
  io::SetExponentAndScaleToControl(0, panel, CDIN_LED, CDIN_DISPV);
  const std::string unit = unitText(d.unitCode & kUnitBits);
  SetCtrlVal(panel, CDIN_STRUNIT, unit.c_str());
  SetCtrlVal(panel, CDIN_FUNC, static_cast<int>(d.function));
  SetCtrlAttribute(panel, CDIN_UNIT, ATTR_LABEL_TEXT, unit.c_str());
  SetCtrlVal(panel, CDIN_METER, static_cast<int>(d.pulseValue));
  SetCtrlVal(panel, CDIN_INTERVAL, CtrlImportGetSyncIntervall(*r, info.position));
  SetCtrlVal(panel, CDIN_LEN, static_cast<int>(d.time & 0xFF));
  SetCtrlVal(panel, CDIN_TYPE, d.flags & 1);
  SetCtrlVal(panel, CDIN_FLANKE, (d.flags >> 1) & 1);
  SetCtrlVal(panel, CDIN_TARIFF, (d.flags >> 3) & 1);
}

void cdinUpdateLanguage(IoCtrlInfo &info) {
  // The type, the minimum pulse length, the pulse of the rate and the display format take
  // words of their own meaning (1111 "Typ", 1112 "Min. Pulslänge", 1565 "Puls", 2567
  // "Darstellung"; 405, 555, 791 and 42 read "Parametersätze", "Teiler", "Impulszähler",
  // "Anzeige"); the pulse type's first item takes the word its printout names it by (558
  // "Impuls"; 791 again), the second its own word 637 ("Zustandsänderung", the designed
  // "Zustandswechsel" in other words).
  const io::WordText texts[] = {{&CDIN_STRDIGIN, 385, false, true},
                                {&CDIN_SETOUT, 562, true, true, "==> "},
                                {&CDIN_STRFUNC, 636},
                                {&CDIN_STRFLANKE, 554},
                                {&CDIN_STRTYP, 1111},
                                {&CDIN_STRPULSLEN, 1112},
                                {&CDIN_STRPRELL, 566},
                                {&CDIN_TARIFF, 366, true},
                                {&CDIN_STRENERGIE, 557},
                                {&CDIN_STRVIS, 2567},
                                {&CDIN_STRPULS, 1565}};
  io::setWordTexts(info.panel, texts, static_cast<int>(std::size(texts)));
  const struct {
    int *ring;
    int words[2];
  } rings[] = {{&CDIN_FLANKE, {565, 564}}, {&CDIN_TYPE, {558, 637}}};
  for (const auto &ring : rings) {
    SetCtrlAttribute(info.panel, *ring.ring, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
    for (int v = 0; v < 2; ++v)
      ReplaceListItem(info.panel, *ring.ring, v, io::word(ring.words[v]).c_str(), v);
  }
  cdinSetConfigToControl(info);
}

// Reads the panel into the copy and the record; control: the one committed, or -1. False when
// the record or the control went away while the unit menu ran.
bool cdinGetConfigFromControl(IoCtrlInfo &info, int control) {
  DeviceConfig *r = ioctrl::ownerOf(info);
  if (!r)
    return false;
  const int panel = info.panel;
  SornDigitalPars &d = pars(info);
  const int interval = io::intVal(panel, CDIN_INTERVAL, 0);
  // The ring offers the functions 1-4: a function it does not list (0, not used, as a device
  // delivers an input, or a later firmware's function) stays the block's until the user picks
  // one; read from the ring, every take made it the ring's first item.
  const int function = drivercore::ringReadBack<int>(panel, CDIN_FUNC, control, d.function);
  // The ring offers 0, 3, 6 and 9; the device's own default 1, or any other exponent it holds,
  // stays unless the user picks an item of the ring.
  d.exponent = static_cast<std::uint8_t>(drivercore::ringReadBack<int>(panel, CDIN_V, control, d.exponent));
  d.function = static_cast<std::uint16_t>(function);
  int exponent = 0;
  io::GetExponentAndUnitFromControl(panel, CDIN_LED, CDIN_DISPV, &exponent, &d.unitCode);
  if (control > 0 && control == CDIN_UNIT) {
    int top = 0, left = 0;
    GetCtrlAttribute(panel, CDIN_UNIT, ATTR_TOP, &top);
    GetCtrlAttribute(panel, CDIN_UNIT, ATTR_LEFT, &left);
    const std::uintptr_t owner = info.ownerHandle;
    IoCtrlInfo *const self = &info;
    fw::unitMeterBold(1);
    const int code = fw::unitMenuCode(panel, left, top);
    // The menu ran an event loop: the record or this control may be gone.
    if (!(r = sornTable().resolve(drivercore::RecordHandle{owner})) || ioctrl::infoOf(panel, kKind) != self)
      return false;
    if (code >= 0) // closed without a choice: the unit stays
      d.unitCode = static_cast<std::uint16_t>((d.unitCode & ~kUnitBits) | (code & kUnitBits));
  } else if (control > 0 && control == CDIN_INTERVAL) {
    CtrlImportSetSyncIntervall(*r, info.position, interval);
  }
  d.pulseValue = static_cast<std::uint16_t>(std::min(io::intVal(panel, CDIN_METER, d.pulseValue), 10000));
  d.time = static_cast<std::uint16_t>(std::min(io::intVal(panel, CDIN_LEN, d.time), 255));
  // The page shows bits 0, 1 and 3. Bits 4-6 are the device's own (its delivery tables give an
  // input 0x64), and bit 2 follows the function only where the function is set: taken as 0,
  // a device read and written with nothing edited lost them (0x64 became 0).
  std::uint8_t kept = d.flags & 0x74;
  if (function == 4 || (control > 0 && control == CDIN_FUNC))
    kept = static_cast<std::uint8_t>((kept & ~0x04) | (function == 4 ? 0x04 : 0));
  d.flags = static_cast<std::uint8_t>(kept | (io::intVal(panel, CDIN_FLANKE, 0) ? 0x02 : 0) |
                                      (io::intVal(panel, CDIN_TYPE, 0) ? 0x01 : 0));
  if (control > 0 && control == CDIN_FUNC)
    CtrlImportSetDinFunction(*r, info.position, function);
  d.flags = static_cast<std::uint8_t>((d.flags & ~0x08) | (io::intVal(panel, CDIN_TARIFF, 0) ? 0x08 : 0));
  d.flags &= static_cast<std::uint8_t>(~kDigitalOutputFlag);
  cdinCheckLimits(d);
  CtrlImportUpdateControlParameters(*r, info.position);
  return true;
}

int cdinHelp(int event, int eventData1, int eventData2, int control) {
  const int id = io::helpIdOf(control, kHelp, static_cast<int>(std::size(kHelp)));
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

void cdinGetParamValue(const IoCtrlInfo *info, int row, int sub, char *text, const SornDigitalPars &block) {
  const SornDigitalPars &d = info ? const_cast<IoCtrlInfo *>(info)->block<SornDigitalPars>() : block;
  std::string s;
  const bool state = (d.flags & 1) != 0;
  switch (row) {
  case 1: s = cdidGetFunctionString(d.function); break;
  case 2: s = state ? "---" : unitText(d.unitCode); break;
  case 3:
    // As the meter group shows it, and only where it shows it.
    if (cdinGetVisibleFlags(d.function, d.flags & 1).meterGroup)
      s = ioctrl::shownPulseRate(d.pulseValue, d.exponent, unitText(d.unitCode & kUnitBits));
    break;
  case 4: s = cdinGetSettingValue(d.flags, sub); break;
  // The length field shows the minimum pulse length or, for a change of state, the debounce
  // time: either way the time the device holds.
  case 5: s = std::to_string(d.time & 0xFF) + " ms"; break;
  default: break;
  }
  std::snprintf(text, kParamTextCapacity, "%s", s.c_str());
}

} // namespace

// ---- rules without panel ----

void cdinCheckLimits(SornDigitalPars &block) {
  block.pulseValue = static_cast<std::uint16_t>(io::clampPulseCount(block.pulseValue));
  block.time = static_cast<std::uint16_t>(io::clampPulseLength(block.time));
  block.flags &= static_cast<std::uint8_t>(~kDigitalOutputFlag);
}

DinVisible cdinGetVisibleFlags(int function, int stateType) {
  // The shared rule knows status (1), meter (2) and synchronisation (3); this family's
  // function 4 shows as a status input, and no function holds synchronisation targets.
  const int shown = function == 4 ? 1 : function >= 1 && function <= 3 ? function : 0;
  const io::DinVisibility v = io::dinVisibility(shown, stateType != 0);
  return {v.meterGroup, v.interval, v.debounceLabel, v.typeDimmed, v.edgeDimmed};
}

void GetUnitCodeFromExponent(int exponent, std::uint16_t *unitWord) {
  if (unitWord)
    *unitWord = static_cast<std::uint16_t>((*unitWord & kUnitBits) | (io::exponentToPrefixStep(exponent) << 11));
}

std::string cdidGetFunctionString(int function) {
  // The function ring's items (cdinCreateFunctionList), so a printout names it as the page.
  static const int kWords[] = {0, 638, 858, 861, 366};
  if (function == 0)
    return "-";
  if (function < 0 || function > 4)
    return std::to_string(function);
  return io::word(kWords[function]);
}

std::string cdinGetSettingValue(int flags, int sub) {
  if (sub == 7)
    return io::word((flags & kDigitalOutputFlag) ? 213 : 212);
  if (sub < 0 || sub > 2)
    return {};
  const io::SettingText t = io::settingText(static_cast<std::uint8_t>(flags), sub);
  return t.word ? io::word(t.word) : t.text;
}

double cdinGetPulseRateValue(const SornDigitalPars &block) {
  return static_cast<double>(block.pulseValue) * std::pow(10.0, block.exponent);
}

// ---- the control ----

int DinCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r) {
  IoCtrlInfo *info = ioctrl::create(BuildCDIN, parentPanel, decoration, position, r, kBlock);
  if (!info)
    return kCtrlBuildFailed;
  const int type = r.p.hw.modules[position];
  DinCtrlSetDefaultParameters(info->panel);
  DinCtrlSetParameterInfo(info->panel, &r.p.io[position].digital);
  CtrlImportSetPanelHandle(r, position, info->panel);
  CtrlImportSetModuleType(r, position, type);
  info->busy = 0;
  cdinSetConfigToControl(*info);
  DisplayPanel(info->panel);
  return info->panel;
}

void DinCtrlDiscard(int panel) { ioctrl::discard(panel, kKind); }
void DinResizeCtrl(int panel) { ioctrl::resize(panel, kKind); }
IoCtrlInfo *DinCtrlGetInfoData(int panel) { return ioctrl::infoOf(panel, kKind); }

void DinCtrlSetDefaultParameters(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    ioctrl::setDigitalDefaults(pars(*info), 0);
}

void DinCtrlSetParameterInfo(int panel, const SornDigitalPars *block) { ioctrl::setParameterInfo(panel, kKind, block); }
void DinCtrlGetParameterInfo(int panel, SornDigitalPars *block) { ioctrl::getParameterInfo(panel, kKind, block); }

void DinCtrlSetParametersToControl(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind)) {
    cdinUpdateLanguage(*info);
    cdinSetConfigToControl(*info);
  }
}

void DinCtrlGetParametersFromControl(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    cdinGetConfigFromControl(*info, -1);
}

void DinCtrlUpdateLanguage(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    cdinUpdateLanguage(*info);
}

void DinCtrlCheckLimits(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    cdinCheckLimits(pars(*info));
}

int DinCtrlGetParamValue(int panel, int row, int sub, char *text, const SornDigitalPars &block) {
  if (!text)
    return 0;
  text[0] = '\0';
  cdinGetParamValue(ioctrl::infoOf(panel, kKind), row, sub, text, block);
  return 0;
}

void DinCtrlSetOutputDirection(IoCtrlInfo *info) {
  if (info)
    ioctrl::postSwap(*info, true);
}

void DinCtrlSetParsToBuffer(const SornDigitalPars &block, std::uint8_t *buffer) {
  if (!buffer)
    return;
  std::memcpy(buffer + 0, &block.function, 2);
  std::memcpy(buffer + 2, &block.unitCode, 2);
  std::memcpy(buffer + 4, &block.pulseValue, 2);
  buffer[6] = block.exponent;
  buffer[7] = block.flags;
  std::memcpy(buffer + 8, &block.time, 2);
}

void DinCtrlGetParsFromBuffer(SornDigitalPars &block, const std::uint8_t *buffer) {
  if (!buffer)
    return;
  std::memcpy(&block.function, buffer + 0, 2);
  std::memcpy(&block.unitCode, buffer + 2, 2);
  std::memcpy(&block.pulseValue, buffer + 4, 2);
  block.exponent = buffer[6];
  block.flags = buffer[7];
  std::memcpy(&block.time, buffer + 8, 2);
}

int cmCDIN(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return ioctrl::callback(panel, control, event, eventData1, eventData2, kKind, cdinHelp,
                          [](int, IoCtrlInfo &info, int c) {
                            if (c == CDIN_SETOUT)
                              DinCtrlSetOutputDirection(&info);
                            else if (cdinGetConfigFromControl(info, c))
                              cdinSetConfigToControl(info);
                          });
}

} // namespace qxm::sorn
