// The data side of the Kiv visualisation manager: the histories of the pages, their counts
// as the host sees them, their exchange with the host and the parameter info per page.
#include "qxm/kiv/visu/visu.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/visu/pages.h"

#include <qxm/abi/errors.h>
#include <qxm/core/timestamp.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace qxm::kiv {

namespace {

// Room for the longest page list (the logic page's 79 entries).
ParInfo param1List[128] = {};

constexpr int kGrowBy = 25;

int regionOf(int page) {
  switch (page) {
  case 1: return kRegionMeas;
  case 2: return kRegionMinMax;
  case 3: return kRegionHarm;
  case 4: return kRegionHarmMax;
  case 5: return kRegionMeters;
  case 6: return kRegionMean;
  case 7: return kRegionAnalog;
  case 8: return kRegionDigital;
  case 9: return kRegionLogic;
  case 12: return kRegionFloat;
  default: return -1;
  }
}

} // namespace

KivVisuState::KivVisuState() {
  histories.reserve(kVisuRegions);
  for (int region = 0; region < kVisuRegions; ++region) {
    std::size_t bytes = 1, side = 0;
    for (const KivPageDescriptor &d : visuPages())
      if (regionOf(d.code) == region) {
        bytes = static_cast<std::size_t>(d.sampleBytes);
        side = static_cast<std::size_t>(d.sideBytes);
      }
    histories.emplace_back(bytes, kGrowBy);
    // A reading that finds no room is refused; what was recorded stays.
    histories.back().keepOnGrowthFailure(true);
    if (side)
      histories.back().setSideSize(side);
  }
}

drivercore::History *visuHistory(DeviceConfig *record, int page) {
  const int region = regionOf(page);
  if (!record || region < 0 || region >= static_cast<int>(record->visu.histories.size()))
    return nullptr;
  return &record->visu.histories[static_cast<std::size_t>(region)];
}

int visuGetNumSamples(DeviceConfig *record, int page) { return record ? visuExchange().numSamples(*record, page) : 0; }

int visuGetValueNumbers(DeviceConfig *record, int page) { return visuGetNumSamples(record, page); }

int visuGetParamAnzahl(int page) { return std::max(visuExchange().paramCount(page), 0); }

void visuSetAnzahl(DeviceConfig *, int page, int count) { visuExchange().describe(page, count); }

int visuPageValueCount(int page) { return visuExchange().paramCount(page); }

void visuAnnounceSamples(DeviceConfig *record, int page, int count) {
  if (drivercore::History *h = visuHistory(record, page))
    h->announce(count);
}

ParInfo *visuGetParamInfo(DeviceConfig *, int *count, int page) {
  const int n = visuExchange().paramInfo(page, param1List, static_cast<int>(std::size(param1List)));
  if (count)
    *count = n;
  return param1List;
}

void visuSetParsToBuffer(DeviceConfig *record, char *buffer, int page) {
  if (record)
    visuExchange().save(*record, buffer, page);
}

int visuGetParsFromBuffer(DeviceConfig *record, const char *buffer, int page) {
  // Only a count the host announced for this page says how many samples the buffer holds.
  return record ? std::max(visuExchange().load(*record, buffer, page), 0) : 0;
}

int visuAppendSample(DeviceConfig *record, int page, char **sample) {
  if (sample)
    *sample = nullptr;
  drivercore::History *h = visuHistory(record, page);
  if (!h)
    return QXM_ERR_BAD_PARAMETER;
  if (h->capacity() == 0 && h->count() == 0 && !h->start())
    return QXM_ERR_NO_MEMORY;
  char *s = h->append();
  if (!s)
    return QXM_ERR_NO_MEMORY;
  visuDeviceInfo(*record, s, page, core::timeGetTimeStamp());
  if (sample)
    *sample = s;
  return 0;
}

int visuAppendFilled(DeviceConfig **record, int page, const std::function<void(char *)> &fill) {
  DeviceConfig *r = *record;
  visuReport(r, 8, 0);
  char *s = nullptr;
  const int rc = visuAppendSample(r, page, &s);
  if (rc < 0) {
    // No room for one more sample: what was recorded stays, the page stops.
    visuSetRunning(r, page, false);
    visuReport(r, 9, 0);
    return rc;
  }
  fill(s);
  const int panel = visuPanelOf(r, page);
  if (panel > 0 && GetActivePanel() == panel) {
    const RecordHandle h = kivHandleOf(r);
    visuGetActivePanel(r);
    if (!(*record = r = kivResolve(h)))
      return 0;
    visuSetAnzahl(r, page, visuGetNumSamples(r, page));
  }
  visuReport(r, 9, 0);
  return 0;
}

int visuAppendReading(DeviceConfig **record, int page, const void *image, std::size_t at, std::size_t bytes,
                      char **sample) {
  if (sample)
    *sample = nullptr;
  // One reference captured: the filler fits the function's own room, so a reading allocates
  // nothing for it.
  struct Fill {
    const void *image;
    std::size_t at, bytes;
    char *s = nullptr;
  } f{image, at, bytes};
  const int rc = visuAppendFilled(record, page, [&f](char *raw) {
    std::memcpy(raw + f.at, f.image, f.bytes);
    f.s = raw;
  });
  if (rc == 0 && *record && sample)
    *sample = f.s;
  return rc;
}

// kind 3 of the parameter info: the current page list's first entries.
ParInfo *visuParam1List() { return param1List; }

} // namespace qxm::kiv
