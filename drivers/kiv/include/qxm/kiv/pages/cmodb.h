#pragma once
// Modbus settings, Ethernet settings, the Modbus image and the trim popup of a Kiv device.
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

int cmodbReadParsFromDevice(DeviceConfig *record);
int cmodbWriteParsToDevice(DeviceConfig *record);
void cmodbDisplayPanel(DeviceConfig *record);
void cmodbClose(DeviceConfig *record, int closeWindow);
void cmodbUpdateLanguage(DeviceConfig *record);

int cetherReadData(DeviceConfig *record);
int cetherWriteData(DeviceConfig *record);
void cetherSetConfigToPanel(DeviceConfig *record);
int cetherGetConfigFromPanel(DeviceConfig *record, int control);
void cetherUpdateLanguage(DeviceConfig *record);
int cetherHelp(int event, int eventData1, int eventData2, int control);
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
// Clears the float-register entries whose quantity the device no longer has; 60.
int cregisterCheckLimits(DeviceConfig *record);
void cregisterUpdateLanguage(DeviceConfig *record);

void ctrimDisplayPanel(DeviceConfig *record, int slot, int channel);
void ctrimHidePanel(DeviceConfig *record);
// The trim popup's offset and gain into the channel chosen there (the previous values kept),
// and those kept values put back.
void ctrimGetOfsGain(DeviceConfig *record);
void ctrimRestoreOfsGainStates(DeviceConfig *record);
void ctrimSetConfigToPanel(DeviceConfig *record);
// The gain and offset words of analog-input channels (registers 2421 + 20 slot + 10 channel,
// 2 each); slot -1 every analog-input slot, channel -1 both channels; the first error ends.
int ctrimSaveGainOfs(DeviceConfig *record, int slot, int channel);
int ctrimReadGainOfs(DeviceConfig *record, int slot, int channel);
int ctrimSecureSaveGainOfs(DeviceConfig *record, int slot, int channel);
void ctrimUpdateLanguage(DeviceConfig *record);

} // namespace qxm::kiv
namespace qxm::kiv {
// The record's serial settings on the Modbus page.
int cmodbSetConfigToPanel(DeviceConfig *record);
} // namespace qxm::kiv
