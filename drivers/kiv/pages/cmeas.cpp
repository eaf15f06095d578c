// The measurement-system block of a Kiv device: frequency coding, period steps, the primary
// ranges, the limits of every setting, the transformer arithmetic, the register transfer and
// the printout texts. Every value is a single-precision float where the block holds one.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/kiv/pages/param_text.h"
#include "whole_block.h"

#include <qxm/core/number_text.h>
#include <qxm/core/range.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace qxm::kiv {

namespace {

constexpr int kFirstRegister = 2200, kRegisters = 16;
constexpr unsigned kOptionVoltageCurrentInputs = 0x1000;
constexpr std::size_t kTextSize = 64;

float factorOf(int range) { return range == 5 || range == 6 ? 75.0f : 100.0f; }

// A NaN takes the lower limit: every ordered comparison fails on it, and a setting that is no
// number must not reach the device.
void atLeast(float &v, float low) {
  if (!(v >= low))
    v = low;
}
void atMost(float &v, float high) {
  if (v > high)
    v = high;
}
void within(float &v, float low, float high) {
  atLeast(v, low);
  atMost(v, high);
}

// The overload percentage the page shows: 100 × maximum / rated - 100.
float overload(float rated, float maximum) {
  return static_cast<float>(measurement::cmeasGetPercentAbove(rated, maximum));
}

// The overload percentages of the page: its two fields when it is built, else the record's.
void percentages(const DeviceConfig &r, float *pU, float *pI) {
  const int panel = r.notebook.cmeas;
  *pU = overload(r.p.meas.vtSecondary, r.p.meas.uRange);
  *pI = overload(r.p.meas.ctSecondary, r.p.meas.iRange);
  if (panel > 0 && CMEAS_UMAX > 0 && CMEAS_IMAX > 0) {
    GetCtrlVal(panel, CMEAS_UMAX, pU);
    GetCtrlVal(panel, CMEAS_IMAX, pI);
  }
}

float grown(float value, float percent) { return value * (percent + 100.0f) / 100.0f; }

// The settings word as the page's controls show it, member by member: 0 the frequency
// source ring, 1 "anticlockwise", 2 "interrupted signal", 3 the quadrant picture ring (its
// picture's number), 4 "unfiltered", 5 "fixed sampling frequency"; a box "On" or "Off".
void flagsText(unsigned flags, int member, char *text) {
  const auto word = [text](int w) {
    char s[qxm::framework::kLanguageTextSize] = "";
    qxm::framework::cviGetLanguageString(w, s, -1, 0);
    std::memcpy(text, s, kTextSize - 1); // a word longer than the cell is cut
    text[kTextSize - 1] = '\0';
  };
  const auto box = [&](bool on) { word(on ? 87 : 88); };
  switch (member) {
  case 0: {
    static const int kSources[] = {199, 200, 648};
    const unsigned source = flags & kMeasSource;
    if (source < 3)
      word(kSources[source]);
    else
      std::snprintf(text, kTextSize, "%u", source);
    break;
  }
  case 1: box(!(flags & kMeasClockwise)); break;
  case 2: box(flags & kMeasInterrupted); break;
  case 3: std::snprintf(text, kTextSize, "%d", (flags & kMeasQuadrant) ? 2 : 1); break;
  case 4: box(flags & kMeasUnfiltered); break;
  case 5: box(flags & kMeasConstFreq); break;
  default: std::snprintf(text, kTextSize, "%u", flags); break;
  }
}

} // namespace

float cmeasScaledBySecondary(float value, float ratio, float secondary) {
  if (!(secondary > 0.0f))
    return 0.0f;
  const float quotient = ratio / secondary;
  const float product = value * quotient;
  return std::isfinite(product) ? product : 0.0f;
}

double cmeasGetFrequence(const DeviceConfig *record) {
  return static_cast<double>(record->p.meas.frequency) / static_cast<double>(factorOf(cdefinfoGetFreqRange(record)));
}

void cmeasSetFrequence(DeviceConfig *record, float hz) {
  // Negative or not a number: 0.
  const float v = core::clampToRange(hz * factorOf(cdefinfoGetFreqRange(record)) + 0.5f, 0.0f, 65535.0f);
  record->p.meas.frequency = static_cast<std::uint16_t>(v);
}

int cmeasGetSystemPeriodSteps(const DeviceConfig *record) {
  static constexpr int kSteps[8] = {1, 1, 2, 1, 8, 16, 16, 1};
  return kSteps[cdefinfoGetFreqRange(record) & 7];
}

void cmeasGetUInenn(const DeviceConfig *record, float *voltage, float *current) {
  const KivMeasBlock &m = record->p.meas;
  *voltage = cmeasScaledBySecondary(m.vtPrimary, m.uRange, m.vtSecondary);
  *current = cmeasScaledBySecondary(m.ctPrimary, m.iRange, m.ctSecondary);
}

void cmeasCheckLimits(DeviceConfig *record) {
  KivMeasBlock &m = record->p.meas;
  atLeast(m.uRange, 50.0f);
  atLeast(m.vtSecondary, 50.0f);
  atMost(m.uRange, 1040.0f);
  atMost(m.vtSecondary, 1040.0f);
  atLeast(m.iRange, 0.1f);
  atLeast(m.ctSecondary, 0.1f);
  atMost(m.iRange, 10.0f);
  atMost(m.ctSecondary, 10.0f);
  within(m.vtPrimary, 50.0f, 1e9f);
  within(m.ctPrimary, 0.1f, 200000.0f);
  if (m.vtSecondary > m.uRange)
    m.vtSecondary = m.uRange;
  if (m.ctSecondary > m.iRange)
    m.ctSecondary = m.iRange;
  float low = 0, high = 0;
  cdefinfoGetFreqLimits(cdefinfoGetFreqRange(record), &low, &high);
  float hz = static_cast<float>(cmeasGetFrequence(record));
  if (hz < low)
    hz = low;
  if (hz > high)
    hz = high;
  cmeasSetFrequence(record, hz);
  if (m.rmsPeriods < 1)
    m.rmsPeriods = 1;
  if (m.rmsPeriods > 1024)
    m.rmsPeriods = 1024;
  if (m.ibTime < 1)
    m.ibTime = 1;
  if (m.ibTime > 60)
    m.ibTime = 60;
  if (m.flags & kMeasInterrupted)
    m.flags |= kMeasConstFreq;
}

void cmeasCalcWandlerValues(DeviceConfig *record, int changedControl) {
  KivMeasBlock &m = record->p.meas;
  float pU = 0, pI = 0;
  percentages(*record, &pU, &pI);
  float maxU = grown(m.vtSecondary, pU), maxI = grown(m.ctSecondary, pI);
  const float rangeU = grown(m.vtPrimary, pU), rangeI = grown(m.ctPrimary, pI);
  const auto is = [changedControl](int control) { return control > 0 && control == changedControl; };
  if (is(CMEAS_URPRIM))
    within(m.vtPrimary, 50.0f, 1e9f);
  else if (is(CMEAS_URSEC))
    within(m.vtSecondary, 50.0f, 1040.0f);
  else if (is(CMEAS_IRPRIM))
    within(m.ctPrimary, 0.1f, 200000.0f);
  else if (is(CMEAS_IRSEC))
    within(m.ctSecondary, 0.1f, 10.0f);
  atLeast(pU, 0.0f);
  atLeast(pI, 0.0f);
  if (maxU > 1040.0f) {
    maxU = 1040.0f;
    m.vtSecondary = 100.0f * 1040.0f / (pU + 100.0f);
  }
  if (rangeU > 1e9f)
    m.vtPrimary = 100.0f * 1e9f / (pU + 100.0f);
  if (maxI > 10.0f) {
    maxI = 10.0f;
    m.ctSecondary = 100.0f * 10.0f / (pI + 100.0f);
  }
  if (rangeI > 200000.0f)
    m.ctPrimary = 100.0f * 200000.0f / (pI + 100.0f);
  m.uRange = grown(m.vtSecondary, pU);
  m.iRange = grown(m.ctSecondary, pI);
}

void cmeasSetInputCurrentDefaults(DeviceConfig *record) {
  KivMeasBlock &m = record->p.meas;
  const bool volts = (record->p.ident.deviceOptions & kOptionVoltageCurrentInputs) != 0;
  m.ctPrimary = volts ? 30.0f : 5.0f;
  m.ctSecondary = volts ? 3.0f : 5.0f;
  m.iRange = volts ? 3.6f : 6.0f;
}

void cmeasSetParsToBuffer(DeviceConfig *record, char *block) { wholeblock::toBuffer<&KivParams::meas>(record, block); }

void cmeasGetParsFromBuffer(DeviceConfig *record, const char *block) {
  wholeblock::fromBuffer<&KivParams::meas>(record, block);
}

int cmeasReadData(DeviceConfig *record) {
  return wholeblock::read<&KivParams::meas, kFirstRegister, kRegisters>(record, cmeasCheckLimits);
}

int cmeasWriteData(DeviceConfig *record) {
  return wholeblock::write<&KivParams::meas, kFirstRegister, kRegisters>(record);
}

const char *cmeasPrimaryUnitText(bool voltage, int item) {
  static const char *const kVoltage[] = {"V", "kV", "MV"}, *const kCurrent[] = {"A", "kA"};
  if (voltage)
    return kVoltage[item >= 0 && item < 3 ? item : 0];
  return kCurrent[item >= 0 && item < 2 ? item : 0];
}

int cmeasGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text) {
  if (!paramTextEmptied(text) || !record)
    return 0;
  const KivMeasBlock &m = record->p.meas;
  // Each value as its field on the page shows it: two places, the unit beside the field (the
  // primaries' rings, line-to-neutral voltages where the page shows them, the current inputs'
  // volts); the ranges are the maximum secondary values the page shows.
  const CmeasShownValues v = cmeasShownValues(record);
  const char *secondaryCurrent = v.voltageCurrentInputs ? "V" : "A";
  const auto put = [text](float value, const char *unit) {
    std::snprintf(text, kTextSize, "%s %s", core::shownNumberText(static_cast<double>(value), 2).c_str(), unit);
  };
  switch (entry) {
  case 1: measurement::cmeasGetNetzformString(m.netForm, text); break;
  case 2: flagsText(m.flags, subIndex, text); break;
  case 3: put(static_cast<float>(cmeasGetFrequence(record)), "Hz"); break;
  case 4: put(v.uPrimary, cmeasPrimaryUnitText(true, v.uUnit)); break;
  case 5: put(v.uSecondary, "V"); break;
  case 6: put(v.iPrimary, cmeasPrimaryUnitText(false, v.iUnit)); break;
  case 7: put(v.iSecondary, secondaryCurrent); break;
  case 8: put(v.uMaxSecondary, "V"); break;
  case 9: put(v.iMaxSecondary, secondaryCurrent); break;
  case 10: std::snprintf(text, kTextSize, "%d", m.rmsPeriods); break;
  case 11: std::snprintf(text, kTextSize, "%d", m.ibTime); break;
  default: break;
  }
  return 0;
}

} // namespace qxm::kiv
