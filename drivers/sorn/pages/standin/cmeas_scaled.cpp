// Stand-in of the measurement page's scaling services until the page lands: a quantity's
// value to and from its display prefix, over the device's measurement-type catalogue.
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/pages/cmeas.h"

#include <qxm/ostra_meas/meas_pages.h>

namespace qxm::sorn {

float cmeasSetScaledVal(const DeviceConfig &r, float value, int quantity, int *unit) {
  const MeasTypeView v = meastypeView(r);
  const int index = meastypeGetUnitIndex(v, quantity);
  if (unit)
    *unit = meastypeGetUnitCode(v, quantity) | meastypeGetUnitVorsatz(v, quantity);
  return static_cast<float>(static_cast<double>(value) / ostra::cmeasGetUnitIndexFactor(index));
}

float cmeasGetScaledVal(const DeviceConfig &r, float value, int quantity) {
  return static_cast<float>(static_cast<double>(value) *
                            ostra::cmeasGetUnitIndexFactor(meastypeGetUnitIndex(meastypeView(r), quantity)));
}

} // namespace qxm::sorn
