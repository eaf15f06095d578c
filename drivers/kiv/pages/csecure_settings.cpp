// The delivery access texts of a Kiv device: one settings table for the delivery state, the
// device-information block and the security page. They stand in a settings file when the
// user keeps one; otherwise the device's factory texts hold.
#include "qxm/kiv/pages/csecure.h"

#include <qxm/access_control/secure.h>

#include <cstring>
#include <string>

namespace qxm::kiv {

namespace {
// The shared reader fills texts of the shared secret size.
static_assert(kAccessTextSize == access_control::kSecretSize);
constexpr const char *kSettingsFile = "KivTreiber.security";
constexpr const char *kKeys[kAccessTexts] = {"password0", "name0", "password1", "name1",
                                             "password2", "name2", "password3", "name3"};
// The factory texts: the administrator's, then each user's name doubling as password.
constexpr const char *kFactory[kAccessTexts] = {"dedid", "dedid", "kolb6", "kolb6", "mivo7", "mivo7", "pesk8", "pesk8"};

void setText(char *to, const std::string &value) {
  std::memset(to, 0, kAccessTextSize + 1);
  std::memcpy(to, value.data(), value.size() < kAccessTextSize ? value.size() : kAccessTextSize);
}

KivAccessSettings factory() {
  KivAccessSettings s;
  for (int i = 0; i < kAccessTexts; ++i)
    setText(s.texts[i], kFactory[i]);
  return s;
}

KivAccessSettings &settings() {
  static KivAccessSettings s = factory();
  return s;
}
} // namespace

const KivAccessSettings &csecureAccessDefaults() { return settings(); }

const char *csecureAdminLoginName() { return settings().texts[kivNameText(0)]; }

void csecureLoadSettingsFrom(const char *path) {
  KivAccessSettings s = factory();
  access_control::SettingText texts[kAccessTexts];
  for (int i = 0; i < kAccessTexts; ++i)
    texts[i] = {kKeys[i], s.texts[i]};
  access_control::csecureLoadSettingsFrom(path, texts, kAccessTexts);
  settings() = s;
}

void csecureLoadSettings() {
  const std::string path = access_control::csecureSettingsPath(kSettingsFile);
  csecureLoadSettingsFrom(path.empty() ? nullptr : path.c_str());
}

} // namespace qxm::kiv
