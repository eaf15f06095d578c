#pragma once
// Fields of the simulation's page images, stored and read at their byte offsets in the host's
// byte order. Every value enters a field through one conversion: an f32 field takes the value
// rounded to single precision (beyond the float range: an infinity of its sign), an integer
// field the value truncated toward zero modulo 2^32 (not a number or not finite: 0), a u16
// field the low 16 bits of that.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace qxm::kiv::simu {

inline float toF32(double v) {
  if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
    return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

inline std::uint32_t toU32(double v) {
  if (!std::isfinite(v))
    return 0;
  constexpr double kWrap = 4294967296.0;
  double r = std::fmod(std::trunc(v), kWrap);
  if (r < 0)
    r += kWrap;
  return static_cast<std::uint32_t>(r);
}

inline void putF32(unsigned char *image, int offset, double v) {
  const float f = toF32(v);
  std::memcpy(image + offset, &f, sizeof f);
}
inline double getF32(const unsigned char *image, int offset) {
  float f;
  std::memcpy(&f, image + offset, sizeof f);
  return f;
}
inline void putU32(unsigned char *image, int offset, double v) {
  const std::uint32_t u = toU32(v);
  std::memcpy(image + offset, &u, sizeof u);
}
inline std::uint32_t getU32(const unsigned char *image, int offset) {
  std::uint32_t u;
  std::memcpy(&u, image + offset, sizeof u);
  return u;
}
inline void putU16(unsigned char *image, int offset, double v) {
  const auto u = static_cast<std::uint16_t>(toU32(v) & 0xFFFFu);
  std::memcpy(image + offset, &u, sizeof u);
}
inline std::uint16_t getU16(const unsigned char *image, int offset) {
  std::uint16_t u;
  std::memcpy(&u, image + offset, sizeof u);
  return u;
}

} // namespace qxm::kiv::simu
