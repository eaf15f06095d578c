#include "qxm/device_clock/clock.h"

#include <qxm/core/timestamp.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/sys/timezones.h>

#include <cstdio>

namespace qxm::device_clock {

TimeStamp cclockTimeStamp(const ClockDateTime dateTime) {
  return static_cast<TimeStamp>(core::timeTimeStamp(dateTime)); // -1 becomes 0xFFFFFFFF
}

void cclockDateTime(TimeStamp stamp, ClockDateTime dateTime) { core::timeGetDateTime(stamp, dateTime); }

int cclockTimeStampInvalid(TimeStamp stamp) { return stamp < kStampFirstValid || stamp > kStampLastValid ? 1 : 0; }

TimeStamp cclockGetCurrentTimeStamp() { return core::timeGetTimeStamp(); }

int cclockTimeZoneBias() { return sys::localStandardBias(); }

void cclockTimeStampToControl(int panel, int dateControl, int timeControl, std::uint32_t stamp, int format) {
  const auto local = static_cast<std::uint32_t>(framework::cviGetLocalTimeStamp(static_cast<int>(stamp)));
  // A stamp the device marks as not set stays "---" whatever the zone makes of it.
  if (cclockTimeStampInvalid(stamp) || cclockTimeStampInvalid(local)) {
    framework::cviSetCtrlValue(panel, dateControl, "---");
    framework::cviSetCtrlValue(panel, timeControl, "---");
    return;
  }
  int dt[6] = {};
  core::timeGetDateTime(local, dt);
  char date[framework::kShortTextSize] = "---";
  framework::GetDateString(dt[2], dt[1], dt[0], format ? 4 : 2, date);
  char time[framework::kShortTextSize] = {};
  std::snprintf(time, sizeof time, "%2d:%02d:%02d", dt[3], dt[4], dt[5]);
  framework::cviSetCtrlValue(panel, dateControl, date);
  framework::cviSetCtrlValue(panel, timeControl, time);
}

} // namespace qxm::device_clock
