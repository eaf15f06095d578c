// The Sorn visualisation pages as data: one row per page type with its panel, slot, sample
// bytes, the image bytes the host-buffer table carries, its sample description and its
// functions.
#include "qxm/sorn/visu/frame.h"
#include "qxm/sorn/visu/vanalog.h"
#include "qxm/sorn/visu/vdigital.h"
#include "qxm/sorn/visu/vfloat.h"
#include "qxm/sorn/visu/vlimit.h"
#include "qxm/sorn/visu/vlogic.h"
#include "qxm/sorn/visu/vmeters.h"
#include "qxm/sorn/visu/vmean.h"
#include "qxm/sorn/visu/vmeas.h"

#include "qxm/sorn/core/config.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/core/parinfo.h>
#include <qxm/framework/wrap.h>
#include <qxm/visu_frame/exchange.h>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace qxm::sorn {

namespace {

// A page's row: its sample description as the pointer and count the row keeps.
SornPageDescriptor row(int type, const char *panel, SornPanelSlot slot, std::size_t sampleBytes, int imageBytes,
                       std::span<const ParInfo> info, const SornPageFunctions &fn) {
  return {type, panel, slot, static_cast<int>(sampleBytes), imageBytes, info.data(), static_cast<int>(info.size()),
          &fn};
}

const std::array<SornPageDescriptor, 8> &table() {
  // The meters row: 376-byte sample, 372 image bytes and 11 entries (the meter record).
  static const std::array<SornPageDescriptor, 8> t = {{
      row(1, "VMEAS", SLOT_VMEAS, sizeof(SornMeasSample), 220, vmeasParamInfo(), vmeasFunctions()),
      row(5, "VMETERS", SLOT_VMETERS_0, sizeof(SornMeterSample), 372, vmetersParamInfo(), vmetersFunctions()),
      row(6, "VMEAN", SLOT_VMEAN, sizeof(SornMeanSample), 192, vmeanParamInfo(), vmeanFunctions()),
      row(8, "VDIGITAL", SLOT_VDIGITAL, sizeof(SornDigitalSample), 28, vdigitalParamInfo(), vdigitalFunctions()),
      row(9, "VLOGIC", SLOT_VLOGIC, sizeof(SornLogicSample), 180, vlogicParamInfo(), vlogicFunctions()),
      row(10, "VLIMIT", SLOT_VLIMIT, sizeof(SornLimitSample), 136, vlimitParamInfo(), vlimitFunctions()),
      row(12, "VFLOAT", SLOT_VFLOAT, sizeof(SornFloatSample), 504, vfloatParamInfo(), vfloatFunctions()),
      row(13, "VANALOG", SLOT_VANALOG, sizeof(SornAnalogSample), 68, vanalogParamInfo(), vanalogFunctions()),
  }};
  return t;
}

} // namespace

const SornPageDescriptor *visuPage(int type) {
  // Asked several times a tick: each type's row found once.
  static const std::array<const SornPageDescriptor *, kVisuPageTypes> byType = [] {
    std::array<const SornPageDescriptor *, kVisuPageTypes> rows{};
    for (const SornPageDescriptor &d : table())
      if (d.type >= 0 && d.type < kVisuPageTypes)
        rows[static_cast<std::size_t>(d.type)] = &d;
    return rows;
  }();
  if (type >= 0 && type < kVisuPageTypes)
    return byType[static_cast<std::size_t>(type)];
  for (const SornPageDescriptor &d : table())
    if (d.type == type)
      return &d;
  return nullptr;
}

std::span<const SornPageDescriptor> visuPages() { return table(); }

int visuVerifyBufferTable(std::span<const SornPageDescriptor> rows, int DeviceAddr) {
  std::vector<visuframe::BufferRow> described;
  for (const SornPageDescriptor &d : rows)
    if (d.paramInfo)
      described.push_back({d.paramInfo, d.paramCount, d.imageBytes});
  return visuframe::verifyBufferTable(devGeraeteID, DeviceAddr, described);
}

} // namespace qxm::sorn
