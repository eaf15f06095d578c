// The calibration popup CTRIM on the configuration popups' frame; the description lives in
// the shared panel library.
#include "qxm/ostra/panels/ctrim.h"

#include "makers.h"

#include "qxm/builder/engine.h"
#include "qxm/ostra/panels/vfloat.h"

namespace qxm::ostra {

const builder::PanelSpec &ctrimPanel() { return panels::ctrimPanel(panels::TrimVariant::Ostra); }

} // namespace qxm::ostra

int BuildCTRIM(int parent) { return qxm::ostra::makers::build(qxm::ostra::ctrimPanel(), parent); }
