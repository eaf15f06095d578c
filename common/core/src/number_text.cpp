#include "qxm/core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace qxm::core {

std::string shownNumberText(double value, int decimals) {
  const int places = std::clamp(decimals, 0, 15);
  if (!std::isfinite(value)) {
    char text[16];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
  }
  // The field rounds a value half-way between two places away from zero (0.125 shows 0.13),
  // where "%.2f" rounds it to the even place: the digits are rounded here from an exact
  // expansion forty places longer.
  constexpr int kGuard = 40;
  char text[400]; // the largest double with 55 places fits
  std::snprintf(text, sizeof text, "%.*f", places + kGuard, std::fabs(value));
  std::string digits = text;
  const std::size_t point = digits.find('.');
  const std::size_t cut = point + 1 + static_cast<std::size_t>(places) - (places == 0 ? 1 : 0);
  const bool up = digits[point + 1 + static_cast<std::size_t>(places)] >= '5';
  digits.erase(cut);
  if (up) {
    std::size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] == '.')
        continue;
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
      if (i == 0)
        digits.insert(digits.begin(), '1');
    }
  }
  // A value that shows as zero shows no sign.
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !zero ? "-" : "") + digits;
}

std::string shownUnitText(std::string unit) {
  unit.erase(0, std::min(unit.size(), unit.find_first_not_of(' ')));
  return unit;
}

std::string shownValueText(double value, int decimals, std::string unit) {
  const std::string number = shownNumberText(value, decimals);
  unit = shownUnitText(std::move(unit));
  return unit.empty() ? number : number + " " + unit;
}

} // namespace qxm::core
