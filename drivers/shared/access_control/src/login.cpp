// The login steps the drivers share: the password comparison, the handling of typed secrets,
// the settings file of a driver's built-in credentials and the hidden password entry.
#include "qxm/access_control/secure.h"

#include <qxm/abi/errors.h>
#include <qxm/core/key_value.h>
#include <qxm/ui/keys.h>
#include <qxm/sys/paths.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <fstream>
#include <string>
#include <strings.h>

namespace qxm::access_control {

void wipe(char *text, std::size_t size) {
  volatile char *p = text;
  for (std::size_t i = 0; i < size; ++i)
    p[i] = 0;
}

void copyTyped(char (&to)[kSecretSize + 1], const char *from, int max) {
  std::memset(to, 0, sizeof to);
  if (from)
    std::memcpy(to, from, strnlen(from, static_cast<std::size_t>(max < kSecretSize ? max : kSecretSize)));
}

bool csecureComparePassword(const char *stored, const char *typed) {
  const std::size_t n = strnlen(stored, kSecretSize);
  if (n == 0)
    return true;
  const std::size_t t = typed ? strnlen(typed, kSecretSize + 1) : 0;
  return t == n && strncasecmp(stored, typed, n) == 0;
}

std::string csecureSettingsPath(const char *fileName) {
  const auto folders = sys::dataFolders();
  return folders ? (folders.value().settings / fileName).string() : std::string();
}

bool csecureNameIsAPassword(const char *name, std::initializer_list<const char *> passwords) {
  const std::size_t n = name ? strnlen(name, kSecretSize) : 0;
  if (n == 0)
    return false;
  for (const char *password : passwords)
    if (password && strnlen(password, kSecretSize) == n && strncasecmp(name, password, n) == 0)
      return true;
  return false;
}

int csecureAccountOfName(const char *typed, const char *adminName, const char *userName) {
  const std::string name = typed ? std::string(typed, strnlen(typed, kSecretSize)) : std::string();
  const std::string user = userName ? std::string(userName, strnlen(userName, kSecretSize)) : std::string();
  if (adminName && strcasecmp(name.c_str(), adminName) == 0)
    return 2;
  if (!user.empty() && strcasecmp(name.c_str(), user.c_str()) == 0)
    return 3;
  return -1;
}

void csecureLoadSettingsFrom(const char *path, const SettingText *texts, std::size_t count) {
  if (!path || !*path)
    return;
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const core::KeyValue &entry : core::keyValueLines(text)) {
    const std::string_view value = entry.value;
    for (std::size_t i = 0; i < count; ++i)
      if (entry.key == texts[i].key) {
        std::memset(texts[i].text, 0, kSecretSize + 1);
        std::memcpy(texts[i].text, value.data(), value.size() < kSecretSize ? value.size() : kSecretSize);
      }
  }
}

SecuritySettings csecureSettingsFromFile(const char *path) {
  SecuritySettings s{};
  std::snprintf(s.adminName, sizeof s.adminName, "%s", "dedid");
  std::snprintf(s.adminPassword, sizeof s.adminPassword, "%s", "dedid");
  std::snprintf(s.userPassword, sizeof s.userPassword, "%s", "wibo");
  const SettingText texts[] = {
      {"admin_name", s.adminName}, {"admin_password", s.adminPassword}, {"user_password", s.userPassword}};
  csecureLoadSettingsFrom(path, texts, std::size(texts));
  return s;
}

SecuritySettings csecureSettingsOfDataFolder(const char *fileName) {
  const std::string path = csecureSettingsPath(fileName);
  return csecureSettingsFromFile(path.empty() ? nullptr : path.c_str());
}

std::string secretField(const char *field) { return std::string(field, strnlen(field, kSecretSize)); }

void setSecretField(char *field, const char *text) {
  std::memset(field, 0, kSecretSize);
  if (text)
    std::memcpy(field, text, strnlen(text, kSecretSize));
}

int csecureEvaluateNewPassword(const NewPasswordEntry &e, int cancel, int (*write)(void *context), void *context) {
  int result = 0;
  if (cancel) {
    *e.confirmed = 0;
    *e.level = -1;
  } else {
    *e.confirmed = 1;
    if (strncasecmp(e.newPassword, e.confirmation, kSecretSize) != 0) {
      *e.level = -1;
      result = QXM_ERR_PASSWORDS_DIFFER;
    } else if (*e.level < 0 || *e.level != *e.editAccount) {
      // The login changed since the popup opened: the password belongs to another account.
      result = QXM_ERR_ACCESS_DENIED;
    } else {
      char *field = *e.level == 2 ? e.adminPassword : e.userPassword;
      std::memset(field, 0, kSecretSize);
      std::memcpy(field, e.newPassword, strnlen(e.newPassword, kSecretSize));
      result = write(context);
    }
  }
  wipe(e.newPassword, kSecretSize + 1);
  wipe(e.confirmation, kSecretSize + 1);
  *e.editAccount = -1;
  return result;
}

int csecurePasswordKey(int panel, int control, int event, int eventData1, int eventData2, char *hidden, int maxTyped,
                       char mask) {
  const int length = static_cast<int>(strnlen(hidden, kSecretSize));
  int start = 0;
  int selected = 0;
  GetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_START, &start);
  GetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_LENGTH, &selected);
  const bool all = length > 0 && start == 0 && selected >= length;
  if (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK)
    return 1; // the caret stays where it is
  if (event != EVENT_KEYPRESS)
    return 0;
  const int key = eventData1;
  const int ascii = key & VAL_ASCII_KEY_MASK;
  const int vkey = key & VAL_VKEY_MASK;
  const auto swallow = [&] { SetKeyPressEventKey(eventData2, 0); };
  if (key & VAL_MENUKEY_MODIFIER) {
    swallow(); // no paste, no cut, no copy
    return 0;
  }
  if (!all)
    SetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_START, length);
  if (vkey == 0 && ascii >= 0x20) {
    if (all) {
      std::memset(hidden, 0, kSecretSize + 1);
      SetCtrlVal(panel, control, "");
    } else if (length >= maxTyped) {
      Beep();
      swallow();
      return 0;
    }
    const int at = all ? 0 : length;
    hidden[at] = static_cast<char>(ascii);
    SetKeyPressEventKey(eventData2, mask);
    return 0;
  }
  switch (vkey) {
  case VAL_BACKSPACE_VKEY:
    if (all)
      std::memset(hidden, 0, kSecretSize + 1);
    else if (length > 0)
      hidden[length - 1] = 0;
    break;
  case VAL_FWD_DELETE_VKEY:
  case VAL_UP_ARROW_VKEY:
  case VAL_DOWN_ARROW_VKEY:
  case VAL_LEFT_ARROW_VKEY:
  case VAL_INSERT_VKEY:
  case VAL_HOME_VKEY: swallow(); break;
  case VAL_RIGHT_ARROW_VKEY:
  case VAL_END_VKEY:
    if (!all)
      swallow();
    break;
  default: break;
  }
  return 0;
}

void csecureLimitControlString(int panel, int control, int userControl, int passwordControl) {
  if (control <= 0 || (control != userControl && control != passwordControl))
    return;
  std::string text;
  GetCtrlVal(panel, control, &text);
  bool changed = false;
  for (std::size_t i = text.size(); i-- > 0;)
    if (SonderZeichen(static_cast<unsigned char>(text[i]))) {
      text.erase(i, 1);
      changed = true;
    }
  if (changed)
    SetCtrlVal(panel, control, text.c_str());
  wipe(text.data(), text.size());
}

} // namespace qxm::access_control
