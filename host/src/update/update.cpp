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
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qxm::host {

namespace {

constexpr const char *kSettingsFileName = "UpdateServer.txt";
constexpr int kErrWrite = -24;
constexpr int kErrRead = -25;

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
  h.freeBytes = [](const fs::path &folder) -> std::optional<std::uint64_t> {
    std::error_code ec;
    const fs::space_info space = fs::space(folder, ec);
    if (ec)
      return std::nullopt;
    return static_cast<std::uint64_t>(space.available);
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
  for (const std::string *v : {&settings.caFile, &settings.keyFile})
    if (v->find_first_of("\r\n") != std::string::npos)
      return kErrWrite;
  const std::string bytes = "Host=" + settings.host + "\nPort=" + std::to_string(settings.port) +
                            "\nUser=" + settings.user + "\nPassword=" + settings.password +
                            "\nPlainFtp=" + (settings.plainFtp ? "1" : "0") + "\nCaFile=" + settings.caFile +
                            "\nKeyFile=" + settings.keyFile + "\n";
  // The file holds the server password: readable by its owner alone, never even briefly more.
  return sys::replaceFile(path, bytes, sys::FileAccess::OwnerOnly) ? 0 : kErrWrite;
}

fs::path updateKeyPath(const UpdateSettings &settings) {
  if (settings.keyFile.empty())
    return sys::resourcePath(kUpdateKeyFile);
  const fs::path key(settings.keyFile);
  return key.is_absolute() ? key : sys::resourcePath(key);
}

// ---- the module ----

namespace {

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
  int lastError = 0;
  // Why the module refused a download before it began (written by the worker before it ends).
  std::string refusal;

  // A download still running when the program ends is cancelled, not left to a dead thread.
  ~Module() {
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

// The download folder made private to this user (0700) before anything lands in it, so that
// no other user can put a file there or swap the package between its check and its install.
// False when it is not a folder of this user.
bool makeDownloadFolderPrivate(const fs::path &file) {
  const fs::path folder = file.parent_path();
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    return false;
  return (st.st_mode & 077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

void logFailure(const char *what, int code) {
  Module &m = mod();
  const std::string text =
      std::string("Update: ") + what + ": " + (m.refusal.empty() ? m.session.lastError() : m.refusal);
  reportErrorString(code, text.c_str());
}

// Whether `name` is a temporary file of one of the module's own files: the file's name, a dot
// and the six letters or digits the transfer adds (ftp.cpp, mkstemp).
bool ownTemporary(const std::string &name) {
  for (const char *own : {kProgramInfoFile, kInstallFile, kSignatureFile}) {
    const std::string prefix = std::string(own) + ".";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
      continue;
    if (std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
      return true;
  }
  return false;
}

// What an earlier download left when it was killed: its temporary files in the download
// folder (only the module's own names; nothing else in the folder is touched).
void removeLeftovers(const fs::path &folder) {
  std::error_code ec;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (ownTemporary(it->path().filename().string()) && !it->is_directory(ec))
      stale.push_back(it->path());
  for (const fs::path &file : stale)
    fs::remove(file, ec);
}

std::string megabytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", bytes / 1e6);
  return text;
}

int fail(int code) {
  mod().lastError = code;
  return code;
}

void removeDownload() {
  std::error_code ec;
  const fs::path package = ftpGetDestInstallDownloadPath();
  if (package.empty())
    return;
  fs::remove(package, ec);
  fs::remove(package.string() + ".sig", ec);
}

FtpLimits limits(std::uint64_t maxBytes, long timeoutSeconds) {
  const auto &h = updateHooks();
  FtpLimits l;
  l.maxBytes = maxBytes;
  l.timeoutSeconds = timeoutSeconds;
  l.lowSpeedBytes = h.lowSpeedBytes;
  l.lowSpeedSeconds = h.lowSpeedSeconds;
  return l;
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
  m.lastError = 0;
  if (m.downloadStarted)
    return -1;
  UpdateSettings s;
  if (updateLoadSettings(s) < 0) {
    fail(-1);
    return -1;
  }
  FtpAccount account;
  account.host = s.host;
  account.port = s.port;
  account.user = s.user;
  account.password = s.password;
  account.folder = {s.user, kUpdateServerFolder};
  account.plain = s.plainFtp;
  account.caFile = s.caFile;
  reportMessage3String(("Update: login to " + s.host).c_str());
  if (s.plainFtp)
    reportMessage3String("Update: plain FTP as the settings ask: the server offers no TLS, so the login and the "
                         "files travel unencrypted");
  if (const int rc = m.session.open(account); rc != 0) {
    logFailure("login", rc);
    fail(rc);
    return -1;
  }
  return 0;
}

int ftpLastError() { return mod().lastError; }

int ftpClose() {
  Module &m = mod();
  m.cancel = true;
  joinWorker();
  m.cancel = false;
  m.downloadStarted = 0;
  m.workerDone = false;
  m.session.close();
  return 0;
}

int ftpReadProgramInfo() {
  Module &m = mod();
  if (m.downloadStarted)
    return -1; // the connection belongs to the download's worker until it is collected
  m.lastError = 0;
  m.info = ProgramInfo();
  const fs::path local = downloadFile(kProgramInfoFile);
  if (local.empty() || !makeDownloadFolderPrivate(local))
    return fail(kErrWrite);
  m.refusal.clear();
  removeLeftovers(local.parent_path());
  // Read on the UI thread: bounded in size and in time.
  const int rc =
      m.session.retrieve(kProgramInfoFile, local, {}, limits(kProgramInfoMaxBytes, updateHooks().infoTimeoutSeconds));
  if (rc != 0) {
    logFailure(kProgramInfoFile, rc);
    return fail(rc);
  }
  bool ok = false;
  const std::string bytes = readAll(local, &ok);
  if (!ok)
    return fail(-1);
  return fail(ftpParseProgramInfo(bytes, m.info));
}

const ProgramInfo &ftpGetProgramInfo() { return mod().info; }

int ftpNewerVersionExists(int major, int minor, int build) {
  return versionNewer(Version{major, minor, build}, mod().info.version) ? 1 : 0;
}

int ftpInitModule(int major, int minor, int build) {
  if (ftpLogin() != 0)
    return ftpLastError() < 0 ? ftpLastError() : -1;
  const int rc = ftpReadProgramInfo();
  if (rc != 0)
    return rc;
  return ftpNewerVersionExists(major, minor, build);
}

fs::path ftpGetDestInstallDownloadPath() { return downloadFile(kInstallFile); }

namespace {

// The package, then its signature. A package the server sends beyond the size line 3
// announced is stopped and deleted; a missing signature is left to the check to report.
int download(const ProgramInfo &info, const std::atomic<bool> &cancel, std::atomic<std::uint64_t> &bytes,
             std::atomic<std::uint64_t> &total) {
  const fs::path local = ftpGetDestInstallDownloadPath();
  if (local.empty() || !makeDownloadFolderPrivate(local))
    return kErrWrite;
  Module &m = mod();
  m.refusal.clear();
  removeLeftovers(local.parent_path());
  // An older package or signature must not stand in for one that failed to arrive.
  removeDownload();
  // Refused before a byte is written: a package larger than any of this program, and one the
  // disk has no room for.
  const auto &h = updateHooks();
  const std::uint64_t bound = packageMaxBytes(info, h.packageMaxBytes);
  if (info.sizeMB * 1e6 > static_cast<double>(h.packageMaxBytes)) {
    m.refusal = "the server announces a package of " + megabytes(info.sizeMB * 1e6) + ", more than the " +
                megabytes(static_cast<double>(h.packageMaxBytes)) + " a package of this program may have";
    return kFtpTooLarge;
  }
  const std::optional<std::uint64_t> free = h.freeBytes(local.parent_path());
  const std::uint64_t needed = bound + kSignatureMaxBytes + kDownloadFreeReserve;
  if (!free || *free < needed) {
    m.refusal = "not enough free space in " + local.parent_path().string() + ": the package needs up to " +
                megabytes(static_cast<double>(bound)) + " and " + megabytes(static_cast<double>(kDownloadFreeReserve)) +
                " must stay free, " +
                (free ? megabytes(static_cast<double>(*free)) : std::string("an unknown amount")) + " are free";
    return kFtpWriteFile;
  }
  FtpSession &session = m.session;
  int rc = session.retrieve(
      kInstallFile, local,
      [&](std::uint64_t now, std::uint64_t all) {
        bytes = now;
        total = all;
        return !cancel;
      },
      limits(bound, 0));
  if (rc != 0) {
    removeDownload();
    return rc;
  }
  rc = session.retrieve(
      kSignatureFile, local.string() + ".sig", [&](std::uint64_t, std::uint64_t) { return !cancel; },
      limits(kSignatureMaxBytes, 0));
  if (rc == kFtpNoFile)
    return 0;
  if (rc != 0)
    removeDownload();
  return rc;
}

} // namespace

int ftpDownloadInstallFile() {
  Module &m = mod();
  if (m.downloadStarted)
    return -1;
  m.lastError = 0;
  const int rc = download(m.info, m.cancel, m.bytes, m.serverBytes);
  if (rc != 0)
    logFailure(kInstallFile, rc);
  return fail(rc);
}

int ftpStartDownloadInstallFile(void (*done)(int)) {
  Module &m = mod();
  if (m.downloadStarted || !m.session.isOpen())
    return -1;
  joinWorker();
  m.done = done;
  m.bytes = 0;
  m.serverBytes = 0;
  m.result = 0;
  m.workerDone = false;
  m.cancel = false;
  m.lastError = 0;
  m.downloadStarted = 1;
  // The worker only transfers and stores its figures; the UI thread collects them.
  m.worker = std::thread([&m, info = m.info] {
    m.result = download(info, m.cancel, m.bytes, m.serverBytes);
    m.workerDone = true;
  });
  return 0;
}

int FtpDownloading() { return mod().downloadStarted ? 1 : 0; }

int ftpDownloadPoll() {
  Module &m = mod();
  if (!m.downloadStarted)
    return 0;
  const int percent = downloadPercent(m.bytes, m.info.sizeMB, m.serverBytes);
  if (!m.workerDone)
    return percent;
  joinWorker();
  m.downloadStarted = 0;
  m.workerDone = false;
  const int result = m.result;
  if (result != 0) {
    logFailure(kInstallFile, result);
    fail(result);
  }
  if (m.done)
    m.done(result);
  return result == 0 ? 100 : percent;
}

namespace {

int installResult(PackageCheck check) {
  switch (check) {
  case PackageCheck::Ok: return 0;
  case PackageCheck::Missing: return kInstallNoPackage;
  case PackageCheck::Mismatch: return kInstallMismatch;
  case PackageCheck::NoKey: return kInstallNoKey;
  case PackageCheck::NoSignature: return kInstallNoSignature;
  case PackageCheck::BadSignature: return kInstallBadSignature;
  case PackageCheck::NotPrivate: return kInstallNotPrivate;
  }
  return kInstallNoPackage;
}

const char *checkText(int rc) {
  switch (rc) {
  case kInstallMismatch: return "the size or checksum differs from ProgramInfo.txt";
  case kInstallNoKey: return "no usable update key";
  case kInstallNoSignature: return "the server gave no signature";
  case kInstallBadSignature: return "the signature is not the update key's";
  case kInstallNotPrivate: return "another user could change the package or its folder";
  default: return "no package";
  }
}

// Checks the downloaded package with the settings' key; a refused one is deleted with its
// signature, so that nothing unchecked stays offered.
int verifyDownload(PackageIdentity *checked) {
  Module &m = mod();
  const fs::path package = ftpGetDestInstallDownloadPath();
  UpdateSettings s;
  updateLoadSettings(s);
  const int rc =
      package.empty() ? kInstallNoPackage : installResult(ftpCheckPackage(package, m.info, updateKeyPath(s), checked));
  if (rc != 0) {
    reportErrorString(rc, (std::string("Update: the package is not installed: ") + checkText(rc)).c_str());
    removeDownload();
  }
  return fail(rc);
}

} // namespace

int ftpVerifyDownload() { return verifyDownload(nullptr); }

int ftpStartInstaller() {
  Module &m = mod();
  PackageIdentity checked;
  if (const int rc = verifyDownload(&checked); rc != 0)
    return rc;
  const fs::path package = fs::absolute(ftpGetDestInstallDownloadPath());
  // The path still names the file just verified (its folder is writable by this user alone).
  if (packageIdentity(package) != checked) {
    removeDownload();
    return fail(kInstallNotPrivate);
  }
  const auto &h = updateHooks();
  // "--no-remove": apt stops rather than remove another package to make room for this one.
  const std::vector<std::string> argv = {"/usr/bin/pkexec", "/usr/bin/apt-get", "install", "--no-remove", "-y",
                                         package.string()};
  const int rc = h.startInstaller(argv);
  if (rc < 0)
    return fail(kInstallNotStarted);
  m.installStarted = 1;
  return 0;
}

int ftpInstalling() { return mod().installStarted; }

} // namespace qxm::host
