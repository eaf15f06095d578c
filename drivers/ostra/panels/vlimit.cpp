// The limit-values page panel VLIMIT of the Ostra driver: the shared description with this
// driver's control-id globals.
#include "qxm/ostra/panels/vlimit.h"

#include "visu_frame.h"

#define QXM_OSTRA_PANEL VLIMIT
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {

namespace {

const limitpage::Globals &globals() {
#define QXM_VLIMIT_ADDRESS(n) &VLIMIT_##n,
  static const limitpage::Globals g{QXM_VLIMIT_CONTROLS(QXM_VLIMIT_ADDRESS)};
#undef QXM_VLIMIT_ADDRESS
  return g;
}

builder::PanelSpec describe() { return limitpage::describe(globals()); }

} // namespace

int *vlimitBar(int n) { return limitpage::bar(globals(), n); }
int *vlimitDecoration(int n) { return limitpage::decoration(globals(), n); }
int vlimitBarLeft(int n) { return limitpage::barLeft(n); }
int vlimitDecorationLeft(int n) { return limitpage::decorationLeft(n); }

const builder::PanelSpec &vlimitPanel() { return describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildVLIMIT(int parent) { return qxm::ostra::makers::build(qxm::ostra::vlimitPanel(), parent); }
