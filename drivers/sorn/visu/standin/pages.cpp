// Stand-ins of the visualisation pages not built yet: the framed pages' bus index.
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/visu/visu.h"

namespace qxm::sorn {

void visuChangeBusIndex(DeviceConfig &) {}

} // namespace qxm::sorn
