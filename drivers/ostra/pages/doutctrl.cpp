// The digital output control CDOUT: what a digital output or relay position does (logic link,
// meter pulses), the meter it emits and its pulse rate and length.
#include <qxm/drivercore/stored_item.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/pages/cdevinfo.h>
#include <qxm/ostra/pages/cmeas.h>
#include <qxm/ostra/pages/cmodule.h>
#include <qxm/ostra/pages/ctrlimport.h>
#include <qxm/ostra/pages/dioctrl.h>
#include <qxm/ostra/pages/ring.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/cdio.h>
#include <qxm/io/digital.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <string>

#include "dioctrl_ui.h"
#include <qxm/ostra/panels/cconf.h>

namespace qxm::ostra {
using namespace qxm::measurement;
namespace fw = framework;

namespace {

using namespace dioctrl;

int *const kTexts[] = {&CDOUT_STRIO,  &CDOUT_STRDOUT, &CDOUT_STRFUNCTION, &CDOUT_STRLOGV, &CDOUT_STRON,
                       &CDOUT_STROFF, &CDOUT_STRCNT,  &CDOUT_STRRATE,     &CDOUT_STRPULS, &CDOUT_STRU};
int *const kValues[] = {&CDOUT_FUNCTION, &CDOUT_METER, &CDOUT_PULSE, &CDOUT_V, &CDOUT_LEN};
int *const kLabels[] = {&CDOUT_SETIN, &CDOUT_LEN};
int *const kButtons[] = {&CDOUT_SETIN};
int *const kLogicGroup[] = {&CDOUT_STRLOGV, &CDOUT_PON1, &CDOUT_POFF1, &CDOUT_STRON, &CDOUT_STROFF};
int *const kPulseGroup[] = {&CDOUT_STRCNT, &CDOUT_METER, &CDOUT_STRRATE, &CDOUT_PULSE,   &CDOUT_STRU,
                            &CDOUT_PU1,    &CDOUT_LEN,   &CDOUT_V,       &CDOUT_STRPULS, &CDOUT_STRDIV};

const HelpId kHelp[] = {{&CDOUT_STRIO, 1846},       {&CDOUT_STRDOUT, 1846},  {&CDOUT_SETIN, 1847},
                        {&CDOUT_STRFUNCTION, 1848}, {&CDOUT_FUNCTION, 1848}, {&CDOUT_STRLOGV, 1846},
                        {&CDOUT_STRON, 1846},       {&CDOUT_STROFF, 1846},   {&CDOUT_STRCNT, 1849},
                        {&CDOUT_METER, 1849},       {&CDOUT_STRRATE, 1850},  {&CDOUT_PULSE, 1850},
                        {&CDOUT_STRPULS, 1850},     {&CDOUT_STRDIV, 1850},   {&CDOUT_V, 1850},
                        {&CDOUT_STRU, 1850},        {&CDOUT_LEN, 1851}};

// The meters an output can emit: the energy meters, then the I/O-module meters.
constexpr struct { int first, last; } kMeterRanges[] = {{0x700, 0x717}, {0x800, 0x80D}};

DigitalIoPars &pars(IoCtrlInfo &info) { return info.block<DigitalIoPars>(); }

// The unit beside the pulse rate's prefix ring: the meter quantity's, without its prefix.
std::string rateUnitText(const DeviceConfig &r, const DigitalIoPars &d) {
  int unit = 0;
  CtrlImportSetScaledVal(r, static_cast<float>(d.pulseCount), d.unitOrMeasType, &unit);
  char text[fw::kUnitTextSize] = "";
  fw::unitString(unit & 0x07FF, text);
  return text;
}

bool isRelay(int position) { return position == 0 || position == 3 || position == 4; }

void cdoutSetFontSizes(int panel) {
  setFontSizes(panel, {kTexts, 10, kValues, 5, kLabels, 2, kButtons, 1});
  SetCtrlAttribute(panel, CDOUT_PU1, ATTR_HEIGHT, 22);
  setVisible(panel, CDOUT_SETIN, true);
}

// The function ring's item of a function code: none, logic function 1-4, meter pulses (not
// on a relay).
std::string functionName(int function) {
  if (function >= 1 && function <= 4)
    return word(514) + " " + std::to_string(function);
  return word(function == 5 ? 857 : 124);
}

void cdoutCreateFunctionList(const IoCtrlInfo &info) {
  const int panel = info.panel;
  ClearListCtrl(panel, CDOUT_FUNCTION);
  SetCtrlAttribute(panel, CDOUT_FUNCTION, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  const int last = isRelay(info.position) ? 4 : 5;
  for (int k = 0; k <= last; ++k)
    InsertListItem(panel, CDOUT_FUNCTION, -1, functionName(k).c_str(), k);
}

void doutCreateMeasTypeList(const IoCtrlInfo &info, DeviceConfig &r) {
  ClearListCtrl(info.panel, CDOUT_METER);
  SetCtrlAttribute(info.panel, CDOUT_METER, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  for (const auto &range : kMeterRanges)
    for (int code = range.first; code <= range.last; ++code)
      CtrlImportAddToListControl(r, info.panel, info.position, CDOUT_METER, code);
}

int currentFunction(IoCtrlInfo &info, DeviceConfig &r) {
  if (!info.busy)
    info.function = CtrlImportGetDoutFunction(r, info.position);
  return info.function;
}

void cdoutVisibleControls(IoCtrlInfo &info, DeviceConfig &r) {
  const int function = currentFunction(info, r);
  const bool logic = function >= 1 && function <= 4;
  for (int *c : kLogicGroup)
    setVisible(info.panel, *c, logic);
  for (int *c : kPulseGroup)
    setVisible(info.panel, *c, function == 5);
  // Positions 0-4 are outputs for good.
  setVisible(info.panel, CDOUT_SETIN, info.position >= 5);
}

void cdoutSetConfigToControl(IoCtrlInfo &info) {
  DeviceConfig *r = ownerOf(info);
  if (!r)
    return;
  const int panel = info.panel;
  DigitalIoPars &d = pars(info);
  if (!info.busy) {
    info.function = CtrlImportGetDoutFunction(*r, info.position);
    cdoutCheckLimits(*r, info.position, d);
  }
  cdoutSetFontSizes(panel);
  cdoutCreateFunctionList(info);
  doutCreateMeasTypeList(info, *r);
  cdoutVisibleControls(info, *r);
  char io[16];
  std::snprintf(io, sizeof io, "I/O %d", info.position + 1);
  SetCtrlVal(panel, CDOUT_STRIO, io);
  SetCtrlVal(panel, CDOUT_FUNCTION, info.function);
  SetCtrlVal(panel, CDOUT_METER, static_cast<int>(d.unitOrMeasType));
  SetCtrlVal(panel, CDOUT_LEN, static_cast<int>(d.pulseLength));
  SetCtrlVal(panel, CDOUT_PULSE, static_cast<int>(d.pulseCount));
  // A pulse exponent the ring does not list is shown by its number, which a read keeps.
  drivercore::showStored(panel, CDOUT_V, static_cast<int>(d.pulseExponent), {9, 6, 3, 0},
                         std::to_string(d.pulseExponent));
  SetCtrlVal(panel, CDOUT_STRU, rateUnitText(*r, d).c_str());
  const int k = info.function >= 1 && info.function <= 4 ? info.function - 1 : 0;
  SetCtrlVal(panel, CDOUT_STRON, CtrlImportLogicOnText(*r, k).c_str());
  SetCtrlVal(panel, CDOUT_STROFF, CtrlImportLogicOffText(*r, k).c_str());
}

void cdoutUpdateLanguage(IoCtrlInfo &info) {
  const WordText texts[] = {{&CDOUT_STRDOUT, isRelay(info.position) ? 902 : 562, false, true},
                            {&CDOUT_SETIN, 385, true, false, "==> "},
                            {&CDOUT_STRFUNCTION, 636},
                            {&CDOUT_STRLOGV, 514},
                            {&CDOUT_STRCNT, 362},
                            {&CDOUT_STRRATE, 563},
                            {&CDOUT_STRPULS, 1152}};
  setWordTexts(info.panel, texts, static_cast<int>(std::size(texts)));
  cdoutSetConfigToControl(info);
}

void cdoutGetConfigFromControl(IoCtrlInfo &info, int control) {
  DeviceConfig *r = ownerOf(info);
  if (!r)
    return;
  const int panel = info.panel;
  DigitalIoPars &d = pars(info);
  const int function = intVal(panel, CDOUT_FUNCTION, info.function);
  if (control > 0 && control == CDOUT_FUNCTION)
    CtrlImportSetDoutFunction(*r, info.position, function);
  else if (control > 0 && control == CDOUT_METER)
    d.unitOrMeasType = static_cast<std::uint16_t>(intVal(panel, CDOUT_METER, d.unitOrMeasType));
  d.pulseCount = static_cast<std::uint16_t>(intVal(panel, CDOUT_PULSE, d.pulseCount));
  // As on the input: an exponent the ring does not offer stays unless picked.
  d.pulseExponent = static_cast<std::uint8_t>(ringReadBack<int>(panel, CDOUT_V, control, d.pulseExponent));
  d.pulseLength = static_cast<std::uint8_t>(intVal(panel, CDOUT_LEN, d.pulseLength));
  d.flags |= 0x80;
  cdoutCheckLimits(*r, info.position, d);
  CtrlImportUpdateControlParameters(*r, info.position);
}

} // namespace

void cdoutCheckLimits(DeviceConfig &r, int position, DigitalIoPars &block) {
  const int function = CtrlImportGetDoutFunction(r, position);
  if (function != 5 || !CtrlImportIsMeasTypeValid(r, block.unitOrMeasType))
    block.unitOrMeasType = 0;
  block.pulseLength = static_cast<std::uint8_t>(io::clampPulseLength(block.pulseLength));
  block.flags |= 0x80;
  const int quantity = block.unitOrMeasType;
  block.pulseCount = static_cast<std::uint16_t>(io::limitScaledPulseCount(
      block.pulseCount, [&](float v) { return CtrlImportSetScaledVal(r, v, quantity, nullptr); },
      [&](float v) { return CtrlImportGetScaledVal(r, v, quantity); }));
  // A pulse output for meter pulses, a static output for every other function, not used
  // included.
  if (function == 5)
    block.flags = static_cast<std::uint8_t>((block.flags & ~0x01) | 0x02);
  else
    block.flags = static_cast<std::uint8_t>((block.flags | 0x01) & ~0x02);
  block.reserved = 0;
}

int DoutCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r) {
  const int type = cdevinfoGetModuleType(r, position) >= 0 ? r.p.hw.modules[position] : 0;
  IoCtrlInfo *info =
      io::ioCtrlCreate(BuildCDOUT, parentPanel, decoration, position, &r, ostraHandleOf(&r).id, sizeof(DigitalIoPars));
  if (!info)
    return kErrBuild;
  DoutCtrlSetParameterInfo(info->panel, &r.p.io[position].digital);
  CtrlImportSetPanelHandle(r, position, info->panel);
  CtrlImportSetModuleType(r, position, type);
  cdoutSetConfigToControl(*info);
  DisplayPanel(info->panel);
  info->busy = 0;
  return info->panel;
}

void DoutCtrlDiscard(int panel) { io::ioCtrlDiscard(panel); }
void DoutResizeCtrl(int panel) { io::ioCtrlResize(panel); }
IoCtrlInfo *DoutCtrlGetInfoData(int panel) { return io::ioCtrlInfo(panel); }
int DoutCtrlGetParameterInfo(int panel, DigitalIoPars *block) { return io::ioCtrlGetParameterInfo(panel, block); }
int DoutCtrlSetParameterInfo(int panel, const DigitalIoPars *block) { return io::ioCtrlSetParameterInfo(panel, block); }

void DoutCtrlSetParametersToControl(int panel) {
  if (IoCtrlInfo *info = io::ioCtrlInfo(panel)) {
    cdoutUpdateLanguage(*info);
    cdoutSetConfigToControl(*info);
  }
}

void DoutCtrlGetParametersFromControl(int panel) {
  if (IoCtrlInfo *info = io::ioCtrlInfo(panel))
    cdoutGetConfigFromControl(*info, 0);
}

void DoutCtrlUpdateLanguage(int panel) {
  if (IoCtrlInfo *info = io::ioCtrlInfo(panel))
    cdoutUpdateLanguage(*info);
}

void DoutCtrlCheckLimits(int panel) {
  IoCtrlInfo *info = io::ioCtrlInfo(panel);
  DeviceConfig *r = info ? ownerOf(*info) : nullptr;
  if (r)
    cdoutCheckLimits(*r, info->position, pars(*info));
}

int DoutCtrlGetParamValue(int panel, int entry, int sub, char *text, const DigitalIoPars &block, DeviceConfig &r,
                          int position) {
  return paramValue(
      panel, entry, sub, text, block,
      [&r](const DigitalIoPars &d) { return CtrlImportGetMeasTypeName(r, d.unitOrMeasType); },
      [&r](const DigitalIoPars &d) { return rateUnitText(r, d); }, kWordOutput);
}

void DoutCtrlSetInputDirection(IoCtrlInfo *info) {
  if (info)
    postSwap(*info, false);
}

int cdoutPanelCallback(int panel, int control, int event, int eventData1, int eventData2) {
  return panelCallback(panel, control, event, eventData1, eventData2, kHelp, static_cast<int>(std::size(kHelp)),
                       [](int p, IoCtrlInfo &info, int c) {
                         if (c == CDOUT_SETIN) {
                           DoutCtrlSetInputDirection(&info);
                           return;
                         }
                         cdoutGetConfigFromControl(info, c);
                         // A function change may have rebuilt nothing but refreshed every control; this one is still
                         // ours.
                         if (IoCtrlInfo *still = io::ioCtrlInfo(p))
                           cdoutSetConfigToControl(*still);
                       });
}

} // namespace qxm::ostra

int cmCDOUT(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return qxm::ostra::cdoutPanelCallback(panel, control, event, eventData1, eventData2);
}
