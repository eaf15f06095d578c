#pragma once
// The host's language service: one language file loaded at a time, words by number, the name
// file for "[IDLA_...]" tokens, the start language and changing the language at run time.
//
// "folder" is the program folder; an empty path means file names relative to the working folder.
#include <qxm/host/hook.h>
#include "qxm/abi/errors.h"
#include "qxm/core/lang.h"
#include "qxm/core/words.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qxm::host {

// Language words the service itself uses.
inline constexpr int kWordLanguageMenu = LW(1); // the title of the language menu item
inline constexpr int kWordErrorTitle = LW(35);  // the title of the language error popup

// Result codes of loading (the error codes of the system's error table).
inline constexpr int kSprachMissing = -1;                      // file missing or empty
inline constexpr int kSprachUnreadable = -2;                   // not readable, or no language file at all
inline constexpr int kSprachNoSuchFile = QXM_ERR_FILE_MISSING; // the requested language has no file

// The enumeration of language ids offered in settings records: {language id, word of its name}.
struct SprachEnum {
  unsigned short id;
  unsigned short word;
};
extern const SprachEnum sprachEnumList[9];

// The file of a language below the folder ("Language/LangGERMAN.txt"); any other id: English's.
std::filesystem::path sprachFileName(int langId, const std::filesystem::path &folder);

int sprachInit(int langId, int panel, int menuItem, void (*refresh)(), const std::filesystem::path &folder);
int sprachChangeLanguage(int langId, const std::filesystem::path &folder);
int sprachLoadFile(const std::filesystem::path &folder);
// Word n, or nullptr when nothing is loaded or n lies outside 1..sprachGetAnzahl(). The text is
// valid until the next language change: holders copy what they keep.
const char *sprachGetWord(int n);
// Copies word n into buffer (at most size - 1 bytes and a zero); a missing word gives "".
void sprachGetExpression(int n, char *buffer, std::size_t size);
int sprachGetLangId();
int GetLanguageId();
void sprachSetLangId(int langId);
int sprachGetAnzahl();
int sprachExist(int langId, const std::filesystem::path &folder);
int sprachVorhanden(const std::filesystem::path &folder);
int sprachWindowsLangID();
// The upper-case English name of the system language, for the report log header.
std::string sprachGetWinLanguage();
const char *sprachLanguageName(int langId);

int sprachLoadIdNames(const std::filesystem::path &folder);
// The 0-based index of the name, or -1; searches no further than the loaded language's words.
int sprachGetIdFromName(std::string_view name);
// Replaces every "[IDLA_...]" token by its word; 1 when at least one was replaced. An unknown
// name stops the replacement there (a line on the standard output, result 0).
int sprachReplaceIdStrings(std::string &text);

// The language-aware error popup installed for ShowError: word, then the extra text.
void sprachErrorPopup(int code, int word, const char *extra);

void sprachFree();
void sprachClose();

// The language menu and the main menu bar are not part of this module; start-up connects them.
struct SprachMenuHooks {
  Hook<int(int panel, int menuItem), -1> build; // -> the menu bar handle or a negative code
  Hook<void(int menuBar)> refresh;              // texts, check marks and flag
  Hook<void(int menuBar, int charset)> setMenuBarCharset;
};
void sprachSetMenuHooks(SprachMenuHooks hooks);
const SprachMenuHooks &sprachMenuHooks();
int sprachMenubar();
// The program folder given to sprachInit.
const std::filesystem::path &sprachFolder();
// Where the system language comes from (the desktop locale unless tests pin it).
void sprachSetSystemLanguage(std::function<int()> source);
// The refresh callback given to sprachInit, or nullptr.
void (*sprachRefreshCallback())();

} // namespace qxm::host
