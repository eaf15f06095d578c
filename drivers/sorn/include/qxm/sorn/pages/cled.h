#pragma once
// The LED page of a Sorn device: the block of the two assignable LEDs A and B (registers
// 5100-5133), their twelve functions and designations, on the notebook's page CLED.
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace qxm::sorn {

struct DeviceConfig;

inline constexpr int kLedTextSize = 32;
inline constexpr int kLedFunctions = 12;

struct SornLedConfig {
  std::uint16_t functionMaskA; // bit n: function n (0-11) lights LED A
  std::uint16_t functionMaskB;
  char textA[kLedTextSize]; // at most 31 characters, zero-terminated
  char textB[kLedTextSize];
};
static_assert(sizeof(SornLedConfig) == 68 && offsetof(SornLedConfig, textA) == 4 &&
              offsetof(SornLedConfig, textB) == 36);

inline constexpr int kLedRegister = 5100;
inline constexpr int kLedRegisters = 34;

extern const ParInfo cledParamInfo[];
extern const int cledParamInfoSize;

// The designation of LED A (led 0) or B (led 1): at most its 31 characters, whatever its 32
// bytes hold; empty for any other led.
std::string cledDesignation(const DeviceConfig &r, int led);

// The ids of CLED_BA0..CLED_BA11 (CLED_BB0..CLED_BB11) in bit order, taken from the control
// globals at each call.
int *cledGetChkListA();
int *cledGetChkListB();
void cledSetDefaultValue(DeviceConfig &r);
// Both designations end within their 32 bytes.
void cledCheckLimits(DeviceConfig &r);
// The function rows the variant lacks are dimmed (their boxes keep their values).
void cledVisibleControls(DeviceConfig &r);
int cledGetCheckBoxValues(int panel, const int controls[kLedFunctions]);
void cledSetCheckBoxValues(int panel, int mask, const int controls[kLedFunctions]);
void cledSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
// The 68 bytes into the block; each designation then ends within its 32 bytes.
void cledGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
int cledReadData(DeviceConfig &r);
int cledWriteData(DeviceConfig &r);
int cledGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
void cledUpdateLanguage(DeviceConfig &r);
void cledSetConfigToPanel(DeviceConfig &r);
void cledGetConfigFromPanel(DeviceConfig &r, int control);
int cledHelp(int event, int eventData1, int eventData2, int control);
// The function text of bit 0-11 ("USB Rx", "Relais 1", ...); text untouched for other bits.
void cledGetFunctionString(int bit, std::string &text);
// "x" when the bit (0-15) is set in the mask, else "-".
void cledGetFunction(int mask, int bit, char *text);

} // namespace qxm::sorn
