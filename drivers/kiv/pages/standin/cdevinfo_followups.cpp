// Stand-ins of what the device-information page asks of pages not built yet: each notes its
// call; the self-check answers "valid" until the digital-output page lands.
#include "standin.h"

#include "qxm/kiv/core/record.h"

namespace qxm::kiv {

int canoutSetDefaultOutRange(DeviceConfig *record, int slot) {
  return standin::note(record, "canoutSetDefaultOutRange", {slot});
}
int cdoutIsSelfCheckValid(DeviceConfig *, int *slotMask) {
  if (slotMask)
    *slotMask = 0;
  return 1;
}
int cdoutMarkSelfCheckColor(DeviceConfig *, int, int, int) { return 0; }
void clogicCheckDigitalInputs(DeviceConfig *record) { standin::note(record, "clogicCheckDigitalInputs"); }
void cloggerCheckLimits(DeviceConfig *record) { standin::note(record, "cloggerCheckLimits"); }

} // namespace qxm::kiv
