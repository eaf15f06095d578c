#pragma once
// The update module: asks the update server (FTP) whether a newer program version exists,
// downloads the package into the download folder on a worker thread and hands it to the
// system's package installer once its size and SHA-256 checksum match "ProgramInfo.txt".
// Nothing in the program starts it yet; it is ready to be wired to a menu item.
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
// Below the account's folder on the server.
inline constexpr const char *kUpdateServerFolder = "QX_Manager";
// Lines of "ProgramInfo.txt" are read up to this length.
inline constexpr std::size_t kProgramInfoLineMax = 300;

// ---- settings of the update server ----

struct UpdateSettings {
  std::string host; // name or address; no scheme, no path
  int port = 21;
  std::string user;
  std::string password;
};
// "Settings/UpdateServer.txt" in the data folder.
std::filesystem::path updateSettingsPath();
// Reads the settings; a missing file gives the empty settings. 0, or -25 when unreadable.
int updateLoadSettings(UpdateSettings &settings);
// The settings from the file's bytes ("Host=", "Port=", "User=", "Password=" lines).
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
  std::string sha256;       // line 4 (optional): 64 lower-case hex digits; empty when absent or malformed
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

enum class PackageCheck { Ok, Missing, NoChecksum, Mismatch };
// Whether the downloaded file may be installed: present, not empty, its size within line 3's
// precision and its SHA-256 equal to line 4.
PackageCheck ftpCheckPackage(const std::filesystem::path &file, const ProgramInfo &info);
// The SHA-256 of bytes or of a file as 64 lower-case hex digits (nothing when unreadable).
std::string sha256Hex(std::string_view bytes);
std::optional<std::string> sha256File(const std::filesystem::path &file);

// ---- the module ----

// Results of ftpStartInstaller.
inline constexpr int kInstallNoPackage = -1;  // missing, empty or unreadable
inline constexpr int kInstallNoChecksum = -2; // "ProgramInfo.txt" gives no usable checksum
inline constexpr int kInstallMismatch = -3;   // size or checksum differ
inline constexpr int kInstallNotStarted = -4; // the installer could not be started

// Where the module's files go and how it starts the installer; tests replace them.
struct UpdateHooks {
  Hook<std::filesystem::path()> downloadFolder; // the data folder's Download/
  Hook<std::filesystem::path()> settingsFolder; // the data folder's Settings/
  // Starts the installer (argument vector, no shell) and does not wait; 0 or negative.
  Hook<int(const std::vector<std::string> &argv), kInstallNotStarted> startInstaller;
};
UpdateHooks &updateHooks();
void updateResetHooks();

// Login, "ProgramInfo.txt", comparison with the running version: 1 when the server offers a
// newer one, 0 when not, negative on failure. The connection stays open for the download.
int ftpInitModule(int major, int minor, int build);
// Logs in with the settings and changes to "<user>/QX_Manager". 0 or -1.
int ftpLogin();
// Ends a running download (waits for its worker) and closes the connection. 0.
int ftpClose();
// Retrieves "ProgramInfo.txt" into the download folder and reads it. 0 or negative.
int ftpReadProgramInfo();
const ProgramInfo &ftpGetProgramInfo();
// 1 when the server's version is newer than the given one.
int ftpNewerVersionExists(int major, int minor, int build);
// The downloaded package's path in the download folder.
std::filesystem::path ftpGetDestInstallDownloadPath();
// Retrieves the package (on the calling thread). 0 or negative; a failed transfer leaves no
// package behind.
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

// Checks the package (ftpCheckPackage) and hands it to the system's installer:
// /usr/bin/pkexec /usr/bin/apt-get install -y <package>. 0 when started.
int ftpStartInstaller();
int ftpInstalling();

} // namespace qxm::host
