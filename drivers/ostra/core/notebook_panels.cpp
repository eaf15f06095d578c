// The notebook's panel table of a record: reset, and whether the record has a notebook.
#include "qxm/ostra/core/config.h"
#include "qxm/ostra/pages/ctftdisp.h"
#include "qxm/ostra/core/notebook.h"

#include <qxm/framework/exports.h>
#include <qxm/ui/ui.h>

namespace qxm::ostra {

void configResetPanels(DeviceConfig &r) {
  r.panels.fill(-1);
  r.panels[PNL_PARENT] = framework::DllParentPanel; // popups built before the notebook need a parent
  r.panels[PNL_DISCARD_FLAG] = 0;
  configInitBufferTables(&r);
  ctftdispResetEditor(r);
}

int configHasNotebook(const DeviceConfig &r) { return r.panels[PNL_CCONF] > 0 ? 1 : 0; }

void configHidePopup(DeviceConfig &r, int entry) {
  const int panel = r.panels[entry];
  if (panel <= 0)
    return;
  HidePanel(panel);
  if (r.panels[PNL_DISCARD_FLAG]) {
    DiscardPanel(panel);
    r.panels[entry] = -1;
  }
}

} // namespace qxm::ostra
