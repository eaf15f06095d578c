#pragma once
// The limit-values page panel VLIMIT of the Ostra and Sorn visualisations: sixteen vertical
// bars over their frames, one per limit, the trend graph of the limit states, the
// "Messgrössen" box, the command strip and the sample slide. Each driver passes its own
// control-id globals and binds "cmVLIMIT" and "visuCallb" through its callback table.
#include "qxm/builder/spec.h"

// Controls in creation order (first id 2); the page's callback tells STOP, START, CLOSE,
// SLIDE, LED and TIMER apart by the ids this order gives them (4-9).
// clang-format off
#define QXM_VLIMIT_CONTROLS(X) \
  X(TIME) X(DATE) X(STOP) X(START) X(CLOSE) X(SLIDE) X(LED) X(TIMER) X(DECORATION_15) X(GRAPH) \
  X(LIM16) X(LIM15) X(LIM14) X(LIM13) X(LIM12) X(LIM11) X(LIM10) X(LIM9) X(LIM8) X(LIM7) X(LIM6) \
  X(LIM5) X(LIM4) X(LIM3) X(LIM2) X(LIM1) X(DEC1) X(DEC2) X(DEC3) X(DEC4) X(DEC5) X(DEC6) X(DEC7) \
  X(DEC8) X(DEC9) X(DEC10) X(DEC11) X(DEC16) X(DEC12) X(DEC15) X(DEC13) X(DEC14) X(MEASVALS)
// clang-format on

namespace qxm::panels::limitpage {

// The driver's global of every control, by the control's name.
struct Globals {
#define QXM_VLIMIT_MEMBER(n) int *n;
  QXM_VLIMIT_CONTROLS(QXM_VLIMIT_MEMBER)
#undef QXM_VLIMIT_MEMBER
};

builder::PanelSpec describe(const Globals &g);

// The bar of limit n (0-15) and the frame behind it (null outside); their lefts.
int *bar(const Globals &g, int n);
int *decoration(const Globals &g, int n);
int barLeft(int n);
int decorationLeft(int n);

} // namespace qxm::panels::limitpage
