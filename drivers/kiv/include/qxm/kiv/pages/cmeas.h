#pragma once
// Measurement system and meters configuration of a Kiv device.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// Registers 2200-2215; the parameter set's 32-byte row.
struct KivMeasBlock {
  std::uint8_t netForm = 0;
  std::uint8_t flags = 0;
  std::uint16_t frequency = 0; // 1/100 Hz
  float vtPrimary = 0, vtSecondary = 0, ctPrimary = 0, ctSecondary = 0, uRange = 0, iRange = 0;
  std::uint16_t words[2] = {};
};
static_assert(sizeof(KivMeasBlock) == 32);

// Register 4300-4301: bit slot × 3 + channel set when that meter switches tariffs.
struct KivMetersBlock {
  std::uint32_t tariffMask = 0;
};
static_assert(sizeof(KivMetersBlock) == 4);

void cmeasSetParsToBuffer(DeviceConfig *record, char *block);
void cmeasGetParsFromBuffer(DeviceConfig *record, const char *block);
int cmeasGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
int cmeasGetConfigFromPanel(DeviceConfig *record, int control);
void cmeasSetConfigToPanel(DeviceConfig *record);
int cmeasReadData(DeviceConfig *record);
int cmeasWriteData(DeviceConfig *record);
void cmeasUpdateLanguage(DeviceConfig *record);
int cmeasHelp(int event, int eventData1, int eventData2, int control);
int BuildCMEAS(int parent);
void cmeasGetUInenn(DeviceConfig *device, float *U, float *I);

// The decimal-prefix index (a power of 1000, -8..8) a quantity (type, offset) is shown with on
// the device, chosen by its configuration: the rated primary voltage and current, the mean
// entries, the module fitting and the I/O channels' settings; 0 where none applies.
int cmeasGetUnitIndex(const DeviceConfig *record, int type, int offset);
// The prefix bits (bits 11-15 of a unit code) of that index: 0 for index 0.
int cmeasGetUnitVorsatz(const DeviceConfig *record, int type, int offset);
// The nominal value of a measured quantity in its base unit (the value 16384 quantity counts
// stand for); 0 for a quantity without one.
float cmeasGetNennVal(const DeviceConfig *record, int type, int offset);
// A reference of kind 2 or 5 (unbalance, its maximum) rewritten into the kind 33 quantity that
// names it on the record's network form; every other reference stays.
void cmeasConvertBaseOffsAddr(const DeviceConfig *record, int *kind, int *index);

void cmetersSetParsToBuffer(DeviceConfig *record, char *block);
void cmetersGetParsFromBuffer(DeviceConfig *record, const char *block);
int cmetersGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
int cmetersGetConfigFromPanel(DeviceConfig *record, int control);
void cmetersSetConfigToPanel(DeviceConfig *record);
int cmetersReadData(DeviceConfig *record);
int cmetersWriteData(DeviceConfig *record);
// Registers 1448-1459 from the digital-input channels; writes nothing until the meters page
// lands.
int cmetersScaleToDevice(DeviceConfig *record);
void cmetersUpdateLanguage(DeviceConfig *record);
int cmetersHelp(int event, int eventData1, int eventData2, int control);
int cmetersGetTariff(const DeviceConfig *record, int slot, int channel);

} // namespace qxm::kiv
namespace qxm::kiv {
// The current-transformer values that go with the record's current-input type (option bit 12).
void cmeasSetInputCurrentDefaults(DeviceConfig *record);
} // namespace qxm::kiv
