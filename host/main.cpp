#include "qxm/sys/version.h"
#include "qxm/ui/qtview.h"

#include <string>

int main(int argc, char **argv) {
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return -1;
  const std::string title = "QX-Manager " + qxm::sys::versionText();
  return qxm::ui::qt::runPlaceholderWindow(title.c_str());
}
