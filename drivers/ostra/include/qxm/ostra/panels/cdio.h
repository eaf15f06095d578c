#pragma once
// The digital position controls CDIN (input) and CDOUT (output): child panels laid over a
// position's box on an I/O page. Control-id globals, generated ids and builders.
#include "qxm/builder/spec.h"
#include "qxm/panels/cdio.h"

// Controls in creation order (ids from 2) as the shared description lists them, checked
// against it.
enum : int {
  CDIN_ID_BEFORE_FIRST_ = 1,
#define QXM_CDIN_ID(n) CDIN_ID_##n,
  QXM_CDIN_CONTROLS(QXM_CDIN_ID)
#undef QXM_CDIN_ID
};
enum : int {
  CDOUT_ID_BEFORE_FIRST_ = 1,
#define QXM_CDOUT_ID(n) CDOUT_ID_##n,
  QXM_CDOUT_CONTROLS(QXM_CDOUT_ID)
#undef QXM_CDOUT_ID
};

#define QXM_CDIN_GLOBAL(n) extern int CDIN_##n;
QXM_CDIN_CONTROLS(QXM_CDIN_GLOBAL)
#undef QXM_CDIN_GLOBAL
#define QXM_CDOUT_GLOBAL(n) extern int CDOUT_##n;
QXM_CDOUT_CONTROLS(QXM_CDOUT_GLOBAL)
#undef QXM_CDOUT_GLOBAL

namespace qxm::ostra {
using namespace qxm::panels;
const builder::PanelSpec &cdinPanel();
const builder::PanelSpec &cdoutPanel();
} // namespace qxm::ostra

int BuildCDIN(int parent);
int BuildCDOUT(int parent);
