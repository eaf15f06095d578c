#pragma once
// File existence and replacing a file so that a failed write never destroys the old one.
#include "qxm/sys/result.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace qxm::sys {

// The three answers of an existence test. A folder is not a file: it answers Absent.
enum class FileState { Exists, Absent, TooManyOpenFiles };
FileState fileState(const std::filesystem::path &path);

// Replaces (or creates) `path` with what `write` puts into the stream: the data goes into a
// temporary file in the same folder, which is flushed, synced and renamed over `path` only when
// `write` returned true and every write succeeded. On any failure the old file is untouched and
// the temporary file is gone. What saves that were killed left in the folder (temporary files
// of this naming, of this user, whose writer has ended) is removed first. A replaced file keeps its permission bits,
// unless `access` says OwnerOnly: then the file is readable by its owner alone from its first byte on (for secrets).
enum class FileAccess { Keep, OwnerOnly };
Status replaceFile(const std::filesystem::path &path, const std::function<bool(std::FILE *)> &write,
                   FileAccess access = FileAccess::Keep);
// The same with the bytes given at once.
Status replaceFile(const std::filesystem::path &path, std::string_view bytes, FileAccess access = FileAccess::Keep);

// Many files replaced as replaceFile replaces one, at the cost of far fewer waits for the disk:
// each staged file is written beside its place and handed to the disk at once; commit then
// syncs them all (the waits side by side), renames each over its place in the order staged, and
// syncs every folder once after the last rename.
// Each file stays atomic (a crash leaves it old or new), but none is in place before commit.
// A batch dropped without commit removes what it staged and leaves every old file as it was.
class FileBatch {
public:
  FileBatch() = default;
  FileBatch(const FileBatch &) = delete;
  FileBatch &operator=(const FileBatch &) = delete;
  ~FileBatch();

  // Writes the replacement of `path`; on failure nothing is staged for it. A later stage of
  // the same path replaces the earlier one.
  Status stage(const std::filesystem::path &path, std::string_view bytes, FileAccess access = FileAccess::Keep);
  // Puts the staged files into place in the order staged. The first failure stops there: it is
  // returned, and the files not yet in place keep their old contents. The batch is empty
  // afterwards.
  Status commit();
  std::size_t size() const { return staged_.size(); }

private:
  struct Staged {
    std::filesystem::path temp, path;
  };
  void drop();
  std::vector<Staged> staged_;
  std::vector<std::filesystem::path> cleaned_; // folders whose stale temporary files are gone
};

} // namespace qxm::sys
