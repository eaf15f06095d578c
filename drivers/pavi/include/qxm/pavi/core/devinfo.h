#pragma once
// The device-information module: the variant of a record and its options, the device's
// hardware information, the difference marks before a write and the serial settings handed
// to the host's interface.
#include "qxm/pavi/core/pavi.h"

namespace qxm::pavi {

// Variant codes 0-3 and 255 (PAVIX) <-> device type codes 5, 261, 517, 773, 65285.
int cdevinfoGetPaviIDFromDeviceID(int code);
int cdevinfoGetDeviceIDFromPaviID(int variant);

// The type word AND 0xF00.
int cdevinfoGetDeviceType(const DeviceConfig *record);
int cdevinfoIsPavibType(const DeviceConfig *record);
int cdevinfoIsPaviqType(const DeviceConfig *record);
int cdevinfoIsCurrentType(const DeviceConfig *record);
int cdevinfoHas600V(const DeviceConfig *record);
int cdevinfoHasSSR(const DeviceConfig *record);
int cdevinfoHasMeter(const DeviceConfig *record);

// The record's type code, the variant bits of its type word and the information records'
// DeviceID; the host is told when notify is nonzero.
void cdevinfoSetDeviceID(DeviceConfig *record, int code, int notify);
// Five registers from 1075: the firmware version into the record, the type and hardware
// words to the caller. The read's result.
int cdevinfoReadHardwareInfo(DeviceConfig *record, int *typeWord, int *hardwareWord);
// The version alone, as the visualisation windows read it when they start; a version other
// than the record's holds the set to that firmware and shows it.
int cdevinfoReadFirmwareVersion(DeviceConfig *record);
// The version and then the input block, as the measured-value window reads them when it
// starts: the record takes both, shown on its pages, or, when either read fails, neither.
int cdevinfoReadFirmwareAndInputs(DeviceConfig *record);

// Bits 3 and 4 (voltage outputs) only on the Paviq variant.
void cdevinfoCheckLimits(DeviceConfig *record);
// Marks the fields in which the record differs from the device; typeWord -1 clears all.
void cdevinfoShowDifference(DeviceConfig *record, int typeWord, int hardwareWord);
void cdevinfoSetConfigToPanel(DeviceConfig *record);
void cdevinfoGetConfigFromPanel(DeviceConfig *record, int control);
void cdevinfoUpdateLanguage(DeviceConfig *record);

// The device's serial settings to the host's interface (slots 9 and 8).
int cdevinfoSetApplicationSerialSettings(DeviceConfig *record);
void cdevinfoSetSerialSettings(DeviceConfig *record);
// Caption of a transfer lamp: the interface the host reaches the device by ("RS485", "TCP", "USB").
const char *cdevinfoInterfaceLampText(const DeviceConfig *record);

// Raw copies of record bytes 0-15 (identity block).
void cdevinfoSetParsToBuffer(DeviceConfig *record, void *buffer);
void cdevinfoGetParsFromBuffer(DeviceConfig *record, const void *buffer);

} // namespace qxm::pavi
