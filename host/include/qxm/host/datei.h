#pragma once
// The host side of the file plug-ins: FileInfo operations through the plug-in chosen by the
// file name's extension (loaded for one operation, released right after), the file-selection
// popup, the DateiImports answers per type code, and the settings files.
#include <qxm/host/hook.h>
#include <qxm/abi/errors.h>
#include <qxm/abi/file.h>
#include <qxm/core/parinfo.h>

#include <functional>
#include <string>

namespace qxm::host {

// What the file operations need of the rest of the host, passed in as callbacks so that
// they stand apart from the driver table and the system model. Empty members answer
// "nothing there" (NULL descriptions, -30 from a driver, no busy cursor).
struct DateiHooks {
  // The owning driver's answers, for the full address of the current device.
  Hook<DeviceInfo *(int deviceId, int fullAddr, int paramType, float version)> deviceGetDeviceInfo;
  Hook<ParInfo *(int deviceId, int fullAddr, int paramType, int *count, float version)> deviceGetParsInfo;
  Hook<EnumInfo *(int deviceId, int enumType, int *types, int *count)> deviceGetEnumInfo;
  Hook<int(int deviceId, int paramType, int parSets, int parameters, float version), QXM_ERR_UNKNOWN_DEVICE>
      deviceSetDeviceInfo;
  Hook<int()> currentDeviceAddr; // the device selected in the tree
  Hook<EnumInfo *(int enumType, int *types, int *count)> systemGetEnumInfo;
  Hook<int()> systemSetDeviceInfo; // default: system lists back to 255
  Hook<void(int on)> busyCursor;   // 1 busy, 0 back to normal
};
void dateiSetHooks(DateiHooks hooks);
const DateiHooks &dateiHooks();

// File types by extension: 0 bin, 1 txt, 2 xml, 3 xls; -1 for anything else.
int DateiGetFileType(const char *name);
// Plug-in file name of a file type ("ZeilenTreiber.so"), or "" outside 0-3.
std::string dateiPluginName(int fileType);
// 2 when the text plug-in lies in the program folder, else 0.
int DateiGetMask();
// The file-selection popup; mode 0 reading, 1 writing; the chosen path goes into path
// (260 bytes). 0 nothing chosen, positive chosen, negative an error.
int DateiSelectFile(int mask, char *path, int mode);
int DateiLoadDll(int fileType, int parentPanel);
void DateiCloseDll(int fileHandle);
char *DateiReadData(FileInfo *fi, int *error);
int DateiWriteData(FileInfo *fi, char *buffer);

// While one lives, the file plug-in an operation loaded stays loaded for the next operation on
// a file of the same type, and is released when the last one goes: a system file's walk over
// its device files loads the plug-in once instead of once a file.
class DateiHold {
public:
  DateiHold();
  ~DateiHold();
  DateiHold(const DateiHold &) = delete;
  DateiHold &operator=(const DateiHold &) = delete;
};

// Reads a file into a new buffer (the caller frees it with free()); NULL with *error set
// (1 when the user cancelled the file selection).
char *DateiLoadAnyFile(FileInfo *fi, int *error);
// 0, 1 when the user cancelled the file selection, or a negative error code.
int DateiWriteAnyFile(FileInfo *fi, char *buffer);

// The settings file path of a type code into path (260 bytes): 0, -20 for a type code
// without a settings file, -24 when there is no data folder or the path is too long.
int GetSettingFileName(int typeCode, char *path);
char *DateiLoadSettings(int typeCode);
int DateiSaveSettings(int typeCode, char *record);

// The DateiImports slots and the answers behind them.
DeviceInfo *ImportDateiGetDeviceInfo(int deviceId, int paramType, float version);
EnumInfo *ImportDateiGetEnumTypes(int deviceId, int enumType, int *types, int *count);
ParInfo *ImportDateiGetParamInfo(int deviceId, int paramType, int *count, float version);
const char *ImportDateiGetWord(int word);
int ImportDateiSetDeviceInfo(int deviceId, int paramType, int parSets, int parameters, float version);
EnumInfo *dateiImportGetEnumTypes(int deviceId, int enumType, int *types, int *count);
ParInfo *dateiImportGetParamInfo(int deviceId, int paramType, int *count, float version);
const char *dateiImportWord(int word);

// The host's words and enumeration lists for the value texts of its own printouts and
// events (qxm::core::dateiGetBufferString with the display flag set).
qxm::core::WordSource dateiHostWords();

} // namespace qxm::host
