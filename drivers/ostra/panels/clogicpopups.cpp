// The logic page's popups: CLOGICT (on and off delay of one logic output) and CLOGICOUT (the
// output's digital output, texts and logger entry), described once for the families that have
// them; this driver's variant on the configuration popups' frame.
#include "qxm/builder/engine.h"

#include "makers.h"
#include "qxm/logic_popup_flow/logic_popup_panels.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/clogic.h"
#include "qxm/ostra/panels/vfloat.h"

#define QXM_OSTRA_PANEL CLOGICT
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL CLOGICOUT
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {

using logic_popup_flow::LogicPopupVariant;

const builder::PanelSpec &clogictPanel() {
  static const builder::PanelSpec p =
      logic_popup_flow::delayPopupPanel(LogicPopupVariant::Ostra, QXM_LOGIC_DELAY_POPUP_GLOBALS);
  return p;
}

const builder::PanelSpec &clogicoutPanel() {
  static const builder::PanelSpec p =
      logic_popup_flow::outputPopupPanel(LogicPopupVariant::Ostra, QXM_LOGIC_OUTPUT_POPUP_GLOBALS);
  return p;
}

} // namespace qxm::ostra

int BuildCLOGICT(int parent) { return qxm::ostra::makers::build(qxm::ostra::clogictPanel(), parent); }

int BuildCLOGICOUT(int parent) { return qxm::ostra::makers::build(qxm::ostra::clogicoutPanel(), parent); }
