#pragma once
// What the Ostra and the Sorn Modbus settings popup CMODB describe alike: its two command
// buttons and the baud rates of its baud-rate ring; and the longer rate list the device
// information pages (CDEVINFO) of the Ostra, Kiv and Sorn drivers show.
#include <vector>

#include "qxm/builder/spec.h"

namespace qxm::panels {

// A command button 20 high in "NIDialog" 12 bold on 0xCCFFCC.
builder::ControlSpec cmodbButton(const builder::CallbackRef &cm, int *global, const char *name, const char *label,
                                 int top, int left, int width);

// The baud-rate ring's items, each valued by its rate.
const std::vector<builder::ListItem> &baudRateItems();
// The device information page's baud-rate ring: 1200 to 115200, each valued by its rate.
const std::vector<builder::ListItem> &deviceBaudRateItems();

} // namespace qxm::panels
