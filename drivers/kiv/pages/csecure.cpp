// Users, passwords and rights of a Kiv device: the security block (registers 2020-2093), the
// login kept per record, the login register (2121) and the access gate every protected action
// passes, with the login, change-password and user-rights popups. The device does not check a
// password: the driver reads the block, passwords included, compares names and passwords
// itself and tells the device only who logged in. Typed secrets stay in the record's hidden
// texts, are wiped as soon as they were compared or written, and are never shown or logged.
#include "qxm/kiv/pages/csecure.h"

#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/panels/access.h"
#include "popup_page.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/panels/ceditpw.h>
#include <qxm/drivercore/modal.h>
#include <qxm/access_control/secure.h>
#include <qxm/ui/keys.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>

namespace qxm::kiv {

namespace fw = qxm::framework;
namespace sec = qxm::access_control;

namespace {
static_assert(kAccessTextSize == sec::kSecretSize);
static_assert(kSecurityBytes == 8 + 7 * kAccessTextSize);

// Image text i (administrator password, then name and password of users 1-3) is the record's
// access text kImageText[i].
constexpr int kImageText[7] = {0, 3, 2, 5, 4, 7, 6};
constexpr int kOfsTexts = 8;
// The password of login n lies at register 2024 + 20 n, 10 registers.
constexpr int kPasswordRegister = 2024;
constexpr int kPasswordRegisters = kAccessTextSize / 2;
constexpr int kLogoutRegisters = 3;
constexpr int kFirstLoginFirmware = 262;
constexpr int kRightsPageCode = 5;
constexpr int kEditPwPageCode = 261;

KivLoginState &login(DeviceConfig *r) { return r->login; }
char *passwordOf(DeviceConfig *r, int user) { return r->p.access.texts[kivPasswordText(user)]; }
const char *nameOf(const DeviceConfig *r, int user) { return r->p.access.texts[kivNameText(user)]; }

using sec::secretField;
using sec::setSecretField;

void wipeTyped(KivLoginState &l) {
  for (char *t : {l.typedUser, l.typedPassword, l.typedNewPassword, l.typedConfirm, l.typedRightsPassword})
    sec::wipe(t, kTypedSize);
}

void reportWrite(const DeviceConfig *r, int result) {
  fw::cviErrorMessage(QXM_ACTION_WRITE, devGeraeteID, r->fullAddr, result);
}

// The login just granted holds under the device's block as the gate read it.
void noteGrant(DeviceConfig *r) {
  KivLoginState &l = login(r);
  l.grantedWord = r->p.access.securityWord;
  std::memcpy(l.grantedRights, r->p.access.rights, sizeof l.grantedRights);
}

bool grantedUnder(const KivLoginState &l, std::uint16_t word, const std::uint16_t *rights) {
  return l.grantedWord == word && std::memcmp(l.grantedRights, rights, sizeof l.grantedRights) == 0;
}

// Whether the login still holds under the device's block as it stands now: a popup may stay
// open while the device's protection or rights change. The record's block, which holds the
// popup's edits, stays as it is. 1 holds, 0 ended (the login reset), else the read's error.
int loginStillHolds(DeviceConfig *r) {
  std::uint8_t image[kSecurityBytes] = {};
  const int read = kivRead(r, kSecurityRegister, kSecurityRegisters, image);
  std::uint16_t word = 0, rights[3] = {};
  std::memcpy(&word, image, 2);
  std::memcpy(rights, image + 2, sizeof rights);
  sec::wipe(reinterpret_cast<char *>(image), sizeof image);
  if (read < 0)
    return read;
  const KivLoginState &l = r->login;
  if (l.currentUser >= 0 && !l.withoutPanel && grantedUnder(l, word, rights))
    return 1;
  csecureResetPwInfo(r);
  return 0;
}

// Builds a popup whose handle is negative; false when the build failed (the failure stays as
// the handle, so the next display tries again).
bool ensureBuilt(DeviceConfig *r, int &handle, int (*build)(int)) {
  if (handle > 0)
    return true;
  handle = build(r->notebook.parent > 0 ? r->notebook.parent : 0);
  if (handle <= 0) {
    if (handle == 0)
      handle = -1;
    return false;
  }
  SetPanelAttribute(handle, ATTR_CALLBACK_DATA, static_cast<void *>(r));
  HidePanel(handle);
  return true;
}

// The popup a gate opens: a refused gate, or a popup that cannot be built, is reported and gives
// no popup (false).
bool builtAfterGate(DeviceConfig *r, int gate, int &handle, int (*build)(int)) {
  if (gate < 0) {
    reportWrite(r, gate);
    return false;
  }
  if (!ensureBuilt(r, handle, build)) {
    reportWrite(r, handle < 0 ? handle : QXM_ERR_BAD_PARAMETER);
    return false;
  }
  return true;
}

void emptyBox(int panel, int control) {
  SetCtrlVal(panel, control, "");
  SetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_START, 0);
  SetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_LENGTH, 0);
}
} // namespace

// ---- the block ----

void csecureSetParsToBuffer(const DeviceConfig *record, std::uint8_t *image) {
  if (!record || !image)
    return;
  const KivAccessControl &a = record->p.access;
  std::memcpy(image, &a.securityWord, 2);
  std::memcpy(image + 2, a.rights, sizeof a.rights);
  for (int i = 0; i < 7; ++i)
    std::memcpy(image + kOfsTexts + kAccessTextSize * i, a.texts[kImageText[i]], kAccessTextSize);
}

void csecureSetParsFromBuffer(DeviceConfig *record, const std::uint8_t *image) {
  if (!record || !image)
    return;
  KivAccessControl &a = record->p.access;
  std::memcpy(&a.securityWord, image, 2);
  std::memcpy(a.rights, image + 2, sizeof a.rights);
  for (int i = 0; i < 7; ++i)
    std::memcpy(a.texts[kImageText[i]], image + kOfsTexts + kAccessTextSize * i, kAccessTextSize);
}

int csecureReadData(DeviceConfig *record) {
  std::uint8_t image[kSecurityBytes] = {};
  const int r = kivRead(record, kSecurityRegister, kSecurityRegisters, image);
  if (r >= 0) {
    csecureSetParsFromBuffer(record, image);
    record->rightsEdits.forget(); // the record holds the device's block
  }
  sec::wipe(reinterpret_cast<char *>(image), sizeof image);
  return r;
}

int csecureWriteData(DeviceConfig *record) {
  std::uint8_t image[kSecurityBytes] = {};
  csecureSetParsToBuffer(record, image);
  const int r = kivWrite(record, kSecurityRegister, kSecurityRegisters, image);
  sec::wipe(reinterpret_cast<char *>(image), sizeof image);
  return r < 0 ? r : csecureLogOut(record);
}

int csecureWritePassword(DeviceConfig *record) {
  const int user = record->login.currentUser;
  if (user < 0 || user > 3)
    return QXM_ERR_ACCESS_DENIED;
  if (const int holds = loginStillHolds(record); holds <= 0)
    return holds < 0 ? holds : QXM_ERR_ACCESS_DENIED;
  const int r = kivWrite(record, kPasswordRegister + 20 * user, kPasswordRegisters, passwordOf(record, user));
  return r < 0 ? r : csecureLogOut(record);
}

void csecureSetDefaultData(DeviceConfig *record) {
  sec::csecureSetDefaultData(record, [](void *p) {
    KivAccessControl &a = static_cast<DeviceConfig *>(p)->p.access;
    a.securityWord = kSecurityOpen;
    for (std::uint16_t &w : a.rights)
      w = static_cast<std::uint16_t>(kRightAll);
    const KivAccessSettings &d = csecureAccessDefaults();
    for (int i = 0; i < kAccessTexts; ++i)
      setSecretField(a.texts[i], d.texts[i]);
  });
}

// ---- the login ----

int csecurePassGate(DeviceConfig *&record, unsigned rights, unsigned needed) {
  const RecordHandle h = kivHandleOf(record);
  const int gate = csecureCheckAuthorized(record, rights, kGateCaller);
  // The login popup ran the event loop: the record may be gone.
  if (!(record = kivResolve(h)))
    return QXM_ERR_BAD_PARAMETER;
  if (gate < 0 || gate == kNotWritten)
    return gate;
  if (!(record->loginRights & needed))
    return QXM_ERR_ACCESS_DENIED;
  return 0;
}

void csecureResetPwInfo(DeviceConfig *record) {
  KivLoginState &l = record->login;
  l.currentUser = -1;
  l.selectedUser = 1;
  l.activePwPanel = -1;
  l.maxTypedLength = kAccessTextSize;
  wipeTyped(l);
  l.maskChar = '*';
  l.confirmed = 0;
  l.withoutPanel = 0;
  l.editUser = -1;
}

int csecureUserToDevice(DeviceConfig *record) {
  if (firmwareWord(*record) < kFirstLoginFirmware)
    return 0;
  const auto value = static_cast<std::uint16_t>(record->login.currentUser + 1);
  return kivWrite(record, kLoginRegister, 1, &value);
}

int csecureLogOut(DeviceConfig *record) {
  if (firmwareWord(*record) < kFirstLoginFirmware)
    return 0;
  const std::uint16_t zeros[kLogoutRegisters] = {};
  return kivWrite(record, kLoginRegister, kLogoutRegisters, zeros);
}

const char *csecureGetUserName(const DeviceConfig *record) {
  static thread_local char name[kTypedSize];
  std::memset(name, 0, sizeof name);
  const int user = record->login.currentUser;
  if (user >= 0 && user <= 3)
    std::memcpy(name, nameOf(record, user), strnlen(nameOf(record, user), kAccessTextSize));
  return name;
}

const char *csecureGetUserPassw(const DeviceConfig *record) {
  const int user = record->login.currentUser;
  return user >= 0 && user <= 3 ? record->p.access.texts[kivPasswordText(user)] : "";
}

int csecureComparePassword(const DeviceConfig *record, const char *stored) {
  return sec::csecureComparePassword(stored, record->login.typedPassword) ? 0 : 1;
}

void csecureSetAdminUser(DeviceConfig *record) {
  if (record->notebook.cpw > 0 && CPW_USER > 0)
    SetCtrlVal(record->notebook.cpw, CPW_USER, csecureAdminLoginName());
}

namespace {
// The account of a typed name: the administrator's login name first, then users 1-3, each
// without regard to case; -1 for none. A name longer than a field matches nobody.
int userOfName(const DeviceConfig *r, const char *typed, std::size_t typedLength) {
  if (typedLength > static_cast<std::size_t>(kAccessTextSize))
    return -1;
  if (strcasecmp(typed, csecureAdminLoginName()) == 0)
    return 0;
  for (int user = 1; user <= 3; ++user)
    if (strcasecmp(typed, secretField(nameOf(r, user)).c_str()) == 0)
      return user;
  return -1;
}
} // namespace

int csecureCheckAuthorized(DeviceConfig *record, unsigned rights, int flags) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  const KivAccessControl kept = record->p.access;
  const int read = csecureReadData(record);
  if (read < 0)
    return read;
  KivLoginState &l = record->login;
  const KivAccessControl &now = record->p.access;
  // A changed block, or a login granted under other protection or rights than the device
  // holds now (another read may have brought them into the record), ends the login.
  if (std::memcmp(&kept, &now, sizeof kept) != 0 ||
      (l.currentUser >= 0 && !grantedUnder(l, now.securityWord, now.rights)))
    csecureResetPwInfo(record);
  if (now.securityWord == kSecurityOpen && !(flags & kGateAskAlways)) {
    l.currentUser = 0;
    l.withoutPanel = 1;
    record->loginRights = static_cast<std::uint16_t>(kRightAll);
    noteGrant(record);
    const int r = csecureUserToDevice(record);
    return r < 0 ? r : 0;
  }
  // A login the popup did not grant does not carry over once the device asks for one.
  if (l.withoutPanel)
    csecureResetPwInfo(record);
  const auto wanted = static_cast<std::uint16_t>(rights);
  if (l.currentUser < 0 || (record->loginRights & wanted) != wanted ||
      ((flags & kGateAdminOnly) && l.currentUser != 0)) {
    // A login popup that cannot be built asks nothing: that is said, not passed over as a
    // cancelled login.
    if (!ensureBuilt(record, record->notebook.cpw, BuildCPW))
      return record->notebook.cpw < 0 ? record->notebook.cpw : QXM_ERR_BAD_PARAMETER;
    const RecordHandle h = kivHandleOf(record);
    csecureDisplayPwPanel(record, flags);
    // The modal popup ran the host's events: the record may be gone.
    if (kivResolve(h) != record)
      return QXM_ERR_BAD_PARAMETER;
  }
  if (!l.confirmed)
    return kNotWritten;
  if (l.currentUser < 0) {
    record->loginRights = 0;
    return QXM_ERR_ACCESS_DENIED;
  }
  const int r = csecureUserToDevice(record);
  return r < 0 ? r : 0;
}

void csecureDisplayPwPanel(DeviceConfig *record, int flags) {
  char name[kTypedSize] = {};
  const char *preset = (flags & kGateAdminOnly) ? nameOf(record, 0) : csecureGetUserName(record);
  // The delivery accounts have their passwords as their names: a name that is also a
  // password somebody could log in with is not shown; the user types it.
  const KivAccessSettings &d = csecureAccessDefaults();
  const char *a = record->p.access.texts[kivPasswordText(0)], *b = record->p.access.texts[kivPasswordText(1)],
             *c = record->p.access.texts[kivPasswordText(2)], *e = record->p.access.texts[kivPasswordText(3)];
  const std::string shown(preset, strnlen(preset, kAccessTextSize));
  if (!sec::csecureNameIsAPassword(shown.c_str(), {a, b, c, e, d.texts[kivPasswordText(0)], d.texts[kivPasswordText(1)],
                                                   d.texts[kivPasswordText(2)], d.texts[kivPasswordText(3)]}))
    std::memcpy(name, preset, strnlen(preset, kAccessTextSize));
  csecureResetPwInfo(record);
  if (!ensureBuilt(record, record->notebook.cpw, BuildCPW))
    return; // nothing to ask: the login stays reset and the gate answers 1
  const int panel = record->notebook.cpw;
  csecureUpdateLanguage(record);
  record->login.activePwPanel = panel;
  emptyBox(panel, CPW_PASSWORD);
  SetCtrlVal(panel, CPW_USER, name);
  // The host's events run inside the popup; the caller looks the record up again.
  sec::runModalPopup(panel);
}

void csecureHidePwPanel(DeviceConfig *record, int cancelled) {
  KivLoginState &l = record->login;
  l.confirmed = cancelled ? 0 : 1;
  const int panel = record->notebook.cpw;
  std::string typed;
  if (panel > 0 && CPW_USER > 0)
    GetCtrlVal(panel, CPW_USER, &typed);
  sec::copyTyped(l.typedUser, typed.c_str(), kAccessTextSize);
  l.currentUser = userOfName(record, l.typedUser, typed.size());
  if (l.currentUser >= 0 && csecureComparePassword(record, passwordOf(record, l.currentUser)) == 0) {
    record->loginRights =
        l.currentUser == 0 ? static_cast<std::uint16_t>(kRightAll) : record->p.access.rights[l.currentUser - 1];
    noteGrant(record);
  } else {
    l.currentUser = -1;
    record->loginRights = 0;
  }
  wipeTyped(l);
  if (cancelled) {
    csecureResetPwInfo(record); // a cancelled popup never leaves a login, nor its rights
    record->loginRights = 0;
  }
  l.activePwPanel = -1;
  if (panel > 0) {
    RemovePopup(panel);
    hidePopupPage(record, record->notebook.cpw);
  }
}

// ---- relabelling ----

namespace {
// The words of the popups. The rights page's save button, min/max row and IP label take the
// words that read as their captions.
const fw::LanguageEntry *cpwWords(int &count) {
  static const fw::LanguageEntry t[] = {{core::kLangLabel, 622, &CPW_USER, -1, 0},
                                        {core::kLangLabel, 65, &CPW_PASSWORD, -1, 0},
                                        {core::kLangLabel, 138, &CPW_PASSOK, -1, 0},
                                        {core::kLangLabel, 40, &CPW_PASSCANCEL, -1, 0}};
  count = static_cast<int>(std::size(t));
  return t;
}
const fw::LanguageEntry *ceditpwWords(int &count) {
  static const fw::LanguageEntry t[] = {{core::kLangLabel, 622, &CEDITPW_USER, -1, 0},
                                        {core::kLangLabel, 65, &CEDITPW_PASSWORD, -1, 0},
                                        {core::kLangLabel, 34, &CEDITPW_CONFIRM, -1, 0},
                                        {core::kLangLabel, 138, &CEDITPW_PASSOK, -1, 0},
                                        {core::kLangLabel, 40, &CEDITPW_PASSCANCEL, -1, 0}};
  count = static_cast<int>(std::size(t));
  return t;
}
const fw::LanguageEntry *cuserWords(int &count) {
  using core::kLangLabel;
  using core::kLangValue;
  static const fw::LanguageEntry t[] = {
      {kLangLabel, 622, &CUSER_USER, -1, 0},       {kLangValue, 622, &CUSER_STRUSER, -1, 0},
      {kLangLabel, 65, &CUSER_PASSWORD, -1, 0},    {kLangLabel, 15, &CUSER_CLOSE, -1, 0},
      {kLangLabel, 652, &CUSER_SAVE, -1, 0},       {kLangValue, 625, &CUSER_STRRIGHTS, -1, 0},
      {kLangValue, 68, &CUSER_STRCONFIG, -1, 0},   {kLangValue, 621, &CUSER_STRRTC, -1, 0},
      {kLangValue, 234, &CUSER_STRLIMIT, -1, 0},   {kLangValue, 268, &CUSER_STRRESET1, -1, 0},
      {kLangValue, 1570, &CUSER_STRMINMAX, -1, 0}, {kLangValue, 758, &CUSER_STRMANI1, -1, 0},
      {kLangValue, 758, &CUSER_STRMANI2, -1, 0},   {kLangValue, 758, &CUSER_STRMANI3, -1, 0},
      {kLangValue, 758, &CUSER_STRMANI4, -1, 0},   {kLangValue, 362, &CUSER_STRMETER, -1, 0},
      {kLangValue, 154, &CUSER_STRLOGGER, -1, 0},  {kLangValue, 519, &CUSER_STRLIST, -1, 0},
      {kLangValue, 515, &CUSER_STRDISTURB, -1, 0}, {kLangValue, 552, &CUSER_STRTRIM, -1, 0},
      {kLangValue, 580, &CUSER_STRANIN, -1, 0},    {kLangValue, 53, &CUSER_STRSIMU, -1, 0},
      {kLangValue, 569, &CUSER_STRCONFIRM, -1, 0}, {kLangValue, 120, &CUSER_STRALARMS, -1, 0},
      {kLangValue, 522, &CUSER_STRPWD, -1, 0},     {kLangValue, 57, &CUSER_STRACTIVE, -1, 0}};
  count = static_cast<int>(std::size(t));
  return t;
}

void setTitle(DeviceConfig *r, int panel, int word) {
  char text[fw::kLanguageTextSize];
  if (fw::cviGetLanguageString(word, text, -1, 0))
    fw::cviSetDotNetPanelTitle(devGeraeteID, r->fullAddr, panel, KivDescriptionText(r->p.description).c_str(), text);
}
} // namespace

void csecureUpdateLanguage(DeviceConfig *record) {
  int count = 0;
  if (const int panel = record->notebook.cpw; panel > 0) {
    const fw::LanguageEntry *t = cpwWords(count);
    fw::languageUpdatePanel(panel, t, count);
    setTitle(record, panel, 623);
  }
  if (const int panel = record->notebook.ceditpw; panel > 0) {
    const fw::LanguageEntry *t = ceditpwWords(count);
    fw::languageUpdatePanel(panel, t, count);
    setTitle(record, panel, 624);
  }
  if (const int panel = record->notebook.cuser; panel > 0) {
    setTitle(record, panel, 759);
    const fw::LanguageEntry *t = cuserWords(count);
    fw::languageUpdatePanel(panel, t, count);
  }
}

// ---- changing one's own password ----

void csecureDisplayEditPwPanel(DeviceConfig *record) {
  csecureResetPwInfo(record);
  const RecordHandle h = kivHandleOf(record);
  const int gate = csecureCheckAuthorized(record, kRightReset, kGateCaller | kGateAskAlways);
  if (kivResolve(h) != record || gate == kNotWritten)
    return;
  // Any valid login may change its own password: no right is tested.
  if (!builtAfterGate(record, gate, record->notebook.ceditpw, BuildCEDITPW))
    return;
  const int panel = record->notebook.ceditpw;
  csecureUpdateLanguage(record);
  KivLoginState &l = record->login;
  l.activePwPanel = panel;
  l.editUser = l.currentUser; // OK writes only while this login holds
  sec::wipe(l.typedNewPassword, kTypedSize);
  sec::wipe(l.typedConfirm, kTypedSize);
  emptyBox(panel, CEDITPW_PASSWORD);
  emptyBox(panel, CEDITPW_CONFIRM);
  SetCtrlVal(panel, CEDITPW_USER, csecureGetUserName(record));
  fw::cviPreparePanelForDotNet(devGeraeteID, record->fullAddr, kEditPwPageCode, panel, 0);
  DisplayPanel(panel);
}

void csecureHideEditPwPanel(DeviceConfig *record, int cancelled) {
  KivLoginState &l = record->login;
  // The shared evaluation stores into the login's own field: both field pointers name it.
  const int user = l.currentUser >= 0 && l.currentUser <= 3 ? l.currentUser : 0;
  int level = l.currentUser;
  const sec::NewPasswordEntry entry{&level,
                                    &l.confirmed,
                                    &l.editUser,
                                    l.typedNewPassword,
                                    l.typedConfirm,
                                    passwordOf(record, user),
                                    passwordOf(record, user)};
  // Cancel stores and writes nothing, but two texts that differ are still said to differ.
  const bool differ = strncasecmp(l.typedNewPassword, l.typedConfirm, sec::kSecretSize) != 0;
  int result = sec::csecureEvaluateNewPassword(
      entry, cancelled, [](void *r) { return csecureWritePassword(static_cast<DeviceConfig *>(r)); }, record);
  if (cancelled && differ)
    result = QXM_ERR_PASSWORDS_DIFFER;
  if (level < 0)
    l.currentUser = -1;
  wipeTyped(l);
  l.activePwPanel = -1;
  hidePopupPage(record, record->notebook.ceditpw);
  reportWrite(record, result);
}

// ---- the rights page ----

namespace {
constexpr int kRightBoxCount = 11;
// The ids are known once the panel was built.
std::array<int, kRightBoxCount> rightBoxes() {
  return {CUSER_RIGHT0, CUSER_RIGHT1, CUSER_RIGHT2, CUSER_RIGHT3, CUSER_RIGHT4, CUSER_RIGHT5,
          CUSER_RIGHT6, CUSER_RIGHT7, CUSER_RIGHT8, CUSER_RIGHT9, CUSER_RIGHT10};
}

int clampUser(int user) { return user < 1 ? 1 : user > 3 ? 3 : user; }

// What the rights page takes: the protection, the users' rights, names and passwords.
constexpr drivercore::BlockField kRightsFields[] = {
    {offsetof(KivAccessControl, securityWord), sizeof(std::uint16_t)},
    {offsetof(KivAccessControl, rights), sizeof(std::uint16_t)},
    {offsetof(KivAccessControl, rights) + 2, sizeof(std::uint16_t)},
    {offsetof(KivAccessControl, rights) + 4, sizeof(std::uint16_t)},
    {offsetof(KivAccessControl, texts) + 2 * kAccessTextSize, kAccessTextSize},
    {offsetof(KivAccessControl, texts) + 3 * kAccessTextSize, kAccessTextSize},
    {offsetof(KivAccessControl, texts) + 4 * kAccessTextSize, kAccessTextSize},
    {offsetof(KivAccessControl, texts) + 5 * kAccessTextSize, kAccessTextSize},
    {offsetof(KivAccessControl, texts) + 6 * kAccessTextSize, kAccessTextSize},
    {offsetof(KivAccessControl, texts) + 7 * kAccessTextSize, kAccessTextSize},
};
} // namespace

void csecureClearPanelPassword(DeviceConfig *record) {
  sec::wipe(record->login.typedRightsPassword, kTypedSize);
  if (record->notebook.cuser > 0 && CUSER_PASSWORD > 0)
    emptyBox(record->notebook.cuser, CUSER_PASSWORD);
}

void csecureGetPanelPassword(DeviceConfig *record) {
  KivLoginState &l = record->login;
  if (l.typedRightsPassword[0] != '\0')
    setSecretField(passwordOf(record, clampUser(l.selectedUser)), l.typedRightsPassword);
  sec::wipe(l.typedRightsPassword, kTypedSize);
}

void csecureSetConfigToPanel(DeviceConfig *record) {
  const int panel = record->notebook.cuser;
  if (panel <= 0)
    return;
  const int user = clampUser(record->login.selectedUser);
  const KivAccessControl &a = record->p.access;
  SetCtrlVal(panel, CUSER_USERINDEX, user);
  SetCtrlVal(panel, CUSER_USER, secretField(nameOf(record, user)).c_str());
  csecureClearPanelPassword(record); // a stored password is never shown
  SetCtrlVal(panel, CUSER_ACTIVE, a.securityWord == kSecurityLogin ? 1 : 0);
  sec::setRightBoxes(panel, rightBoxes().data(), kRightBoxCount, a.rights[user - 1]);
}

int csecureGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = record->notebook.cuser;
  if (panel <= 0)
    return 0;
  KivLoginState &l = record->login;
  if (control > 0 && control == CUSER_PREV) {
    --l.selectedUser;
  } else if (control > 0 && control == CUSER_NEXT) {
    ++l.selectedUser;
  } else {
    int index = 1;
    GetCtrlVal(panel, CUSER_USERINDEX, &index);
    l.selectedUser = index;
  }
  l.selectedUser = clampUser(l.selectedUser);
  if (control > 0 && (control == CUSER_USERINDEX || control == CUSER_PREV || control == CUSER_NEXT))
    return 0; // only the selection moved
  const int user = l.selectedUser;
  KivAccessControl &a = record->p.access;
  const KivAccessControl before = a;
  std::string name;
  GetCtrlVal(panel, CUSER_USER, &name);
  setSecretField(a.texts[kivNameText(user)], name.c_str());
  csecureGetPanelPassword(record);
  int active = 0;
  GetCtrlVal(panel, CUSER_ACTIVE, &active);
  a.securityWord = active ? kSecurityLogin : kSecurityOpen;
  // The boxes hold the eleven rights; the bits above them stay as the device gave them. Built
  // from the boxes alone, a commit or a save with nothing edited turned 0xFFFF into 0x07FF.
  a.rights[user - 1] = static_cast<std::uint16_t>((a.rights[user - 1] & ~kRightBoxes) |
                                                  sec::rightsOfBoxes(panel, rightBoxes().data(), kRightBoxCount));
  record->rightsEdits.took(before, a, kRightsFields);
  cdevinfoSetModuleInfoToPanel(record);
  return 0;
}

int csecureSaveRights(DeviceConfig *record) {
  // The page stays open while other actions ask for logins: it writes only while the
  // administrator's login it was opened with still holds under the device's block.
  if (record->login.currentUser != 0)
    return QXM_ERR_ACCESS_DENIED;
  if (const int holds = loginStillHolds(record); holds <= 0)
    return holds < 0 ? holds : QXM_ERR_ACCESS_DENIED;
  int r = csecureUserToDevice(record);
  if (r < 0)
    return r;
  r = csecureWriteData(record);
  if (r >= 0)
    record->rightsEdits.forget(); // the device holds them now
  csecureResetPwInfo(record);
  return r;
}

void csecureDisplayUserPanel(DeviceConfig *record) {
  csecureResetPwInfo(record);
  const RecordHandle h = kivHandleOf(record);
  int gate = csecureCheckAuthorized(record, kRightAll, kGateAdminOnly | kGateAskAlways);
  if (kivResolve(h) != record || gate == kNotWritten)
    return;
  if (gate >= 0 && record->login.currentUser != 0)
    gate = QXM_ERR_ACCESS_DENIED; // only the administrator edits the rights
  if (!builtAfterGate(record, gate, record->notebook.cuser, BuildCUSER))
    return;
  const int panel = record->notebook.cuser;
  csecureUpdateLanguage(record);
  csecureSetConfigToPanel(record);
  fw::cviPreparePanelForDotNet(devGeraeteID, record->fullAddr, kRightsPageCode, panel, 0);
  DisplayPanel(panel);
}

void csecureHideUserPanel(DeviceConfig *record) {
  csecureClearPanelPassword(record);
  hidePopupPage(record, record->notebook.cuser);
  csecureDropUserEdits(record);
}

void csecureDropUserEdits(DeviceConfig *record) {
  if (record->rightsEdits.revert(record->p.access, kRightsFields)) {
    csecureSetConfigToPanel(record);
    cdevinfoSetModuleInfoToPanel(record);
  }
}

void csecureLimitControlString(int panel, int control) {
  if (control <= 0 || control != CUSER_USER)
    return;
  std::string text;
  GetCtrlVal(panel, control, &text);
  bool changed = false;
  // The first character stays whatever it is.
  for (std::size_t i = text.size(); i-- > 1;)
    if (sec::SonderZeichen(static_cast<signed char>(text[i]))) {
      text.erase(i, 1);
      changed = true;
    }
  if (changed)
    SetCtrlVal(panel, control, text.c_str());
}

// The groups are this family's popup's controls (their ids are its panel's); the topics are shared.
int csecureHelpCUSER(int event, int eventData1, int eventData2, int control) {
  const int saving[] = {CUSER_SAVE, CUSER_CLOSE};
  const int protection[] = {CUSER_ACTIVE, CUSER_STRACTIVE};
  const int account[] = {CUSER_STRUSER, CUSER_PREV, CUSER_NEXT, CUSER_USERINDEX, CUSER_USER, CUSER_PASSWORD};
  const int rights[] = {QXM_USER_RIGHTS_HELP_ROWS};
  return sec::csecureHelpCUSER(event, eventData1, eventData2, control,
                               {{saving, std::size(saving)},
                                {protection, std::size(protection)},
                                {account, std::size(account)},
                                {rights, std::size(rights)}});
}

// ---- the hidden password entry ----

int cmPassword(int panel, int control, int event, void *, int eventData1, int eventData2) {
  auto *r = qxm::drivercore::panelRecord<DeviceConfig>(panel);
  if (!r || kivTable().indexOf(r) < 0)
    return 0;
  KivLoginState &l = r->login;
  // Control ids repeat between panels: the panel tells the popup.
  const bool edit = panel == r->notebook.ceditpw;
  const bool rights = panel == r->notebook.cuser && control == CUSER_PASSWORD;
  char *hidden = panel == r->notebook.cpw && control == CPW_PASSWORD ? l.typedPassword
                 : edit && control == CEDITPW_PASSWORD               ? l.typedNewPassword
                 : edit && control == CEDITPW_CONFIRM                ? l.typedConfirm
                 : rights                                            ? l.typedRightsPassword
                                                                     : nullptr;
  if (!hidden || control <= 0)
    return 0;
  // The rights page's box takes only the characters a name may hold.
  if (rights && event == EVENT_KEYPRESS && !(eventData1 & VAL_MENUKEY_MODIFIER) && (eventData1 & VAL_VKEY_MASK) == 0 &&
      (eventData1 & VAL_ASCII_KEY_MASK) >= 0x20 && sec::SonderZeichen(static_cast<signed char>(eventData1 & 0xFF))) {
    Beep();
    SetKeyPressEventKey(eventData2, 0);
    return 0;
  }
  return sec::csecurePasswordKey(panel, control, event, eventData1, eventData2, hidden, l.maxTypedLength, l.maskChar);
}

} // namespace qxm::kiv
