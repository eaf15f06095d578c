#pragma once
// The digital inputs and outputs page panel VDIGITAL of the Ostra and Sorn visualisations:
// eleven position groups (simulation mark with its number, direction picture, trace colour,
// state LED) in five column boxes, the trend graph of the states, the command strip and the
// sample slide. Each driver passes its own control-id globals and binds "cmVDIGITAL" and
// "visuCallb" through its callback table.
#include "qxm/builder/spec.h"
#include "qxm/panels/visu_frame.h"

#include <span>

// Controls in creation order (first id 2); the page's callback tells STOP, START, CLOSE,
// SLIDE, LED, TIMER and SIMU apart by the ids this order gives them.
// clang-format off
#define QXM_VDIGITAL_CONTROLS(X) \
  X(SIO4_2) X(SIO4) X(DIO4_2) X(TIME) X(IO11) X(IO10) X(DIO4) X(DATE) X(IO9) X(IO8) X(SIO3) X(DIO3) \
  X(STOP) X(START) X(CLOSE) X(IO7) X(IO6) X(SIO2) X(DIO2) X(IO5) X(SLIDE) X(IO4) X(SIO1) X(DIO1) \
  X(DECORATION_15) X(LED) X(TIMER) X(IO3) X(CO11) X(CO10) X(IO2) X(IO1) X(SIMU) X(GRAPH) X(CO9) X(CO8) \
  X(CO7) X(C10) X(C11) X(CO6) X(CO5) X(CO4) X(CO3) X(CO2) X(CO1) X(C8) X(C9) X(DIR11) X(DIR10) X(C6) \
  X(C7) X(C4) X(C5) X(C1) X(OUT11) X(OUT10) X(OUT9) X(OUT8) X(OUT7) X(OUT6) X(OUT5) X(OUT4) X(OUT3) \
  X(OUT2) X(OUT1) X(C2) X(C3) X(DIR3) X(DIR9) X(DIR8) X(DIR7) X(DIR6) X(DIR5) X(DIR4) X(DIR2) X(DIR1)
// clang-format on

namespace qxm::panels::digitalpage {

// The drivers' panels differ in the places of the bottom strip, two frame widths and the
// simulation switch's label.
enum class Variant { Ostra, Sorn };

// controls: the driver's globals in the creation order above.
builder::PanelSpec describe(Variant variant, std::span<const NamedControl> controls);

} // namespace qxm::panels::digitalpage
