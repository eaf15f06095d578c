#pragma once
// The limit page CLIMIT: its control-id globals, the generated ids and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
#define QXM_CLIMIT_CONTROLS(X) X(TABLE) X(DECORATION)

#define QXM_OSTRA_PANEL CLIMIT
#include "qxm/ostra/panels/control_ids.inc"

// Table shape: 16 limits, columns quantity, on value, off value, unit.
inline constexpr int kClimitRows = 16;
inline constexpr int kClimitColumns = 4;

int BuildCLIMIT(int parent);
