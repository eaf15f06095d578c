// What the Sorn position controls share around the shared frame.
#include "ioctrl_frame.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/pages/dioctrl.h"

#include <qxm/ui/ui.h>

#include <cstring>

namespace qxm::sorn::ioctrl {

// Ties the position controls to the shared io frame and to the device records. Steps on an
// existing panel go through infoOf first, so a panel of another kind is left untouched. Records
// are looked up by handle when an event or a swap needs them, so one that has gone shows up as
// null. A direction change is queued by postSwap and carried out later by deferredSwap with the
// steps in kSwap.
DeviceConfig *ownerOf(const io::IoCtrlInfo &info) {
  return sornTable().resolve(drivercore::RecordHandle{info.ownerHandle});
}

io::IoCtrlInfo *infoOf(int panel, const char *kind) {
  io::IoCtrlInfo *info = io::ioCtrlInfo(panel);
  char name[32] = "";
  // The info test comes first, so the name is not asked of a panel that has no info record.
  if (!info || GetPanelAttribute(panel, ATTR_CONSTANT_NAME, name) < 0)
    return nullptr;
  return std::strcmp(name, kind) == 0 ? info : nullptr;
}

io::IoCtrlInfo *create(int (*build)(int parent), int parentPanel, int decoration, int position, DeviceConfig &r,
                       std::size_t blockSize) {
  // Positions run from 0 to kIoPlaces - 1; any other is refused before a handle is taken or a
  // panel built.
  if (position < 0 || position >= kIoPlaces)
    return nullptr;
  return io::ioCtrlCreate(build, parentPanel, decoration, position, &r, sornTable().handle(&r).id, blockSize);
}

void discard(int panel, const char *kind) {
  if (infoOf(panel, kind))
    io::ioCtrlDiscard(panel);
}
void resize(int panel, const char *kind) {
  if (infoOf(panel, kind))
    io::ioCtrlResize(panel);
}
void setParameterInfo(int panel, const char *kind, const void *block) {
  if (infoOf(panel, kind))
    io::ioCtrlSetParameterInfo(panel, block);
}
void getParameterInfo(int panel, const char *kind, void *block) {
  if (infoOf(panel, kind))
    io::ioCtrlGetParameterInfo(panel, block);
}

// The flags are overwritten, not merged, so bits set earlier are lost.
void setDigitalDefaults(SornDigitalPars &d, std::uint8_t flags) {
  d.unitCode = 0;
  d.pulseValue = 0;
  d.time = 100;
  d.flags = flags;
}

int callback(int panel, int control, int event, int eventData1, int eventData2, const char *kind,
             int (*help)(int event, int data1, int data2, int control),
             const std::function<void(int panel, io::IoCtrlInfo &info, int control)> &commit) {
  // The discard event is sorted out before infoOf, so no info record is looked up for a panel on
  // its way out.
  if (event == EVENT_DISCARD || !infoOf(panel, kind))
    return 0;
  return io::ioCtrlPanelCallback(
      panel, control, event, eventData1, eventData2, help,
      [](io::IoCtrlInfo &info, int e) {
        DeviceConfig *r = ownerOf(info);
        if (r)
          confcallbNotifyPanel(*r, 0, e);
        // False tells the frame that the record is gone and nobody was notified.
        return r != nullptr;
      },
      commit);
}

namespace {

DeviceConfig &record(void *r) { return *static_cast<DeviceConfig *>(r); }

// The entries are matched by position, so their order must stay that of SwapSteps. The frame
// carries the record as void *; record() dereferences it unchecked, so the later steps need a
// non-null result from the first.
const io::SwapSteps kSwap{
    [](std::uintptr_t handle) -> void * { return sornTable().resolve(drivercore::RecordHandle{handle}); },
    [](void *r, int position) { return cmoduleGetIoControlHandle(record(r), position); },
    [](void *r, int position) { return cdevinfoGetModuleType(record(r), position); },
    [](int panel) { io::ioCtrlDiscard(panel); },
    [](int parent, int decoration, int position, void *r, bool output) {
      return output ? DoutCtrlBuild(parent, decoration, position, record(r))
                    : DinCtrlBuild(parent, decoration, position, record(r));
    },
    [](void *r, int handle, int position, int direction) {
      CtrlImportDigitalDirectionNotify(record(r), handle, position, direction);
    }};

void deferredSwap(void *request) { io::ioCtrlRunSwap(kSwap, request); }

} // namespace

void postSwap(const io::IoCtrlInfo &info, bool toOutput) {
  // The request is made now, while info is at hand; the deferred call receives nothing else.
  PostDeferredCall(deferredSwap, io::ioCtrlSwapRequest(info, toOutput));
}

namespace {
// The ring's item for an exponent it does not offer.
std::string unlistedExponentLabel(int exponent) { return "10^" + std::to_string(exponent); }
} // namespace

void showExponent(int panel, int ring, int exponent) {
  const auto offered = [](int e) { return e == 0 || e == 3 || e == 6 || e == 9; };
  int count = 0;
  GetNumListItems(panel, ring, &count);
  // Counts down because a deletion shifts the items behind it. This clears an unlisted exponent
  // left by an earlier call, so they do not pile up.
  for (int i = count - 1; i >= 0; --i) {
    int value = 0;
    if (GetValueFromIndex(panel, ring, i, &value) >= 0 && !offered(value))
      DeleteListItem(panel, ring, i, 1);
  }
  // Added before the value is set, so the ring has an item to show: 1 gets one, 3 does not.
  if (!offered(exponent))
    InsertListItem(panel, ring, -1, unlistedExponentLabel(exponent).c_str(), exponent);
  SetCtrlVal(panel, ring, exponent);
}

std::string shownPulseRate(int count, int exponent, const std::string &unit) {
  return io::pulseRateText(count, exponent, unit, unlistedExponentLabel(exponent));
}

} // namespace qxm::sorn::ioctrl
