#pragma once
// Reading a ring-backed field back from its panel, for the configuration pages of every
// family, and a trace of the refresh steps a page commit runs (for tests).
#include "qxm/ui/ui.h"

#include <functional>

namespace qxm::drivercore {

// Whether the ring lists an item of that value.
template <class T> bool ringLists(int panel, int ring, T value) {
  int index = -1;
  return GetIndexFromValue(panel, ring, &index, value) >= 0 && index >= 0;
}

// A ring lists only the values it offers. A stored value it does not list (from a device or
// a file) stays as it is unless the commit came from this very ring, where the user picked
// another item; a listed value is read as the ring holds it.
template <class T> T ringReadBack(int panel, int ring, int committed, T stored) {
  if (ring != committed && !ringLists(panel, ring, stored))
    return stored;
  T value = stored;
  if (GetCtrlVal(panel, ring, &value) < 0)
    return stored;
  return value;
}

// Each refresh step of a page commit is reported here by name before it runs.
void pageSetTrace(std::function<void(const char *step)> trace);
void pageTrace(const char *step);

} // namespace qxm::drivercore
