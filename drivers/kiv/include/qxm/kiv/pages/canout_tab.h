#pragma once
// The characteristic of an analog-output channel: three points, two straight segments, from
// quantity counts (16384 = the quantity's nominal value, cmeasGetNennVal) to hardware counts
// (16384 = the module's nominal range, cdevinfoGetHwNennRange) and back, with its square law,
// the rules that keep the points in order, the default curve and output range, the
// limitation range, the conversions between counts and what the page shows, and the texts of
// points and curve. The visualisation's output simulation and the analog-input page use these
// conversions too.
//
// Every step is computed in single precision where the device computes it so (the library is
// built without fused multiply-adds), so page, visualisation and device agree on a count.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// One analog-output channel: ten 16-bit words, also its image in the slot block (channel 1 at
// block bytes 0-19, channel 2 at 20-39).
struct KivAnOutChannel {
  std::uint16_t flags; // bit 0 square law, 1 inverse, 2 linear; 8-11 lower, 12-15 upper limitation steps
  std::uint16_t measType;
  std::uint16_t measOffset;
  std::int16_t x[3]; // quantity counts
  std::int16_t y[3]; // hardware counts
  std::uint16_t filterMs;
};
static_assert(sizeof(KivAnOutChannel) == 20);

inline constexpr unsigned kAnoutSquare = 0x1;
inline constexpr unsigned kAnoutInverse = 0x2;
inline constexpr unsigned kAnoutLinear = 0x4;
inline constexpr int kAnoutMaxLimitSteps = 4;
// One limitation step: 5 % of 16384 hardware counts.
inline constexpr float kAnoutLimitStep = 819.2f;
// The size of the text buffers the point and curve texts are written into.
inline constexpr int kAnalogTextSize = 160;

inline int anoutLowSteps(const KivAnOutChannel &c) { return (c.flags >> 8) & 0xF; }
inline int anoutHighSteps(const KivAnOutChannel &c) { return (c.flags >> 12) & 0xF; }

// The channel record of an analog-output slot's channel (0 or 1) as the record holds it (a
// zero record for a slot or channel out of range), and the record written back.
KivAnOutChannel canoutChannel(const DeviceConfig *record, int slot, int channel);
void canoutStoreChannel(DeviceConfig *record, int slot, int channel, const KivAnOutChannel &c);

// Quantity counts to hardware counts along the characteristic (the square law applied);
// a segment without quantity extent gives the value itself.
float canoutCalcTab(const KivAnOutChannel &c, int value);
// Hardware counts to the quantity counts that give them (the square root taken first; below
// y[0] the root gives the curve's lower end); a flat or falling segment gives the value itself.
float canoutCalcInvTab(const KivAnOutChannel &c, int value);

// The value in the value control of the slot's page, in the display unit of the quantity the
// quantity ring of that page selects, as quantity counts: rounded half away from zero, held to
// -32768..32767 (a quantity without a nominal value: 32767 for a positive value, -32768 for a
// negative one, 0 for 0); 0 for a negative slot. A value control that holds no number gives
// word, the point's counts as the record holds them. The signed count in a 16-bit word.
std::uint16_t canoutGetNennValue(DeviceConfig *record, int slot, int valueControl, int quantityControl,
                                 std::int16_t word);
// Quantity counts of the slot's channel as a value in the quantity's display unit; the unit
// code of that unit (with its prefix bits) into *unitCode when it is not null.
float canoutCalcFloatValue(const DeviceConfig *record, int slot, int counts, int channel, int *unitCode);
// The physical value (mA or V) in the control of the slot's page as hardware counts, rounded
// half away from zero and held to -32768..32767, for the caller to truncate; 0 for a
// negative slot (a hardware range of 0: +-32767/-32768 by the value's sign, 0 for 0). A
// control that holds no number gives a NaN, which the caller's fieldWord turns into the
// record's word.
float canoutGetIntValue(const DeviceConfig *record, int slot, int control);
// Hardware counts as a physical value (mA or V); 0 for a negative slot.
float canoutCalcIntValue(const DeviceConfig *record, int slot, int counts);
// That value into the control of the slot's page; nothing for a negative slot.
void canoutSetIntValue(const DeviceConfig *record, int slot, int control, int counts);

// The x points in the order `inverse` asks (descending when set), the middle one mirrored.
void InverseOut(KivAnOutChannel &c);
// Linear or square law: the middle point onto the midpoints of the outer ones; a free middle
// point lying exactly there makes the curve linear.
void LinearOut(KivAnOutChannel &c);
// The default characteristic of the channel's quantity on the slot's hardware: x from the
// quantity's range (0-21299 for the system frequency, from 0 for a quantity without negative
// values), y from the output range, flags linear alone.
void SetDefaultCurve(DeviceConfig *record, int slot, int channel);
// The end of the limitation range beyond a point value: lower or upper end, mirrored when
// `reversed` (an inverse curve's quantity axis); steps of 819.2 counts, truncated.
int MinMaxValue(int value, int flags, int upper, int reversed);

// The curve text of the printout: the curve's name (linear over inverse over square law), ", "
// and the limitation range ("-5% ... 10%"); a step count above 4 reads as 4. Written into
// text (kAnalogTextSize bytes), which is returned.
char *canoutGetCurve(const KivAnOutChannel &c, char *text);
// The limitation range of the printout as the page's two slides show it, lower end and upper
// end with one decimal and the output's unit ("-1.0 mA ... 21.0 mA"); empty for a negative
// slot or a channel outside 0-1. Written into text (kAnalogTextSize bytes).
void canoutGetLimitation(const DeviceConfig *record, int slot, int channel, char *text);
// "%f %s" of x[point] in the quantity's display unit, or y[point] in mA or V, with the unit's
// text (kAnalogTextSize bytes); an empty text for a point outside 0-2.
void canoutGetXvalue(const DeviceConfig *record, int slot, int channel, int point, char *text);
void canoutGetYvalue(const DeviceConfig *record, int slot, int channel, int point, char *text);

} // namespace qxm::kiv
