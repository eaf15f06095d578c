#include "dialog.h"

#include <cstdio>

#include "codes.h"

namespace qxmbus {

int runSettingsDialog(bool rtu, int languageId) {
  (void)languageId;
  std::fprintf(stderr, "%s: the settings dialog is not available in this build; edit %s in the Settings folder\n",
               rtu ? "WexoTreiber" : "PlimoTreiber", rtu ? "RS232Settings.txt" : "TCPSettings.txt");
  return kSoftwareError;
}

}  // namespace qxmbus
