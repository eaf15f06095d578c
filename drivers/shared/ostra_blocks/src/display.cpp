// The LED display block's delivery state.
#include "qxm/ostra_blocks/display.h"

namespace qxm::ostra {

const DisplayPars cdisplayDefaultValues = [] {
  DisplayPars d{};
  d.modeFlags = 0x01;
  d.bright = 7;
  d.refRate = 500;
  d.remainTime = 4;
  d.backTime = 30;
  d.line4Meter = 0x0700;
  return d;
}();

const std::uint8_t DefaultMatrix[23] = {0xC9, 0x53, 0xF5, 0x25, 0x00, 0x00, 0x00, 0x00, 0x01, 0x0D, 0x07, 0x00,
                                        0x00, 0x00, 0x7F, 0x0F, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

} // namespace qxm::ostra
