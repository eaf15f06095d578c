#pragma once
// Setup: installs the program's package from the medium, then the instrument I/O run time.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace qxm::setup {

// The files Setup looks for in its own folder on the medium.
inline constexpr const char *kPackageFileName = QXM_SETUP_PACKAGE_FILE;
inline constexpr const char *kRuntimeInstallerName = QXM_SETUP_RUNTIME_FILE;

// The programs that install the package. Always started by absolute path, never looked up
// in the medium's folder or along PATH.
struct Installers {
  std::filesystem::path aptGet = "/usr/bin/apt-get";
  std::filesystem::path pkexec = "/usr/bin/pkexec"; // asks for an administrator when not root
};

// The argument vector that installs `package`: apt-get itself when running as root, else
// apt-get through pkexec.
std::vector<std::string> packageInstallCommand(const std::filesystem::path &package, bool asRoot,
                                               const Installers &installers);

// Runs the two install steps for the medium in `folder`, one after the other, each to its end
// (only the started program is waited for, not what it starts in turn):
//   1. installs `folder`/kPackageFileName;
//   2. starts `folder`/kRuntimeInstallerName when that file exists, whatever became of step 1.
// A step that cannot run, cannot start or ends with a failure is reported on `err`. Returns 0
// when every step that ran started and ended with status 0, else 1.
int runSetup(const std::filesystem::path &folder, bool asRoot, const Installers &installers, std::ostream &err);

} // namespace qxm::setup
