#pragma once
// The host's side of DeviceImports: the callbacks a driver plug-in receives in deviceInit
// and calls for everything it needs from the host (register traffic, language words, errors,
// the device tree, the interface settings, time stamps, help, address changes and the page
// the user selected). Slots 15, 16, 17 and 19 stay empty: drivers read synchronously and keep
// their panels as children of the host's parent panel.
#include <qxm/host/hook.h>
#include <qxm/abi/device.h>

#include <functional>
#include <string>

namespace qxm::host {

// The ParamType the user last selected in a driver; the host's save-measured-values command
// uses it.
extern int SelectedParameterType;

// A fresh callback table for deviceInit.
DeviceImports deviceImportsTable();

// The slots (0 and 1 are BusGetData and BusSetData of serial.h).
int ImportInterfaceGetLanguageString(int word, char *text);
int DeviceImportErrorMessage(int Action, int DeviceID, int DeviceAddr, int Error);
int DeviceImportAllowedAddr(int DeviceID, int DeviceAddr, unsigned char *list);
int ImportDeviceGetDevID(int DeviceID, int DeviceAddr, short *DevID);
int ImportApplEvent(int code, void *data);
int DeviceImportGetSlaveNum(int MasterAddr);
int DeviceImportSetInterface(int DeviceID, int addr, void *record);
int DeviceImportGetInterface(int DeviceID, int *type, void *record);
int DeviceImportGetLocalTimeStamp(int stamp);
int DeviceImportGetUtcTimeStamp(int stamp);
int DeviceImportDisplayContextHelp(int helpId);
int DeviceImportDisplayHelpText(char *text, int length);
int DeviceImportAddressHasChanged(int DeviceID, int OldAddr, int NewAddr, int interfaceIndex);
int ImportSelectedParameter(int DeviceID, int DeviceAddr, int ParamType);
int DeviceImportNotifyDescription(int DeviceID, int DeviceAddr);

// Fills the 256 entries of list with the bus addresses the current device may take (255: not
// allowed). Returns 0.
int AllowedAddrList(int DeviceID, int DeviceAddr, unsigned char *list);

// The name of the save-measured-values menu item for a device and a selected page: the model
// name and bus address ("OSTRA 7: "), then the page's words for a visualisation page.
std::string selectedParameterMenuText(int DeviceID, int DeviceAddr, int ParamType);
// Names the menu item with selectedParameterMenuText.
void ShowSelectedParameterMenuItem(int DeviceID, int DeviceAddr, int ParamType);

// Application events that may unload driver plug-ins (closing the program, a new system, a
// device removed). Raised by a driver, they run after the driver's call has returned.
bool applEventUnloadsDrivers(int code);
// The application event that selects the device of a full address (data points at it).
inline constexpr int kApplEventSelectDevice = 4;

// What the callbacks need from the tree, the application events, the help and the menus;
// start-up connects them, tests record. An empty slot does nothing and answers 0.
struct ImportsHooks {
  Hook<void(int error, int index, int readFlag)> setTreeImage;
  Hook<void(int index, int mode)> setTreeItemText;
  Hook<int(int code, void *data)> applicationEvent;
  Hook<int(const std::string &text)> helpTextPopup;
  // Sets the name of the save-measured-values item of the main menu bar.
  Hook<void(const std::string &name)> setSaveValuesItemName;
};
ImportsHooks &importsHooks();

} // namespace qxm::host
