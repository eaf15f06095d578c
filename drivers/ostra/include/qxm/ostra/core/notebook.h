#pragma once
// The configuration notebook and the device menu, as far as the device core calls them.
#include "qxm/ostra/core/menu.h"
#include "qxm/ostra/pages/page.h"
namespace qxm::ostra {
void configResetPanels(DeviceConfig &r);
int configDisplayPanel(DeviceConfig &r);
void configHidePanel(DeviceConfig &r);
void configClose(DeviceConfig &r, int tellHost);
int configUpdateTitle(DeviceConfig &r);
void configUpdateLanguage(DeviceConfig &r);
int configSetBusTabIndex(DeviceConfig &r);
int configHasNotebook(const DeviceConfig &r);
// Hides the popup of the panel entry; while the record discards its popups (the discard flag)
// the popup goes too and its entry is cleared. Nothing when the popup is not built.
void configHidePopup(DeviceConfig &r, int entry);
// Builds the notebook with its pages as a child of parentPanel and binds it to the record:
// 0, -28 when the notebook cannot be built (nothing stored), or the error of a part that
// could not be set up (the record closed again).
int configInit(DeviceConfig &r, int parentPanel, int setDefaults, int hardwareDefault);
void configSetPanelCallbackData(DeviceConfig &r);
// Copies the whole record and binds the copy's panels to it.
void configCopy(const DeviceConfig &source, DeviceConfig &destination);
// Label of a tab page from a language word (capital: first letter upper-case), suffix appended.
void configUpdateTab(int panel, int tabControl, int index, int word, int capital, const char *suffix);
void configDisplayMeanPanel(DeviceConfig &r);
void configDisplayRtcPanel(DeviceConfig &r);
// The panel of the active tab (-1 without notebook); the tab index of a page panel (-1: none).
int configGetActiveTabPanel(DeviceConfig &r);
int configGetTabIndexFromPanelHandle(int panel, const DeviceConfig &r);
// NEXT: the page after the active one, shown with the I/O position it stands at.
void configDisplayNextPanel(DeviceConfig &r);
int configGetNextPanel(DeviceConfig &r, int panel);
int NextIoPanel(DeviceConfig &r, int position, int moduleType);
void cdefinfoShowDifference(DeviceConfig &r, const HardwareInfo &device);
int cdevinfoSetConfigToPanel(DeviceConfig &r);
void cdevinfoGetModuleInfoFromPanel(DeviceConfig &r, int control);
void cdevinfoUpdateLanguage(DeviceConfig &r);
void cdevinfoVisibleControls(DeviceConfig &r);
// Double click on a module ring: the notebook shows that position's I/O page; 1 when it was one.
int cdevinfoCheckModuleDoubleClick(DeviceConfig &r, int control);
// Key filters (1: swallow): the tag (letter first, then letters, digits, '_'; at most 31) and
// 7-bit text up to a length limit.
int cdevinfoCheckSwallowEvent(DeviceConfig &r, int keyCode);
int cdevinfoCheckSwallowAsciiEvent(int panel, int control, int keyCode, int limit);
// The description filter's length limit (the description keeps 47 characters).
int cdevinfoDescriptionKeyLimit();
// Context help of a control of the page: 1 when it started help, else 0.
int cdevinfoHelp(int event, int eventData1, int eventData2, int control);

// ---- the callbacks' shared steps ----
// The name of a panel of the record ("CCONF     ", "IO2", "CTRL7", "unknown").
void cdebugGetConfigPanelString(int panel, const DeviceConfig &r, char *text, std::size_t size);
// "Programmierfehler" when the panel is not the record's expected one; 1 when it is.
int VerifyPanel(const DeviceConfig &r, int panel, int expected, const char *name);
// Left click, double click and got focus tell the host the parameter kind worked on.
void confcallbNotifyPanel(const DeviceConfig &r, int kind, int event);
// Posted by a double click in the limit table with the record's handle: the selected row,
// and in the quantity column the quantity menu with the logic page following.
void DeferredCLIMIT_CLICK(void *recordHandle);

} // namespace qxm::ostra
