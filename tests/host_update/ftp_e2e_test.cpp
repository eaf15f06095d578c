// The update module against a real FTP server on the loopback interface (update_ftpd.py, TLS
// with a certificate made for the run, started by the test on an ephemeral port): login,
// "ProgramInfo.txt", the package download on the worker with its progress collected on this
// thread, the signature check and the installer's command; and hostile servers (a wrong or
// missing signature, oversized files, slow answers, no TLS or a certificate that does not
// check out, an account name that would leave its folder), each refused with its own error and
// leaving no package behind.
#include "qxm/host/ftp.h"
#include "qxm/host/report.h"
#include "qxm/host/update.h"
#include "qxm/host/update_panel.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/cursors.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include "update_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <regex>
#include <functional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program. The constructor of FtpServer hands it to
// posix_spawn, so the child process gets the environment of the test.
extern char **environ;

using namespace qxm::host;
using qxm::test::Scratch;
namespace fs = std::filesystem;

namespace {

// This is both the login and the name of the account's folder below the server root. info() and
// serve() spell "kunde7" out in their paths while folder() uses this constant, so they must change
// together.
constexpr const char *kUser = "kunde7";
constexpr const char *kPassword = "Pw-7f3a-never-logged";

// How the test server behaves.
struct ServerOptions {
  bool plain = false;                    // no TLS at all
  std::string certName = "IP:127.0.0.1"; // the name its certificate is made for
  std::vector<std::string> slow;         // "NAME:BYTES_PER_SECOND"
};

// The test's FTP server serving `root` to one account; stopped with the test. Its
// certificates go to `work`/certs, every command line it receives to `work`/commands.log.
class FtpServer {
public:
  // Starts the server as a child process and waits until it has reported its port. If the spawn
  // fails or no port turns up in time, port_ stays 0, which startServer() turns into a fatal
  // failure.
  FtpServer(const fs::path &root, const fs::path &work, const ServerOptions &options) {
    const fs::path log = work / "server.log";
    fs::create_directories(work / "certs");
    // commands() must show what this server received and nothing from an earlier one, because
    // tests conclude from a missing PASS or USER that nothing was sent.
    fs::remove(work / "commands.log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The port line is read from this log, which receives the server's stderr. O_TRUNC empties it
    // first; a port line from an earlier server in the same work folder would otherwise be taken
    // for the new one.
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"/usr/bin/python3", QXM_UPDATE_FTPD,
                                     "--root",           root.string(),
                                     "--user",           kUser,
                                     "--password",       kPassword,
                                     "--certs",          (work / "certs").string(),
                                     "--commands",       (work / "commands.log").string(),
                                     "--cert-name",      options.certName};
    if (options.plain)
      args.push_back("--plain");
    for (const std::string &slow : options.slow) {
      args.push_back("--slow");
      args.push_back(slow);
    }
    // The pointers refer to the buffers of the strings in args, so args must be complete before
    // this loop and must outlive the spawn call.
    std::vector<char *> argv;
    for (std::string &a : args)
      argv.push_back(a.data());
    // posix_spawn finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    // The content of pid_ is unspecified after a failed spawn, so it is set back to -1, the value
    // for "no process" that the wait loop and the destructor check.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The server names the port it got once it listens.
    const std::regex started(R"(listening on 127\.0\.0\.1:(\d+))");
    // Waits at most 400 times 50 ms, about 20 seconds, and ends early once the port is known.
    for (int i = 0; i < 400 && pid_ > 0 && port_ == 0; ++i) {
      std::smatch m;
      const std::string text = Scratch::read(log);
      if (std::regex_search(text, m, started))
        port_ = std::stoi(m[1]);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  // Waiting for the child after SIGTERM reaps it and ensures that it has ended before a successor
  // uses the same work folder. The check on pid_ matters: kill() with -1 would signal every
  // process the user may signal.
  ~FtpServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  int port() const { return port_; }

private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// The completion callback is a plain function without a context argument, so its results go to
// globals. The start value 1 differs from 0, so a callback that was not run cannot pass for a
// successful download.
int gDoneResult = 1;
int gDoneCalls = 0;
// Compared with the test's own thread to show that the callback runs inside ftpDownloadPoll() and
// not on the worker.
std::thread::id gDoneThread;
void downloadDone(int result) {
  gDoneResult = result;
  ++gDoneCalls;
  gDoneThread = std::this_thread::get_id();
}

// Each test gets a signed package, an information file, a running server and saved settings that
// fit together. A test then changes one of these and calls settings() again if the port or cfg
// changed.
class FtpUpdate : public qxm::test::UpdateFolders {
protected:
  // The server has to run before settings(), which saves the port the server picked. The package
  // has 3,000,000 bytes to match the "3.0" in the information file, where a megabyte is 1,000,000
  // bytes.
  void SetUp() override {
    UpdateFolders::SetUp();
    fs::create_directories(folder());
    // A package of random bytes, large enough for a few progress steps, signed by the release.
    std::mt19937 gen(7);
    package.resize(3'000'000);
    // The generator has a fixed seed, so the package has the same bytes in each run.
    for (char &c : package)
      c = static_cast<char>(gen());
    serve(package, release.sign(package));
    // The lines are the description, the version and the size in megabytes; a fourth line may give
    // the SHA-256 digest. The CR LF endings are deliberate input: the first test expects the
    // description back without the CR.
    info("Version 2.1.7: better search\r\n2.1.7\r\n3.0\r\n");

    startServer();
    // An ASSERT inside a helper leaves just that helper, so SetUp has to ask whether startServer()
    // failed before it goes on.
    if (HasFatalFailure())
      return;
    cfg.host = "127.0.0.1";
    cfg.user = kUser;
    cfg.password = kPassword;
    // The server process puts its certificates into this folder, so the file belongs to the server
    // started last.
    cfg.caFile = (dir.path() / "work" / "certs" / "ca.pem").string();
    cfg.keyFile = release.writePublic(dir.path() / "UpdateKey.pem").string();
    settings(kPassword);

    reportEnvironment().folder = [this] { return dir.path() / "log"; };
    fs::create_directories(dir.path() / "log");
    reportInit(3);
    // The globals outlive a test, so a result left by the previous one is cleared here.
    gDoneResult = 1;
    gDoneCalls = 0;
  }
  // The session and the report are closed while their folders still exist. The folder hook
  // captures this fixture and must be gone before the fixture is destroyed.
  void TearDown() override {
    ftpClose();
    reportClose();
    reportEnvironment().folder = nullptr;
    UpdateFolders::TearDown();
  }
  fs::path folder() const { return dir.path() / "srv" / kUser / "QX_Manager"; }
  void info(const std::string &text) { dir.write("srv/kunde7/QX_Manager/ProgramInfo.txt", text); }
  // The package and its signature on the server (no signature file when empty).
  void serve(const std::string &bytes, const std::string &signature) {
    dir.write("srv/kunde7/QX_Manager/qx-manager.deb", bytes);
    // A signature from an earlier call would otherwise remain beside the new package and the case
    // without a signature would not be tested.
    fs::remove(folder() / "qx-manager.deb.sig");
    if (!signature.empty())
      dir.write("srv/kunde7/QX_Manager/qx-manager.deb.sig", signature);
  }
  void startServer(const ServerOptions &options = {}) {
    // The old server must have ended before the new one is constructed, since both use the same
    // logs and certificate folder. The assignment alone would destroy the old one after the new
    // one had started.
    server.reset();
    server = std::make_unique<FtpServer>(dir.path() / "srv", dir.path() / "work", options);
    // A new server usually has another port, so settings() must follow each call before the module
    // connects again.
    ASSERT_GT(server->port(), 0) << Scratch::read(dir.path() / "work" / "server.log");
  }
  std::string commands() const { return Scratch::read(dir.path() / "work" / "commands.log"); }
  // Changes to cfg reach the module when they are saved here. The port is taken from the current
  // server and the password from the argument, so values set in cfg for these two are overwritten.
  void settings(const std::string &password) {
    cfg.port = server->port();
    cfg.password = password;
    ASSERT_EQ(updateSaveSettings(cfg), 0);
  }
  // The files left in the download folder.
  std::vector<std::string> downloaded() const {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir.path() / "Download"))
      names.push_back(e.path().filename().string());
    // A directory iterator returns names in no defined order; sorting lets tests compare against a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Runs the download to its end as the panel's timer would, collecting the progress.
  std::vector<int> downloadWithProgress() {
    std::vector<int> seen;
    EXPECT_EQ(ftpStartDownloadInstallFile(downloadDone), 0);
    EXPECT_EQ(FtpDownloading(), 1);
    EXPECT_EQ(ftpStartDownloadInstallFile(downloadDone), -1) << "one download at a time";
    // Gives up after 3000 rounds of 5 ms, about 15 seconds. The callback is run by a poll, so the
    // value of the poll that completes the download is still recorded and the list ends with it.
    for (int i = 0; i < 3000 && gDoneCalls == 0; ++i) {
      seen.push_back(ftpDownloadPoll());
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(gDoneCalls, 1);
    EXPECT_EQ(gDoneThread, std::this_thread::get_id()) << "completion on the polling (UI) thread";
    EXPECT_EQ(FtpDownloading(), 0);
    return seen;
  }

  std::string package;
  qxm::test::SigningKey release;
  UpdateSettings cfg;
  std::unique_ptr<FtpServer> server;
};

// The whole path with an honest server: the check for a version, the download, the signature check
// and the installer's command, then the order of commands the server saw.
TEST_F(FtpUpdate, CheckDownloadAndInstall) {
  // The result 1 means a newer version is offered: the server has 2.1.7 and the program says it is
  // 2.0.5. An equal or older server version gives 0 and errors have other values.
  ASSERT_EQ(ftpInitModule(2, 0, 5), 1);
  EXPECT_EQ(ftpGetProgramInfo().text, "Version 2.1.7: better search");
  // An equal version does not count as newer, and neither does 2.1.7 for a program that is already
  // at 3.0.0.
  EXPECT_EQ(ftpNewerVersionExists(2, 1, 7), 0);
  EXPECT_EQ(ftpNewerVersionExists(3, 0, 0), 0);

  const std::vector<int> seen = downloadWithProgress();
  EXPECT_EQ(gDoneResult, 0);
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress never goes back";
  EXPECT_EQ(seen.back(), 100);
  EXPECT_EQ(Scratch::read(ftpGetDestInstallDownloadPath()), package) << "byte for byte";

  ASSERT_EQ(ftpStartInstaller(), 0);
  ASSERT_EQ(started.size(), 1u);
  const std::vector<std::string> expected = {
      "/usr/bin/pkexec", "/usr/bin/apt-get", "install", "--no-remove", "-y", ftpGetDestInstallDownloadPath().string()};
  EXPECT_EQ(started[0], expected);
  EXPECT_EQ(ftpInstalling(), 1);
  // The mask 0777 keeps the permission bits and drops the file type that st_mode also holds.
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "Download").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "the download folder is the user's alone";

  // Encrypted before the login, and the data too.
  const std::string sent = commands();
  // rfind with position 0 can match at the start alone, so this tests that AUTH TLS is the first
  // command. AUTH covers the control connection; PROT P, checked below, is what encrypts the file
  // transfers.
  EXPECT_EQ(sent.rfind("AUTH TLS", 0), 0u) << sent;
  EXPECT_LT(sent.find("AUTH TLS"), sent.find("USER"));
  EXPECT_NE(sent.find("PROT P"), std::string::npos) << sent;
}

// The same plain server is tried twice. With default settings the login stops before the password;
// after plainFtp is set in the settings it goes through, and the installer still runs its
// signature check.
TEST_F(FtpUpdate, PlainFtpOnlyWhenTheSettingsAskForIt) {
  startServer(ServerOptions{.plain = true});
  settings(kPassword);
  EXPECT_EQ(ftpInitModule(2, 0, 5), kFtpInsecure);
  EXPECT_EQ(commands().find("PASS"), std::string::npos) << "the password never went out in the clear";

  cfg.plainFtp = true;
  settings(kPassword);
  ASSERT_EQ(ftpInitModule(2, 0, 5), 1);
  ASSERT_EQ(ftpDownloadInstallFile(), 0);
  EXPECT_EQ(ftpStartInstaller(), 0) << "the signature still decides";
  EXPECT_EQ(started.size(), 1u);
}

// Each row spoils one thing in an otherwise working setup and names the error that must come out.
// The error may arise at the check, the download or the installer, so the loop runs these in order
// and compares the first one that does not succeed.
TEST_F(FtpUpdate, HostileServersAreRefusedAndLeaveNoPackage) {
  // Its public half is not in the settings, so what it signs is well formed but does not verify
  // against the release key.
  const qxm::test::SigningKey stranger;
  const std::string script = "#!/bin/sh\necho owned > /etc/motd\n";
  struct Row {
    const char *what;
    std::function<void()> arrange;
    int expected;
  } rows[] = {
      {"a signature by another key", [&] { serve(package, stranger.sign(package)); }, kInstallBadSignature},
      {"the right digest but no signature",
       [&] { info("new\n2.1.7\n3.0\n" + sha256Hex(package) + "\n"), serve(package, ""); }, kInstallNoSignature},
      {"another file with its own size and digest",
       [&] {
         // Six decimals of a megabyte are exact to the byte: the script has 33 bytes and is
         // announced as "0.000033". With size and digest both correct, the signature, made for the
         // real package, is the one thing that does not fit.
         char size[32];
         std::snprintf(size, sizeof size, "%.6f", static_cast<double>(script.size()) / 1e6);
         info(std::string("new\n2.1.7\n") + size + "\n" + sha256Hex(script) + "\n");
         serve(script, release.sign(package));
       },
       kInstallBadSignature},
      {"an information file of 1 MB", [&] { info("new\n2.1.7\n3.0\n" + std::string(1'000'000, 'x')); }, kFtpTooLarge},
      {"a package larger than announced", [&] { serve(package + package, release.sign(package + package)); },
       kFtpTooLarge},
      {"a slow information file",
       [&] {
         // The file has 211 bytes and arrives at 20 bytes per second, which takes over 10 seconds
         // against a limit of 1.
         updateHooks().infoTimeoutSeconds = 1;
         info(std::string(200, 'n') + "\n2.1.7\n3.0\n");
         startServer(ServerOptions{.slow = {"ProgramInfo.txt:20"}});
       },
       kFtpTimeout},
      {"a slow package",
       [&] {
         // The floor is 200,000 bytes per second over 1 second and the server sends 20,000, so the
         // transfer is given up long before the 150 seconds the package would need.
         updateHooks().lowSpeedBytes = 200'000;
         updateHooks().lowSpeedSeconds = 1;
         startServer(ServerOptions{.slow = {"qx-manager.deb:20000"}});
       },
       kFtpTimeout},
      {"a server without TLS", [&] { startServer(ServerOptions{.plain = true}); }, kFtpInsecure},
      {"a certificate nobody vouches for", [&] { cfg.caFile.clear(); }, kFtpInsecure},
      {"a certificate for another name", [&] { startServer(ServerOptions{.certName = "DNS:updates.example.net"}); },
       kFtpInsecure},
      {"a / in the account", [&] { cfg.user = "../../x"; }, kFtpBadAccount},
      {"a \\ in the account", [&] { cfg.user = "kunde7\\..\\x"; }, kFtpBadAccount},
      {"a .. in the account", [&] { cfg.user = ".."; }, kFtpBadAccount},
      {"no update key", [&] { cfg.keyFile = (dir.path() / "missing.pem").string(); }, kInstallNoKey},
  };
  // Rows edit cfg directly, so each round starts again from this copy.
  const UpdateSettings base = cfg;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    // A well-behaved server and settings, unless the row says otherwise.
    cfg = base;
    serve(package, release.sign(package));
    info("new\n2.1.7\n3.0\n");
    // A default object supplies the normal limits. Just the three fields that rows change are put
    // back; assigning the whole object would replace the other hooks too.
    const UpdateHooks defaults;
    updateHooks().infoTimeoutSeconds = defaults.infoTimeoutSeconds;
    updateHooks().lowSpeedBytes = defaults.lowSpeedBytes;
    updateHooks().lowSpeedSeconds = defaults.lowSpeedSeconds;
    // A fresh server also starts a fresh command log, so the checks on PASS and USER below concern
    // this row alone. Some rows replace it again with their own.
    startServer();
    started.clear();
    // The row comes after the defaults, which would undo it, and before settings(), which saves
    // the changed cfg and the port of a server the row may have started.
    row.arrange();
    settings(kPassword);

    int rc = ftpInitModule(2, 0, 5);
    if (rc == 1) {
      rc = ftpDownloadInstallFile();
      if (rc == 0)
        rc = ftpStartInstaller();
    }
    EXPECT_EQ(rc, row.expected);
    EXPECT_TRUE(started.empty());
    for (const std::string &name : downloaded())
      EXPECT_EQ(name, "ProgramInfo.txt") << "nothing else is left behind";
    // In these cases the refusal must come before the password leaves the program. For a bad
    // account name not even USER may have been sent.
    if (row.expected == kFtpInsecure || row.expected == kFtpBadAccount) {
      EXPECT_EQ(commands().find("PASS"), std::string::npos) << commands();
    }
    if (row.expected == kFtpBadAccount) {
      EXPECT_EQ(commands().find("USER"), std::string::npos) << "refused before anything is sent";
    }
    // Ends the session before the next round stops the server it is connected to.
    ftpClose();
  }
}

TEST_F(FtpUpdate, AnOlderServerVersionIsNotOffered) {
  info("old\n1.9.9\n3\n");
  EXPECT_EQ(ftpInitModule(2, 0, 5), 0);
}

TEST_F(FtpUpdate, WrongPasswordFailsAndIsNeverLogged) {
  const std::string wrong = "Wrong-Pw-ab12cd";
  settings(wrong);
  EXPECT_EQ(ftpLogin(), -1);
  EXPECT_EQ(ftpInitModule(1, 0, 0), -1);
  EXPECT_EQ(ftpStartDownloadInstallFile(downloadDone), -1);
  // The report is closed before its files are read. TearDown closes it once more.
  reportClose();
  std::string log;
  for (const auto &e : fs::directory_iterator(dir.path() / "log"))
    log += Scratch::read(e.path());
  // Shows that the login attempt was logged at all; without this, an empty log would satisfy the
  // two checks for the passwords.
  EXPECT_NE(log.find("Update: login"), std::string::npos) << log;
  EXPECT_EQ(log.find(wrong), std::string::npos);
  EXPECT_EQ(log.find(kPassword), std::string::npos);
}

TEST_F(FtpUpdate, AShortPackageIsNeverInstalled) {
  // The server's file is cut short of what "ProgramInfo.txt" promises (and signed so).
  serve(package.substr(0, 1'000'000), release.sign(package.substr(0, 1'000'000)));
  // The package has 1,000,000 bytes where 3.0 MB are announced, and its signature is valid for
  // those bytes. The transfer therefore reports success, and it is the installer step that finds
  // the mismatch and removes the file.
  ASSERT_EQ(ftpInitModule(2, 0, 5), 1);
  downloadWithProgress();
  EXPECT_EQ(gDoneResult, 0);
  EXPECT_EQ(ftpStartInstaller(), kInstallMismatch);
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(fs::exists(ftpGetDestInstallDownloadPath()));
}

TEST_F(FtpUpdate, AMissingPackageLeavesNothingToInstall) {
  // An earlier package already lies in the download folder. The failed download must remove it, or
  // the installer could pick up the old file in place of the new one.
  dir.write("Download/qx-manager.deb", "an old package");
  fs::remove(folder() / "qx-manager.deb");
  ASSERT_EQ(ftpInitModule(2, 0, 5), 1);
  downloadWithProgress();
  EXPECT_EQ(gDoneResult, kFtpNoFile);
  EXPECT_FALSE(fs::exists(ftpGetDestInstallDownloadPath()));
  EXPECT_EQ(ftpStartInstaller(), kInstallNoPackage);
  EXPECT_TRUE(started.empty());
  for (const auto &e : fs::directory_iterator(dir.path() / "Download"))
    EXPECT_EQ(e.path().filename(), "ProgramInfo.txt") << "no temporary file is left";
}

TEST_F(FtpUpdate, AnOversizedOrRoomlessDownloadIsRefusedBeforeAByteIsWritten) {
  struct Row {
    const char *what;
    const char *sizeLine;
    // For the two oversized rows this is 2^40, about 1.1 million MB. The first size, 1,000,000 MB,
    // would fit on such a disk, so the refusal comes from the size limit and not from the space.
    std::uint64_t freeBytes;
    int expected;
    const char *logged;
  } rows[] = {
      {"a size line of 1,000,000 MB", "1000000", 1ull << 40, kFtpTooLarge, "more than the 64.0 MB"},
      {"a size line of 1e30", "1e30", 1ull << 40, kFtpTooLarge, "more than the 64.0 MB"},
      {"a disk without room for the package and the reserve", "3.0", 100'000'000, kFtpWriteFile,
       "not enough free space"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    info(std::string("new\n2.1.7\n") + row.sizeLine + "\n");
    // The lambda refers to an element of rows, which lives as long as the test body. The hook set
    // after the loop captures nothing and can stay in place after the test has returned.
    updateHooks().freeBytes = [&row](const fs::path &) { return std::optional<std::uint64_t>(row.freeBytes); };
    reportInit(3);
    ASSERT_EQ(ftpInitModule(2, 0, 5), 1);
    EXPECT_EQ(ftpDownloadInstallFile(), row.expected);
    // The information file is fetched with RETR as well, so the search includes the package name.
    EXPECT_EQ(commands().find("RETR qx-manager.deb"), std::string::npos) << "nothing was asked of the server";
    for (const std::string &name : downloaded())
      EXPECT_EQ(name, "ProgramInfo.txt");
    reportClose();
    std::string log;
    for (const auto &e : fs::directory_iterator(dir.path() / "log"))
      log += Scratch::read(e.path());
    EXPECT_NE(log.find(row.logged), std::string::npos) << log;
    ftpClose();
  }
  // With room on the disk the same server's package arrives.
  info("new\n2.1.7\n3.0\n");
  // The 3 MB package is refused with 100,000,000 bytes free and accepted with 200,000,000, so the
  // reserve kept on the disk lies roughly between 97 and 197 MB.
  updateHooks().freeBytes = [](const fs::path &) { return std::optional<std::uint64_t>(200'000'000); };
  ASSERT_EQ(ftpInitModule(2, 0, 5), 1);
  EXPECT_EQ(ftpDownloadInstallFile(), 0);
}

TEST_F(FtpUpdate, ADownloadRemovesWhatAKilledOneLeft) {
  // A killed transfer's temporary files beside the module's own, and files that are not its own.
  for (const char *name : {"qx-manager.deb.a1B2c3", "qx-manager.deb.sig.Zz9yX0", "ProgramInfo.txt.k3J4l5"})
    dir.write(std::string("Download/") + name, std::string(100'000, 'x'));
  // Leftovers are one of the module's file names plus a dot and six letters or digits. These names
  // each miss that pattern: a suffix of four letters, another package, a further extension and an
  // unrelated name. They must survive.
  for (const char *name : {"qx-manager.deb.keep", "other.deb.a1B2c3", "qx-manager.deb.a1B2c3.old", "notes.txt"})
    dir.write(std::string("Download/") + name, "not the module's");
  ASSERT_EQ(ftpInitModule(2, 0, 5), 1);
  // The check for a version already clears leftovers of all three files. The list is in byte
  // order, so the capital P comes first.
  EXPECT_EQ(downloaded(), (std::vector<std::string>{"ProgramInfo.txt", "notes.txt", "other.deb.a1B2c3",
                                                    "qx-manager.deb.a1B2c3.old", "qx-manager.deb.keep"}));
  // This one appears after the check, so the download itself has to remove it.
  dir.write("Download/qx-manager.deb.Q1w2E3", std::string(100'000, 'x'));
  ASSERT_EQ(ftpDownloadInstallFile(), 0);
  EXPECT_EQ(downloaded(),
            (std::vector<std::string>{"ProgramInfo.txt", "notes.txt", "other.deb.a1B2c3", "qx-manager.deb",
                                      "qx-manager.deb.a1B2c3.old", "qx-manager.deb.keep", "qx-manager.deb.sig"}));
}

// The download panel as the user sees it: the offer, the download with the timer collecting
// its progress, then the installation; or the refusal of a package that does not check out.
class DownloadPanel : public FtpUpdate {
protected:
  // The panel is dropped first, before the base class closes the session and the report.
  void TearDown() override {
    setDownloadPanel(0);
    FtpUpdate::TearDown();
  }
  int attr(int control, int attribute) {
    // The value -1 is neither of the states 0 and 1, so an attribute that could not be read fails
    // the comparison.
    int v = -1;
    GetCtrlAttribute(downloadPanel(), control, attribute, &v);
    return v;
  }
  double progress() {
    double v = -1;
    GetCtrlVal(downloadPanel(), DNLD_PROGRESS, &v);
    return v;
  }
  // Presses Download and lets the panel's timer run until the download has been collected.
  std::vector<double> download() {
    std::vector<double> seen;
    EXPECT_EQ(ui.commit(downloadPanel(), DNLD_DNLOAD), 0);
    EXPECT_EQ(attr(DNLD_DNLOAD, ATTR_DIMMED), 1);
    EXPECT_EQ(attr(DNLD_CANCEL, ATTR_DIMMED), 1);
    int cursor = 0;
    GetMouseCursor(&cursor);
    EXPECT_EQ(cursor, VAL_HOUR_GLASS_CURSOR);
    // Here the panel's own timer collects the progress, so the test advances the user interface
    // and does not poll. The real pause of 5 ms gives the worker time to run; 2000 rounds bound
    // the wait to about 10 seconds of pauses.
    for (int i = 0; i < 2000 && FtpDownloading(); ++i) {
      ui.advance(0.5);
      seen.push_back(progress());
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(FtpDownloading(), 0);
    return seen;
  }

  qxui::test::Driver ui;
};

TEST_F(DownloadPanel, OfferDownloadInstall) {
  ASSERT_EQ(ftpInitModule(2, 0, 5), 1);
  ASSERT_EQ(DisplayDownloadPanel(), 0);
  // Until a package has arrived, the panel shows the offer and hides the install button and its
  // text. The checks after the download expect the reverse.
  EXPECT_EQ(attr(DNLD_INSTALL, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(DNLD_TXTINSTALL, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(DNLD_TXTNEWVERSION, ATTR_VISIBLE), 1);
  std::string label;
  GetCtrlAttribute(downloadPanel(), DNLD_DNLOAD, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "__Download");

  const std::vector<double> seen = download();
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(progress(), 100.0);
  EXPECT_EQ(attr(DNLD_INSTALL, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(DNLD_TXTINSTALL, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(DNLD_TXTNEWVERSION, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(DNLD_CANCEL, ATTR_DIMMED), 0);
  // Download stays dimmed after success since the package is there, while Cancel is usable again.
  EXPECT_EQ(attr(DNLD_DNLOAD, ATTR_DIMMED), 1);
  int cursor = 0;
  GetMouseCursor(&cursor);
  EXPECT_EQ(cursor, VAL_DEFAULT_CURSOR);

  EXPECT_EQ(ui.commit(downloadPanel(), DNLD_INSTALL), 0);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].back(), ftpGetDestInstallDownloadPath().string());
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(DownloadPanel, APackageWithoutSignatureIsNotOffered) {
  // The digest is correct, but it comes from the same server as the package and so does not
  // replace the signature.
  info("a digest, no signature\n2.1.7\n3\n" + sha256Hex(package) + "\n");
  serve(package, "");
  ASSERT_EQ(ftpInitModule(2, 0, 5), 1);
  ASSERT_EQ(DisplayDownloadPanel(), 0);
  // The answer is queued before the download starts, because the message appears while download()
  // is running. An empty script afterwards proves that the message was shown.
  ui.script().answerMessage();
  download();
  EXPECT_TRUE(ui.script().empty()) << "the user was told why";
  EXPECT_NE(ui.logText().find("The package has no signature and is not installed."), std::string::npos) << ui.logText();
  EXPECT_FALSE(fs::exists(ftpGetDestInstallDownloadPath())) << "nothing unchecked is kept";
  EXPECT_EQ(attr(DNLD_INSTALL, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(DNLD_DNLOAD, ATTR_DIMMED), 0) << "the download may be tried again";
  EXPECT_TRUE(started.empty());

  EXPECT_EQ(ui.commit(downloadPanel(), DNLD_CANCEL), 0);
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(FtpUpdate, ServerAddressCannotChangeTheUrl) {
  // Uses the session directly, without the saved settings. The other fields of the account are
  // valid, so a refusal in the loop is due to the host text.
  FtpSession session;
  FtpAccount account;
  account.caFile = cfg.caFile;
  account.port = server->port();
  account.user = kUser;
  account.password = kPassword;
  // The texts try to add a path, a user, a query, nothing at all, something like an option and a
  // trailing space to the address.
  for (const char *host : {"127.0.0.1/evil", "user@127.0.0.1", "127.0.0.1?x", "", "-x", "127.0.0.1 "}) {
    account.host = host;
    EXPECT_EQ(session.open(account), kFtpLoginFailed) << host;
  }
  account.host = "127.0.0.1";
  account.folder = {kUser, "NoSuchFolder"};
  EXPECT_EQ(session.open(account), kFtpLoginFailed);
  account.folder = {kUser, "QX_Manager"};
  // The same session opens once host and folder are right, which shows that the refusals above did
  // not come from the port, the certificate or the login.
  ASSERT_EQ(session.open(account), 0);
  // A name is a file of the folder; the server refuses to leave its root.
  EXPECT_LT(session.retrieve("../../../etc/passwd", dir.path() / "x"), 0);
  // A refused retrieval must not leave even an empty target file.
  EXPECT_FALSE(fs::exists(dir.path() / "x"));
}

} // namespace
