// The meters' display exponents: 7 registers from 1568 straight into and out of the record.
#include "qxm/ostra/pages/cmeters.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/pages/cdevinfo.h"

#include <qxm/io/digital.h>

namespace qxm::ostra {

namespace {
constexpr int kFirstRegister = 1568;
static_assert(2 * kMeterCount == sizeof(MeterPars));
} // namespace

int cmetersReadData(DeviceConfig &r) {
  return configReadData(utilsGetCurrentDeviceAddr(r), kFirstRegister, kMeterCount, r.p.meterConfig.exponent);
}

int cmetersWriteData(DeviceConfig &r) {
  return configWriteData(utilsGetCurrentDeviceAddr(r), kFirstRegister, kMeterCount, r.p.meterConfig.exponent);
}

void cmetersSetExponent(DeviceConfig &r, int position, int exponent) {
  const int index = cmetersGetMeterTypeFromModuleIndex(position);
  if (index < 0)
    return;
  const auto e = static_cast<std::uint16_t>(exponent & 0xFFFF);
  if (r.p.meterConfig.exponent[index] != e)
    r.heldBlocks |= kHeldMeters;
  r.p.meterConfig.exponent[index] = e;
}

void cmetersSetDefaultExponent(DeviceConfig &r, int position) {
  const int index = cmetersGetMeterTypeFromModuleIndex(position);
  if (index >= 0)
    r.p.meterConfig.exponent[index] = 0;
}

// The prefix and the exponent are one setting on the input's control, which shows the prefix
// the exponent gives; a set carries the prefix alone. An exponent beside a prefix it does not
// give (kept by the record, or read from the device, beside a loaded set's prefix) would be
// written with it, and the next read and write would turn the prefix into the exponent's.
void cmetersFitToPrefixes(DeviceConfig &r, const std::uint16_t *unitsBefore, const std::uint8_t *modulesBefore) {
  const auto stepOf = [](std::uint16_t unit) { return (unit >> 11) & 0x1F; };
  for (int p = 0; p < kIoSlots; ++p) {
    const int index = cmetersGetMeterTypeFromModuleIndex(p);
    if (index < 0 || cdevinfoGetModuleType(r, p) != kModuleDigitalIn)
      continue;
    const int step = stepOf(r.p.io[p].digital.unitOrMeasType);
    // A device whose exponent does not give its input's prefix (set on its own keys, or by
    // another program) keeps both through a read, a save and a load of that save.
    if (unitsBefore && modulesBefore && (modulesBefore[p] & 7) == kModuleDigitalIn && stepOf(unitsBefore[p]) == step)
      continue;
    std::uint16_t &e = r.p.meterConfig.exponent[index];
    if (io::exponentToPrefixStep(e) == step)
      continue;
    for (int i = 0; i < 4; ++i)
      if (io::kPrefixStep[i] == step)
        e = static_cast<std::uint16_t>(io::kPrefixExponent[i]);
  }
}

int cmetersGetExponent(const DeviceConfig &r, int position) {
  const int index = cmetersGetMeterTypeFromModuleIndex(position);
  return index >= 0 ? r.p.meterConfig.exponent[index] : 0;
}

int cmetersGetTariffMask(const DeviceConfig &r) {
  int mask = 0;
  for (int p = 0; p < kIoSlots; ++p)
    if (cdevinfoGetModuleType(r, p) == kModuleDigitalIn && (r.p.io[p].digital.flags & 0x08))
      mask |= 1 << p;
  return mask;
}

} // namespace qxm::ostra
