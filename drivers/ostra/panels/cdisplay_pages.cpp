// The LED display pages of the Ostra driver: the shared descriptions on this driver's variant,
// built with its callbacks.
#include "qxm/builder/engine.h"

#include "makers.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisplay.h"
#include "qxm/ostra/panels/vfloat.h"

namespace qxm::ostra {

// Supplies three LED display panels from shared descriptions, each made on first use and kept in a
// function static. The full and harmonics pages take theirs unchanged for the Ostra page variant,
// while the parameter page uses its own variant and adjusts the result before it is stored.
const builder::PanelSpec &cdispparPanel() {
  static const builder::PanelSpec p = [] {
    builder::PanelSpec d = panels::cdispparDescription(panels::ostraDisplayParVariant());
    // Replaces the shared head completely, so nothing set there survives.
    d.head = configPageHead("CDISPPAR");
    return d;
  }();
  return p;
}

const builder::PanelSpec &cdispfullPanel() {
  static const builder::PanelSpec p = cdispfullDescription(ostraDisplayPageVariant());
  return p;
}

const builder::PanelSpec &cdispharmPanel() {
  static const builder::PanelSpec p = cdispharmDescription(ostraDisplayPageVariant());
  return p;
}

} // namespace qxm::ostra

int BuildCDISPPAR(int parent) { return qxm::ostra::makers::build(qxm::ostra::cdispparPanel(), parent); }
int BuildCDISPFULL(int parent) { return qxm::ostra::makers::build(qxm::ostra::cdispfullPanel(), parent); }
int BuildCDISPHARM(int parent) { return qxm::ostra::makers::build(qxm::ostra::cdispharmPanel(), parent); }
