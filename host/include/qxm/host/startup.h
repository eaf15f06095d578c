#pragma once
// The host's entry and exit: the splash panel, the data folders, the ordered start-up
// sequence that builds the main window and brings up every host service, and the ordered,
// once-only shut-down.
//
// The services that start-up calls and that other modules own are reached through
// StartupServices; the window-system calls through StartupPlatform. An empty slot is a
// stand-in that does nothing and succeeds, so the sequence stays whole while the real
// entry points are being built.
#include <qxm/host/hook.h>
#include <filesystem>
#include <functional>
#include <string>

namespace qxm::host {

// Host globals; a panel handle is negative while the panel does not exist.
extern int startupPanel;
extern int startupTicks;
extern int mainPanel;
extern int panelBitmap;
extern int downloadPanel;
extern int mainMenuHandle;
extern int ctrlTree;
extern int mainClosed;
// The program folder: every relative name of the host (pictures, language and help files)
// is resolved against it; the working folder is never changed.
extern std::filesystem::path StartupPath;
inline constexpr const char *ProgramName = "QX-Manager";

// Splash bitmap and background pictures.
inline constexpr const char *kSplashBitmap = "QxManager.Bmp";
inline constexpr const char *kBackgroundPicture = "Background.jpg";
inline constexpr const char *kHeaderPicture = "Kopf.jpg";
// The splash closes on the fourth tick of its one-second timer.
inline constexpr int kSplashTicks = 3;

struct StartupServices {
  // Drivers (plug-in host).
  Hook<int()> deviceGetInstalledDevices;
  Hook<int()> installedDevicesCount;
  Hook<int()> singleInstalledDeviceType;
  Hook<std::string(int deviceID)> deviceGetName;
  Hook<void()> deviceCloseDlls;
  // Interface plug-in; SerialInit gets the saved interface type and the parent panel and
  // menu bar for its menu.
  Hook<int(int parentPanel, int menuBar)> serialInit;
  Hook<void()> serialCloseDll;
  // Main window and menus.
  Hook<int(int parent)> buildTST;
  Hook<int(int parent)> buildP2;
  Hook<int(int parent)> buildDNLD;
  Hook<int(int panel)> redrawPanel2;
  Hook<int()> menuApplicationInit;
  Hook<void()> setTemperatureUnit;
  Hook<void()> setDateFormat;
  Hook<int()> sprachRefresh;
  Hook<void()> timeMenuChecked;
  // The tree control of the main panel, and the tree's start.
  Hook<int()> treeControl;
  Hook<void(int panel, int control)> initTree;
  // Language: < 0 when the language files are missing.
  Hook<int(int panel, const std::filesystem::path &programFolder)> sprachInit;
  Hook<void()> sprachClose;
  // Program settings.
  Hook<int()> mainsetLoadSettings;
  Hook<int()> mainsetDisplayPanel;
  Hook<void()> mainsetClose;
  // true when the program settings file exists.
  Hook<bool()> settingsFileExists;
  // Errors and help.
  Hook<int(int parentPanel)> errInit;
  Hook<int()> errInstallSprachPopup;
  Hook<int(int code)> showError;
  Hook<void()> errClose;
  Hook<int(int panel)> hlpInit;
  Hook<void()> hlpCloseWindows;
  Hook<void()> hlpClose;
};
StartupServices &startupServices();
// Fills the slots whose real entry points exist (language, error display, log); the others
// stay stand-ins until their modules bind them.
void bindStartupServices();

struct StartupPlatform {
  // Initialises the window system; < 0 when it cannot run.
  Hook<int()> initialise;
  Hook<int(int panel)> displayPanel;
  Hook<int(int panel)> hidePanel;
  Hook<int(int panel)> discardPanel;
  // Attaches the picture panel to the right-hand side of the main panel's splitter.
  Hook<int(int mainPanel, int picturePanel)> addPanelToSplitter;
  // Lets the main panel accept dropped files; answers its menu bar.
  Hook<void(int panel)> enableFileDrop;
  Hook<int(int panel)> menuBarOf;
  Hook<void(int panel, int control)> clearTree;
  Hook<void(int panel, const std::string &title)> setTitle;
  Hook<void(int panel)> setMaxWindowSize;
  Hook<void(const std::filesystem::path &picture)> showBackground;
  // Loads a picture and writes it as a JPEG (quality 100); false when either fails.
  Hook<bool(const std::filesystem::path &from, const std::filesystem::path &to)> convertToJpeg;
  Hook<void(const char *title, const char *message)> messagePopup;
  Hook<void()> processDrawEvents;
  Hook<void()> runUserInterface;
  // Splash: builds and shows it with the bitmap and the version text (a handle > 0, or < 0
  // when it cannot be built); stops its timer.
  Hook<int(int parent, const std::filesystem::path &bitmap, const std::string &version)> showSplash;
  Hook<void(int panel)> stopSplashTimer;
  // The one-second wait after the splash appears.
  Hook<void()> splashDelay;
};
StartupPlatform &startupPlatform();
// Fills the window-system slots with the UI layer's calls (the splash, titles, sizes,
// popups, the event loop, the JPEG writer). The splitter and the background picture of the
// picture panel stay with the main-window module, which owns their controls.
void bindStartupPlatform();

// The splash panel "STARTUP" and its controls.
struct SplashControls {
  int picture = 0;
  int timer = 0;
  int title = 0;
  int versionLabel = 0;
  int version = 0;
  int testVersion = 0;
};
extern SplashControls splashControls;
int BuildSTARTUP(int parentPanel);
void SetTestVersionVisible(int visible);
// Sizes a panel to its monitor, 25 pixels below the monitor's top.
void SetMaxWindowSize(int panel);

// The start and stop sequence: 0 after a normal end, -1 when the window system cannot be
// initialised or start-up fails.
int hostMain();
int openMain();
void closeMain();

// Splash.
void Startup(int parentPanel);
int DiscardStartup();
// A tick of the splash timer.
void StartupTimerTick();
// Shows the splash again (the Help menu's program information).
void ProgrammInfo();

// The data folders; 0 when the data folder cannot be found or made (the reason is logged
// once the log is open, and printed).
int CreateAppDirectories();

// The background picture: "Background.jpg" (the data folder first, where a dropped picture
// is kept, then the program folder), else "Kopf.jpg"; empty when there is neither.
std::filesystem::path backgroundPicture();
void LoadBackground();
// Makes a dropped picture the background; shortcuts (".lnk") are ignored.
void SaveBackground(const std::filesystem::path &file);

// The main window's title: "QX-Manager", with the device name when exactly one driver
// plug-in is installed.
std::string programTitle(int installedCount, const std::string &deviceName);
void GetProgramName();
// 1 when the program settings file exists; else opens the settings panel and returns 0.
int DisplayStartSettings();

// Brings the globals back to their initial values (tests).
void resetStartupState();

} // namespace qxm::host
