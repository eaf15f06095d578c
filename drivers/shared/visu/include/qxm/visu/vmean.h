#pragma once
// The unit of a mean-value quantity, shared by the Ostra family's mean-value pages.
#include <qxm/measurement/meas_config.h>

#include <cstdint>

namespace qxm::visu {

// The unit code of a quantity with its decimal prefix: the catalogue's unit (base and
// variant, bits 0-10) or-ed with the prefix the catalogue chooses for the device.
std::uint16_t vmeanGetUnitCode(const measurement::MeasConfig &config, int quantity);

} // namespace qxm::visu
