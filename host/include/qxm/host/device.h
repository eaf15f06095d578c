#pragma once
// The host's calls into device drivers. Every wrapper takes the device type code first and
// reaches the driver serving its family (driver.h): -30 when no loaded driver serves it, -19
// when a needed optional export or record is missing, nullptr for the record calls. Also a
// device's parameter files through the file plug-in, and the description and version of a
// device read from the bus without a driver.
#include <qxm/host/hook.h>
#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/abi/file.h>

#include <cstddef>
#include <functional>

namespace qxm::host {

// The data version the host asks drivers and files for.
inline constexpr float kDeviceDataVersion = QXM_FILE_DATA_VERSION;
// The buffer of GetDeviceDescriptionString holds this many bytes.
inline constexpr std::size_t kDeviceDescriptionBytes = 49;

void DeviceSetDevice(int DeviceID, int DeviceAddr);
int DeviceRemoveDevice(int DeviceID, int DeviceAddr);
ParInfo *DeviceGetParsInfo(int DeviceID, int DeviceAddr, int ParamType, int *Anzahl, float Version);
EnumInfo *DeviceGetEnumInfo(int DeviceID, int EnumType, int *Types, int *Anzahl);
DeviceInfo *DeviceGetDeviceInfo(int DeviceID, int DeviceAddr, int ParamType, float Version);
int DeviceDispParPanel(int DeviceID, int DeviceAddr, int ParType);
int DeviceSetParsToPanel(int DeviceID, int Anzahl, int ParType, char *Buffer, float Version);
int DeviceGetParsFromPanel(int DeviceID, int Anzahl, int ParType, char *Buffer, float Version);
// The same for the device at DeviceAddr: the driver's exports that name no device answer from
// the record it selected, which is made this device's first.
int DeviceGetParsFromPanelOf(int DeviceID, int DeviceAddr, int Anzahl, int ParType, char *Buffer, float Version);
// Creates the device in its driver and hands it the temperature unit, date format and language.
int DeviceNewDevice(int DeviceID, int DeviceAddr, int DeviceVersion, char *Description);
int DeviceGetParsData(int DeviceID, int DeviceAddr);
int DeviceSetParsData(int DeviceID, int DeviceAddr);
int DeviceUpdateLanguage(int DeviceID, int DeviceAddr, int langID);
int DeviceSetTempUnitCode(int DeviceID, int DeviceAddr, int code);
int DeviceSetDateFormat(int DeviceID, int DeviceAddr, int format);
// The driver's popup menu on the active panel at the mouse position.
int DevicePopupMenu(int DeviceID);
// The devices behind a master: at most QXM_SLAVE_INFO_MAX entries in each array. -19 when no
// driver; *Anzahl 0 and 0 when the driver has no slave list.
int DeviceGetSlaveInfo(int DeviceID, int DeviceAddr, int *Anzahl, char *DevAddr, char *DevID);
// The register of the master's window through which register memAddr of a slave is reached:
// the master family's driver answers. -30 without that driver, -19 when it has no mapping.
int DeviceGetMasterMemAddr(int MasterID, int SlaveID, int SlaveAddr, int memAddr);
int DeviceIsConnected(int DeviceID, int DeviceAddr);
int DeviceSetDeviceInfo(int DeviceID, int ParamType, int ParSets, int Parameters, float Version);
// Drivers key their devices by the low 16 bits of a full address (master and bus address):
// only those are passed. -19 when no driver.
int DeviceChangeAddr(int DeviceID, int NewAddr, int OldAddr, int interfaceIndex);
int DevicePrintValues(int DeviceID, int DeviceAddr);
int DeviceHideParPanel(int DeviceID, int DeviceAddr, int ParType);
int DeviceStartMeasure(int DeviceID, int DeviceAddr);
int DeviceStopMeasure(int DeviceID, int DeviceAddr);
int DeviceAction(int DeviceID, int DeviceAddr, int Action, int ActionData);
int DeviceParamString(int DeviceID, int DeviceAddr, int ParameterIndex, int SubIndex, char *S);

// Bytes of one parameter set of the kind: the driver's element description summed up.
int DeviceGetParSize(int DeviceID, int DeviceAddr, int ParamType, float Version);
// Bytes of all sets of the kind for the current device; -19 when the driver describes none.
int DeviceGetTotalSize(int DeviceID, int ParamType, float Version);
// Reads a parameter file (FileName nullptr: the user chooses) and hands its data to the
// driver; *ParType receives the kind read. A negative DeviceID or ParamType lets the file
// decide; the driver of the file's type code then takes the data.
int DeviceLoadParsFile(int DeviceID, int ParamType, const char *FileName, int *ParType);
// Takes the driver's panel values of the current device and writes them to a file.
int DeviceSaveParsFile(int DeviceID, int ParamType, const char *FileName);

// Read from the bus without a driver. text holds size bytes (at least
// kDeviceDescriptionBytes by the callers' contract) and is always terminated.
int GetDeviceDescriptionString(int DeviceID, int DeviceAddr, char *text, std::size_t size = kDeviceDescriptionBytes);
// Turns tabs, line breaks and the other control characters of a terminated text into blanks:
// a device's text goes into the tree and into tab-separated files.
void blankControlCharacters(char *text);
int GetDeviceVersion(int DeviceID, int DeviceAddr, int *version);

// Closes the gap to the device table and the bus layer: device removal, address change and a
// slave's register mapping go to the drivers.
void driverConnectHooks();

// What the wrappers need from the menus, the program settings and the file plug-in host;
// start-up connects them, tests record. Empty slots: no menu dimming, Celsius and day-first
// dates, and no files (-19).
struct DeviceHooks {
  // Dims every item of the menu but its last.
  Hook<void(int menuBar, int menuId)> dimMenuExceptLast;
  Hook<int(), QXM_TEMP_UNIT_CELSIUS> temperatureUnitCode;
  Hook<int(), QXM_DATE_FORMAT_DMY> dateFormatCode;
  // Bytes of one set described by a ParInfo list.
  Hook<int(const ParInfo *list, int count), QXM_ERR_SOFTWARE> parSetSize;
  // The file plug-in: reads a file (a malloc'ed buffer that becomes the caller's) or writes one.
  Hook<char *(FileInfo *info, int *error)> loadAnyFile;
  Hook<int(FileInfo *info, char *buffer)> writeAnyFile;
};
DeviceHooks &deviceHooks();

} // namespace qxm::host
