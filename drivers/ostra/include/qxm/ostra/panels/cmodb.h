#pragma once
// The Modbus settings popup CMODB: its control-id globals and the generated ids.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2).
// clang-format off
#define QXM_CMODB_CONTROLS(X) \
  X(STRSTOP) \
  X(SAVE) \
  X(OK) \
  X(STRDATA) \
  X(STRPARITY) \
  X(STRBAUD) \
  X(STRDEVADDR) \
  X(STRMODB) \
  X(DECORATION_15) \
  X(STOP) \
  X(DATA) \
  X(INTERFACE) \
  X(PARITY) \
  X(DEVADDR) \
  X(BAUD)
// clang-format on

#define QXM_OSTRA_PANEL CMODB
#include "qxm/ostra/panels/control_ids.inc"

namespace qxm::ostra {
const builder::PanelSpec &cmodbPanel();
}

// Builds the popup as a child of parent: its handle, or the result of the first failing call.
int BuildCMODB(int parent);
