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
#include <qxm/ui/ui.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace qxm::sorn {

namespace {
namespace sec = access_control;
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

void wipeTyped(LoginState &l) {
  sec::wipe(l.typedPassword, sizeof l.typedPassword);
  sec::wipe(l.newPassword, sizeof l.newPassword);
  sec::wipe(l.confirmation, sizeof l.confirmation);
}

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
  if (l.level > 0 && unprotected && now.state == l.grantedState && now.userRights == l.grantedUserRights &&
      now.publicRights == l.grantedPublicRights)
    return 1;
  csecureResetPwInfo(r);
  return 0;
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
  if (rc >= 0)
    r.p.pw = read;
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
  wipeTyped(l);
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
  LoginState &l = r.login;
  l.confirmed = cancel ? 0 : 1;
  l.withoutPanel = 0;
  sec::copyTyped(l.typedName, name, l.entryLimit);
  l.level = sec::csecureAccountOfName(l.typedName, settings().adminName, r.p.pw.userName);
  char typed[kPwTextSize + 1] = {};
  sec::copyTyped(typed, password, l.entryLimit);
  if (l.level == 2 && sec::csecureComparePassword(r.p.pw.adminPassword, typed))
    l.rights = kRightsAdministrator;
  else if (l.level == 3 && sec::csecureComparePassword(r.p.pw.userPassword, typed))
    l.rights = r.p.pw.userRights;
  else {
    l.level = -1;
    l.rights = 0;
  }
  sec::wipe(typed, sizeof typed);
  wipeTyped(l);
  if (cancel)
    csecureResetPwInfo(r);
  else if (l.level >= 0)
    noteGrant(r);
}

int csecureCheckAuthorized(DeviceConfig &r, int rights, int flags, int force) {
  const int read = csecureReadData(r);
  if (read < 0)
    return read;
  LoginState &l = r.login;
  // Protection switched or other rights on the device since the grant end the login, even
  // when a read has brought the new block into the record meanwhile.
  const PwInfo &now = r.p.pw;
  if (l.level > 0 && (l.grantedState != now.state || l.grantedUserRights != now.userRights ||
                      l.grantedPublicRights != now.publicRights))
    csecureResetPwInfo(r);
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
  LoginState &l = r.login;
  const sec::NewPasswordEntry entry{&l.level,       &l.confirmed,         &l.editAccount,     l.newPassword,
                                    l.confirmation, r.p.pw.adminPassword, r.p.pw.userPassword};
  const int result = sec::csecureEvaluateNewPassword(
      entry, cancel, [](void *record) { return csecureWritePassword(*static_cast<DeviceConfig *>(record)); }, &r);
  wipeTyped(l);
  return result;
}

namespace {
void relabelCpw(int panel) {
  sec::setControlWords(panel, {{CPW_USER, 622}, {CPW_PASSWORD, 65}, {CPW_PASSOK, 138}, {CPW_PASSCANCEL, 40}});
  char text[framework::kLanguageTextSize];
  if (CPW_STRTITLE > 0 && framework::cviGetLanguageString(623, text, sizeof text, -1, 0))
    SetCtrlVal(panel, CPW_STRTITLE, text);
}

void relabelEditPw(DeviceConfig &r, int panel) {
  sec::setControlWords(panel, {{CEDITPW_USER, 622},
                               {CEDITPW_PASSWORD, 65},
                               {CEDITPW_CONFIRM, 34},
                               {CEDITPW_PASSOK, 138},
                               {CEDITPW_PASSCANCEL, 40}});
  char text[framework::kLanguageTextSize];
  if (framework::cviGetLanguageString(624, text, sizeof text, -1, 0))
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
  if (r.panel(SLOT_CPW) <= 0) {
    const int built = BuildCPW(r.panel(SLOT_PARENT));
    if (built <= 0)
      return built < 0 ? built : QXM_ERR_BAD_PARAMETER; // the gate reports the build's error
    r.panel(SLOT_CPW) = built;
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  }
  const int panel = r.panel(SLOT_CPW);
  relabelCpw(panel);
  SetCtrlVal(panel, CPW_PASSWORD, "");
  SetCtrlVal(panel, CPW_USER, name);
  SetCtrlAttribute(panel, CPW_PASSWORD, ATTR_TEXT_SELECTION_START, 0);
  r.login.panelInUse = panel;
  // The record may be removed meanwhile: the caller looks it up again by its address.
  sec::runModalPopup(panel);
  return 0;
}

void csecureHidePwPanel(DeviceConfig &r, int cancel) {
  const int panel = r.panel(SLOT_CPW);
  char name[256] = {};
  if (panel > 0)
    GetCtrlVal(panel, CPW_USER, name);
  char password[kPwTextSize + 1];
  std::memcpy(password, r.login.typedPassword, sizeof password);
  csecureEvaluateLogin(r, name, password, cancel);
  sec::wipe(password, sizeof password);
  r.login.panelInUse = -1;
  if (panel > 0) {
    RemovePopup(panel);
    HidePanel(panel);
  }
}

void csecureDisplayEditPwPanel(DeviceConfig &r) {
  csecureResetPwInfo(r);
  const int address = utilsGetDevAddr(r);
  const int gate = csecureCheckAuthorized(r, kRightConfiguration, 6, 0);
  if (devGetConfigFromAddr(address) != &r || gate == 1)
    return;
  if (gate < 0) {
    reportWrite(r, gate);
    return;
  }
  if (r.panel(SLOT_CEDITPW) <= 0) {
    const int built = BuildCEDITPW(r.panel(SLOT_PARENT));
    if (built <= 0) {
      reportWrite(r, built < 0 ? built : QXM_ERR_BAD_PARAMETER);
      return;
    }
    r.panel(SLOT_CEDITPW) = built;
    HidePanel(built);
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  }
  const int panel = r.panel(SLOT_CEDITPW);
  relabelEditPw(r, panel);
  r.login.panelInUse = panel;
  r.login.editAccount = r.login.level; // OK writes only while this account is logged in
  wipeTyped(r.login);
  SetCtrlVal(panel, CEDITPW_PASSWORD, "");
  SetCtrlVal(panel, CEDITPW_CONFIRM, "");
  SetCtrlVal(panel, CEDITPW_USER, csecureGetUserName(r));
  for (const int box : {CEDITPW_PASSWORD, CEDITPW_CONFIRM}) {
    SetCtrlAttribute(panel, box, ATTR_TEXT_SELECTION_START, 0);
    SetCtrlAttribute(panel, box, ATTR_TEXT_SELECTION_LENGTH, 0);
  }
  framework::cviPreparePanelForDotNet(8, address, 261, panel, 0);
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

// The save button reads "Speichern" (word 652): word 21 reads "Übernehmen". The rows are
// Sorn's seven rights; Ostra's popup has twelve and words of its own.
void relabelUser(DeviceConfig &r, int panel) {
  sec::setControlWords(panel, {{CUSER_USER, 622},
                               {CUSER_PASSWORD, 65},
                               {CUSER_CLOSE, 15},
                               {CUSER_SAVE, 652},
                               {CUSER_STRRIGHTS, 625, false},
                               {CUSER_STRCONFIG, 68, false},
                               {CUSER_STRLIMIT, 848, false},
                               {CUSER_STRMANI1, 758, false},
                               {CUSER_STRMETER, 362, false},
                               {CUSER_STRTRIM, 552, false},
                               {CUSER_STRANIN, 580, false},
                               {CUSER_STRSIMU, 53, false},
                               {CUSER_STRCONFIRM, 569, false},
                               {CUSER_STRALARMS, 120, false},
                               {CUSER_STRPWD, 522, false},
                               {CUSER_STRACTIVE, 57, false}});
  char text[framework::kLanguageTextSize];
  if (framework::cviGetLanguageString(759, text, sizeof text, -1, 0))
    framework::cviSetDotNetPanelTitle(cdevinfoGetDeviceID(r), utilsGetDevAddr(r), panel, r.p.texts.description, text);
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
  const std::uint16_t rights = sec::rightsOfBoxes(panel, rightBoxes().data(), kRightBoxes);
  if (account == kAccountOperator)
    pw.publicRights = rights;
  else if (account == kAccountUser)
    pw.userRights = rights;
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
  if (result >= 0)
    noteGrant(r); // the administrator's own change of the block keeps the login
  return result;
}

// The groups are this family's popup's controls (their ids are its panel's); the topics are shared.
int csecureHelpCUSER(int event, int eventData1, int eventData2, int control) {
  const int saving[] = {CUSER_SAVE, CUSER_CLOSE};
  const int protection[] = {CUSER_ACTIVE, CUSER_STRACTIVE};
  const int account[] = {CUSER_USERINDEX, CUSER_USER, CUSER_PASSWORD};
  // The rights rows with their texts; the display-mode row's text has no topic.
  const int rights[] = {CUSER_STRRIGHTS, CUSER_STRPWD,     CUSER_RIGHT0,   CUSER_RIGHT1,  CUSER_RIGHT2,
                        CUSER_RIGHT3,    CUSER_RIGHT4,     CUSER_RIGHT5,   CUSER_RIGHT6,  CUSER_STRCONFIG,
                        CUSER_STRLIMIT,  CUSER_STRMANI1,   CUSER_STRMETER, CUSER_STRTRIM, CUSER_STRANIN,
                        CUSER_STRSIMU,   CUSER_STRCONFIRM, CUSER_STRALARMS};
  return sec::csecureHelpCUSER(event, eventData1, eventData2, control,
                               {{saving, std::size(saving)},
                                {protection, std::size(protection)},
                                {account, std::size(account)},
                                {rights, std::size(rights)}});
}

void csecureDisplayUserPanel(DeviceConfig &r) {
  csecureResetPwInfo(r); // ends the login; the popup opens on the account "User"
  const drivercore::RecordHandle h = sornTable().handle(&r);
  int gate = csecureCheckAuthorized(r, kRightsAdministrator, 5, 0);
  if (sornTable().resolve(h) != &r || gate == 1)
    return;
  // Only the administrator edits the rights.
  if (gate >= 0 && r.login.level != 2)
    gate = QXM_ERR_ACCESS_DENIED;
  if (gate < 0) {
    reportWrite(r, gate);
    return;
  }
  if (r.panel(SLOT_CUSER) <= 0) {
    const int built = BuildCUSER(r.panel(SLOT_PARENT));
    r.panel(SLOT_CUSER) = built; // a failed build is tried again at the next opening
    if (built <= 0) {
      reportWrite(r, built < 0 ? built : QXM_ERR_BAD_PARAMETER);
      return;
    }
    HidePanel(built);
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  }
  const int panel = r.panel(SLOT_CUSER);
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
  LoginState &l = r->login;
  // Control ids repeat between panels: the panel tells the popup.
  const bool edit = panel == r->panel(SLOT_CEDITPW);
  char *hidden = panel == r->panel(SLOT_CPW) && control == CPW_PASSWORD ? l.typedPassword
                 : edit && control == CEDITPW_PASSWORD                  ? l.newPassword
                 : edit && control == CEDITPW_CONFIRM                   ? l.confirmation
                                                                        : nullptr;
  if (!hidden)
    return 0;
  return qxm::access_control::csecurePasswordKey(panel, control, event, eventData1, eventData2, hidden, l.entryLimit,
                                                 l.mask);
}

int cmCPW(int panel, int control, int event, void *, int eventData1, int eventData2) {
  using namespace qxm::sorn;
  if (event == EVENT_DISCARD)
    return 0;
  auto *r = qxm::drivercore::panelRecord<DeviceConfig>(panel);
  if (!r || r->panel(SLOT_CPW) != panel)
    return 0;
  const int ids[] = {CPW_USER, CPW_PASSWORD, CPW_PASSOK, CPW_PASSCANCEL};
  if (qxm::access_control::csecureHelpCPW(event, eventData1, eventData2, control, {ids, std::size(ids)}))
    return 0;
  if (control == CPW_PASSWORD)
    return cmPassword(panel, control, event, r, eventData1, eventData2);
  if (event == EVENT_COMMIT) {
    if (control == CPW_PASSOK)
      csecureHidePwPanel(*r, 0);
    else if (control == CPW_PASSCANCEL)
      csecureHidePwPanel(*r, 1);
  }
  return 0;
}

int cmCEDITPW(int panel, int control, int event, void *, int eventData1, int eventData2) {
  using namespace qxm::sorn;
  if (event == EVENT_DISCARD)
    return 0;
  auto *r = qxm::drivercore::panelRecord<DeviceConfig>(panel);
  if (!r || r->panel(SLOT_CEDITPW) != panel)
    return 0;
  const int ids[] = {CEDITPW_USER, CEDITPW_PASSWORD, CEDITPW_CONFIRM, CEDITPW_PASSOK, CEDITPW_PASSCANCEL};
  if (qxm::access_control::csecureHelpCEDITPW(event, eventData1, eventData2, control, {ids, std::size(ids)}))
    return 0;
  if (control == CEDITPW_PASSWORD || control == CEDITPW_CONFIRM)
    return cmPassword(panel, control, event, r, eventData1, eventData2);
  if (event == EVENT_COMMIT) {
    if (control == CEDITPW_PASSOK)
      csecureHideEditPwPanel(*r, 0);
    else if (control == CEDITPW_PASSCANCEL)
      csecureHideEditPwPanel(*r, 1);
  }
  return 0;
}
