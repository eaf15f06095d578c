#pragma once
// The logger container's page CLOGMETER: its control-id globals, the generated ids and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_CLOGMETER_CONTROLS(X) \
  X(MONATTAGSTR) X(WOCHENTAGSTR) X(ABLESUNGSTR) X(STRMEAS) X(DECORATION_10) X(DECORATION_9) X(HOURS) \
  X(DOM) X(DOW) X(RDMODE) X(HOURSTR) X(METER16) X(METER15) X(METER14) X(METER13) X(METER12) \
  X(METER11) X(METER10) X(METER9) X(METER8) X(METER7) X(METER6) X(METER5) X(METER4) X(METER3) \
  X(METER2) X(METER1)
// clang-format on

#define QXM_OSTRA_PANEL CLOGMETER
#include "qxm/ostra/panels/control_ids.inc"

int BuildCLOGMETER(int parent);
