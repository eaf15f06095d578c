#pragma once
// System files: the whole device table in one record (written by the file plug-in like any
// other record, type code 255) plus one parameter file per device, written by its driver into
// a folder named after the system file; and the trace copy from a master to a slave.
//
// System record: u16 n, then four lists of n bytes each: the low byte of each type code, the
// bus addresses, the master type codes (0 on the bus) and the master bus addresses.
#include "qxm/host/hook.h"
#include "qxm/host/bus.h"

#include <qxm/abi/file.h>

#include <chrono>
#include <functional>

namespace qxm::host {

// The record buffer handed to the file plug-in; holds n = 254 with room to spare.
inline constexpr int kSystemRecordBytes = 1024;
// The pause after each device on the bus while read all and write all walk the table.
inline constexpr std::chrono::milliseconds kDevicePause{200};

// The file-name part (e.g. "Device_007.txt") of the device file handled last.
extern char systemSlaveFileName[QXM_FILE_NAME_BYTES];

// Saves the system: the record, then each device's parameter file. nullptr: the user picks
// the file. 1 when the user cancelled (no device file is written), else the last result.
int systemSaveParsFile(const char *fileName);
// Loads a system: the record replaces the device table (the tree is rebuilt only when the
// table differs), then each device's parameter file is read. Cancel: 1, table unchanged.
// A record with more than 254 devices or with short lists is refused (-23), table unchanged.
int systemLoadParsFile(const char *fileName);

// Table -> record; sets the element counts of the record's byte lists to n.
void systemConfigToBuffer(const SystemBusInfo *t, char *buffer);
// Record (lists at the stride of the current list counts) -> table: count and entries with
// their masters, Version 1, Contact 0, no description. 0, or -23 (table untouched) when n is
// above 254 or a list is short (a type code or bus address 0, a master type without a master
// address or the other way round).
int systemBufferToConfig(SystemBusInfo *t, const char *buffer);
// The byte lists' counts back to 255; 0.
int systemSetDeviceInfo();

// The path of device file `index` for the system file of fi into path (260 bytes): the
// folder named after the system file's name up to its first dot (the whole name when it has
// none; created when missing), "Device_%03d" and the rest of the name from that dot.
// 0, or -24 when the path does not fit or the folder cannot be made.
int SetDeviceName(const FileInfo *fi, char *path, int index);

// Copies the trace values of a slave (index < 0: the current device) from its master's driver
// to the slave's measured-values panel. -19 for a device without a master or a driver
// without the records it needs.
int systemCopyTrace(int index);

// The tree and main-window parts these operations drive. Empty slots do nothing (0).
struct SystemHooks {
  // Rebuilds the tree and the drivers for the current table.
  Hook<int()> createNewSystem;
  // Makes tree item index the active item.
  Hook<void(int index)> selectTreeItem;
  // Gives the active panel back to the panel under the mouse, with the cursor in use.
  Hook<void()> setCursorPanel;
};
SystemHooks &systemHooks();

} // namespace qxm::host
