#pragma once
// The bus search: the device table filled from what the interface plug-in lists, with the
// controllers behind each master read from the master's controller list; the check that the
// bus still matches the table; and the comparison of two tables.
#include "qxm/host/bus.h"

namespace qxm::host {

// The master's controller list: 33 registers from register 222; byte 0 the count (at most
// kMaxControllers), bytes 2-33 the bus addresses, bytes 34-65 the type codes.
inline constexpr int kControllerListReg = 222;
inline constexpr int kControllerListRegs = 33;
inline constexpr int kMaxControllers = 32;
// The text of a device whose description could not be read.
inline constexpr const char *kUnknownDescription = "????";

// Replaces the device table with the devices on the bus (in the interface's order) and the
// controllers behind each master. 0; -34 when the bus lists no device; the interface's error
// of the listing (table empty).
int systemReadBusConfiguration();
// 1 when the devices the interface lists match the table's bus devices (in bus-address
// order; controllers are not listed by the interface), 0 when they do not or the table is
// empty, < 0 an error of the interface. Never reads or writes registers.
int systemCheckBusConfiguration();
// The current table against other: -34 current empty, -18 other has fewer entries, -17 other
// has more, -30 an entry differs in type code or bus address, 0 equal.
int systemCompare(const SystemBusInfo *other);

// Puts systemCheckBusConfiguration behind CheckSystem.
void systemConnectCheckSystem();

} // namespace qxm::host
