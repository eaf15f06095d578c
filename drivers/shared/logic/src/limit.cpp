#include "qxm/logic/limit.h"

#include <qxm/core/number_text.h>

#include <cmath>
#include <cstdio>

namespace qxm::logic {

namespace {
// Raised to the minimum, then lowered to the maximum; a NaN or infinity would slip through
// both comparisons (or stick at an end by accident) and reach the device, so it takes the
// minimum.
float clamp(float value, float min, float max) {
  if (!std::isfinite(value))
    return min;
  if (min > value)
    value = min;
  if (max < value)
    value = max;
  return value;
}
} // namespace

int climitCheckBlock(LimitPars &block, const QuantityValid &valid, const QuantityRange &range) {
  for (int n = 0; n < kLimitCount; ++n) {
    if (!valid(block.quantity[n]))
      block.quantity[n] = 0;
    float min = 0.0f;
    float max = 0.0f;
    if (block.quantity[n] != 0)
      range(block.quantity[n], &min, &max);
    block.onValue[n] = clamp(block.onValue[n], min, max);
    block.offValue[n] = clamp(block.offValue[n], min, max);
  }
  return kLimitCount;
}

int climitValidIn(const LimitPars &block, int n, const QuantityValid &valid) {
  const auto used = [&](int i) { return block.quantity[i] != 0 && valid(block.quantity[i]) ? 1 : 0; };
  if (n >= 0)
    return n < kLimitCount ? used(n) : 0;
  int count = 0;
  for (int i = 0; i < kLimitCount; ++i)
    count += used(i);
  return count;
}

int climitAvailableMaskOf(const LimitPars &block) {
  int mask = 0;
  for (int n = 0; n < kLimitCount; ++n)
    if (block.quantity[n] != 0)
      mask |= 1 << n;
  return mask;
}

int climitCounterSourceValid(int source, const std::function<int(int limit)> &limitValid,
                             const std::function<bool(int position)> &digitalInput) {
  const int code = source & 0xFF;
  if (code <= 15)
    return limitValid(code) ? 1 : 0;
  if (code <= 22)
    return digitalInput(clogicGetInputIndex(code)) ? 1 : 0;
  if ((code >= 26 && code <= 41) || code == 254 || code == 255)
    return 1;
  return 0;
}

float climitGetScaledValueAndUnitCode(const ScaledValueFn &scale, int code, float value, int *unit) {
  int u = 0;
  const float shown = scale(value, code, &u);
  if (unit)
    *unit = u;
  return shown;
}

std::string climitValueText(float shown, const char *unit) {
  char text[64];
  // Unit texts may come with a leading blank; the value and its unit are one blank apart.
  const char *u = unit ? unit : "";
  while (*u == ' ')
    ++u;
  const std::string number = core::shownNumberText(static_cast<double>(shown), 4);
  std::snprintf(text, sizeof text, *u ? "%s %s" : "%s%s", number.c_str(), u);
  return text;
}

} // namespace qxm::logic
