#pragma once
// The logic page (page 9) of a Kiv device: the 32 logic paths' states, alarms and acknowledge
// states read every 2 s (registers 3918-3923), each sample with the path texts, masks, ticks,
// simulated outputs and bus bits it was taken with; acknowledgement of alarms, the twelve bus
// bits and the simulation of path states.
#include "qxm/kiv/visu/frame.h"

#include <cstdint>
#include <vector>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kLogicTextBytes = 20;

// One sample, 1,328 bytes in the host's layout.
struct KivLogicSample {
  std::uint32_t stamp;
  std::uint32_t system;
  std::uint8_t pagePart[8];
  std::uint32_t state;    // registers 3918, 3919: path n = bit n - 1
  std::uint32_t alarm;    // registers 3920, 3921
  std::uint32_t ackState; // registers 3922, 3923
  std::uint32_t ack;      // the acknowledge boxes ticked
  std::uint32_t alarmMask;
  std::uint32_t ackMask;
  char onText[32][kLogicTextBytes];
  char offText[32][kLogicTextBytes];
  std::uint32_t simu; // the simulated outputs: first output word | second << 16
  std::uint16_t spare;
  std::uint16_t bus; // the bus boxes, bits 0-11
};
static_assert(sizeof(KivLogicSample) == 1328);

const KivPageFunctions &vlogicFunctions();

void vlogicDisplayPanel(DeviceConfig *record);
void vlogicHidePanel(DeviceConfig *record);
// Ends a running logic simulation (mode 0 to the device), then discards the panel.
void vlogicClose(DeviceConfig *record, int closeHostWindow);
bool vlogicAllocMemory(DeviceConfig *record);
int vlogicStartValues(DeviceConfig *record);
// One reading of registers 3918-3923: 0 or the read's result; 0 when the bus is busy (no
// sample); the read's error; -28 when the history cannot grow.
int vlogicGetValues(DeviceConfig *record);
int vlogicGetValuesAsync(DeviceConfig *record);
int vlogicAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error);
// The newest sample completed from the record (texts, masks, simulated outputs) and the panel
// (acknowledge and bus boxes).
void vlogicGetAdditionalValues(DeviceConfig *record);
// The sample at index (outside 0..count-1: the newest) with the slide, the visibility by its
// masks, the trend of every path and cursor 1 at the index.
void vlogicVisuToPanel(DeviceConfig *record, int index);
// Shows and hides the rows by the sample's masks; true when it set anything (new masks).
bool vlogicVisibleControls(DeviceConfig *record, const KivLogicSample *sample);
void vlogicDrawPlot(DeviceConfig *record);
// The trace of path (0-31) over the history: level 3 path + 2 on, 3 path off.
std::vector<signed char> vlogicTrace(DeviceConfig *record, int path);

// The boxes as words (path n = bit n - 1; 0 without a panel) and back.
std::uint32_t vlogicGetConfirmCheckBoxes(DeviceConfig *record);
std::uint32_t vlogicGetStateCheckBoxes(DeviceConfig *record);
std::uint32_t vlogicGetBusCheckBoxes(DeviceConfig *record);
void vlogicSetCheckBoxes(DeviceConfig *record, std::uint32_t word);
void vlogicSetBusCheckBoxes(DeviceConfig *record, std::uint32_t word);

// Acknowledges the ticked alarms (2 registers at 3916) after the access gate (right 0x400):
// the write's result, 1 for a cancelled login, -46 without the right.
int vlogicConfirmAlarms(DeviceConfig *record);
// The twelve bus bits to register 3924, no gate.
int vlogicSetBusValue(DeviceConfig *record);
// Simulation on (the path of the remembered state box added, mode 2) or off (mode 0, no
// paths) after the access gate (right 0x200); with a remembered control the state boxes'
// word to 3918 after the simulation word.
int vlogicSimuMode(DeviceConfig *record, int on);
int vLogicIsSimuControl(DeviceConfig *record, int control);
void vlogicSetInputControl(DeviceConfig *record, int control);
void vlogicSetSimuOut(int panel, int control, int bit, const KivLogicSample &sample);

int vlogicHelp(int event, int eventData1, int eventData2, int control);
int vlogicUpdateTitle(DeviceConfig *record);
void vlogicUpdateLanguage(DeviceConfig *record);

} // namespace qxm::kiv
