#pragma once
// The main window "TST" (device tree, splitter, picture panel "P2"), its layout, its
// callbacks (resize, dropped files, quit) and the wiring of the host's modules to it.
#include <filesystem>
#include <string>
#include <vector>

namespace qxm::host {

// Control ids of the main panel and of the picture panel.
extern int TST_SPLITTER, TST_QUIR, TST_TREE, TST_SPACE, TST_TIMER;
extern int P2_PICTURE, P2_TEXTMSG;

inline constexpr int kMainHeight = 803, kMainWidth = 1001;
inline constexpr int kSplitterLeft = 237;
inline constexpr int kMainBackColor = 0xF5F5DC; // beige

int BuildTST(int parent);
int BuildP2(int parent);
void RedrawPanel2(int panel);
int do_MainPanel(int panel, int event, void *callbackData, int eventData1, int eventData2);
int do_Splitter(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_Quit(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_Space(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// A dropped file's destination.
enum class DropKind { background, systemFile, deviceFile, ignored };
// Pictures (.jpg, .bmp, .wmf, .lnk by the name's extension, any case) become the background;
// other files are a system file on an empty table, else a file of the current device.
DropKind dropKindOf(const std::filesystem::path &file, int tableCount);
// Handles the names in order; an error is shown and the next name follows.
void mainDropFiles(const std::vector<std::string> &files);

// Connects the tree, the menus, the application events and the settings to the driver host,
// the device table, the interface layer, the file host and the error panel.
void mainConnectHooks();
// The window-system calls of start-up that belong to the main window: the picture panel on
// the splitter and the background picture.
void mainBindPlatform();
// The download panel of the update module, built at start-up (its module stays unwired).
int mainBuildDownloadPanel(int parent);

} // namespace qxm::host
