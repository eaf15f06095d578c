#pragma once
// Range checks of floating values, as every page rule, file and device reading applies them.
//
// A value that is no number lies in no range: every comparison with a NaN is false, so a test
// written as "below the minimum" or "above the maximum" lets it through, and std::clamp hands
// it back unchanged. These checks test for the range itself instead, so a NaN counts as out of
// range, and an infinity is outside every finite range.
#include <type_traits>

namespace qxm::core {

// Whether value lies within lo..hi (both included): never for a NaN.
template <class T> constexpr bool inRange(T value, T lo, T hi) {
  static_assert(std::is_floating_point_v<T>);
  return value >= lo && value <= hi;
}

// value clamped into lo..hi: lo below the range (-infinity too) and for a NaN, which has no
// nearer end; else hi above it (+infinity too). The lower end is tested first, so a range
// given the wrong way round (lo above hi) sends what lies below lo to lo and the rest to hi.
template <class T> constexpr T clampToRange(T value, T lo, T hi) {
  static_assert(std::is_floating_point_v<T>);
  return value >= lo ? (value > hi ? hi : value) : lo;
}

// value raised to lo when below it or no number; value lowered to hi when above it or no
// number. For a range with one end.
template <class T> constexpr T atLeast(T value, T lo) {
  static_assert(std::is_floating_point_v<T>);
  return value >= lo ? value : lo;
}
template <class T> constexpr T atMost(T value, T hi) {
  static_assert(std::is_floating_point_v<T>);
  return value <= hi ? value : hi;
}

} // namespace qxm::core
