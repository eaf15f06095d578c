// The analog outputs page panel VANALOG of the Ostra driver (outputs 8-11): the shared
// description with this driver's control-id globals.
#include "qxm/ostra/panels/vanalog.h"

#include "visu_frame.h"

#define QXM_OSTRA_PANEL VANALOG
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {

namespace {

builder::PanelSpec describe() {
#define QXM_VANALOG_NAMED(n) {#n, &VANALOG_##n},
  static const NamedControl controls[] = {QXM_VANALOG_CONTROLS(QXM_VANALOG_NAMED)};
#undef QXM_VANALOG_NAMED
  return analogpage::describe(analogpage::Variant::Ostra, controls);
}

} // namespace

const builder::PanelSpec &vanalogPanel() { return describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildVANALOG(int parent) { return qxm::ostra::makers::build(qxm::ostra::vanalogPanel(), parent); }
