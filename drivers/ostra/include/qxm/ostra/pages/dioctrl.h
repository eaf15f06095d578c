#pragma once
// The digital position controls: CDIN edits a digital input, CDOUT a digital output, each a
// child panel over its position's box. Operations take the control's panel handle; a handle
// below 1 does nothing (the copies return it).
#include <qxm/io/control.h>

#include "qxm/ostra/pages/page.h"

namespace qxm::ostra {
using io::IoCtrlInfo;

// An input block: pulse count 1..10000, pulse length 30..250 ms, reserved 0, direction bit
// cleared; the unit and the pulse exponent stay.
void cdinCheckLimits(DigitalIoPars &block);
// An output block of a position: the meter only for meter pulses and when valid, pulse length
// and count limited (the count also by its value with the meter's display prefix), the
// direction bit set, static or pulse output by function, reserved 0.
void cdoutCheckLimits(DeviceConfig &r, int position, DigitalIoPars &block);

// ---- digital input control ----
// The new panel's handle, or -28 when the panel cannot be built.
int DinCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r);
void DinCtrlDiscard(int panel);
void DinResizeCtrl(int panel);
IoCtrlInfo *DinCtrlGetInfoData(int panel);
int DinCtrlGetParameterInfo(int panel, DigitalIoPars *block);
int DinCtrlSetParameterInfo(int panel, const DigitalIoPars *block);
// The control's copy only: count 0, flags 0, unit 0, pulse length 100.
void DinCtrlSetDefaultParameters(int panel);
void DinCtrlSetParametersToControl(int panel);
void DinCtrlGetParametersFromControl(int panel);
void DinCtrlUpdateLanguage(int panel);
void DinCtrlCheckLimits(int panel);
// Printout text of descriptor entry 0-6 (sub-index for entry 4) of the input at position of
// r; the control's copy when the handle has one, else the given block.
int DinCtrlGetParamValue(int panel, int entry, int sub, char *text, const DigitalIoPars &block, DeviceConfig &r,
                         int position);
// Turns the position into a digital output once the current callback has returned.
void DinCtrlSetOutputDirection(IoCtrlInfo *info);
// The panel callback (cmCDIN): help, the host notice, then a commit read back and shown.
int cdinPanelCallback(int panel, int control, int event, int eventData1, int eventData2);
int cdinGetStatusType(const DigitalIoPars &block);

// ---- digital output control ----
int DoutCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r);
void DoutCtrlDiscard(int panel);
void DoutResizeCtrl(int panel);
IoCtrlInfo *DoutCtrlGetInfoData(int panel);
int DoutCtrlGetParameterInfo(int panel, DigitalIoPars *block);
int DoutCtrlSetParameterInfo(int panel, const DigitalIoPars *block);
void DoutCtrlSetParametersToControl(int panel);
void DoutCtrlGetParametersFromControl(int panel);
void DoutCtrlUpdateLanguage(int panel);
void DoutCtrlCheckLimits(int panel);
int DoutCtrlGetParamValue(int panel, int entry, int sub, char *text, const DigitalIoPars &block, DeviceConfig &r,
                          int position);
void DoutCtrlSetInputDirection(IoCtrlInfo *info);
int cdoutPanelCallback(int panel, int control, int event, int eventData1, int eventData2);

// Both directions: the six fields of a block one by one into or out of a buffer row.
void DinCtrlSetParsToBuffer(const DigitalIoPars &from, DigitalIoPars *row);
void DinCtrlGetParsFromBuffer(DigitalIoPars &to, const DigitalIoPars *row);
inline void DoutCtrlSetParsToBuffer(const DigitalIoPars &from, DigitalIoPars *row) {
  DinCtrlSetParsToBuffer(from, row);
}
inline void DoutCtrlGetParsFromBuffer(DigitalIoPars &to, const DigitalIoPars *row) {
  DinCtrlGetParsFromBuffer(to, row);
}

// The direction swap a control's button posted: runs after the callback has returned, for
// the record and position it carries (nothing when either is gone).
void dioctrlDeferredSwap(void *request);
} // namespace qxm::ostra
