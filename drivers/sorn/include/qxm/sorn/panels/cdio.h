#pragma once
// The digital position controls' panels CDIN and CDOUT of a Sorn device: the shared
// descriptions (drivers/shared/panels) in their Sorn variant with this driver's
// control-id globals and callbacks.
#include "qxm/builder/spec.h"
#include "qxm/panels/cdio.h"

namespace qxm::sorn {

// Controls in creation order (first id 2); a test checks them against the descriptions.
enum : int {
  CDIN_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CDIN_ID(n) CDIN_ID_##n,
  QXM_SORN_CDIN_CONTROLS(QXM_SORN_CDIN_ID)
#undef QXM_SORN_CDIN_ID
};
enum : int {
  CDOUT_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CDOUT_ID(n) CDOUT_ID_##n,
  QXM_SORN_CDOUT_CONTROLS(QXM_SORN_CDOUT_ID)
#undef QXM_SORN_CDOUT_ID
};

#define QXM_SORN_CDIN_GLOBAL(n) extern int CDIN_##n;
QXM_SORN_CDIN_CONTROLS(QXM_SORN_CDIN_GLOBAL)
#undef QXM_SORN_CDIN_GLOBAL
#define QXM_SORN_CDOUT_GLOBAL(n) extern int CDOUT_##n;
QXM_SORN_CDOUT_CONTROLS(QXM_SORN_CDOUT_GLOBAL)
#undef QXM_SORN_CDOUT_GLOBAL

const builder::PanelSpec &cdinPanel();
const builder::PanelSpec &cdoutPanel();
// The panel (hidden) under parent, or the first failing call's code.
int BuildCDIN(int parent);
int BuildCDOUT(int parent);

} // namespace qxm::sorn
