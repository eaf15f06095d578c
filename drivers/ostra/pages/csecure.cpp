// The security block (registers 2020-2052), the login level (register 2097) and the access
// gate every change of the device passes. The device never sees a password: the driver
// compares names and passwords itself and writes only the login level.
#include "qxm/ostra/pages/csecure.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/device.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>
#include <qxm/ui/keys.h>
#include "qxm/ostra/panels/callback_ids.h"
#include "qxm/ostra/panels/cpw.h"
#include "qxm/ostra/panels/cuser.h"
#include "qxm/ostra/core/notebook.h"

#include <qxm/framework/panel.h>
#include <qxm/drivercore/modal.h>
#include <qxm/access_control/secure.h>
#include <qxm/security_popups/popups.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <strings.h>

namespace qxm::ostra {
namespace {
constexpr int kRegSecurity = 2020;
constexpr int kRegAdminPassword = 2023;
constexpr int kRegUserPassword = 2043;
constexpr int kRegLoginLevel = 2097;
constexpr int kPasswordRegisters = kLoginTextSize / 2;
constexpr const char *kSettingsFile = "OstraTreiber.security";
constexpr const char *kDefaultUserName = "wibo";
constexpr int kRightOwnPassword = 8;

SecuritySettings &settings() {
  static SecuritySettings s = access_control::csecureSettingsFromFile(nullptr);
  return s;
}

using access_control::wipe;
namespace popups = security_popups;
static_assert(kLoginTextSize == access_control::kSecretSize);

using access_control::secretField;
using access_control::setSecretField;

popups::Login loginOf(DeviceConfig &r);

// Whether the login was granted under this protection and these rights.
bool grantedUnder(const LoginState &l, std::uint16_t protection, std::uint16_t userRights,
                  std::uint16_t rightsNoLogin) {
  return protection == l.grantedProtection && userRights == l.grantedUserRights &&
         rightsNoLogin == l.grantedRightsNoLogin;
}
} // namespace

const SecuritySettings &csecureSettings() { return settings(); }
const char *securityAdminName() { return settings().adminName; }

void csecureLoadSettingsFrom(const char *path) { settings() = access_control::csecureSettingsFromFile(path); }

void csecureLoadSettings() { settings() = access_control::csecureSettingsOfDataFolder(kSettingsFile); }

namespace {
// The delivery block: protection off, no user rights, every right without login, the
// passwords of the driver's settings.
void pwinfoSetDefaultValue(void *record) {
  SecurityBlock &s = static_cast<DeviceConfig *>(record)->p.security;
  s = SecurityBlock{};
  s.protection = kProtectionOff;
  s.userRights = 0;
  s.rightsNoLogin = 0x0FFF;
  setSecretField(s.adminPassword, settings().adminPassword);
  setSecretField(s.userName, kDefaultUserName);
  setSecretField(s.userPassword, settings().userPassword);
}
} // namespace

void csecureSetDefaultData(DeviceConfig &r) { access_control::csecureSetDefaultData(&r, pwinfoSetDefaultValue); }

void csecureSetImage(const DeviceConfig &r, std::uint8_t *image) {
  if (image)
    std::memcpy(image, &r.p.security, sizeof r.p.security);
}

void csecureSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) {
  // A device in delivery state has the user password as its user name: a name that is a
  // password somebody could log in with is not saved either.
  access_control::csecureSaveImage(r.p.security, settings(), image);
}

void csecureGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) {
  if (!b)
    return;
  // The files this system writes hold no passwords (zeros there), nor a user name that is
  // a password: an empty password or name in the row keeps the record's, the device's own,
  // or a later save of the user rights would store an empty password, which lets any
  // password in, or an empty user name, which nobody can log in with. A file that holds
  // them gives them.
  SecurityBlock row;
  std::memcpy(&row, b, sizeof row);
  if (row.adminPassword[0] == '\0')
    std::memcpy(row.adminPassword, r.p.security.adminPassword, sizeof row.adminPassword);
  if (row.userPassword[0] == '\0')
    std::memcpy(row.userPassword, r.p.security.userPassword, sizeof row.userPassword);
  if (row.userName[0] == '\0')
    std::memcpy(row.userName, r.p.security.userName, sizeof row.userName);
  r.p.security = row;
}

int csecureReadData(DeviceConfig &r) {
  std::uint8_t image[sizeof(SecurityBlock)] = {};
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), kRegSecurity, 33, image);
  if (result >= 0) {
    std::memcpy(&r.p.security, image, sizeof r.p.security); // the device's block, passwords and all
    r.rightsEdits.forget();
    // The device seen unprotected, or with other rights, than the login was granted under ends
    // it, as the gate's own read does: meanwhile the passwords may have changed, and once the
    // block is in the record, a later gate could no longer tell.
    const SecurityBlock &s = r.p.security;
    if (r.login.level > 0 && !grantedUnder(r.login, s.protection, s.userRights, s.rightsNoLogin))
      csecureResetPwInfo(r);
  }
  wipe(reinterpret_cast<char *>(image), sizeof image);
  return result;
}

int csecureLogOut(DeviceConfig &) { return 0; }

int csecureWriteData(DeviceConfig &r) {
  std::uint8_t image[sizeof(SecurityBlock)] = {};
  csecureSetImage(r, image);
  const int result = configWriteData(utilsGetCurrentDeviceAddr(r), kRegSecurity, 33, image);
  wipe(reinterpret_cast<char *>(image), sizeof image);
  return result < 0 ? result : csecureLogOut(r);
}

int csecureUserToDevice(DeviceConfig &r) {
  const std::uint16_t level = static_cast<std::uint16_t>(r.login.level);
  return configWriteData(utilsGetCurrentDeviceAddr(r), kRegLoginLevel, 1, &level);
}

namespace {
// The login just granted holds under the device's block as the gate read it.
void noteGrant(DeviceConfig &r) {
  r.login.grantedProtection = r.p.security.protection;
  r.login.grantedUserRights = r.p.security.userRights;
  r.login.grantedRightsNoLogin = r.p.security.rightsNoLogin;
}

// Whether the login still holds under the device's block as it stands now: protection
// switched on or other rights on the device since the grant end it (a popup may stay open
// across such a change). The record's block, which holds a popup's edits, stays as it is.
// 1 holds, 0 ended (the login reset), else the read's error.
int loginStillHolds(DeviceConfig &r) {
  // The block read holds the passwords too: only the three words are kept, the rest wiped.
  std::uint8_t image[sizeof(SecurityBlock)] = {};
  const int read = configReadData(utilsGetCurrentDeviceAddr(r), kRegSecurity, 33, image);
  std::uint16_t protection = 0, userRights = 0, rightsNoLogin = 0;
  std::memcpy(&protection, image + offsetof(SecurityBlock, protection), sizeof protection);
  std::memcpy(&userRights, image + offsetof(SecurityBlock, userRights), sizeof userRights);
  std::memcpy(&rightsNoLogin, image + offsetof(SecurityBlock, rightsNoLogin), sizeof rightsNoLogin);
  wipe(reinterpret_cast<char *>(image), sizeof image);
  if (read < 0)
    return read;
  if (r.login.level > 0 && grantedUnder(r.login, protection, userRights, rightsNoLogin))
    return 1;
  csecureResetPwInfo(r);
  return 0;
}

// The record's login as the shared popups work on it.
popups::Login loginOf(DeviceConfig &r) {
  LoginState &l = r.login;
  return popups::loginView<DeviceConfig, csecureResetPwInfo, noteGrant>(r, l, l.okFlag, l.activePopup, l.maxTyped,
                                                                        l.maskChar);
}
} // namespace

void csecureResetPwInfo(DeviceConfig &r) {
  LoginState &l = r.login;
  l.level = -1;
  l.okFlag = 0;
  l.account = 3;
  l.editAccount = -1;
  std::memset(l.typedName, 0, sizeof l.typedName);
  popups::wipeTyped(loginOf(r));
}

bool csecureComparePassword(const char *stored, const char *typed) {
  return access_control::csecureComparePassword(stored, typed);
}

const char *csecureGetUserName(const DeviceConfig &r) {
  static thread_local char name[kLoginTextSize + 1];
  std::memset(name, 0, sizeof name);
  if (r.login.level == 2)
    std::memcpy(name, settings().adminName, strnlen(settings().adminName, kLoginTextSize));
  else if (r.login.level == 3)
    std::memcpy(name, r.p.security.userName, strnlen(r.p.security.userName, kLoginTextSize));
  return name;
}

int csecureIsActive(const DeviceConfig &r) { return r.p.security.protection != kProtectionOff; }

void csecureEvaluateLogin(DeviceConfig &r, const char *name, const char *password, int cancel) {
  const SecurityBlock &b = r.p.security;
  popups::evaluateLogin(loginOf(r), name, password, cancel,
                        {settings().adminName, b.userName, b.adminPassword, b.userPassword, 0xFFFF, b.userRights});
}

int csecureCheckAuthorized(DeviceConfig &r, int rights, int flags, int force) {
  const SecurityBlock kept = r.p.security;
  const int read = csecureReadData(r);
  if (read < 0)
    return read;
  const SecurityBlock &now = r.p.security;
  if (std::memcmp(&kept, &now, sizeof kept) != 0)
    csecureResetPwInfo(r); // the read ended a login granted under another block itself
  if (r.login.level == 0)
    r.login.level = -1;
  const std::uint16_t protection = force ? kProtectionOn : r.p.security.protection;
  if (protection == kProtectionOff && !(flags & 4)) {
    r.login.level = 2;
    r.login.rights = 0xFFFF;
    r.login.okFlag = 1;
    noteGrant(r);
  } else {
    const auto wanted = static_cast<std::uint16_t>(rights);
    if (r.login.level < 0 || (r.login.rights & wanted) != wanted || ((flags & 1) && r.login.level != 0)) {
      const int address = utilsGetCurrentDeviceAddr(r);
      csecureDisplayPwPanel(r, flags);
      // The modal loop ran the host's events: the record may be gone.
      if (devGetConfigFromAddr(address) != &r)
        return QXM_ERR_BAD_PARAMETER;
    }
    if (!r.login.okFlag)
      return 1;
    if (r.login.level < 0) {
      r.login.rights = 0;
      return QXM_ERR_ACCESS_DENIED;
    }
  }
  return csecureUserToDevice(r);
}

int csecureWritePassword(DeviceConfig &r) {
  const int still = loginStillHolds(r); // before the level: the check may end the login
  return access_control::csecurePasswordToDevice(
      still, r.login.level, kRegAdminPassword, r.p.security.adminPassword, kRegUserPassword, r.p.security.userPassword,
      [&r](int reg, const char *password) {
        return configWriteData(utilsGetCurrentDeviceAddr(r), reg, kPasswordRegisters, password);
      });
}

int csecureEvaluateNewPassword(DeviceConfig &r, int cancel) {
  return popups::evaluateNewPassword(
      loginOf(r), r.p.security.adminPassword, r.p.security.userPassword, cancel,
      [](void *record) { return csecureWritePassword(*static_cast<DeviceConfig *>(record)); });
}

int csecureGetParamValue(const DeviceConfig &r, int index, int, char *text) {
  const SecurityBlock &s = r.p.security;
  access_control::csecureParamText(index, s.protection, kProtectionOn, kProtectionOff, s.userRights, s.rightsNoLogin,
                                   text, kParamTextCapacity);
  return 0;
}

namespace {
// Relabels CPW with the language words; word 623 is its text and its window's title, which
// names the device it logs in to.
void relabelCpw(const DeviceConfig &r, int panel) {
  char text[framework::kLanguageTextSize];
  if (popups::relabelLoginPopup(panel, QXM_LOGIN_POPUP_IDS, text, sizeof text))
    framework::cviSetDotNetPanelTitle(devGeraeteID, utilsGetCurrentDeviceAddr(r), panel, r.p.texts.description, text);
}
} // namespace

void csecureDisplayPwPanel(DeviceConfig &r, int flags) {
  // The name box starts empty: the delivery names equal their passwords, so a name shown in the
  // clear would show a stored secret. The operator types the account's name.
  (void)flags;
  csecureResetPwInfo(r);
  const int panel = popups::popupPanel(r.panels[PNL_CPW], r.panels[PNL_PARENT], BuildCPW, &r, false);
  if (panel <= 0)
    return; // nothing to ask: the login stays reset and the gate answers 1
  relabelCpw(r, panel);
  // The record may be removed meanwhile: the caller looks it up again by its address.
  popups::showLoginPopup(loginOf(r), panel, QXM_LOGIN_POPUP_IDS, "");
}

void csecureHidePwPanel(DeviceConfig &r, int cancel) {
  const int panel = r.panels[PNL_CPW];
  popups::takeLoginPopup(loginOf(r), panel, QXM_LOGIN_POPUP_IDS, cancel,
                         [](void *record, const char *name, const char *password, int cancelled) {
                           csecureEvaluateLogin(*static_cast<DeviceConfig *>(record), name, password, cancelled);
                         });
  if (panel > 0 && r.panels[PNL_DISCARD_FLAG]) {
    DiscardPanel(panel);
    r.panels[PNL_CPW] = -1;
  }
}

namespace {
void reportWrite(const DeviceConfig &r, int result) {
  framework::cviErrorMessage(QXM_ACTION_WRITE, devGeraeteID, utilsGetCurrentDeviceAddr(r), result);
}

void relabelEditPw(int panel) {
  char text[framework::kLanguageTextSize];
  if (popups::relabelEditPasswordPopup(panel, QXM_EDIT_PASSWORD_IDS, text, sizeof text))
    SetPanelAttribute(panel, ATTR_TITLE, text);
}
} // namespace

void csecureDisplayEditPwPanel(DeviceConfig &r) {
  csecureResetPwInfo(r);
  const int address = utilsGetCurrentDeviceAddr(r);
  const int gate = csecureCheckAuthorized(r, kRightOwnPassword, 6, 0);
  if (gate == 1 || devGetConfigFromAddr(address) != &r)
    return;
  if (gate < 0 || !(r.login.rights & kRightOwnPassword)) {
    reportWrite(r, gate < 0 ? gate : QXM_ERR_ACCESS_DENIED);
    return;
  }
  const int panel = popups::popupPanel(r.panels[PNL_CEDITPW], r.panels[PNL_PARENT], BuildCEDITPW, &r, true);
  if (panel <= 0)
    return;
  relabelEditPw(panel);
  popups::fillEditPasswordPopup(loginOf(r), panel, QXM_EDIT_PASSWORD_IDS, csecureGetUserName(r));
  SetPanelAttribute(panel, ATTR_TITLEBAR_VISIBLE, 1);
  DisplayPanel(panel);
}

void csecureHideEditPwPanel(DeviceConfig &r, int cancel) {
  const int result = csecureEvaluateNewPassword(r, cancel);
  r.login.activePopup = -1;
  configHidePopup(r, PNL_CEDITPW);
  // Cancel changes nothing and reports nothing.
  if (!cancel)
    reportWrite(r, result);
}

int csecureSaveRights(DeviceConfig &r) {
  // The popup stays open while other pages ask for logins: what opened it may have ended (a
  // cancelled login, a changed block on the device), and it writes only while the
  // administrator's login still holds.
  if (r.login.level != 2)
    return QXM_ERR_ACCESS_DENIED;
  if (const int holds = loginStillHolds(r); holds <= 0)
    return holds < 0 ? holds : QXM_ERR_ACCESS_DENIED;
  int result = csecureUserToDevice(r);
  if (result >= 0 && (result = csecureWriteData(r)) >= 0) {
    noteGrant(r); // the administrator's own change of the block keeps the login
    r.rightsEdits.forget();
  }
  return result;
}

namespace {
// The twelve rights boxes, bit n in box n.
constexpr int kRightBoxCount = 12;
// The ids are known once the panel was built.
std::array<int, kRightBoxCount> rightBoxes() {
  return {CUSER_RIGHT0, CUSER_RIGHT1, CUSER_RIGHT2, CUSER_RIGHT3, CUSER_RIGHT4,  CUSER_RIGHT5,
          CUSER_RIGHT6, CUSER_RIGHT7, CUSER_RIGHT8, CUSER_RIGHT9, CUSER_RIGHT10, CUSER_RIGHT11};
}
constexpr int kAccountOperator = 1;
constexpr int kAccountUser = 3;

// What the rights popup takes: the protection, the rights words, the user's name and password.
constexpr drivercore::BlockField kRightsFields[] = {
    {offsetof(SecurityBlock, protection), sizeof(std::uint16_t)},
    {offsetof(SecurityBlock, userRights), sizeof(std::uint16_t)},
    {offsetof(SecurityBlock, rightsNoLogin), sizeof(std::uint16_t)},
    {offsetof(SecurityBlock, userName), sizeof(SecurityBlock::userName)},
    {offsetof(SecurityBlock, userPassword), sizeof(SecurityBlock::userPassword)},
};

std::uint16_t &accountRights(DeviceConfig &r) {
  return r.login.account == kAccountOperator ? r.p.security.rightsNoLogin : r.p.security.userRights;
}

// The rights popup's min/max and input-trim rows take the words of their captions ("Min/Max
// Werte", "Analogeingänge"): words 699 and 581 read "Extremwerte" and "Analogausgänge" (the right
// is the inputs' calibration).
void relabelUser(DeviceConfig &r, int panel) {
  access_control::setControlWords(panel, {{CUSER_STRRTC, 621, false},
                                          {CUSER_STRRESET1, 268, false},
                                          {CUSER_STRMINMAX, 1570, false},
                                          {CUSER_STRMANI2, 758, false},
                                          {CUSER_STRMANI3, 758, false},
                                          {CUSER_STRMANI4, 758, false},
                                          {CUSER_STRLOGGER, 154, false},
                                          {CUSER_STRLIST, 519, false},
                                          {CUSER_STRDISTURB, 515, false}});
  popups::relabelUserPopup(panel, QXM_USER_POPUP_IDS,
                           {devGeraeteID, utilsGetCurrentDeviceAddr(r), r.p.texts.description});
}

// Reads a string control whole, whatever its length.
std::string textOf(int panel, int control) {
  std::string text;
  GetCtrlVal(panel, control, &text);
  return text;
}
} // namespace

void csecureUpdateLanguage(DeviceConfig &r) {
  if (r.panels[PNL_CPW] > 0)
    relabelCpw(r, r.panels[PNL_CPW]);
  if (r.panels[PNL_CEDITPW] > 0)
    relabelEditPw(r.panels[PNL_CEDITPW]);
  if (r.panels[PNL_CUSER] > 0)
    relabelUser(r, r.panels[PNL_CUSER]);
}

int csecureSetConfigToPanel(DeviceConfig &r) {
  const int panel = r.panels[PNL_CUSER];
  if (panel <= 0)
    return 0;
  const SecurityBlock &s = r.p.security;
  const bool user = r.login.account != kAccountOperator;
  SetCtrlVal(panel, CUSER_USERINDEX, user ? kAccountUser : kAccountOperator);
  SetCtrlAttribute(panel, CUSER_USER, ATTR_VISIBLE, user ? 1 : 0);
  SetCtrlAttribute(panel, CUSER_PASSWORD, ATTR_VISIBLE, user ? 1 : 0);
  SetCtrlVal(panel, CUSER_USER, secretField(s.userName).c_str());
  // The password box never holds the stored password (a masked box still gives its text to
  // whoever reads the control): it holds only what the administrator types as the new one.
  SetCtrlVal(panel, CUSER_ACTIVE, s.protection == kProtectionOn ? 1 : 0);
  const std::uint16_t mask = user ? s.userRights : s.rightsNoLogin;
  access_control::setRightBoxes(panel, rightBoxes().data(), kRightBoxCount, mask);
  return 0;
}

void csecureGetConfigFromPanel(DeviceConfig &r, int control) {
  const int panel = r.panels[PNL_CUSER];
  if (panel <= 0)
    return;
  int account = kAccountUser;
  GetCtrlVal(panel, CUSER_USERINDEX, &account);
  r.login.account = account == kAccountOperator ? kAccountOperator : kAccountUser;
  if (control == CUSER_USERINDEX) {
    SetCtrlVal(panel, CUSER_PASSWORD, "");
    return; // switching the account copies nothing
  }
  SecurityBlock &s = r.p.security;
  const SecurityBlock before = s;
  // All 20 bytes of a field are used: a name or password is kept to its first 20 characters.
  setSecretField(s.userName, textOf(panel, CUSER_USER).c_str());
  if (r.login.account == kAccountUser) {
    // An empty box keeps the stored password; a typed one replaces it.
    std::string password = textOf(panel, CUSER_PASSWORD);
    if (!password.empty())
      setSecretField(s.userPassword, password.c_str());
    wipe(password.data(), password.size());
  }
  int active = 0;
  GetCtrlVal(panel, CUSER_ACTIVE, &active);
  s.protection = active ? kProtectionOn : kProtectionOff;
  // The boxes hold bits 0 to 11; the bits above them stay as the device gave them.
  std::uint16_t &rights = accountRights(r);
  rights = static_cast<std::uint16_t>((rights & ~((1u << kRightBoxCount) - 1u)) |
                                      access_control::rightsOfBoxes(panel, rightBoxes().data(), kRightBoxCount));
  r.rightsEdits.took(before, s, kRightsFields);
  cdevinfoSetConfigToPanel(r);
}

void csecureDisplayUserPanel(DeviceConfig &r) {
  csecureResetPwInfo(r);
  const int address = utilsGetCurrentDeviceAddr(r);
  int gate = csecureCheckAuthorized(r, 0xFFFF, 5, 0);
  // The login popup runs the event loop: the device may be gone when it returns.
  if (devGetConfigFromAddr(address) != &r || gate == 1)
    return;
  gate = popups::administratorOnly(gate, r.login.level);
  if (gate < 0) {
    reportWrite(r, gate);
    return;
  }
  const int panel = popups::popupPanel(r.panels[PNL_CUSER], r.panels[PNL_PARENT], BuildCUSER, &r, true);
  if (panel <= 0)
    return;
  relabelUser(r, panel);
  SetCtrlVal(panel, CUSER_PASSWORD, "");
  csecureSetConfigToPanel(r);
  SetPanelAttribute(panel, ATTR_TITLEBAR_VISIBLE, 1);
  DisplayPanel(panel);
}

void csecureHideUserPanel(DeviceConfig &r) {
  configHidePopup(r, PNL_CUSER);
  csecureDropUserEdits(r);
}

void csecureDropUserEdits(DeviceConfig &r) {
  if (r.rightsEdits.revert(r.p.security, kRightsFields)) {
    csecureSetConfigToPanel(r);
    cdevinfoSetConfigToPanel(r);
  }
}

void csecureLimitControlString(int panel, int control) {
  access_control::csecureLimitControlString(panel, control, CUSER_USER, CUSER_PASSWORD);
}

int csecureHelpCPW(int event, int eventData1, int eventData2, int control) {
  return popups::helpLoginPopup(event, eventData1, eventData2, control, QXM_LOGIN_POPUP_IDS);
}

int csecureHelpCEDITPW(int event, int eventData1, int eventData2, int control) {
  return popups::helpEditPasswordPopup(event, eventData1, eventData2, control, QXM_EDIT_PASSWORD_IDS);
}

// The rights rows 0 to 10 with their texts carry the rights topic; the display-mode row has none.
int csecureHelpCUSER(int event, int eventData1, int eventData2, int control) {
  const int rights[] = {QXM_USER_RIGHTS_HELP_ROWS};
  return popups::helpUserPopup(event, eventData1, eventData2, control, QXM_USER_POPUP_IDS, {rights, std::size(rights)});
}
} // namespace qxm::ostra

// The hidden password entry: the box holds one mask character per typed character, the
// text itself stays in the record. Every key reaches this callback before the box changes.
int cmPassword(int panel, int control, int event, void *, int eventData1, int eventData2) {
  using namespace qxm::ostra;
  auto *r = qxm::drivercore::panelRecord<DeviceConfig>(panel);
  if (!r)
    return 0;
  return qxm::security_popups::passwordKey(loginOf(*r), panel, control, event, eventData1, eventData2,
                                           r->panels[PNL_CPW], QXM_LOGIN_POPUP_IDS, r->panels[PNL_CEDITPW],
                                           QXM_EDIT_PASSWORD_IDS);
}
