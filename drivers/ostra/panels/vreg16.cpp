// The 16-bit register panel VREG16: the 20 mapped registers as name, raw value, scaled value
// and unit, with the register-table page's date, time, buttons, slide, lamp and timer.
// Texts are Windows-1252.
#include "qxm/ostra/panels/vreg16.h"

#include "visu_frame.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/panels/table_page.h"

#define QXM_OSTRA_PANEL VREG16
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
using namespace qxm::panels;

const builder::PanelSpec &vreg16Panel() {
  static builder::TableSpec table;
  static const int kScalingStaysOn = -1;
  static const builder::PanelSpec p = [] {
    builder::PanelSpec s =
        tablepage::describe({"VREG16",
                             "Logikverkn\xFCpfungen",
                             "cmVREG16",
                             &builder::visuPageFrame(),
                             162,
                             108,
                             520,
                             770,
                             422,
                             296,
                             78,
                             582,
                             680,
                             &VREG16_TIME,
                             &VREG16_DATE,
                             &VREG16_STOP,
                             &VREG16_START,
                             &VREG16_CLOSE,
                             &VREG16_SLIDE,
                             &VREG16_LED,
                             &VREG16_TIMER,
                             &VREG16_TABLE,
                             20,
                             {{"Messgr\xF6sse", 340, VAL_CELL_STRING, VAL_DOUBLE, 2, 0},
                              {"Registerwert", 126, VAL_CELL_NUMERIC, VAL_SHORT_INTEGER, 0, 144, true},
                              {"Wert", 134, VAL_CELL_NUMERIC, VAL_FLOAT, 2, 144},
                              {"Einheit", 68, VAL_CELL_STRING, VAL_DOUBLE, 2, 0}},
                             12,
                             12,
                             751,
                             451,
                             77,
                             -9,
                             builder::Cell{3, 1}},
                            table);
    s.final618 = &kScalingStaysOn;
    return s;
  }();
  return p;
}

} // namespace qxm::ostra

int BuildVREG16(int parent) { return qxm::ostra::makers::build(qxm::ostra::vreg16Panel(), parent); }
