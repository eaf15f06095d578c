// The I/O positions: the module-type byte chooses the live block of each position (digital
// or analog output), which is defaulted, transferred, buffered and printed by kind; one
// control per position lies over its slot on the I/O pages and edits a copy of the block,
// which the record takes back after every committed change.
#include "qxm/sorn/pages/cmodule.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/depend.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/pages/canout.h"
#include "qxm/sorn/pages/dioctrl.h"
#include "qxm/sorn/panels/cio.h"

#include <qxm/drivercore/ring.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/io/analog.h>
#include <qxm/io/import.h>
#include <qxm/io/panel.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>

namespace qxm::sorn {

namespace {

constexpr int kNoModule = 0xFF;
constexpr std::uint8_t kSelfMonitor = 0x20;
constexpr std::uint16_t kFirstMeter = 0x0800;

bool placed(int p) { return p >= 0 && p < kIoPlaces; }
int kindOf(const DeviceConfig &r, int p) { return cdevinfoGetModuleType(r, p); }
bool isDigital(const DeviceConfig &r, int p) {
  const int kind = kindOf(r, p);
  return kind == devinfo::kIoDigitalIn || kind == devinfo::kIoDigitalOut;
}
bool isAnOut(const DeviceConfig &r, int p) { return kindOf(r, p) == devinfo::kIoAnalogOut; }
SornDigitalPars &digital(DeviceConfig &r, int p) { return r.p.io[p].digital; }

int &handleOf(DeviceConfig &r, int p) { return r.panel(SornPanelSlot(SLOT_IOCTRL_0 + p)); }

// One position, or positions 0-5 in turn for -1, stopping at the first negative result; any
// other position outside 0-5 runs nothing.
template <class F> int eachPosition(int position, F f) { return io::eachPosition(position, kIoPlaces, f); }

// What the page does with the control of a kind; a kind without a row has no control.
struct ControlKind {
  int kind;
  int (*build)(int parentPanel, int decoration, int position, DeviceConfig &r);
  void (*discard)(int handle);
  void (*copyTo)(DeviceConfig &r, int position, int handle);
  void (*copyFrom)(DeviceConfig &r, int position, int handle);
  void (*readPanel)(int handle);
  void (*check)(int handle, io::AnoutCheck how);
  // The same check on the record's block, for a position whose control is not built.
  void (*checkBlock)(DeviceConfig &r, int position, io::AnoutCheck how);
  void (*show)(int handle);
  void (*language)(int handle);
  void (*resize)(int handle);
};

const ControlKind kControlKinds[] = {
    {devinfo::kIoDigitalIn, DinCtrlBuild, DinCtrlDiscard,
     [](DeviceConfig &r, int p, int h) { DinCtrlSetParameterInfo(h, &r.p.io[p].digital); },
     [](DeviceConfig &r, int p, int h) { DinCtrlGetParameterInfo(h, &r.p.io[p].digital); },
     DinCtrlGetParametersFromControl, [](int h, io::AnoutCheck) { DinCtrlCheckLimits(h); },
     [](DeviceConfig &r, int p, io::AnoutCheck) { cdinCheckLimits(r.p.io[p].digital); }, DinCtrlSetParametersToControl,
     DinCtrlUpdateLanguage, DinResizeCtrl},
    {devinfo::kIoDigitalOut, DoutCtrlBuild, DoutCtrlDiscard,
     [](DeviceConfig &r, int p, int h) { DoutCtrlSetParameterInfo(h, &r.p.io[p].digital); },
     [](DeviceConfig &r, int p, int h) { DoutCtrlGetParameterInfo(h, &r.p.io[p].digital); },
     DoutCtrlGetParametersFromControl, [](int h, io::AnoutCheck) { DoutCtrlCheckLimits(h); },
     [](DeviceConfig &r, int p, io::AnoutCheck) { cdoutCheckBlock(r, p, r.p.io[p].digital); },
     DoutCtrlSetParametersToControl, DoutCtrlUpdateLanguage, DoutResizeCtrl},
    {devinfo::kIoAnalogOut, AnOutCtrlBuild, AnOutCtrlDiscard,
     [](DeviceConfig &r, int p, int h) { AnoutCtrlSetParameterInfo(h, &r.p.io[p].anout); },
     [](DeviceConfig &r, int p, int h) { AnoutCtrlGetParameterInfo(h, &r.p.io[p].anout); },
     AnoutCtrlGetParametersFromControl, AnoutCtrlCheckLimits,
     [](DeviceConfig &r, int p, io::AnoutCheck how) {
       const SornAnOutPars stored = r.p.io[p].anout;
       canoutCheckLimits(r, r.p.io[p].anout, io::LinearRule::Keep,
                         how == io::AnoutCheck::KeepStored ? &stored : nullptr);
     },
     AnoutCtrlSetParametersToControl, AnoutCtrlUpdateLanguage, AnOutResizeCtrl},
};

const ControlKind *controlOf(const DeviceConfig &r, int p) {
  const int kind = kindOf(r, p);
  for (const ControlKind &k : kControlKinds)
    if (k.kind == kind)
      return &k;
  return nullptr;
}

// A page step with the position's control: nothing without one (a handle below 1).
template <class F> void withControl(DeviceConfig &r, int position, F f) {
  eachPosition(position, [&](int p) {
    const ControlKind *k = controlOf(r, p);
    if (k && handleOf(r, p) > 0)
      f(*k, p, handleOf(r, p));
    return 0;
  });
}

// The I/O page of each position and the slot its control covers.
constexpr SornPanelSlot kPageOf[kIoPlaces] = {SLOT_CIO_1_2, SLOT_CIO_1_2, SLOT_CIO_3_4,
                                              SLOT_CIO_3_4, SLOT_CIO_5_6, SLOT_CIO_5_6};
int *const kSlotOf[kIoPlaces] = {&CIO_1_2_IO1, &CIO_1_2_IO2, &CIO_3_4_IO3, &CIO_3_4_IO4, &CIO_5_6_IO5, &CIO_5_6_IO6};

SornAnOutPars anoutBlock(std::uint16_t quantity, float x0, float x1, float x2, float y0, float y1, float y2) {
  SornAnOutPars a{};
  a.measType = quantity;
  a.x[0] = x0, a.x[1] = x1, a.x[2] = x2;
  a.y[0] = y0, a.y[1] = y1, a.y[2] = y2;
  a.gain = 100.0f;
  return a;
}

} // namespace

// The defaults the device's own tables hold: exponent 1, flags 0x64, an output's time 128.
const SornDigitalPars cdinDefault{0, 0, 0, 1, 0x64, 0};
const SornDigitalPars cdoutDefault{0, 0, 0, 1, 0x64, 128};
const SornAnOutPars canoutDefault = anoutBlock(0, 0, 50, 100, 0, 10, 20);
const SornAnOutPars canoutDefault1 = anoutBlock(269, -1150, 0, 1150, -20, 0, 20);
const SornAnOutPars canoutDefault2 = anoutBlock(273, -1150, 0, 1150, -20, 0, 20);
const SornAnOutPars canoutDefault3 = anoutBlock(277, 0, 575, 1150, 0, 10, 20);
const SornAnOutPars canoutDefault4 = anoutBlock(281, 48, 50, 52, 0, 10, 20);

// ---- defaults and functions ----

void cmoduleSetDefaultValue(DeviceConfig &r, int position) {
  static const SornAnOutPars *const kByPosition[] = {&canoutDefault1, &canoutDefault2, &canoutDefault3,
                                                     &canoutDefault4};
  eachPosition(position, [&](int p) {
    switch (kindOf(r, p)) {
    case devinfo::kIoAnalogOut:
      r.p.io[p].anout = p < 4 ? *kByPosition[p] : canoutDefault;
      // A default curve has its middle point on the line of its ends: the linear rule makes it
      // linear here, since the check of a read or a take keeps the flags a block holds.
      io::canoutLinearOut(r.p.io[p].anout);
      break;
    case devinfo::kIoDigitalIn: digital(r, p) = cdinDefault; break;
    case devinfo::kIoDigitalOut: digital(r, p) = cdoutDefault; break;
    default: break;
    }
    return 0;
  });
}

int cmoduleGetInputFunction(const DeviceConfig &r, int position) {
  return position >= 0 && position < kIoPositions ? r.p.io[position].digital.function : 0;
}

void cmoduleSetInputFunction(DeviceConfig &r, int position, int function) {
  if (kindOf(r, position) != devinfo::kIoDigitalIn)
    return;
  SornDigitalPars &d = digital(r, position);
  d.function = static_cast<std::uint16_t>(function);
  switch (function) {
  case 1: d.flags = static_cast<std::uint8_t>((d.flags | 0x01) & ~0x04); break;
  case 2: d.flags = static_cast<std::uint8_t>((d.flags & ~0x05) | 0x02); break;
  case 4: d.flags |= 0x05; break;
  default: break;
  }
}

int cmoduleGetOutputFunction(const DeviceConfig &r, int position) {
  return kindOf(r, position) == devinfo::kIoDigitalOut ? r.p.io[position].digital.function : 0;
}

void cmoduleSetOutputFunction(DeviceConfig &r, int position, int function) {
  if (kindOf(r, position) != devinfo::kIoDigitalOut)
    return;
  SornDigitalPars &d = digital(r, position);
  d.flags &= static_cast<std::uint8_t>(~kSelfMonitor);
  if (function == 0)
    d.unitCode = 0;
  else if (function == 2 && d.unitCode == 0)
    d.unitCode = kFirstMeter;
  d.flags |= kDigitalOutputFlag;
}

int cmoduleIsValidOutputMeter(const DeviceConfig &r, int position) {
  return cmoduleGetOutputFunction(r, position) == 2 ? 1 : 0;
}

int cmoduleGetDigitalOutputMask(const DeviceConfig &r) {
  int mask = 0;
  for (int p = 0; p < kIoPlaces; ++p)
    if (kindOf(r, p) == devinfo::kIoDigitalOut)
      mask |= 1 << p;
  return mask;
}

// ---- the controls ----

int cmoduleGetIoPanelHandle(const DeviceConfig &r, int position) {
  return placed(position) ? r.panel(kPageOf[position]) : -1;
}
int cmoduleGetDecorationId(const DeviceConfig &, int position) { return placed(position) ? *kSlotOf[position] : -1; }
int cmoduleGetIoControlHandle(const DeviceConfig &r, int position) {
  // Positions 6 and 7 have no place on a page: their handles are never set.
  return placed(position) ? r.panel(SornPanelSlot(SLOT_IOCTRL_0 + position)) : -1;
}

void cmoduleCopyToControlData(DeviceConfig &r, int position) {
  withControl(r, position, [&](const ControlKind &k, int p, int h) { k.copyTo(r, p, h); });
}

void cmoduleCopyFromControlData(DeviceConfig &r, int position) {
  if (position < 0)
    return;
  withControl(r, position, [&](const ControlKind &k, int p, int h) { k.copyFrom(r, p, h); });
}

int cmoduleCreateIo(DeviceConfig &r, int position) {
  if (position >= 0 && !placed(position))
    return -1;
  return eachPosition(position, [&](int p) {
    const int page = cmoduleGetIoPanelHandle(r, p);
    if (page < 0)
      return -1;
    const ControlKind *k = controlOf(r, p);
    const int handle = k ? k->build(page, *kSlotOf[p], p, r) : 0;
    handleOf(r, p) = handle;
    cmoduleCopyToControlData(r, p);
    cmoduleSetConfigToPanel(r, p);
    return handle;
  });
}

namespace {
// The call carries the record's full address and the position, never the record: a device
// removed in between is simply not found.
void deferredCreateIo(void *pair) {
  const auto packed = reinterpret_cast<std::uintptr_t>(pair);
  const int position = static_cast<int>(packed & 0x0F);
  if (DeviceConfig *r = devGetConfigFromAddr(static_cast<int>(packed >> 4)))
    cmoduleCreateIo(*r, position);
}
} // namespace

void cmoduleDelayedCreateIo(DeviceConfig &r, int position) {
  eachPosition(position, [&](int p) {
    const std::uintptr_t pair =
        (static_cast<std::uintptr_t>(static_cast<unsigned>(utilsGetDevAddr(r))) << 4) | static_cast<unsigned>(p);
    PostDeferredCall(deferredCreateIo, reinterpret_cast<void *>(pair));
    return 0;
  });
}

void cmoduleDiscardIoControlPanel(DeviceConfig &r, int position) {
  if (!placed(position) || handleOf(r, position) <= 0)
    return;
  DiscardPanel(handleOf(r, position));
  handleOf(r, position) = -1;
}

void cmoduleDiscardIO(DeviceConfig &r, int position) {
  eachPosition(position, [&](int p) {
    // Only a module that goes away takes its references along: closing the notebook (every
    // position) keeps the logic sources and the mean synchronisation that name an input.
    if (position != -1)
      dependResetInOuts(r, p);
    const int handle = handleOf(r, p);
    if (handle < 0)
      return 0;
    if (const ControlKind *k = controlOf(r, p)) {
      if (handle > 0)
        k->discard(handle);
    } else if (kindOf(r, p) != devinfo::kIoAnalogIn) {
      cmoduleDiscardIoControlPanel(r, p);
    }
    handleOf(r, p) = -1;
    return 0;
  });
}

void cmoduleGetConfigFromPanel(DeviceConfig &r, int position) {
  withControl(r, position, [&](const ControlKind &k, int p, int h) {
    k.readPanel(h);
    cmoduleCopyFromControlData(r, p);
  });
}

void cmoduleCheckLimits(DeviceConfig &r, int position, io::AnoutCheck how) {
  if (position == -1)
    drivercore::pageTrace("cmoduleCheckLimits");
  eachPosition(position, [&](int p) {
    const ControlKind *k = controlOf(r, p);
    if (!k)
      return 0;
    const int h = handleOf(r, p);
    // Without its control (the notebook closed) the record's block is checked all the same: a
    // read or a load commits the set the notebook, once open, shows and a take writes.
    if (h <= 0) {
      k->checkBlock(r, p, how);
      return 0;
    }
    // The record is the master: a check right after a read committed repairs what was read,
    // not the older copy the control still holds. Every commit hands the control's copy to
    // the record at once, so no edit is lost by this.
    k->copyTo(r, p, h);
    k->check(h, how);
    cmoduleCopyFromControlData(r, p);
    return 0;
  });
}

void cmoduleSetConfigToPanel(DeviceConfig &r, int position) {
  if (position == -1)
    drivercore::pageTrace("cmoduleSetConfigToPanel");
  withControl(r, position, [&](const ControlKind &k, int p, int h) {
    cmoduleCopyToControlData(r, p);
    k.show(h);
  });
}

void cmoduleUpdateLanguage(DeviceConfig &r, int position) {
  withControl(r, position, [&](const ControlKind &k, int, int h) { k.language(h); });
}

void cmoduleResize(DeviceConfig &r, int position) {
  withControl(r, position, [&](const ControlKind &k, int, int h) { k.resize(h); });
}

// ---- registers and buffer rows ----

int cmoduleGetIoAddr(const DeviceConfig &r, int position) {
  if (position < 0 || position >= kIoPositions)
    return 0;
  if (isAnOut(r, position))
    return kAnOutRegister + kAnOutRegisters * position;
  return isDigital(r, position) ? kDigitalRegister + kDigitalRegisters * position : 0;
}

int cmoduleGetIoSize(const DeviceConfig &r, int position) {
  if (position < 0 || position >= kIoPositions)
    return 0;
  if (isAnOut(r, position))
    return static_cast<int>(sizeof(SornAnOutPars));
  return isDigital(r, position) ? static_cast<int>(sizeof(SornDigitalPars)) : 0;
}

int cmoduleReadData(DeviceConfig &r, int position) {
  return eachPosition(position, [&](int p) {
    const int size = cmoduleGetIoSize(r, p);
    if (size == 0)
      return 0;
    std::uint8_t image[sizeof(SornAnOutPars)] = {};
    const int rc = configReadImage(utilsGetDevAddr(r), cmoduleGetIoAddr(r, p), size / 2, image);
    if (rc < 0)
      return rc;
    cmoduleGetParsFromBuffer(r, p, image);
    return rc;
  });
}

int cmoduleWriteData(DeviceConfig &r, int position) {
  const int rc = eachPosition(position, [&](int p) {
    const int size = cmoduleGetIoSize(r, p);
    if (r.p.hw.modules[p] == kNoModule || size == 0)
      return 0;
    std::uint8_t image[sizeof(SornAnOutPars)] = {};
    cmoduleSetParsToBuffer(r, p, image);
    return configWriteImage(utilsGetDevAddr(r), cmoduleGetIoAddr(r, p), size / 2, image);
  });
  return position == -1 && rc > 0 ? 0 : rc;
}

void cmoduleSetDigitalParsToBuffer(DeviceConfig &r, int p, std::uint8_t *image) {
  if (!image || p < 0 || p >= kIoPositions)
    return;
  cmoduleCopyFromControlData(r, p);
  if (kindOf(r, p) == devinfo::kIoDigitalIn)
    DinCtrlSetParsToBuffer(digital(r, p), image);
  else if (kindOf(r, p) == devinfo::kIoDigitalOut)
    DoutCtrlSetParsToBuffer(digital(r, p), image);
}

void cmoduleGetDigitalParsFromBuffer(DeviceConfig &r, int p, const std::uint8_t *image) {
  if (!image || p < 0 || p >= kIoPositions)
    return;
  if (kindOf(r, p) == devinfo::kIoDigitalIn)
    DinCtrlGetParsFromBuffer(digital(r, p), image);
  else if (kindOf(r, p) == devinfo::kIoDigitalOut)
    DoutCtrlGetParsFromBuffer(digital(r, p), image);
  cmoduleCopyToControlData(r, p);
}

void cmoduleSetAnOutParsToBuffer(DeviceConfig &r, int p, std::uint8_t *image) {
  if (!image || p < 0 || p >= kIoPositions)
    return;
  cmoduleCopyFromControlData(r, p);
  if (isAnOut(r, p))
    AnoutCtrlSetParsToBuffer(r.p.io[p].anout, image);
}

void cmoduleGetAnOutParsFromBuffer(DeviceConfig &r, int p, const std::uint8_t *image) {
  if (!image || p < 0 || p >= kIoPositions)
    return;
  if (isAnOut(r, p))
    AnoutCtrlGetParsFromBuffer(r.p.io[p].anout, image);
  cmoduleCopyToControlData(r, p);
}

void cmoduleSetParsToBuffer(DeviceConfig &r, int p, std::uint8_t *image) {
  if (isAnOut(r, p))
    cmoduleSetAnOutParsToBuffer(r, p, image);
  else
    cmoduleSetDigitalParsToBuffer(r, p, image);
}

void cmoduleGetParsFromBuffer(DeviceConfig &r, int p, const std::uint8_t *image) {
  if (isAnOut(r, p))
    cmoduleGetAnOutParsFromBuffer(r, p, image);
  else
    cmoduleGetDigitalParsFromBuffer(r, p, image);
}

// ---- printout ----

int cmoduleGetDigitalParamValue(DeviceConfig &r, int position, int index, int subIndex, char *S) {
  if (!S)
    return 0;
  S[0] = '\0';
  if (position < 0 || position >= kIoPositions)
    return 0;
  const int handle = cmoduleGetIoControlHandle(r, position);
  // The controls number their texts by what each shows; the printout numbers them by the
  // block's entries (1 function, 2 unit or quantity, 3 pulse value, 4 exponent, 5 settings,
  // 6 time), the same for both directions. 0: a text the control has not got (the exponent
  // is part of the pulse rate, an output shows none of the input's settings).
  static constexpr int kInputRow[7] = {0, 1, 2, 3, 0, 4, 5};
  static constexpr int kOutputRow[7] = {0, 5, 1, 2, 0, 0, 3};
  if (index < 0 || index > 6)
    return 0;
  const int kind = kindOf(r, position);
  // The direction is the control the page shows for the position (a relay is an output
  // whatever its settings byte holds).
  if (index == 5 && subIndex == 7 && (kind == devinfo::kIoDigitalIn || kind == devinfo::kIoDigitalOut)) {
    std::snprintf(S, kParamTextCapacity, "%s", io::word(kind == devinfo::kIoDigitalOut ? 213 : 212).c_str());
    return 0;
  }
  switch (kind) {
  case devinfo::kIoDigitalIn:
    return kInputRow[index] ? DinCtrlGetParamValue(handle, kInputRow[index], subIndex, S, digital(r, position)) : 0;
  case devinfo::kIoDigitalOut:
    return kOutputRow[index] ? DoutCtrlGetParamValue(handle, kOutputRow[index], subIndex, S, digital(r, position), r)
                             : 0;
  default: return 0;
  }
}

int cmoduleGetAnoutParamValue(DeviceConfig &r, int position, int index, int subIndex, char *S) {
  if (!S)
    return 0;
  S[0] = '\0';
  if (position >= 0 && position < kIoPositions && isAnOut(r, position))
    AnoutCtrlGetParamValue(cmoduleGetIoControlHandle(r, position), index, subIndex, S, r.p.io[position].anout, &r,
                           position);
  return 0;
}

// ---- what the controls ask of the record ----

namespace {

// The Sorn I/O page as the shared control import steps see it.
class SornIoPage final : public io::ModuleIoPage<DeviceConfig> {
public:
  explicit SornIoPage(DeviceConfig &r) : ModuleIoPage(r) {}
  int positions() const override { return kIoPlaces; }
  void setControlHandle(int p, int handle) override {
    if (placed(p))
      handleOf(r_, p) = handle;
  }
  // This family keeps no synchronisation interval and no meter display exponent.
  int syncInterval() const override { return 0; }
  void setSyncInterval(int) override {}
  int meterExponent(int) const override { return 0; }
  void setMeterExponent(int, int) override {}
  const char *logicText(int, bool) const override { return nullptr; }
};

} // namespace

// What the controls call, on this family's record: each forwards to the shared steps over
// the page above.
void CtrlImportUpdateControlParameters(DeviceConfig &r, int position) { cmoduleCopyFromControlData(r, position); }
void CtrlImportGetControlParameters(DeviceConfig &r, int position) { cmoduleCopyToControlData(r, position); }
int CtrlImportGetDinFunction(DeviceConfig &r, int position) {
  return io::ctrlImportGetDinFunction(SornIoPage(r), position);
}
void CtrlImportSetDinFunction(DeviceConfig &r, int position, int function) {
  io::ctrlImportSetDinFunction(SornIoPage(r), position, function);
}
int CtrlImportGetDoutFunction(DeviceConfig &r, int position) {
  return io::ctrlImportGetDoutFunction(SornIoPage(r), position);
}
void CtrlImportSetDoutFunction(DeviceConfig &r, int position, int function) {
  io::ctrlImportSetDoutFunction(SornIoPage(r), position, function);
}
void CtrlImportDigitalDirectionNotify(DeviceConfig &r, int handle, int position, int direction) {
  // The references to the position go while it still holds its old kind: an input that
  // becomes an output takes the logic and mean references to it along.
  io::ctrlImportDigitalDirectionNotify(SornIoPage(r), handle, position, direction);
}
void CtrlImportSetPanelHandle(DeviceConfig &r, int position, int handle) {
  SornIoPage(r).setControlHandle(position, handle);
}
void CtrlImportSetModuleType(DeviceConfig &r, int position, int type) { SornIoPage(r).setTypeByte(position, type); }
void CtrlImportSetSyncIntervall(DeviceConfig &, int, int) {}
int CtrlImportGetSyncIntervall(const DeviceConfig &, int) { return 0; }
void CtrlImportUpdateDoutMeterMenu(DeviceConfig &) {}

// Kept apart from Ostra's: the catalogue is Sorn's own quantity view, its units without prefix bits.
int CtrlImportIsMeasTypeValid(const DeviceConfig &r, int code) { return meastypeIsValid(meastypeView(r), code); }
int CtrlImportGetBasicMeasType(const DeviceConfig &r, int code) {
  return meastypeGetBasicMeasType(r.p.mean.meanType, code);
}
std::string CtrlImportGetMeasTypeName(const DeviceConfig &r, int code) {
  std::string name;
  meastypeGetMeasTypeName(r.p.mean.meanType, code, name);
  return name;
}
std::string CtrlImportGetMeasUnit(const DeviceConfig &r, int code) {
  char text[framework::kUnitTextSize] = "";
  framework::unitString(meastypeGetUnitCode(meastypeView(r), code) & 0x07FF, text);
  return text;
}
float CtrlImportGetNominalValue(const DeviceConfig &r, int code, int rangeFlag) {
  return meastypeGetNennVal(meastypeView(r), code, rangeFlag);
}
void CtrlImportGetNominalRange(const DeviceConfig &r, int code, float *low, float *high, int rangeFlag) {
  meastypeGetNennRange(meastypeView(r), code, low, high, rangeFlag);
}
int CtrlImportAddToListControl(const DeviceConfig &r, int panel, int, int control, int code) {
  return meastypeAddToListControl(meastypeView(r), panel, control, code);
}
float CtrlImportSetScaledVal(const DeviceConfig &r, float value, int code, int *unit) {
  return cmeasSetScaledVal(r, value, code, unit);
}
float CtrlImportGetScaledVal(const DeviceConfig &r, float value, int code) { return cmeasGetScaledVal(r, value, code); }
void CtrlImportGetOutputRange(const DeviceConfig &, int, float *low, float *high) {
  io::ctrlImportGetOutputRange(low, high);
}
const char *CtrlImportGetOutputUnit(const DeviceConfig &, int) { return io::ctrlImportGetOutputUnit(); }

} // namespace qxm::sorn
