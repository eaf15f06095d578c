// Stand-in of the limit module's pages until they are built: no panels.
#include "config.h"
#include "limits/limits.h"

namespace qxm::pavi {

void climitGetConfigFromPanel(DeviceConfig *, int) {}
void climitSetConfigToPanel(DeviceConfig *) {}
void climitUpdateLanguage(DeviceConfig *) {}

} // namespace qxm::pavi
