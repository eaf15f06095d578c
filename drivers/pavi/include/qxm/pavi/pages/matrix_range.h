#pragma once
// The scaled range of a combination output, from the two inputs' ranges, factors, offsets and
// the function byte (bit 6: absolute value).
#include "qxm/pavi/core/pavi.h"

namespace qxm::pavi {

// The unit type of input 2 for selector 2, else of input 1.
int cmatrixGetMeasUnitCode(int type1, int type2, int selector);
// Writes start and end for every code but a product with a degenerate interval, where the
// caller's presets stay. convert 1: temperatures in the display unit.
void cmatrixGetScaledOutputRange(const DeviceConfig *record, int type1, int type2, float start1, float end1,
                                 float factor1, float offset1, float start2, float end2, float factor2, float offset2,
                                 int code, float *start, float *end, int convert);

} // namespace qxm::pavi

namespace qxm::pavi {

// The scaled range of combination output 1 (output 0) or 2 (any other) from the record, in
// display units; a potentiometer input counts 0 .. its span resistance.
void cmatrixGetRange(const DeviceConfig *record, int output, float *start, float *end);
// The zoom span in the output's units from the stored percentages.
void cmatrixCalcZoomFromPercent(DeviceConfig *record, int output, float *zoomStart, float *zoomEnd);
// Stores a zoom span as percentages of the range, unclamped; 0 and 100 for an empty range.
void cmatrixCalcPercentFromZoom(DeviceConfig *record, int output, float zoomStart, float zoomEnd);
// Zoom 0 .. 100 % of output 1 (0), 2 (1) or both (3); other values do nothing.
void cmatrixResetZoom(DeviceConfig *record, int which);
// What a function byte (masked with 0x8F) makes of the inputs: input 1 or 2 alone, their sum,
// differences or product, or a pick of the two (minimum, maximum, mean, the sensor backups
// 7-9, 129, 130, 135-137) in input 1's units; Zero for 0 and every byte no function has.
enum class MatrixForm { Zero, Input1, Input2, Sum, Diff12, Diff21, Product, Pick };
MatrixForm cmatrixFormOf(int code);
// Bit 7 of a function byte.
int cmatrixIsSensorBackup(int code);
// 0 for the bytes 0, 1 and 2, else 1 (the byte is not masked).
int cmatrixIsTwoChannelInput(int code);
// The inputs an output's function reads: bit 0 input 1, bit 1 input 2.
int cmatrixGetInputChannel(const DeviceConfig *record, int output);
// 1 when both measurement types have the same unit type.
int cmatrixIsTwoChannelValid(int type1, int type2);
// 1 when E1 x E2 is allowed for the two types (bit 4 ignored) and the device type word.
int cmatrixIsProductValid(int type1, int type2, int typeWord);
// 1 when the sensor-backup functions are allowed for the record's inputs.
int cmatrixISensorRedundanceValid(const DeviceConfig *record);
// 1 when the function byte is valid for the record's inputs.
int cmatrixIsMatrixValid(const DeviceConfig *record, int code);

} // namespace qxm::pavi
