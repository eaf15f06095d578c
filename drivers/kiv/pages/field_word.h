#pragma once
// A typed field's value as the word it sets. The caller scales and rounds the field's value
// first (a NaN stays a NaN through that arithmetic); the result is cast to the word here.
#include <algorithm>
#include <cmath>
#include <limits>

namespace qxm::kiv {

// A field that holds no number ("abc", empty, "nan") keeps the word the record holds, which
// the page's next show puts back in the field: the cast made it 0 (or the type's lowest
// value) on the device. A value past the word's range is held to the range. Integer words are
// truncated toward zero.
template <class Word> Word fieldWord(double value, Word word) {
  if (std::isnan(value))
    return word;
  constexpr double lo = static_cast<double>(std::numeric_limits<Word>::lowest());
  constexpr double hi = static_cast<double>(std::numeric_limits<Word>::max());
  return static_cast<Word>(std::clamp(value, lo, hi));
}

} // namespace qxm::kiv
