#pragma once
// The Sorn measurement-type catalogue: what a MeasType code (group in bits 8-15, index in
// bits 0-7) means for a Sorn device: validity by network form and firmware, nominal value
// and range, unit code and display prefix, phase bit, sign, short symbol and display name.
//
// The catalogue reads a device through a small view, never the record itself, so its rules
// can be checked against views built by hand. Names and symbols are strings; an operation
// with no text for a code leaves the caller's text as it was.
#include <qxm/core/version_word.h>
#include <qxm/measurement/meastype.h>

#include <cstdint>
#include <string>

namespace qxm::sorn {

struct DeviceConfig;

inline constexpr int kMeanListEntries = 16;
inline constexpr int kViewPositions = 8;

// What the catalogue reads of a device.
struct MeasTypeView {
  int netzform = 0;
  float ratedFreq = 50.0f;
  float uPrim = 398.3717f, uSec = 398.3717f; // line-to-line
  float iPrim = 5.0f, iSec = 5.0f;
  float uSecMax = 478.046f, iSecMax = 7.5f; // secondary measuring-range ends
  core::VersionWord firmware{};             // input-unit firmware
  int freqRange = 0;                        // frequency-range code of the hardware
  int moduleKind[kViewPositions] = {};      // I/O module kind per position (3 digital input)
  struct Digital {
    std::uint16_t unitCode = 0;
    std::uint16_t pulseValue = 0;
    std::uint16_t last = 0; // the last word of the digital block: the divisor
  } digital[kViewPositions];
  std::uint16_t meanList[kMeanListEntries] = {};
};

MeasTypeView meastypeView(const DeviceConfig &r);

// The basic code a code stands for: energy meters their power, mean values their list entry's.
int meastypeGetBasicMeasType(const std::uint16_t *list, int code);
int measGetMeanBaseType(const std::uint16_t *list, int entry);
int meastypeBaseValueIsValid(int netzform, int index, core::VersionWord firmware);
int meastypeIsValid(const MeasTypeView &v, int code);
int meastypeGetIoModuleIndex(const MeasTypeView &v, int index);

// rangeEnd 0: rated nominal values; nonzero: measuring-range ends. Single precision.
float meastypeGetBaseNennVal(const MeasTypeView &v, int index, int rangeEnd);
double meastypeGetExtMetersNennVal(const MeasTypeView &v, int index);
float meastypeGetNennVal(const MeasTypeView &v, int code, int rangeEnd);
void meastypeGetBasicNennRange(const MeasTypeView &v, int index, float *min, float *max, int rangeEnd);
void meastypeGetNennRange(const MeasTypeView &v, int code, float *min, float *max, int rangeEnd);
float meastypeGetSymmetrieNennVal(const MeasTypeView &v, int index);
float meastypeGetSymmetrieMaxNennVal(const MeasTypeView &v, int index);
float meastypeGetGrundwelleNennVal(const MeasTypeView &v, int index, int rangeEnd);

int meastypeGetBasicUnitCode(int index);
int meastypeGetUnitCode(const MeasTypeView &v, int code);
// Display prefix step in steps of 10^3, from the rated primary values.
int meastypeGetUnitIndex(const MeasTypeView &v, int code);
// The SiCode prefix bits of that step.
int meastypeGetUnitVorsatz(const MeasTypeView &v, int code);

// False, text unchanged, for a code without a symbol or name.
bool meastypeGetTypeStr(const MeasTypeView &v, int code, std::string &text);
bool meastypeGetMeasTypeName(const std::uint16_t *list, int code, std::string &text);

// 1 system, 2 L1, 4 L2, 8 L3; 0 for an invalid or non-basic code.
int meastypeGetValidBit(const MeasTypeView &v, int code);
int meastypeIsBipolar(int code);

// ---- controls ----
// This catalogue over a view, for the shared control helpers (unit text and nominal value
// into a string control); the view must outlive it.
measurement::MeasTypeCatalogue meastypeCatalogue(const MeasTypeView &v);
// Appends the code's name (value: the code) when the code is valid: the list call's result;
// 0 and nothing appended for an invalid code.
int meastypeAddToListControl(const MeasTypeView &v, int panel, int control, int code);
// The code's name, or an empty text for an invalid code.
void meastypeSetStringControlValue(const MeasTypeView &v, int panel, int control, int code);
void meastypeSet2ControlsVisible(int netzform, int panel, int control1, int control2, int index,
                                 core::VersionWord firmware);
void meastypeSet3ControlsVisible(int netzform, int panel, int control1, int control2, int control3, int index,
                                 core::VersionWord firmware);

} // namespace qxm::sorn
