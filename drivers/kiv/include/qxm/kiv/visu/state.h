#pragma once
// The visualisation state of a Kiv device record: sample histories and simulation words.
#include <qxm/drivercore/history.h>

#include <cstdint>
#include <vector>

namespace qxm::kiv {

// The simulation-mode word: registers 1599-1601 (wire addresses), kept in this order.
struct KivSimulationWord {
  std::uint16_t mode = 0; // 0 none, 2 logic outputs, 4 analog outputs, 8 relays and digital outputs
  std::uint16_t low = 0;  // output bits (vsimumodeBitPos); logic outputs 1-16
  std::uint16_t high = 0; // logic outputs 17-32
};
static_assert(sizeof(KivSimulationWord) == 6);

// History regions in their fixed order; the reserved one belongs to no page.
enum KivVisuRegion : int {
  kRegionMeas,
  kRegionMinMax,
  kRegionReserved,
  kRegionHarm,
  kRegionHarmMax,
  kRegionMeters,
  kRegionMean,
  kRegionAnalog,
  kRegionDigital,
  kRegionLogic,
  kRegionFloat,
  kVisuRegions
};

struct KivVisuState {
  KivVisuState();
  // One history per region, sized by its page (samples and side entries).
  std::vector<drivercore::History> histories;
  KivSimulationWord simu;
  // Per page code (0-12): the network form its controls were laid out for (-1: not yet).
  int laidForm[13] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // Per page code: the asynchronous request state (dormant while the host binds no slot).
  unsigned asyncFlags[13] = {};
  // The free values' asynchronous answer (120 registers) until it is complete.
  char floatAsyncImage[240] = {};
  // The measured values' asynchronous answers (block 99, then register 189) until both are in.
  char measAsyncImage[180] = {};
  // The mean values' asynchronous answers (blocks 1029 and 1179) until both are in.
  char meanAsyncImage[576] = {};
  // The min/max answer (168 registers at 499) until it is appended.
  char minmaxAsyncImage[336] = {};
  // The harmonics graph whose cursor is read out after each sample (-1 none, 0 U, 1 I).
  int harmCursorGraph = -1;
  // The harmonic-maxima answer (315 registers at 669) with room for the 2-byte gap.
  char harmmaxAsyncImage[652] = {};
  // The logic, digital and analog pages' last committed simulation control (0: none).
  int logicInputControl = 0;
  int digitalInputControl = 0;
  int analogInputControl = 0;
  // The logic page's asynchronous answer (registers 3918-3923) until it is appended.
  char logicAsyncImage[12] = {};
  // The digital I/O page's asynchronous answers (inputs, coils, the simulation word) until all
  // three are in.
  char digitalAsyncImage[8] = {};
  // The analog I/O page's asynchronous answers (16 registers at 1329, 8 at 1361, the simulation
  // word) until all three are in.
  char analogAsyncImage[52] = {};
};

} // namespace qxm::kiv
