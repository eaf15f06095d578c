#pragma once
// The mean-value page CMEAN: its control-id globals, the generated ids and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_CMEAN_CONTROLS(X) \
  X(DECORATION_6) X(DECORATION_5) X(MEAN1C) X(MEAN1B) X(MEAN1A) X(MEAN19) X(MEAN18) X(MEAN17) \
  X(MEAN16) X(MEAN15) X(MEAN14) X(MEAN27) X(MEAN26) X(MEAN25) X(MEAN24) X(MEAN23) X(MEAN22) \
  X(MEAN21) X(MEAN13) X(MEAN12) X(STRSYNC2) X(SYNC2) X(STRSYNC1) X(SYNC1) X(MEAN11) X(INTERVAL2) \
  X(STRMEAN_2) X(STRMEAN) X(INTERVAL)
// clang-format on

#define QXM_OSTRA_PANEL CMEAN
#include "qxm/ostra/panels/control_ids.inc"

int BuildCMEAN(int parent);
