#pragma once
// Logger configuration of a Kiv device.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// Registers 4100-4147; the parameter set's 96-byte row.
struct KivLoggerBlock {
  std::uint16_t mode = 0;
  std::uint16_t pages[7] = {};
  std::uint8_t select[3][12] = {};
  std::uint8_t meters[36] = {};
  std::uint32_t meterPeriod = 0;
  std::uint8_t bytes[4] = {};
};
static_assert(sizeof(KivLoggerBlock) == 96);

struct KivLoggerSettings {
  KivLoggerBlock block;
  std::uint16_t states[2] = {}; // registers 4148-4149 as last read
};

void cloggerSetParsToBuffer(DeviceConfig *record, char *block);
void cloggerGetParsFromBuffer(DeviceConfig *record, const char *block);
int cloggerGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
int cloggerGetConfigFromPanel(DeviceConfig *record, int control);
void cloggerSetConfigToPanel(DeviceConfig *record);
int cloggerReadData(DeviceConfig *record);
int cloggerWriteData(DeviceConfig *record);
void cloggerUpdateLanguage(DeviceConfig *record);
int cloggerHelp(int event, int eventData1, int eventData2, int control);
int cloggerHasConfigChanged(DeviceConfig *record);
int cloggerStartStopReset(DeviceConfig *record, int mask);
// The time stamps of the last entry of each of the logger's seven partitions (registers
// 4158-4171); the read's result.
int cloggerReadLastEventsFromDevice(DeviceConfig *record, std::uint32_t stamps[7]);
int BuildCLOGGER(int parent);
int clogmeterGetConfigFromPanel(DeviceConfig *record, int control);
void clogmeterSetConfigToPanel(DeviceConfig *record);
void clogmeterUpdateLanguage(DeviceConfig *record);
int clogmeterHelp(int event, int eventData1, int eventData2, int control);
int BuildCLOGMETER(int parent);

} // namespace qxm::kiv
namespace qxm::kiv {
// The logger configuration brought into line with the device's options.
void cloggerCheckLimits(DeviceConfig *record);
} // namespace qxm::kiv
