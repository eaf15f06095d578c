// The I/O positions: type bytes choose the live block of each position (digital part or
// analog output), which is defaulted, transferred and buffered by kind; the digital rules
// keep the synchronisation sources, meters and logic outputs that name a position consistent.
#include "qxm/ostra/pages/cmodule.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/anoutctrl.h"
#include "qxm/ostra/pages/cclock.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/pages/cmeters.h"
#include "qxm/ostra/core/depend.h"
#include "qxm/ostra/pages/dioctrl.h"
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/panels/cio.h"

#include <qxm/io/import.h>
#include <qxm/logic/output.h>
#include <qxm/measurement/meastype.h>

#include <cstdint>
#include <cstring>

#include <qxm/ui/ui.h>

namespace qxm::ostra {
using namespace qxm::measurement;
using namespace qxm::logic;
namespace {

constexpr int kAnalogFirst = 2350;
constexpr int kFirstAnalogPosition = 7;
constexpr std::uint16_t kFirstMeterQuantity = 0x0700;
constexpr int kRelayMask = 0x50;
constexpr int kSwitchable = 0x08;
constexpr std::uint8_t kFlagState = 0x01, kFlagRising = 0x02, kFlagTariff = 0x04;
constexpr std::uint8_t kFlagSelfMonitor = 0x20, kFlagOutput = 0x80;
constexpr int kSyncBits = kSyncClock | kSyncMean1 | kSyncMean2 | kSyncLogger;

// The I/O page panel each position's control lies on.
constexpr int kPageOf[kIoSlots] = {PNL_CIO_1_3, PNL_CIO_1_3, PNL_CIO_1_3, PNL_CIO_4_5,   PNL_CIO_4_5,  PNL_CIO_6_7,
                                   PNL_CIO_6_7, PNL_CIO_8_9, PNL_CIO_8_9, PNL_CIO_10_11, PNL_CIO_10_11};

bool valid(int position) { return position >= 0 && position < kIoSlots; }
int kindOf(const DeviceConfig &r, int position) { return cdevinfoGetModuleType(r, position); }
bool isDigital(const DeviceConfig &r, int p) {
  const int k = kindOf(r, p);
  return k == kModuleDigitalIn || k == kModuleDigitalOut;
}
bool isAnalogOut(const DeviceConfig &r, int p) { return p >= kFirstAnalogPosition && kindOf(r, p) == kModuleAnalogOut; }
// Synchronisation sources are the digital inputs at positions 1 and 5-10.
bool isSyncSource(int p) { return p == 1 || (p >= 5 && p < kIoSlots); }

// Runs f for one position, or for all in turn stopping at the first negative result; a
// position outside 0-10 other than -1 gives 0 and runs nothing.
template <class F> int eachPosition(int position, F f) { return io::eachPosition(position, kIoSlots, f); }

// The synchronisation references, in the order they are released.
struct SyncRef {
  int bit;
  std::uint16_t (*get)(const DeviceConfig &);
  void (*set)(DeviceConfig &, std::uint16_t);
};
const SyncRef kSyncRefs[4] = {
    {kSyncMean1, [](const DeviceConfig &r) { return cmeanGetSync(r, 0); },
     [](DeviceConfig &r, std::uint16_t v) { cmeanSetSync(r, 0, v); }},
    {kSyncMean2, [](const DeviceConfig &r) { return cmeanGetSync(r, 1); },
     [](DeviceConfig &r, std::uint16_t v) { cmeanSetSync(r, 1, v); }},
    {kSyncClock, cclockGetSync, cclockSetSync},
    {kSyncLogger, cloggerGetSync, cloggerSetSync},
};

// Register image of the live block of a position.
void packLive(const DeviceConfig &r, int p, std::uint8_t *image) {
  if (isAnalogOut(r, p))
    std::memcpy(image, &r.p.io[p].analogOut, sizeof(AnOutPars));
  else if (isDigital(r, p))
    std::memcpy(image, &r.p.io[p].digital, sizeof(DigitalIoPars));
}
void unpackLive(DeviceConfig &r, int p, const std::uint8_t *image) {
  if (isAnalogOut(r, p))
    std::memcpy(&r.p.io[p].analogOut, image, sizeof(AnOutPars));
  else if (isDigital(r, p))
    std::memcpy(&r.p.io[p].digital, image, sizeof(DigitalIoPars));
}

} // namespace

// ---- defaults, sizes, handles ----

void cmoduleSetDefaultValue(DeviceConfig &r, int position) {
  eachPosition(position, [&](int p) {
    switch (kindOf(r, p)) {
    case kModuleAnalogOut: r.p.io[p].analogOut = canoutDefault; break;
    case kModuleDigitalIn:
      r.p.io[p].digital = cdinDefault;
      // A new input starts with the plain display exponent of its external meter.
      cmetersSetDefaultExponent(r, p);
      break;
    case kModuleDigitalOut: r.p.io[p].digital = cdoutDefault; break;
    default: break;
    }
    return 0;
  });
}

int cmoduleGetIoSize(const DeviceConfig &r, int position) {
  if (!valid(position))
    return 0;
  if (isAnalogOut(r, position))
    return static_cast<int>(sizeof(AnOutPars));
  return isDigital(r, position) ? static_cast<int>(sizeof(DigitalIoPars)) : 0;
}

int cmoduleGetIoAddr(const DeviceConfig &r, int position) {
  if (!valid(position))
    return 0;
  if (isAnalogOut(r, position))
    return kAnalogFirst + 20 * (position - kFirstAnalogPosition);
  return isDigital(r, position) ? kDigitalIoFirst + kDigitalIoRegisters * position : 0;
}

int cmoduleGetIoPanelHandle(const DeviceConfig &r, int position) {
  return valid(position) ? r.panels[kPageOf[position]] : -1;
}

int cmoduleGetIoControlHandle(const DeviceConfig &r, int position) {
  return valid(position) ? r.ioControl[position] : -1;
}

// ---- controls ----

namespace {

// What the page does with the control of a kind; a kind without a row has no control. A
// handle below 1 does nothing in any of these.
struct ControlKind {
  int kind;
  int (*build)(int parentPanel, int decoration, int position, DeviceConfig &r);
  void (*discard)(int handle);
  void (*copyTo)(DeviceConfig &r, int position, int handle);
  void (*copyFrom)(DeviceConfig &r, int position, int handle);
  void (*readPanel)(int handle);
  // Checks the position's block; a kind whose block lives in its control checks there.
  void (*check)(DeviceConfig &r, int position, int handle, io::AnoutCheck how);
  void (*show)(int handle);
  void (*language)(int handle);
  void (*resize)(int handle);
};

// The digital blocks are checked in their control, which then hands them back to the record.
template <void (*Check)(int)> void checkInControl(DeviceConfig &r, int position, int handle, io::AnoutCheck) {
  if (handle <= 0)
    return;
  Check(handle);
  cmoduleCopyFromControlData(r, position);
}

const ControlKind kControlKinds[] = {
    {kModuleDigitalIn, DinCtrlBuild, DinCtrlDiscard,
     [](DeviceConfig &r, int p, int h) { DinCtrlSetParameterInfo(h, &r.p.io[p].digital); },
     [](DeviceConfig &r, int p, int h) { DinCtrlGetParameterInfo(h, &r.p.io[p].digital); },
     DinCtrlGetParametersFromControl, checkInControl<DinCtrlCheckLimits>, DinCtrlSetParametersToControl,
     DinCtrlUpdateLanguage, DinResizeCtrl},
    {kModuleDigitalOut, DoutCtrlBuild, DoutCtrlDiscard,
     [](DeviceConfig &r, int p, int h) { DoutCtrlSetParameterInfo(h, &r.p.io[p].digital); },
     [](DeviceConfig &r, int p, int h) { DoutCtrlGetParameterInfo(h, &r.p.io[p].digital); },
     DoutCtrlGetParametersFromControl, checkInControl<DoutCtrlCheckLimits>, DoutCtrlSetParametersToControl,
     DoutCtrlUpdateLanguage, DoutResizeCtrl},
    {kModuleAnalogOut, AnOutCtrlBuild, AnOutCtrlDiscard,
     [](DeviceConfig &r, int p, int) { anoutCtrlCopyToControl(r, p); },
     [](DeviceConfig &r, int p, int) { anoutCtrlCopyFromControl(r, p); }, AnoutCtrlGetParametersFromControl,
     [](DeviceConfig &r, int p, int, io::AnoutCheck how) { anoutCheckPosition(r, p, how); },
     AnoutCtrlSetParametersToControl, AnoutCtrlUpdateLanguage, AnOutResizeCtrl},
};

const ControlKind *controlOf(const DeviceConfig &r, int p) {
  const int kind = kindOf(r, p);
  if (kind == kModuleAnalogOut && p < kFirstAnalogPosition)
    return nullptr;
  for (const ControlKind &k : kControlKinds)
    if (k.kind == kind)
      return &k;
  return nullptr;
}

// The boxes the positions' controls lie on.
int *const kDecorationOf[kIoSlots] = {&CIO_1_3_IO1, &CIO_1_3_IO2,    &CIO_1_3_IO3,   &CIO_4_5_IO4,
                                      &CIO_4_5_IO5, &CIO_6_7_IO6,    &CIO_6_7_IO7,   &CIO_8_9_IO8,
                                      &CIO_8_9_IO9, &CIO_10_11_IO10, &CIO_10_11_IO11};

// A page step with the position's control: nothing without one (handle below 1).
template <class F> void withControl(DeviceConfig &r, int position, F f) {
  eachPosition(position, [&](int p) {
    const ControlKind *k = controlOf(r, p);
    if (k && r.ioControl[p] > 0)
      f(*k, p, r.ioControl[p]);
    return 0;
  });
}

} // namespace

int cmoduleGetDecorationId(const DeviceConfig &, int position) {
  return valid(position) ? *kDecorationOf[position] : -1;
}

void cmoduleCopyToControlData(DeviceConfig &r, int position) {
  withControl(r, position, [&](const ControlKind &k, int p, int h) {
    if (k.copyTo)
      k.copyTo(r, p, h);
  });
}

void cmoduleCopyFromControlData(DeviceConfig &r, int position) {
  if (!valid(position))
    return;
  withControl(r, position, [&](const ControlKind &k, int p, int h) {
    if (k.copyFrom)
      k.copyFrom(r, p, h);
  });
}

int cmoduleCreateIo(DeviceConfig &r, int position) {
  return eachPosition(position, [&](int p) {
    const int page = cmoduleGetIoPanelHandle(r, p);
    if (page < 0)
      return -1;
    const ControlKind *k = controlOf(r, p);
    const int handle = k && k->build ? k->build(page, *kDecorationOf[p], p, r) : 0;
    r.ioControl[p] = handle;
    cmoduleCopyToControlData(r, p);
    cmoduleSetConfigToPanel(r, p);
    return handle;
  });
}

namespace {
void deferredCreateIo(void *pair) {
  const auto packed = reinterpret_cast<std::uintptr_t>(pair);
  const int position = static_cast<int>(packed & 0x0F);
  if (DeviceConfig *r = ostraResolve(RecordHandle{packed >> 4}))
    cmoduleCreateIo(*r, position);
}
} // namespace

void cmoduleDelayedCreateIo(DeviceConfig &r, int position) {
  eachPosition(position, [&](int p) {
    // The call carries the record's handle, never the record: a device removed in between
    // is simply not found.
    const std::uintptr_t pair = (static_cast<std::uintptr_t>(ostraHandleOf(&r).id) << 4) | static_cast<unsigned>(p);
    PostDeferredCall(deferredCreateIo, reinterpret_cast<void *>(pair));
    return 0;
  });
}

void cmoduleDiscardIoControlPanel(DeviceConfig &r, int position) {
  if (!valid(position) || r.ioControl[position] <= 0)
    return;
  DiscardPanel(r.ioControl[position]);
  r.ioControl[position] = -1;
}

void cmoduleDiscardIO(DeviceConfig &r, int position) {
  eachPosition(position, [&](int p) {
    // Only a module that goes away takes its references along; closing the notebook keeps them.
    if (position != -1)
      dependResetInOuts(r, p);
    if (r.ioControl[p] < 0)
      return 0;
    if (const ControlKind *k = controlOf(r, p); k && k->discard) {
      if (r.ioControl[p] > 0)
        k->discard(r.ioControl[p]);
    } else if (kindOf(r, p) != kModuleAnalogIn) {
      cmoduleDiscardIoControlPanel(r, p);
    }
    r.ioControl[p] = -1;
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
  eachPosition(position, [&](int p) {
    if (const ControlKind *k = controlOf(r, p))
      k->check(r, p, r.ioControl[p], how);
    return 0;
  });
}
void cmoduleCheckLimits(DeviceConfig &r) { cmoduleCheckLimits(r, -1); }

int cmoduleSetConfigToPanel(DeviceConfig &r, int position) {
  withControl(r, position, [&](const ControlKind &k, int p, int h) {
    cmoduleCopyToControlData(r, p);
    k.show(h);
  });
  return 0;
}
int cmoduleSetConfigToPanel(DeviceConfig &r) { return cmoduleSetConfigToPanel(r, -1); }

void cmoduleUpdateLanguage(DeviceConfig &r, int position) {
  withControl(r, position, [&](const ControlKind &k, int, int h) { k.language(h); });
}

void cmoduleResize(DeviceConfig &r, int position) {
  withControl(r, position, [&](const ControlKind &k, int, int h) { k.resize(h); });
}

// ---- transfers ----

int cmoduleReadData(DeviceConfig &r, int position) {
  return eachPosition(position, [&](int p) {
    const int size = cmoduleGetIoSize(r, p);
    if (size == 0)
      return 0;
    std::uint8_t image[sizeof(AnOutPars)] = {};
    const int result = configReadData(utilsGetCurrentDeviceAddr(r), cmoduleGetIoAddr(r, p), size / 2, image);
    if (result >= 0) {
      unpackLive(r, p, image);
      cmoduleCopyToControlData(r, p);
    }
    return result;
  });
}

int cmoduleWriteData(DeviceConfig &r, int position) {
  const int result = eachPosition(position, [&](int p) {
    const int size = cmoduleGetIoSize(r, p);
    if (size == 0)
      return 0;
    std::uint8_t image[sizeof(AnOutPars)] = {};
    cmoduleCopyFromControlData(r, p);
    packLive(r, p, image);
    const int written = configWriteData(utilsGetCurrentDeviceAddr(r), cmoduleGetIoAddr(r, p), size / 2, image);
    if (written < 0)
      return written;
    // The device takes a clock-synchronising input only together with the clock's source.
    if (kindOf(r, p) == kModuleDigitalIn && (cmoduleGetInputFunction(r, p) & kSyncClock))
      return cclockWriteSynchronization(r);
    return written;
  });
  return position == -1 && result > 0 ? 0 : result;
}

// ---- buffer rows ----
// The control's copy goes into the record before a row is packed, and the record's block
// into the control after a row was unpacked.

namespace {
using PositionKind = bool (*)(const DeviceConfig &, int);

// A row of a position of the kind: the row's bytes as the control's block packs them.
template <class Row, class Pack>
void setRowToBuffer(DeviceConfig &r, int p, std::uint8_t *b, PositionKind is, Pack pack) {
  if (!b || !valid(p) || !is(r, p))
    return;
  cmoduleCopyFromControlData(r, p);
  Row row;
  std::memcpy(&row, b, sizeof row);
  pack(row);
  std::memcpy(b, &row, sizeof row);
}
template <class Row, class Unpack>
void getRowFromBuffer(DeviceConfig &r, int p, const std::uint8_t *b, PositionKind is, Unpack unpack) {
  if (!b || !valid(p) || !is(r, p))
    return;
  Row row;
  std::memcpy(&row, b, sizeof row);
  unpack(row);
  cmoduleCopyToControlData(r, p);
}
} // namespace

void cmoduleSetIoToBuffer(DeviceConfig &r, int p, std::uint8_t *b) {
  setRowToBuffer<DigitalIoPars>(r, p, b, isDigital,
                                [&](DigitalIoPars &row) { DinCtrlSetParsToBuffer(r.p.io[p].digital, &row); });
}
void cmoduleGetIoFromBuffer(DeviceConfig &r, int p, const std::uint8_t *b) {
  getRowFromBuffer<DigitalIoPars>(r, p, b, isDigital,
                                  [&](const DigitalIoPars &row) { DinCtrlGetParsFromBuffer(r.p.io[p].digital, &row); });
}
void cmoduleSetAnOutToBuffer(DeviceConfig &r, int p, std::uint8_t *b) {
  setRowToBuffer<AnOutPars>(r, p, b, isAnalogOut,
                            [&](AnOutPars &row) { AnoutCtrlSetParsToBuffer(r.p.io[p].analogOut, row); });
}
void cmoduleGetAnOutFromBuffer(DeviceConfig &r, int p, const std::uint8_t *b) {
  getRowFromBuffer<AnOutPars>(r, p, b, isAnalogOut,
                              [&](const AnOutPars &row) { AnoutCtrlGetParsFromBuffer(r.p.io[p].analogOut, row); });
}

#define QXM_CMODULE_ROW_WRAPPERS(n)                                                                       \
  void cmoduleSetIo##n##ToBuffer(DeviceConfig &r, std::uint8_t *b) { cmoduleSetIoToBuffer(r, n - 1, b); } \
  void cmoduleGetIo##n##FromBuffer(DeviceConfig &r, const std::uint8_t *b) { cmoduleGetIoFromBuffer(r, n - 1, b); }
QXM_CMODULE_IO_ROWS(QXM_CMODULE_ROW_WRAPPERS)
#undef QXM_CMODULE_ROW_WRAPPERS
#define QXM_CMODULE_AO_WRAPPERS(n)                                                                              \
  void cmoduleSetAnOut##n##ToBuffer(DeviceConfig &r, std::uint8_t *b) { cmoduleSetAnOutToBuffer(r, n - 1, b); } \
  void cmoduleGetAnOut##n##FromBuffer(DeviceConfig &r, const std::uint8_t *b) {                                 \
    cmoduleGetAnOutFromBuffer(r, n - 1, b);                                                                     \
  }
QXM_CMODULE_AO_ROWS(QXM_CMODULE_AO_WRAPPERS)
#undef QXM_CMODULE_AO_WRAPPERS

int cmoduleGetDigitalParamValue(DeviceConfig &r, int position, int index, int sub, char *text) {
  if (text)
    text[0] = '\0';
  if (!text || !valid(position))
    return 0;
  const int handle = r.ioControl[position];
  switch (kindOf(r, position)) {
  case kModuleDigitalIn: return DinCtrlGetParamValue(handle, index, sub, text, r.p.io[position].digital, r, position);
  case kModuleDigitalOut: return DoutCtrlGetParamValue(handle, index, sub, text, r.p.io[position].digital, r, position);
  default: return 0;
  }
}
int cmoduleGetAnoutParamValue(DeviceConfig &r, int position, int row, int sub, char *text) {
  if (text)
    text[0] = '\0';
  if (valid(position) && isAnalogOut(r, position))
    AnoutCtrlGetParamValue(r.ioControl[position], row, sub, text, r.p.io[position].analogOut, &r, position);
  return 0;
}

// ---- input rules ----

int cmoduleGetInputFunction(const DeviceConfig &r, int position) {
  if (!valid(position) || kindOf(r, position) != kModuleDigitalIn)
    return 0;
  const auto number = static_cast<std::uint16_t>(position + 1);
  int bits = 0;
  for (const SyncRef &ref : kSyncRefs)
    if (ref.get(r) == number)
      bits |= ref.bit;
  if (bits)
    return bits | 3;
  const std::uint8_t flags = r.p.io[position].digital.flags;
  if (flags & kFlagTariff)
    return flags & kFlagState ? 7 : 0;
  return flags & kFlagState ? 1 : 2;
}

void cmoduleSetInputFunction(DeviceConfig &r, int position, int code) {
  if (!valid(position) || kindOf(r, position) != kModuleDigitalIn)
    return;
  const auto number = static_cast<std::uint16_t>(position + 1);
  for (const SyncRef &ref : kSyncRefs)
    if (!(code & ref.bit) && ref.get(r) == number)
      ref.set(r, 0);
  cmoduleSetSyncInputFunction(r, position, code);
  std::uint8_t &flags = r.p.io[position].digital.flags;
  switch (code) {
  case 1: flags = static_cast<std::uint8_t>((flags | kFlagState) & ~kFlagTariff); break;
  case 2: flags = static_cast<std::uint8_t>((flags & ~(kFlagState | kFlagTariff)) | kFlagRising); break;
  case 7: flags |= kFlagState | kFlagTariff; break;
  default: break;
  }
}

void cmoduleSetSyncInputFunction(DeviceConfig &r, int position, int bits) {
  if (!valid(position) || kindOf(r, position) != kModuleDigitalIn || !isSyncSource(position))
    return;
  const auto number = static_cast<std::uint16_t>(position + 1);
  for (const SyncRef &ref : kSyncRefs)
    if (bits & ref.bit)
      ref.set(r, number);
  if (bits & kSyncLogger)
    cloggerSetConfigToPanel(r);
  if (bits & (kSyncMean1 | kSyncMean2))
    cmeanSetConfigToPanel(r);
  // Controls of inputs that lost a source show it no more.
  for (int p = 0; p < kIoSlots; ++p)
    if (p != position)
      cmoduleSetConfigToPanel(r, p);
}

int cmoduleIsValidInputMeter(const DeviceConfig &r, int position) {
  return cmoduleGetInputFunction(r, position) == 2 ? 1 : 0;
}

int cmoduleDinHasValidState(const DeviceConfig &r, int position) {
  if (position != -1)
    return cmoduleGetInputFunction(r, position) == 1 ? 1 : 0;
  for (int p = 0; p < kIoSlots; ++p)
    if (cmoduleGetInputFunction(r, p) == 1)
      return 1;
  return 0;
}

// ---- output rules ----

int cmoduleGetOutputFunction(const DeviceConfig &r, int position) {
  if (!valid(position) || kindOf(r, position) != kModuleDigitalOut)
    return 0;
  const DigitalIoPars &d = r.p.io[position].digital;
  if (d.unitOrMeasType != 0 && meastypeIsValid(ostraMeasConfig(r), d.unitOrMeasType))
    return (r.p.hw.modules[position] & kRelayMask) ? 0 : 5;
  for (int k = 0; k < 4; ++k)
    if (r.p.logic.dout[k] == position + 1)
      return k + 1;
  return (d.flags & kFlagSelfMonitor) ? 6 : 0;
}

void cmoduleSetLogigOut(DeviceConfig &r, int k, int position) {
  if (!valid(position) || k < -1 || k > 3)
    return;
  const int number = position + 1;
  for (int i = 0; i < 4; ++i) {
    if (i == k)
      clogicSetDigitalOutput(r.p.logic, k, number, [&](int io) { r.p.io[io - 1].digital.unitOrMeasType = 0; });
    else if (r.p.logic.dout[i] == number)
      r.p.logic.dout[i] = 0;
  }
  // The logic page names what each logic output drives: the one linked here and any that
  // lost this position show again.
  clogicSetOutputStringToControl(r, -1);
}

void cmoduleSetOutputFunction(DeviceConfig &r, int position, int code) {
  if (!valid(position) || kindOf(r, position) != kModuleDigitalOut)
    return;
  DigitalIoPars &d = r.p.io[position].digital;
  d.flags &= static_cast<std::uint8_t>(~kFlagSelfMonitor);
  if (code == 0 || code == 6) {
    cmoduleSetLogigOut(r, -1, position);
    d.unitOrMeasType = 0;
    if (code == 6)
      d.flags |= kFlagSelfMonitor;
  } else if (code >= 1 && code <= 4) {
    cmoduleSetLogigOut(r, code - 1, position);
    clogicDeleteSameOutput(r.p.logic, code - 1);
    d.unitOrMeasType = 0;
  } else if (code == 5) {
    cmoduleSetLogigOut(r, -1, position);
    if (d.unitOrMeasType == 0)
      d.unitOrMeasType = kFirstMeterQuantity;
  }
  d.flags |= kFlagOutput;
}

int cmoduleIsValidOutputMeter(const DeviceConfig &r, int position) {
  return cmoduleGetOutputFunction(r, position) == 5 ? 1 : 0;
}

int cmoduleGetDigitalOutputMask(const DeviceConfig &r) {
  int mask = 0;
  for (int p = 0; p < kIoSlots; ++p)
    if (kindOf(r, p) == kModuleDigitalOut)
      mask |= 1 << p;
  return mask;
}

void cmoduleSetDigitalDirection(DeviceConfig &r, int position) {
  eachPosition(position, [&](int p) {
    std::uint8_t &type = r.p.hw.modules[p];
    if (!(type & kSwitchable))
      return 0;
    const int kind = type & 7;
    if (kind == kModuleDigitalIn || kind == kModuleDigitalOut) {
      const int now = (r.p.io[p].digital.flags & kFlagOutput) ? kModuleDigitalOut : kModuleDigitalIn;
      type = static_cast<std::uint8_t>((type & ~7) | now);
    } else {
      type = static_cast<std::uint8_t>(kind);
    }
    return 0;
  });
}

} // namespace qxm::ostra
