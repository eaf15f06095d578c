// The free-values panel VFLOAT on the Kiv frame: the shared description (drivers/shared/panels)
// at the Kiv place, with its narrower quantity column.
#include "qxm/kiv/panels/vfloat.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/vfloat.h"
#include "qxm/ui/constants.h"

namespace qxm::kiv {

int VFLOAT_TIME = 0, VFLOAT_DATE = 0, VFLOAT_STOP = 0, VFLOAT_START = 0, VFLOAT_CLOSE = 0, VFLOAT_SLIDE = 0,
    VFLOAT_LED = 0, VFLOAT_TIMER = 0, VFLOAT_TABLE = 0;

const builder::PanelSpec &vfloatPanel() {
  static builder::TableSpec table;
  static const builder::PanelSpec p =
      panels::floatlist::describe({&VFLOAT_TIME, &VFLOAT_DATE, &VFLOAT_STOP, &VFLOAT_START, &VFLOAT_CLOSE,
                                   &VFLOAT_SLIDE, &VFLOAT_LED, &VFLOAT_TIMER, &VFLOAT_TABLE},
                                  table, {&builder::kivFloatFrame(), 90, 100, 340, 72, 665, 72});
  return p;
}

int BuildVFLOAT(int parent) { return builder::buildPanel(vfloatPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
