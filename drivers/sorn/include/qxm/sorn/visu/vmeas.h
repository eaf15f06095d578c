#pragma once
// The measured-values page (page type 1): the 52 basic quantities (104 registers from 99)
// every 3 s, each sample kept with the network form, frequency range, flags and nominal
// values it was taken with; shown with decimal prefixes, the connection diagram of the
// sample's network form, the phasor diagram and the wiring lamps. RESET sets the device's
// four maximum-value coils from 512.
#include "qxm/sorn/visu/frame.h"

#include <qxm/framework/phasor.h>
#include <qxm/wiring/record.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace qxm::sorn {

inline constexpr int kMeasValues = 52;

// One sample, 224 bytes in the host's layout.
struct SornMeasSample {
  std::uint32_t stamp;
  float values[kMeasValues]; // basic quantity k as read; 49-51 (UF12-UF31) in degrees
  std::uint8_t netzform;
  std::uint8_t freqRange;
  std::uint16_t measFlags; // bit 3: the phasor diagram drawn mirrored
  float uNominal;          // primary voltage of the measuring range
  float iNominal;
};
static_assert(sizeof(SornMeasSample) == 224 && offsetof(SornMeasSample, netzform) == 212 &&
              offsetof(SornMeasSample, uNominal) == 216);

// Basic quantities by index.
enum SornMeasIndex : int {
  kMiU = 0,
  kMiU1N = 1,
  kMiU12 = 4,
  kMiUNE = 7,
  kMiI = 8,
  kMiI1 = 9,
  kMiIN = 12,
  kMiP = 13,
  kMiQ = 17,
  kMiS = 21,
  kMiF = 25,
  kMiPF = 26,
  kMiQF = 30,
  kMiLF = 34,
  kMiUM = 38,
  kMiIM = 39,
  kMiIMS = 40,
  kMiIB = 41,
  kMiIB1 = 42,
  kMiBS = 45,
  kMiBS1 = 46,
  kMiUF12 = 49
};

const SornPageFunctions &vmeasFunctions();
std::span<const ParInfo> vmeasParamInfo();

void vmeasDisplayPanel(DeviceConfig *r);
void vmeasHidePanel(DeviceConfig *r);
int vmeasStartValues(DeviceConfig *r);
// One reading: 0 (also when the bus is busy: no sample then), the read's error, or -28.
int vmeasGetValues(DeviceConfig *r);
int vmeasAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error);
// The configuration snapshot and the angle conversion of a new sample.
void vmeasGetConfigData(const DeviceConfig &r, SornMeasSample &s);
// The four maximum-value coils from 512 set: the host's result.
int vmeasResetMaxValues(DeviceConfig &r);
// The sample at index (-1 or outside: the newest); the result of the wiring lamps, 0 without
// a sample, the panel handle when the panel is not built.
int vmeasVisuToPanel(DeviceConfig *r, int index);
// The controls of the sample's network form (null: the record's, and CONNERR dimmed).
int vmeasVisibleControls(DeviceConfig *r, const SornMeasSample *s);
// The visibility flags of the nine voltage and current fields and the three conductors.
struct VmeasVisible {
  int u1n, u2n, u3n, i1, i2, i3, u12, u23, u31, l1, l2, l3;
};
VmeasVisible vmeasGetVisible(const DeviceConfig &r, int netzform);
int vmeasSetSpecialLabelString(int panel, const SornMeasSample &s);
void vmeasSetSpecialValuesToControls(int panel, const SornMeasSample &s);
// "< %5.1f", "> %5.1f" or "%7.3f" by the range's limits.
void vmeasFrequencyText(float frequency, int rangeCode, char *text, std::size_t size);
int vmeasHelp(int event, int eventData1, int eventData2, int control);
int vmeasUpdateTitle(DeviceConfig *r);
void vmeasUpdateLanguage(DeviceConfig *r);
// 1 when the sample was taken with the record's network form and frequency range.
int vmeasNotSameSystem(const DeviceConfig &r, const SornMeasSample &s);
unsigned vmeasMemCpy(char *dst, const char *src, unsigned count);

// ---- the wiring check ----
// The sample's fields of the check (six of the ten settings, network form, nominal values,
// the values and the voltage angles); nothing else of the record changes.
void vmeasCreateErrorDetectionData(const SornMeasSample &s, wiring::ConnectionInputData &record);
// Opens the wiring-check window for sample index (outside: the newest) as a child of this
// record's page; this record then owns the window and its special connection mode. The
// window's handle, 0 without a sample, or the failed build's code.
int vmeasShowConnectionErrors(DeviceConfig &r, int index);
// The fault code of the rule table for the sample, with the window's default settings.
int vmeasDetectConnectionError(const SornMeasSample &s);
// The threshold check of voltages, currents and active powers; 0 for no sample.
std::int32_t vmeasGetAnschlErr(const SornMeasSample *s);
// The wiring lamps and label colours for a fault mask (all off while ANSCHL is off).
int vmeasConnectionErrorToPanel(int panel, std::uint32_t mask);
// Whether the record's page opened the wiring-check window that is open now.
bool vmeasHoldsWiringWindow(const DeviceConfig &r);
// A shown sample of the window's owner re-evaluated in the window; any other record's nothing.
void vmeasFeedWiringWindow(DeviceConfig &r, const SornMeasSample &s);
// The window goes with the page of the record that holds it.
void vmeasCloseWiringWindow(DeviceConfig &r);
// The record holding the wiring-check window's input (for the tests).
const wiring::ConnectionInputData &vmeasWiringInput();

// ---- the phasor diagram of a sample ----
float phaseGetSornsValue(float x);
// The inputs of the state from a sample (the state cleared first), then the derivation.
void phaseCopyMeasData(const SornMeasSample &s, framework::PhaseState &state);
// What the network form does not measure, the current signs, the points.
void phaseCopySystemData(framework::PhaseState &state, float u, float i, float q, float pf, const float qPhase[3]);
void phaseSetDefault(int netzform, framework::PhaseState &state);
float phaseGetSignFromPhi(float phi);
// How a three-wire system's star point was found, drawn onto what the canvas already shows: the
// triangle of the line voltages, its height on side U12, the line through the two locus
// circles' centres, the foot point and the two circles, from (150, 150) in the voltage scale of
// the state's last drawing; `flip` mirrors it as the diagram's mirror does. An element whose
// points are not numbers is left out.
void phaseDrawAdditionalPoints(int panel, int canvas, const framework::PhaseState &state, int flip);

int cmVMEAS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::sorn
