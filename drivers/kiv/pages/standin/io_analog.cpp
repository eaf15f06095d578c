// Stand-ins of the analog I/O slot page modules (analog output, analog input, high-voltage
// input): the packers between a slot's channel configuration and its 40-byte block are final;
// pages and checks come with their modules.
#include "standin.h"

#include "qxm/kiv/core/module.h"

namespace qxm::kiv {

using standin::Piece;

namespace {
// clang-format off
// analog output: two channels of ten words, word for word
constexpr Piece kAnout[] = {{0, 0, 20}};
// analog input: unit, gain, offset, x0, x1; y0, y1; settling time
constexpr Piece kAnin[] = {{0, 0, 10}, {12, 10, 8}, {20, 18, 2}};
// high-voltage input: reserved word, reserved float, reserved integer, input and frequency words
constexpr Piece kHvin[] = {{0, 0, 2}, {4, 2, 4}, {8, 6, 4}, {12, 10, 4}};
// clang-format on
} // namespace

void canoutSetParsToBuffer(const std::uint8_t *channels, char *block) {
  standin::pack(channels, block, 2, 20, 20, kAnout);
}
void canoutGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  standin::unpack(channels, block, 2, 20, 20, kAnout);
}
void caninSetParsToBuffer(const std::uint8_t *channels, char *block) {
  standin::pack(channels, block, 2, 24, 20, kAnin);
}
void caninGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  standin::unpack(channels, block, 2, 24, 20, kAnin);
}
void chvinSetParsToBuffer(const std::uint8_t *channels, char *block) {
  standin::pack(channels, block, 1, 16, 14, kHvin);
}
void chvinGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  standin::unpack(channels, block, 1, 16, 14, kHvin);
}

int canoutGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  return standin::note(record, "canoutGetConfigFromPanel", {control, slot});
}
int caninGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  return standin::note(record, "caninGetConfigFromPanel", {control, slot});
}
int chvinGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  return standin::note(record, "chvinGetConfigFromPanel", {control, slot});
}
void canoutSetConfigToPanel(DeviceConfig *record, int slot) { standin::note(record, "canoutSetConfigToPanel", {slot}); }
void caninSetConfigToPanel(DeviceConfig *record, int slot) { standin::note(record, "caninSetConfigToPanel", {slot}); }
void chvinSetConfigToPanel(DeviceConfig *record, int slot) { standin::note(record, "chvinSetConfigToPanel", {slot}); }
int chvinVisibleControls(DeviceConfig *record, int slot) {
  return standin::note(record, "chvinVisibleControls", {slot});
}
void canoutCheckLimits(DeviceConfig *, int) {}
void caninCheckLimits(DeviceConfig *, int) {}
void chvinCheckLimits(DeviceConfig *, int) {}
int canoutGetParamValue(DeviceConfig *, int, int, int, char *text) { return standin::noText(text); }
int caninGetParamValue(DeviceConfig *, int, int, int, char *text) { return standin::noText(text); }
int chvinGetParamValue(DeviceConfig *, int, int, int, char *text) { return standin::noText(text); }
void canoutUpdateLanguage(DeviceConfig *, int) {}
void caninUpdateLanguage(DeviceConfig *, int) {}
void chvinUpdateLanguage(DeviceConfig *, int) {}
int canoutHelp(int, int, int, int) { return 0; }
int caninHelp(int, int, int, int) { return 0; }
int chvinHelp(int, int, int, int) { return 0; }
void canoutCreateMeasTypes(DeviceConfig *record, int slot) { standin::note(record, "canoutCreateMeasTypes", {slot}); }

float caninGetEndValue(const DeviceConfig *record, int slot, int channel) {
  if (cdevinfoGetModuleType(record, slot) != KIV_MOD_ANIN || channel < 0 || channel > 1)
    return 0.0f;
  constexpr int kChannelBytes = 24, kUpperPhysical = 16;
  float upper = 0.0f;
  std::memcpy(&upper, record->p.io[slot].channels + channel * kChannelBytes + kUpperPhysical, 4);
  return upper;
}

} // namespace qxm::kiv
