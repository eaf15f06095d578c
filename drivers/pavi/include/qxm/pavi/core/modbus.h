#pragma once
// The serial settings word (register 515) and the Modbus popup.
#include "qxm/pavi/core/pavi.h"

#include <cstdint>
#include <span>

namespace qxm::pavi {

inline constexpr std::uint32_t BaudRates[8] = {9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000};

std::uint32_t cmodbGetBaudrate(const DeviceConfig *record);
// The first index of BaudRates holding rate, else 0.
int cmodbGetBaudRateIndex(std::uint32_t rate);
// Parity code (bits 3-4): 0 none, 2 odd, 3 even.
int cmodbGetParity(const DeviceConfig *record);
// 1 or 2.
int cmodbGetStopBits(const DeviceConfig *record);
// The response delay raised to the rate's minimum.
void cmodbCheckLimits(DeviceConfig *record);
int cmodbMinimumDelay(std::uint32_t rate);
// The address, rate, parity, data and stop bits of the settings word on a page's controls. A
// rate not among rates or parity code 1 is shown as the device holds it, an item of its own
// (parity named as the printout names it): the rings showed the item of their last showing,
// not what a save sends.
struct SerialControls {
  int address, baud, parity, data, stop;
};
void cmodbShowSettings(const DeviceConfig *record, int panel, const SerialControls &controls,
                       std::span<const std::uint32_t> rates);
// The popup.
void cmodbDisplayPanel(DeviceConfig *record);
void cmodbClose(DeviceConfig *record, int flag);
void cmodbSetConfigToPanel(DeviceConfig *record);
void cmodbGetConfigFromPanel(DeviceConfig *record, int control);
void cmodbUpdateLanguage(DeviceConfig *record);
int cmodbReadParsFromDevice(DeviceConfig *record);
// Register 515 only; the address (514) changes only through the address change.
int cmodbWriteParsToDevice(DeviceConfig *record);
int cmodbHelp(int event, int eventData1, int eventData2, int control);

void cmodbSetParsToBuffer(const DeviceConfig *record, void *buffer);
void cmodbGetParsFromBuffer(DeviceConfig *record, const void *buffer);
// A Modbus parameter as text into dst (kParamTextSize bytes): 0 the address, 1 the baud rate,
// 2 the settings word as the parameter texts give it (one part, or all when part < 0); any
// other index leaves dst empty.
void cmodbGetParamValue(const DeviceConfig *record, int index, int part, char *dst);

} // namespace qxm::pavi
