// The limit page CLIMIT of a Sorn device: the shared table of the limits with this driver's
// eight rows, place and frame; its blocks give the data type after the text background, set
// the size mode once and leave the table's own place and label text alone; column 1 of the
// last row is the active cell.
#include "qxm/sorn/panels/climit.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/limit_table.h"
#include "qxm/sorn/panels/cconf.h"

namespace qxm::sorn {

int CLIMIT_TABLE = 0;
int CLIMIT_DECORATION = 0;

const builder::PanelSpec &climitPanel() {
  static const builder::PanelSpec p = [] {
    panels::limittable::Variant v{&builder::sornLogicFrame(), 3, 10, 535, 788, kClimitRows, kClimitRows};
    v.dataTypeFirst = false;
    v.sizeModeTwice = false;
    v.tablePlace = false;
    v.labelText652 = false;
    v.activeRow = kClimitRows;
    return panels::limittable::describe(&CLIMIT_TABLE, &CLIMIT_DECORATION, v);
  }();
  return p;
}

int BuildCLIMIT(int parent) { return builder::buildPanel(climitPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
