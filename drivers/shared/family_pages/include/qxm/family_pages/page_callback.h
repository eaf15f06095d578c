#pragma once
// The start and the commit of a configuration page's callback, the steps every family's page
// callbacks take in the same order; what differs (the record table, how a panel is checked
// against the record, what the host is told) comes from the family.
#include <qxm/drivercore/modal.h>
#include <qxm/ui/ui.h>

namespace qxm::family_pages {

// A page's help: nonzero when it took the event.
using PageHelp = int (*)(int event, int eventData1, int eventData2, int control);

// The record when the event is the page's to handle, else null: none for a discard or a panel
// without a record; none when the record went while verify ran (a mismatch shows a message
// box, which runs the event loop); notify then tells the host of the event, and the page's
// help may take it.
template <class Record, class Verify, class Notify>
Record *pageCallbackRecord(const drivercore::RecordTable<Record> &table, int panel, int control, int event,
                           int eventData1, int eventData2, PageHelp help, Verify &&verify, Notify &&notify) {
  if (event == EVENT_DISCARD)
    return nullptr;
  Record *r = drivercore::panelRecord<Record>(panel);
  if (!r)
    return nullptr;
  if (!(r = drivercore::afterPopup(table, r, [&] { verify(*r); })))
    return nullptr;
  notify(*r);
  if (help && help(event, eventData1, eventData2, control))
    return nullptr;
  return r;
}

} // namespace qxm::family_pages
