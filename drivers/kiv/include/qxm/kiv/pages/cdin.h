#pragma once
// The digital-input channels of a Kiv I/O slot: the channel record, the function a channel
// has (derived afresh from its flags and from the mean, clock and tariff settings, never
// stored), choosing a function (which rewrites those settings), the state inputs the logic may
// use, the pulse scaling and the printout texts. The page functions (take, show, help, words,
// buffer copies) are declared with the other slot pages in io_pages.h.
#include <cstddef>
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// One digital-input channel as the record holds it (16 bytes, three per slot). Its image in
// the slot block is 12 bytes: unit at 0, pulse constant at 2, scale at 6, flags at 10; block
// bytes 8-9 of each channel and 36-39 belong to no field and are left as they are.
struct KivDinChannel {
  std::uint16_t unit;  // unit (bits 0-10) and decimal prefix (bits 11-15) of what is counted
  std::uint16_t pad0;  // alignment
  float pulseConstant; // pulses per unit without prefix
  std::int16_t scale;  // scale exponent of the meter reading, 0-8 from the page
  std::uint16_t spare; // block bytes 8-9 are not this channel's
  std::uint16_t flags; // kDin* bits
  std::uint16_t pad1;  // alignment
};
static_assert(sizeof(KivDinChannel) == 16);
static_assert(offsetof(KivDinChannel, pulseConstant) == 4 && offsetof(KivDinChannel, scale) == 8 &&
              offsetof(KivDinChannel, flags) == 12);

inline constexpr std::uint16_t kDinDebounceMask = 0x00FF; // debounce / minimum pulse length, ms
inline constexpr std::uint16_t kDinStatus = 0x0100;       // state-change input (clear: pulses)
inline constexpr std::uint16_t kDinEdge = 0x0200;         // rising edge; tariff input: "0=LT"
inline constexpr std::uint16_t kDinTariff = 0x0400;       // tariff-switching input
inline constexpr std::uint16_t kDinUsedFlags = 0x07FF;    // bits 11-15 are written as 0

// What a channel does (derived).
enum KivDinFunction : int {
  KIV_DIN_NONE = -1,
  KIV_DIN_STATUS = 0,
  KIV_DIN_MEAN = 1,
  KIV_DIN_METER = 2,
  KIV_DIN_SYNC_T1 = 3,
  KIV_DIN_SYNC_T2 = 4,
  KIV_DIN_SYNC_RTC = 5,
  KIV_DIN_TARIFF = 6,
};

// Channel number n = 3 × slot + channel and what names it elsewhere.
constexpr int dinChannelNumber(int slot, int channel) { return 3 * slot + channel; }
constexpr int dinMeanSyncSource(int n) { return n + 1; }
constexpr int dinClockSyncSource(int n) { return n + 3; }

inline constexpr int kDigitalTextSize = 160;

// The channel record of slot 0-3, channel 0-2 (a zero record out of range), and written back.
KivDinChannel cdinChannel(const DeviceConfig *record, int slot, int channel);
void cdinStoreChannel(DeviceConfig *record, int slot, int channel, const KivDinChannel &c);

// The channel takes function 0-6: mean entries, sync sources, clock source, tariff bits and
// the status bit follow. A slot without a digital input changes nothing.
void cdinSetFunction(DeviceConfig *record, int slot, int channel, int function);
// The status bit as 0 or 1.
int cdinGetStatusType(const DeviceConfig *record, int slot, int channel);
// 1 when channel number n may be a logic input (a state input, or channel 0 of a high-voltage
// slot); n < 0: whether any channel may.
int cdinValidState(const DeviceConfig *record, int n);
// The exponent of the unit word's prefix: 0, 3 for k, 6 for M, 9 for G.
int UnitToScaleFactor(std::uint16_t unit);
// "%d ms, <type>, <edge or tariff>" of one channel into text (kDigitalTextSize bytes); a
// missing word leaves the "%d ms" part.
void cdinGetSignalType(const KivDinChannel &channel, char *text);

} // namespace qxm::kiv

namespace qxm::kiv {

// What a band shows for a function and status bit: the meter group, the clock group, the
// debounce label (else the minimum pulse length's), the type and edge lists dimmed.
struct DinVisibleFlags {
  bool meter, clock, debounce, typeDimmed, edgeDimmed;
};
DinVisibleFlags GetVisibleFlags(int function, bool status);
// The function list of one channel in the current language, the channel's function chosen
// (a mean-value input, which the list has no item for, shows the first item).
void CreateFunctionList(DeviceConfig *record, int slot, int channel, int list);
// The decimal places a scale exponent shows with the unit word's prefix (0-8).
void ScaleToCtrl(int scale, std::uint16_t unit, int panel, int list);

} // namespace qxm::kiv
