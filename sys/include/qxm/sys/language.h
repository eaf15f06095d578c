#pragma once
// The system language as a primary language id (7 German, 9 English, 10 Spanish, 12 French,
// 16 Italian, 19 Dutch, 25 Russian, 29 Swedish, ...).
#include <string_view>

namespace qxm::sys {

inline constexpr int kLanguageUnknown = 0;
inline constexpr int kLanguageEnglish = 9;

// The primary language id of a locale name such as "de_DE.UTF-8", "sv" or "pt_BR@euro".
// "C", "POSIX" and an empty name are English; a language without an id is kLanguageUnknown.
int languageIdFromLocale(std::string_view localeName);
// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set and non-empty.
int systemLanguageId();

} // namespace qxm::sys
