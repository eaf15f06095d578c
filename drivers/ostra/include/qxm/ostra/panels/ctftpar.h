#pragma once
// The TFT display's settings page CTFTPAR: its control-id globals and the generated ids.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_CTFTPAR_CONTROLS(X) \
  X(MENU) X(REFRATE) X(BACKTIME) X(REMAINTIME) X(STRUSERMATRIX) X(STRAUTOSCALE) X(STRRATE) \
  X(STRDISPSAVE) X(STRPAGE) X(STRREMAINTIME1) X(STRUSERLOOP) X(STRDISPLAY) X(STRROTATE) \
  X(STRVORZUG1) X(STRREMAINTIME2) X(STRMODE) X(STRDATUM) X(STRDISPPAGE) X(STRLANGUAGE) \
  X(STRHELLIGKEIT_2) X(STRHELLIGKEIT) X(MAX1_5) X(MAX1_4) X(MAX1_3) X(DECORATION_32) \
  X(DECORATION_31) X(DECORATION_35) X(DECORATION_29) X(DECORATION_33) X(BRIGHT_2) \
  X(DECORATION_2) X(BRIGHT) X(DECORATION_5) X(AUTOSCALLE) X(MODE) X(DISPSAVE) X(USERMATRIX) \
  X(DATEFORMATE) X(LANGUAGE) X(LOOPS) X(PAGE)
// clang-format on

#define QXM_OSTRA_PANEL CTFTPAR
#include "qxm/ostra/panels/control_ids.inc"

int BuildCTFTPAR(int parent);
