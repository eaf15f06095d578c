#pragma once
// Value rules of the digital position controls that need no panel: the meter display
// exponent shown as prefix and decimals, and the pulse count's limits.
#include <functional>

namespace qxm::io {

// The prefix ring's exponents (none, k, M, G) and their unit-code prefix steps.
inline constexpr int kPrefixExponent[4] = {0, 3, 6, 9};
inline constexpr int kPrefixStep[4] = {0, 3, 4, 5};

struct ExponentView {
  int prefixIndex; // 0 none, 1 k, 2 M, 3 G
  int decimals;
};

// Exponent e -> the smallest prefix whose exponent is at least e (G when none) and the
// decimals making up the difference.
ExponentView exponentToPanel(int exponent);
// Prefix and decimals -> exponent; without a prefix the decimals count as 0.
int panelToExponent(int prefixIndex, int decimals);
// The unit code's prefix step (bits 11-15) for an exponent: as exponentToPanel, but no
// prefix when no prefix covers e.
int exponentToPrefixStep(int exponent);

inline constexpr int kPulseCountMin = 1, kPulseCountMax = 10000;
inline constexpr int kPulseLengthMin = 30, kPulseLengthMax = 250;
int clampPulseCount(int count);
int clampPulseLength(int length);

// An output's pulse count: clamped to 1..10000, then limited so that its value with the
// meter's display prefix (scale) is at most 10000: a count over that limit becomes the limit
// taken back (unscale), truncated toward zero; a count within it stays as it is.
int limitScaledPulseCount(int count, const std::function<float(float)> &scale,
                          const std::function<float(float)> &unscale);

} // namespace qxm::io
