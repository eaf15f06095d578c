#pragma once
// The measured-values page (1), the min/max page (2) and the 16-bit register page (11): their
// samples, their rows of the page table and the routines other pages take from them.
#include "qxm/ostra/visu/visu_frame.h"

#include <qxm/framework/phasor.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/wiring/record.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {
using namespace qxm::measurement;

// ---- measured values ----
// Block A (55 floats), block B (U0/UR1), network form, frequency-range code (`reserved`),
// flags word, nominal voltage and current on the primary side.
using MeasSample = framework::VisuSampleRecord;
static_assert(sizeof(MeasSample) == 240);

void vmeasAddPage(VisuPage &row);
int vmeasGetValues(DeviceConfig &r);
void vmeasVisuToPanel(DeviceConfig &r, int index);
// Visibility from the sample's network form, or the record's without a sample.
void vmeasVisibleControls(DeviceConfig &r, const MeasSample *sample);
// value / 1000^prefixIndex into the control, precision from reference / 1000^prefixIndex.
void vmeasValueToControl(int panel, int control, float value, int prefixIndex, float reference);
// The first phase-voltage, current and line-voltage rows of a network form.
void vmeasGetVisible(int form, int *u1n, int *i1, int *u12);
// The four first rows (U1N, U12, I1, IB1) of a network form: their labels and the quantity
// each shows (-1: not written); null for a form without a table (rows left as they are).
struct VmeasFirstRows {
  const char *u1nLabel, *u12Label, *i1Label, *ib1Label;
  int u1n, u12, i1, ib1;
};
const VmeasFirstRows *vmeasFirstRows(int form);
// The wiring-check window for sample index (-1 or outside: the newest): the window's handle,
// kept in the record's wiring-check slot (which no other record then holds), or 0 with an
// empty history; a failed build gives its negative code.
int vmeasShowConnectionErrors(DeviceConfig &r, int index);
// The wiring check's input record the window judges.
const wiring::ConnectionInputData &vmeasWiringInput();
// The terminal check of a ConnectionErrorBitMask (taken as 0 while VMEAS_ANSCHL is off).
void vmeasConnectionErrorToPanel(int panel, std::uint32_t mask);
// "%7.3f" of the frequency, or the crossed limit of the range as "< %5.1f" / "> %5.1f".
void vmeasFrequencyText(float frequency, int rangeCode, char *text, std::size_t size);

// ---- min/max ----
inline constexpr int kMinMaxValues = 44;
struct MinMaxSample {
  std::uint32_t stamp;
  std::uint32_t stamps[kMinMaxValues];
  float values[kMinMaxValues];
  std::uint8_t reset[6]; // bit i of byte i / 8: quantity i was ticked for reset
  std::uint8_t netzform;
  std::uint8_t freqRange;
  float nominalVoltage;
  float nominalCurrent;
};
static_assert(sizeof(MinMaxSample) == 372);
static_assert(offsetof(MinMaxSample, nominalVoltage) == 364);

void vminmaxAddPage(VisuPage &row);
int vminmaxGetValues(DeviceConfig &r);
void vminmaxVisuToPanel(DeviceConfig &r, int index);
// The reset behind the access gate: 0, 1 (cancelled) or a negative error (-46: no right 8).
int vminmaxResetValues(DeviceConfig &r);
// The reset mask of the nine check boxes (bits 44-47 stay 0).
void vminmaxGetResetValues(int panel, std::uint8_t *mask);

// ---- 16-bit registers ----
inline constexpr int kReg16Rows = 20;
struct Reg16Sample {
  std::uint32_t stamp;
  std::int16_t values[kReg16Rows];
  std::uint16_t codes[kReg16Rows];
  float factors[kReg16Rows]; // map factor x the factor of the unit's prefix
  std::uint16_t units[kReg16Rows];
  std::uint16_t means[kMeanListSize]; // the mean-value block's quantity list the names use
};
static_assert(sizeof(Reg16Sample) == 228);

void vreg16AddPage(VisuPage &row);
int vreg16GetValues(DeviceConfig &r);
void vreg16VisuToPanel(DeviceConfig &r, int index);
// The map, unit codes, effective factors and name words of the present configuration.
void vreg16CopyConfigData(const DeviceConfig &r, Reg16Sample &s);

} // namespace qxm::ostra
