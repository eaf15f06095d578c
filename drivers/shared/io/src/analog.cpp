// The analog output characteristic. Floats throughout; the build keeps the compiler from
// fusing multiply-adds, so each step rounds as written.
#include "qxm/io/analog.h"

#include <qxm/core/number_text.h>
#include <qxm/core/range.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace qxm::io {
namespace {

constexpr float kStepShare = 0.05f; // one extension step of the output's upper end
constexpr int kMaxSettling = 60000;

int lowerSteps(const AnOutPars &a) { return a.limitSteps & 0x0F; }
int upperSteps(const AnOutPars &a) { return a.limitSteps >> 4; }

// Keeps v between the ends e0 and e1 (in either order).
float between(float v, float e0, float e1) {
  if (e0 <= e1) {
    if (v < e0)
      return e0;
    if (v > e1)
      return e1;
  } else {
    if (v > e0)
      return e0;
    if (v < e1)
      return e1;
  }
  return v;
}

float clampTo(float v, float lo, float hi) {
  if (v < lo)
    v = lo;
  if (v > hi)
    v = hi;
  return v;
}

} // namespace

float canoutGetScaledSquare(float v, float a, float b) {
  const float d = b - a;
  if (d == 0.0f)
    return v;
  const float t = (v - a) / d;
  return a + t * t * d;
}

float canoutGetScaledSquareRoot(float v, float a, float b) {
  const float d = b - a;
  if (d == 0.0f)
    return v;
  const float t = (v - a) / d;
  if (t < 0.0f)
    return a;
  return a + std::sqrt(t) * d;
}

float canoutCalcTab(const AnOutPars &a, float x) {
  // An input on X1 takes the first segment; a NaN the second.
  const bool inverted = (a.curveFlags & kCurveInverted) != 0;
  const int s = (inverted ? x >= a.x[1] : x <= a.x[1]) ? 0 : 1;
  const float dx = a.x[s + 1] - a.x[s];
  if (dx == 0.0f)
    return s == 0 ? a.y[0] : a.y[2];
  float y = (x - a.x[s]) / dx * (a.y[s + 1] - a.y[s]) + a.y[s];
  if (a.curveFlags & kCurveSquare)
    y = canoutGetScaledSquare(y, a.y[0], a.y[2]);
  return y;
}

float canoutCalcInvTab(const AnOutPars &a, float y) {
  // The square root of an output below Y0 is 0 (not Y0): the first segment, extended, then
  // gives the input below the characteristic's start.
  if (a.curveFlags & kCurveSquare) {
    const float d = a.y[2] - a.y[0];
    if (d != 0.0f)
      y = (y - a.y[0]) / d < 0.0f ? 0.0f : canoutGetScaledSquareRoot(y, a.y[0], a.y[2]);
  }
  const int s = y > a.y[1] ? 1 : 0;
  const float dy = a.y[s + 1] - a.y[s];
  if (dy == 0.0f)
    return s == 0 ? a.x[0] : a.x[2];
  if (dy < 0.0f)
    return y;
  return (y - a.y[s]) / dy * (a.x[s + 1] - a.x[s]) + a.x[s];
}

void canoutLinearOut(AnOutPars &a) {
  const float mx = (a.x[0] + a.x[2]) / 2.0f;
  const float my = (a.y[0] + a.y[2]) / 2.0f;
  if (a.curveFlags & (kCurveLinear | kCurveSquare)) {
    a.x[1] = mx;
    a.y[1] = my;
  } else if (a.x[1] == mx && a.y[1] == my) {
    a.curveFlags |= kCurveLinear;
  }
}

void canoutSetDefaultCurve(AnOutPars &a, AnoutDevice &device) {
  float lo = 0.0f, hi = 0.0f, outlo = 0.0f, outhi = 0.0f;
  device.nominalRange(a.measType, &lo, &hi, 0);
  device.outputRange(&outlo, &outhi);
  if (lo == hi)
    hi = lo + 100.0f;
  a.x[0] = lo;
  a.x[2] = hi;
  a.y[0] = outlo;
  a.y[2] = outhi;
  // The check still sees the old flags: a square curve loses its lower extension here.
  canoutCheckLimits(a, device);
  a.x[1] = (a.x[0] + a.x[2]) / 2.0f;
  a.y[1] = (a.y[0] + a.y[2]) / 2.0f;
  a.curveFlags = kCurveLinear;
}

void canoutCheckLimitsOnce(AnOutPars &a, AnoutDevice &device, MiddleOnEnd middle, LinearRule rule,
                           const AnOutPars *stored) {
  // Bit for bit, so a NaN the device holds counts as kept too.
  const auto kept = [](const auto &value, const auto &was) { return std::memcmp(&value, &was, sizeof value) == 0; };
  float lo = 0.0f, hi = 0.0f, outlo = 0.0f, outhi = 0.0f;
  device.nominalRange(a.measType, &lo, &hi, 1);
  device.outputRange(&outlo, &outhi);
  if (lo == hi)
    hi = lo + 100.0f;
  if (a.x[0] == a.x[2]) {
    a.x[0] = lo;
    a.x[2] = hi;
    a.x[1] = (lo + hi) / 2.0f;
  }
  if (a.y[0] == a.y[2]) {
    a.y[0] = outlo;
    a.y[2] = outhi;
    a.y[1] = (outlo + outhi) / 2.0f;
  }
  // A middle point on an end would make a segment flat: move it off by 1 %.
  if (middle == MiddleOnEnd::MoveOff) {
    if (a.y[1] == a.y[0])
      a.y[1] = a.y[0] + (a.y[2] - a.y[0]) / 100.0f;
    else if (a.y[1] == a.y[2])
      a.y[1] = a.y[2] - (a.y[2] - a.y[0]) / 100.0f;
  }
  if (a.filterTime > kMaxSettling && !(stored && kept(a.filterTime, stored->filterTime)))
    a.filterTime = static_cast<std::uint16_t>(kMaxSettling);
  bool xsKept = true, ysKept = true;
  for (int i = 0; i < 3; ++i) {
    const bool xKept = stored && kept(a.x[i], stored->x[i]);
    const bool yKept = stored && kept(a.y[i], stored->y[i]);
    if (!xKept)
      a.x[i] = clampTo(a.x[i], lo, hi);
    if (!yKept)
      a.y[i] = clampTo(a.y[i], outlo, outhi);
    xsKept = xsKept && xKept;
    ysKept = ysKept && yKept;
  }
  if (!xsKept)
    a.x[1] = between(a.x[1], a.x[0], a.x[2]);
  if (!ysKept)
    a.y[1] = between(a.y[1], a.y[0], a.y[2]);
  if (!device.measTypeValid(a.measType))
    a.measType = 0;
  if (rule == LinearRule::Apply)
    canoutLinearOut(a);
  // The steps stay as stored, more than the rings offer too (the rings show such a count as an
  // item of its own): capped here at 4, right after a read, an unedited write sent 0x5F back as
  // 0x44. A square characteristic has no lower extension, once its steps or its curve change.
  const bool stepsKept = stored && kept(a.limitSteps, stored->limitSteps) &&
                         (stored->curveFlags & kCurveSquare) == (a.curveFlags & kCurveSquare);
  if ((a.curveFlags & kCurveSquare) && !stepsKept)
    a.limitSteps = static_cast<std::uint8_t>(upperSteps(a) << 4);
  if (!(stored && kept(a.offset, stored->offset)))
    a.offset = clampTo(a.offset, -10.0f, 10.0f);
  if (!(stored && kept(a.gain, stored->gain)))
    a.gain = clampTo(a.gain, 90.0f, 110.0f);
}

void canoutCheckLimits(AnOutPars &a, AnoutDevice &device, MiddleOnEnd middle, LinearRule rule,
                       const AnOutPars *stored) {
  // One pass can leave work for the next: points clamped onto one value make equal ends, which
  // the next pass spreads over the range, and a middle point clamped onto an end is moved off
  // it only then. The pass runs until it changes nothing, so a checked block passes the check
  // unchanged (a file load or a read-back checks it again). Compared bytewise: a NaN the
  // clamps let through stays unequal to itself. Two passes settle every block; the bound only
  // keeps a float corner from looping.
  for (int pass = 0; pass < 8; ++pass) {
    const AnOutPars before = a;
    canoutCheckLimitsOnce(a, device, middle, rule, stored);
    if (std::memcmp(&before, &a, sizeof a) == 0)
      break;
  }
}

float canoutLimitOutValue(const AnOutPars &a, AnoutDevice &device, float v) {
  float outlo = 0.0f, outhi = 0.0f;
  device.outputRange(&outlo, &outhi);
  const float step = kStepShare * outhi;
  const float lower = outlo - static_cast<float>(lowerSteps(a)) * step;
  const float upper = outhi + static_cast<float>(upperSteps(a)) * step;
  return core::clampToRange(v, lower, upper);
}

void anoutGetDefaultParameters(AnOutPars &a) {
  const std::uint16_t reserved = a.reserved;
  a = ::qxm::ostra::canoutDefault;
  a.reserved = reserved;
}

int canoutCalcFloatArr(int start, int end, float *a) {
  for (int i = start; i < end; ++i)
    a[i] = a[start] + static_cast<float>(i - start) * (a[end] - a[start]) / static_cast<float>(end - start);
  return end;
}

std::string canoutShownText(float shown, int decimals, const char *unit) {
  return core::shownValueText(static_cast<double>(shown), decimals, unit ? unit : "");
}

std::string canoutCurveLimitString(int lowerSteps, int upperSteps) {
  // The steps as stored: a device may hold more than the rings offer, and the text says so.
  const int below = 5 * std::max(lowerSteps, 0);
  const int above = 5 * std::max(upperSteps, 0);
  char text[48];
  std::snprintf(text, sizeof text, below ? "-%d%% ... %d%%" : "%d%% ... %d%%", below, above);
  return text;
}

} // namespace qxm::io
