#pragma once
// The real-time clock of a Kiv device (registers 1550-1560) and its popup CCLOCK: the device
// clock read once a second while the popup is shown, the synchronisation source, pulse
// interval and adjustment, and the gated setting of the clock.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// The clock block as the record keeps it; its register image is 22 bytes (32-bit fields low
// word first).
struct KivClockBlock {
  std::uint32_t clockTime = 0; // UTC seconds since 1970
  std::uint32_t lastEvent = 0;
  std::uint16_t syncSource = 0; // 0 none, 1 measuring input, 2 HV module, 3-14 digital inputs, 15 NTP
  std::uint32_t pulseInterval = 0;
  std::int32_t trim = 0; // clock-rate correction in 1e-9
  std::uint32_t operatingTime = 0;
};
// What the clock popup takes on every commit and gives back when it closes unsaved: the
// settings and the record's marks of what of them it edited.
struct KivClockEdit {
  std::uint16_t syncSource = 0;
  std::uint32_t pulseInterval = 0;
  std::int32_t trim = 0;
  std::uint8_t held = 0;
};
inline constexpr int kClockRegister = 1550;
inline constexpr int kClockRegisters = 11;
inline constexpr int kClockImageBytes = 2 * kClockRegisters;
inline constexpr int kSyncNone = 0, kSyncHvModule = 2, kSyncDigitalFirst = 3, kSyncNtp = 15;
// One unit of the trim word in seconds per day.
inline constexpr double kTrimSecondsPerDay = 0.0000864;

void cclockSetParsToBuffer(const DeviceConfig *record, std::uint8_t *image);
void cclockGetParsFromBuffer(DeviceConfig *record, const std::uint8_t *image);
void cclockGetTimeStampFromBuffer(DeviceConfig *record, const std::uint8_t *image);
int cclockReadData(DeviceConfig *record);
int cclockWriteData(DeviceConfig *record);
int cclockSyncParsToDevice(DeviceConfig *record);
// The write's clock step: the sync words of a record that holds the clock block; otherwise the
// device's block is read, and of the record's sync source, pulse interval and trim only those
// edited on the pages go out in it.
int cclockSyncToDevice(DeviceConfig *record);
// A set loaded into the record: the clock block it read before, and what the pages edited of it,
// no longer go out; from now on the write keeps the device's block but for what is edited.
void cclockForgetDeviceBlock(DeviceConfig *record);
int cclockTrimParToDevice(DeviceConfig *record);
void cclockCheckLimits(DeviceConfig *record);
void cclockUpdateLanguage(DeviceConfig *record);
int cclockHelp(int event, int eventData1, int eventData2, int control);
int cclockGetConfigFromPanel(DeviceConfig *record, int control);
void cclockSetConfigToPanel(DeviceConfig *record);
void cclockVisibleControls(DeviceConfig *record);
int cclockIsDateTimeControl(DeviceConfig *record, int control);
void cclockSetActive(DeviceConfig *record, int control);
void cclockChangeActive(DeviceConfig *record);
void cclockDisplayPanel(DeviceConfig *record);
// Hidden (OK, the host) or discarded with the notebook, the record takes back what the popup
// took and did not save.
void cclockHidePanel(DeviceConfig *record, int closeWindow);
void cclockDropEdits(DeviceConfig *record);
int cclockDataToDevice(DeviceConfig *record);
void cclockGetTime(DeviceConfig *record, int timeOnly);

} // namespace qxm::kiv
