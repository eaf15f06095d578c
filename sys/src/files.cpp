#include "qxm/sys/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qxm::sys {
namespace {

// Removes the temporary file unless it was renamed into place, also when the writer throws.
struct TempFile {
  fs::path path;
  std::FILE *stream = nullptr;
  bool keep = false;
  ~TempFile() {
    if (stream)
      std::fclose(stream);
    if (!keep && !path.empty())
      ::unlink(path.c_str());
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
                   TempFile &temp) {
  const bool ownerOnly = access == FileAccess::OwnerOnly;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int fd = -1;
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; fd < 0; ++attempt) {
    temp.path = folder / ("." + path.filename().string() + "." + std::to_string(random() % 1000000000u) + ".tmp");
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
  if (Status s = writeBeside(path, write, access, true, temp); !s)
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
    ::unlink(f.temp.c_str());
  staged_.clear();
}

Status FileBatch::stage(const fs::path &path, std::string_view bytes, FileAccess access) {
  TempFile temp;
  const Status s = writeBeside(
      path,
      [bytes](std::FILE *f) { return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(); },
      access, false, temp);
  if (!s)
    return s;
  temp.keep = true;
  for (Staged &f : staged_)
    if (f.path == path) {
      ::unlink(f.temp.c_str());
      f.temp = temp.path;
      return {};
    }
  try {
    staged_.push_back({temp.path, path});
  } catch (...) {
    ::unlink(temp.path.c_str());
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
