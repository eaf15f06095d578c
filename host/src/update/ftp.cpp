// The FTP client on libcurl.
#include "qxm/host/ftp.h"

#include <curl/curl.h>

#include <cctype>

#include <cstdio>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qxm::host {

namespace {

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Host names, IPv4 addresses and bracketed IPv6 addresses only: nothing that could change what
// the URL means (no "@", "/", "?", "#", blanks or control characters).
bool validHost(std::string_view host) {
  if (host.empty() || host.size() > 253)
    return false;
  if (host.front() == '[') {
    if (host.back() != ']' || host.size() < 3)
      return false;
    for (char c : host.substr(1, host.size() - 2))
      if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'))
        return false;
    return true;
  }
  for (char c : host)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'))
      return false;
  return host.front() != '-' && host.front() != '.';
}

int mapError(CURLcode rc) {
  switch (rc) {
  case CURLE_OK: return 0;
  case CURLE_LOGIN_DENIED:
  case CURLE_REMOTE_ACCESS_DENIED: return kFtpLoginFailed;
  case CURLE_REMOTE_FILE_NOT_FOUND: return kFtpNoFile;
  case CURLE_OPERATION_TIMEDOUT: return kFtpTimeout;
  case CURLE_WRITE_ERROR: return kFtpWriteFile;
  case CURLE_ABORTED_BY_CALLBACK: return kFtpCancelled;
  case CURLE_FILESIZE_EXCEEDED: return kFtpTooLarge;
  case CURLE_USE_SSL_FAILED:
  case CURLE_SSL_CONNECT_ERROR:
  case CURLE_PEER_FAILED_VERIFICATION:
  case CURLE_SSL_CACERT_BADFILE:
  case CURLE_SSL_CERTPROBLEM: return kFtpInsecure;
  default: return kFtpCommunication;
  }
}

struct Sink {
  std::FILE *file = nullptr;
  const FtpSession::Progress *progress = nullptr;
  std::uint64_t maxBytes = 0;
  std::uint64_t written = 0;
  bool tooLarge = false;
};

size_t writeData(char *data, size_t size, size_t count, void *user) {
  auto *sink = static_cast<Sink *>(user);
  const std::uint64_t n = static_cast<std::uint64_t>(size) * count;
  // Whatever the server announced, not one byte beyond the bound is stored.
  if (sink->maxBytes > 0 && n > sink->maxBytes - sink->written) {
    sink->tooLarge = true;
    return 0;
  }
  sink->written += n;
  return std::fwrite(data, size, count, sink->file) * size;
}

int transferInfo(void *user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto *sink = static_cast<Sink *>(user);
  if (sink->progress && *sink->progress &&
      !(*sink->progress)(static_cast<std::uint64_t>(now), static_cast<std::uint64_t>(total)))
    return 1;
  return 0;
}

} // namespace

bool ftpSafeSegment(std::string_view segment) {
  if (segment.empty() || segment.find("..") != std::string_view::npos)
    return false;
  for (char c : segment)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return false;
  return true;
}

struct FtpSession::Impl {
  CURL *curl = nullptr;
  // ftp://host:port/<folders>/: each segment one folder name (ftpSafeSegment), escaped.
  std::string folderUrl;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Impl() {
    if (curl)
      curl_easy_cleanup(curl);
  }
};

FtpSession::FtpSession() : impl_(std::make_unique<Impl>()) {}
FtpSession::~FtpSession() { close(); }

void FtpSession::close() {
  if (impl_->curl) {
    curl_easy_cleanup(impl_->curl);
    impl_->curl = nullptr;
  }
  open_ = false;
}

int FtpSession::open(const FtpAccount &account) {
  close();
  error_.clear();
  globalInit();
  if (!validHost(account.host) || account.port < 1 || account.port > 65535) {
    error_ = "unusable server address";
    return kFtpLoginFailed;
  }
  // libcurl decodes %2F before it splits the path, so an escaped "/" or ".." would still
  // change the folder: such names are refused, not escaped.
  bool safe = ftpSafeSegment(account.user) && account.password.find_first_of("\r\n") == std::string::npos;
  for (const std::string &segment : account.folder)
    safe = safe && ftpSafeSegment(segment);
  if (!safe) {
    error_ = "the user name or a folder name holds \"/\", \"\\\", \"..\" or a control character";
    return kFtpBadAccount;
  }
  CURL *curl = curl_easy_init();
  if (!curl) {
    error_ = "no transfer handle";
    return kFtpLoginFailed;
  }
  impl_->curl = curl;

  std::string url = "ftp://" + account.host + ":" + std::to_string(account.port) + "/";
  for (const std::string &segment : account.folder) {
    char *escaped = curl_easy_escape(curl, segment.data(), static_cast<int>(segment.size()));
    if (!escaped) {
      close();
      error_ = "no memory";
      return kFtpLoginFailed;
    }
    url += escaped;
    url += '/';
    curl_free(escaped);
  }
  impl_->folderUrl = url;

  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, impl_->errorText);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
  // A transfer that stalls (below one byte a second for a minute) ends instead of hanging.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_MULTICWD));
  if (!account.plain) {
    // TLS before the login and for every transfer, or nothing: the user name and password are
    // only sent to a server whose certificate is valid for the host name.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    if (!account.caFile.empty())
      curl_easy_setopt(curl, CURLOPT_CAINFO, account.caFile.c_str());
  }

  // The folder itself without a body: login and the folder changes, nothing else.
  curl_easy_setopt(curl, CURLOPT_URL, impl_->folderUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  impl_->errorText[0] = '\0';
  const CURLcode rc = curl_easy_perform(curl);
  if (rc != CURLE_OK) {
    error_ = impl_->errorText[0] ? impl_->errorText : curl_easy_strerror(rc);
    close();
    return mapError(rc) == kFtpInsecure ? kFtpInsecure : kFtpLoginFailed;
  }
  open_ = true;
  return 0;
}

int FtpSession::retrieve(std::string_view name, const fs::path &local, const Progress &progress,
                         const FtpLimits &limits) {
  error_.clear();
  if (!open_) {
    error_ = "not connected";
    return kFtpLoginFailed;
  }
  CURL *curl = impl_->curl;
  char *escaped = curl_easy_escape(curl, name.data(), static_cast<int>(name.size()));
  if (!escaped) {
    error_ = "no memory";
    return kFtpCommunication;
  }
  const std::string url = impl_->folderUrl + escaped;
  curl_free(escaped);

  // The data goes into a temporary file of our own beside the target.
  std::string temp = local.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error_ = std::system_category().message(errno);
    return kFtpWriteFile;
  }
  Sink sink{::fdopen(fd, "wb"), &progress, limits.maxBytes};
  if (!sink.file) {
    ::close(fd);
    ::unlink(temp.c_str());
    return kFtpWriteFile;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, transferInfo);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  // A size the server announces beyond the bound ends the transfer before it starts.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
  impl_->errorText[0] = '\0';
  const CURLcode rc = curl_easy_perform(curl);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);

  int result = sink.tooLarge ? kFtpTooLarge : mapError(rc);
  if (sink.tooLarge)
    error_ = "the file is larger than " + std::to_string(limits.maxBytes) + " bytes";
  else if (rc != CURLE_OK)
    error_ = impl_->errorText[0] ? impl_->errorText : curl_easy_strerror(rc);
  // Whatever curl says, the file must be complete and on the disk.
  curl_off_t expected = -1, got = 0;
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &got);
  if (result == 0 && expected >= 0 && got != expected) {
    error_ = "short transfer";
    result = kFtpCommunication;
  }
  const bool flushed = std::fflush(sink.file) == 0 && ::fsync(::fileno(sink.file)) == 0;
  const bool closed = std::fclose(sink.file) == 0;
  if (result == 0 && !(flushed && closed)) {
    error_ = "the downloaded file cannot be written";
    result = kFtpWriteFile;
  }
  if (result == 0) {
    std::error_code ec;
    fs::rename(temp, local, ec);
    if (ec) {
      error_ = ec.message();
      result = kFtpWriteFile;
    }
  }
  if (result != 0)
    ::unlink(temp.c_str());
  return result;
}

} // namespace qxm::host
