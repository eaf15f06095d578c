#pragma once
// The Sorn login popup CPW: the prompt, the user name, the hidden password entry, OK and
// Cancel (also the window's close control).
#include "qxm/builder/spec.h"
#include "qxm/panels/ceditpw.h"

extern int CPW_PASSOK;
extern int CPW_PASSCANCEL;
extern int CPW_DECORATION_19;
extern int CPW_USER;
extern int CPW_PASSWORD;
extern int CPW_STRTITLE;

namespace qxm::sorn {
const builder::PanelSpec &cpwPanel();
const builder::CallbackTable &cpwCallbacks();
} // namespace qxm::sorn

// The popup's handle, or the builder's negative error.
int BuildCPW(int parent);
// The change-password popup on the Sorn page frame.
int BuildCEDITPW(int parent);
