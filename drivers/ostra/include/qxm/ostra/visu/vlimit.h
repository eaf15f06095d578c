#pragma once
// The limit-values page (page type 10): the state word of the sixteen limits every tick, the
// measured value of each valid limit's quantity on request, shown as bars against the limits'
// thresholds, and the trend of the limit states. It only reads.
#include "qxm/ostra/visu/visu_frame.h"

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

// One reading with the configuration it is shown with; levels in 1/10000 of the quantity's
// scale.
struct LimitSample {
  std::uint32_t time;
  std::uint16_t states;  // register 1530: bit n limit n+1 active
  std::uint16_t bipolar; // bit n: limit n's quantity has a range below 0
  std::uint16_t upper;   // bit n: limit n is an upper limit (OFF <= ON)
  std::uint16_t reserved[16];
  std::int16_t on[16];
  std::int16_t off[16];
  std::int16_t shown[16]; // the measured value, or the middle of the thresholds
  std::uint16_t valid;    // bit n: limit n is valid
};
static_assert(sizeof(LimitSample) == 140);
static_assert(offsetof(LimitSample, on) == 42 && offsetof(LimitSample, off) == 74 &&
              offsetof(LimitSample, shown) == 106 && offsetof(LimitSample, valid) == 138);

void vlimitAddPage(VisuPage &row);
// A tick: the state word and, with MEASVALS ticked, the measured value of every valid limit,
// all read before the sample is appended. 0 when the bus was busy on the state word, a read
// error as it came (nothing appended), else the last read's result.
int vlimitGetValues(DeviceConfig &r);
void vlimitVisuToPanel(DeviceConfig &r, int index);
// 2.0 s, plus 0.6 s per valid limit while MEASVALS is ticked.
void vlimitSetTimerDelay(DeviceConfig &r);
bool vlimitIsUpper(const DeviceConfig &r, int n);
// Offsets 6-139 of a sample from the configuration; measured: the shown levels were read.
void vlimitCopyConfigData(DeviceConfig &r, LimitSample &s, bool measured);
// The level of limit n's measured value (5000 when not read); the read's result.
int vlimitGetLimitValue(DeviceConfig &r, int n, int read, std::int16_t *level);
void vlimitPlotTraces(DeviceConfig &r);

} // namespace qxm::ostra
