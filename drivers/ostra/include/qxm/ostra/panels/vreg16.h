#pragma once
// The 16-bit register panel VREG16: its control-id globals, the ids its callback names
// literally, its description and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order (first id 2); a test checks them against the description.
#define QXM_VREG16_CONTROLS(X) X(TIME) X(DATE) X(STOP) X(START) X(CLOSE) X(SLIDE) X(LED) X(TIMER) X(TABLE)

#define QXM_OSTRA_PANEL VREG16
#include "qxm/ostra/panels/control_ids.inc"

// Control-id globals, written by every build.

int cmVREG16(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {
const builder::PanelSpec &vreg16Panel();
} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVREG16(int parent);
