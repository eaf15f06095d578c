#pragma once
// The login popup CPW (heading, user name, hidden password entry, OK and Cancel) and the
// change-password popup CEDITPW (the login's name, new password and its confirmation).
#include "qxm/builder/spec.h"
#include "qxm/panels/ceditpw.h"

extern int CPW_USER;
extern int CPW_STRTITLE;
extern int CPW_DECORATION_19;
extern int CEDITPW_USER;
extern int CEDITPW_DECORATION;

namespace qxm::ostra {
using namespace qxm::panels;
const builder::PanelSpec &cpwPanel();
const builder::PanelSpec &ceditpwPanel();
} // namespace qxm::ostra

int BuildCPW(int parent);
int BuildCEDITPW(int parent);
