#pragma once
// The mean-values page (page 6) of a Kiv device: the two mean groups of twelve rows (last mean,
// trend, maximum and minimum with their times) read every 10 s, each sample completed with the
// quantities and units in force, and the reset of ticked extremes behind the MinMax right.
#include "qxm/kiv/visu/frame.h"

#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kMeanRows = 12;

// One group's register image (144 registers).
struct KivMeanGroupImage {
  float last[kMeanRows];
  float trend[kMeanRows];
  std::uint32_t maxTime[kMeanRows];
  float max[kMeanRows];
  std::uint32_t minTime[kMeanRows];
  float min[kMeanRows];
};
static_assert(sizeof(KivMeanGroupImage) == 288);

// The quantity words a sample was completed with.
struct KivMeanGroupWords {
  std::uint16_t type[kMeanRows];
  std::uint16_t offset[kMeanRows];
  std::uint16_t unit[kMeanRows]; // unit code with its prefix
};

// One sample, 744 bytes.
struct KivMeanSample {
  std::uint32_t stamp;
  std::uint32_t system;
  float uNenn, iNenn;
  KivMeanGroupImage group[2]; // wire addresses 1029 and 1179
  KivMeanGroupWords words[2];
  std::uint8_t resetBits[6]; // maxima g1 0-11, maxima g2 12-23, minima g1 24-35, minima g2 36-47
  std::uint16_t spare;       // zero
};
static_assert(sizeof(KivMeanSample) == 744);

const KivPageFunctions &vmeanFunctions();

bool vmeanAllocMemory(DeviceConfig *record);
// START: the mean configuration read (its error returned, the history kept), a fresh history,
// the first reading.
int vmeanStartValues(DeviceConfig *record);
void vmeanVisibleControls(DeviceConfig *record);
// One reading: 0 (also with the bus busy: no sample), the read's error, or -28 when the history
// cannot grow (the recorded samples stay, the timer stops).
int vmeanGetValues(DeviceConfig *record);
int vmeanGetValuesAsync(DeviceConfig *record);
int vmeanAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error);

// The newest sample completed: the configured quantity of every row (a power with its
// direction), its unit code with prefix, the four values divided by the prefix's factor.
void vmeanCalcUnusedValues(DeviceConfig *record);
// A power (type 1, offsets 34-48) with a direction attribute into the directional quantity
// (type 33); a pair the attribute has no entry for stays as it is.
void vmeanConverBaseOffset(int attribute, std::uint16_t *type, std::uint16_t *offset);
// Shows a sample (-1 and indexes outside the history: the newest) of the group on show.
void vmeanVisuToPanel(DeviceConfig *record, int index);

// ---- the reset ----
// The ticked boxes of the group on show into the sample's reset bits (the others 0).
void vmeanGetResetValues(int panel, KivMeanSample *sample);
void vmeanDisplayResetValues(int panel, const KivMeanSample *sample);
void vmeaClearCheckBoxes(int panel);
// 0 written, 1 login cancelled, -46 without the MinMax right, else the gate's or the write's
// error (the ticks stay).
int vmeanResetValues(DeviceConfig *record);

void vmeanDisplayPanel(DeviceConfig *record);
void vmeanHidePanel(DeviceConfig *record);
int vmeanHelp(int event, int eventData1, int eventData2, int control);
int vmeanUpdateTitle(DeviceConfig *record);
void vmeanUpdateLanguage(DeviceConfig *record);
void vmeanSetParsToBuffer(DeviceConfig *record, char *buffer);

} // namespace qxm::kiv
