#pragma once
// A click on the background of a device's notebook, its frame's or any page's rather than a
// control's, tells the host that the notebook's device is the one worked on, as a click into
// a field does. A panel that a click makes active gets no focus event of its own, so the click
// is the only sign that the user turned to this notebook; the file and print commands then act
// on its device and not on the one chosen in the tree before.
#include <qxm/ui/ui.h>

namespace qxm::family_pages {

// A left click or double click turns the user to the notebook; a right click asks for help
// and tells nothing.
constexpr bool turnsToNotebook(int event) { return event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK; }

// The panel callback of a notebook page: on such a click, RecordOf(panel) finds the page's
// record (null: nothing) and Tell(record) tells the host its device. Nothing else.
template <auto RecordOf, auto Tell> int notebookPageCallback(int panel, int event, void *, int, int) {
  if (turnsToNotebook(event))
    if (auto *r = RecordOf(panel))
      Tell(*r);
  return 0;
}

// Binds a notebook page to its record (the page's callback data) and gives it that callback.
void bindNotebookPage(int page, void *record, PanelCallbackPtr callback);

// A panel that lies on a page (an I/O position's control): a click on its own background is one
// on the page, whose panel callback gets it. 0.
int passClickToPage(int panel, int event, int eventData1, int eventData2);
// The same as the panel callback of such a panel that has nothing else to do.
inline int pagePartCallback(int panel, int event, void *, int eventData1, int eventData2) {
  return passClickToPage(panel, event, eventData1, eventData2);
}

} // namespace qxm::family_pages
