#pragma once
// What the measurement-type catalogue reads of a record, built afresh from the record's own
// blocks on every call (never a stored copy that could go stale).
#include "qxm/ostra/core/record.h"

#include <qxm/measurement/meas_config.h>

namespace qxm::ostra {
using namespace qxm::measurement;
MeasConfig ostraMeasConfig(const DeviceConfig &r);
} // namespace qxm::ostra
