// The serial settings word of a Pavi transmitter.
#include "qxm/pavi/core/modbus.h"

#include "qxm/pavi/core/paramtext.h"

#include <cstdio>
#include <cstring>

namespace qxm::pavi {

std::uint32_t cmodbGetBaudrate(const DeviceConfig *record) { return BaudRates[record->pars.modbusWord & 7]; }

int cmodbGetBaudRateIndex(std::uint32_t rate) {
  for (int i = 0; i < 8; ++i)
    if (BaudRates[i] == rate)
      return i;
  return 0;
}

int cmodbGetParity(const DeviceConfig *record) { return (record->pars.modbusWord >> 3) & 3; }

int cmodbGetStopBits(const DeviceConfig *record) { return record->pars.modbusWord & 0x20 ? 2 : 1; }

int cmodbMinimumDelay(std::uint32_t rate) {
  if (rate <= 9600)
    return 4;
  if (rate == 14400)
    return 3;
  if (rate == 19200)
    return 2;
  return 1;
}

void cmodbCheckLimits(DeviceConfig *record) {
  const int minimum = cmodbMinimumDelay(cmodbGetBaudrate(record));
  if ((record->pars.modbusWord >> 8) < minimum)
    record->pars.modbusWord = static_cast<std::uint16_t>((record->pars.modbusWord & 0xFF) | (minimum << 8));
}

void cmodbSetParsToBuffer(const DeviceConfig *record, void *buffer) {
  if (!buffer)
    return;
  auto *b = static_cast<std::uint8_t *>(buffer);
  std::memcpy(b, &record->pars.modbusAddr, 2);
  std::memcpy(b + 2, &record->pars.modbusWord, 2);
}

void cmodbGetParsFromBuffer(DeviceConfig *record, const void *buffer) {
  if (!buffer)
    return;
  const auto *b = static_cast<const std::uint8_t *>(buffer);
  std::memcpy(&record->pars.modbusAddr, b, 2);
  std::memcpy(&record->pars.modbusWord, b + 2, 2);
}

void cmodbGetParamValue(const DeviceConfig *record, int index, int part, char *dst) {
  if (!dst)
    return;
  dst[0] = '\0';
  switch (index) {
  case 0: std::snprintf(dst, kParamTextSize, "%d", static_cast<int>(record->pars.modbusAddr)); break;
  case 1: std::snprintf(dst, kParamTextSize, "%d", static_cast<int>(cmodbGetBaudrate(record))); break;
  case 2: GetModbusString(record->pars.modbusWord, part, dst); break;
  default: break;
  }
}

} // namespace qxm::pavi
