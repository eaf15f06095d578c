#include "qxm/setup/launcher.h"

#include "qxm/sys/process.h"

#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

namespace qxm::setup {

namespace {

// Starts one step and waits for it; says on `err` why it did not succeed.
bool runStep(const std::vector<std::string> &argv, std::ostream &err) {
  const sys::Result<pid_t> started = sys::startProcess(argv);
  if (!started) {
    err << "Setup: " << started.error() << '\n';
    return false;
  }
  const sys::Result<sys::ExitStatus> ended = sys::waitProcess(started.value());
  if (!ended) {
    err << "Setup: " << ended.error() << '\n';
    return false;
  }
  if (ended->success())
    return true;
  err << "Setup: \"" << argv.front() << "\" ";
  if (ended->exited)
    err << "ended with status " << ended->code << '\n';
  else
    err << "was ended by signal " << ended->signal << '\n';
  return false;
}

} // namespace

std::vector<std::string> packageInstallCommand(const fs::path &package, bool asRoot, const Installers &installers) {
  std::vector<std::string> argv;
  if (!asRoot)
    argv.push_back(installers.pkexec.string());
  argv.insert(argv.end(), {installers.aptGet.string(), "install", "-y", package.string()});
  return argv;
}

int runSetup(const fs::path &folder, bool asRoot, const Installers &installers, std::ostream &err) {
  std::error_code ec;
  const fs::path medium = fs::absolute(folder, ec).lexically_normal();
  bool ok = true;

  // A missing package is reported here rather than left to apt-get, which would first ask
  // for an administrator's password only to fail.
  const fs::path package = medium / kPackageFileName;
  if (fs::is_regular_file(package, ec)) {
    ok = runStep(packageInstallCommand(package, asRoot, installers), err);
  } else {
    err << "Setup: the package \"" << package.string() << "\" is missing; the program is not installed\n";
    ok = false;
  }

  const fs::path runtime = medium / kRuntimeInstallerName;
  if (fs::exists(runtime, ec))
    ok = runStep({runtime.string()}, err) && ok;
  return ok ? 0 : 1;
}

} // namespace qxm::setup
