// The login, change-password and user-rights popups' flow over a family's control ids and
// login fields.
#include "qxm/security_popups/popups.h"

#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <iterator>

namespace qxm::security_popups {

namespace sec = access_control;

void wipeTyped(const Login &l) {
  sec::wipe(*l.typedPassword, sizeof *l.typedPassword);
  sec::wipe(*l.newPassword, sizeof *l.newPassword);
  sec::wipe(*l.confirmation, sizeof *l.confirmation);
}

void evaluateLogin(const Login &l, const char *name, const char *password, int cancel, const Accounts &a) {
  *l.confirmed = cancel ? 0 : 1;
  sec::copyTyped(*l.typedName, name, l.maxTyped);
  *l.level = sec::csecureAccountOfName(*l.typedName, a.adminName, a.userName);
  Text typed = {};
  sec::copyTyped(typed, password, l.maxTyped);
  if (*l.level == 2 && sec::csecureComparePassword(a.adminPassword, typed)) {
    *l.rights = a.adminRights;
  } else if (*l.level == 3 && sec::csecureComparePassword(a.userPassword, typed)) {
    *l.rights = a.userRights;
  } else {
    // A failed login holds no rights.
    *l.level = -1;
    *l.rights = 0;
  }
  sec::wipe(typed, sizeof typed);
  wipeTyped(l);
  if (cancel)
    l.reset(l.record);
  else if (*l.level >= 0)
    l.noteGrant(l.record);
}

int evaluateNewPassword(const Login &l, char *adminPassword, char *userPassword, int cancel,
                        int (*write)(void *record)) {
  const sec::NewPasswordEntry entry{l.level,         l.confirmed,   l.editAccount, *l.newPassword,
                                    *l.confirmation, adminPassword, userPassword};
  const int result = sec::csecureEvaluateNewPassword(entry, cancel, write, l.record);
  wipeTyped(l);
  return result;
}

bool relabelLoginPopup(int panel, const LoginPopupIds &ids, char *title, std::size_t size) {
  sec::setControlWords(panel, {{ids.user, 622}, {ids.password, 65}, {ids.ok, 138}, {ids.cancel, 40}});
  if (!framework::cviGetLanguageString(623, title, size, -1, 0))
    return false;
  if (ids.title > 0)
    SetCtrlVal(panel, ids.title, title);
  return true;
}

bool relabelEditPasswordPopup(int panel, const EditPasswordIds &ids, char *title, std::size_t size) {
  sec::setControlWords(panel,
                       {{ids.user, 622}, {ids.password, 65}, {ids.confirm, 34}, {ids.ok, 138}, {ids.cancel, 40}});
  return framework::cviGetLanguageString(624, title, size, -1, 0);
}

// The save button reads "Speichern" (word 652): word 21 reads "Übernehmen".
void relabelUserPopup(int panel, const UserPopupIds &ids, const Owner &owner) {
  sec::setControlWords(panel, {{ids.user, 622},
                               {ids.password, 65},
                               {ids.close, 15},
                               {ids.save, 652},
                               {ids.strRights, 625, false},
                               {ids.strConfig, 68, false},
                               {ids.strLimit, 848, false},
                               {ids.strMani1, 758, false},
                               {ids.strMeter, 362, false},
                               {ids.strTrim, 552, false},
                               {ids.strAnin, 580, false},
                               {ids.strSimu, 53, false},
                               {ids.strConfirm, 569, false},
                               {ids.strAlarms, 120, false},
                               {ids.strPwd, 522, false},
                               {ids.strActive, 57, false}});
  char text[framework::kLanguageTextSize];
  if (framework::cviGetLanguageString(759, text, sizeof text, -1, 0))
    framework::cviSetDotNetPanelTitle(owner.deviceId, owner.address, panel, owner.description, text);
}

int popupPanel(int &slot, int parent, int (*build)(int), void *record, bool hidden) {
  if (slot > 0)
    return slot;
  const int built = build(parent);
  if (built <= 0)
    return built;
  slot = built;
  SetPanelAttribute(built, ATTR_CALLBACK_DATA, record);
  if (hidden)
    HidePanel(built);
  return built;
}

void showLoginPopup(const Login &l, int panel, const LoginPopupIds &ids, const char *name) {
  SetCtrlVal(panel, ids.password, "");
  SetCtrlVal(panel, ids.user, name);
  SetCtrlAttribute(panel, ids.password, ATTR_TEXT_SELECTION_START, 0);
  *l.activePopup = panel;
  sec::runModalPopup(panel);
}

void takeLoginPopup(const Login &l, int panel, const LoginPopupIds &ids, int cancel,
                    void (*evaluate)(void *record, const char *name, const char *password, int cancel)) {
  char name[256] = {};
  if (panel > 0)
    GetCtrlVal(panel, ids.user, name);
  Text password;
  std::memcpy(password, *l.typedPassword, sizeof password);
  evaluate(l.record, name, password, cancel);
  sec::wipe(password, sizeof password);
  *l.activePopup = -1;
  if (panel > 0) {
    RemovePopup(panel);
    HidePanel(panel);
  }
}

void fillEditPasswordPopup(const Login &l, int panel, const EditPasswordIds &ids, const char *userName) {
  *l.activePopup = panel;
  *l.editAccount = *l.level;
  wipeTyped(l);
  SetCtrlVal(panel, ids.password, "");
  SetCtrlVal(panel, ids.confirm, "");
  SetCtrlVal(panel, ids.user, userName);
  for (const int box : {ids.password, ids.confirm}) {
    SetCtrlAttribute(panel, box, ATTR_TEXT_SELECTION_START, 0);
    SetCtrlAttribute(panel, box, ATTR_TEXT_SELECTION_LENGTH, 0);
  }
}

int passwordKey(const Login &l, int panel, int control, int event, int eventData1, int eventData2, int loginPanel,
                const LoginPopupIds &login, int editPanel, const EditPasswordIds &edit) {
  const bool editing = panel == editPanel;
  char *hidden = panel == loginPanel && control == login.password ? *l.typedPassword
                 : editing && control == edit.password            ? *l.newPassword
                 : editing && control == edit.confirm             ? *l.confirmation
                                                                  : nullptr;
  if (!hidden)
    return 0;
  return sec::csecurePasswordKey(panel, control, event, eventData1, eventData2, hidden, l.maxTyped, l.mask);
}

int helpLoginPopup(int event, int eventData1, int eventData2, int control, const LoginPopupIds &ids) {
  const int controls[] = {ids.user, ids.password, ids.ok, ids.cancel};
  return sec::csecureHelpCPW(event, eventData1, eventData2, control, {controls, std::size(controls)});
}

int helpEditPasswordPopup(int event, int eventData1, int eventData2, int control, const EditPasswordIds &ids) {
  const int controls[] = {ids.user, ids.password, ids.confirm, ids.ok, ids.cancel};
  return sec::csecureHelpCEDITPW(event, eventData1, eventData2, control, {controls, std::size(controls)});
}

int helpUserPopup(int event, int eventData1, int eventData2, int control, const UserPopupIds &ids,
                  const sec::HelpControls &rights) {
  const int saving[] = {ids.save, ids.close};
  const int protection[] = {ids.active, ids.strActive};
  const int account[] = {ids.userIndex, ids.user, ids.password};
  return sec::csecureHelpCUSER(
      event, eventData1, eventData2, control,
      {{saving, std::size(saving)}, {protection, std::size(protection)}, {account, std::size(account)}, rights});
}

int administratorOnly(int gate, int level) {
  return gate >= 0 && gate != 1 && level != 2 ? QXM_ERR_ACCESS_DENIED : gate;
}

} // namespace qxm::security_popups
