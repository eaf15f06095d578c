#pragma once
// The logger container's page CDISTURB: its control-id globals, the generated ids and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_CDISTURB_CONTROLS(X) \
  X(DECORATION_7) X(DECORATION_5) X(MEASTYPE12) X(MEASTYPE11) X(MEASTYPE10) X(MEASTYPE9) \
  X(MEASTYPE8) X(MEASTYPE7) X(MEASTYPE6) X(MEASTYPE5) X(MEASTYPE4) X(MEASTYPE3) X(MEASTYPE2) \
  X(MEASTYPE1) X(STRTRIGGER) X(STRSETTINGS) X(STRMEASTYPE) X(CHKENDLESS) X(SOURCE) X(STRSOURCE) \
  X(NUMEVENTS) X(STRPRETRIG_2) X(STRPRETRIG) X(STREVENTS) X(PRETRIG) X(SAMPLES) X(INPUT)
// clang-format on

#define QXM_OSTRA_PANEL CDISTURB
#include "qxm/ostra/panels/control_ids.inc"

int BuildCDISTURB(int parent);
