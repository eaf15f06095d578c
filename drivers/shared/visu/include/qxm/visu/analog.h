#pragma once
// The analog output page's unit and range routines, shared by the drivers that show analog
// outputs: they work on a panel handle, a control id and module-type bytes.
#include <cstdint>

namespace qxm::visu {

// The electrical unit of an analog module-type byte into the control: "mA" for kinds 1 and 2
// below 0x50, "V" from 0x50 on, a single blank for any other kind.
void vanalogGetIoUnit(int panel, int control, std::uint8_t module);
// 1 when the module at position p is a bipolar output (bit 3 of its byte).
int vanalogIsBipolarOutput(const std::uint8_t *modules, int position);

} // namespace qxm::visu
