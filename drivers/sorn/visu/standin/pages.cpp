// Stand-ins of the visualisation pages not built yet: the analog page's simulation switch, the
// framed pages' bus index.
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/visu/visu.h"

namespace qxm::sorn {

void visuChangeBusIndex(DeviceConfig &) {}
void vanalogEnableSimulation(DeviceConfig &, int) {}

} // namespace qxm::sorn
