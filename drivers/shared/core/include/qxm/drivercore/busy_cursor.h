#pragma once
// The hour-glass while a bus transfer runs; on every way out the cursor it found comes back, so
// a busy period inside another (the host's around a driver's) does not end the outer one early.
#include <qxm/ui/cursors.h>
#include <qxm/ui/ui.h>

namespace qxm::drivercore {

class BusyCursor {
public:
  BusyCursor() {
    GetMouseCursor(&old_);
    SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
  }
  ~BusyCursor() { SetMouseCursor(old_); }
  BusyCursor(const BusyCursor &) = delete;
  BusyCursor &operator=(const BusyCursor &) = delete;

private:
  int old_ = VAL_DEFAULT_CURSOR;
};

} // namespace qxm::drivercore
