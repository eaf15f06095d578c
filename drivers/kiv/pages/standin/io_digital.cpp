// Stand-ins of the digital I/O slot page modules (digital input, digital output): the packers
// between a slot's channel configuration and its 40-byte block are final; pages and checks
// come with their modules.
#include "standin.h"

#include "qxm/kiv/core/module.h"

namespace qxm::kiv {

using standin::Piece;

namespace {
// clang-format off
// digital input: unit, pulse constant, scale exponent, flags (block bytes 8-9 untouched)
constexpr Piece kDin[] = {{0, 0, 2}, {4, 2, 4}, {8, 6, 2}, {12, 10, 2}};
// digital output: reserved, meter type, meter offset; pulse rate; output word
constexpr Piece kDout[] = {{0, 0, 6}, {8, 6, 4}, {12, 10, 2}};
// clang-format on
} // namespace

void cdinSetParsToBuffer(const std::uint8_t *channels, char *block) { standin::pack(channels, block, 3, 16, 12, kDin); }
void cdinGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  standin::unpack(channels, block, 3, 16, 12, kDin);
}
void cdoutSetParsToBuffer(const std::uint8_t *channels, char *block) {
  standin::pack(channels, block, 3, 16, 12, kDout);
}
void cdoutGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  standin::unpack(channels, block, 3, 16, 12, kDout);
}

int cdinGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  return standin::note(record, "cdinGetConfigFromPanel", {control, slot});
}
int cdoutGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  return standin::note(record, "cdoutGetConfigFromPanel", {control, slot});
}
int cdinIncDecScale(DeviceConfig *record, int control, int slot) {
  return standin::note(record, "cdinIncDecScale", {control, slot});
}
void cdinSetConfigToPanel(DeviceConfig *record, int slot) { standin::note(record, "cdinSetConfigToPanel", {slot}); }
void cdoutSetConfigToPanel(DeviceConfig *record, int slot) { standin::note(record, "cdoutSetConfigToPanel", {slot}); }
void cdinCheckLimits(DeviceConfig *record, int slot) { standin::note(record, "cdinCheckLimits", {slot}); }
void cdinVisibleControls(DeviceConfig *record, int slot) { standin::note(record, "cdinVisibleControls", {slot}); }

void cdinSetPulse(DeviceConfig *record, int slot, int channel, int flag) {
  standin::note(record, "cdinSetPulse", {slot, channel, flag});
  if (cdevinfoGetModuleType(record, slot) != KIV_MOD_DIN || channel < 0 || channel > 2)
    return;
  constexpr int kChannelBytes = 16, kFlags = 12;
  constexpr std::uint16_t kStatus = 0x100;
  std::uint8_t *word = record->p.io[slot].channels + channel * kChannelBytes + kFlags;
  std::uint16_t flags = 0;
  std::memcpy(&flags, word, 2);
  flags = flag ? static_cast<std::uint16_t>(flags & ~kStatus) : static_cast<std::uint16_t>(flags | kStatus);
  std::memcpy(word, &flags, 2);
}
void cdoutCheckLimits(DeviceConfig *, int) {}
int cdinGetParamValue(DeviceConfig *, int, int, int, char *text) { return standin::noText(text); }
int cdoutGetParamValue(DeviceConfig *, int, int, int, char *text) { return standin::noText(text); }
void cdinUpdateLanguage(DeviceConfig *, int) {}
void cdoutUpdateLanguage(DeviceConfig *, int) {}
int cdinHelp(int, int, int, int) { return 0; }
int cdoutHelp(int, int, int, int) { return 0; }

// The channel's use from its flags word: a tariff input, a state input or a pulse input (the
// mean-value and clock uses come with the digital-input page).
int cdinGetFunction(DeviceConfig *record, int slot, int channel) {
  if (cdevinfoGetModuleType(record, slot) != KIV_MOD_DIN || channel < 0 || channel > 2)
    return -1;
  const int flags = static_cast<std::uint16_t>(moduleChannelWord(record, slot, channel, 16, 6));
  if (flags & 0x400)
    return 6;
  return (flags & 0x100) ? 0 : 2;
}

} // namespace qxm::kiv
