#pragma once
// The digital I/O page (page type 8): the states of the digital inputs and outputs at the I/O
// positions read every 3 s as coils, their trend, and the forced (simulated) state of one
// digital output through the simulation word and its coil.
#include "qxm/sorn/visu/frame.h"

#include <cstdint>
#include <span>

namespace qxm::sorn {

inline constexpr int kDigitalPanelPositions = 11; // the panel's positions; the device has 6

// One sample, 32 bytes in the host's layout.
struct SornDigitalSample {
  std::uint32_t stamp;
  std::uint8_t state[12];   // coil i on: 1
  std::uint16_t simMask;    // the simulation word's mask of the reading
  std::uint8_t modules[12]; // module bytes of positions 0-7 as the record had them, 8-11 zero
  std::uint16_t unused;
};
static_assert(sizeof(SornDigitalSample) == 32);

const SornPageFunctions &vdigitalFunctions();
std::span<const ParInfo> vdigitalParamInfo();

int vdigitalStartValues(DeviceConfig *r);
// The parameter blocks of the digital positions (kinds 3 and 4); the first error stops.
int vdigitalReadConfig(DeviceConfig &r);
// One reading of 11 coils and the simulation word: 0 (also when the bus is busy: no sample
// then), the read's error, or -28 when the history cannot grow.
int vdigitalGetValues(DeviceConfig *r);
int vdigitalAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error);
// The state bytes of a coil word (bit i: coil i); 12.
int vdigitalGetBufferValue(SornDigitalSample &s, std::uint16_t coils);
// The sample at index (-1 or outside: the newest); without samples only the record's fitting.
void vdigitalVisuToPanel(DeviceConfig *r, int index);
// The five controls of each position shown by the sample's fitting (null: the record's).
void vdigitalVisibleControls(DeviceConfig &r, const SornDigitalSample *s);
// A state control (IO1-IO11) becomes the selected simulation control; any other id is passed
// over.
void vdigitalSetInputControl(DeviceConfig &r, int control);
// on 1: forces the selected output (IO1-IO6 at a digital output) to the selected control's
// state (right 16); any other selection writes nothing. on 0: ends the simulation, without a
// login, always writing the cleared word. 0, 1 when the login was cancelled, else the error.
int vdigitalSimuMode(DeviceConfig *r, int on);
// Ends a simulation the page shows as on (VDIGITAL_SIMU), without a login.
void vdigitalCloseSimulation(DeviceConfig *r);
int vdigitalHelp(int event, int eventData1, int eventData2, int control);

int cmVDIGITAL(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::sorn
