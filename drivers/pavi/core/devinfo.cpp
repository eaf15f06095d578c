// The variant of a Pavi record, its hardware information and serial-settings hand-over.
#include "qxm/pavi/core/devinfo.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/image.h"
#include "qxm/pavi/core/modbus.h"

#include <qxm/framework/wrap.h>

#include <cstring>

namespace qxm::pavi {

namespace fw = qxm::framework;

int cdevinfoGetPaviIDFromDeviceID(int code) {
  switch (code) {
  case kTypePavib: return 1;
  case kTypePavic: return 2;
  case kTypePaviq: return 3;
  case kTypePavix: return 255;
  default: return 0;
  }
}

int cdevinfoGetDeviceIDFromPaviID(int variant) {
  switch (variant) {
  case 1: return kTypePavib;
  case 2: return kTypePavic;
  case 3: return kTypePaviq;
  case 255: return kTypePavix;
  default: return kTypePavis;
  }
}

int cdevinfoGetDeviceType(const DeviceConfig *record) { return record->pars.typeWord & 0xF00; }
int cdevinfoIsPavibType(const DeviceConfig *record) { return ((record->pars.typeWord >> 8) & 0xF) == 1; }
int cdevinfoIsPaviqType(const DeviceConfig *record) { return ((record->pars.typeWord >> 8) & 0xF) == 3; }
int cdevinfoIsCurrentType(const DeviceConfig *record) { return (record->pars.typeWord >> 2) & 1; }
int cdevinfoHas600V(const DeviceConfig *record) { return (record->pars.typeWord >> 5) & 1; }
int cdevinfoHasSSR(const DeviceConfig *record) { return (record->pars.typeWord >> 6) & 1; }
int cdevinfoHasMeter(const DeviceConfig *record) {
  const int variant = (record->pars.typeWord >> 8) & 0xF;
  return core::versionCmp(record->pars.version, versionMETER) >= 0 && variant != 2 && variant != 3;
}

void cdevinfoSetDeviceID(DeviceConfig *record, int code, int notify) {
  record->DeviceID = code;
  std::uint16_t w = static_cast<std::uint16_t>(record->pars.typeWord & ~0x0F00);
  w = static_cast<std::uint16_t>(w | (cdevinfoGetPaviIDFromDeviceID(code) << 8));
  record->pars.typeWord = w;
  Device0Info.DeviceID = Device1Info.DeviceID = Device2Info.DeviceID = static_cast<std::uint32_t>(code);
  if (notify)
    fw::cviNotifySelectedParameter(code, utilsGetDevAddr(record), 0);
}

int cdevinfoReadHardwareInfo(DeviceConfig *record, int *typeWord, int *hardwareWord) {
  std::uint8_t b[10] = {};
  const int r = configReadData(record->DeviceID, utilsGetDevAddr(record), kRegHardware + 1, 5, b);
  if (r < 0)
    return r;
  std::uint16_t type = 0, hardware = 0;
  std::memcpy(&type, b, 2);
  std::memcpy(&hardware, b + 6, 2);
  if (typeWord)
    *typeWord = type;
  if (hardwareWord)
    *hardwareWord = hardware;
  core::versionFromBuffer(&record->pars.version, b + 2);
  return r;
}

int cdevinfoReadFirmwareVersion(DeviceConfig *record) {
  const VersionWord was = record->pars.version;
  const int r = cdevinfoReadHardwareInfo(record, nullptr, nullptr);
  const VersionWord now = record->pars.version;
  if (r < 0 || core::versionCmp(was, now) == 0)
    return r;
  // A window's start met another firmware (the device was exchanged or updated): the set is
  // held to what that firmware keeps and shown, as a read or a file would, so the pages, a
  // saved file and the next write agree. An older firmware has no combination units; left
  // unchecked, a save carried the record's units and its load gave the defaults.
  record->pars.version = was;
  configGetParsFromPanel(record, nullptr);
  record->pars.version = now;
  configCheckLimits(record);
  configSetParsToPanel(record, nullptr);
  return r;
}

void cdevinfoCheckLimits(DeviceConfig *record) {
  if (!cdevinfoIsPaviqType(record))
    record->pars.typeWord = static_cast<std::uint16_t>(record->pars.typeWord & ~0x0018);
}

int cdevinfoSetApplicationSerialSettings(DeviceConfig *record) {
  const int baud = static_cast<int>(cmodbGetBaudrate(record));
  const int parity = cmodbGetParity(record);
  const int stop = cmodbGetStopBits(record);
  int type = 0;
  std::uint8_t settings[512] = {};
  const int r = fw::cviGetInterface(record->DeviceID, &type, settings, sizeof settings);
  // Without an interface plug-in nothing was filled: nothing goes back to the host.
  if (r < 0)
    return r;
  if (type != 0)
    return type;
  auto put = [&](int offset, int v) { std::memcpy(settings + offset, &v, 4); };
  if (parity == 0)
    put(8, 0);
  else if (parity == 2)
    put(8, 1);
  else if (parity == 3)
    put(8, 2);
  put(12, 8);
  put(16, stop);
  put(4, baud);
  return fw::cviSetInterface(record->DeviceID, 0, settings);
}

const char *cdevinfoInterfaceLampText(const DeviceConfig *record) {
  switch (fw::GetInterfaceId(record->DeviceID)) {
  case 1: return "TCP";
  case 2:
  case 3: return "USB";
  default: return "RS485";
  }
}

void cdevinfoSetParsToBuffer(DeviceConfig *record, void *buffer) {
  auto *b = static_cast<std::uint8_t *>(buffer);
  std::memcpy(b, &record->pars.idNumber, 4);
  std::memcpy(b + 4, &record->pars.typeWord, 2);
  core::versionToBuffer(&record->pars.version, b + 6);
  std::memcpy(b + 10, &record->pars.hardware, 2);
  std::memcpy(b + 12, &record->pars.identityLast, 4);
}

void cdevinfoGetParsFromBuffer(DeviceConfig *record, const void *buffer) {
  const auto *b = static_cast<const std::uint8_t *>(buffer);
  std::memcpy(&record->pars.idNumber, b, 4);
  std::memcpy(&record->pars.typeWord, b + 4, 2);
  core::versionFromBuffer(&record->pars.version, b + 6);
  std::memcpy(&record->pars.hardware, b + 10, 2);
  std::memcpy(&record->pars.identityLast, b + 12, 4);
  const std::uint16_t w = record->pars.typeWord;
  cdevinfoSetDeviceID(record, deviceIdOfTypeWord(w), 1);
  // A PAVIX word keeps its 0xFF in bits 8-15.
  record->pars.typeWord = w;
}

} // namespace qxm::pavi
