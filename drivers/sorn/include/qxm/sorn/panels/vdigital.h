#pragma once
// The digital I/O page panel VDIGITAL of a Sorn device: the shared description
// (drivers/shared/panels) in its Sorn variant with this driver's control-id globals and
// callbacks.
#include "qxm/builder/spec.h"
#include "qxm/panels/vdigital.h"

namespace qxm::sorn {

// Controls in creation order (first id 2); a test checks them against the description.
enum : int {
  VDIGITAL_ID_BEFORE_FIRST_ = 1,
#define QXM_VDIGITAL_ID(n) VDIGITAL_ID_##n,
  QXM_VDIGITAL_CONTROLS(QXM_VDIGITAL_ID)
#undef QXM_VDIGITAL_ID
};

#define QXM_VDIGITAL_GLOBAL(n) extern int VDIGITAL_##n;
QXM_VDIGITAL_CONTROLS(QXM_VDIGITAL_GLOBAL)
#undef QXM_VDIGITAL_GLOBAL

const builder::PanelSpec &vdigitalPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVDIGITAL(int parent);

} // namespace qxm::sorn
