#pragma once
// The digital position controls of a Sorn device: CDIN edits a digital input, CDOUT a digital
// output (a relay at positions 4 and 5), each a child panel over its position's slot with a
// working copy of the position's 10-byte block in its info record (the shared frame of
// drivers/shared/io). Operations take the control's panel handle; a handle below 1 names
// no control and does nothing.
#include <qxm/io/control.h>

#include "qxm/sorn/pages/cmodule.h"

#include <string>

namespace qxm::sorn {

using io::IoCtrlInfo;

// ---- digital input ----
// The new panel's handle, or -28 when the control cannot be built (nothing is left then).
int DinCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r);
void DinCtrlDiscard(int panel);
void DinResizeCtrl(int panel);
// The input control's info record; null for a handle below 1 or another kind of control.
IoCtrlInfo *DinCtrlGetInfoData(int panel);
// The copy's pulse rate 0, flags 0, unit 0, time 100; function and exponent stay.
void DinCtrlSetDefaultParameters(int panel);
void DinCtrlSetParameterInfo(int panel, const SornDigitalPars *block);
void DinCtrlGetParameterInfo(int panel, SornDigitalPars *block);
void DinCtrlSetParametersToControl(int panel);
void DinCtrlGetParametersFromControl(int panel);
void DinCtrlUpdateLanguage(int panel);
void DinCtrlCheckLimits(int panel);
// Printout row 0-5 of the block (the control's copy when the handle names one).
int DinCtrlGetParamValue(int panel, int row, int sub, char *text, const SornDigitalPars &block);
// Turns the position into a digital output once the current callback has returned.
void DinCtrlSetOutputDirection(IoCtrlInfo *info);
// The six fields one by one between a block and a buffer row or register image.
void DinCtrlSetParsToBuffer(const SornDigitalPars &block, std::uint8_t *buffer);
void DinCtrlGetParsFromBuffer(SornDigitalPars &block, const std::uint8_t *buffer);

// Pulse rate 1-10000, time 30-250 ms, the direction bit cleared; the rest stays.
void cdinCheckLimits(SornDigitalPars &block);
struct DinVisible {
  bool meterGroup, interval, debounceLabel, typeDimmed, edgeDimmed;
};
// By function (1 status, 2 meter, 3 sync clock, 4 as status) and pulse type (1 state change).
DinVisible cdinGetVisibleFlags(int function, int stateType);
// Bits 11-15 of the unit word: the prefix step covering the exponent (none above 9).
void GetUnitCodeFromExponent(int exponent, std::uint16_t *unitWord);
std::string cdidGetFunctionString(int function);
// One flag setting as a text: sub-index 0 type, 1 edge, 2 clock sync, 7 direction; "" else.
std::string cdinGetSettingValue(int flags, int sub);
double cdinGetPulseRateValue(const SornDigitalPars &block);

// ---- digital output ----
int DoutCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r);
void DoutCtrlDiscard(int panel);
void DoutResizeCtrl(int panel);
IoCtrlInfo *DoutCtrlGetInfoData(int panel);
// The copy's meter 0, pulse rate 0, time 100, flags 0x80; function and exponent stay.
void DoutCtrlSetDefaultParameters(int panel);
void DoutCtrlSetParameterInfo(int panel, const SornDigitalPars *block);
void DoutCtrlGetParameterInfo(int panel, SornDigitalPars *block);
void DoutCtrlSetParametersToControl(int panel);
void DoutCtrlGetParametersFromControl(int panel);
void DoutCtrlUpdateLanguage(int panel);
void DoutCtrlCheckLimits(int panel);
// Printout entry 1-4 of the block; the record names the meter quantity.
int DoutCtrlGetParamValue(int panel, int entry, int sub, char *text, const SornDigitalPars &block,
                          const DeviceConfig &r);
// Turns the position into a digital input once the current callback has returned.
void DoutCtrlSetInputDirection(IoCtrlInfo *info);
void DoutCtrlSetParsToBuffer(const SornDigitalPars &block, std::uint8_t *buffer);
void DoutCtrlGetParsFromBuffer(SornDigitalPars &block, const std::uint8_t *buffer);

// The control's copy checked against the record's function (meter only for meter pulses and
// when valid, time 30-250, rate 1-10000 and its prefix-scaled limit, bit 7, bits 0-1 by the
// function).
void cdoutCheckLimits(IoCtrlInfo &info);
// The same check on a block of the record's position (a position without its control).
void cdoutCheckBlock(DeviceConfig &r, int position, SornDigitalPars &block);
double cdoutGetPulseRateValue(const SornDigitalPars &block);
// Positions 4 and 5: relays, outputs for good.
int doutIsRelais(const IoCtrlInfo &info);
int cdoutIsFixedOutput(const IoCtrlInfo &info);

} // namespace qxm::sorn
