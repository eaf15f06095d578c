#pragma once
// A device's holding registers by the numbers the device counts them with (from 1), through
// the host's transfer: the register number and the count go out as 16-bit values.
#include <qxm/abi/params.h>
#include <qxm/framework/wrap.h>

namespace qxm::device {

inline int readRegisters(int deviceId, int DeviceAddr, int reg, int count, void *buffer) {
  return framework::cviGetData(deviceId, DeviceAddr, QXM_COM_HOLDING, (reg - 1) & 0xFFFF, count & 0xFFFF,
                               static_cast<char *>(buffer));
}

// The host's transfer takes a writable buffer but only reads it.
inline int writeRegisters(int deviceId, int DeviceAddr, int reg, int count, const void *buffer) {
  return framework::cviSetData(deviceId, DeviceAddr, QXM_COM_HOLDING, (reg - 1) & 0xFFFF, count & 0xFFFF,
                               static_cast<char *>(const_cast<void *>(buffer)));
}

} // namespace qxm::device
