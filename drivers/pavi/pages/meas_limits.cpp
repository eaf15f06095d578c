// The limit check of the input record, the minimum settling time of both models and the
// transfer of the input block.
#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/meas.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/output.h"

#include <qxm/core/range.h>
#include <qxm/drivercore/shown_field.h>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace qxm::pavi {

namespace {

// Indexed by the stored sensor type: 0 to 2 are the Pt, Ni and Cu of the sensor ring, 3 to 14 its
// twelve thermocouples in list order. Entry 15 is an empty range, 0 to 0, which also serves sensor
// numbers outside the table. Both arrays must keep the same order.
constexpr float SensorMin[16] = {-200, -60, -200, 0, -270, -210, -270, -200, -270, -50, -50, -270, -200, 0, 0, 0};
constexpr float SensorMax[16] = {850, 250, 260, 1820, 1000, 1200, 1372, 900, 1300, 1768, 1768, 400, 600, 2315, 2315, 0};

// Exclusive upper borders, each midway between two neighbours of FrequenceList: 3.75 lies between
// 2.5 and 5. Changing a rate there means changing the borders beside it here.
constexpr float FrequenceLimits[kFrequencies - 1] = {3.75f, 7.5f, 12.5f, 20, 27.5f, 40, 55, 80, 300, 750};

bool in(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code)
      return true;
  return false;
}

// Widens a narrow range upwards first, then clips it to the sensor's limits, then restores the
// span from below. With limits -200 to 850 and a span of 10, 845 to 846 becomes 845 to 855, then
// 845 to 850, and ends as 840 to 850.
void checkRange(int code, int sensor, float &start, float &sensorValue, float &end, int has600V) {
  if (cmeasIsSensorWfOrWfDin(code)) {
    cmeasCheckWfMax(&start, &sensorValue, &end);
    return;
  }
  const float span = cmeasGetMinSpan(code, sensor);
  if (end - start < span)
    end = start + span;
  // A code without a range row keeps its range; only the span holds for it.
  float min = NAN, max = NAN;
  cmeasGetSensorRange(code, sensor, &min, &max, has600V);
  if (!std::isnan(min)) {
    start = core::atLeast(start, min);
    end = core::atMost(end, max);
  }
  // Clipping the end can take the span away again or leave the end below the start, so the start
  // gives way here. The limits are not applied after this: a span wider than the sensor's range
  // would put the start below min.
  if (end - start < span)
    start = end - span;
}

// A range the percent scaling of the combination, the tables, the limits and the outputs can
// divide by: both ends numbers, the end above the start.
bool isSound(float start, float end) { return std::isfinite(start) && std::isfinite(end) && end > start; }

// What an input's range is held to: the range of its type and sensor and the type's minimum span.
struct RangeLimits {
  // NaN stands for "no limits": cmeasGetSensorRange leaves both values alone for a code it has no
  // row for.
  float min = NAN, max = NAN, span = 0;
  bool potentiometer = false;
};

RangeLimits limitsOf(const DeviceConfig *record, int input) {
  const PaviInputConfig &in = record->pars.input;
  const int code = input == 0 ? in.measType1 : in.measType2, sensor = input == 0 ? in.sensorType1 : in.sensorType2;
  RangeLimits l;
  cmeasGetSensorRange(code, sensor, &l.min, &l.max, cdevinfoHas600V(record));
  l.span = cmeasGetMinSpan(code, sensor);
  l.potentiometer = cmeasIsSensorWfOrWfDin(code) != 0;
  return l;
}

// Compared by bits because NaN == NaN is false: with ==, a code without a range row would count as
// changed each time.
bool sameLimits(const RangeLimits &a, const RangeLimits &b) {
  using drivercore::sameBits;
  return sameBits(a.min, b.min) && sameBits(a.max, b.max) && sameBits(a.span, b.span) &&
         a.potentiometer == b.potentiometer;
}

} // namespace

// Compares the limits the two records lead to, not their stored ranges. The page adds the returned
// bits to the ranges that cmeasCheckLimits has to hold.
unsigned cmeasRangesWithOtherLimits(const DeviceConfig *before, const DeviceConfig *after) {
  unsigned inputs = 0;
  for (int i = 0; i < 2; ++i)
    if (!sameLimits(limitsOf(before, i), limitsOf(after, i)))
      inputs |= i == 0 ? kRangeInput1 : kRangeInput2;
  return inputs;
}

const float FrequenceList[kFrequencies] = {2.5f, 5, 10, 15, 25, 30, 50, 60, 100, 500, 1000};

// A code without a row, such as 68, leaves *min and *max untouched, so the caller must set them
// beforehand. The page passes the record's own range fields, which then keep their values.
void cmeasGetSensorRange(int code, int sensor, float *min, float *max, int has600V) {
  if (code == kMeasOff || code == -1) {
    *min = -1000.0f;
    *max = 1000.0f;
    return;
  }
  // Codes that differ only in bit 0x10 share a row: 0x12 is looked up as 2. Off and -1 are tested
  // before this, on the unmasked code.
  const int c = code & ~0x10;
  if (in(c, {0, 6, 8, 136})) {
    *min = -1000.0f;
    *max = 1000.0f;
  } else if (c == 32) {
    *min = has600V ? -600.0f : -300.0f;
    *max = has600V ? 600.0f : 300.0f;
  } else if (c == 64) {
    *min = -50.0f;
    *max = 50.0f;
  } else if (in(c, {1, 2, 3})) {
    *min = 0.0f;
    *max = 5000.0f;
  } else if (in(c, {66, 98})) {
    *min = 0.0f;
    *max = 0.0f;
  } else if (in(c, {4, 7, 36, 39, 96, 102, 33, 34, 35})) {
    const int s = sensor >= 0 && sensor < 16 ? sensor : 15;
    *min = SensorMin[s];
    *max = SensorMax[s];
  }
}

// Holds the three resistances to a sum of 5000. The middle one, rd, has priority, and the outer
// two share what is left equally, whatever their ratio was: 3000, 2000 and 1000 for ra, rd and re
// become 1500, 2000 and 1500.
void cmeasCheckWfMax(float *ra, float *rd, float *re) {
  constexpr float kMax = 5000.0f;
  *ra = core::atLeast(*ra, 0.0f);
  *re = core::atLeast(*re, 0.0f);
  *rd = core::clampToRange(*rd, 0.0f, kMax);
  if (*ra + *re + *rd > kMax)
    *ra = *re = (kMax - *rd) / 2.0f;
}

void CheckRefLimits(DeviceConfig *, int code, float *refValue) {
  switch (cmeasGetGuiGroup(code)) {
  case 4: utilsCheckFloatLimit(-20.0f, 70.0f, refValue); break;
  case 5:
  case 6:
    // In these two groups only connection type 0 keeps a reference; the others are set to zero, as
    // are the groups without a case here.
    utilsCheckFloatLimit(0.0f, 30.0f, refValue);
    if (cmeasGetGuiConnectionType(code) != 0)
      *refValue = 0.0f;
    break;
  default: *refValue = 0.0f; break;
  }
}

float GetMinSensorValue(int sensor) { return sensor == 1 ? 50.0f : 9.0f; }

// A value on a border goes to the higher rate: 55 is not below 55, so it gets index 7, which is
// 60. Any number below 750 is caught in the loop, so the last return is reached only by NaN and
// gives the lowest rate.
int cmeasGetFrequenceIndex(float frequency) {
  if (frequency >= 750.0f)
    return 10;
  for (int i = 0; i < kFrequencies - 1; ++i)
    if (frequency < FrequenceLimits[i])
      return i;
  return 0;
}

float cmeasRoundFrequence(float frequency) { return FrequenceList[cmeasGetFrequenceIndex(frequency)]; }

// Brings the input record within its rules in place. The order matters: the second type is settled
// before the ranges, since they depend on it, and the ranges and sensor values before the short
// detection, which is judged by them.
void cmeasCheckLimits(DeviceConfig *record, SettlingCheck settling, unsigned heldRanges) {
  PaviInputConfig &in1 = record->pars.input;
  const float minSettling = cmeasCalcMinSettlingTime(record);
  const int has600V = cdevinfoHas600V(record);
  const bool paviq = cdevinfoGetDeviceType(record) == 0x300;

  // The first input wins: an invalid pair is resolved by replacing the second type, and its sensor
  // and unit follow.
  if (!cmeasIsMeasTypeCombinationValid(record)) {
    in1.measType2 = static_cast<std::uint8_t>(cmeasGetDefaultValidSecondMeasType(in1.measType1));
    in1.sensorType2 = static_cast<std::uint8_t>(cmeasGetDefaultSensorType(in1.measType2));
    cmatrixSetDefaultUnit(record, 1);
    heldRanges |= kRangeInput2; // a new type: its range follows it
  }
  // A range held outside its type's limits or narrower than its span stays while nobody sets it
  // or what its limits depend on: the device measured with it. One the scaling cannot divide by
  // is repaired. A potentiometer's resistances are held to their sum whatever they came from.
  const auto check = [&](int code, int sensor, float &start, float &value, float &end, unsigned input) {
    if ((heldRanges & input) || !isSound(start, end) || cmeasIsSensorWfOrWfDin(code))
      checkRange(code, sensor, start, value, end, has600V);
  };
  check(in1.measType1, in1.sensorType1, in1.rangeStart1, in1.sensorValue1, in1.rangeEnd1, kRangeInput1);
  check(in1.measType2, in1.sensorType2, in1.rangeStart2, in1.sensorValue2, in1.rangeEnd2, kRangeInput2);

  if (paviq) {
    in1.frequency = cmeasRoundFrequence(in1.frequency);
  } else {
    in1.frequency = core::clampToRange(in1.frequency, 10.0f, 100.0f);
  }
  // A stored time of zero or below is raised even when the caller asks to keep it.
  const bool keep = settling == SettlingCheck::KeepStored && in1.settlingTime > 0.0f;
  if (!keep)
    in1.settlingTime = core::atLeast(in1.settlingTime, minSettling);
  // Applied last and to kept times too, so 30 wins even over a larger minimum.
  in1.settlingTime = core::atMost(in1.settlingTime, 30.0f);

  if (cmeasIsSensorRTD(in1.measType1))
    in1.sensorValue1 = core::clampToRange(in1.sensorValue1, GetMinSensorValue(in1.sensorType1), 1000.0f);
  if (cmeasIsSensorRTD(in1.measType2))
    in1.sensorValue2 = core::clampToRange(in1.sensorValue2, GetMinSensorValue(in1.sensorType2), 1000.0f);

  CheckRefLimits(record, in1.measType1, &in1.reference1);
  CheckRefLimits(record, in1.measType2, &in1.reference2);

  // Only clears detections the types cannot do and sets none; the remaining bits pass through
  // unchanged.
  int flags = in1.flags;
  if (!cmeasIsWireDetectable(in1.measType1, in1.measType2))
    flags &= ~kDetectConnection;
  if (!cmeasIsOpenValid(in1.measType1))
    flags &= ~kOpenDetect1;
  if (!cmeasIsOpenValid(in1.measType2))
    flags &= ~kOpenDetect2;
  if (!cmeasIsShortValid(in1.measType1, in1.sensorType1, in1.rangeStart1, in1.sensorValue1))
    flags &= ~kShortDetect1;
  if (!cmeasIsShortValid(in1.measType2, in1.sensorType2, in1.rangeStart2, in1.sensorValue2))
    flags &= ~kShortDetect2;
  in1.flags = static_cast<std::uint16_t>(flags);
}

// open and shortDetect enter the sums as numbers, so they must be 0 or 1. Code 2 with both gives 4
// + 3 + 1 = 8 cycles. An unlisted code gives 0 and so adds no time to the minimum.
int cmeasGetCycles(int code, int open, int shortDetect) {
  const int c = code & ~0x10;
  if (code == kMeasOff)
    return 0;
  if (in(c, {0, 6, 96, 102}))
    return 2 + 2 * open;
  if (in(c, {1, 33}))
    return 2 + open + shortDetect;
  if (in(c, {2, 34, 66, 98}))
    return 4 + 3 * open + shortDetect;
  if (in(c, {3, 35}))
    return 2 + 3 * open + shortDetect;
  if (in(c, {4, 7, 36, 39, 68}))
    return 4 + 2 * open;
  if (in(c, {32, 64}))
    return 2;
  return 0;
}

// Added once per input, not per cycle, and only with open detection on. Codes 1 and 33 take an
// extra cycle for that detection but no offset.
float cmeasGetCycleOffset(int code, int open) {
  if (!open || code == kMeasOff)
    return 0.0f;
  return in(code & ~0x10, {0, 2, 3, 4, 6, 7, 34, 35, 36, 39, 66, 68, 96, 98, 102}) ? 0.035f : 0.0f;
}

float cmeasCalcMinSettlingTime(const DeviceConfig *record) {
  if (cdevinfoGetDeviceType(record) == 0x300)
    return adconfCalcMinSettlingTime(record);
  const PaviInputConfig &in1 = record->pars.input;
  const int o1 = (in1.flags & kOpenDetect1) ? 1 : 0, s1 = (in1.flags & kShortDetect1) ? 1 : 0;
  const int o2 = (in1.flags & kOpenDetect2) ? 1 : 0, s2 = (in1.flags & kShortDetect2) ? 1 : 0;
  // The limit check computes this before it clamps the frequency: compute with the value it
  // is about to set, so a record with 0 Hz (or NaN) gets a finite minimum.
  const float f = core::clampToRange(in1.frequency, 10.0f, 100.0f);
  // Three times the cycles over the frequency, plus the offset. Code 4 with open detection at 10
  // Hz needs 3 * 6 / 10 + 0.035 = 1.835; with the other input off, that is the whole minimum.
  const float t1 =
      static_cast<float>(3 * cmeasGetCycles(in1.measType1, o1, s1)) / f + cmeasGetCycleOffset(in1.measType1, o1);
  const float t2 =
      static_cast<float>(3 * cmeasGetCycles(in1.measType2, o2, s2)) / f + cmeasGetCycleOffset(in1.measType2, o2);
  return t1 + t2;
}

namespace {

// The input block's bytes and floats by offset; the flags word (52-53) is stored low byte first.
struct ByteField {
  int offset;
  std::uint8_t PaviInputConfig::*member;
};
struct FloatField {
  int offset;
  float PaviInputConfig::*member;
};
using In = PaviInputConfig;
// The second input repeats the first one's layout 22 bytes further on; the frequency, settling
// time and flags from 44 on are shared. Reading and writing both use these tables, so an offset
// changed here moves in both directions.
constexpr ByteField kInputBytes[] = {
    {0, &In::measType1}, {1, &In::sensorType1}, {22, &In::measType2}, {23, &In::sensorType2}};
constexpr FloatField kInputFloats[] = {{2, &In::rangeStart1},   {6, &In::rangeEnd1},   {10, &In::factor1},
                                       {14, &In::sensorValue1}, {18, &In::reference1}, {24, &In::rangeStart2},
                                       {28, &In::rangeEnd2},    {32, &In::factor2},    {36, &In::sensorValue2},
                                       {40, &In::reference2},   {44, &In::frequency},  {48, &In::settlingTime}};

} // namespace

// Takes the values as they come, without any limit check. The buffer must hold at least 54 bytes.
void cmeasGetParsFromBuffer(DeviceConfig *record, const unsigned char *b) {
  PaviInputConfig &c = record->pars.input;
  for (const ByteField &f : kInputBytes)
    c.*f.member = b[f.offset];
  // Offsets such as 2 and 6 are not multiples of four, so the floats are copied bytewise instead
  // of through a float pointer. Their bytes keep the host's order.
  for (const FloatField &f : kInputFloats)
    std::memcpy(&(c.*f.member), b + f.offset, 4);
  c.flags = static_cast<std::uint16_t>(b[52] | (b[53] << 8));
}

void cmeasSetParsToBuffer(const DeviceConfig *record, unsigned char *b) {
  const PaviInputConfig &c = record->pars.input;
  for (const ByteField &f : kInputBytes)
    b[f.offset] = c.*f.member;
  for (const FloatField &f : kInputFloats)
    std::memcpy(b + f.offset, &(c.*f.member), 4);
  b[52] = static_cast<unsigned char>(c.flags & 0xFF);
  b[53] = static_cast<unsigned char>(c.flags >> 8);
}

// On a negative result the record keeps its former values, and the code goes back to the caller.
// The length is passed as half the byte count.
int cmeasReadData(DeviceConfig *record) {
  unsigned char block[kInputBlockBytes] = {};
  const int rc =
      configReadData(record->DeviceID, utilsGetDevAddr(record), kInputBlockRegister + 1, kInputBlockBytes / 2, block);
  if (rc >= 0)
    cmeasGetParsFromBuffer(record, block);
  return rc;
}

// Sends the record as it stands; cmeasCheckLimits is not run here, so a caller that wants the
// limits held must run it first.
int cmeasWriteData(DeviceConfig *record) {
  unsigned char block[kInputBlockBytes] = {};
  cmeasSetParsToBuffer(record, block);
  return configWriteData(record->DeviceID, utilsGetDevAddr(record), kInputBlockRegister + 1, kInputBlockBytes / 2,
                         block);
}

} // namespace qxm::pavi
