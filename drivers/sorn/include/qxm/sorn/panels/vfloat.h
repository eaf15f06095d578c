#pragma once
// The float-list panel VFLOAT of a Sorn device: the shared description
// (drivers/shared/panels) with this driver's control-id globals and callbacks.
#include "qxm/builder/spec.h"

namespace qxm::sorn {

// Controls in creation order (first id 2); a test checks them against the description.
enum : int {
  VFLOAT_ID_TIME = 2,
  VFLOAT_ID_DATE,
  VFLOAT_ID_STOP,
  VFLOAT_ID_START,
  VFLOAT_ID_CLOSE,
  VFLOAT_ID_SLIDE,
  VFLOAT_ID_LED,
  VFLOAT_ID_TIMER,
  VFLOAT_ID_TABLE,
};

extern int VFLOAT_TIME, VFLOAT_DATE, VFLOAT_STOP, VFLOAT_START, VFLOAT_CLOSE, VFLOAT_SLIDE, VFLOAT_LED, VFLOAT_TIMER,
    VFLOAT_TABLE;

const builder::PanelSpec &vfloatPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVFLOAT(int parent);

} // namespace qxm::sorn
