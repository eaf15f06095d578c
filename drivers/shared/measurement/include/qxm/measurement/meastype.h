#pragma once
// The Ostra family's measurement-type catalogue: what a MeasType code (group in bits 8-15,
// index in bits 0-7, 0 no quantity) means for a device with its network form and I/O
// modules: validity, nominal value and range, unit and decimal prefix, phase bits,
// bipolarity; and its short symbol and display name.
//
// Group-14 codes name entries of the device's mean-value list and group-60 codes 15-26 do
// too; a list whose entries refer to each other in a cycle resolves the cyclic reference
// as code 0 (no quantity), so every lookup ends.
#include "qxm/measurement/meas_config.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace qxm::measurement {

using MeanList = std::uint16_t[kMeanListSize];

void meastypeGetBaseOffsAddr(int code, int *group, int *index);
int meastypeGetMeasType(int group, int index);

// The basic quantity a code maps to (groups 4, 5, 7, 11-14 and 60; others map to themselves).
int meastypeGetBasicMeasType(const MeanList &meanList, int code);
int measGetMeanBaseType(const MeanList &meanList, int entry);

int meastypeBaseValueIsValid(int netzform, int index);
int meastypeIsValid(const MeasConfig &config, int code);
int meastypeGetIoModuleIndex(int index);

// Nominal values; primary 1 selects primary values (and the primary frequency and angle
// values), 0 those at the measuring inputs. Non-finite results and zero denominators give 0.
double meastypeGetBaseNennVal(const MeasConfig &config, int index, int primary);
double meastypeGetSymmetrieNennVal(const MeasConfig &config, int index);
double meastypeGetSymmetrieMaxNennVal(const MeasConfig &config, int index);
double meastypeGetGrundwelleNennVal(const MeasConfig &config, int index, int primary);
double meastypeGetExtMetersNennVal(const MeasConfig &config, int index);
double meastypeGetMinMaxNennVal(const MeasConfig &config, int index, int primary);
double meastypeGetNennVal(const MeasConfig &config, int code, int primary);
void meastypeGetBasicNennRange(const MeasConfig &config, int index, float *min, float *max, int primary);
void meastypeGetNennRange(const MeasConfig &config, int code, float *min, float *max, int primary);

int meastypeGetBasicUnitCode(const MeasConfig &config, int index);
int meastypeGetEnergyUnit(int index);
int meastypeGetUnitCode(const MeasConfig &config, int code);
int meastypeGetVorsatzIndex(int unitCode);
int meastypeGetUnitIndexVorsatz(int prefixIndex);
int meastypeGetUnitIndex(const MeasConfig &config, int code);
int meastypeGetUnitVorsatz(const MeasConfig &config, int code);

int meastypeGetValidBit(const MeasConfig &config, int code);
int meastypeIsBipolar(int code);
int meastypeIsLocalTime(int code);

// ---- names ---------------------------------------------------------------------------------
// Language word `word` (no line limit, no capital); empty when it has no text.
std::string meastypeLanguageText(int word);
// The short symbol; false (text untouched) for a code the tables do not know.
bool meastypeGetTypeStr(const MeasConfig &config, int code, std::string &text);
// The display name; false (text untouched) for a code the tables do not know.
bool meastypeGetMeasTypeName(const MeanList &meanList, int code, std::string &text);
// A name format filled: each %s with the next text, each %d with the next number (missing ones
// give nothing); any length, nothing cut.
std::string meastypeFill(const char *format, std::initializer_list<std::string> texts,
                         std::initializer_list<int> numbers = {});
// "<856> <U|I>[(Max)]: <ratioWord> / <940>".
std::string meastypeGetUnsymmText(int symbolWord, int ratioWord, int maximum);
// Names of the three voltage and three current inputs for a network form.
void meastypeGet_U_I_Names(int netzform, std::string names[6]);

// ---- TFT page titles -----------------------------------------------------------------------
inline constexpr int kTextListRows = 87;
inline constexpr int kTextListColumns = 7; // English, German, French, Italian, Spanish, Dutch, Czech
// UTF-8 text of row id in the current column (column 0 where that is empty); "" for an id
// outside 0-86. A column outside 0-6 is first set back to 1.
const char *getText(int id);
void setLang(int column);
int getLang();

// ---- controls ------------------------------------------------------------------------------
// A measurement-type catalogue as the control helpers ask it, so that a driver with a
// catalogue of its own fills the same controls the same way.
struct MeasTypeCatalogue {
  std::function<bool(int code)> isValid;
  std::function<bool(int code, std::string &name)> name;
  std::function<int(int code)> unitCode;
  std::function<double(int code)> nominal; // rated nominal value
};
// This catalogue over a device's configuration (the object must outlive the catalogue).
MeasTypeCatalogue meastypeCatalogue(const MeasConfig &config);

int meastypeAddToListControl(const MeasTypeCatalogue &catalogue, int panel, int control, int code);
void meastypeSetStringControlValue(const MeasTypeCatalogue &catalogue, int panel, int control, int code);
void meastypeSetUnitToStringControl(const MeasTypeCatalogue &catalogue, int panel, int control, int code);
void meastypeSetNominalValueToStringControl(const MeasTypeCatalogue &catalogue, int panel, int control, int code);
int meastypeAddToListControl(const MeasConfig &config, int panel, int control, int code);
void meastypeSetStringControlValue(const MeasConfig &config, int panel, int control, int code);
void meastypeSetUnitToStringControl(const MeasConfig &config, int panel, int control, int code);
void meastypeSetNominalValueToStringControl(const MeasConfig &config, int panel, int control, int code);
void meastypeSet2ControlsVisible(int netzform, int panel, int control1, int control2, int index);
void meastypeSet3ControlsVisible(int netzform, int panel, int control1, int control2, int control3, int index);

} // namespace qxm::measurement
