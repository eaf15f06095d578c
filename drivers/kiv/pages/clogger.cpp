// The logger block of a Kiv device: its copies between record, parameter set and registers,
// the device access with the state coils and the commands, and the settings check.
#include "qxm/kiv/core/config.h"
#include "checked_from.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/clogger.h"
#include "qxm/kiv/pages/csecure.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/framework/wrap.h>
#include <qxm/logger/logger.h>

#include <cstring>

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;

constexpr int kLoggerRegister = 4100;
constexpr int kLoggerRegisters = 50;
constexpr int kStateCoil = 4099; // wire address of coil 4100
constexpr int kLastEventsRegister = 4158;
constexpr int kLastEventsRegisters = 14;
constexpr int kImageBytes = 2 * kLoggerRegisters;

bool hasLoggerFirmware(const DeviceConfig &r) { return firmwareWord(r) > 260; }

// The 21 coils as the host carries them: eight to a byte, coil 4100 in bit 0.
std::int32_t coilsFrom(const unsigned char (&bytes)[4]) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | bytes[i];
  return static_cast<std::int32_t>(v & ((1u << kLoggerStateCoils) - 1));
}

} // namespace

// ---- the block ----

void cloggerSetDefaultPars(KivLoggerSettings &s) {
  s = KivLoggerSettings{};
  KivLoggerBlock &b = s.block;
  b.endlessMask = 0x0070;
  const std::uint16_t pages[kLoggerPartitions] = {3000, 3000, 1000, 50, 100, 100, 100};
  std::memcpy(b.partitionPages, pages, sizeof pages);
  b.minMaxInterval = 900;
  b.meterReadMode = 1;
  b.meterReadDay = 1;
}

void cloggerSetParsToBuffer(DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, &record->p.logger.block, sizeof(KivLoggerBlock));
}

void cloggerGetLoggerParsFromBuffer(KivLoggerBlock *dest, const char *src) {
  if (dest && src)
    std::memcpy(static_cast<void *>(dest), src, sizeof(KivLoggerBlock));
}

void cloggerGetParsFromBuffer(DeviceConfig *record, const char *block) {
  if (record && block)
    cloggerGetLoggerParsFromBuffer(&record->p.logger.block, block);
}

// ---- the device ----

int cloggerGetActiveStates(DeviceConfig *record) {
  if (!hasLoggerFirmware(*record))
    return 0;
  unsigned char bytes[4] = {};
  const int r = fw::cviGetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_COILS, kStateCoil, kLoggerStateCoils,
                               reinterpret_cast<char *>(bytes));
  if (r >= 0)
    record->p.logger.loggerStateCoils = coilsFrom(bytes);
  return r;
}

int cloggerSetActiveStates(DeviceConfig *record) {
  if (!hasLoggerFirmware(*record))
    return 0;
  const auto v = static_cast<std::uint32_t>(record->p.logger.loggerStateCoils);
  unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                            static_cast<unsigned char>((v >> 16) & 0x1F), 0};
  return fw::cviSetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_COILS, kStateCoil, kLoggerStateCoils,
                        reinterpret_cast<char *>(bytes));
}

int cloggerReadData(DeviceConfig *record) {
  if (!hasLoggerFirmware(*record))
    return 0;
  unsigned char image[kImageBytes] = {};
  int r = kivRead(record, kLoggerRegister, kLoggerRegisters, image);
  if (r < 0)
    return r;
  // The coils first: a failed coil read leaves the block as it was.
  if ((r = cloggerGetActiveStates(record)) < 0)
    return r;
  cloggerGetParsFromBuffer(record, reinterpret_cast<const char *>(image));
  std::memcpy(record->p.logger.behind, image + sizeof(KivLoggerBlock), sizeof record->p.logger.behind);
  record->heldBlocks |= kHeldLoggerTail;
  cloggerCheckLimits(record);
  return r;
}

int cloggerReadTail(DeviceConfig *record) {
  if (!hasLoggerFirmware(*record))
    return 0;
  unsigned char image[kImageBytes] = {};
  const int r = kivRead(record, kLoggerRegister, kLoggerRegisters, image);
  if (r < 0)
    return r;
  std::memcpy(record->p.logger.behind, image + sizeof(KivLoggerBlock), sizeof record->p.logger.behind);
  record->heldBlocks |= kHeldLoggerTail;
  return r;
}

int cloggerWriteData(DeviceConfig *record) {
  // A device with neither logger nor lists has no use for the block: what it holds there stays
  // (the read's check empties the record's partitions, which would go out as zeros).
  if (!hasLoggerFirmware(*record) || !cdevinfoHasLoggerOrLists(record))
    return 0;
  unsigned char image[kImageBytes] = {};
  cloggerSetParsToBuffer(record, reinterpret_cast<char *>(image));
  std::memcpy(image + sizeof(KivLoggerBlock), record->p.logger.behind, sizeof record->p.logger.behind);
  return kivWrite(record, kLoggerRegister, kLoggerRegisters, image);
}

int cloggerReadLoggerData(int DeviceAddr, KivLoggerBlock *block) {
  unsigned char image[kImageBytes] = {};
  const int r = configReadData(DeviceAddr, kLoggerRegister, kLoggerRegisters, image);
  if (r >= 0)
    cloggerGetLoggerParsFromBuffer(block, reinterpret_cast<const char *>(image));
  return r;
}

int cloggerHasConfigChanged(DeviceConfig *record) {
  if (!hasLoggerFirmware(*record) || !cdevinfoHasLoggerOrLists(record))
    return 0;
  KivLoggerBlock device;
  const int r = cloggerReadLoggerData(utilsGetDevAddr(*record), &device);
  if (r < 0)
    return r;
  const KivLoggerBlock &mine = record->p.logger.block;
  for (int p = 0; p < kLoggerPartitions; ++p) {
    if (device.partitionPages[p] != mine.partitionPages[p])
      return 1;
    if ((device.endlessMask >> p & 1) && !(mine.endlessMask >> p & 1))
      return 1;
  }
  return 0;
}

int cloggerStartStopReset(DeviceConfig *record, int coilMask) {
  if (const int gate = csecurePassGate(record, kRightConfig | kRightLimit | kRightLogger, kRightLogger); gate != 0)
    return gate;
  if (!hasLoggerFirmware(*record))
    return 0; // nothing is sent: the image stays what the device last said
  int r = cloggerGetActiveStates(record);
  if (r < 0)
    return r;
  const std::int32_t before = record->p.logger.loggerStateCoils;
  record->p.logger.loggerStateCoils = coilMask;
  if ((r = cloggerSetActiveStates(record)) < 0) {
    record->p.logger.loggerStateCoils = before;
    return r;
  }
  return cloggerGetActiveStates(record);
}

int cloggerReadLastEventsFromDevice(DeviceConfig *record, std::uint32_t stamps[7]) {
  return kivRead(record, kLastEventsRegister, kLastEventsRegisters, stamps);
}

// ---- the check ----

void ShiftArrayLeft(int n, std::uint8_t *list) { logger::cloggerShiftArray(n, list, kLoggerListEntries); }

namespace {
bool zeroFrom(const std::uint8_t *list, int q) {
  for (int i = q; i < kLoggerListEntries; ++i)
    if (list[i] != 0)
      return false;
  return true;
}

// Whether a list has nothing to close up: at none of the first eleven positions does a pass
// find what it drops (`drops`) with something other than zeros after it.
template <class Drops> bool packed(const std::uint8_t *list, Drops drops) {
  bool nonzeroAfter = list[kLoggerListEntries - 1] != 0;
  for (int q = kLoggerListEntries - 2; q >= 0; --q) {
    if (drops(list[q]) && (list[q] != 0 || nonzeroAfter))
      return false;
    nonzeroAfter = nonzeroAfter || list[q] != 0;
  }
  return true;
}
} // namespace

void cloggerPackLists(KivLoggerBlock &b) {
  // Each of the first eleven positions closes up at most eleven times: in each pass the mean
  // lists drop a 0 there, the min/max list a 0 and then a second copy. A pass that finds a kept
  // entry there, or only zeros from there on, changes nothing, and neither would any after it.
  // The three lists close up each on its own: one that has nothing to close up is left as it is.
  const auto zero = [](std::uint8_t v) { return v == 0; };
  const auto zeroOrSecond = [](std::uint8_t v) { return v == 0 || (v & kMinMaxSecond) != 0; };
  const bool meansPacked[2] = {packed(b.meanListT1, zero), packed(b.meanListT2, zero)};
  const bool minMaxPacked = packed(b.minMaxList, zeroOrSecond);
  if (meansPacked[0] && meansPacked[1] && minMaxPacked)
    return;
  for (int q = 0; q < kLoggerListEntries - 1; ++q) {
    for (int g = 0; g < 2; ++g) {
      std::uint8_t *list = g == 0 ? b.meanListT1 : b.meanListT2;
      for (int k = 0; !meansPacked[g] && k < kLoggerListEntries - 1 && list[q] == 0 && !zeroFrom(list, q); ++k)
        ShiftArrayLeft(q, list);
    }
    std::uint8_t *mm = b.minMaxList;
    for (int k = 0;
         !minMaxPacked && k < kLoggerListEntries - 1 && (mm[q] == 0 || (mm[q] & kMinMaxSecond)) && !zeroFrom(mm, q);
         ++k) {
      if (mm[q] == 0)
        ShiftArrayLeft(q, mm);
      if (mm[q] & kMinMaxSecond)
        ShiftArrayLeft(q, mm);
    }
  }
}

void cloggerGetMinMaxBaseOffs(const DeviceConfig *, int code, int *base, int *offset) {
  if (code == 0) {
    *base = *offset = 0;
    return;
  }
  *base = 1;
  const int m = code & 0x7F;
  if (m >= 1 && m <= 44)
    *offset = 2 * (m - 1);
}

namespace {
void cloggerCheckLimitsWorked(DeviceConfig *record) {
  if (!record)
    return;
  KivLoggerBlock &b = record->p.logger.block;
  KivMeanBlock &mean = record->p.mean;
  if (!cdevinfoHasLogger(record)) {
    for (int p = kLogT1; p <= kLogMeters; ++p)
      b.partitionPages[p] = 0;
    std::memset(b.minMaxList, 0, sizeof b.minMaxList);
    if (!cdevinfoHasMean(record))
      for (KivMeanGroup &g : mean.group) {
        std::memset(g.type, 0, sizeof g.type);
        std::memset(g.offset, 0, sizeof g.offset);
      }
  }
  if (!cdevinfoHasLists(record))
    for (int p = kLogAlarms; p <= kLogOperator; ++p)
      b.partitionPages[p] = 0;
  for (std::uint16_t &pages : b.partitionPages)
    if (pages > kLoggerPages)
      pages = kLoggerPages;
  // Entries of a mean group that name nothing any more leave their list.
  std::uint8_t *const lists[2] = {b.meanListT1, b.meanListT2};
  for (int g = 0; g < 2; ++g)
    for (int n = 1; n <= kLoggerListEntries; ++n)
      if (mean.group[g].type[n - 1] == 0 && mean.group[g].offset[n - 1] == 0)
        for (int i = 0; i < kLoggerListEntries; ++i)
          if (lists[g][i] == n)
            lists[g][i] = 0;
  // Sources the device does not measure (the last position is not looked at).
  const KivMeasTypeView view = meastypeView(*record);
  for (int i = 0; i < kLoggerListEntries - 1; ++i) {
    int base = 0, offset = -1; // a code beyond 44 names no quantity and goes
    cloggerGetMinMaxBaseOffs(record, b.minMaxList[i] & 0x7F, &base, &offset);
    if (!cmeasValid(view, base, offset))
      b.minMaxList[i] = 0;
  }
  cloggerPackLists(b);
  int m = 0;
  for (int i = 0; i < 6; ++i)
    if (b.minMaxList[i] != 0 && !(b.minMaxList[i] & kMinMaxSecond))
      m = i + 1;
  for (int i = 0; i < m; ++i)
    if (b.minMaxList[i] != 0)
      b.minMaxList[m + i] = static_cast<std::uint8_t>(b.minMaxList[i] + kMinMaxSecond);
  b.endlessMask |= 0x0070;
  for (int p = 0; p < kLoggerPartitions; ++p)
    if (b.partitionPages[p] == 0)
      b.endlessMask = static_cast<std::uint16_t>(b.endlessMask & ~(1u << p));
}

} // namespace

void cloggerCheckLimits(DeviceConfig *record) {
  if (!record)
    return;
  // Asked again and again of the record it already gave (a read's, the notebook's, the takes').
  // It reads the identification (firmware, options), the network form, the mean groups and the
  // I/O slots (the quantity view) and the logger block, and writes the logger and mean blocks.
  static CheckedRecord checked{QXM_KIV_RECORD_PART(ident), QXM_KIV_RECORD_PART(meas), QXM_KIV_RECORD_PART(mean),
                               QXM_KIV_RECORD_PART(io), QXM_KIV_RECORD_PART(logger)};
  if (checked.replay(*record, 0))
    return;
  checked.start(*record, 0);
  cloggerCheckLimitsWorked(record);
  checked.done(*record);
}

} // namespace qxm::kiv
