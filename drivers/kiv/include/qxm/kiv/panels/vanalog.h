#pragma once
// The analog I/O panel VANALOG of a Kiv device: the trend graph of the eight analog channels,
// the display-mode ring, four slot boxes with two channel rows each (trend colour, simulated
// output lamp, value, unit), the interface text, date, time, the simulation switch, the
// buttons, the slide, the reading lamp and the timer. Control ids are fixed by the creation
// order below (first id 2).
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_KIV_VANALOG_CONTROLS(X) \
  X(DECORATION_19) X(DECORATION_18) X(STRINTERF) X(DECORATION_17) X(U42) X(TIME) X(U41) X(STRTYP4) X(DATE) \
  X(STRNUM4) X(U32) X(STRTYP3) X(U31) X(STRNUM3) X(STRTYP2) X(U22) X(U21) X(STRNUM2) X(IN42) X(STRTYP1) X(IN41) \
  X(U12) X(U11) X(STRNUM1) X(IN32) X(IN31) X(DECORATION_16) X(DECORATION_15) X(STOP) X(START) X(CLOSE) X(IN22) \
  X(IN21) X(OUT8) X(OUT7) X(OUT6) X(OUT5) X(OUT4) X(OUT3) X(OUT2) X(OUT1) X(LED) X(SLIDE) X(TIMER) X(GRAPH) \
  X(IN12) X(IN11) X(SIMU) X(DISPMODE) X(C42) X(C41) X(C32) X(C31) X(C22) X(C21) X(C12) X(C11)
// clang-format on

namespace qxm::kiv {

enum : int {
  VANALOG_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_VANALOG_ID(n) VANALOG_ID_##n,
  QXM_KIV_VANALOG_CONTROLS(QXM_KIV_VANALOG_ID)
#undef QXM_KIV_VANALOG_ID
};

#define QXM_KIV_VANALOG_GLOBAL(n) extern int VANALOG_##n;
QXM_KIV_VANALOG_CONTROLS(QXM_KIV_VANALOG_GLOBAL)
#undef QXM_KIV_VANALOG_GLOBAL

// The control-id variables of channel n = 2 slot + channel, and of the slots.
struct VanalogFamilies {
  int *value[8], *unit[8], *colour[8], *out[8], *num[4], *type[4];
};
const VanalogFamilies &vanalogFamilies();

const builder::PanelSpec &vanalogPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVANALOG(int parent);

int cmVANALOG(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::kiv
