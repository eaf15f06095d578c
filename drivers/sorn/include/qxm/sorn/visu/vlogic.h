#pragma once
// The logic page (page type 9): the four logic functions' outputs, delays, alarms and states
// and their twelve inputs as a trend, the bus values the PC sets, the alarm acknowledgement and
// the simulated logic outputs, read every 3 s.
#include "qxm/sorn/visu/frame.h"

#include <cstdint>
#include <span>

namespace qxm::sorn {

// One sample, 184 bytes in the host's layout.
struct SornLogicSample {
  std::uint32_t stamp;
  std::uint16_t outputs, delayed, alarms, states, inputs, bus, simOut; // registers 3918-3924
  std::uint16_t ack;     // the acknowledgement boxes ticked when it was taken
  std::uint16_t ackMask; // bit i: function i+1 has an acknowledgement input
  std::uint16_t simMask; // the simulation word's mask read in the same tick
  char onText[4][20];
  char offText[4][20];
};
static_assert(sizeof(SornLogicSample) == 184);

const SornPageFunctions &vlogicFunctions();
std::span<const ParInfo> vlogicParamInfo();

int vlogicStartValues(DeviceConfig *r);
int vlogicGetValues(DeviceConfig *r);
void vlogicVisuToPanel(DeviceConfig *r, int index);
int vlogicAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error);
int vlogicHelp(int event, int eventData1, int eventData2, int control);
// on 1: forces the output of the last clicked OUT LED (right 16); on 0: ends the simulation,
// without a login (nothing is forced by it). 0, 1 when the login was cancelled, else the error.
int vlogicSimuMode(DeviceConfig *r, int on);
// Ends a simulation the page shows as on (VLOGIC_SIMU), without a login.
void vlogicEndSimulation(DeviceConfig *r);
// Writes the ticked acknowledgement boxes to coils 200-203 (right 32).
int vlogicConfirmAlarms(DeviceConfig *r);
int vlogicSetBusValue(DeviceConfig *r);

} // namespace qxm::sorn
