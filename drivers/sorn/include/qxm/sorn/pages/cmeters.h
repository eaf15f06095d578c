#pragma once
// The meter block of a Sorn device: 32 measured types and 32 attribute bytes (registers
// 5000-5047), and 32 exponents (registers 250-281).
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::sorn {

struct DeviceConfig;

inline constexpr int kMeterCount = 32;

struct SornMetersPars {
  std::uint16_t meterType[kMeterCount];
  std::uint8_t meterAttr[kMeterCount];
  std::int16_t meterExp[kMeterCount]; // two's complement, -3 .. 9
};
static_assert(sizeof(SornMetersPars) == 160 && offsetof(SornMetersPars, meterAttr) == 64 &&
              offsetof(SornMetersPars, meterExp) == 96);

inline constexpr int kMetersRegister = 5000;
inline constexpr int kMetersRegisters = 48;
inline constexpr int kMeterExpRegister = 250;
inline constexpr int kMeterExpRegisters = 32;

extern const ParInfo cmetersParamInfo[];
extern const int cmetersParamInfoSize;
extern const ParInfo cmetersExpParamInfo[];
extern const int cmetersExpParamInfoSize;

void cmetersSetDefaultValue(DeviceConfig &r);
void cmetersCheckLimits(DeviceConfig &r);
void cmetersSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cmetersGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
void cmetersSetExponentsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cmetersGetExponentsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
int cmetersReadData(DeviceConfig &r);
int cmetersWriteData(DeviceConfig &r);
// Index 0 empty, 1 the measured types, 2 the attributes.
int cmetersGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
// The exponent row: index 1 gives the exponents, "%d" joined by ", " (subIndex < 0) or one.
int cmetersGetExpParamValue(DeviceConfig &r, int index, int subIndex, char *S);
void cmetersUpdateLanguage(DeviceConfig &r);
void cmetersSetConfigToPanel(DeviceConfig &r);
void cmetersGetConfigFromPanelA(DeviceConfig &r, int control);
void cmetersGetConfigFromPanelB(DeviceConfig &r, int control);

// The unit code of what meter (0-31) counts: the time integral of its measured type's unit
// (Wh of W, varh of var), 127 for a meter not in use or a unit without an integral.
std::uint16_t cmeterGetUnitCode(const DeviceConfig &r, int meter);
// The tariff list: item 0 word 981 ("kein Tarif") with value 0, item n (1-15) "%s %d" of word
// 582 and n with value n; a value of 0 or more then selects the item of its low four bits.
void cmetersSetTariffControl(DeviceConfig &r, int panel, int control, int value);

} // namespace qxm::sorn
