#pragma once
// The limit-values page panel VLIMIT of a Sorn device: the shared description
// (drivers/shared/panels) with this driver's control-id globals and callbacks.
#include "qxm/builder/spec.h"
#include "qxm/panels/vlimit.h"

namespace qxm::sorn {

// Controls in creation order (first id 2); a test checks them against the description.
enum : int {
  VLIMIT_ID_BEFORE_FIRST_ = 1,
#define QXM_VLIMIT_ID(n) VLIMIT_ID_##n,
  QXM_VLIMIT_CONTROLS(QXM_VLIMIT_ID)
#undef QXM_VLIMIT_ID
};

#define QXM_VLIMIT_GLOBAL(n) extern int VLIMIT_##n;
QXM_VLIMIT_CONTROLS(QXM_VLIMIT_GLOBAL)
#undef QXM_VLIMIT_GLOBAL

const panels::limitpage::Globals &vlimitGlobals();
const builder::PanelSpec &vlimitPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVLIMIT(int parent);

} // namespace qxm::sorn
