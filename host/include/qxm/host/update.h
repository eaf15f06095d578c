#pragma once
// The update module: asks the update server (FTP over TLS) whether a newer program version
// exists, downloads the package and its detached signature into the download folder (private
// to the user) on a worker thread and hands that very file to the system's package installer
// once its size matches "ProgramInfo.txt" and its signature checks out against the update key
// the program holds. Nothing the server says can make a package installable without the key.
// Nothing in the program starts it yet; it is ready to be wired to a menu item.
//
// The update key: an Ed25519 public key in a PEM file ("UpdateKey.pem" in the program folder,
// shipped with the program; the setting "KeyFile=" names another). A release is signed with
// the matching private key, which never leaves the release machine:
//   openssl pkeyutl -sign -rawin -inkey release-key.pem -in qx-manager.deb -out qx-manager.deb.sig
// and "qx-manager.deb.sig" (the 64 signature bytes) lies on the server beside the package.
//
// Threads: every function here is called on the user-interface thread. Only the download runs
// on a worker, which touches nothing but its own transfer and a few atomics; the UI thread
// collects its progress and its end with ftpDownloadPoll() (the download panel's timer).
#include <qxm/host/hook.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qxm::host {

// Files of the update server, and their copies in the download folder.
inline constexpr const char *kProgramInfoFile = "ProgramInfo.txt";
inline constexpr const char *kInstallFile = "qx-manager.deb";
inline constexpr const char *kSignatureFile = "qx-manager.deb.sig";
// The update key's file name in the program folder, the default of the setting "KeyFile=".
inline constexpr const char *kUpdateKeyFile = "UpdateKey.pem";
// Below the account's folder on the server.
inline constexpr const char *kUpdateServerFolder = "QX_Manager";
// Lines of "ProgramInfo.txt" are read up to this length.
inline constexpr std::size_t kProgramInfoLineMax = 300;
// A larger "ProgramInfo.txt" or signature file is stopped and deleted.
inline constexpr std::uint64_t kProgramInfoMaxBytes = 4096;
inline constexpr std::uint64_t kSignatureMaxBytes = 1024;
// A package of this program is a few MB: one that announces more is refused before a byte is
// written, and a download stops there whatever the server sends.
inline constexpr std::uint64_t kPackageMaxBytes = 64'000'000;
// A download must leave this much free on the disk of the download folder beyond its bound.
inline constexpr std::uint64_t kDownloadFreeReserve = 100'000'000;

// ---- settings of the update server ----

struct UpdateSettings {
  std::string host; // name or address; no scheme, no path
  int port = 21;
  std::string user; // also the server's folder: no "/", "\", ".." (refused at the login)
  std::string password;
  // "PlainFtp=1": plain FTP for a server that offers no TLS (login and files unencrypted; the
  // package's signature is still checked). Default: TLS with the certificate checked.
  bool plainFtp = false;
  std::string caFile;  // "CaFile=": PEM file of the authorities trusted for the server; empty: the system's
  std::string keyFile; // "KeyFile=": the update key; empty: kUpdateKeyFile in the program folder
};
// "Settings/UpdateServer.txt" in the data folder.
std::filesystem::path updateSettingsPath();
// Reads the settings; a missing file gives the empty settings. 0, or -25 when unreadable.
int updateLoadSettings(UpdateSettings &settings);
// The update key file the settings name.
std::filesystem::path updateKeyPath(const UpdateSettings &settings);
// The settings from the file's bytes ("Host=", "Port=", "User=", "Password=", "PlainFtp=",
// "CaFile=", "KeyFile=" lines).
void updateParseSettings(std::string_view bytes, UpdateSettings &settings);
// Writes them (the file holds the password: it is created with mode 0600, never readable by
// others, even while it is written). 0 or -24.
int updateSaveSettings(const UpdateSettings &settings);

// ---- "ProgramInfo.txt" ----

struct Version {
  int major = 0;
  int minor = 0;
  int build = 0;
  friend auto operator<=>(const Version &, const Version &) = default;
};

struct ProgramInfo {
  std::string text;         // line 1: what the new version brings, offered to the user
  Version version;          // line 2: "major.minor.build"
  double sizeMB = 0;        // line 3: the package's size in megabytes (10^6 bytes)
  double sizeTolerance = 0; // half a unit of the last digit line 3 gives, in megabytes
  // line 4 (optional): 64 lower-case hex digits; empty when absent or malformed. When given,
  // the package must match it too; it never stands in for the signature.
  std::string sha256;
};

// Parses the file's bytes. 0, or -23 when line 2 is not three decimal numbers separated by
// "." or line 3 is not a size of 0 or more.
int ftpParseProgramInfo(std::string_view bytes, ProgramInfo &info);
// Reads "major.minor.build" (blanks around it allowed).
std::optional<Version> parseVersion(std::string_view text);

// True when `remote` is a later version than `local`: (major, minor, build) compared in order.
bool versionNewer(const Version &local, const Version &remote);

// The download's progress in percent (0..100): bytes against the size of line 3, or against
// the server's size when line 3 says 0; 0 when neither is known.
int downloadPercent(std::uint64_t bytes, double sizeMB, std::uint64_t serverBytes);

// ---- checking the package ----

enum class PackageCheck {
  Ok,
  Missing,      // no package, empty or unreadable
  Mismatch,     // size (beyond line 3's precision) or line 4's checksum differ
  NoKey,        // no usable update key: nothing can be verified
  NoSignature,  // no signature file beside the package, or not 64 bytes
  BadSignature, // the signature does not verify with the update key
  NotPrivate,   // the package or its folder could be changed by another user
};
// Whether the downloaded file may be installed: a regular file of this user in a folder only
// this user can write, not empty, its size within line 3's precision, its SHA-256 equal to
// line 4 when given, and its signature (`file` + ".sig") made by the update key (`keyFile`).
// The file a check saw (device, inode, size, modification time): the installer is handed the
// path only while it still names that file.
struct PackageIdentity {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedNs = 0;
  friend bool operator==(const PackageIdentity &, const PackageIdentity &) = default;
};
PackageCheck ftpCheckPackage(const std::filesystem::path &file, const ProgramInfo &info,
                             const std::filesystem::path &keyFile, PackageIdentity *checked = nullptr);
// What `file` names now (not following a symbolic link); nothing when it is missing.
std::optional<PackageIdentity> packageIdentity(const std::filesystem::path &file);
// The most bytes a package announced by line 3 may have: its size plus the line's precision,
// never more than `bound` (kPackageMaxBytes unless a test says otherwise).
std::uint64_t packageMaxBytes(const ProgramInfo &info, std::uint64_t bound = kPackageMaxBytes);
// Whether a detached Ed25519 signature over `data` verifies with the PEM public key in `keyFile`.
PackageCheck verifySignature(std::string_view data, std::string_view signature, const std::filesystem::path &keyFile);
// The SHA-256 of bytes or of a file as 64 lower-case hex digits (nothing when unreadable).
std::string sha256Hex(std::string_view bytes);
std::optional<std::string> sha256File(const std::filesystem::path &file);

// ---- the module ----

// Results of ftpVerifyDownload and ftpStartInstaller.
inline constexpr int kInstallNoPackage = -1;    // missing, empty or unreadable
inline constexpr int kInstallMismatch = -3;     // size or checksum differ
inline constexpr int kInstallNotStarted = -4;   // the installer could not be started
inline constexpr int kInstallNoKey = -5;        // no usable update key
inline constexpr int kInstallNoSignature = -6;  // the server gave no signature
inline constexpr int kInstallBadSignature = -7; // the signature is not the update key's
inline constexpr int kInstallNotPrivate = -8;   // another user could change the package

// Where the module's files go and how it starts the installer; tests replace them.
struct UpdateHooks {
  Hook<std::filesystem::path()> downloadFolder; // the data folder's Download/
  Hook<std::filesystem::path()> settingsFolder; // the data folder's Settings/
  // Starts the installer (argument vector, no shell) and does not wait; 0 or negative.
  Hook<int(const std::vector<std::string> &argv), kInstallNotStarted> startInstaller;
  // How long a transfer may take: "ProgramInfo.txt" as a whole (it is read on the UI thread),
  // and the package at its slowest.
  long infoTimeoutSeconds = 30;
  long lowSpeedBytes = 1024;
  long lowSpeedSeconds = 60;
  // The package bound, and the free bytes of the disk that holds a folder (nothing when
  // unknown: the download is refused).
  std::uint64_t packageMaxBytes = kPackageMaxBytes;
  Hook<std::optional<std::uint64_t>(const std::filesystem::path &folder)> freeBytes;
};
UpdateHooks &updateHooks();
void updateResetHooks();

// Login, "ProgramInfo.txt", comparison with the running version: 1 when the server offers a
// newer one, 0 when not, negative on failure (the cause: ftpLastError()). The connection stays
// open for the download.
int ftpInitModule(int major, int minor, int build);
// Logs in with the settings and changes to "<user>/QX_Manager". 0 or -1 (the cause:
// ftpLastError()).
int ftpLogin();
// Why the last login, transfer or check of the module failed: a kFtp* or kInstall* code; 0.
int ftpLastError();
// Ends a running download (waits for its worker) and closes the connection. 0.
int ftpClose();
// Retrieves "ProgramInfo.txt" (at most kProgramInfoMaxBytes) into the download folder and
// reads it. 0 or negative.
int ftpReadProgramInfo();
const ProgramInfo &ftpGetProgramInfo();
// 1 when the server's version is newer than the given one.
int ftpNewerVersionExists(int major, int minor, int build);
// The downloaded package's path in the download folder.
std::filesystem::path ftpGetDestInstallDownloadPath();
// Retrieves the package (at most packageMaxBytes) and its signature (on the calling thread).
// 0 or negative; a failed transfer leaves no package behind. It first removes what an earlier
// download left (its temporary files, "<file>.XXXXXX", of this module's own files), and refuses
// with kFtpTooLarge a package whose line 3 exceeds the bound, with kFtpWriteFile one that would
// leave less than kDownloadFreeReserve free (before any byte is written).
int ftpDownloadInstallFile();

// Starts the download on a worker thread; `done` is called later on the UI thread by
// ftpDownloadPoll() with the download's result. -1 when no connection is open or a download
// already runs.
int ftpStartDownloadInstallFile(void (*done)(int result));
// 1 while a download runs.
int FtpDownloading();
// Called on the UI thread (the panel's timer): the progress in percent; when the worker has
// ended, joins it and calls the completion routine here, on this thread.
int ftpDownloadPoll();

// Checks the downloaded package (ftpCheckPackage with the settings' key): 0, or a kInstall*
// code, and then the package and its signature are deleted.
int ftpVerifyDownload();
// Checks the package as ftpVerifyDownload does and hands that same file to the system's
// installer: /usr/bin/pkexec /usr/bin/apt-get install --no-remove -y <package>. "-y" answers
// the questions of a plain install (the user has already chosen to install); "--no-remove"
// makes apt stop instead of removing any other package. 0 when started.
int ftpStartInstaller();
int ftpInstalling();

} // namespace qxm::host
