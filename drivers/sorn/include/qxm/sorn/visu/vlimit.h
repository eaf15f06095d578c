#pragma once
// The limit page (page type 10): the limit state word at register 1530 every tick and, while
// the "Messgrössen" box is ticked, the measured value of each limit in use; eight bars against
// the limits' thresholds and a trend of the states. Nothing is written to the device.
#include "qxm/sorn/visu/frame.h"

#include <cstdint>
#include <span>

namespace qxm::sorn {

inline constexpr int kLimitBars = 16; // the panel's bars; the device has 8 limits
inline constexpr int kSornLimits = 8;

// One sample, 140 bytes in the host's layout; positions are 1/10000 of the reference.
struct SornLimitSample {
  std::uint32_t stamp;
  std::uint16_t states;  // bit i: limit i active
  std::uint16_t bipolar; // bit i: the quantity's range reaches below 0
  std::uint16_t upper;   // bit i: an upper limit
  std::uint16_t unused[kLimitBars];
  std::int16_t on[kLimitBars];
  std::int16_t off[kLimitBars];
  std::int16_t shown[kLimitBars];
  std::uint16_t valid; // bit i: limit i in use
};
static_assert(sizeof(SornLimitSample) == 140);

const SornPageFunctions &vlimitFunctions();
std::span<const ParInfo> vlimitParamInfo();

// 1 when limit n (0-7) switches on above its off value (off <= on), 0 otherwise or for a value
// that is not a number.
int vlimitIsUpper(const DeviceConfig &r, int n);
// 2.0 s, plus 0.6 s per limit in use while the measured values are read.
double vlimitTimerDelay(const DeviceConfig &r);
void vlimitSetTimerDelay(DeviceConfig &r);
// The thresholds, masks and (without measured values) resting positions of the record's
// limits into the sample; positions 8-15 are never in use (5000, no bits).
void vlimitCopyConfigData(const DeviceConfig &r, SornLimitSample &s, bool measured);
int vlimitStartValues(DeviceConfig *r);
int vlimitGetValues(DeviceConfig *r);
void vlimitVisuToPanel(DeviceConfig *r, int index);
int vlimitAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error);
int vlimitHelp(int event, int eventData1, int eventData2, int control);

int cmVLIMIT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::sorn
