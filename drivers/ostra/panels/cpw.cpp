// The login popup CPW and the change-password popup CEDITPW. The password boxes never hold
// a password: the device core keeps the typed text and a box shows one mask character per
// character.
#include "qxm/ostra/panels/cpw.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/ceditpw.h"
#include "qxm/panels/login_controls.h"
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
using namespace qxm::panels;
namespace {

using namespace builder;
using panels::button;
using panels::field;
using panels::Field;

constexpr int kFace = 0xECE9D8;
constexpr int kFrame = 0xD4D0C8;
const CallbackRef kCm{"cmCPW"};

PanelSpec describe() {
  PanelSpec p{"CPW", &configPopupFrame(), "", 441, 808, 150, 315, {}, {}, {}, {}};
  static const int scalingStays = -1;
  p.final618 = &scalingStays;
  p.head = {{ATTR_CONSTANT_NAME, "CPW"},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFrame, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFrame, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFrame, When::Child}};
  p.controls = {
      button(kCm, &CPW_PASSOK, "PASSOK", "__OK", 107, 76),
      button(kCm, &CPW_PASSCANCEL, "PASSCANCEL", "__Cancel", 107, 181),
      {&CPW_DECORATION_19,
       "DECORATION_19",
       CTRL_BOX_DECORATION,
       "",
       5,
       5,
       {{ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, 140}, {ATTR_WIDTH, 304}}},
      field(&CPW_USER, "USER", "Benutzer", {kCm, 37, 120, 10, kFrame, false, false, nullptr}),
      field(&CPW_PASSWORD, "PASSWORD", "Passwort", {kCm, 67, 120, 10, kFace, false, true, nullptr}),
      {&CPW_STRTITLE,
       "STRTITLE",
       CTRL_TEXT_MSG,
       "Passwort eingeben...",
       12,
       12,
       {{ATTR_CTRL_MODE, VAL_INDICATOR},
        {ATTR_TEXT_FONT, "NIDialog"},
        {ATTR_TEXT_POINT_SIZE, 12},
        {ATTR_TEXT_BOLD, 1},
        {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
        {ATTR_SIZE_TO_TEXT, 1}}},
  };
  p.zOrder = {{"STRTITLE", 0}, {"USER", 1}, {"PASSWORD", 2}, {"PASSCANCEL", 3}, {"PASSOK", 4}, {"DECORATION_19", 5}};
  p.tabOrder = {{"PASSOK", 0}, {"PASSCANCEL", 1}, {"USER", 2}, {"PASSWORD", 3}};
  return p;
}

} // namespace

const PanelSpec &ceditpwPanel() { return panels::ceditpwPanel(panels::EditPwVariant::Ostra); }

const PanelSpec &cpwPanel() {
  static const PanelSpec p = describe();
  return p;
}

} // namespace qxm::ostra

int BuildCPW(int parent) {
  int panel = qxm::builder::buildPanel(qxm::ostra::cpwPanel(), parent, qxm::ostra::panelCallbacks());
  if (panel > 0) {
    SetPanelAttribute(panel, ATTR_CLOSE_CTRL, CPW_PASSCANCEL);
    SetCtrlAttribute(panel, CPW_USER, ATTR_DFLT_VALUE, qxm::ostra::securityAdminName());
    DefaultCtrl(panel, CPW_USER);
  }
  return panel;
}

int BuildCEDITPW(int parent) {
  const int panel = qxm::builder::buildPanel(qxm::ostra::ceditpwPanel(), parent, qxm::ostra::panelCallbacks());
  if (panel > 0) {
    // The name's placeholder is the administrator's name (a setting of the driver).
    SetCtrlAttribute(panel, CEDITPW_USER, ATTR_DFLT_VALUE, qxm::ostra::securityAdminName());
    DefaultCtrl(panel, CEDITPW_USER);
  }
  return panel;
}
