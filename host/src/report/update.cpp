// The update module: server settings, "ProgramInfo.txt", the package download on a worker
// thread and the start of the system's installer.
#include "qxm/host/update.h"

#include "qxm/host/ftp.h"
#include "qxm/host/report.h"
#include "qxm/sys/files.h"
#include "qxm/sys/paths.h"
#include "qxm/sys/process.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace qxm::host {

namespace {

constexpr const char *kSettingsFileName = "UpdateServer.txt";
constexpr int kErrWrite = -24;
constexpr int kErrRead = -25;

// Access to the real folders and the start of the installer go through these hooks, so they can be
// replaced through updateHooks(). A folder that cannot be made comes back as an empty path, which
// callers check for.
UpdateHooks systemHooks() {
  UpdateHooks h;
  h.downloadFolder = []() -> fs::path {
    auto folders = sys::createDataFolders();
    return folders ? folders->download : fs::path();
  };
  h.settingsFolder = []() -> fs::path {
    auto folders = sys::createDataFolders();
    return folders ? folders->settings : fs::path();
  };
  h.startInstaller = [](const std::vector<std::string> &argv) {
    auto started = sys::startProcess(argv);
    if (!started) {
      reportErrorString(kInstallNotStarted, started.error().c_str());
      return kInstallNotStarted;
    }
    return 0;
  };
  return h;
}

std::string readAll(const fs::path &file, bool *ok) {
  std::ifstream in(file, std::ios::binary);
  *ok = static_cast<bool>(in);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (in.bad())
    *ok = false;
  return bytes;
}

} // namespace

// ---- settings ----

fs::path updateSettingsPath() {
  const auto &h = updateHooks();
  const fs::path folder = h.settingsFolder();
  return folder.empty() ? fs::path() : folder / kSettingsFileName;
}

int updateLoadSettings(UpdateSettings &settings) {
  // Defaults are set first, so a missing file is no error: the caller gets 0 and default settings.
  // The same defaults remain when the read fails with kErrRead.
  settings = UpdateSettings();
  const fs::path path = updateSettingsPath();
  std::error_code ec;
  if (path.empty() || !fs::exists(path, ec))
    return 0;
  bool ok = false;
  const std::string bytes = readAll(path, &ok);
  if (!ok)
    return kErrRead;
  updateParseSettings(bytes, settings);
  return 0;
}

int updateSaveSettings(const UpdateSettings &settings) {
  const fs::path path = updateSettingsPath();
  if (path.empty())
    return kErrWrite;
  for (const std::string *v : {&settings.host, &settings.user, &settings.password})
    if (v->find_first_of("\r\n") != std::string::npos)
      return kErrWrite; // would split a line of the file
  const std::string bytes = "Host=" + settings.host + "\nPort=" + std::to_string(settings.port) +
                            "\nUser=" + settings.user + "\nPassword=" + settings.password + "\n";
  // The file holds the server password: readable by its owner alone, never even briefly more.
  return sys::replaceFile(path, bytes, sys::FileAccess::OwnerOnly) ? 0 : kErrWrite;
}

// ---- the module ----

namespace {

// Shared by the caller's thread and the worker. The flags and figures both touch during a download
// are atomic; session is not, so while downloadStarted is 1 it belongs to the worker, and other
// functions have to refuse or join first.
struct Module {
  FtpSession session;
  ProgramInfo info;
  std::thread worker;
  std::atomic<int> downloadStarted{0}; // 1 from the start of a download until it is collected
  std::atomic<bool> workerDone{false};
  std::atomic<bool> cancel{false};
  std::atomic<int> result{0};
  std::atomic<std::uint64_t> bytes{0};
  std::atomic<std::uint64_t> serverBytes{0};
  void (*done)(int) = nullptr;
  int installStarted = 0;

  // A download still running when the program ends is cancelled, not left to a dead thread.
  ~Module() {
    // The join has to finish before session is destroyed, as the worker uses it. Destroying a
    // thread that is still joinable would end the program through std::terminate.
    cancel = true;
    if (worker.joinable())
      worker.join();
  }
};

Module &mod() {
  static Module m;
  return m;
}

fs::path downloadFile(const char *name) {
  const auto &h = updateHooks();
  const fs::path folder = h.downloadFolder();
  return folder.empty() ? fs::path() : folder / name;
}

void logFailure(const char *what, int code) {
  const std::string text = std::string("Update: ") + what + ": " + mod().session.lastError();
  reportErrorString(code, text.c_str());
}

// Waits for a finished or cancelled worker.
void joinWorker() {
  Module &m = mod();
  if (m.worker.joinable())
    m.worker.join();
}

} // namespace

UpdateHooks &updateHooks() {
  static UpdateHooks hooks = systemHooks();
  return hooks;
}

void updateResetHooks() { updateHooks() = systemHooks(); }

int ftpLogin() {
  Module &m = mod();
  if (m.downloadStarted)
    return -1;
  UpdateSettings s;
  if (updateLoadSettings(s) < 0)
    return -1;
  FtpAccount account;
  account.host = s.host;
  account.port = s.port;
  account.user = s.user;
  account.password = s.password;
  account.folder = {s.user, kUpdateServerFolder};
  reportMessage3String(("Update: login to " + s.host).c_str());
  if (m.session.open(account) != 0) {
    logFailure("login", -1);
    return -1;
  }
  return 0;
}

int ftpClose() {
  Module &m = mod();
  // Order matters: the worker must have stopped before its flags are cleared and its session
  // closed. The result of a cancelled download is dropped without a call to done. cancel goes back
  // to false because ftpDownloadInstallFile does not reset it and would otherwise stop at its
  // first progress report.
  m.cancel = true;
  joinWorker();
  m.cancel = false;
  m.downloadStarted = 0;
  m.workerDone = false;
  m.session.close();
  return 0;
}

// Fetches the file to disk, then parses it into info. The version test, the percentage and the
// package check all read info, so this has to run before them.
int ftpReadProgramInfo() {
  Module &m = mod();
  if (m.downloadStarted)
    return -1; // the connection belongs to the download's worker until it is collected
  const fs::path local = downloadFile(kProgramInfoFile);
  if (local.empty())
    return kErrWrite;
  const int rc = m.session.retrieve(kProgramInfoFile, local);
  if (rc != 0) {
    logFailure(kProgramInfoFile, rc);
    return rc;
  }
  bool ok = false;
  const std::string bytes = readAll(local, &ok);
  if (!ok)
    return -1;
  return ftpParseProgramInfo(bytes, m.info);
}

const ProgramInfo &ftpGetProgramInfo() { return mod().info; }

int ftpNewerVersionExists(int major, int minor, int build) {
  return versionNewer(Version{major, minor, build}, mod().info.version) ? 1 : 0;
}

// Returns 1 for a newer version, 0 for none, and otherwise the code of the step that failed;
// callers should test for 1, not for non-zero.
int ftpInitModule(int major, int minor, int build) {
  if (ftpLogin() != 0)
    return -1;
  const int rc = ftpReadProgramInfo();
  if (rc != 0)
    return rc;
  return ftpNewerVersionExists(major, minor, build);
}

fs::path ftpGetDestInstallDownloadPath() { return downloadFile(kInstallFile); }

namespace {

int download(const std::atomic<bool> &cancel, std::atomic<std::uint64_t> &bytes, std::atomic<std::uint64_t> &total) {
  const fs::path local = ftpGetDestInstallDownloadPath();
  if (local.empty())
    return kErrWrite;
  // An older package must not stand in for one that failed to arrive.
  std::error_code ec;
  fs::remove(local, ec);
  // retrieve reports its progress here; returning false asks it to stop, so a cancel takes effect
  // at the next report rather than at once.
  const int rc = mod().session.retrieve(kInstallFile, local, [&](std::uint64_t now, std::uint64_t all) {
    bytes = now;
    total = all;
    return !cancel;
  });
  return rc;
}

} // namespace

// Transfers on the caller's thread and returns when finished. downloadStarted stays 0, so
// FtpDownloading and ftpDownloadPoll show nothing of it.
int ftpDownloadInstallFile() {
  Module &m = mod();
  if (m.downloadStarted)
    return -1;
  const int rc = download(m.cancel, m.bytes, m.serverBytes);
  if (rc != 0)
    logFailure(kInstallFile, rc);
  return rc;
}

int ftpStartDownloadInstallFile(void (*done)(int)) {
  Module &m = mod();
  if (m.downloadStarted || !m.session.isOpen())
    return -1;
  // Assigning to a thread that is still joinable would end the program. The flags below are set
  // before the new worker starts; clearing workerDone afterwards could wipe out the signal of a
  // quick one.
  joinWorker();
  m.done = done;
  m.bytes = 0;
  m.serverBytes = 0;
  m.result = 0;
  m.workerDone = false;
  m.cancel = false;
  m.downloadStarted = 1;
  // The worker only transfers and stores its figures; the UI thread collects them.
  m.worker = std::thread([&m] {
    // result must be stored before workerDone is set, as the poll reads it once it sees that flag.
    m.result = download(m.cancel, m.bytes, m.serverBytes);
    m.workerDone = true;
  });
  return 0;
}

int FtpDownloading() { return mod().downloadStarted ? 1 : 0; }

// Has to be called repeatedly, because the worker's end is noticed here. The call that finds it
// finished joins the thread, logs a failure, calls done and returns 100, or the last percentage
// after a failure. Later calls return 0.
int ftpDownloadPoll() {
  Module &m = mod();
  if (!m.downloadStarted)
    return 0;
  const int percent = downloadPercent(m.bytes, m.info.sizeMB, m.serverBytes);
  if (!m.workerDone)
    return percent;
  joinWorker();
  // Cleared before done runs, so that the callback can log in or start another download.
  m.downloadStarted = 0;
  m.workerDone = false;
  const int result = m.result;
  if (result != 0)
    logFailure(kInstallFile, result);
  if (m.done)
    m.done(result);
  return result == 0 ? 100 : percent;
}

int ftpStartInstaller() {
  Module &m = mod();
  const fs::path package = ftpGetDestInstallDownloadPath();
  // Anything but Ok ends here, so a package without a checksum is refused just like one that does
  // not match.
  switch (ftpCheckPackage(package, m.info)) {
  case PackageCheck::Ok: break;
  case PackageCheck::Missing: return kInstallNoPackage;
  case PackageCheck::NoChecksum: return kInstallNoChecksum;
  case PackageCheck::Mismatch: return kInstallMismatch;
  }
  const auto &h = updateHooks();
  // The path is made absolute because apt-get takes an argument with a slash as a local file and a
  // bare name as a package from its sources.
  const std::vector<std::string> argv = {"/usr/bin/pkexec", "/usr/bin/apt-get", "install", "-y",
                                         fs::absolute(package).string()};
  const int rc = h.startInstaller(argv);
  if (rc < 0)
    return kInstallNotStarted;
  // Stays 1 until the program ends; it records the start, not the outcome.
  m.installStarted = 1;
  return 0;
}

int ftpInstalling() { return mod().installStarted; }

} // namespace qxm::host
