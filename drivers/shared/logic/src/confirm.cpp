// Confirm inputs of the logic functions.
#include "qxm/logic/confirm.h"

namespace qxm::logic {

namespace {
// Constant 0 and constant 1 confirm nothing.
bool isInput(std::uint8_t code) { return code != 254 && code != 255; }
} // namespace

int clogicHasConfirm(const std::uint8_t confirm[4], int n) {
  if (n >= 0)
    return n < 4 && isInput(confirm[n]) ? 1 : 0;
  for (int k = 0; k < 4; ++k)
    if (isInput(confirm[k]))
      return 1;
  return 0;
}

} // namespace qxm::logic
