#include "qxm/sys/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qxm::sys {
namespace {

// Temporary files are named ".<name>.<pid>-<n>.tmp" beside their place (earlier versions of
// the program named them ".<name>.<n>.tmp"). One whose process has ended is what a killed save
// left. This process's own are never taken for stale: the file plug-ins carry their own copy of
// this code, and a batch of one of them may hold staged files in the folder.

// A file of the earlier naming is taken as stale only when it is this old: nothing tells
// whether its writer still runs.
constexpr auto kOldNamingAge = std::chrono::minutes(10);

void removeTemp(const fs::path &temp) { ::unlink(temp.c_str()); }

bool digits(std::string_view s, std::size_t most) {
  return !s.empty() && s.size() <= most && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `name` in `folder` is a temporary file of this program that nobody will rename.
bool staleTemporary(const fs::path &folder, const std::string &name) {
  const std::string_view n(name);
  if (n.size() < 8 || n.front() != '.' || !n.ends_with(".tmp"))
    return false;
  const std::string_view core = n.substr(1, n.size() - 5);
  const std::size_t dot = core.rfind('.');
  if (dot == std::string_view::npos || dot == 0)
    return false;
  const std::string_view tag = core.substr(dot + 1);
  const std::size_t dash = tag.find('-');
  struct stat st {};
  if (::lstat((folder / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
    return false;
  if (dash == std::string_view::npos) {
    if (!digits(tag, 10))
      return false;
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime);
    return age > kOldNamingAge;
  }
  if (!digits(tag.substr(0, dash), 10) || !digits(tag.substr(dash + 1), 10))
    return false;
  const long pid = std::stol(std::string(tag.substr(0, dash)));
  if (pid == static_cast<long>(::getpid()))
    return false;
  return pid > 0 && pid <= INT32_MAX && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes what saves killed before they renamed their files left in `folder`: only temporary
// files of this program's own naming, of this user, whose writer has ended.
void removeStaleTemporaries(const fs::path &folder) {
  std::error_code ec;
  std::vector<std::string> stale;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > 4 && name.front() == '.' && staleTemporary(folder, name))
      stale.push_back(name);
  }
  for (const std::string &name : stale)
    ::unlink((folder / name).c_str());
}

// Removes the temporary file unless it was renamed into place, also when the writer throws.
struct TempFile {
  fs::path path;
  std::FILE *stream = nullptr;
  bool keep = false;
  ~TempFile() {
    if (stream)
      std::fclose(stream);
    if (!keep && !path.empty())
      removeTemp(path);
  }
};

Status failure(const char *what, const fs::path &path, int err) {
  return Status::failure(std::string(what) + " \"" + path.string() + "\": " + std::strerror(err), err);
}

} // namespace

FileState fileState(const fs::path &path) {
  // Opening (rather than stat) is what runs out of descriptors, so the third answer is real.
  const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
  if (fd < 0)
    return (errno == EMFILE || errno == ENFILE) ? FileState::TooManyOpenFiles : FileState::Absent;
  struct stat st {};
  const bool isFile = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  ::close(fd);
  return isFile ? FileState::Exists : FileState::Absent;
}

namespace {

// Writes what `write` puts out into a new temporary file beside `path`, with the permission
// bits the file will have in place, and closes it. `sync` waits for it to reach the disk;
// otherwise its writeback is only started. temp names the file; it is removed on failure.
Status writeBeside(const fs::path &path, const std::function<bool(std::FILE *)> &write, FileAccess access, bool sync,
                   TempFile &temp, bool clean) {
  const bool ownerOnly = access == FileAccess::OwnerOnly;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int fd = -1;
  if (clean)
    removeStaleTemporaries(folder);
  std::random_device seed;
  std::mt19937 random(seed());
  const std::string prefix = "." + path.filename().string() + "." + std::to_string(::getpid()) + "-";
  for (int attempt = 0; fd < 0; ++attempt) {
    temp.path = folder / (prefix + std::to_string(random() % 1000000000u) + ".tmp");
    // Mode 0666 lets the umask decide, as for any newly created file.
    fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (fd < 0 && (errno != EEXIST || attempt >= 100)) {
      const int err = errno;
      temp.path.clear();
      return failure("Cannot create a temporary file for", path, err);
    }
  }
  temp.stream = ::fdopen(fd, "wb");
  if (!temp.stream) {
    const int err = errno;
    ::close(fd);
    return failure("Cannot write", path, err);
  }
  errno = 0;
  const bool written = write(temp.stream);
  int err = errno;
  if (!written || std::ferror(temp.stream))
    return Status::failure(
        "Cannot write \"" + path.string() + "\"" + (err ? std::string(": ") + std::strerror(err) : ""), err);
  if (std::fflush(temp.stream) != 0)
    return failure("Cannot write", path, errno);
  if (sync ? ::fsync(fd) != 0 : ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) != 0)
    return failure("Cannot write", path, errno);
  struct stat old {};
  if (ownerOnly) {
    if (::fchmod(fd, 0600) != 0)
      return failure("Cannot protect", path, errno);
  } else if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 07777);
  }
  std::FILE *stream = temp.stream;
  temp.stream = nullptr;
  if (std::fclose(stream) != 0)
    return failure("Cannot write", path, errno);
  return {};
}

fs::path folderOf(const fs::path &path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Makes the renames into a folder durable; a file renamed is complete whether or not this
// succeeds, so a failure is not reported.
void syncFolder(const fs::path &folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

} // namespace

Status replaceFile(const fs::path &path, const std::function<bool(std::FILE *)> &write, FileAccess access) {
  TempFile temp;
  if (Status s = writeBeside(path, write, access, true, temp, true); !s)
    return s;
  if (::rename(temp.path.c_str(), path.c_str()) != 0)
    return failure("Cannot replace", path, errno);
  temp.keep = true;
  syncFolder(folderOf(path));
  return {};
}

Status replaceFile(const fs::path &path, std::string_view bytes, FileAccess access) {
  return replaceFile(
      path,
      [bytes](std::FILE *f) { return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(); },
      access);
}

} // namespace qxm::sys

namespace qxm::sys {

namespace {
// Threads that wait for the disk side by side when a batch is put into place.
constexpr std::size_t kSyncThreads = 8;
} // namespace

FileBatch::~FileBatch() { drop(); }

void FileBatch::drop() {
  for (const Staged &f : staged_)
    removeTemp(f.temp);
  staged_.clear();
}

Status FileBatch::stage(const fs::path &path, std::string_view bytes, FileAccess access) {
  // A folder's leftovers go once a batch, not once a file.
  const fs::path folder = folderOf(path);
  const bool clean = std::find(cleaned_.begin(), cleaned_.end(), folder) == cleaned_.end();
  if (clean)
    cleaned_.push_back(folder);
  TempFile temp;
  const Status s = writeBeside(
      path,
      [bytes](std::FILE *f) { return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(); },
      access, false, temp, clean);
  if (!s)
    return s;
  temp.keep = true;
  for (Staged &f : staged_)
    if (f.path == path) {
      removeTemp(f.temp);
      f.temp = temp.path;
      return {};
    }
  try {
    staged_.push_back({temp.path, path});
  } catch (...) {
    removeTemp(temp.path);
    throw;
  }
  return {};
}

Status FileBatch::commit() {
  // The data of every staged file first (its writeback began when it was staged): the waits
  // for the disk run side by side, so that the file system can commit them together. Then the
  // names, in the order staged, up to the first file that failed.
  const std::size_t n = staged_.size();
  std::vector<int> errors(n, 0);
  std::atomic<std::size_t> next{0};
  const auto syncSome = [&] {
    for (std::size_t i = next++; i < n; i = next++) {
      const int fd = ::open(staged_[i].temp.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0 || ::fsync(fd) != 0)
        errors[i] = errno != 0 ? errno : EIO;
      if (fd >= 0)
        ::close(fd);
    }
  };
  {
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min<std::size_t>(kSyncThreads, n) - (n > 0 ? 1 : 0);
    try {
      for (std::size_t t = 0; t < wanted; ++t)
        helpers.emplace_back(syncSome);
    } catch (const std::system_error &) {
      // Fewer helpers: this thread does the rest.
    }
    syncSome();
    for (std::thread &t : helpers)
      t.join();
  }
  Status result;
  std::vector<fs::path> folders;
  std::size_t done = 0;
  for (; done < n; ++done) {
    const Staged &f = staged_[done];
    if (errors[done] != 0) {
      result = failure("Cannot write", f.path, errors[done]);
      break;
    }
    if (::rename(f.temp.c_str(), f.path.c_str()) != 0) {
      result = failure("Cannot replace", f.path, errno);
      break;
    }
    const fs::path folder = folderOf(f.path);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  // What was renamed is no longer a temporary file; the rest goes.
  staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(done));
  drop();
  for (const fs::path &folder : folders)
    syncFolder(folder);
  return result;
}

} // namespace qxm::sys
