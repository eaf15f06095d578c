// The digital inputs and outputs page panel VDIGITAL of the Ostra driver: the shared
// description with this driver's control-id globals.
#include "qxm/ostra/panels/vdigital.h"

#include "visu_frame.h"

#define QXM_OSTRA_PANEL VDIGITAL
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {

namespace {

builder::PanelSpec describe() {
#define QXM_VDIGITAL_NAMED(n) {#n, &VDIGITAL_##n},
  static const NamedControl controls[] = {QXM_VDIGITAL_CONTROLS(QXM_VDIGITAL_NAMED)};
#undef QXM_VDIGITAL_NAMED
  return digitalpage::describe(digitalpage::Variant::Ostra, controls);
}

} // namespace

const builder::PanelSpec &vdigitalPanel() { return describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildVDIGITAL(int parent) { return qxm::ostra::makers::build(qxm::ostra::vdigitalPanel(), parent); }
