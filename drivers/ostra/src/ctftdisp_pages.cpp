// The TFT editor's page table, its menus and the page popup.
#include "qxm/ostra/core/page/ctftdisp.h"

namespace qxm::ostra {

void ctftdispPagesUpdateLanguage(DeviceConfig &) {}
int ctftdispHelpMatrix(int, int, int, int) { return 0; }
void ctftdispShowLoopMatrixMenu(DeviceConfig &, int) {}
void ctftdispShowLoopMenu(DeviceConfig &) {}
void ctftdispSetMatrixToPanel(DeviceConfig &) {}
void ctftdispShowCellMenu(DeviceConfig &) {}
void ctftdispSetSingleCellSelection(DeviceConfig &) {}
void ctftdispDisplaySelectedCell(DeviceConfig &) {}
void cdsppageCancelInput(DeviceConfig &) {}
void cdsppageHidePanel(DeviceConfig &) {}
void cdsppageGetConfigFromPanel(DeviceConfig &, int) {}
void cdsppageSetConfigToPanel(DeviceConfig &) {}
void cdsppageCheckForInputMenu(DeviceConfig &, int) {}

} // namespace qxm::ostra
