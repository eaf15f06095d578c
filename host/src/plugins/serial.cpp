#include "qxm/host/serial.h"

#include "qxm/abi/errors.h"
#include "qxm/abi/params.h"
#include "qxm/host/bus.h"
#include "qxm/host/checksystem.h"
#include "qxm/host/report.h"

#include <cstdio>

namespace qxm::host {

namespace {

enum class Access { Read, Write };

// One access of the bus. contactAddr names the table entry a success marks as reached: the
// device the request is for, which for a slave is not the address it travels to.
int access(Access kind, int contactAddr, int addr, int comType, int regAddr, int count, char *buffer) {
  if (!systemValid() && !systemBusMatchHolds()) {
    const int check = CheckSystem();
    if (check < 0)
      return check;
  }
  const int r = kind == Access::Read ? InterfaceRead(addr, comType, regAddr, count, buffer)
                                     : InterfaceWrite(addr, comType, regAddr, count, buffer);
  if (r >= 0)
    systemSetContactOf(contactAddr);
  return r;
}

// Where a driver's request travels: the address and register, or the error that refuses it.
struct Target {
  int addr;
  int reg;
  int error;
};

Target route(int deviceAddr, int regAddr) {
  const int addr = deviceAddr & 0xFF00FF;
  const int master = (deviceAddr >> 8) & 0xFF;
  if (master == 0)
    return {addr, regAddr, 0};
  const int reg = serialHooks().masterMemAddr(addr, regAddr);
  if (reg == QXM_ERR_UNKNOWN_DEVICE)
    return {0, 0, reg};
  if (reg < 0)
    return {0, 0, QXM_ERR_INTERFACE_INIT};
  return {master, reg, 0};
}

// The bytes of a request's buffer that its log lines show: as many as the request counts
// (registers), or one per eight whole coils.
int bufferBytes(int comType, int count, const char *buffer) {
  if (buffer == nullptr || count <= 0)
    return 0;
  return comType == QXM_COM_COILS ? count / 8 : count;
}

void logRequest(int status, const char *format, int deviceID, int deviceAddr, int comType, int regAddr, int count,
                const char *buffer) {
  if (!reportLogOpen())
    return;
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(deviceAddr));
  reportRegisterData(status, text, deviceID, comType, regAddr, buffer, bufferBytes(comType, count, buffer));
}

} // namespace

SerialHooks &serialHooks() {
  static SerialHooks hooks;
  return hooks;
}

int SerialInit(int type, int panel, int menuBar, int menuId, int openArg) {
  return InterfaceInit(type, panel, menuBar, menuId, openArg);
}
int SerialLoadDll(int type, int panel, const void *reserved, int openArg) {
  return InterfaceLoadDll(type, panel, reserved, openArg);
}
void SerialCloseDll() { InterfaceCloseDll(); }

int SerialRead(int addr, int comType, int regAddr, int count, char *buffer) {
  return access(Access::Read, addr, addr, comType, regAddr, count, buffer);
}
int SerialWrite(int addr, int comType, int regAddr, int count, char *buffer) {
  return access(Access::Write, addr, addr, comType, regAddr, count, buffer);
}
int ImportGetData(int /*deviceID*/, int addr, int comType, int regAddr, int count, char *buffer) {
  return SerialRead(addr, comType, regAddr, count, buffer);
}
int ImportSetData(int /*deviceID*/, int addr, int comType, int regAddr, int count, char *buffer) {
  return SerialWrite(addr, comType, regAddr, count, buffer);
}

int SerialChangeAddr(int newAddr, int oldAddr) { return InterfaceChangeAddr(newAddr, oldAddr); }
int SerialSlaveIDs(int addr, SlaveIDRecord *record) { return InterfaceSlaveIDs(addr, record); }
int SerialCheckIDs(const SlaveIDRecord *expected) { return InterfaceCheckIDs(expected); }
int SerialSlavesFound(int n) { return InterfaceSlavesFound(n); }
void SerialNewSettings() { InterfaceNewSettings(); }
int SerialGetSettings(int *type, void *record) { return InterfaceGetSettings(type, record); }
int SerialSetSettings(int addr, void *record) { return InterfaceSetSettings(addr, record); }

int BusGetData(int deviceID, int deviceAddr, int comType, int regAddr, int count, char *buffer) {
  const Target to = route(deviceAddr, regAddr);
  if (to.error < 0)
    return to.error;
  const bool coils = comType == QXM_COM_COILS;
  logRequest(0, coils ? "%04X Start Read Coils from Device" : "%04X Start Get Data from Device", deviceID, deviceAddr,
             comType, regAddr, count, buffer);
  const int r = access(Access::Read, deviceAddr, to.addr, comType, to.reg, count, buffer);
  logRequest(0, coils ? "%04X Stop Read Coils from Device" : "%04X Stop Get Data from Device", deviceID, deviceAddr,
             comType, regAddr, count, buffer);
  return r;
}

int BusSetData(int deviceID, int deviceAddr, int comType, int regAddr, int count, char *buffer) {
  const Target to = route(deviceAddr, regAddr);
  if (to.error < 0)
    return to.error;
  logRequest(0, "%04X Start Set Data to Device", deviceID, deviceAddr, comType, regAddr, count, buffer);
  const int r = access(Access::Write, deviceAddr, to.addr, comType, to.reg, count, buffer);
  char text[80];
  if (r >= 0)
    std::snprintf(text, sizeof text, "OK");
  else
    std::snprintf(text, sizeof text, "Write: DevAddr=%d RegAddr=%d Num=%d", to.addr & 0xFF, to.reg, count);
  reportMessage(r, text, nullptr, 0);
  return r;
}

} // namespace qxm::host
