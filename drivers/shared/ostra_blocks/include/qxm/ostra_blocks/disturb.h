#pragma once
// The disturbance-recorder block (registers 4000-4014).
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

struct DisturbPars {
  std::uint8_t mode;       // bit 0 endless recording
  std::uint8_t preTrigger; // percent of the recording before the trigger
  std::uint8_t trigger;    // LogicSourceCode
  std::uint8_t reserved;
  std::uint16_t samples;      // records per recording
  std::uint16_t quantity[12]; // MeasType of each channel; 0 not used
};
static_assert(sizeof(DisturbPars) == 30);
static_assert(offsetof(DisturbPars, samples) == 4 && offsetof(DisturbPars, quantity) == 6);

extern const DisturbPars cdisturbDefaultValues;

inline constexpr int cdisturbParamInfoSize = 7;
extern const ParInfo cdisturbParamInfo[cdisturbParamInfoSize];

} // namespace qxm::ostra
