#pragma once
// The logic page panel VLOGIC of the Ostra and Sorn visualisations: four logic rows
// (simulation toggle, output, delayed, confirmation box, alarm, state, description), the bus
// LEDs, the input LEDs beside the trend graph, a picture, the command strip and the sample
// slide. Each driver passes its own control-id globals and binds "cmVLOGIC" and "visuCallb"
// through its callback table.
#include "qxm/builder/spec.h"

// Controls in creation order (first id 2); the page's callback tells STOP, CONFIRM, START,
// CLOSE, SLIDE, LED, TIMER and SIMU apart by the ids this order gives them.
// clang-format off
#define QXM_VLOGIC_CONTROLS(X) \
  X(TIME) X(DATE) X(STOP) X(CONFIRM) X(START) X(CLOSE) X(SBUS) X(STRLOGIC) X(ALARM4) X(ALARM3) \
  X(ALARM2) X(ALARM1) X(DELAYED4) X(DELAYED3) X(DELAYED2) X(DELAYED1) X(STAT4) X(STAT3) X(STAT2) \
  X(STAT1) X(OUT4) X(OUT3) X(OUT2) X(BUS12) X(BUS11) X(BUS10) X(BUS9) X(BUS8) X(BUS7) X(BUS6) X(BUS5) \
  X(BUS4) X(BUS3) X(BUS2) X(BUS1) X(IN12) X(IN11) X(IN10) X(IN9) X(IN8) X(IN7) X(IN6) X(IN5) X(IN4) \
  X(IN3) X(IN2) X(IN1) X(OUT1) X(SLIDE) X(LED) X(TIMER) X(SIMU) X(SIM4) X(GRAPH) X(SIM3) X(SIM2) \
  X(SIM1) X(RESET4) X(RESET3) X(RESET2) X(RESET1) X(DECORATION_23) X(PICTURE) X(DECORATION_24) \
  X(DECORATION_25) X(DECORATION_26) X(DECORATION_27) X(SPLITTER_2) X(SPLITTER) X(DESCR4) X(DESCR3) \
  X(DESCR2) X(DESCR1)
// clang-format on

namespace qxm::panels::logicpage {

// The driver's global of every control, by the control's name.
struct Globals {
#define QXM_VLOGIC_MEMBER(n) int *n;
  QXM_VLOGIC_CONTROLS(QXM_VLOGIC_MEMBER)
#undef QXM_VLOGIC_MEMBER
};

builder::PanelSpec describe(const Globals &g);

} // namespace qxm::panels::logicpage
