#pragma once
// The measured-values page (page 1) of a Kiv device: the 44 instantaneous values of registers
// 99-186 and the unbalance of register 189, read every 2 s; each sample is shown with the
// connection check and the phasor diagram.
#include "qxm/kiv/visu/frame.h"

#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// The 44 floats of a sample in register order (quantity number = 2 × index).
enum KivMeasValue : int {
  kmU,
  kmU1N,
  kmU2N,
  kmU3N,
  kmU12,
  kmU23,
  kmU31,
  kmUNE,
  kmI,
  kmI1,
  kmI2,
  kmI3,
  kmIN,
  kmIB,
  kmIB1,
  kmIB2,
  kmIB3,
  kmP,
  kmP1,
  kmP2,
  kmP3,
  kmQ,
  kmQ1,
  kmQ2,
  kmQ3,
  kmS,
  kmS1,
  kmS2,
  kmS3,
  kmF,
  kmPF,
  kmPF1,
  kmPF2,
  kmPF3,
  kmQF,
  kmQF1,
  kmQF2,
  kmQF3,
  kmLF,
  kmLF1,
  kmLF2,
  kmLF3,
  kmUMEAN,
  kmIMEAN,
  kMeasValues
};

// One sample, 196 bytes.
struct KivMeasSample {
  std::uint32_t stamp;
  std::uint32_t system; // network form | measurement flags << 8 (bit 11: clockwise field)
  float uNenn, iNenn;   // reference voltage and current
  float v[kMeasValues];
  std::int16_t unbalance; // register 189, tenths of a percent
  std::int16_t freqRange; // the device's frequency-range code at the reading
};
static_assert(sizeof(KivMeasSample) == 196);

const KivPageFunctions &vmeasFunctions();

// ---- the connection check ----
inline constexpr std::uint32_t kCheckOpen = 0x1ff03, kCheckSwapped = 0xe000c, kCheckPolarity = 0x3f00060,
                               kCheckNeutral = 0x1c000080;
using KivConnectionCheckCode = std::uint32_t;
// The wiring faults a sample shows (0 for none or a null sample).
KivConnectionCheckCode vmeasGetAnschlErr(const KivMeasSample *sample);
// Shows the code in the check block (the toggle off: as 0).
void vmeasAnschlToPanel(int panel, KivConnectionCheckCode code);

// ---- the page ----
bool vmeasAllocMemory(DeviceConfig *record);
int vmeasStartValues(DeviceConfig *record);
// One reading: 0 (also with the bus busy: no sample), the read's error, or -28 when the
// history cannot grow (the recorded samples stay, the timer stops).
int vmeasGetValues(DeviceConfig *record);
int vmeasGetValuesAsync(DeviceConfig *record);
int vmeasAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error);
void vmeasGetConfigData(DeviceConfig *record);
void vmeasVisuToPanel(DeviceConfig *record, int index);
void vmeasLayout(DeviceConfig *record, int netForm);
void vmeasDisplayPanel(DeviceConfig *record);
void vmeasHidePanel(DeviceConfig *record);
// value ÷ 1000^index with 2, 3 or 4 decimals by the scaled reference (the shared routine).
void vmeasValueToControl(int panel, int control, float value, int prefixIndex, float reference);
int vmeasHelp(int event, int eventData1, int eventData2, int control);
int vmeasUpdateTitle(DeviceConfig *record);
void vmeasUpdateLanguage(DeviceConfig *record);
// The history as the host keeps it (196 bytes a sample); null: nothing.
void vmeasSetParsToBuffer(DeviceConfig *record, char *buffer);
// A frequency inside its range as the page shows it: printf's "%7.3f".
void vmeasFrequencyText(char (&text)[32], double frequency);
// The device's frequency-range code (0: 45-65 Hz) as the samples record it.
int vmeasFreqRange(const DeviceConfig *record);

} // namespace qxm::kiv
