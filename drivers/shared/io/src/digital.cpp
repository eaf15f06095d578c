// Display exponents and pulse limits of the digital position controls.
#include "qxm/io/digital.h"

#include <algorithm>
#include <cmath>

namespace qxm::io {

namespace {
int coveringPrefix(int exponent) {
  for (int i = 0; i < 4; ++i)
    if (kPrefixExponent[i] >= exponent)
      return i;
  return -1;
}
} // namespace

ExponentView exponentToPanel(int exponent) {
  const int found = coveringPrefix(exponent);
  const int i = found < 0 ? 3 : found;
  return {i, kPrefixExponent[i] - exponent};
}

int panelToExponent(int prefixIndex, int decimals) {
  if (prefixIndex <= 0 || prefixIndex > 3)
    return 0;
  return kPrefixExponent[prefixIndex] - decimals;
}

int exponentToPrefixStep(int exponent) {
  const int i = coveringPrefix(exponent);
  return kPrefixStep[i < 0 ? 0 : i];
}

int clampPulseCount(int count) { return std::clamp(count, kPulseCountMin, kPulseCountMax); }
int clampPulseLength(int length) { return std::clamp(length, kPulseLengthMin, kPulseLengthMax); }

int limitScaledPulseCount(int count, const std::function<float(float)> &scale,
                          const std::function<float(float)> &unscale) {
  count = clampPulseCount(count);
  if (!scale || !unscale)
    return count;
  const float shown = scale(static_cast<float>(count));
  // Within the limit the count stays exactly as entered: taken back through single precision
  // it would lose a pulse at some counts (251 shown in k comes back as 250.99998).
  if (!(shown > static_cast<float>(kPulseCountMax)))
    return count;
  // Over the limit: the largest whole count whose scaled value is at most the limit.
  const float back = unscale(static_cast<float>(kPulseCountMax));
  if (!std::isfinite(back))
    return count;
  return clampPulseCount(static_cast<int>(std::trunc(back)));
}

} // namespace qxm::io
