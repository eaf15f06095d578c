/*
 * Joins a quantity's unit code, cut to its low 11 bits, with its Vorsatz bits into one 16-bit
 * code.
 */
#include "qxm/visu/vmean.h"

#include <qxm/measurement/meastype.h>

namespace qxm::visu {

std::uint16_t vmeanGetUnitCode(const measurement::MeasConfig &config, int quantity) {
  const int unit = (measurement::meastypeGetUnitCode(config, quantity) & 0x7FF) |
                   measurement::meastypeGetUnitVorsatz(config, quantity);
  return static_cast<std::uint16_t>(unit & 0xFFFF);
}

} // namespace qxm::visu
