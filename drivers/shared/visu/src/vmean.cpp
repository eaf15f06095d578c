#include "qxm/visu/vmean.h"

#include <qxm/measurement/meastype.h>

namespace qxm::visu {

std::uint16_t vmeanGetUnitCode(const ostra::MeasConfig &config, int quantity) {
  const int unit =
      (ostra::meastypeGetUnitCode(config, quantity) & 0x7FF) | ostra::meastypeGetUnitVorsatz(config, quantity);
  return static_cast<std::uint16_t>(unit & 0xFFFF);
}

} // namespace qxm::visu
