// The login popup CPW and the change-password popup CEDITPW, both described in the shared
// panels; here the Ostra variants, their control globals and the placeholders set at the build.
#include "qxm/ostra/panels/cpw.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "makers.h"
#include "qxm/panels/ceditpw.h"
#include "qxm/panels/cpw.h"
#include "qxm/ostra/panels/callback_ids.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cuser.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/ui.h"
#include "qxm/ui/constants.h"

int CPW_PASSWORD = 0;
int CPW_PASSOK = 0;
int CPW_PASSCANCEL = 0;
int CPW_USER = 0;
int CPW_STRTITLE = 0;
int CPW_DECORATION_19 = 0;

namespace qxm::ostra {

using builder::PanelSpec;

const PanelSpec &ceditpwPanel() { return panels::ceditpwPanel(panels::EditPwVariant::Ostra); }

const PanelSpec &cpwPanel() {
  static const PanelSpec p =
      panels::cpwPanel(panels::CpwVariant::Ostra,
                       {&CPW_PASSOK, &CPW_PASSCANCEL, &CPW_DECORATION_19, &CPW_USER, &CPW_PASSWORD, &CPW_STRTITLE});
  return p;
}

} // namespace qxm::ostra

int BuildCPW(int parent) {
  int panel = qxm::ostra::makers::build(qxm::ostra::cpwPanel(), parent);
  if (panel > 0) {
    SetPanelAttribute(panel, ATTR_CLOSE_CTRL, CPW_PASSCANCEL);
    SetCtrlAttribute(panel, CPW_USER, ATTR_DFLT_VALUE, qxm::ostra::securityAdminName());
    DefaultCtrl(panel, CPW_USER);
  }
  return panel;
}

int BuildCEDITPW(int parent) {
  const int panel = qxm::ostra::makers::build(qxm::ostra::ceditpwPanel(), parent);
  if (panel > 0) {
    // The name's placeholder is the administrator's name (a setting of the driver).
    SetCtrlAttribute(panel, CEDITPW_USER, ATTR_DFLT_VALUE, qxm::ostra::securityAdminName());
    DefaultCtrl(panel, CEDITPW_USER);
  }
  return panel;
}
