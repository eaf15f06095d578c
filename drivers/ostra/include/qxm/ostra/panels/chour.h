#pragma once
// The operating-hour counter page CHOUR: its control-id globals, the generated ids and its
// builder.
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_CHOUR_CONTROLS(X) \
  X(DECORATION) X(OPRCNTR3) X(OPRCNTR2) X(OPRCNTR1) X(STROPRCNTR1) X(STROPRCNTR2) X(STROPRCNTR3) \
  X(STR1) X(STR1_2) X(INP3) X(INP2) X(INP1) X(DECORATION_5) X(DECORATION_4) X(DECORATION_3) \
  X(DECORATION_2) X(STR1_3)
// clang-format on

#define QXM_OSTRA_PANEL CHOUR
#include "qxm/ostra/panels/control_ids.inc"

int BuildCHOUR(int parent);
