#pragma once
// A callback that goes on with its device record after a call that may run a popup (a
// message, a confirmation, a prompt, a popup menu, a login, a bus wait: each runs the event
// loop, where the user may remove the device and its record with it) takes the record from
// here, never from the pointer it held before the call.
#include "qxm/drivercore/record_table.h"

#include <qxm/ui/ui.h>

#include <utility>

namespace qxm::drivercore {

// Runs call and returns the record looked up again by its handle: null when it was removed
// meanwhile (a new record at the same address is another device's, and null too).
template <class Record, class Call>
[[nodiscard]] Record *afterPopup(const RecordTable<Record> &table, Record *record, Call &&call) {
  const RecordHandle h = table.handle(record);
  std::forward<Call>(call)();
  return table.resolve(h);
}

// The record a panel's callback data names (the driver set it when it built the panel); null
// when the panel has none or cannot be asked.
template <class Record> Record *panelRecord(int panel) {
  void *data = nullptr;
  if (GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data) < 0)
    return nullptr;
  return static_cast<Record *>(data);
}

} // namespace qxm::drivercore
