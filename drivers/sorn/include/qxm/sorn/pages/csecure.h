#pragma once
// Users, passwords and rights of a Sorn device: the security block (registers 4400-4432),
// the login state kept per record and the access gate.
#include <qxm/abi/params.h>
#include <qxm/access_control/secure.h>

#include <cstddef>
#include <cstdint>

// The hidden password entry of CPW and CEDITPW.
int cmPassword(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
// The login and change-password popups' callbacks.
int cmCPW(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmCEDITPW(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::sorn {

struct DeviceConfig;

inline constexpr int kPwTextSize = 20;

struct PwInfo {
  std::uint16_t state;        // 0x5AA5 protection off, anything else on
  std::uint16_t userRights;   // UserRights of the user account
  std::uint16_t publicRights; // UserRights without login
  char adminPassword[kPwTextSize];
  char userName[kPwTextSize];
  char userPassword[kPwTextSize];
};
static_assert(sizeof(PwInfo) == 66 && offsetof(PwInfo, adminPassword) == 6 && offsetof(PwInfo, userName) == 26 &&
              offsetof(PwInfo, userPassword) == 46);

inline constexpr std::uint16_t kProtectionOff = 0x5AA5;
inline constexpr std::uint16_t kProtectionOn = 0xA55A;
inline constexpr std::uint16_t kRightsAdministrator = 127;
inline constexpr unsigned kRightConfiguration = 1;
inline constexpr unsigned kRightLimits = 2;

inline constexpr int kSecurityRegister = 4400;
inline constexpr int kSecurityRegisters = 33;

inline constexpr unsigned kRightMeters = 4;
inline constexpr unsigned kRightTrim = 8;
inline constexpr unsigned kRightSimulation = 16;
inline constexpr unsigned kRightAlarmAck = 32;
inline constexpr unsigned kRightDisplayMode = 64;

// The login session of a record; all zero in a record that never saw a login.
struct LoginState {
  int level = 0; // -1 or 0 none, 2 administrator, 3 user
  std::uint16_t rights = 0;
  int confirmed = 0;   // the last login popup was closed with OK
  int account = 3;     // the account the rights popup edits: 1 without login, 3 the user
  int panelInUse = -1; // the login or change-password popup shown
  int entryLimit = kPwTextSize;
  int withoutPanel = 0; // granted while protection was off, never through the popup
  int editAccount = -1; // the login level the change-password popup was opened for
  // The device's protection and rights words the login was granted under: a login holds only
  // while the device still has them.
  std::uint16_t grantedState = 0, grantedUserRights = 0, grantedPublicRights = 0;
  char typedName[kPwTextSize + 1] = {};
  char typedPassword[kPwTextSize + 1] = {};
  char newPassword[kPwTextSize + 1] = {};
  char confirmation[kPwTextSize + 1] = {};
  char mask = '*';
};

// The driver's security settings: the administrator's login name and the passwords of a new
// record (the user name is the user password). Read at devInit from
// Settings/SornSTreiber.security in the data folder ("name=value" lines: admin_name,
// admin_password, user_password); an absent file or line keeps the shipped value. Nothing
// in the program writes the file.
using SecuritySettings = access_control::SecuritySettings;
const SecuritySettings &csecureSettings();
void csecureLoadSettings();
// An empty path restores the shipped values.
void csecureLoadSettingsFrom(const char *path);

extern const ParInfo csecureParamInfo[];
extern const int csecureParamInfoSize;

void pwinfoSetDefaultValue(DeviceConfig &r);
void csecureSetDefaultData(DeviceConfig &r);
// The row given to a host buffer: state, both rights words and the user name; both password
// fields zero, and the name zero too when it is also one of the record's or a delivery
// password (so a set never carries a password one could log in with).
void csecureSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
// Taken from a buffer: state, rights words and user name; the record keeps its passwords.
void csecureGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
int csecureReadData(DeviceConfig &r);
int csecureWriteData(DeviceConfig &r);
// Texts of the three text entries are "******": no file or printout holds a password.
int csecureGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
// The access gate: the error of the block read (or of a login popup that cannot be built),
// -46 refused, 1 cancelled, else the read's result. It does not test the rights: each caller
// tests its bit in r.login.rights. The modal popup runs the host's events, so a caller looks
// its record up again when the gate asked (the gate returns -20 when the record went away).
int csecureCheckAuthorized(DeviceConfig &r, int rights, int flags, int forceProtection);
int csecureIsActive(const DeviceConfig &r);
void csecureUpdateLanguage(DeviceConfig &r);
void csecureDisplayUserPanel(DeviceConfig &r);
void csecureDisplayEditPwPanel(DeviceConfig &r);
// Shows the modal login popup and waits until it is hidden; 0, or the build's error.
int csecureDisplayPwPanel(DeviceConfig &r, int flags);
// Login state: nobody logged in, typed texts wiped, the rights popup on the user account.
void csecureResetPwInfo(DeviceConfig &r);
// The login evaluation over a typed name and password (cancel: the login ends); the typed
// texts are wiped afterwards.
void csecureEvaluateLogin(DeviceConfig &r, const char *name, const char *password, int cancel);
// The change-password evaluation (cancel: the login ends, nothing written); the result
// unreported: 0 written, -47 the texts differ, -46 the login changed, or the write's error.
int csecureEvaluateNewPassword(DeviceConfig &r, int cancel);
// Writes the login's password: 10 registers from 4403 (administrator) or 4423 (user).
int csecureWritePassword(DeviceConfig &r);
// The name of the login in force: the administrator's (first letter capital), the user's, "".
const char *csecureGetUserName(const DeviceConfig &r);
// Hidden (Close, the host) or discarded with the notebook, the record takes back what the
// rights popup took and did not save.
void csecureHideUserPanel(DeviceConfig &r);
void csecureDropUserEdits(DeviceConfig &r);
// The rights popup: the record's account, name, password, protection and the account's rights
// into the popup, and back at every commit (a commit of the account ring takes only the
// account; names and passwords keep 20 characters; the rights word is bits 0-6 of the boxes).
void csecureSetConfigToPanel(DeviceConfig &r);
void csecureGetConfigFromPanel(DeviceConfig &r, int control);
// Keeps letters, digits and blanks in the name and password entries of the rights popup.
void csecureLimitControlString(int panel, int control);
// Writes the whole block (33 registers from 4400) under the busy cursor; -46 unless the
// administrator is logged in now.
int csecureSaveRights(DeviceConfig &r);
// Help 1611, 1612, 1613 and 1615 on the rights popup's controls (none on the display-mode text).
int csecureHelpCUSER(int event, int eventData1, int eventData2, int control);
// A commit on the rights popup: taken, shown again; "Schliessen" hides, "Speichern" writes (a
// failure reported with action 1, the popup and the record keep the edits).
void csecureUserPanelCommit(DeviceConfig &r, int control);
void csecureHideEditPwPanel(DeviceConfig &r, int cancel);
void csecureHidePwPanel(DeviceConfig &r, int cancel);

} // namespace qxm::sorn
