#pragma once
// The output module: outputs page, combination page, output trim window.
#include "qxm/pavi/core/pavi.h"

namespace qxm::pavi {

// The plausibility rules of both outputs; nothing while the record has no outputs page.
// narrowSources: an error source naming an input without error detection is cleared, as after
// the user picked the source or took the input's detection away. Without it such a source is
// kept: read or loaded that way, it is what the device holds, and a write sends it back.
void coutCheckLimits(DeviceConfig *record, bool narrowSources = true);
// The margin of the word's limit mode around -fullScale..fullScale (mode 3: the fixed
// 3.8..20.5 mA band).
float coutGetOverRangeDelta(int word, float fullScale, int upper);
// Keeps start..end inside the word's full scale with start <= end.
void coutCheckRangeLimits(const DeviceConfig *record, int word, float *start, float *end);
// Percent of start..end, clamped -10..110; 0 for an empty range.
float coutValueToPercent(float value, float start, float end);
void coutGetConfigFromPanel(DeviceConfig *record, int control);
void coutSetConfigToPanel(DeviceConfig *record);
void coutUpdateLanguage(DeviceConfig *record);
// The inputs by bit (input 1: 1, input 2: 2) for the combination check.
inline constexpr unsigned kScaleInput1 = 1, kScaleInput2 = 2, kScaleInputs = 3;
// heldScales: the temperature inputs whose factor and offset are set to 1 and 0 (the device scales
// a temperature as it is); any other keeps the factor and offset it holds.
void cmatrixCheckLimits(DeviceConfig *record, unsigned heldScales = kScaleInputs);
// Gives the combinations the default unit of their inputs (after input 2 changed type).
void cmatrixSetDefaultUnit(DeviceConfig *record, int which);
// Resets the zoom of the combination outputs that use the input (0, 1; 2 both); 1 if one was.
int cmatrixCheckResetZoom(DeviceConfig *record, int input);
void cmatrixGetConfigFromPanel(DeviceConfig *record, int panel, int control);
void cmatrixSetConfigToPanel(DeviceConfig *record);
void cmatrixUpdateLanguage(DeviceConfig *record);

// The outputs page.
void coutVisibleControls(DeviceConfig *record);
// Whether the hold box of the output with that word may be used.
int coutHasHoldOutput(const DeviceConfig *record, int word);
void coutUpdateErrSourceControl(DeviceConfig *record, int control);
void coutUpdateOutTypeControl(DeviceConfig *record, int control);
void coutCreateOutLimitListControl(int panel, int control, float start, float end, int word);
int coutHelp(int event, int eventData1, int eventData2, int control);
void CreateErrorSourceList(DeviceConfig *record);

// The combination pages.
void cmatrixVisibleControls(DeviceConfig *record);
void cmatrixSetZoomValuesToPanel(DeviceConfig *record);
// "%7.2f ... %7.2f [unit]" of analogue output 0 or 1 (kMeasTextSize bytes).
void cmatrixGetOutRangeString(const DeviceConfig *record, int output, char *text);
void cmatrixSetUnitCodeToControl(DeviceConfig *record, int unit, int button, int textCtrl);
// The unit menu at the unit button: the chosen code into UnitCode1 or UnitCode2 (K as degrees C).
void cmatrixGetUnit(DeviceConfig *record, int control);
int cmatrixHelp(int event, int eventData1, int eventData2, int control);
int cmatrixHelp1(int event, int eventData1, int eventData2, int control);
int cmatrixHelp2(int event, int eventData1, int eventData2, int control);
// Fills the ring with the functions the record's inputs allow; nothing without language texts.
void cmatrixCreateFunctionList(DeviceConfig *record, int panel, int ring);
// The unit code of a combination result (type1 and type2 are not used).
int cmatrixGetUnitCode(int unit1, int unit2, int type1, int type2, int code);
// The text of a unit, K and degrees C shown in the display unit while that is C or F.
void cmatrixGetTemperatureUnitString(int unit, char *text);

// The output trim window.
void ctrimDisplayPanel(DeviceConfig *record);
void ctrimClose(DeviceConfig *record, int flag);
void ctrimDiscardPanel(DeviceConfig *record);
void ctrimUpdateLanguage(DeviceConfig *record);
void ctrimUpdateTitle(DeviceConfig *record);
void ctrimGetOutIndexFromPanel(DeviceConfig *record, int control);
void ctrimSetOutIndexToPanel(DeviceConfig *record);
void ctrimGetConfigFromPanel(DeviceConfig *record, int control);
void ctrimSetConfigToPanel(DeviceConfig *record);
void ctrimGetParsFromBuffer(DeviceConfig *record, float offset, float gain);
void ctrimSetParsToBuffer(DeviceConfig *record, float *buffer);
int ctrimReadData(DeviceConfig *record);
int ctrimWriteData(DeviceConfig *record);
int ctrimSetStartValue(DeviceConfig *record);
int ctrimSetEndValue(DeviceConfig *record);
void ctrimSetTrimState(DeviceConfig *record, int control);
void ctrimVisibleControls(DeviceConfig *record);
// The two-point calculation: -53 with nothing written for equal readings or an empty range.
int ctrimCalcGainOffset(DeviceConfig *record);
int ctrimResetGainOffset(DeviceConfig *record);
// Help 1762 for the switch, close button and lamp of the window and both fields of CTRIM_CFG.
int ctrimHelp(int event, int eventData1, int eventData2, int control, int panel, const DeviceConfig *record);
// Text of a setting word for the parameter list: field 0-6, or all joined by ", " for a
// negative field; empty without language texts. text holds kParamTextSize bytes.
void coutSettingsToString(int word, int subIndex, char *text);
void coutGetUnit(int word, char *text);
float coutPercentToValue(float percent, float start, float end);
// Parameter-list text of a function byte (kParamTextSize bytes); nothing written without
// language texts or for an invalid code.
void cmatrixGetMatrixString(int code, char *text);
// Display helpers of the measured-value window: a combination result in its display unit and
// its unit text, from the two measurement types, the function and the two unit codes.
// The full scale of an output by its setting word: voltage -10..10, current -20..20.
void coutGetOutRange(int word, float *low, float *high);
// Clamps value into output index's full scale (0 output 1, 2 output 2) widened by 5 % of its
// span on each side.
void coutLimitRange(const DeviceConfig *record, int index, float *value);
float cmatrixScaleMeas(int measType1, int measType2, int function, float value);
// The device value of a displayed combination result (inverse of cmatrixScaleMeas).
float cmatrixUnScaleMeas(int measType1, int measType2, int function, float value);
void cmatrixGetUnitString(int unit1, int unit2, int measType1, int measType2, int function, char *text);

} // namespace qxm::pavi
