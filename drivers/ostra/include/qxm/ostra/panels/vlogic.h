#pragma once
// The logic page panel VLOGIC of the Ostra driver: its control-id globals over the shared
// description (drivers/shared/panels), and its builder.
#include "qxm/builder/spec.h"
#include "qxm/panels/vlogic.h"

#define QXM_OSTRA_PANEL VLOGIC
#include "qxm/ostra/panels/control_ids.inc"

int visuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmVLOGIC(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {
using namespace qxm::panels;

const builder::PanelSpec &vlogicPanel();
const builder::CallbackTable &panelCallbacks();

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVLOGIC(int parent);
