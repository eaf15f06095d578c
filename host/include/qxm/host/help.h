#pragma once
// The host's help: one folder of HTML pages per language below Doku/ (a page per help context id
// and an index), opened with the desktop's opener; languages without pages use English's.
#include <filesystem>
#include <functional>
#include <string>

namespace qxm::host {

// The help topic of the printed configuration.
inline constexpr int kHelpKonfig = 1001;

// The help folder name of a language ("Doku/Help_GERMAN"); ids without their own help: English.
std::filesystem::path hlpFolderFor(int langId);

// The folder relative paths are resolved against (the program folder).
void hlpSetProgramFolder(const std::filesystem::path &folder);
// The help folder in use, relative to the program folder (initially English's).
void hlpSetFileName(const std::filesystem::path &name);
const std::filesystem::path &hlpFileName();
// Chooses the help folder of the current language: its own when it exists, else English's.
void hlpSetLanguage();

// The page of a topic in a help folder: "<id>.html", else the folder's index; empty when neither
// exists.
std::filesystem::path hlpTopicPage(const std::filesystem::path &helpFolder, int contextId);

// Opens topic contextId of the given help folder, or of the current language's when folder is
// empty. 0, -26 when there is no page, or the opener's failure.
int hlpDisplay(const std::filesystem::path &folder, int contextId);
int hlpKonfigPreview();
// As hlpDisplay on the current language's folder, the opener watched until it has either failed
// or started a browser; page receives the page asked for (also when it is missing).
int hlpDisplayWatched(int contextId, std::filesystem::path *page);
// Opens the index page of the folder, or of the current language's.
int hlpContents(const std::filesystem::path &folder);
// Opens a document, folder or address with the desktop; the text is one argument of the opener,
// never a command line. A failing opener is logged.
int hlpShowExplorer(const std::string &target, int panel);

// The maker's web address: the first line of Doku/homepage.txt; "" when missing or empty (the
// homepage item is then dimmed).
std::string hlpHomepage();
// What the help menu's "Inhalt" and "Homepage" do.
int hlpShowContents();
int hlpOpenHomepage();

// Replaces the desktop opener (tests record); an empty one restores it. Returns 0 or a
// negative code.
using HlpOpener = std::function<int(const std::string &target)>;
void hlpSetOpener(HlpOpener opener);

} // namespace qxm::host
