// The logger memory of a Kiv device: 8192 pages of 1036 bytes among seven partitions, each
// partition's share as pages and percent, the data blocks a page holds, the recording capacity
// of a page count and the page count a typed capacity asks for.
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/clogger.h"
#include "qxm/kiv/panels/panels.h"

#include <qxm/logger/logger.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>

namespace qxm::kiv {

namespace {

bool valid(int partition) { return partition >= 0 && partition < kLoggerPartitions; }

int entries(const std::uint8_t *list, int count) {
  return static_cast<int>(std::count_if(list, list + count, [](std::uint8_t v) { return v != 0; }));
}

// What the other six partitions hold, counted as at most the whole memory.
int others(const DeviceConfig *record, int partition) {
  int sum = 0;
  for (int p = 0; p < kLoggerPartitions; ++p)
    if (p != partition)
      sum += record->p.logger.block.partitionPages[p];
  return std::min(sum, kLoggerPages);
}

} // namespace

int cloggerGetTotalMemory(const DeviceConfig *record) {
  int sum = 0;
  for (std::uint16_t pages : record->p.logger.block.partitionPages)
    sum += pages;
  return sum;
}

void cloggerLimitSelectedPage(DeviceConfig *record, int partition) {
  if (!valid(partition))
    return;
  std::uint16_t &pages = record->p.logger.block.partitionPages[partition];
  const int rest = others(record, partition);
  if (rest + pages >= kLoggerPages)
    pages = static_cast<std::uint16_t>(kLoggerPages - rest);
}

double cloggerGetPagePercent(const DeviceConfig *record, int partition) {
  if (!valid(partition))
    return 0.0;
  return 100.0 * (record->p.logger.block.partitionPages[partition] / static_cast<double>(kLoggerPages));
}

void cloggerSetPagePercent(DeviceConfig *record, int partition, float percent) {
  if (!valid(partition))
    return;
  std::uint16_t &pages = record->p.logger.block.partitionPages[partition];
  if (std::isnan(percent))
    return; // a field that holds no number keeps the partition; the next show puts it back
  if (percent < 0.0f) {
    pages = 0;
    return;
  }
  const double v = kLoggerPages * (percent / 100.0);
  pages = v < kLoggerPages ? static_cast<std::uint16_t>(v) : static_cast<std::uint16_t>(kLoggerPages);
}

int cloggerGetDataBlocksMean(const std::uint8_t *list) {
  return kLoggerPageBytes / (4 * entries(list, kLoggerListEntries) + 4);
}
int cloggerGetDataBlocksMinMax(const std::uint8_t *list) {
  return kLoggerPageBytes / (8 * entries(list, kLoggerListEntries) + 4);
}
int cloggerGetDataBlocksMeters(const std::uint8_t *list) {
  return kLoggerPageBytes / (4 * entries(list, kLoggerMeterEntries) + 4);
}
int cloggerGetDataBlocksEvents() { return 39; }
int cloggerGetDataBlocksOperator() { return 103; }

int cloggerDataBlocks(const DeviceConfig *record, int partition) {
  const KivLoggerBlock &b = record->p.logger.block;
  switch (partition) {
  case kLogT1: return cloggerGetDataBlocksMean(b.meanListT1);
  case kLogT2: return cloggerGetDataBlocksMean(b.meanListT2);
  case kLogMinMax: return cloggerGetDataBlocksMinMax(b.minMaxList);
  case kLogMeters: return cloggerGetDataBlocksMeters(b.meterList);
  case kLogAlarms:
  case kLogEvents: return cloggerGetDataBlocksEvents();
  case kLogOperator: return cloggerGetDataBlocksOperator();
  default: return 0;
  }
}

double cloggerInterval(const DeviceConfig *record, int partition) {
  switch (partition) {
  case kLogT1: return record->p.mean.group[0].interval;
  case kLogT2: return record->p.mean.group[1].interval;
  case kLogMinMax: return record->p.logger.block.minMaxInterval;
  default: return 0.0;
  }
}

int cloggerPagesForCapacity(double q, int r, double interval, bool timed, int current) {
  if (r <= 0 || std::isnan(q) || (timed && !(interval > 0)))
    return current; // no page count follows from no number, or a time without an interval
  const double quotient = (timed ? q / r / interval : q / r) + 0.5;
  // Far more than the memory holds: the caller gives the free memory.
  if (!(quotient < 2.0 * kLoggerPages + 2))
    return kLoggerPages + 1;
  if (quotient <= -1.0)
    return 0;
  int p = static_cast<int>(std::trunc(quotient));
  const double capacity = static_cast<double>(r) * p * (timed ? interval : 1.0);
  if (p == current)
    p = q >= capacity ? p + 1 : p - 1;
  return std::max(p, 0);
}

void cloggerCalcPage(DeviceConfig *record, int control) {
  const int panel = record->notebook.clogger;
  if (panel <= 0 || control <= 0)
    return;
  for (int k = 0; k < kLoggerPartitions; ++k) {
    if (*kCloggerRows[k].duration != control)
      continue;
    const bool timed = k <= kLogMinMax;
    double q = 0.0;
    if (timed)
      q = logger::cloggerTimeFromControl(panel, control, *kCloggerRows[k].unit);
    else
      GetCtrlVal(panel, control, &q);
    std::uint16_t &pages = record->p.logger.block.partitionPages[k];
    const int p = cloggerPagesForCapacity(q, cloggerDataBlocks(record, k), cloggerInterval(record, k), timed, pages);
    pages = static_cast<std::uint16_t>(std::min(p, kLoggerPages - others(record, k)));
    return;
  }
}

} // namespace qxm::kiv
