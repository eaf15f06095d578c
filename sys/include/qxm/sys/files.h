#pragma once
// File existence and replacing a file so that a failed write never destroys the old one.
#include "qxm/sys/result.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qxm::sys {

// The three answers of an existence test. A folder is not a file: it answers Absent.
enum class FileState { Exists, Absent, TooManyOpenFiles };
FileState fileState(const std::filesystem::path &path);

// Replaces (or creates) `path` with what `write` puts into the stream: the data goes into a
// temporary file ".<name>.<pid>-<n>.tmp" in the same folder, which is flushed, synced and renamed
// over `path` only when `write` returned true and every write succeeded. On any failure the old
// file is untouched and the temporary file is gone. What killed saves of the same file left is
// removed first, and nothing else: a regular file of this user named ".<name>.<pid>-<n>.tmp"
// whose writer has ended (leftByEndedProcess), or ".<name>.<n>.tmp" (the naming of earlier
// versions) once it is ten minutes old. A replaced file keeps its permission bits, unless
// `access` says OwnerOnly: then the file is readable by its owner alone from its first byte on
// (for secrets).
enum class FileAccess { Keep, OwnerOnly };
Status replaceFile(const std::filesystem::path &path, const std::function<bool(std::FILE *)> &write,
                   FileAccess access = FileAccess::Keep);
// The same with the bytes given at once.
Status replaceFile(const std::filesystem::path &path, std::string_view bytes, FileAccess access = FileAccess::Keep);

// Whether a file or folder whose name carries the pid of the process that made it was left by a
// process that has ended. Told only where it can be: the pid runs no process here, the path lies
// on a file system of this machine (on a shared folder the pid may be another host's), and no
// process holds its WriterLock (a writer in another pid namespace of this machine does). This
// process's own pid counts as ended only when ownEnded says so; a lock still tells. False
// whenever it cannot be told (a network file system, a file system without locks, no such file).
bool leftByEndedProcess(const std::filesystem::path &path, long pid, bool ownEnded = false);
// Whether some process holds a WriterLock (or any other lock) on the file or folder; true also
// when that cannot be asked, false when the path cannot be opened.
bool heldByAWriter(const std::filesystem::path &path);

// The sign a writer holds on a file or folder it made while it may still use it: a shared lock
// on it, which any process of this machine (and of a network file system's peers) sees, and which
// ends with the writer. Nothing when the path cannot be opened or locked.
class WriterLock {
public:
  WriterLock() = default;
  explicit WriterLock(const std::filesystem::path &path);
  WriterLock(WriterLock &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  WriterLock &operator=(WriterLock &&other) noexcept;
  WriterLock(const WriterLock &) = delete;
  WriterLock &operator=(const WriterLock &) = delete;
  ~WriterLock() { release(); }
  void release();
  // The open descriptor of the locked path (read-only), -1 without a lock.
  int fd() const { return fd_; }

private:
  int fd_ = -1;
};

} // namespace qxm::sys
