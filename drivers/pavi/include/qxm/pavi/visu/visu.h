#pragma once
// The visualisation module: measured-value, meter and simulation windows.
#include "qxm/pavi/core/pavi.h"

#include <cstdint>

namespace qxm::pavi {

// One recorded sample: the transmitter's measured block (registers 256-289; bytes 56-67
// only from a 34-register read) and what the driver adds. Little-endian, packed.
#pragma pack(push, 1)
struct PaviVisuSample {
  std::uint16_t status = 0;
  std::uint16_t simuFlags = 0;
  float input[2] = {0, 0};
  float combination[2] = {0, 0};
  float limitValue[2] = {0, 0};
  float value28[2] = {0, 0};
  std::uint32_t value36 = 0;
  float outputPercent[2] = {0, 0};
  float outputValue[2] = {0, 0};
  float limitValue34[2] = {0, 0};
  std::uint16_t status2 = 0;
  std::uint16_t word66 = 0;
  // The driver's part.
  std::uint32_t timeStamp = 0;
  std::uint8_t measType[2] = {0, 0};
  std::uint8_t outputWordLow[2] = {0, 0};
  std::uint16_t unitCode[2] = {0, 0};
  std::uint8_t function[2] = {0, 0};
  std::uint16_t typeWord = 0;
};
#pragma pack(pop)
static_assert(sizeof(PaviVisuSample) == 84);

// One meter reading: the value in the display unit, the PC time, the unit text.
#pragma pack(push, 1)
struct PaviMeterSample {
  double value = 0;
  std::uint32_t timeStamp = 0;
  char unit[52] = {};
};
#pragma pack(pop)
static_assert(sizeof(PaviMeterSample) == kMeterSampleBytes);

inline constexpr int kParam1Size = 29;
extern ParInfo param1List[kParam1Size];

// Window life (the core).
int visuInit(DeviceConfig *record, int parentPanel);
int simuInit(DeviceConfig *record, int parentPanel);
int visuClose(DeviceConfig *record, int flag);
int simuClose(DeviceConfig *record, int flag);
void vmeterClose(DeviceConfig *record);
void visuUpdateLanguage(DeviceConfig *record);
void vmeterUpdateLanguage(DeviceConfig *record);
void simuUpdateLanguage(DeviceConfig *record);
void visuShowPage(DeviceConfig *record, int page);
void visuDisplayPanel(DeviceConfig *record);
void vmeterDisplayPanel(DeviceConfig *record);
void simuDisplayPanel(DeviceConfig *record);
int simuResetStatus(DeviceConfig *record, int which);
// Notes that a simulated output value or relay state goes to the device now: it stays forced
// there until every simulation is ended (simuResetStatus with -1).
void simuNoteForced(DeviceConfig *record);
// As the device is removed or the driver closes: ends a simulation this driver forced and has
// not ended, so that no output stays forced with no window left to release it; a failure is
// reported (its message runs the event loop: look the record up again after it).
void simuEndOnClose(DeviceConfig *record);
void simuConfigValuesToPanel(DeviceConfig *record);
void simuOutDataToPanel(int panel, const PaviVisuSample *sample, int edited);
void visuVisibleControls(DeviceConfig *record);
void visuUpdateTitle(DeviceConfig *record);
int visuGetActivePanel(const DeviceConfig *record);
// The measured-value window, built (hidden, worded in the program's language) on the first
// call after visuInit; negative when there is none (its build failed, or it was closed).
int visuPanelOf(DeviceConfig *record);
// The same for the simulation window, which shows the outputs of the newest sample held.
int simuPanelOf(DeviceConfig *record);
// A pending window built under the record's window parent, with the record as its callback
// data: true when it was built now, false when it was not pending or its build failed.
bool buildPendingWindow(DeviceConfig *record, bool &pending, int &handle, int (*build)(int parent));

// Sampling.
int visuReadData(int DeviceID, int DeviceAddr, PaviVisuSample *sample, VersionWord version);
int visuStartValues(DeviceConfig *record);
int visuGetValues(DeviceConfig *record);
int ValuesToConfig(DeviceConfig *record, const PaviVisuSample *sample);
std::uint32_t visuGetConfigValues(const DeviceConfig *record, PaviVisuSample *sample);
void visuAllocMemory(DeviceConfig *record);
void visuChangeDelay(DeviceConfig *record);

// Host data of parameter kind 1.
DeviceInfo *visuGetDeviceInfo(int DeviceAddr, int ParamType);
int visuGetParamAnzahl();
void visuSetAnzahl(DeviceConfig *record, int page, int count);
ParInfo *visuGetParamInfo(DeviceConfig *record, int *Anzahl);
void visuSetParsToBuffer(const DeviceConfig *record, char *buffer);
void devGetVisuParsFromPanel(char *buffer, int page);
void visuGetParsFromBuffer(DeviceConfig *record, const char *buffer, int page, int n);
// A file's sample count, told before its samples arrive: the next samples visuSetParsToPanel
// takes are that many (else Device1Info's ParSets), unless a description is asked for first.
// 0, or -23 for a count the history cannot hold (nothing changes then).
int visuAnnounceSamples(int count);
int visuSetParsToPanel(DeviceConfig *record, const char *buffer, int mode, int page);
void devSetVisuParsToPanel(char *buffer, int start, int page);
int visuAsyncDataCallback(int DeviceID, int page, int DeviceAddr, int ComType, int Addr, int Anzahl, char *Buffer,
                          int ErrCode);

// Display.
void visuConfigValuesToPanel(int panel, const PaviVisuSample *sample);
void visuValueToPanel(int panel, const PaviVisuSample *sample, int edited);
void visuValuesToPanel(DeviceConfig *record, int n);
void visuSetValueToNumericControl(int panel, int control, float value, int edited);
void visuSetSimuColor(int panel, int control, int on);
std::uint16_t visuGetStatusLine(std::uint16_t value, int lane);
std::uint16_t visuGetStatusValue(int lane, const PaviVisuSample *sample);
int visuIsLineIndexValid(int lane, const DeviceConfig *record);
void visuPlotStatus(DeviceConfig *record);
void visuPlotTrace(DeviceConfig *record, int trace, double &minimum, double &maximum);
void visuPlotTraces(DeviceConfig *record);
// After a sampling step: the samples added since the last drawing are appended to the graphs;
// anything else that changed what they show draws them whole (visuPlotTraces).
void visuPlotNewSamples(DeviceConfig *record);
void visuAdjustStatusGraph(DeviceConfig *record);
void visuSetBildschirmIntervall(DeviceConfig *record, std::uint32_t cursorTime, int mode);
std::uint32_t visuGetCursorTimeStamp(DeviceConfig *record);
void visuGetCursorPosition(DeviceConfig *record);
void visuMoveCursor(DeviceConfig *record);
int visuHelp(int event, int eventData1, int eventData2, int control);

// Callbacks of VISU.
int cmVISU(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVISU_GRAPH(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVisuTimer(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVisuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);

// The meter window.
void vmeterInitPanel(DeviceConfig *record);
void vmeterUpdateTitle(DeviceConfig *record);
void vmeterHidePanel(DeviceConfig *record);
int vmeterStartValues(DeviceConfig *record);
void vmeterAllocMemory(DeviceConfig *record);
int vmeterGetValues(DeviceConfig *record);
int vmeterGetMeterValues(DeviceConfig *record);
double vmeterGetValue(const std::uint8_t raw[6]);
void vmeterGetConfigData(DeviceConfig *record);
void vmeterVisuToPanel(DeviceConfig *record, int n);
int vmeterReset(DeviceConfig *record);
int cmVMETER(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmTimerVMETER(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// The simulation window.
void simuUpdateTitle(DeviceConfig *record);
void simuVisibleControls(DeviceConfig *record);
void simuReadOutputValues(DeviceConfig *record);
int simuSetOutputValue(DeviceConfig *record, int control);
int simuSetRelaisValue(DeviceConfig *record);
int simuHelp(int event, int eventData1, int eventData2, int control);
int cmSIMU(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::pavi
