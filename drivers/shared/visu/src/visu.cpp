// Visualisation routines shared by the Ostra family's drivers.
#include "qxm/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/core/timestamp.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/events.h>

#include <atomic>
#include <cstring>
#include <ctime>

namespace qxm::visu {

int visuCallb(int event, void *record, int (*getActivePanel)(void *record)) {
  if (record && getActivePanel &&
      (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK || event == EVENT_GOT_FOCUS))
    getActivePanel(record);
  return 0;
}

namespace {
// The stamp of the last second a sample was stamped in (high half: the clock's second, low
// half: its stamp): a page stamps a sample each tick, and working a stamp out of the calendar
// costs some forty times asking the clock. One word, so that a tick on another thread reads
// a pair that belongs together.
std::atomic<std::uint64_t> lastStamp{0};
} // namespace

void visuDeviceInfo(void *sample) {
  if (!sample)
    return;
  const std::time_t now = std::time(nullptr);
  const std::uint64_t held = lastStamp.load(std::memory_order_relaxed);
  std::uint32_t stamp = 0;
  if (now > 0 && now <= 0xFFFFFFFF && held >> 32 == static_cast<std::uint64_t>(now)) {
    stamp = static_cast<std::uint32_t>(held);
  } else {
    stamp = core::timeGetTimeStamp();
    if (now > 0 && now <= 0xFFFFFFFF && std::time(nullptr) == now)
      lastStamp.store(static_cast<std::uint64_t>(now) << 32 | stamp, std::memory_order_relaxed);
  }
  std::memcpy(sample, &stamp, sizeof stamp);
}

int vvaluesReadSingleValue(const ValueSource &source, int code, double *value, short *unitCode) {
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
  const int rc =
      framework::cviGetData(deviceId, fullAddr, QXM_COM_HOLDING, reg - 1, 2 * n, reinterpret_cast<char *>(buffer));
  if (rc < 0)
    return rc;
  for (int k = 0; k < n; ++k)
    values[k] = static_cast<double>(buffer[k]);
  return rc;
}

} // namespace qxm::visu
