// Stand-in of the logic page: the typed block handled as its register image.
#include "qxm/ostra/core/page/clogic.h"

#include "image_page.h"

namespace qxm::ostra {
QXM_OSTRA_IMAGE_PAGE(clogic, logic)
int clogicReadData(DeviceConfig &r) { return standin::readImage(r, 3100, 115, r.p.logic); }
int clogicWriteData(DeviceConfig &r) { return standin::writeImage(r, 3100, 115, r.p.logic); }
int clogicGetInputFromIndex(int position) {
  if (position == 1)
    return 16;
  return position >= 5 && position <= 10 ? 12 + position : 0;
}
std::uint8_t clogicGetSource(const DeviceConfig &r, int input) { return r.p.logic.input[input]; }
void clogicSetSource(DeviceConfig &r, int input, std::uint8_t code) { r.p.logic.input[input] = code; }
std::uint8_t clogicGetConfirm(const DeviceConfig &r, int output) { return r.p.logic.confirm[output]; }
void clogicSetConfirm(DeviceConfig &r, int output, std::uint8_t code) { r.p.logic.confirm[output] = code; }
std::uint8_t clogicGetOutputPosition(const DeviceConfig &r, int output) { return r.p.logic.dout[output]; }
void clogicSetOutputPosition(DeviceConfig &r, int output, std::uint8_t position) { r.p.logic.dout[output] = position; }
int clogicHelp(int, int, int, int) { return 0; }
void clogicCheckPopups(DeviceConfig &, int) {}
int clogigCheckBinaryControls(DeviceConfig &, int) { return 0; }
int clogicCheckLabelControls(DeviceConfig &, int) { return 0; }
void clogicCheckValidLimits(DeviceConfig &) {}
int clogictHelp(int, int, int, int) { return 0; }
void clogictCancelInput(DeviceConfig &) {}
void clogictHidePanel(DeviceConfig &) {}
void clogictGetConfigFromPanel(DeviceConfig &) {}
int clogicoutHelp(int, int, int, int) { return 0; }
void clogicoutHidePanel(DeviceConfig &) {}
void clogicoutGetConfigFromPanel(DeviceConfig &) {}
void clogicoutCheckEventAlarm(DeviceConfig &, int) {}
} // namespace qxm::ostra
