#pragma once
// The visualisation's part of a Pavi record: the recorded samples of the measured-value
// window with the work arrays of its graphs, and the window states. The visualisation
// module fills it; the core only resets and passes it.
#include <qxm/drivercore/history.h>

#include <cstdint>
#include <vector>

namespace qxm::pavi {

inline constexpr int kVisuSampleBytes = 84;
inline constexpr int kMeterSampleBytes = 64;
// The host exchanges the sample count in 16 bits: a longer recording could not be saved whole.
inline constexpr int kVisuMaxSamples = 65535;

// What the graphs of the measured-value window were last drawn from: a tick that only adds a
// sample appends its point to these plots instead of drawing the whole recording again.
struct PaviVisuDrawn {
  int count = 0; // samples plotted; 0: nothing to append to
  int view = -1;
  int enabled[4] = {};
  int colours[4] = {};
  int traces[4] = {};           // plot handle per row, 0 when the row is off
  int lanes[10] = {};           // plot handle per status lane, 0 when the lane is not drawn
  std::uint32_t firstLocal = 0; // local time of sample 0 as the x values were taken from
  double minimum = 1e20, maximum = -1e20;
};

struct PaviVisuState {
  drivercore::History history{kVisuSampleBytes, 25, kVisuMaxSamples};
  std::vector<std::uint32_t> plot;  // 2 cells per sample of capacity: y values, then x seconds
  std::vector<std::uint16_t> lanes; // 1 cell per sample of capacity
  std::uint32_t shownStamp = 0;
  int editedControl = -1;
  int sampleCount = 0; // the history's count, as the host is told it
  // The meter window's readings (PaviMeterSample), kept in the driver only: no cap.
  drivercore::History meter{kMeterSampleBytes, 25, 0};
  int simuEditCtrl = -1; // the simulation field being typed in, -1 none
  // An output or the relay forced by this driver (the simulation window or the trim) and the
  // simulation not ended since: what ending it on the device's or the driver's close has to do.
  bool simuForced = false;
  PaviVisuDrawn drawn{};
  // The measured-value and simulation windows are built when first needed: until then they
  // are pending, with the parent they will be built under.
  bool windowPending = false, simuPending = false;
  int windowParent = 0;
};

} // namespace qxm::pavi
