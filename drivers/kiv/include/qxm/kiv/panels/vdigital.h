#pragma once
// The digital I/O panel VDIGITAL of a Kiv device: the trend graph of every input and output,
// the two relays, four slot frames with three channel rows each (trend colour, channel caption
// over the simulated-output lamp, state lamp), date, time, the simulation switch, the buttons,
// the slide, the reading lamp and the timer. Control ids are fixed by the creation order below
// (first id 2).
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_KIV_VDIGITAL_CONTROLS(X) \
  X(NAME4) X(SIO4) X(TIME) X(DIO4) X(NAME3) X(DATE) X(LED43) X(LED42) X(LED41) X(SIO3) X(DIO3) X(NAME2) \
  X(LED33) X(STOP) X(START) X(CLOSE) X(LED32) X(LED31) X(SIO2) X(DIO2) X(S2) X(SREL2) X(S1) X(SREL1) X(NAME1) \
  X(LED23) X(REL2) X(LED22) X(SLIDE) X(DECORATION_21) X(REL1) X(LED21) X(SIO1) X(DECORATION_20) X(DIO1) \
  X(DECORATION_15) X(LED) X(TIMER) X(LED13) X(LED12) X(LED11) X(SIMU) X(GRAPH) X(OUT43) X(OUT42) X(OUT41) \
  X(OUT33) X(OUT32) X(OUT31) X(OUT23) X(OUT22) X(OUT21) X(OUT13) X(OUT12) X(OUT52) X(CO43) X(CO42) X(CO41) \
  X(CO33) X(CO32) X(CO31) X(CO23) X(CO22) X(CO21) X(CO13) X(CO12) X(CO11) X(OUT51) X(OUT11) X(C41) X(C42) \
  X(C31) X(C32) X(C21) X(C22) X(C11) X(C12) X(C13) X(C23) X(C33) X(C43)
// clang-format on

namespace qxm::kiv {

enum : int {
  VDIGITAL_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_VDIGITAL_ID(n) VDIGITAL_ID_##n,
  QXM_KIV_VDIGITAL_CONTROLS(QXM_KIV_VDIGITAL_ID)
#undef QXM_KIV_VDIGITAL_ID
};

#define QXM_KIV_VDIGITAL_GLOBAL(n) extern int VDIGITAL_##n;
QXM_KIV_VDIGITAL_CONTROLS(QXM_KIV_VDIGITAL_GLOBAL)
#undef QXM_KIV_VDIGITAL_GLOBAL

// The control-id variables of the channel rows by slot index s (0-3) and channel index c
// (0-2), and of the slots and the relays.
struct VdigitalFamilies {
  int *led[4][3], *out[4][3], *caption[4][3], *colour[4][3], *sio[4], *name[4], *rel[2], *relOut[2];
};
const VdigitalFamilies &vdigitalFamilies();

const builder::PanelSpec &vdigitalPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVDIGITAL(int parent);

int cmVDIGITAL(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::kiv
