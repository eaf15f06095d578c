// The host's help.
#include "qxm/host/help.h"

#include "qxm/core/lang.h"
#include "qxm/abi/errors.h"
#include "qxm/host/report.h"
#include "qxm/host/sprach.h"
#include "qxm/sys/shell.h"

#include <chrono>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;
using namespace qxm::core;

namespace qxm::host {

namespace {

// How long the desktop's opener is watched for the help's contents: one that finds no browser
// ends within it with an error (xdg-open tries its fallbacks and gives up); one still running
// then has started a browser.
constexpr std::chrono::milliseconds kOpenSettle(1500);

struct State {
  fs::path programFolder;
  fs::path fileName = "Doku/Help_ENGLISH";
  HlpOpener opener;
};

State &st() {
  static State s;
  return s;
}

fs::path resolve(const fs::path &p) { return p.is_absolute() ? p : st().programFolder / p; }

bool isDir(const fs::path &p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool isFile(const fs::path &p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// Hands the target to the test's opener or the desktop's, which is watched for `settle`.
int show(const std::string &target, std::chrono::milliseconds settle) {
  if (target.empty())
    return QXM_ERR_BAD_PARAMETER;
  if (st().opener)
    return st().opener(target);
  const qxm::sys::Status opened = qxm::sys::openWithDesktop(target, settle);
  if (opened)
    return 0;
  reportErrorString(QXM_ERR_SOFTWARE, opened.error().c_str());
  return QXM_ERR_SOFTWARE;
}

int open(const fs::path &page, std::chrono::milliseconds settle = std::chrono::milliseconds(0)) {
  if (page.empty())
    return kSprachNoSuchFile;
  // An absolute path never looks like an option to the opener.
  return show(fs::absolute(page).string(), settle);
}

} // namespace

fs::path hlpFolderFor(int langId) {
  switch (langId) {
  case kLangGerman: return "Doku/Help_GERMAN";
  case kLangSpanish: return "Doku/Help_SPANISH";
  case kLangFrench: return "Doku/Help_FRENCH";
  case kLangItalian: return "Doku/Help_ITALIAN";
  case kLangDutch: return "Doku/Help_DUTCH";
  case kLangRussian: return "Doku/Help_RUSSIAN";
  default: return "Doku/Help_ENGLISH";
  }
}

void hlpSetProgramFolder(const fs::path &folder) { st().programFolder = folder; }
void hlpSetFileName(const fs::path &name) { st().fileName = name; }
const fs::path &hlpFileName() { return st().fileName; }

void hlpSetLanguage() {
  const fs::path own = hlpFolderFor(GetLanguageId());
  const fs::path english = hlpFolderFor(kLangEnglish);
  st().fileName = own != english && isDir(resolve(own)) ? own : english;
}

fs::path hlpTopicPage(const fs::path &helpFolder, int contextId) {
  const fs::path folder = resolve(helpFolder);
  fs::path page = folder / (std::to_string(contextId) + ".html");
  if (isFile(page))
    return page;
  page = folder / "index.html";
  return isFile(page) ? page : fs::path();
}

int hlpDisplay(const fs::path &folder, int contextId) {
  hlpSetLanguage();
  return open(hlpTopicPage(folder.empty() ? st().fileName : folder, contextId));
}

int hlpKonfigPreview() { return hlpDisplay({}, kHelpKonfig); }

int hlpDisplayWatched(int contextId, std::filesystem::path *page) {
  hlpSetLanguage();
  const fs::path shown = hlpTopicPage(st().fileName, contextId);
  if (page)
    *page = shown.empty() ? resolve(st().fileName) / (std::to_string(contextId) + ".html") : shown;
  return open(shown, kOpenSettle);
}

int hlpContents(const fs::path &folder) {
  const fs::path page = resolve(folder.empty() ? st().fileName : folder) / "index.html";
  return open(isFile(page) ? page : fs::path());
}

int hlpShowExplorer(const std::string &target, int /*panel*/) { return show(target, std::chrono::milliseconds(0)); }

std::string hlpHomepage() {
  std::ifstream in(resolve("Doku/homepage.txt"), std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line))
    return {};
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos)
    return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// The contents are asked for from the menu, where nothing else would show that no browser
// came up: the opener is watched until it has either failed or started one.
int hlpShowContents() {
  hlpSetLanguage();
  const fs::path page = resolve(st().fileName) / "index.html";
  return open(isFile(page) ? page : fs::path(), kOpenSettle);
}

int hlpOpenHomepage() {
  const std::string address = hlpHomepage();
  return address.empty() ? QXM_ERR_FILE_MISSING : hlpShowExplorer(address, 0);
}

void hlpSetOpener(HlpOpener opener) { st().opener = std::move(opener); }

} // namespace qxm::host
