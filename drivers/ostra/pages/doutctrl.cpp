// The digital output control's block repair.
#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/core/page/cmeas.h>
#include <qxm/ostra/core/page/cmodule.h>
#include <qxm/ostra/core/page/dioctrl.h>
#include <qxm/ostra_io/digital.h>
#include <qxm/ostra_meas/meastype.h>

namespace qxm::ostra {

void cdoutCheckLimits(DeviceConfig &r, int position, DigitalIoPars &block) {
  const int function = cmoduleGetOutputFunction(r, position);
  if (function != 5 || !meastypeIsValid(ostraMeasConfig(r), block.unitOrMeasType))
    block.unitOrMeasType = 0;
  block.pulseLength = static_cast<std::uint8_t>(ostra_io::clampPulseLength(block.pulseLength));
  block.flags |= 0x80;
  const int quantity = block.unitOrMeasType;
  block.pulseCount = static_cast<std::uint16_t>(ostra_io::limitScaledPulseCount(
      block.pulseCount, [&](float v) { return cmeasSetScaledVal(r, v, quantity, nullptr); },
      [&](float v) { return cmeasGetScaledVal(r, v, quantity); }));
  if (function == 5)
    block.flags = static_cast<std::uint8_t>((block.flags & ~0x01) | 0x02);
  else
    block.flags = static_cast<std::uint8_t>((block.flags | 0x01) & ~0x02);
  block.reserved = 0;
}

} // namespace qxm::ostra
