#pragma once
// The float register map of a Sorn device (registers 4440-4469): which basic quantity each of
// the 60 float slots carries (the device serves slot i at registers 700 + 2i and 701 + 2i), on
// the notebook's page CFLOAT with its quantity popup menu.
#include <qxm/abi/params.h>
#include <qxm/page_rules/quantity_menu.h>

#include <cstdint>
#include <string>

namespace qxm::sorn {

struct DeviceConfig;

inline constexpr int kFloatSlots = 60;

struct SornFloatMap {
  std::uint8_t floatMap[kFloatSlots]; // 255 unused, else MeasType 256 + byte
};
static_assert(sizeof(SornFloatMap) == 60);

inline constexpr int kFloatRegister = 4440;
inline constexpr int kFloatRegisters = 30;
inline constexpr int kFloatMenuSlots = 56;

// The quantity menu's one group: the basic quantities, item i for code 256 + i (the menu
// offers 256-304; slots 49-55 never get an item).
const page_rules::QuantityMenuLayout &cregisterMenuLayout();

// The page's state in the record: the row of the last commit and the popup menu of the last
// opening (-1 where nothing exists).
struct FloatPageState {
  int floatSelectedRow = -1;
  page_rules::QuantityMenu menu{cregisterMenuLayout()};
};

extern const ParInfo cfloatParamInfo[];
extern const int cfloatParamInfoSize;

void cregisterSetDefaultValue(DeviceConfig &r);
// Every slot whose quantity the device does not provide becomes unused; a byte that names no
// basic quantity at all (above 48) is the device's and stays.
void cregisterCheckLimits(DeviceConfig &r);
void cfloatSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cfloatGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
int cfloatReadData(DeviceConfig &r);
int cfloatWriteData(DeviceConfig &r);
int cfloatGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
void cregisterUpdateLanguage(DeviceConfig &r);
void cfloatSetConfigToPanel(DeviceConfig &r);
void cfloatGetConfigFromPanel(DeviceConfig &r, int control);
int cfloatHelp(int event, int eventData1, int eventData2, int control);
// The quantity code of float slot n (0-59): 256 + the map's byte; 0 for an unused slot (255)
// or a slot outside the map.
int cregisterGetMeasType(const DeviceConfig &r, int n);
// The text of a slot code that names no basic quantity (a byte above the last one the menu
// offers, kept as the device holds it): its code in parentheses; empty for any other code.
std::string cregisterUnnamedText(int code);
// Stores code 0 (unused) or a basic quantity 256-510 into slot n: 0; a slot outside the map
// or any other code is refused (-1) and the slot keeps its byte.
int cregisterSetMeasType(DeviceConfig &r, int n, int code);
// The unit code of a quantity with its display prefix bits, 16 bits.
int cfloatGetUnitCode(const DeviceConfig &r, int code);
// The same from the record's quantity view, made once for many codes.
struct MeasTypeView;
int cfloatGetUnitCode(const MeasTypeView &view, int code);
// The quantity menu: none entry "N", the submenu "M1" of the basic quantities the device
// provides, current checked. >= 0 built, 0 without a language word, else a menu call's result.
int cregisterInitMenu(DeviceConfig &r, int current);
// 0 for the none entry, 256 + i for a quantity item, -1 for any other id.
int cregisterGetMeasTypeFromMenu(const DeviceConfig &r, int item);
// The popup at the mouse on CFLOAT for slot n; a choice is stored, a cancel stores nothing.
int cregisterRunMeasTypePopupMenu(DeviceConfig &r, int n);
// The symbols of one entry of a code list (index 0..count-1) or of all (negative, ", "
// between them) into text (a buffer of 1000 bytes), which is emptied first.
int cregisterGetMeasTypeString(const DeviceConfig &r, const std::uint16_t *list, int index, int count, char *text);

} // namespace qxm::sorn
