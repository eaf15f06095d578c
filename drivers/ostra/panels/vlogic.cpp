// The logic page panel VLOGIC of the Ostra driver: the shared description with this driver's
// control-id globals.
#include "qxm/ostra/panels/vlogic.h"

#include "visu_frame.h"

#define QXM_OSTRA_PANEL VLOGIC
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {

namespace {

builder::PanelSpec describe() {
#define QXM_VLOGIC_ADDRESS(n) &VLOGIC_##n,
  static const logicpage::Globals g{QXM_VLOGIC_CONTROLS(QXM_VLOGIC_ADDRESS)};
#undef QXM_VLOGIC_ADDRESS
  return logicpage::describe(g);
}

} // namespace

const builder::PanelSpec &vlogicPanel() { return describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildVLOGIC(int parent) { return qxm::ostra::makers::build(qxm::ostra::vlogicPanel(), parent); }
