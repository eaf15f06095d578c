#pragma once
// The Ostra device core behind the framework's exports: the table of device records, the
// selected and popup-menu records, and the back-end table.
#include "qxm/ostra/core/record.h"

#include <qxm/drivercore/record_table.h>
#include <qxm/framework/backend.h>

#include <cstdint>

namespace qxm::ostra {

using drivercore::RecordHandle;
using OstraRecordTable = drivercore::RecordTable<DeviceConfig>;

// The driver's records (at most 1,023), with the selected and the popup-menu record.
OstraRecordTable &ostraTable();
int ostraRecordCount();
// The record at a place in the table's order; nullptr outside.
DeviceConfig *ostraRecordAt(int index);
// The place of a full address's record; -1 when no record bears it.
int ostraIndexOf(int DeviceAddr);
RecordHandle ostraHandleOf(const DeviceConfig *r);
DeviceConfig *ostraResolve(RecordHandle h);
// Runs a popup menu of the record's at the mouse on panel: the chosen item, or 0. The menu
// runs the event loop, where the device may be removed: then the answer is 0, *gone (when
// given) is set, and the record must not be used again.
int ostraRunMenuAtMouse(const DeviceConfig &r, int bar, int menu, int panel, bool *gone = nullptr);

// Writes the parameter set to the device after the user's confirmation (deviceSetParsData):
// 1 when the user declined, else the write's result.
int ostraWriteParsData(int DeviceAddr);

// The Ostra back end (deviceId 4).
const framework::DriverBackend &ostraBackend();
// Drops every record and puts the driver-wide data back to its start (tests).
void ostraReset();

} // namespace qxm::ostra
