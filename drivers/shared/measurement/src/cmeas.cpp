/*
 * Answers basic questions about a device's configuration and picks frequency limits and decimal
 * prefixes for measured values. The meter checks build on the module type, whose lookup also
 * guards the position, so the later array accesses rely on it. The functions keep no state.
 */
#include "qxm/measurement/meas_config.h"

namespace qxm::measurement {

int cdevinfoGetModuleType(const MeasConfig &config, int position) {
  if (position < 0 || position >= kIoPositions)
    return kModuleNone;
  return config.moduleType[position] & 7;
}

int cdevinfoIsValidInputMeter(const MeasConfig &config, int position) {
  if (cdevinfoGetModuleType(config, position) != kModuleDigitalIn)
    return 0;
  // An entry holds position + 1, so 0 matches no position, and 5 takes position 4 out of the meter
  // inputs.
  for (std::uint8_t f : config.inputFunction)
    if (f == position + 1)
      return 0;
  const std::uint8_t flags = config.digital[position].flags;
  return (flags & 0x01) == 0 && (flags & 0x04) == 0 ? 1 : 0;
}

int cmoduleGetInputFunction(const MeasConfig &config, int position) {
  if (cdevinfoGetModuleType(config, position) != kModuleDigitalIn)
    return 0;
  return cdevinfoIsValidInputMeter(config, position) ? 2 : 1;
}

void cmeasGetFreqLimits(int code, float *lower, float *upper) {
  static constexpr float kLimits[7][2] = {{45, 65},   {10, 70},   {10, 140}, {15, 18.3f},
                                          {360, 440}, {720, 880}, {360, 880}};
  const int row = code >= 1 && code <= 6 ? code : 0;
  *lower = kLimits[row][0];
  *upper = kLimits[row][1];
}

// The limits sit just below each power of 1000, so 999.5 already takes index 1.
int cmeasCalcUnitIndex(float value, int flag) {
  if (value > 999000.0f)
    return 2;
  if (value > 999.0f)
    return 1;
  if (flag)
    return 0;
  if (value > 0.999f)
    return 0;
  if (value > 0.000999f)
    return -1;
  if (value > 9.99e-7f)
    return -2;
  if (value > 9.99e-10f)
    return -3;
  return -4;
}

int cmeasCalcPowerIndex(float voltage, float current) {
  static constexpr float kPowers[3] = {1.0f, 1000.0f, 1e6f};
  const int a = cmeasCalcUnitIndex(voltage, 1);
  const int b = cmeasCalcUnitIndex(current, 1);
  // Flag 1 keeps both indices within 0 to 2, as kPowers needs. For 20000 V and 200 A, a is 1 and b
  // is 0; 20 x 200 = 4000 exceeds 1000, giving index 2.
  const float product = (voltage / kPowers[a]) * (current / kPowers[b]);
  return product > 1000.0f ? a + b + 1 : a + b;
}

} // namespace qxm::measurement
