#pragma once
// The Ethernet page CETHER: its control-id globals in creation order.
// clang-format off
#define QXM_CETHER_CONTROLS(X) \
  X(DECORATION_7) X(STRSETTINGS) X(STRNTP3) X(STRSYNC) X(STRMAC) X(STRPORT) X(STR2) X(STRNTP2) X(STR1) \
  X(STRNTP1) X(STRGATEWAY) X(STRSUBNET) X(NTP2) X(STRIP) X(DECORATION_30) X(DECORATION_29) X(NTP1) X(GATEWAY) \
  X(SUBNET) X(MAC) X(IP) X(PORT) X(SYNC)
// clang-format on
// The ids the builder gives them (creation index + 2), for code outside the driver.
#define QXM_OSTRA_PANEL CETHER
#include "qxm/ostra/panels/control_ids.inc"
