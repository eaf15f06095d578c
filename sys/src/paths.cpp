#include "qxm/sys/paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace qxm::sys {
namespace {

std::mutex folderMutex;
fs::path folderOverride;

const char *nonEmptyEnv(const char *name) {
  const char *v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}

std::string describe(int err) { return std::strerror(err); }

// mkdir for one level; an existing folder is fine, anything else in its place is not.
Status makeFolder(const fs::path &folder, mode_t mode) {
  struct stat existing {};
  if (::stat(folder.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode))
    return {};
  if (::mkdir(folder.c_str(), mode) == 0)
    return {};
  const int err = errno;
  struct stat st {};
  if (err == EEXIST && ::stat(folder.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      return {};
    return Status::failure("Cannot create the folder \"" + folder.string() + "\": a file of that name is in the way",
                           ENOTDIR);
  }
  return Status::failure("Cannot create the folder \"" + folder.string() + "\": " + describe(err), err);
}

} // namespace

fs::path programFolder() {
  {
    std::lock_guard lock(folderMutex);
    if (!folderOverride.empty())
      return folderOverride;
  }
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty())
    return fs::current_path(ec);
  return exe.parent_path();
}

void setProgramFolderOverride(const fs::path &folder) {
  std::lock_guard lock(folderMutex);
  folderOverride = folder;
}

fs::path resourcePath(const fs::path &relative) { return programFolder() / relative; }

Result<DataFolders> dataFolders() {
  fs::path base;
  if (const char *dir = nonEmptyEnv("QXM_DATA_DIR")) {
    std::error_code ec;
    base = fs::absolute(dir, ec);
    if (ec)
      return Result<DataFolders>::failure(std::string("The data folder QXM_DATA_DIR=\"") + dir +
                                              "\" cannot be made absolute: " + ec.message(),
                                          ec.value());
  } else if (const char *xdg = nonEmptyEnv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char *home = nonEmptyEnv("HOME"); home && *home == '/') {
    base = fs::path(home) / ".local" / "share";
  } else {
    return Result<DataFolders>::failure(
        "The data folder cannot be found: neither QXM_DATA_DIR nor an absolute XDG_DATA_HOME or HOME is set", ENOENT);
  }
  DataFolders f;
  f.base = base.lexically_normal();
  if (f.base.has_relative_path() && !f.base.has_filename())
    f.base = f.base.parent_path(); // drop a trailing separator
  f.maker = f.base / kMakerFolderName;
  f.program = f.maker / kProgramFolderName;
  f.settings = f.program / kSettingsFolderName;
  f.download = f.program / kDownloadFolderName;
  return f;
}

Result<DataFolders> createDataFolders() {
  Result<DataFolders> r = dataFolders();
  if (!r)
    return r;
  const DataFolders &f = r.value();
  // The base may be missing on a fresh account: make it and its parents private to the user,
  // as a per-user data folder is.
  fs::path partial;
  for (const fs::path &part : f.base) {
    partial /= part;
    if (part == partial.root_path() || part.empty())
      continue;
    if (Status s = makeFolder(partial, 0700); !s)
      return s;
  }
  for (const fs::path *folder : {&f.maker, &f.program, &f.settings, &f.download})
    if (Status s = makeFolder(*folder, 0777); !s)
      return s;
  return r;
}

} // namespace qxm::sys
