#pragma once
// What the I/O position controls may ask of the Ostra record: block copies, the input and
// output function rules, the direction change, registration, the clock's synchronisation
// interval, the meter exponents and the logic outputs' texts.
#include <string>

#include "qxm/ostra/core/page/page.h"

namespace qxm::ostra {
void CtrlImportUpdateControlParameters(DeviceConfig &r, int position);
void CtrlImportGetControlParameters(DeviceConfig &r, int position);
int CtrlImportGetDinFunction(DeviceConfig &r, int position);
void CtrlImportSetDinFunction(DeviceConfig &r, int position, int code);
int CtrlImportGetDoutFunction(DeviceConfig &r, int position);
void CtrlImportSetDoutFunction(DeviceConfig &r, int position, int code);
void CtrlImportDigitalDirectionNotify(DeviceConfig &r, int handle, int position, int direction);
void CtrlImportSetPanelHandle(DeviceConfig &r, int position, int handle);
void CtrlImportSetModuleType(DeviceConfig &r, int position, int type);
int CtrlImportGetSyncIntervall(const DeviceConfig &r, int position);
void CtrlImportSetSyncIntervall(DeviceConfig &r, int position, int seconds);
int CtrlImportGetIoExponent(const DeviceConfig &r, int position);
void CtrlImportSetIoExponent(DeviceConfig &r, int position, int exponent);
// The logic output's ON or OFF text, at most 20 characters.
std::string CtrlImportLogicOnText(const DeviceConfig &r, int k);
std::string CtrlImportLogicOffText(const DeviceConfig &r, int k);
void CtrlImportUpdateDoutMeterMenu(DeviceConfig &r);
void CtrlImportGetOutputRange(const DeviceConfig &r, int position, float *minimum, float *maximum);
const char *CtrlImportGetOutputUnit(const DeviceConfig &r, int position);
} // namespace qxm::ostra
