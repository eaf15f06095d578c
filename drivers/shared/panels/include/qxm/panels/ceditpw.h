#pragma once
// The change-password popup CEDITPW (the login's name, the new password and its
// confirmation, OK and Cancel): one description for the Ostra, the Sorn and the Kiv driver,
// which differ only in the frame that builds it and its design place.
#include "qxm/builder/spec.h"

extern int CEDITPW_PASSOK;
extern int CEDITPW_PASSCANCEL;
extern int CEDITPW_USER;
extern int CEDITPW_PASSWORD;
extern int CEDITPW_CONFIRM;
extern int CEDITPW_DECORATION;

namespace qxm::panels {

enum class EditPwVariant {
  Ostra, // the configuration popups' frame
  Sorn,  // the Sorn page frame, centred after the fit, the scaling switched off at the end
  Kiv,   // the Kiv popups' frame at the Kiv design place, centred after the fit
};

// The description; its controls name the callback "cmCEDITPW".
const builder::PanelSpec &ceditpwPanel(EditPwVariant variant);

} // namespace qxm::panels
