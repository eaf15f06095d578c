#pragma once
// The hiding of a popup page of the record (login, password, rights, clock, trim): its window
// closed, the page hidden, and discarded when the record asks so.
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"

#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

namespace qxm::kiv {

// Nothing for a handle that holds no page; handle -1 once the page is discarded.
inline void hidePopupPage(DeviceConfig *r, int &handle, bool closeWindow = true) {
  if (handle <= 0)
    return;
  if (closeWindow)
    framework::cviCloseMdiParentWindow(devGeraeteID, handle);
  HidePanel(handle);
  if (r->notebook.slot[KIV_DISCARD_ON_HIDE]) {
    DiscardPanel(handle);
    handle = -1;
  }
}

} // namespace qxm::kiv
