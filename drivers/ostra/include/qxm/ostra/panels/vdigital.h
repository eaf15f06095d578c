#pragma once
// The digital inputs and outputs page panel VDIGITAL of the Ostra driver: the shared
// description (drivers/shared/panels) with this driver's control-id globals. The
// description names its callbacks only (cmVDIGITAL, visuCallb).
#include "qxm/builder/spec.h"
#include "qxm/panels/vdigital.h"

enum : int {
  VDIGITAL_ID_BEFORE_FIRST_ = 1,
#define QXM_VDIGITAL_ID(n) VDIGITAL_ID_##n,
  QXM_VDIGITAL_CONTROLS(QXM_VDIGITAL_ID)
#undef QXM_VDIGITAL_ID
};

#define QXM_VDIGITAL_GLOBAL(n) extern int VDIGITAL_##n;
QXM_VDIGITAL_CONTROLS(QXM_VDIGITAL_GLOBAL)
#undef QXM_VDIGITAL_GLOBAL

int visuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmVDIGITAL(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {
using namespace qxm::panels;

const builder::PanelSpec &vdigitalPanel();
const builder::CallbackTable &panelCallbacks();

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVDIGITAL(int parent);
