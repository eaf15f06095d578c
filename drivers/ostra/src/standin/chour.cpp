// Stand-in of the operating-hours page (no registers of their own).
#include "qxm/ostra/core/page/chour.h"

namespace qxm::ostra {
void chourSetDefaultValue(DeviceConfig &) {}
void chourCheckLimits(DeviceConfig &) {}
void chourGetConfigFromPanel(DeviceConfig &, int) {}
int chourSetConfigToPanel(DeviceConfig &) { return 0; }
void chourUpdateLanguage(DeviceConfig &) {}
int chourHelp(int, int, int, int) { return 0; }
void chourCheckPopups(DeviceConfig &, int) {}
} // namespace qxm::ostra
