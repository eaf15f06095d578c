#pragma once
// The analog outputs page panel VANALOG of the Ostra and Sorn visualisations: the trend graph
// of the four analog outputs in percent, the display-mode ring, one framed group per output
// (number text, simulation mark, trace colour, value and unit), the command strip and the
// sample slide. Each driver passes its own control-id globals and binds "cmVANALOG" and
// "visuCallb" through its callback table.
#include "qxm/builder/spec.h"
#include "qxm/panels/visu_frame.h"

#include <span>

// Controls in creation order (first id 2) with the numbers O1-O4 of the four outputs (8-11 on
// an Ostra device, 1-4 on a Sorn device); the page's callback tells STOP, START, CLOSE, LED,
// SLIDE, TIMER, SIMU and DISPMODE apart by the ids this order gives them.
// clang-format off
#define QXM_VANALOG_CONTROLS_OF(X, O1, O2, O3, O4) \
  X(DECORATION_19) X(DECORATION_18) X(STRINTERF) X(DECORATION_17) X(TIME) X(U##O4) X(DATE) X(STRNUM4) \
  X(U##O3) X(STRNUM3) X(U##O2) X(STRNUM2) X(OUT##O4) X(U##O1) X(STRNUM1) X(OUT##O3) X(DECORATION_16) \
  X(DECORATION_15) X(STOP) X(START) X(CLOSE) X(OUT##O2) X(LED) X(SLIDE) X(TIMER) X(GRAPH) X(OUT##O1) X(SIMU) \
  X(DISPMODE) X(C##O4) X(C##O3) X(C##O2) X(C##O1) X(SIMU##O4) X(SIMU##O3) X(SIMU##O2) X(SIMU##O1)
// clang-format on

namespace qxm::panels::analogpage {

// The drivers' panels differ in the outputs' numbers and captions, some widths, the places of
// the bottom strip and the simulation switch's label.
enum class Variant { Ostra, Sorn };

// controls: the driver's globals in the creation order above.
builder::PanelSpec describe(Variant variant, std::span<const NamedControl> controls);

} // namespace qxm::panels::analogpage
