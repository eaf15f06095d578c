#pragma once
// The identity of a Sorn device: hardware block, texts, versions, variant and options.
#include "qxm/sorn/core/record.h"

#include <cstdint>
#include <string>

namespace qxm::sorn {

extern const ParInfo cdevinfoParamInfoHw[];
extern const int cdevinfoParamInfoHwSize;
extern const ParInfo cdevinfoParamInfoSw[];
extern const int cdevinfoParamInfoSwSize;

inline constexpr int kHardwareRegister = 1;
inline constexpr int kHardwareRegisters = 33;
inline constexpr int kTextsRegister = 34;
inline constexpr int kTextsRegisters = 40;
inline constexpr int kVersionRegister = 20;
inline constexpr int kVersionRegisters = 6;
// The delivery-state command: 2 registers at 8310 holding this guard value.
inline constexpr int kDeliveryStateRegister = 8310;
inline constexpr std::uint32_t kDeliveryStateGuard = 0x44454C56;

// ---- defaults ----
const SornHardwareInfo &devinfoDefaultHardwareInfo();
const ModbusConfig &devinfoDefaultModbusInfo();
const SornDeviceTexts &devinfoDefaultParameters();
void cdevinfoSetDefaultValue(DeviceConfig &r);
// Tag repair: a first character that is no letter makes it "_"; it ends at the first
// character that is no letter, digit or underscore. Byte 127 in the description becomes 10.
void cdevinfoCheckLimits(DeviceConfig &r);
// Copies a host's description (of any length) cut to 47 characters into the description
// and to 31 into the tag, each terminated inside its field.
void cdevinfoSetDescription(DeviceConfig &r, const char *description);

// ---- variant and options ----
int cdevinfoGetDeviceIDFromSornSID(int variant);
int cdevinfoGetSornSIDFromDeviceID(int code);
int cdevinfoGetDeviceID(const DeviceConfig &r);
void cdevinfoSetDeviceID(DeviceConfig &r, int code, int notify);
int cdevinfoIsSornS(const DeviceConfig &r);
int cdevinfoHasAnalog(const DeviceConfig &r);
int cdevinfoHasMeters(const DeviceConfig &r);
int cdevinfoHasMeanValues(const DeviceConfig &r);
int cdevinfoHasDigital(const DeviceConfig &r);
int cdevinfoHasLimits(const DeviceConfig &r);
int cdevinfoHasLogic(const DeviceConfig &r);
int cdevinfoHasRelas(const DeviceConfig &r);
int cdevinfoHasModule56(const DeviceConfig &r);
int cdevinfoHasDisplay(const DeviceConfig &r);
int cdevinfoHasRs485(const DeviceConfig &r);
int cdevinfoHasIms(const DeviceConfig &r);
int cdevinfoHasProfibusMaster(const DeviceConfig &r);
int cdevinfoGetModuleType(const DeviceConfig &r, int position);
int cdevinfoGetUnitCode(const DeviceConfig &r, int position);
// 1 when the position holds an analog or digital output.
int cdevinfoIsModuleOutput(const DeviceConfig &r, int position);
// The nominal range of the position's module byte (0 outside 0-7).
float cdevinfoGetHwNennRange(const DeviceConfig &r, int position);
int cdevinfoGetFreqRange(const DeviceConfig &r);
void cdevinfoGetFreqLimits(int code, float *low, float *high);

// ---- images ----
void cdevinfoGetHardwareInfoFromBuffer(SornHardwareInfo &block, const std::uint8_t *image);
void cdevinfoGetVersionsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
void cdevinfoSetHwParsToBuffer(const DeviceConfig &r, std::uint8_t *block);
void cdevinfoGetHwParsFromBuffer(DeviceConfig &r, const std::uint8_t *block);
void cdevinfoSetParsToBuffer(const DeviceConfig &r, std::uint8_t *block);
void cdevinfoGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block);

// ---- transfers ----
int cdevinfoReadVersion(DeviceConfig &r, int address);
int cdevinfoReadFirmwareVersions(DeviceConfig &r);
int cdevinfoReadHwData(SornHardwareInfo &block, int address);
int cdevinfoReadData(DeviceConfig &r);
int cdevinfoWriteData(DeviceConfig &r);
int cdevinfoResetToDeliveryState(DeviceConfig &r);

// ---- comparisons ----
int cdevinfoIsSameDevice(const DeviceConfig &r, const SornHardwareInfo &other);
int cdevinfoHasHardwareChanged(const DeviceConfig &r, const SornHardwareInfo &other);
int cdevinfoCheckHwSettings(DeviceConfig &r);
// The record holds the new module bytes; rebuilds every position that differs from old.
int cdevinfoChangeHardware(DeviceConfig &r, const std::uint8_t *oldModules);

// ---- texts ----
// The printout's names of the variant (bits 0-3 of the hardware flags), of the inputs (bits
// 0-5 of the inputs word) and of the memory-size code. A variant or inputs without a name give
// their number, which the device page shows as an item of its own; a memory size without a
// name gives "---".
std::string cdevinfoVariantText(int variant);
std::string cdevinfoInputsText(int inputs);
std::string cdevinfoFramSizeText(int code);
int cdevinfoGetHwParamValue(DeviceConfig &r, int index, int subIndex, char *S);
int cdevinfoGetSwParamValue(DeviceConfig &r, int index, int subIndex, char *S);

} // namespace qxm::sorn

namespace qxm::sorn {
// The notebook's tabs dimmed by the fitting's option tests.
void cdevinfoSetTabAttributes(DeviceConfig &r);
// The record onto the device page, and the page into the record (nothing without the
// page). control: the control that fired (0: none), whose follow-ups run.
void cdevinfoSetConfigToPanel(DeviceConfig &r);
void cdevinfoGetModuleInfoFromPanel(DeviceConfig &r, int control);
void cdevinfoGetConfigFromPanel(DeviceConfig &r);
// The option index of a fitting: 0, or the number of analog outputs at positions 0-3.
int GetOptionFromHwInfo(const std::uint8_t *modules);
// The host interface's serial settings into the record.
void cdevinfoGetSerialSettings(DeviceConfig &r);
// The record's serial settings handed to the host's interface (serial interfaces only).
void cdevinfoSetSerialSettings(DeviceConfig &r);
} // namespace qxm::sorn
