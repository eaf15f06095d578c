#pragma once
// The TFT page popup CDSPPAGE: its control-id globals and the generated ids.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_CDSPPAGE_CONTROLS(X) \
  X(OK) X(CANCEL) X(DECORATION_19) X(STRCONTENT) X(STRACTIVE) X(STRNAME) X(STRMODE) X(MODE) X(ENABLED) \
  X(TAG) X(DECORATION_4) X(LINE4) X(LINE3) X(LINE2) X(LINE1) X(TXT1) X(TXT3) X(TXT2) X(TXT4) \
  X(STRLINE4) X(STRLINE3) X(STRLINE2) X(STRLINE1) X(PICTURERING)
// clang-format on

#define QXM_OSTRA_PANEL CDSPPAGE
#include "qxm/ostra/panels/control_ids.inc"

namespace qxm::ostra {
const builder::PanelSpec &cdsppagePanel();
} // namespace qxm::ostra

int BuildCDSPPAGE(int parent);
