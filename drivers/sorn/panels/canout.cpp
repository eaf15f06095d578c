// The analog output control CANOUT of a Sorn device: the description the Ostra driver shows
// too, in its Sorn variant.
#include "qxm/sorn/panels/canout.h"

#include "qxm/builder/engine.h"
#include "qxm/sorn/panels/cconf.h"

namespace qxm::sorn {

#define QXM_SORN_CANOUT_DEFINE(n) int CANOUT_##n = 0;
QXM_CANOUT_CONTROLS(QXM_SORN_CANOUT_DEFINE)
#undef QXM_SORN_CANOUT_DEFINE

const builder::PanelSpec &canoutPanel() {
#define QXM_SORN_CANOUT_NAMED(n) {#n, &CANOUT_##n},
  static const panels::NamedControl controls[] = {QXM_CANOUT_CONTROLS(QXM_SORN_CANOUT_NAMED)};
#undef QXM_SORN_CANOUT_NAMED
  static const builder::PanelSpec p = panels::anoutpanel::describe(panels::anoutpanel::Variant::Sorn, controls);
  return p;
}

int BuildCANOUT(int parent) { return builder::buildPanel(canoutPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
