// The digital I/O page's control routines.
#include "qxm/visu/digital.h"

#include <qxm/ui/ui.h>

namespace qxm::visu {

// Any non-zero visible counts as 1, so a masked bit can be passed as it is.
void vdigitalSetVisibleTo5Controls(int panel, int c1, int c2, int c3, int c4, int c5, int visible) {
  for (int c : {c1, c2, c3, c4, c5})
    SetCtrlAttribute(panel, c, ATTR_VISIBLE, visible ? 1 : 0);
}

// Bit n of the mask shows or hides row n. The row count comes from states, so the other four spans
// must be at least as long.
void vdigitalVisibleControlMask(int panel, std::uint16_t mask, std::span<int *const> outputs,
                                std::span<int *const> numbers, std::span<int *const> directions,
                                std::span<int *const> colours, std::span<int *const> states) {
  if (panel <= 0)
    return;
  for (std::size_t n = 0; n < states.size(); ++n)
    vdigitalSetVisibleTo5Controls(panel, *outputs[n], *numbers[n], *directions[n], *colours[n], *states[n],
                                  (mask >> n) & 1);
}

// Kinds 3 and 4 set their position's bit: modules[0] of kind 3 and modules[2] of kind 4, with no
// others, give 0x0005.
std::uint16_t vdigitalDigitalMask(const std::uint8_t modules[11]) {
  std::uint16_t mask = 0;
  for (int n = 0; n < 11; ++n) {
    const int kind = modules[n] & 7;
    if (kind == 3 || kind == 4)
      mask = static_cast<std::uint16_t>(mask | (1u << n));
  }
  return mask;
}

void vdigitalIoValueToControl(int panel, int control, const std::uint8_t state[12], int n) {
  SetCtrlVal(panel, control, static_cast<int>(state[n]));
}

// Kind 4 gives 1 and every other kind 0, including kinds that vdigitalDigitalMask leaves out.
void vdigitalInOutTypeToControl(int panel, int control, const std::uint8_t modules[11], int n) {
  SetCtrlVal(panel, control, (modules[n] & 7) == 4 ? 1 : 0);
}

} // namespace qxm::visu
