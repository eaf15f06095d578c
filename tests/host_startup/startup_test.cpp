/*
 * Runs the program's start, splash, close and background picture code without any window, by
 * filling the two start-up hook tables with lambdas that note each call in one list. A test sets
 * the results the slots should give, calls an entry point such as openMain or hostMain, and
 * compares the call list and the log file with the expected order. The last two tests bind the
 * real services again and keep only the window side recorded, to see how start-up copes with
 * missing or damaged language files.
 */
#include "qxm/testutil.h"
#include "startup_fixture.h"

#include "qxm/host/bus.h"
#include "qxm/host/report.h"
#include "qxm/host/sprach.h"
#include "qxm/sys/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace qxm::host;
namespace fs = std::filesystem;

namespace {

using qxm::test::readLines;

// Makes the parent folders as well, so a test can name a file in a folder that does not exist yet.
// An existing file is overwritten.
void touch(const fs::path &path, const std::string &content = "x") {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << content;
}

class StartupTest : public qxm::test::StartupFolders {
protected:
  // The calls in the order they happened, some with their arguments, as in "BuildP2 11". Tests
  // clear it between phases to look at one phase alone.
  std::vector<std::string> calls;
  // Results the recorded slots give, by name (0 when not listed).
  std::vector<std::pair<std::string, int>> results;
  // Answer of settingsFileExists; false plays a first start, where the settings panel opens.
  bool settingsFile = true;

  // The first entry with the name wins. For most slots the default 0 means success; the build
  // slots turn it into a panel number.
  int result(const std::string &name) const {
    for (const auto &r : results)
      if (r.first == name)
        return r.second;
    return 0;
  }
  // A recording stand-in for a slot of any signature.
  auto rec(const std::string &name) {
    // Takes arguments of any number and type and drops them. The int result suits slots that
    // return a number or nothing; a slot with another result type, such as the string of
    // deviceGetName, needs its own lambda.
    return [this, name](auto &&...) {
      calls.push_back(name);
      return result(name);
    };
  }

  void SetUp() override {
    // Must come first: the base SetUp replaces both tables with empty ones and would wipe out
    // recorders set before it.
    StartupFolders::SetUp();
    StartupServices &sv = startupServices();
    sv.deviceGetInstalledDevices = rec("DeviceGetInstalledDevices");
    sv.installedDevicesCount = rec("installedDevicesCount");
    sv.singleInstalledDeviceType = rec("singleInstalledDeviceType");
    sv.deviceGetName = [this](int) {
      calls.push_back("DeviceGetName");
      return std::string("OSTRA");
    };
    sv.deviceCloseDlls = rec("deviceCloseDlls");
    sv.serialInit = rec("SerialInit");
    sv.serialCloseDll = rec("SerialCloseDll");
    // The three build slots give 11, 12 and 13, so that later entries such as "HidePanel 12" show
    // which panel was meant. A listed result replaces the number: with BuildTST set to -1 the
    // caller gets -1.
    sv.buildTST = [this](int) {
      calls.push_back("BuildTST");
      return result("BuildTST") == 0 ? 11 : result("BuildTST");
    };
    sv.buildP2 = [this](int parent) {
      calls.push_back("BuildP2 " + std::to_string(parent));
      return result("BuildP2") == 0 ? 12 : result("BuildP2");
    };
    sv.buildDNLD = [this](int) {
      calls.push_back("BuildDNLD");
      return result("BuildDNLD") == 0 ? 13 : result("BuildDNLD");
    };
    sv.redrawPanel2 = rec("RedrawPanel2");
    sv.menuApplicationInit = rec("menuApplicationInit");
    sv.setTemperatureUnit = rec("SetTemperatureUnit");
    sv.setDateFormat = rec("SetDateFormat");
    sv.sprachRefresh = rec("SprachRefresh");
    sv.timeMenuChecked = rec("timeMenuChecked");
    // Not recorded, like settingsFileExists below, so neither shows up in the expected call lists.
    // The 5 reappears in "InitTree 11 5".
    sv.treeControl = [] { return 5; };
    sv.initTree = [this](int panel, int control) {
      calls.push_back("InitTree " + std::to_string(panel) + " " + std::to_string(control));
    };
    sv.sprachInit = rec("sprachInit");
    sv.sprachClose = rec("sprachClose");
    sv.mainsetLoadSettings = rec("mainsetLoadSettings");
    sv.mainsetDisplayPanel = rec("mainsetDisplayPanel");
    sv.mainsetClose = rec("mainsetClose");
    sv.settingsFileExists = [this] { return settingsFile; };
    sv.errInit = rec("errInit");
    sv.errInstallSprachPopup = rec("errInstallSprachPopup");
    sv.showError = [this](int code) {
      calls.push_back("ShowError " + std::to_string(code));
      return 0;
    };
    sv.errClose = rec("errClose");
    sv.hlpInit = rec("hlpInit");
    sv.hlpCloseWindows = rec("hlpCloseWindows");
    sv.hlpClose = rec("hlpClose");

    // All platform slots but convertToJpeg are filled here; the picture test binds that one
    // itself.
    StartupPlatform &ui = startupPlatform();
    ui.initialise = rec("initialise");
    ui.displayPanel = [this](int panel) {
      calls.push_back("DisplayPanel " + std::to_string(panel));
      // Only the picture panel can be made to fail; showing any other panel succeeds.
      return panel == 12 ? result("DisplayPanel 12") : 0;
    };
    ui.hidePanel = [this](int panel) {
      calls.push_back("HidePanel " + std::to_string(panel));
      return 0;
    };
    ui.discardPanel = [this](int panel) {
      calls.push_back("DiscardPanel " + std::to_string(panel));
      return 0;
    };
    ui.addPanelToSplitter = rec("AddPanelToSplitter");
    ui.enableFileDrop = rec("EnableFileDrop");
    ui.menuBarOf = [this](int) {
      calls.push_back("MenuBar");
      return 21;
    };
    ui.clearTree = rec("ClearTree");
    ui.setTitle = [this](int, const std::string &title) { calls.push_back("Title " + title); };
    ui.setMaxWindowSize = rec("SetMaxWindowSize");
    ui.showBackground = [this](const fs::path &p) { calls.push_back("Background " + p.string()); };
    ui.messagePopup = [this](const char *title, const char *text) {
      calls.push_back(std::string("Popup ") + title + "/" + text);
    };
    ui.processDrawEvents = rec("ProcessDrawEvents");
    // Closes from inside the event loop, so hostMain comes back from the loop with the program
    // already closed.
    ui.runUserInterface = [this] {
      calls.push_back("RunUserInterface");
      closeMain(); // a quit command closes the program itself
    };
    ui.showSplash = [this](int, const fs::path &, const std::string &version) {
      calls.push_back("Splash " + version);
      return 30;
    };
    ui.stopSplashTimer = rec("StopSplashTimer");
    ui.splashDelay = rec("Delay");
  }
  // Returns the log without its header: everything up to and including the "Windows language : "
  // line is dropped, whatever follows the colon. The steps therefore begin with the empty line
  // after it.
  std::vector<std::string> logSteps() const {
    std::vector<std::string> out;
    bool inHeader = true;
    for (const auto &line : readLines(data / "DebugReport03.Log")) {
      if (line == "Windows language : " || line.rfind("Windows language : ", 0) == 0) {
        inHeader = false;
        continue;
      }
      if (!inHeader)
        out.push_back(line);
    }
    return out;
  }
};

// Calls of a start with a settings file, no device and no picture in the folders. The device count
// of 0 gives the plain title, and without a picture there is no "Background" entry.
const std::vector<std::string> kStartupCalls = {
    "DeviceGetInstalledDevices",
    "BuildTST",
    "BuildP2 11",
    "BuildDNLD",
    "HidePanel 12",
    "AddPanelToSplitter",
    "RedrawPanel2",
    "installedDevicesCount",
    "Title QX-Manager",
    "menuApplicationInit",
    "sprachInit",
    "mainsetLoadSettings",
    "errInit",
    "EnableFileDrop",
    "MenuBar",
    "SetTemperatureUnit",
    "SetDateFormat",
    "ClearTree",
    "InitTree 11 5",
    "SetMaxWindowSize",
    "timeMenuChecked",
    "DisplayPanel 11",
    "DisplayPanel 12",
    "SerialInit",
    "ProcessDrawEvents",
    "errInstallSprachPopup",
    "hlpInit",
    "SprachRefresh",
};

// Log lines of the same start. Steps that go through no slot, such as "SetCurrentDirectory..." and
// "InitBusInfo...", can be seen only here, so the two lists complete each other.
const std::vector<std::string> kStartupSteps = {
    "",
    "openMain...",
    "DeviceGetInstalledDevices...",
    "GetModuleFileName...",
    "SetCurrentDirectory...",
    "Panels...",
    "AddPanelToSplitter...",
    "RedrawPanel2...",
    "LoadBackground...",
    "GetProgramName...",
    "menuApplicationInit...",
    "sprachInit...",
    "mainsetLoadSettings...",
    "errInit...",
    "SetTemperatureUnit...",
    "SetDateFormat...",
    "InitBusInfo...",
    "SetMaxWindowSize...",
    "timeMenuChecked...",
    "DisplayPanel (panelBitmap)...",
    "SerialInit...",
    "errInstallSprachPopup...",
    "hlpInit...",
    "SprachRefresh...",
    "...openMain",
};

// Panel 12 was built with 11 as its parent and is discarded before it. The error service closes
// after the language and help services.
const std::vector<std::string> kCloseCalls = {
    "deviceCloseDlls", "SerialCloseDll", "mainsetClose",    "sprachClose",     "hlpCloseWindows",
    "hlpClose",        "errClose",       "DiscardPanel 12", "DiscardPanel 11",
};

TEST_F(StartupTest, StartsInOrderAndLogsEachStep) {
  ASSERT_EQ(CreateAppDirectories(), 1);
  // Run with 3 beforehand, so that the count of 0 checked at the end has to come from the
  // InitBusInfo step inside openMain.
  InitBusInfo(3);
  EXPECT_EQ(openMain(), 0);
  EXPECT_EQ(calls, kStartupCalls);
  EXPECT_EQ(logSteps(), kStartupSteps);
  EXPECT_EQ(mainPanel, 11);
  EXPECT_EQ(panelBitmap, 12);
  EXPECT_EQ(downloadPanel, 13);
  EXPECT_EQ(ctrlTree, 5);
  EXPECT_EQ(mainMenuHandle, 21);
  EXPECT_EQ(StartupPath, program);
  EXPECT_EQ(systemBusInfo.count, 0);
}

// Whatever code the failing step gives, hostMain returns -1 and shows error -1; BuildP2 failing
// with -5 still ends in "ShowError -1".
TEST_F(StartupTest, FailureExits) {
  const struct {
    const char *failing;
    int rc;
    const char *lastCall;
  } cases[] = {
      {"BuildTST", -1, "BuildTST"},
      {"BuildP2", -5, "BuildP2 11"},
      {"BuildDNLD", -5, "BuildDNLD"},
      {"sprachInit", -2, "Popup Error/Language Files not found"},
  };
  // Without the bitmap there would be no splash, and the "DiscardPanel 30" expected below would be
  // missing.
  touch(program / kSplashBitmap);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.failing);
    calls.clear();
    results = {{c.failing, c.rc}};
    // Each case starts the program anew in the same process. The reset leaves the recorders in the
    // hook tables, which the checks below rely on.
    resetStartupState();
    EXPECT_EQ(hostMain(), -1);
    // Looks up the failing call, so that the comparison below covers exactly what came after it.
    // The assertion keeps at + 1 from stepping past the end.
    const auto at = std::find(calls.begin(), calls.end(), c.lastCall);
    ASSERT_NE(at, calls.end());
    // After the failure main only closes the splash and shows the error; no event loop.
    EXPECT_EQ(std::vector<std::string>(at + 1, calls.end()),
              (std::vector<std::string>{"StopSplashTimer", "DiscardPanel 30", "ShowError -1"}));
    reportClose();
    const auto steps = logSteps();
    EXPECT_EQ(steps[steps.size() - 2], "DiscardStartup...");
    EXPECT_EQ(steps.back(), "ShowError...");
    if (std::string(c.failing) == "sprachInit") {
      EXPECT_EQ(steps[steps.size() - 3], "Error: Language Files not found");
    }
    // The next case must read only its own lines.
    fs::remove(data / "DebugReport03.Log");
  }
}

// The call list holds one entry, so neither the splash nor the error message is attempted when the
// window system does not come up.
TEST_F(StartupTest, FailingWindowSystemEndsBeforeAnyPanel) {
  results = {{"initialise", -3}};
  EXPECT_EQ(hostMain(), -1);
  EXPECT_EQ(calls, (std::vector<std::string>{"initialise"}));
}

// Unlike a failed build, a failed display of panel 12 does not stop the start: openMain still
// returns 0, and the code -12 follows its step in the log.
TEST_F(StartupTest, PictureNotDisplayableIsLoggedAndStartGoesOn) {
  results = {{"DisplayPanel 12", -12}};
  ASSERT_EQ(CreateAppDirectories(), 1);
  EXPECT_EQ(openMain(), 0);
  reportClose();
  const auto steps = logSteps();
  const auto at = std::find(steps.begin(), steps.end(), "DisplayPanel (panelBitmap)...");
  ASSERT_NE(at, steps.end());
  EXPECT_EQ(*(at + 1), "Error -12: DisplayPanel (panelBitmap)");
}

TEST_F(StartupTest, FullRunClosesOnceInOrder) {
  touch(program / kSplashBitmap);
  EXPECT_EQ(hostMain(), 0);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "initialise");
  // rfind with position 0 is a prefix test: the version must begin with 1.34. and may end in
  // anything.
  EXPECT_EQ(calls[1].rfind("Splash 1.34.", 0), 0u);
  EXPECT_EQ(calls[2], "Delay");
  const auto loop = std::find(calls.begin(), calls.end(), "RunUserInterface");
  ASSERT_NE(loop, calls.end());
  // An exact match of everything after the loop starts. Any further close call from hostMain would
  // lengthen the list and fail here.
  EXPECT_EQ(std::vector<std::string>(loop + 1, calls.end()), kCloseCalls);
  EXPECT_EQ(mainClosed, 1);
  EXPECT_EQ(mainPanel, -1);
  EXPECT_EQ(panelBitmap, -1);
  EXPECT_EQ(reportPath(), fs::path());
  // A second close after the program has ended must do nothing, so the cleared list has to stay
  // empty.
  calls.clear();
  closeMain();
  EXPECT_TRUE(calls.empty());
}

TEST_F(StartupTest, FirstStartMakesTheFoldersAndOpensTheSettings) {
  // Without a settings file, openMain shows the settings panel and leaves out SerialInit, both the
  // call and its log line.
  settingsFile = false;
  EXPECT_EQ(CreateAppDirectories(), 1);
  // The empty name stands for the data folder itself.
  for (const char *sub : {"", "Settings", "Download"})
    EXPECT_TRUE(fs::is_directory(data / sub)) << sub;
  EXPECT_EQ(openMain(), 0);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "mainsetDisplayPanel"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "SerialInit"), calls.end());
  reportClose();
  const auto steps = logSteps();
  EXPECT_EQ(std::find(steps.begin(), steps.end(), "SerialInit..."), steps.end());
}

TEST_F(StartupTest, MissingDataFolderIsReported) {
  unsetenv("QXM_DATA_DIR");
  const char *home = std::getenv("HOME");
  // Copied at once, because the pointer from getenv may no longer be valid after the environment
  // changes. QXM_DATA_DIR needs no restoring, since TearDown unsets it anyway.
  const std::string savedHome = home ? home : "";
  const char *xdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = xdg ? xdg : "";
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(CreateAppDirectories(), 0);
  if (!savedHome.empty())
    setenv("HOME", savedHome.c_str(), 1);
  if (!savedXdg.empty())
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

TEST_F(StartupTest, SplashNeedsItsBitmapAndClosesOnTheFourthTick) {
  // The bitmap is not there yet, so no splash opens and startupPanel stays at -1.
  Startup(0);
  EXPECT_EQ(startupPanel, -1);
  EXPECT_TRUE(calls.empty());

  touch(program / kSplashBitmap);
  // With no settings file, the closing splash is followed by the settings panel, which the last
  // call below shows.
  settingsFile = false;
  Startup(0);
  EXPECT_EQ(startupPanel, 30);
  for (int tick = 1; tick <= 3; ++tick) {
    StartupTimerTick();
    EXPECT_EQ(startupPanel, 30) << tick;
  }
  StartupTimerTick();
  EXPECT_EQ(startupPanel, -1);
  EXPECT_EQ(calls.back(), "mainsetDisplayPanel");

  // Shown again from the Help menu, and closed at once by a click.
  calls.clear();
  settingsFile = true;
  ProgrammInfo();
  EXPECT_EQ(startupPanel, 30);
  EXPECT_EQ(DiscardStartup(), 1);
  EXPECT_EQ(startupPanel, -1);
  // With no splash open the answer is -1, and the count below shows that the panel was discarded
  // only once.
  EXPECT_EQ(DiscardStartup(), -1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "DiscardPanel 30"), 1);
}

// The device name appears only for exactly one device; with none or with two the title is the
// plain program name.
TEST_F(StartupTest, Titles) {
  EXPECT_EQ(programTitle(1, "OSTRA"), "QX-Manager ( OSTRA )");
  EXPECT_EQ(programTitle(0, ""), "QX-Manager");
  EXPECT_EQ(programTitle(2, "OSTRA"), "QX-Manager");
  results = {{"installedDevicesCount", 1}, {"singleInstalledDeviceType", 4}};
  // openMain has not run in this test, so the panel number is set by hand.
  mainPanel = 11;
  GetProgramName();
  EXPECT_EQ(calls.back(), "Title QX-Manager ( OSTRA )");
}

// Goes through the order of preference from the bottom up: no picture, then the header picture,
// then the background in the program folder, and last the user's own in the data folder. Each file
// added takes over from the one before.
TEST_F(StartupTest, BackgroundPictures) {
  StartupPlatform &ui = startupPlatform();
  ui.convertToJpeg = [this](const fs::path &from, const fs::path &to) {
    calls.push_back("Convert " + from.filename().string());
    // Fails without writing the target. Otherwise the converter only copies, so the text "dropped"
    // can be recognised in the result.
    if (from.filename() == "broken.png")
      return false;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    return true;
  };
  EXPECT_EQ(backgroundPicture(), fs::path());
  touch(program / kHeaderPicture);
  EXPECT_EQ(backgroundPicture(), program / kHeaderPicture);
  touch(program / kBackgroundPicture, "shipped");
  EXPECT_EQ(backgroundPicture(), program / kBackgroundPicture);

  fs::create_directories(data);
  touch(root / "holiday.png", "dropped");
  // Two spellings, because the extension has to be recognised in either case. The empty call list
  // then shows that a link does not even reach the converter.
  touch(root / "link.lnk");
  touch(root / "LINK.LNK");
  touch(root / "broken.png");
  SaveBackground(root / "link.lnk");
  SaveBackground(root / "LINK.LNK");
  EXPECT_TRUE(calls.empty());
  SaveBackground(root / "holiday.png");
  EXPECT_EQ(backgroundPicture(), data / kBackgroundPicture);
  EXPECT_EQ(readLines(data / kBackgroundPicture), (std::vector<std::string>{"dropped"}));
  EXPECT_EQ(calls.back(), "Background " + (data / kBackgroundPicture).string());
  // A picture that cannot be converted keeps the old background.
  SaveBackground(root / "broken.png");
  EXPECT_EQ(readLines(data / kBackgroundPicture), (std::vector<std::string>{"dropped"}));
  // Nor may a failed conversion leave this extra file behind in the data folder.
  EXPECT_FALSE(fs::exists(data / "Background.jpg.new"));
}

} // namespace

namespace {

// With the real language service bound, a program folder without language files ends the
// start with the logged error and the popup, before the event loop.
TEST_F(StartupTest, MissingLanguageFilesWithTheRealLanguageService) {
  // Replaces every service recorder of SetUp with the real one, while the window side stays
  // recorded. The error display is then recorded again, so that the failure shows up in the list.
  bindStartupServices();
  StartupServices &sv = startupServices();
  sv.showError = rec("ShowError");
  ASSERT_EQ(CreateAppDirectories(), 1);
  EXPECT_EQ(hostMain(), -1);
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "RunUserInterface"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Popup Error/Language Files not found"), calls.end());
  reportClose();
  const auto steps = logSteps();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "Error: Language Files not found"), steps.end());
  // TearDown does not call this itself, so the test closes the real language service.
  sprachClose();
}

} // namespace

namespace {

// The program started on a damaged language folder, with the real language service: what it
// can take (a file cut short, bytes that are no text, a name file out of step with the words)
// starts the program with the words it holds; what it cannot (the file emptied, every file
// gone, the file unreadable, no name file) ends the start with the logged error and the popup,
// before the event loop. Never a crash or a hang.
TEST_F(StartupTest, DamagedLanguageFilesStartOrEndWithTheMessage) {
  const fs::path shipped = fs::path(QXM_SOURCE_DIR) / "data" / "Language";
  const fs::path own = program / "Language";
  const auto text = [](const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto put = [](const fs::path &p, const std::string &bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  };
  const auto bothLanguages = [&](const std::function<std::string(std::string)> &damage) {
    // The file is read completely before put truncates it, so reading and writing the same path
    // works.
    for (const char *name : {"LangENGLISH.txt", "LangGERMAN.txt"})
      put(own / name, damage(text(own / name)));
  };
  // File permissions do not stop root from reading, so the unreadable case would start normally
  // and is skipped.
  const bool root = ::geteuid() == 0;
  const struct {
    const char *how;
    std::function<void()> damage;
    bool starts;
  } cases[] = {
      {"cut in the middle of a line", [&] { bothLanguages([](std::string t) { return t.substr(0, t.size() / 3); }); },
       true},
      {"bytes that are no text, a zero among them",
       [&] {
         bothLanguages([](std::string t) {
           // Touches the bytes at 3, 20, 37 and so on. The odd step makes the index alternate
           // between odd and even, so zero and 0xFF bytes take turns.
           for (std::size_t i = 3; i < t.size(); i += 17)
             t[i] = i % 2 ? '\0' : '\xFF';
           return t;
         });
       },
       true},
      {"a name missing from the name file",
       [&] {
         std::string t = text(own / "LangID.txt");
         // Cuts the first line together with its line break, which leaves one name fewer than the
         // language files expect.
         t.erase(0, t.find('\n') + 1);
         put(own / "LangID.txt", t);
       },
       true},
      {"a name twice in the name file",
       [&] {
         const std::string t = text(own / "LangID.txt");
         // Puts the first line in front of the whole text, so that its name comes twice and the
         // later ones move down by one.
         put(own / "LangID.txt", t.substr(0, t.find('\n') + 1) + t);
       },
       true},
      {"the English file emptied", [&] { put(own / "LangENGLISH.txt", ""); }, false},
      {"no language file", [&] { fs::remove(own / "LangENGLISH.txt"), fs::remove(own / "LangGERMAN.txt"); }, false},
      {"the name file emptied", [&] { put(own / "LangID.txt", ""); }, false},
      {"the name file missing", [&] { fs::remove(own / "LangID.txt"); }, false},
      {"the English file unreadable", [&] { fs::permissions(own / "LangENGLISH.txt", fs::perms::none); }, false},
  };
  ASSERT_EQ(CreateAppDirectories(), 1);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.how);
    if (root && std::string(c.how).find("unreadable") != std::string::npos)
      continue; // root reads every file
    // Every case begins with a fresh copy of the shipped files, so damage does not add up and the
    // originals stay untouched.
    fs::remove_all(own);
    fs::copy(shipped, own);
    c.damage();
    calls.clear();
    resetStartupState();
    bindStartupServices();
    startupServices().showError = rec("ShowError");
    // Fixes the system language, so that the outcome does not depend on the machine and the
    // English file is the one that counts.
    sprachSetSystemLanguage([] { return qxm::core::kLangEnglish; });
    int words = -1;
    startupPlatform().runUserInterface = [&] {
      calls.push_back("RunUserInterface");
      // Read before closeMain, because closing the program also closes the language service. If
      // the loop is not reached, words stays at -1.
      words = sprachGetAnzahl();
      closeMain();
    };
    EXPECT_EQ(hostMain(), c.starts ? 0 : -1);
    const bool looped = std::find(calls.begin(), calls.end(), "RunUserInterface") != calls.end();
    const bool refused = std::find(calls.begin(), calls.end(), "Popup Error/Language Files not found") != calls.end();
    EXPECT_EQ(looped, c.starts);
    EXPECT_EQ(refused, !c.starts);
    if (c.starts) {
      EXPECT_GT(words, 0);
    }
    reportClose();
    sprachClose();
    sprachSetSystemLanguage({});
    std::error_code ec;
    // The file may have been removed by the case; with the error code passed in, that does not
    // throw.
    fs::permissions(own / "LangENGLISH.txt", fs::perms::owner_all, fs::perm_options::add, ec);
  }
}

} // namespace
