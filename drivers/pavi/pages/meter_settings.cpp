// The meter settings as the meter window and the limit pages use them: unpacked from the
// record's words, the display prefix and unit, and the write of a meter value as a count.
#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/image.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/core/units.h"

#include <qxm/abi/errors.h>

#include <qxm/framework/unit.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace qxm::pavi {

void cmeterGetTimeCode(PaviMeterSettings *s) {
  switch (s->timeBase) {
  case 0: s->timeUnitCode = 4; break;
  case 16: s->timeUnitCode = 1412; break;
  case 32: s->timeUnitCode = 1540; break;
  default: break;
  }
}

void cmeterGetPrecision(PaviMeterSettings *s) {
  static const int kPrefix[18] = {-6, -6, -6, -3, -3, -3, 0, 0, 0, 3, 3, 3, 6, 6, 6, 9, 9, 9};
  int index = s->exponent + 8;
  if (index < 0)
    index = 0;
  if (index > 17)
    index = 17;
  s->siExponent = kPrefix[index];
  s->siCode = static_cast<std::uint16_t>(framework::unitGetSiCodeFromExponent(s->siExponent));
  s->precision = static_cast<std::int16_t>(s->exponent - s->siExponent);
}

void cmeterGetSettings(const DeviceConfig *r, PaviMeterSettings *s) {
  const std::uint16_t word = r->pars.meter.settings, pulse = r->pars.meter.pulseSettings;
  s->source = word & 3;
  s->mode = word & 12;
  s->timeBase = word & 48;
  s->pulseWidth = pulse & 255;
  s->pulseActive = pulse & 256;
  s->pulseFactor = pulse & 1536;
  s->exponent = r->pars.meterExponent;
  cmeterGetTimeCode(s);
  cmeterGetPrecision(s);
}

void cmeterSetSettings(DeviceConfig *r, const PaviMeterSettings *s) {
  r->pars.meter.settings = static_cast<std::uint16_t>(s->source | s->mode | s->timeBase);
  r->pars.meter.pulseSettings = static_cast<std::uint16_t>(s->pulseWidth | s->pulseActive | s->pulseFactor);
  r->pars.meterExponent = s->exponent;
}

void cmeterGetExponent(PaviMeterSettings *s) {
  s->siCode = static_cast<std::uint16_t>(framework::unitGetSiCodeFromExponent(s->siExponent));
  s->exponent = static_cast<std::int16_t>(s->siExponent + s->precision);
}

double cmeterGetTimeFactor(const PaviMeterSettings *s) {
  switch (s->timeBase) {
  case 16: return 1.0 / 60.0;
  case 32: return 1.0 / 3600.0;
  default: return 1.0;
  }
}

double cmeterGetFactor(int pulseFactor) {
  switch (pulseFactor) {
  case 512: return 1000.0;
  case 1024: return 1000000.0;
  default: return 1.0;
  }
}

int cmeterGetMeterSource(const DeviceConfig *r) { return r->pars.meter.settings & 3; }

// Only a device with a meter gives pulses on relay 1. A firmware without one neither reads nor
// writes the meter's words: the record keeps an earlier device's pulse setting there, which
// took relay 1's alarm sources away on the next write.
int meterIsPulseActive(const DeviceConfig *r) {
  return cdevinfoHasMeter(r) && (r->pars.meter.pulseSettings & 256) != 0 ? 1 : 0;
}

void cmeterGetUnitString(const DeviceConfig *r, const PaviMeterSettings *s, char *text) {
  const int function = (s->source == 2 ? r->pars.matrixFunction[1] : r->pars.matrixFunction[0]) & 0x8F;
  char prefix[framework::kUnitTextSize] = {};
  framework::unitSiString(s->siCode, prefix);
  char unit[kUnitText] = {};
  if (function == 6)
    unitGetEnergyString(r->pars.matrix.unit1, r->pars.matrix.unit2, s->timeUnitCode, unit, sizeof unit);
  else
    unitGetProductString(function == 2 ? r->pars.matrix.unit2 : r->pars.matrix.unit1, s->timeUnitCode, unit,
                         sizeof unit);
  // The meter sample's field holds 52 bytes.
  const std::string full = std::string(prefix) + unit;
  const std::size_t n = std::min<std::size_t>(full.size(), 51);
  std::memcpy(text, full.data(), n);
  text[n] = 0;
}

int cmeterWriteValue(DeviceConfig *r, double value) {
  const double scaled = std::trunc(value / std::pow(10.0, r->pars.meterExponent));
  // A count that is not finite or does not fit 32 bits would write garbage into the meter.
  if (!std::isfinite(scaled) || scaled < -2147483648.0 || scaled > 2147483647.0)
    return QXM_ERR_BAD_PARAMETER;
  const auto count = static_cast<std::int32_t>(scaled);
  std::uint8_t words[4];
  std::memcpy(words, &count, 4); // little-endian: the low half first, to 399
  return configWriteData(r->DeviceID, utilsGetDevAddr(r), kRegMeterCount + 1, 2, words);
}

} // namespace qxm::pavi
