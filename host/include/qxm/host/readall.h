#pragma once
// Read all and write all: search the bus, compare with the user's table, then read or write
// every device's parameter set in table order (the Ethernet-only variant 259 is skipped),
// pausing kDevicePause after each device on the bus.
namespace qxm::host {

// -34 / -30 refused (the user's table stands again, every tree item shows the code, nothing
// is read); the number of devices changed: the tree is rebuilt for the searched table. The
// first device that fails stops the reading and its code is returned.
int systemReadDevices();
// Refused before anything is written, with the user's table put back: -34, -18/-17 (masters
// or controllers more/fewer), -30 (a type code or bus address differs at a table index).
// When the search found no controllers the user's table (with its controllers) is written and
// the single master gets the number of controllers (x 256) in register 4098.
int systemWriteDevices();

inline constexpr int kMasterSlaveCountReg = 4098;

} // namespace qxm::host
