#pragma once
// Limit block (registers 2700-2779).
#include "qxm/ostra/core/page/page.h"
namespace qxm::ostra {
QXM_OSTRA_PAGE_DATA(climit);
QXM_OSTRA_PAGE_IO(climit);
// Panel callback steps: context help of a control (1: help started), and the checks a
// commit runs before its page is taken.
int climitHelp(int event, int eventData1, int eventData2, int control);
void climitMenuMeasType(DeviceConfig &r, int row);
// The popup menu of the quantities the limits may watch: dropped and made again after the
// mean-value quantities changed.
void climitDiscardMenu(DeviceConfig &r);
void climitInitMenu(DeviceConfig &r);
} // namespace qxm::ostra
