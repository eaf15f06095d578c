#pragma once
// Numbers written and read in the "C" locale (decimal point '.', no grouping), whatever the
// global or desktop locale is.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qxm::sys {

// The shortest text that reads back as the same value ("0.1", "1e+30", "-inf", "nan").
std::string formatNumber(double value);
std::string formatNumber(float value);
std::string formatNumber(std::int64_t value);
std::string formatNumber(std::uint64_t value);
inline std::string formatNumber(int value) { return formatNumber(static_cast<std::int64_t>(value)); }
inline std::string formatNumber(unsigned value) { return formatNumber(static_cast<std::uint64_t>(value)); }

// printf's "%*.*f", "%*.*e" and "%*.*g" of a double: `precision` digits, right-aligned in
// at least `width` characters.
std::string formatFixed(double value, int precision = 6, int width = 0);
std::string formatExponent(double value, int precision = 6, int width = 0);
std::string formatGeneral(double value, int precision = 6, int width = 0);

// The whole text (no blanks, no '+') as a number; nothing when it is not exactly one
// number or does not fit the type.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);

// A number at the start of a text, read as strtod/strtol read it: leading white space and a
// sign are skipped, as much as forms a number is used. `used` is 0 when no number was found
// (the value is then 0). A value beyond the range becomes +-infinity or 0 (doubles) or the
// nearest limit (integers), with `rangeError` set.
template <class T> struct Scanned {
  T value{};
  std::size_t used = 0;
  bool rangeError = false;
};
Scanned<double> scanDouble(std::string_view text);
// `base` 10 or 16, or 0 for C's prefixes: "0x" hexadecimal, a leading "0" octal, else decimal.
// With base 16 an optional "0x" is skipped.
Scanned<std::int64_t> scanInteger(std::string_view text, int base = 10);

} // namespace qxm::sys
