#pragma once
// Mean-value block (registers 2600-2615).
#include "qxm/ostra/pages/page.h"
#include <qxm/measurement/meas_pages.h>
namespace qxm::ostra {

// The shared routines of these names work on the blocks; the overloads here take the record.
using measurement::cmeanInsertDigitalInput;

QXM_OSTRA_PAGE_DATA(cmean);
QXM_OSTRA_PAGE_IO(cmean); // 16 from 2600; on a Profibus master the write is the last 4 from 2612
// The synchronisation sources of the free means (0) and the power means (1): 0 none, else
// the I/O number (position + 1) of a digital input.
std::uint16_t cmeanGetSync(const DeviceConfig &r, int which);
void cmeanSetSync(DeviceConfig &r, int which, std::uint16_t source);
// Panel steps and the list builders the logger page borrows: the quantity rings (one, or all
// twelve) with what the device can average, a synchronisation ring (word 642, then the fitted
// digital inputs of I/O numbers 2, 6-11), one digital input's item, a power mean's name.
void cmeanVisibleControls(DeviceConfig &r);
void cmeanCreateMeasType(DeviceConfig &r, int ring);
void cmeanCreateMeasTypes(DeviceConfig &r);
void cmeanCreateSyncList(DeviceConfig &r, int panel, int ring);
int cmeanInsertDigitalInput(DeviceConfig &r, int panel, int ioNumber, int ring);
void cmeanPowerMeanTypeToContrl(DeviceConfig &r, int panel, int ring, int code);
// 1 when an entry is 0 or a quantity the device accepts; entry index set to 0.
int cmeanAlmostOneIsValid(const DeviceConfig &r);
void cmeanDelete(DeviceConfig &r, int index);
// Panel callback steps: context help of a control (1: help started), and the checks a
// commit runs before its page is taken.
int cmeanHelp(int event, int eventData1, int eventData2, int control);
} // namespace qxm::ostra
