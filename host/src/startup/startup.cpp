#include "qxm/host/startup.h"

#include "qxm/host/bus.h"
#include "qxm/host/report.h"
#include "qxm/sys/paths.h"
#include "qxm/sys/version.h"

#include <cstdio>
#include <string_view>
#include <system_error>

namespace qxm::host {

int startupPanel = -1;
int startupTicks = kSplashTicks;
int mainPanel = -1;
int panelBitmap = -1;
int downloadPanel = 0;
int mainMenuHandle = 0;
int ctrlTree = 0;
int mainClosed = 0;
std::filesystem::path StartupPath;

namespace {

namespace fs = std::filesystem;

// Why the data folders could not be made, kept until the log is open.
std::string &folderFailure() {
  static std::string text;
  return text;
}

// Announces a start-up step in the log (mode 3).
void step(const char *text) { reportMessage3String(text); }

fs::path programDir() { return StartupPath.empty() ? qxm::sys::programFolder() : StartupPath; }

fs::path dataDir() {
  const auto folders = qxm::sys::dataFolders();
  return folders ? folders->program : fs::path();
}

bool isFile(const fs::path &path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

} // namespace

StartupServices &startupServices() {
  static StartupServices services;
  return services;
}

StartupPlatform &startupPlatform() {
  static StartupPlatform platform;
  return platform;
}

void resetStartupState() {
  startupPanel = -1;
  startupTicks = kSplashTicks;
  mainPanel = -1;
  panelBitmap = -1;
  downloadPanel = 0;
  mainMenuHandle = 0;
  ctrlTree = 0;
  mainClosed = 0;
  StartupPath.clear();
  folderFailure().clear();
}

int hostMain() {
  StartupPlatform &ui = startupPlatform();
  if (ui.initialise() < 0)
    return -1;
  Startup(0);
  CreateAppDirectories();
  const int rc = openMain();
  if (rc < 0) {
    step("DiscardStartup...");
    DiscardStartup();
    step("ShowError...");
    startupServices().showError(rc);
    return -1;
  }
  step("RunUserInterface...");
  ui.runUserInterface();
  // The quit commands close the program themselves; this second call then does nothing.
  closeMain();
  return 0;
}

int openMain() {
  StartupServices &sv = startupServices();
  StartupPlatform &ui = startupPlatform();

  reportInit(-1);
  if (!folderFailure().empty())
    reportMessageString(("Error: " + folderFailure()).c_str());
  step("\nopenMain...");

  step("DeviceGetInstalledDevices...");
  sv.deviceGetInstalledDevices();

  step("GetModuleFileName...");
  StartupPath = qxm::sys::programFolder();
  // Relative names are resolved against StartupPath; the working folder stays as it is.
  step("SetCurrentDirectory...");

  step("Panels...");
  mainPanel = sv.buildTST(0);
  if (mainPanel < 0)
    return -1;
  panelBitmap = sv.buildP2(mainPanel);
  if (panelBitmap < 0)
    return -1;
  downloadPanel = sv.buildDNLD(0);
  if (downloadPanel < 0)
    return -1;
  ui.hidePanel(panelBitmap);

  step("AddPanelToSplitter...");
  ui.addPanelToSplitter(mainPanel, panelBitmap);
  step("RedrawPanel2...");
  sv.redrawPanel2(mainPanel);
  step("LoadBackground...");
  LoadBackground();
  step("GetProgramName...");
  GetProgramName();
  step("menuApplicationInit...");
  sv.menuApplicationInit();

  step("sprachInit...");
  if (sv.sprachInit(mainPanel, StartupPath) < 0) {
    reportMessageString("Error: Language Files not found");
    // An unattended start (no display) never sees the popup: say it where a log catches it.
    std::fprintf(stderr, "QX-Manager: Language Files not found\n");
    ui.messagePopup("Error", "Language Files not found");
    return -1;
  }
  step("mainsetLoadSettings...");
  sv.mainsetLoadSettings();
  step("errInit...");
  sv.errInit(panelBitmap);

  ui.enableFileDrop(mainPanel);
  ctrlTree = sv.treeControl();
  mainMenuHandle = ui.menuBarOf(mainPanel);

  step("SetTemperatureUnit...");
  sv.setTemperatureUnit();
  step("SetDateFormat...");
  sv.setDateFormat();
  ui.clearTree(mainPanel, ctrlTree);
  step("InitBusInfo...");
  InitBusInfo(0);
  sv.initTree(mainPanel, ctrlTree);
  step("SetMaxWindowSize...");
  ui.setMaxWindowSize(mainPanel);
  step("timeMenuChecked...");
  sv.timeMenuChecked();
  ui.displayPanel(mainPanel);

  step("DisplayPanel (panelBitmap)...");
  if (panelBitmap >= 0) {
    const int rc = ui.displayPanel(panelBitmap);
    if (rc < 0)
      reportErrorString(rc, "DisplayPanel (panelBitmap)");
  }
  if (DisplayStartSettings()) {
    step("SerialInit...");
    sv.serialInit(panelBitmap, mainMenuHandle);
  }
  ui.processDrawEvents();

  step("errInstallSprachPopup...");
  sv.errInstallSprachPopup();
  step("hlpInit...");
  sv.hlpInit(mainPanel);
  step("SprachRefresh...");
  sv.sprachRefresh();
  step("...openMain");
  return 0;
}

void closeMain() {
  if (mainClosed == 1)
    return;
  StartupServices &sv = startupServices();
  StartupPlatform &ui = startupPlatform();
  sv.deviceCloseDlls();
  sv.serialCloseDll();
  sv.mainsetClose();
  reportClose();
  sv.sprachClose();
  sv.hlpCloseWindows();
  sv.hlpClose();
  sv.errClose();
  if (panelBitmap > 0)
    ui.discardPanel(panelBitmap);
  panelBitmap = -1;
  if (mainPanel > 0)
    ui.discardPanel(mainPanel);
  mainPanel = -1;
  mainClosed = 1;
}

void Startup(int parentPanel) {
  startupTicks = kSplashTicks;
  const std::string version = qxm::sys::versionText();
  if (startupPanel > 0)
    return;
  // The splash bitmap ships beside the program; the folder a desktop launch starts in is
  // the user's home, where it never lies.
  const fs::path bitmap = qxm::sys::programFolder() / kSplashBitmap;
  if (!isFile(bitmap))
    return;
  StartupPlatform &ui = startupPlatform();
  const int panel = ui.showSplash(parentPanel, bitmap, version);
  if (panel <= 0)
    return;
  startupPanel = panel;
  ui.splashDelay();
}

int DiscardStartup() {
  if (startupPanel < 0)
    return startupPanel;
  StartupPlatform &ui = startupPlatform();
  ui.stopSplashTimer(startupPanel);
  ui.discardPanel(startupPanel);
  startupPanel = -1;
  if (startupServices().settingsFileExists())
    return 1;
  return startupServices().mainsetDisplayPanel();
}

void StartupTimerTick() {
  if (startupTicks <= 0)
    DiscardStartup();
  else
    --startupTicks;
}

void ProgrammInfo() {
  Startup(0);
  startupPlatform().processDrawEvents();
}

int CreateAppDirectories() {
  const auto folders = qxm::sys::createDataFolders();
  if (folders) {
    folderFailure().clear();
    return 1;
  }
  // Reported once here and in the log as soon as it is open: without the folders the
  // settings and the log cannot be kept.
  folderFailure() = folders.error();
  std::fprintf(stderr, "QX-Manager: %s\n", folders.error().c_str());
  return 0;
}

fs::path backgroundPicture() {
  const fs::path data = dataDir();
  for (const char *name : {kBackgroundPicture, kHeaderPicture}) {
    for (const fs::path &folder : {data, programDir()}) {
      if (!folder.empty() && isFile(folder / name))
        return folder / name;
    }
  }
  return fs::path();
}

void LoadBackground() {
  const fs::path picture = backgroundPicture();
  if (!picture.empty())
    startupPlatform().showBackground(picture);
}

void SaveBackground(const fs::path &file) {
  const std::string name = file.string();
  if (name.find(".LNK") != std::string::npos || name.find(".lnk") != std::string::npos)
    return;
  // The program folder is read-only once installed: the picture goes into the data folder,
  // through a temporary file so that a failed conversion keeps the old background.
  const fs::path data = dataDir();
  if (data.empty())
    return;
  const fs::path target = data / kBackgroundPicture;
  fs::path temporary = target;
  temporary += ".new";
  if (!startupPlatform().convertToJpeg(file, temporary)) {
    std::error_code ec;
    fs::remove(temporary, ec);
    return;
  }
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return;
  }
  LoadBackground();
}

std::string programTitle(int installedCount, const std::string &deviceName) {
  std::string title = ProgramName;
  if (installedCount == 1)
    title += " ( " + deviceName + " )";
  return title;
}

void GetProgramName() {
  StartupServices &sv = startupServices();
  const int installed = sv.installedDevicesCount();
  const std::string device = installed == 1 ? sv.deviceGetName(sv.singleInstalledDeviceType()) : "";
  startupPlatform().setTitle(mainPanel, programTitle(installed, device));
}

int DisplayStartSettings() {
  StartupServices &sv = startupServices();
  if (sv.settingsFileExists())
    return 1;
  sv.mainsetDisplayPanel();
  return 0;
}

} // namespace qxm::host
