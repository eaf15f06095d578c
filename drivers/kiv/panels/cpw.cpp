// The login popup CPW and the change-password popup CEDITPW (its description shared with the
// family). The password boxes never hold a password: the driver keeps the typed text and a box
// shows one mask character per character. The name box's placeholder is the administrator's
// login name, a setting of the driver.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/pages/csecure.h"
#include "qxm/kiv/panels/access.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/ceditpw.h"
#include "qxm/panels/login_controls.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/ui.h"

#define QXM_KIV_GLOBAL(n) int CPW_##n = 0;
QXM_KIV_CPW_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
namespace {

using namespace builder;
using panels::button;
using panels::field;

constexpr int kFace = 0xECE9D8;
constexpr int kFrame = 0xD4D0C8;
const CallbackRef kCm{"cmCPW"};

PanelSpec describe() {
  PanelSpec p{"CPW", &kivPopupFrame(), "Passwort eingeben ...", 118, 182, 150, 315, {}, {}, {}, {}};
  static const Centring centred = Centring::Both;
  p.centring = &centred;
  p.head = {{ATTR_CONSTANT_NAME, "CPW"},
            {ATTR_DIMMED, 0},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFrame, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFrame, When::Child}};
  ControlSpec cancel = button(kCm, &CPW_PASSCANCEL, "PASSCANCEL", "__Cancel", 104, 170);
  cancel.ops.push_back({OP_CLOSE_CTRL, 1});
  // The name box takes at most 255 characters.
  ControlSpec user = field(&CPW_USER, "USER", "Benutzer", {kCm, 24, 110, 14, kFrame, true, false, ""});
  user.ops.push_back({ATTR_MAX_ENTRY_LENGTH, 255});
  p.controls = {button(kCm, &CPW_PASSOK, "PASSOK", "__OK", 104, 75), cancel, user,
                field(&CPW_PASSWORD, "PASSWORD", "Passwort", {kCm, 60, 110, 14, kFrame, true, true, ""})};
  p.tabOrder = {{"USER", 0}, {"PASSWORD", 1}, {"PASSOK", 2}, {"PASSCANCEL", 3}};
  return p;
}

} // namespace

const PanelSpec &cpwPanel() {
  static const PanelSpec p = describe();
  return p;
}

const PanelSpec &ceditpwPanel() { return panels::ceditpwPanel(panels::EditPwVariant::Kiv); }

namespace {
// The name box starts with the administrator's login name.
int withAdminName(int panel, int control) {
  if (panel > 0 && control > 0) {
    SetCtrlAttribute(panel, control, ATTR_DFLT_VALUE, csecureAdminLoginName());
    DefaultCtrl(panel, control);
  }
  return panel;
}
} // namespace

int BuildCPW(int parent) { return withAdminName(buildPanel(cpwPanel(), parent, panelCallbacks()), CPW_USER); }

int BuildCEDITPW(int parent) {
  return withAdminName(buildPanel(ceditpwPanel(), parent, panelCallbacks()), CEDITPW_USER);
}

} // namespace qxm::kiv
