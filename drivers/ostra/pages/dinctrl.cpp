// The digital input control CDIN: the position's block with its function, synchronisation
// targets, clock interval and the display exponent of the meter it counts.
#include <qxm/drivercore/stored_item.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/pages/cdevinfo.h>
#include <qxm/ostra/pages/cmodule.h>
#include <qxm/ostra/pages/ctrlimport.h>
#include <qxm/ostra/pages/dioctrl.h>
#include <qxm/ostra/pages/printtext.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/pages/ring.h>
#include <qxm/ostra/panels/cdio.h>
#include <qxm/io/digital.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <cstring>

#include "dioctrl_ui.h"
#include <qxm/ostra/panels/cconf.h>

namespace qxm::ostra {
namespace fw = framework;

// ---- shared by both digital controls ----
namespace dioctrl {

DeviceConfig *ownerOf(const IoCtrlInfo &info) { return ostraResolve(RecordHandle{info.ownerHandle}); }

void postSwap(const IoCtrlInfo &info, bool toOutput) {
  PostDeferredCall(dioctrlDeferredSwap, io::ioCtrlSwapRequest(info, toOutput));
}

int paramValue(int panel, int entry, int sub, char *text, const DigitalIoPars &block,
               const std::function<std::string(const DigitalIoPars &)> &firstEntry,
               const std::function<std::string(const DigitalIoPars &)> &rateUnit, int directionWord, bool meterShown) {
  if (!text)
    return 0;
  text[0] = '\0';
  IoCtrlInfo *info = io::ioCtrlInfo(panel);
  const DigitalIoPars &d = info ? info->block<DigitalIoPars>() : block;
  std::string s;
  switch (entry) {
  case 1: s = firstEntry(d); break;
  // The pulse rate as the control shows it: the count per the prefix and unit beside it; none
  // where the control hides it (an input's meter group, a static output's pulse group).
  case 2:
    s = (directionWord == kWordInput ? meterShown : !(d.flags & 1))
            ? io::pulseRateText(d.pulseCount, d.pulseExponent, rateUnit(d), std::to_string(d.pulseExponent))
            : "---";
    break;
  // An input's control shows its time in every function (the debounce time of a state input,
  // the minimum pulse length of a pulse input); an output's only while it emits pulses.
  case 3: s = (d.flags & 1) && directionWord != kWordInput ? "---" : std::to_string(d.pulseLength) + " ms"; break;
  case 4: {
    // The direction is the control's own: the flag bit the setting table names for it is the
    // input's tariff switching, which would print an input as an output.
    if (sub == 5) {
      s = word(directionWord);
      break;
    }
    if (sub == 0) {
      s = word((d.flags & 1) ? 406 : 558);
      break;
    }
    // An input's tariff-switching box (bit 3), which its control shows with its meter group.
    if (sub == 6) {
      if (directionWord == kWordInput && meterShown)
        s = printtext::onOff((d.flags & 0x08) != 0);
      break;
    }
    const io::SettingText t = io::settingText(d.flags, sub);
    s = t.word ? word(t.word) : t.text;
    break;
  }
  default: break;
  }
  std::snprintf(text, kParamTextSize, "%s", s.c_str());
  return 0;
}

int panelCallback(int panel, int control, int event, int eventData1, int eventData2, const HelpId *help, int helpCount,
                  void (*commit)(int panel, IoCtrlInfo &info, int control)) {
  return io::ioCtrlPanelCallback(
      panel, control, event, eventData1, eventData2,
      [&](int e, int d1, int d2, int c) {
        const int id = helpIdOf(c, help, helpCount);
        return id ? fw::HelpEvent(e, d1, d2, id) : 0;
      },
      [](IoCtrlInfo &info, int e) {
        DeviceConfig *r = ownerOf(info);
        if (r)
          confcallbNotifyPanel(*r, 0, e);
        return r != nullptr;
      },
      commit);
}

} // namespace dioctrl

namespace {
const io::SwapSteps kSwap{
    [](std::uintptr_t handle) -> void * { return ostraResolve(RecordHandle{handle}); },
    [](void *r, int position) {
      return position < kIoSlots ? static_cast<DeviceConfig *>(r)->ioControl[static_cast<std::size_t>(position)] : -1;
    },
    [](void *r, int position) { return cdevinfoGetModuleType(*static_cast<DeviceConfig *>(r), position); },
    [](int panel) { io::ioCtrlDiscard(panel); },
    [](int parent, int decoration, int position, void *r, bool output) {
      DeviceConfig &record = *static_cast<DeviceConfig *>(r);
      return output ? DoutCtrlBuild(parent, decoration, position, record)
                    : DinCtrlBuild(parent, decoration, position, record);
    },
    [](void *r, int handle, int position, int direction) {
      CtrlImportDigitalDirectionNotify(*static_cast<DeviceConfig *>(r), handle, position, direction);
    }};
} // namespace

void dioctrlDeferredSwap(void *request) { io::ioCtrlRunSwap(kSwap, request); }

void DinCtrlSetParsToBuffer(const DigitalIoPars &from, DigitalIoPars *row) {
  if (!row)
    return;
  row->unitOrMeasType = from.unitOrMeasType;
  row->pulseExponent = from.pulseExponent;
  row->reserved = from.reserved;
  row->pulseCount = from.pulseCount;
  row->pulseLength = from.pulseLength;
  row->flags = from.flags;
}
void DinCtrlGetParsFromBuffer(DigitalIoPars &to, const DigitalIoPars *row) {
  if (row)
    DinCtrlSetParsToBuffer(*row, &to);
}

// ---- the input control ----
namespace {

using namespace dioctrl;

constexpr int kUnitBits = 0x07FF;
constexpr int kSyncBoxBits[4] = {kSyncClock, kSyncMean1, kSyncMean2, kSyncLogger};
int *const kSyncBoxes[4] = {&CDIN_SRTC, &CDIN_SMEAN, &CDIN_SPMEAN, &CDIN_SLOGGER};

int *const kTexts[] = {&CDIN_STRIO,      &CDIN_STRDIGIN,   &CDIN_STRFUNC,  &CDIN_STRFLANKE,
                       &CDIN_STRTYP,     &CDIN_STRPULSLEN, &CDIN_STRPRELL, &CDIN_STRMS,
                       &CDIN_STRENERGIE, &CDIN_STRPULS,    &CDIN_STRVIS,   &CDIN_STRUNIT};
int *const kValues[] = {&CDIN_FUNC,  &CDIN_FLANKE,   &CDIN_TYPE, &CDIN_LEN,
                        &CDIN_METER, &CDIN_INTERVAL, &CDIN_V,    &CDIN_DISPV};
int *const kLabels[] = {&CDIN_TARIFF, &CDIN_SRTC, &CDIN_SMEAN, &CDIN_SPMEAN, &CDIN_SLOGGER, &CDIN_SETOUT, &CDIN_UNIT};
int *const kButtons[] = {&CDIN_SETOUT, &CDIN_UNIT};
int *const kMeterGroup[] = {&CDIN_METER,   &CDIN_STRENERGIE, &CDIN_V,      &CDIN_DISPV, &CDIN_UNIT,   &CDIN_TARIFF,
                            &CDIN_STRPULS, &CDIN_STRDIV,     &CDIN_STRVIS, &CDIN_LED,   &CDIN_STRUNIT};

const HelpId kHelp[] = {{&CDIN_STRDIGIN, 1836}, {&CDIN_SETOUT, 1837},   {&CDIN_FUNC, 1838},  {&CDIN_TYPE, 1839},
                        {&CDIN_FLANKE, 1840},   {&CDIN_LEN, 1841},      {&CDIN_METER, 1842}, {&CDIN_UNIT, 1842},
                        {&CDIN_LED, 1843},      {&CDIN_INTERVAL, 1844}, {&CDIN_TARIFF, 1845}};

DigitalIoPars &pars(IoCtrlInfo &info) { return info.block<DigitalIoPars>(); }

// The function ring's items: language word, function code.
constexpr std::pair<int, int> kFunctionItems[] = {{1157, 1}, {858, 2}, {560, 3}, {366, 7}};

std::string unitText(int code) {
  char text[fw::kUnitTextSize] = "";
  fw::unitString(code, text);
  return text;
}

void cdinSetFontSizes(int panel) { setFontSizes(panel, {kTexts, 12, kValues, 8, kLabels, 7, kButtons, 2}); }

int currentFunction(IoCtrlInfo &info, DeviceConfig &r) {
  if (!info.busy)
    info.function = CtrlImportGetDinFunction(r, info.position);
  return info.function;
}

int cdinCheckNumSync(const IoCtrlInfo &info, const DeviceConfig &r) {
  const int n = io::syncTargetCount(info.function);
  const bool sync = (info.function & 0x0F) == 3;
  for (int i = 0; i < 4; ++i) {
    const bool checked = (info.function & kSyncBoxBits[i]) != 0;
    setVisible(info.panel, *kSyncBoxes[i], sync && (i < 3 || cdevinfoHasLogger(r)));
    setDimmed(info.panel, *kSyncBoxes[i], checked && n == 1);
  }
  return n;
}

void cdinVisibleControls(IoCtrlInfo &info, DeviceConfig &r) {
  const int function = currentFunction(info, r);
  const io::DinVisibility v = io::dinVisibility(function, cdinGetStatusType(pars(info)) != 0);
  for (int *c : kMeterGroup)
    setVisible(info.panel, *c, v.meterGroup);
  setVisible(info.panel, CDIN_INTERVAL, v.interval);
  setVisible(info.panel, CDIN_STRPRELL, v.debounceLabel);
  setVisible(info.panel, CDIN_STRPULSLEN, !v.debounceLabel);
  setDimmed(info.panel, CDIN_TYPE, v.typeDimmed);
  setDimmed(info.panel, CDIN_FLANKE, v.edgeDimmed);
  // Positions 0-2 are inputs for good.
  setVisible(info.panel, CDIN_SETOUT, info.position >= 3);
  cdinCheckNumSync(info, r);
}

void cdinSetConfigToControl(IoCtrlInfo &info) {
  DeviceConfig *r = ownerOf(info);
  if (!r)
    return;
  const int panel = info.panel;
  DigitalIoPars &d = pars(info);
  cdinSetFontSizes(panel);
  // A pulse exponent the ring does not list is shown by its number, which a read keeps.
  drivercore::showStored(panel, CDIN_V, static_cast<int>(d.pulseExponent), {9, 6, 3, 0},
                         std::to_string(d.pulseExponent));
  CtrlImportGetDinFunction(*r, info.position);
  ClearListCtrl(panel, CDIN_FUNC);
  SetCtrlAttribute(panel, CDIN_FUNC, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  for (const auto &item : kFunctionItems)
    InsertListItem(panel, CDIN_FUNC, -1, word(item.first).c_str(), item.second);
  cdinVisibleControls(info, *r);
  char io[16];
  std::snprintf(io, sizeof io, "I/O %d", info.position + 1);
  SetCtrlVal(panel, CDIN_STRIO, io);
  // The unit word's prefix stays as the device holds it, also where the meter's exponent gives
  // another (a write cut between the two blocks leaves a device so): the take puts the prefix the
  // rings show only once the user picks a decimals or prefix item.
  const int e = CtrlImportGetIoExponent(*r, info.position);
  io::SetExponentAndScaleToControl(e, panel, CDIN_LED, CDIN_DISPV);
  const std::string unit = unitText(d.unitOrMeasType & kUnitBits);
  SetCtrlVal(panel, CDIN_STRUNIT, unit.c_str());
  const int function = currentFunction(info, *r);
  SetCtrlVal(panel, CDIN_FUNC, function & 0x0F);
  for (int i = 0; i < 4; ++i)
    SetCtrlVal(panel, *kSyncBoxes[i], (function & kSyncBoxBits[i]) ? 1 : 0);
  cdinCheckNumSync(info, *r);
  SetCtrlAttribute(panel, CDIN_UNIT, ATTR_LABEL_TEXT, unit.c_str());
  SetCtrlVal(panel, CDIN_INTERVAL, CtrlImportGetSyncIntervall(*r, info.position));
  SetCtrlVal(panel, CDIN_METER, static_cast<int>(d.pulseCount));
  SetCtrlVal(panel, CDIN_LEN, static_cast<int>(d.pulseLength));
  SetCtrlVal(panel, CDIN_TYPE, d.flags & 1);
  SetCtrlVal(panel, CDIN_FLANKE, (d.flags >> 1) & 1);
  SetCtrlVal(panel, CDIN_TARIFF, (d.flags >> 3) & 1);
}

void cdinUpdateLanguage(IoCtrlInfo &info) {
  const WordText texts[] = {{&CDIN_STRDIGIN, 385},     {&CDIN_SETOUT, 562, true, true, "==> "},
                            {&CDIN_STRFUNC, 636},      {&CDIN_STRFLANKE, 554},
                            {&CDIN_STRTYP, 1111},      {&CDIN_STRPULSLEN, 1112},
                            {&CDIN_STRPRELL, 566},     {&CDIN_TARIFF, 366, true},
                            {&CDIN_SRTC, 621, true},   {&CDIN_SMEAN, 358, true},
                            {&CDIN_SPMEAN, 843, true}, {&CDIN_STRENERGIE, 557},
                            {&CDIN_STRPULS, 1152},     {&CDIN_STRVIS, 42}};
  setWordTexts(info.panel, texts, static_cast<int>(std::size(texts)));
  const std::string logger = word(154) + " (" + word(699) + ")";
  SetCtrlAttribute(info.panel, CDIN_SLOGGER, ATTR_LABEL_CHARSET, fw::GetCharacterSetID());
  SetCtrlAttribute(info.panel, CDIN_SLOGGER, ATTR_LABEL_TEXT, logger.c_str());
  const struct {
    int *ring;
    int words[2];
  } rings[] = {{&CDIN_FLANKE, {565, 564}}, {&CDIN_TYPE, {558, 637}}};
  for (const auto &ring : rings) {
    SetCtrlAttribute(info.panel, *ring.ring, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
    for (int v = 0; v < 2; ++v)
      ReplaceListItem(info.panel, *ring.ring, v, word(ring.words[v]).c_str(), v);
  }
  cdinSetConfigToControl(info);
}

// Reads the panel into the control's block and the record; control: the one committed, or 0.
// False when the record or the control went away during the unit menu.
bool cdinGetConfigFromControl(IoCtrlInfo &info, int control) {
  DeviceConfig *r = ownerOf(info);
  if (!r)
    return false;
  const int panel = info.panel;
  DigitalIoPars &d = pars(info);
  const int interval = intVal(panel, CDIN_INTERVAL, CtrlImportGetSyncIntervall(*r, info.position));
  // A function the ring does not list (0: tariff bit without state bit) stays as it is.
  const int function = ringReadBack<int>(panel, CDIN_FUNC, control, info.function & 0x0F);
  const bool tariff = function == 7 || (function == 0 && (d.flags & 0x04));
  // An exponent the ring does not offer (from the device or a file) stays unless the user picks
  // an item of the ring.
  d.pulseExponent = static_cast<std::uint8_t>(ringReadBack<int>(panel, CDIN_V, control, d.pulseExponent));
  int e = 0;
  std::uint16_t unitWord = d.unitOrMeasType;
  io::GetExponentAndUnitFromControl(panel, CDIN_LED, CDIN_DISPV, &e, &unitWord);
  if (control == CDIN_LED || control == CDIN_DISPV || e != CtrlImportGetIoExponent(*r, info.position)) {
    d.unitOrMeasType = unitWord;
    CtrlImportSetIoExponent(*r, info.position, e);
  }
  if (control > 0 && control == CDIN_UNIT) {
    int top = 0, left = 0;
    GetCtrlAttribute(panel, CDIN_UNIT, ATTR_TOP, &top);
    GetCtrlAttribute(panel, CDIN_UNIT, ATTR_LEFT, &left);
    const RecordHandle owner{info.ownerHandle};
    fw::unitMeterBold(1);
    const int code = fw::unitMenuCode(panel, left, top);
    // The menu ran an event loop: the record or this control may be gone.
    if (!(r = ostraResolve(owner)) || io::ioCtrlInfo(panel) != &info)
      return false;
    if (code >= 0) // closed without a choice: the unit stays
      d.unitOrMeasType = static_cast<std::uint16_t>((d.unitOrMeasType & ~kUnitBits) | (code & kUnitBits));
  } else if (control > 0 && control == CDIN_INTERVAL) {
    CtrlImportSetSyncIntervall(*r, info.position, interval);
  }
  d.pulseCount = static_cast<std::uint16_t>(std::min(intVal(panel, CDIN_METER, d.pulseCount), 10000));
  d.pulseLength = static_cast<std::uint8_t>(intVal(panel, CDIN_LEN, d.pulseLength));
  d.flags = static_cast<std::uint8_t>((intVal(panel, CDIN_FLANKE, 0) ? 0x02 : 0) |
                                      (intVal(panel, CDIN_TYPE, 0) ? 1 : 0) | (tariff ? 0x04 : 0));
  if (control > 0 && control == CDIN_FUNC) {
    CtrlImportSetDinFunction(*r, info.position, function == 3 ? (3 | kSyncClock) : function);
  } else if (control > 0 && std::find_if(std::begin(kSyncBoxes), std::end(kSyncBoxes),
                                         [&](int *c) { return *c == control; }) != std::end(kSyncBoxes)) {
    int code = 3;
    for (int i = 0; i < 4; ++i)
      if (intVal(panel, *kSyncBoxes[i], 0))
        code |= kSyncBoxBits[i];
    CtrlImportSetDinFunction(*r, info.position, code);
  }
  d.flags = static_cast<std::uint8_t>((d.flags & ~0x08) | (intVal(panel, CDIN_TARIFF, 0) ? 0x08 : 0));
  if (control > 0 && control == CDIN_FUNC)
    CtrlImportUpdateDoutMeterMenu(*r);
  d.flags &= 0x7F;
  cdinCheckLimits(d);
  CtrlImportUpdateControlParameters(*r, info.position);
  return true;
}

} // namespace

int cdinGetStatusType(const DigitalIoPars &block) { return block.flags & 1; }

int DinCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r) {
  const int type = cdevinfoGetModuleType(r, position) >= 0 ? r.p.hw.modules[position] : 0;
  IoCtrlInfo *info =
      io::ioCtrlCreate(BuildCDIN, parentPanel, decoration, position, &r, ostraHandleOf(&r).id, sizeof(DigitalIoPars));
  if (!info)
    return kErrBuild;
  DinCtrlSetDefaultParameters(info->panel);
  DinCtrlSetParameterInfo(info->panel, &r.p.io[position].digital);
  CtrlImportSetPanelHandle(r, position, info->panel);
  CtrlImportSetModuleType(r, position, type);
  info->busy = 0;
  cdinSetConfigToControl(*info);
  DisplayPanel(info->panel);
  return info->panel;
}

void DinCtrlDiscard(int panel) { io::ioCtrlDiscard(panel); }
void DinResizeCtrl(int panel) { io::ioCtrlResize(panel); }
IoCtrlInfo *DinCtrlGetInfoData(int panel) { return io::ioCtrlInfo(panel); }
int DinCtrlGetParameterInfo(int panel, DigitalIoPars *block) { return io::ioCtrlGetParameterInfo(panel, block); }
int DinCtrlSetParameterInfo(int panel, const DigitalIoPars *block) { return io::ioCtrlSetParameterInfo(panel, block); }

void DinCtrlSetDefaultParameters(int panel) {
  if (IoCtrlInfo *info = io::ioCtrlInfo(panel)) {
    DigitalIoPars &d = pars(*info);
    d.pulseCount = 0;
    d.flags = 0;
    d.unitOrMeasType = 0;
    d.pulseLength = 100;
  }
}

void DinCtrlSetParametersToControl(int panel) {
  if (IoCtrlInfo *info = io::ioCtrlInfo(panel)) {
    cdinUpdateLanguage(*info);
    cdinSetConfigToControl(*info);
  }
}

void DinCtrlGetParametersFromControl(int panel) {
  if (IoCtrlInfo *info = io::ioCtrlInfo(panel))
    cdinGetConfigFromControl(*info, 0);
}

void DinCtrlUpdateLanguage(int panel) {
  if (IoCtrlInfo *info = io::ioCtrlInfo(panel))
    cdinUpdateLanguage(*info);
}

void DinCtrlCheckLimits(int panel) {
  if (IoCtrlInfo *info = io::ioCtrlInfo(panel))
    cdinCheckLimits(pars(*info));
}

void cdinCheckLimits(DigitalIoPars &block) {
  block.pulseCount = static_cast<std::uint16_t>(io::clampPulseCount(block.pulseCount));
  block.pulseLength = static_cast<std::uint8_t>(io::clampPulseLength(block.pulseLength));
  block.reserved = 0;
  block.flags &= 0x7F;
}

int DinCtrlGetParamValue(int panel, int entry, int sub, char *text, const DigitalIoPars &block, DeviceConfig &r,
                         int position) {
  const bool meter = io::dinVisibility(CtrlImportGetDinFunction(r, position), cdinGetStatusType(block) != 0).meterGroup;
  return paramValue(
      panel, entry, sub, text, block,
      [](const DigitalIoPars &d) { return (d.flags & 1) ? std::string("---") : unitText(d.unitOrMeasType); },
      [](const DigitalIoPars &d) { return unitText(d.unitOrMeasType & kUnitBits); }, kWordInput, meter);
}

void DinCtrlSetOutputDirection(IoCtrlInfo *info) {
  if (info)
    postSwap(*info, true);
}

int cdinPanelCallback(int panel, int control, int event, int eventData1, int eventData2) {
  return panelCallback(panel, control, event, eventData1, eventData2, kHelp, static_cast<int>(std::size(kHelp)),
                       [](int, IoCtrlInfo &info, int c) {
                         if (c == CDIN_SETOUT)
                           DinCtrlSetOutputDirection(&info);
                         else if (cdinGetConfigFromControl(info, c))
                           cdinSetConfigToControl(info);
                       });
}

} // namespace qxm::ostra

int cmCDIN(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return qxm::ostra::cdinPanelCallback(panel, control, event, eventData1, eventData2);
}
