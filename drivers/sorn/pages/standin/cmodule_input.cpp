// Stand-in of the I/O positions' input function until their pages land: the function word
// and its flag bits of a digital input.
#include <qxm/ostra_devinfo/devinfo.h>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/cmodule.h"

namespace qxm::sorn {

void cmoduleSetInputFunction(DeviceConfig &r, int position, int function) {
  if (position < 0 || position >= kIoPositions || cdevinfoGetModuleType(r, position) != devinfo::kIoDigitalIn)
    return;
  SornDigitalPars &d = r.p.io[position].digital;
  d.function = static_cast<std::uint16_t>(function);
  switch (function) {
  case 1: d.flags = static_cast<std::uint8_t>((d.flags | 0x01) & ~0x04); break;
  case 2: d.flags = static_cast<std::uint8_t>((d.flags & ~0x05) | 0x02); break;
  case 4: d.flags = static_cast<std::uint8_t>(d.flags | 0x05); break;
  default: break;
  }
}

} // namespace qxm::sorn
