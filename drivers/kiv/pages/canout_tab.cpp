// The characteristic of an analog-output channel in both directions.
#include "qxm/kiv/pages/canout_tab.h"

#include "qxm/kiv/core/record.h"

#include <cmath>
#include <cstring>

namespace qxm::kiv {

namespace {
constexpr unsigned kSquare = 0x1, kInverse = 0x2;

float scaledSquare(float t, float low, float high) {
  const float d = high - low;
  if (d == 0.0f)
    return t;
  const float f = (t - low) / d;
  return low + d * f * f;
}

float scaledSquareRoot(float x, float low, float high) {
  const float d = high - low;
  if (d == 0.0f)
    return x;
  const float f = (x - low) / d;
  if (f < 0.0f)
    return 0.0f;
  return low + d * std::sqrt(f);
}
} // namespace

KivAnOutChannel canoutChannel(const DeviceConfig *record, int slot, int channel) {
  KivAnOutChannel c{};
  if (record && slot >= 0 && slot < 4 && (channel == 0 || channel == 1))
    std::memcpy(&c, record->p.io[slot].channels + channel * sizeof c, sizeof c);
  return c;
}

float canoutCalcTab(const KivAnOutChannel &c, int value) {
  const float v = static_cast<float>(value);
  const bool inverse = c.flags & kInverse;
  const bool upper = inverse ? value < c.x[1] : value > c.x[1];
  const int s = upper ? 1 : 0;
  const float dx = static_cast<float>(c.x[s + 1] - c.x[s]), dy = static_cast<float>(c.y[s + 1] - c.y[s]);
  if (dx == 0.0f)
    return v;
  float t = (v - c.x[s]) / dx * dy + c.y[s];
  if (c.flags & kSquare)
    t = scaledSquare(t, c.y[0], c.y[2]);
  return t;
}

float canoutCalcInvTab(const KivAnOutChannel &c, int value) {
  float w = static_cast<float>(value);
  if (c.flags & kSquare)
    w = scaledSquareRoot(w, c.y[0], c.y[2]);
  const int s = w > c.y[1] ? 1 : 0;
  const float dy = static_cast<float>(c.y[s + 1] - c.y[s]);
  if (dy <= 0.0f)
    return w;
  return (w - c.y[s]) / dy * static_cast<float>(c.x[s + 1] - c.x[s]) + c.x[s];
}

} // namespace qxm::kiv
