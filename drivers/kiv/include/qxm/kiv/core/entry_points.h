#pragma once
// Two back ends of the Kiv driver that no host path reaches through the framework's exports:
// the device id read through the host, and closing one of a device's settings popups.
namespace qxm::kiv {

// The device id the host finds at a full address (host slot 5, device type 3): the id, or
// -19 without the host callback, the host's negative result as it came, -31 for an id of 0
// or less. Only the reply's first byte counts, as a signed 8-bit value.
int devGetDeviceID(int DeviceAddr);

// Closes a settings popup of the device at a full address: which 1 its address dialog, 2 its
// Modbus popup, 3 its trim popup. Any other value, and a popup of an address no record holds,
// does nothing.
void devHideSetPanel(int DeviceAddr, int which);

} // namespace qxm::kiv
