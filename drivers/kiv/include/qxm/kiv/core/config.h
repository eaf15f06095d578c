#pragma once
// Parameter transfer of a Kiv device: the register convention, the read and write orders,
// pages to record and back, and the delivery state.
#include "qxm/kiv/core/record.h"

#include <qxm/drivercore/transfer.h>

#include <cstdint>
#include <memory>
#include <span>

namespace qxm::kiv {

// Register number counted from 1; the host gets number - 1, type 3, holding registers.
int configReadData(int DeviceAddr, int reg, int count, void *buffer);
int configWriteData(int DeviceAddr, int reg, int count, const void *buffer);
// The same at the record's own full address.
int kivRead(const DeviceConfig *r, int reg, int count, void *buffer);
int kivWrite(const DeviceConfig *r, int reg, int count, const void *buffer);
// A record to read into: the device's parameters and the addresses, nothing of the pages.
std::unique_ptr<DeviceConfig> configScratchOf(const DeviceConfig &r);

// A write the user declined or a login cancelled: nothing was written.
inline constexpr int kNotWritten = 1;

int configReadParsFromDevice(DeviceConfig *record);
int configWriteParsToDevice(DeviceConfig *record);
// The set as the pages hold it; a device whose pages were never built holds that set itself
// (a read and a load check it as the take does), and no page is built for it.
void configGetParsFromPanel(DeviceConfig *record, char *buffer, float version);
int configSetParsToPanel(DeviceConfig *record, const char *buffer, float version);
// While the whole set is taken from the pages, a page another page's take shows again is shown
// once, after the takes that ask for it: true when the show asked for is left until then.
enum class LaterShow { logic, logger, display };
bool configShowLater(const DeviceConfig *record, LaterShow page);
void configSetDefaultPars(DeviceConfig *record, const std::uint8_t *ident);
void configSetModulesDefaultPars(DeviceConfig *record, const std::uint8_t *ident, int mask);

// The default identification of a new device.
extern const std::uint8_t cdevinfoDefaultDeviceType[kIdentBytes];

// The fixed orders (for tests and traces).
std::span<const drivercore::TransferStep<DeviceConfig>> kivReadOrder();
std::span<const drivercore::TransferStep<DeviceConfig>> kivWriteOrder();
// What the last read / write ran, step by step.
const drivercore::TransferTrace &kivLastTrace();

} // namespace qxm::kiv
