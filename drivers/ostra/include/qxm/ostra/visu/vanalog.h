#pragma once
// The analog outputs page (page type 13): the sample it keeps and the routines its callback
// and tests reach. The reading, browsing and buttons run through the visualisation frame.
#include "qxm/ostra/visu/visu_frame.h"

#include <qxm/ostra_blocks/io.h>
#include <qxm/io/analog.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

// One reading of the analog outputs at positions 7-10 with what is derived from it.
struct AnalogSample {
  std::uint32_t time;
  float value[4];           // output values as read (mA or V)
  float measured[4];        // the quantity behind each output, scaled for display
  float percent[4];         // output value in percent of the hardware range
  std::uint16_t unit[4];    // unit codes of the measured values
  std::uint16_t ioSimBits;  // the I/O simulation bits
  std::uint8_t modules[12]; // module-type bytes of positions 0-10
  std::uint16_t reserved;
};
static_assert(sizeof(AnalogSample) == 76);
static_assert(offsetof(AnalogSample, measured) == 20 && offsetof(AnalogSample, percent) == 36 &&
              offsetof(AnalogSample, unit) == 52 && offsetof(AnalogSample, ioSimBits) == 60 &&
              offsetof(AnalogSample, modules) == 62);

// The output's characteristic: output (mA) for an input value, and back.
using ::qxm::io::canoutCalcInvTab;
using ::qxm::io::canoutCalcTab;

void vanalogAddPage(VisuPage &row);
int vanalogGetValues(DeviceConfig &r);
void vanalogVisuToPanel(DeviceConfig &r, int index);
// OUT, U and C of the analog outputs by a sample's fitting, or by the record's without one.
void vanalogVisibleControls(DeviceConfig &r, const AnalogSample *sample);
// A left click on OUT8-OUT11 selects it for the next simulation; any other control clears it.
void vanalogSetInputControl(DeviceConfig &r, int control);
// Forces (on) the selected output to its control's value, or ends the simulation (off): the
// host's result, 0 when no value was written, 1 when the login was cancelled, -46 without the
// right, -20 for a value that is not finite.
int vanalogSimuMode(DeviceConfig &r, int on);
int vanalogCloseSimulation(DeviceConfig &r);

} // namespace qxm::ostra
