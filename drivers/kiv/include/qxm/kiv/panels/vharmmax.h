#pragma once
// The harmonic-maxima panel VHARMMAX of a Kiv device: the current and the voltage area (header
// row with the maxima and their stamps, the bar graph, the cursor readout with the colour
// swatches), the unbalance group, RESET, START, STOP, CLOSE, the slide, the lamp and the timer.
// Control ids follow from the creation order below (first id 2).
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_KIV_VHARMMAX_CONTROLS(X) \
  X(LED) X(TIMER) X(L1_5) X(TEXTMSG) X(GRAPHU) X(GRAPHI) X(STRUSYM) X(SPER) X(STRU_6) X(STRU_5) X(STRU_4) \
  X(STRU_3) X(TEXTMSG_2) X(I3T) X(I2T) X(I1T) X(U3NT) X(U2NT) X(I3D) X(USYMT) X(U1NT) X(I2D) X(I1D) X(U3ND) \
  X(U2ND) X(STOP) X(RESET) X(START) X(TIME) X(USYMD) X(CLOSE) X(U1ND) X(CU3) X(CU2) X(DATE) X(VU3) X(VU2) \
  X(VU1) X(VI3) X(VI2) X(VI1) X(CU1) X(I3) X(I2) X(I1) X(U3N) X(HARM1) X(HARM2) X(U2N) X(SLIDE) X(CI3) X(U1N) \
  X(CI2) X(USYM) X(DECORATION_396) X(CI1) X(DECORATION_393) X(DECORATION_394) X(DECORATION_395) X(CURVE) \
  X(DECORATION_397)
// clang-format on

namespace qxm::kiv {

enum : int {
  VHARMMAX_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_VHARMMAX_ID(n) VHARMMAX_ID_##n,
  QXM_KIV_VHARMMAX_CONTROLS(QXM_KIV_VHARMMAX_ID)
#undef QXM_KIV_VHARMMAX_ID
};

#define QXM_KIV_VHARMMAX_GLOBAL(n) extern int VHARMMAX_##n;
QXM_KIV_VHARMMAX_CONTROLS(QXM_KIV_VHARMMAX_GLOBAL)
#undef QXM_KIV_VHARMMAX_GLOBAL

const builder::PanelSpec &vharmmaxPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVHARMMAX(int parent);

int cmVHARMMAX(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::kiv
