#pragma once
// The settings of a Kiv device's displays 1 and 2: the record (its first 314 bytes are the
// display's register image, 4401-4557 / 4601-4757), its 313-byte form in a parameter set, the
// device transfer, the value lists of the display page CDISPLAY, the checks and the
// parameter texts.
//
// A display number (1 or 2) picks a display in the page and check operations, a display index
// (0 or 1) in the parameter texts. The measurement and mean-value pages run
// cdisplayCheckLimits and then cdisplaySetConfigToPanel for displays 1 and 2 after their
// changes: the display's lists follow the network form and the mean entries.
#include <cstddef>
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kDisplayImageBytes = 314;
inline constexpr int kDisplayRowBytes = 313; // the image without byte 53
inline constexpr int kDisplayGapByte = 53;
inline constexpr int kDisplayRegisters = 199;
inline constexpr int kDisplayWindows = 20;
inline constexpr int kDisplayUserPages = 10;
inline constexpr int kDisplayLines = 6;

struct KivDisplayLine {
  std::int16_t type = 0; // a measured-quantity reference; (0, 0) is an empty line
  std::int16_t offset = 0;
};

struct KivDisplaySettings {
  // ---- the image form (image offsets in the comments) ----
  std::uint8_t language = 0;                                   // 0: display language code 0-6
  std::uint8_t contrast = 0;                                   // 1: 21 + 2 × step
  std::uint8_t bright = 0;                                     // 2: 75 + 5 × step
  std::uint8_t refRate = 0;                                    // 3: 0.1 s
  std::uint8_t vorzFlag = 0;                                   // 4: preferred-window function on
  std::uint8_t rotActive = 0;                                  // 5: rotation on
  std::int16_t utc = 0;                                        // 6: local time minus UTC, minutes
  std::uint8_t remainTime = 0;                                 // 8: s per window while rotating
  std::uint8_t backTime = 0;                                   // 9: s back to the preferred window
  std::uint8_t actWin[kDisplayWindows] = {};                   // 10: window types
  std::uint8_t measVals[kDisplayWindows] = {};                 // 30: window contents (255 empty)
  std::uint8_t autoScale = 0;                                  // 50
  std::uint8_t reserved51 = 0;                                 // 51: carried unchanged
  std::uint8_t prefIndex = 0;                                  // 52: preferred window 0-19
  std::uint8_t pad53 = 0;                                      // 53: in the register image only
  std::uint16_t letterSize[kDisplayUserPages] = {};            // 54: 35 large, 38 small
  KivDisplayLine zeile[kDisplayUserPages][kDisplayLines] = {}; // 74: the user pages' lines
  // ---- never leaves the PC ----
  std::int32_t userPageIndex = 0; // the user page the page shows
  std::int32_t windowIndex = 0;   // the window the page shows
  std::int32_t netzform = 0;      // the network form when the settings were last taken over
};
static_assert(offsetof(KivDisplaySettings, utc) == 6 && offsetof(KivDisplaySettings, actWin) == 10 &&
              offsetof(KivDisplaySettings, pad53) == 53 && offsetof(KivDisplaySettings, letterSize) == 54 &&
              offsetof(KivDisplaySettings, zeile) == 74 && offsetof(KivDisplaySettings, userPageIndex) >= 314);

struct KivDisplays {
  KivDisplaySettings display[2];
};

// Window types (actWin) and letter sizes.
enum KivWindowType : int {
  kWinNone = 255,
  kWinAlarms = 11,
  kWinMeters = 28,
  kWinIo = 29,
  kWinMeans = 30,
  kWinLarge = 35,
  kWinMinMax = 36,
  kWinSmall = 38,
  kWinUser = 39
};
inline constexpr int kLetterLarge = 35, kLetterSmall = 38;
inline constexpr int kEmptyEntry = 255;
inline constexpr int kErrDisplayLanguage = -55;

// The delivery state of one display's settings.
void cdisplaySetDefaults(KivDisplaySettings &d);

// ---- parameter set (display d's 313-byte group at block offset 313 × d) ----
// Display 1, and display 2 from set version 1.17882.
void cdisplaySetParsToBuffer(DeviceConfig *record, char *block, float version);
void cdisplayGetParsFromBuffer(DeviceConfig *record, const char *block, float version);
// One display (index 0 or 1) into / out of its group.
void cdisplaySetRowToBuffer(DeviceConfig *record, char *row, int display);
void cdisplayGetRowFromBuffer(DeviceConfig *record, const char *row, int display);

// ---- device (firmware word 261 and up with a display; otherwise 0 and no traffic) ----
int cdisplayReadData(DeviceConfig *record);
int cdisplayWriteData(DeviceConfig *record);

// ---- parameter texts: cdisplayGetParamValue and the array texts into the host's buffer of
// kKivParamTextBytes (cut between elements), the element texts into kDisplayEntryTextBytes ----
int cdisplayGetParamValue(DeviceConfig *record, int parameter, int subIndex, char *text, int display);
void cdisplayGetLanguageString(const KivDisplaySettings *d, char *text);
void cdisplayGetWindowTypeString(int type, char *text);
void cdisplayGetWindowString(const KivDisplaySettings *d, int subIndex, char *text);
void cdisplayGetMeasListString(DeviceConfig *record, const KivDisplaySettings *d, int subIndex, char *text);
void cdisplayGetLetterSizeString(const KivDisplaySettings *d, int subIndex, char *text);
void cdisplayGetIndividualString(DeviceConfig *record, const KivDisplaySettings *d, int subIndex, char *text);
void cdisplayGetActiveFlagString(int flag, char *text);

// ---- value lists of the page ----
// Entry texts into a buffer of kDisplayEntryTextBytes (the text stays untouched where the
// entry has none).
inline constexpr std::size_t kDisplayEntryTextBytes = 400;
void cdisplayGetMeasString(DeviceConfig *record, int entry, int threePerEntry, char *text);
void cdisplayGetMinMaxString(DeviceConfig *record, int entry, char *text);
void cdisplayGetMeterString(DeviceConfig *record, int entry, char *text);
void cdisplayGetIoString(DeviceConfig *record, int entry, char *text);
void cdisplayGetMeanString(DeviceConfig *record, int entry, char *text);
int cdisplayIsMeasListEmty(const KivDisplaySettings *d, int page);
void GetCustomizedString(DeviceConfig *record, const KivDisplaySettings *d, int page, char *text);
// The number of entries (without the empty one) of the measured-value lists (three per entry:
// type 35, six: type 38) and of the extreme values on a network form; 0 outside the groups.
// The network-form group of a code (A-E as 0-4, -1 for none): lists of one group name the
// same quantities.
int cdisplayNetGroup(int netzform);
int cdisplayMeasCount(int netzform, int threePerEntry);
int cdisplayMinMaxCount(int netzform);
void cdisplayCreateMeasList(int panel, DeviceConfig *record, int control, int threePerEntry);
void cdisplayCreateMinMaxList(int panel, DeviceConfig *record, int control);
void cdisplayCreateMeterList(int panel, DeviceConfig *record, int control);
void cdisplayCreateIoList(int panel, DeviceConfig *record, int control);
void cdisplayCreateMeanList(int panel, DeviceConfig *record, int control);
void InsertEmptyItem(int panel, int control);
void cdisplayCreateEmptyList(int panel, DeviceConfig *record, int control);
void cdisplayCreateLineList(int panel, DeviceConfig *record, const KivDisplaySettings *d, int control);
void cdisplayCreateMeasType(int panel, DeviceConfig *record, int control);

// ---- checks ----
// The display's settings (number 1: display 1, any other: display 2), its page and firmware.
KivDisplaySettings *cdisplayGetValuesFromType(DeviceConfig *record, int display, int *panel, int *firmware);
int cdisplayGetDisplayType(DeviceConfig *record);
// -55 when the display's firmware (257 or older) cannot show its language; colours the
// page's language ring.
int cdisplayCheckValidity(DeviceConfig *record, int display);
void cdisplayVisibleControls(DeviceConfig *record, int display);
// The same for the device page alone: the display page shows its lines as the record asks.
void cdisplayVisibleDeviceTexts(DeviceConfig *record, int display);
// Repairs a display's settings (display below 1: the one being edited).
void cdisplayCheckLimits(DeviceConfig *record, int display);
// The same for display 1 or 2, left out while the display's page shows the record as it stands.
void cdisplayCheckLimitsUnlessShown(DeviceConfig *record, int display);
void cdisplayCheckCustomValid(DeviceConfig *record, KivDisplaySettings *d, int page);
int cdisplayIsCustomValid(const KivDisplaySettings *d, int page);
// 1 when a measured-value or extreme-value entry exists on the network form and the display's
// reference network form is of the same group; the reference is the display's own.
int cdisplayIsMeasValid(DeviceConfig *record, const KivDisplaySettings *d, int entry, int extreme, int threePerEntry);
int cdisplayIsMeanValid(DeviceConfig *record, int entry);
int GetMaxmeanElements(DeviceConfig *record, KivDisplaySettings *d);

// ---- the page ----
int BuildCDISPLAY(int parent);
int cdisplayGetConfigFromPanel(DeviceConfig *record, int control);
void cdisplaySetConfigToPanel(DeviceConfig *record, int display);
void cdisplayCreateLanguageList(DeviceConfig *record, int display);
int cdisplayHelp(int event, int eventData1, int eventData2, int control);
void cdisplayUpdateLanguage(DeviceConfig *record);

} // namespace qxm::kiv
