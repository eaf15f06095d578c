#pragma once
// The Modbus settings of a Sorn device (registers 4100-4103) and the page functions the
// configuration framework calls.
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace qxm::sorn {

struct DeviceConfig;

#pragma pack(push, 2)
// 8 bytes, the register image and the parameter-buffer row.
struct ModbusConfig {
  std::uint16_t deviceAddr;
  std::uint32_t baudRate;
  std::uint16_t serialFlags; // bits 0-3 response delay, 4-5 stop bits, 6-7 parity
};
#pragma pack(pop)
static_assert(sizeof(ModbusConfig) == 8 && offsetof(ModbusConfig, baudRate) == 2 &&
              offsetof(ModbusConfig, serialFlags) == 6);

inline constexpr int kModbusRegister = 4100;
inline constexpr int kModbusRegisters = 4;

extern const ParInfo cmodbParamInfo[];
extern const int cmodbParamInfoSize;

void cmodbSetDefaultValue(DeviceConfig &r);
// The 8-byte register image read from the device: every field, the address word included.
void cmodbGetParsFromImage(DeviceConfig &r, const std::uint8_t *image);
// A parameter buffer's row: baud rate and serial flags; the record keeps its own address
// word (the file may come from another device). A null row does nothing.
void cmodbGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
void cmodbSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
int cmodbReadParsFromDevice(DeviceConfig &r);
// Texts 1 address, 2 baud rate, 3 the serial flags: the response delay as the popup's ring
// names it ("100ms", "1 x 3.5  char" ... "64 x 3.5  char"), the stop bits and the parity.
int cmodbGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
void cmodbDelayText(int flags, char *text, std::size_t size);
// The parity of the serial flags (bits 6-7) as the rings, the popup and the printout name it;
// code 3 is "-" (net::modbusParityText).
void cmodbParityText(int flags, char *text, std::size_t size);
void cmodbUpdateLanguage(DeviceConfig &r);
// Reads the settings first (an error is reported with action 2 and nothing is shown), builds
// the popup on first use, shows and fills it: the read's result or the build's error.
int cmodbDisplayPanel(DeviceConfig &r);
// Discards the popup (the host's frame closed first with closeParent); slot -1.
void cmodbClose(DeviceConfig &r, int closeParent);
void cmodbSetConfigToPanel(DeviceConfig &r);
// The Modbus settings' controls of a panel (the device-information page, the popup).
struct ModbusControls {
  int address, baud, parity, data, stop, delay;
};
// The settings shown on those controls; a rate or code a ring does not list (bauds: the baud
// ring's rates) is shown as it stands, named as the printout names it.
void cmodbShowSettings(int panel, const ModbusConfig &m, const ModbusControls &c, std::initializer_list<int> bauds);
// Baud rate and settings word from the popup: the delay code, stop bits in bits 4-5, parity in
// bits 6-7, bits 8-15 zero; the word as it stands while none of the three changed. The address
// and the data bits are never read back.
void cmodbGetConfigFromPanel(DeviceConfig &r);
// The popup's settings written as 3 registers from 4101; on failure the record keeps its
// previous settings; on success the host's serial interface follows.
int cmodbWriteParsToDevice(DeviceConfig &r);
// Help 2258 on the six captions and the six value controls.
int cmodbHelp(int event, int eventData1, int eventData2, int control);
// "speichern": the save question (word 162), the write when confirmed (a failure reported with
// action 1, a success refreshing the device page), then the popup closed in every case. 1 when
// declined.
int cmodbSaveFromPanel(DeviceConfig &r);

} // namespace qxm::sorn
