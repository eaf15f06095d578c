// The analog output page's unit and range routines.
#include "qxm/visu/analog.h"

#include <qxm/devinfo/devinfo.h>
#include <qxm/ui/ui.h>

namespace qxm::visu {

void vanalogGetIoUnit(int panel, int control, std::uint8_t module) {
  const char *unit = devinfo::ioModuleUnit(module);
  SetCtrlVal(panel, control, *unit ? unit : " ");
}

int vanalogIsBipolarOutput(const std::uint8_t *modules, int position) {
  return position >= 0 && position < 11 && (modules[position] & 0x08) ? 1 : 0;
}

} // namespace qxm::visu
