// The digital position controls CDIN and CDOUT of a Sorn device: the descriptions the Ostra
// driver shows too, in their Sorn variant.
#include "qxm/sorn/panels/cdio.h"

#include "qxm/builder/engine.h"
#include "qxm/sorn/panels/cconf.h"

namespace qxm::sorn {

#define QXM_SORN_CDIN_DEFINE(n) int CDIN_##n = 0;
QXM_SORN_CDIN_CONTROLS(QXM_SORN_CDIN_DEFINE)
#undef QXM_SORN_CDIN_DEFINE
#define QXM_SORN_CDOUT_DEFINE(n) int CDOUT_##n = 0;
QXM_SORN_CDOUT_CONTROLS(QXM_SORN_CDOUT_DEFINE)
#undef QXM_SORN_CDOUT_DEFINE

const builder::PanelSpec &cdinPanel() {
#define QXM_SORN_CDIN_NAMED(n) {#n, &CDIN_##n},
  static const panels::NamedControl controls[] = {QXM_SORN_CDIN_CONTROLS(QXM_SORN_CDIN_NAMED)};
#undef QXM_SORN_CDIN_NAMED
  static const builder::PanelSpec p = panels::diopanel::describeIn(panels::diopanel::Variant::Sorn, controls);
  return p;
}

const builder::PanelSpec &cdoutPanel() {
#define QXM_SORN_CDOUT_NAMED(n) {#n, &CDOUT_##n},
  static const panels::NamedControl controls[] = {QXM_SORN_CDOUT_CONTROLS(QXM_SORN_CDOUT_NAMED)};
#undef QXM_SORN_CDOUT_NAMED
  static const builder::PanelSpec p = panels::diopanel::describeOut(panels::diopanel::Variant::Sorn, controls);
  return p;
}

int BuildCDIN(int parent) { return builder::buildPanel(cdinPanel(), parent, panelCallbacks()); }
int BuildCDOUT(int parent) { return builder::buildPanel(cdoutPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
