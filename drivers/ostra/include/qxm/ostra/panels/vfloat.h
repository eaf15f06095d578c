#pragma once
// The free-values panel VFLOAT of the Ostra visualisation: its control-id globals, the ids
// the page's callback names literally, its description and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order. The ids below are generated from this list (first id 2); a
// test checks them against the panel description, whose rows must follow the same order.
#define QXM_VFLOAT_CONTROLS(X) X(TIME) X(DATE) X(STOP) X(START) X(CLOSE) X(SLIDE) X(LED) X(TIMER) X(TABLE)

#define QXM_OSTRA_PANEL VFLOAT
#include "qxm/ostra/panels/control_ids.inc"

// Control-id globals, written by every build.

// Callbacks the panel installs (the page's own code).
int visuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmVFLOAT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {

const builder::PanelSpec &vfloatPanel();
// The callbacks the Ostra panels name, bound to this driver's functions.
const builder::CallbackTable &panelCallbacks();

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVFLOAT(int parent);
