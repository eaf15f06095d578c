// The host's language service.
#include "qxm/host/sprach.h"

#include "qxm/core/lang_file.h"
#include "qxm/core/words.h"
#include "qxm/host/err.h"
#include "qxm/sys/language.h"
#include "qxm/ui/ui.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;
using namespace qxm::core;

namespace qxm::host {

const SprachEnum sprachEnumList[9] = {
    {kLangGerman, LW(3)},  {kLangEnglish, LW(4)}, {kLangSpanish, LW(7)},   {kLangFrench, LW(5)},  {kLangItalian, LW(6)},
    {kLangSpanish, LW(7)}, {kLangDutch, LW(8)},   {kLangRussian, LW(967)}, {kLangSwedish, LW(9)},
};

namespace {

struct State {
  int langId = kLangEnglish;
  WordTable words;
  WordTable names;
  int menuBar = -1;
  fs::path folder;
  void (*refresh)() = nullptr;
  SprachMenuHooks hooks;
  std::function<int()> systemLanguage;
};

State &st() {
  static State s;
  return s;
}

// Reads a whole file: -1 when it is missing or empty, -2 when it cannot be read.
int readWhole(const fs::path &path, std::string &out) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size == 0)
    return kSprachMissing;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return kSprachUnreadable;
  out.resize(static_cast<size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(size));
  if (in.gcount() <= 0)
    return kSprachUnreadable;
  out.resize(static_cast<size_t>(in.gcount()));
  return 0;
}

void refreshMenu() {
  if (st().menuBar >= 0)
    st().hooks.refresh(st().menuBar);
}

} // namespace

fs::path sprachFileName(int langId, const fs::path &folder) { return folder / "Language" / languageFileName(langId); }

int sprachExist(int langId, const fs::path &folder) {
  std::error_code ec;
  return fs::is_regular_file(sprachFileName(langId, folder), ec) ? 1 : 0;
}

int sprachVorhanden(const fs::path &folder) {
  for (int id : kLanguageSearchOrder)
    if (sprachExist(id, folder))
      return id;
  return 0;
}

int sprachWindowsLangID() {
  const int id = st().systemLanguage ? st().systemLanguage() : qxm::sys::systemLanguageId();
  return id & kLangIdMask;
}

void sprachSetSystemLanguage(std::function<int()> source) { st().systemLanguage = std::move(source); }

int sprachLoadFile(const fs::path &folder) {
  std::string bytes;
  const int rc = readWhole(sprachFileName(st().langId, folder), bytes);
  if (rc < 0)
    return rc;
  st().words.assign(std::move(bytes));
  return 0;
}

int sprachChangeLanguage(int langId, const fs::path &folder) {
  if (langId == kLangNone)
    return 0;
  if (!sprachExist(langId == -1 ? kLangEnglish : langId, folder))
    return kSprachNoSuchFile;
  const int newId = langId == -1 ? sprachWindowsLangID() : langId;
  // The new file is read before the old words go, so a failing load keeps language and words.
  std::string bytes;
  const int rc = readWhole(sprachFileName(newId, folder), bytes);
  if (rc < 0)
    return rc;
  st().words.assign(std::move(bytes));
  st().langId = newId;
  // Popups carry no character set of their own: they take the language's, and the words
  // of the platform's file dialog and question box.
  SetSystemAttribute(ATTR_LANGUAGE_CHARSET, characterSetId(newId));
  std::string popupTexts;
  for (int word = LW(2402); word <= LW(2409); ++word) {
    const char *w = st().words.word(word);
    popupTexts += std::string(w ? w : "") + (word < LW(2409) ? "\n" : "");
  }
  SetSystemAttribute(ATTR_POPUP_TEXTS, popupTexts);
  if (st().menuBar >= 0)
    st().hooks.setMenuBarCharset(st().menuBar, characterSetId(newId));
  refreshMenu();
  return 0;
}

int sprachInit(int langId, int panel, int menuItem, void (*refresh)(), const fs::path &folder) {
  st().refresh = refresh;
  st().folder = folder;
  int rc = sprachLoadIdNames(folder);
  if (rc < 0)
    return rc;
  int fallback = sprachVorhanden(folder);
  if (fallback == 0)
    return kSprachUnreadable;
  if (sprachExist(kLangEnglish, folder))
    fallback = kLangEnglish;
  int current = langId > 0 ? langId : sprachWindowsLangID();
  if (!languageInfo(current) || !sprachExist(current, folder))
    current = fallback;
  // Without a menu to build, the menu bar built before (if any) stays.
  if (st().hooks.build)
    st().menuBar = st().hooks.build(panel, menuItem);
  rc = sprachChangeLanguage(current, folder);
  if (rc < 0)
    return rc;
  refreshMenu();
  return rc;
}

const char *sprachGetWord(int n) { return st().words.word(n); }

void sprachGetExpression(int n, char *buffer, size_t size) {
  if (!buffer || size == 0)
    return;
  const char *w = sprachGetWord(n);
  const size_t len = w ? std::min(std::strlen(w), size - 1) : 0;
  if (len)
    std::memcpy(buffer, w, len);
  buffer[len] = '\0';
}

int sprachGetLangId() { return st().langId; }
int GetLanguageId() { return st().langId; }

void sprachSetLangId(int langId) {
  st().langId = langId;
  refreshMenu();
}

int sprachGetAnzahl() { return st().words.count(); }

int sprachLoadIdNames(const fs::path &folder) {
  std::string bytes;
  const int rc = readWhole(folder / "Language" / "LangID.txt", bytes);
  if (rc < 0)
    return rc;
  st().names.assign(std::move(bytes), kMaxWords, WordTable::Overflow::Ignore);
  return 0;
}

int sprachGetIdFromName(std::string_view name) {
  const int n = std::min(st().names.count(), st().words.count());
  for (int i = 0; i < n; ++i)
    if (name == st().names.word(i + 1))
      return i;
  return -1;
}

int sprachReplaceIdStrings(std::string &text) {
  static constexpr std::string_view kOpen = "[IDLA_";
  int replaced = 0;
  size_t pos = 0;
  for (;;) {
    const size_t open = text.find(kOpen, pos);
    if (open == std::string::npos)
      break;
    const size_t close = text.find(']', open + kOpen.size());
    if (close == std::string::npos)
      break;
    const std::string name = text.substr(open + 1, close - open - 1);
    const int index = sprachGetIdFromName(name);
    if (index < 0) {
      // Written as data, never as a format.
      std::fputs("nicht gefunden : ", stdout);
      std::fwrite(name.data(), 1, name.size(), stdout);
      std::fputs("\r\n", stdout);
      return 0;
    }
    const char *word = sprachGetWord(index + 1);
    text.replace(open, close - open + 1, word);
    pos = open + std::strlen(word);
    replaced = 1;
  }
  return replaced;
}

void sprachErrorPopup(int code, int word, const char *extra) {
  const char *w = sprachGetWord(word);
  std::string message = w ? w : GetErrorMessage(code);
  if (extra)
    message += extra;
  const char *title = sprachGetWord(kWordErrorTitle);
  errMessage(title ? title : "Error", message);
  errReport(code, message);
}

void sprachFree() { st().words.clear(); }

void sprachClose() {
  st().names.clear();
  st().words.clear();
}

void sprachSetMenuHooks(SprachMenuHooks hooks) { st().hooks = std::move(hooks); }
const SprachMenuHooks &sprachMenuHooks() { return st().hooks; }
int sprachMenubar() { return st().menuBar; }
const fs::path &sprachFolder() { return st().folder; }
void (*sprachRefreshCallback())() { return st().refresh; }

namespace {
struct WinLanguage {
  int id;
  const char *name;
};
// The blanks behind some names belong to them.
constexpr WinLanguage kWinLanguages[] = {
    {1, "ARABIC"},     {2, "BULGARIAN"},   {3, "CATALAN"},     {4, "CHINESE"},     {5, "CZECH"},      {6, "DANISH"},
    {7, "GERMAN"},     {8, "GREEK "},      {9, "ENGLISH"},     {10, "SPANISH"},    {11, "FINNISH "},  {12, "FRENCH"},
    {13, "HEBREW"},    {14, "HUNGARIAN"},  {15, "ICELANDIC "}, {16, "ITALIAN"},    {17, "JAPANESE"},  {18, "KOREAN"},
    {19, "DUTCH  "},   {20, "NORWEGIAN"},  {21, "POLISH"},     {22, "PORTUGUESE"}, {24, "ROMANIAN"},  {25, "RUSSIAN"},
    {26, "CROATIAN"},  {27, "SLOVAK "},    {28, "ALBANIAN"},   {29, "SWEDISH"},    {30, "THAI"},      {31, "TURKISH "},
    {32, "URDU"},      {33, "INDONESIAN"}, {34, "UKRAINIAN"},  {35, "BELARUSIAN"}, {36, "SLOVENIAN"}, {37, "ESTONIAN"},
    {38, "LATVIAN"},   {39, "LITHUANIAN"}, {41, "FARSI"},      {42, "VIETNAMESE"}, {43, "ARMENIAN"},  {44, "AZERI"},
    {45, "BASQUE"},    {47, "MACEDONIAN"}, {54, "AFRIKAANS"},  {55, "GEORGIAN"},   {56, "FAEROESE"},  {57, "HINDI"},
    {62, "MALAY"},     {63, "KAZAK"},      {65, "SWAHILI"},    {67, "UZBEK"},      {68, "TATAR"},     {69, "BENGALI"},
    {70, "PUNJABI"},   {71, "GUJARATI"},   {72, "ORIYA "},     {73, "TAMIL"},      {74, "TELUGU "},   {75, "KANNADA"},
    {76, "MALAYALAM"}, {77, "ASSAMESE"},   {78, "MARATHI"},    {79, "SANSKRIT"},   {87, "KONKANI"},   {88, "MANIPURI"},
    {89, "SINDHI"},    {96, "KASHMIRI"},   {97, "NEPALI"},
};
} // namespace

const char *sprachLanguageName(int langId) {
  for (const auto &l : kWinLanguages)
    if (l.id == langId)
      return l.name;
  return "UNKNOWN";
}

std::string sprachGetWinLanguage() { return sprachLanguageName(sprachWindowsLangID()); }

} // namespace qxm::host
