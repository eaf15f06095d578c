#pragma once
// The high-voltage input of a Kiv I/O slot: its channel record, the first 14 bytes of the slot
// block, and what the clock page asks of the page (the frequency field dimmed and the status
// bit cleared while the clock follows the module). The page functions are declared with the
// other slot pages in io_pages.h.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// The one channel of a high-voltage slot as the record holds it (16 bytes). Its block image:
// reserved word at 0, reserved float at 2, reserved integer at 6, input word at 10, frequency
// word at 12; bytes 14-39 belong to no field.
struct KivHvInChannel {
  std::uint16_t reservedWord;  // set to 0 when the page is taken
  std::uint32_t reservedFloat; // a float's bits, carried unchanged
  std::int32_t reservedInt;    // set to 0 when the page is taken
  std::uint16_t input;         // bits 0-7 debounce in network periods, bit 8 the status bit
  std::uint16_t frequency;     // nominal mains frequency in 1/100 Hz, 4500-6500 after the check
};
static_assert(sizeof(KivHvInChannel) == 16);

inline constexpr std::uint16_t kHvinStatusBit = 0x0100;

KivHvInChannel chvinChannel(const DeviceConfig *record, int slot);
void chvinStoreChannel(DeviceConfig *record, int slot, const KivHvInChannel &c);

} // namespace qxm::kiv
