// Stand-in of the measurement and meters page module: blocks and register traffic are final.
#include "standin.h"

#include "qxm/kiv/core/module.h"
#include "qxm/kiv/pages/cdevinfo.h"

#include <qxm/framework/unit.h>

namespace qxm::kiv {

using standin::noText;
using standin::readInto;

void cmeasSetParsToBuffer(DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, &record->p.meas, sizeof record->p.meas);
}
void cmeasGetParsFromBuffer(DeviceConfig *record, const char *block) {
  if (record && block)
    std::memcpy(&record->p.meas, block, sizeof record->p.meas);
}
int cmeasGetParamValue(DeviceConfig *, int, int, char *text) { return noText(text); }
int cmeasGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "cmeasGetConfigFromPanel", {control});
}
void cmeasSetConfigToPanel(DeviceConfig *record) { standin::note(record, "cmeasSetConfigToPanel"); }
int cmeasReadData(DeviceConfig *record) { return readInto(record, 2200, 16, record->p.meas); }
int cmeasWriteData(DeviceConfig *record) { return kivWrite(record, 2200, 16, &record->p.meas); }
void cmeasUpdateLanguage(DeviceConfig *) {}
int cmeasHelp(int, int, int, int) { return 0; }

void cmeasGetUInenn(DeviceConfig *device, float *U, float *I) {
  const KivMeasBlock &m = device->p.meas;
  *U = m.vtPrimary * (m.uRange / m.vtSecondary);
  *I = m.ctPrimary * (m.iRange / m.ctSecondary);
}

void cmetersSetParsToBuffer(DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, &record->p.meters, sizeof record->p.meters);
}
void cmetersGetParsFromBuffer(DeviceConfig *record, const char *block) {
  if (record && block)
    std::memcpy(&record->p.meters, block, sizeof record->p.meters);
}
int cmetersGetParamValue(DeviceConfig *, int, int, char *text) { return noText(text); }
int cmetersGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "cmetersGetConfigFromPanel", {control});
}
void cmetersSetConfigToPanel(DeviceConfig *record) { standin::note(record, "cmetersSetConfigToPanel"); }
int cmetersReadData(DeviceConfig *record) { return readInto(record, 4300, 2, record->p.meters); }
int cmetersWriteData(DeviceConfig *record) { return kivWrite(record, 4300, 2, &record->p.meters); }
// Pending: the twelve scale words come from the digital-input channels with the meters page.
int cmetersScaleToDevice(DeviceConfig *) { return 0; }
void cmetersUpdateLanguage(DeviceConfig *) {}
int cmetersHelp(int, int, int, int) { return 0; }

int cmetersGetTariff(const DeviceConfig *record, int slot, int channel) {
  return (record->p.meters.tariffMask >> (slot * 3 + channel)) & 1u ? 1 : 0;
}

float cmeasGetNennVal(const DeviceConfig *record, int type, int offset) {
  // An analog input (type 16, offset 4 slot + 2 channel): its physical value at the upper
  // scaling point in the channel's unit. The catalogue of the other quantities comes with the
  // measurement page; until then they have no nominal value.
  if (!record || type != 16 || offset < 0 || offset >= 16)
    return 0.0f;
  const int slot = offset / 4, channel = (offset / 2) & 1;
  if (cdevinfoGetModuleType(record, slot) != KIV_MOD_ANIN)
    return 0.0f;
  constexpr int kAninChannelBytes = 24, kUpperPhysical = 16;
  float upper = 0.0f;
  std::memcpy(&upper, record->p.io[slot].channels + channel * kAninChannelBytes + kUpperPhysical, 4);
  const int unit = moduleChannelWord(record, slot, channel, kAninChannelBytes, 0) & 0xFFFF;
  return static_cast<float>(upper / framework::unitGetSiFactor(unit));
}

void cmeasConvertBaseOffsAddr(const DeviceConfig *record, int *kind, int *index) {
  if (!record || !kind || !index)
    return;
  const int form = record->p.meas.netForm;
  const auto in = [&](std::initializer_list<int> forms) {
    for (int f : forms)
      if (f == form)
        return true;
    return false;
  };
  const int i = *index;
  if (*kind == 2 && in({0, 2})) {
    *kind = 33;
    *index = i == 4 ? 74 : 72;
  } else if (*kind == 2 && in({1, 3, 17, 19, 33, 49})) {
    if (i >= 1 && i <= 3) {
      *kind = 33;
      *index = 64 + 2 * i;
    }
  } else if (*kind == 5 && in({0, 1, 2, 17, 33, 49})) {
    *kind = 33;
    *index = i == 4 ? 84 : 82;
  } else if (*kind == 5 && in({3, 19})) {
    *kind = 33;
    if (i >= 1 && i <= 3)
      *index = 74 + 2 * i;
  }
}

} // namespace qxm::kiv
