#pragma once
// Logic paths and device displays of a Kiv device.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kLogicPaths = 32;

// Registers 3100-3916; the parameter set's 1,634-byte row.
struct KivLogicBlock {
  char text[2 * kLogicPaths][20] = {}; // path i: ON text 2i, OFF text 2i + 1
  std::uint8_t input[3][kLogicPaths] = {};
  std::uint8_t operation[kLogicPaths] = {};
  std::uint8_t flags[kLogicPaths] = {};
  std::uint8_t output[kLogicPaths] = {};
  std::uint16_t onDelay[kLogicPaths] = {};
  std::uint16_t offDelay[kLogicPaths] = {};
  std::uint8_t initial[kLogicPaths] = {};
  std::uint16_t source = 0;
};
static_assert(sizeof(KivLogicBlock) == 1634);

void clogicSetParsToBuffer(DeviceConfig *record, char *block);
// The logic inputs' lists follow the inputs the device offers (the clock's sync input among
// them).
void clogicSetInputs(DeviceConfig *record);
void clogicGetParsFromBuffer(DeviceConfig *record, const char *block);
int clogicGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
int clogicGetConfigFromPanel(DeviceConfig *record, int control);
void clogicSetConfigToPanel(DeviceConfig *record);
int clogicReadData(DeviceConfig *record);
int clogicWriteData(DeviceConfig *record);
void clogicUpdateLanguage(DeviceConfig *record);
int clogicHelp(int event, int eventData1, int eventData2, int control);
void clogicInvertLogic(DeviceConfig *record);
// The follow-up flags of the current logic path from the page.
void clogicGetFollow(DeviceConfig *record, int control);
// The current logic path (page.logicIndex) one up or down.
void clogicIncIndex(DeviceConfig *record);
void clogicDecIndex(DeviceConfig *record);
// The path that drives relay 1 (CLOGIC_LS1STR) or 2 (CLOGIC_LS2STR) becomes the current one.
void clogicSetRelaisIndex(DeviceConfig *record, int control);
// Logic functions naming a limit that is no longer valid are corrected.
void clogicCheckValidLimits(DeviceConfig *record);
void clogicCheckLimits(DeviceConfig *record);
int BuildCLOGIC(int parent);

} // namespace qxm::kiv
namespace qxm::kiv {
// Logic inputs naming digital-input channels that can no longer be one become "no input".
void clogicCheckDigitalInputs(DeviceConfig *record);
} // namespace qxm::kiv
