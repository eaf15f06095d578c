#pragma once
// The blocks of an I/O position: the digital part of every position (4 registers from
// 2300 + 4 n) and the analog output of positions 7-10 (20 registers from 2350 + 20 (n - 7)).
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

// The digital part of a position, 8 bytes.
struct DigitalIoPars {
  std::uint16_t unitOrMeasType; // input: UnitCode of the counted quantity; output: MeasType of its meter
  std::uint8_t pulseExponent;   // decimal exponent of the unit pulseCount refers to
  std::uint8_t reserved;
  std::uint16_t pulseCount; // pulses per 10^pulseExponent units
  std::uint8_t pulseLength; // ms: pulse length, or debounce time of a state input
  std::uint8_t flags;       // input: bit 0 state, 1 rising edge, 2 tariff, 3 per tariff; output: Part of the control
};
static_assert(sizeof(DigitalIoPars) == 8);
static_assert(offsetof(DigitalIoPars, pulseCount) == 4 && offsetof(DigitalIoPars, pulseLength) == 6 &&
              offsetof(DigitalIoPars, flags) == 7);

// An analog output's characteristic and trim, 40 bytes.
struct AnOutPars {
  std::uint8_t curveFlags; // bit 0 square, 1 inverted, 2 linear
  std::uint8_t limitSteps; // low nibble: steps below the range, high nibble: above
  std::uint16_t measType;  // quantity driving the output; 0 not used
  float x[3];              // input points X0-X2 in the quantity's base unit
  float y[3];              // output points Y0-Y2, mA
  std::uint16_t filterTime;
  std::uint16_t reserved;
  float offset; // offset trim, percent
  float gain;   // gain trim, percent
};
static_assert(sizeof(AnOutPars) == 40);
static_assert(offsetof(AnOutPars, x) == 4 && offsetof(AnOutPars, y) == 16 && offsetof(AnOutPars, filterTime) == 28);
static_assert(offsetof(AnOutPars, offset) == 32 && offsetof(AnOutPars, gain) == 36);

extern const DigitalIoPars cdinDefault;
extern const DigitalIoPars cdoutDefault;
extern const AnOutPars canoutDefault;

inline constexpr int cdigitalParamInfoSize = 7;
inline constexpr int canoutParamInfoSize = 14;
extern const ParInfo cdigitalParamInfo[cdigitalParamInfoSize];
extern const ParInfo canoutParamInfo[canoutParamInfoSize];

} // namespace qxm::ostra
