#include "qxm/host/err.h"
#include "qxm/host/help.h"
#include "qxm/host/report.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"

namespace qxm::host {

void bindStartupServices() {
  StartupServices &sv = startupServices();
  sv.sprachInit = [](int panel, const std::filesystem::path &folder) {
    hlpSetProgramFolder(folder);
    return sprachInit(-1, panel, 0, nullptr, folder);
  };
  sv.sprachClose = [] { sprachClose(); };
  sv.errInstallSprachPopup = [] {
    errInstallSprachPopup(sprachErrorPopup);
    return 0;
  };
  sv.showError = [](int code) {
    ShowError(code);
    return 0;
  };
  // Codes that are only logged, and the language service's own failures, go to the log.
  errSetReport([](int code, const std::string &text) { reportMessage(code, text.c_str(), nullptr, 0); });
  reportEnvironment().languageName = [] { return sprachGetWinLanguage(); };
}

} // namespace qxm::host
