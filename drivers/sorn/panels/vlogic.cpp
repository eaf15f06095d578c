// The logic page panel VLOGIC of a Sorn device: the description the Ostra driver shows too.
#include "qxm/sorn/panels/vlogic.h"

#include "qxm/builder/engine.h"
#include "qxm/sorn/panels/cconf.h"

namespace qxm::sorn {

#define QXM_VLOGIC_GLOBAL(n) int VLOGIC_##n = 0;
QXM_VLOGIC_CONTROLS(QXM_VLOGIC_GLOBAL)
#undef QXM_VLOGIC_GLOBAL

const panels::logicpage::Globals &vlogicGlobals() {
#define QXM_VLOGIC_ADDRESS(n) &VLOGIC_##n,
  static const panels::logicpage::Globals g{QXM_VLOGIC_CONTROLS(QXM_VLOGIC_ADDRESS)};
#undef QXM_VLOGIC_ADDRESS
  return g;
}

const builder::PanelSpec &vlogicPanel() {
  static const builder::PanelSpec p = panels::logicpage::describe(vlogicGlobals());
  return p;
}

int BuildVLOGIC(int parent) { return builder::buildPanel(vlogicPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
