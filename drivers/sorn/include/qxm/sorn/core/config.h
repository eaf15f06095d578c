#pragma once
// The Sorn configuration framework: the parameter buffer (25 blocks, 1,202 bytes, 207
// descriptors), the passes over the page modules and the read and write orders.
#include "qxm/sorn/core/record.h"

#include <qxm/abi/params.h>
#include <qxm/drivercore/block_table.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

namespace qxm::sorn {

inline constexpr int kBufferRows = 25;
inline constexpr int kBufferBytes = 1202;
inline constexpr int kParamCount = 207;
// The framework's one parameter version, only handed on.
inline constexpr float tableVersions = 1.23f;
inline constexpr int devGeraeteID = 8;

using SornBlockTable = drivercore::BlockTable<DeviceConfig>;
using SornBufferRow = drivercore::BlockRow<DeviceConfig>;

SornBlockTable &BufferTable();
// The rows of BufferTable, for tests that build a table of their own.
std::span<const SornBufferRow> configBufferRows();
// Computes the offsets from the descriptors; the first row whose size differs from its
// declared size is reported once (action 11, -19) for the record's address. Returns 0 or -19.
int configInitBufferTable(const DeviceConfig *r, SornBlockTable &table);

ParInfo *configGetParamInfo(DeviceConfig *r, int *Anzahl, float Version);
int configSetParsToBuffer(DeviceConfig &r, std::uint8_t *buffer);
int configGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *buffer, float Version);
int configGetParsFromPanel(DeviceConfig &r, std::uint8_t *buffer, float Version);
void configSetParsToPanel(DeviceConfig &r, const std::uint8_t *buffer, float Version);
void configSetDefaultPars(DeviceConfig &r, int hardware = 0);
void configCheckLimits(DeviceConfig &r);
void configUpdateLanguage(DeviceConfig &r);
int configGetParamValue(DeviceConfig &r, int ParameterIndex, int SubIndex, char *S);

// register counted from 1; -19 without the host's slot.
int configReadData(int DeviceAddr, int reg, int count, void *buffer);
int configWriteData(int DeviceAddr, int reg, int count, const void *buffer);
// A block image (register k = byte 2k + 256 x byte 2k+1) read from or written to registers.
int configReadImage(int DeviceAddr, int reg, int count, std::uint8_t *image);
int configWriteImage(int DeviceAddr, int reg, int count, const std::uint8_t *image);
// A typed block of count registers (2 x count == its size) read from or written to its
// registers; a read changes the block only on success.
template <class Block> int configReadBlock(int DeviceAddr, int reg, int count, Block &block) {
  std::uint8_t image[sizeof(Block) + 1] = {};
  const int rc = configReadImage(DeviceAddr, reg, count, image);
  if (rc >= 0)
    std::memcpy(&block, image, sizeof(Block));
  return rc;
}
template <class Block> int configWriteBlock(int DeviceAddr, int reg, int count, const Block &block) {
  std::uint8_t image[sizeof(Block) + 1] = {};
  std::memcpy(image, &block, sizeof(Block));
  return configWriteImage(DeviceAddr, reg, count, image);
}
// A block's buffer row, byte for byte; nothing without a row.
template <class Block> void configBlockToRow(const Block &block, std::uint8_t *row) {
  if (row)
    std::memcpy(row, &block, sizeof(Block));
}
template <class Block> void configBlockFromRow(Block &block, const std::uint8_t *row) {
  if (row)
    std::memcpy(&block, row, sizeof(Block));
}
// A page's block read into the record where the device has it (has), then checked (check):
// 0 without the block, else the read's result; a failed read leaves the record's block.
template <class Block>
int configReadPageBlock(DeviceConfig &r, bool has, int reg, int count, Block &block, void (*check)(DeviceConfig &)) {
  if (!has)
    return 0;
  const int rc = configReadBlock(utilsGetDevAddr(r), reg, count, block);
  if (rc >= 0)
    check(r);
  return rc;
}
// A page's block written where the device has it (has): 0 without the block.
template <class Block>
int configWritePageBlock(const DeviceConfig &r, bool has, int reg, int count, const Block &block) {
  return has ? configWriteBlock(utilsGetDevAddr(r), reg, count, block) : 0;
}

int configReadParsFromDevice(DeviceConfig &r);
// A copy of the record's set, ids and login to read into, without the record's windows (its
// parent panel only): what is read there reaches neither the record nor its pages.
std::unique_ptr<DeviceConfig> configReadCopy(const DeviceConfig &r);
// What a read into work (a copy of the record without its windows) brought, taken whole into
// the record; a position whose module changed has its controls rebuilt first. Nothing shown.
void configCommitRead(DeviceConfig &r, const DeviceConfig &work);
int configWriteParsToDevice(DeviceConfig &r);

} // namespace qxm::sorn
