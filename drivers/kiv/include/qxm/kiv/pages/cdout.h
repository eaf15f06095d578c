#pragma once
// The digital-output channels of a Kiv I/O slot: the channel record, the function a channel
// has (a logic path that drives it wins, then the self-check bit, then a meter), the check and
// repair of a slot, the meters a channel can pulse, the self-check test of the module's
// firmware and the printout texts. The page functions (take, show, help, words, buffer copies)
// are declared with the other slot pages in io_pages.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qxm::kiv {

struct DeviceConfig;

// One digital-output channel as the record holds it (16 bytes, three per slot). Its image in
// the slot block is 12 bytes: reserved, meter type, meter offset at 0, 2, 4, the pulse rate at
// 6 and the output word at 10; block bytes 36-39 belong to no field.
struct KivDoutChannel {
  std::uint16_t reserved;    // carried unchanged
  std::uint16_t meterType;   // 7 device meters, 8 I/O-module meters, 0 none
  std::uint16_t meterOffset; // the meter within its type, low tariff +12 (type 7) or +24 (type 8)
  std::uint16_t pad0;        // alignment
  float pulseRate;           // pulses per unit without prefix, 0-1,000,000 after the check
  std::uint16_t outputWord;  // kDout* bits
  std::uint16_t pad1;        // alignment
};
static_assert(sizeof(KivDoutChannel) == 16);
static_assert(offsetof(KivDoutChannel, pulseRate) == 8 && offsetof(KivDoutChannel, outputWord) == 12);

inline constexpr std::uint16_t kDoutLengthMask = 0x00FF; // pulse length ms, self-check timeout s
inline constexpr std::uint16_t kDoutNoMeter = 0x0100;    // status output: no meter assigned
inline constexpr std::uint16_t kDoutAlways = 0x0200;     // always set
inline constexpr std::uint16_t kDoutSelfCheck = 0x0400;  // self-check function
inline constexpr float kDoutMaxPulseRate = 1000000.0f;
// The low-tariff step of a meter offset: device meters (type 7) and I/O-module meters (type 8).
inline constexpr int kLowTariffDevice = 12, kLowTariffModule = 24;
// The I/O module firmware that first has the self-check (1.02).
inline constexpr int kDoutSelfCheckVersion = 0x0102;

enum KivDoutFunction : int {
  KIV_DOUT_UNUSED = 0,
  KIV_DOUT_METER = 1,
  KIV_DOUT_SELFCHECK = 2,
  KIV_DOUT_LOGIC = 3,
};

// The output code a logic path names the channel by (1-12).
constexpr int doutLogicCode(int slot, int channel) { return 3 * slot + channel + 1; }

// The channel record of slot 0-3, channel 0-2 (a zero record out of range), and written back.
KivDoutChannel cdoutChannel(const DeviceConfig *record, int slot, int channel);
void cdoutStoreChannel(DeviceConfig *record, int slot, int channel, const KivDoutChannel &c);

// The pulse rate as the page shows it: pulses per the meter's unit with the page's prefix
// (the channel holds them per base unit), and that unit's text ("Impulse / kWh").
double cdoutShownPulseRate(DeviceConfig *record, int slot, int channel, std::string *unitText);

// The 1-based number of the first logic path that drives the channel, 0 for none.
int IsLogicoutput(const DeviceConfig *record, int slot, int channel);
int cdoutGetFunction(const DeviceConfig *record, int slot, int channel);

// One item of a meter list: type × 1000 + offset (high tariff) and its text.
struct DoutMeterItem {
  int value;
  std::string text;
};
// The meters a channel can pulse: the seven fixed items, then two per analog-input slot and
// one per pulse-input channel of a digital-input slot.
std::vector<DoutMeterItem> cdoutMeterItems(DeviceConfig *record);
// Fills a meter list of the slot's page (slot < 0: every digital-output slot; listControl
// -20: the slot's three lists).
void cdoutMeterItemText(DeviceConfig *record, int slot, int listControl);

// The self-check test: a self-check channel needs module firmware 1.02.
int cdoutIsChannelValid(const DeviceConfig *record, int slot, int channel);
// 1 when every channel of the slot passes (other kinds pass); slot < 0: all four slots.
int cdoutValidSelfCheckModul(const DeviceConfig *record, int slot);

// "%d ms, <type word>" of an output word into text (kDigitalTextSize bytes); nullptr when the
// word is missing (text then holds the number and " ms").
char *cdinGetSignalTypeString(unsigned outputWord, char *text);

} // namespace qxm::kiv

namespace qxm::kiv {

// Shows and hides each band's controls by the channel's function (slot < 0: every slot).
void cdoutVisibleControls(DeviceConfig *record, int slot);
// One function list in step with the function: the logic item appended and the list dimmed
// for 3, the logic item removed otherwise.
void cdoutBuildFunctionListBox(int panel, int control, int function);
void cdoutUpdateLogicItemLanguage(int panel, int control);
// The function chosen in one function list applied to its channel (a value outside 0-3 is
// ignored).
void cdoutFunctionFromControl(DeviceConfig *record, int slot, int control);

} // namespace qxm::kiv
