#pragma once
// The digital position controls CDIN (input) and CDOUT (output): child panels laid over a
// position's box on an I/O page. Control-id globals, generated ids and builders.
#include "qxm/builder/spec.h"
#include "qxm/panels/cdio.h"

// Controls in creation order (ids from 2) as the shared description lists them, checked
// against it.
#define QXM_OSTRA_PANEL CDIN
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL CDOUT
#include "qxm/ostra/panels/control_ids.inc"

namespace qxm::ostra {
using namespace qxm::panels;
const builder::PanelSpec &cdinPanel();
const builder::PanelSpec &cdoutPanel();
} // namespace qxm::ostra

int BuildCDIN(int parent);
int BuildCDOUT(int parent);
