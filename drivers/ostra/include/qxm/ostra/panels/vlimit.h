#pragma once
// The limit-values page panel VLIMIT: sixteen vertical bars over their frames, one per limit,
// the trend graph of the limit states, the "Messgrössen" box, the command strip and the sample
// slide: the shared description (drivers/shared/panels) with this driver's control-id
// globals, and its builder.
#include "qxm/builder/spec.h"
#include "qxm/panels/vlimit.h"

#define QXM_OSTRA_PANEL VLIMIT
#include "qxm/ostra/panels/control_ids.inc"

int visuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmVLIMIT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {
using namespace qxm::panels;

const builder::PanelSpec &vlimitPanel();
const builder::CallbackTable &panelCallbacks();

// The bar of limit n (0-15) and the frame behind it; their lefts.
int *vlimitBar(int n);
int *vlimitDecoration(int n);
int vlimitBarLeft(int n);
int vlimitDecorationLeft(int n);

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVLIMIT(int parent);
