// Stand-in of the trim popup module: the trim words' register traffic is final.
#include "standin.h"

#include "qxm/kiv/core/module.h"

namespace qxm::kiv {

namespace {
// The gain and offset words are words 1 and 2 of an analog-input channel (24 bytes a channel
// in the record).
constexpr int kAninChannelBytes = 24;

template <class Op> int eachTrimPair(DeviceConfig *record, int slot, int channel, Op op) {
  int r = 0;
  for (int s = 0; s < kSlots; ++s) {
    if ((slot >= 0 && s != slot) || cdevinfoGetModuleType(record, s) != KIV_MOD_ANIN)
      continue;
    for (int c = 0; c < 2; ++c) {
      if (channel >= 0 && c != channel)
        continue;
      std::uint8_t *words = record->p.io[s].channels + kAninChannelBytes * c + 2;
      r = op(2421 + 20 * s + 10 * c, words);
      if (r < 0)
        return r;
    }
  }
  return r;
}
} // namespace

int ctrimSaveGainOfs(DeviceConfig *record, int slot, int channel) {
  return eachTrimPair(record, slot, channel, [&](int reg, std::uint8_t *w) { return kivWrite(record, reg, 2, w); });
}

int ctrimReadGainOfs(DeviceConfig *record, int slot, int channel) {
  return eachTrimPair(record, slot, channel, [&](int reg, std::uint8_t *w) {
    std::uint8_t read[4] = {};
    const int r = kivRead(record, reg, 2, read);
    if (r >= 0)
      std::memcpy(w, read, 4);
    return r;
  });
}

int ctrimSecureSaveGainOfs(DeviceConfig *record, int slot, int channel) {
  return standin::note(record, "ctrimSecureSaveGainOfs", {slot, channel});
}
void ctrimDisplayPanel(DeviceConfig *record, int slot, int channel) {
  standin::note(record, "ctrimDisplayPanel", {slot, channel});
}
void ctrimHidePanel(DeviceConfig *record) { standin::note(record, "ctrimHidePanel"); }
void ctrimGetOfsGain(DeviceConfig *record) { standin::note(record, "ctrimGetOfsGain"); }
void ctrimRestoreOfsGainStates(DeviceConfig *record) { standin::note(record, "ctrimRestoreOfsGainStates"); }
void ctrimSetConfigToPanel(DeviceConfig *record) { standin::note(record, "ctrimSetConfigToPanel"); }
void ctrimUpdateLanguage(DeviceConfig *) {}

} // namespace qxm::kiv
