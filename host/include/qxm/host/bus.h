#pragma once
// The device table of the current system: which device family sits at which bus address,
// and which devices are slaves behind a master. Every other host module names a device by
// its table index or by its full address:
//   bits 0-7 bus address, bits 8-15 master's bus address (0 on the bus),
//   bits 16-23 table index + 1 (0 in a "short" address that carries no index).
#include <qxm/host/hook.h>
#include "qxm/abi/errors.h"
#include "qxm/abi/params.h"

#include <cstdint>
#include <functional>

namespace qxm::host {

inline constexpr int kBusTableSize = 255;
// At most this many entries are used.
inline constexpr int kBusMaxDevices = 254;
inline constexpr int kDescriptionSize = 100;
// The one master device type.
inline constexpr int kMasterDeviceID = 2;

// Error codes of the table operations.
inline constexpr int kErrTableFull = QXM_ERR_NO_MEMORY;
inline constexpr int kErrVersionTooNew = QXM_ERR_VERSION;

struct BusInfo {
  std::int32_t DeviceID;   // type code: low byte the family, high byte the variant
  std::int32_t BusAddr;    // for a slave, its address on the master's own bus
  std::int32_t MasterID;   // type code of the master; 0 on the bus
  std::int32_t MasterAddr; // bus address of the master; > 0 makes the entry a slave
  std::int32_t Version;
  std::int32_t Contact; // 1 once the device was reached on the bus
  char Description[kDescriptionSize];
};

struct SystemBusInfo {
  std::uint16_t count;
  BusInfo entries[kBusTableSize];
  // Derived lists, rebuilt by systemGetBusInfo and valid until the table changes.
  std::int32_t MasterCount;
  std::int32_t MasterIndex[kBusTableSize]; // masters on the bus, in table order
  std::int32_t SlaveCount;
  std::int32_t SlaveIndex[kBusTableSize];  // ordered by master, then table order
  std::int32_t SlaveMaster[kBusTableSize]; // position of the slave's master in MasterIndex
};

extern SystemBusInfo systemBusInfo;
// Index of the current device (the one selected in the tree); 0 when the table is empty.
extern int BusIndex;

// The calls the table makes into the driver host, the interface, the tree and the menus.
// An empty slot is skipped (its result counts as 0), so the table works on its own.
// The empty answer of BusHooks::deviceGetMasterMemAddr.
inline int sameRegister(int, int, int, int memAddr) { return memAddr; }

struct BusHooks {
  Hook<int(int deviceID, int fullAddr)> deviceRemoveDevice;
  Hook<int(int deviceID, int newAddr, int oldAddr, int interfaceIndex)> deviceChangeAddr;
  // The master's register of a slave's register; empty: the register as it stands.
  Hook<int(int masterID, int deviceID, int busAddr, int memAddr), &sameRegister> deviceGetMasterMemAddr;
  Hook<int(int deviceID)> deviceCloseDll;
  Hook<int(int fullAddr)> interfaceRemoveDevice;
  // The interface type of the loaded interface plug-in (0 RS-232/RS-485); negative when
  // none is loaded (and when the slot is empty).
  Hook<int(), -1> interfaceType;
  Hook<int(int newBusAddr, int oldBusAddr)> serialChangeAddr;
  Hook<void()> replaceTreeText;
  // Dims (1) or enables (0) the file and write-configuration menu items of the panel's
  // menu bar.
  Hook<void(int panel, int dimmed)> menuDimmed;
};
BusHooks &busHooks();

// Lookup and addressing.
int FullAddr(int index);
int CalcFullAddr(int index, int masterAddr, int busAddr);
int systemGetBusIndex(int fullAddr);
int systemGetActualDeviceAddr();
void systemSetDeviceID(int deviceID, int fullAddr);
SystemBusInfo *systemGetBusInfo();

// Whether entry e may stand in table t beside t's entries 0..before-1: a device type (not 0,
// not the pseudo types 0 and 255 in the low byte), a bus address, master type and address
// both given or both 0, no other entry at the same address on the same bus, and, for a
// slave, its master on the bus somewhere in t. What the system file can store and load back.
bool systemEntryFits(const SystemBusInfo &t, const BusInfo &e, int before);
// QXM_ERR_FILE_FORMAT when some entry of t does not fit, else 0.
int systemCheckTable(const SystemBusInfo &t);

// Masters and slaves.
int systemIsMasterDeviceID(int deviceID);
int DeviceIsMaster(int index);
int DeviceHasMaster(int index);
int systemGetMasterIndex(int index);
int systemGetSlaveNum(int busAddr);
int SlaveAddr();
int MasterMemAddr(int memAddr);

// Contact and validity.
void systemSetContact(int index);
// The entry of the device at fullAddr (as systemGetBusIndex finds it) reached by a request.
void systemSetContactOf(int fullAddr);
int systemValid();
// Code that puts entries into the table or replaces it other than through the calls here
// (a table loaded or restored in place, an entry written directly) calls this after, so that
// systemValid looks at the table again instead of answering from what it found before.
void systemTableChanged();
// A bus comparison that matched the table (CheckSystem) stands for that table on that
// interface: until the table changes (systemTableChanged) or the line behind the interface
// may have (systemInterfaceChanged), accesses do not ask for another. Without it a loaded
// system asks before every access until each device has been reached, and the interface
// lists the whole bus again each time its listing has aged: over a full bus, read all
// repeats the listing all the way down the table.
void systemBusMatched();
bool systemBusMatchHolds();
void systemInterfaceChanged();

// Version: 1 when the top byte of the entry's version is not above the program version.
int VersionOK(int index);

// Changing the table.
int InsertBusInfo(int pos, int deviceID, int busAddr, int version, int contact, const char *description);
// The last entry was given another master address than oldMasterAddr, in place: the lists
// follow it.
void systemLastEntryMoved(int oldMasterAddr);
int systemDeleteBusInfo(int index);
// The interface's answer; QXM_ERR_BAD_PARAMETER for an index outside the table.
int systemChangeAddr(int index, int newMasterAddr, int newBusAddr, int interfaceIndex);
void InitBusInfo(int n);
void systemMenuDimmed(int panel);
// The system record has no enumeration list: *types = 2, *count = 0, no list.
EnumInfo *systemGetEnumInfo(int deviceID, int *types, int *count);

} // namespace qxm::host
