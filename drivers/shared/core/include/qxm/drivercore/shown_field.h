#pragma once
// Taking back a number a page shows converted (a percentage as an output value, a share of a
// range as its end, a primary value with a prefix): the conversion there and back need not
// give the same float (3.5 % came back 3.4999995 %), so a field taken on every save would move
// what the device holds though nobody edited it. A field is taken only when it no longer shows
// what the record's value gives it, told apart bit for bit (a -0 is not a 0, a NaN shown as
// given stays the record's).
#include <qxm/ui/ui.h>

#include <bit>
#include <cstdint>

namespace qxm::drivercore {

// Whether two floats are the same bits.
inline bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// The held value, unless `shown` differs from what `given` (the value the show made of it)
// names: then `take(shown)`.
template <class T, class Take> T keptUnlessEdited(T held, float shown, float given, Take take) {
  return sameBits(shown, given) ? held : static_cast<T>(take(shown));
}

// The same read from the control: a control that cannot be read leaves the held value.
template <class T, class Take> T takeShownField(int panel, int control, T held, float given, Take take) {
  float shown = 0;
  if (GetCtrlVal(panel, control, &shown) < 0)
    return held;
  return keptUnlessEdited(held, shown, given, take);
}

} // namespace qxm::drivercore
