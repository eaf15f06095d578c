#pragma once
// Mean-value configuration of a Kiv device.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

struct KivMeanGroup {
  std::uint16_t type[12] = {};
  std::uint16_t offset[12] = {};
  std::uint8_t period[12] = {};
  std::uint16_t sync = 0;
  std::uint16_t interval = 0;
};
static_assert(sizeof(KivMeanGroup) == 64);

// Registers 2600-2663; the parameter set's 128-byte row.
struct KivMeanBlock {
  KivMeanGroup group[2];
};
static_assert(sizeof(KivMeanBlock) == 128);

void cmeanSetParsToBuffer(DeviceConfig *record, char *block);
void cmeanGetParsFromBuffer(DeviceConfig *record, const char *block);
int cmeanGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
// 1 as soon as one entry (types[i], offsets[i]) of a mean group exists on the device (an
// unassigned entry does), else 0.
int cmeanAlmostOneIsValid(DeviceConfig *record, const std::uint16_t types[12], const std::uint16_t offsets[12]);
void cmeanCreateMeasTypes(DeviceConfig *record);
int cmeanGetConfigFromPanel(DeviceConfig *record, int control);
void cmeanSetConfigToPanel(DeviceConfig *record);
int cmeanReadData(DeviceConfig *record);
int cmeanWriteData(DeviceConfig *record);
void cmeanUpdateLanguage(DeviceConfig *record);
int cmeanHelp(int event, int eventData1, int eventData2, int control);
int BuildCMEAN(int parent);

} // namespace qxm::kiv
