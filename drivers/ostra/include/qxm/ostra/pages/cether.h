#pragma once
// Ethernet block: read 11 from 4900 for every device, written as the NTP servers and the port
// (5 from 4906). Addresses in written order; the image reverses each address's bytes.
#include "qxm/ostra/pages/page.h"

#include <qxm/net/ip.h>

namespace qxm::ostra {
QXM_OSTRA_PAGE_DATA(cether);
QXM_OSTRA_PAGE_IO(cether);
void cetherVisibleControls(DeviceConfig &r);
int cetherHelp(int event, int eventData1, int eventData2, int control);
// 1 when the device has Ethernet and an NTP server address is not 0.0.0.0.
int cetherHasValidNTP(const DeviceConfig &r);
using net::cetherGetIpFromString;
using net::cetherGetIpString;
} // namespace qxm::ostra
