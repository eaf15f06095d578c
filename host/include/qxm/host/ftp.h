#pragma once
// A small FTP client (libcurl): one logged-in connection to a folder of a server, from which
// files are retrieved. The session is encrypted (TLS on the control and the data connection,
// the server's certificate checked against the trusted authorities and the host name) unless
// the account explicitly allows plain FTP for a server that cannot do better. The password
// goes to the server only; it is never logged or part of a URL.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qxm::host {

struct FtpAccount {
  std::string host; // name, IPv4 address or [IPv6] address
  int port = 21;
  std::string user;
  std::string password;
  std::vector<std::string> folder; // folders to change into after the login, in order
  // Plain FTP: login and files travel unencrypted. Only for a server that offers no TLS.
  bool plain = false;
  // PEM file of the authorities trusted for the server's certificate; empty: the system's.
  std::string caFile;
};

// Bounds of one retrieval.
struct FtpLimits {
  std::uint64_t maxBytes = 0; // a file larger than this is stopped and deleted; 0: no bound
  long timeoutSeconds = 0;    // the whole transfer; 0: no bound
  // A transfer slower than lowSpeedBytes a second for lowSpeedSeconds ends.
  long lowSpeedBytes = 1;
  long lowSpeedSeconds = 60;
};

// Results besides 0.
inline constexpr int kFtpLoginFailed = -1;
inline constexpr int kFtpCommunication = -2; // the transfer broke off or the server misbehaved
inline constexpr int kFtpTimeout = -43;
inline constexpr int kFtpNoFile = -26;    // the server has no such file
inline constexpr int kFtpWriteFile = -24; // the local file cannot be written
inline constexpr int kFtpCancelled = -50;
inline constexpr int kFtpTooLarge = -27;   // the file is larger than its bound: stopped, deleted
inline constexpr int kFtpInsecure = -28;   // no TLS, or the server's certificate does not check out
inline constexpr int kFtpBadAccount = -29; // a user name or folder that could leave the account's folder

class FtpSession {
public:
  FtpSession();
  ~FtpSession();
  FtpSession(const FtpSession &) = delete;
  FtpSession &operator=(const FtpSession &) = delete;

  // Connects, logs in and changes into the account's folder. 0; kFtpBadAccount for a user
  // name or folder holding "/", "\", ".." or a control character (refused before anything
  // is sent); kFtpInsecure when TLS was required and the server offers none or its certificate
  // does not check out (the user name and password are not sent then); else kFtpLoginFailed
  // (also for an unusable host name or port, or a missing folder).
  int open(const FtpAccount &account);
  bool isOpen() const { return open_; }
  void close();

  // Bytes so far and the server's size (0 when unknown); returning false cancels.
  using Progress = std::function<bool(std::uint64_t bytes, std::uint64_t total)>;
  // Retrieves `name` from the folder byte for byte into `local`: the data goes into a
  // temporary file beside it (mode 0600) that replaces `local` only when the whole file has
  // arrived within `limits`; beyond them nothing is kept.
  int retrieve(std::string_view name, const std::filesystem::path &local, const Progress &progress = {},
               const FtpLimits &limits = {});

  // The last failure as the transfer library says it (never holds the password).
  const std::string &lastError() const { return error_; }

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool open_ = false;
  std::string error_;
};

// A user name or folder name that names one folder below the current one: not empty, no "/",
// "\", ".." or control character.
bool ftpSafeSegment(std::string_view segment);

} // namespace qxm::host
