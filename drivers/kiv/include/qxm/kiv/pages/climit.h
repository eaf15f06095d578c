#pragma once
// Limit-value configuration of a Kiv device.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// Registers 2700-2955; the parameter set's 512-byte row: 64 limits.
struct KivLimitBlock {
  std::uint16_t type[64] = {};
  std::uint16_t offset[64] = {};
  std::int16_t upper[64] = {};
  std::int16_t lower[64] = {};
};
static_assert(sizeof(KivLimitBlock) == 512);

void climitSetParsToBuffer(DeviceConfig *record, char *block);
void climitGetParsFromBuffer(DeviceConfig *record, const char *block);
int climitGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
int climitGetConfigFromPanel(DeviceConfig *record, int control);
void climitSetConfigToPanel(DeviceConfig *record);
int climitReadData(DeviceConfig *record);
int climitWriteData(DeviceConfig *record);
void climitUpdateLanguage(DeviceConfig *record);
int climitHelp(int event, int eventData1, int eventData2, int control);
void climitInitMenu(DeviceConfig *record);
void climitDiscardMenu(DeviceConfig *record);
void climitMenuMeasType(DeviceConfig *record);
// 0 when the quantity menu is missing or no longer fits the device's quantities and means.
int climitMenuValid(DeviceConfig *record);
int BuildCLIMIT(int parent);

} // namespace qxm::kiv
