#pragma once
// The configuration framework: register transfer, the passes over all pages, the parameter
// buffer tables, and the read and write of the whole parameter set.
#include "qxm/ostra/core/record.h"

#include <qxm/drivercore/block_table.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

// Registers counted from 1 as the device documents them; the request carries register - 1.
int configReadData(int DeviceAddr, int reg, int count, void *buffer);
int configWriteData(int DeviceAddr, int reg, int count, const void *buffer);
// Reads a page's block (count registers from reg, bytes long) from the record's device and,
// when that succeeded, takes it into the record and checks the record's limits (no check when
// check is null). The read's result.
int configReadPage(DeviceConfig &r, int reg, int count, std::size_t bytes,
                   void (*take)(DeviceConfig &, const std::uint8_t *), void (*check)(DeviceConfig &) = nullptr);
// Writes a page's block: put fills a zeroed image of bytes, of which count registers from the
// byte offset from go to the device at reg. The write's result.
int configWritePage(const DeviceConfig &r, int reg, int count, std::size_t bytes,
                    void (*put)(const DeviceConfig &, std::uint8_t *), std::size_t from = 0);
// Reads a block that stands in the record as the device holds it (sizeof(B) / 2 registers
// from reg) and, when that succeeded, takes it and checks the record's limits.
template <class B> int configReadBlock(DeviceConfig &r, int reg, B &block, void (*check)(DeviceConfig &) = nullptr) {
  B image{};
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), reg, static_cast<int>(sizeof(B) / 2), &image);
  if (result >= 0) {
    block = image;
    if (check)
      check(r);
  }
  return result;
}

// ---- buffer tables ----
using OstraBlockTable = drivercore::BlockTable<DeviceConfig>;

inline constexpr float kTableVersion116 = 1.16f;
inline constexpr float kTableVersion126 = 1.26f;
inline constexpr int kParam0ListSize = 2002;

// The layouts: below 1.16 (30 rows), below 1.26 (32 rows), from 1.26 (34 rows).
OstraBlockTable &configTable_1_15();
OstraBlockTable &configTable_1_25();
OstraBlockTable &configTableFull();
OstraBlockTable &configTableForVersion(float version);
// Offsets from the descriptors; a computation that finds rows whose size differs from their
// declared size reports them once (action 11, -19). Returns the number of such rows.
int configInitBufferTable(const DeviceConfig *r, OstraBlockTable &table);
// All three tables.
int configInitBufferTables(const DeviceConfig *r);
// Builds the 600-entry TFT page descriptor (once, before any offset is computed).
void ctftdispInitParamInfo();

// The descriptor of the version's layout in param0List; *count its entries.
ParInfo *configGetParamInfo(const DeviceConfig *r, int *count, float version);
int configParamCount(float version);
int configSetParsToBuffer(const DeviceConfig &r, std::uint8_t *buffer, float version);
int configGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *buffer, float version);
// One parameter of the set as text: index counted over the full table; past the last row
// returns index - 888 with the text unchanged.
int configGetParamValue(const DeviceConfig &r, int index, int sub, char *text);

// ---- passes ----
void configSetDefaultPars(DeviceConfig &r);
void configSetModulesDefaultPars(DeviceConfig &r);
void configCheckLimits(DeviceConfig &r);
int configGetParsFromPanel(DeviceConfig &r, std::uint8_t *buffer, float version);
int configSetParsToPanel(DeviceConfig &r, const std::uint8_t *buffer, float version);

// ---- device operations ----
int configReadParsFromDevice(DeviceConfig &r);
// The same, with the versions and hardware block the caller has just read from the device:
// they are taken as read and not asked for again.
int configReadParsFromDevice(DeviceConfig &r, const HardwareInfo *readNow);
int configWriteParsToDevice(DeviceConfig &r);

} // namespace qxm::ostra
