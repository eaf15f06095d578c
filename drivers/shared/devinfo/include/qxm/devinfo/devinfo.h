#pragma once
// Device-information routines the drivers of the Ostra family share, over plain arguments:
// an I/O position's module byte, the option flags word, the firmware version CU, a symbol
// function for quantity codes, a driver's own version read.
#include <qxm/core/version_word.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace qxm::devinfo {

// ---- I/O module bytes (IoModuleType) ----
// Bits 0-2 the kind, bit 3 bipolar range (analog) or configurable direction (digital),
// bits 4-7 the nominal range index (analog outputs; 0x50 with a digital output: a relay).
enum IoKind : int { kIoNone = 0, kIoAnalogOut = 1, kIoAnalogIn = 2, kIoDigitalIn = 3, kIoDigitalOut = 4 };

// The codes a module ring offers: none, analog output, digital input, digital input/output
// (configurable), digital output, digital output (configurable), relay output.
inline constexpr std::uint8_t kIoNoModule = 0xFF;
inline constexpr std::uint8_t kIoModuleCodes[7] = {0xFF, 0x49, 0x03, 0x0B, 0x04, 0x0C, 0x54};
// Nominal ranges by range index 0-8 (0-4 milliampere, 5-8 volt).
inline constexpr float kIoNominalRanges[9] = {1, 2, 5, 10, 20, 1, 2, 5, 10};

// Bits 0-2 (0xFF gives 7, no known kind).
inline int ioModuleKind(std::uint8_t b) { return b & 7; }
// The language word the module ring names a module byte with (analog output, digital input,
// digital output, relay: a digital output with range nibble 5); 0 for no module. The
// printouts name a position's module with it, as the device page does.
inline int ioModuleWord(std::uint8_t b) {
  switch (ioModuleKind(b)) {
  case kIoAnalogOut: return 633;
  case kIoDigitalIn: return 385;
  case kIoDigitalOut: return (b & 0xF0) == 0x50 ? 902 : 562;
  default: return 0;
  }
}
// A position's module in the words of the device page's module ring ("---" without one).
std::string ioModuleText(std::uint8_t b);
// The unit of an analog module's signal, from its range index (bits 4-7): "mA" for 0-4, "V"
// from 5 on (an index without a known range among them); "" for any other module. Every page
// that names a position's signal unit asks here.
inline const char *ioModuleUnit(std::uint8_t b) {
  const int kind = ioModuleKind(b), range = b >> 4;
  if (kind != kIoAnalogOut && kind != kIoAnalogIn)
    return "";
  return range >= 5 ? "V" : "mA";
}
// Kind 1 (analog output) or 4 (digital output).
inline int isOutputKind(int kind) { return kind == kIoAnalogOut || kind == kIoDigitalOut ? 1 : 0; }

// 0 when two module bytes count as the same hardware: equal, or low nibbles 0xB and 0xC
// in either order (a configurable digital I/O whichever direction is set); else 1.
int cdevinfoCmpIo(std::uint8_t a, std::uint8_t b);
// Bit 3: 1 for a bipolar module.
int cdevinfoIsHwBipolar(std::uint8_t b);
// The nominal range of the range index in bits 4-7; 0 for an index above 8.
float cdevinfoGetHwNennRange(std::uint8_t b);
// The nominal range, doubled for a bipolar module.
float cdevinfoGetHwRange(std::uint8_t b);
// 1 when the module kind that moduleType gives for the position is an output (1 or 4).
template <class Record, class ModuleType>
int cdevinfoIsModuleOutput(const Record &r, int position, ModuleType moduleType) {
  return isOutputKind(moduleType(r, position));
}

// ---- option flags ----
// Bits 0 logger, 1 LED display, 2 I/O option, 3 TFT display, 4 Rogowski inputs, 8-15 the bus
// type byte (0x00 RS-485 only, 0x10 two RS-485, 0x01 Ethernet, 0x11 Ethernet + RS-485, 0x02
// Profibus DP + Modbus, 0x04 and 0x08 LON variants).
inline int optionBusType(std::uint32_t flags) { return static_cast<int>((flags >> 8) & 0xFF); }
inline int optionHasLogger(std::uint32_t flags) { return flags & 0x01 ? 1 : 0; }
inline int optionHasDisplay(std::uint32_t flags) { return flags & 0x02 ? 1 : 0; }
inline int optionHasTftDisplay(std::uint32_t flags) { return flags & 0x08 ? 1 : 0; }
inline int optionHasRogowski(std::uint32_t flags) { return flags & 0x10 ? 1 : 0; }
inline int optionHasEthernet(std::uint32_t flags) { return flags & 0x100 ? 1 : 0; }
inline int optionHasSecondRS485(std::uint32_t flags) { return flags & 0x1000 ? 1 : 0; }
inline int optionHasProfibus(std::uint32_t flags) { return optionBusType(flags) == 0x02 ? 1 : 0; }

// ---- firmware thresholds, over version CU ----
inline int hasTimeZone(core::VersionWord cu) { return core::versionHas(cu, core::versionTIMEZONE) ? 1 : 0; }
inline int hasValidFreeFloatVisuValues(core::VersionWord cu) {
  return core::versionHas(cu, core::versionVISU_FLOAT) ? 1 : 0;
}
// Firmware that has the disturbance recorder.
inline int hasDisturbanceRecorder(core::VersionWord cu) { return core::versionHas(cu, core::versionLOGGER) ? 1 : 0; }
inline int hasFlashSize(core::VersionWord cu) { return core::versionHas(cu, core::versionFLASH_SIZE) ? 1 : 0; }
inline int hasHarmonics(core::VersionWord cu) { return core::versionHas(cu, core::versionLOGGER_HARMONICS) ? 1 : 0; }
inline int hasIms(core::VersionWord cu) { return core::versionHas(cu, core::versionMEAS_IMS) ? 1 : 0; }
// Firmware with the Modbus source register (8400) and the second interface's settings.
inline int hasModbusSource(core::VersionWord cu) { return core::versionHas(cu, core::versionSECOND_RS485) ? 1 : 0; }
// Registers of the hardware image: 42 from the firmware that has the memory sizes, else 33.
inline int hardwareRegisterCount(core::VersionWord cu) { return hasFlashSize(cu) ? 42 : 33; }

// ---- the host's serial interface (device imports slots 8 and 9) ----
// The host's settings record of its interface, as slot 9 fills it and slot 8 takes it.
struct HostInterfaceRecord {
  std::uint32_t port, baud, parity, gap, stopBits, w20, w24, w28, w32;
  std::uint8_t b36, b37, pad[2];
};
static_assert(sizeof(HostInterfaceRecord) == 40);
// What a device record keeps of it: the interface id reported last (0: the serial one) and
// the fields it hands back unchanged.
struct HostSerial {
  int interfaceId = 0;
  std::uint32_t portWord = 0;
  std::uint8_t byte36 = 0, byte37 = 0;
};

// ---- reads ----
// Reads n version images (2 registers each) from device register firstRegister of the full
// address (device type deviceId, holding registers) into out[0..n-1]; the host's result,
// out unchanged on an error. At most 16 words.
int readVersionWords(int deviceId, int fullAddr, int firstRegister, core::VersionWord *out, int n);
// The firmware versions of a record at its current address, through the driver's own
// version read: readVersion(record, currentAddr(record)).
template <class Record, class ReadVersion, class CurrentAddr>
int cdevinfoReadFirmwareVersions(Record &r, ReadVersion readVersion, CurrentAddr currentAddr) {
  return readVersion(r, currentAddr(r));
}

// ---- texts ----
// The short symbol of a quantity code into symbol (given empty); a code without a symbol
// leaves it empty (its place in the list keeps its separator).
using SymbolFn = std::function<bool(int code, std::string &symbol)>;
// Appends to text (a buffer of capacity bytes, terminated) the symbols of the first count
// codes joined by ", ", or only the symbol of the code at element when element >= 0 (an
// element outside 0..count-1 appends nothing). The text is not cleared first; what does not
// fit is cut and the text stays terminated. Returns count.
int cdevinfoGetBufferDescription(const std::uint16_t *codes, int element, int count, char *text, std::size_t capacity,
                                 const SymbolFn &symbol);

// The device numbers as "%8X " each: all eight for a negative index, number index for 0-7,
// nothing for 8 and above. The text (capacity bytes) is made empty first; what does not fit
// is cut and the text stays terminated.
void cdevinfoGetDevNumbers(const std::uint32_t *numbers, int index, char *text, std::size_t capacity);

// "%d.%02d.%04d" (major, minor, build) into a text control: the panel's status.
int VersionToPanel(int panel, int control, core::VersionWord version);

// A device's tag (size bytes) as the parameter check keeps it: every character the device's
// field holds stays, so a tag set on the device's keys or by another program ("F3-OSTRA",
// "1st feeder") is written back as it came; only a control character ends the tag (the bytes
// after the end stay as the device has them), and a tag with nothing printable becomes "_",
// so a title always names the device.
void checkDeviceTag(char *tag, int size);

// ---- empty routines the family shares ----
// Module-dependent defaults: nothing to set.
inline void configSetModulesDefaultPars(void *) {}
// A change of the temperature unit: nothing to do.
inline void devUpdateTempUnitCode(int) {}

} // namespace qxm::devinfo
