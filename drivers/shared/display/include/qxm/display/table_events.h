#pragma once
// The events of the two table pages as the Ostra and the Sorn driver answer them, over a
// driver's record and its table operations: a commit of the activate or deactivate button
// (de)activates the selection and redraws it, any other commit runs the page's own step (the
// harmonics choice) and shows the display block again, both under the busy cursor; a double
// click on the table toggles its active cell and redraws it; a new active cell moves the
// marker.
#include "qxm/ui/ui.h"

namespace qxm::display {

template <class Record> struct TableEvents {
  const int *activate;
  const int *deactivate;
  const int *table;
  void (*choseActivation)(Record &, int, Rect &);
  void (*setTableToControl)(Record &, const Rect &);
  void (*doubleClick)(Record &, Rect &);
  void (*changeSelectedCell)(Record &);
  void (*otherCommit)(Record &, int); // nullptr: none
  void (*show)(Record &);
};

template <class Record> void displayTableEvent(const TableEvents<Record> &t, Record &r, int control, int event) {
  const auto is = [control](const int *id) { return control > 0 && control == *id; };
  Rect area{0, 0, 0, 0};
  if (event == EVENT_COMMIT) {
    SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
    if (is(t.activate) || is(t.deactivate)) {
      t.choseActivation(r, is(t.activate) ? 1 : 0, area);
      t.setTableToControl(r, area);
    } else {
      if (t.otherCommit)
        t.otherCommit(r, control);
      t.show(r);
    }
    SetMouseCursor(VAL_DEFAULT_CURSOR);
  } else if (event == EVENT_LEFT_DOUBLE_CLICK && is(t.table)) {
    t.doubleClick(r, area);
    t.setTableToControl(r, area);
  } else if (event == EVENT_ACTIVE_CELL_CHANGE && is(t.table)) {
    t.changeSelectedCell(r);
  }
}

} // namespace qxm::display
