#pragma once
// The analog output control's panel CANOUT of a Sorn device: the shared description
// (drivers/shared/panels) in its Sorn variant with this driver's control-id globals.
#include "qxm/builder/spec.h"
#include "qxm/panels/canout.h"

namespace qxm::sorn {

// Controls in creation order (first id 2).
enum : int {
  CANOUT_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CANOUT_ID(n) CANOUT_ID_##n,
  QXM_CANOUT_CONTROLS(QXM_SORN_CANOUT_ID)
#undef QXM_SORN_CANOUT_ID
};

#define QXM_SORN_CANOUT_GLOBAL(n) extern int CANOUT_##n;
QXM_CANOUT_CONTROLS(QXM_SORN_CANOUT_GLOBAL)
#undef QXM_SORN_CANOUT_GLOBAL

const builder::PanelSpec &canoutPanel();
int BuildCANOUT(int parent);

} // namespace qxm::sorn
