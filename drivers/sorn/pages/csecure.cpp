// Users, passwords and rights of a Sorn device: the security block (registers 4400-4432), the
// login kept per record and the access gate every change of the device passes. The device
// never checks a password: the driver reads the whole block, passwords included, and compares
// names and passwords itself, so the passwords leave the driver only into the device's own
// registers.
#include "qxm/sorn/pages/csecure.h"

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/panels/cpw.h"
#include "qxm/sorn/panels/cuser.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/drivercore/modal.h>
#include <qxm/access_control/secure.h>
#include <qxm/security_popups/popups.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace qxm::sorn {

namespace {
namespace sec = access_control;
namespace popups = security_popups;
static_assert(kPwTextSize == sec::kSecretSize);

constexpr const char *kSettingsFile = "SornSTreiber.security";
constexpr int kRegAdminPassword = 4403;
constexpr int kRegUserPassword = 4423;
constexpr int kPasswordRegisters = kPwTextSize / 2;

SecuritySettings &settings() {
  static SecuritySettings s = sec::csecureSettingsFromFile(nullptr);
  return s;
}

using sec::setSecretField;

// The delivery block: protection off, no user rights, every right without login, the
// passwords of the driver's settings; the user name is the user password.
void pwinfoSetDefaultValue(void *record) {
  PwInfo &pw = static_cast<DeviceConfig *>(record)->p.pw;
  pw = {};
  pw.state = kProtectionOff;
  pw.userRights = 0;
  pw.publicRights = 0x0FFF;
  setSecretField(pw.adminPassword, settings().adminPassword);
  setSecretField(pw.userName, settings().userPassword);
  setSecretField(pw.userPassword, settings().userPassword);
}

// Whether the login was granted under the protection and rights of this block.
bool grantedUnder(const LoginState &l, const PwInfo &pw) {
  return pw.state == l.grantedState && pw.userRights == l.grantedUserRights && pw.publicRights == l.grantedPublicRights;
}

// The login just granted holds under the device's block as the gate read it.
void noteGrant(DeviceConfig &r) {
  r.login.grantedState = r.p.pw.state;
  r.login.grantedUserRights = r.p.pw.userRights;
  r.login.grantedPublicRights = r.p.pw.publicRights;
}

// Whether the login still holds under the device's block as it stands now: protection
// switched or other rights on the device since the grant end it (a popup may stay open across
// such a change). The record's block, which holds a popup's edits, stays as it is.
// 1 holds, 0 ended (the login reset), else the read's error.
int loginStillHolds(DeviceConfig &r) {
  PwInfo now{};
  const int read = configReadBlock(utilsGetDevAddr(r), kSecurityRegister, kSecurityRegisters, now);
  sec::wipe(now.adminPassword, kPwTextSize);
  sec::wipe(now.userPassword, kPwTextSize);
  if (read < 0)
    return read;
  const LoginState &l = r.login;
  // A login granted without a password while protection was off holds only while it is off:
  // carried over by the rights popup's own SAVE that switched protection on, it let the next
  // SAVE write the protected block without a login.
  const bool unprotected = !l.withoutPanel || now.state == kProtectionOff;
  if (l.level > 0 && unprotected && grantedUnder(l, now))
    return 1;
  csecureResetPwInfo(r);
  return 0;
}

// The record's login as the shared popups work on it.
popups::Login loginOf(DeviceConfig &r) {
  LoginState &l = r.login;
  return popups::loginView<DeviceConfig, csecureResetPwInfo, noteGrant>(r, l, l.confirmed, l.panelInUse, l.entryLimit,
                                                                        l.mask);
}
} // namespace

const SecuritySettings &csecureSettings() { return settings(); }

void csecureLoadSettingsFrom(const char *path) { settings() = sec::csecureSettingsFromFile(path); }

void csecureLoadSettings() { settings() = sec::csecureSettingsOfDataFolder(kSettingsFile); }

void pwinfoSetDefaultValue(DeviceConfig &r) { pwinfoSetDefaultValue(static_cast<void *>(&r)); }

void csecureSetDefaultData(DeviceConfig &r) {
  sec::csecureSetDefaultData(&r, static_cast<void (*)(void *)>(&pwinfoSetDefaultValue));
}

void csecureSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) {
  // A device in delivery state has the user password as its user name: a name that is a
  // password somebody could log in with is not saved either.
  sec::csecureSaveImage(r.p.pw, settings(), image);
}

void csecureGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) {
  if (!image)
    return;
  PwInfo in;
  std::memcpy(&in, image, sizeof in);
  r.p.pw.state = in.state;
  r.p.pw.userRights = in.userRights;
  r.p.pw.publicRights = in.publicRights;
  // A saved set holds no user name that is a password (zeros there): an empty name keeps the
  // record's, or a later save of the user rights would leave a user nobody can log in as.
  if (in.userName[0] != '\0')
    std::memcpy(r.p.pw.userName, in.userName, kPwTextSize);
}

int csecureReadData(DeviceConfig &r) {
  // A failed read leaves the record as it was.
  PwInfo read{};
  const int rc = configReadBlock(utilsGetDevAddr(r), kSecurityRegister, kSecurityRegisters, read);
  if (rc >= 0) {
    r.p.pw = read;
    r.rightsEdits.forget(); // the record holds the device's block
    // The device seen unprotected, or with other rights, than the login was granted under ends
    // it, as the gate does: meanwhile the passwords may have changed, and once the block is in
    // the record, a later gate could no longer tell.
    if (r.login.level > 0 && !grantedUnder(r.login, read))
      csecureResetPwInfo(r);
  }
  sec::wipe(read.adminPassword, kPwTextSize);
  sec::wipe(read.userPassword, kPwTextSize);
  return rc;
}

int csecureWriteData(DeviceConfig &r) {
  return configWriteBlock(utilsGetDevAddr(r), kSecurityRegister, kSecurityRegisters, r.p.pw);
}

int csecureGetParamValue(DeviceConfig &r, int index, int, char *S) {
  const PwInfo &pw = r.p.pw;
  sec::csecureParamText(index, pw.state, kProtectionOn, kProtectionOff, pw.userRights, pw.publicRights, S, 256);
  return 0;
}

int csecureIsActive(const DeviceConfig &r) { return r.p.pw.state != kProtectionOff ? 1 : 0; }

void csecureResetPwInfo(DeviceConfig &r) {
  LoginState &l = r.login;
  l.level = -1;
  l.rights = 0;
  l.confirmed = 0;
  l.withoutPanel = 0;
  l.account = 3;
  l.editAccount = -1;
  std::memset(l.typedName, 0, sizeof l.typedName);
  popups::wipeTyped(loginOf(r));
}

const char *csecureGetUserName(const DeviceConfig &r) {
  static thread_local char name[kPwTextSize + 1];
  std::memset(name, 0, sizeof name);
  if (r.login.level == 2) {
    std::memcpy(name, settings().adminName, strnlen(settings().adminName, kPwTextSize));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  } else if (r.login.level == 3) {
    std::memcpy(name, r.p.pw.userName, strnlen(r.p.pw.userName, kPwTextSize));
  }
  return name;
}

void csecureEvaluateLogin(DeviceConfig &r, const char *name, const char *password, int cancel) {
  r.login.withoutPanel = 0;
  const PwInfo &pw = r.p.pw;
  popups::evaluateLogin(
      loginOf(r), name, password, cancel,
      {settings().adminName, pw.userName, pw.adminPassword, pw.userPassword, kRightsAdministrator, pw.userRights});
}

int csecureCheckAuthorized(DeviceConfig &r, int rights, int flags, int force) {
  const int read = csecureReadData(r);
  if (read < 0)
    return read;
  LoginState &l = r.login;
  // Protection switched or other rights on the device since the grant have ended the login in
  // the read (csecureReadData), also when an earlier read brought the new block into the record.
  if (l.level == 0)
    l.level = -1;
  const std::uint16_t state = force ? kProtectionOn : r.p.pw.state;
  if (state == kProtectionOff && !(flags & 4)) {
    l.level = 2;
    l.rights = kRightsAdministrator;
    l.confirmed = 1;
    l.withoutPanel = 1;
    noteGrant(r);
    return read;
  }
  // A login granted while protection was off is not carried over into protection.
  if (l.withoutPanel)
    csecureResetPwInfo(r);
  const auto wanted = static_cast<std::uint16_t>(rights);
  if (l.level < 0 || (l.rights & wanted) != wanted || ((flags & 1) && l.level != 0)) {
    const int address = utilsGetDevAddr(r);
    const int shown = csecureDisplayPwPanel(r, flags);
    // The modal loop ran the host's events: the record may be gone.
    if (devGetConfigFromAddr(address) != &r)
      return QXM_ERR_BAD_PARAMETER;
    if (shown < 0)
      return shown;
  }
  if (!l.confirmed)
    return 1;
  if (l.level < 0) {
    l.rights = 0;
    return QXM_ERR_ACCESS_DENIED;
  }
  return read;
}

int csecureWritePassword(DeviceConfig &r) {
  const int still = loginStillHolds(r); // before the level: the check may end the login
  return sec::csecurePasswordToDevice(still, r.login.level, kRegAdminPassword, r.p.pw.adminPassword, kRegUserPassword,
                                      r.p.pw.userPassword, [&r](int reg, const char *password) {
                                        return configWriteData(utilsGetDevAddr(r), reg, kPasswordRegisters, password);
                                      });
}

int csecureEvaluateNewPassword(DeviceConfig &r, int cancel) {
  return popups::evaluateNewPassword(loginOf(r), r.p.pw.adminPassword, r.p.pw.userPassword, cancel, [](void *record) {
    return csecureWritePassword(*static_cast<DeviceConfig *>(record));
  });
}

namespace {
void relabelCpw(int panel) {
  char text[framework::kLanguageTextSize];
  popups::relabelLoginPopup(panel, QXM_LOGIN_POPUP_IDS, text, sizeof text);
}

void relabelEditPw(DeviceConfig &r, int panel) {
  char text[framework::kLanguageTextSize];
  if (popups::relabelEditPasswordPopup(panel, QXM_EDIT_PASSWORD_IDS, text, sizeof text))
    framework::cviSetDotNetPanelTitle(cdevinfoGetDeviceID(r), utilsGetDevAddr(r), panel, r.p.texts.description, text);
}

void hidePopup(DeviceConfig &r, SornPanelSlot slot) {
  const int panel = r.panel(slot);
  if (panel > 0)
    HidePanel(panel);
}

void relabelUser(DeviceConfig &r, int panel);

void reportWrite(const DeviceConfig &r, int result) {
  framework::cviErrorMessage(QXM_ACTION_WRITE, devGeraeteID, utilsGetDevAddr(r), result);
}
} // namespace

void csecureUpdateLanguage(DeviceConfig &r) {
  if (r.panel(SLOT_CPW) > 0)
    relabelCpw(r.panel(SLOT_CPW));
  if (r.panel(SLOT_CEDITPW) > 0)
    relabelEditPw(r, r.panel(SLOT_CEDITPW));
  if (r.panel(SLOT_CUSER) > 0)
    relabelUser(r, r.panel(SLOT_CUSER));
}

int csecureDisplayPwPanel(DeviceConfig &r, int flags) {
  char name[kPwTextSize + 1] = {};
  std::snprintf(name, sizeof name, "%s", (flags & 1) ? settings().adminName : csecureGetUserName(r));
  csecureResetPwInfo(r);
  const int panel = popups::popupPanel(r.panel(SLOT_CPW), r.panel(SLOT_PARENT), BuildCPW, &r, false);
  if (panel <= 0)
    return panel < 0 ? panel : QXM_ERR_BAD_PARAMETER; // the gate reports the build's error
  relabelCpw(panel);
  // The record may be removed meanwhile: the caller looks it up again by its address.
  popups::showLoginPopup(loginOf(r), panel, QXM_LOGIN_POPUP_IDS, name);
  return 0;
}

void csecureHidePwPanel(DeviceConfig &r, int cancel) {
  popups::takeLoginPopup(loginOf(r), r.panel(SLOT_CPW), QXM_LOGIN_POPUP_IDS, cancel,
                         [](void *record, const char *name, const char *password, int cancelled) {
                           csecureEvaluateLogin(*static_cast<DeviceConfig *>(record), name, password, cancelled);
                         });
}

namespace {
// A popup the gate opens: the login ended and asked again (rights, flags; the administrator's
// only with adminOnly), the popup in slot built on first use. Its panel, or 0 when the login was
// cancelled, the record went while the gate asked, or a refusal or a failed build was reported.
int gatedPopup(DeviceConfig &r, int rights, int flags, bool adminOnly, SornPanelSlot slot, int (*build)(int)) {
  csecureResetPwInfo(r);
  const drivercore::RecordHandle h = sornTable().handle(&r);
  int gate = csecureCheckAuthorized(r, rights, flags, 0);
  // The login popup runs the event loop: the device may be gone when it returns.
  if (sornTable().resolve(h) != &r || gate == 1)
    return 0;
  if (adminOnly)
    gate = popups::administratorOnly(gate, r.login.level);
  const int panel = gate < 0 ? gate : popups::popupPanel(r.panel(slot), r.panel(SLOT_PARENT), build, &r, true);
  if (panel > 0)
    return panel;
  reportWrite(r, panel < 0 ? panel : QXM_ERR_BAD_PARAMETER);
  return 0;
}
} // namespace

void csecureDisplayEditPwPanel(DeviceConfig &r) {
  const int panel = gatedPopup(r, kRightConfiguration, 6, false, SLOT_CEDITPW, BuildCEDITPW);
  if (panel <= 0)
    return;
  relabelEditPw(r, panel);
  popups::fillEditPasswordPopup(loginOf(r), panel, QXM_EDIT_PASSWORD_IDS, csecureGetUserName(r));
  framework::cviPreparePanelForDotNet(8, utilsGetDevAddr(r), 261, panel, 0);
  DisplayPanel(panel);
}

void csecureHideEditPwPanel(DeviceConfig &r, int cancel) {
  const int result = csecureEvaluateNewPassword(r, cancel);
  r.login.panelInUse = -1;
  hidePopup(r, SLOT_CEDITPW);
  // Cancel changes nothing and reports nothing.
  if (!cancel)
    reportWrite(r, result);
}

// ---- the user-rights popup ----

namespace {
constexpr int kAccountOperator = 1;
constexpr int kAccountUser = 3;
constexpr int kRightBoxes = 7;
constexpr int kUserPanelKind = 5;

// The ids are known once the panel was built.
std::array<int, kRightBoxes> rightBoxes() {
  return {CUSER_RIGHT0, CUSER_RIGHT1, CUSER_RIGHT2, CUSER_RIGHT3, CUSER_RIGHT4, CUSER_RIGHT5, CUSER_RIGHT6};
}

// What the rights popup takes: the protection, the rights words, the user's name and password.
constexpr drivercore::BlockField kRightsFields[] = {
    {offsetof(PwInfo, state), sizeof(std::uint16_t)},        {offsetof(PwInfo, userRights), sizeof(std::uint16_t)},
    {offsetof(PwInfo, publicRights), sizeof(std::uint16_t)}, {offsetof(PwInfo, userName), kPwTextSize},
    {offsetof(PwInfo, userPassword), kPwTextSize},
};

// The rights rows are Sorn's seven rights, all of them rows both families' popups have.
void relabelUser(DeviceConfig &r, int panel) {
  popups::relabelUserPopup(panel, QXM_USER_POPUP_IDS,
                           {cdevinfoGetDeviceID(r), utilsGetDevAddr(r), r.p.texts.description});
}
} // namespace

void csecureSetConfigToPanel(DeviceConfig &r) {
  const int panel = r.panel(SLOT_CUSER);
  if (panel <= 0)
    return;
  const PwInfo &pw = r.p.pw;
  const int account = r.login.account;
  const bool user = account != kAccountOperator;
  SetCtrlVal(panel, CUSER_USERINDEX, account);
  SetCtrlAttribute(panel, CUSER_USER, ATTR_VISIBLE, user ? 1 : 0);
  SetCtrlAttribute(panel, CUSER_PASSWORD, ATTR_VISIBLE, user ? 1 : 0);
  char text[kPwTextSize + 1] = {};
  std::memcpy(text, pw.userName, strnlen(pw.userName, kPwTextSize));
  SetCtrlVal(panel, CUSER_USER, text);
  // Only the user account has a password; the box masks it.
  std::memset(text, 0, sizeof text);
  if (account == kAccountUser)
    std::memcpy(text, pw.userPassword, strnlen(pw.userPassword, kPwTextSize));
  SetCtrlVal(panel, CUSER_PASSWORD, text);
  sec::wipe(text, sizeof text);
  SetCtrlVal(panel, CUSER_ACTIVE, pw.state == kProtectionOn ? 1 : 0);
  const std::uint16_t rights = account == kAccountUser       ? pw.userRights
                               : account == kAccountOperator ? pw.publicRights
                                                             : 0;
  sec::setRightBoxes(panel, rightBoxes().data(), kRightBoxes, rights);
}

void csecureGetConfigFromPanel(DeviceConfig &r, int control) {
  const int panel = r.panel(SLOT_CUSER);
  if (panel <= 0)
    return;
  int account = kAccountUser;
  GetCtrlVal(panel, CUSER_USERINDEX, &account);
  r.login.account = account;
  if (control == CUSER_USERINDEX)
    return; // switching the account takes nothing else
  PwInfo &pw = r.p.pw;
  const PwInfo before = pw;
  // A name or password keeps its first 20 characters: the device's fields hold 20 bytes.
  std::string text;
  GetCtrlVal(panel, CUSER_USER, &text);
  setSecretField(pw.userName, text.c_str());
  sec::wipe(text.data(), text.size());
  text.clear();
  GetCtrlVal(panel, CUSER_PASSWORD, &text);
  if (account == kAccountUser)
    setSecretField(pw.userPassword, text.c_str());
  sec::wipe(text.data(), text.size());
  int active = 0;
  GetCtrlVal(panel, CUSER_ACTIVE, &active);
  pw.state = active ? kProtectionOn : kProtectionOff;
  // The boxes hold bits 0-6; the bits above them stay as the device gave them. Built from the
  // boxes alone, a commit or a save with nothing edited cleared them (the delivery 0x0FFF
  // became 0x7F on the device).
  const std::uint16_t rights = sec::rightsOfBoxes(panel, rightBoxes().data(), kRightBoxes);
  const auto take = [rights](std::uint16_t &word) {
    constexpr unsigned kBoxBits = (1u << kRightBoxes) - 1u;
    word = static_cast<std::uint16_t>((word & ~kBoxBits) | rights);
  };
  if (account == kAccountOperator)
    take(pw.publicRights);
  else if (account == kAccountUser)
    take(pw.userRights);
  r.rightsEdits.took(before, pw, kRightsFields);
  cdevinfoSetConfigToPanel(r);
}

void csecureLimitControlString(int panel, int control) {
  sec::csecureLimitControlString(panel, control, CUSER_USER, CUSER_PASSWORD);
}

int csecureSaveRights(DeviceConfig &r) {
  // The popup may have stood open while another action changed the login: it writes only for
  // the administrator logged in now.
  if (r.login.level != 2)
    return QXM_ERR_ACCESS_DENIED;
  if (const int holds = loginStillHolds(r); holds <= 0)
    return holds < 0 ? holds : QXM_ERR_ACCESS_DENIED;
  SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
  const int result = csecureWriteData(r);
  SetMouseCursor(VAL_DEFAULT_CURSOR);
  if (result >= 0) {
    noteGrant(r); // the administrator's own change of the block keeps the login
    r.rightsEdits.forget();
  }
  return result;
}

// The rights rows with their texts carry the rights topic; the display-mode row's text has none.
int csecureHelpCUSER(int event, int eventData1, int eventData2, int control) {
  const int rights[] = {CUSER_STRRIGHTS, CUSER_STRPWD,     CUSER_RIGHT0,   CUSER_RIGHT1,  CUSER_RIGHT2,
                        CUSER_RIGHT3,    CUSER_RIGHT4,     CUSER_RIGHT5,   CUSER_RIGHT6,  CUSER_STRCONFIG,
                        CUSER_STRLIMIT,  CUSER_STRMANI1,   CUSER_STRMETER, CUSER_STRTRIM, CUSER_STRANIN,
                        CUSER_STRSIMU,   CUSER_STRCONFIRM, CUSER_STRALARMS};
  return popups::helpUserPopup(event, eventData1, eventData2, control, QXM_USER_POPUP_IDS, {rights, std::size(rights)});
}

void csecureDisplayUserPanel(DeviceConfig &r) {
  // The login ends; the popup opens on the account "User".
  const int panel = gatedPopup(r, kRightsAdministrator, 5, true, SLOT_CUSER, BuildCUSER);
  if (panel <= 0)
    return;
  relabelUser(r, panel);
  csecureSetConfigToPanel(r);
  framework::cviPreparePanelForDotNet(devGeraeteID, utilsGetDevAddr(r), kUserPanelKind, panel, 0);
  DisplayPanel(panel);
}

void csecureHideUserPanel(DeviceConfig &r) {
  const int panel = r.panel(SLOT_CUSER);
  if (panel <= 0)
    return;
  framework::cviCloseMdiParentWindow(devGeraeteID, panel);
  HidePanel(panel);
  csecureDropUserEdits(r);
}

void csecureDropUserEdits(DeviceConfig &r) {
  if (r.rightsEdits.revert(r.p.pw, kRightsFields)) {
    csecureSetConfigToPanel(r);
    cdevinfoSetConfigToPanel(r);
  }
}

void csecureUserPanelCommit(DeviceConfig &r, int control) {
  csecureGetConfigFromPanel(r, control);
  csecureSetConfigToPanel(r);
  if (control == CUSER_CLOSE) {
    csecureHideUserPanel(r);
  } else if (control == CUSER_SAVE) {
    const int result = csecureSaveRights(r);
    if (result < 0)
      framework::cviErrorMessage(QXM_ACTION_WRITE, r.deviceId, utilsGetDevAddr(r), result);
  }
}

} // namespace qxm::sorn

// The hidden password entry: the box holds one mask character per typed character, the text
// itself stays in the record.
int cmPassword(int panel, int control, int event, void *, int eventData1, int eventData2) {
  using namespace qxm::sorn;
  auto *r = qxm::drivercore::panelRecord<DeviceConfig>(panel);
  if (!r)
    return 0;
  return qxm::security_popups::passwordKey(loginOf(*r), panel, control, event, eventData1, eventData2,
                                           r->panel(SLOT_CPW), QXM_LOGIN_POPUP_IDS, r->panel(SLOT_CEDITPW),
                                           QXM_EDIT_PASSWORD_IDS);
}

namespace {
using namespace qxm::sorn;

// What a login or change-password popup's events go to: its help topic, its password boxes'
// hidden entry, and OK and Cancel, which close it.
struct PopupEvents {
  SornPanelSlot slot;
  int (*help)(int event, int eventData1, int eventData2, int control);
  bool (*isPasswordBox)(int control);
  int ok, cancel;
  void (*close)(DeviceConfig &r, int cancel);
};

int popupEvent(const PopupEvents &p, int panel, int control, int event, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  auto *r = qxm::drivercore::panelRecord<DeviceConfig>(panel);
  if (!r || r->panel(p.slot) != panel || p.help(event, eventData1, eventData2, control))
    return 0;
  if (p.isPasswordBox(control))
    return cmPassword(panel, control, event, r, eventData1, eventData2);
  if (event == EVENT_COMMIT && (control == p.ok || control == p.cancel))
    p.close(*r, control == p.cancel ? 1 : 0);
  return 0;
}
} // namespace

int cmCPW(int panel, int control, int event, void *, int eventData1, int eventData2) {
  const PopupEvents events{SLOT_CPW,
                           [](int e, int d1, int d2, int c) {
                             return qxm::security_popups::helpLoginPopup(e, d1, d2, c, QXM_LOGIN_POPUP_IDS);
                           },
                           [](int control) { return control == CPW_PASSWORD; },
                           CPW_PASSOK,
                           CPW_PASSCANCEL,
                           csecureHidePwPanel};
  return popupEvent(events, panel, control, event, eventData1, eventData2);
}

int cmCEDITPW(int panel, int control, int event, void *, int eventData1, int eventData2) {
  const PopupEvents events{SLOT_CEDITPW,
                           [](int e, int d1, int d2, int c) {
                             return qxm::security_popups::helpEditPasswordPopup(e, d1, d2, c, QXM_EDIT_PASSWORD_IDS);
                           },
                           [](int control) { return control == CEDITPW_PASSWORD || control == CEDITPW_CONFIRM; },
                           CEDITPW_PASSOK,
                           CEDITPW_PASSCANCEL,
                           csecureHideEditPwPanel};
  return popupEvent(events, panel, control, event, eventData1, eventData2);
}
