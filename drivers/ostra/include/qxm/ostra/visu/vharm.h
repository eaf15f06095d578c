#pragma once
// The harmonics page (3): its sample, its row of the page table and the routines the
// harmonic-maxima page takes from it.
#include "qxm/ostra/visu/visu_frame.h"

#include <qxm/visu/harm.h>

#include <cstdint>

namespace qxm::ostra {

// A reading: symmetrical components, unbalance and distortion (block 1), distortion and
// fundamental reactive powers, cos and tan of the fundamental (block 2), the levels of orders
// 2-63 per phase in 0.1 % (U1, U2, U3, I1, I2, I3), then what the device was set to.
struct HarmSample {
  std::uint32_t time;
  float block1[16];
  float block2[16];
  std::uint16_t rows[6][visu::kHarmRowWords];
  std::uint8_t netzform;
  std::uint8_t freqRange;
  std::uint16_t reserved;
  float nominalVoltage;
  float nominalCurrent;
  std::uint16_t unbMask;
  std::uint16_t verzMask;
};
static_assert(sizeof(HarmSample) == 892);

void vharmAddPage(VisuPage &row);
int vharmGetValues(DeviceConfig &r);
void vharmVisuToPanel(DeviceConfig &r, int index);
// The device's level words (as read, from byte 128 of the image) into the sample's rows.
void vharmMoveHarmonics(HarmSample &s);
// Reads out the order under the cursor of the graph (0 voltages, 1 currents) on both tabs.
void vharmGetCursorPosition(DeviceConfig &r, int graph);
void vharmVisibleCursor(const DeviceConfig &r, int visible, int park);
// bit when quantity group * 256 + index is valid on the device, else 0.
int vharmGetValidBit(const DeviceConfig &r, int group, int index, int bit);
std::uint16_t vharmGetUnbVisibleBitMask(const DeviceConfig &r);
std::uint16_t vharmGetVerzVisibleBitMask(const DeviceConfig &r);
// Names and visibility of the tab pages from a sample (null: the device as it is now).
void vharmVisibleControls(DeviceConfig &r, const HarmSample *sample);
// "<word 890>: <factor>" into the control.
void vharmSetFactorDescription(int panel, int control, const char *factor);

} // namespace qxm::ostra
