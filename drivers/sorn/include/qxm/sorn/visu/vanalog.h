#pragma once
// The analog I/O page (page type 13): the analog outputs at positions 1-4 read every 3 s as
// signals (mA or V), in percent of the module's range and as the measured value behind them
// (through the output's characteristic), their trend, and one forced (simulated) output value.
#include "qxm/sorn/visu/frame.h"

#include <cstdint>
#include <span>

namespace qxm::sorn {

inline constexpr int kAnalogOutputs = 4;

// One sample, 72 bytes in the host's layout.
struct SornAnalogSample {
  std::uint32_t stamp;
  float signal[kAnalogOutputs];   // as read (mA or V)
  float measured[kAnalogOutputs]; // the quantity behind it, in its display unit
  float percent[kAnalogOutputs];  // of the module's nominal range
  std::uint16_t unit[kAnalogOutputs];
  std::int32_t simMask; // the simulation word's mask of the reading
  std::uint8_t modules[kAnalogOutputs];
  std::uint8_t reserved[4];
};
static_assert(sizeof(SornAnalogSample) == 72);

const SornPageFunctions &vanalogFunctions();
std::span<const ParInfo> vanalogParamInfo();

int vanalogStartValues(DeviceConfig *r);
// The blocks of positions 0-3 read and shown; the first error stops.
int vanalogReadConfig(DeviceConfig &r);
// One reading of the four signals and the simulation word: 0 (also when the bus is busy: no
// sample then), the read's error, or -28 when the history cannot grow.
int vanalogGetValues(DeviceConfig *r);
int vanalogAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error);
// The newest sample completed from the record: mask, fitting, percent, measured values.
void vanalogCalcAdditionalValues(DeviceConfig &r);
// The sample at index (-1 or outside: the newest); without samples only the record's fitting.
void vanalogVisuToPanel(DeviceConfig *r, int index);
// The value, unit and colour controls of each output shown by the record's present fitting
// (the shown sample is left as recorded).
void vanalogVisibleControls(DeviceConfig &r);
// A value control (OUT1-OUT4) becomes the selected output; any other id clears the selection.
void vanalogSetInputControl(DeviceConfig &r, int control);
// on 1: adds the selected output to the simulation word and forces the typed value (in the
// measured quantity's display unit with DISPMODE 0, else the signal), limited to the output's
// range (right 16); a value giving no finite signal is refused (-20) before anything is
// written. on 0: ends the simulation, without a login and without an output value. 0, 1 when
// the login was cancelled, else the error.
int vanalogSimuMode(DeviceConfig *r, int on);
// Ends a simulation the page shows as on (VANALOG_SIMU), without a login.
void vanalogCloseSimulation(DeviceConfig *r);
int vanalogHelp(int event, int eventData1, int eventData2, int control);

int cmVANALOG(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::sorn
