#include "qxm/host/device.h"

#include "qxm/host/bus.h"
#include "qxm/host/driver.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/serial.h"
#include "qxm/host/sprach.h"
#include "qxm/ui/ui.h"

#include <qxm/abi/errors.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qxm::host {

namespace {

constexpr int kNoDriver = QXM_ERR_UNKNOWN_DEVICE;
constexpr int kMissing = QXM_ERR_SOFTWARE;

// Runs f on the exports of the driver serving the type code's family, or answers `none`.
template <class R, class F> R onDriver(int deviceID, R none, F &&f) {
  DriverModule *m = deviceModuleFor(deviceID);
  return m ? f(m->fn) : none;
}

void deviceDimMenu() {
  if (DeviceMenuBar > 0)
    deviceHooks().dimMenuExceptLast(DeviceMenuBar, DeviceMenuId);
}

FileInfo fileRequest(int deviceID, int paramType, const char *fileName) {
  FileInfo info{};
  info.DeviceID = deviceID;
  info.ParamType = paramType;
  info.Version = kDeviceDataVersion;
  info.ParSets = 1;
  std::snprintf(info.FileName, sizeof info.FileName, "%s", fileName ? fileName : " ");
  return info;
}

// ---- Description and version readings ----

// Reads `count` registers at `reg` into a zeroed scratch buffer.
int readRegisters(int deviceID, int deviceAddr, int reg, int count, char *scratch) {
  return BusGetData(deviceID, deviceAddr, QXM_COM_HOLDING, reg, count, scratch);
}

// How a family's description text and version word are read from the bus.
struct TextReading {
  int reg;
  int count;                  // registers; 0: nothing is read
  int cut;                    // characters kept
  int fallbackReg;            // read as a number when the text stays empty
  const char *fallbackFormat; // nullptr: no numbered fallback
  const char *fixed;          // a text of its own without reading
};

struct VersionReading {
  int reg;
  int count;
  int shift; // bits the value read moves up
};

constexpr TextReading kKivText{2094, 24, 47, 1999, "KIV %d", nullptr};
constexpr TextReading kKiv61850Text{0, 0, 0, 0, nullptr, "KIV 61850"};
constexpr TextReading kOstraText{2121, 16, 32, 17, "OSTRA %d", nullptr};
constexpr TextReading kPaviText{518, 8, 8, 0, nullptr, nullptr};
constexpr TextReading kKalvoText{400, 16, 32, 0, nullptr, nullptr};
// The Jasp, the Kiv Pyx and the Sorn transducers keep no text for the host.
constexpr TextReading kNoText{0, 0, 0, 0, nullptr, nullptr};

constexpr VersionReading kKivVersion{6, 1, 16};
constexpr VersionReading kOstraVersion{11, 2, 0};
constexpr VersionReading kPaviVersion{1076, 2, 0};
constexpr VersionReading kKalvoVersion{100, 2, 0};

struct FamilyReadings {
  int deviceID;
  const TextReading *text;       // nullptr: the bus address as the text
  const VersionReading *version; // nullptr: version 0
};

// A family not listed here (the display unit, for one) is named by its bus address.
constexpr FamilyReadings kReadings[] = {
    {QXM_TYPE_KIV, &kKivText, &kKivVersion},
    {QXM_TYPE_KIV_61850, &kKiv61850Text, nullptr},
    {QXM_TYPE_OSTRA, &kOstraText, &kOstraVersion},
    {QXM_TYPE_PAVIS, &kPaviText, &kPaviVersion},
    {QXM_TYPE_PAVIB, &kPaviText, &kPaviVersion},
    {QXM_TYPE_PAVIC, &kPaviText, &kPaviVersion},
    {QXM_TYPE_PAVIQ, &kPaviText, &kPaviVersion},
    {QXM_TYPE_PAVIX, &kPaviText, &kPaviVersion},
    {QXM_TYPE_KIV_PYX, &kNoText, &kPaviVersion},
    {QXM_TYPE_KALVO, &kKalvoText, &kKalvoVersion},
    {QXM_TYPE_JASP, &kNoText, nullptr},
    {QXM_TYPE_SORNS, &kNoText, nullptr},
    {QXM_TYPE_SORNF, &kNoText, nullptr},
    {QXM_TYPE_SORNE, &kNoText, nullptr},
    {QXM_TYPE_SORNC, &kNoText, nullptr},
    {QXM_TYPE_SORNX, &kNoText, nullptr},
};

const FamilyReadings *readingsOf(int deviceID) {
  for (const FamilyReadings &r : kReadings) {
    if (r.deviceID == deviceID)
      return &r;
  }
  return nullptr;
}

void copyCut(char *text, std::size_t size, const char *from, std::size_t length) {
  const std::size_t n = std::min(length, size - 1);
  std::memcpy(text, from, n);
  text[n] = '\0';
}

// Two registers as one 32-bit value (the lower-numbered register holds the low half), or one
// register's value.
std::uint32_t registerValue(const char *data, int count) {
  std::uint16_t w[2] = {};
  std::memcpy(w, data, static_cast<std::size_t>(count) * sizeof(std::uint16_t));
  return count == 1 ? w[0] : (static_cast<std::uint32_t>(w[1]) << 16) | w[0];
}

} // namespace

DeviceHooks &deviceHooks() {
  static DeviceHooks hooks;
  return hooks;
}

// ---- Wrappers ----

void DeviceSetDevice(int DeviceID, int DeviceAddr) {
  deviceDimMenu();
  DriverModule *owner = deviceModuleFor(DeviceID);
  // The bar's Device title offers the current device's menu: a device without a driver (a
  // controller behind the display unit) has none, and the title's own menu would show the
  // drivers' menus of the other devices.
  if (DeviceMenuBar > 0 && DeviceMenuId > 0)
    SetMenuBarAttribute(DeviceMenuBar, DeviceMenuId, ATTR_DIMMED, owner ? 0 : 1);
  if (!owner)
    return;
  for (int i = 0; i < deviceModuleCount; ++i)
    deviceModuleInfo[i].fn.deviceSetDevice(0);
  owner->fn.deviceSetDevice(DeviceAddr);
  ShowSelectedParameterMenuItem(DeviceID, DeviceAddr, 0);
}

int DeviceRemoveDevice(int DeviceID, int DeviceAddr) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) { return f.deviceRemoveDevice(DeviceAddr); });
}

ParInfo *DeviceGetParsInfo(int DeviceID, int DeviceAddr, int ParamType, int *Anzahl, float Version) {
  return onDriver(DeviceID, static_cast<ParInfo *>(nullptr),
                  [&](DriverFunctions &f) { return f.deviceGetParsInfo(DeviceAddr, ParamType, Anzahl, Version); });
}

EnumInfo *DeviceGetEnumInfo(int DeviceID, int EnumType, int *Types, int *Anzahl) {
  return onDriver(DeviceID, static_cast<EnumInfo *>(nullptr),
                  [&](DriverFunctions &f) { return f.deviceGetEnumInfo(EnumType, Types, Anzahl); });
}

DeviceInfo *DeviceGetDeviceInfo(int DeviceID, int DeviceAddr, int ParamType, float Version) {
  return onDriver(DeviceID, static_cast<DeviceInfo *>(nullptr),
                  [&](DriverFunctions &f) { return f.deviceGetDeviceInfo(DeviceAddr, ParamType, Version); });
}

int DeviceDispParPanel(int DeviceID, int DeviceAddr, int ParType) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    f.deviceSetDevice(DeviceAddr);
    f.deviceDispParPanel(ParType);
    return 0;
  });
}

int DeviceSetParsToPanel(int DeviceID, int Anzahl, int ParType, char *Buffer, float Version) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    f.deviceSetParsToPanel(Anzahl, ParType, Buffer, Version);
    return 0;
  });
}

int DeviceGetParsFromPanel(int DeviceID, int Anzahl, int ParType, char *Buffer, float Version) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    f.deviceGetParsFromPanel(Anzahl, ParType, Buffer, Version);
    return 0;
  });
}

int DeviceGetParsFromPanelOf(int DeviceID, int DeviceAddr, int Anzahl, int ParType, char *Buffer, float Version) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    f.deviceSetDevice(DeviceAddr);
    f.deviceGetParsFromPanel(Anzahl, ParType, Buffer, Version);
    return 0;
  });
}

int DeviceNewDevice(int DeviceID, int DeviceAddr, int DeviceVersion, char *Description) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    const int r = f.deviceNewDevice(DeviceID, DeviceAddr, DeviceVersion, Description);
    if (r < 0)
      return r;
    const DeviceHooks &h = deviceHooks();
    f.deviceSetTempUnitCode(DeviceAddr, h.temperatureUnitCode());
    f.deviceSetDateFormat(DeviceAddr, h.dateFormatCode());
    f.deviceUpdateLanguage(DeviceAddr, GetLanguageId());
    return 0;
  });
}

int DeviceGetParsData(int DeviceID, int DeviceAddr) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) { return f.deviceGetParsData(DeviceAddr); });
}

int DeviceSetParsData(int DeviceID, int DeviceAddr) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) { return f.deviceSetParsData(DeviceAddr); });
}

int DeviceUpdateLanguage(int DeviceID, int DeviceAddr, int langID) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    f.deviceUpdateLanguage(DeviceAddr, langID);
    return 0;
  });
}

int DeviceSetTempUnitCode(int DeviceID, int DeviceAddr, int code) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    f.deviceSetTempUnitCode(DeviceAddr, code);
    return 0;
  });
}

int DeviceSetDateFormat(int DeviceID, int DeviceAddr, int format) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    f.deviceSetDateFormat(DeviceAddr, format);
    return 0;
  });
}

int DevicePopupMenu(int DeviceID) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    if (!f.devicePopupMenu)
      return kMissing;
    const int panel = GetActivePanel();
    int x = 0, y = 0, left = 0, right = 0, keys = 0;
    GetRelativeMouseState(panel, 0, &x, &y, &left, &right, &keys);
    return f.devicePopupMenu(panel, y, x);
  });
}

int DeviceGetSlaveInfo(int DeviceID, int DeviceAddr, int *Anzahl, char *DevAddr, char *DevID) {
  return onDriver(DeviceID, kMissing, [&](DriverFunctions &f) {
    if (!f.deviceGetSlaveInfo) {
      if (Anzahl)
        *Anzahl = 0;
      return 0;
    }
    return f.deviceGetSlaveInfo(DeviceID, DeviceAddr, Anzahl, DevAddr, DevID);
  });
}

int DeviceGetMasterMemAddr(int MasterID, int SlaveID, int SlaveAddr, int memAddr) {
  return onDriver(MasterID, kNoDriver, [&](DriverFunctions &f) {
    return f.deviceGetMasterMemAddr ? f.deviceGetMasterMemAddr(SlaveID, SlaveAddr, memAddr) : kMissing;
  });
}

int DeviceIsConnected(int DeviceID, int DeviceAddr) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) { return f.deviceIsConnected(DeviceID, DeviceAddr); });
}

int DeviceSetDeviceInfo(int DeviceID, int ParamType, int ParSets, int Parameters, float Version) {
  return onDriver(DeviceID, kNoDriver,
                  [&](DriverFunctions &f) { return f.deviceSetInfo(ParamType, ParSets, Parameters, Version); });
}

int DeviceChangeAddr(int DeviceID, int NewAddr, int OldAddr, int interfaceIndex) {
  return onDriver(DeviceID, kMissing, [&](DriverFunctions &f) {
    return f.deviceChangeAddr(NewAddr & 0xFFFF, OldAddr & 0xFFFF, interfaceIndex);
  });
}

int DevicePrintValues(int DeviceID, int DeviceAddr) {
  deviceDimMenu();
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) { return f.devicePrintValues(DeviceAddr); });
}

int DeviceHideParPanel(int DeviceID, int DeviceAddr, int ParType) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    f.deviceHideParPanel(DeviceAddr, ParType);
    return 0;
  });
}

int DeviceStartMeasure(int DeviceID, int DeviceAddr) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) { return f.deviceStartMeasure(DeviceAddr); });
}

int DeviceStopMeasure(int DeviceID, int DeviceAddr) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) { return f.deviceStopMeasure(DeviceAddr); });
}

int DeviceAction(int DeviceID, int DeviceAddr, int Action, int ActionData) {
  return onDriver(DeviceID, kNoDriver,
                  [&](DriverFunctions &f) { return f.deviceAction(DeviceAddr, Action, ActionData); });
}

int DeviceParamString(int DeviceID, int DeviceAddr, int ParameterIndex, int SubIndex, char *S) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    f.deviceParamString(DeviceAddr, ParameterIndex, SubIndex, S);
    return 0;
  });
}

// ---- Sizes and files ----

int DeviceGetParSize(int DeviceID, int DeviceAddr, int ParamType, float Version) {
  return onDriver(DeviceID, kNoDriver, [&](DriverFunctions &f) {
    int count = 0;
    const ParInfo *list = f.deviceGetParsInfo(DeviceAddr, ParamType, &count, Version);
    if (!list || count <= 0)
      return 0;
    return deviceHooks().parSetSize(list, count);
  });
}

int DeviceGetTotalSize(int DeviceID, int ParamType, float Version) {
  const int addr = systemGetActualDeviceAddr();
  const int size = DeviceGetParSize(DeviceID, addr, ParamType, Version);
  if (size < 0)
    return size;
  const DeviceInfo *info = DeviceGetDeviceInfo(DeviceID, addr, ParamType, Version);
  return info ? size * info->ParSets : kMissing;
}

int DeviceLoadParsFile(int DeviceID, int ParamType, const char *FileName, int *ParType) {
  FileInfo info = fileRequest(DeviceID, ParamType, FileName);
  const int addr = systemGetActualDeviceAddr();
  DeviceInfo *described = nullptr;
  if (DeviceID >= 0) {
    DriverModule *owner = deviceModuleFor(DeviceID);
    if (!owner)
      return kNoDriver;
    // The file's counts and data reach the driver through exports that name no device: its
    // selected record is made the current device's first.
    owner->fn.deviceSetDevice(addr);
    described = DeviceGetDeviceInfo(DeviceID, addr, ParamType, kDeviceDataVersion);
  }
  const auto &load = deviceHooks().loadAnyFile;
  if (!load)
    return kMissing;
  int error = 0;
  char *buffer = load(&info, &error);
  if (ParType)
    *ParType = info.ParamType;
  if (error != 0 || !buffer) {
    std::free(buffer);
    return error != 0 ? error : QXM_ERR_FILE_READ;
  }
  if (described)
    described->ParSets = static_cast<std::uint16_t>(info.ParSets);
  // A file read for any type goes to the driver of the type it holds.
  const int r = DeviceSetParsToPanel(info.DeviceID, info.DeviceID, info.ParamType, buffer, info.Version);
  std::free(buffer);
  return r < 0 ? r : 0;
}

int DeviceSaveParsFile(int DeviceID, int ParamType, const char *FileName) {
  FileInfo info = fileRequest(DeviceID, ParamType, FileName);
  const int addr = systemGetActualDeviceAddr();
  DriverModule *owner = deviceModuleFor(DeviceID);
  if (!owner)
    return kNoDriver;
  // The buffer is sized from the current device's description and filled through an export
  // that names no device: the driver's selected record is made that device's first, so the
  // file holds the current device's data, and no more of it than the buffer holds.
  owner->fn.deviceSetDevice(addr);
  const DeviceInfo *described = DeviceGetDeviceInfo(DeviceID, addr, ParamType, kDeviceDataVersion);
  if (!described)
    return kMissing;
  ParamType = described->ParamType;
  info.ParamType = ParamType;
  const int size = DeviceGetParSize(DeviceID, addr, ParamType, kDeviceDataVersion);
  if (size < 0)
    return size;
  if (size == 0)
    return kMissing; // no parameter list: nothing to save, and no buffer for the driver to fill
  info.ParSets = described->ParSets;
  const auto &write = deviceHooks().writeAnyFile;
  if (!write)
    return kMissing;
  // Two spare sets, as the drivers expect room beyond the sets they fill.
  const std::size_t bytes = static_cast<std::size_t>(size) * (static_cast<std::size_t>(info.ParSets) + 2);
  char *buffer = static_cast<char *>(std::calloc(bytes, 1));
  if (!buffer)
    return QXM_ERR_NO_MEMORY;
  DeviceGetParsFromPanel(DeviceID, DeviceID, ParamType, buffer, kDeviceDataVersion);
  const int r = write(&info, buffer);
  std::free(buffer);
  return r;
}

// ---- Readings without a driver ----

namespace {

int readDescription(int DeviceID, int DeviceAddr, char *text, std::size_t size) {
  if (!text || size == 0)
    return 0;
  text[0] = '\0';
  const FamilyReadings *family = readingsOf(DeviceID);
  if (!family) {
    std::snprintf(text, size, "%d", qxm_addr_bus(DeviceAddr));
    return 0;
  }
  const TextReading &t = *family->text;
  if (t.fixed) {
    copyCut(text, size, t.fixed, std::strlen(t.fixed));
    return 0;
  }
  if (t.count == 0)
    return 0;
  char scratch[2 * kKivText.count + 2] = {}; // room for the longest reading
  int r = readRegisters(DeviceID, DeviceAddr, t.reg, t.count, scratch);
  if (r < 0)
    return r;
  copyCut(text, size, scratch, strnlen(scratch, static_cast<std::size_t>(t.cut)));
  if (text[0] == '\0' && InterfaceType == QXM_IF_TCP)
    InterfaceGetServerHostName(DeviceAddr, QXM_SERVER_TEXT_DESCRIPTION, text, size);
  if (text[0] == '\0' && t.fallbackFormat) {
    char value[4] = {};
    r = readRegisters(DeviceID, DeviceAddr, t.fallbackReg, 2, value);
    if (r < 0)
      return r;
    std::snprintf(text, size, t.fallbackFormat, static_cast<int>(registerValue(value, 2)));
  }
  return 0;
}

} // namespace

void blankControlCharacters(char *text) {
  for (; text != nullptr && *text != '\0'; ++text) {
    const auto c = static_cast<unsigned char>(*text);
    if (c < 0x20 || c == 0x7F)
      *text = ' ';
  }
}

int GetDeviceDescriptionString(int DeviceID, int DeviceAddr, char *text, std::size_t size) {
  const int r = readDescription(DeviceID, DeviceAddr, text, size);
  if (text && size > 0)
    blankControlCharacters(text);
  return r;
}

int GetDeviceVersion(int DeviceID, int DeviceAddr, int *version) {
  if (version)
    *version = 0;
  const FamilyReadings *family = readingsOf(DeviceID);
  if (!family || !family->version)
    return 0;
  const VersionReading &v = *family->version;
  char data[4] = {};
  const int r = readRegisters(DeviceID, DeviceAddr, v.reg, v.count, data);
  if (r < 0)
    return r;
  if (version)
    *version = static_cast<int>(registerValue(data, v.count) << v.shift);
  return 0;
}

void driverConnectHooks() {
  serialHooks().masterMemAddr = [](int addr, int reg) { return DeviceGetMasterMemAddr(QXM_TYPE_DRESK, 1, addr, reg); };
  BusHooks &b = busHooks();
  b.deviceRemoveDevice = DeviceRemoveDevice;
  b.deviceChangeAddr = DeviceChangeAddr;
  b.deviceGetMasterMemAddr = DeviceGetMasterMemAddr;
  b.deviceCloseDll = DeviceCloseDll;
}

} // namespace qxm::host
