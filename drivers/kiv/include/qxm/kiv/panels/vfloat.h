#pragma once
// The free-values panel VFLOAT of a Kiv device: 60 rows of quantity, value and unit, the date
// and time of the shown sample, start/stop/close, the sample slide, the reading lamp and the
// read timer. Control ids are fixed by the creation order; the globals hold the ids of the last
// build.
#include "qxm/builder/spec.h"
#include "qxm/panels/vfloat.h"

namespace qxm::kiv {

using enum panels::floatlist::VfloatId;

extern int VFLOAT_TIME, VFLOAT_DATE, VFLOAT_STOP, VFLOAT_START, VFLOAT_CLOSE, VFLOAT_SLIDE, VFLOAT_LED, VFLOAT_TIMER,
    VFLOAT_TABLE;

inline constexpr int kVfloatRows = 60;

const builder::PanelSpec &vfloatPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVFLOAT(int parent);

} // namespace qxm::kiv
