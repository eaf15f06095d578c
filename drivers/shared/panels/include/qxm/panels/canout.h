#pragma once
// The analog output control's panel CANOUT of the Ostra and Sorn drivers: quantity, the three
// points of the characteristic with its plot, curve kind, range extension selectors, settling
// time and trims, laid over an analog position's box on an I/O page. Each driver passes its
// own control-id globals and binds "cmCANOUT" through its callback table.
#include "qxm/builder/spec.h"
#include "qxm/panels/visu_frame.h"

#include <span>

// Controls in creation order (first id 2), the same in both drivers.
// clang-format off
#define QXM_CANOUT_CONTROLS(X) \
  X(STRANOUT) X(STRMEAS) X(GRAPH) X(MEAS) X(INV) X(QUAD) X(LIN) X(Y2) X(Y1) X(FILT) X(GAIN) X(OFFS) \
  X(Y0) X(X2) X(X1) X(DECORATION_20) X(DECORATION_19) X(X0) X(DECORATION_11) X(DECORATION_14) \
  X(DECORATION) X(STRTRIM) X(STRLIMIT) X(STRTAB) X(STRFILT) X(UNITY) X(LIMUNIT2) X(UNITX) X(LIMUNIT1) \
  X(HILIM) X(TXTIO) X(LOLIM)
// clang-format on

namespace qxm::panels::anoutpanel {

// The Sorn panel hides the square-law box under the inverse box and takes the range
// extension on two horizontal ring slides, their unit texts beside them.
enum class Variant { Ostra, Sorn };

// controls: the driver's globals in the creation order above.
builder::PanelSpec describe(Variant variant, std::span<const NamedControl> controls);

} // namespace qxm::panels::anoutpanel
