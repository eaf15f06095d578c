#pragma once
// Security routines several drivers share. Each driver carries its own login popups whose
// controls have the same names, so the control ids are passed in.
#include <qxm/abi/errors.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace qxm::access_control {

// 0 for a negative handle, else the panel's visible attribute.
int IsPanelVisible(int panel);
// 1 for a character other than '0'-'9', 'A'-'Z', 'a'-'z' and blank.
int SonderZeichen(int character);

// The controls of a popup that carry its help topic (ids of 0 are ignored).
struct HelpControls {
  const int *controls;
  std::size_t count;
};
// The login popup's help topic 1609 on its controls (user, password, OK, Cancel); 0 elsewhere.
int csecureHelpCPW(int event, int eventData1, int eventData2, int control, const HelpControls &ids);
// The change-password popup's help topic 1610 on its controls; 0 elsewhere.
int csecureHelpCEDITPW(int event, int eventData1, int eventData2, int control, const HelpControls &ids);
// The controls of a user-rights popup by help topic: Save and Close (1611), the protection box
// and its text (1612), the account, name and password (1613), the rights with their texts and
// headings (1615).
struct RightsHelpControls {
  HelpControls saving, protection, account, rights;
};
// The rights rows of a user-rights popup that has all eleven rights, with their texts and
// headings: the controls that carry the rights topic. The names are each family's own panel
// globals, read where the family's names are in scope.
#define QXM_USER_RIGHTS_HELP_ROWS                                                                                     \
  CUSER_STRRIGHTS, CUSER_STRPWD, CUSER_RIGHT0, CUSER_RIGHT1, CUSER_RIGHT2, CUSER_RIGHT3, CUSER_RIGHT4, CUSER_RIGHT5,  \
      CUSER_RIGHT6, CUSER_RIGHT7, CUSER_RIGHT8, CUSER_RIGHT9, CUSER_RIGHT10, CUSER_STRCONFIG, CUSER_STRRTC,           \
      CUSER_STRLIMIT, CUSER_STRRESET1, CUSER_STRMINMAX, CUSER_STRMANI1, CUSER_STRMETER, CUSER_STRMANI2,               \
      CUSER_STRLOGGER, CUSER_STRMANI3, CUSER_STRLIST, CUSER_STRMANI4, CUSER_STRDISTURB, CUSER_STRTRIM, CUSER_STRANIN, \
      CUSER_STRSIMU, CUSER_STRCONFIRM, CUSER_STRALARMS
// The rights popup's help topic on its controls; 0 elsewhere.
int csecureHelpCUSER(int event, int eventData1, int eventData2, int control, const RightsHelpControls &ids);
// Help topic helpId when control is one of ids, else 0.
int helpOnControls(int event, int eventData1, int eventData2, int control, const HelpControls &ids, int helpId);
// The calibration popup has no help topics.
int ctrimHelp(int event, int eventData1, int eventData2, int control);
// A record gets its default security block through the driver's own defaults routine.
void csecureSetDefaultData(void *record, void (*setDefaultValue)(void *record));

// The name and password fields of the security blocks hold 20 characters.
inline constexpr int kSecretSize = 20;

// Wipes a secret so the compiler cannot drop the store.
void wipe(char *text, std::size_t size);
// Copies at most max (and at most 20) typed characters into a zeroed 21-byte buffer.
void copyTyped(char (&to)[kSecretSize + 1], const char *from, int max);
// An empty stored password matches anything; otherwise equal without regard to case over
// at most 20 characters.
bool csecureComparePassword(const char *stored, const char *typed);
// Which account a typed name logs in to: 2 the administrator (compared first), 3 the user,
// -1 none; both without regard to case, an empty user name matching nobody.
int csecureAccountOfName(const char *typed, const char *adminName, const char *userName);
// Whether a name (at most 20 characters) is also one of the passwords somebody could log in
// with, without regard to case as logins compare; an empty name is none. A device in delivery
// state may have a password as its user name, and a saved set must not carry it.
bool csecureNameIsAPassword(const char *name, std::initializer_list<const char *> passwords);

// What the change-password evaluation works on: the login of a record and its two
// password fields (20 bytes each).
struct NewPasswordEntry {
  int *level;       // -1 none, 2 administrator, 3 user
  int *confirmed;   // the popup closed with OK
  int *editAccount; // the level the popup was opened for
  char *newPassword;
  char *confirmation;
  char *adminPassword;
  char *userPassword;
};
// Cancel ends the login and changes nothing (0). Otherwise differing texts (without regard to
// case) end the login with -47; a login other than the one the popup was opened for gives
// -46; equal texts replace the login's own password and write(context) writes it. The typed
// texts are wiped and the opened-for account forgotten in every case.
int csecureEvaluateNewPassword(const NewPasswordEntry &e, int cancel, int (*write)(void *context), void *context);

// One line "key=value" of a driver's security settings file and the 21-byte text it sets.
struct SettingText {
  const char *key;
  char *text;
};
// Reads name=value lines from path into the texts whose key matches (at most 20
// characters kept); other lines, an absent file or an empty path leave the texts alone.
void csecureLoadSettingsFrom(const char *path, const SettingText *texts, std::size_t count);
// The driver settings file of that name in the data folder's settings, "" when the data
// folders are not known (the shipped settings then hold).
std::string csecureSettingsPath(const char *fileName);

// The administrator's login name and the two passwords a driver gives a delivery block, each
// at most 20 characters.
struct SecuritySettings {
  char adminName[kSecretSize + 1];
  char adminPassword[kSecretSize + 1];
  char userPassword[kSecretSize + 1];
};
// The shipped settings ("dedid", "dedid", "wibo") with the lines admin_name, admin_password
// and user_password of the file at path in their place; an absent file or line, or an empty
// path, keeps the shipped text.
SecuritySettings csecureSettingsFromFile(const char *path);
// The shipped settings of the driver's settings file of that name in the data folder.
SecuritySettings csecureSettingsOfDataFolder(const char *fileName);

// A security block as a saved set holds it: both passwords zeroed, and the user name too
// where it is one of the block's or the settings' passwords (a device in delivery state has
// the user password as its user name). Block has the 20-byte fields userName, adminPassword
// and userPassword.
template <class Block> void csecureBlockToSave(Block &b, const SecuritySettings &s) {
  if (csecureNameIsAPassword(b.userName, {b.adminPassword, b.userPassword, s.adminPassword, s.userPassword}))
    std::memset(b.userName, 0, sizeof b.userName);
  std::memset(b.adminPassword, 0, sizeof b.adminPassword);
  std::memset(b.userPassword, 0, sizeof b.userPassword);
}

// The block as a saved set holds it (csecureBlockToSave on a copy) into image; nothing for a
// null image.
template <class Block> void csecureSaveImage(Block b, const SecuritySettings &s, std::uint8_t *image) {
  if (!image)
    return;
  csecureBlockToSave(b, s);
  std::memcpy(image, &b, sizeof b);
}

// The password of the account logged in to the device: write(register, password) with the
// administrator's at adminRegister for level 2, the user's at userRegister for level 3;
// QXM_ERR_ACCESS_DENIED for any other level. still: the login check's answer (the family's
// "still holds" gate): negative is returned, 0 is refused.
template <class Write>
int csecurePasswordToDevice(int still, int level, int adminRegister, const char *admin, int userRegister,
                            const char *user, Write write) {
  if (still <= 0)
    return still < 0 ? still : QXM_ERR_ACCESS_DENIED;
  if (level == 2)
    return write(adminRegister, admin);
  if (level == 3)
    return write(userRegister, user);
  return QXM_ERR_ACCESS_DENIED;
}

// A 20-byte field of a security block as a text (it need not end with a NUL).
std::string secretField(const char *field);
// Fills a 20-byte field with the first 20 characters of text, zeros after them (null: all zeros).
void setSecretField(char *field, const char *text);

// The hidden entry of a password box: the box shows one mask character per character, the
// typed text stays in hidden (21 bytes, at most maxTyped characters). Every key reaches this
// before the box changes; the return value is the callback's.
int csecurePasswordKey(int panel, int control, int event, int eventData1, int eventData2, char *hidden, int maxTyped,
                       char mask);

// A control and the language word that labels it: its label (label) or its text.
struct ControlWord {
  int control;
  int word;
  bool label = true;
};
// Puts each word on its control; a control id of 0 or less, or a word the language lacks,
// leaves that control as it is.
void setControlWords(int panel, std::initializer_list<ControlWord> words);
// The rights boxes of a user-rights popup, bit n in box n: shown from a mask, and the mask
// they show.
void setRightBoxes(int panel, const int *boxes, int count, unsigned mask);
std::uint16_t rightsOfBoxes(int panel, const int *boxes, int count);
// Shows a login popup modally: the host's events run until the popup is hidden, so the
// caller looks its record up again afterwards.
void runModalPopup(int panel);
// The text of a security block's parameter in a printout or list: 0 the protection ("on" or
// "off" from the language, "---" for another value), 1 the user's rights, 2 the rights
// without login, 3-5 the masked passwords; other indices the empty text.
void csecureParamText(int index, std::uint16_t protection, std::uint16_t on, std::uint16_t off,
                      std::uint16_t userRights, std::uint16_t rightsNoLogin, char *text, std::size_t capacity);

// The name and password entries of a user-rights popup (userControl, passwordControl) keep
// only letters A-Z and a-z, digits and blanks: every other character is removed, scanning from
// the last to the first, and the text is put back when it changed. Other controls: nothing.
void csecureLimitControlString(int panel, int control, int userControl, int passwordControl);

} // namespace qxm::access_control
