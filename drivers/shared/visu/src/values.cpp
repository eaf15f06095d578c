// Measured values with their decimal prefix and precision, shared by the pages that show
// measured quantities.
#include "qxm/visu/visu.h"

#include <qxm/ui/ui.h>

#include <cmath>

namespace qxm::visu {

double vmeasPrefixFactor(int prefixIndex) {
  static constexpr double kFactor[7] = {1.0, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18};
  return prefixIndex >= 0 && prefixIndex < 7 ? kFactor[prefixIndex] : 1.0;
}

int vmeasPrecision(double scaledReference) {
  if (scaledReference >= 100.0)
    return 2;
  if (scaledReference >= 10.0)
    return 3;
  return 4; // also for a reference that is not a number
}

void vmeasValueToControl(int panel, int control, float value, int prefixIndex, float reference) {
  const double factor = vmeasPrefixFactor(prefixIndex);
  SetCtrlVal(panel, control, static_cast<double>(value) / factor);
  SetCtrlAttribute(panel, control, ATTR_PRECISION, vmeasPrecision(static_cast<double>(reference) / factor));
}

void ValueAndStampToControl(float value, std::uint32_t stamp, int panel, int valueControl, int dateControl,
                            int timeControl, int prefixIndex, float reference, StampWriter writer) {
  SetCtrlVal(panel, valueControl, static_cast<double>(value));
  vmeasValueToControl(panel, valueControl, value, prefixIndex, reference);
  if (writer)
    writer(panel, dateControl, timeControl, stamp, 0);
}

} // namespace qxm::visu
