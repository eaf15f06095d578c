#include "qxm/panel_check/verify.h"

#include <qxm/devinfo/panel.h>

namespace qxm::panel_check {

// The Ostra family's check without names: the text is kVerifyText.
int VerifyPanel(int panel, int expected) { return devinfo::VerifyPanel(panel, expected, nullptr, nullptr) ? 0 : 1; }

} // namespace qxm::panel_check
