#pragma once
// The login popup CPW (the prompt, the user name, the hidden password entry, OK and Cancel):
// one description for the Ostra and the Sorn driver, which differ in the frame that builds
// it, the look of its two fields and its tab and stacking blocks. Each driver keeps its own
// control globals and names them here.
#include "qxm/builder/spec.h"

namespace qxm::panels {

enum class CpwVariant {
  Ostra, // the configuration popups' frame with its scaling left as it is; the driver makes
         // Cancel the close control after the build
  Sorn,  // the Sorn popup frame; Cancel is the close control in the data, the fields' labels
         // are sized and both fields start empty
};

struct CpwGlobals {
  int *passOk;
  int *passCancel;
  int *decoration;
  int *user;
  int *password;
  int *title;
};

// The description; its controls name the callback "cmCPW".
builder::PanelSpec cpwPanel(CpwVariant variant, const CpwGlobals &globals);

} // namespace qxm::panels
