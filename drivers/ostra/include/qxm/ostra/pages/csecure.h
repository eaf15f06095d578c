#pragma once
// Security block (33 registers from 2020), the login level (register 2097) and the access
// gate. Parameter buffers never carry the passwords; their texts are "******".
#include "qxm/ostra/pages/page.h"

#include <qxm/access_control/secure.h>
namespace qxm::ostra {
void csecureSetDefaultData(DeviceConfig &r);
// The register image (all six fields).
void csecureSetImage(const DeviceConfig &r, std::uint8_t *image);
// The parameter-buffer row: both password fields zero bytes.
void csecureSetParsToBuffer(const DeviceConfig &r, std::uint8_t *block);
// Takes all six fields as they stand.
void csecureGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block);
int csecureReadData(DeviceConfig &r);
int csecureUserToDevice(DeviceConfig &r);
// 0 granted (level written to 2097), 1 cancelled, negative error (-46 refused).
int csecureCheckAuthorized(DeviceConfig &r, int rights, int flags, int force);
int csecureGetParamValue(const DeviceConfig &r, int index, int sub, char *text);
void csecureUpdateLanguage(DeviceConfig &r);
void csecureDisplayUserPanel(DeviceConfig &r);
void csecureDisplayEditPwPanel(DeviceConfig &r);
void csecureDisplayPwPanel(DeviceConfig &r, int flags);
// Hidden (Close, the host) or discarded with the notebook, the record takes back what the
// rights popup took and did not save.
void csecureHideUserPanel(DeviceConfig &r);
void csecureDropUserEdits(DeviceConfig &r);
void csecureHideEditPwPanel(DeviceConfig &r, int cancel);
void csecureHidePwPanel(DeviceConfig &r, int cancel);
// Steps the popups' and pages' callbacks call.
int csecureHelpCPW(int event, int eventData1, int eventData2, int control);
int csecureHelpCEDITPW(int event, int eventData1, int eventData2, int control);
int csecureHelpCUSER(int event, int eventData1, int eventData2, int control);
void csecureGetConfigFromPanel(DeviceConfig &r, int control);
int csecureSetConfigToPanel(DeviceConfig &r);
int csecureSaveRights(DeviceConfig &r);
void csecureLimitControlString(int panel, int control);

// The driver's security settings: the administrator's login name and the two default
// passwords a new record starts with. Read from Settings/OstraTreiber.security in the data
// folder ("name=value" lines: admin_name, admin_password, user_password); an absent file or
// line keeps the built-in default. Nothing in the program writes the file.
using SecuritySettings = access_control::SecuritySettings;
const SecuritySettings &csecureSettings();
// Reads the settings file of the data folder (devInit); an empty path restores the defaults.
void csecureLoadSettings();
void csecureLoadSettingsFrom(const char *path);

// Login state: level -1, OK flag 0, typed texts wiped, the CUSER account 3.
void csecureResetPwInfo(DeviceConfig &r);
// An empty stored password matches anything; otherwise equal without regard to case.
bool csecureComparePassword(const char *stored, const char *typed);
// The login evaluation of the login popup over the typed texts (OK: cancel 0).
void csecureEvaluateLogin(DeviceConfig &r, const char *name, const char *password, int cancel);
// The name of the current login ("" without one).
const char *csecureGetUserName(const DeviceConfig &r);
int csecureIsActive(const DeviceConfig &r);
// Writes the password of the login's account (10 registers from 2023 or 2043); -46 without login.
int csecureWritePassword(DeviceConfig &r);
// The change-password evaluation over the typed texts (OK: cancel 0); the result unreported.
int csecureEvaluateNewPassword(DeviceConfig &r, int cancel);
int csecureWriteData(DeviceConfig &r);
int csecureLogOut(DeviceConfig &r);
} // namespace qxm::ostra
// The password boxes' callback (hidden entry).
int cmPassword(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
namespace qxm::ostra {} // namespace qxm::ostra
