#pragma once
// The harmonic-maxima page (page 4) of a Kiv device: the largest distortion the device kept per
// line with its time and the levels of orders 2-50 at that moment, and the largest voltage
// unbalance, read every 2 s (registers 669-983) and shown on VHARMMAX; the reset of the maxima
// behind the MinMax right.
#include "qxm/kiv/visu/frame.h"

#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// One line's block: the stamp of its largest distortion, the distortion and the levels of
// orders 2-50 at that moment (0.1 %).
struct KivHarmMaxLine {
  std::uint32_t stamp;
  std::uint16_t maximum;
  std::uint16_t levels[49];
};
static_assert(sizeof(KivHarmMaxLine) == 104);

// One sample, 648 bytes.
struct KivHarmMaxSample {
  std::uint32_t stamp;
  std::uint32_t system;
  float uNenn, iNenn;
  std::uint32_t unbalanceStamp;
  std::uint16_t unbalance; // 0.1 %
  std::uint16_t filler;    // a copy of register 672
  KivHarmMaxLine line[6];  // U1N, U2N, U3N, I1, I2, I3
};
static_assert(sizeof(KivHarmMaxSample) == 648);

const KivPageFunctions &vharmmaxFunctions();

int vharmmaxStartValues(DeviceConfig *record);
// One reading: 0 with the bus busy (no sample), the read's error, -28 when the history cannot
// grow, else the read's result.
int vharmmaxGetValues(DeviceConfig *record);
int vharmmaxGetValuesAsync(DeviceConfig *record);
int vharmmaxAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error);
// 0 reset, 1 login cancelled, -46 without the MinMax right, else the gate's or the write's error.
int vharmmaxResetValues(DeviceConfig *record);

void vharmmaxDisplayPanel(DeviceConfig *record);
void vharmmaxHidePanel(DeviceConfig *record);
// Labels and visibility of the lines and the unbalance group for a network form.
void vharmmaxSetMeasAttrVisible(DeviceConfig *record, int netForm);
void vharmmaxVisibleControls(DeviceConfig *record);
void vharmmaxVisuToPanel(DeviceConfig *record, int index);
// After the cursor of graph moved: both graphs' cursors snapped to its order, the six levels
// of that order read out (hidden outside orders 2-50).
void vharmmaxGetCursorPosition(DeviceConfig *record, int panel, int graph, int otherGraph);
void vharmmaxVisibleCursor(int panel, int visible, int park);
int vharmmaxUpdateTitle(DeviceConfig *record);
void vharmmaxUpdateLanguage(DeviceConfig *record);
// The plot style a value of VHARMMAX_CURVE stands for.
int vharmmaxPlotStyle(int curve);

} // namespace qxm::kiv
