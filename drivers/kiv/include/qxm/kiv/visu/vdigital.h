#pragma once
// The digital I/O page (page 8) of a Kiv device: the states of the digital inputs and outputs
// of the four I/O slots and of the two relays read every 2 s (discrete inputs 2-13, coils
// 0-13, the simulation word), a trend of every input and output, and the forcing of outputs.
#include "qxm/kiv/visu/frame.h"

#include <cstdint>
#include <vector>

namespace qxm::kiv {

struct DeviceConfig;
struct KivMetersSample;

// One sample, 192 bytes in the host's layout.
struct KivDigitalSample {
  std::uint32_t stamp;
  std::uint32_t system;
  std::uint8_t modules[4];  // module-type bytes of slots 1-4
  std::uint16_t simuBits;   // simulation output-bit word (bit n = output n)
  std::uint8_t reserved[2]; // 0
  std::uint8_t input[12];   // input channel i = 3 slot + channel
  std::uint8_t output[14];  // relay 1, relay 2, output channel i at 2 + i
  std::uint16_t mode;       // simulation mode word as read
  std::int32_t meter1[12];
  std::int32_t meter2[12];
  std::uint16_t exponent[12];
  std::uint16_t unit[12];
  std::uint16_t reserved2[2];
};
static_assert(sizeof(KivDigitalSample) == 192);

const KivPageFunctions &vdigitalFunctions();

void vdigitalDisplayPanel(DeviceConfig *record);
void vdigitalHidePanel(DeviceConfig *record);
// Ends a running output simulation, then discards the panel.
void vdigitalClose(DeviceConfig *record, int closeHostWindow);
bool vdigitalAllocMemory(DeviceConfig *record);
// -30 when the module fitting changed (the page restarts itself later).
int vdigitalStartValues(DeviceConfig *record);
int vdigitalGetValues(DeviceConfig *record);
// The reading a host that answers later offers: the three blocks asked for, the sample made when
// all three answered (none when one failed).
int vdigitalGetValuesAsync(DeviceConfig *record);
int vdigitalAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error);

// Bit 3 slot + channel for each shown channel: kinds 3 and 4 the slot's three bits, kind 5 its
// first bit.
int vdigitalCalcVisibleMask(const std::uint8_t modules[4]);
void vdigitalVisibleControlMask(int panel, int mask);
void vdigitalVisibleControls(DeviceConfig *record);
void vdigitalVisuToPanel(DeviceConfig *record, int index);
// The entries of trace p (0, 1 the relays; 2 + i channel i) over the history: base level
// (26, 28, 2 + 2i) plus the state; empty when the trace is not drawn.
std::vector<std::uint8_t> vdigitalTrace(DeviceConfig *record, int p);

void vdigitalSetInputControl(DeviceConfig *record, int control);
// Forces the selected output (on) or ends every forcing (off) after the access gate (right
// 0x200): the simulation word to 1599, then the lamp's state to its coil. 0 and nothing
// written for a lamp of an input slot; 1 for a cancelled login; -46 without the right.
int vdigitalSimuMode(DeviceConfig *record, int on);
void vdigitalSetSimuOut(int panel, int control, int bits, int group, int channel);

// Fills the meter block of a digital sample from a meters-page sample, for each channel of a
// digital-output slot by the meter its pulses follow: an I/O-module meter (type 8) is copied
// from that channel's entries of the same sample, a device energy meter (type 7) is taken from
// the meters sample with its exponent and energy unit; other channels stay as they are. 12, or
// 0 with nothing changed for a missing record or sample. Nothing calls it yet: the page records
// no meters.
int vdigitalMeterToFreeMeter(const DeviceConfig *record, KivDigitalSample *sample, const KivMetersSample *meters);

int vdigitalUpdateTitle(DeviceConfig *record);
void vdigitalUpdateLanguage(DeviceConfig *record);

} // namespace qxm::kiv
