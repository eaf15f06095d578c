#pragma once
// The analog outputs page panel VANALOG of the Ostra driver: the shared description
// (drivers/shared/panels) with this driver's control-id globals, outputs 8-11. The
// description names its callbacks only (cmVANALOG, visuCallb).
#include "qxm/builder/spec.h"
#include "qxm/panels/vanalog.h"

// Controls in creation order (first id 2); the page's callback tells STOP, START, CLOSE, LED,
// SLIDE, TIMER, SIMU and DISPMODE apart by the ids this order gives them.
#define QXM_VANALOG_CONTROLS(X) QXM_VANALOG_CONTROLS_OF(X, 8, 9, 10, 11)

#define QXM_OSTRA_PANEL VANALOG
#include "qxm/ostra/panels/control_ids.inc"

int visuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmVANALOG(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {
using namespace qxm::panels;

const builder::PanelSpec &vanalogPanel();
const builder::CallbackTable &panelCallbacks();

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVANALOG(int parent);
