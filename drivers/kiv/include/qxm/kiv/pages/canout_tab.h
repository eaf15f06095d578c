#pragma once
// The characteristic of an analog-output channel: three points, two straight segments, from
// quantity counts (16384 = the quantity's nominal value) to hardware counts (16384 = the
// module's nominal range) and back.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// One analog-output channel: ten 16-bit words.
struct KivAnOutChannel {
  std::uint16_t flags; // bit 0 square law, bit 1 falling (inverse), bit 2 linear, 8-15 limitation steps
  std::uint16_t measType;
  std::uint16_t measOffset;
  std::int16_t x[3];
  std::int16_t y[3];
  std::uint16_t filterMs;
};
static_assert(sizeof(KivAnOutChannel) == 20);

// The channel record of an analog-output slot's channel (0 or 1) from the record.
KivAnOutChannel canoutChannel(const DeviceConfig *record, int slot, int channel);
// Quantity counts to hardware counts along the characteristic (the square law applied).
float canoutCalcTab(const KivAnOutChannel &c, int value);
// Hardware counts to the quantity counts that give them (the square root taken first).
float canoutCalcInvTab(const KivAnOutChannel &c, int value);

} // namespace qxm::kiv
