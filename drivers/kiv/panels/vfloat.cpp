// The free-values panel VFLOAT on the Kiv frame: the register-table page shape the Ostra
// driver's VFLOAT has, with the Kiv places, widths and frame.
#include "qxm/kiv/panels/vfloat.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/table_page.h"
#include "qxm/ui/constants.h"

namespace qxm::kiv {

int VFLOAT_TIME = 0, VFLOAT_DATE = 0, VFLOAT_STOP = 0, VFLOAT_START = 0, VFLOAT_CLOSE = 0, VFLOAT_SLIDE = 0,
    VFLOAT_LED = 0, VFLOAT_TIMER = 0, VFLOAT_TABLE = 0;

const builder::PanelSpec &vfloatPanel() {
  namespace tp = panels::tablepage;
  static builder::TableSpec table;
  // The DATE field is 78 px wide (a four-digit year is cut in 65), STOP 90 and CLOSE 80 (their
  // bold captions are cut in 72); CLOSE moves right by 17 px so that STOP keeps its place.
  static const builder::PanelSpec p = tp::describe({"VFLOAT",
                                                    "Logikverkn\xFCpfungen",
                                                    "cmVFLOAT",
                                                    &builder::kivFloatFrame(),
                                                    90,
                                                    100,
                                                    520,
                                                    770,
                                                    422,
                                                    296,
                                                    78,
                                                    585,
                                                    682,
                                                    &VFLOAT_TIME,
                                                    &VFLOAT_DATE,
                                                    &VFLOAT_STOP,
                                                    &VFLOAT_START,
                                                    &VFLOAT_CLOSE,
                                                    &VFLOAT_SLIDE,
                                                    &VFLOAT_LED,
                                                    &VFLOAT_TIMER,
                                                    &VFLOAT_TABLE,
                                                    kVfloatRows,
                                                    {{"Messgr\xF6sse", 340, VAL_CELL_STRING, VAL_DOUBLE, 2, 0},
                                                     {"Wert", 134, VAL_CELL_NUMERIC, VAL_FLOAT, 3, 0x90},
                                                     {"Einheit", 68, VAL_CELL_STRING, VAL_DOUBLE, 2, 0}},
                                                    13,
                                                    13,
                                                    725,
                                                    450,
                                                    78,
                                                    -8,
                                                    builder::Cell{2, 1}},
                                                   table);
  return p;
}

int BuildVFLOAT(int parent) { return builder::buildPanel(vfloatPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
