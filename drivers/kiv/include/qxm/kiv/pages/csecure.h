#pragma once
// Access control of a Kiv device: the security block (registers 2020-2093), the login kept per
// record, the access gate every protected action passes, the login, change-password and
// user-rights popups and the hidden password entry.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kAccessTextSize = 20;
inline constexpr int kAccessTexts = 8;
// The record's access texts: password0, name0, password1, name1, ... (login 0 the
// administrator, logins 1-3 the users). name0 is the administrator's name, which the device
// does not keep.
struct KivAccessControl {
  std::uint16_t securityWord = 0; // 0x5AA5 no login required, 0xA55A login required
  std::uint16_t rights[3] = {};
  char texts[kAccessTexts][kAccessTextSize] = {};
};
inline constexpr int kivPasswordText(int user) { return 2 * user; }
inline constexpr int kivNameText(int user) { return 2 * user + 1; }

inline constexpr std::uint16_t kSecurityOpen = 0x5AA5;
inline constexpr std::uint16_t kSecurityLogin = 0xA55A;

// KivUserRights bits.
enum KivUserRights : unsigned {
  kRightConfig = 0x001,
  kRightClock = 0x002,
  kRightLimit = 0x004,
  kRightReset = 0x008,
  kRightMeterSet = 0x010,
  kRightLogger = 0x020,
  kRightLists = 0x040,
  kRightDisturb = 0x080,
  kRightTrim = 0x100,
  kRightSimu = 0x200,
  kRightAlarms = 0x400,
  kRightBoxes = 0x7FF, // the eleven rights the rights page has boxes for
  kRightAll = 0xFFFF,
};

// Gate flags (third argument of the gate).
enum KivGateFlags : int {
  kGateAdminOnly = 1, // the administrator's login only
  kGateCaller = 2,    // passed by every caller
  kGateAskAlways = 4, // a login is asked for even while the device needs none
};

// The hidden typed texts hold at most kAccessTextSize characters and their terminator.
inline constexpr int kTypedSize = kAccessTextSize + 1;

// The login of one record. Its rights word is the record's loginRights.
struct KivLoginState {
  int currentUser = -1; // -1 nobody, 0 administrator, 1-3 users
  int selectedUser = 1; // the user the rights page shows
  int activePwPanel = -1;
  int maxTypedLength = kAccessTextSize;
  char typedUser[kTypedSize] = {};
  char typedPassword[kTypedSize] = {};
  char typedNewPassword[kTypedSize] = {};
  char typedConfirm[kTypedSize] = {};
  char typedRightsPassword[kTypedSize] = {};
  char maskChar = '*';
  int confirmed = 0; // the last login or change-password popup closed with OK
  // The login was granted without the popup (protection off): it does not carry over into
  // protection.
  int withoutPanel = 0;
  // The device's security word and rights words the login was granted under: a change on the
  // device ends it, even when another read brought the new block into the record meanwhile.
  std::uint16_t grantedWord = 0;
  std::uint16_t grantedRights[3] = {};
  // The login the change-password popup was opened for (-1 none): OK writes only for it.
  int editUser = -1;
};

// The delivery access texts in record order: one settings table with the security page.
// Loaded from the settings file when there is one, else the device's factory texts. name0 is
// the administrator's login name.
struct KivAccessSettings {
  char texts[kAccessTexts][kAccessTextSize + 1] = {};
};
const KivAccessSettings &csecureAccessDefaults();
// The administrator's login name (the setting name0).
const char *csecureAdminLoginName();
// Reads the settings file (lines name=value: password0, name0, ... name3); a missing file or
// key keeps the factory text.
void csecureLoadSettingsFrom(const char *path);
void csecureLoadSettings();

// ---- the block ----
inline constexpr int kSecurityRegister = 2020;
inline constexpr int kSecurityRegisters = 74;
inline constexpr int kSecurityBytes = 2 * kSecurityRegisters;
inline constexpr int kLoginRegister = 2121;
void csecureSetParsToBuffer(const DeviceConfig *record, std::uint8_t *image);
void csecureSetParsFromBuffer(DeviceConfig *record, const std::uint8_t *image);
int csecureReadData(DeviceConfig *record);
int csecureWriteData(DeviceConfig *record);
int csecureWritePassword(DeviceConfig *record);
void csecureSetDefaultData(DeviceConfig *record);

// ---- the login ----
// 0 (or a positive write result other than 1): go on and test loginRights; 1 cancelled;
// -46 no valid login; other negatives: the device's error. The record may be gone after it
// (the popup runs the event loop): callers look it up again.
int csecureCheckAuthorized(DeviceConfig *record, unsigned rights, int flags);
// The gate of an action that needs the right `needed` (the login asked for `rights`, every
// caller's flags): 0 when the action may go on with record, looked up again after the popup;
// else what the action returns (the record gone, cancelled, refused or the device's error).
int csecurePassGate(DeviceConfig *&record, unsigned rights, unsigned needed);
void csecureResetPwInfo(DeviceConfig *record);
int csecureUserToDevice(DeviceConfig *record);
int csecureLogOut(DeviceConfig *record);
// The name and stored password of the current login ("" for nobody).
const char *csecureGetUserName(const DeviceConfig *record);
const char *csecureGetUserPassw(const DeviceConfig *record);
// 0 when the typed login password matches the stored 20-byte field.
int csecureComparePassword(const DeviceConfig *record, const char *stored);
void csecureSetAdminUser(DeviceConfig *record);
void csecureDisplayPwPanel(DeviceConfig *record, int flags);
void csecureHidePwPanel(DeviceConfig *record, int cancelled);

// ---- the popups ----
void csecureUpdateLanguage(DeviceConfig *record);
void csecureDisplayUserPanel(DeviceConfig *record);
// Hidden (Close, the host) or discarded with the notebook, the record takes back what the
// rights page took and did not save.
void csecureHideUserPanel(DeviceConfig *record);
void csecureDropUserEdits(DeviceConfig *record);
void csecureDisplayEditPwPanel(DeviceConfig *record);
void csecureHideEditPwPanel(DeviceConfig *record, int cancelled);
int csecureGetConfigFromPanel(DeviceConfig *record, int control);
void csecureSetConfigToPanel(DeviceConfig *record);
void csecureGetPanelPassword(DeviceConfig *record);
void csecureClearPanelPassword(DeviceConfig *record);
int csecureSaveRights(DeviceConfig *record);
int csecureHelpCUSER(int event, int eventData1, int eventData2, int control);
// Cleans CUSER_USER: every character but digits, letters A-Z and a-z and the blank is removed
// from the second character on.
void csecureLimitControlString(int panel, int control);
// The password boxes' callback (the typed text kept in the record, the box masked): the
// callback's answer (a key it refuses is swallowed).
int cmPassword(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int BuildCPW(int parent);
int BuildCUSER(int parent);
int BuildCEDITPW(int parent);

} // namespace qxm::kiv
