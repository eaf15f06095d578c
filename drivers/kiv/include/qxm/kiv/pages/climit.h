#pragma once
// Limit-value configuration of a Kiv device: the 64 limits (a quantity with a switch-on and a
// switch-off threshold), their rule, their table on the page CLIMIT and the quantity menu.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kLimits = 64;
inline constexpr int kLimitRegister = 2700;
inline constexpr int kLimitHelp = 1569;
// 100 % of a quantity's nominal value in a threshold.
inline constexpr int kLimitFullScale = 16384;

// Registers 2700-2955; the parameter set's 512-byte row. A threshold t stands for
// t / 16384 of the quantity's nominal value (an analog input: the module's input code).
struct KivLimitBlock {
  std::uint16_t type[kLimits] = {};
  std::uint16_t offset[kLimits] = {};
  std::int16_t on[kLimits] = {};
  std::int16_t off[kLimits] = {};
};
static_assert(sizeof(KivLimitBlock) == 512);

// The quantity popup menu of a record: ids of what was built, 0 where no item was made.
// Measured-value position p 0-43 is quantity (1, 2p), 44-50 is (2, p - 44); analog input,
// mean-group-1 and mean-group-2 position p is (16, 2p), (13, 2p), (14, 2p).
struct KivLimitMenu {
  int bar = -1;
  int menu = -1;
  int noneItem = 0;
  int groupItem[4] = {};
  int subMenu[4] = {};
  int measItem[52] = {};
  int analogItem[8] = {};
  int mean1Item[24] = {};
  int mean2Item[24] = {};
};

// ---- the block ----

void climitSetParsToBuffer(DeviceConfig *record, char *block);
// Takes the block as it is; the rule is the caller's (the device read applies it).
void climitGetParsFromBuffer(DeviceConfig *record, const char *block);
int climitReadData(DeviceConfig *record);
int climitWriteData(DeviceConfig *record);
// The rule: a quantity the device lacks becomes (0, 0); each threshold is held to -100 ..
// +100 % (0 .. for quantities that are never negative; 0 .. fmax / fnom for the system
// frequency). Returns the number of limits.
int climitCheckLimits(DeviceConfig *record);
// 1 when limit 0-63 names a quantity the device measures (limit < 0: whether any does; above
// 63: 0).
int climitValid(const DeviceConfig *record, int limit);

// ---- values ----

// A threshold as shown (the quantity's display prefix applied) and its unit code.
float climitValueAndUnitCode(DeviceConfig *record, int type, int offset, float raw, int *unitCode);
// A shown value back to its threshold: rounded half away from zero, held to the 16-bit range;
// 0 for a quantity without a nominal value; word (the threshold the record holds) for a value
// that is not a number.
std::int16_t climitThresholdOf(DeviceConfig *record, int type, int offset, float shown, std::int16_t word);
// "%7.2f  %s" of threshold index (0-63), or all 64 joined by ", " (index < 0), cut between
// entries to the host's text buffer (kKivParamTextBytes).
void climitGetValueStrings(DeviceConfig *record, const std::int16_t *values, int index, char *text);
// The text of entry `entry` of the block's parameter information: 1 the quantities' short
// names, 3 the switch-on and 4 the switch-off values; every other entry empty.
int climitGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);

// ---- the page ----

int BuildCLIMIT(int parent);
void climitSetConfigToPanel(DeviceConfig *record);
// Reads the thresholds of all rows (never the quantities), applies the rule and lets the
// logic page check its inputs. The control argument has no effect.
int climitGetConfigFromPanel(DeviceConfig *record, int control);
void climitUpdateLanguage(DeviceConfig *record);
int climitHelp(int event, int eventData1, int eventData2, int control);

// ---- the quantity menu ----

// Builds the menu anew from what the device measures now: the last menu call's result, the
// first negative one, or 0 without language words.
int climitInitMenu(DeviceConfig *record);
void climitDiscardMenu(DeviceConfig *record);
// 0 when the quantity menu is missing or no longer fits the device's quantities and means.
int climitMenuValid(DeviceConfig *record);
// Runs the menu at the last double click for limit page.limitRow and stores the choice; a
// dismissed menu leaves the limit and refreshes the logic page's input lists.
void climitMenuMeasType(DeviceConfig *record);

} // namespace qxm::kiv
