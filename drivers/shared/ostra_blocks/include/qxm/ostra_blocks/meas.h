#pragma once
// The measurement block (registers 2200-2217), the mean-value block (2600-2615) and the
// meters' display exponents (1568-1574).
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

// Measurement block, 36 bytes.
struct MeasPars {
  std::uint8_t netzform;    // connection type
  std::uint8_t freqRange;   // frequency range code of the device variant
  std::uint16_t measFlags;  // option bits 0-8
  float ratedFreq;          // Hz
  float uPrim;              // voltage transformer primary rating, V line to line
  float uSec;               // secondary rating, V line to line
  float iPrim;              // current transformer primary rating, A
  float iSec;               // secondary rating, A
  float uSecMax;            // end of the voltage measuring range, secondary side
  float iSecMax;            // end of the current measuring range, secondary side
  std::uint16_t effPeriods; // averaging periods of the RMS values
  std::uint16_t ibTime;     // response time of the bimetal current, minutes
};
static_assert(sizeof(MeasPars) == 36);
static_assert(offsetof(MeasPars, measFlags) == 2 && offsetof(MeasPars, ratedFreq) == 4);
static_assert(offsetof(MeasPars, uPrim) == 8 && offsetof(MeasPars, uSec) == 12 && offsetof(MeasPars, iPrim) == 16);
static_assert(offsetof(MeasPars, iSec) == 20 && offsetof(MeasPars, uSecMax) == 24 && offsetof(MeasPars, iSecMax) == 28);
static_assert(offsetof(MeasPars, effPeriods) == 32 && offsetof(MeasPars, ibTime) == 34);

inline constexpr int kMeanListSize = 12;

// Mean-value block, 32 bytes: twelve MeasType codes, then the synchronisation source (0 none,
// else an I/O number) and interval (s) of the free means (1) and of the power means (2).
struct MeanPars {
  std::uint16_t meanTypes[kMeanListSize];
  std::uint16_t sync1;
  std::uint16_t interval1;
  std::uint16_t sync2;
  std::uint16_t interval2;
};
static_assert(sizeof(MeanPars) == 32);
static_assert(offsetof(MeanPars, sync1) == 24 && offsetof(MeanPars, interval2) == 30);

// The meters' display exponents: no default table (the record starts zero), no buffer row.
struct MeterPars {
  std::uint16_t exponent[7];
};
static_assert(sizeof(MeterPars) == 14);

extern const MeasPars cmeasDefaultValues;
extern const MeanPars cmeanDefaultValues;

inline constexpr int cmeasParamInfoSize = 13;
inline constexpr int cmeanParamInfoSize = 6;
extern const ParInfo cmeasParamInfo[cmeasParamInfoSize];
extern const ParInfo cmeanParamInfo[cmeanParamInfoSize];

} // namespace qxm::ostra
