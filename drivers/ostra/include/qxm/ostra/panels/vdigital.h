#pragma once
// The digital inputs and outputs page panel VDIGITAL of the Ostra driver: the shared
// description (drivers/shared/panels) with this driver's control-id globals. The
// description names its callbacks only (cmVDIGITAL, visuCallb).
#include "qxm/builder/spec.h"
#include "qxm/panels/vdigital.h"

#define QXM_OSTRA_PANEL VDIGITAL
#include "qxm/ostra/panels/control_ids.inc"

int visuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmVDIGITAL(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {
using namespace qxm::panels;

const builder::PanelSpec &vdigitalPanel();
const builder::CallbackTable &panelCallbacks();

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVDIGITAL(int parent);
