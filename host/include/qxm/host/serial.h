#pragma once
// The bus-access layer: every register read and write of the host and of the drivers goes
// through here to the interface plug-in (interface.h).
//
//   SerialRead / SerialWrite  one access. On an interface other than RS-232 the bus
//                             configuration is checked first while some device of the table
//                             has not been reached yet (systemValid); a mismatch (-49) refuses
//                             the access. A successful access marks as contacted the table
//                             entry that its address names.
//   BusGetData / BusSetData   a driver's register request by full address: a slave's request
//                             goes to its master's bus address with the master's register
//                             number; each is written to the debug report log.
//   the other Serial*         thin forwarders to the Interface* wrappers.
#include "qxm/abi/errors.h"
#include "qxm/host/hook.h"
#include "qxm/host/interface.h"

#include <functional>

namespace qxm::host {

int SerialInit(int type, int panel, int menuBar, int menuId, int openArg);
int SerialLoadDll(int type, int panel, const void *reserved, int openArg);
void SerialCloseDll();

// addr: a full address with the master byte cleared (addr & 0xFF00FF) or a plain bus address.
int SerialRead(int addr, int comType, int regAddr, int count, char *buffer);
int SerialWrite(int addr, int comType, int regAddr, int count, char *buffer);
// SerialRead / SerialWrite; the device type code is dropped.
int ImportGetData(int deviceID, int addr, int comType, int regAddr, int count, char *buffer);
int ImportSetData(int deviceID, int addr, int comType, int regAddr, int count, char *buffer);

int SerialChangeAddr(int newAddr, int oldAddr);
int SerialSlaveIDs(int addr, SlaveIDRecord *record);
int SerialCheckIDs(const SlaveIDRecord *expected);
int SerialSlavesFound(int n);
void SerialNewSettings();
int SerialGetSettings(int *type, void *record);
int SerialSetSettings(int addr, void *record);

// A driver's request for the device at a full address (bits 16+ table index + 1, 8-15 the
// master's bus address, 0-7 the bus address). A device behind a master is reached through
// the master: the request goes to the master's plain bus address, with the register number
// the master family's driver gives for it. Logged as "%04X Start/Stop Get Data from Device"
// ("Read Coils" for comType 5), "%04X Start Set Data to Device" and "OK" or
// "Write: DevAddr=%d RegAddr=%d Num=%d" with the result.
int BusGetData(int deviceID, int deviceAddr, int comType, int regAddr, int count, char *buffer);
int BusSetData(int deviceID, int deviceAddr, int comType, int regAddr, int count, char *buffer);

struct SerialHooks {
  // The master's register of a slave's register: the master family's driver's
  // deviceGetMasterMemAddr(1, addr, reg). QXM_ERR_UNKNOWN_DEVICE (-30) when no driver serves
  // the master family; another negative answer refuses the request with -1. An empty slot
  // answers -30.
  Hook<int(int addr, int regAddr), QXM_ERR_UNKNOWN_DEVICE> masterMemAddr;
};
SerialHooks &serialHooks();

} // namespace qxm::host
