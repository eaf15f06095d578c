#pragma once
// Device identity: hardware, versions and options, the two texts, the feature tests every
// page asks, the hardware change, and the serial settings exchanged with the host.
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/page.h"
#include <qxm/measurement/meas_config.h>

namespace qxm::ostra {

// The shared routines of these names work on the blocks; the overloads here take the record.
using measurement::cdevinfoIsValidInputMeter;

// The fixed value written to registers 2095-2096 that makes the device return to its
// delivery state.
inline constexpr std::uint32_t kDeliveryStateGuard = 0x5AA5A55Au;

// ---- feature and module tests ----
int cdevinfoHasLogger(const DeviceConfig &r);
int cdevinfoHasDisplay(const DeviceConfig &r);
int cdevinfoHasTftDisplay(const DeviceConfig &r);
int cdevinfoHasRogowski(const DeviceConfig &r);
int cdevinfoHasEthernet(const DeviceConfig &r);
int cdevinfoHasSecondRS485(const DeviceConfig &r);
int cdevinfoHasProfibus(const DeviceConfig &r);
int cdevinfoHasProfibusMaster(const DeviceConfig &r);
int cdevinfoHasTimeZone(const DeviceConfig &r);
int cdevinfoHasValidFreeFloatVisuValues(const DeviceConfig &r);
int cdevinfoHasHarmonics(const DeviceConfig &r);
int cdevinfoHasIms(const DeviceConfig &r);
int cdevinfoHasDisturbRecorder(const DeviceConfig &r);
int cdevinfoGetModuleType(const DeviceConfig &r, int position);
int cdevinfoIsModuleOutput(const DeviceConfig &r, int position);
int cdevinfoIsRelaisType(const DeviceConfig &r, int position);
int cdevinfoIsValidInputMeter(const DeviceConfig &r, int position);
int cdevinfoIsHwBipolar(std::uint8_t module);
float cdevinfoGetHwNennRange(std::uint8_t module);
float cdevinfoGetHwRange(std::uint8_t module);
int cdevinfoCmpIo(std::uint8_t a, std::uint8_t b);

// ---- images ----
inline constexpr int kHwRegistersOld = 33;
inline constexpr int kHwRegisters = 42;
// The device-information page shows the logger memory (bytes) in MBytes of this many bytes.
inline constexpr std::uint64_t kLoggerMByte = 1048576;
// The hardware image (84 bytes; 66 from 33 registers) into a HardwareInfo whose cu is set.
void cdevinfoHwFromImage(HardwareInfo &hw, const std::uint8_t *image, int registers);
void cdevinfoHwToImage(const HardwareInfo &hw, std::uint8_t *image);

// ---- reads and writes ----
int cdevinfoReadVersion(DeviceConfig &r, int address);
int cdevinfoReadFirmwareVersions(DeviceConfig &r);
int cdevinfoReadHwData(HardwareInfo &hw, int address);
int cdevinfoReadData(DeviceConfig &r);
// The device-information read without the hardware block: the texts and the Modbus images.
int cdevinfoReadTexts(DeviceConfig &r);
int cdevinfoReadModbusSource(DeviceConfig &r);
int cdevinfoWriteData(DeviceConfig &r);
int cdevinfoResetToDeliveryState(DeviceConfig &r);
int cdevinfoHasHardwareChanged(const HardwareInfo &a, const HardwareInfo &b);
int cdevinfoIsSameDevice(const HardwareInfo &a, const HardwareInfo &b);
int cdevinfoCheckHwSettings(DeviceConfig &r);
int cdevinfoChangeHardware(DeviceConfig &r, const std::uint8_t *oldModules);
// The fitting check of a page start: the device's versions into work (the start's copy of r)
// and the device's fitting against r's. Another fitting reads the whole set into r, the
// versions just read with it (that read commits whole or leaves r as it was): 1 then, 0 the
// same fitting, else the error.
int cdevinfoCheckFitting(DeviceConfig &r, DeviceConfig &work);
// The same check on the record itself, the devinfo page shown after it; a failure keeps the
// record's versions. A page start's list of reads names it for the check on its copy.
int cdevinfoReadIfConfigChanged(DeviceConfig &r);
// Puts the five firmware versions of before back into the record (a step that read them
// failed or was refused).
void cdevinfoKeepVersions(DeviceConfig &r, const HardwareInfo &before);

// ---- serial settings with the host (slots 8 and 9) ----
using devinfo::HostInterfaceRecord;
void cdevinfoGetSerialSettings(DeviceConfig *r, int interfaceIndex);
void cdevinfoSetSerialSettings(DeviceConfig *r, int interfaceIndex);

// ---- defaults, checks, option layouts ----
void cdevinfoSetDefaultValue(DeviceConfig &r);
void cdevinfoCheckLimits(DeviceConfig &r);
void GetHwInfoFromOption(int option, std::uint8_t *modules);
int GetOptionFromHwInfo(const std::uint8_t *modules);
// Copies a description given by the host: at most 47 characters, terminated.
void cdevinfoSetDescription(DeviceConfig &r, const char *text);

// ---- parameter rows ----
void cdevinfoSetHwParsToBuffer(const DeviceConfig &r, std::uint8_t *block);
void cdevinfoGetHwParsFromBuffer(DeviceConfig &r, const std::uint8_t *block);
void cdevinfoSetHwParsToBuffer_1_15(const DeviceConfig &r, std::uint8_t *block);
void cdevinfoGetHwParsFromBuffer_1_15(DeviceConfig &r, const std::uint8_t *block);
void cdevinfoSetParsToBuffer(const DeviceConfig &r, std::uint8_t *block);
void cdevinfoGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block);

// ---- texts ----
int cdevinfoGetHwParamValue(const DeviceConfig &r, int entry, int element, char *text);
// The bus type of the option flags as the page's ring names it (a byte the ring does not list
// shows as its first item).
const char *cdevinfoBusTypeText(std::uint32_t options);
int cdevinfoGetSwParamValue(const DeviceConfig &r, int entry, int element, char *text);
void cdevinfoGetMACstring(const DeviceConfig &r, char *text, std::size_t size);
// Appends the symbols of the first count codes (or of codes[element] when element >= 0),
// ", " between them, to text of capacity bytes; never writes past it.
void cdevinfoGetBufferDescription(const DeviceConfig &r, const std::uint16_t *codes, int element, int count, char *text,
                                  std::size_t capacity);

} // namespace qxm::ostra
