#pragma once
// The characteristic of an analog output: three points X0-X2 (quantity, base unit) onto
// Y0-Y2 (mA) in two straight segments, optionally square, inverted or kept linear, with a
// range extension of steps (5 % of the output's upper end) below and above, 0-4 on the rings.
//
// Everything is computed in single precision (each intermediate a float) and compared
// exactly, so the device and every page agree on a value to the last bit.
#include <qxm/ostra_blocks/io.h>

#include <string>

namespace qxm::io {

using ::qxm::ostra::AnOutPars;

inline constexpr int kCurveSquare = 0x01;
inline constexpr int kCurveInverted = 0x02;
inline constexpr int kCurveLinear = 0x04;
inline constexpr int kMaxLimitSteps = 4;

// What the routines ask of the device behind the output.
class AnoutDevice {
public:
  virtual ~AnoutDevice() = default;
  // flag 0: the rated range of the quantity; 1: its measuring range.
  virtual void nominalRange(int measType, float *lower, float *upper, int flag) = 0;
  virtual void outputRange(float *lower, float *upper) = 0;
  virtual bool measTypeValid(int measType) = 0;
};

// a + t^2 (b - a) with t = (v - a) / (b - a); v itself for b = a.
float canoutGetScaledSquare(float v, float a, float b);
// The inverse of the above; below a (t < 0) it gives a, the curve's lower end.
float canoutGetScaledSquareRoot(float v, float a, float b);

// Output for an input value (no clamping: the end segments extend). A segment of zero width
// gives the value of its outer end point.
float canoutCalcTab(const AnOutPars &a, float input);
// Input for an output value; a flat segment gives its outer X point. On a square curve an
// output below Y0 takes the root 0, so the result lies below X0 (4..20 mA over 0..100: 3 mA
// gives -25).
float canoutCalcInvTab(const AnOutPars &a, float output);

// Linear or square: the middle point onto the midpoints; a free middle point lying exactly
// there makes the curve linear.
void canoutLinearOut(AnOutPars &a);
// The quantity's rated range linearly onto the output range (flags 4).
void canoutSetDefaultCurve(AnOutPars &a, AnoutDevice &device);
// What the check does with a middle output point on an end of the output range: moved off it
// by 1 % (a flat segment otherwise), or kept where it is (the other family's devices take it).
enum class MiddleOnEnd { MoveOff, Keep };
// Repairs the block against the quantity's measuring range and the output range: distinct
// ends, points within the ranges, middle points between the ends, filter at most 60000, a
// valid quantity, the linear rule, each extension nibble within 0-4 (none below for a square
// law), offset -10 ... 10, gain 90 ... 110.
// With LinearRule::Keep the linear rule is left out: the middle point and the linear and square
// flags stay as they came. A block checked as it came from the device or a file, or taken with
// its characteristic unedited, keeps a middle point off the line of its ends beside either
// flag (another program may set one so), since the device drives its output by the points.
enum class LinearRule { Apply, Keep };
// `stored`: the block as the device or a file holds it, or as it was before the user's edit.
// A value the block still holds as there stays as it is, outside its range too (the page shows
// it so, and an unedited write must give it back as it came); only what differs from it (what
// the user changed, or what follows from that) is held to the rules: a point typed, each point
// after a new quantity, a middle point after an end moved, the lower steps of a square law
// after the steps or the curve changed, a filter time or trim typed. Equal ends are spread
// whatever `stored` says: the characteristic has no slope without. Without `stored` (a default
// curve, the ranges changed under the block) every rule applies.
void canoutCheckLimits(AnOutPars &a, AnoutDevice &device, MiddleOnEnd middle = MiddleOnEnd::MoveOff,
                       LinearRule rule = LinearRule::Apply, const AnOutPars *stored = nullptr);
// One pass of that check, for a family whose own rule runs between the passes.
void canoutCheckLimitsOnce(AnOutPars &a, AnoutDevice &device, MiddleOnEnd middle = MiddleOnEnd::MoveOff,
                           LinearRule rule = LinearRule::Apply, const AnOutPars *stored = nullptr);
// How a record's check treats a block: every rule (a default set, a range it depends on
// edited), or as stored (a block read, loaded or taken with nothing edited).
enum class AnoutCheck { Repair, KeepStored };
// v within the output range extended by the block's steps.
float canoutLimitOutValue(const AnOutPars &a, AnoutDevice &device, float v);
// The default block; `reserved` is kept.
void anoutGetDefaultParameters(AnOutPars &a);

// Element i, start <= i < end, on the straight line between the anchors at start and end (as
// they were before); returns end.
int canoutCalcFloatArr(int start, int end, float *a);

// The places the analog output page's fields show (the points, the trims), unless the page
// sets the input points' own.
inline constexpr int kCanoutFieldDecimals = 2;
// Printout text of a point or a trim as the page's field shows it: `shown` (the value in the
// field's unit) with the field's places, then the unit's text after one blank (none without a
// unit).
std::string canoutShownText(float shown, int decimals, const char *unit);

// The range extension in steps of 5 % below and above the output range: "-5% ... 10%" for one
// step below and two above; steps beyond the rings' kMaxLimitSteps are stated as they are stored.
std::string canoutCurveLimitString(int lowerSteps, int upperSteps);

} // namespace qxm::io
