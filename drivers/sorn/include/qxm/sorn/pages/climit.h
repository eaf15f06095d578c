#pragma once
// The limit block of a Sorn device (registers 4200-4239).
#include <qxm/abi/params.h>
#include <qxm/page_rules/quantity_menu.h>

#include <cstddef>
#include <cstdint>

namespace qxm::sorn {

struct DeviceConfig;

struct SornLimitPars {
  std::uint16_t measType[8];
  float onValue[8];
  float offValue[8];
};
static_assert(sizeof(SornLimitPars) == 80 && offsetof(SornLimitPars, onValue) == 16 &&
              offsetof(SornLimitPars, offValue) == 48);

inline constexpr int kLimitRegister = 4200;
inline constexpr int kLimitRegisters = 40;

extern const ParInfo climitParamInfo[];
extern const int climitParamInfoSize;

inline constexpr int kLimitEntries = 8;

void climitSetDefaultValue(DeviceConfig &r);
// Invalid codes to 0, then both thresholds into the quantity's primary range (NaN stays).
void climitCheckLimits(DeviceConfig &r);
void climitSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void climitGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
int climitReadData(DeviceConfig &r);
int climitWriteData(DeviceConfig &r);
int climitGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
// The display text of one value (element 0-7) or all eight (element < 0, ", " between).
void climitGetValueStrings(const DeviceConfig &r, const float values[8], int element, char *text);
void climitUpdateLanguage(DeviceConfig &r);
void climitSetConfigToPanel(DeviceConfig &r);
void climitGetConfigFromPanel(DeviceConfig &r, int control);
int climitHelp(int event, int eventData1, int eventData2, int control);
// n 0-7: 1 when limit n names a valid quantity other than 0; n < 0: how many do; n > 7: 0.
int climitValid(const DeviceConfig &r, int n);
// Bit n for every limit whose code is not 0, valid or not.
int climitGetAvailableLimitMask(const DeviceConfig &r);

// ---- the quantity menu ----
// The menu's groups: the basic quantities (word 545), the mean and trend values (word 358).
const page_rules::QuantityMenuLayout &climitMenuLayout();
// Built anew: >= 0, 0 when a word is missing, a menu call's negative result.
int climitInitMenu(DeviceConfig &r);
void climitDiscardMenu(DeviceConfig &r);
int climitMenuValid(const DeviceConfig &r);
int climitGetMeasTypeFromMenu(const DeviceConfig &r, int item);
// The quantity menu for limit n at the mouse; chosen or not, the dependent pages are checked.
// Nothing before the menu's first build.
void climitMenuMeasType(DeviceConfig &r, int n);

} // namespace qxm::sorn
