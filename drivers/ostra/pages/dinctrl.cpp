// The digital input control's block repair.
#include <qxm/ostra/core/page/dioctrl.h>
#include <qxm/ostra_io/digital.h>

namespace qxm::ostra {

void cdinCheckLimits(DigitalIoPars &block) {
  block.pulseCount = static_cast<std::uint16_t>(ostra_io::clampPulseCount(block.pulseCount));
  block.pulseLength = static_cast<std::uint8_t>(ostra_io::clampPulseLength(block.pulseLength));
  block.reserved = 0;
  block.flags &= 0x7F;
}

} // namespace qxm::ostra
