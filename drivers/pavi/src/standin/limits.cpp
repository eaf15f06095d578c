// Stand-in of the limit module's pages until they are built: no panels.
#include "config.h"
#include "limits/limits.h"

namespace qxm::pavi {

void climitGetConfigFromPanel(DeviceConfig *, int) {}
void climitSetConfigToPanel(DeviceConfig *) {}
void climitUpdateLanguage(DeviceConfig *) {}
void cmeterGetConfigFromPanel(DeviceConfig *, int) {}
void cmeterSetConfigToPanel(DeviceConfig *) {}
void cmeterUpdateLanguage(DeviceConfig *) {}

} // namespace qxm::pavi
