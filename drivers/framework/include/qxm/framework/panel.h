#pragma once
// Small routines every driver carries for its panels: titles, fitting a panel into the host's
// parent panel, control geometry, the swallow-key check, and date, version and temperature
// texts. They read the driver-wide state of exports.h. The panels themselves are builder
// descriptions (qxm/builder/spec.h) on the builder's dialogFrame().
#include <cstddef>

namespace qxm::framework {

// Bytes of a panel title (model, addresses, description and page name).
inline constexpr std::size_t kPanelTitleSize = 256;

// The model name of a device type code; text (at least 16 bytes) is left unchanged for a code
// without one. Returns whether there was one.
bool cviGetDeviceString(int DeviceID, char *text);
// "MODEL bus" or "MODEL master / bus", then " description " when it differs from the model
// name, then " : page"; cut to kPanelTitleSize bytes.
int cviSetDotNetPanelTitle(int DeviceID, int DeviceAddr, int panel, const char *description, const char *page);
// Fits a panel into DllParentPanel with a margin of 10: a panel that fits is left alone
// (result 0); a larger one is scaled down, placed at top 30, left 10 and made to scale its
// contents, and `result` is returned. Without a parent panel: `result`.
int cviAdjustPanelToParent(int panel, int result);
int cviDisplayPanel(int panel);
void cviChangeDotNetWindow(int DeviceID, int DeviceAddr, int kind, int panel, int x);
// The device record becomes the panel's callback data (panel >= 0 only).
void cviSetSaveCallbackData(int panel, void *record);
// The icon file fileName from the program folder becomes the small icon of the panel's
// window. A missing or unreadable file, or one that is no icon, leaves the panel without an
// icon and reports nothing.
void Change_program_icon(int panel, const char *fileName);
// graph2's plot area gets the horizontal position and width of graph1's.
void SameGraphXarea(int panel, int graph1, int graph2);

// Tells the host the selected page on a left click, double click or got focus.
void cviNotifyIfMouseClicked(int DeviceID, int DeviceAddr, int ParamType, int event);
// The timer's interval (doubled under a debugger: never here).
int cviSetDebugTimerInterval(int panel, int timer, double interval);
// 1 when the key is to be swallowed because the text control already holds maxLen
// characters or more; 0 for editing and navigation keys.
int cviCheckSwallowTextControl(int panel, int ctrl, int key, int maxLen);
// Appends the list-control escape of a vertical separator to text (size bytes in all).
void ListCtrlAppendVLine(char *text, std::size_t size);

int CtrlGetPosition(int panel, int ctrl, int *top, int *left);
int CtrlSetPosition(int panel, int ctrl, int top, int left);
int CtrlMoveControl(int panel, int ctrl, int dx, int dy);
void CtrlMoveControls(int panel, int dx, int dy);
void CtrlMoveToDecoration(int panel, int decoration, int top, int left);
void CtrlPanelMoveToDecoration(int panel, int decoration, int childPanel);
int CtrlGetRectangle(int panel, int *top, int *left, int *height, int *width);

// Texts of at most 32 bytes for version, hex byte and date.
inline constexpr std::size_t kShortTextSize = 32;
void VersionStr(int version, char *text);
void GetHexByteStr(int value, char *text);
// By DateFormatCode; "---" for the year 1970 (no date) and for a two-digit year before 2000;
// another date format leaves text unchanged.
void GetDateString(int day, int month, int year, int yearDigits, char *text);

int IsTemperature(int unitCode);
// Degrees Celsius into the unit (kelvin 6, Fahrenheit 262, Rankine 390; others unchanged).
double CalcTemperature(float celsius, int unitCode);
double CalcCelsius(float value, int unitCode);

} // namespace qxm::framework
