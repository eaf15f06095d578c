#pragma once
// The unit texts of the measured-values pages by quantity class and decimal prefix index.

namespace qxm::visu {

enum class UnitClass { Voltage, Current, ActivePower, ReactivePower, ApparentPower };
// "V", "kV", ...; "" for a prefix index outside 0-6 or one the class has no text for.
const char *vpageUnitText(UnitClass c, int prefixIndex);

} // namespace qxm::visu
