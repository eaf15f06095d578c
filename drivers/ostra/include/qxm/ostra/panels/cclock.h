#pragma once
// The clock window CCLOCK: its control-id globals (in creation order) and its builder.
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_CCLOCK_CONTROLS(X) \
  X(SAVEPARS) X(SAVETIME) X(OK) X(COMMACT) X(INTERVAL) X(HOUR) X(SEC) X(MINUTE) X(DAY) X(MONTH) X(DELTA) \
  X(ADJUST) X(ACTIVE) X(YEAR) X(STRSOURCE) X(STRDATE) X(TEXTMSG_5) X(TEXTMSG_6) X(TEXTMSG_4) X(TEXTMSG_3) \
  X(STRZONE) X(EVTIME) X(EVDATE) X(STRADJ) X(STRPULS) X(STRSYNC) X(STREVENT) X(DECORATION_4) X(STRTIME) \
  X(DECORATION_3) X(DECORATION_5) X(DECORATION) X(DECORATION_2) X(SYNC) X(ZONE) X(STRTAG) X(TEXTMSG_14) \
  X(SOURCE) X(TIMER)
// clang-format on

// The ids the builder gives them (creation index + 2), for code outside the driver.
#define QXM_OSTRA_PANEL CCLOCK
#include "qxm/ostra/panels/control_ids.inc"

namespace qxm::ostra {
const builder::PanelSpec &cclockPanel();
}

int BuildCCLOCK(int parent);
