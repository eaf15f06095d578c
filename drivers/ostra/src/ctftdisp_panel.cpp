// The TFT editor's panel glue: the settings panel, the page table, its menus and the page
// popup. Panels that do not exist are skipped; nothing here talks to the device.
#include "qxm/ostra/core/page/ctftdisp.h"

namespace qxm::ostra {

void ctftdispGetConfigFromPanel(DeviceConfig &, int) {}
int ctftdispSetConfigToPanel(DeviceConfig &) { return 0; }
void ctftdispUpdateLanguage(DeviceConfig &) {}
int ctftdispHelp(int, int, int, int) { return 0; }
int ctftdispHelpMatrix(int, int, int, int) { return 0; }
void ctftdispShowLoopMatrixMenu(DeviceConfig &, int) {}
void ctftdispShowLoopMenu(DeviceConfig &) {}
void ctftdispSetMatrixToPanel(DeviceConfig &) {}
void ctftdispSetLoopConfigToPanel(DeviceConfig &) {}
void ctftdispShowCellMenu(DeviceConfig &) {}
void ctftdispSetSingleCellSelection(DeviceConfig &) {}
void ctftdispDisplaySelectedCell(DeviceConfig &) {}
void ctftdispResetEditor(DeviceConfig &r) {
  r.tft.tftSelectedPage = -1;
  r.tft.cellMenu = r.tft.loopMenu = r.tft.pageMenu = r.tft.popupMenu = -1;
}
void cdsppageCancelInput(DeviceConfig &) {}
void cdsppageHidePanel(DeviceConfig &) {}
void cdsppageGetConfigFromPanel(DeviceConfig &, int) {}
void cdsppageSetConfigToPanel(DeviceConfig &) {}
void cdsppageCheckForInputMenu(DeviceConfig &, int) {}

} // namespace qxm::ostra
