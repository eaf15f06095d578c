// The limit values' rules: display and device forms of a threshold by its source, the range of
// a source, the threshold and block checks, and the source texts.
#include "qxm/pavi/pages/limits.h"

#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/pages/matrix_range.h"
#include "qxm/pavi/pages/output.h"

#include <qxm/drivercore/shown_field.h>
#include <qxm/framework/wrap.h>

#include <array>

#include <cmath>
#include <cstdio>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

constexpr int kCodeMask = 0x07, kGradient = 0x80;
constexpr int kVariantPavic = 2;

int codeOf(int source) { return source & kCodeMask; }
int unit1(const DeviceConfig *r) { return cmeasGetUnitType(r->pars.input.measType1); }
int unit2(const DeviceConfig *r) { return cmeasGetUnitType(r->pars.input.measType2); }

// The meter's display prefix as a factor (the page's constant).
double prefixFactor(const DeviceConfig *r) {
  PaviMeterSettings s{};
  cmeterGetSettings(r, &s);
  return std::exp(static_cast<double>(s.siExponent) * 2.302585);
}

std::uint8_t *sourceOf(DeviceConfig *r, int index) {
  switch (index) {
  case 0: return &r->pars.limitsA.source[0];
  case 1: return &r->pars.limitsA.source[1];
  case 2: return &r->pars.limitsB.source[0];
  case 3: return &r->pars.limitsB.source[1];
  default: return nullptr;
  }
}

void combinationRange(const DeviceConfig *r, int code, float *low, float *high, int convert) {
  const PaviInputConfig &in = r->pars.input;
  const PaviMatrixConfig &m = r->pars.matrix;
  cmatrixGetScaledOutputRange(r, in.measType1, in.measType2, in.rangeStart1, in.rangeEnd1, in.factor1, m.offset1,
                              in.rangeStart2, in.rangeEnd2, in.factor2, m.offset2,
                              r->pars.matrixFunction[code == 3 ? 0 : 1], low, high, convert);
}

} // namespace

float climitCalcScaledValue(const DeviceConfig *r, float value, int source) {
  const PaviInputConfig &in = r->pars.input;
  switch (codeOf(source)) {
  case 0: return cmeasCalcScaledValue(value, 1);
  case 1: return cmeasCalcScaledValue(value, unit1(r));
  case 2: return cmeasCalcScaledValue(value, unit2(r));
  case 3: return cmatrixScaleMeas(in.measType1, in.measType2, r->pars.matrixFunction[0], value);
  case 4: return cmatrixScaleMeas(in.measType1, in.measType2, r->pars.matrixFunction[1], value);
  case 5:
  case 6: // a difference, without the offset of the temperature scale
    return cmeasCalcScaledValue(value, unit1(r)) - cmeasCalcScaledValue(0.0f, unit1(r));
  default: return static_cast<float>(static_cast<double>(value) / prefixFactor(r));
  }
}

float climitCalcUnScaledValue(const DeviceConfig *r, float value, int source) {
  const PaviInputConfig &in = r->pars.input;
  switch (codeOf(source)) {
  case 0: return 0.0f;
  case 1: return cmeasCalcUnScaledValue(value, unit1(r));
  case 2: return cmeasCalcUnScaledValue(value, unit2(r));
  case 3: return cmatrixUnScaleMeas(in.measType1, in.measType2, r->pars.matrixFunction[0], value);
  case 4: return cmatrixUnScaleMeas(in.measType1, in.measType2, r->pars.matrixFunction[1], value);
  case 5:
  case 6: return cmeasCalcUnScaledValue(value + cmeasCalcScaledValue(0.0f, unit1(r)), unit1(r));
  default: return static_cast<float>(static_cast<double>(value) * prefixFactor(r));
  }
}

namespace {

// The range of a source with the inputs' values taken through f1 and f2 (device form: as they
// are; display form: their display values) and the combination range with convert.
template <typename F1, typename F2>
void rangeOf(const DeviceConfig *r, int source, float *low, float *high, F1 f1, F2 f2, int convert) {
  const PaviInputConfig &in = r->pars.input;
  *low = 0.0f;
  *high = 100.0f;
  switch (codeOf(source)) {
  case 1:
    *low = f1(in.rangeStart1);
    *high = f1(in.rangeEnd1);
    break;
  case 2:
    *low = f2(in.rangeStart2);
    *high = f2(in.rangeEnd2);
    break;
  case 3:
  case 4: combinationRange(r, codeOf(source), low, high, convert); break;
  case 5:
    *low = f1(in.rangeStart1) - f2(in.rangeEnd2);
    *high = f1(in.rangeEnd1) - f2(in.rangeStart2);
    break;
  case 6:
    *low = f2(in.rangeStart2) - f1(in.rangeEnd1);
    *high = f2(in.rangeEnd2) - f1(in.rangeStart1);
    break;
  default: break;
  }
}

} // namespace

void climitGetLimitRange(const DeviceConfig *r, int source, float *low, float *high) {
  const auto same = [](float v) { return v; };
  rangeOf(r, source, low, high, same, same, 0);
}

void climitGetScaledLimitRange(const DeviceConfig *r, int source, float *low, float *high) {
  const PaviInputConfig &in = r->pars.input;
  rangeOf(
      r, source, low, high, [&](float v) { return cmeasScaleInput(v, in.measType1); },
      [&](float v) { return cmeasScaleInput(v, in.measType2); }, 1);
}

namespace {

// The range a threshold of a source is held to (device form).
void thresholdRange(const DeviceConfig *r, int source, float *low, float *high) {
  climitGetLimitRange(r, source, low, high);
  if (source & kGradient) {
    const float span = *high - *low;
    *low = -span;
    *high = span;
  }
  if (codeOf(source) == 7) {
    *low = 0.0f;
    *high = static_cast<float>(std::exp(r->pars.meterExponent * 2.302585092994) * 4294967295.0);
  }
}

struct Thresholds {
  std::uint8_t *source;
  float *on, *off;
};

std::array<Thresholds, 4> thresholdsOf(DeviceConfig *r) {
  PaviLimitConfigA &a = r->pars.limitsA;
  PaviLimitConfigB &b = r->pars.limitsB;
  return {{{&a.source[0], &a.on1, &a.off1},
           {&a.source[1], &a.on2, &a.off2},
           {&b.source[0], &b.on3, &b.off3},
           {&b.source[1], &b.on4, &b.off4}}};
}

} // namespace

void climitCheckLimitrange(const DeviceConfig *r, int source, float *switchOn, float *switchOff) {
  float low = 0, high = 0;
  thresholdRange(r, source, &low, &high);
  utilsCheckFloatLimit(low, high, switchOn);
  utilsCheckFloatLimit(low, high, switchOff);
}

void climitHoldThresholds(DeviceConfig *r, unsigned held) {
  const auto limits = thresholdsOf(r);
  for (int i = 0; i < 4; ++i) {
    float low = 0, high = 0;
    thresholdRange(r, *limits[i].source, &low, &high);
    if (!std::isfinite(low) || !std::isfinite(high))
      continue; // a source without a range (an input the device holds none for) bounds nothing
    const unsigned bits = climitThresholdBits(i);
    for (float *t : {limits[i].on, limits[i].off}) {
      const unsigned bit = bits & (t == limits[i].on ? 0x55u : 0xAAu);
      if ((held & bit) || !std::isfinite(*t))
        utilsCheckFloatLimit(low, high, t);
    }
  }
}

unsigned climitThresholdsWithOtherRange(const DeviceConfig *before, const DeviceConfig *after) {
  using drivercore::sameBits;
  const auto was = thresholdsOf(const_cast<DeviceConfig *>(before));
  const auto now = thresholdsOf(const_cast<DeviceConfig *>(after));
  unsigned moved = 0;
  for (int i = 0; i < 4; ++i) {
    float lowWas = 0, highWas = 0, low = 0, high = 0;
    thresholdRange(before, *was[i].source, &lowWas, &highWas);
    thresholdRange(after, *now[i].source, &low, &high);
    if (*was[i].source != *now[i].source || !sameBits(lowWas, low) || !sameBits(highWas, high))
      moved |= climitThresholdBits(i);
  }
  return moved;
}

int climitGetLimitSource(const DeviceConfig *r, int index) {
  const std::uint8_t *s = sourceOf(const_cast<DeviceConfig *>(r), index);
  return s ? codeOf(*s) : 0;
}

void climitClearLimtiSource(DeviceConfig *r, int index) {
  if (std::uint8_t *s = sourceOf(r, index))
    *s = static_cast<std::uint8_t>(*s & ~kCodeMask);
}

void climitRaiseGradientTime(DeviceConfig *r) {
  const float minPeriod = 4.0f * r->pars.input.settlingTime;
  if (minPeriod > r->pars.gradientTime)
    r->pars.gradientTime = minPeriod;
}

void climitCheckLimits(DeviceConfig *r, SettlingCheck settling, unsigned heldThresholds) {
  PaviLimitConfigA &a = r->pars.limitsA;
  PaviLimitConfigB &b = r->pars.limitsB;
  if (settling == SettlingCheck::RaiseToMinimum)
    climitRaiseGradientTime(r);
  for (float *t : {&r->pars.gradientTime, &a.limitOnDelay, &a.limitOffDelay, &b.limitOnDelay, &b.limitOffDelay})
    calarmCheckTimerRange(r, t, settling);
  climitHoldThresholds(r, heldThresholds);
  if (((r->pars.typeWord >> 8) & 0xF) != kVariantPavic)
    b.source[0] = b.source[1] = 0;
  if (cmeterGetMeterSource(r) == 0)
    for (int i = 0; i < 4; ++i)
      if (climitGetLimitSource(r, i) == 7)
        climitClearLimtiSource(r, i);
}

int climitGetLimitSourceString(int code, char *text) {
  char input[fw::kLanguageTextSize] = {}, quantity[fw::kLanguageTextSize] = {}, meter[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(212, input, -1, 1) || !fw::cviGetLanguageString(545, quantity, -1, 1) ||
      !fw::cviGetLanguageString(362, meter, -1, 1))
    return 0;
  constexpr std::size_t n = kLimitSourceTextSize;
  switch (code & kCodeMask) {
  case 0: return std::snprintf(text, n, "---");
  case 1: return std::snprintf(text, n, "%s 1", input);
  case 2: return std::snprintf(text, n, "%s 2", input);
  case 3: return std::snprintf(text, n, "%s 1", quantity);
  case 4: return std::snprintf(text, n, "%s 2", quantity);
  case 5: return std::snprintf(text, n, "%s 1 - %s 2", input, input);
  case 6: return std::snprintf(text, n, "%s 2 - %s 1", input, input);
  default: return std::snprintf(text, n, "%s", meter);
  }
}

} // namespace qxm::pavi
