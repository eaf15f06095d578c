#pragma once
// The limit block (registers 2700-2779): limit n uses element n of each array.
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

struct LimitPars {
  std::uint16_t quantity[16]; // MeasType watched; 0 limit not used
  float onValue[16];          // primary values in the quantity's base unit
  float offValue[16];
};
static_assert(sizeof(LimitPars) == 160);
static_assert(offsetof(LimitPars, onValue) == 32 && offsetof(LimitPars, offValue) == 96);

extern const LimitPars climitDefaultValues;

inline constexpr int climitParamInfoSize = 4;
extern const ParInfo climitParamInfo[climitParamInfoSize];

} // namespace qxm::ostra
