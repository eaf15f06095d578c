// The digital I/O page panel VDIGITAL of a Sorn device: the description the Ostra driver
// shows too, in its Sorn variant.
#include "qxm/sorn/panels/vdigital.h"

#include "qxm/builder/engine.h"
#include "qxm/sorn/panels/cconf.h"

namespace qxm::sorn {

#define QXM_VDIGITAL_GLOBAL(n) int VDIGITAL_##n = 0;
QXM_VDIGITAL_CONTROLS(QXM_VDIGITAL_GLOBAL)
#undef QXM_VDIGITAL_GLOBAL

const builder::PanelSpec &vdigitalPanel() {
#define QXM_VDIGITAL_NAMED(n) {#n, &VDIGITAL_##n},
  static const panels::NamedControl controls[] = {QXM_VDIGITAL_CONTROLS(QXM_VDIGITAL_NAMED)};
#undef QXM_VDIGITAL_NAMED
  static const builder::PanelSpec p = panels::digitalpage::describe(panels::digitalpage::Variant::Sorn, controls);
  return p;
}

int BuildVDIGITAL(int parent) { return builder::buildPanel(vdigitalPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
