#pragma once
// The visualisation state of a Sorn device record: sample histories per page type, the
// asynchronous request words and the simulation word.
#include <qxm/drivercore/history.h>

#include <array>
#include <cstdint>
#include <vector>

namespace qxm::sorn {

inline constexpr int kVisuPageTypes = 16;

// The simulation word at host address 5300: the mask (bit 15 the special connection mode)
// and the simulated output bits.
struct SornSimulationWord {
  std::uint16_t mask = 0;
  std::uint16_t outputs = 0;
};
static_assert(sizeof(SornSimulationWord) == 4);

struct SornVisuState {
  SornVisuState();
  // Sample counts the host announced per page type before it sends samples (-1: none).
  std::array<int, kVisuPageTypes> announced{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // One history per page type, sized by its page's sample (page types without a page: 1 byte).
  std::vector<drivercore::History> histories;
  // Per page type: the asynchronous request state (dormant while the host binds no slot).
  std::array<unsigned, kVisuPageTypes> asyncFlags{};
  // The float list's asynchronous answer (120 registers) until it is complete.
  char floatAsyncImage[240] = {};
  SornSimulationWord simu;
  // The limit page's asynchronous answer (the state word) until the sample is taken.
  std::uint16_t limitAsyncState = 0;
  // The logic page's asynchronous answers (the logic block, 7 registers) until both are in.
  std::uint16_t logicAsyncImage[7] = {};
  std::uint16_t logicAsyncSimu[2] = {};
  // The measured-values and mean-values pages' asynchronous answers until taken.
  char measAsyncImage[208] = {};
  char meanAsyncImage[128] = {};
  // The logic output LED last clicked (0: none): the output a simulation forces.
  int logicSimuControl = 0;
  // The digital page's selected state control (0: none), its asynchronous answers (the coil
  // word, then the simulation word).
  int digitalSimuControl = 0;
  std::uint16_t digitalAsyncImage[3] = {};
  // The analog page's selected value control (0: none), its asynchronous answers (the four
  // floats, then the simulation word).
  int analogSimuControl = 0;
  std::uint16_t analogAsyncImage[10] = {};
  // The meters page: reading since START (1) or stopped (0); the value controls being typed
  // into on its two tab pages (0: none); the tariff last chosen; the asynchronous answers
  // until both are in; the edit copy of a sample that takes the typed counts (376 bytes), so
  // that the history keeps what the device reported.
  int meterRunning = 0;
  int meterEditControlA = 0, meterEditControlB = 0;
  std::uint16_t meterTariff = 0;
  char meterAsyncImage[372] = {};
  std::uint16_t meterAsyncTariff = 0;
  alignas(4) char meterEdit[376] = {};
};

} // namespace qxm::sorn
