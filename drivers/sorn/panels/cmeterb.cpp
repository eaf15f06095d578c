// The meter page CMETERB of a Sorn device: meters 17 to 32 (the description both meter pages
// share is in cmeters.cpp).
#include "qxm/builder/engine.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/cmeters.h"

namespace qxm::sorn {

#define QXM_SORN_CMETERB_DEFINE(n) int CMETERB_##n = 0;
QXM_SORN_CMETERB_CONTROLS(QXM_SORN_CMETERB_DEFINE)
#undef QXM_SORN_CMETERB_DEFINE

const builder::PanelSpec &cmeterbPanel() {
  static const builder::PanelSpec p = meterPagePanel({"CMETERB",
                                                      "cmCMETERB",
                                                      17,
                                                      &CMETERB_DECORATION_5,
                                                      {{"STREXP", &CMETERB_STREXP},
                                                       {"STRTARIFF", &CMETERB_STRTARIFF},
                                                       {"STRATTR", &CMETERB_STRATTR},
                                                       {"STRMETER", &CMETERB_STRMETER}}});
  return p;
}

int BuildCMETERB(int parent) { return builder::buildPanel(cmeterbPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
