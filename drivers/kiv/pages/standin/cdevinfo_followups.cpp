// Stand-ins of what the device-information page asks of pages not built yet: each notes its
// call.
#include "standin.h"

#include "qxm/kiv/core/record.h"

namespace qxm::kiv {

void cloggerCheckLimits(DeviceConfig *record) { standin::note(record, "cloggerCheckLimits"); }

} // namespace qxm::kiv
