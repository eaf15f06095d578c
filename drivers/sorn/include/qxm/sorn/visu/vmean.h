#pragma once
// The mean-values page (page type 6): the sixteen last mean values and trend values (64
// registers from 899) every 5 s, each sample kept with the quantity codes and unit codes it
// was taken with, its values in display units.
#include "qxm/sorn/visu/frame.h"

#include <cstdint>
#include <span>

namespace qxm::sorn {

inline constexpr int kMeanValues = 16;

// One sample, 196 bytes in the host's layout.
struct SornMeanSample {
  std::uint32_t stamp;
  float last[kMeanValues];
  float trend[kMeanValues];
  std::uint16_t codes[kMeanValues];
  std::uint16_t units[kMeanValues];
};
static_assert(sizeof(SornMeanSample) == 196);

const SornPageFunctions &vmeanFunctions();
std::span<const ParInfo> vmeanParamInfo();

void vmeanDisplayPanel(DeviceConfig *r);
void vmeanHidePanel(DeviceConfig *r);
int vmeanStartValues(DeviceConfig *r);
int vmeanGetValues(DeviceConfig *r);
int vmeanAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error);
// Codes and unit codes from the record; values divided by their unit's factor.
void vmeanCalcAdditionalValues(const DeviceConfig &r, SornMeanSample &s);
void vmeanVisuToPanel(DeviceConfig *r, int index);
void vmeanSetPrecision(DeviceConfig *r);
int vmeanHelp(int event, int eventData1, int eventData2, int control);
int vmeanUpdateTitle(DeviceConfig *r);
void vmeanUpdateLanguage(DeviceConfig *r);

int cmVMEAN(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::sorn
