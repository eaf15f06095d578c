#pragma once
// The analog output control CANOUT of a Sorn device and its characteristic: the quantity, three
// input points onto three output points (mA) in two segments, linear, inverse (descending
// output points) or square law, the range extension below and above -20 ... 20 mA, the filter
// time and the trims, on a copy of the position's 40-byte block (the shared frame's info
// record). The segment is chosen by the order of the end points (input ends one way, output
// ends the other), not by the inverse bit, so an inverted Sorn curve maps as the device maps
// it. All in single precision.
#include <qxm/io/analog.h>
#include <qxm/io/control.h>

#include "qxm/sorn/pages/cmodule.h"

#include <string>

namespace qxm::sorn {

using io::IoCtrlInfo;

// ---- the characteristic ----
// The output signal (mA) of an input value in the quantity's base unit; the end segments
// extend beyond the end points; a segment of zero width gives the input itself.
float canoutCalcTab(const SornAnOutPars &a, float input);
// The input value of an output signal; a flat segment gives the signal itself.
float canoutCalcInvTab(const SornAnOutPars &a, float output);
// The signal within the output range (-20 ... 20 mA) extended by the block's steps of 1 mA
// (low nibble below, high nibble above).
float canoutLimitOutValue(const SornAnOutPars &a, float v);
// The limit of a forced signal at a position (0-3): the output's control when it is open,
// else the record's block of the position, so a typed value never leaves the range.
float AnoutCtrlLimitOutValue(const DeviceConfig &r, int position, float v);

// An inverse curve has descending output points: y0 and y2 change places (y1 mirrored) when
// their order disagrees with the inverse bit.
void canoutSetCurveType(SornAnOutPars &a);
// The quantity's nominal range linearly onto the output range (flags 4), then checked.
void canoutSetDefaultCurve(const DeviceConfig &r, SornAnOutPars &a);
// Repairs the block against the quantity's measuring range and the output range: distinct
// ends, points within the ranges, middle points between the ends, a valid quantity, filter
// at most 60000 ms, each extension nibble at most 4 (none below for a square law), offset
// -10 ... 10 and gain 90 ... 110 %. The linear rule (a linear or square curve's middle point on
// the line of its ends, a middle point on that line makes the curve linear) runs only with
// LinearRule::Apply, for an edit of the characteristic; a block as it came from the device or
// a file keeps its middle point and its flags. With `stored` (the block as read or loaded, or
// before the user's edit) what the block still holds as there stays, outside its range too
// (io::canoutCheckLimits).
void canoutCheckLimits(const DeviceConfig &r, SornAnOutPars &a, io::LinearRule rule = io::LinearRule::Keep,
                       const SornAnOutPars *stored = nullptr);
// The control's own defaults for a position (its quantity for 0-3); the reserved word stays.
void anoutGetDefaultParameters(SornAnOutPars &a, int position);
// The curve and range extension texts of the printout ("-5% ... 10%"; steps above 4 as their
// percentage).
std::string canoutGetCurveTypeString(const SornAnOutPars &a);
std::string canoutGetCurveLimitString(const SornAnOutPars &a);
// Digits after the point of the input points for a quantity's nominal value.
int canoutPrecision(float nominal);

// ---- the control ----
// The new panel's handle, or -28 when the control cannot be built (nothing is left then).
int AnOutCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r);
void AnOutCtrlDiscard(int panel);
void AnOutResizeCtrl(int panel);
IoCtrlInfo *AnoutCtrlGetInfoData(int panel);
void AnoutCtrlSetParameterInfo(int panel, const SornAnOutPars *block);
void AnoutCtrlGetParameterInfo(int panel, SornAnOutPars *block);
void AnoutCtrlSetParametersToControl(int panel);
void AnoutCtrlGetParametersFromControl(int panel);
void AnoutCtrlSetDefaultParameters(int panel);
void AnoutCtrlUpdateLanguage(int panel);
void AnoutCtrlCheckLimits(int panel, io::AnoutCheck check = io::AnoutCheck::Repair);
// The value itself for a handle that names no control.
float AnoutCtrlLimitOutValue(int panel, float value);
// Printout row 0-13 of the block: the control's copy when the handle names one, else `block`;
// `record` names the quantity and its units (the control's own record when there is one).
void AnoutCtrlGetParamValue(int panel, int row, int sub, char *text, const SornAnOutPars &block,
                            const DeviceConfig *record, int position = -1);
// Field by field between a block and a buffer row or register image; unpacking sets the
// inverse bit exactly when y0 > y2 or either is not a number.
void AnoutCtrlSetParsToBuffer(const SornAnOutPars &block, std::uint8_t *buffer);
void AnoutCtrlGetParsFromBuffer(SornAnOutPars &block, const std::uint8_t *buffer);

} // namespace qxm::sorn
