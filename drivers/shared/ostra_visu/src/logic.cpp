// The logic page's control routines.
#include "qxm/ostra_visu/logic.h"

#include <qxm/ui/ui.h>

#include <algorithm>

namespace qxm::ostra_visu {

void vlogicSetConfirmVisible(int panel, int control, int n, std::uint16_t confirmMask) {
  SetCtrlAttribute(panel, control, ATTR_VISIBLE, (confirmMask >> n) & 1);
}

void vlogicSetLogicalValue(int panel, int control, int n, std::uint32_t word) {
  SetCtrlVal(panel, control, static_cast<int>((word >> n) & 1));
}

void vlogicSetStringToControl(int panel, int control, int n, const LogicTexts &sample) {
  char text[21] = {};
  if (n >= 0 && n < 4) {
    const char *from = ((sample.alarmBits >> n) & 1) ? sample.onText[n] : sample.offText[n];
    const char *end = std::find(from, from + 20, '\0');
    std::copy(from, end, text);
  }
  SetCtrlVal(panel, control, text);
}

void vlogicGetCheckBoxValue(int panel, int control, int n, std::uint16_t *word) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  if (v)
    *word = static_cast<std::uint16_t>(*word | (1u << n));
  else
    *word = static_cast<std::uint16_t>(*word & ~(1u << n));
}

std::uint16_t vlogicGetBoxes(int panel, std::span<int *const> controls) {
  std::uint16_t word = 0;
  if (panel <= 0)
    return 0;
  for (std::size_t k = 0; k < controls.size(); ++k)
    vlogicGetCheckBoxValue(panel, *controls[k], static_cast<int>(k), &word);
  return word;
}

bool vLogicIsSimuControl(int control, std::span<int *const> outputs, int simu) {
  return control == simu || std::any_of(outputs.begin(), outputs.end(), [&](int *c) { return *c == control; });
}

bool vlogicIsBusControl(int control, std::span<int *const> bus) {
  return std::any_of(bus.begin(), bus.end(), [&](int *c) { return *c == control; });
}

} // namespace qxm::ostra_visu
