#include "qxm/sys/version.h"

#include <cstdio>
#include <cstdlib>

namespace qxm::sys {

const char *revisionText() { return QXM_REVISION_TEXT; }

int revisionNumber() { return std::atoi(QXM_REVISION_TEXT); }

std::string versionText() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%4.2f.%04d", static_cast<double>(kMainVersion), revisionNumber());
  return buf;
}

} // namespace qxm::sys
