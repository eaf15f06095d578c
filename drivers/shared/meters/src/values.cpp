// Meter counts as readings and back, and the attribute texts of the meter configuration.
#include "qxm/meters/meters.h"

#include <qxm/core/words.h>
#include <qxm/framework/wrap.h>

#include <cmath>
#include <cstdio>

namespace qxm::meters {

namespace {
double powerOfTen(int exponent) { return std::pow(10.0, static_cast<double>(exponent)); }
} // namespace

double cmetersValueToDouble(std::uint32_t count, std::int16_t exponent) {
  const int e = exponent > 100 ? 100 : exponent;
  return static_cast<double>(count) * powerOfTen(e);
}

void cmetersDoubleToValue(double reading, std::uint32_t *count, std::int16_t exponent) {
  if (!count)
    return;
  double x = 0.0;
  if (exponent > 308)
    x = 65535.0;
  else if (exponent >= -308)
    x = reading / powerOfTen(exponent) + 0.5;
  // Negative and not-a-number readings are no count; the device holds nine digits.
  if (!(x > 0.0))
    x = 0.0;
  if (x > static_cast<double>(kMeterCountMax))
    x = static_cast<double>(kMeterCountMax);
  *count = static_cast<std::uint32_t>(x);
}

void cmetersGetAttributeString(const std::uint8_t *attributes, int index, char *text, std::size_t size) {
  if (!attributes || !text || size == 0 || index < 0)
    return;
  int word = 0;
  switch (attributes[index] >> 4) {
  case 1: word = LW(367); break;
  case 2: word = LW(368); break;
  case 4: word = LW(369); break;
  case 8: word = LW(370); break;
  case 15: std::snprintf(text, size, "-"); return;
  default: return;
  }
  char w[256] = {};
  if (framework::cviGetLanguageString(word, w, sizeof w, -1, 1))
    std::snprintf(text, size, "%s", w);
}

} // namespace qxm::meters
