// The alarm settings' rules: the delay rule the limit page shares, and the check of the three
// source bytes by variant and pulse output.
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/limits.h"

#include <qxm/core/range.h>

namespace qxm::pavi {

namespace {

constexpr std::uint8_t kLimits34 = 0x60, kNotOnPage = 0x10;
constexpr int kVariantPavic = 0x200;

} // namespace

void calarmCheckTimerRange(const DeviceConfig *record, float *delay, SettlingCheck settling) {
  // A delay shorter than the settling time is switched off, not raised; one that is no number
  // is off too.
  constexpr float kMax = 6000.0f;
  const float min = settling == SettlingCheck::KeepStored ? 0.0f : record->pars.input.settlingTime;
  if (!core::inRange(*delay, min, kMax))
    *delay = *delay > kMax ? kMax : 0.0f;
}

void calarmCheckLimits(DeviceConfig *record, SettlingCheck settling) {
  PaviLimitConfigA &a = record->pars.limitsA;
  PaviLimitConfigB &b = record->pars.limitsB;
  calarmCheckTimerRange(record, &a.alarmOnDelay, settling);
  calarmCheckTimerRange(record, &a.alarmOffDelay, settling);
  b.unused = 0;
  if (cdevinfoGetDeviceType(record) != kVariantPavic)
    for (std::uint8_t *source : {&a.alarmBits[0], &b.alarmBits3, &a.alarmBits[1]})
      *source = static_cast<std::uint8_t>(*source & ~kLimits34);
  // Relay 1 gives the meter's pulses: no event drives it.
  if (meterIsPulseActive(record))
    a.alarmBits[0] &= kNotOnPage;
}

} // namespace qxm::pavi
