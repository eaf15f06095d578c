#pragma once
// Mean-value configuration of a Kiv device: the 128-byte block (registers 2600-2663), its
// check, the coupling with the digital-input channels, and the page CMEAN (firmware 260 on)
// with its lists, exchange, texts and help.
#include <cstddef>
#include <cstdint>
#include <string>

namespace qxm::kiv {

struct DeviceConfig;

// One mean group (t1, t2): twelve entries, each the quantity (type, offset) it averages and,
// for a power, its direction attribute (the `period` bytes: 1 import, 2 export, 4 inductive,
// 8 capacitive, 16 import - export, 0 none); the synchronisation input (0 none, 1-12 the
// digital-input channel n - 1 = slot × 3 + channel) and the interval in seconds.
struct KivMeanGroup {
  std::uint16_t type[12] = {};
  std::uint16_t offset[12] = {};
  std::uint8_t period[12] = {}; // the entries' attributes
  std::uint16_t sync = 0;
  std::uint16_t interval = 0;
};
static_assert(sizeof(KivMeanGroup) == 64);

// Registers 2600-2663; the parameter set's 128-byte row at bytes 300-427.
struct KivMeanBlock {
  KivMeanGroup group[2];
};
static_assert(sizeof(KivMeanBlock) == 128);

// The intervals the device takes, ascending (the items of the interval rings).
inline constexpr int kKivMeanIntervalCount = 21;
extern const std::uint16_t kKivMeanIntervals[kKivMeanIntervalCount];

// ---- the block ----

void cmeanSetParsToBuffer(DeviceConfig *record, char *block);
void cmeanGetParsFromBuffer(DeviceConfig *record, const char *block);
// Registers 2600-2663; a failed read leaves the record, a read block is checked.
int cmeanReadData(DeviceConfig *record);
int cmeanWriteData(DeviceConfig *record);
// Entries whose quantity the device lacks are emptied (their attribute stays); intervals are
// held to 1..3600 and moved down onto an allowed one.
void cmeanCheckLimits(DeviceConfig *record);
// 1 when one of the twelve (type, offset) pairs exists on the device (an empty one does).
int cmeanAlmostOneIsValid(const DeviceConfig *record, const std::uint16_t *types, const std::uint16_t *offsets);

// Digital-input coupling. group 0 is t1, 1 is t2; index 0-11; channel c = slot × 3 + channel.
// input >= 0: 1 when the entry averages digital input `input` (type 19); input < 0: that
// entry's offset + 1 when it averages a digital input below 24, else 0.
int cmeanIsDigin(const DeviceConfig *record, int group, int index, int input);
// Empties one entry (type and offset; the attribute stays).
void cmeanDelete(DeviceConfig *record, int group, int index);
// Empties every entry of both groups that averages channel c (offset c or c + 12); a negative
// channel does this for channels 0-11.
void cmeanDeleteAllDin(DeviceConfig *record, int channel);
void cmeanResetDin(DeviceConfig *record);

// ---- the page lists ----

// All 24 quantity lists refilled with the quantities the device has (nothing without a page).
void cmeanCreateMeasTypes(DeviceConfig *record);
void cmeanCreateMeasType(DeviceConfig *record, int control);
// The attribute kind of page entry 0-23 (0-11 t1, 12-23 t2): 1 active power, 2 reactive power,
// 0 anything else.
int getMeasType(const DeviceConfig *record, int index);
// The attribute list of page entry index rebuilt for its kind, the stored attribute limited to
// the kind's range and selected.
void cmeanSetAttribute(DeviceConfig *record, int index, int control);
// Rebuilds the attribute lists of the entries the committed quantity ring concerns (control < 0:
// all 24).
void cmeanUpdateAttributes(DeviceConfig *record, int control);
// Relabels item `item` of an attribute ring by its value (item < 0: every item, the count).
int cmeanUpdateControlAttribute(int panel, int control, int item);
// The synchronisation list of a sync ring: no synchronisation, then the channels of every slot
// holding a digital input.
int CreateSyncList(DeviceConfig *record, int control);
void limitAttribute(std::uint8_t *code, int low, int high);

// ---- the page ----

void cmeanSetConfigToPanel(DeviceConfig *record);
int cmeanGetConfigFromPanel(DeviceConfig *record, int control);
// The editing policy: Profinet dims everything; an IEC 61850 device leaves only t1's interval
// and synchronisation editable.
void cmeanVisibleControls(DeviceConfig *record);
void cmeanUpdateLanguage(DeviceConfig *record);
int cmeanHelp(int event, int eventData1, int eventData2, int control);
// The texts of attribute codes: one (index 0-11) or all twelve joined by ", " (index < 0).
void cmeanGetAttrString(const std::uint8_t *attributes, int index, char *text, std::size_t capacity);
int cmeanGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
int BuildCMEAN(int parent);

} // namespace qxm::kiv
