// The four I/O module slots: dispatch to the kind's page module, the 400-byte image of
// registers 2300-2499 and the range, nominal value and meter questions of a slot channel.
#include "qxm/kiv/core/module.h"
#include "../pages/checked_from.h"

#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"

#include <qxm/devinfo/devinfo.h>

#include <algorithm>
#include <cstring>

namespace qxm::kiv {

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < kSlots; }

// The kind's page functions; null for kinds without a page module.
struct IoKind {
  int (*getFromPanel)(DeviceConfig *, int, int);
  void (*setToPanel)(DeviceConfig *, int);
  void (*checkLimits)(DeviceConfig *, int);
  void (*pack)(const std::uint8_t *, char *);
  void (*unpack)(std::uint8_t *, const char *);
};

// clang-format off
const IoKind kKinds[] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {canoutGetConfigFromPanel, canoutSetConfigToPanel,
     [](DeviceConfig *r, int s) { canoutCheckLimits(r, s, io::AnoutCheck::KeepStored); },
     canoutSetParsToBuffer, canoutGetParsFromBuffer},
    {caninGetConfigFromPanel, caninSetConfigToPanel, caninCheckLimits, caninSetParsToBuffer, caninGetParsFromBuffer},
    {cdinGetConfigFromPanel, cdinSetConfigToPanel, cdinCheckLimits, cdinSetParsToBuffer, cdinGetParsFromBuffer},
    {cdoutGetConfigFromPanel, cdoutSetConfigToPanel, cdoutCheckLimits, cdoutSetParsToBuffer, cdoutGetParsFromBuffer},
    {chvinGetConfigFromPanel, chvinSetConfigToPanel, chvinCheckLimits, chvinSetParsToBuffer, chvinGetParsFromBuffer},
};
// clang-format on

const IoKind *kindOf(const DeviceConfig *r, int slot) {
  if (!r || !validSlot(slot))
    return nullptr;
  const int k = cdevinfoGetModuleType(r, slot);
  return k > KIV_MOD_NONE && k <= KIV_MOD_HVIN ? &kKinds[k] : nullptr;
}

// Channel record sizes of the analog kinds in the record's 48 bytes.
constexpr int kAnoutChannelBytes = 20;
constexpr int kAninChannelBytes = 24;
constexpr int kDoutChannelBytes = 16;

float nominal(const DeviceConfig *r, int slot) {
  return qxm::devinfo::cdevinfoGetHwNennRange(r->p.ident.moduleType[slot]);
}

} // namespace

int moduleChannelWord(const DeviceConfig *record, int slot, int channel, int recordBytes, int word) {
  if (!record || !validSlot(slot) || channel < 0 || (channel + 1) * recordBytes > kChannelConfigBytes)
    return 0;
  std::int16_t w = 0;
  std::memcpy(&w, record->p.io[slot].channels + channel * recordBytes + 2 * word, 2);
  return w;
}

int moduleGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  if (!record || slot < 0)
    return 0;
  if (const IoKind *k = kindOf(record, slot))
    k->getFromPanel(record, control, slot);
  moduleCheckLimits(record, slot);
  return 0;
}

void moduleTakeWordsOfKind(DeviceConfig *record, int slot, int oldKind) {
  if (!record || !validSlot(slot))
    return;
  const IoKind *now = kindOf(record, slot);
  if (!now)
    return; // a kind without a block: its bytes go nowhere
  // The old module's words as its block holds them (zeros for a slot without a block, as a
  // write sends them); the record's bytes the old kind does not carry in its block (its
  // alignment words) differ with what the slot held before, and the new kind would read them.
  char block[kSlotBlockBytes] = {};
  const int k = oldKind & 7;
  if (k > KIV_MOD_NONE && k <= KIV_MOD_HVIN)
    kKinds[k].pack(record->p.io[slot].channels, block);
  std::memset(record->p.io[slot].channels, 0, kChannelConfigBytes);
  now->unpack(record->p.io[slot].channels, block);
}

void moduleSetConfigToPanel(DeviceConfig *record, int slot) {
  if (const IoKind *k = kindOf(record, slot))
    k->setToPanel(record, slot);
}

void moduleCheckLimits(DeviceConfig *record, int slot) {
  if (slot == -1) {
    // All slots: asked again and again of the record it already gave (the notebook's, a load's).
    static CheckedRecord checked;
    if (!record || checked.replay(*record))
      return;
    checked.start(*record);
    for (int s = 0; s < kSlots; ++s)
      moduleCheckLimits(record, s);
    checked.done(*record);
    return;
  }
  if (const IoKind *k = kindOf(record, slot))
    k->checkLimits(record, slot);
}

void moduleSetDescrToBuffer(const DeviceConfig *record, char *image) {
  if (!record || !image)
    return;
  for (int s = 0; s < kSlots; ++s)
    std::memcpy(image + 60 * s, record->p.io[s].descr, 3 * kChannelTextSize);
}

void moduleGetDescrFromBuffer(DeviceConfig *record, const char *image) {
  if (!record || !image)
    return;
  for (int s = 0; s < kSlots; ++s)
    std::memcpy(record->p.io[s].descr, image + 60 * s, 3 * kChannelTextSize);
}

void moduleSetParsToBuffer(DeviceConfig *record, char *block, int slot) {
  if (!block || slot < 0)
    return;
  if (const IoKind *k = kindOf(record, slot))
    k->pack(record->p.io[slot].channels, block);
}

void moduleGetParsFromBuffer(DeviceConfig *record, const char *block, int slot) {
  if (!block || slot < 0)
    return;
  if (const IoKind *k = kindOf(record, slot))
    k->unpack(record->p.io[slot].channels, block);
}

int moduleReadData(DeviceConfig *record) {
  char image[kModuleImageBytes] = {};
  const int r = kivRead(record, kModuleFirstRegister, kModuleRegisters, image);
  if (r < 0)
    return r;
  moduleGetDescrFromBuffer(record, image);
  for (int s = 0; s < kSlots; ++s) {
    moduleGetParsFromBuffer(record, image + kDescrImageBytes + kSlotBlockBytes * s, s);
    moduleCheckLimits(record, s);
  }
  return r;
}

int moduleWriteData(DeviceConfig *record) {
  // With the trim right the record's trim words go to the device; without it the device's
  // are read back so that the block write gives them back unchanged. Either failing ends
  // the write before the block: the device's calibration is never overwritten blindly.
  const int trim =
      (record->loginRights & kRightTrim) ? ctrimSaveGainOfs(record, -1, -1) : ctrimReadGainOfs(record, -1, -1);
  if (trim < 0)
    return trim;
  char image[kModuleImageBytes] = {};
  moduleSetDescrToBuffer(record, image);
  for (int s = 0; s < kSlots; ++s)
    moduleSetParsToBuffer(record, image + kDescrImageBytes + kSlotBlockBytes * s, s);
  return kivWrite(record, kModuleFirstRegister, kModuleRegisters, image);
}

void moduleGetRange(DeviceConfig *record, int slot, int channel, float *low, float *high) {
  if (!record || !low || !high || !validSlot(slot))
    return;
  switch (cdevinfoGetModuleType(record, slot)) {
  case KIV_MOD_ANOUT:
    *low = 0.0f;
    *high = 16384.0f;
    break;
  case KIV_MOD_ANIN: {
    const float n = nominal(record, slot);
    const int a = moduleChannelWord(record, slot, channel, kAninChannelBytes, 3);
    const int b = moduleChannelWord(record, slot, channel, kAninChannelBytes, 4);
    const int lo = b > a ? a : b, hi = b > a ? b : a;
    *low = static_cast<float>(lo) / 16384.0f * n;
    *high = static_cast<float>(hi) / 16384.0f * n;
    break;
  }
  default: break;
  }
}

float moduleGetNennVal(DeviceConfig *record, int slot, int channel) {
  if (!record || !validSlot(slot))
    return 0.0f;
  switch (cdevinfoGetModuleType(record, slot)) {
  case KIV_MOD_ANOUT:
    return static_cast<float>(moduleChannelWord(record, slot, channel, kAnoutChannelBytes, 8)) / 16384.0f *
           nominal(record, slot);
  case KIV_MOD_ANIN: {
    const int a = moduleChannelWord(record, slot, channel, kAninChannelBytes, 3);
    const int b = moduleChannelWord(record, slot, channel, kAninChannelBytes, 4);
    return static_cast<float>(std::max(a, b)) / 16384.0f * nominal(record, slot);
  }
  default: return 0.0f;
  }
}

void moduleBaseOfsToIndexChannel(int type, int offset, int *slot, int *channel) {
  int s = 0, c = 0;
  switch (type) {
  case 16:
    s = offset / 4;
    c = (offset / 2) & 1;
    break;
  case 17:
    s = offset / 2;
    c = offset & 1;
    break;
  case 18:
  case 19: {
    const int o = offset > 11 ? offset - 12 : offset;
    s = o / 3;
    c = o % 3;
    break;
  }
  default: break;
  }
  if (slot)
    *slot = s;
  if (channel)
    *channel = c;
}

void moduleIndexChannelToBaseOfs(int kind, int slot, int channel, int *type, int *offset) {
  int t = 0, o = 0;
  switch (kind) {
  case KIV_MOD_ANIN:
    t = 16;
    o = 4 * slot + 2 * channel;
    break;
  case KIV_MOD_DIN:
    t = 19;
    o = 3 * slot + channel;
    break;
  case KIV_MOD_DOUT:
    t = 18;
    o = 3 * slot + channel;
    break;
  default: return;
  }
  if (type)
    *type = t;
  if (offset)
    *offset = o;
}

int moduleGetIndexAndChannel(int n, int *slot, int *channel) {
  const int s = (n - 1) / 3, c = (n - 1) % 3;
  if (slot)
    *slot = s;
  if (channel)
    *channel = c;
  return c;
}

int moduleHasMeter(DeviceConfig *record, int slot, int channel) {
  if (!record || !validSlot(slot))
    return 0;
  switch (cdevinfoGetModuleType(record, slot)) {
  case KIV_MOD_DIN: return cdinGetFunction(record, slot, channel) == 2 ? 1 : 0;
  case KIV_MOD_DOUT:
    return moduleChannelWord(record, slot, channel, kDoutChannelBytes, 1) != 0 ||
                   moduleChannelWord(record, slot, channel, kDoutChannelBytes, 2) != 0
               ? 1
               : 0;
  default: return 0;
  }
}

// The channels of a module kind whose page has a description field: two on the analog pages,
// three on the digital ones, one on the high-voltage input's.
int moduleDescribedChannels(int kind) {
  switch (kind) {
  case KIV_MOD_ANOUT:
  case KIV_MOD_ANIN: return 2;
  case KIV_MOD_DIN:
  case KIV_MOD_DOUT: return 3;
  case KIV_MOD_HVIN: return 1;
  default: return 0;
  }
}

void moduldescrGetParamValue(DeviceConfig *record, int index, int, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  if (!record || index < 1 || index > 12)
    return;
  const int slot = (index - 1) / 3, channel = (index - 1) % 3;
  // A channel the slot's module has not got has no description on any page.
  if (channel >= moduleDescribedChannels(cdevinfoGetModuleType(record, slot)))
    return;
  const char *d = record->p.io[slot].descr[channel];
  const std::size_t n = strnlen(d, kChannelTextSize);
  std::memcpy(text, d, n);
  text[n] = '\0';
}

} // namespace qxm::kiv
