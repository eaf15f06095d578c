// Setup: started from the installation medium; its arguments are ignored.
#include "qxm/setup/launcher.h"
#include "qxm/sys/paths.h"

#include <csignal>
#include <iostream>
#include <unistd.h>

int main() {
  // An ignored SIGCHLD inherited from the parent would make the children's exit status
  // unreadable.
  std::signal(SIGCHLD, SIG_DFL);
  return qxm::setup::runSetup(qxm::sys::programFolder(), ::geteuid() == 0, qxm::setup::Installers{}, std::cerr);
}
