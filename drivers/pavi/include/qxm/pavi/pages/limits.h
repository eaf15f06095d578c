#pragma once
// The limit module: limits, alarms and meter pages, the meter exponent.
#include "qxm/pavi/core/pavi.h"

#include <cstddef>
#include <cstdint>

namespace qxm::pavi {

// The meter settings unpacked for use; the display exponent is the meter exponent rounded up
// to a multiple of 3 within -6..9.
struct PaviMeterSettings {
  std::uint16_t source = 0, mode = 0, timeBase = 0;
  std::uint16_t pulseWidth = 0, pulseActive = 0, pulseFactor = 0;
  std::int32_t timeUnitCode = 4;
  std::int16_t exponent = 0;
  std::uint16_t siCode = 0;
  std::int32_t siExponent = 0;
  std::int16_t precision = 0;
};

void cmeterGetSettings(const DeviceConfig *record, PaviMeterSettings *settings);
// Both meter words rebuilt from their fields (bits outside them cleared) and the exponent; the
// pulse rate is not touched.
void cmeterSetSettings(DeviceConfig *record, const PaviMeterSettings *settings);
// siCode and exponent from siExponent and precision (the inverse of cmeterGetPrecision).
void cmeterGetExponent(PaviMeterSettings *settings);
// 1, 1/60 or 1/3600 by the time base.
double cmeterGetTimeFactor(const PaviMeterSettings *settings);
// 1, 1000 or 1,000,000 by the pulse factor bits (0, 512, 1024).
double cmeterGetFactor(int pulseFactor);
int cmeterGetMeterSource(const DeviceConfig *record);
int meterIsPulseActive(const DeviceConfig *record);
// The full-scale value of the meter's source (100 without a source).
float cmeterGetSourceEndValue(const DeviceConfig *record, const PaviMeterSettings *settings);
// Seconds until the 32-bit count overflows at full scale (infinite for a full scale of 0).
double cmeterCalcRollover(const DeviceConfig *record, const PaviMeterSettings *settings);
// The highest pulse rate the pulse width allows, 0 .. 65535 (NaN unchanged).
double cmeterCalcPulseRateLimit(const DeviceConfig *record, const PaviMeterSettings *settings);
// Pulse width 30 .. 250 ms, the record's pulse rate at most the limit, the pulse output off
// without SSR relay, in mode 12 or without a meter.
void cmeterCheckLimits(DeviceConfig *record, PaviMeterSettings *settings);
// Parameter texts (kParamTextSize bytes); nothing written where the text has no value.
void cmeterGetSourceString(unsigned word, char *text);
void cmeterGetModeString(unsigned word, char *text);
// A delay in place: below the settling time 0, then above 6000 s 6000. KeepStored leaves a
// delay below the settling time as it is (a negative one, or one that is no number, is 0).
void calarmCheckTimerRange(const DeviceConfig *record, float *delay,
                           SettlingCheck settling = SettlingCheck::RaiseToMinimum);
// A delay field of a page: the held delay while the field still shows it (a device's delay
// below its settling time survives a save with nothing edited), else what the field shows,
// held to the settling time.
float calarmTakeDelay(const DeviceConfig *record, int panel, int control, float held);
void cmeterGetTimeCode(PaviMeterSettings *settings);
void cmeterGetPrecision(PaviMeterSettings *settings);
// The meter's display unit ("%s%s": prefix, then the unit of the counted quantity).
void cmeterGetUnitString(const DeviceConfig *record, const PaviMeterSettings *settings, char *text);
// Writes value / 10^exponent, truncated, as the 32-bit count (399-400); the write's result.
// A count that is not finite or outside the signed 32-bit range is refused with -20.
int cmeterWriteValue(DeviceConfig *record, double value);

// The thresholds by bit: limit i's switch-on threshold is bit 2i, its switch-off threshold bit 2i + 1.
inline constexpr unsigned kAllThresholds = 0xFF;
inline constexpr unsigned climitThresholdBits(int limit) { return 3u << (2 * limit); }
// KeepStored: the gradient period and the delays are not held to the settling time (a set read,
// loaded, or edited elsewhere than in them or the settling time keeps what it holds there).
// heldThresholds: the thresholds held to their source's range; any other keeps what it holds
// while it is a number (a device may hold one outside the range the inputs now give).
void climitCheckLimits(DeviceConfig *record, SettlingCheck settling = SettlingCheck::RaiseToMinimum,
                       unsigned heldThresholds = kAllThresholds);
// Holds the thresholds named by held (and every one that is no number) to their source's range.
void climitHoldThresholds(DeviceConfig *record, unsigned held);
// The thresholds of the limits whose source or source's range differ between two states of a
// record (another source, input range, type, combination factor, offset or function, meter).
unsigned climitThresholdsWithOtherRange(const DeviceConfig *before, const DeviceConfig *after);
// The gradient sampling period at least 4 x the settling time.
void climitRaiseGradientTime(DeviceConfig *record);
void climitGetConfigFromPanel(DeviceConfig *record, int control);
void climitSetConfigToPanel(DeviceConfig *record);
void climitUpdateLanguage(DeviceConfig *record);
// The source ring: 0-4, the meter (7) on a device with a meter whose meter has a source, the
// differences (5, 6) while both inputs have one unit.
void climitCreateLimitSource(DeviceConfig *record, int control);
void climitSetUnitStringToControl(DeviceConfig *record, int control, int source);
void climitSetLimitRangeToControls(DeviceConfig *record, int lowControl, int highControl, int source);
void climitVisibleControls(DeviceConfig *record);
int climitHelp(int event, int eventData1, int eventData2, int control);
void calarmCheckLimits(DeviceConfig *record, SettlingCheck settling = SettlingCheck::RaiseToMinimum);
void calarmGetConfigFromPanel(DeviceConfig *record, int control);
void calarmSetConfigToPanel(DeviceConfig *record);
void calarmUpdateLanguage(DeviceConfig *record);
void calarmVisibleControls(DeviceConfig *record);
int calarmHelp(int event, int eventData1, int eventData2, int control);
// The alarm page has no block of its own: these do nothing.
void calarmGetParsFromBuffer();
void calarmSetParsToBuffer();
void cmeterCheckMeterLimits(DeviceConfig *record);
void cmeterGetConfigFromPanel(DeviceConfig *record, int control);
void cmeterSetConfigToPanel(DeviceConfig *record);
void cmeterUpdateLanguage(DeviceConfig *record);
void cmeterCreateSourceList(DeviceConfig *record, int control);
void cmeterCreateModeList(DeviceConfig *record, int control);
// The cover over the pulse output without SSR relay, the meter tab dimmed without a meter,
// the active box dimmed in mode 12.
void cmeterVisibleControls(DeviceConfig *record);
int cmeterHelp(int event, int eventData1, int eventData2, int control);
// The meter words (787-789: settings, pulse rate, pulse word) as one block.
void cmeterGetParsFromBuffer(DeviceConfig *record, const std::uint16_t block[3]);
void cmeterSetParsToBuffer(const DeviceConfig *record, std::uint16_t block[3]);
int cmeterReadData(DeviceConfig *record);
int cmeterWriteData(DeviceConfig *record);
// The meter exponent (register 401): the transfer's result.
int cmeterReadExponent(DeviceConfig *record);
int cmeterWriteExponent(DeviceConfig *record);
// The list text of a source code into text (kLimitSourceTextSize bytes, cut to fit); the
// characters written, 0 without the language words (text untouched).
inline constexpr std::size_t kLimitSourceTextSize = 208;
int climitGetLimitSourceString(int code, char *text);
// Device form of a threshold to its display form and back, by its limit's source byte.
float climitCalcScaledValue(const DeviceConfig *record, float value, int source);
float climitCalcUnScaledValue(const DeviceConfig *record, float value, int source);
// The range of a source in device form and in display form (0 .. 100 for none and the meter).
void climitGetLimitRange(const DeviceConfig *record, int source, float *low, float *high);
void climitGetScaledLimitRange(const DeviceConfig *record, int source, float *low, float *high);
// Clamps one limit's thresholds (device form) into its source's range: symmetric for the
// gradient form, 0 .. 10^E x (2^32 - 1) for the meter.
void climitCheckLimitrange(const DeviceConfig *record, int source, float *switchOn, float *switchOff);
// The source code (bits 0-2) of limit index + 1; 0 for an index outside 0-3.
int climitGetLimitSource(const DeviceConfig *record, int index);
// Clears bits 0-2 of limit index + 1's source byte.
void climitClearLimtiSource(DeviceConfig *record, int index);
void cmeterGetSettingsString(int word, int subIndex, char *text);
void cmeterGetPulseSettingsString(DeviceConfig *record, int subIndex, char *text);

} // namespace qxm::pavi
