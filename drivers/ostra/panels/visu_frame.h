// The visualisation windows' shared pieces (drivers/shared/panels) and this family's makers.
#pragma once

#include "makers.h"
#include "qxm/panels/visu_frame.h"

namespace qxm::ostra {
using namespace qxm::panels;

} // namespace qxm::ostra
