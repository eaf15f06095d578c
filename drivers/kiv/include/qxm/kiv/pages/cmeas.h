#pragma once
// Measurement system of a Kiv device: the 32-byte block (registers 2200-2215), the page CMEAS
// that edits it, and the arithmetic every other Kiv page uses to show a quantity: its nominal
// (100 %) value and the decimal prefix it is shown with. The meters' services are cmeters.h.
#include "qxm/kiv/pages/cmeters.h"
#include "qxm/kiv/pages/ring_extra.h"

#include <qxm/measurement/meas_pages.h>
#include <qxm/measurement/meastype.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qxm::kiv {

struct DeviceConfig;

// Registers 2200-2215; the parameter set's 32-byte row at bytes 268-299. The voltages are
// line-to-line values in every network form (forms 0 and 2 show them divided by √3).
struct KivMeasBlock {
  std::uint8_t netForm = 0;
  std::uint8_t flags = 0;       // kMeas* bits below
  std::uint16_t frequency = 0;  // rated frequency × 100 (× 75 for frequency ranges 5 and 6)
  float vtPrimary = 0;          // rated primary voltage, V
  float vtSecondary = 0;        // rated secondary voltage, V
  float ctPrimary = 0;          // rated primary current, A
  float ctSecondary = 0;        // rated secondary current, A (V on "0..5 V" current inputs)
  float uRange = 0;             // maximum secondary voltage, V
  float iRange = 0;             // maximum secondary current
  std::uint16_t rmsPeriods = 0; // network periods of an RMS value
  std::uint16_t ibTime = 0;     // IB time, minutes
};
static_assert(sizeof(KivMeasBlock) == 32);

// The measurement flags.
inline constexpr unsigned kMeasSource = 0x03;      // frequency from 0 voltage, 1 current, 2 automatic
inline constexpr unsigned kMeasConstFreq = 0x04;   // fixed input frequency for sampling
inline constexpr unsigned kMeasClockwise = 0x08;   // phase rotation clockwise
inline constexpr unsigned kMeasQuadrant = 0x10;    // the second quadrant assignment
inline constexpr unsigned kMeasInterrupted = 0x20; // input signal with interruptions (implies 0x04)
inline constexpr unsigned kMeasUnfiltered = 0x40;  // frequency unfiltered

// ---- the block (every function takes the record first and shows nothing) ----

// The rated frequency in Hz: the frequency word divided by the factor of the record's
// frequency range (75 for ranges 5 and 6, else 100).
double cmeasGetFrequence(const DeviceConfig *record);
// Codes hz into the frequency word: rounded to the nearest 1/factor Hz, halves up, held to
// 0..65535 (a negative or not-a-number frequency stores 0).
void cmeasSetFrequence(DeviceConfig *record, float hz);
// The period step of the frequency range (1, 2, 8 or 16): the RMS period count is a multiple.
int cmeasGetSystemPeriodSteps(const DeviceConfig *record);
// The primary-side measuring ranges: rated primary × (maximum / rated secondary), the ratio
// rounded to single precision first; 0 where the rated secondary value is 0 or less (or not a
// number) or the product is not finite.
void cmeasGetUInenn(const DeviceConfig *record, float *voltage, float *current);
// value × (ratio / secondary), the quotient rounded to single precision first; 0 where the
// secondary value is 0 or less (or not a number) or the product is not finite. The primary
// ranges take primary × (maximum / secondary), the nominal values maximum × (primary / secondary).
float cmeasScaledBySecondary(float value, float ratio, float secondary);
// Holds every setting to its limits, silently. A float field that is not a number takes its
// lower limit.
void cmeasCheckLimits(DeviceConfig *record);
// The maximum secondary values from the rated ones and the overload percentages the record's
// CMEAS panel shows (without a panel: the record's own); the rated value of changedControl
// (CMEAS_URPRIM, _URSEC, _IRPRIM, _IRSEC) held so the maxima stay within their limits.
void cmeasCalcWandlerValues(DeviceConfig *record, int changedControl);
// The current-transformer values of the record's current-input type (option bit 12):
// "0..5 V" 30, 3, 3.6; "0..5 A" 5, 5, 6.
void cmeasSetInputCurrentDefaults(DeviceConfig *record);
// The block to / from the parameter set's 32 bytes, unchecked; a null block does nothing.
void cmeasSetParsToBuffer(DeviceConfig *record, char *block);
void cmeasGetParsFromBuffer(DeviceConfig *record, const char *block);
// Registers 2200-2215: a failed read leaves the record; a read block is held to its limits.
int cmeasReadData(DeviceConfig *record);
int cmeasWriteData(DeviceConfig *record);
// The block's transformer values as the page's fields show them: line-to-neutral voltages for
// forms 0 and 2, the primaries in the unit their rings choose from the stored line-to-line
// values, the maximum secondary values from the overload percentages.
struct CmeasShownValues {
  int uUnit = 0, iUnit = 0; // the primary rings' items: V, kV, MV; A, kA
  float uPrimary = 0, uSecondary = 0, iPrimary = 0, iSecondary = 0;
  float uMaxPrimary = 0, uMaxSecondary = 0, iMaxPrimary = 0, iMaxSecondary = 0;
  float uOver = 0, iOver = 0; // the overload percentages
  bool lineToNeutral = false;
  bool voltageCurrentInputs = false; // option bit 12: the current inputs take volts
};
CmeasShownValues cmeasShownValues(const DeviceConfig *record);
// The unit text of a primary ring's item ("kV"), of the secondary current ("V" or "A").
const char *cmeasPrimaryUnitText(bool voltage, int item);
// The printout text of parameter entry 0-11 of the block (text of 64 bytes at least).
int cmeasGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);

// ---- the page CMEAS ----

void cmeasSetConfigToPanel(DeviceConfig *record);
// The panel into the record; control is the committed control (its follow-ups run, each step
// reported to drivercore::pageTrace) or -1.
int cmeasGetConfigFromPanel(DeviceConfig *record, int control);
// The 18 input controls dimmed on a Profinet device.
void cmeasVisibleControls(DeviceConfig *record);
void cmeasUpdateLanguage(DeviceConfig *record);
int cmeasHelp(int event, int eventData1, int eventData2, int control);
int BuildCMEAS(int parent);
// The lines of a network form (bits 0-2 voltages, 3-5 currents of lines 1-3).
using measurement::cmeasLineMask;

// ---- nominal values ----

// The nominal value (100 %) of a basic quantity (type 1) under the record's settings, in its
// base unit; 0 where the network form has no such quantity.
float cmeasGetBase1NennVal(const DeviceConfig *record, int offset);
// The nominal value of any quantity reference, the one 16384 counts of a limit or an output
// curve stand for; 0 for a reference that has none (a caller dividing by it must allow for 0).
float cmeasGetNennVal(const DeviceConfig *record, int type, int offset);
// A distortion reference (type 2 or 5) rewritten to the type-33 one whose name it is shown
// under in the record's network form; other references stay.
void cmeasConvertBaseOffsAddr(const DeviceConfig *record, int *type, int *offset);
// The quantity lists of the pages: of every range (type, offsets 0 to last by step), in that
// order, the quantities the device measures, named as its network form shows them, with the
// value 1000 × type + offset.
struct KivQuantityRange {
  int type, last, step;
};
std::vector<KivListItem> cmeasQuantityItems(const DeviceConfig &record, std::initializer_list<KivQuantityRange> ranges);
// 1 when the reference is the system frequency (directly or as a mean of it).
int cmeasIsSysFreq(const DeviceConfig *record, int type, int offset);
// 1 when the quantity never goes negative.
int cmeasHasPosRange(const DeviceConfig *record, int type, int offset);

// ---- decimal prefixes ----

// The decimal-prefix index (a power of 1000, -8..8) a quantity (type, offset) is shown with on
// the device, chosen by its configuration, never by the value: the rated primary voltage and
// current, the mean entries, the module fitting and the I/O channels' settings; 0 where none
// applies. A chain of references that comes back to one already followed gives 0.
int cmeasGetUnitIndex(const DeviceConfig *record, int type, int offset);
// The prefix bits (bits 11-15 of a unit code) of that index: 0 for index 0.
int cmeasGetUnitVorsatz(const DeviceConfig *record, int type, int offset);
// Base unit to shown unit: value / 1000^index in single precision; *unitCode (when not null)
// gets the quantity's unit code with the prefix bits. Pages turn the code into a text with
// visuUnitText (no blank for "no prefix").
float cmeasSetScaledVal(const DeviceConfig *record, float value, int type, int offset, int *unitCode);
// Shown unit to base unit: value × 1000^index in single precision.
float cmeasGetScaledVal(const DeviceConfig *record, float value, int type, int offset);
// The index of a unit code's prefix field (deka, hecto, deci, centi: 0).
inline int cmeasGetVorsatzIndex(int unitCode) { return measurement::meastypeGetVorsatzIndex(unitCode); }

} // namespace qxm::kiv
