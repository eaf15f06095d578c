// The variant of a Pavi record, its hardware information and serial-settings hand-over.
#include "qxm/pavi/core/devinfo.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/image.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/pages/meas.h"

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

namespace {

// What a window's start read, committed to the record. Another firmware holds the set to what
// that firmware keeps; an input block other than the record's (the device was set elsewhere,
// or the record was never read) replaces the record's and is checked as a read's would be.
// Either way the pages show the record again, taken first so that nothing else on them is
// lost: a take after the start then gives what the pages show, not the inputs they held
// before. Left unshown, the next write sent the old inputs back over the device's.
void commitStartRead(DeviceConfig *record, const DeviceConfig &read, bool withInputs) {
  const bool otherVersion = core::versionCmp(record->pars.version, read.pars.version) != 0;
  bool otherInputs = false;
  if (withInputs) {
    unsigned char held[kInputBlockBytes] = {}, got[kInputBlockBytes] = {};
    cmeasSetParsToBuffer(record, held);
    cmeasSetParsToBuffer(&read, got);
    otherInputs = std::memcmp(held, got, sizeof held) != 0;
  }
  if (!otherVersion && !otherInputs)
    return;
  configGetParsFromPanel(record, nullptr);
  record->pars.version = read.pars.version;
  if (otherInputs)
    record->pars.input = read.pars.input;
  configCheckLimits(record, SettlingCheck::KeepStored);
  configSetParsToPanel(record, nullptr);
}

// The device's hardware information and, when asked, its input block, read into a copy of the
// record; the record changes only when every read succeeded.
int readForStart(DeviceConfig *record, bool withInputs) {
  DeviceConfig read;
  read.pars = record->pars;
  read.DeviceID = record->DeviceID;
  read.DeviceAddr = record->DeviceAddr;
  int r = cdevinfoReadHardwareInfo(&read, nullptr, nullptr);
  if (r >= 0 && withInputs)
    r = cmeasReadData(&read);
  if (r >= 0)
    commitStartRead(record, read, withInputs);
  return r;
}

} // namespace

int cdevinfoReadFirmwareVersion(DeviceConfig *record) { return readForStart(record, false); }

int cdevinfoReadFirmwareAndInputs(DeviceConfig *record) { return readForStart(record, true); }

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
