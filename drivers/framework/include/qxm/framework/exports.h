#pragma once
// Driver-wide state kept by the framework's exports (one instance per plug-in: each driver
// links its own copy of the framework) and the routines of the export layer that the rest of
// the driver uses.
#include <qxm/abi/device.h>

namespace qxm::framework {

// The driver's own copy of the host's callbacks, filled by deviceInit; every call to the host
// goes through it (wrap.h). All slots are null before deviceInit.
extern DeviceImports DeviceImportsTable;
// Parent panel given by the host; every panel of the driver is built as its child. -1 before.
extern int DllParentPanel;
// Parent window given by the host (0 with this host).
extern int DllParentHwnd;
// Host menu into which the driver places its device menu; -1 before deviceInit.
extern int DllMenuId;
// The host's main panel and menu bar, asked through application event 31; -1 when the host
// has no application-event slot.
extern int mainPanel;
extern int mainMenuBar;
// Current language id (primary language id convention), 9 (English) at first.
extern int LanguageID;
// Current date format: 0 "DD.MM.YY(YY)", 1 "YY(YY)-MM-DD".
extern int DateFormatCode;
// Full refreshes the host asked for (deviceRefreshPanels) so far: a menu worded once a
// language is worded again after one, whatever it carries.
extern int FullRefreshes;

// Puts every value above back to its state before deviceInit (tests; a plug-in reloaded in
// the same process gets fresh state from the loader anyway).
void resetDriverState();

// Language word `word` with no line break and no capital; text holds at least
// kLanguageTextSize bytes. nullptr when the host gives no word.
char *ConfirmWort(int word, char *text);

// Lets the host fill the 256-entry allowed-address list: 1 when it did (slot 4 present),
// 0 without slot 4 (list unchanged).
int ImportAllowedAddrs(int DeviceID, int DeviceAddr, unsigned char *list);

// Writes a new bus address into the selected device through the back end and reports the
// result to the host as action 5 with the new full address, whatever it is; returns it.
int changeDeviceAddr(int NewDeviceAddr, int OldDeviceAddr, int interfaceIndex);

// A full address corrected after the device at RemovedAddr left the host's table: its index
// part one lower when its index lies above the removed one's, else unchanged.
int deviceRecalcDeviceAddr(int RemovedAddr, int Addr);

} // namespace qxm::framework
