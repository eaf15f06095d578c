#pragma once
// The input module: inputs page, linearisation tables, table-entry popup, two-wire
// compensation window.
#include "qxm/pavi/core/pavi.h"

namespace qxm::pavi {

// The inputs whose measuring range the input check holds to the range of its type and sensor
// and to the type's minimum span. Any other input keeps a range its end above its start, as the
// device or the file holds it; one that is no number or not rising is held to them either way.
inline constexpr unsigned kRangeInput1 = 1, kRangeInput2 = 2, kRangeInputs = 3;
void cmeasCheckLimits(DeviceConfig *record, SettlingCheck settling = SettlingCheck::RaiseToMinimum,
                      unsigned heldRanges = kRangeInputs);
// The inputs whose range limits differ between two states of a record: another type, sensor,
// variant or 600 V option.
unsigned cmeasRangesWithOtherLimits(const DeviceConfig *before, const DeviceConfig *after);
void cmeasGetConfigFromPanel(DeviceConfig *record, int control);
void cmeasSetConfigToPanel(DeviceConfig *record);
void cmeasUpdateLanguage(DeviceConfig *record);
void ctableCheckLimits(DeviceConfig *record);
// The record, or null when the entry popup it opened lost its record during the modal wait.
DeviceConfig *ctableGetConfigFromPanel(DeviceConfig *record, int control);
void ctableSetConfigToPanel(DeviceConfig *record);
void ctableUpdateLanguage(DeviceConfig *record);
void ctableEndEditMode(DeviceConfig *record, int control);
int ctappopInit(DeviceConfig *record, int parentPanel);
void ctabpopHidePanel(DeviceConfig *record);
void ctabpopClose(DeviceConfig *record);
void cwireClose(DeviceConfig *record, int flag);
void cwireUpdateLanguage(DeviceConfig *record);
void cwireTimer(DeviceConfig *record);
void cmeasGetGroupString(int code, char *text);
void cmeasGetTerminalString(int code, char *text);
// Display helpers of the measured-value window: an input value in the display unit of its
// measurement type, the unit text of the type, and the input block read into the record.
float cmeasScaleInput(float value, int code);
void cmeasGetUnitString(int code, char *text);
int cmeasReadData(DeviceConfig *record);

} // namespace qxm::pavi
