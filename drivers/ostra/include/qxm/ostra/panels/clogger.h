#pragma once
// The logger container's page CLOGGER: its control-id globals, the generated ids and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_CLOGGER_CONTROLS(X) \
  X(MEAN) X(INTERVALSTR) X(MINMAXSTR) X(STRPMEAN) X(STRMEANLOG) X(MINMAX12) X(MINMAX11) X(MINMAX10) \
  X(MINMAX9) X(MINMAX8) X(MINMAX7) X(MEAN7) X(MEAN6) X(MEAN5) X(MEAN4) X(MEAN3) X(MEAN2) X(MEAN1) \
  X(MINMAX6) X(MINMAX5) X(MINMAX4) X(MINMAX3) X(MINMAX2) X(MEAN20) X(MEAN19) X(MEAN18) X(MEAN17) \
  X(MEAN16) X(STRSYNC2) X(SYNC) X(MEAN15) X(MEAN14) X(MEAN13) X(MEAN12) X(MEAN11) X(MEAN10) X(MEAN9) \
  X(MINMAX1) X(DECORATION_9) X(DECORATION_13) X(DECORATION_7) X(INTERVALT3) X(EN7) X(EN6) X(EN5) \
  X(EN4) X(EN3) X(EN2) X(EN1)
// clang-format on

#define QXM_OSTRA_PANEL CLOGGER
#include "qxm/ostra/panels/control_ids.inc"

int BuildCLOGGER(int parent);
