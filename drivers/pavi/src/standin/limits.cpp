// Stand-in of the limit module's pages until they are built: no panels, the limit check
// leaves the record, no limit-source text.
#include "config.h"
#include "limits/limits.h"

namespace qxm::pavi {

void climitCheckLimits(DeviceConfig *) {}
void climitGetConfigFromPanel(DeviceConfig *, int) {}
void climitSetConfigToPanel(DeviceConfig *) {}
void climitUpdateLanguage(DeviceConfig *) {}
void calarmGetConfigFromPanel(DeviceConfig *, int) {}
void calarmSetConfigToPanel(DeviceConfig *) {}
void calarmUpdateLanguage(DeviceConfig *) {}
void cmeterGetConfigFromPanel(DeviceConfig *, int) {}
void cmeterSetConfigToPanel(DeviceConfig *) {}
void cmeterUpdateLanguage(DeviceConfig *) {}
void climitGetLimitSourceString(int, char *) {}

} // namespace qxm::pavi
