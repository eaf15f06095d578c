// Visualisation routines shared by the Ostra family's drivers.
#include "qxm/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/core/timestamp.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/events.h>

#include <cstring>

namespace qxm::visu {

int visuCallb(int event, void *record, int (*getActivePanel)(void *record)) {
  // Called for its effect alone: the panel it returns is dropped, and the event's result is 0
  // either way.
  if (record && getActivePanel &&
      (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK || event == EVENT_GOT_FOCUS))
    getActivePanel(record);
  return 0;
}

void visuDeviceInfo(void *sample) {
  if (!sample)
    return;
  const std::uint32_t stamp = core::timeGetTimeStamp();
  // Copied as bytes, so sample needs no alignment; only its first four bytes change.
  std::memcpy(sample, &stamp, sizeof stamp);
}

int vvaluesReadSingleValue(const ValueSource &source, int code, double *value, short *unitCode) {
  // The unit code is written before the reading, so it is set even when the reading then fails.
  if (unitCode && source.unitCode)
    *unitCode = static_cast<short>(source.unitCode(source.context, code));
  return source.readValues ? source.readValues(source.context, code, 1, value) : QXM_ERR_SOFTWARE;
}

int vvaluesReadFloats(int deviceId, int fullAddr, int reg, int n, double *values) {
  // A quantity without a register of its own is never read at a register below 1.
  if (reg <= 0 || !values)
    return QXM_ERR_BAD_PARAMETER;
  if (n >= 500)
    n = kMaxFloatValues;
  if (n <= 0)
    return 0;
  float buffer[500] = {};
  // reg counts from 1, the transfer from 0, and a float fills two registers: reg 101 with n 3
  // reads six registers from 100. On an error values stays untouched.
  const int rc =
      framework::cviGetData(deviceId, fullAddr, QXM_COM_HOLDING, reg - 1, 2 * n, reinterpret_cast<char *>(buffer));
  if (rc < 0)
    return rc;
  for (int k = 0; k < n; ++k)
    values[k] = static_cast<double>(buffer[k]);
  return rc;
}

} // namespace qxm::visu
