#pragma once
// The harmonic-maxima page (4): the extremes the device recorded since their last reset, each
// with its time, the maximum level of every harmonic order, and the reset of chosen extremes.
#include "qxm/ostra/visu/visu_frame.h"

#include <qxm/visu/harm.h>

#include <cstdint>

namespace qxm::ostra {

// A reading: the stamps and maxima of the unbalance ratios, THD and TDD (block 1), of D, OG and
// the power-factor minima (block 2), the maximum levels of orders 2-63 per phase in 0.1 %, the
// reset boxes ticked at the time, then what the device was set to.
struct HarmMaxSample {
  std::uint32_t time;
  std::uint32_t stamps1[10];
  float values1[10];
  std::uint32_t stamps2[12];
  float values2[12];
  std::uint16_t rows[6][visu::kHarmRowWords];
  // Reset flags as packed coils: bytes 0-1 coils 670-679, bytes 2-3 coils 700-711.
  std::uint8_t reset[4];
  std::uint8_t netzform;
  std::uint8_t freqRange;
  std::uint16_t reserved;
  float nominalVoltage;
  float nominalCurrent;
  std::uint16_t unbMask;
  std::uint16_t verzMask;
};
static_assert(sizeof(HarmMaxSample) == 944);

void vharmmaxAddPage(VisuPage &row);
int vharmmaxGetValues(DeviceConfig &r);
void vharmmaxVisuToPanel(DeviceConfig &r, int index);
// Through the access gate with the min/max right: the ticked boxes written as coils 670-679,
// then 700-711, every box cleared. 0, 1 (login cancelled) or an error.
int vharmmaxResetValues(DeviceConfig &r);
// The boxes into the four flag bytes, and back (each box shows the first bit it owns).
void vharmmaxGetResetValues(const DeviceConfig &r, std::uint8_t flags[4]);
void vharmmaxSetResetValues(const DeviceConfig &r, const std::uint8_t flags[4]);
// The boxes of one tab page (its handle), or of all pages and the select-all box (-1).
void vharmmaxSetResetCheckBoxes(const DeviceConfig &r, int panel, int value);
// The select-all box's value into the boxes of the tab page in front (only for that control).
void vharmmaxCheckSelectAllReset(const DeviceConfig &r, int control);
void vharmmaxGetCursorPosition(DeviceConfig &r, int graph);
void vharmmaxVisibleCursor(const DeviceConfig &r, int visible, int park);
// Names and visibility from a sample (null: the device as it is now).
void vharmmaxVisibleControls(DeviceConfig &r, const HarmMaxSample *sample);

} // namespace qxm::ostra
