#pragma once
// The meter block of a Sorn device: 32 measured types and 32 attribute bytes (registers
// 5000-5047), and 32 exponents (registers 250-281); and the meter configuration pages
// CMETERA (meters 1-16) and CMETERB (17-32).
#include <qxm/abi/params.h>
#include <qxm/meters/meters.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace qxm::sorn {

struct DeviceConfig;

inline constexpr int kMeterCount = 32;

struct SornMetersPars {
  std::uint16_t meterType[kMeterCount]; // MeasType code, 0 not in use
  std::uint8_t meterAttr[kMeterCount];  // attribute (high nibble) and tariff (low nibble)
  std::int16_t meterExp[kMeterCount];   // a count step is 10^exp meter units, -3 .. 9
};
static_assert(sizeof(SornMetersPars) == 160 && offsetof(SornMetersPars, meterAttr) == 64 &&
              offsetof(SornMetersPars, meterExp) == 96);
using MeterConfig = SornMetersPars;

// Attribute codes (high nibble of meterAttr).
inline constexpr int kMeterAttrImport = 1;
inline constexpr int kMeterAttrExport = 2;
inline constexpr int kMeterAttrInductive = 4;
inline constexpr int kMeterAttrCapacitive = 8;
inline constexpr int kMeterAttrNone = 15; // no attribute applies to the measured type

inline constexpr int kMetersRegister = 5000;
inline constexpr int kMetersRegisters = 48;
inline constexpr int kMeterExpRegister = 250;
inline constexpr int kMeterExpRegisters = 32;

extern const ParInfo cmetersParamInfo[];
extern const int cmetersParamInfoSize;
extern const ParInfo cmetersExpParamInfo[];
extern const int cmetersExpParamInfoSize;

// ---- the block ----
void cmetersSetDefaultValue(DeviceConfig &r);
// Measured types the record does not allow become 0 (but for the meters whose bit `kept`
// sets), then every meter without a type loses its attribute and tariff; the exponents stay.
void cmetersCheckLimits(DeviceConfig &r, std::uint32_t kept = 0);
// Index of the first meter without a measured type; 32 when all are in use.
int cmetersGetNumValues(const DeviceConfig &r);
void cmetersSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cmetersGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
void cmetersSetExponentsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cmetersGetExponentsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
// Both register blocks; nothing (0) on a device without meters. The record changes only
// when both blocks arrived.
int cmetersReadData(DeviceConfig &r);
// Both blocks; a failed first block leaves the exponents unwritten.
int cmetersWriteData(DeviceConfig &r);
// Index 0 empty, 1 the measured types' symbols, 2 the attributes; subIndex a meter 0-31, or
// negative for all 32 joined by ", " (a meter 32 or above: empty).
int cmetersGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
// The exponent row: index 1 gives the exponents, "%d" joined by ", " (subIndex < 0) or one.
int cmetersGetExpParamValue(DeviceConfig &r, int index, int subIndex, char *S);
// Seconds until meter (0-31) rolls over at its quantity's nominal value; +infinity for a
// nominal value of 0.
double cmetersCalcDuration(const DeviceConfig &r, int meter);
// Bit p set for every I/O position 0-10 holding a digital input configured as tariff input.
std::uint16_t cmetersGetTariffMask(const DeviceConfig &r);
// The older per-kind form of the exponents: module index 1, 2, 5-10 to meter kind 0-7 and
// back (-1 outside), and an exponent by module index (the first eight meters' exponents).
int cmetersGetMeterTypeFromModuleIndex(int module);
int cmetersGetModuleIndexFromMeterType(int kind);
void cmetersSetExponentOld(DeviceConfig &r, int module, int exponent);
int cmetersGetExponentOld(const DeviceConfig &r, int module);

// The counts, rollover texts and attribute texts the family's meter pages share.
using meters::cmeterGetRolloverString;
using meters::cmetersDoubleToValue;
using meters::cmetersGetAttributeString;
using meters::cmetersValueToDouble;

// The unit code of what meter (0-31) counts: the time integral of its measured type's unit
// (Wh of W, varh of var), 127 for a meter not in use or a unit without an integral.
std::uint16_t cmeterGetUnitCode(const DeviceConfig &r, int meter);

// ---- the pages ----
void cmetersUpdateLanguage(DeviceConfig &r);
// Both pages from the block; nothing without the CMETERS page.
void cmetersSetConfigToPanel(DeviceConfig &r);
// Every meter of the page into the block (whatever control fired), then the check.
void cmetersGetConfigFromPanelA(DeviceConfig &r, int control);
void cmetersGetConfigFromPanelB(DeviceConfig &r, int control);
int cmetersHelpA(int event, int eventData1, int eventData2, int control);
int cmetersHelpB(int event, int eventData1, int eventData2, int control);
void cmetersCreateMeasTypes(DeviceConfig &r);
void cmetersCreateMeasType(DeviceConfig &r, int panel, int control, int value);
void cmetersCreateMeanAttributes(DeviceConfig &r);
void cmetersCreateAttribute(DeviceConfig &r, int panel, int control, int meter);
void cmetersSetTariffControls(DeviceConfig &r);
// The tariff list: item 0 word 981 ("kein Tarif") with value 0, item n (1-15) "%s %d" of word
// 582 and n with value n; a value of 0 or more then selects the item of its low four bits.
void cmetersSetTariffControl(DeviceConfig &r, int panel, int control, int value);
// The tariff ring's item text of a tariff 0..15.
std::string cmetersTariffText(int tariff);
void cmetersSetDurationStrings(DeviceConfig &r);
void cmetersSetDurationString(DeviceConfig &r, int panel, int control, int meter);
void cmetersSetExponentControl(DeviceConfig &r, int panel, int control, int measType);
// The exponent ring's item text of an exponent for a meter of that measured type: the largest
// reading with the meter unit; an exponent the ring does not list by its number.
std::string cmetersExponentText(const DeviceConfig &r, int measType, int exponent);
void cmetersVisibleControls(DeviceConfig &r);
void cmetersSetDimmedAttributes(int panel, int dimmed, int attribute, int tariff, int exponent);
void SetAttributeValue(int panel, int control, int attribute);
void SetTariffValue(int panel, int control, int attribute);

} // namespace qxm::sorn
