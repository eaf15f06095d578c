#pragma once
// The digital position controls' panels CDIN (input) and CDOUT (output) of the Ostra and Sorn
// drivers: child panels laid over a position's box on an I/O page. Each driver passes its own
// control-id globals in its creation order and binds "cmCDIN" and "cmCDOUT" through its
// callback table.
#include "qxm/builder/spec.h"
#include "qxm/panels/visu_frame.h"

#include <span>
#include <string>

// Controls in creation order (ids from 2): the Ostra panels, then the Sorn panels, which have
// no synchronisation targets and are created in another order.
// clang-format off
#define QXM_CDIN_CONTROLS(X) \
  X(DECORATION_11) X(STRIO) X(STRDIGIN) X(SETOUT) X(DECORATION) X(DECORATION_8) X(STRFUNC) X(FUNC) \
  X(STRFLANKE) X(FLANKE) X(STRTYP) X(TYPE) X(STRPULSLEN) X(STRPRELL) X(LEN) X(STRMS) X(TARIFF) \
  X(SRTC) X(SMEAN) X(SPMEAN) X(SLOGGER) X(INTERVAL) X(STRENERGIE) X(METER) X(STRPULS) X(STRDIV) \
  X(V) X(UNIT) X(STRVIS) X(LED) X(DISPV) X(STRUNIT)
#define QXM_CDOUT_CONTROLS(X) \
  X(DECORATION_11) X(STRIO) X(STRDOUT) X(SETIN) X(STRFUNCTION) X(FUNCTION) X(DECORATION) X(STRLOGV) \
  X(PON1) X(STRON) X(POFF1) X(STROFF) X(STRCNT) X(METER) X(STRRATE) X(PULSE) X(STRPULS) X(STRDIV) \
  X(V) X(STRU) X(PU1) X(LEN)
#define QXM_SORN_CDIN_CONTROLS(X) \
  X(STRDIGIN) X(STRIO) X(LED) X(INTERVAL) X(STRVIS) X(STRFLANKE) X(STRPRELL) X(STRPULSLEN) X(STRDIV) \
  X(STRMS) X(STRUNIT) X(STRPULS) X(STRENERGIE) X(STRFUNC) X(LEN) X(METER) X(DECORATION_11) X(DISPV) \
  X(V) X(UNIT) X(FUNC) X(FLANKE) X(TYPE) X(DECORATION) X(STRTYP) X(DECORATION_8) X(TARIFF) X(SETOUT)
#define QXM_SORN_CDOUT_CONTROLS(X) \
  X(STRDOUT) X(STRIO) X(STRRATE) X(STRU) X(STROFF) X(STRON) X(STRFUNCTION) X(STRLOGV) X(STRCNT) X(LEN) \
  X(STRDIV) X(PULSE) X(METER) X(STRPULS) X(FUNCTION) X(DECORATION) X(PON1) X(PU1) X(DECORATION_11) \
  X(POFF1) X(SETIN) X(V)
// clang-format on

namespace qxm::panels::diopanel {

// What tells the drivers' panels apart: the frame and design place, the design texts and
// fonts, the function items, the Ostra input's synchronisation targets, the Sorn input's
// seven-segment decimals ring and preselected items.
enum class Variant { Ostra, Sorn };

// controls: the driver's globals in its creation order above; a name the variant does not
// know is left out.
builder::PanelSpec describeIn(Variant variant, std::span<const NamedControl> controls);
builder::PanelSpec describeOut(Variant variant, std::span<const NamedControl> controls);

// The output panels' pictures in the layer's picture-text form: the on symbol (a green disc,
// 20 x 20), the off symbol (a grey ring, 20 x 20) and the pulse symbol (22 x 22).
const std::string &onPicture();
const std::string &offPicture();
const std::string &pulsePicture();

} // namespace qxm::panels::diopanel
