// The Sorn trim popup CTRIM; the description lives in the shared panel library.
#include "qxm/sorn/panels/ctrim.h"

#include "qxm/builder/engine.h"
#include "qxm/sorn/panels/cconf.h"

namespace qxm::sorn {

const builder::PanelSpec &ctrimPanel() { return panels::ctrimPanel(panels::TrimVariant::Sorn); }

} // namespace qxm::sorn

int BuildCTRIM(int parent) {
  return qxm::builder::buildPanel(qxm::sorn::ctrimPanel(), parent, qxm::sorn::panelCallbacks());
}
