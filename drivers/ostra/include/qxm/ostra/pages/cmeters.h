#pragma once
// Meter configuration words (registers 1568-1574): the display exponents of the pulse-input
// meters, straight into the record; not in the parameter buffer.
#include "qxm/ostra/pages/page.h"

#include <qxm/measurement/meas_pages.h>

namespace qxm::ostra {
using namespace qxm::measurement;
int cmetersReadData(DeviceConfig &r);
int cmetersWriteData(DeviceConfig &r);
// The exponent of the meter at an I/O position (low 16 bits); nothing / 0 without a meter.
// A new value is the user's: the record holds the exponents from then on.
void cmetersSetExponent(DeviceConfig &r, int position, int exponent);
// A new input's exponent, 0, which the record does not hold for that.
void cmetersSetDefaultExponent(DeviceConfig &r, int position);
// Every meter input whose exponent does not give the unit prefix its block names takes the
// prefix's own exponent (no decimals); a prefix the input's control does not offer leaves it.
// unitsBefore (the positions' unit words before a load, beside the module bytes it had then):
// an input whose loaded prefix is the one it had keeps its exponent, since the file restates
// what the record held rather than asking for another prefix.
void cmetersFitToPrefixes(DeviceConfig &r, const std::uint16_t *unitsBefore = nullptr,
                          const std::uint8_t *modulesBefore = nullptr);
int cmetersGetExponent(const DeviceConfig &r, int position);
// Bit p: position p holds a digital input counted per tariff (flags bit 3).
int cmetersGetTariffMask(const DeviceConfig &r);
} // namespace qxm::ostra
