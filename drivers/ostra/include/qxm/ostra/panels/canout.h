#pragma once
// The analog output control panel CANOUT: quantity, the three points of the characteristic
// with its plot, curve kind, range extension rings, settling time and trims. Laid over an
// analog position's box on an I/O page.
#include "qxm/builder/spec.h"
#include "qxm/panels/canout.h"

// Controls in creation order (first id 2), as the shared description lists them.
#define QXM_OSTRA_PANEL CANOUT
#include "qxm/ostra/panels/control_ids.inc"

int cmCANOUT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {
using namespace qxm::panels;
const builder::PanelSpec &canoutPanel();
} // namespace qxm::ostra

// Builds the panel in parent: its handle, or the result of the first failing call.
int BuildCANOUT(int parent);
