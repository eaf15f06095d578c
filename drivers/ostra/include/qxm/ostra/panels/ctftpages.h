#pragma once
// The TFT display's page table page CTFTPAGES: its control-id globals and the generated ids.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_CTFTPAGES_CONTROLS(X) \
  X(CLEAR) X(RESET) X(MATRIX) X(DECORATION_53) X(DECORATION_52) X(STRTITLE) X(STRMEAS1) X(STRMEAS2) \
  X(STRTAB) X(STRMEAS4) X(STRMEAS3) X(STR4) X(STR1) X(STR3) X(STR2) X(PICTURERING)
// clang-format on

#define QXM_OSTRA_PANEL CTFTPAGES
#include "qxm/ostra/panels/control_ids.inc"

namespace qxm::ostra {
// The pictures of the page types 4, 5 and 6 (phasor diagram, power triangle, alarms) and a
// fourth one no page type shows, as picture text.
extern const char *const kTftPictures[4];
} // namespace qxm::ostra

int BuildCTFTPAGES(int parent);
