#pragma once
// What the login (CPW), change-password (CEDITPW) and user-rights (CUSER) popups of the Ostra
// and Sorn drivers do alike: what a popup shows when it opens, what it takes when it closes,
// the login's evaluation, the hidden password entry, the popups' words and their help. Each
// family gives its popups' control ids and a view of its record's login (the families name
// their login fields apart); the registers, the gate, the rights each popup edits and where
// a popup's title goes stay the family's.
#include <qxm/access_control/secure.h>

#include <cstddef>
#include <cstdint>

namespace qxm::security_popups {

using Text = char[access_control::kSecretSize + 1];

// A record's login as the popups work on it: pointers into the family's own login fields.
struct Login {
  int *level; // -1 or 0 none, 2 administrator, 3 user
  std::uint16_t *rights;
  int *confirmed;   // the last popup was closed with OK
  int *activePopup; // the login or change-password popup shown, -1 none
  int *editAccount; // the login level the change-password popup was opened for
  Text *typedName;
  Text *typedPassword;
  Text *newPassword;
  Text *confirmation;
  int maxTyped;
  char mask;
  void *record;
  void (*reset)(void *record);     // ends the login (the family's reset of its login state)
  void (*noteGrant)(void *record); // the login just granted holds under the block as read
};

// The view of a record's login whose state has the fields level, rights, editAccount and the
// four typed texts under these names; the others are named by the family. Reset ends the
// login, Grant notes a login just granted.
template <class Record, void (*Reset)(Record &), void (*Grant)(Record &), class State>
Login loginView(Record &r, State &l, int &confirmed, int &activePopup, int maxTyped, char mask) {
  return {&l.level,
          &l.rights,
          &confirmed,
          &activePopup,
          &l.editAccount,
          &l.typedName,
          &l.typedPassword,
          &l.newPassword,
          &l.confirmation,
          maxTyped,
          mask,
          &r,
          [](void *record) { Reset(*static_cast<Record *>(record)); },
          [](void *record) { Grant(*static_cast<Record *>(record)); }};
}

// The login popup's controls; title is the text control that carries its heading (0 none).
struct LoginPopupIds {
  int user, password, ok, cancel, title;
};
// The change-password popup's controls.
struct EditPasswordIds {
  int user, password, confirm, ok, cancel;
};
// The user-rights popup's controls both families' popups have (the rights rows differ).
struct UserPopupIds {
  int user, password, close, save, active, strActive, userIndex;
  int strRights, strConfig, strLimit, strMani1, strMeter, strTrim, strAnin, strSimu, strConfirm, strAlarms, strPwd;
};

// The popups' controls have the same names in every family, each family's own panel globals
// (known once the panel was built): these read them where the family's names are in scope.
#define QXM_LOGIN_POPUP_IDS \
  ::qxm::security_popups::LoginPopupIds { CPW_USER, CPW_PASSWORD, CPW_PASSOK, CPW_PASSCANCEL, CPW_STRTITLE }
#define QXM_EDIT_PASSWORD_IDS                                                           \
  ::qxm::security_popups::EditPasswordIds {                                             \
    CEDITPW_USER, CEDITPW_PASSWORD, CEDITPW_CONFIRM, CEDITPW_PASSOK, CEDITPW_PASSCANCEL \
  }
#define QXM_USER_POPUP_IDS                                                                               \
  ::qxm::security_popups::UserPopupIds {                                                                 \
    CUSER_USER, CUSER_PASSWORD, CUSER_CLOSE, CUSER_SAVE, CUSER_ACTIVE, CUSER_STRACTIVE, CUSER_USERINDEX, \
        CUSER_STRRIGHTS, CUSER_STRCONFIG, CUSER_STRLIMIT, CUSER_STRMANI1, CUSER_STRMETER, CUSER_STRTRIM, \
        CUSER_STRANIN, CUSER_STRSIMU, CUSER_STRCONFIRM, CUSER_STRALARMS, CUSER_STRPWD                    \
  }

// The window a popup belongs to, for a title in the host's title bar.
struct Owner {
  int deviceId;
  int address;
  const char *description;
};

// Wipes the typed password, the new password and its confirmation.
void wipeTyped(const Login &l);

// The accounts a login is evaluated against (the record's block and the driver's settings).
struct Accounts {
  const char *adminName;
  const char *userName;
  const char *adminPassword;
  const char *userPassword;
  std::uint16_t adminRights;
  std::uint16_t userRights;
};
// The login popup's evaluation over a typed name and password: the account the name names
// with its rights when its password matches, else no login and no rights; the typed texts are
// wiped. Cancel then ends the login; a granted login is noted under the block as read.
void evaluateLogin(const Login &l, const char *name, const char *password, int cancel, const Accounts &a);

// The change-password evaluation (access_control::csecureEvaluateNewPassword on the login and
// the block's two password fields), the typed texts wiped afterwards.
int evaluateNewPassword(const Login &l, char *adminPassword, char *userPassword, int cancel,
                        int (*write)(void *record));

// The login popup's words and heading; true with the heading's word in title when the
// language has it.
bool relabelLoginPopup(int panel, const LoginPopupIds &ids, char *title, std::size_t size);
// The change-password popup's words; true with its title's word in title when the language
// has it.
bool relabelEditPasswordPopup(int panel, const EditPasswordIds &ids, char *title, std::size_t size);
// The user-rights popup's common words and its title in the owner's title bar (the family
// labels its own rights rows).
void relabelUserPopup(int panel, const UserPopupIds &ids, const Owner &owner);

// The popup in slot, built on first use as a child of parent with the record as its callback
// data (hidden until shown when hidden); the build's failure (0 or less), the slot left as it
// was, so that the next opening tries again.
int popupPanel(int &slot, int parent, int (*build)(int), void *record, bool hidden);

// Opens the login popup on the name given, an empty password box, and waits until it is
// hidden (the host's events run meanwhile: the record may be gone afterwards).
void showLoginPopup(const Login &l, int panel, const LoginPopupIds &ids, const char *name);
// Closes the login popup: the typed name and password evaluated (evaluate(record, name,
// password, cancel)), the popup removed and hidden.
void takeLoginPopup(const Login &l, int panel, const LoginPopupIds &ids, int cancel,
                    void (*evaluate)(void *record, const char *name, const char *password, int cancel));
// Fills the change-password popup for the login in force: empty boxes, the login's name; OK
// writes only while this account is logged in.
void fillEditPasswordPopup(const Login &l, int panel, const EditPasswordIds &ids, const char *userName);

// The hidden password entry of the login popup's password box and the change-password
// popup's two boxes (the panel tells the popup: control ids repeat between panels); 0 on any
// other control.
int passwordKey(const Login &l, int panel, int control, int event, int eventData1, int eventData2, int loginPanel,
                const LoginPopupIds &login, int editPanel, const EditPasswordIds &edit);

// The popups' help topics on their controls; the rights popup's rights rows are the family's.
int helpLoginPopup(int event, int eventData1, int eventData2, int control, const LoginPopupIds &ids);
int helpEditPasswordPopup(int event, int eventData1, int eventData2, int control, const EditPasswordIds &ids);
int helpUserPopup(int event, int eventData1, int eventData2, int control, const UserPopupIds &ids,
                  const access_control::HelpControls &rights);

// The gate's answer for a popup only the administrator opens: refused for another login; an
// error or a cancelled login (1) as the gate gave it.
int administratorOnly(int gate, int level);

} // namespace qxm::security_popups
