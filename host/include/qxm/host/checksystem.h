#pragma once
// CheckSystem: whether the devices on the bus still match the device table. Bus reads and
// writes, interactive parameter reads and the interface menu ask it before they go on.
#include <qxm/host/hook.h>
#include <functional>

namespace qxm::host {

struct CheckSystemHooks {
  // Compares the bus with the table: 1 match, 0 no match or empty table, < 0 an error of
  // the interface. An empty slot counts as a match. It asks the interface through
  // SerialCheckIDs, never through SerialRead/SerialWrite, which call CheckSystem.
  Hook<int(), 1> checkBusConfiguration;
};
CheckSystemHooks &checkSystemHooks();

// -49 (QXM_ERR_BUS_MISMATCH) when the bus no longer matches the table, else 0.
int CheckSystem();

} // namespace qxm::host
