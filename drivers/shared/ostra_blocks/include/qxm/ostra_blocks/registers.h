#pragma once
// The register maps: the 16-bit map (registers 3300-3359) and the float map (3400-3459).
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

// Row n of the 16-bit map: quantity n shown in register 1800 + n, scaled by factor n.
struct Reg16Pars {
  std::uint16_t quantity[20];
  float factor[20];
};
static_assert(sizeof(Reg16Pars) == 120 && offsetof(Reg16Pars, factor) == 40);

// Float value k of the float map: quantity k in registers 1840 + 2k and 1841 + 2k.
struct FloatRegPars {
  std::uint16_t quantity[60];
};
static_assert(sizeof(FloatRegPars) == 120);

extern const Reg16Pars c16bitDefaultValues;
extern const FloatRegPars cfloatDefaultValues;

inline constexpr int c16bitParamInfoSize = 3;
inline constexpr int cfloatParamInfoSize = 2;
extern const ParInfo c16bitParamInfo[c16bitParamInfoSize];
extern const ParInfo cfloatParamInfo[cfloatParamInfoSize];

} // namespace qxm::ostra
