// Stand-in of the Sorn analog-output characteristic until the analog-output control lands:
// the two directions of the characteristic and the output limit, on the record's block.
#include "qxm/sorn/pages/canout.h"

#include "qxm/sorn/core/record.h"

#include <qxm/ostra_io/analog.h>

namespace qxm::sorn {

namespace {

constexpr float kOutputLow = -20.0f, kOutputHigh = 20.0f;

// The segment (a -> b) serving v on a curve whose ends are e0, e2 and middle e1: the second
// segment beyond the middle in the direction of the far end, the first everywhere else.
bool secondSegment(float v, float e0, float e1, float e2) { return e0 <= e2 ? v > e1 : v < e1; }

} // namespace

float canoutCalcTab(const SornAnOutPars &a, float x) {
  const bool second = secondSegment(x, a.x[0], a.x[1], a.x[2]);
  const float xa = second ? a.x[1] : a.x[0], xb = second ? a.x[2] : a.x[1];
  const float ya = second ? a.y[1] : a.y[0], yb = second ? a.y[2] : a.y[1];
  if (xb == xa)
    return x;
  float y = ya + (x - xa) / (xb - xa) * (yb - ya);
  if (a.curveFlags & ostra_io::kCurveSquare)
    y = ostra_io::canoutGetScaledSquare(y, a.y[0], a.y[2]);
  return y;
}

float canoutCalcInvTab(const SornAnOutPars &a, float y) {
  if (a.curveFlags & ostra_io::kCurveSquare)
    y = ostra_io::canoutGetScaledSquareRoot(y, a.y[0], a.y[2]);
  const bool second = secondSegment(y, a.y[0], a.y[1], a.y[2]);
  const float xa = second ? a.x[1] : a.x[0], xb = second ? a.x[2] : a.x[1];
  const float ya = second ? a.y[1] : a.y[0], yb = second ? a.y[2] : a.y[1];
  if (yb == ya)
    return y;
  return xa + (y - ya) / (yb - ya) * (xb - xa);
}

float canoutLimitOutValue(const SornAnOutPars &a, float v) {
  const float step = 0.05f * kOutputHigh;
  const float low = kOutputLow - static_cast<float>(a.limitSteps & 0x0F) * step;
  const float high = kOutputHigh + static_cast<float>(a.limitSteps >> 4) * step;
  return v < low ? low : v > high ? high : v;
}

float AnoutCtrlLimitOutValue(const DeviceConfig &r, int position, float v) {
  if (position < 0 || position >= kIoPositions)
    return v;
  return canoutLimitOutValue(r.p.io[position].anout, v);
}

} // namespace qxm::sorn
