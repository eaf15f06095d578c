#pragma once
// Limit block (registers 2700-2779): sixteen limits, each a quantity with an on and an off
// threshold in primary base units.
#include "qxm/ostra/pages/page.h"
#include <qxm/logic/limit.h>
namespace qxm::ostra {

// The shared routines of these names work on the blocks; the overloads here take the record.
using logic::climitGetScaledValueAndUnitCode;

QXM_OSTRA_PAGE_DATA(climit);
QXM_OSTRA_PAGE_IO(climit);
// Panel callback steps: context help of a control (1: help started).
int climitHelp(int event, int eventData1, int eventData2, int control);
// n 0..15: 1 when limit n names a quantity the device accepts; n < 0: how many do.
int climitValid(const DeviceConfig &r, int n);
// Bit n for every limit n that climitValid(r, n) finds valid, the device's quantities worked
// out once for all sixteen.
int climitValidMask(const DeviceConfig &r);
// Bit n for every limit whose code is not 0, valid or not.
int climitGetAvailableLimitMask(const DeviceConfig &r);
// 1 when an operating-hour counter source (low byte) is usable on this device.
int climitOperationCounterValid(const DeviceConfig &r, int source);
// A value of the quantity as the table shows it, with its prefixed unit code (unit may be null).
float climitGetScaledValueAndUnitCode(const DeviceConfig &r, int code, float value, int *unit);
// The display text of one value (index 0..15) or all (index < 0, ", " between) into text
// (kParamTextCapacity bytes).
int climitGetValueStrings(const DeviceConfig &r, const float *values, int index, char *text);
// The quantity popup menu: built anew (>= 0; 0 when a word is missing; a negative menu
// error), discarded, checked against the device, and the code of a chosen item.
int climitInitMenu(DeviceConfig &r);
void climitDiscardMenu(DeviceConfig &r);
int climitMenuValid(const DeviceConfig &r);
int climitGetMeasTypeFromMenu(const DeviceConfig &r, int item);
// Lets the user choose limit n's quantity at the mouse; chosen or not, the dependent pages
// are checked. Nothing without a menu.
void climitMenuMeasType(DeviceConfig &r, int n);
} // namespace qxm::ostra
