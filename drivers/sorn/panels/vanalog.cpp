// The analog I/O page panel VANALOG of a Sorn device (outputs 1-4): the description the Ostra
// driver shows too, in its Sorn variant.
#include "qxm/sorn/panels/vanalog.h"

#include "qxm/builder/engine.h"
#include "qxm/sorn/panels/cconf.h"

namespace qxm::sorn {

#define QXM_VANALOG_GLOBAL(n) int VANALOG_##n = 0;
QXM_SORN_VANALOG_CONTROLS(QXM_VANALOG_GLOBAL)
#undef QXM_VANALOG_GLOBAL

const builder::PanelSpec &vanalogPanel() {
#define QXM_VANALOG_NAMED(n) {#n, &VANALOG_##n},
  static const panels::NamedControl controls[] = {QXM_SORN_VANALOG_CONTROLS(QXM_VANALOG_NAMED)};
#undef QXM_VANALOG_NAMED
  static const builder::PanelSpec p = panels::analogpage::describe(panels::analogpage::Variant::Sorn, controls);
  return p;
}

int BuildVANALOG(int parent) { return builder::buildPanel(vanalogPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
