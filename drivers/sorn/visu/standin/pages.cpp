// Stand-ins of the visualisation pages not built yet: the measured-values window's layout and
// the framed pages' bus index.
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/visu/visu.h"

namespace qxm::sorn {

void visuChangeBusIndex(DeviceConfig &) {}
int vmeasVisibleControls(DeviceConfig &, int) { return 0; }

} // namespace qxm::sorn
