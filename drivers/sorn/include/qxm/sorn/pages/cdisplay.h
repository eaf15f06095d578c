#pragma once
// The display block of a Sorn device: 248 bytes in the record and the parameter buffer only
// (its registers overlap the security block's, so it never travels to the device).
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::sorn {

struct DeviceConfig;

#pragma pack(push, 2)
struct SornDisplayPars {
  std::uint8_t modeFlags;
  std::uint8_t brightness;
  std::uint16_t refreshTime; // ms
  std::int16_t utcOffset;    // minutes
  std::uint8_t remainTime;
  std::uint8_t backTime;
  std::uint8_t prefPage;
  std::uint8_t reserve1;
  std::uint16_t line1[20];
  std::uint16_t line2[20];
  std::uint16_t line3[20];
  std::uint16_t line4[20];
  std::uint32_t reserve2;
  std::uint16_t line4Meter;
  std::uint8_t visibility[72];
};
#pragma pack(pop)
static_assert(sizeof(SornDisplayPars) == 248 && offsetof(SornDisplayPars, line1) == 10 &&
              offsetof(SornDisplayPars, line4) == 130 && offsetof(SornDisplayPars, reserve2) == 170 &&
              offsetof(SornDisplayPars, line4Meter) == 174 && offsetof(SornDisplayPars, visibility) == 176);

extern const ParInfo cdisplayParamInfo[];
extern const int cdisplayParamInfoSize;

void cdisplaySetDefaultValue(DeviceConfig &r);
void cdisplayCheckLimits(DeviceConfig &r);
void cdisplaySetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cdisplayGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
int cdisplayGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
void cdisplayUpdateLanguage(DeviceConfig &r);
void cdisplaySetConfigToPanel(DeviceConfig &r);
void cdispparGetConfigFromPanel(DeviceConfig &r, int control);
void cdisplayDiscardMenu(DeviceConfig &r);
// Whether the device's LEDs blink until an alarm is acknowledged (never on a Sorn device), and
// the logic page's box of it (bit 5 of the mode flags) read and shown.
int cdisplayIsLedBlinkEnabled(const DeviceConfig &r);
void cdispparGetLedFromPanel(DeviceConfig &r);
void cdispparSetLedToPanel(DeviceConfig &r);

} // namespace qxm::sorn
