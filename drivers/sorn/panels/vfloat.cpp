// The float-list panel VFLOAT of a Sorn device: the description the Ostra driver shows too.
#include "qxm/sorn/panels/vfloat.h"

#include "qxm/builder/engine.h"
#include "qxm/panels/vfloat.h"
#include "qxm/sorn/panels/cconf.h"

namespace qxm::sorn {

int VFLOAT_TIME = 0, VFLOAT_DATE = 0, VFLOAT_STOP = 0, VFLOAT_START = 0, VFLOAT_CLOSE = 0, VFLOAT_SLIDE = 0,
    VFLOAT_LED = 0, VFLOAT_TIMER = 0, VFLOAT_TABLE = 0;

const builder::PanelSpec &vfloatPanel() {
  static builder::TableSpec table;
  static const builder::PanelSpec p =
      panels::floatlist::describe({&VFLOAT_TIME, &VFLOAT_DATE, &VFLOAT_STOP, &VFLOAT_START, &VFLOAT_CLOSE,
                                   &VFLOAT_SLIDE, &VFLOAT_LED, &VFLOAT_TIMER, &VFLOAT_TABLE},
                                  table);
  return p;
}

int BuildVFLOAT(int parent) { return builder::buildPanel(vfloatPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
