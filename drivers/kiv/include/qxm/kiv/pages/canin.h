#pragma once
// The analog-input channels of a Kiv I/O slot: the channel record, the conversions between a
// channel's physical values and its hardware counts (which the limit values and the nominal
// values of analog-input quantities use), the limit check, the page CANIN's helpers and the
// printout texts. The page functions (take, show, help, words, buffer copies) are declared
// with the other slot pages in io_pages.h.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// One analog-input channel as the record holds it (24 bytes; two per slot, channel 1 first).
// Its image in the slot block is packed into 20 bytes: the five words, y[0], y[1] and the
// settling time (block offsets 0-9, 10-17, 18-19 of each channel's 20).
struct KivAnInChannel {
  std::uint16_t unitCode; // unit (bits 0-10) and decimal prefix step (bits 11-15)
  std::int16_t gain;      // trim, 16384 = 100 %; 14745-18022 after the check
  std::int16_t offset;    // trim, 16384 = 100 %; -1638..1638 after the check
  std::int16_t x[2];      // scale points in hardware counts (16384 = the module's nominal range)
  float y[2];             // the physical values at x[0] and x[1], in the unit without prefix
  std::uint16_t filterMs; // settling time, 25-30000 after the check
};
static_assert(sizeof(KivAnInChannel) == 24);

// The channel record of slot 0-3, channel 0-1 (a zero record out of range), and written back.
KivAnInChannel caninChannel(const DeviceConfig *record, int slot, int channel);
void caninStoreChannel(DeviceConfig *record, int slot, int channel, const KivAnInChannel &c);

// The hardware counts at which the channel's physical quantity equals value, with the rounding
// offset of half a count already applied away from zero: the caller truncates toward zero. 0
// when the slot holds no analog-input module, the channel's y points are equal or the module's
// nominal range is 0.
float caninPhysToInteger(DeviceConfig *record, int slot, int channel, float value);
// The physical value at the hardware counts; 0 in the cases above and when the channel's x
// points are equal (a scale of no width).
float caninIntegerToPhys(DeviceConfig *record, int slot, int channel, float counts);
// The physical value at the channel's upper scale point (y[1]) in the channel's unit; 0 when
// the slot holds no analog input.
float caninGetEndValue(const DeviceConfig *record, int slot, int channel);

// Two values on a page with one common prefix, chosen by the value of the larger magnitude
// (the first on a tie); the prefix ring's value is the prefix step. A magnitude of 10^15 or
// more is shown in T, the largest prefix the ring offers.
void caninSetFloatValue(int panel, int firstControl, int secondControl, int prefixRing, float first, float second);
// The channel's offset and gain in percent on the slot's page (channel 0: OFS1 and GAIN1,
// any other: OFS2 and GAIN2).
void caninSetOfsGain(DeviceConfig *record, int slot, int channel);

// Printout texts (a buffer of kAnalogTextSize bytes), as the page's fields show them: hardware
// counts in mA or V, and the channel's physical point `point` (0: Y0, else Y2) with the
// prefix the page chooses for the pair, before the channel's unit (`value` is not read).
void caninGetScaledInputValue(const DeviceConfig *record, int slot, int counts, char *text);
void caninGetPhysicalInputValue(const KivAnInChannel &channel, int point, float value, char *text);

} // namespace qxm::kiv
