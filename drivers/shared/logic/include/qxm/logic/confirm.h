#pragma once
// Which logic functions have a confirm input: their confirm source is a real source, not
// one of the two constants.
#include <cstdint>

namespace qxm::logic {

// confirm: the four confirm source codes of the logic block. Function n (0-3): 1 when it has
// a confirm input; n < 0: 1 when any of the four has one; n > 3: 0.
int clogicHasConfirm(const std::uint8_t confirm[4], int n);

} // namespace qxm::logic
