#pragma once
// The logic page panel VLOGIC of a Sorn device: the shared description
// (drivers/shared/panels) with this driver's control-id globals and callbacks.
#include "qxm/builder/spec.h"
#include "qxm/panels/vlogic.h"

namespace qxm::sorn {

// Controls in creation order (first id 2); a test checks them against the description.
enum : int {
  VLOGIC_ID_BEFORE_FIRST_ = 1,
#define QXM_VLOGIC_ID(n) VLOGIC_ID_##n,
  QXM_VLOGIC_CONTROLS(QXM_VLOGIC_ID)
#undef QXM_VLOGIC_ID
};

#define QXM_VLOGIC_GLOBAL(n) extern int VLOGIC_##n;
QXM_VLOGIC_CONTROLS(QXM_VLOGIC_GLOBAL)
#undef QXM_VLOGIC_GLOBAL

const panels::logicpage::Globals &vlogicGlobals();
const builder::PanelSpec &vlogicPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVLOGIC(int parent);

} // namespace qxm::sorn
