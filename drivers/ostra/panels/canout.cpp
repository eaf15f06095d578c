// The analog output control panel CANOUT of the Ostra driver: the shared description with
// this driver's control-id globals.
#include "qxm/ostra/panels/canout.h"

#include "makers.h"

#include "qxm/builder/engine.h"

#define QXM_OSTRA_PANEL CANOUT
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
const builder::CallbackTable &panelCallbacks();

const builder::PanelSpec &canoutPanel() {
#define QXM_CANOUT_NAMED(n) {#n, &CANOUT_##n},
  static const NamedControl controls[] = {QXM_CANOUT_CONTROLS(QXM_CANOUT_NAMED)};
#undef QXM_CANOUT_NAMED
  static const builder::PanelSpec p = anoutpanel::describe(anoutpanel::Variant::Ostra, controls);
  return p;
}

} // namespace qxm::ostra

int BuildCANOUT(int parent) { return qxm::ostra::makers::build(qxm::ostra::canoutPanel(), parent); }
