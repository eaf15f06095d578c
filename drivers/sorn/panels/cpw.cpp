// The Sorn login popup CPW and the change-password popup CEDITPW, both described in the shared
// panels; here the Sorn variants, their control globals and callbacks. The user field starts
// empty: the driver writes the name before every showing.
#include "qxm/sorn/panels/cpw.h"

#include "qxm/builder/engine.h"
#include "qxm/panels/cpw.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/ui.h"

int CPW_PASSOK = 0;
int CPW_PASSCANCEL = 0;
int CPW_DECORATION_19 = 0;
int CPW_USER = 0;
int CPW_PASSWORD = 0;
int CPW_STRTITLE = 0;

namespace qxm::sorn {

using namespace builder;

const CallbackTable &cpwCallbacks() {
  static const CallbackTable t = {{"cmCPW", &cmCPW, nullptr}};
  return t;
}

const PanelSpec &cpwPanel() {
  static const PanelSpec p =
      panels::cpwPanel(panels::CpwVariant::Sorn,
                       {&CPW_PASSOK, &CPW_PASSCANCEL, &CPW_DECORATION_19, &CPW_USER, &CPW_PASSWORD, &CPW_STRTITLE});
  return p;
}

} // namespace qxm::sorn

int BuildCPW(int parent) { return qxm::builder::buildPanel(qxm::sorn::cpwPanel(), parent, qxm::sorn::cpwCallbacks()); }

int BuildCEDITPW(int parent) {
  static const qxm::builder::CallbackTable callbacks = {{"cmCEDITPW", &cmCEDITPW, nullptr}};
  return qxm::builder::buildPanel(qxm::panels::ceditpwPanel(qxm::panels::EditPwVariant::Sorn), parent, callbacks);
}
