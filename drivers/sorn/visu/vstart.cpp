// The device reads of a visualisation page's start, made on a copy of the record and taken
// into it whole.
#include "qxm/sorn/visu/vstart.h"

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/visu/visu.h"

#include <qxm/framework/wrap.h>

#include <cstring>

namespace qxm::sorn {

namespace fw = qxm::framework;

int visuStartRead(DeviceConfig *&r, std::initializer_list<StartRead> reads) {
  const drivercore::RecordHandle handle = sornTable().handle(r);
  // The copy has no windows: a read that checks what depends on the settings it brought
  // (another network form, a changed fitting) does so on the copy, and nothing of it reaches
  // the record or its pages until every read succeeded.
  const auto work = configReadCopy(*r);
  int rc = 0;
  for (StartRead read : reads) {
    rc = read(*work);
    // A transfer may run the event loop: the device may be gone when it returns.
    if (!(r = sornTable().resolve(handle)))
      return 0;
    if (rc < 0)
      return rc;
  }
  std::uint8_t held[sizeof(SornMeasPars)], got[sizeof(SornMeasPars)];
  cmeasSetParsToBuffer(*r, held);
  cmeasSetParsToBuffer(*work, got);
  const bool otherMeasurement = std::memcmp(held, got, sizeof held) != 0;
  const bool otherDescription =
      std::strncmp(r->p.texts.description, work->p.texts.description, sizeof r->p.texts.description) != 0;
  configCommitRead(*r, *work);
  configRecordToPages(*r); // what was read shows on the open notebook too
  if (otherMeasurement)
    vmeasVisibleControls(*r, 0);
  // The host's tree names the device by the description it now holds.
  if (otherDescription) {
    fw::cviDeviceNotifyDescription(devGeraeteID, utilsGetDevAddr(*r));
    if (!(r = sornTable().resolve(handle)))
      return 0;
  }
  return rc;
}

} // namespace qxm::sorn
