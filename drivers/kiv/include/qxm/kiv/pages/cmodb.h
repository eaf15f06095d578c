#pragma once
// The serial Modbus settings, the Ethernet settings, the Modbus image with its quantity menu
// and the trim popup of a Kiv device.
#include <qxm/page_rules/quantity_menu.h>

#include <cstddef>
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// Registers 4900-4910.
struct KivEthernetSettings {
  std::uint8_t ip[4] = {}, mask[4] = {}, gateway[4] = {}, ntp1[4] = {}, ntp2[4] = {};
  std::uint16_t port = 0;
};
static_assert(sizeof(KivEthernetSettings) == 22);

// Registers 6200-6259; the parameter set's 120-byte row.
struct KivFloatBlock {
  std::uint16_t words[60] = {};
};
static_assert(sizeof(KivFloatBlock) == 120);

// ---- the serial Modbus popup (registers 2017-2019) ----
// The image of registers 2017-2019: the baud rate low word first, then the framing word (stop
// bits in bits 4-5, parity in bits 6-7; the other bits are the device's).
struct KivModbusSettings {
  std::uint16_t words[3] = {};
};
void cmodbSetParsToBuffer(const DeviceConfig *record, KivModbusSettings *image);
void cmodbGetParsFromBuffer(DeviceConfig *record, const KivModbusSettings *image);
int cmodbReadParsFromDevice(DeviceConfig *record);
int cmodbWriteParsToDevice(DeviceConfig *record);
void cmodbGetConfigFromPanel(DeviceConfig *record);
void cmodbDisplayPanel(DeviceConfig *record);
void cmodbClose(DeviceConfig *record, int closeWindow);
void cmodbUpdateLanguage(DeviceConfig *record);

// ---- the Ethernet page (registers 4900-4910) ----
inline constexpr int kEtherImageBytes = 22;
void cetherSetParsToBuffer(const DeviceConfig *record, std::uint8_t *image);
void cetherGetParsFromBuffer(DeviceConfig *record, const std::uint8_t *image);
int cetherReadData(DeviceConfig *record);
int cetherWriteData(DeviceConfig *record);
// The write's Ethernet step: the block of a record that holds it; otherwise the device's block
// is read, and only the fields edited on the page go out in it.
int cetherSaveToDevice(DeviceConfig *record);
// A set loaded into the record: the block it read before, and what was edited of it, no longer
// go out; from now on the write keeps the device's block but for what the page edits.
void cetherForgetDeviceBlock(DeviceConfig *record);
int cetherWriteNTPs(DeviceConfig *record);
// 1 when the device has Ethernet and one of the two NTP servers is set.
int cetherHasValidNTP(const DeviceConfig *record);
void cetherVisibleControls(DeviceConfig *record);
void cetherSetConfigToPanel(DeviceConfig *record);
int cetherGetConfigFromPanel(DeviceConfig *record, int control);
void cetherUpdateLanguage(DeviceConfig *record);
int cetherHelp(int event, int eventData1, int eventData2, int control);
// Index 1-5 the addresses "%d.%d.%d.%d", 6 the port; any other index the empty text.
int cetherGetParamValue(DeviceConfig *record, int index, int extra, char *text);
int BuildCETHER(int parent);
// The fixed mean set of an IEC 61850 device by the network form; group 2 takes group 1's
// synchronisation input and interval.
void cetherSetDefaultMeanConfig(DeviceConfig *record);

void cfloatSetParsToBuffer(DeviceConfig *record, char *block);
void cfloatGetParsFromBuffer(DeviceConfig *record, const char *block, float version);
int cfloatGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
int cfloatReadData(DeviceConfig *record);
int cfloatWriteData(DeviceConfig *record);
void cfloatSetConfigToPanel(DeviceConfig *record);
int cfloatGetConfigFromPanel(DeviceConfig *record, int control);
int cfloatHelp(int event, int eventData1, int eventData2, int control);
int BuildCFLOAT(int parent);
void cregisterSetDefaultValue(DeviceConfig *record);
void cregisterUpdateLanguage(DeviceConfig *record);
// Every slot whose quantity the device does not have is cleared.
void cregisterCheckLimits(DeviceConfig *record);
void cregisterVisibleControls(DeviceConfig *record);
// The names of words[index] (index >= 0) or of all count words joined by ", " into text
// (capacity bytes, cut between names); the number of names for index < 0, else 0.
int cregisterGetMeasType(DeviceConfig *record, const std::uint16_t *words, int index, int count, char *text,
                         std::size_t capacity);

// ---- the quantity menu of the Modbus image page ----
// Its groups: basic values, the two mean groups, unbalance; item k of a group stands for the
// word type << 8 | 2k. The record keeps the item ids between openings.
const page_rules::QuantityMenuLayout &cregisterMenuLayout();
// Builds the menu for the current word (its item checked); 0 or more, or the first failure.
int cregisterInitMenu(DeviceConfig *record, int current);
// The word of a chosen item, -1 for an id that is no quantity item.
int cregisterGetMeasTypeFromMenu(const DeviceConfig *record, int item);
// Runs the menu for a slot (0-59) at the mouse on CFLOAT and stores the choice.
void cregisterRunMeasTypePopupMenu(DeviceConfig *record, int slot);

void ctrimDisplayPanel(DeviceConfig *record, int slot, int channel);
void ctrimHidePanel(DeviceConfig *record);
// The trim popup's field the user committed (control: its offset or its gain) into the
// channel chosen there (the previous values kept), and those kept values put back. The other
// field is not taken: the popup can stay open across a read, and its other field then shows a
// word the device no longer holds.
void ctrimGetOfsGain(DeviceConfig *record, int control);
void ctrimRestoreOfsGainStates(DeviceConfig *record);
// The chosen channel's offset and gain words kept in the record (what a restore puts back).
void ctrimSaveOfsGainStates(DeviceConfig *record);
void ctrimSetConfigToPanel(DeviceConfig *record);
// The gain and offset words of analog-input channels (registers 2421 + 20 slot + 10 channel,
// 2 each); slot -1 every analog-input slot, channel -1 both channels; the first error ends.
int ctrimSaveGainOfs(DeviceConfig *record, int slot, int channel);
int ctrimReadGainOfs(DeviceConfig *record, int slot, int channel);
// The save behind the access gate's Trim right: 1 when the login was cancelled, -46 without
// the right, else the gate's error or the save's result. The record may be gone afterwards.
int ctrimSecureSaveGainOfs(DeviceConfig *record, int slot, int channel);
void ctrimUpdateLanguage(DeviceConfig *record);

} // namespace qxm::kiv
namespace qxm::kiv {
// The record's serial settings on the Modbus popup (nothing while it has none).
int cmodbSetConfigToPanel(DeviceConfig *record);
} // namespace qxm::kiv
