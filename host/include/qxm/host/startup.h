#pragma once
// The host's entry and exit: the splash panel, the data folders, the ordered start-up
// sequence that builds the main window and brings up every host service, and the ordered,
// once-only shut-down.
//
// The services that start-up calls and that other modules own are reached through
// StartupServices; the window-system calls through StartupPlatform. An empty slot is a
// stand-in that does nothing and succeeds, so the sequence stays whole while the real
// entry points are being built.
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
  std::function<int()> deviceGetInstalledDevices;
  std::function<int()> installedDevicesCount;
  std::function<int()> singleInstalledDeviceType;
  std::function<std::string(int deviceID)> deviceGetName;
  std::function<void()> deviceCloseDlls;
  // Interface plug-in; SerialInit gets the saved interface type and the parent panel and
  // menu bar for its menu.
  std::function<int(int parentPanel, int menuBar)> serialInit;
  std::function<void()> serialCloseDll;
  // Main window and menus.
  std::function<int(int parent)> buildTST;
  std::function<int(int parent)> buildP2;
  std::function<int(int parent)> buildDNLD;
  std::function<int(int panel)> redrawPanel2;
  std::function<int()> menuApplicationInit;
  std::function<void()> setTemperatureUnit;
  std::function<void()> setDateFormat;
  std::function<int()> sprachRefresh;
  std::function<void()> timeMenuChecked;
  // The tree control of the main panel, and the tree's start.
  std::function<int()> treeControl;
  std::function<void(int panel, int control)> initTree;
  // Language: < 0 when the language files are missing.
  std::function<int(int panel, const std::filesystem::path &programFolder)> sprachInit;
  std::function<void()> sprachClose;
  // Program settings.
  std::function<int()> mainsetLoadSettings;
  std::function<int()> mainsetDisplayPanel;
  std::function<void()> mainsetClose;
  // true when the program settings file exists.
  std::function<bool()> settingsFileExists;
  // Errors and help.
  std::function<int(int parentPanel)> errInit;
  std::function<int()> errInstallSprachPopup;
  std::function<int(int code)> showError;
  std::function<void()> errClose;
  std::function<int(int panel)> hlpInit;
  std::function<void()> hlpCloseWindows;
  std::function<void()> hlpClose;
};
StartupServices &startupServices();
// Fills the slots whose real entry points exist (language, error display, log); the others
// stay stand-ins until their modules bind them.
void bindStartupServices();

struct StartupPlatform {
  // Initialises the window system; < 0 when it cannot run.
  std::function<int()> initialise;
  std::function<int(int panel)> displayPanel;
  std::function<int(int panel)> hidePanel;
  std::function<int(int panel)> discardPanel;
  // Attaches the picture panel to the right-hand side of the main panel's splitter.
  std::function<int(int mainPanel, int picturePanel)> addPanelToSplitter;
  // Lets the main panel accept dropped files; answers its menu bar.
  std::function<void(int panel)> enableFileDrop;
  std::function<int(int panel)> menuBarOf;
  std::function<void(int panel, int control)> clearTree;
  std::function<void(int panel, const std::string &title)> setTitle;
  std::function<void(int panel)> setMaxWindowSize;
  std::function<void(const std::filesystem::path &picture)> showBackground;
  // Loads a picture and writes it as a JPEG (quality 100); false when either fails.
  std::function<bool(const std::filesystem::path &from, const std::filesystem::path &to)> convertToJpeg;
  std::function<void(const char *title, const char *message)> messagePopup;
  std::function<void()> processDrawEvents;
  std::function<void()> runUserInterface;
  // Splash: builds and shows it with the bitmap and the version text (a handle > 0, or < 0
  // when it cannot be built); stops its timer.
  std::function<int(int parent, const std::filesystem::path &bitmap, const std::string &version)> showSplash;
  std::function<void(int panel)> stopSplashTimer;
  // The one-second wait after the splash appears.
  std::function<void()> splashDelay;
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
