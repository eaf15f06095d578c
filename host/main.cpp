#include "qxm/host/mainwin.h"
#include "qxm/host/startup.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

int main(int argc, char **argv) {
  // The command line is not read; Qt only takes its own options from it.
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return -1;
  qxm::host::bindStartupServices();
  qxm::host::bindStartupPlatform();
  qxm::host::mainBindPlatform();
  // The Qt view runs the UI layer's loop; QXM_SCREENSHOT writes the main window and quits.
  qxm::host::startupPlatform().runUserInterface = [] {
    qxm::ui::qt::armScreenshotFromEnvironment(qxm::host::mainPanel);
    RunUserInterface();
  };
  const int rc = qxm::host::hostMain();
  qxm::ui::qt::shutdown();
  return rc;
}
