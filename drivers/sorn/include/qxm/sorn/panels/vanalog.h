#pragma once
// The analog I/O page panel VANALOG of a Sorn device (outputs 1-4): the shared description
// (drivers/shared/panels) in its Sorn variant with this driver's control-id globals and
// callbacks.
#include "qxm/builder/spec.h"
#include "qxm/panels/vanalog.h"

#define QXM_SORN_VANALOG_CONTROLS(X) QXM_VANALOG_CONTROLS_OF(X, 1, 2, 3, 4)

namespace qxm::sorn {

// Controls in creation order (first id 2); a test checks them against the description.
enum : int {
  VANALOG_ID_BEFORE_FIRST_ = 1,
#define QXM_VANALOG_ID(n) VANALOG_ID_##n,
  QXM_SORN_VANALOG_CONTROLS(QXM_VANALOG_ID)
#undef QXM_VANALOG_ID
};

#define QXM_VANALOG_GLOBAL(n) extern int VANALOG_##n;
QXM_SORN_VANALOG_CONTROLS(QXM_VANALOG_GLOBAL)
#undef QXM_VANALOG_GLOBAL

const builder::PanelSpec &vanalogPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVANALOG(int parent);

} // namespace qxm::sorn
