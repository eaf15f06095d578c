// A click on a notebook's background tells the host its device.
#include "qxm/family_pages/notebook_click.h"

namespace qxm::family_pages {

// Stores the record and callback on the page itself, where passClickToPage reads them back.
void bindNotebookPage(int page, void *record, PanelCallbackPtr callback) {
  if (page <= 0)
    return;
  SetPanelAttribute(page, ATTR_CALLBACK_DATA, record);
  SetPanelAttribute(page, ATTR_CALLBACK_FUNCTION_POINTER, callback);
}

// Calls the parent page's callback directly, as if the page had been clicked; a panel without a
// parent or callback is passed over.
int passClickToPage(int panel, int event, int eventData1, int eventData2) {
  if (!turnsToNotebook(event))
    return 0;
  int page = 0;
  PanelCallbackPtr callback = nullptr;
  void *data = nullptr;
  if (GetPanelAttribute(panel, ATTR_PANEL_PARENT, &page) < 0 || page <= 0 ||
      GetPanelAttribute(page, ATTR_CALLBACK_FUNCTION_POINTER, &callback) < 0 || !callback ||
      GetPanelAttribute(page, ATTR_CALLBACK_DATA, &data) < 0)
    return 0;
  // The callback's result is dropped, so the caller gets 0 either way.
  callback(page, event, data, eventData1, eventData2);
  return 0;
}

} // namespace qxm::family_pages
