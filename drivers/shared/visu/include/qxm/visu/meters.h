#pragma once
// Meter values on panels, shared by the Ostra family's meters pages: a count with its
// decimal exponent shown with an SI prefix, a typed value taken back into a count, and the
// visibility of one meter line.
#include <cstdint>

namespace qxm::visu {

// Shows count x 10^exponent: the prefix of unitCode when it carries one, else the prefix
// that suits the exponent (exponent + 2 rounded down to a multiple of 3); the value divided
// by the prefix's factor; the unit text with that prefix.
void MeterValToControl(int panel, std::uint32_t count, int exponent, int unitCode, int valueControl, int unitControl);

// The steps every meters page of the family shares, whatever its count arithmetic: a reading
// in the base unit shown with the prefix of unitCode when it carries one, else the prefix that
// suits the exponent (exponent + 2 rounded down to a multiple of 3), divided by that prefix's
// factor, the unit text with that prefix beside it (a plain number's prefix alone).
void meterReadingToControl(int panel, double reading, int exponent, int unitCode, int valueControl, int unitControl);
// The value shown times the factor of the prefix the unit text begins with: the reading in
// the base unit.
double meterReadingFromControl(int panel, int valueControl, int unitControl);

// A value in the base unit as a count of 10^exponent: truncated toward zero, except that a
// quotient within 1e-9 (relative) below a whole count is that count; a negative value gives
// 0. A value that is not finite, or whose count does not fit 32 bits: -20 (count untouched).
int meterCountFromValue(double value, int exponent, std::uint32_t *count);

// The value and unit text shown back into a count (the unit text's prefix applied): 0, or
// -20 for a value the meter cannot hold.
int ControlToMeterVal(int panel, int exponent, int valueControl, int unitControl, std::uint32_t *count);

// One free meter's controls: label, high-tariff value and unit, set and reset box follow
// visible; the low-tariff value and unit are shown only with hasTariff as well.
void VisibleLine(int panel, int label, int valueHt, int unitHt, int valueLt, int unitLt, int setBox, int resetBox,
                 bool hasTariff, bool visible);
// All eight controls of an internal meter line.
void VisibleLineInt(int panel, int text, int label, int valueHt, int unitHt, int valueLt, int unitLt, int setBox,
                    int resetBox, bool visible);

// "word1, word2" into a line label (word1 alone when word2 is 0); nothing when the host has no
// text for word1.
void GetMeterWord(int panel, int control, int word1, int word2);

} // namespace qxm::visu
