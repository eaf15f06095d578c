// The meter's derived quantities (source end value, rollover time, pulse-rate limit), its
// check and its parameter texts.
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/pages/matrix_range.h"
#include "qxm/pavi/core/paramtext.h"

#include <qxm/core/range.h>
#include <qxm/framework/wrap.h>

#include <cmath>
#include <cstdio>

namespace qxm::pavi {

namespace fw = qxm::framework;

float cmeterGetSourceEndValue(const DeviceConfig *r, const PaviMeterSettings *s) {
  float lower = 0.0f, upper = 100.0f;
  if (s->source == 1 || s->source == 2) {
    const PaviInputConfig &in = r->pars.input;
    const PaviMatrixConfig &m = r->pars.matrix;
    cmatrixGetScaledOutputRange(r, in.measType1, in.measType2, in.rangeStart1, in.rangeEnd1, in.factor1, m.offset1,
                                in.rangeStart2, in.rangeEnd2, in.factor2, m.offset2,
                                r->pars.matrixFunction[s->source - 1], &lower, &upper, 1);
  }
  return upper;
}

double cmeterCalcRollover(const DeviceConfig *r, const PaviMeterSettings *s) {
  const double rate = static_cast<double>(cmeterGetSourceEndValue(r, s)) * cmeterGetTimeFactor(s) *
                      std::pow(10.0, -static_cast<double>(s->exponent));
  return 4294967295.0 / rate;
}

double cmeterCalcPulseRateLimit(const DeviceConfig *r, const PaviMeterSettings *s) {
  const double display = static_cast<double>(cmeterGetSourceEndValue(r, s)) * cmeterGetTimeFactor(s) *
                         std::pow(10.0, -static_cast<double>(s->siExponent));
  const double limit = (cmeterGetFactor(s->pulseFactor) / display) / (2.0 * s->pulseWidth / 1000.0);
  // A limit that is no number (a source range that is none) stays one, and the check then
  // leaves the pulse rate alone: clamped, it became 0 and the check set the rate to 0.
  if (std::isnan(limit))
    return limit;
  return core::clampToRange(limit, 0.0, 65535.0);
}

void cmeterCheckLimits(DeviceConfig *r, PaviMeterSettings *s) {
  const double limit = cmeterCalcPulseRateLimit(r, s); // with the width as it came
  if (s->pulseWidth < 30)
    s->pulseWidth = 30;
  else if (s->pulseWidth > 250)
    s->pulseWidth = 250;
  if (static_cast<double>(r->pars.meter.pulseLimit) > limit)
    r->pars.meter.pulseLimit = static_cast<std::uint16_t>(std::trunc(limit));
  if (!cdevinfoHasSSR(r) || s->mode == 12 || !cdevinfoHasMeter(r))
    s->pulseActive = 0;
}

void cmeterCheckMeterLimits(DeviceConfig *r) {
  PaviMeterSettings s{};
  cmeterGetSettings(r, &s);
  cmeterCheckLimits(r, &s);
  cmeterSetSettings(r, &s);
}

void cmeterGetSourceString(unsigned word, char *text) {
  char quantity[fw::kLanguageTextSize] = {};
  switch (word & 3) {
  case 0: std::snprintf(text, kParamTextSize, "---"); break;
  case 1:
  case 2:
    if (fw::cviGetLanguageString(545, quantity, -1, 1))
      std::snprintf(text, kParamTextSize, "%s %u", quantity, word & 3);
    break;
  default: break;
  }
}

void cmeterGetModeString(unsigned word, char *text) {
  char up[fw::kLanguageTextSize] = {}, down[fw::kLanguageTextSize] = {};
  const unsigned mode = word & 12;
  if (mode == 0) {
    std::snprintf(text, kParamTextSize, "---");
    return;
  }
  const bool haveUp = (mode & 4) == 0 || fw::cviGetLanguageString(970, up, -1, 1);
  const bool haveDown = (mode & 8) == 0 || fw::cviGetLanguageString(971, down, -1, 1);
  if (!haveUp || !haveDown)
    return; // a missing word leaves the text empty
  if (mode == 4)
    std::snprintf(text, kParamTextSize, "%s", up);
  else if (mode == 8)
    std::snprintf(text, kParamTextSize, "%s", down);
  else
    std::snprintf(text, kParamTextSize, "%s + %s", up, down);
}

void cmeterGetSettingsString(int word, int field, char *text) {
  const unsigned w = static_cast<unsigned>(word);
  if (field == 0) {
    cmeterGetSourceString(w, text);
  } else if (field == 1) {
    const char *const modes[4] = {nullptr, "+", "-", "+/-"};
    if (const char *m = modes[(w & 12) >> 2])
      std::snprintf(text, kParamTextSize, "%s", m);
  } else if (field == 2) {
    const char *const bases[4] = {"s", "min", "h", nullptr};
    if (const char *b = bases[(w & 48) >> 4])
      std::snprintf(text, kParamTextSize, "%s", b);
  }
}

void cmeterGetPulseSettingsString(DeviceConfig *r, int field, char *text) {
  PaviMeterSettings s{};
  cmeterGetSettings(r, &s);
  if (field == 0)
    std::snprintf(text, kParamTextSize, "%d ms", static_cast<int>(s.pulseWidth));
  else if (field == 1)
    std::snprintf(text, kParamTextSize, "%s", s.pulseActive ? "active" : "inactive");
  else if (field == 2 && s.pulseFactor != 1536)
    std::snprintf(text, kParamTextSize, "%s", s.pulseFactor == 0 ? "1" : s.pulseFactor == 512 ? "1e3" : "1e6");
}

} // namespace qxm::pavi
