#include "qxm/host/startup.h"
#include "qxm/sys/version.h"
#include "qxm/ui/qtview.h"

#include <string>

int main(int argc, char **argv) {
  // The command line is not read; Qt only takes its own options from it.
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return -1;
  qxm::host::bindStartupServices();
  qxm::host::bindStartupPlatform();
  // Until the window view drives the UI layer's event loop, the program's window is the
  // placeholder window of the view, and its loop is the program's loop.
  qxm::host::startupPlatform().runUserInterface = [] {
    const std::string title = std::string(qxm::host::ProgramName) + " " + qxm::sys::versionText();
    qxm::ui::qt::runPlaceholderWindow(title.c_str());
  };
  return qxm::host::hostMain();
}
