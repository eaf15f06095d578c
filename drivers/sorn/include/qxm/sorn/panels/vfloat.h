#pragma once
// The float-list panel VFLOAT of a Sorn device: the shared description
// (drivers/shared/panels) with this driver's control-id globals and callbacks.
#include "qxm/builder/spec.h"
#include "qxm/panels/vfloat.h"

namespace qxm::sorn {

using enum panels::floatlist::VfloatId;

extern int VFLOAT_TIME, VFLOAT_DATE, VFLOAT_STOP, VFLOAT_START, VFLOAT_CLOSE, VFLOAT_SLIDE, VFLOAT_LED, VFLOAT_TIMER,
    VFLOAT_TABLE;

const builder::PanelSpec &vfloatPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVFLOAT(int parent);

} // namespace qxm::sorn
