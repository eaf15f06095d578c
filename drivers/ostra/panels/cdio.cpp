// The digital position controls CDIN and CDOUT of the Ostra driver: the shared descriptions
// with this driver's control-id globals.
#include "qxm/ostra/panels/cdio.h"

#include "makers.h"

#include "qxm/builder/engine.h"
#include "qxm/ostra/panels/vfloat.h"

// Ties the shared descriptions of the digital input and output controls to this driver's global
// control ids. Each accessor expands a control list macro into pairs of name and global address,
// has diopanel describe the Ostra variant with them once, and returns that same object on later
// calls.
#define QXM_OSTRA_PANEL CDIN
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL CDOUT
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {

const builder::PanelSpec &cdinPanel() {
// For a control X this yields {"X", &CDIN_X}, so a name in the list without a matching CDIN_
// global fails to compile.
#define QXM_CDIN_NAMED(n) {#n, &CDIN_##n},
  static const NamedControl controls[] = {QXM_CDIN_CONTROLS(QXM_CDIN_NAMED)};
#undef QXM_CDIN_NAMED
  static const builder::PanelSpec p = diopanel::describeIn(diopanel::Variant::Ostra, controls);
  return p;
}
const builder::PanelSpec &cdoutPanel() {
#define QXM_CDOUT_NAMED(n) {#n, &CDOUT_##n},
  static const NamedControl controls[] = {QXM_CDOUT_CONTROLS(QXM_CDOUT_NAMED)};
#undef QXM_CDOUT_NAMED
  static const builder::PanelSpec p = diopanel::describeOut(diopanel::Variant::Ostra, controls);
  return p;
}

} // namespace qxm::ostra

int BuildCDIN(int parent) { return qxm::ostra::makers::build(qxm::ostra::cdinPanel(), parent); }
int BuildCDOUT(int parent) { return qxm::ostra::makers::build(qxm::ostra::cdoutPanel(), parent); }
