#pragma once
// The driver table: one entry per loaded device driver plug-in, found by the family (low
// byte) of a device type code. A driver is loaded when the first device of its family enters
// the device tree and unloaded when the last one leaves; every host call into a driver goes
// through the wrappers of device.h, which look the driver up here.
#include <qxm/host/hook.h>
#include <qxm/abi/device.h>

#include "qxm/host/plugintable.h"
#include "qxm/sys/library.h"

#include <filesystem>
#include <functional>
#include <string>

namespace qxm::host {

// Room in the driver table. The type table names ten driver files, so this is a guard, not a
// limit a user meets.
inline constexpr int kMaxDriverModules = 20;
inline constexpr int kDriverFileNameSize = 52;

// The exports of one driver, bound by name. deviceGetSlaveInfo and deviceGetMasterMemAddr are
// optional and stay null when the plug-in lacks them.
struct DriverFunctions {
#define QXM_DRIVER_FIELD(name) name##_fn *name = nullptr;
  QXM_DRIVER_REQUIRED_EXPORTS(QXM_DRIVER_FIELD)
  QXM_DRIVER_OPTIONAL_EXPORTS(QXM_DRIVER_FIELD)
#undef QXM_DRIVER_FIELD
};

struct DriverModule {
  int DeviceID = 0; // the type code it was loaded for; its low byte is the lookup key
  qxm::sys::Library library;
  DriverFunctions fn;
  char FileName[kDriverFileNameSize] = {};
};

// The driver table: entries 0..deviceModuleCount-1, in loading order.
extern DriverModule deviceModuleInfo[kMaxDriverModules];
extern int deviceModuleCount;

// The menu context of the last load: the top-level panel above the parent panel handed to the
// load, its menu bar and the menu id of the drivers' host menu.
extern int DeviceParentPanel;
extern int DeviceMenuBar;
extern int DeviceMenuId;

// Set by DeviceGetInstalledDevices at start-up.
extern int InstalledDevicesCount;
extern int SingleInstalledDeviceType;

// Where the loader finds plug-in file names; tests inject a type table of their own.
struct DriverLoaderHooks {
  // The plug-in file of a type code; empty: the host's type table (plugintable.h).
  Hook<std::string(int deviceID), &DeviceGetDllFileName> fileName;
};
DriverLoaderHooks &driverLoaderHooks();

// The plug-in file name of a type code, through the hooks.
std::string driverFileName(int deviceID);
// The path of a type code's driver plug-in in the program folder.
std::filesystem::path driverFilePath(int deviceID);

// Counts the codes 1..8 whose plug-in exists; with exactly one, that code becomes
// SingleInstalledDeviceType.
int DeviceGetInstalledDevices();

// Index of the entry serving the type code's family; -30 when none.
int deviceGetModuleIndex(int deviceID);
int deviceIsModuleLoaded(int deviceID);
// The entry serving the family, or nullptr.
DriverModule *deviceModuleFor(int deviceID);

// Loads and binds the plug-in of the type code and calls its deviceInit with the host's
// callback table. 0 loaded; 1 the plug-in file was loaded already; -30 type code 0;
// -21 file missing, not loadable or lacking a required export (the library is released);
// -27 no file handle left to look for the file; -28 the table is full; a negative result of
// deviceInit (the driver is closed and released again).
int deviceLoadDll(int deviceID, int parentPanel, int menuId);
// Closes and releases the driver serving the family and closes the gap in the table. The new
// count; 0 when the table is empty; -30 when no driver serves the family.
int DeviceCloseDll(int deviceID);
// Closes and releases every driver, the last loaded first.
void deviceCloseDlls();

} // namespace qxm::host
