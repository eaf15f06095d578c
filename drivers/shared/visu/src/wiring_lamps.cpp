#include "qxm/visu/wiring_lamps.h"

#include "qxm/visu/visu.h"

#include "qxm/visu/applied.h"

#include <qxm/ui/ui.h>

namespace qxm::visu {

namespace {
// What the lamps of a panel were set for: the switch and the fault mask decide every one of
// them, and nothing else on the page sets their visibility, lamps or colours (a page that finds
// other code changed its panel lets the key go).
struct LampsKey {
  bool on;
  std::uint32_t mask;
  bool operator==(const LampsKey &) const = default;
};
AppliedKeys<LampsKey> &shownLamps() {
  static AppliedKeys<LampsKey> keys;
  return keys;
}
} // namespace

void vmeasConnectionLampsForget(int panel) { shownLamps().forget(panel); }

void vmeasConnectionErrorToPanel(int panel, const WiringLampControls &c, std::uint32_t mask) {
  int on = 0;
  GetCtrlVal(panel, c.anschl, &on);
  if (!on)
    mask = 0;
  // The same switch and mask as the panel's lamps were set for: some twenty attributes each
  // set to what they hold.
  if (!shownLamps().take(panel, LampsKey{on != 0, mask}))
    return;
  const auto show = [panel](int control, bool visible) {
    SetCtrlAttribute(panel, control, ATTR_VISIBLE, visible ? 1 : 0);
  };
  show(c.sklemm, on);
  show(c.kled, on);
  for (int k = 0; k < 4; ++k) {
    show(c.st[k], on);
    show(c.text[k], on);
  }
  show(c.sok, on && mask == 0);
  show(c.unbu, false);
  show(c.sperc, false);
  SetCtrlVal(panel, c.kled, mask ? 1 : 0);
  // Values missing; pairs swapped and line voltages; currents reversed; the neutral.
  constexpr std::uint32_t kClasses[4] = {0x1FF, 0x1C7E00, 0xE00000, 0x38000};
  for (int k = 0; k < 4; ++k)
    SetCtrlVal(panel, c.st[k], (mask & kClasses[k]) ? 1 : 0);
  constexpr std::uint32_t kLabels[9] = {0x8A01, 0x10602, 0x20C04, 0x1008, 0x2010, 0x4020, 0x340040, 0x4C0080, 0x980100};
  for (int k = 0; k < 9; ++k)
    SerErrLabel(panel, c.values[k], mask, kLabels[k]);
  SerErrText(panel, c.neutral, mask, kClasses[3]);
}

} // namespace qxm::visu
