// The meter page CMETERA of a Sorn device: meters 1 to 16 (the description both meter pages
// share is in cmeters.cpp).
#include "qxm/builder/engine.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/cmeters.h"

namespace qxm::sorn {

#define QXM_SORN_CMETERA_DEFINE(n) int CMETERA_##n = 0;
QXM_SORN_CMETERA_CONTROLS(QXM_SORN_CMETERA_DEFINE)
#undef QXM_SORN_CMETERA_DEFINE

const builder::PanelSpec &cmeteraPanel() {
  static const builder::PanelSpec p = meterPagePanel({"CMETERA",
                                                      "cmCMETERA",
                                                      1,
                                                      &CMETERA_DECORATION_5,
                                                      {{"STREXP", &CMETERA_STREXP},
                                                       {"STRTARIFF", &CMETERA_STRTARIFF},
                                                       {"STRMETER", &CMETERA_STRMETER},
                                                       {"STRATTR", &CMETERA_STRATTR}}});
  return p;
}

int BuildCMETERA(int parent) { return builder::buildPanel(cmeteraPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
