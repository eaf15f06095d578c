// The driver-wide state the host pushes into a driver, and the small helpers around it. Kept
// apart from the exports so that a module which only needs the state does not pull the exports
// (and with them the driver's back end) into a program.
#define QXM_BUILDING_DRIVER 1
#include "qxm/framework/exports.h"

#include "qxm/framework/wrap.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>

extern "C" {
int TemperatureUnitCode = QXM_TEMP_UNIT_CELSIUS;
}

namespace qxm::framework {

DeviceImports DeviceImportsTable{};
int DllParentPanel = -1;
int DllParentHwnd = 0;
int DllMenuId = -1;
int mainPanel = -1;
int mainMenuBar = -1;
int LanguageID = 9;
int DateFormatCode = QXM_DATE_FORMAT_DMY;
int FullRefreshes = 0;

void resetDriverState() {
  DeviceImportsTable = DeviceImports{};
  DllParentPanel = -1;
  DllParentHwnd = 0;
  DllMenuId = -1;
  mainPanel = -1;
  mainMenuBar = -1;
  LanguageID = 9;
  DateFormatCode = QXM_DATE_FORMAT_DMY;
  FullRefreshes = 0;
  TemperatureUnitCode = QXM_TEMP_UNIT_CELSIUS;
}

char *ConfirmWort(int word, char *text) { return cviGetLanguageString(word, text, -1, 0); }

int ImportAllowedAddrs(int DeviceID, int DeviceAddr, unsigned char *list) {
  if (!DeviceImportsTable.AllowedAddr)
    return 0;
  DeviceImportsTable.AllowedAddr(DeviceID, DeviceAddr, list);
  return 1;
}

int deviceRecalcDeviceAddr(int RemovedAddr, int Addr) {
  const int removed = RemovedAddr / 65536 - 1;
  const int index = Addr / 65536 - 1;
  if (index > removed)
    return (index << 16) + (Addr & 0xFFFF);
  return Addr;
}

} // namespace qxm::framework
