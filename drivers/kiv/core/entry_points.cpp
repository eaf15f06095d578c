// The device id read through the host and the settings popups closed by kind.
#include "qxm/kiv/core/entry_points.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cmodb.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/wrap.h>

namespace qxm::kiv {

namespace fw = qxm::framework;

int devGetDeviceID(int DeviceAddr) {
  short id = 0;
  const int r = fw::cviGetDevID(devGeraeteID, DeviceAddr, &id);
  if (r < 0)
    return r;
  const int first = static_cast<signed char>(static_cast<unsigned short>(id) & 0xFF);
  return first <= 0 ? static_cast<int>(QXM_ERR_SLAVE_NOT_CONNECTED) : first;
}

void devHideSetPanel(int DeviceAddr, int which) {
  if (which == 1) {
    fw::deviceaddrClose(DeviceAddr);
    return;
  }
  DeviceConfig *r = kivGetConfigFromAddr(DeviceAddr);
  if (!r)
    return;
  if (which == 2)
    cmodbClose(r, 0);
  else if (which == 3)
    ctrimHidePanel(r);
}

} // namespace qxm::kiv
