#pragma once
// The measurement block of a Sorn device (registers 4000-4017) and the measurement page
// CMEAS: the network form, the transformers with their range ends, the frequency and RMS
// settings, and the scaling every page uses to show a value with its prefix.
#include <qxm/abi/params.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meas_pages.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace qxm::sorn {

struct DeviceConfig;

// The block, 36 bytes, in register-image order. Voltages are line to line.
struct SornMeasPars {
  std::uint8_t netzform;     // network form code
  std::uint8_t measReserved; // carried along, never interpreted
  std::uint16_t measFlags;   // kMeasFlag* bits
  float ratedFreq;           // Hz
  float uPrim;               // voltage transformer, primary side, V
  float uSec;                // secondary side (rated input voltage), V
  float iPrim;               // current transformer, primary side, A
  float iSec;                // secondary side (rated input current), A
  float uSecMax;             // end of the voltage range, secondary side
  float iSecMax;             // end of the current range, secondary side
  std::int16_t effPeriods;   // RMS averaging: -1 "1/2", 0 "1/2,1", else periods
  std::uint16_t ibMinutes;   // settling time of the bimetal current, 1-60 min
};
static_assert(sizeof(SornMeasPars) == 36);
static_assert(offsetof(SornMeasPars, measFlags) == 2 && offsetof(SornMeasPars, ratedFreq) == 4 &&
              offsetof(SornMeasPars, uPrim) == 8 && offsetof(SornMeasPars, uSec) == 12 &&
              offsetof(SornMeasPars, iPrim) == 16 && offsetof(SornMeasPars, iSec) == 20 &&
              offsetof(SornMeasPars, uSecMax) == 24 && offsetof(SornMeasPars, iSecMax) == 28 &&
              offsetof(SornMeasPars, effPeriods) == 32 && offsetof(SornMeasPars, ibMinutes) == 34);
using MeasConfig = SornMeasPars;

// measFlags: bits 0-1 the frequency source (0 voltage, 1 current, 2 automatic), then the
// options; bits 5 and 9-14 are not used.
inline constexpr std::uint16_t kMeasFlagSource = 0x0003;
inline constexpr std::uint16_t kMeasFlagConstFreq = 0x0004;
inline constexpr std::uint16_t kMeasFlagDirection = 0x0008; // clockwise
inline constexpr std::uint16_t kMeasFlagQuadrant = 0x0010;  // set "L-L-C-C", clear "L-C-L-C"
inline constexpr std::uint16_t kMeasFlagUnfiltered = 0x0040;
inline constexpr std::uint16_t kMeasFlagAutoscaleU = 0x0080;
inline constexpr std::uint16_t kMeasFlagAutoscaleI = 0x0100;
// Bit 15: the device works as a SornS (set by the device page only).
inline constexpr std::uint16_t kMeasSornSEmulation = 0x8000;

inline constexpr int kMeasRegister = 4000;
inline constexpr int kMeasRegisters = 18;
static_assert(2 * kMeasRegisters == sizeof(SornMeasPars));

extern const SornMeasPars cmeasDefaultValues;
extern const ParInfo cmeasParamInfo[];
extern const int cmeasParamInfoSize;

// ---- the block ----
void cmeasSetDefaultValue(DeviceConfig &r);
int cmeasIsSornSEmulation(const DeviceConfig &r);
// A SornF (264) that does not emulate the SornS.
int cmeasIsPlainSornF(const DeviceConfig &r);
// Every field into its range, on the stored single-precision values (a NaN field fails every
// comparison and stays).
void cmeasCheckLimits(DeviceConfig &r);
// The range ends from the overrange percentages of the record's CMEAS panel (0 without it);
// only the rating of the committed control is clamped, the others follow the percentages.
void cmeasCalcTransformerValues(DeviceConfig &r, int control);
void cmeasSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cmeasGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
// 18 registers from 4000, checked; a failed read leaves the block.
int cmeasReadData(DeviceConfig &r);
int cmeasWriteData(DeviceConfig &r);
// Seconds of one RMS averaging: one period for -1 and 0, else effPeriods periods.
double cmeasGetInterval(const DeviceConfig &r);
// Primary full-scale values: uPrim x (uSecMax / uSec), iPrim x (iSecMax / iSec), each
// quotient rounded to single precision first.
void cmeasGetUInenn(const DeviceConfig &r, float *u, float *i);
// entry of cmeasParamInfo: its printout text (sub index unused).
int cmeasGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
// The printout text of a value or settings part as the measurement page shows it (entries 3
// with a part, 4-12 of the block); false for an entry the page text does not cover.
bool cmeasShownText(const DeviceConfig &r, int entry, int part, std::string &text);
// The network form's text, the frequency range's text, the inputs a form uses, the prefix
// index of a power and the prefix bits of an index: the family's shared rules.
using measurement::cmeasCalcPowerIndex;
using measurement::cmeasCalcUnitIndex;
using measurement::cmeasGetFreqRangeString;
using measurement::cmeasGetNetzformString;
using measurement::cmeasGetUnitIndexVorsatz;
using measurement::cmeasLineMask;

// A value of the quantity in its base unit divided by the quantity's display prefix factor,
// and the unit code with the prefix bits (unit may be null); and back.
float cmeasSetScaledVal(const DeviceConfig &r, float value, int quantity, int *unit);
float cmeasGetScaledVal(const DeviceConfig &r, float value, int quantity);

// ---- the page ----
void cmeasUpdateLanguage(DeviceConfig &r);
// The lists rebuilt and the whole block shown; nothing without a CMEAS panel.
void cmeasSetConfigToPanel(DeviceConfig &r);
// The panel into the block (control: the one committed, -1 or 0 for none), recalculated,
// checked and the dependent pages' rules started.
void cmeasGetConfigFromPanel(DeviceConfig &r, int control);
// The connection-type list of CMEAS_NETZFORM refilled for the device's inputs and variant.
void cmeasCreateSystemListControl(DeviceConfig &r);
int cmeasUpdateSystemLanguage(DeviceConfig &r);
int cmeasCreateEffFilterList(DeviceConfig &r);
void cmeasVisibleControls(DeviceConfig &r);
int cmeasHelp(int event, int eventData1, int eventData2, int control);

} // namespace qxm::sorn
