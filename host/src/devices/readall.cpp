// Read all and write all devices.
#include "qxm/host/readall.h"

#include "qxm/host/imports.h"
#include "qxm/host/search.h"
#include "qxm/host/serial.h"
#include "system_walk.h"

#include <qxm/abi/errors.h>

#include <cstdint>

namespace qxm::host {

namespace {

void setTreeImage(int error, int index) { importsHooks().setTreeImage(error, index, 1); }

// -18 / -17 when the search found more / fewer than the user's table had, else 0.
int compareCounts(int kept, int found) {
  if (kept < found)
    return QXM_ERR_UNEXPECTED_DEVICE;
  if (kept > found)
    return QXM_ERR_DEVICE_MISSING;
  return 0;
}

// The entries of t that pass `take`, in table order.
template <class Take> int collect(const SystemBusInfo &t, const BusInfo **out, Take take) {
  int n = 0;
  for (int i = 0; i < t.count; ++i) {
    if (take(t.entries[i]))
      out[n++] = &t.entries[i];
  }
  return n;
}

// The devices of the user's table against the searched ones, both those that pass `take`:
// -18 / -17 when their numbers differ, -30 when a type code or bus address differs at some
// position, else 0.
template <class Take> int compareEntries(const SystemBusInfo &kept, const SystemBusInfo &found, Take take) {
  const BusInfo *x[kBusTableSize];
  const BusInfo *y[kBusTableSize];
  const int n = collect(kept, x, take);
  const int r = compareCounts(n, collect(found, y, take));
  if (r < 0)
    return r;
  for (int i = 0; i < n; ++i) {
    if (!walk::sameDevice(*x[i], *y[i]))
      return QXM_ERR_UNKNOWN_DEVICE;
  }
  return 0;
}

} // namespace

int systemReadDevices() {
  const auto kept = walk::keepTable();
  int keep = kept->count;
  int r = systemReadBusConfiguration();
  if (r < 0) {
    // The tree still shows the user's devices: the table stays theirs.
    walk::restoreTable(*kept);
    return r;
  }
  r = systemCompare(keep == 0 ? &systemBusInfo : kept.get());
  if (r == QXM_ERR_UNEXPECTED_DEVICE || r == QXM_ERR_DEVICE_MISSING) {
    r = 0;
    keep = 0;
  }
  if (r < 0)
    walk::restoreTable(*kept); // tree item i stays table entry i
  if (keep == 0)
    r = walk::createNewSystem();
  for (int i = 0; i < systemBusInfo.count; ++i) {
    if (walk::ethernetOnly(i) || walk::driverless(i))
      continue;
    walk::setCursorPanel();
    const BusInfo &e = systemBusInfo.entries[i];
    if (r >= 0) {
      r = DeviceGetParsData(e.DeviceID, FullAddr(i));
      walk::pauseAfter(i);
    }
    setTreeImage(r, i);
    if (r >= 0)
      DeviceSetParsToPanel(e.DeviceID, 1, QXM_PARAM_SET, nullptr, kDeviceDataVersion);
  }
  return r;
}

int systemWriteDevices() {
  const auto kept = walk::keepTable();
  int r = systemReadBusConfiguration();
  if (r < 0) {
    walk::restoreTable(*kept);
    return r;
  }
  const auto searched = walk::keepTable();
  const int slaves = searched->SlaveCount;
  r = searched->count == 0 ? QXM_ERR_NO_DEVICE : compareCounts(kept->MasterCount, searched->MasterCount);
  // Without the controllers' lists the user's table says who sits behind the masters.
  if (slaves == 0)
    walk::restoreTable(*kept);
  if (r >= 0)
    r = compareCounts(kept->SlaveCount, systemBusInfo.SlaveCount);
  // Every parameter set must reach the device the user's table names at that index.
  if (r >= 0)
    r = slaves == 0 ? compareEntries(*kept, *searched, walk::onBus)
                    : compareEntries(*kept, *searched, [](const BusInfo &) { return true; });
  if (r < 0) {
    walk::restoreTable(*kept);
    return r;
  }
  for (int i = 0; i < systemBusInfo.count; ++i) {
    if (walk::ethernetOnly(i) || walk::driverless(i))
      continue;
    walk::setCursorPanel();
    walk::makeCurrent(i);
    r = DeviceSetParsData(systemBusInfo.entries[i].DeviceID, FullAddr(i));
    walk::pauseAfter(i);
    if (r < 0)
      return r;
  }
  if (slaves == 0 && kept->MasterCount == 1) {
    const BusInfo &master = kept->entries[kept->MasterIndex[0]];
    std::uint16_t value = static_cast<std::uint16_t>(kept->SlaveCount * 256);
    r = SerialWrite(master.BusAddr, QXM_COM_HOLDING, kMasterSlaveCountReg, 1, reinterpret_cast<char *>(&value));
  }
  return r;
}

} // namespace qxm::host
