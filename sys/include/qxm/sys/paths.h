#pragma once
// The program folder (where the executable, the plug-ins and the resources lie) and the
// data folder (where everything the program writes goes).
#include "qxm/sys/result.h"

#include <filesystem>

namespace qxm::sys {

inline constexpr const char *kMakerFolderName = "Brelvik AG";
inline constexpr const char *kProgramFolderName = "QX-Manager";
inline constexpr const char *kSettingsFolderName = "Settings";
inline constexpr const char *kDownloadFolderName = "Download";

// The folder of the running executable (from /proc/self/exe), without a trailing separator.
// Falls back to the working folder when /proc is not mounted.
std::filesystem::path programFolder();
// Makes programFolder() answer `folder` (tests); an empty path restores the real one.
void setProgramFolderOverride(const std::filesystem::path &folder);
// A resource below the program folder: programFolder() / relative.
std::filesystem::path resourcePath(const std::filesystem::path &relative);

// The data folders, outermost first. `base` is chosen from the environment:
// $QXM_DATA_DIR when set and non-empty (made absolute), else $XDG_DATA_HOME when set and
// absolute, else $HOME/.local/share when HOME is absolute; otherwise there is no data
// folder and the result says why.
struct DataFolders {
  std::filesystem::path base;     // chosen from the environment
  std::filesystem::path maker;    // base / "Brelvik AG"
  std::filesystem::path program;  // maker / "QX-Manager": the debug log and the other files the program writes
  std::filesystem::path settings; // program / "Settings"
  std::filesystem::path download; // program / "Download"
};

// The data folders as the environment names them; creates nothing.
Result<DataFolders> dataFolders();
// The same, and makes sure every folder exists: the base with its missing parents, then the
// maker, program, Settings and Download folders one level at a time. A failure names the
// folder that could not be made and why; the folders made before it stay.
Result<DataFolders> createDataFolders();

} // namespace qxm::sys
