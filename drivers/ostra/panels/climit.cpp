// The limit page CLIMIT: one table of the sixteen limits (quantity, on value, off value,
// unit) in front of a frame, the shared description with this driver's place and frame.
#include "qxm/ostra/panels/climit.h"

#include "makers.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/panels/limit_table.h"

#define QXM_OSTRA_PANEL CLIMIT
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
using namespace qxm::panels;

const builder::PanelSpec &climitPanel() {
  static const builder::PanelSpec p = limittable::describe(
      &CLIMIT_TABLE, &CLIMIT_DECORATION, {&builder::configLogicFrame(), 21, 10, 517, 788, kClimitRows, 11});
  return p;
}

} // namespace qxm::ostra

int BuildCLIMIT(int parent) { return qxm::ostra::makers::build(qxm::ostra::climitPanel(), parent); }
