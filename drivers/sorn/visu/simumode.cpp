// The simulation word of a Sorn device.
#include "qxm/sorn/visu/simumode.h"

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/wrap.h>

#include <cstring>

namespace qxm::sorn {

namespace fw = qxm::framework;

int vsimumodeReadMode(DeviceConfig &r) {
  std::uint16_t words[2] = {};
  const int rc = fw::cviGetData(devGeraeteID, utilsGetDevAddr(r), QXM_COM_HOLDING, kSimulationWordAddr, 2,
                                reinterpret_cast<char *>(words));
  if (rc >= 0)
    r.visu.simu = {words[0], words[1]};
  return rc;
}

void vsimumodeGetDataFromBuffer(DeviceConfig &r, const char *buffer) {
  if (buffer)
    std::memcpy(&r.visu.simu, buffer, sizeof r.visu.simu);
}

int vsimumodeWriteMode(DeviceConfig &r) {
  if (r.visu.simu.mask == 0)
    r.visu.simu.outputs = 0;
  std::uint16_t words[2] = {r.visu.simu.mask, r.visu.simu.outputs};
  return fw::cviSetData(devGeraeteID, utilsGetDevAddr(r), QXM_COM_HOLDING, kSimulationWordAddr, 2,
                        reinterpret_cast<char *>(words));
}

int vsimumodeNewMode(DeviceConfig &r, int mode) {
  r.visu.simu.mask = static_cast<std::uint16_t>(mode);
  return vsimumodeWriteMode(r);
}

int vsimuSetConnectionSpecialMode(DeviceConfig &r, bool on) {
  // The special mode forces no output: switching it on or off ends every page's simulation.
  r.visu.simu.mask = on ? kSpecialConnectionMode : 0;
  r.visu.simu.outputs = 0;
  return vsimumodeWriteMode(r);
}

namespace {
drivercore::RecordHandle &wiringOwner() {
  static drivercore::RecordHandle h{};
  return h;
}
} // namespace

void vsimuSetWiringWindowOwner(DeviceConfig *r) {
  wiringOwner() = r ? sornTable().handle(r) : drivercore::RecordHandle{};
}

void connectionSetSpecialMode(int mode) {
  DeviceConfig *r = sornTable().resolve(wiringOwner());
  if (!r)
    return;
  const int rc = vsimuSetConnectionSpecialMode(*r, mode == 1);
  if (rc < 0)
    fw::cviErrorMessage(1, devGeraeteID, utilsGetDevAddr(*r), rc);
}

int vsimumodeBitPos(int kind, int position) {
  if (position < 0 || position > 7)
    return 0;
  return kind == 1 || kind == 3 || kind == 4 ? 1 << position : 0;
}

} // namespace qxm::sorn
