#pragma once
// The I/O slot page modules (analog output, analog input, digital input, digital output,
// high-voltage input). Page functions take the slot (-1: every slot of the kind); the packers
// take the slot's channel configuration and its 40-byte block.
#include <qxm/io/analog.h>

#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kSlotBlockBytes = 40;
inline constexpr int kChannelConfigBytes = 48;

// analog output
int canoutGetConfigFromPanel(DeviceConfig *record, int control, int slot);
void canoutSetConfigToPanel(DeviceConfig *record, int slot);
// KeepStored (a read, a load, the check of the record after a take): what a channel holds
// outside the rules stays as it is (the page shows it so); Repair: every rule applies.
void canoutCheckLimits(DeviceConfig *record, int slot, io::AnoutCheck how = io::AnoutCheck::Repair);
void canoutSetParsToBuffer(const std::uint8_t *channels, char *block);
void canoutGetParsFromBuffer(std::uint8_t *channels, const char *block);
int canoutGetParamValue(DeviceConfig *record, int slot, int entry, int subIndex, char *text);
void canoutUpdateLanguage(DeviceConfig *record, int slot);
int canoutHelp(int event, int eventData1, int eventData2, int control);
int BuildCANOUT(int parent);
// The quantities the device offers into one quantity ring of the slot's page (nothing for a
// negative slot); no item is selected.
void canoutCreateMeasType(DeviceConfig *record, int slot, int control);
// Each channel's quantity selected in the slot's two rings (one the ring lacks as an item of
// its own); the record is not changed.
void SetMeasTypeValues(DeviceConfig *record, int slot);

// analog input
int caninGetConfigFromPanel(DeviceConfig *record, int control, int slot);
void caninSetConfigToPanel(DeviceConfig *record, int slot);
void caninCheckLimits(DeviceConfig *record, int slot);
void caninSetParsToBuffer(const std::uint8_t *channels, char *block);
void caninGetParsFromBuffer(std::uint8_t *channels, const char *block);
int caninGetParamValue(DeviceConfig *record, int slot, int entry, int subIndex, char *text);
void caninUpdateLanguage(DeviceConfig *record, int slot);
int caninHelp(int event, int eventData1, int eventData2, int control);
int BuildCANIN(int parent);

// high-voltage input
int chvinGetConfigFromPanel(DeviceConfig *record, int control, int slot);
void chvinSetConfigToPanel(DeviceConfig *record, int slot);
void chvinCheckLimits(DeviceConfig *record, int slot);
// The mains-frequency control of a slot's HV page follows the clock's sync source (slot -1:
// every HV slot).
int chvinVisibleControls(DeviceConfig *record, int slot);
void chvinSetParsToBuffer(const std::uint8_t *channels, char *block);
void chvinGetParsFromBuffer(std::uint8_t *channels, const char *block);
int chvinGetParamValue(DeviceConfig *record, int slot, int entry, int subIndex, char *text);
void chvinUpdateLanguage(DeviceConfig *record, int slot);
int chvinHelp(int event, int eventData1, int eventData2, int control);
int BuildCHVIN(int parent);

// digital input
int cdinGetConfigFromPanel(DeviceConfig *record, int control, int slot);
void cdinSetConfigToPanel(DeviceConfig *record, int slot);
void cdinCheckLimits(DeviceConfig *record, int slot);
void cdinSetParsToBuffer(const std::uint8_t *channels, char *block);
void cdinGetParsFromBuffer(std::uint8_t *channels, const char *block);
int cdinGetParamValue(DeviceConfig *record, int slot, int entry, int subIndex, char *text);
void cdinUpdateLanguage(DeviceConfig *record, int slot);
int cdinHelp(int event, int eventData1, int eventData2, int control);
// The pulse-scale exponent of channel 0-2 (CDIN_LED1-3) one step, kept within 0-8: the new one.
int cdinIncDecScale(DeviceConfig *record, int control, int slot);
int BuildCDIN(int parent);

// digital output
int cdoutGetConfigFromPanel(DeviceConfig *record, int control, int slot);
void cdoutSetConfigToPanel(DeviceConfig *record, int slot);
void cdoutCheckLimits(DeviceConfig *record, int slot);
// The slot's digital-output channels as their page gives them back, then checked: words another
// kind of module left in the slot read back from the page as they stand after this.
void cdoutAsThePageGivesBack(DeviceConfig *record, int slot);
void cdoutSetParsToBuffer(const std::uint8_t *channels, char *block);
void cdoutGetParsFromBuffer(std::uint8_t *channels, const char *block);
int cdoutGetParamValue(DeviceConfig *record, int slot, int entry, int subIndex, char *text);
void cdoutUpdateLanguage(DeviceConfig *record, int slot);
int cdoutHelp(int event, int eventData1, int eventData2, int control);
int BuildCDOUT(int parent);
// Both quantity rings of an analog-output slot filled and each channel's quantity selected
// (slot -1: every analog-output slot; 4 and above: nothing).
void canoutCreateMeasTypes(DeviceConfig *record, int slot);
// -1 without a digital input in the slot, else the channel's function (2 pulse input).
int cdinGetFunction(DeviceConfig *record, int slot, int channel);
// Channel 0-2 of a digital-input slot into pulse mode (flag 1: status bit 0x100 cleared) or out
// of it (flag 0: set).
void cdinSetPulse(DeviceConfig *record, int slot, int channel, int flag);
// The digital-input pages' controls by each channel's function (slot -1: every slot).
void cdinVisibleControls(DeviceConfig *record, int slot);
// 1 when digital-input channel n = slot × 3 + channel (0-11) may serve as a state input of the
// logic (n < 0: whether any may).
int cdinValidState(const DeviceConfig *record, int n);

} // namespace qxm::kiv
namespace qxm::kiv {
// The default output range of an analog-output slot's hardware on both channels (y = low,
// middle, 16384; low -16384 on bipolar hardware, else 0); other kinds are left alone.
int canoutSetDefaultOutRange(DeviceConfig *record, int slot);
// 1 when no digital-output channel asks for the self-check its module cannot do; the slots
// that do go into *slotMask (bit n for slot n).
int cdoutIsSelfCheckValid(DeviceConfig *record, int *slotMask);
// Colours the channel function texts of a digital-output slot page (slot -1: every slot).
int cdoutMarkSelfCheckColor(DeviceConfig *record, int slot, int validColour, int invalidColour);
} // namespace qxm::kiv
