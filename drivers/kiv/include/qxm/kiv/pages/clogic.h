#pragma once
// The 32 logic paths of a Kiv device: the block (registers 3100-3916, the parameter set's
// 1,634-byte row at offset 1344), its codes, repair, transfer and parameter texts; the logic
// page CLOGIC (one path at a time) and the source lists of its three inputs and the common
// reset source.
//
// For the pages that name logic paths (limits, digital inputs and outputs, mean values, the
// clock): after they change what a path may use, clogicCheckValidLimits /
// clogicCheckDigitalInputs take away the sources that went, clogicCheckLimits repairs the
// whole block, clogicSetInputs rebuilds the page's source lists for what is now offered, and
// clogicSetConfigToPanel shows the selected path again. Each does nothing to a panel that
// was not built.
#include <cstddef>
#include <cstdint>
#include <string>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kLogicPaths = 32;
inline constexpr int kLogicTextSize = 20;

// Path p (0-31) is shown to the user as path p + 1. The record holds the same image.
struct KivLogicBlock {
  char onText[kLogicPaths][kLogicTextSize] = {};  // text of the switch-on; at most 19 stored
  char offText[kLogicPaths][kLogicTextSize] = {}; // text of the switch-off
  std::uint8_t input1[kLogicPaths] = {};          // KivLogicSourceCode
  std::uint8_t input2[kLogicPaths] = {};
  std::uint8_t input3[kLogicPaths] = {};
  std::uint8_t gate[kLogicPaths] = {};      // LogicGateCode
  std::uint8_t follow[kLogicPaths] = {};    // KivLogicFollowFlags
  std::uint8_t output[kLogicPaths] = {};    // 0 none, 1-12 digital-output channel slot × 3 + channel + 1
  std::uint16_t delayOn[kLogicPaths] = {};  // ms, 0-65000
  std::uint16_t delayOff[kLogicPaths] = {}; // ms, 0-65000
  std::uint8_t state[kLogicPaths] = {};     // KivLogicStateFlags
  std::uint16_t quittSource = 0;            // KivLogicSourceCode of the common reset, low byte
};
static_assert(sizeof(KivLogicBlock) == 1634);
static_assert(offsetof(KivLogicBlock, input1) == 1280 && offsetof(KivLogicBlock, gate) == 1376 &&
              offsetof(KivLogicBlock, delayOn) == 1472 && offsetof(KivLogicBlock, state) == 1600 &&
              offsetof(KivLogicBlock, quittSource) == 1632);

inline constexpr int kLogicRegister = 3100, kLogicRegisters = 817;

// KivLogicSourceCode: 0-63 limit n + 1, 64-75 digital-input channel slot × 3 + channel, 76-87
// bus state preset, 88-119 result of path code − 87, 254 constant 0 (not in use), 255
// constant 1; 120-253 count as constant 0.
inline constexpr int kSourceDin = 64, kSourceBus = 76, kSourcePath = 88, kSourceEnd = 120;
inline constexpr std::uint8_t kSourceZero = 254, kSourceOne = 255;
enum KivLogicSourceKind : int { kKindConst = 0, kKindLimit = 1, kKindDin = 2, kKindBus = 3, kKindPath = 4 };

// LogicGateCode: the gate's truth table over the three inputs (bit k = output of pattern k).
enum LogicGateCode : int {
  kGateAnd = 128,
  kGateOr = 254,
  kGateXor = 150,
  kGateNand = 127,
  kGateNor = 1,
  kGateNxor = 105
};

// KivLogicFollowFlags.
inline constexpr std::uint8_t kFollowEv = 0x01, kFollowAlrm = 0x02, kFollowRel1 = 0x04, kFollowRel2 = 0x08,
                              kFollowDout = 0x10, kFollowDist = 0x20;
// KivLogicStateFlags: reset by the common source, the initial value, alarm.
inline constexpr std::uint8_t kStateQuitt = 0x01, kStateReset = 0x02, kStateAlarm = 0x04;

// ---- the block ----
void clogicSetParsToBuffer(DeviceConfig *record, char *block);
void clogicGetParsFromBuffer(DeviceConfig *record, const char *block);
// Registers 3100-3916 into the record, then repaired; a failed read changes nothing.
int clogicReadData(DeviceConfig *record);
int clogicWriteData(DeviceConfig *record);
// Repairs the whole block: delays, outputs (a fitted digital-output channel, the lowest path
// keeps a shared one), gates, inputs of a kind the device offers none of, relays without the
// relay option.
void clogicCheckLimits(DeviceConfig *record);
// Inputs naming a limit that is not valid become 254.
void clogicCheckValidLimits(DeviceConfig *record);
// Inputs naming a digital-input channel that is no state input become 254.
void clogicCheckDigitalInputs(DeviceConfig *record);
// 1 when path (0-31) can serve as a source of the selected path (path -1: whether any can).
int clogicValid(const DeviceConfig *record, int path);
// The initial-value flag of path from its gate (1 for NAND, NOR and NXOR).
void clocigSetInitialState(DeviceConfig *record, int path);
KivLogicSourceKind clogicGetSourceKind(int code);

// The text of descriptor entry 0-74 (path 0-31 of an array entry, -1 all 32 joined by ", ";
// cut between entries to the host's buffer of kKivParamTextBytes).
inline constexpr std::size_t kKivParamTextBytes = 3000;
int clogicGetParamValue(DeviceConfig *record, int parameter, int path, char *text);
// Each appends to text (of kKivParamTextBytes): one entry (path >= 0) or all 32 joined by ", ".
void GetSourceString(int code, char *text);
// Digital-input channel n (1-12) as "I/O <module>, C<channel>", both counted from 1.
std::string clogicDinChannelText(int n);
void clogicGetInputString(const std::uint8_t *codes, int path, char *text);
void clogicGetLogicString(const std::uint8_t *gates, int path, char *text);
void clogicGetFollowString(const std::uint8_t *follow, int path, char *text);
void clogicGetDoutString(const DeviceConfig *record, const std::uint8_t *outputs, int path, char *text);
void clogicGetDelayString(const std::uint16_t *delays, int path, char *text);
void clogicGetStateString(const std::uint8_t *states, int path, char *text);

// ---- the page ----
int BuildCLOGIC(int parent);
// The page into the selected path, repaired; the digital-output pages follow.
int clogicGetConfigFromPanel(DeviceConfig *record, int control);
// Shows the selected path (record->page.logicIndex).
void clogicSetConfigToPanel(DeviceConfig *record);
void clogicIncIndex(DeviceConfig *record);
void clogicDecIndex(DeviceConfig *record);
// The path that drives relay 1 (CLOGIC_LS1STR) or 2 (CLOGIC_LS2STR) becomes the selected one.
void clogicSetRelaisIndex(DeviceConfig *record, int control);
// The gate on the page and of the selected path becomes its inverse.
void clogicInvertLogic(DeviceConfig *record);
// Relay 1, relay 2 and the digital output stay exclusive on the page.
void clogicGetFollow(DeviceConfig *record, int control);
// Every other path with path's output loses it; every other path loses the relays path holds.
void clogicClearDout(DeviceConfig *record, int path);
void clogicClearRelais(DeviceConfig *record, int path);
void clogicShowSelectedLs(DeviceConfig *record);
void CreateDoutListControl(DeviceConfig *record);
void clogicVisibleControls(DeviceConfig *record);
int clogicHelp(int event, int eventData1, int eventData2, int control);
void clogicUpdateLanguage(DeviceConfig *record);

// ---- the source lists (source 0-2: inputs 1-3 of the selected path, 3: the reset source) ----
// Rebuilds both lists of a source for the kind of its stored code; 1 when the kind offers
// nothing and the source went back to constant 0.
int clogicNewInputIndexList(DeviceConfig *record, int kindList, int indexList, int source);
void clogicCreateNewInputIndexList(DeviceConfig *record);
void clogicSetInputs(DeviceConfig *record);
// The code the two lists of a source select; the lists from the stored code.
int GetInputType(DeviceConfig *record, int source);
void SetInputType(DeviceConfig *record, int source);
// Inputs not in use take the gate's neutral constant (only for the kind lists, the gate and
// the invert button).
void clogicSetDefaultInput(DeviceConfig *record, int control);
// Entry position of a list: a word ("(%s)" when not available), a word with a suffix, two
// words "%s / %s"; the value is the position. Nothing changes without the word's text.
void SetListItem(int panel, int list, int position, int word, int available);
void SetListItemString(int panel, int list, int position, int word, const char *suffix, int available);
void SetListItemCombined(int panel, int list, int position, int word1, int word2);

} // namespace qxm::kiv
