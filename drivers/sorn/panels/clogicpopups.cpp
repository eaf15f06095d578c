// The logic page's popups of a Sorn device: CLOGICT (the on and off delay of one logic
// output) and CLOGICOUT (the output's inversion, with the texts, output and list entry the
// device has no place for), described once for the families that have them; this driver's
// variant on the Sorn popup frame.
#include "qxm/builder/engine.h"
#include "qxm/logic_popup_flow/logic_popup_panels.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/clogic.h"

namespace qxm::sorn {

#define QXM_SORN_CLOGICT_DEFINE(n) int CLOGICT_##n = 0;
QXM_SORN_CLOGICT_CONTROLS(QXM_SORN_CLOGICT_DEFINE)
#undef QXM_SORN_CLOGICT_DEFINE
#define QXM_SORN_CLOGICOUT_DEFINE(n) int CLOGICOUT_##n = 0;
QXM_SORN_CLOGICOUT_CONTROLS(QXM_SORN_CLOGICOUT_DEFINE)
#undef QXM_SORN_CLOGICOUT_DEFINE

const builder::PanelSpec &clogictPanel() {
  static const builder::PanelSpec p =
      logic_popup_flow::delayPopupPanel(logic_popup_flow::LogicPopupVariant::Sorn, QXM_LOGIC_DELAY_POPUP_GLOBALS);
  return p;
}

const builder::PanelSpec &clogicoutPanel() {
  static const builder::PanelSpec p =
      logic_popup_flow::outputPopupPanel(logic_popup_flow::LogicPopupVariant::Sorn, QXM_LOGIC_OUTPUT_POPUP_GLOBALS);
  return p;
}

int BuildCLOGICT(int parent) { return builder::buildPanel(clogictPanel(), parent, panelCallbacks()); }
int BuildCLOGICOUT(int parent) { return builder::buildPanel(clogicoutPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
