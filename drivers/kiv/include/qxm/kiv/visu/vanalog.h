#pragma once
// The analog I/O page (page 7) of a Kiv device: the eight channel values (registers 1329-1344)
// and output words (1361-1368) read every 2 s with the simulation word, each sample with its
// quantity, signal and percent values and unit words, a trend of every channel, and the
// simulation of an output value.
#include "qxm/kiv/visu/frame.h"

#include <cstdint>
#include <vector>

namespace qxm::kiv {

struct DeviceConfig;

// One sample, 128 bytes in the host's layout; channel n = 2 slot + channel.
struct KivAnalogSample {
  std::uint32_t stamp;
  std::uint32_t system;
  std::uint8_t modules[4];
  std::uint16_t simuBits;
  std::uint8_t reserved[2];
  float quantity[8]; // the measured quantity in its base unit
  float signal[8];   // mA or V
  float percent[8];
  std::uint16_t unit[8]; // unit code | prefix bits
};
static_assert(sizeof(KivAnalogSample) == 128);

const KivPageFunctions &vanalogFunctions();

void vanalogDisplayPanel(DeviceConfig *record);
void vanalogHidePanel(DeviceConfig *record);
// Ends a running output simulation, then discards the panel.
void vanalogClose(DeviceConfig *record, int closeHostWindow);
bool vanalogAllocMemory(DeviceConfig *record);
int vanalogStartValues(DeviceConfig *record);
int vanalogGetValues(DeviceConfig *record);
// The reading a host that answers later offers: the three blocks asked for, the sample made when
// all three answered (none when one failed).
int vanalogGetValuesAsync(DeviceConfig *record);
int vanalogAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error);
// The quantity, signal and percent values and unit words of the newest sample from its raw
// image (floats read at 1329, output words read at 1361); a value whose divisor is 0 is 0.
void vanalogCalcUnusedValues(DeviceConfig *record, const std::int16_t outputWords[8]);

// Bit pairs 0x3 << 3 slot for each analog slot.
int vanalogCalcVisibleMask(const std::uint8_t modules[4]);
void vanalogVisibleControlMask(int panel, int mask);
void vanalogVisibleControls(DeviceConfig *record);
void vanalogVisuToPanel(DeviceConfig *record, int index);
// Trace of channel n over the history: the percent values cut to 16 bits (0 for samples
// whose slot holds no analog module); empty when not drawn.
std::vector<std::int16_t> vanalogTrace(DeviceConfig *record, int n);

void vanalogSetInputControl(DeviceConfig *record, int control);
// Simulates the selected channel's output (on) or ends every simulation (off) after the
// access gate (right 0x200); the value typed is converted by display mode and written to
// 1361 + n. -20 when the value is not finite or the conversion has no range (nothing
// written), 1 for a cancelled login, -46 without the right.
int vanalogSimuMode(DeviceConfig *record, int on);
// The output word of a value typed in display mode 0 (quantity) or 1 (signal) for channel n;
// false for a value that is not finite or a conversion that would divide by 0.
bool vanalogOutputWord(DeviceConfig *record, int n, int displayMode, double value, int *word);

int vanalogUpdateTitle(DeviceConfig *record);
void vanalogUpdateLanguage(DeviceConfig *record);

} // namespace qxm::kiv
