#pragma once
// Operating-hours page (no registers of its own).
#include "qxm/ostra/core/page/page.h"
namespace qxm::ostra {
void chourSetDefaultValue(DeviceConfig &r);
void chourCheckLimits(DeviceConfig &r);
void chourGetConfigFromPanel(DeviceConfig &r, int control);
int chourSetConfigToPanel(DeviceConfig &r);
void chourUpdateLanguage(DeviceConfig &r);
// Panel callback steps: context help of a control (1: help started), and the checks a
// commit runs before its page is taken.
int chourHelp(int event, int eventData1, int eventData2, int control);
void chourCheckPopups(DeviceConfig &r, int control);
} // namespace qxm::ostra
