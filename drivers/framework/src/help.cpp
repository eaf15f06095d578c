// Help events of driver panels.
#include "qxm/framework/help.h"

#include "qxm/framework/exports.h"

#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

namespace qxm::framework {

namespace {
// The help id of the pending deferred help call; a second help event before the call runs
// overwrites it.
int HelpCallbID = 0;
} // namespace

int HelpEvent(int event, int eventData1, int eventData2, int helpId) {
  if (!DeviceImportsTable.DisplayContextHelp)
    return 0;
  const bool functionKey = event == EVENT_KEYPRESS && (eventData1 & VAL_VKEY_MASK) == VAL_F1_VKEY;
  if (event != EVENT_RIGHT_CLICK && !functionKey)
    return 0;
  HelpCallbID = helpId;
  PostDeferredCall(HelpDeferredCallback, nullptr);
  return 1;
}

void HelpDeferredCallback(void *) {
  if (DeviceImportsTable.DisplayContextHelp)
    DeviceImportsTable.DisplayContextHelp(HelpCallbID);
}

int HelpIgnoreLeftClick(int, int, int *) { return 0; }

} // namespace qxm::framework
