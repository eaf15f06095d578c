// The I/O-module meters of a Kiv device: units, input names, the scale words written with every
// parameter set, and the tariff mask with its transfer and printout text.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cmeters.h"
#include "qxm/kiv/pages/param_text.h"
#include "whole_block.h"

#include <qxm/framework/unit.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <cstring>
#include <string>

namespace qxm::kiv {

namespace {

constexpr int kScaleRegister = 1448, kTariffRegister = 4300;
constexpr int kDinChannelBytes = 16, kDinUnitWord = 0, kDinScaleWord = 4;
constexpr int kNameSize = 112; // an input name holds at most 111 characters
constexpr std::size_t kParamTextCapacity = 3000;
constexpr const char *kNone = "---";

std::string bounded(std::string s) {
  if (s.size() >= kNameSize)
    s.resize(kNameSize - 1);
  return s;
}

} // namespace

double cmetersPowerOfTen(int exponent) { return std::exp(2.30258509299 * static_cast<double>(exponent & 0xFFFF)); }

void cmetersDoubleToValue(double value, std::uint32_t *count, int exponent) {
  const int e = exponent & 0xFFFF;
  const double q = e > 308 ? 65535.0 : value / cmetersPowerOfTen(e);
  if (!(q > 0))
    *count = 0; // negative or not a number
  else if (q >= 4294967296.0)
    *count = 4294967295u;
  else if (q >= 2147483648.0)
    *count = static_cast<std::uint32_t>(q - 2147483648.0) + 2147483648u;
  else
    *count = static_cast<std::uint32_t>(q);
}

int cMetersGetUnit(const DeviceConfig *record, int meter) {
  if (!record || meter < 0 || meter >= kIoMeters)
    return 1;
  const int slot = meter / 3, channel = meter % 3;
  switch (cdevinfoGetModuleType(record, slot)) {
  case KIV_MOD_DIN: return moduleChannelWord(record, slot, channel, kDinChannelBytes, kDinUnitWord) & 0xFFFF;
  case KIV_MOD_ANIN: return cmeasGetUnitCode(meastypeView(*record), 8, 2 * meter);
  default: return 1;
  }
}

void cMetersSetUnit(DeviceConfig *record, int meter, std::uint16_t unit) {
  if (!record || meter < 0 || meter >= kIoMeters)
    return;
  const int slot = meter / 3, channel = meter % 3;
  if (cdevinfoGetModuleType(record, slot) != KIV_MOD_DIN)
    return;
  std::memcpy(record->p.io[slot].channels + channel * kDinChannelBytes + 2 * kDinUnitWord, &unit, 2);
}

void cmetersSetInputStr(int panel, DeviceConfig *record, int slot, int control1, int control2, int control3) {
  if (panel < 0 || !record)
    return;
  std::string texts[3] = {kNone, kNone, kNone};
  const KivMeasTypeView view = meastypeView(*record);
  switch (cdevinfoGetModuleType(record, slot)) {
  case KIV_MOD_ANIN:
    texts[0] = bounded(cmeasGetTypeName(view, 16, 4 * slot, 1));
    texts[1] = bounded(cmeasGetTypeName(view, 16, 4 * slot + 2, 1));
    break;
  case KIV_MOD_DIN:
    for (int k = 0; k < 3; ++k)
      if (moduleHasMeter(record, slot, k))
        texts[k] = bounded(cmeasGetTypeName(view, 19, 24 + 3 * slot + k, 1));
    break;
  default: break;
  }
  SetCtrlVal(panel, control1, texts[0].c_str());
  SetCtrlVal(panel, control2, texts[1].c_str());
  SetCtrlVal(panel, control3, texts[2].c_str());
}

int cmetersScaleToDevice(DeviceConfig *record) {
  std::int16_t words[kIoMeters] = {};
  for (int n = 0; n < kIoMeters; ++n)
    if (cdevinfoGetModuleType(record, n / 3) == KIV_MOD_DIN)
      words[n] = static_cast<std::int16_t>(moduleChannelWord(record, n / 3, n % 3, kDinChannelBytes, kDinScaleWord));
  return configWriteData(utilsGetDevAddr(*record), kScaleRegister, kIoMeters, words);
}

void cmetersSetTariff(DeviceConfig *record, int slot, int channel, int on) {
  const std::uint32_t bit = 1u << (slot * 3 + channel);
  if (on)
    record->p.meters.tariffMask |= bit;
  else
    record->p.meters.tariffMask &= ~bit;
}

int cmetersGetTariff(const DeviceConfig *record, int slot, int channel) {
  return (record->p.meters.tariffMask >> (slot * 3 + channel)) & 1u ? 1 : 0;
}

void cmetersGetTariffBitMask(const DeviceConfig *record, int index, char *text, std::size_t capacity) {
  if (!text || capacity == 0)
    return;
  std::size_t n = 0;
  for (int m = 0; m < kIoMeters && n + 1 < capacity; ++m)
    if (index < 0 || index == m)
      text[n++] = cmetersGetTariff(record, m / 3, m % 3) ? 'X' : '-';
  text[n] = '\0';
}

void cmetersSetParsToBuffer(DeviceConfig *record, char *block) {
  wholeblock::toBuffer<&KivParams::meters>(record, block);
}

void cmetersGetParsFromBuffer(DeviceConfig *record, const char *block) {
  wholeblock::fromBuffer<&KivParams::meters>(record, block);
}

// The tariff mask is taken as the device holds it: no check follows the read.
int cmetersReadData(DeviceConfig *record) {
  return wholeblock::read<&KivParams::meters, kTariffRegister, 2>(record, [](DeviceConfig *) {});
}

int cmetersWriteData(DeviceConfig *record) { return wholeblock::write<&KivParams::meters, kTariffRegister, 2>(record); }

int cmetersGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text) {
  if (!paramTextEmptied(text))
    return 0;
  if (record && entry == 1)
    cmetersGetTariffBitMask(record, subIndex, text, kParamTextCapacity);
  return 0;
}

// The meters have no page of their own: the notebook's calls find nothing to do.
int cmetersGetConfigFromPanel(DeviceConfig *, int) { return 0; }
void cmetersSetConfigToPanel(DeviceConfig *) {}
void cmetersUpdateLanguage(DeviceConfig *) {}
int cmetersHelp(int, int, int, int) { return 0; }

} // namespace qxm::kiv
