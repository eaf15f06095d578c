// The bus search, the configuration check and the table comparison.
#include "qxm/host/search.h"

#include "qxm/host/checksystem.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/err.h"
#include "qxm/host/interface.h"
#include "qxm/host/menu.h"
#include "qxm/host/serial.h"
#include "qxm/host/startup.h"
#include "system_walk.h"

#include <qxm/abi/errors.h>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <memory>
#include <vector>

namespace qxm::host {

namespace {

struct Reading {
  char description[kDescriptionSize];
  int version;
};

// Description and version of a device; what cannot be read stays "????" and 0, and the
// search goes on. A family that keeps no text for the host (the Jasp) answered:
// its empty text stays empty rather than reading as a device that could not be reached.
Reading readDevice(int textType, int versionType, int fullAddr) {
  Reading d{};
  const int r = GetDeviceDescriptionString(textType, fullAddr, d.description, sizeof d.description);
  if (r < 0)
    std::strcpy(d.description, kUnknownDescription);
  if (GetDeviceVersion(versionType, fullAddr, &d.version) < 0)
    d.version = 0;
  return d;
}

// The addresses the search has put into the table, a bit per bus address behind each master
// address (0: on the bus), so that a device is checked against the entries before it with one
// look-up instead of a walk through them. It answers while the table holds just the entries
// it noted and each address fits a byte; else the walk decides.
class Taken {
public:
  void clear() {
    bits_.reset();
    noted_ = 0;
    usable_ = true;
  }
  // 1 taken, 0 free, -1 not known here.
  int at(int masterAddr, int busAddr) const {
    if (!usable_ || noted_ != systemBusInfo.count || !inByte(masterAddr) || !inByte(busAddr))
      return -1;
    return bits_[static_cast<std::size_t>(masterAddr * 256 + busAddr)] ? 1 : 0;
  }
  void note(const BusInfo &e) {
    ++noted_;
    if (inByte(e.MasterAddr) && inByte(e.BusAddr))
      bits_[static_cast<std::size_t>(e.MasterAddr * 256 + e.BusAddr)] = true;
    else
      usable_ = false;
  }

private:
  static bool inByte(int addr) { return addr >= 0 && addr < 256; }
  std::bitset<256 * 256> bits_;
  int noted_ = 0;
  bool usable_ = true;
};
Taken taken;

// Appends a device with the given master (0: on the bus); the entry's index, or < 0 when
// the table refused it (full, or an entry the system file could not load back). A version
// too new keeps the entry.
int append(int deviceID, int busAddr, const Reading &d, int masterID, int masterAddr) {
  // What a device or master reports must make a table the system file can load back.
  BusInfo candidate{};
  candidate.DeviceID = deviceID;
  candidate.BusAddr = busAddr;
  candidate.MasterID = masterID;
  candidate.MasterAddr = masterAddr;
  const int already = taken.at(masterAddr, busAddr);
  if (already == 1 || !systemEntryFits(systemBusInfo, candidate, already == 0 ? 0 : systemBusInfo.count))
    return QXM_ERR_FILE_FORMAT;
  const int r = InsertBusInfo(-1, deviceID, busAddr, d.version, 1, d.description);
  if (r < 0 && r != kErrVersionTooNew)
    return r;
  const int index = systemBusInfo.count - 1;
  // The table would make a device that follows a master or its controllers one of them.
  BusInfo &e = systemBusInfo.entries[index];
  if (e.MasterID != masterID || e.MasterAddr != masterAddr) {
    const int madeBehind = e.MasterAddr;
    e.MasterID = masterID;
    e.MasterAddr = masterAddr;
    systemLastEntryMoved(madeBehind); // the insertion made the lists of the entry as it was
  }
  taken.note(e);
  return index;
}

// The controllers behind the master at bus address masterAddr, inserted after it. A list that
// cannot be read or counts more than the list holds adds none.
void appendControllers(int masterID, int masterAddr) {
  unsigned char list[2 * kControllerListRegs] = {};
  if (SerialRead(masterAddr, QXM_COM_HOLDING, kControllerListReg, kControllerListRegs, reinterpret_cast<char *>(list)) <
      0)
    return;
  const int n = static_cast<signed char>(list[0]);
  if (n < 0 || n > kMaxControllers)
    return;
  // Reaching a controller means going through its master's register window, which only the
  // master family's driver knows. A first search has no driver loaded yet: the driver comes for
  // the search and goes again after it (the tree loads what it needs), so that a controller
  // reads the same name whether the tree held a master before or not.
  const bool wasLoaded = deviceIsModuleLoaded(masterID) > 0;
  if (!wasLoaded && deviceLoadDll(masterID, panelBitmap, MAIN_CFG) < 0)
    errorSaveMessage(" "); // no plug-in: the controllers stay unnamed, and the tree says why
  const bool throughMaster = deviceIsModuleLoaded(masterID) > 0;
  struct Unload {
    int id;
    bool now;
    ~Unload() {
      if (now)
        DeviceCloseDll(id);
    }
  } unload{masterID, !wasLoaded && throughMaster};
  for (int j = 0; j < n; ++j) {
    const int addr = list[2 + j];
    const int type = list[2 + kMaxControllers + j];
    Reading d{};
    std::strcpy(d.description, kUnknownDescription);
    if (throughMaster)
      d = readDevice(type, masterID, CalcFullAddr(systemBusInfo.count, masterAddr, addr));
    const int r = append(type, addr, d, masterID, masterAddr);
    if (r < 0 && r != QXM_ERR_FILE_FORMAT)
      return; // the table is full
  }
}

} // namespace

int systemReadBusConfiguration() {
  systemBusInfo.count = 0;
  BusIndex = 0;
  systemGetBusInfo();
  taken.clear();
  auto found = newSlaveIDRecord();
  const int r = SerialSlaveIDs(0, found.get());
  if (r < 0)
    return r;
  if (found->Count <= 0)
    return QXM_ERR_NO_DEVICE;
  for (int i = 0; i < found->Count; ++i) {
    const int type = found->DeviceType[i];
    const int addr = found->BusAddr[i];
    // The address the device will have in the table, so that the interface sees the same
    // device in the search and afterwards.
    const int a = CalcFullAddr(systemBusInfo.count, 0, addr);
    const Reading d = readDevice(type, type, a);
    if (append(type, addr, d, 0, 0) >= 0 && systemIsMasterDeviceID(type))
      appendControllers(type, addr);
    InterfaceCloseDevice(a);
  }
  return 0;
}

int systemCheckBusConfiguration() {
  if (systemBusInfo.count == 0)
    return 0;
  // The interface lists the devices on the bus by address; controllers are not among them.
  std::vector<const BusInfo *> bus;
  for (int i = 0; i < systemBusInfo.count; ++i) {
    if (walk::onBus(systemBusInfo.entries[i]))
      bus.push_back(&systemBusInfo.entries[i]);
  }
  if (bus.empty())
    return 0;
  std::stable_sort(bus.begin(), bus.end(), [](const BusInfo *a, const BusInfo *b) { return a->BusAddr < b->BusAddr; });
  auto expected = newSlaveIDRecord();
  expected->Count = static_cast<std::int32_t>(bus.size());
  for (std::size_t i = 0; i < bus.size(); ++i) {
    expected->BusAddr[i] = bus[i]->BusAddr;
    expected->DeviceType[i] = bus[i]->DeviceID;
  }
  return SerialCheckIDs(expected.get());
}

int systemCompare(const SystemBusInfo *other) {
  const int n = systemBusInfo.count;
  if (n == 0)
    return QXM_ERR_NO_DEVICE;
  if (other->count < n)
    return QXM_ERR_UNEXPECTED_DEVICE;
  if (other->count > n)
    return QXM_ERR_DEVICE_MISSING;
  for (int i = 0; i < n; ++i) {
    if (!walk::sameDevice(systemBusInfo.entries[i], other->entries[i]))
      return QXM_ERR_UNKNOWN_DEVICE;
  }
  return 0;
}

void systemConnectCheckSystem() { checkSystemHooks().checkBusConfiguration = systemCheckBusConfiguration; }

} // namespace qxm::host
