#pragma once
// The characteristic of a Sorn analog output (the 40-byte block of a position) as the analog
// visualisation page uses it: a measured value onto the output signal and back, and the limit
// of a forced signal. Unlike the Ostra routine, the segment is chosen by the order of the end
// points (input ends one way, output ends the other), not by the inverse bit, so an inverted
// Sorn curve maps as the device maps it. All in single precision.
#include "qxm/sorn/pages/cmodule.h"

namespace qxm::sorn {

// The output signal (mA) of an input value in the quantity's base unit; the end segments
// extend beyond the end points; a segment of zero width gives the input itself.
float canoutCalcTab(const SornAnOutPars &a, float input);
// The input value of an output signal; a flat segment gives the signal itself.
float canoutCalcInvTab(const SornAnOutPars &a, float output);
// The signal within the output range (-20 ... 20 mA) extended by the block's steps of 1 mA
// (low nibble below, high nibble above).
float canoutLimitOutValue(const SornAnOutPars &a, float v);
// The limit of a forced signal at a position (0-3): the output's control panel when it is
// open, else the record's block of the position, so a typed value never leaves the range.
float AnoutCtrlLimitOutValue(const DeviceConfig &r, int position, float v);

} // namespace qxm::sorn
