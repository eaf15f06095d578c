#pragma once
// The analog output control: the panel CANOUT laid over an analog output position (7-10) of
// an I/O page, editing its own copy of the position's AnOutPars block and handing it to the
// record after every committed edit. Handles below 1 name no control.
#include "qxm/ostra/pages/page.h"

#include <qxm/io/analog.h>

namespace qxm::ostra {

// The control's record, kept as its panel's callback data.
struct AnoutCtrlInfo {
  int busy = 0; // 1 while the control is being built
  int position = 0;
  int parentPanel = 0;
  int decoration = 0;
  int panel = 0;
  DeviceConfig *owner = nullptr;
  AnOutPars pars{};
};

int AnOutCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r); // handle or -28
void AnOutCtrlDiscard(int handle);
void AnOutResizeCtrl(int handle);
AnoutCtrlInfo *AnoutCtrlGetInfoData(int handle);
void AnoutCtrlSetParameterInfo(int handle, const AnOutPars &block);
void AnoutCtrlGetParameterInfo(int handle, AnOutPars &block);
void AnoutCtrlSetParametersToControl(int handle);
void AnoutCtrlGetParametersFromControl(int handle);
void AnoutCtrlSetDefaultParameters(int handle);
void AnoutCtrlUpdateLanguage(int handle);
void AnoutCtrlCheckLimits(int handle);
// The value within the control's extended output range; unchanged for a handle below 1.
float AnoutCtrlLimitOutValue(int handle, float value);
// Printout text of one of the block's 14 descriptor rows (kParamTextCapacity bytes): the
// control's copy when the handle names one, else `block`; `record` names the quantity and
// its unit for a block without control (null: those rows stay empty); `position` (or the
// control's own) names the output's signal unit.
void AnoutCtrlGetParamValue(int handle, int row, int sub, char *text, const AnOutPars &block,
                            const DeviceConfig *record = nullptr, int position = -1);
// Field by field between the record's block and the parameter buffer's.
void AnoutCtrlSetParsToBuffer(const AnOutPars &record, AnOutPars &buffer);
void AnoutCtrlGetParsFromBuffer(AnOutPars &record, const AnOutPars &buffer);

// The characteristic routines on a device record's quantities and the output range. The check
// applies the linear rule only for an edit of the characteristic (its points, its flags or its
// quantity); a read, a load and a take keep the middle point the block holds. With `stored`
// (the block as read or loaded, or before the user's edit) what the block still holds as there
// stays, outside its range too (io::canoutCheckLimits).
void canoutCheckLimits(DeviceConfig &r, AnOutPars &a, bool characteristicEdited = false,
                       const AnOutPars *stored = nullptr);
void canoutSetDefaultCurve(DeviceConfig &r, AnOutPars &a);
// The record's block for position p when no control exists, else the control's limit.
float anoutLimitPosition(DeviceConfig &r, int position, float value);

// Panel steps.
void canoutSetConfigToControl(AnoutCtrlInfo &info);
void canoutGetConfigFromControl(AnoutCtrlInfo &info, int control);
int canoutHelp(int event, int eventData1, int eventData2, int control);

// Checks the record's block of an analog position (7-10) whether or not a control shows it
// (a pasted parameter set reaches the device without a notebook), then hands it to the control.
// KeepStored: a block read or loaded keeps its values outside their ranges.
void anoutCheckPosition(DeviceConfig &r, int position, io::AnoutCheck how = io::AnoutCheck::Repair);

// Copies between an existing control and the record (nothing for another position).
void anoutCtrlCopyFromControl(DeviceConfig &r, int position);
void anoutCtrlCopyToControl(DeviceConfig &r, int position);

} // namespace qxm::ostra
