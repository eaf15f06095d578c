#pragma once
// The logic page panel VLOGIC of the Ostra driver: its control-id globals over the shared
// description (drivers/shared/panels), and its builder.
#include "qxm/builder/spec.h"
#include "qxm/panels/vlogic.h"

enum : int {
  VLOGIC_ID_BEFORE_FIRST_ = 1,
#define QXM_VLOGIC_ID(n) VLOGIC_ID_##n,
  QXM_VLOGIC_CONTROLS(QXM_VLOGIC_ID)
#undef QXM_VLOGIC_ID
};

#define QXM_VLOGIC_GLOBAL(n) extern int VLOGIC_##n;
QXM_VLOGIC_CONTROLS(QXM_VLOGIC_GLOBAL)
#undef QXM_VLOGIC_GLOBAL

int visuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmVLOGIC(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {
using namespace qxm::panels;

const builder::PanelSpec &vlogicPanel();
const builder::CallbackTable &panelCallbacks();

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVLOGIC(int parent);
