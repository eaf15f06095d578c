#pragma once
// The mean-value block of a Sorn device (registers 4160-4187), in register-image order: the
// two counts, the 16 codes, synchronisation and interval, then the 16 attribute bytes.
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::sorn {

struct DeviceConfig;

struct SornMeanPars {
  std::uint16_t meanCount;
  std::uint16_t meanCount2;
  std::uint16_t meanType[16]; // MeasType codes of the mean-value list
  std::uint16_t meanSync;
  std::uint16_t meanInterval;
  std::uint8_t meanAttr[16];
};
static_assert(sizeof(SornMeanPars) == 56 && offsetof(SornMeanPars, meanType) == 4);
static_assert(offsetof(SornMeanPars, meanSync) == 36 && offsetof(SornMeanPars, meanInterval) == 38 &&
              offsetof(SornMeanPars, meanAttr) == 40);

inline constexpr int kMeanRegister = 4160;
inline constexpr int kMeanRegisters = 28;

extern const ParInfo cmeanParamInfo[];
extern const int cmeanParamInfoSize;

inline constexpr int kMeanEntries = 16;
// The quantities a quantity ring may offer, in ring order (offered when valid for the device).
inline constexpr int kMeanQuantities = 26;
extern const std::uint16_t meanQuantityList[kMeanQuantities];
// Attribute codes of an entry.
inline constexpr int kMeanAttrImport = 1;
inline constexpr int kMeanAttrExport = 2;
inline constexpr int kMeanAttrInductive = 4;
inline constexpr int kMeanAttrCapacitive = 8;
inline constexpr int kMeanAttrNone = 15;

void cmeanSetDefaultValue(DeviceConfig &r);
// Invalid codes to 0, the interval into the table, the list closed up, the count.
void cmeanCheckLimits(DeviceConfig &r);
void cmeanSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cmeanGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
// 0 without a transfer on a device without mean values; a failed read leaves the block.
int cmeanReadData(DeviceConfig &r);
int cmeanWriteData(DeviceConfig &r);
int cmeanGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
void cmeanUpdateLanguage(DeviceConfig &r);
void cmeanSetConfigToPanel(DeviceConfig &r);
// control: the ring committed, -1 (or 0) for the whole page.
void cmeanGetConfigFromPanel(DeviceConfig &r, int control);
int cmeanHelp(int event, int eventData1, int eventData2, int control);

// 1 on a device with mean values when one entry is free or valid, else 0.
int cmeanAlmostOneIsValid(const DeviceConfig &r);
void cmeanDelete(DeviceConfig &r, int entry);

// ---- list arithmetic ----
// Entries start+1..count-1 one place down, the last 0.
void cmeanShiftByteArray(int start, std::uint8_t *array, int count);
// The non-zero codes to the front in their order, each byte moving with its code; the first
// index where a zero stood (count when none).
int cmeanShiftZeroes(std::uint16_t *codes, std::uint8_t *bytes, int count);
// The first index of a 0 code, count when none.
int cmeanGetNumMeans(const std::uint16_t *codes, int count);

// ---- texts and lists ----
// The attributes offered for a quantity as a mask: group 1 indexes 13-16 3, 17-20 15, else 31
// (only "---").
int cmeanGetAttributeMask(int group, int index);
// 1, 2, 4, 8 their words 367-370 (capitalised when asked), 15 "---", other codes "" (text of
// kLanguageTextSize bytes).
void cmeanGetAttributeString(int code, char *text, int capital = 0);
// One entry's text (element 0-15) or all sixteen, each followed by ", " (element < 0).
void cmeanGetAttributeStrings(const std::uint8_t attrs[16], int element, char *text);
void cmeanCreateSyncList(DeviceConfig &r, int panel, int control);
void cmeanCreateMeasType(DeviceConfig &r, int control);
void cmeanCreateMeasTypes(DeviceConfig &r);
// The attribute list of a quantity (the meter pages build theirs with it too, capitalised).
void cmeanCreateAttributeListControl(int panel, int control, int measType, int capital = 0);
void cmeanCreateAttribute(DeviceConfig &r, int control, int entry);
void cmeanCreateMeanAttributes(DeviceConfig &r);
// Entries in use and the first free one editable, the later free ones dimmed.
void cmeanSetMeasTypesDimmed(int panel, const int controls[], const std::uint16_t codes[], int count);
void cmeanSetDimmed(DeviceConfig &r);
void cmeanPowerMeanTypeToContrl(DeviceConfig &r, int panel, int control, int measType);

} // namespace qxm::sorn
