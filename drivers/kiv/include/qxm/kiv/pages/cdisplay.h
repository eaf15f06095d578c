#pragma once
// Settings of the device's displays 1 and 2.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// One display's settings image (registers 4401-4557 / 4601-4757, the first 314 bytes); byte
// 53 is a gap the parameter set does not carry.
inline constexpr int kDisplayImageBytes = 314;
inline constexpr int kDisplayRowBytes = 313;
inline constexpr int kDisplayRegisters = 199;
inline constexpr int kDisplayGapByte = 53;

struct KivDisplaySettings {
  std::uint8_t image[kDisplayImageBytes] = {};
  // What registers 4401-4599 hold beyond the image, kept as the device gave it.
  std::uint8_t rest[2 * kDisplayRegisters - kDisplayImageBytes] = {};
};

struct KivDisplays {
  KivDisplaySettings display[2];
  int current = 0; // display being edited on the page
  int checked[2] = {};
};

// Both displays into / out of the display part (display 1 at 0, display 2 at 313).
void cdisplaySetParsToBuffer(DeviceConfig *record, char *part);
void cdisplayGetParsFromBuffer(DeviceConfig *record, const char *part);
// One display (0 or 1) into / out of its 313-byte row.
void cdisplaySetRowToBuffer(DeviceConfig *record, char *row, int display);
void cdisplayGetRowFromBuffer(DeviceConfig *record, const char *row, int display);
int cdisplayGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text, int display);
int cdisplayCheckValidity(DeviceConfig *record, int display);
// Holds display 1 or 2 to its ranges and to the quantities that exist.
void cdisplayCheckLimits(DeviceConfig *record, int display);
void cdisplaySetConfigToPanel(DeviceConfig *record, int display);
int cdisplayGetConfigFromPanel(DeviceConfig *record, int control);
int cdisplayReadData(DeviceConfig *record);
int cdisplayWriteData(DeviceConfig *record);
void cdisplayUpdateLanguage(DeviceConfig *record);
int cdisplayHelp(int event, int eventData1, int eventData2, int control);
int cdisplayGetDisplayType(DeviceConfig *record);
int BuildCDISPLAY(int parent);

} // namespace qxm::kiv
