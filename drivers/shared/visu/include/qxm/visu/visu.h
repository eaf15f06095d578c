#pragma once
// Visualisation routines shared by the Ostra family's drivers.
#include <qxm/abi/params.h>

#include <qxm/framework/phasor.h>
#include <qxm/wiring/record.h>

#include <cstddef>
#include <cstdint>

namespace qxm::visu {

// A page panel's own callback: a left click, double click or got focus makes the page the
// active one through the driver's lookup (which selects the page's record). Always 0.
int visuCallb(int event, void *record, int (*getActivePanel)(void *record));

// The current time (UTC seconds since 1970) into the sample's first word.
void visuDeviceInfo(void *sample);

// Where a driver reads the values of a quantity code and learns its unit code.
struct ValueSource {
  void *context = nullptr;
  int (*unitCode)(void *context, int code) = nullptr;
  int (*readValues)(void *context, int code, int n, double *values) = nullptr;
};
// One value of a quantity and, when unitCode is given, its unit code first; the read's result
// (-19 for a source without a reader).
int vvaluesReadSingleValue(const ValueSource &source, int code, double *value, short *unitCode);
// The same over a driver's record: UnitCode(record, code) gives the unit code and
// ReadValues(record, code, n, values) reads the values.
template <class Record, int (*UnitCode)(const Record &, int), int (*ReadValues)(Record &, int, int, double *)>
int readSingleValueOf(Record &r, int code, double *value, short *unitCode) {
  ValueSource source;
  source.context = &r;
  source.unitCode = [](void *c, int q) { return UnitCode(*static_cast<const Record *>(c), q); };
  source.readValues = [](void *c, int q, int n, double *v) { return ReadValues(*static_cast<Record *>(c), q, n, v); };
  return vvaluesReadSingleValue(source, code, value, unitCode);
}

// n floats of a quantity from its register reg (counted from 1) on: at most 499 (a count of
// 500 or more reads 499), 2n holding registers at reg - 1, widened to double. -20 without a
// request for a register below 1 (a quantity without a register of its own) or no buffer; 0
// for n <= 0; else the read's result.
inline constexpr int kMaxFloatValues = 499;
int vvaluesReadFloats(int deviceId, int fullAddr, int reg, int n, double *values);

// Decimal prefixes of the measured values: factor 1000^index (index 0-6; outside: 1).
double vmeasPrefixFactor(int prefixIndex);
// Digits after the decimal point for a reference value already divided by its prefix factor:
// 2 from 100, 3 from 10, else 4 (also for a reference that is not a number).
int vmeasPrecision(double scaledReference);
// value / factor[prefixIndex] into a numeric control, its precision from reference / factor.
void vmeasValueToControl(int panel, int control, float value, int prefixIndex, float reference);

// A frequency's text as printf writes it with "%7.3f" (every value, not finite ones too), at a
// fraction of printf's cost: the pages write one on every reading.
void FrequencyText(char *text, std::size_t size, double hz);

// Writes a device time stamp into a date and a time control (each driver has its own).
using StampWriter = void (*)(int panel, int dateControl, int timeControl, std::uint32_t stamp, int format);
// The writer's texts for a stamp into a date and a time control, unless the controls still
// show the texts the same writer gave them for the same stamp under the same local time, year
// digits, date format and character set (a writer's texts depend on nothing else).
void StampToControls(StampWriter writer, int panel, int dateControl, int timeControl, std::uint32_t stamp, int format);
// A text into a control with the character set of the language, as framework::cviSetCtrlValue
// sets them, unless the control still holds the same text and character set this call gave it,
// nothing having changed it since (told by its revision). Returns cviSetCtrlValue's result, 0
// when the control is left.
int TextToControl(int panel, int control, const char *text);
// An extreme value and the time it occurred: the value through vmeasValueToControl, the
// stamp with a two-digit year through the driver's writer (by StampToControls). Without
// decimals the value's precision is left as it is (the caller knows it set the same before).
void ValueAndStampToControl(float value, std::uint32_t stamp, int panel, int valueControl, int dateControl,
                            int timeControl, int prefixIndex, float reference, StampWriter writer,
                            bool decimals = true);

// ---- the wiring check from a measured-values sample ----
// Writes the fields the wiring check takes from a sample, and nothing else: the page word 8,
// the network form, the nominal values, U..I3 (values 0-11), P..S3 (17-28), F (29),
// PF..LF3 (30-41) and the voltage angles (44-46), in the device's units.
void vmeasCreateErrorDetectionData(const framework::VisuSampleRecord &sample, wiring::ConnectionInputData &record);
// The same with the nominal line voltage and current the check's bands are made from: the
// transformers' primary ratings. (The sample carries the ends of the measuring ranges, which
// scale the page's values; bands of +-10 % around a range end call a healthy phase open.)
void vmeasCreateErrorDetectionData(const framework::VisuSampleRecord &sample, wiring::ConnectionInputData &record,
                                   float nominalVoltage, float nominalCurrent);
// Label colour (SerErrLabel) or text colour (SerErrText) of a control: red when the mask has
// any of the bits, else black.
inline constexpr int kErrorColour = 0xFF0000;
void SerErrLabel(int panel, int control, std::uint32_t mask, std::uint32_t bits);
void SerErrText(int panel, int control, std::uint32_t mask, std::uint32_t bits);
// The label text of a control by a check code: text1 when code has a bit of mask1, else
// text2 when it has a bit of mask2, else text3.
void SetUxNLabel(int panel, int control, std::uint32_t code, std::uint32_t mask1, std::uint32_t mask2,
                 const char *text1, const char *text2, const char *text3);
// 1 when each |a - b| of the four pairs is at most 0.2 (single precision), else 0.
int equalCosPhi(float a1, float b1, float a2, float b2, float a3, float b3, float a4, float b4);
// The angle of a power factor in radians: 0 above 1.0, pi below -1.0, else acos(x), negated
// for a positive reactive power q (q <= 0 or not a number keeps it positive).
double calcAcos(double x, double q);

} // namespace qxm::visu
