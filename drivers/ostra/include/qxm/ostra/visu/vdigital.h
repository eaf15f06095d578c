#pragma once
// The digital I/O page (page type 8): the sample it keeps and the routines its callback and
// tests reach. The reading, browsing and buttons run through the visualisation frame.
#include "qxm/ostra/visu/visu_frame.h"

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

// One reading of the eleven I/O positions with the fitting and simulation bits of its moment.
struct DigitalSample {
  std::uint32_t time;
  std::uint8_t state[12];   // byte n: coil n + 1 set
  std::uint16_t ioSimBits;  // the I/O simulation bits
  std::uint8_t modules[12]; // module-type bytes of positions 0-10
  std::uint16_t reserved;
};
static_assert(sizeof(DigitalSample) == 32);
static_assert(offsetof(DigitalSample, ioSimBits) == 16 && offsetof(DigitalSample, modules) == 18);

void vdigitalAddPage(VisuPage &row);
int vdigitalGetValues(DeviceConfig &r);
void vdigitalVisuToPanel(DeviceConfig &r, int index);
// The position controls by a sample's fitting, or by the record's without one.
void vdigitalVisibleControls(DeviceConfig &r, const DigitalSample *sample);
void vdigitalPlotTraces(DeviceConfig &r, const DigitalSample &shown);
// A click on IO1-IO11 selects its position for the next output simulation.
void vdigitalSetInputControl(DeviceConfig &r, int control);
// Forces (on) the selected output to its LED's state, or ends the I/O simulation (off): the
// host's result, 0 when nothing was written, 1 when the login was cancelled, -46 without
// the right, else the error.
int vdigitalSimuMode(DeviceConfig &r, int on);
int vdigitalCloseSimulation(DeviceConfig &r);

} // namespace qxm::ostra
