// The feature tests of the device information: what the identification says the device has,
// and the questions on the four I/O slots every other page asks.
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/pages/io_pages.h"

#include <qxm/devinfo/devinfo.h>

namespace qxm::kiv {

namespace {
unsigned fw(const DeviceConfig *r) { return static_cast<std::uint16_t>(firmwareWord(*r)); }
bool slotOk(const DeviceConfig *r, int slot) { return r && slot >= 0 && slot < kSlots; }
// Flash memory, real-time clock and the option itself: a logger or a list needs all three.
bool storageWith(const DeviceConfig *r, unsigned bit) {
  const unsigned o = r->p.ident.deviceOptions;
  return fw(r) > 260 && (o & 0x20) && (o & 0x10) && (o & bit);
}
} // namespace

int cdevinfoGetModuleType(const DeviceConfig *record, int slot) {
  return slotOk(record, slot) ? record->p.ident.moduleType[slot] & 7 : 0;
}

int cdevinfoGetHardwareType(const DeviceConfig *record, int slot) {
  return slotOk(record, slot) ? record->p.ident.moduleType[slot] & 0xF0 : 0;
}

int cdevinfoHasMean(const DeviceConfig *record) { return fw(record) >= 260 ? 1 : 0; }
int cdevinfoHasLogger(const DeviceConfig *record) { return storageWith(record, 0x01) ? 1 : 0; }
int cdevinfoHasLists(const DeviceConfig *record) { return storageWith(record, 0x02) ? 1 : 0; }
int cdevinfoHasLoggerOrLists(const DeviceConfig *record) {
  return cdevinfoHasLogger(record) || cdevinfoHasLists(record) ? 1 : 0;
}

int cdevinfoHasDisplay(const DeviceConfig *record) { return fw(record) > 260 ? record->p.ident.displayType : 0; }

int cdevinfoHasEthernet(const DeviceConfig *record) {
  const int bus = record->p.ident.busType;
  return fw(record) >= 264 && bus >= 1 && bus <= 3 ? 1 : 0;
}

int cdevinfoHas61850(const DeviceConfig *record) { return fw(record) > 263 && record->p.ident.busType == 1 ? 1 : 0; }
int cdevinfoHasProfinet(const DeviceConfig *record) { return record->p.ident.busType == 3 ? 1 : 0; }
int cdevinfoHasRogowskyVersion(const DeviceConfig *record) { return fw(record) > 272 ? 1 : 0; }
int cdevinfoHasModbusImage(const DeviceConfig *record) { return fw(record) > 292 ? 1 : 0; }

int cdevinfoHwcmp(const std::uint8_t *a, const std::uint8_t *b) {
  for (int i = 0; i < kIdentBytes; ++i) {
    // The flash-memory option is no hardware the parameter set depends on.
    const std::uint8_t mask = i == 6 ? 0xDF : 0xFF;
    if ((a[i] & mask) != (b[i] & mask))
      return 1;
  }
  return 0;
}

float cdevinfoHwRange(const DeviceConfig *device, int slot) {
  if (!slotOk(device, slot))
    return 0.0f;
  return devinfo::cdevinfoGetHwRange(device->p.ident.moduleType[slot]);
}

int cdevinfoIsModuleOutput(const DeviceConfig *record, int position) {
  if (position > 3)
    return 1; // the device's own relay outputs
  const int kind = cdevinfoGetModuleType(record, position);
  return kind == KIV_MOD_ANOUT || kind == KIV_MOD_DOUT ? 1 : 0;
}

int cdevinfoGetUnitCode(const DeviceConfig *record, int slot) {
  const int kind = cdevinfoGetModuleType(record, slot);
  const int variant = cdevinfoGetHardwareType(record, slot) >> 4;
  if (kind == KIV_MOD_ANOUT || kind == KIV_MOD_ANIN)
    return variant <= 4 ? 59397 : variant <= 8 ? 29 : 1;
  return kind == KIV_MOD_HVIN ? 29 : 1;
}

void devInfoDefaultHwRange(std::uint8_t *slotByte) {
  const int kind = *slotByte & 7;
  if (kind == KIV_MOD_ANOUT || kind == KIV_MOD_ANIN)
    *slotByte = static_cast<std::uint8_t>(kind | 0x40);
}

int cdevinfoIoPanelChanged(DeviceConfig *record, const std::uint8_t *previous) {
  if (!record || !previous)
    return 0;
  auto *now = reinterpret_cast<std::uint8_t *>(&record->p.ident);
  int mask = 0;
  for (int n = 0; n < 6; ++n) {
    if ((now[n] & 7) != (previous[n] & 7)) {
      mask |= 1 << n;
      if (n < kSlots)
        devInfoDefaultHwRange(&now[n]);
    }
    if (n < kSlots && (now[n] & 0xF8) != (previous[n] & 0xF8))
      canoutSetDefaultOutRange(record, n);
  }
  if (now[6] != previous[6] || now[7] != previous[7])
    mask |= 0x40;
  return mask;
}

int cdevinfoHasModuleChanged(const std::uint8_t *a, const std::uint8_t *b) {
  for (int n = 0; n < 6; ++n)
    if (a[n] != b[n])
      return 1;
  return 0;
}

} // namespace qxm::kiv
