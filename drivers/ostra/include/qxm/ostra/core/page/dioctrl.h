#pragma once
// The digital position controls' block repairs (the panels come later).
#include "qxm/ostra/core/page/page.h"

namespace qxm::ostra {
// An input block: pulse count 1..10000, pulse length 30..250 ms, reserved 0, direction bit
// cleared; the unit and the pulse exponent stay.
void cdinCheckLimits(DigitalIoPars &block);
// An output block of a position: the meter only for meter pulses and when valid, pulse length
// and count limited (the count also by its value with the meter's display prefix), the
// direction bit set, static or pulse output by function, reserved 0.
void cdoutCheckLimits(DeviceConfig &r, int position, DigitalIoPars &block);
} // namespace qxm::ostra
