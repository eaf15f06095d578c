#include "qxm/sys/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qxm::sys {
namespace {

// Temporary files are named ".<name>.<pid>-<n>.tmp" beside their place (earlier versions of
// the program named them ".<name>.<n>.tmp"), and their writer holds a WriterLock on each until
// it is renamed or removed. One whose writer has ended is what a killed save left; a save
// removes those of the file it saves and no other name, since the folder may be any folder of
// the user's. This process's own are never taken for stale: the file plug-ins carry their own
// copy of this code, and a batch of one of them may hold staged files in the folder.

// A file of the earlier naming is taken as stale only when it is this old: nothing tells
// whether its writer still runs.
constexpr auto kOldNamingAge = std::chrono::minutes(10);

void removeTemp(const fs::path &temp) { ::unlink(temp.c_str()); }

bool digits(std::string_view s, std::size_t most) {
  return !s.empty() && s.size() <= most && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The file systems whose files only this machine's processes write (disks, memory, an overlay
// of them). A network file system's file may be another host's, whose pids tell nothing here;
// one that is not listed is taken for such.
bool onThisMachine(const fs::path &path) {
  struct statfs fs {};
  if (::statfs(path.c_str(), &fs) != 0)
    return false;
  static constexpr std::uint32_t kLocal[] = {
      0xEF53,     // ext2, ext3, ext4
      0x58465342, // xfs
      0x9123683E, // btrfs
      0x01021994, // tmpfs
      0x858458F6, // ramfs
      0xF2F52010, // f2fs
      0x3153464A, // jfs
      0x52654973, // reiserfs
      0x2FC12FC1, // zfs
      0xCA451A4E, // bcachefs
      0x794C7630, // overlay
      0x4D44,     // vfat
      0x2011BAB0, // exfat
      0x5346544E, // ntfs
      0x7366746E, // ntfs3
      0x482B,     // hfsplus
      0x3434,     // nilfs2
      0x15013346, // udf
  };
  const auto type = static_cast<std::uint32_t>(fs.f_type);
  return std::find(std::begin(kLocal), std::end(kLocal), type) != std::end(kLocal);
}

// Whether some process holds a lock on the open file (a WriterLock among them); true also when
// that cannot be asked.
bool lockHeld(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
}

// Whether `entry` in `folder` is a temporary file that a save of `file` left and nobody will
// rename: of this user, a regular file, ".<file>.<pid>-<n>.tmp" of an ended writer or
// ".<file>.<n>.tmp" of the earlier naming that is old enough.
bool staleTemporary(const fs::path &folder, std::string_view entry, std::string_view file) {
  if (file.empty() || entry.size() < file.size() + 6 || entry.front() != '.' || entry.substr(1, file.size()) != file ||
      entry[file.size() + 1] != '.' || !entry.ends_with(".tmp"))
    return false;
  const std::string_view tag = entry.substr(file.size() + 2, entry.size() - file.size() - 6);
  const std::size_t dash = tag.find('-');
  const fs::path path = folder / std::string(entry);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
    return false;
  if (dash == std::string_view::npos) {
    if (!digits(tag, 10))
      return false;
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime);
    return age > kOldNamingAge;
  }
  if (!digits(tag.substr(0, dash), 10) || !digits(tag.substr(dash + 1), 10))
    return false;
  return leftByEndedProcess(path, std::stol(std::string(tag.substr(0, dash))));
}

// Removes, of the temporary files `names` in `folder`, what killed saves of `file` left.
void removeStaleTemporaries(const fs::path &folder, const std::vector<std::string> &names, std::string_view file) {
  for (const std::string &name : names)
    if (staleTemporary(folder, name, file))
      ::unlink((folder / name).c_str());
}

// The names in `folder` that may be temporary files of this program.
std::vector<std::string> temporaryNames(const fs::path &folder) {
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() > 4 && name.front() == '.' && name.ends_with(".tmp"))
      names.push_back(std::move(name));
  }
  return names;
}

// Removes the temporary file unless it was renamed into place, also when the writer throws.
struct TempFile {
  fs::path path;
  std::FILE *stream = nullptr;
  bool keep = false;
  WriterLock lock; // released after the file is removed or renamed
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

bool leftByEndedProcess(const fs::path &path, long pid, bool ownEnded) {
  if (pid <= 0 || pid > INT32_MAX)
    return false;
  if (pid == static_cast<long>(::getpid())) {
    if (!ownEnded)
      return false;
  } else if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) {
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool ended = !lockHeld(fd) && onThisMachine(path);
  ::close(fd);
  return ended;
}

bool heldByAWriter(const fs::path &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool held = lockHeld(fd);
  ::close(fd);
  return held;
}

WriterLock::WriterLock(const fs::path &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return;
  struct flock lock {};
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

WriterLock &WriterLock::operator=(WriterLock &&other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void WriterLock::release() {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
}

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
// bits the file will have in place, waits for it to reach the disk and closes it; the file's
// lock stays in temp. temp names the file; it is removed on failure. First the leftovers of
// `path` among the folder's temporary files go.
Status writeBeside(const fs::path &path, const std::function<bool(std::FILE *)> &write, FileAccess access,
                   TempFile &temp) {
  const bool ownerOnly = access == FileAccess::OwnerOnly;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int fd = -1;
  removeStaleTemporaries(folder, temporaryNames(folder), path.filename().string());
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
  temp.lock = WriterLock(temp.path);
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
  if (::fsync(fd) != 0)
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
  if (Status s = writeBeside(path, write, access, temp); !s)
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
