// Stand-in of the display page's LED-blink setting until the page lands: no Sorn device
// blinks its LEDs, so the logic page's box stays hidden and reads nothing.
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/cdisplay.h"

namespace qxm::sorn {

int cdisplayIsLedBlinkEnabled(const DeviceConfig &) { return 0; }
void cdispparGetLedFromPanel(DeviceConfig &) {}
void cdispparSetLedToPanel(DeviceConfig &) {}

} // namespace qxm::sorn
