#pragma once
// What the system-file, read-all and write-all walks share: making a device current the way
// the tree does, the pause after a bus device, and keeping a copy of the table.
#include "qxm/host/bus.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/system.h"

#include <qxm/abi/typecodes.h>
#include <qxm/sys/clock.h>
#include <qxm/ui/ui.h>

#include <memory>

namespace qxm::host::walk {

inline void setCursorPanel() { systemHooks().setCursorPanel(); }

inline int createNewSystem() { return systemHooks().createNewSystem(); }

// Device index becomes current: the table's BusIndex, the tree's active item (drawn), and its
// driver is told.
inline void makeCurrent(int index) {
  BusIndex = index;
  systemHooks().selectTreeItem(index);
  ProcessDrawEvents();
  DeviceSetDevice(systemBusInfo.entries[index].DeviceID, FullAddr(index));
}

// Neither read nor written by read all and write all: its data live behind a web page.
inline bool ethernetOnly(int index) { return systemBusInfo.entries[index].DeviceID == QXM_TYPE_KIV_61850; }

// Kept in the table and the tree without its family's plug-in (none in this installation):
// no driver reads, writes, saves or loads it.
inline bool driverless(int index) { return deviceIsModuleLoaded(systemBusInfo.entries[index].DeviceID) == 0; }

inline bool onBus(const BusInfo &e) { return e.MasterAddr == 0; }

// The pause a device on the bus gets after its access, so that it can settle.
inline void pauseAfter(int index) {
  if (onBus(systemBusInfo.entries[index]))
    qxm::sys::delay(kDevicePause);
}

// The whole table with its lists (some 35 KB, so on the heap).
inline std::unique_ptr<SystemBusInfo> keepTable() {
  systemGetBusInfo();
  return std::make_unique<SystemBusInfo>(systemBusInfo);
}

inline void restoreTable(const SystemBusInfo &kept) {
  systemBusInfo = kept;
  systemTableChanged();
  if (BusIndex >= kept.count)
    BusIndex = kept.count > 0 ? kept.count - 1 : 0;
  systemGetBusInfo();
}

inline bool sameDevice(const BusInfo &a, const BusInfo &b) {
  return a.DeviceID == b.DeviceID && a.BusAddr == b.BusAddr;
}

} // namespace qxm::host::walk
