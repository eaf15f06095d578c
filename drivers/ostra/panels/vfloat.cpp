// The free-values panel VFLOAT: the page's list of up to 60 chosen quantities (name, value,
// unit) with its time and date fields, start/stop/close buttons, sample slide, reading
// lamp and read timer. Reviewed data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/vfloat.h"

#include "visu_frame.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/vfloat.h"

#define QXM_OSTRA_PANEL VFLOAT
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
using namespace qxm::panels;

const builder::PanelSpec &vfloatPanel() {
  static builder::TableSpec table;
  static const builder::PanelSpec p =
      floatlist::describe({&VFLOAT_TIME, &VFLOAT_DATE, &VFLOAT_STOP, &VFLOAT_START, &VFLOAT_CLOSE, &VFLOAT_SLIDE,
                           &VFLOAT_LED, &VFLOAT_TIMER, &VFLOAT_TABLE},
                          table, {&builder::visuFloatFrame(), 172, 118, 340});
  return p;
}

} // namespace qxm::ostra

int BuildVFLOAT(int parent) { return qxm::ostra::makers::build(qxm::ostra::vfloatPanel(), parent); }
