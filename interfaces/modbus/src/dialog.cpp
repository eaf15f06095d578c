#include "dialog.h"

#include <cstdio>

#include "qxm/abi/errors.h"

namespace qxmbus {

int runSettingsDialog(bool rtu, int languageId) {
  (void)languageId;
  std::fprintf(stderr, "%s: the settings dialog is not available in this build; edit %s in the Settings folder\n",
               rtu ? "WexoTreiber" : "PlimoTreiber", rtu ? "RS232Settings.txt" : "TCPSettings.txt");
  return QXM_ERR_SOFTWARE;
}

}  // namespace qxmbus
