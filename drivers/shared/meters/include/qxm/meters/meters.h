#pragma once
// Meter texts the drivers share.
#include <cstddef>
#include <cstdint>

namespace qxm::meters {

// The rollover time of a meter count as "%7.0f  unit", the unit chosen by the size: seconds
// up to 60 s, minutes up to an hour, hours up to a day, days up to 365 days, years above
// (language words 672, 671, 1101, 669, 667). Nothing is written when word 672 or the chosen
// unit's word is missing. A duration that is not a finite positive number (a quantity without
// nominal value) is "---". text holds size bytes; a longer text is cut.
void cmeterGetRolloverString(double seconds, char *text, std::size_t size);

// A meter count as a reading: the count (unsigned 32 bits) times ten to the signed exponent,
// an exponent above 100 taken as 100.
double cmetersValueToDouble(std::uint32_t count, std::int16_t exponent);
// The count of a reading: the reading divided by ten to the exponent, rounded to the nearest
// step and held to 0 .. 999,999,999 (a reading that is not a number gives 0); exponents beyond
// +-308 give 65535 and 0 as the device's own arithmetic does.
void cmetersDoubleToValue(double reading, std::uint32_t *count, std::int16_t exponent);
inline constexpr std::uint32_t kMeterCountMax = 999999999;

// The attribute text of byte index (its high nibble): 1 word 367, 2 word 368, 4 word 369,
// 8 word 370, each with a capital first letter, 15 "-"; any other nibble (or a missing word)
// leaves text as it was. text holds size bytes.
void cmetersGetAttributeString(const std::uint8_t *attributes, int index, char *text, std::size_t size);

} // namespace qxm::meters
