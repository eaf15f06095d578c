// The visualisation windows' shared pieces (drivers/shared/panels) and the step that
// builds one of them with this driver's callbacks.
#pragma once

#include "qxm/panels/visu_frame.h"

namespace qxm::ostra {
using namespace qxm::panels;

// Builds a visualisation panel with the driver's callbacks.
int buildVisuPanel(const builder::PanelSpec &panel, int parent);

} // namespace qxm::ostra
