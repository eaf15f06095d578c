#include "qxm/host/checksystem.h"

#include "qxm/abi/errors.h"
#include "qxm/host/bus.h"

namespace qxm::host {

CheckSystemHooks &checkSystemHooks() {
  static CheckSystemHooks hooks;
  return hooks;
}

int CheckSystem() {
  const auto &check = checkSystemHooks().checkBusConfiguration;
  // Nothing to compare with: the access goes ahead, and no match is kept for later accesses.
  if (!check)
    return 0;
  const int r = check();
  if (r == 1)
    systemBusMatched();
  // Only a definite "no match" refuses; an interface error shows in the access that follows.
  return r == 0 ? QXM_ERR_BUS_MISMATCH : 0;
}

} // namespace qxm::host
