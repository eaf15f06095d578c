#pragma once
// The time-zone page CZONE: its control-id globals in creation order.
// clang-format off
#define QXM_CZONE_CONTROLS(X) \
  X(TZLIST) X(DECORATION_4) X(DECORATION_5) X(MINDLT) X(MINSTD) X(HOURDLT) X(HOURSTD) X(DELTADLT) X(DELTASTD) \
  X(UMSCHALTDLT) X(UMSCHALTSTD) X(STRDLT) X(STRSTD) X(RULEDLT) X(RULESTD) X(MONTHDLT) X(MONTHSTD) X(DOWDLT) \
  X(DOWSTD) X(LABBIAS_9) X(LABBIAS_8) X(LABBIAS_12) X(LABBIAS_11) X(LABBIAS_10) X(LABBIAS_4) X(LABBIAS_2) \
  X(LABBIAS_3) X(ENABLED)
// clang-format on
// The ids the builder gives them (creation index + 2), for code outside the driver.
#define QXM_OSTRA_PANEL CZONE
#include "qxm/ostra/panels/control_ids.inc"
