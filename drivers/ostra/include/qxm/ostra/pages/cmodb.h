#pragma once
// Modbus settings of both serial interfaces: 4 registers from 2000 (Modbus 1) and 4954
// (Modbus 2), and their popup CMODB.
#include "qxm/ostra/pages/page.h"

#include <qxm/net/modbus.h>

namespace qxm::ostra {
// The interface's settings in the record (interface 1: Modbus 2, anything else Modbus 1).
ModbusSettings &cmodbGetModbusInfor(DeviceConfig &r, int interfaceIndex);
int cmodbGetRegisterAddress(int interfaceIndex);
void cmodbSetDefaultValue(DeviceConfig &r);
// The 8-byte image of an interface's block: address, baud rate (low word first), mode.
void cmodbSetParsToBufferX(const DeviceConfig &r, std::uint8_t *image, int interfaceIndex);
void cmodbSetParsToBuffer1(const DeviceConfig &r, std::uint8_t *image);
void cmodbSetParsToBuffer2(const DeviceConfig &r, std::uint8_t *image);
// Takes an image read from the device: the block, then the interface's bus address.
void cmodbGetParsFromBufferX(DeviceConfig &r, const std::uint8_t *image, int interfaceIndex);
void cmodbGetParsFromBuffer2(DeviceConfig &r, const std::uint8_t *image);
// The parameter-buffer row (Modbus 1): the record keeps its own address word and full
// address, so a loaded set never moves the device.
void cmodbGetParsFromBuffer1(DeviceConfig &r, const std::uint8_t *row);
// Reads one interface's 4 registers and takes them as an image from the device.
int cmodbReadImage(DeviceConfig &r, int interfaceIndex);
// Reads the Modbus source, then the settings of one interface (-1: both); fills the popup
// when it is open.
int cmodbReadParsFromDevice(DeviceConfig &r, int interfaceIndex);
// Writes the popup's baud rate, parity and stop bits; the block keeps its previous values
// when the device refuses them.
int cmodbWriteParsToDevice(DeviceConfig &r, int interfaceIndex);
// One part of a settings word as text: the gap, the stop bits, the parity ("None", "Odd ",
// "Even"; code 3 "-") or all three.
using net::cmodbGetModbusString;
int cmodbGetParamValue(const DeviceConfig &r, int index, int part, char *text, int interfaceIndex);
int cmodbGetParamValue(const DeviceConfig &r, int index, int part, char *text);
// The popup.
void cmodbDisplayPanel(DeviceConfig &r, int interfaceIndex);
void cmodbHidePanel(DeviceConfig &r);
void cmodbClose(DeviceConfig &r, int tellHost);
void cmodbSetConfigToPanel(DeviceConfig &r, int interfaceIndex);
void cmodbGetConfigFromPanel(DeviceConfig &r, int interfaceIndex);
int cmodbGetInterfaceFromPanel(DeviceConfig &r);
void cmodbUpdateLanguage(DeviceConfig &r);
int cmodbHelp(int event, int eventData1, int eventData2, int control);
} // namespace qxm::ostra
